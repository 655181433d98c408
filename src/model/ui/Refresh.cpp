#include "model/ui/Refresh.h"

#include <algorithm>
#include <string>

#include "core/Command.h"
#include "edit/ui/Form5.h"
#include "edit/ui/specialeffects5.h"
#include "faces/ui/editbyface.h"
#include "model/Program.h"
#include "view/ui/Form51.h"

namespace vx {

void RefreshFaceCorners() {
    Form51& vo = form<Form51>();
    const int p = vo.CurrentPart();
    RefreshFaceCornersOf(program().store, p);
    vo.Label3->setCaption(PartCountsText(program().store, p));
}

void RefreshPartCounters() {
    Form51& vo = form<Form51>();
    const int p = vo.CurrentPart();
    const PartHeader& h = program().store.header(p);
    const int faces = h.maxfaces, points = h.maxpoints;

    vo.HScroll7->setMax(faces);
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(vo.HScroll5->Max());

    editbyface& fe = form<editbyface>();
    fe.VScroll1->setMax(std::max(points, 1));
    fe.VScroll1->setValue(0);
    fe.Text9->setText(std::to_string(fe.VScroll1->Max()));
    fe.VScroll2->setMax(faces);
    fe.VScroll2->setValue(1);
    fe.Text10->setText(std::to_string(fe.VScroll2->Max()));

    specialeffects5& eg = form<specialeffects5>();
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(eg.HScroll4->Max());

    Form5& pe = form<Form5>();
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);

    vo.Label3->setCaption(PartCountsText(program().store, p));
}

void SyncFaceEditSliders() {
    silently([] {
        const int p = form<Form51>().CurrentPart();
        const PartHeader& h = program().store.header(p);
        editbyface& fe = form<editbyface>();
        fe.VScroll1->setMax(h.maxpoints);
        fe.VScroll1->setValue(fe.VScroll1->nearestInRange(1));
        fe.Text9->setText(std::to_string(fe.VScroll1->Max()));
        fe.VScroll2->setMax(h.maxfaces);
        fe.VScroll2->setValue(fe.VScroll2->nearestInRange(1));
        fe.Text10->setText(std::to_string(fe.VScroll2->Max()));
    });
}

void FollowRebuiltCounts(int faces, int points) {
    Form51& vo = form<Form51>();
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);
    vo.HScroll7->setMax(std::max(faces, 1));
    vo.HScroll7->setValue(1);
    Form5& pe = form<Form5>();
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);
    pe.HScroll20->setMax(points);
    specialeffects5& eg = form<specialeffects5>();
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(vo.HScroll5->Max());
}

}  // namespace vx

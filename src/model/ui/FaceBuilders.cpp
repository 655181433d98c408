#include "model/ui/FaceBuilders.h"

#include <algorithm>
#include <functional>

#include "core/Command.h"
#include "edit/ui/specialeffects5.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "profile/ui/Formulas3frm.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }

// Edit Geometry's face selectors; its end handler reselects the points of the face range.
void setEditFaceRange(int count) {
    specialeffects5& eg = form<specialeffects5>();
    eg.HScroll5->setMax(count);
    eg.HScroll4->setMax(count);
    eg.HScroll4->setValue(count);
}

// Writes the faces, then the closing steps: the count in the header, the selectors, the corner
// copies. A failure on the way ends the build where it stands; the view is redrawn in every case.
void build(int part, const std::function<int()>& write) {
    silently([&] {
        const int count = write();
        StoreBuiltFaceCount(store(), part, count);
        SetFaceRangeSelectors(count, true);
        setEditFaceRange(count);
        RefreshFaceCorners();
    });
    RedrawView();
}

}  // namespace

void SetFaceRangeSelectors(int count, bool startAtOne) {
    Form51& vo = form<Form51>();
    vo.HScroll5->setMax(count);
    vo.HScroll7->setMax(count);
    vo.HScroll5->setValue(count);
    if (startAtOne) vo.HScroll7->setValue(std::min(count, 1));
}

void BuildLayeredFaces() {
    revolveprof& rp = form<revolveprof>();
    const LayerGrid grid{form<Form51>().CurrentPart(), rp.RevolveSections(), rp.LayersLimit(),
                         rp.Check4->Value() == 1};
    build(grid.part, [&grid] { return WriteLayeredFaces(store(), grid); });
}

void BuildLayeredFacesOver(int sections) {
    revolveprof& rp = form<revolveprof>();
    LayerGrid grid{form<Form51>().CurrentPart(), sections, rp.LayersLimit(), rp.Check4->Value() == 1};
    grid.openStep = rp.RevolveSections();
    build(grid.part, [&grid] { return WriteLayeredFaces(store(), grid); });
}

void BuildProfileRangeFaces() {
    Formulas3frm& me = form<Formulas3frm>();
    const ProfileRangeRows rows{form<Form51>().CurrentPart(), me.HScroll1->Value(), me.HScroll2->Value(),
                                me.Check1->Value() == 1};
    build(rows.part, [&rows] { return WriteProfileRangeFaces(store(), rows); });
}

void BuildExtrudedFaces(int points, int width) {
    const int part = form<Form51>().CurrentPart();
    silently([&] {
        const int count = WriteRowFaces(store(), part, points, width);
        // This builder leaves the range start alone and writes the header after the selectors.
        SetFaceRangeSelectors(count, false);
        setEditFaceRange(count);
        StoreBuiltFaceCount(store(), part, count);
        RefreshFaceCorners();
    });
    RedrawView();
}

void BuildSectionFaces(int points, int width) {
    const int part = form<Form51>().CurrentPart();
    build(part, [part, points, width] { return WriteRowFaces(store(), part, points, width); });
}

}  // namespace vx

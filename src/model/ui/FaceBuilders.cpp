#include "model/ui/FaceBuilders.h"

#include <algorithm>
#include <functional>

#include "core/Command.h"
#include "edit/ui/EditGeometryWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }

// Edit Geometry's face selectors; its end handler reselects the points of the face range.
void setEditFaceRange(int count) {
    EditGeometryWindow& eg = form<EditGeometryWindow>();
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
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll5->setMax(count);
    vo.HScroll7->setMax(count);
    vo.HScroll5->setValue(count);
    if (startAtOne) vo.HScroll7->setValue(std::min(count, 1));
}

void BuildLayeredFaces() {
    RevolveWindow& rp = form<RevolveWindow>();
    const LayerGrid grid{form<ViewOptionsWindow>().CurrentPart(), rp.RevolveSections(), rp.LayersLimit(),
                         rp.Check4->Value() == 1};
    build(grid.part, [&grid] { return WriteLayeredFaces(store(), grid); });
}

void BuildLayeredFacesOver(int sections) {
    RevolveWindow& rp = form<RevolveWindow>();
    LayerGrid grid{form<ViewOptionsWindow>().CurrentPart(), sections, rp.LayersLimit(),
                   rp.Check4->Value() == 1};
    grid.openStep = rp.RevolveSections();
    build(grid.part, [&grid] { return WriteLayeredFaces(store(), grid); });
}

void BuildProfileRangeFaces() {
    MoreProfileEditWindow& me = form<MoreProfileEditWindow>();
    const ProfileRangeRows rows{form<ViewOptionsWindow>().CurrentPart(), me.HScroll1->Value(),
                                me.HScroll2->Value(), me.Check1->Value() == 1};
    build(rows.part, [&rows] { return WriteProfileRangeFaces(store(), rows); });
}

void BuildExtrudedFaces(int points, int width) {
    const int part = form<ViewOptionsWindow>().CurrentPart();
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
    const int part = form<ViewOptionsWindow>().CurrentPart();
    build(part, [part, points, width] { return WriteRowFaces(store(), part, points, width); });
}

}  // namespace vx

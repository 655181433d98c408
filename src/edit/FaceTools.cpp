/*
 * Walks faces of the current part and writes either their OnFlag or their group. Two tools cover
 * the face range and two the whole part, and a face qualifies by its selected corners, its group
 * number or simply its place in the range.
 */
#include "edit/FaceTools.h"

#include "edit/PointTransforms.h"

namespace vx {

namespace {

// Calls visit(face) for the faces 1..maxfaces of the current part.
template <class Visit>
void forAllFaces(ModelStore& store, int part, Visit&& visit) {
    const int count = store.header(part).maxfaces;
    // The second limit keeps the walk inside the store when maxfaces is larger than the store
    // holds; a count of 0 visits nothing.
    for (int f = 1; f <= count && f <= MaxFaceNumber; ++f) visit(store.face(part, f));
}

}  // namespace

void SetFacesBySelectedPoints(ModelStore& store, const GeometryToolParams& p, int button) {
    if (button != LeftMouse && button != RightMouse) return;
    const int16_t value = button == LeftMouse ? 1 : 0;
    ForFaceRange(p, [&](int f) {
        FaceRecord& face = store.face(p.CurrentPart, f);
        if (WhollySelected(store, p.CurrentPart, face)) face.OnFlag = value;
    });
}

void SetFacesBySubGroup(ModelStore& store, const GeometryToolParams& p, int button) {
    // Without this return, the choice below would treat every button but the left as the right one
    // and switch faces off.
    if (button != LeftMouse && button != RightMouse) return;
    const int16_t value = button == LeftMouse ? 1 : 0;
    forAllFaces(store, p.CurrentPart, [&](FaceRecord& face) {
        if (face.group == p.EditGroupNumber) face.OnFlag = value;
    });
}

void SetGroupFromSelection(ModelStore& store, const GeometryToolParams& p) {
    const int16_t group = static_cast<int16_t>(p.EditGroupNumber);
    forAllFaces(store, p.CurrentPart, [&](FaceRecord& face) {
        if (WhollySelected(store, p.CurrentPart, face)) face.group = group;
    });
}

void SetGroupByFaceRange(ModelStore& store, const GeometryToolParams& p) {
    const int16_t group = static_cast<int16_t>(p.EditGroupNumber);
    ForFaceRange(p, [&](int f) { store.face(p.CurrentPart, f).group = group; });
}

}  // namespace vx

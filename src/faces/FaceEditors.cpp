/*
 * Writes edited box texts and button moves into the points and faces of the store. The writers
 * check the slot and the point or face, then read and test the values, and touch the record last,
 * so a refusal leaves the model as it was. Edited flags select what the box writers store;
 * unedited boxes keep their stored values at full precision. Writes to points do not update the
 * corner copies held in face records.
 */
#include "faces/FaceEditors.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "mesh/FaceBuilder.h"

namespace vx {

namespace {

// A value rounded halves to even into 16 bits; nothing when it does not fit.
std::optional<int16_t> rounded16(double value) {
    // CInt reports a value beyond 16 bits by throwing, which becomes an empty result here: 2.5
    // gives 2 and 40000 gives nothing.
    try {
        return CInt(value);
    } catch (const CommandError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<int16_t> PointOnOffValue(double value) {
    // NaN would slip through both range comparisons, so finiteness is tested on its own. The range
    // test must precede the cast, which is undefined for a value that does not fit.
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0) return std::nullopt;
    // 0.5 and 1.5 both become 0 instead of being rounded.
    if (value != std::trunc(value)) return int16_t{0};
    return static_cast<int16_t>(value);
}

std::string LimitedOnOffText(const std::string& box) { return RoutedOnFlag(box).box; }

BoxesWrite StorePointBoxes(ModelStore& store, int part, int point, const EditedBoxes<4>& boxes) {
    if (!ModelStore::validSlot(part) || !ModelStore::validPoint(point)) return {};
    std::optional<int16_t> onOff;
    if (boxes.edited[3]) {
        onOff = PointOnOffValue(Val(boxes.text[3]));
        if (!onOff) return {false, 3};
    }
    PointRecord& p = store.point(part, point);
    double* coords[] = {&p.X, &p.Y, &p.Z};
    // An edited box without a leading number stores 0.
    for (size_t i = 0; i < 3; ++i)
        if (boxes.edited[i]) *coords[i] = Val(boxes.text[i]);
    if (onOff) store.selection(part, point) = *onOff;
    return {true};
}

BoxesWrite StoreFaceBoxes(ModelStore& store, int part, int face, const EditedBoxes<4>& boxes,
                          FaceBoxForm form) {
    if (!ModelStore::validSlot(part) || !ModelStore::validFace(face)) return {};
    const bool keyForm = form != FaceBoxForm::Set;
    std::array<int32_t, 3> corners{};
    for (size_t i = 0; i < 3; ++i) {
        // A skipped box leaves 0 in corners, which the write loop below passes over by the same
        // flag.
        if (!boxes.edited[i]) continue;
        const std::optional<int32_t> c = RoutedCorner(boxes.text[i], CornerReading::Leading, keyForm);
        if (!c || !ModelStore::validPoint(*c)) return {false, static_cast<int>(i)};
        corners[i] = *c;
    }
    std::optional<int16_t> onOff;
    if (boxes.edited[3]) {
        // A typed 5 is held to 1 in the KeyOnOff form but stored as 5 by the other forms.
        onOff = form == FaceBoxForm::KeyOnOff ? RoutedOnFlag(boxes.text[3]).value : rounded16(Val(boxes.text[3]));
        if (!onOff) return {false, 3};
    }
    FaceRecord& r = store.face(part, face);
    int32_t* fields[] = {&r.corner1pt, &r.corner2pt, &r.corner3pt};
    for (size_t i = 0; i < 3; ++i)
        if (boxes.edited[i]) *fields[i] = corners[i];
    if (onOff) r.OnFlag = *onOff;
    return {true};
}

bool StoreCornerBoxes(ModelStore& store, int part, int face, const EditedBoxes<9>& boxes) {
    if (!ModelStore::validSlot(part) || !ModelStore::validFace(face)) return false;
    std::array<double, 9> values{};
    for (size_t i = 0; i < 9; ++i) values[i] = Val(boxes.text[i]);
    const FaceRecord& r = store.face(part, face);
    // The three corners are tested before the first write, so a bad corner 3 cannot leave corner 1
    // already moved.
    for (int k = 0; k < 3; ++k)
        if (!ModelStore::validPoint(r.corner(k))) return false;
    for (int k = 0; k < 3; ++k) {
        PointRecord& p = store.point(part, r.corner(k));
        double* coords[] = {&p.X, &p.Y, &p.Z};
        for (size_t a = 0; a < 3; ++a) {
            // Boxes run corner by corner: y of corner 3 is k = 2, a = 1, box 7.
            const size_t i = static_cast<size_t>(k) * 3 + a;
            if (boxes.edited[i]) *coords[a] = values[i];
        }
    }
    return true;
}

bool MovePointAlong(ModelStore& store, int part, int point, int axis, int button, double amount) {
    if (!ModelStore::validSlot(part) || !ModelStore::validPoint(point) || axis < 0 || axis > 2) return false;
    PointRecord& p = store.point(part, point);
    double& c = axis == 0 ? p.X : (axis == 1 ? p.Y : p.Z);
    double moved = c;
    if (button == 1) moved = c + amount;
    if (button == 2) moved = c - amount;
    // Other buttons arrive here with the old value and still return true.
    if (!std::isfinite(moved)) return false;
    c = moved;
    return true;
}

}  // namespace vx

#pragma once
// The editors of the Face Info/Edit window: the point boxes (x, y, z and on/off of one point), the face
// boxes (the three corner point numbers and the on/off flag of one face) and the corner coordinate
// boxes (x, y, z of the three corners of one face, written into the points they name), and the point
// move buttons.
//
// A box is written only when the user changed it: what the window itself showed there (or what the
// last write from the box already stored) is never written back, so a key that changes nothing, such
// as an arrow or Tab, stores nothing, and coordinates shown rounded are not rounded in the model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Store.h"

namespace vx {

// The texts of a group of boxes and which of them the user changed.
template <size_t N>
struct EditedBoxes {
    std::array<std::string, N> text;
    std::array<bool, N> edited{};
    bool any() const {
        for (bool e : edited)
            if (e) return true;
        return false;
    }
};

// What a write of a group of boxes did. A refused write stores nothing; `refusedBox` then names the
// first box whose value its field cannot take (-1 when the point or face itself lies outside the
// store), so that the window can show the stored value there again.
struct BoxesWrite {
    bool stored = false;
    int refusedBox = -1;
    explicit operator bool() const { return stored; }
};

// The point's selection entry for an on/off box: a whole number that fits 16 bits as it is, a
// fraction as 0 (only exactly 1 is on); nothing for a value outside 16 bits or not finite.
std::optional<int16_t> PointOnOffValue(double value);

// The on/off limit of the point's on/off box, on a key released in it: above 1 the box reads "1",
// below 0 "0"; other texts stay as typed.
std::string LimitedOnOffText(const std::string& box);

// Point boxes x, y, z, on/off: the changed ones into the point. Nothing is stored for a point outside
// the store or an on/off value that fits no selection entry (the refused box 3).
BoxesWrite StorePointBoxes(ModelStore& store, int part, int point, const EditedBoxes<4>& boxes);

// How the face boxes are stored: from a key in a corner number box, from a key in the on/off box, or
// by the hidden "Set" button (the double clicks).
enum class FaceBoxForm { Key, KeyOnOff, Set };

// Face boxes corner 1, 2, 3, on/off: the changed ones into the face. The corner numbers are read as
// the face builder reads its boxes (the leading number rounded halves to even; exactly 0 becomes 1 in
// the key forms); the key form from the on/off box holds the on/off value to 0..1; the other forms
// round it halves to even. All values are read first: nothing is stored for a face outside the store,
// or for a corner outside the point store 0..23000 or an on/off value outside 16 bits (that box being
// the refused one). A corner above the part's point count but inside the store is stored.
BoxesWrite StoreFaceBoxes(ModelStore& store, int part, int face, const EditedBoxes<4>& boxes,
                          FaceBoxForm form);

// Corner coordinate boxes x, y, z of corner 1, then of corner 2, then of corner 3: each changed box
// into its coordinate of the point its corner names, corner 1 first, so where two corners name one
// point a later corner's changed box wins. Nothing is stored, and false comes back, for a face outside
// the store or a corner that names no point of the store.
bool StoreCornerBoxes(ModelStore& store, int part, int face, const EditedBoxes<9>& boxes);

// A move button: button 1 (left) adds `amount` to coordinate `axis` (0 x, 1 y, 2 z) of the point,
// button 2 (right) subtracts it, any other button moves nothing. False, and nothing moved, for a point
// outside the store or a move whose result is not a finite number.
bool MovePointAlong(ModelStore& store, int part, int point, int axis, int button, double amount);

}  // namespace vx

#pragma once
// The drag pad of the Edit Profile and More Edit of Profile windows: a black picture 40 by 20 units
// (y down) with the options "move", "rotate" and "Scale". A press on the pad sets the shared drag
// anchor, every move while a button is held moves, rotates or scales the pad's profile points by the
// pointer's offset from the anchor and asks for a redraw, and the release ends the drag.
#include "controls/Controls.h"
#include "controls/PictureBox.h"
#include "profile/ProfileRanges.h"

namespace vx {

// The pad's interior in user units.
constexpr double ProfilePadWidth = 40;
constexpr double ProfilePadHeight = 20;

// The pad and its options, built in `frame` and laid out there.
struct ProfilePadControls {
    PictureBox* Picture1 = nullptr;
    OptionButton* Option1 = nullptr;  // "move"
    OptionButton* Option2 = nullptr;  // "rotate"
    OptionButton* Option3 = nullptr;  // "Scale"
};
ProfilePadControls BuildProfilePad(QWidget* frame);

// The mode the three options (or the three options of the same roles) select; None when none is.
ProfilePadMode PadModeOf(const OptionButton* move, const OptionButton* rotate, const OptionButton* scale);

// The press: the drag is on and the anchor is the press point rounded, halves to even.
void ProfilePadPress(double x, double y);
// The release: the drag is off, and a redraw still waiting runs.
void ProfilePadRelease();
// One move: nothing while no drag is on; otherwise the offsets from the anchor are measured, the step
// runs on the targets about the EditPivot, and a redraw is asked for.
void ProfilePadMove(const ProfilePadTargets& targets, ProfilePadMode mode, int button, int shift, double x,
                    double y);

}  // namespace vx

#pragma once
// The seam weld that closes the revolve and the extrude.

namespace vx {

// Sets the weld distance to 2 and presses "Combine" of Special Effects, which snaps the part's close
// points together, joins equal corners and renumbers; then lowers the part's points per layer by
// one, whatever the weld merged, and sets Precise Edit's points per layer (maximum 36) to match.
void WeldSweptSeam(int part);

}  // namespace vx

#pragma once
// The main menu's whole-part and copy-buffer commands. Each reads the current part, the ranges and
// the pivot from their windows when it starts, runs the model operation and refreshes.
#include "model/PartOps.h"

namespace vx {

// The edit pivot and the point range as Precise Edit holds them (its pivot boxes, read leniently,
// and its point-range sliders).
Point3 EditPivotFromWindow();
struct PointSpan {
    int first = 0, last = -1;
};
PointSpan PointRangeFromWindow();

// Erase menu and "Erase Faces".
void EraseAll();
void EraseCurrentPart();
void EraseAllButCurrent();
void EraseFaces();

// "Edit Faces |" flags.
void AllFacesOn();
void AllFacesOff();
void InvertFaces();
void FacesOnInRange();
void FacesOffInRange();

// "Edit Geometry |" commands.
void CenterPartOnPivot();
void AllPointsOn();
void AllPointsOff();
void InvertPoints();
void DeleteOffFaces();

// "Total Sqr Units estimate for Part#": writes the View Options area label.
void EstimatePartArea();

// The hidden profile imports of "Create Geometry |".
void ImportCurrentProfilePoints();
void ImportAllProfilePoints();

// The copy buffer: "Copy |", "Paste |" and "Paste Into |".
void CopyPartToBuffer();
void PastePartFromBuffer();
void PasteIntoPart();

// The face rebuilds through temp.dxf (exchange/FaceRoundTrips.h), each followed by the range
// selectors, the corner copies and a redraw; a profile view gives way to the 3D view. A rebuild too
// large for a part slot is refused with the too-large message and changes nothing.
void DisjoinFaces();        // "Disjoin faces"
void ExplodeFacesViaDxf();  // the same, for the Unfold window's "Disjoin Faces"
void SubdivideFaces();      // "Subdivide (tri)": then moved onto the edit pivot
// Special Effects' hidden "copy to part # Disjoint faces": the current part's faces disjoined into
// the part of its "to Part #" slider, which becomes the current part.
void CopyDisjointFaces();

}  // namespace vx

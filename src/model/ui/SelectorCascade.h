#pragma once
// After a part is replaced (an import, a part file), the range selectors of the other windows follow
// the new counts. Each importer names its own order as a table of steps; setting a selector's value
// runs its change handler at once, as any change from code does.
#include <vector>

namespace vx {

class ScrollBar;

enum class Selector {
    FaceRangeEnd,        // View Options HScroll5
    FaceRangeStart,      // View Options HScroll7
    PointRangeEnd,       // Precise Edit HScroll25
    PointRangeStart,     // Precise Edit HScroll20
    EditFaceRangeStart,  // Edit Geometry HScroll5
    EditFaceRangeEnd,    // Edit Geometry HScroll4
    SelectedVertex,      // Face Info/Edit VScroll1 (its box Text9 shows the maximum)
    SelectedFace,        // Face Info/Edit VScroll2 (its box Text10 shows the maximum)
    UnfoldFace1,         // Unfold HScroll1
    UnfoldFace2,         // Unfold HScroll2
    UnfoldFace3,         // Unfold VScroll2
};

enum class SelectorSetting {
    Max,
    Value,
    ValueInRange,  // the value, or the nearer end of the selector's range when it lies outside it
    ShowMax,       // writes the selector's maximum into its box (Face Info/Edit only)
};

enum class CascadeValue {
    Faces,             // the new face count
    Points,            // the new point count
    PointsAtLeastOne,  // the new point count, 1 for a part without points
    FaceRangeEndMax,   // the maximum the View Options face-range end has by then
    Zero,
    One,
};

struct CascadeCounts {
    int faces = 0;
    int points = 0;
};

struct SelectorStep {
    Selector selector = Selector::FaceRangeEnd;
    SelectorSetting setting = SelectorSetting::Max;
    CascadeValue value = CascadeValue::Faces;
    // A routine run as this step instead of a selector setting (for example SyncFaceEditSliders).
    void (*routine)() = nullptr;

    static SelectorStep run(void (*r)()) {
        SelectorStep s;
        s.routine = r;
        return s;
    }
};

// The ranges after a part was read in: the View Options face range and the Precise Edit point range
// to the new counts, Edit Geometry's face range to the face range's end.
const std::vector<SelectorStep>& ImportRangeSteps();

// The selector itself (its window is created when it is not open).
ScrollBar& SelectorBar(Selector selector);

// Applies the steps in order. A step that fails ends the cascade there, as the failure of any
// command step would.
void ApplySelectorCascade(const std::vector<SelectorStep>& steps, const CascadeCounts& counts);

// The same for an import that places the new part on the edit pivot it read before the cascade. The
// face display that a step may run (Face Info/Edit showing another face) puts the pivot on a corner
// of the new part where it stands before the placement; Precise Edit's pivot boxes get back the texts
// they held, so that after the import they name the pivot the part was placed on. They get them back
// also when a step fails.
void ApplyCascadeKeepingPivot(const std::vector<SelectorStep>& steps, const CascadeCounts& counts);

}  // namespace vx

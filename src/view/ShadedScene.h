#pragma once
// The shaded view as data: one frame of OpenGL 1.1 immediate-mode drawing (transform, then one
// primitive group per pass in drawing order), built from the model store and a parameter record, and
// the step arithmetic of the view window's angle, offset and zoom buttons.
// Like the wireframe renderers, building a frame never fails: elements outside the stores are left
// out, a face group outside the material table takes group 0's colour, and profile loops stop at
// point 36.
#include <string>
#include <vector>

#include "core/MouseButtons.h"
#include "model/Store.h"

namespace vx {

struct ShadedParams {
    float ShadedViewAngles[3] = {245, 0, 45};         // degrees about x, y, z (values after start-up)
    double ShadedViewOffset[3] = {-500, -800, -100};  // translation after the rotations
    double ShadedZoom = 0.0007;                       // View Options Label33, read as a number
    int GlViewportSize = 1200;                        // View Options HScroll1
    int GridSpacing = 50;                             // View Options HScroll8
    int CurrentPart = 0;
    int CurrentProfile = 0;
    int SelectedFace = 1;
    int SelectedVertex = 1;
    // EditPivot texts of Precise Edit (Text5, Text9, Text3), read leniently: leading number, else 0.
    std::string EditPivotX = "0";
    std::string EditPivotY = "0";
    std::string EditPivotZ = "0";

    bool ShowGrid = true;                // Check1 "Show grid"
    bool ShowOrigin = true;              // Check30 "Show Origin ": the pivot axes
    bool ShowUnselected = true;          // Check7 "Show unselected": the faces of parts 0 and 1
    bool ShowSelectedFace = true;        // Check3 "Show selected face"
    bool LinesSelPart = false;           // Check21 "Lines sel part#": edges of the CurrentPart
    bool LinesUnsel = false;             // Check13 "Lines Unsl": edges of the other part
    bool ShowAllProfiles = false;        // Check16 "All Profiles"
    bool ShowProfile = false;            // Check14 "Profile": the CurrentProfile
    bool ShowPointsInCurrentObj = true;  // Check10 "Show points in current obj"
    bool ShowPtsUnselParts = false;      // Check9 "Show pts - Unsel Parts": points of the other part
};

struct GlColour {
    float r = 0, g = 0, b = 0;
};

struct GlVertex {
    float x = 0, y = 0, z = 0;
    GlColour colour;  // glColor3f before the vertex; components above 1 are left to the platform to clamp
};

// One glBegin ... glEnd group.
struct GlPrimitive {
    enum Mode { Lines, Triangles, Points, Quads };
    enum Pass {
        Grid,              // grid lines and the three axis marks
        PivotAxes,         // axes from the EditPivot
        Faces,             // triangles of parts 0 and 1
        CurrentPartEdges,  // "Lines sel part#"
        OtherPartEdges,    // "Lines Unsl"
        AllProfileLines,   // "All Profiles"
        AllProfilePoints,
        CurrentProfileLines,  // "Profile"
        CurrentProfilePoints,
        CurrentPartPoints,  // "Show points in current obj"
        OtherPartPoints,    // "Show pts - Unsel Parts"
        QuadFragment,       // the view window's unused quad renderer
    };
    Mode mode = Lines;
    Pass pass = Grid;
    float pointSize = 0;  // glPointSize before the group when above 0; 0 leaves the size as it is
    std::vector<GlVertex> vertices;
};

struct GlRotation {
    float angle = 0;  // degrees
    float x = 0, y = 0, z = 0;
};

// Replayed in this order: clear colour and depth, load identity, glScalef(zoom, zoom, zoom),
// glViewport(viewport), glTranslatef(translate), glRotatef for each rotation (x, then y, then z),
// then every primitive group in order, then swap buffers.
struct ShadedFrame {
    GlColour clearColour;  // never set by the program: the platform's black
    float zoom = 0;
    int viewport[4] = {0, 0, 0, 0};
    float translate[3] = {0, 0, 0};
    GlRotation rotations[3];
    std::vector<GlPrimitive> prims;
};

ShadedFrame BuildShadedFrame(const ModelStore& store, const ShadedParams& params);

// The view window's unused quad renderer as a frame: a 1200 pixel square viewport, the zoom, the
// DragDelta (dx, dy, dy) as the translation, the shaded view's angles; one quads group (gray 0.2 at its
// start) of the corner copies of faces 1..10 of `part`, face f in gray 0.3 + 0.01 * ((f - 1) mod 60).
ShadedFrame BuildShadedQuadsFrame(const ModelStore& store, int part, float zoom, const float angles[3],
                                  const double dragDelta[3]);

// Whether two frames hold the same values bit for bit, so that replaying either draws the same.
bool SameFrame(const ShadedFrame& a, const ShadedFrame& b);

// Where a model point lands with the frame's transform (identity projection): window pixels from the
// lower-left corner of the viewport, and the clip depth (-1..1 is visible).
struct ShadedWindowPoint {
    double x = 0, y = 0, depth = 0;
};
ShadedWindowPoint ProjectShaded(const ShadedFrame& frame, double x, double y, double z);

// ---- View window button steps -------------------------------------------------------------------

// Angle buttons "X", "Y", "Z": the right button adds 15 degrees, the left subtracts 15, any other
// button changes nothing.
void StepShadedAngle(float& angle, int button);

// Offset buttons in the shaded view (and "Z" in every mode): the left button adds 50, the right
// subtracts 50, any other button changes nothing.
void StepShadedOffset(double& offset, int button);

// Offset buttons "X" and "Y" outside the shaded view move the pan bar instead: left +50, right -50.
// A pan that would leave -3200..3200 is refused: nothing changes and the command ends without a redraw.
enum class PanStep { Moved, Unchanged, Refused };
PanStep StepViewPan(int& pan, int button);

// "ZM" outside the shaded view: the right button multiplies the picture's user-scale width and height
// by 1.25 (zoom out), the left by 0.75 (zoom in); the origin stays at the top-left corner. The
// extents are single-precision values; one that leaves the single range becomes an infinity.
void StepWireframeZoom(double& scaleWidth, double& scaleHeight, int button);

// The pan correction of the View Options "IN/OUT" zoom: Int((h0 - h1) / 2) for the user-scale height
// before (h0) and after (h1) the zoom; both pan bars are lowered by it.
int WireframeZoomPanShift(double h0, double h1);

// "ZM" in the shaded view: the ShadedZoom text after the click (left +0.0001, right -0.0001, no bounds;
// the text is read leniently). Any other button leaves the text as it is.
std::string StepShadedZoom(const std::string& zoomText, int button);

// A ShadedZoom value as the label holds it: plain decimal text of the value rounded to 15
// significant digits ("0.0006", "0", "-0.0001").
std::string FormatShadedZoom(double zoom);

}  // namespace vx

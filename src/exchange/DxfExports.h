#pragma once
// The DXF window's exports as plain writers: each takes the store and the window's settings and
// writes a whole file's lines (frame included) into a TextWriter; none changes the model.
//
// - 3DFACE triangles of parts 0 and 1 (part 0 first, whatever part is current), faces 1..maxfaces
//   that are on, by their corner copies: all of them, those of one material group, or each as three
//   triangles around its centroid. Face 0 is never written.
// - POINT entities of the on points 1..maxpoints of parts 0 and 1, on the layers "points0"/"points1".
// - LINE chains of the 37 profiles of the grid, one layer per profile ("modelobj" and the profile).
// - SOLID entities of the current part's on faces, extruded along z by the thickness.
// - The profile-grid face writer: two 3DFACE triangles per grid cell of a range of profile points
//   and profiles, on the layer "obj".
#include <string>

#include "model/Store.h"

namespace vx {

class TextWriter;

// The settings of the DXF window that the exports read.
struct DxfExportSettings {
    int colour = 1;               // DxfColour, written after code 62 (1..255)
    int group = 0;                // DxfGroup, the group "Export By Selected Group" writes
    std::string thickness = "0";  // DxfThickness as typed: its leading number, 0 without one
    int currentPart = 0;          // the part the SOLID export writes
};

// The commands of the window, in the order of its export buttons.
enum class DxfExport { Triangles, Group, Subdivided, Points, ProfileWireframe, Solids };

// How a command prepares the window's shared file dialog (always a save dialog).
struct DxfExportDialog {
    const char* folder;  // subfolder of the program folder
    const char* title;
    const char* filter;
    bool presetName;  // sets the name "*.dxf"; otherwise the dialog offers its design name, "*.dxf" too
};
const DxfExportDialog& DxfExportDialogOf(DxfExport command);

// The file of one command.
void WriteDxfExport(DxfExport command, const ModelStore& store, const DxfExportSettings& settings,
                    TextWriter& out);

// The same writers by name.
void ExportDxfTriangles(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);
void ExportDxfGroup(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);
// Each on face (P1, P2, P3) with its centroid C as (P1, C, P2) on "modelobj" and the part,
// then (P2, C, P3) and (P3, C, P1) on "3dface": each turns against its face.
void ExportDxfSubdivided(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);
void ExportDxfPoints(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);
// Profile j with n points gives the lines k -> k + 1 for k = 0..n - 2, never past point 36.
void ExportProfileWireframe(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);
// The thickness is the leading number of the settings' text, read anew for every face.
void ExportDxfSolids(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out);

// The grid cells of profile points j = layerStart..layerEnd - 1 and profiles i = profileStart ..
// profileEnd - 1, both clipped to the grid's cells (0..35): per cell the triangles (point j of
// profile i, point j of profile i + 1, point j + 1 of profile i) and (point j of profile i + 1,
// point j + 1 of profile i + 1, point j + 1 of profile i), on the layer "obj" with the colour.
void ExportProfileGridFaces(const ModelStore& store, int colour, int layerStart, int layerEnd,
                            int profileStart, int profileEnd, TextWriter& out);

}  // namespace vx

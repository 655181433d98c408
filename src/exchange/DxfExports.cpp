/*
 * Turns the store's triangles, points and profiles into DXF text. WriteDxfExport picks a writer by
 * command, and the dialog setup for the same command comes from a table indexed by the enum. Each
 * writer opens with WriteDxfHeader and closes with WriteDxfTrailer, so a model with nothing to
 * export still gives a framed file without entities. The three 3DFACE commands share one loop,
 * steered by a rule of two flags.
 */
#include "exchange/DxfExports.h"

#include <algorithm>
#include <array>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/DxfWriter.h"
#include "exchange/Face3dDxf.h"

namespace vx {

namespace {

constexpr const char* kAllDxf = "All Files (*.dxf*)|*.dxf*";

// The rows stand in the order of the DxfExport values, because DxfExportDialogOf uses the value as
// the index: Points is 3 and finds the "dxfpoints" row. A new command needs its row at the
// matching position.
const std::array<DxfExportDialog, 6> kDialogs = {{
    {"dxf", "Export Dxf Tri", kAllDxf, true},                                  // Triangles
    {"dxf", "Export Dxf Tri", kAllDxf, true},                                  // Group
    {"dxf", "Export Subdevided", kAllDxf, true},                               // Subdivided
    {"dxfpoints", "Export Dxf Tri", kAllDxf, true},                            // Points
    {"dxfwireframe", "Save Dxf Wireframe", "All Files (*.dxf)|*.dxf", false},  // ProfileWireframe
    {"dxfsolids", "Export Dxf Tri", kAllDxf, true},                            // Solids
}};

std::string partLayer(const char* stem, int n) { return stem + IntText(n); }

// k runs from 0 to 2; k = 1 reads elements 3, 4 and 5. These are the face's own coordinates, so
// the point records its corners name are not consulted.
Point3 cornerOf(const FaceRecord& face, int k) {
    return Point3{face.CornerCoords[3 * k], face.CornerCoords[3 * k + 1], face.CornerCoords[3 * k + 2]};
}

// The three 3DFACE exports differ only in the faces they take and the entities a face gives.
struct FaceExportRule {
    bool byGroup;     // only the faces of the settings' group
    bool subdivided;  // three triangles around the centroid instead of the face itself
};

void writeFaceEntities(const FaceExportRule& rule, const FaceRecord& face, int part, int colour,
                       TextWriter& out) {
    const std::string layer = partLayer("modelobj", part);
    const Point3 p1 = cornerOf(face, 0), p2 = cornerOf(face, 1), p3 = cornerOf(face, 2);
    if (!rule.subdivided) {
        WriteFace3dEntity(out, layer, colour, p1, p2, p3);
        return;
    }
    // The corners (0,0,0), (3,0,0) and (0,3,0) give the centroid (1,1,0). Seen from +z this face
    // turns counterclockwise, while (P1, C, P2) turns clockwise.
    const Point3 c{(p1.X + p2.X + p3.X) / 3, (p1.Y + p2.Y + p3.Y) / 3, (p1.Z + p2.Z + p3.Z) / 3};
    WriteFace3dEntity(out, layer, colour, p1, c, p2);
    WriteFace3dEntity(out, "3dface", colour, p2, c, p3);
    WriteFace3dEntity(out, "3dface", colour, p3, c, p1);
}

void writeFaceExport(const FaceExportRule& rule, const ModelStore& store, const DxfExportSettings& settings,
                     TextWriter& out) {
    WriteDxfHeader(out);
    for (int p = 0; p <= 1; ++p) {
        for (int f = 1; f <= store.header(p).maxfaces; ++f) {
            const FaceRecord& face = store.face(p, f);
            // settings.group matters only when byGroup is set. An OnFlag other than 1 leaves the
            // face out in each of the three exports.
            if (face.OnFlag != 1 || (rule.byGroup && face.group != settings.group)) continue;
            writeFaceEntities(rule, face, p, settings.colour, out);
        }
    }
    WriteDxfTrailer(out);
}

// The point index comes first and the profile second; both are int, so swapped arguments would
// still compile.
Point3 profilePoint(const ModelStore& store, int k, int j) {
    const ProfilePoint& r = store.profilePoint(k, j);
    return Point3{r.X, r.Y, r.Z};
}

}  // namespace

const DxfExportDialog& DxfExportDialogOf(DxfExport command) {
    return kDialogs.at(static_cast<size_t>(command));
}

void WriteDxfExport(DxfExport command, const ModelStore& store, const DxfExportSettings& settings,
                    TextWriter& out) {
    switch (command) {
        case DxfExport::Triangles:
            return ExportDxfTriangles(store, settings, out);
        case DxfExport::Group:
            return ExportDxfGroup(store, settings, out);
        case DxfExport::Subdivided:
            return ExportDxfSubdivided(store, settings, out);
        case DxfExport::Points:
            return ExportDxfPoints(store, settings, out);
        case DxfExport::ProfileWireframe:
            return ExportProfileWireframe(store, settings, out);
        case DxfExport::Solids:
            return ExportDxfSolids(store, settings, out);
    }
}

void ExportDxfTriangles(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    writeFaceExport({false, false}, store, settings, out);
}

void ExportDxfGroup(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    writeFaceExport({true, false}, store, settings, out);
}

void ExportDxfSubdivided(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    writeFaceExport({false, true}, store, settings, out);
}

void ExportDxfPoints(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    WriteDxfHeader(out);
    for (int p = 0; p <= 1; ++p) {
        const std::string layer = partLayer("points", p);
        for (int k = 1; k <= store.header(p).maxpoints; ++k) {
            // The selection decides here, not the OnFlag of the point record.
            if (store.selection(p, k) != 1) continue;
            const PointRecord& r = store.point(p, k);
            WriteDxfEntityStart(out, "POINT", layer, settings.colour);
            WriteDxfPoint(out, 0, Point3{r.X, r.Y, r.Z});
            WriteDxfEntityEnd(out);
        }
    }
    WriteDxfTrailer(out);
}

void ExportProfileWireframe(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    WriteDxfHeader(out);
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        const std::string layer = partLayer("modelobj", j);
        // Segments k -> k + 1 up to the profile's last point, and never past the grid's last point.
        const int lastStart = std::min(store.profileHeader(j).PointCount - 2, MaxProfilePoint - 1);
        for (int k = 0; k <= lastStart; ++k) {
            WriteDxfEntityStart(out, "LINE", layer, settings.colour);
            WriteDxfPoint(out, 0, profilePoint(store, k, j));
            WriteDxfPoint(out, 1, profilePoint(store, k + 1, j));
            WriteDxfEntityEnd(out);
        }
    }
    WriteDxfTrailer(out);
}

void ExportDxfSolids(const ModelStore& store, const DxfExportSettings& settings, TextWriter& out) {
    const int p = settings.currentPart;
    const std::string layer = partLayer("modelobj", p);
    WriteDxfHeader(out);
    for (int f = 1; f <= store.header(p).maxfaces; ++f) {
        const FaceRecord& face = store.face(p, f);
        if (face.OnFlag != 1) continue;
        WriteDxfEntityStart(out, "SOLID", layer, settings.colour);
        WriteDxfPair(out, 100, "AcDbTrace");
        // SOLID takes four corners, so min(k, 2) gives the corners 0, 1, 2, 2; repeating the third
        // one makes a triangle.
        for (int k = 0; k < 4; ++k) WriteDxfPoint(out, k, cornerOf(face, std::min(k, 2)));
        WriteDxfPair(out, 39, Val(settings.thickness));
        // Codes 210, 220 and 230 give the extrusion direction (0, 0, 1), along which the thickness
        // of code 39 applies.
        WriteDxfWhole(out, 210, 0);
        WriteDxfWhole(out, 220, 0);
        WriteDxfWhole(out, 230, 1);
        WriteDxfEntityEnd(out);
    }
    WriteDxfTrailer(out);
}

void ExportProfileGridFaces(const ModelStore& store, int colour, int layerStart, int layerEnd,
                            int profileStart, int profileEnd, TextWriter& out) {
    // Cells reach from point j to j + 1 and from profile i to i + 1, so both stop one short of 36.
    const int jFirst = std::max(layerStart, 0), jLast = std::min(layerEnd - 1, MaxProfilePoint - 1);
    // The end argument names the last profile reached, not the last cell: profileStart 2 and
    // profileEnd 5 give the cells 2, 3 and 4. Equal start and end give none, and a range of -4 to
    // 99 is cut to 0 to 35.
    const int iFirst = std::max(profileStart, 0), iLast = std::min(profileEnd - 1, MaxProfileNumber - 1);
    WriteDxfHeader(out);
    for (int j = jFirst; j <= jLast; ++j) {
        for (int i = iFirst; i <= iLast; ++i) {
            const Point3 a = profilePoint(store, j, i), b = profilePoint(store, j, i + 1);
            const Point3 c = profilePoint(store, j + 1, i), d = profilePoint(store, j + 1, i + 1);
            // Both triangles share the diagonal from b to c and run the same way round the cell,
            // so the two halves face the same side.
            WriteFace3dEntity(out, "obj", colour, a, b, c);
            WriteFace3dEntity(out, "obj", colour, b, d, c);
        }
    }
    WriteDxfTrailer(out);
}

}  // namespace vx

#pragma once
// The DXF window's imports and its polyface mesh as plain logic. Every import reads the whole file
// into staging records and checks them first; the part changes only after the whole file was read
// and fits. A file that cannot be read shows the read message once, one beyond a part's capacity
// TooLargeMessage; a scaled or placed coordinate that would not be finite refuses silently.
//
// - 3DFACE triangles: every 3DFACE gives one face (corners 1 to 3) with three points of its own.
// - 3DFACE quads: every 3DFACE gives the faces (P4, P1, P3) and (P1, P2, P3), in the model's axes
//   x, y, z = the file's x, z, y; the points are made later from the faces' corner copies.
// - "Import Mesh": every 3DFACE gives one face of its corners 1, 2 and 4, with no placement.
// - The polyface mesh: one POLYLINE, a VERTEX per point, a VERTEX per face naming its three corner
//   points, a SEQEND; the reader takes exactly the layout the writer writes.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/Face3dDxf.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class DxfPairs;
class ItemReader;
class MessageService;
class TextWriter;

// The most 3DFACE entities "Import (quad)" takes: six points an entity.
constexpr int DxfQuadMaxEntities = MaxPointNumber / 6;

// The 3DFACE entities of a chosen file, each with the corners the reading needs; nothing (after the
// message) for a file that cannot be read, ends early, lacks a needed corner or holds more than
// `maxEntities` of them.
std::optional<std::vector<Face3dQuad>> LoadFace3dQuads(const std::string& name, unsigned neededCorners,
                                                       double scale, int maxEntities,
                                                       MessageService& messages);

// The faces an import makes, as triangles of three corners in the model's axes.
std::vector<Face3dTriangle> DxfTriangleFaces(const std::vector<Face3dQuad>& quads);
std::vector<Face3dTriangle> DxfQuadFaces(const std::vector<Face3dQuad>& quads);
std::vector<Face3dTriangle> DxfMeshFaces(const std::vector<Face3dQuad>& quads);  // corners 1, 2, 4

// The corners of the faces in order: the points 1..3N the faces will have.
std::vector<Point3> CornerPointsOf(const std::vector<Face3dTriangle>& faces);

// "Import (tri)": faces and points as StoreFace3dFaces makes them, and the part's name.
void CommitDxfTriangles(ModelStore& store, int part, const std::vector<Face3dTriangle>& faces,
                        const std::string& partName);
// Its placement is CenterPartOnRounded.

// "Import (quad)": the faces' corner copies, on, the counts (maxfaces 2Q, maxpoints 6Q, both from 1)
// and the part's name; the points and the faces' corner numbers come later.
void CommitDxfQuadFaces(ModelStore& store, int part, const std::vector<Face3dTriangle>& faces,
                        const std::string& partName);
// Faces 1..maxfaces: points 3f - 2, 3f - 1 and 3f take the face's corner copies and become its
// corners; the face is on and in group 1.
void MakeDxfQuadPoints(ModelStore& store, int part);
// Every point record 1..23000 moved by pivot - point 1 (no rounding), selected and on.
void PlaceDxfQuads(ModelStore& store, int part, const Point3& pivot);

// The polyface mesh of a part: points 1..maxpoints, faces minfaces..maxfaces, on the layer
// "modelobj" and the part number, colour 2; corner numbers are written as they are.
void WritePolyfaceMesh(const ModelStore& store, int part, TextWriter& out);

struct StagedPolyface {
    std::vector<Point3> points;
    std::vector<std::array<int32_t, 3>> corners;
};
// Reads the layout the writer writes, one whole line an item (exchange/DxfReader.h): every entity
// name, group code and flag must stand where the writer puts it (the layer, the colour and a face
// record's dummy coordinates may be anything); counts are 16-bit and not negative, each corner a
// point of the mesh or 0 (the empty face 0 of a part whose faces start at 0). Counts beyond 23000
// points or 7700 faces fail with TooLargeError, every other fault with a CommandError naming its
// line. A reading over an ItemReader takes the bytes it has not read yet.
StagedPolyface ParsePolyfaceMesh(DxfPairs& in);
StagedPolyface ParsePolyfaceMesh(std::string_view bytes);
StagedPolyface ParsePolyfaceMesh(ItemReader& in);
std::optional<StagedPolyface> LoadPolyfaceMesh(const std::string& name, MessageService& messages);
// Points 1..M (coordinates, selected, on), the corners of faces 1..N and the counts M and N; the
// faces' flags and groups, minfaces, minpoints and the name stay.
void CommitPolyfaceMesh(ModelStore& store, int part, const StagedPolyface& staged);

// The older polyface writer of the profile grid, as far as it gets: the section header and a
// POLYLINE on the layer "2" with colour 12, a point at 0, 0, 0, the flag 64 and the counts 48 and 2.
void WriteOldProfilePolyface(TextWriter& out);

}  // namespace vx

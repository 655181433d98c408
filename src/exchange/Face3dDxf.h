#pragma once
// The 3DFACE triangle file: an ASCII DXF file that holds only an ENTITIES section of 3DFACE
// entities, one item a line, one entity per triangle. Every DXF triangle writer and reader of the
// program uses this layout, and so do the part rebuilds that pass a part's faces through temp.dxf.
//
// Layout: the header "0", "SECTION", "2", "ENTITIES", "0"; per triangle the 30 lines "3DFACE", "8",
// layer, "62", colour, "10", x1, "20", y1, "30", z1, "11", x2, "21", y2, "31", z2, "12", x3, "22",
// y3, "32", z3, "13", x3, "23", y3, "33", z3, "0" (the fourth corner repeats the third); the trailer
// "ENDSEC", "0", "EOF". Group codes and colours are whole numbers, coordinates number texts with '.'.
//
// Files are read as pairs of a group code and its value, one line each (exchange/DxfReader.h), so
// the files of other writers read too: their HEADER, TABLES and BLOCKS sections, their other
// entities (TEXT, LINE, POLYLINE, INSERT) and the codes this program never writes (handles,
// owners, subclass markers, line types, edge flags) are passed over.
#include <string>
#include <string_view>
#include <vector>

#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class DxfPairs;
class ItemReader;
class TextWriter;

struct Face3dTriangle {
    Point3 corner[3];
};

// The most triangles a part slot takes: every triangle gets three points of its own.
constexpr int Face3dMaxFaces = MaxPointNumber / 3 < MaxFaceNumber ? MaxPointNumber / 3 : MaxFaceNumber;

void WriteFace3dHeader(TextWriter& out);
void WriteFace3dEntity(TextWriter& out, const std::string& layer, int colour, const Point3& c1,
                       const Point3& c2, const Point3& c3);
void WriteFace3dTrailer(TextWriter& out);

// How a reading of 3DFACE entities ended.
enum class Face3dEnd {
    Complete,       // "EOF" at an entity boundary (directly or after "ENDSEC")
    NoEntities,     // the file holds no item "ENTITIES"
    NoEof,          // the items ran out outside any entity before an item "EOF"
    CutEntity,      // the file ends, or an "EOF" stands, inside an entity
    MissingCorner,  // a 3DFACE lacks a coordinate of a corner the reading needs
    TooMany,        // more 3DFACE entities than the reading takes
    NotAPair,       // a line where a group code belongs holds none
};

// The four corners of one 3DFACE entity, scaled, in the file's own axes; a corner the entity does
// not give stays at 0.
struct Face3dQuad {
    Point3 corner[4];
};

struct Face3dQuads {
    std::vector<Face3dQuad> quads;  // the complete 3DFACE entities, in file order
    Face3dEnd end = Face3dEnd::Complete;
    int line = 0;  // the line the reading ended on
};

// The corners a reading needs, as bits: corner k (0..3) is bit k.
constexpr unsigned Face3dCorners123 = 0x7, Face3dCorners1234 = 0xF, Face3dCorners124 = 0xB;

// The entity loop of the layout. The pairs are passed up to the ENTITIES section; from there on a
// code 0 closes the entity before it and names the next one; inside a 3DFACE the values of the
// codes 10 to 13, 20 to 23 and 30 to 33 are its corners' x, y and z, taken leniently (their leading
// number, 0 without one) and multiplied by `scale`; a corner 4 the entity leaves out is its corner
// 3; every other code (layer, colour, handle, flags) and every entity of another name is passed
// over. The reading ends at the pair (0, "EOF") and at (0, "ENDSEC"), after which only (0, "EOF")
// is looked for. At most `maxEntities` 3DFACE entities are taken: one more ends the reading as
// TooMany. The quads read before any ending are kept. A reader over an ItemReader takes the bytes
// it has not read yet.
Face3dQuads ReadFace3dQuads(DxfPairs& in, unsigned neededCorners, double scale, int maxEntities);
Face3dQuads ReadFace3dQuads(std::string_view bytes, unsigned neededCorners, double scale, int maxEntities);
Face3dQuads ReadFace3dQuads(ItemReader& in, unsigned neededCorners, double scale, int maxEntities);

// The reason text of an ending other than Complete, for the read message.
std::string Face3dEndReason(const Face3dQuads& read);

struct Face3dEntities {
    std::vector<Face3dTriangle> triangles;  // the complete entities, in file order
    bool reachedEnd =
        false;  // the reading met "EOF" at an entity boundary (not the end of the items or the cap)
};

// The entity loop for triangles (corners 1 to 3 of every 3DFACE), for the readers that take what a
// file holds: an ending of any kind keeps the entities completed before it.
Face3dEntities ParseFace3dDxf(DxfPairs& in, double scale, int maxTriangles = Face3dMaxFaces);
Face3dEntities ParseFace3dDxf(std::string_view bytes, double scale, int maxTriangles = Face3dMaxFaces);
Face3dEntities ParseFace3dDxf(ItemReader& in, double scale, int maxTriangles = Face3dMaxFaces);

// Triangle k becomes face k of the slot with the points 3k - 2, 3k - 1 and 3k as its corners: the
// points take the corners' coordinates and are selected, the face takes them as its corner copies
// and is on. The header counts become maxfaces N, minfaces 1, maxpoints 3N, minpoints 1. A face's
// group and texture corners, a point's OnFlag and texture coordinates, and every record above the
// new counts keep what they held. More triangles than Face3dMaxFaces fail the command unchanged.
void StoreFace3dFaces(ModelStore& store, int slot, const std::vector<Face3dTriangle>& triangles);

// ParseFace3dDxf, then StoreFace3dFaces into the slot. Returns the number of faces read.
int ReadFace3dDxfFaces(std::string_view bytes, ModelStore& store, int slot, double scale);
int ReadFace3dDxfFaces(ItemReader& in, ModelStore& store, int slot, double scale);

}  // namespace vx

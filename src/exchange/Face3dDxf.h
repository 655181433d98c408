#pragma once
// The 3DFACE triangle file: an ASCII DXF file that holds only an ENTITIES section of 3DFACE
// entities, one item a line, one entity per triangle. Every DXF triangle writer and reader of the
// program uses this layout, and so do the part rebuilds that pass a part's faces through temp.dxf.
//
// Layout: the header "0", "SECTION", "2", "ENTITIES", "0"; per triangle the 30 lines "3DFACE", "8",
// layer, "62", colour, "10", x1, "20", y1, "30", z1, "11", x2, "21", y2, "31", z2, "12", x3, "22",
// y3, "32", z3, "13", x3, "23", y3, "33", z3, "0" (the fourth corner repeats the third); the trailer
// "ENDSEC", "0", "EOF". Group codes and colours are whole numbers, coordinates number texts with '.'.
#include <string>
#include <vector>

#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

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

struct Face3dEntities {
    std::vector<Face3dTriangle> triangles;  // the complete entities, in file order
    bool reachedEnd = false;  // the reading met "EOF" or "ENDSEC" (not the end of the items or the cap)
};

// Reads the entities of a file by the layout's item rules (ItemReader::field): items up to
// "ENTITIES" and one more are passed; then, until the item that ends an entity is "ENDSEC", each
// entity is found by a scan of at most 17 items for the item "10" (after 17 items the reader goes on
// as if it had found it); the next 17 items hold x, y, z of corners 1 to 3 at every second place
// (the group codes between are not looked at), six items of the fourth corner are passed and one
// item more ends the entity. An item "EOF" anywhere ends the reading; an entity cut short does not
// count. Values are read leniently (their leading number, 0 without one) and multiplied by `scale`.
// A file that runs out of items ends the reading with the entities completed so far; at most
// `maxTriangles` entities are read.
Face3dEntities ParseFace3dDxf(ItemReader& in, double scale, int maxTriangles = Face3dMaxFaces);

// Triangle k becomes face k of the slot with the points 3k - 2, 3k - 1 and 3k as its corners: the
// points take the corners' coordinates and are selected, the face takes them as its corner copies
// and is on. The header counts become maxfaces N, minfaces 1, maxpoints 3N, minpoints 1. A face's
// group and texture corners, a point's OnFlag and texture coordinates, and every record above the
// new counts keep what they held. More triangles than Face3dMaxFaces fail the command unchanged.
void StoreFace3dFaces(ModelStore& store, int slot, const std::vector<Face3dTriangle>& triangles);

// ParseFace3dDxf, then StoreFace3dFaces into the slot. Returns the number of faces read.
int ReadFace3dDxfFaces(ItemReader& in, ModelStore& store, int slot, double scale);

}  // namespace vx

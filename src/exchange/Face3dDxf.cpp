/*
 * Writes triangles as 3DFACE entities, reads such entities back from DXF pairs and stores them as
 * the faces and points of a part slot. The quad reader over DxfPairs does the parsing; the
 * overloads for bytes and item readers only build the pairs, and the triangle parser keeps three
 * of its four corners. Reading fills plain lists first, so the store is touched only once the
 * reading has ended. When writing, the header and each entity leave a code 0 as their last line,
 * which the next entity name or the trailer completes.
 */
#include "exchange/Face3dDxf.h"

#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/DxfReader.h"
#include "exchange/DxfWriter.h"

namespace vx {

void WriteFace3dHeader(TextWriter& out) {
    out.integer(0);
    out.line("SECTION");
    out.integer(2);
    out.line("ENTITIES");
    out.integer(0);
}

void WriteFace3dEntity(TextWriter& out, const std::string& layer, int colour, const Point3& c1,
                       const Point3& c2, const Point3& c3) {
    WriteDxfEntityStart(out, "3DFACE", layer, colour);
    const Point3* corners[4] = {&c1, &c2, &c3, &c3};
    for (int k = 0; k < 4; ++k) WriteDxfPoint(out, k, *corners[k]);
    WriteDxfEntityEnd(out);
}

void WriteFace3dTrailer(TextWriter& out) {
    out.line("ENDSEC");
    out.integer(0);
    out.line("EOF");
}

namespace {

// One 3DFACE being read: which coordinates it gave.
struct OpenFace {
    Face3dQuad quad;
    unsigned given[4] = {0, 0, 0, 0};  // per corner: bit 0 x, bit 1 y, bit 2 z

    void take(int code, std::string_view value, double scale) {
        // Code 21 gives axis 1 and k 1, the y of the second corner. Only codes that passed
        // isCornerCode may come here, or the indexes could leave their arrays.
        const int axis = code / 10 - 1, k = code % 10;  // 10..13 x, 20..23 y, 30..33 z
        double* coords[3] = {&quad.corner[k].X, &quad.corner[k].Y, &quad.corner[k].Z};
        *coords[axis] = Val(value) * scale;
        given[k] |= 1u << axis;
    }
    // A writer leaves corner 4 out when it is corner 3.
    void completeFourth() {
        // Only a corner 4 without a single coordinate is filled in, and only from a whole corner 3
        // (7 is all three bits). One that gave just its x stays incomplete and fails a reading
        // that needs it.
        if (given[3] == 0 && given[2] == 7u) {
            quad.corner[3] = quad.corner[2];
            given[3] = 7u;
        }
    }
    bool has(unsigned neededCorners) const {
        // With Face3dCorners124 (binary 1011) k = 2 is skipped, so a face without corner 3 passes
        // if it gives corner 4 itself.
        for (int k = 0; k < 4; ++k)
            if ((neededCorners >> k & 1u) && given[k] != 7u) return false;
        return true;
    }
};

// The last digit matters as well: 14 to 19 and 24 to 29 lie inside the range but belong to no
// corner here.
bool isCornerCode(int code) { return code >= 10 && code <= 33 && code % 10 <= 3; }

}  // namespace

Face3dQuads ReadFace3dQuads(DxfPairs& in, unsigned neededCorners, double scale, int maxEntities) {
    Face3dQuads result;
    const auto end = [&](Face3dEnd how, int line) {
        result.end = how;
        result.line = line;
        return result;
    };
    if (!SkipToDxfEntities(in)) return end(Face3dEnd::NoEntities, in.lineNumber());
    // From here on: pairs of a code and its value. `open` is the 3DFACE being read, if any; `inside`
    // tells whether any entity is being read.
    bool inside = false, isFace = false;
    OpenFace open;
    // Does nothing unless a 3DFACE is open, so the first code 0 of the section and entities of
    // other names pass. On false the incomplete quad is not added.
    const auto closeEntity = [&]() -> bool {
        if (!isFace) return true;
        open.completeFourth();
        if (!open.has(neededCorners)) return false;
        result.quads.push_back(open.quad);
        return true;
    };
    DxfPair pair;
    for (;;) {
        // `inside` is never reset in this loop, so running out of pairs is NoEof only before the
        // first entity and CutEntity after it.
        if (!in.next(pair)) return end(inside ? Face3dEnd::CutEntity : Face3dEnd::NoEof, in.lineNumber());
        if (pair.code < 0) {
            // The file's end standing where a code belongs ends it; any other text there is no pair.
            if (pair.codeText == "EOF") return end(inside ? Face3dEnd::CutEntity : Face3dEnd::Complete, pair.line);
            return end(Face3dEnd::NotAPair, pair.line);
        }
        if (pair.code != 0) {
            if (isFace && isCornerCode(pair.code)) open.take(pair.code, pair.value, scale);
            continue;
        }
        // The open entity is closed before the new value is looked at, so the last 3DFACE ahead of
        // ENDSEC or EOF is checked and kept too.
        if (!closeEntity()) return end(Face3dEnd::MissingCorner, pair.line);
        // The surplus shows only after the push: with maxEntities 2 the third quad is added,
        // dropped again and ends the reading, while exactly two read on.
        if (static_cast<int>(result.quads.size()) > maxEntities) {
            result.quads.pop_back();
            return end(Face3dEnd::TooMany, pair.line);
        }
        if (pair.value == "EOF") return end(Face3dEnd::Complete, pair.line);
        if (pair.value == "ENDSEC") break;
        inside = true;
        isFace = pair.value == "3DFACE";
        // A fresh OpenFace clears the corner bits; otherwise coordinates of the previous face
        // would count as given for this one.
        open = OpenFace{};
    }
    // Further sections may follow; the file ends at the pair (0, "EOF").
    while (in.next(pair))
        if ((pair.code == 0 && pair.value == "EOF") || pair.codeText == "EOF")
            return end(Face3dEnd::Complete, pair.line);
    return end(Face3dEnd::NoEof, in.lineNumber());
}

Face3dQuads ReadFace3dQuads(std::string_view bytes, unsigned neededCorners, double scale, int maxEntities) {
    DxfPairs in(bytes);
    return ReadFace3dQuads(in, neededCorners, scale, maxEntities);
}

namespace {

// The pairs of the bytes an item reader has not read yet.
DxfPairs restOf(ItemReader& in) {
    // Fetched before the rest is taken, so the pairs number their lines on from the item reader's
    // place and not from 1.
    const int line = in.lineNumber();
    return DxfPairs(in.takeRest(), line);
}

}  // namespace

Face3dQuads ReadFace3dQuads(ItemReader& in, unsigned neededCorners, double scale, int maxEntities) {
    DxfPairs pairs = restOf(in);
    return ReadFace3dQuads(pairs, neededCorners, scale, maxEntities);
}

std::string Face3dEndReason(const Face3dQuads& read) {
    const std::string at = " (line " + IntText(read.line) + ")";
    switch (read.end) {
        case Face3dEnd::Complete:
            return "";
        case Face3dEnd::NoEntities:
            return "the file holds no ENTITIES section";
        case Face3dEnd::NoEof:
            return "the file ends before EOF" + at;
        case Face3dEnd::CutEntity:
            return "the file ends inside an entity" + at;
        case Face3dEnd::MissingCorner:
            return "a 3DFACE entity lacks a corner" + at;
        case Face3dEnd::TooMany:
            return "more 3DFACE entities than a part holds";
        case Face3dEnd::NotAPair:
            return "a line holds no group code where one belongs" + at;
    }
    // Reached only by a value outside the enumeration, since the switch handles each enumerator.
    return "";
}

Face3dEntities ParseFace3dDxf(ItemReader& in, double scale, int maxTriangles) {
    DxfPairs pairs = restOf(in);
    return ParseFace3dDxf(pairs, scale, maxTriangles);
}

Face3dEntities ParseFace3dDxf(std::string_view bytes, double scale, int maxTriangles) {
    DxfPairs pairs(bytes);
    return ParseFace3dDxf(pairs, scale, maxTriangles);
}

Face3dEntities ParseFace3dDxf(DxfPairs& in, double scale, int maxTriangles) {
    // Corner 4 is neither required nor passed on, so a four-sided 3DFACE yields just its triangle
    // 1, 2, 3.
    const Face3dQuads read = ReadFace3dQuads(in, Face3dCorners123, scale, maxTriangles);
    Face3dEntities result;
    result.reachedEnd = read.end == Face3dEnd::Complete;
    result.triangles.reserve(read.quads.size());
    for (const Face3dQuad& q : read.quads)
        result.triangles.push_back({{q.corner[0], q.corner[1], q.corner[2]}});
    return result;
}

void StoreFace3dFaces(ModelStore& store, int slot, const std::vector<Face3dTriangle>& triangles) {
    // With 23000 points and 7700 faces to a part, the points set the limit: 23000 / 3 = 7666
    // triangles.
    if (triangles.size() > static_cast<size_t>(Face3dMaxFaces)) failRange("3DFACE triangles");
    store.header(slot);  // a bad slot fails before anything changes
    int n = 0;
    for (size_t k = 0; k < triangles.size(); ++k) {
        FaceRecord& face = store.face(slot, static_cast<long>(k) + 1);
        int32_t* cornerPoints[3] = {&face.corner1pt, &face.corner2pt, &face.corner3pt};
        for (int c = 0; c < 3; ++c) {
            const Point3& p = triangles[k].corner[c];
            face.CornerCoords[3 * c] = p.X;
            face.CornerCoords[3 * c + 1] = p.Y;
            face.CornerCoords[3 * c + 2] = p.Z;
            // n runs on across the triangles, so faces never share a point, even where their
            // corners coincide.
            PointRecord& point = store.point(slot, ++n);
            point.X = p.X;
            point.Y = p.Y;
            point.Z = p.Z;
            store.selection(slot, n) = 1;
            *cornerPoints[c] = n;
        }
        face.OnFlag = 1;
    }
    PartHeader& h = store.header(slot);
    // The casts fit, as 7666 triangles make 22998 points, below 32767. An empty list still sets
    // the counts, to maxima of 0 and minima of 1.
    h.maxfaces = static_cast<int16_t>(triangles.size());
    h.minfaces = 1;
    h.maxpoints = static_cast<int16_t>(n);
    h.minpoints = 1;
}

// The ending is not reported: faces completed before it are stored, and a file without an ENTITIES
// section returns 0 and empties the part's counts. The parser's default cap equals the limit in
// StoreFace3dFaces, so its size check cannot fail here.
int ReadFace3dDxfFaces(std::string_view bytes, ModelStore& store, int slot, double scale) {
    const Face3dEntities read = ParseFace3dDxf(bytes, scale);
    StoreFace3dFaces(store, slot, read.triangles);
    return static_cast<int>(read.triangles.size());
}

int ReadFace3dDxfFaces(ItemReader& in, ModelStore& store, int slot, double scale) {
    const Face3dEntities read = ParseFace3dDxf(in, scale);
    StoreFace3dFaces(store, slot, read.triangles);
    return static_cast<int>(read.triangles.size());
}

}  // namespace vx

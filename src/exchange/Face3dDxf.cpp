#include "exchange/Face3dDxf.h"

#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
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

// A group code item as a whole number; -1 for an item that is none.
int groupCode(const std::string& item) {
    if (item.empty() || item.size() > 6) return -1;
    int code = 0;
    for (char ch : item) {
        if (ch < '0' || ch > '9') return -1;
        code = code * 10 + (ch - '0');
    }
    return code;
}

// One 3DFACE being read: which coordinates it gave.
struct OpenFace {
    Face3dQuad quad;
    unsigned given[4] = {0, 0, 0, 0};  // per corner: bit 0 x, bit 1 y, bit 2 z

    void take(int code, const std::string& value, double scale) {
        const int axis = code / 10 - 1, k = code % 10;  // 10..13 x, 20..23 y, 30..33 z
        double* coords[3] = {&quad.corner[k].X, &quad.corner[k].Y, &quad.corner[k].Z};
        *coords[axis] = Val(value) * scale;
        given[k] |= 1u << axis;
    }
    bool has(unsigned neededCorners) const {
        for (int k = 0; k < 4; ++k)
            if ((neededCorners >> k & 1u) && given[k] != 7u) return false;
        return true;
    }
};

bool isCornerCode(int code) { return code >= 10 && code <= 33 && code % 10 <= 3; }

}  // namespace

Face3dQuads ReadFace3dQuads(ItemReader& in, unsigned neededCorners, double scale, int maxEntities) {
    Face3dQuads result;
    const auto end = [&](Face3dEnd how) {
        result.end = how;
        result.line = in.lineNumber();
        return result;
    };
    bool found = false;
    while (!found) {
        if (in.atEnd()) return end(Face3dEnd::NoEntities);
        found = in.field() == "ENTITIES";
    }
    // From here on: pairs of a code and its value. `open` is the 3DFACE being read, if any; `inside`
    // tells whether any entity is being read.
    bool inside = false, isFace = false;
    OpenFace open;
    const auto closeEntity = [&]() -> bool {
        if (!isFace) return true;
        if (!open.has(neededCorners)) return false;
        result.quads.push_back(open.quad);
        return true;
    };
    for (;;) {
        if (in.atEnd()) return end(inside ? Face3dEnd::CutEntity : Face3dEnd::NoEof);
        const std::string codeItem = in.field();
        if (codeItem == "EOF") return end(inside ? Face3dEnd::CutEntity : Face3dEnd::Complete);
        if (in.atEnd()) return end(inside ? Face3dEnd::CutEntity : Face3dEnd::NoEof);
        const std::string value = in.field();
        const int code = groupCode(codeItem);
        if (code != 0) {
            if (value == "EOF") return end(inside ? Face3dEnd::CutEntity : Face3dEnd::Complete);
            if (isFace && isCornerCode(code)) open.take(code, value, scale);
            continue;
        }
        if (!closeEntity()) return end(Face3dEnd::MissingCorner);
        if (static_cast<int>(result.quads.size()) > maxEntities) {
            result.quads.pop_back();
            return end(Face3dEnd::TooMany);
        }
        if (value == "EOF") return end(Face3dEnd::Complete);
        if (value == "ENDSEC") break;
        inside = true;
        isFace = value == "3DFACE";
        open = OpenFace{};
    }
    while (!in.atEnd())
        if (in.field() == "EOF") return end(Face3dEnd::Complete);
    return end(Face3dEnd::NoEof);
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
    }
    return "";
}

Face3dEntities ParseFace3dDxf(ItemReader& in, double scale, int maxTriangles) {
    const Face3dQuads read = ReadFace3dQuads(in, Face3dCorners123, scale, maxTriangles);
    Face3dEntities result;
    result.reachedEnd = read.end == Face3dEnd::Complete;
    result.triangles.reserve(read.quads.size());
    for (const Face3dQuad& q : read.quads)
        result.triangles.push_back({{q.corner[0], q.corner[1], q.corner[2]}});
    return result;
}

void StoreFace3dFaces(ModelStore& store, int slot, const std::vector<Face3dTriangle>& triangles) {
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
    h.maxfaces = static_cast<int16_t>(triangles.size());
    h.minfaces = 1;
    h.maxpoints = static_cast<int16_t>(n);
    h.minpoints = 1;
}

int ReadFace3dDxfFaces(ItemReader& in, ModelStore& store, int slot, double scale) {
    const Face3dEntities read = ParseFace3dDxf(in, scale);
    StoreFace3dFaces(store, slot, read.triangles);
    return static_cast<int>(read.triangles.size());
}

}  // namespace vx

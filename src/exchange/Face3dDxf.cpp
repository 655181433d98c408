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

// The items of one reading; "EOF" and the end of the items both end it.
class Face3dItems {
public:
    explicit Face3dItems(ItemReader& in) : in_(in) {}
    // The next item; false when the reading has ended.
    bool next(std::string& item) {
        if (ended_) return false;
        if (in_.atEnd()) return end(false);
        item = in_.field();
        if (item == "EOF") return end(true);
        return true;
    }
    bool ended() const { return ended_; }
    bool metEnd() const { return metEnd_; }
    void endAt(bool metEnd) { end(metEnd); }

private:
    bool end(bool metEnd) {
        ended_ = true;
        metEnd_ = metEnd;
        return false;
    }
    ItemReader& in_;
    bool ended_ = false;
    bool metEnd_ = false;
};

}  // namespace

Face3dEntities ParseFace3dDxf(ItemReader& in, double scale, int maxTriangles) {
    Face3dEntities result;
    Face3dItems items(in);
    std::string item;
    // Up to "ENTITIES", then the item that opens the first entity. ("EOF" counts here only as the
    // end of the items: the header holds none.)
    do {
        if (!items.next(item)) return result;
    } while (item != "ENTITIES");
    std::string current;
    if (!items.next(current)) return result;

    while (current != "ENDSEC") {
        if (static_cast<int>(result.triangles.size()) >= maxTriangles) return result;
        for (int k = 0; k < 17; ++k) {
            if (!items.next(item)) {
                result.reachedEnd = items.metEnd();
                return result;
            }
            if (item == "10") break;
        }
        Face3dTriangle t;
        for (int c = 0; c < 3; ++c) {
            double* values[3] = {&t.corner[c].X, &t.corner[c].Y, &t.corner[c].Z};
            for (int v = 0; v < 3; ++v) {
                if (c + v > 0 && !items.next(item)) break;  // the group code before the value
                if (!items.next(item)) break;
                *values[v] = Val(item) * scale;
            }
        }
        for (int k = 0; k < 6 && !items.ended(); ++k) items.next(item);
        if (items.ended()) {
            result.reachedEnd = items.metEnd();
            return result;
        }
        result.triangles.push_back(t);
        if (!items.next(current)) {
            result.reachedEnd = items.metEnd();
            return result;
        }
    }
    result.reachedEnd = true;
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

/*
 * Brings DXF 3DFACE and polyface files into a part of the model, and writes a part as a polyface
 * mesh. Reading and storing are separate steps: the Load functions parse a whole file into plain
 * lists and give nullopt when that fails, and the Commit functions then change the store. Between
 * the two, a 3DFACE quad list is turned into triangles by one of three rules. The quad path
 * continues after its commit with MakeDxfQuadPoints, which needs the stored faces, and
 * PlaceDxfQuads, which needs the points. The polyface reader accepts just the line sequence that
 * WritePolyfaceMesh produces, so the two must change together.
 */
#include "exchange/DxfImports.h"

#include <initializer_list>
#include <utility>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/DxfReader.h"
#include "exchange/DxfWriter.h"

namespace vx {

std::optional<std::vector<Face3dQuad>> LoadFace3dQuads(const std::string& name, unsigned neededCorners,
                                                       double scale, int maxEntities,
                                                       MessageService& messages) {
    std::vector<Face3dQuad> quads;
    // Set by the second callback alone, so a file that loads but holds no quads gives an empty
    // list, while a failed load gives nullopt.
    bool loaded = false;
    LoadBytesFile(
        name, messages,
        [&](const QByteArray& bytes) {
            Face3dQuads read = ReadFace3dQuads(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                               neededCorners, scale, maxEntities);
            // TooMany is tested first because it has its own error type; the other incomplete
            // endings report their reason as text. The quads are handed out after both tests, so a
            // partly read file leaves nothing behind.
            if (read.end == Face3dEnd::TooMany) throw TooLargeError();
            if (read.end != Face3dEnd::Complete) fail(ErrUser, Face3dEndReason(read));
            quads = std::move(read.quads);
        },
        [&] { loaded = true; }, ExchangeFileMaxBytes);
    if (!loaded) return std::nullopt;
    return quads;
}

// Keeps the first three corners in file order and drops the fourth. The axes stay as they are,
// unlike in DxfQuadFaces.
std::vector<Face3dTriangle> DxfTriangleFaces(const std::vector<Face3dQuad>& quads) {
    std::vector<Face3dTriangle> faces;
    faces.reserve(quads.size());
    for (const Face3dQuad& q : quads) faces.push_back({{q.corner[0], q.corner[1], q.corner[2]}});
    return faces;
}

// Splits each quad along the line from corner 1 to corner 3 into (4, 1, 3) and (1, 2, 3), which
// run the same way round. A file point (1, 2, 3) becomes (1, 3, 2) in the model. If corner 4
// repeats corner 3, the first triangle has no area but still counts as a face.
std::vector<Face3dTriangle> DxfQuadFaces(const std::vector<Face3dQuad>& quads) {
    std::vector<Face3dTriangle> faces;
    faces.reserve(2 * quads.size());
    // The file's second value is the model's z, its third the model's y.
    const auto model = [](const Point3& p) { return Point3{p.X, p.Z, p.Y}; };
    for (const Face3dQuad& q : quads) {
        const Point3 p1 = model(q.corner[0]), p2 = model(q.corner[1]), p3 = model(q.corner[2]),
                     p4 = model(q.corner[3]);
        faces.push_back({{p4, p1, p3}});
        faces.push_back({{p1, p2, p3}});
    }
    return faces;
}

// Takes the corners 1, 2 and 4, so one triangle stands for each quad and the third corner is not
// used.
std::vector<Face3dTriangle> DxfMeshFaces(const std::vector<Face3dQuad>& quads) {
    std::vector<Face3dTriangle> faces;
    faces.reserve(quads.size());
    for (const Face3dQuad& q : quads) faces.push_back({{q.corner[0], q.corner[1], q.corner[3]}});
    return faces;
}

// Corners shared by neighbouring faces are repeated, so the list has three points per face, in
// face order.
std::vector<Point3> CornerPointsOf(const std::vector<Face3dTriangle>& faces) {
    std::vector<Point3> points;
    points.reserve(3 * faces.size());
    for (const Face3dTriangle& t : faces)
        for (const Point3& p : t.corner) points.push_back(p);
    return points;
}

void CommitDxfTriangles(ModelStore& store, int part, const std::vector<Face3dTriangle>& faces,
                        const std::string& partName) {
    // The name is set last, so an exception from storing the faces leaves this line unreached.
    StoreFace3dFaces(store, part, faces);
    store.header(part).PartName = partName;
}

void CommitDxfQuadFaces(ModelStore& store, int part, const std::vector<Face3dTriangle>& faces,
                        const std::string& partName) {
    // Each face will own three points, so the limit on points, not on faces, bounds the list. The
    // test comes before the first write, which keeps the part unchanged when the list is too long.
    if (3 * faces.size() > static_cast<size_t>(MaxPointNumber)) failRange("DXF quad faces");
    store.header(part);  // a bad slot fails before anything changes
    int f = 0;
    for (const Face3dTriangle& t : faces) {
        // Counting up before the access stores the first triangle as face 1 and leaves face 0
        // alone. Only corner coordinates and OnFlag are set here; corner numbers and groups follow
        // in MakeDxfQuadPoints.
        FaceRecord& face = store.face(part, ++f);
        for (int c = 0; c < 3; ++c) {
            face.CornerCoords[3 * c] = t.corner[c].X;
            face.CornerCoords[3 * c + 1] = t.corner[c].Y;
            face.CornerCoords[3 * c + 2] = t.corner[c].Z;
        }
        face.OnFlag = 1;
    }
    PartHeader& h = store.header(part);
    // An empty list gives maxfaces 0 with minfaces 1, which WritePolyfaceMesh counts as no faces.
    // Records above the new maximum keep their old contents.
    h.maxfaces = static_cast<int16_t>(f);
    h.minfaces = 1;
    h.maxpoints = static_cast<int16_t>(3 * f);
    h.minpoints = 1;
    h.PartName = partName;
}

// Run this after CommitDxfQuadFaces: it takes the face count and the corner coordinates from the
// store, then builds the point records and links the corners to them.
void MakeDxfQuadPoints(ModelStore& store, int part) {
    const int faces = store.header(part).maxfaces;
    for (int f = 1; f <= faces; ++f) {
        FaceRecord& face = store.face(part, f);
        int32_t* cornerPoints[3] = {&face.corner1pt, &face.corner2pt, &face.corner3pt};
        for (int c = 0; c < 3; ++c) {
            // Face 1 owns the points 1 to 3, face 2 the points 4 to 6. The last number is 3 *
            // maxfaces, matching the maxpoints that the commit stored.
            const int n = 3 * f - 2 + c;
            PointRecord& p = store.point(part, n);
            p.X = face.CornerCoords[3 * c];
            p.Y = face.CornerCoords[3 * c + 1];
            p.Z = face.CornerCoords[3 * c + 2];
            *cornerPoints[c] = n;
        }
        face.OnFlag = 1;
        face.group = 1;
    }
}

// The pivot step works on the part's stored geometry, so the points must exist by then. The loop
// afterwards covers the whole point range, not just the points up to maxpoints.
void PlaceDxfQuads(ModelStore& store, int part, const Point3& pivot) {
    CenterPartOn(store, part, pivot);
    for (int n = 1; n <= MaxPointNumber; ++n) {
        store.selection(part, n) = 1;
        store.point(part, n).OnFlag = 1;
    }
}

namespace {

std::string layerOf(int part) { return "modelobj" + IntText(part); }

}  // namespace

void WritePolyfaceMesh(const ModelStore& store, int part, TextWriter& out) {
    const PartHeader& h = store.header(part);
    const std::string layer = layerOf(part);
    const int points = h.maxpoints;
    // The range includes both ends: minfaces 0 and maxfaces 12 give 13 records. This count must
    // equal the number of face records written below, since the reader loops by it.
    const int faces = h.maxfaces < h.minfaces ? 0 : h.maxfaces - h.minfaces + 1;
    WriteDxfHeader(out);
    out.line("POLYLINE");
    WriteDxfPair(out, 8, layer);
    WriteDxfWhole(out, 66, 1);
    // Flag 64 marks the polyline as a polyface mesh. Its vertices carry 192 (128 + 64) for a
    // position and 128 alone for a face record.
    WriteDxfWhole(out, 70, 64);
    WriteDxfWhole(out, 71, points);
    WriteDxfWhole(out, 72, faces);
    WriteDxfWhole(out, 62, 2);
    WriteDxfEntityEnd(out);
    // Starting at 1 without gaps makes each vertex's place in the file equal its point number, so
    // the corner numbers below need no translation.
    for (int k = 1; k <= points; ++k) {
        const PointRecord& p = store.point(part, k);
        out.line("VERTEX");
        WriteDxfPair(out, 8, layer);
        WriteDxfPoint(out, 0, Point3{p.X, p.Y, p.Z});
        WriteDxfWhole(out, 70, 192);
        WriteDxfEntityEnd(out);
    }
    for (int f = h.minfaces; f <= h.maxfaces; ++f) {
        const FaceRecord& r = store.face(part, f);
        out.line("VERTEX");
        WriteDxfPair(out, 8, layer);
        WriteDxfWhole(out, 10, 0);
        WriteDxfWhole(out, 20, 0);
        WriteDxfWhole(out, 30, 0);
        WriteDxfWhole(out, 70, 128);
        WriteDxfWhole(out, 71, r.corner1pt);
        WriteDxfWhole(out, 72, r.corner2pt);
        WriteDxfWhole(out, 73, r.corner3pt);
        WriteDxfEntityEnd(out);
    }
    out.line("SEQEND");
    WriteDxfPair(out, 8, layer);
    WriteDxfEntityEnd(out);
    WriteDxfTrailer(out);
}

namespace {

// The lines of a polyface file, each where the writer puts it.
class PolyfaceItems {
public:
    explicit PolyfaceItems(DxfPairs& in) : in_(in) {}

    std::string_view next() {
        // Noted before the line is taken, so an error message names the line of the item itself
        // and not the one after it.
        line_ = in_.lineNumber();
        if (in_.atEnd()) fail(ErrInputPastEnd, "the file ends early" + at());
        return in_.nextLine();
    }
    // Compares whole items as text, one after the other: "64.0" fails where "64" belongs, although
    // the numbers are equal.
    void expect(std::initializer_list<const char*> items) {
        for (const char* wanted : items) {
            const std::string_view item = next();
            if (item != wanted)
                fail(ErrUser, "\"" + shown(item) + "\" stands where \"" + wanted + "\" belongs" + at());
        }
    }
    double coordinate() { return Val(next()); }
    int count() {
        const double v = Val(next());
        // Tested before the conversion to 16 bits. The bounds suit rounding halves to even, where
        // -32768.5 still fits and 32767.5 does not; the negated form also rejects NaN. A value
        // such as -5 passes here and fails as negative below.
        if (!(v >= -32768.5 && v < 32767.5)) fail(ErrOverflow, "a count beyond 16 bits" + at());
        const int c = CInt(v);
        if (c < 0) fail(ErrUser, "a negative count" + at());
        return c;
    }
    // A corner names a point record of the mesh; 0 is the record every part holds before its first
    // point (the empty face 0 of a part whose faces start at 0 names it).
    int32_t corner(int points) {
        const double v = Val(next());
        // The same guard for 32 bits. The tighter limit follows: in a mesh of 8 points the corners
        // 0 to 8 pass and 9 fails.
        if (!(v >= -2147483648.5 && v < 2147483647.5)) fail(ErrOverflow, "a corner beyond 32 bits" + at());
        const int32_t c = CLng(v);
        if (c < 0 || c > points)
            fail(ErrUser, "corner " + IntText(c) + " lies outside the points 0 to " + IntText(points) + at());
        return c;
    }

private:
    std::string at() const { return " (line " + IntText(line_) + ")"; }
    // Cuts a long item to 40 characters, so a stray line cannot swamp the message.
    static std::string shown(std::string_view item) {
        constexpr size_t Shown = 40;
        return item.size() > Shown ? std::string(item.substr(0, Shown)) + "..." : std::string(item);
    }
    DxfPairs& in_;
    int line_ = 0;
};

}  // namespace

StagedPolyface ParsePolyfaceMesh(ItemReader& in) {
    // Fetched in its own statement before takeRest moves the reader on; as two arguments of one
    // call, their order of evaluation would not be guaranteed.
    const int line = in.lineNumber();
    DxfPairs pairs(in.takeRest(), line);
    return ParsePolyfaceMesh(pairs);
}

// The view must stay valid during the parse only, since the staged result holds numbers and no
// text from it.
StagedPolyface ParsePolyfaceMesh(std::string_view bytes) {
    DxfPairs pairs(bytes);
    return ParsePolyfaceMesh(pairs);
}

StagedPolyface ParsePolyfaceMesh(DxfPairs& in) {
    if (!SkipToDxfEntities(in)) fail(ErrUser, "the file holds no ENTITIES section");
    PolyfaceItems items(in);
    items.expect({"0", "POLYLINE", "8"});
    items.next();  // the layer
    items.expect({"66", "1", "70", "64", "71"});
    const int points = items.count();
    items.expect({"72"});
    const int faces = items.count();
    // The declared counts are checked before they size the lists, so an oversized header fails
    // without reserving memory for it.
    if (points > MaxPointNumber || faces > MaxFaceNumber) throw TooLargeError();
    items.expect({"62"});
    items.next();  // the colour
    items.expect({"0"});

    StagedPolyface staged;
    staged.points.reserve(static_cast<size_t>(points));
    // The declared count drives the loop. With a vertex missing, a face record turns up here and
    // fails at its flag 128, where 192 belongs.
    for (int k = 1; k <= points; ++k) {
        items.expect({"VERTEX", "8"});
        items.next();
        Point3 p;
        items.expect({"10"});
        p.X = items.coordinate();
        items.expect({"20"});
        p.Y = items.coordinate();
        items.expect({"30"});
        p.Z = items.coordinate();
        // The closing "0" is the code in front of the next entity name, so each round starts
        // directly at "VERTEX" and the last one ends before "SEQEND".
        items.expect({"70", "192", "0"});
        staged.points.push_back(p);
    }
    staged.corners.reserve(static_cast<size_t>(faces));
    for (int f = 1; f <= faces; ++f) {
        items.expect({"VERTEX", "8"});
        items.next();
        for (const char* code : {"10", "20", "30"}) {
            items.expect({code});
            items.next();  // no coordinates in a face record
        }
        items.expect({"70", "128", "71"});
        std::array<int32_t, 3> c{};
        c[0] = items.corner(points);
        items.expect({"72"});
        c[1] = items.corner(points);
        items.expect({"73"});
        c[2] = items.corner(points);
        items.expect({"0"});
        staged.corners.push_back(c);
    }
    // A record beyond the declared counts fails here, because "VERTEX" stands where "SEQEND"
    // belongs. Lines after "EOF" are not looked at.
    items.expect({"SEQEND", "8"});
    items.next();
    items.expect({"0", "ENDSEC", "0", "EOF"});
    return staged;
}

std::optional<StagedPolyface> LoadPolyfaceMesh(const std::string& name, MessageService& messages) {
    StagedPolyface staged;
    bool loaded = false;
    LoadBytesFile(
        name, messages,
        [&](const QByteArray& bytes) {
            // A parse error leaves through the exception before the assignment, so staged never
            // holds half a mesh.
            staged = ParsePolyfaceMesh(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        },
        [&] { loaded = true; }, ExchangeFileMaxBytes);
    if (!loaded) return std::nullopt;
    return staged;
}

void CommitPolyfaceMesh(ModelStore& store, int part, const StagedPolyface& staged) {
    // Both sizes are checked again because this function takes a staged mesh from its caller.
    // Corner numbers are stored as given; ParsePolyfaceMesh has already held them to 0 up to the
    // point count.
    if (staged.points.size() > static_cast<size_t>(MaxPointNumber) ||
        staged.corners.size() > static_cast<size_t>(MaxFaceNumber))
        failRange("polyface mesh");
    PartHeader& h = store.header(part);
    int k = 0;
    for (const Point3& p : staged.points) {
        PointRecord& r = store.point(part, ++k);
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
        r.OnFlag = 1;
        store.selection(part, k) = 1;
    }
    int f = 0;
    for (const auto& c : staged.corners) {
        // Only the three corner numbers change. The face's coordinates, OnFlag and group stay as
        // they were, as do minfaces and minpoints in the header.
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = c[0];
        r.corner2pt = c[1];
        r.corner3pt = c[2];
    }
    h.maxpoints = static_cast<int16_t>(k);
    h.maxfaces = static_cast<int16_t>(f);
}

void WriteOldProfilePolyface(TextWriter& out) {
    WriteDxfHeader(out);
    out.line("POLYLINE");
    WriteDxfPair(out, 8, std::string("2"));
    WriteDxfWhole(out, 62, 12);
    WriteDxfWhole(out, 10, 0);
    WriteDxfWhole(out, 20, 0);
    WriteDxfWhole(out, 30, 0);
    WriteDxfWhole(out, 70, 64);
    WriteDxfWhole(out, 71, 48);
    WriteDxfWhole(out, 72, 2);
}

}  // namespace vx

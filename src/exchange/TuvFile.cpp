/*
 * Reads TUV texture layouts, turns them into flat 3DFACE text, places a part's points on its
 * texture rows and writes the faces of both parts as a TUV file. Loading hands the bytes to the
 * parser, and the records then go to the DXF text builder with a scale. Placement is a pair of
 * steps: the finite test has to come first, since the placing itself checks nothing. Reader and
 * writer share the count of header items, so a change to one header must suit the other.
 */
#include "exchange/TuvFile.h"

#include <cmath>

#include "core/FileRules.h"
#include "core/Numbers.h"

namespace vx {

namespace {

constexpr const char* FlatPatternLayer = "flatpattern";
constexpr int FlatPatternColour = 2;
constexpr double FlatPatternHeight = 1;
constexpr int HeaderItems = 4;
// The header the writer puts ahead of its records, one item a line, as the layouts the import
// reads begin.
constexpr const char* WrittenHeader[HeaderItems] = {"TUV", "1", "0", "512"};

}  // namespace

std::vector<TuvTriangle> ParseTuvFile(std::string_view bytes) {
    const size_t last = bytes.find_last_not_of(" \t\r\n");
    // Blanks at the end are cut off so that they cannot start another record. Input of nothing but
    // blanks becomes an empty view, which then fails on the header items.
    ItemReader in(std::string_view(bytes).substr(0, last == std::string::npos ? 0 : last + 1));
    // Header items and corner counts are items like the coordinates: blanks separate them too.
    for (int i = 0; i < HeaderItems; ++i) in.word();
    std::vector<TuvTriangle> records;
    while (!in.atEnd()) {
        // The test stands before the read, so a file of exactly Face3dMaxFaces records passes and
        // only further content is refused.
        if (records.size() >= static_cast<size_t>(Face3dMaxFaces)) throw TooLargeError();
        in.word();  // the corner count: every record is taken as a triangle
        TuvTriangle t;
        for (int k = 0; k < 3; ++k) {
            t.u[k] = in.number();
            t.v[k] = in.number();
        }
        records.push_back(t);
    }
    return records;
}

std::optional<std::vector<TuvTriangle>> LoadTuvFile(const std::string& path, MessageService& messages) {
    std::vector<TuvTriangle> records;
    const FileOutcome outcome = LoadBytesFile(
        path, messages,
        [&records](const QByteArray& bytes) {
            // Read where the bytes stand: a copy would hold the file twice.
            records = ParseTuvFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        },
        [] {});
    // The records are assigned only once parsing has returned, so a failure halfway leaves no
    // partial list behind.
    if (outcome != FileOutcome::Done) return std::nullopt;
    return records;
}

std::optional<std::string> TuvFlatPatternDxf(const std::vector<TuvTriangle>& records, double scale) {
    TextWriter out;
    WriteFace3dHeader(out);
    for (const TuvTriangle& t : records) {
        Point3 c[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = Point3{t.u[k] * scale, t.v[k] * scale, FlatPatternHeight};
            // Large u or v times the scale can overflow. The text built so far is then dropped; z
            // is a constant and needs no test.
            if (!std::isfinite(c[k].X) || !std::isfinite(c[k].Y)) return std::nullopt;
        }
        WriteFace3dEntity(out, FlatPatternLayer, FlatPatternColour, c[0], c[1], c[2]);
    }
    WriteFace3dTrailer(out);
    return out.str();
}

void PlaceOnUvRowsRounded(ModelStore& store, int part, const Point3& pivot) {
    const PointRecord& first = store.point(part, 1);
    // The shift is taken once, before the loop writes point 1 itself. With pivot x 10 and first U
    // 2 it is 8, so a row with U 3.456 lands at 11.46.
    const double dx = pivot.X - first.U, dy = pivot.Y - first.V;
    for (int n = 1; n <= MaxPointNumber; ++n) {
        PointRecord& p = store.point(part, n);
        p.X = RoundHalfEven(p.U + dx, 2);
        p.Y = RoundHalfEven(p.V + dy, 2);
    }
}

bool UvPlacementStaysFinite(const ModelStore& store, int part, const Point3& pivot) {
    const PointRecord& first = store.point(part, 1);
    const double dx = pivot.X - first.U, dy = pivot.Y - first.V;
    // Covers the same rows as the placement, even those past the part's point count, because they
    // are moved too.
    for (int n = 1; n <= MaxPointNumber; ++n) {
        const PointRecord& p = store.point(part, n);
        if (!std::isfinite(p.U + dx) || !std::isfinite(p.V + dy)) return false;
    }
    return true;
}

void WriteTuvFaces(const ModelStore& store, TextWriter& out) {
    for (const char* item : WrittenHeader) out.line(item);
    for (int part = 0; part <= 1; ++part) {
        const int count = store.header(part).maxfaces;
        for (int f = 1; f <= count; ++f) {
            const FaceRecord& r = store.face(part, f);
            if (r.OnFlag != 1) continue;
            out.integer(3);
            // Each corner takes three slots, of which the first two are written: corner 2 uses
            // slots 6 and 7.
            for (int k = 0; k < 3; ++k) out.joined({r.CornerCoords[3 * k], r.CornerCoords[3 * k + 1]});
        }
    }
}

}  // namespace vx

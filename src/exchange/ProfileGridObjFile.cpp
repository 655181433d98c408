/*
 * Turns the store's profile grid into OBJ-style text. One writer walks the cells between
 * neighbouring layers and profiles and gives each two triangles; the other closes a single row
 * with one polygon. Both send points through the same helper and apply the same index test, and
 * both name vertices by counting back from the last one written, so no other vertex may come
 * between a face line and its own vertices.
 */
#include "exchange/ProfileGridObjFile.h"

#include "core/Numbers.h"

namespace vx {

namespace {

bool inGrid(int n) { return n >= 0 && n <= MaxProfilePoint; }

// v(L, P): profile point L of profile P.
void vertex(const ModelStore& store, int layer, int profile, TextWriter& out) {
    // The stored Z becomes the negated second coordinate and Y the third: (1, 2, 3) is written as
    // "v 1 -3 2".
    const ProfilePoint& p = store.profilePoint(layer, profile);
    out.line("v " + NumberText(p.X) + " " + NumberText(-p.Z) + " " + NumberText(p.Y));
}

}  // namespace

void WriteProfileGridObj(const ModelStore& store, const GridObjSettings& settings, TextWriter& out) {
    const bool faces = settings.layout != GridObjLayout::VerticesOnly;
    const std::string face =
        settings.layout == GridObjLayout::ReversedTriangles ? "f -1 -2 -3" : "f -3 -2 -1";
    // With points 1..5 the face layouts stop at the cell 4-5, while VerticesOnly also takes the
    // cell 5-6 and so reads profile 6.
    const int lastProfile = faces ? settings.points.last - 1 : settings.points.last;
    for (int L = settings.layers.first; L <= settings.layers.last - 1; ++L) {
        if (!inGrid(L) || !inGrid(L + 1)) continue;
        if (faces && settings.groups) out.line("g layer" + IntText(L));
        for (int P = settings.points.first; P <= lastProfile; ++P) {
            // A cell is dropped whole, so a face line still finds its own three vertices just
            // above it.
            if (!inGrid(P) || !inGrid(P + 1)) continue;
            vertex(store, L, P, out);
            vertex(store, L, P + 1, out);
            vertex(store, L + 1, P, out);
            if (faces) out.line(face);
            vertex(store, L, P + 1, out);
            vertex(store, L + 1, P + 1, out);
            vertex(store, L + 1, P, out);
            if (faces) out.line(face);
        }
    }
}

void WriteProfileGridCap(const ModelStore& store, int layer, GridSpan points, TextWriter& out) {
    if (!inGrid(layer)) return;
    std::string list;
    int written = 0;
    for (int P = points.first + 1; P <= points.last - 1; ++P) {
        if (!inGrid(P)) continue;
        vertex(store, layer, P, out);
        // Counts vertices really written, not P, so a skipped profile leaves no gap in the
        // numbers. Three vertices give "f -1 -2 -3", which runs from the last back to the first.
        list += " -" + IntText(++written);
    }
    if (written > 0) out.line("f" + list);
}

}  // namespace vx

/*
 * Composes DXF entities line by line on a TextWriter and keeps no state, so the caller must order
 * the pieces: header, then start, points and end for each entity, then trailer.
 */
#include "exchange/DxfWriter.h"

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/Face3dDxf.h"

namespace vx {

void WriteDxfHeader(TextWriter& out) { WriteFace3dHeader(out); }
void WriteDxfTrailer(TextWriter& out) { WriteFace3dTrailer(out); }

void WriteDxfPair(TextWriter& out, int code, const std::string& value) {
    out.integer(code);
    out.line(value);
}

void WriteDxfPair(TextWriter& out, int code, double value) { WriteDxfPair(out, code, NumberText(value)); }

void WriteDxfWhole(TextWriter& out, int code, long long value) {
    out.integer(code);
    out.integer(value);
}

void WriteDxfEntityStart(TextWriter& out, const std::string& name, const std::string& layer, int colour) {
    // No code 0 goes out here: the header or the previous entity's end has already written it.
    out.line(name);
    WriteDxfPair(out, 8, layer);
    WriteDxfWhole(out, 62, colour);
}

void WriteDxfPoint(TextWriter& out, int k, const Point3& p) {
    // Point 2 uses the codes 12, 22 and 32.
    WriteDxfPair(out, 10 + k, p.X);
    WriteDxfPair(out, 20 + k, p.Y);
    WriteDxfPair(out, 30 + k, p.Z);
}

void WriteDxfEntityEnd(TextWriter& out) { out.integer(0); }

}  // namespace vx

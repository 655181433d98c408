#pragma once
// The DXF writing layer of the DXF window's exports: the ENTITIES-only frame of the 3DFACE files,
// group code and value pairs, and the opening lines that every entity shares. Values are written as
// the 3DFACE writer writes them: codes and colours as whole numbers, coordinates as number texts.
#include <string>

#include "model/PartOps.h"

namespace vx {

class TextWriter;

// The frame: "0", "SECTION", "2", "ENTITIES", "0" before the entities, "ENDSEC", "0", "EOF" after.
// Every entity ends with the "0" that opens the next entity or the end of the section.
void WriteDxfHeader(TextWriter& out);
void WriteDxfTrailer(TextWriter& out);

void WriteDxfPair(TextWriter& out, int code, const std::string& value);
void WriteDxfPair(TextWriter& out, int code, double value);  // the value as a number text
void WriteDxfWhole(TextWriter& out, int code, long long value);

// The entity name, then the layer (code 8) and the colour (code 62).
void WriteDxfEntityStart(TextWriter& out, const std::string& name, const std::string& layer, int colour);
// Point k of an entity: x, y and z after the codes 10 + k, 20 + k and 30 + k.
void WriteDxfPoint(TextWriter& out, int k, const Point3& p);
// The "0" that ends an entity.
void WriteDxfEntityEnd(TextWriter& out);

}  // namespace vx

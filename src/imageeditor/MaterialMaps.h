#pragma once
// The material map bitmaps that the Materials window saves from the image editor's foreground.
#include <string>

namespace vx {

// The kinds of map, as the Materials window's options choose them.
enum class MaterialMapKind { Diffuse, Ambiant, Specular, Bump };

// The name a map of a material group is offered under: "mtl", the group number and the kind's
// suffix, as in mtl7_bumpmap.bmp.
std::string MaterialMapName(int group, MaterialMapKind kind);

}  // namespace vx

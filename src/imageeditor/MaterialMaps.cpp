/*
 * Joins a group number, written without padding, to a suffix chosen by kind; the suffix starts as
 * the diffuse one, so a value outside the enumerators gets that too.
 */
#include "imageeditor/MaterialMaps.h"

namespace vx {

std::string MaterialMapName(int group, MaterialMapKind kind) {
    const char* suffix = "_diffuse.bmp";
    switch (kind) {
        case MaterialMapKind::Diffuse:
            break;
        case MaterialMapKind::Ambiant:
            suffix = "_ambiant.bmp";
            break;
        case MaterialMapKind::Specular:
            suffix = "_specular.bmp";
            break;
        case MaterialMapKind::Bump:
            suffix = "_bumpmap.bmp";
            break;
    }
    return "mtl" + std::to_string(group) + suffix;
}

}  // namespace vx

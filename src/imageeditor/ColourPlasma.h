#pragma once
// The Plasma Creator's pictures: a colour plasma over a tile of W x H pixels, made by the gray
// plasma's midpoint subdivision (effects/GrayPlasma.h) from four corner colours, each channel
// averaged and displaced on its own; and the 2 x 2 arrangement of the tile with its mirror images
// that lays side by side without a seam.
#include <array>
#include <cstdint>
#include <functional>

#include "core/PictureCanvas.h"
#include "core/Random.h"
#include "effects/GrayPlasma.h"

namespace vx {

struct ColourPlasmaSettings : PlasmaStepSettings {
    // The corner colours (R + 256 G + 65536 B) of the tile: top left, top right, bottom left, bottom
    // right. (The colour steps number a rectangle's corners clockwise from the top left instead.)
    std::array<int32_t, 4> corners{0, 0, 0, 0};
    // "Tile": the result holds the tile and its three mirror images, 2W x 2H.
    bool tile = false;
};

// Whether a tile of width x height can be made with these settings within 16 bits: the displacement
// bound of the whole tile, d = nearest(((width - 1) + (height - 1)) x scale), the largest of the run,
// must leave the widest channel value a displacement can give, 255 + |d| x (1 + |size|) and
// 255 + |d| x (1 + |roughness|), at most 32767. Computed wide. The result, the tile or with "Tile"
// twice its width and height, must also be a picture the editor can hold; a tile without pixels
// does not fit.
bool ColourPlasmaFits(const ColourPlasmaSettings& s, int width, int height);

// The plasma over the tile's whole drawing area (W x H): the four corner pixels (0, 0), (W - 1, 0),
// (0, H - 1) and (W - 1, H - 1) drawn in the corner colours in that order, over whatever the tile
// held (on a 1 x 1 tile the last one wins), then the subdivision of the rectangle, which writes every
// other pixel once. `refresh` runs after every 1000th split. Returns the number of rectangles split.
// The generator draws on from where it stands.
long DrawColourPlasma(PictureCanvas& tile, const ColourPlasmaSettings& s, Random& rng,
                      const std::function<void()>& refresh);

// The mirror images of the tile's image (W x H) into three pictures of that size: mirrored top to
// bottom, turned half a turn, and mirrored left to right; then the result, sized by the caller to
// W x H (or 2W x 2H when `tiled`): the tile at (0, 0) and, when `tiled`, the left-right image at (W, 0),
// the top-bottom one at (0, H) and the turned one at (W, H). The result's image becomes its loaded
// picture.
void MirroredTile(const PictureCanvas& tile, PictureCanvas& leftRight, PictureCanvas& topBottom,
                  PictureCanvas& turned, PictureCanvas& result, bool tiled);

}  // namespace vx

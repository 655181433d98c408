/*
 * Adapts the editor's noise object to the template walk; passing a lambda selects the template
 * overload, so this never calls itself.
 */
#include "imageeditor/PerlinWalk.h"

#include "imaging/cPerlin3D.h"

namespace vx {

void PerlinNoiseWalk(cDIBSection& image, const cPerlin3D& noise, const PerlinWalkSettings& s,
                     RandomSource& rng, const std::function<void(int columnsDone)>& progress) {
    PerlinNoiseWalk(
        image, [&noise](double x, double y, double z) { return noise.Noise(x, y, z); }, s, rng, progress);
}

}  // namespace vx

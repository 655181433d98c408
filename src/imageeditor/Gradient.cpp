/*
 * Paints a ramp of parallel lines and carries three float channels from one line to the next. The
 * two helpers at the end give the length and last index that fit a target, in the form the fill
 * takes as L and N. The pen is left at width 1 with the last line's colour.
 */
#include "imageeditor/Gradient.h"

#include <cmath>

#include "core/Numbers.h"

namespace vx {

// The palette strip's band that "Apply to pallette" paints: rows 0..10.
constexpr double TopBandHeight = 10;

void GradientFill(PictureCanvas& target, GradientLines lines, double L, int N, const GradientColours& colours) {
    target.setDrawWidth(1);
    // Written as a negated test so that NaN is turned away too; the pen width has already changed
    // by then.
    if (!(L > 0) || !std::isfinite(L)) return;
    const float step = 255.0f / static_cast<float>(L);
    float v[3];
    for (int c = 0; c < 3; ++c) v[c] = static_cast<float>(colours.start[c]);
    PictureCanvas::Batch batch(target);
    for (int i = 0; i <= N; ++i) {
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            const float e = static_cast<float>(colours.end[c]);
            if (colours.end[c] >= colours.start[c]) {
                v[c] = v[c] + step;
                if (v[c] > e) v[c] = e;
            } else {
                v[c] = v[c] - step;
                if (v[c] < e) v[c] = e;
            }
            rgb[c] = CInt(v[c]);
        }
        target.setForeColor(rgb[0] + 256 * rgb[1] + 65536 * rgb[2]);
        switch (lines) {
            case GradientLines::Columns:
                target.Line(i, 0, i, target.ScaleHeight());
                break;
            case GradientLines::Rows:
                target.Line(0, i, target.ScaleWidth(), i);
                break;
            case GradientLines::TopBand:
                target.Line(i, 0, i, TopBandHeight);
                break;
        }
    }
}

double GradientLength(const PictureCanvas& target, GradientLines lines) {
    return lines == GradientLines::Rows ? target.ScaleHeight() : target.ScaleWidth();
}

int GradientLastLine(const PictureCanvas& target, GradientLines lines) {
    return static_cast<int>(std::nearbyint(GradientLength(target, lines)));
}

}  // namespace vx

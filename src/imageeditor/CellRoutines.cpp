/*
 * Does the per-cell work of the block transfers and the colour reducer, with the CellModule as
 * shared working memory. A block is read first, then each cell is split into the module's colour
 * fields, and a colour rule turns those into the background's pen. The quantiser uses the same
 * fields, so its callers overwrite what a split left there.
 */
#include "imageeditor/CellRoutines.h"

#include <algorithm>
#include <cmath>

#include "model/Refresh.h"

namespace vx {

void ReadPixelBlock(CellModule& m, const PictureCanvas& foreground) {
    for (int dx = 0; dx <= 8; ++dx)
        for (int dy = 0; dy <= 8; ++dy) {
            const long long x = static_cast<long long>(m.originX) + dx;
            const long long y = static_cast<long long>(m.originY) + dy;
            // The sums are formed in long long so they cannot overflow; a coordinate above 32767
            // is stored as -1 without asking the picture.
            m.cell(dx, dy) = x > 32767 || y > 32767 ? -1 : foreground.pixel(static_cast<int>(x), static_cast<int>(y));
        }
}

void SplitBlockCell(CellModule& m, int k) {
    const int dx = (k - 1) / 9, dy = (k - 1) % 9;
    const PixelColourParts p = SplitPixelColour(m.cell(dx, dy));
    m.CellBlue = p.blueWithFraction;
    // CellGreenRed holds the green with its fraction, CellGreen the whole green.
    m.CellGreenRed = p.greenWithFraction;
    m.CellGreen = p.green;
    m.CellRed = p.red;
    // Blue still carries its fraction here, and the floor drops it only after the division: red
    // 10, green 20 and blue 31.5 give 20.5, so 20.
    m.CellGray = std::floor((m.CellRed + m.CellGreen + m.CellBlue) / 3.0);
}

void InvertBlockGray(CellModule& m) {
    m.CellGray = 255 - m.CellGray;
    if (m.CellGray < 1) m.CellGray = 1;
}

void SetAdditiveForeColour(CellModule& m, PictureCanvas& background, const EffectSettings& s) {
    // A value of 12.7 with slider 20 and offset -50 gives 12 + 20 - 50 = -18, held at 0. The
    // results go back into the module, so a second call without a new split would add the sliders
    // again.
    const auto add = [&](double v, int slider) { return std::max(0.0, std::floor(v) + slider + s.offset); };
    m.CellBlue = add(m.CellBlue, s.addRed);
    m.CellGreen = add(m.CellGreen, s.addGreen);
    m.CellRed = add(m.CellRed, s.addBlue);
    background.setForeColor(ComposeColour(std::floor(m.CellRed), std::floor(m.CellGreen), std::floor(m.CellBlue)));
}

namespace {

// The offset is added before the limits apply: gray 250 with offset 20 gives 255, and gray 10 with
// offset -30 gives 0.
int levelOf(const CellModule& m, int offset) { return static_cast<int>(std::clamp(std::floor(m.CellGray + offset), 0.0, 255.0)); }

}  // namespace

void SetGrayForeColour(const CellModule& m, PictureCanvas& background, int offset) {
    const int g = levelOf(m, offset);
    background.setForeColor(ComposeColour(g, g, g));
}

void SetCyanForeColour(const CellModule& m, PictureCanvas& background, int offset) {
    const int g = levelOf(m, offset);
    background.setForeColor(ComposeColour(1, g, g));
}

void SetMagentaForeColour(const CellModule& m, PictureCanvas& background, int offset) {
    const int g = levelOf(m, offset);
    background.setForeColor(ComposeColour(g, 1, g));
}

void SetYellowForeColour(const CellModule& m, PictureCanvas& background, int offset) {
    const int g = levelOf(m, offset);
    background.setForeColor(ComposeColour(g, g, 1));
}

void QuantiseColourLevels(CellModule& m, int levelStep) {
    // At least 1, so the divisions below never divide by zero. With step 32 a value of 200 becomes
    // 32 * 6 = 192.
    const double step = std::max(1, levelStep);
    m.CellGray = step * std::floor(m.CellGray / step);
    m.CellGreenRed = step * std::floor(m.CellGreenRed / step);
    m.CellGreen = step * std::floor(m.CellGreen / step);
}

// Green travels in CellGreenRed and blue in CellGreen, the fields the quantiser works on. With
// grayOnly the quantiser still cuts those two module fields, but v.green and v.blue stay
// untouched.
void ReduceThroughModule(CellModule& m, int levelStep, WorkingValues& v) {
    m.CellGray = v.first;
    if (!v.grayOnly) {
        m.CellGreenRed = v.green;
        m.CellGreen = v.blue;
    }
    QuantiseColourLevels(m, levelStep);
    v.first = m.CellGray;
    if (!v.grayOnly) {
        v.green = m.CellGreenRed;
        v.blue = m.CellGreen;
    }
}

}  // namespace vx

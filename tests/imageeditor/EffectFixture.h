#pragma once
// Two small editor pictures and a run of an effect on them that records what it shows between
// columns, for the tests of the editor's effects.
#include <gtest/gtest.h>

#include <vector>

#include "core/PictureCanvas.h"
#include "core/RandomSource.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/Effects.h"

namespace vxtest {

struct EffectFixture : ::testing::Test {
    vx::PictureCanvas fg, bg;
    vx::ScriptedRandomSource random;
    vx::EffectSettings settings;
    std::vector<long long> progress;
    std::vector<int> readouts;
    std::vector<vx::SampleReadout> samples;  // what the readout showed of the scans' samples
    int refreshes = 0;

    void SetUp() override {
        vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
        vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
        // Small pictures whose outer size exceeds the drawing area by the border, as in the editor.
        setSize(fg, 8, 5);
        setSize(bg, 8, 5);
        // The background shows its back colour (white), the foreground the black start-up picture.
        bg.setLoadedPicture(QImage());
    }

    // A drawing area of w x h inside the editor's border.
    static void setSize(vx::PictureCanvas& p, int w, int h) { ASSERT_TRUE(p.setSizes({w + 4, h + 4}, {w, h})); }

    vx::EffectRun run() {
        vx::EffectRun r(fg, bg, settings, random);
        r.hooks.refresh = [this] { ++refreshes; };
        r.hooks.progress = [this](long long v) { progress.push_back(v); };
        r.hooks.readout = [this](int32_t c) { readouts.push_back(c); };
        r.hooks.sampleReadout = [this](const vx::SampleReadout& s) { samples.push_back(s); };
        return r;
    }

    static int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

    void fillForeground(int colour) {
        for (int y = 0; y < fg.drawingHeight(); ++y)
            for (int x = 0; x < fg.drawingWidth(); ++x) fg.setPixel(x, y, colour);
    }

    // The points of the picture that hold the colour.
    static std::vector<std::pair<int, int>> pointsOf(const vx::PictureCanvas& p, int colour) {
        std::vector<std::pair<int, int>> out;
        for (int x = 0; x < p.drawingWidth(); ++x)
            for (int y = 0; y < p.drawingHeight(); ++y)
                if (p.pixel(x, y) == colour) out.emplace_back(x, y);
        return out;
    }
};

}  // namespace vxtest

#pragma once
// A gray-level height image as the view holds it, 965 x 637 pixels, for the tests of what reads and
// paints it.
#include <gtest/gtest.h>

#include <QImage>

#include "core/PictureCanvas.h"
#include "model/Refresh.h"

namespace vxtest {

inline int grayColour(int v) { return v + 256 * v + 65536 * v; }

struct GrayImageTest : ::testing::Test {
    vx::PictureCanvas image;
    void SetUp() override {
        ASSERT_TRUE(image.setOuterSize(QSize(965, 637)));
        image.setBackColor(0);
    }
    void fill(int colour) { image.image().fill(vx::PictureCanvas::toRgb(colour)); }
    int grayAt(int x, int y) const { return vx::ColorToGray(image.pixel(x, y)); }
};

}  // namespace vxtest

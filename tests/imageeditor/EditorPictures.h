#pragma once
// Editor pictures for the image editor's logic tests, without a window.
#include <gtest/gtest.h>

#include <QImage>

#include "imageeditor/EditorPicture.h"

namespace vxtest {

// An editor picture with a drawing area of w x h (its outer size 4 more each way) on the back
// colour, nothing loaded, and the pen `ink`.
inline void MakeEditorPicture(vx::PictureCanvas& p, int w, int h, int back, int ink) {
    vx::SetUpEditorPicture(p, back);
    p.setLoadedPicture(QImage());
    ASSERT_TRUE(p.setOuterSize(QSize(w + 4, h + 4)));
    p.setForeColor(ink);
}

// The pixels of the drawing area in that colour.
inline int CountOf(const vx::PictureCanvas& p, int colour) {
    int n = 0;
    for (int y = 0; y < p.drawingHeight(); ++y)
        for (int x = 0; x < p.drawingWidth(); ++x) n += p.pixel(x, y) == colour;
    return n;
}

}  // namespace vxtest

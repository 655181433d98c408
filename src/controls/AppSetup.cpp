#include "controls/AppSetup.h"

#include <QSurfaceFormat>

#include "controls/PictureBox.h"

namespace vx {

void prepareApplicationAttributes() {
    // Only the format OpenGL surfaces start from: nothing of OpenGL is made here. (Sharing contexts
    // between windows would make a context as the application starts, before the splash can show;
    // the view makes its own when start-up prepares it.) No depth buffer: the windows' own surfaces
    // only compose pictures, and a window-sized depth buffer beside every one of them is memory for
    // nothing. The view asks for the depth buffer its shaded drawing needs on its own surface.
    QSurfaceFormat fmt;
    fmt.setRenderableType(QSurfaceFormat::OpenGL);
    fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
    fmt.setVersion(2, 1);
    fmt.setRedBufferSize(8);
    fmt.setGreenBufferSize(8);
    fmt.setBlueBufferSize(8);
    fmt.setDepthBufferSize(0);
    fmt.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(fmt);
    PictureBox::LimitPictureAllocation();
}

}  // namespace vx

#pragma once
// The OpenGL surface of the view window's shaded view: an OpenGL 1.1 immediate-mode replay of a
// ShadedFrame. It lies over the view picture while the shaded view is shown; its mouse events are
// handed to the view picture's handlers in the picture's user scale.
#include <QImage>
#include <QOpenGLWidget>
#include <functional>

#include "view/ShadedScene.h"

class QOpenGLFunctions_1_1;

namespace vx {

class ShadedGlView : public QOpenGLWidget {
    Q_OBJECT
public:
    // The surface the view asks for: RGBA with 8 bits per colour and no alpha, a 16-bit depth
    // buffer, no stencil, double buffered, compatibility profile.
    static QSurfaceFormat PixelFormat();

    explicit ShadedGlView(QWidget* parent = nullptr);
    ~ShadedGlView() override;

    // Makes the rendering context now (without waiting for the widget to be shown). True when a
    // valid context with the OpenGL 1.1 functions exists.
    bool makeContext();
    // A valid context with the OpenGL 1.1 functions exists.
    bool hasContext() const;

    // Enables the depth test and clockwise front faces in the context (kept from then on, also when
    // the toolkit has to make the context again).
    void setDepthAndWinding();
    bool depthAndWindingSet() const { return depthAndWinding_; }

    // Stores a frame and schedules its painting; a frame that draws exactly what the stored one
    // draws changes nothing (no repaint, the image read back stays). Before a context exists nothing
    // is drawn.
    void showFrame(ShadedFrame frame);
    // Reads the side x side pixel square at the framebuffer's origin (its lower-left corner) as blue,
    // green, red bytes, into a buffer of its own; returns it as a picture, top row first (null without
    // a context). The read changes nothing of the view.
    QImage readPixels(int side);
    bool hasFrame() const { return hasFrame_; }
    const ShadedFrame& frame() const { return frame_; }

    // The framebuffer with the stored frame (a null image without a context): read back once after
    // each change of frame, state or size, then handed out again as long as nothing changes.
    QImage renderNow();
    // Whether the next renderNow() has to render (something changed since the last read-back).
    bool readBackStale() const { return !shownValid_; }

    // Mouse events in widget pixels: button (1 left, 2 right, 4 middle; for a move the set held),
    // shift (1 Shift, 2 Ctrl, 4 Alt), x and y.
    std::function<void(int button, int shift, double px, double py)> onMouseDown;
    std::function<void(int button, int shift, double px, double py)> onMouseMove;
    std::function<void(int button, int shift, double px, double py)> onMouseUp;

    // Runs (from the event loop) when the surface is painted on screen with a context that cannot
    // show there: one made before its window was first shown shares nothing with the window's own
    // compositing and stays black on screen, though reading it back works. The owner makes a new
    // surface in its place.
    std::function<void()> onStranded;
    bool strandedContext() const { return isValid() && !sharedWithWindow_; }

    // For tests: the next makeContext() answers as if the platform had no pixel format.
    static void refuseContextsForTesting(bool refuse);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyState();
    void replay();

    QOpenGLFunctions_1_1* gl_ = nullptr;
    ShadedFrame frame_;
    bool hasFrame_ = false;
    QImage shown_;  // the last read-back, valid while shownValid_
    bool shownValid_ = false;
    bool depthAndWinding_ = false;
    bool refused_ = false;
    bool sharedWithWindow_ = false;
    bool strandedReported_ = false;
};

}  // namespace vx

#include "view/ui/ShadedGlView.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "controls/Controls.h"

namespace vx {

namespace {

bool g_refuseContexts = false;

constexpr GLenum BgrFormat = 0x80E0;  // blue, green, red bytes

GLenum modeOf(GlPrimitive::Mode m) {
    switch (m) {
        case GlPrimitive::Lines:
            return GL_LINES;
        case GlPrimitive::Triangles:
            return GL_TRIANGLES;
        case GlPrimitive::Points:
            return GL_POINTS;
        case GlPrimitive::Quads:
            return GL_QUADS;
    }
    return GL_POINTS;
}

}  // namespace

QSurfaceFormat ShadedGlView::PixelFormat() {
    QSurfaceFormat f = QSurfaceFormat::defaultFormat();
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    f.setDepthBufferSize(16);
    f.setStencilBufferSize(0);
    f.setSamples(0);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

void ShadedGlView::refuseContextsForTesting(bool refuse) { g_refuseContexts = refuse; }

ShadedGlView::ShadedGlView(QWidget* parent) : QOpenGLWidget(parent) {
    setObjectName(QStringLiteral("ShadedGlView"));
    setFormat(PixelFormat());
    setMouseTracking(true);
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
}

ShadedGlView::~ShadedGlView() = default;

bool ShadedGlView::makeContext() {
    if (g_refuseContexts) {
        refused_ = true;
        return false;
    }
    refused_ = false;
    if (!isValid()) {
        // Grabbing initialises the widget's context and framebuffer even while it is hidden.
        (void)grabFramebuffer();
    }
    return hasContext();
}

bool ShadedGlView::hasContext() const { return !refused_ && isValid() && gl_ != nullptr; }

void ShadedGlView::initializeGL() {
    // The window composes the surface on screen only from a context that shares with its own.
    sharedWithWindow_ = context()->shareContext() != nullptr;
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context());
    if (gl_ && !gl_->initializeOpenGLFunctions()) gl_ = nullptr;
    // The clear colour stays black; only its alpha is made opaque, so that the cleared background
    // covers the view picture when the toolkit composes the surface into the window.
    if (gl_) gl_->glClearColor(0, 0, 0, 1);
    applyState();
    shownValid_ = false;
}

void ShadedGlView::resizeGL(int, int) { shownValid_ = false; }

void ShadedGlView::applyState() {
    if (!gl_ || !depthAndWinding_) return;
    gl_->glEnable(GL_DEPTH_TEST);
    gl_->glFrontFace(GL_CW);
}

void ShadedGlView::setDepthAndWinding() {
    if (!depthAndWinding_) shownValid_ = false;
    depthAndWinding_ = true;
    if (!hasContext()) return;
    makeCurrent();
    applyState();
    doneCurrent();
}

QImage ShadedGlView::readPixels(int side) {
    if (!hasContext() || side <= 0) return QImage();
    QImage pixels(side, side, QImage::Format_BGR888);
    makeCurrent();
    gl_->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row by row: the picture's rows may be padded, the read's are packed.
    std::vector<unsigned char> rows(static_cast<size_t>(side) * static_cast<size_t>(side) * 3);
    gl_->glReadPixels(0, 0, side, side, BgrFormat, GL_UNSIGNED_BYTE, rows.data());
    doneCurrent();
    for (int y = 0; y < side; ++y)
        std::memcpy(pixels.scanLine(side - 1 - y), rows.data() + static_cast<size_t>(y) * side * 3,
                    static_cast<size_t>(side) * 3);
    return pixels;
}

void ShadedGlView::showFrame(ShadedFrame frame) {
    if (hasFrame_ && SameFrame(frame, frame_)) return;
    frame_ = std::move(frame);
    hasFrame_ = true;
    shownValid_ = false;
    update();
}

QImage ShadedGlView::renderNow() {
    if (!hasContext()) return QImage();
    if (!shownValid_) {
        shown_ = grabFramebuffer();
        shownValid_ = !shown_.isNull();
    }
    return shown_;
}

void ShadedGlView::paintEvent(QPaintEvent* e) {
    QOpenGLWidget::paintEvent(e);
    QWindow* shownIn = window()->windowHandle();
    if (!strandedContext() || strandedReported_ || !onStranded || !shownIn || !shownIn->isExposed()) return;
    strandedReported_ = true;
    QMetaObject::invokeMethod(
        this, [this] { onStranded(); }, Qt::QueuedConnection);
}

void ShadedGlView::paintGL() {
    if (!gl_ || refused_ || !hasFrame_) return;
    replay();
}

// One frame in the order the frame lists it: clear, identity, scale, viewport, translate, rotations,
// then every primitive group. The matrix mode, projection and lighting stay at the platform's
// defaults; the toolkit presents the finished frame.
void ShadedGlView::replay() {
    QOpenGLFunctions_1_1& f = *gl_;
    const ShadedFrame& fr = frame_;
    f.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    f.glLoadIdentity();
    f.glScalef(fr.zoom, fr.zoom, fr.zoom);
    // Viewport sizes are in the view's pixels; on a high-density screen they cover the same area.
    const double dpr = devicePixelRatioF();
    auto px = [dpr](int v) { return static_cast<GLint>(std::lround(v * dpr)); };
    f.glViewport(px(fr.viewport[0]), px(fr.viewport[1]), px(fr.viewport[2]), px(fr.viewport[3]));
    f.glTranslatef(fr.translate[0], fr.translate[1], fr.translate[2]);
    for (const GlRotation& r : fr.rotations) f.glRotatef(r.angle, r.x, r.y, r.z);
    for (const GlPrimitive& prim : fr.prims) {
        if (prim.pointSize > 0) f.glPointSize(prim.pointSize);
        f.glBegin(modeOf(prim.mode));
        for (const GlVertex& v : prim.vertices) {
            f.glColor3f(v.colour.r, v.colour.g, v.colour.b);
            f.glVertex3f(v.x, v.y, v.z);
        }
        f.glEnd();
    }
    f.glFlush();
}

void ShadedGlView::mousePressEvent(QMouseEvent* e) {
    const int b = mouseButtons(e->button());
    if (b == 0 || !onMouseDown) return;
    onMouseDown(b, shiftState(e->modifiers()), e->position().x(), e->position().y());
}

void ShadedGlView::mouseMoveEvent(QMouseEvent* e) {
    if (!onMouseMove) return;
    onMouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()), e->position().x(), e->position().y());
}

void ShadedGlView::mouseReleaseEvent(QMouseEvent* e) {
    const int b = mouseButtons(e->button());
    if (b == 0 || !onMouseUp) return;
    onMouseUp(b, shiftState(e->modifiers()), e->position().x(), e->position().y());
}

}  // namespace vx

// The shaded view through OpenGL: context preparation, the frame read back from the framebuffer,
// and the behaviour without a context.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "view/ShadedScene.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct ShadedView : ViewWindowFixture {
    // A plain view: no grid, pivot axes or points; no turn; offset and zoom as given.
    void plainView(double ox, double oy, double zoom) {
        ViewOptionsWindow& o = options();
        o.Check1->setValue(0);
        o.Check30->setValue(0);
        o.Check10->setValue(0);
        o.Label33->setCaption(FormatShadedZoom(zoom));
        ShadedViewState& s = program().shaded;
        s.angles[0] = s.angles[1] = s.angles[2] = 0;
        s.offset[0] = ox;
        s.offset[1] = oy;
        s.offset[2] = 0;
    }

    // The image pixel where a model point lands (the viewport's lower-left corner is the picture's).
    static QPoint PixelOf(double x, double y, double z) {
        const ShadedFrame frame = BuildShadedFrame(program().store, ReadShadedParams());
        const ShadedWindowPoint w = ProjectShaded(frame, x, y, z);
        return QPoint(static_cast<int>(std::floor(w.x)),
                      ViewWindow::PictureHeight - 1 - static_cast<int>(std::floor(w.y)));
    }
};

bool Near(QRgb c, int r, int g, int b) {
    return std::abs(qRed(c) - r) <= 1 && std::abs(qGreen(c) - g) <= 1 && std::abs(qBlue(c) - b) <= 1;
}

TEST_F(ShadedView, NothingIsDrawnBeforeTheContextIsPrepared) {
    ViewWindow& v = view();
    ASSERT_TRUE(options().Option11->Value());
    RedrawView();
    EXPECT_EQ(v.shadedView(), nullptr);
    EXPECT_TRUE(v.grabShadedView().isNull());
    EXPECT_FALSE(v.shadedViewShown());
    EXPECT_FALSE(program().shaded.glContextReady);
}

TEST_F(ShadedView, PreparationMakesTheContextOnceAndSetsTheFlag) {
    ViewWindow& v = view();
    v.PrepareShadedContext();
    ASSERT_NE(v.shadedView(), nullptr);
    EXPECT_TRUE(v.shadedView()->hasContext());
    EXPECT_TRUE(v.shadedView()->depthAndWindingSet());
    EXPECT_TRUE(program().shaded.glContextReady);
    EXPECT_TRUE(v.shadedView()->hasFrame());  // the preparation's own redraw drew a frame
    EXPECT_TRUE(fake.messages.shown.empty());
    ShadedGlView* first = v.shadedView();
    options().Command2->press();  // "Shaded View" again: same context
    EXPECT_EQ(v.shadedView(), first);
    EXPECT_TRUE(v.shadedViewShown());
}

TEST_F(ShadedView, AReopenedViewWindowDrawsWithoutAnotherPreparation) {
    view().PrepareShadedContext();
    unloadForm<ViewWindow>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ViewWindow& v = view();  // the load step redraws
    EXPECT_FLOAT_EQ(program().shaded.angles[0], 90);
    ASSERT_NE(v.shadedView(), nullptr);
    EXPECT_TRUE(v.shadedView()->hasFrame());
    EXPECT_FALSE(v.grabShadedView().isNull());
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(ShadedView, WithoutAPixelFormatTheProgramGoesOnAndDrawsNothing) {
    ShadedGlView::refuseContextsForTesting(true);
    ViewWindow& v = view();
    options().Command2->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not retrieve pixel format!");
    EXPECT_FALSE(program().shaded.glContextReady);
    EXPECT_TRUE(v.grabShadedView().isNull());
    EXPECT_FALSE(v.shadedViewShown());
    // The wireframe views still draw.
    options().Option5->setValue(true);
    EXPECT_EQ(v.Picture1->Point(25, -25), Rgb(64, 64, 64));
}

TEST_F(ShadedView, OneFaceShowsItsMaterialColourOverTheBackground) {
    OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
    ViewWindow& v = view();
    v.PrepareShadedContext();
    plainView(-300, -300, 0.001);
    RedrawView();
    const QImage img = v.grabShadedView();
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.width(), ViewWindow::PictureWidth);
    ASSERT_EQ(img.height(), ViewWindow::PictureHeight);

    // Face 1 is the selected face: drawn in (0.9, 0.9, 0.9).
    const QPoint inside = PixelOf(0, -60, 0);
    EXPECT_TRUE(Near(img.pixel(inside), 230, 230, 230)) << std::hex << img.pixel(inside);
    const QPoint outside = PixelOf(300, 250, 0);
    EXPECT_TRUE(Near(img.pixel(outside), 0, 0, 0)) << std::hex << img.pixel(outside);

    // Without the highlight the face takes its material's Kd (0.2, 0.4, 1).
    options().Check3->setValue(0);
    const QImage plain = v.grabShadedView();
    EXPECT_TRUE(Near(plain.pixel(inside), 51, 102, 255)) << std::hex << plain.pixel(inside);
    EXPECT_TRUE(Near(plain.pixel(outside), 0, 0, 0));
    // Points outside the triangle's corners stay background.
    EXPECT_TRUE(Near(plain.pixel(PixelOf(-190, 150, 0)), 0, 0, 0));
}

TEST_F(ShadedView, StartUpViewPutsTheOriginWhereTheAxesMeet) {
    ViewWindow& v = view();
    v.PrepareShadedContext();
    ShadedViewState& s = program().shaded;
    s.angles[0] = 245;
    s.angles[1] = 0;
    s.angles[2] = 45;
    s.offset[0] = -500;
    s.offset[1] = -800;
    s.offset[2] = -100;
    options().Check1->setValue(0);  // only the pivot axes from the origin
    options().Check10->setValue(0);
    RedrawView();
    const QImage img = v.grabShadedView();
    // 390 pixels right of and 264 pixels above the lower-left corner.
    const QPoint origin(390, ViewWindow::PictureHeight - 1 - 264);
    int lit = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((img.pixel(origin + QPoint(dx, dy)) & 0xFFFFFF) != 0) ++lit;
    EXPECT_GT(lit, 0);
    // Far from the axes: background.
    EXPECT_EQ(img.pixel(900, 40) & 0xFFFFFF, 0u);
}

TEST_F(ShadedView, ZoomAndTurnButtonsChangeTheShadedImage) {
    OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
    ViewWindow& v = view();
    v.PrepareShadedContext();
    plainView(-300, -300, 0.001);
    options().Check3->setValue(0);
    const QImage before = v.grabShadedView();
    v.Command12->onMouseDown(1, 0, 0, 0);  // zoom in: 0.0011
    EXPECT_EQ(options().Label33->Caption(), "0.0011");
    const QImage zoomed = v.grabShadedView();
    EXPECT_NE(zoomed, before);
    // A turn about z by 15 degrees turns the face on the screen.
    v.Command27->onMouseDown(2, 0, 0, 0);
    EXPECT_FLOAT_EQ(program().shaded.angles[2], 15);
    EXPECT_NE(v.grabShadedView(), zoomed);
}

TEST_F(ShadedView, PressInTheShadedViewReadsTheShadedPixel) {
    OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
    ViewWindow& v = view();
    v.PrepareShadedContext();
    plainView(-300, -300, 0.001);
    options().Check3->setValue(0);
    RedrawView();
    const QPoint inside = PixelOf(0, -60, 0);
    const QPointF user = v.Picture1->fromPixel(inside.x(), inside.y());
    v.Picture1->mouseDownAt(1, 0, user.x(), user.y());
    const int c = program().currentColour;
    EXPECT_TRUE(Near(qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255), 51, 102, 255));
    EXPECT_EQ(v.Label16->Caption(), "23000");
    v.Picture1->mouseUpAt(1, 0, user.x(), user.y());
}

}  // namespace

namespace {

// Two overlapping faces of part 0 at different depths, the second drawn after the first.
void TwoFacesAtDepths(double zFirst, double zSecond) {
    ModelStore& s = program().store;
    SetKd(s, 1, 1, 0, 0);
    SetKd(s, 2, 0, 0, 1);
    SetPoint(s, 0, 1, -200, -200, zFirst);
    SetPoint(s, 0, 2, 200, -200, zFirst);
    SetPoint(s, 0, 3, 0, 200, zFirst);
    SetPoint(s, 0, 4, -200, -200, zSecond);
    SetPoint(s, 0, 5, 200, -200, zSecond);
    SetPoint(s, 0, 6, 0, 200, zSecond);
    SetFace(s, 0, 1, 1, 2, 3, 1);
    SetFace(s, 0, 2, 4, 5, 6, 2);
    PartHeader& h = s.header(0);
    h.minfaces = 1;
    h.maxfaces = 2;
    h.minpoints = 1;
    h.maxpoints = 6;
    RefreshCorners(s, 0);
}

}  // namespace

TEST_F(ShadedView, DepthTestKeepsTheNearerFaceWhateverTheOrder) {
    struct Case {
        double zFirst, zSecond;
        int r, b;  // the colour left where they overlap
    } cases[] = {{-100, 100, 255, 0}, {100, -100, 0, 255}};
    for (const Case& c : cases) {
        TwoFacesAtDepths(c.zFirst, c.zSecond);
        ViewWindow& v = view();
        v.PrepareShadedContext();
        plainView(-300, -300, 0.001);
        options().Check3->setValue(0);
        RedrawView();
        const QImage img = v.grabShadedView();
        const QRgb px = img.pixel(PixelOf(0, -60, 0));
        // The second face is 0.01 brighter (the brightness step), so allow a few levels.
        EXPECT_NEAR(qRed(px), c.r, 4) << c.zFirst;
        EXPECT_NEAR(qBlue(px), c.b, 4) << c.zFirst;
    }
}

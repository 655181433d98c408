// How redraws reach the screen: the wireframe painted in batches as the renderer fills its list, the
// opened background kept ready, the shaded image read back once per change, and drag moves that
// redraw once per pass of the event loop.
#include "view/ui/Redraw.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "view/Renderers.h"
#include "view/ShadedScene.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindowFixture.h"
#include "view/ui/WireframeCanvas.h"

using namespace vx;
using namespace vxtest;

namespace {

using ViewWindowTest = ViewWindowFixture;

// Parts 0 and 1 with a strip of faces in several materials: far more drawing operations than the
// canvas paints at a time.
void StripOfFaces(ModelStore& s) {
    for (int part = 0; part <= 1; ++part) {
        for (int n = 1; n <= 1500; ++n) SetPoint(s, part, n, n % 300, (n / 300) * 40 + part * 7, n % 11);
        for (int f = 1; f <= 1400; ++f) SetFace(s, part, f, f, f + 1, f + 300 > 1500 ? 1 : f + 300, f % 41);
        PartHeader& h = s.header(part);
        h.minfaces = 1;
        h.maxfaces = 1400;
        h.minpoints = 1;
        h.maxpoints = 1500;
        RefreshCorners(s, part);
    }
    for (int m = 0; m <= 40; ++m) SetKd(s, m, (m % 5) / 4.0, (m % 7) / 6.0, (m % 3) / 2.0);
}

std::unique_ptr<PictureBox> ViewPicture() {
    auto p = std::make_unique<PictureBox>();
    p->resize(ViewWindow::PictureWidth, ViewWindow::PictureHeight);
    p->setBackColor(ViewBackgroundColour);
    p->setScale(0, 0, ViewWindow::PictureWidth, -ViewWindow::PictureHeight);
    return p;
}

TEST(WireframeCanvasTest, PaintsInBatchesWhatTheWholeListPaints) {
    auto store = std::make_unique<ModelStore>();
    StripOfFaces(*store);
    for (ViewMode mode : {ViewMode::TriView, ViewMode::Pseudo3D}) {
        ViewParams params;
        params.viewMode = mode;
        params.PointRangeEnd = 1500;
        params.ShowProfile = true;
        DrawList whole;
        RenderWireframe(*store, params, whole);
        ASSERT_GT(whole.size(), 2 * WireframeCanvas::PaintBatch);

        auto reference = ViewPicture();
        WireframeCanvas(*reference).paint(whole);

        auto picture = ViewPicture();
        WireframeCanvas canvas(*picture);
        const DrawList& drawn = canvas.redraw(*store, params);
        EXPECT_EQ(picture->image(), reference->image()) << static_cast<int>(mode);
        EXPECT_EQ(drawn.title(), whole.title());
        EXPECT_EQ(picture->ForeColor(), whole.colour());
        EXPECT_EQ(picture->DrawWidth(), whole.width());
        // The kept list draws the next redraw the same way.
        canvas.redraw(*store, params);
        EXPECT_EQ(picture->image(), reference->image()) << static_cast<int>(mode);
    }
}

TEST(WireframeCanvasTest, AClearShowsTheBackgroundPictureSetLast) {
    auto store = std::make_unique<ModelStore>();
    ViewParams params;
    params.viewMode = ViewMode::Top;
    params.ShowGrid = false;
    auto picture = ViewPicture();
    WireframeCanvas canvas(*picture);
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(qRgb(10, 200, 30));
    canvas.setBackground(green);
    canvas.redraw(*store, params);
    EXPECT_EQ(picture->pixel(5, 5), Rgb(10, 200, 30));
    // Another picture, a larger one, and none: each redraw clears to what is set now.
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(qRgba(250, 0, 0, 255));
    canvas.setBackground(red);
    canvas.redraw(*store, params);
    EXPECT_EQ(picture->pixel(5, 5), Rgb(250, 0, 0));
    EXPECT_EQ(picture->pixel(35, 35), Rgb(250, 0, 0));
    canvas.setBackground(QImage());
    canvas.redraw(*store, params);
    EXPECT_EQ(picture->pixel(5, 5), ViewBackgroundColour);
}

// ---- The shaded image read back

struct ShadedReadBack : ViewWindowFixture {
    void SetUp() override {
        ViewWindowFixture::SetUp();
        OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
        view().PrepareShadedContext();
        ShadedViewState& s = program().shaded;
        s.angles[0] = s.angles[1] = s.angles[2] = 0;
        s.offset[0] = s.offset[1] = -300;
        s.offset[2] = 0;
        options().Label33->setCaption(FormatShadedZoom(0.001));
        RedrawView();
    }
    static ShadedGlView& surface() { return *view().shadedView(); }
};

TEST_F(ShadedReadBack, IsReusedUntilTheFrameChanges) {
    ASSERT_NE(view().shadedView(), nullptr);
    const QImage first = view().grabShadedView();
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(surface().readBackStale());
    // A redraw that draws the same frame, and a press that reads a pixel, render nothing.
    RedrawView();
    view().Picture1->mouseDownAt(1, 0, 400, -300);
    view().Picture1->mouseUpAt(1, 0, 400, -300);
    EXPECT_FALSE(surface().readBackStale());
    EXPECT_EQ(view().grabShadedView().cacheKey(), first.cacheKey());
    // Another frame is read back anew, once.
    options().Check3->setValue(0);  // the face leaves its highlight for its material colour
    EXPECT_TRUE(surface().readBackStale());
    const QImage second = view().grabShadedView();
    EXPECT_NE(second, first);
    EXPECT_EQ(view().grabShadedView().cacheKey(), second.cacheKey());
}

// ---- Drag moves

TEST_F(ShadedReadBack, DragMovesRedrawOncePerPassOfTheEventLoop) {
    ViewWindow& v = view();
    ShadedViewState& s = program().shaded;
    v.Picture1->mouseDownAt(1, 0, 100, -100);
    const ShadedFrame before = surface().frame();
    v.Picture1->mouseMoveAt(1, 0, 110, -95);
    v.Picture1->mouseMoveAt(1, 0, 120, -90);
    v.Picture1->mouseMoveAt(1, 0, 125, -80);
    EXPECT_FLOAT_EQ(s.angles[2], 25);  // every move turned the view
    EXPECT_TRUE(v.redrawPending());
    EXPECT_TRUE(SameFrame(surface().frame(), before)) << "nothing is drawn before the loop comes round";
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.redrawPending());
    EXPECT_EQ(surface().frame().rotations[2].angle, s.angles[2]) << "one redraw shows the last move";
    EXPECT_EQ(surface().frame().rotations[0].angle, s.angles[0]);

    // Releasing the button draws a move still waiting.
    v.Picture1->mouseMoveAt(1, 0, 130, -80);
    EXPECT_TRUE(v.redrawPending());
    v.Picture1->mouseUpAt(1, 0, 130, -80);
    EXPECT_FALSE(v.redrawPending());
    EXPECT_EQ(surface().frame().rotations[2].angle, s.angles[2]);
    QCoreApplication::processEvents();  // the call that was asked for finds nothing left to do
    EXPECT_EQ(surface().frame().rotations[2].angle, s.angles[2]);
}

TEST_F(ViewWindowTest, APressReadsThePictureAsTheLastMoveLeftIt) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    ViewWindow& v = view();
    options().Option5->setValue(true);
    v.Picture1->mouseDownAt(1, 0, 25, -25);
    // A move of the drag after point 2 went elsewhere (as the drag edits do): its redraw waits.
    SetPoint(program().store, 0, 2, 150, 30, 20);
    v.Picture1->mouseMoveAt(1, 0, 30, -25);
    ASSERT_TRUE(v.redrawPending());
    // The other button pressed while the first is held, where point 2 is drawn now.
    v.Picture1->mouseDownAt(2, 0, 450, -370);
    EXPECT_EQ(v.Label16->Caption(), "2");
    v.Picture1->mouseUpAt(2, 0, 450, -370);
}

}  // namespace

// A picture without a window: the loaded picture under the drawing, sizes kept apart, places,
// visibility, rounding of real coordinates and the repaints it asks of the view that shows it.
#include "core/PictureCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>
#include <utility>
#include <vector>

#include "core/Command.h"
#include "core/PictureLimits.h"
#include "support/CaseNames.h"

using vx::PictureCanvas;
using vx::PixelRounding;

namespace {

// Colours here are plain ints with red in the low byte and blue in the third, the reverse of Qt's
// order, so every value passes through toRgb or fromRgb when it meets a QImage.
constexpr int Back = 0x404040;
constexpr int Red = 0x0000FF;
constexpr int Green = 0x00FF00;
constexpr int Ink = 0xFAFAFA;

// Format_RGB32 has no transparency, so a picture made here hides the back colour completely
// wherever it lies.
QImage filled(int w, int h, int colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(PictureCanvas::toRgb(colour));
    return img;
}

// Counts each kind of request separately. The canvas keeps a pointer to the view and, as a fixture
// member, outlives a view local to a test, so each test detaches it with setView(nullptr) before
// returning.
struct CountingView : PictureCanvas::View {
    int changes = 0, refreshes = 0, geometry = 0;
    void canvasChanged() override { ++changes; }
    void canvasRefresh() override { ++refreshes; }
    void canvasGeometry() override { ++geometry; }
};

// Every test starts on a 40 x 30 picture without a border, so outer size and drawing area are
// equal and valid pixels run from (0, 0) to (39, 29).
struct Canvas : ::testing::Test {
    PictureCanvas c;
    void SetUp() override {
        ASSERT_TRUE(c.setOuterSize(QSize(40, 30)));
        c.setBackColor(Back);
    }
};

TEST_F(Canvas, ClearingReturnsToTheLoadedPictureAndANewOneDiscardsTheDrawing) {
    c.setLoadedPicture(filled(10, 8, Red));
    EXPECT_EQ(c.pixel(9, 7), Red);
    EXPECT_EQ(c.pixel(10, 7), Back) << "a smaller picture lies top left on the back colour";
    // One dot lies beside the 10 x 8 loaded picture and one on it, so clearing has to bring back
    // both the back colour and the loaded pixels.
    c.setPixel(20, 20, Ink);
    c.setPixel(2, 2, Ink);
    c.setCurrentX(12);
    c.Cls();
    EXPECT_EQ(c.pixel(20, 20), Back);
    EXPECT_EQ(c.pixel(2, 2), Red) << "the loaded picture stays under the drawing";
    EXPECT_EQ(c.CurrentX(), 0);

    c.setPixel(2, 2, Ink);
    c.setLoadedPicture(filled(100, 100, Green));
    EXPECT_EQ(c.pixel(2, 2), Green) << "a new loaded picture discards the drawing";
    EXPECT_EQ(c.pixel(39, 29), Green) << "a larger one is cut at the drawing area";
    EXPECT_EQ(c.image().size(), QSize(40, 30));

    c.setBackColor(Ink);
    EXPECT_EQ(c.pixel(39, 29), Green) << "a new back colour lies under the loaded picture";
    c.setLoadedPicture(QImage());
    EXPECT_TRUE(c.loadedPicture().isNull());
    EXPECT_EQ(c.pixel(2, 2), Ink) << "an emptied loaded picture leaves the back colour alone";
}


// QImage copies share their pixels until one of them is written through a detaching call. A raw
// row pointer taken before the sharing bypasses that, and drawing through it would also change the
// kept picture.
TEST_F(Canvas, TheImageKeptAsTheLoadedPictureStaysAsItWasWhenDrawnOver) {
    c.setLoadedPicture(filled(10, 8, Red));
    c.setPixel(3, 3, Ink);
    {
        // Within one Batch, so the pixel rows were taken before the image was kept.
        PictureCanvas::Batch batch(c);
        // This dot comes before the keep, so it belongs to the kept picture and survives the Cls
        // below, unlike the dot at (5, 5) and the line on row 20.
        c.setPixel(4, 4, Green);
        c.keepImageAsLoaded();
        c.setPixel(5, 5, Green);
        c.Line(0, 20, 39, 20, Green);
    }
    // The whole drawing area was kept, so the loaded picture is now 40 x 30 and no longer 10 x 8.
    EXPECT_EQ(c.loadedPicture().size(), QSize(40, 30));
    EXPECT_EQ(PictureCanvas::fromRgb(c.loadedPicture().pixel(3, 3)), Ink);
    EXPECT_EQ(PictureCanvas::fromRgb(c.loadedPicture().pixel(5, 5)), Red) << "drawn after it was kept";
    EXPECT_EQ(PictureCanvas::fromRgb(c.loadedPicture().pixel(7, 20)), Back);
    EXPECT_EQ(c.pixel(5, 5), Green);
    c.Cls();
    EXPECT_EQ(c.pixel(4, 4), Green);
    EXPECT_EQ(c.pixel(5, 5), Red);
    EXPECT_EQ(c.pixel(30, 20), Back);
}

// A picture written whole again and again: its own buffer when nothing else holds it, otherwise the
// buffer it had before, never one that a picture handed on still holds.
TEST_F(Canvas, AnImageToOverwriteNeverTouchesPixelsHeldElsewhere) {
    c.setPixel(1, 1, Ink);
    // constBits gives the buffer's address without detaching, so comparing addresses tells whether
    // pixels were reused or moved to another buffer.
    const uchar* own = c.image().constBits();
    EXPECT_EQ(c.imageToOverwrite().constBits(), own) << "held by nothing else: itself";

    std::vector<QImage> handedOn;
    std::vector<const uchar*> buffers;
    for (int k = 0; k < 4; ++k) {
        QImage& out = c.imageToOverwrite();
        out.fill(PictureCanvas::toRgb(k == 0 ? Red : k == 1 ? Green : k == 2 ? Ink : Back));
        c.keepImageAsLoaded();
        // This copy shares the buffer and keeps it in use, so the next round must write somewhere
        // else or it would recolour a picture already handed on.
        handedOn.push_back(c.loadedPicture());
        buffers.push_back(out.constBits());
    }
    // Each buffer handed on is still held, so no two Creates shared one, and each kept its colour.
    EXPECT_EQ(PictureCanvas::fromRgb(handedOn[0].pixel(0, 0)), Red);
    EXPECT_EQ(PictureCanvas::fromRgb(handedOn[1].pixel(39, 29)), Green);
    EXPECT_EQ(PictureCanvas::fromRgb(handedOn[2].pixel(5, 5)), Ink);
    EXPECT_EQ(c.pixel(5, 5), Back);
    EXPECT_EQ(c.loadedPicture(), c.image());

    // Once the pictures handed on let go, the buffer of the time before comes back.
    handedOn.clear();
    // A second holder of the current image, the buffer of round 3, makes overwriting it in place
    // impossible. With the other copies released, the buffer of round 2 is free again and is the
    // one expected back.
    QImage held = c.image();
    const uchar* before = c.image().constBits();
    const uchar* next = c.imageToOverwrite().constBits();
    EXPECT_NE(next, before);
    EXPECT_EQ(next, buffers[2]) << "the spare buffer, not a new one";
    EXPECT_EQ(held.constBits(), before);
    EXPECT_EQ(c.image().size(), QSize(40, 30));
}

TEST_F(Canvas, TransparentPartsOfALoadedPictureShowTheBackColour) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Opaque blue in Qt's order; the canvas reports it as 0xFF0000 because blue is the high byte
    // of its colours.
    picture.setPixel(1, 1, qRgb(0, 0, 255));
    c.setLoadedPicture(picture);
    EXPECT_EQ(c.pixel(0, 0), Back);
    EXPECT_EQ(c.pixel(1, 1), 0xFF0000);
}

TEST_F(Canvas, ResizingKeepsTheDrawingAndShowsMoreOfTheLoadedPicture) {
    // The picture is 60 wide but only 40 columns fit at first. Widening to 50 must fetch columns
    // 40 to 49 from the loaded picture, not from the image, which never held them.
    c.setLoadedPicture(filled(60, 10, Red));
    c.setPixel(5, 20, Ink);
    ASSERT_TRUE(c.setOuterSize(QSize(50, 40)));
    EXPECT_EQ(c.drawingSize(), QSize(50, 40));
    EXPECT_EQ(c.pixel(5, 20), Ink);
    EXPECT_EQ(c.pixel(45, 5), Red) << "the newly shown part of the loaded picture";
    EXPECT_EQ(c.pixel(45, 35), Back);
    ASSERT_TRUE(c.setOuterSize(QSize(4, 4)));
    EXPECT_EQ(c.pixel(3, 3), Red);
    // After shrinking to 4 x 4 the last column is 3, so x = 4 is already outside and reads as -1.
    EXPECT_EQ(c.pixel(4, 3), -1);
}

// Until something draws on it, reads it or takes it, a picture has no image: it is shown as it will
// be made (the loaded picture on the back colour), resizing and clearing leave it unmade, and the
// image made at first use matches what was shown, whatever the loaded picture.
TEST(CanvasImage, MadeAtFirstUseAsItWasShown) {
    QImage transparent(6, 5, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    transparent.setPixel(2, 3, qRgba(0, 0, 255, 255));
    const std::vector<std::pair<const char*, QImage>> loadedPictures = {
        {"none", QImage()}, {"smaller", filled(10, 8, Red)}, {"larger", filled(90, 70, Green)},
        {"transparent", transparent}};
    for (const auto& [name, loaded] : loadedPictures) {
        SCOPED_TRACE(name);
        PictureCanvas c;
        ASSERT_TRUE(c.setOuterSize(QSize(40, 30)));
        c.setBackColor(Back);
        c.setLoadedPicture(loaded);
        // The resize and the Cls both come before any read or drawing, so they must work on the
        // sizes and the loaded picture alone.
        ASSERT_TRUE(c.setOuterSize(QSize(50, 35)));
        c.Cls();
        EXPECT_FALSE(c.imageMade());
        EXPECT_EQ(c.drawingSize(), QSize(50, 35));

        // At offset (3, 4) the 50 x 35 area ends before column 53 and row 39, which leaves a white
        // margin on every side of this 60 x 45 target.
        QImage shown(60, 45, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            // The painter is destroyed at the end of this block, so painting has finished before
            // the target's pixels are read.
            QPainter p(&shown);
            c.paintTo(p, QPoint(3, 4));
        }
        EXPECT_FALSE(c.imageMade()) << "showing it makes nothing";
        EXPECT_EQ(shown.pixel(2, 4), qRgb(255, 255, 255)) << "nothing outside the drawing area";

        // This read is the first use and makes the image; it has to come after the painting, or
        // paintTo would be tested on an image that already exists.
        const QImage made = c.image();
        EXPECT_TRUE(c.imageMade());
        ASSERT_EQ(made.size(), QSize(50, 35));
        // Each pixel is compared with the painted one shifted by (3, 4). The top byte is set on
        // the made side so that only the colour counts.
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(made.pixel(x, y) | 0xFF000000u, shown.pixel(x + 3, y + 4)) << x << "," << y;
    }

    // Drawing on an unmade picture makes it: the drawing lies on the loaded picture.
    PictureCanvas d;
    ASSERT_TRUE(d.setOuterSize(QSize(20, 20)));
    d.setBackColor(Back);
    d.setLoadedPicture(filled(5, 5, Red));
    d.setPixel(10, 10, Ink);
    EXPECT_EQ(d.pixel(10, 10), Ink);
    EXPECT_EQ(d.pixel(4, 4), Red);
    EXPECT_EQ(d.pixel(19, 0), Back);
}

TEST_F(Canvas, TheBorderKeepsTheOuterSizeApartFromTheDrawingArea) {
    CountingView view;
    c.setView(&view);
    c.setBorder(2);
    // The outer size leaves 5 pixels across and 1 down. Half of that, rounded down, is 2 and 0, so
    // the border of 2 fits across but not down, giving the origin (2, 0).
    ASSERT_TRUE(c.setSizes(QSize(975, 671), QSize(970, 670)));
    EXPECT_EQ(c.outerSize(), QSize(975, 671));
    EXPECT_EQ(c.drawingSize(), QSize(970, 670));
    EXPECT_EQ(c.drawingOrigin(), QPoint(2, 0)) << "no more inset than the outer size leaves";
    // The view was attached before setBorder, so this count covers both calls: together they
    // report a single change of geometry.
    EXPECT_EQ(view.geometry, 1);

    // Given only an outer size, the canvas derives the drawing area by taking the border off both
    // sides: 516 - 2 * 2 = 512.
    ASSERT_TRUE(c.setOuterSize(QSize(516, 516)));
    EXPECT_EQ(c.drawingSize(), QSize(512, 512));
    EXPECT_EQ(c.drawingOrigin(), QPoint(2, 2));
    c.setPixel(7, 7, Ink);
    const int geometry = view.geometry;
    EXPECT_TRUE(c.setOuterSize(QSize(516, 516)));
    EXPECT_EQ(c.pixel(7, 7), Ink) << "the size it already has changes nothing";
    EXPECT_EQ(view.geometry, geometry);
    c.setView(nullptr);
}

struct RefusedSize {
    const char* name;
    QSize drawing;
};
// googletest prints a parameter through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const RefusedSize& r) { return os << r.name; }

class CanvasRefusedSize : public Canvas, public ::testing::WithParamInterface<RefusedSize> {};

TEST_P(CanvasRefusedSize, LeavesThePictureAsItWas) {
    c.setPixel(3, 3, Ink);
    // The outer size is valid in its relation to the drawing area, 4 larger each way, so the
    // refusal comes from the drawing area's limits. Neither size may change, and the dot must
    // survive.
    EXPECT_FALSE(c.setSizes(GetParam().drawing + QSize(4, 4), GetParam().drawing));
    EXPECT_EQ(c.outerSize(), QSize(40, 30));
    EXPECT_EQ(c.drawingSize(), QSize(40, 30));
    EXPECT_EQ(c.pixel(3, 3), Ink);
}

// The first case is one pixel high, so only its side can be at fault; the second has 8000 * 8001 =
// 64,008,000 pixels.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheEditorLimit, CanvasRefusedSize,
    ::testing::Values(RefusedSize{"a_side_too_long", QSize(vx::EditorPictureMaxSide + 1, 1)},
                      RefusedSize{"too_many_pixels", QSize(8000, 8001)}),
    vxtest::PrintedName());

TEST_F(Canvas, TheLargestEditorPictureCanBeMade) {
    ASSERT_TRUE(c.setSizes(QSize(7804, 5372), QSize(7800, 5368)));
    EXPECT_EQ(c.drawingSize(), QSize(7800, 5368));
}

TEST_F(Canvas, PointIsMinusOneOutsideTheDrawingAreaWhereWritesChangeNothing) {
    c.setPixel(39, 0, Ink);
    EXPECT_EQ(c.Point(39, 0), Ink) << "the last column";
    EXPECT_EQ(c.Point(40, 0), -1) << "one beyond";
    EXPECT_EQ(c.Point(0, -1), -1);
    // Red appears nowhere else in this picture, so the scan below also finds a write that missed
    // the clipping and landed in another row.
    c.PSet(40, 0, Red);
    c.setPixel(-1, 0, Red);
    c.Line(40, 0, 60, 0, Red);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_NE(c.pixel(x, y), Red) << x << "," << y;
}

struct RoundingCase {
    const char* name;
    PixelRounding rounding;
    double x;
    int pixel;
};
std::ostream& operator<<(std::ostream& os, const RoundingCase& r) { return os << r.name; }

class CanvasRounding : public Canvas, public ::testing::WithParamInterface<RoundingCase> {};

// A half shows the difference: 2.5 goes to 3 with HalfUp and to 2 with HalfEven, while 3.5 goes to
// 4 with both. Point has to round as PSet does, or it would read a neighbouring pixel.
TEST_P(CanvasRounding, PutsADotOnThePixelOfItsRule) {
    const RoundingCase& r = GetParam();
    c.setRounding(r.rounding);
    c.PSet(r.x, 5, Red);
    EXPECT_EQ(c.pixel(r.pixel, 5), Red);
    EXPECT_EQ(c.Point(r.x, 5), Red);
    int lit = 0;
    // The pen is still at its starting width of 1, so exactly one pixel of the row may be lit.
    for (int x = 0; x < 40; ++x) lit += c.pixel(x, 5) == Red;
    EXPECT_EQ(lit, 1);
}

INSTANTIATE_TEST_SUITE_P(Halves, CanvasRounding,
                         ::testing::Values(RoundingCase{"up_2_5", PixelRounding::HalfUp, 2.5, 3},
                                           RoundingCase{"even_2_5", PixelRounding::HalfEven, 2.5, 2},
                                           RoundingCase{"up_3_5", PixelRounding::HalfUp, 3.5, 4},
                                           RoundingCase{"even_3_5", PixelRounding::HalfEven, 3.5, 4},
                                           RoundingCase{"even_2_6", PixelRounding::HalfEven, 2.6, 3}),
                         vxtest::PrintedName());

TEST_F(Canvas, ACircleOfRadiusZeroIsOneDotOfThePensWidth) {
    for (const int width : {1, 5}) {
        // A fresh canvas of the same size and back colour holds the expected dot, so the whole
        // images can be compared; the Cls on the other canvas removes the dot of the previous
        // width.
        PictureCanvas dot;
        ASSERT_TRUE(dot.setOuterSize(QSize(40, 30)));
        dot.setBackColor(Back);
        dot.setDrawWidth(width);
        dot.PSet(20, 15, Red);
        c.Cls();
        c.setDrawWidth(width);
        c.Circle(20, 15, 0, Red);
        EXPECT_EQ(c.image(), dot.image()) << "width " << width;
    }
}

TEST_F(Canvas, ABatchAsksItsViewForOneRepaint) {
    CountingView view;
    c.setView(&view);
    c.PSet(1, 1);
    c.Line(0, 0, 5, 5);
    EXPECT_EQ(view.changes, 2);
    {
        // While the batch lives, its three drawing calls leave the count at 2; its destructor then
        // reports them as one change, making 3.
        PictureCanvas::Batch batch(c);
        c.PSet(1, 1);
        c.Line(0, 0, 5, 5);
        c.Circle(10, 10, 3);
        EXPECT_EQ(view.changes, 2);
    }
    EXPECT_EQ(view.changes, 3);
    c.Refresh();
    EXPECT_EQ(view.refreshes, 1);
    c.setView(nullptr);
}

TEST_F(Canvas, PlaceAndVisibilityTellTheViewOnlyWhenTheyChange) {
    CountingView view;
    c.setView(&view);
    c.setPlace(QPoint(4096, 0));
    c.setPlace(QPoint(4096, 0));
    EXPECT_EQ(c.place(), QPoint(4096, 0));
    c.setVisible(false);
    c.setVisible(false);
    EXPECT_FALSE(c.Visible());
    // Four calls but two real changes, one of place and one of visibility; repeating a value
    // reports nothing.
    EXPECT_EQ(view.geometry, 2);
    c.setView(nullptr);
}

TEST_F(Canvas, BadPenValuesAreRefused) {
    for (const int width : {0, 32768}) {
        // The refusal shows as runCommand's false result, and the width in force before the call
        // stays.
        EXPECT_FALSE(vx::runCommand([&] { c.setDrawWidth(width); }));
    }
    EXPECT_EQ(c.DrawWidth(), 1);
}

}  // namespace

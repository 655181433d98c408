// The view window's procedures that no visible control reaches, run through their hidden controls or
// called directly: "Center", the short quick save, the hidden sliders, placements, fixed-range and
// outline selections, the quad fragment and the borrowed slider handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "files/ProjectFile.h"
#include "support/FileHelpers.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Puts known records into the program's one model store or known values into controls, calls a
// window procedure or fires a handler, and reads the result back from the store, the captions, the
// messages kept by the fake or the redraw count. The helpers write straight to the store that the
// windows work on, so nothing has to be passed between them. Many checks pair a record that must
// change with a neighbour just out of reach that must not. Order matters: windows and the shaded
// context are made before redraws are counted or pixels are read.
struct HiddenViewProcedures : ViewWindowFixture {
    // The base set-up must come first. A failed assertion here keeps the test body from running,
    // so no test goes on without a program folder.
    void SetUp() override {
        ViewWindowFixture::SetUp();
        ASSERT_TRUE(EnsureProgramFolder());
    }
    static ModelStore& store() { return program().store; }
    // Parts 0 and 1 with `faces` faces and `points` points, every value distinct and with two decimals.
    static void layParts(int faces, int points) {
        for (int s = 0; s < 2; ++s) {
            PartHeader& h = store().header(s);
            h.maxfaces = static_cast<int16_t>(faces);
            h.minfaces = 1;
            h.maxpoints = static_cast<int16_t>(points);
            h.minpoints = 1;
            for (int f = 1; f <= faces; ++f) {
                FaceRecord& r = store().face(s, f);
                // Part 0, face 1 starts at 0 + 10 + 0 + 0.25 = 10.25; part 1, face 4 ends at 1000
                // + 40 + 8 + 0.25 = 1048.25.
                for (int i = 0; i < 9; ++i) r.CornerCoords[i] = s * 1000 + f * 10 + i + 0.25;
                r.corner1pt = f;
                r.corner2pt = f + 1;
                // Adding s makes the parts differ here too: face 1 has corners 1 2 3 in part 0 and
                // 1 2 4 in part 1.
                r.corner3pt = f + 2 + s;
            }
            for (int i = 1; i <= points; ++i) {
                store().point(s, i).X = i + 0.5;
                store().point(s, i).Y = -i - s;
                store().point(s, i).Z = 0.75;
            }
        }
    }
};

TEST_F(HiddenViewProcedures, CenterMovesEveryRecordOfTheCurrentPartAndPressingItRunsNothing) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text5->setText("10");
    pe.Text9->setText("20");
    pe.Text3->setText("30");
    // With the target 10, 20, 30, point 1 at 1, 2, 3 has to move by 9, 18, 27. The last possible
    // point starts at zero, so it ends up holding that shift itself, and shows that the move runs
    // to the end of the array.
    store().point(0, 1) = PointRecord{1, 2, 3};
    store().point(0, MaxPointNumber) = PointRecord{0, 0, 0};
    const PointRecord other = store().point(1, 1);

    view().PressCenterButton();
    EXPECT_EQ(store().point(0, 1).X, 1) << "the button has no click command";

    // The move hangs on the mouse-down handler, which a press does not reach, so the handler is
    // called directly.
    view().Command1->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(store().point(0, 1).X, 10);
    EXPECT_EQ(store().point(0, 1).Z, 30);
    EXPECT_EQ(store().point(0, MaxPointNumber).X, 9);
    EXPECT_EQ(store().point(0, MaxPointNumber).Y, 18);
    EXPECT_EQ(store().point(0, MaxPointNumber).Z, 27);
    EXPECT_EQ(store().point(1, 1).X, other.X);
}

TEST_F(HiddenViewProcedures, ShortQuickSaveComesBackAndLeavesTheSlidersAlone) {
    layParts(4, 6);
    // Copies the expected records out before the store is spoiled below.
    auto saved = std::make_unique<ModelStore>();
    for (int s = 0; s < 2; ++s) {
        for (int f = 1; f <= 4; ++f) saved->face(s, f) = store().face(s, f);
        for (int i = 1; i <= 6; ++i) saved->point(s, i) = store().point(s, i);
    }
    view().Command3->press();
    ASSERT_TRUE(fake.messages.shown.empty());
    const std::string written = contentsOf(QuickSavePath()).toStdString();
    // Point counts come before face counts. Each face then takes three lines of corner coordinates
    // and one of corner point numbers.
    const std::string head = ZonedNumbers({6, 1}) + "\r\n" + ZonedNumbers({4, 1}) +
                             "\r\n10.25 11.25 12.25\r\n13.25 14.25 15.25\r\n16.25 17.25 18.25\r\n1 2 3\r\n";
    EXPECT_EQ(written.substr(0, head.size()), head);
    const std::string tail = "6.5 -7 0.75\r\n";  // point 6 of part 1 ends the file
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);

    // Lowers the counts to 1 but leaves the higher records in place. Two of those are therefore
    // overwritten by hand, so that the comparison fails unless the load really brings them back.
    layParts(1, 1);
    store().face(0, 3).corner1pt = 99;
    store().point(1, 6).X = -1;
    ViewOptionsWindow& vo = options();
    // Read after the counts were lowered and before the load, so a load that fitted the sliders to
    // the new counts would show up in the last three checks.
    const int faceEnd = vo.HScroll5->Value(), faceStart = vo.HScroll7->Value();
    const int pointEnd = form<PreciseEditWindow>().HScroll25->Value();
    RedrawCounter redraws;
    view().Command4->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(redraws.take(), 1);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(store().header(s).maxfaces, 4);
        EXPECT_EQ(store().header(s).maxpoints, 6);
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(store().face(s, f).corner3pt, saved->face(s, f).corner3pt);
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(store().face(s, f).CornerCoords[i], saved->face(s, f).CornerCoords[i]);
        }
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(store().point(s, i).X, saved->point(s, i).X);
            EXPECT_EQ(store().point(s, i).Y, saved->point(s, i).Y);
        }
    }
    EXPECT_EQ(vo.HScroll5->Value(), faceEnd);
    EXPECT_EQ(vo.HScroll7->Value(), faceStart);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), pointEnd);
}

TEST_F(HiddenViewProcedures, ShortQuickSaveCountsOutsideTheStoreChangeNothing) {
    struct Case {
        const char* name;
        const char* text;
        // Chooses the expected message: the one for too large a model, or the general read
        // failure.
        bool tooLarge;
    };
    const Case cases[] = {
        {"points above capacity", " 23001  1 \r\n 0  0 \r\n", true},
        {"faces above capacity", " 0  0 \r\n 7701  1 \r\n", true},
        {"a negative count", " -1  0 \r\n 0  0 \r\n", false},
        {"cut short", " 2  1 \r\n 0  0 \r\n 0  0 \r\n 0  0 \r\n1 2 3\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages from the previous case would upset the count of one, and the store is laid
        // afresh so that each case starts from 3 points.
        fake.messages.shown.clear();
        layParts(2, 3);
        const std::string name = QuickSavePath().toStdString();
        writeRaw(QuickSavePath(), QByteArray(c.text));
        view().Command4->press();
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        // A search from the right limited to position 0 can match only at the start, so a result
        // of 0 means the message begins with this text. The reason after the colon is left open.
        if (c.tooLarge)
            EXPECT_EQ(fake.messages.shown[0].text, TooLargeMessage(name));
        else
            EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + name + ": ", 0), 0u);
        // None of the files gives 3 points, so a count stored before the file was rejected would
        // be seen here.
        EXPECT_EQ(store().header(0).maxpoints, 3);
        EXPECT_EQ(store().point(0, 1).X, 1.5);
    }
}

TEST_F(HiddenViewProcedures, HiddenSlidersShowTheirValues) {
    // Asks for the window before the counter exists, so a redraw made while loading it is not
    // counted.
    view();
    RedrawCounter redraws;
    view().HScroll2->setValue(-1200);
    view().HScroll3->setValue(37);
    EXPECT_EQ(view().Text1->Text(), "-1200");
    EXPECT_EQ(view().Text2->Text(), "37");
    EXPECT_EQ(redraws.take(), 2);
}

TEST_F(HiddenViewProcedures, PlacementsPutToolWindowsAtTheirPlacesInTheView3DStep) {
    // Starts away from View 3D, so the switch made by the placement can be seen.
    options().Option1->setValue(true);  // Draw/Edit  Profile
    view().Option7->setVisible(false);
    view().PlaceRevolve();
    EXPECT_TRUE(options().Option4->Value()) << "View 3D";
    EXPECT_EQ(form<RevolveWindow>().Left(), 10);
    EXPECT_EQ(form<RevolveWindow>().Top(), 0);
    EXPECT_TRUE(form<RevolveWindow>().isShown());
    EXPECT_TRUE(view().Option7->isHidden()) << "the edit-mode options are left as they are";

    // View 3D is still chosen from the placement before, so ending in the profile step shows that
    // this one changes the step as well.
    view().PlaceEditProfile();
    EXPECT_TRUE(options().Option1->Value());
    EXPECT_EQ(form<EditProfileWindow>().Top(), 10);

    options().Option1->setValue(true);
    view().PlaceViewOptions();
    EXPECT_TRUE(options().Option1->Value()) << "no View 3D step";
}

TEST_F(HiddenViewProcedures, FixedRangeSelectionsCoverPointsOneTo720OfTheCurrentPart) {
    // Points 1 and 720 are the two ends of the range and start with opposite values, so inverting
    // must change both. Point 721 is set, so inverting or clearing one point too many would reset
    // it.
    store().selection(0, 1) = 0;
    store().selection(0, 720) = 1;
    store().selection(0, 721) = 1;
    view().InvertPointsFixedSlot();
    EXPECT_EQ(store().selection(0, 1), 1);
    EXPECT_EQ(store().selection(0, 720), 0);
    EXPECT_EQ(store().selection(0, 721), 1);
    view().PointsOffFixedSlot();
    EXPECT_EQ(store().selection(0, 1), 0);
    EXPECT_EQ(store().selection(0, 721), 1);
    view().PointsOnFixedSlot();
    EXPECT_EQ(store().selection(0, 720), 1);
}

TEST_F(HiddenViewProcedures, OutlinePicksSelectInsideTheOutlineAndShowItsCentre) {
    options().Option5->setValue(true);  // top view
    ViewWindow& v = view();
    v.SetPickAreaOutline(PickOutline{OutlineRectangle, 100, 300, 40, 60});
    // Clears one point past the range as well, since the checks for 0 below need a known start.
    for (int n = 1; n <= 721; ++n) store().selection(0, n) = 0;
    const double sh = v.Picture1->ScaleHeight();
    // The outline's centre is 100 + 40 / 2 across and 300 + 60 / 2 up, moved by half the scale
    // height and rounded down to whole units.
    const double cx = std::floor(20 + 100 - sh / 2), cy = std::floor(30 + 300 - sh / 2);
    store().point(0, 5) = PointRecord{cx, cy, 0};
    // Only 6 units from the centre, yet left out when 10 is passed: the reach is shorter than the
    // number given.
    store().point(0, 6) = PointRecord{cx + 6, cy, 0};
    // Lies exactly on the centre, so only its number keeps it from being picked.
    store().point(0, 721) = PointRecord{cx, cy, 0};
    v.SelectInPickCircle(10);
    EXPECT_EQ(v.Text3->Text(), NumberText(cx));
    EXPECT_EQ(v.Text9->Text(), NumberText(cy));
    EXPECT_EQ(store().selection(0, 5), 1);
    EXPECT_EQ(store().selection(0, 6), 0);
    EXPECT_EQ(store().selection(0, 721), 0);

    const double px = v.HScroll1->Value(), py = v.VScroll1->Value();
    // Taking the scroll values off here makes the point land at 120, 270 once they are added back.
    // That is 100 + 40 / 2 and 300 - 60 / 2, so this pick measures the height down from 300,
    // unlike the centre above.
    store().point(0, 7) = PointRecord{120 - px, 270 - py, 0};
    v.SelectInPickRectangle();
    EXPECT_EQ(store().selection(0, 7), 1);

    options().Option4->setValue(true);  // View 3D: nothing picked
    // Reset first, or the 1 left by the pick before would hide whether this call selects anything.
    store().selection(0, 7) = 0;
    v.SelectInPickRectangle();
    EXPECT_EQ(store().selection(0, 7), 0);
}

TEST_F(HiddenViewProcedures, QuadFragmentIsTenFacesOfCornerCopiesInRisingGrays) {
    layParts(10, 3);
    // Three different values, so the check on the third translation can tell 7 from the unused 99.
    program().dragDelta[0] = 5;
    program().dragDelta[1] = 7;
    program().dragDelta[2] = 99;
    const ShadedFrame frame = view().RenderShadedQuads(0.5f);
    EXPECT_EQ(frame.viewport[2], 1200);
    EXPECT_EQ(frame.zoom, 0.5f);
    EXPECT_EQ(frame.translate[2], 7) << "dy twice";
    ASSERT_EQ(frame.prims.size(), 1u);
    ASSERT_EQ(frame.prims[0].mode, GlPrimitive::Quads);
    // Ten faces give three vertices each, although the mode is quads. Vertex 29 is thus the last
    // corner of face 10, with z = 100 + 8 + 0.25 = 108.25, and its gray is 0.3 + 9 * 0.01 = 0.39.
    ASSERT_EQ(frame.prims[0].vertices.size(), 30u);
    EXPECT_FLOAT_EQ(frame.prims[0].vertices[0].colour.r, 0.3f);
    EXPECT_FLOAT_EQ(frame.prims[0].vertices[29].colour.g, 0.39f);
    EXPECT_FLOAT_EQ(frame.prims[0].vertices[29].z, 108.25f);
}

// The pixel read takes the 600 x 600 square at the lower-left corner of the shaded picture as it is
// drawn, and leaves the picture as it was.
TEST_F(HiddenViewProcedures, PixelReadTakesTheLowerLeftSquareOfTheShadedPicture) {
    OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
    ViewWindow& v = view();
    EXPECT_TRUE(v.ReadViewPixels().isNull()) << "no context yet";
    v.PrepareShadedContext();
    RedrawView();
    const QImage shown = v.grabShadedView();
    ASSERT_FALSE(shown.isNull());
    const QImage read = v.ReadViewPixels();
    ASSERT_EQ(read.size(), QSize(600, 600));
    // QImage counts rows from the top, so the lower-left square begins 600 rows above the bottom.
    // Converting to the same format leaves only the pixels to compare.
    const QImage corner = shown.copy(0, shown.height() - 600, 600, 600).convertToFormat(read.format());
    EXPECT_TRUE(read == corner);
    // Two blank pictures would also be equal, so a sample of every fifth pixel both ways must find
    // at least two colours.
    std::set<QRgb> colours;
    for (int y = 0; y < 600; y += 5)
        for (int x = 0; x < 600; x += 5) colours.insert(read.pixel(x, y));
    EXPECT_GE(colours.size(), 2u) << "the square holds more than the background";
    EXPECT_TRUE(v.grabShadedView() == shown) << "the read changes nothing";
}

TEST_F(HiddenViewProcedures, BorrowedSliderHandlersDoTheRestOfTheirRow) {
    ViewWindow& v = view();
    // Controls that belong to no window: the handlers write to whatever control they are handed.
    Label target(nullptr, "target");
    TextBox box(nullptr, "box");
    v.CaptionFromValueB(12, target);
    EXPECT_EQ(target.Caption(), "12");
    v.TextFromValueRedrawA(-3, box);
    EXPECT_EQ(box.Text(), "-3");

    // Chosen first so that the handler's switch to Option7 is visible. The value 770 is shown as
    // its share of 7700, which is 0.1.
    v.Option1->setValue(true);
    v.FaceRatioCaption(770, target);
    EXPECT_TRUE(v.Option7->Value());
    EXPECT_EQ(target.Caption(), "0.1");

    v.SectionsFromValue(12, box);
    EXPECT_EQ(form<RevolveWindow>().RevolveSections(), 12);

    // A count of 5 shows that the refused 37 changes nothing; 36 is the highest value accepted.
    store().profileHeader(options().CurrentProfile()).PointCount = 5;
    EXPECT_FALSE(v.ProfilePointCountFromValue(37, target));
    EXPECT_EQ(store().profileHeader(options().CurrentProfile()).PointCount, 5);
    EXPECT_TRUE(v.ProfilePointCountFromValue(36, target));
    EXPECT_EQ(store().profileHeader(options().CurrentProfile()).PointCount, 36);

    // The value is half the width: 25 makes the shape 50 wide, while the text shows 25 itself.
    v.PickSizeAroundPivot(25);
    EXPECT_EQ(v.Shape5->Width(), 50);
    EXPECT_EQ(v.Text1->Text(), "25");
}

}  // namespace

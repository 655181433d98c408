// The extrude window's setting tools and extrude variants through its controls: the fill buttons by
// click, mouse press and keyboard, "Auto Calc Deg" inside the section count, "Clear Settings" with
// the extrudes it runs; the regular-spaced and profile-spaced extrudes and the run of profiles laid
// one per layer with their counts, selectors, faces and view switch, without a revolve under "Auto
// Revolve", and their refusals that leave part, profiles and windows as they were.
#include <QTest>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "support/CaseNames.h"
#include "sweep/ui/ExtrudeWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Shared ground for the tests below: it runs a window procedure by its member pointer, takes
// before-and-after snapshots for the refusals, checks that face corners stay within the point
// count and counts revolves. The variant tests mostly set sliders and texts, run one procedure or
// button, then read the store and the sliders it should have set.
struct ExtrudeToolsWindow : ExtrudeWindowTest {
    // Every face of the part within its count joins points 1 .. maxpoints.
    static void expectFacesWithinPoints(int part) {
        const PartHeader& h = store().header(part);
        // Faces and points are numbered from 1, so the count itself is the last valid index. With
        // maxfaces 0 the loop checks nothing, which is why the tests compare the face count
        // separately.
        for (int f = 1; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store().face(part, f);
            for (int32_t c : {r.corner1pt, r.corner2pt, r.corner3pt}) {
                EXPECT_GE(c, 1) << "face " << f;
                EXPECT_LE(c, h.maxpoints) << "face " << f;
            }
        }
    }

    // What a refused variant must leave: the grid, the part, and the sliders it would set.
    struct Snapshot {
        std::vector<uint64_t> grid, part;
        std::vector<int> sliders;
        // Compares the stored bits and slider states for equality, so a single changed value in
        // the grid, the part or a listed slider makes a refusal test fail.
        bool operator==(const Snapshot& o) const {
            return grid == o.grid && part == o.part && sliders == o.sliders;
        }
    };
    static Snapshot snapshot() {
        std::vector<int> sliders;
        // Value and Max are both kept, because the variants set a slider's range as well as its
        // position and a refusal must leave the two alone.
        for (HScrollBar* s : {rp().HScroll3, rp().HScroll22, rp().HScroll10, pe().HScroll20, pe().HScroll25,
                              options().HScroll5, options().HScroll7})
            sliders.insert(sliders.end(), {s->Value(), s->Max()});
        // The profile view's option goes in as one more number, so a switch to "View 3D" during a
        // refused run also counts as a change.
        sliders.push_back(options().Option1->Value());
        return Snapshot{gridBits(), partBits(0), sliders};
    }

    // The old failure is cleared first so that one run cannot colour the next. The result is false
    // when the command failed. Some refusal tests ignore it and judge by the snapshot alone.
    static bool run(void (ExtrudeWindow::*procedure)()) {
        clearLastCommandFailure();
        return runCommand([procedure] { (ex().*procedure)(); });
    }

    // Counts the revolves that "Auto Revolve" would run.
    static int* countRevolves() {
        // Static, so the handler left on the button needs no capture and the counter outlives the
        // test body. Each call resets the same counter, so a pointer from an earlier call reads
        // the new count.
        static int runs;
        runs = 0;
        // Replaces the button's own handler: a revolve that is asked for gets counted but does not
        // run, so it cannot overwrite the part under test.
        rp().Command15->onClick = [] { ++runs; };
        return &runs;
    }
};

// ---------------------------------------------------------------------------------------------
// Setting tools

struct FillCase {
    // One fill button with the profile field it writes and the text box it takes its amount from,
    // held as member pointers so that one test body serves them all.
    const char* name;
    CommandButton* ExtrudeWindow::*button;
    double ProfilePoint::*field;
    TextBox* ExtrudeWindow::*amount;
    bool onPress;  // answers any mouse button going down, not the keyboard
};
std::ostream& operator<<(std::ostream& os, const FillCase& c) { return os << c.name; }

// The three angle fills share Text5 and the three move fills share Text55. Rotate, MoveX and MoveZ
// answer the mouse press; the other three answer a click.
const FillCase kFills[] = {
    {"Spin", &ExtrudeWindow::Command9, &ProfilePoint::AngleZ, &ExtrudeWindow::Text5, false},
    {"Turn", &ExtrudeWindow::Command15, &ProfilePoint::AngleY, &ExtrudeWindow::Text5, false},
    {"Rotate", &ExtrudeWindow::Command20, &ProfilePoint::AngleX, &ExtrudeWindow::Text5, true},
    {"MoveX", &ExtrudeWindow::Command22, &ProfilePoint::MoveX, &ExtrudeWindow::Text55, true},
    {"MoveY", &ExtrudeWindow::Command34, &ProfilePoint::MoveY, &ExtrudeWindow::Text55, false},
    {"MoveZ", &ExtrudeWindow::Command23, &ProfilePoint::MoveZ, &ExtrudeWindow::Text55, true},
};

struct FillButtons : ExtrudeToolsWindow, ::testing::WithParamInterface<FillCase> {
    // Puts 77 in the field over the whole profile. No amount used below gives 77 at an index from
    // 0 to 12, so a surviving 77 means the fill did not reach that index.
    void mark() {
        for (int k = 0; k <= MaxProfilePoint; ++k) store().profilePoint(k, 2).*GetParam().field = 77;
    }
    double at(int k) { return store().profilePoint(k, 2).*GetParam().field; }
    // True when the field holds amount x k on 0 .. 12 and index 13 kept its value.
    ::testing::AssertionResult filledWith(double amount) {
        // The section count is an inclusive end: 12 sections fill 13 entries, 0 to 12. Exact
        // comparison holds because multiples of 5, 10 and 2.5 this small have no rounding in a
        // double.
        for (int k = 0; k <= 12; ++k)
            if (at(k) != amount * k)
                return ::testing::AssertionFailure() << "index " << k << " holds " << at(k);
        if (at(13) != 77) return ::testing::AssertionFailure() << "index 13 holds " << at(13);
        return ::testing::AssertionSuccess();
    }
};

TEST_P(FillButtons, FillTheirFieldByTheirAmountUpToTheSectionCount) {
    const FillCase& c = GetParam();
    ExtrudeWindow& w = ex();
    // Profile 2 must be current before any button is used, since mark() and at() work on that
    // profile.
    options().HScroll3->setValue(2);
    CommandButton* button = w.*c.button;
    TextBox* amount = w.*c.amount;
    ASSERT_EQ(w.SectionCount(), 12);
    EXPECT_EQ(amount->Text(), c.amount == &ExtrudeWindow::Text5 ? "5" : "10");

    mark();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(filledWith(Val(amount->Text())));

    mark();
    // A right click separates the two kinds of button: the press handlers run on it, while a click
    // handler needs the left button or the keyboard.
    QTest::mouseClick(button, Qt::RightButton);
    if (c.onPress)
        EXPECT_TRUE(filledWith(Val(amount->Text()))) << "any mouse button";
    else
        EXPECT_EQ(at(1), 77) << "a right click is no click";

    mark();
    QTest::keyClick(button, Qt::Key_Space);
    if (c.onPress)
        EXPECT_EQ(at(1), 77) << "the keyboard presses no mouse button";
    else
        EXPECT_TRUE(filledWith(Val(amount->Text())));

    mark();
    amount->setText("abc");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(filledWith(0)) << "an unreadable amount fills zeros";

    amount->setText("2.5");
    w.Check1->setValue(1);
    // The counter is installed after the amount and the check box are set, so it holds just what
    // the following click causes.
    int* extrudes = countExtrudes();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(filledWith(2.5));
    EXPECT_EQ(*extrudes, 1) << "under Auto Extrude";
}

INSTANTIATE_TEST_SUITE_P(All, FillButtons, ::testing::ValuesIn(kFills), PrintedName());

TEST_F(ExtrudeToolsWindow, AutoCalcDegFillsAFullTurnWhenTheSectionCountChanges) {
    ExtrudeWindow& w = ex();
    for (int k = 0; k <= MaxProfilePoint; ++k) store().profilePoint(k, 0).AngleZ = 77;
    w.HScroll24->setValue(5);
    EXPECT_EQ(store().profilePoint(1, 0).AngleZ, 77) << "unchecked, nothing is filled";

    w.Check6->setValue(1);
    // Going through 6 makes the return to 5 a real change of value, as the slider already stood at
    // 5. It also leaves a trace at index 6 that the smaller count must not touch.
    w.HScroll24->setValue(6);
    w.HScroll24->setValue(5);
    // The step is 360 / (count - 1), here 360 / 4 = 90, and index 5 is filled too, giving 450.
    // With a count of 6 the step was 72, hence 6 x 72 = 432 at index 6.
    const double turn[] = {0, 90, 180, 270, 360, 450};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(store().profilePoint(k, 0).AngleZ, turn[k]) << k;
    EXPECT_EQ(store().profilePoint(6, 0).AngleZ, 432) << "index 6 from the count of 6";
    EXPECT_EQ(w.HScroll16->Max(), 4);

    store().profilePoint(1, 0).AngleZ = 77;
    // A count of 0 ends the fill at index 0, so the 77 just put at index 1 stays.
    w.HScroll24->setValue(0);
    EXPECT_EQ(store().profilePoint(0, 0).AngleZ, 0);
    EXPECT_EQ(store().profilePoint(1, 0).AngleZ, 77);

    // One section has no step: nothing is filled, the count is stored and the extrude runs.
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    store().profilePoint(0, 0).AngleZ = 77;
    // With a count of 1 the step would be 360 / (1 - 1), a division by zero, so the fill is
    // skipped while the rest of the change handling goes on.
    w.HScroll24->setValue(1);
    EXPECT_EQ(store().profilePoint(0, 0).AngleZ, 77);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 1);
    EXPECT_EQ(*extrudes, 1);
}

TEST_F(ExtrudeToolsWindow, ClearSettingsResetsTheProfileAndTheSpacingSlider) {
    struct Case {
        const char* name;
        int16_t pointCount;
        int sliderBefore;
        double spacing;  // LayerSpacing afterwards
        int extrudes;    // under Auto Extrude
    };
    // Clearing stores a spacing of 10 and moves the slider to 0. If the slider really moves, its
    // change handler stores 0 over the 10 and runs an extrude of its own, making two. A slider
    // already at 0 raises no change, so the 10 stays and one extrude runs.
    const Case cases[] = {
        {"three points, slider moved from 10", 3, 10, 0, 2},
        {"three points, slider already at 0", 3, 0, 10, 1},
        {"no point, slider moved from 10", 0, 10, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtrudeWindow& w = ex();
        // Auto Extrude is off while the case is set up. The cases share one window, so the sliders
        // and the store still hold what the previous case left.
        w.Check1->setValue(0);
        w.HScroll23->setValue(c.sliderBefore);
        w.HScroll29->setValue(150);  // Mult X of section 0
        ProfileHeader& h = store().profileHeader(0);
        h.PointCount = c.pointCount;
        h.GeneralMoveX = 9;
        // Marks past PointCount + 1 for the largest case, so the end of the cleared range can be
        // seen.
        for (int k = 0; k <= 5; ++k) store().profilePoint(k, 0).MoveY = 7;
        w.Check1->setValue(1);
        int* extrudes = countExtrudes();

        QTest::mouseClick(w.Command33, Qt::LeftButton);
        EXPECT_EQ(*extrudes, c.extrudes);
        EXPECT_EQ(h.LayerSpacing, c.spacing);
        EXPECT_EQ(w.HScroll23->Value(), 0);
        EXPECT_EQ(w.Text30->Text(), "0");
        EXPECT_EQ(store().profilePoint(0, 0).MultX, 1);
        // The clear includes the record at PointCount: with three points index 3 is reset and
        // index 4 keeps 7, and with no point index 0 alone is reset.
        EXPECT_EQ(store().profilePoint(c.pointCount, 0).MoveY, 0);
        EXPECT_EQ(store().profilePoint(c.pointCount + 1, 0).MoveY, 7);
        // The general move is reset when the profile has at least one point; an empty profile
        // keeps its 9.
        EXPECT_EQ(h.GeneralMoveX, c.pointCount >= 1 ? 0 : 9);
        EXPECT_EQ(w.HScroll29->Value(), 150) << "the sliders are not reloaded";
    }
}

// ---------------------------------------------------------------------------------------------
// Extrude variants

struct ExtrudeVariants : ExtrudeToolsWindow {
    void SetUp() override {
        ExtrudeToolsWindow::SetUp();
        view().Picture1->setScaleWidth(801);
    }
};

TEST_F(ExtrudeVariants, RegularSpacedExtrudeLaysCountsAndJoinsItsCopies) {
    ExtrudeWindow& w = ex();
    options().HScroll3->setValue(5);
    profile({{10, 0, 20}, {30, 0, 40}, {50, 0, 60}}, 5);
    rp().Text33->setText("0");
    rp().Text34->setText("1");
    // The slider gives the last copy's index, so 2 means copies 0, 1 and 2, and three points in
    // three copies make the 9 points expected below.
    w.HScroll1->setValue(2);   // the last copy
    w.HScroll3->setValue(10);  // the spacing
    ASSERT_TRUE(options().Option1->Value());

    ASSERT_TRUE(run(&ExtrudeWindow::ExtrudeRegularSpacedY));
    // A live reference into the store: the same h is read again after the later runs in this test.
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 9) << "every stored point is counted";
    EXPECT_EQ(h.minpoints, 0);
    EXPECT_EQ(store().profilePoint(0, 1).Z, 10);
    EXPECT_EQ(store().point(0, 4).X, 20);
    EXPECT_EQ(pe().HScroll25->Value(), 9);
    EXPECT_EQ(pe().HScroll25->Max(), 9);
    EXPECT_EQ(pe().HScroll20->Max(), 9);
    // An open grid gives two faces per cell: (3 - 1) x (3 - 1) x 2 = 8.
    EXPECT_EQ(h.maxfaces, 8) << "three rows of three copies";
    EXPECT_EQ(h.minfaces, 0);
    expectFacesWithinPoints(0);
    EXPECT_EQ(options().HScroll5->Value(), 8);
    EXPECT_TRUE(options().Option4->Value()) << "View 3D instead of the profile drawing";
    EXPECT_EQ(options().Label3->Caption(), "faces 8 points 9");

    // The buttons of the hidden frame reach the three axes.
    w.Command11->press();
    // Point 2 belongs to copy 1, so its place 1 x 10 appears in the coordinate of the chosen axis:
    // Z for Command11, X for Command2.
    EXPECT_EQ(store().point(0, 2).Z, 10);
    w.Command2->press();
    EXPECT_EQ(store().point(0, 2).X, 10);

    // No copy: no point and no face.
    w.HScroll1->setValue(-1);
    ASSERT_TRUE(run(&ExtrudeWindow::ExtrudeRegularSpacedY));
    EXPECT_EQ(h.maxpoints, 0);
    EXPECT_EQ(h.maxfaces, 0);
    EXPECT_EQ(pe().HScroll25->Max(), 0);
    EXPECT_EQ(pe().HScroll20->Max(), 0);
}

TEST_F(ExtrudeVariants, RegularSpacedRefusalsChangeNothing) {
    ExtrudeWindow& w = ex();
    profile({{10, 0, 20}, {30, 0, 40}, {50, 0, 60}});
    w.HScroll1->setValue(36);
    // 36 x 1000 = 36000 exceeds 32767, the largest signed 16-bit value, although the spacing and
    // the copy number each fit.
    w.HScroll3->setValue(1000);  // copy 36 would lie at 36000
    Snapshot before = snapshot();
    run(&ExtrudeWindow::ExtrudeRegularSpacedY);
    EXPECT_TRUE(snapshot() == before) << "a place beyond 16 bits";

    // With spacing 10 the farthest copy lies at 360, so the layer end of 40000 is now the one
    // value out of range.
    w.HScroll3->setValue(10);
    rp().Text34->setText("40000");
    // Taken again once the inputs have changed, so that the comparison sees the effects of the run
    // alone.
    before = snapshot();
    EXPECT_FALSE(run(&ExtrudeWindow::ExtrudeRegularSpacedZ));
    EXPECT_TRUE(snapshot() == before) << "a layer end beyond 16 bits";
}

// The parameter chooses between the window's default option and Option4, named Top and Front in
// the test names.
struct ProfileSpaced : ExtrudeVariants, ::testing::WithParamInterface<bool> {};

TEST_P(ProfileSpaced, LaysTheCountedLayersAtTheSpacingProfilesHeights) {
    const bool front = GetParam();
    ExtrudeWindow& w = ex();
    profile({{1, 2, 3}, {4, 5, 6}});
    profile({{0, 0, 0}, {0, 0, 5}, {0, 0, 15}, {0, 0, 40}}, 1);
    w.HScroll22->setValue(3);  // L
    ASSERT_EQ(w.HScroll21->Value(), 1);
    if (front) w.Option4->setValue(true);
    // Point 13 would be the first point of layer 3. Its selection is switched off beforehand so
    // that a layer too many would show by switching it on.
    store().selection(0, 13) = 0;

    w.Command17->press();
    EXPECT_EQ(store().profileHeader(0).PointCount, 4);
    EXPECT_EQ(rp().RevolveSections(), 3);
    EXPECT_EQ(rp().Text6->Text(), "3");
    EXPECT_EQ(rp().LayersLimit(), 3);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 3);
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 12) << "layers 0..2 of four points";
    EXPECT_EQ(store().selection(0, 13), 0) << "no layer 3";
    EXPECT_EQ(pe().HScroll25->Value(), 12);
    EXPECT_EQ(pe().HScroll25->Max(), 12);
    EXPECT_EQ(pe().HScroll20->Max(), 12);
    // With four points a layer, point 5 opens layer 1 and point 9 opens layer 2, so they take
    // heights 5 and 15 from the spacing profile. Its fourth height, 40, is not used.
    const PointRecord& p5 = store().point(0, 5);
    EXPECT_EQ(p5.X, 1);
    // With the front option the profile's Z of 3 becomes the part's Y; otherwise its Y of 2 is
    // kept. The part's Z comes from the spacing profile both ways.
    EXPECT_EQ(p5.Y, front ? 3 : 2);
    EXPECT_EQ(p5.Z, 5);
    EXPECT_EQ(store().point(0, 9).Z, 15);
    // 2 bands x 4 points x 2 faces, less one, is 15. The other variants are expected to give (rows
    // - 1) x (row length - 1) x 2 instead.
    EXPECT_EQ(h.maxfaces, 2 * 4 * 2 - 1);
    expectFacesWithinPoints(0);
    EXPECT_TRUE(options().Option4->Value());
}

INSTANTIATE_TEST_SUITE_P(Options, ProfileSpaced, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Front" : "Top"; });

TEST_F(ExtrudeVariants, LayeredVariantsRunNoRevolveUnderAutoRevolve) {
    ExtrudeWindow& w = ex();
    profile({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
    profile({{0, 0, 0}, {0, 0, 5}, {0, 0, 15}, {0, 0, 40}}, 1);
    rp().Option2->setValue(true);  // "Auto Revolve"
    // Installed after "Auto Revolve" is selected, so anything that choice itself sets off is not
    // counted.
    int* revolves = countRevolves();

    w.HScroll22->setValue(3);
    w.Command17->press();
    EXPECT_EQ(*revolves, 0);
    EXPECT_EQ(rp().LayersLimit(), 3);
    EXPECT_EQ(store().header(0).maxpoints, 12);
    EXPECT_EQ(store().point(0, 5).Z, 5) << "the layers, not a revolve";
    EXPECT_TRUE(rp().Option2->Value()) << "Auto Revolve stays selected";

    w.HScroll1->setValue(1);
    ASSERT_TRUE(run(&ExtrudeWindow::ProfilesToPartLayers));
    EXPECT_EQ(*revolves, 0);
    EXPECT_EQ(rp().LayersLimit(), 1);
    // Layers 0 and 1 take five records each, indices 0 to 4 of a profile with four points.
    EXPECT_EQ(store().header(0).maxpoints, 10);
    EXPECT_TRUE(rp().Option2->Value());

    // The revolve window's own steps still revolve.
    rp().HScroll22->setValue(2);
    // Shows that the counter is alive: without this step the zeros above would also pass if the
    // handler were no longer reached.
    EXPECT_EQ(*revolves, 1);
}

TEST_F(ExtrudeVariants, ProfileSpacedRefusalsChangeNothing) {
    ExtrudeWindow& w = ex();
    profile({{1, 2, 3}, {4, 5, 6}});
    struct Case {
        const char* name;
        int layers, zProfile;
    };
    for (const Case& c :
         {Case{"layers beyond the grid", 37, 1}, Case{"spacing profile beyond the grid", 3, 37}}) {
        SCOPED_TRACE(c.name);
        // Each case sets both sliders, so the second one returns to a valid layer count and the
        // spacing profile is its one bad value.
        w.HScroll22->setValue(c.layers);
        w.HScroll21->setValue(c.zProfile);
        const Snapshot before = snapshot();
        w.Command17->press();
        EXPECT_TRUE(snapshot() == before);
    }
}

TEST_F(ExtrudeVariants, ProfilesLaidOnePerLayer) {
    ExtrudeWindow& w = ex();
    profile({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The layers take the record at PointCount as well, so three points give rows of four. X runs
    // from 1 to 8 across both profiles, which lets the loop below check the laying order by X ==
    // n.
    store().profilePoint(3, 0).X = 4;  // the record after the last point
    profile({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}, 1);
    w.HScroll1->setValue(1);  // the layer end: profiles 0..1
    // Face 100 lies beyond the six faces to be made, so its flag tells whether the switching-on
    // stops at the face count.
    store().face(0, 100).OnFlag = 0;
    w.Check4->setValue(1);  // "Progressive"

    ASSERT_TRUE(run(&ExtrudeWindow::ProfilesToPartLayers));
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 8);
    EXPECT_EQ(h.minpoints, 0);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(store().point(0, n).X, n) << n;
        EXPECT_EQ(store().selection(0, n), 1) << n;
    }
    EXPECT_EQ(pe().HScroll25->Value(), 8);
    EXPECT_EQ(pe().HScroll25->Max(), 8);
    // One less than the point count here, whereas the regular-spaced and profile-spaced extrudes
    // set this range to the full count.
    EXPECT_EQ(pe().HScroll20->Max(), 7);
    EXPECT_EQ(rp().HScroll3->Value(), 1);
    EXPECT_EQ(rp().LayersLimit(), 1);
    EXPECT_EQ(rp().RevolveSections(), 4);
    EXPECT_EQ(h.maxfaces, 6) << "two rows of four points";
    expectFacesWithinPoints(0);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(store().face(0, f).OnFlag, 1) << f;
    EXPECT_EQ(store().face(0, 100).OnFlag, 0) << "Progressive switches on the counted faces only";
    EXPECT_TRUE(options().Option4->Value());

    // From FirstPoint 2 the run starts at profile 2; a point count of 2 leaves the section count.
    profile({{20, 0, 0}, {21, 0, 0}, {22, 0, 0}, {23, 0, 0}}, 2);
    profile({{30, 0, 0}, {31, 0, 0}}, 3);
    store().profileHeader(0).FirstPoint = 2;
    store().profileHeader(0).PointCount = 3;
    w.HScroll1->setValue(3);
    ASSERT_TRUE(run(&ExtrudeWindow::ProfilesToPartLayers));
    EXPECT_EQ(h.maxpoints, 4);
    // Records 2 and 3 of profile 2, then records 0 and 1 of profile 3. Two rows of two points give
    // one cell and so two faces.
    const double xs[] = {22, 23, 30, 31};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(store().point(0, n).X, xs[n - 1]) << n;
    EXPECT_EQ(h.maxfaces, 2);
    expectFacesWithinPoints(0);

    store().profileHeader(0).FirstPoint = 0;
    store().profileHeader(0).PointCount = 2;
    // 9 is a marker: had the run set the section count from two points as it did from three, it
    // would read 3.
    rp().HScroll10->setValue(9);
    w.HScroll1->setValue(0);
    ASSERT_TRUE(run(&ExtrudeWindow::ProfilesToPartLayers));
    EXPECT_EQ(rp().RevolveSections(), 9);
    // One layer of records 0 to 2; a single row has no neighbour to join, so no face arises.
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.maxfaces, 0) << "one row";
}

TEST_F(ExtrudeVariants, ProfilesToLayersEndsAtALayerEndTheRevolveWindowCannotTake) {
    ExtrudeWindow& w = ex();
    profile({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The slider's starting value of 100 is itself the refused layer end, so the test depends on
    // this default.
    ASSERT_EQ(w.HScroll1->Value(), 100);
    Snapshot before = snapshot();
    EXPECT_FALSE(run(&ExtrudeWindow::ProfilesToPartLayers));
    EXPECT_TRUE(snapshot() == before);

    // The layer end is made valid first, so the negative FirstPoint is the one thing left to stop
    // the run.
    w.HScroll1->setValue(1);
    store().profileHeader(0).FirstPoint = -1;  // only a file can give it
    before = snapshot();
    run(&ExtrudeWindow::ProfilesToPartLayers);
    EXPECT_TRUE(snapshot() == before);
}

}  // namespace
}  // namespace vxtest

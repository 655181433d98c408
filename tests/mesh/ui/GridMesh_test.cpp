// The "Create Grid" frame of the Create mesh window and its temp slot buttons: the grid's points,
// faces, counters and the selectors it resets, its sliders and "Auto Create", the sizes it refuses,
// and keeping a part aside in slot 2.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/PartFixture.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "support/UiTestSupport.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

struct GridWindow : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        program().meshPointCounter = 1;
        program().triangulationStart = 1;
        // The wireframe top view keeps the redraws cheap.
        form<ViewOptionsWindow>().Option5->setValue(true);
    }

    static CreateMeshWindow& window() { return form<CreateMeshWindow>(); }
    static ViewOptionsWindow& options() { return form<ViewOptionsWindow>(); }
    static RevolveWindow& revolve() { return form<RevolveWindow>(); }
    static const PartHeader& header(int part = 0) { return store().header(part); }
    static XYZ pointOf(int n, int part = 0) {
        const PointRecord& r = store().point(part, n);
        return {r.X, r.Y, r.Z};
    }
    static void grid() { window().Command3->press(); }

    // The "Grid" page shown with an X Dir "Offset" the model has no room for and "Auto Create"
    // ticked: every grid that X Dir "Ampl  " (returned) runs is refused. `gridRuns` counts "Grid".
    static constexpr const char* OffsetRefusedText =
        "The X Dir \"Offset\" is too large for the grid. Nothing was changed.";
    int gridRuns = 0;
    QScrollBar* refusedGridPage() {
        CreateMeshWindow& w = window();
        w.showForm();
        w.HScroll16->setValue(1);  // the "Grid" page
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.frameWidget()));
        w.Text27->setText("1e10");
        w.HScroll17->setValue(-100);
        w.Check3->setValue(1);
        const Handler original = w.Command3->onClick;
        w.Command3->onClick = [this, original] {
            ++gridRuns;
            original();
        };
        fake.messages.shown.clear();
        return w.HScroll17;
    }

    // The selectors a replaced part of `faces` faces and `points` points leaves.
    static void expectSelectors(int faces, int points) {
        EXPECT_EQ(options().HScroll5->Max(), faces);
        EXPECT_EQ(options().HScroll5->Value(), faces);
        EditGeometryWindow& eg = form<EditGeometryWindow>();
        EXPECT_EQ(eg.HScroll5->Max(), faces);
        EXPECT_EQ(eg.HScroll4->Max(), faces);
        EXPECT_EQ(eg.HScroll4->Value(), faces);
        EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), points);
        EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), points);
        UnfoldWindow& uf = form<UnfoldWindow>();
        for (ScrollBar* s : std::initializer_list<ScrollBar*>{uf.HScroll1, uf.HScroll2, uf.VScroll2})
            EXPECT_EQ(s->Max(), faces) << s->objectName().toStdString();
        EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), faces);
        EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Max(), points);
        EXPECT_EQ(options().Label3->Caption(),
                  "faces " + std::to_string(faces) + " points " + std::to_string(points));
    }
};

TEST_F(GridWindow, StartSettingsBuildTenByTenAtSpacingForty) {
    CreateMeshWindow& w = window();
    EXPECT_EQ(w.Text7->Text(), "10");
    EXPECT_EQ(w.Text27->Text(), "-1");
    EXPECT_EQ(w.Text29->Text(), "1");
    EXPECT_EQ(revolve().RevolveSections(), 31);
    grid();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) ASSERT_EQ(pointOf(1 + 10 * r + c), (XYZ{40.0 * c, 40.0 * r, 10}));
    EXPECT_EQ(revolve().RevolveSections(), 9);
    EXPECT_EQ(revolve().LayersLimit(), 10);
    EXPECT_EQ(header().maxfaces, 179);
    EXPECT_EQ(header().minfaces, 0);
    EXPECT_EQ(header().maxpoints, 100);
    EXPECT_EQ(program().meshPointCounter, 101);
    EXPECT_EQ(store().face(0, 1).corner1pt, 1);
    EXPECT_EQ(store().face(0, 1).corner3pt, 11);
    EXPECT_EQ(store().face(0, 1).CornerCoords[6], 0) << "corner copies refreshed: point 11 at y 40";
    EXPECT_EQ(store().face(0, 1).CornerCoords[7], 40);
    expectSelectors(179, 100);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_EQ(pe.HScroll5->Max(), 119);
    EXPECT_EQ(pe.HScroll5->Value(), 10);
    EXPECT_EQ(pe.Text6->Text(), "10");
    // The revolve window's handlers carried the layout on.
    EXPECT_EQ(store().profileHeader(0).PtsPerLayerMinus1, 9);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 10);
    EXPECT_EQ(header().PtsPerLayerMinus1, 9);
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll11->Value(), 10);
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll2->Value(), 7);
}

TEST_F(GridWindow, MultiplierSlidersShowHundredthsAndStoreInTheirRecords) {
    CreateMeshWindow& w = window();
    w.HScroll36->setValue(3);  // "Layer"
    w.HScroll27->setValue(5);  // first "Profile #"
    w.HScroll28->setValue(150);
    EXPECT_EQ(w.Text32->Text(), "1.5");
    EXPECT_EQ(store().profilePoint(3, 5).AdditiveMult1Z, 1.5);
    for (int c = 0; c < 10; ++c) store().profilePoint(c, 5).Z = 100 + c;
    grid();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            ASSERT_DOUBLE_EQ(pointOf(1 + 10 * r + c).z, r == 3 ? 10 + 1.5 * (100 + c) : 10) << r << " " << c;

    // The other three store where their own frame points; moving the index only selects.
    w.HScroll35->setValue(4);  // "Section"
    w.HScroll30->setValue(6);
    w.HScroll32->setValue(7);
    w.HScroll34->setValue(8);
    w.HScroll29->setValue(-25);
    w.HScroll31->setValue(1000);
    w.HScroll33->setValue(7);
    EXPECT_EQ(w.Text33->Text(), "-0.25");
    EXPECT_EQ(w.Text35->Text(), "10");
    EXPECT_EQ(w.Text37->Text(), "0.07");
    EXPECT_EQ(store().profilePoint(4, 6).AdditiveMult2Z, -0.25);
    EXPECT_EQ(store().profilePoint(3, 7).AdditiveMult1X, 10);
    EXPECT_EQ(store().profilePoint(4, 8).AdditiveMult2Y, 0.07);
    w.HScroll36->setValue(0);
    EXPECT_EQ(w.HScroll28->Value(), 150) << "the slider does not move to the newly selected record";
    EXPECT_EQ(store().profilePoint(0, 5).AdditiveMult1Z, 0);
}

TEST_F(GridWindow, GeneralMultipliersComeFromTheirBoxesCrosswise) {
    CreateMeshWindow& w = window();
    w.Text7->setText("4");
    w.Text3->setText("3");
    w.HScroll32->setValue(2);  // gX
    w.HScroll34->setValue(9);  // gY
    w.Text35->setText("0.5");  // mX, typed: the stored field is not read
    w.Text37->setText("3");    // mY
    for (int k = 0; k < 5; ++k) {
        store().profilePoint(k, 2).Z = 100 + k;
        store().profilePoint(k, 9).Z = 1000 + k;
    }
    grid();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(pointOf(1 + 4 * r + c).z, 10 + 3 * (100 + r) + 0.5 * (1000 + c))
                << r << " " << c;
}

TEST_F(GridWindow, TypedBoxBeatsItsSlider) {
    CreateMeshWindow& w = window();
    w.Text7->setText("12");
    grid();
    EXPECT_EQ(w.HScroll12->Value(), 10);
    EXPECT_EQ(header().maxpoints, 120);
    EXPECT_EQ(revolve().RevolveSections(), 11);
    EXPECT_EQ(pointOf(12), (XYZ{440, 0, 10}));
    EXPECT_EQ(pointOf(13), (XYZ{0, 40, 10}));
    w.HScroll12->setValue(5);
    EXPECT_EQ(w.Text7->Text(), "5") << "the slider's next move writes the box again";
}

TEST_F(GridWindow, AutoCreateRebuildsOnEverySliderChangeOnlyWhileTicked) {
    CreateMeshWindow& w = window();
    int runs = 0;
    const Handler original = w.Command3->onClick;
    w.Command3->onClick = [&runs, original] {
        ++runs;
        original();
    };
    w.HScroll17->setValue(5);
    w.HScroll2->setValue(50);
    w.HScroll28->setValue(20);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(w.Text24->Text(), "5");
    EXPECT_EQ(header().maxpoints, 0) << "nothing was built";

    w.Check3->setValue(1);
    EXPECT_EQ(runs, 0) << "ticking the box builds nothing by itself";
    for (HScrollBar* s : {w.HScroll12, w.HScroll13, w.HScroll14, w.HScroll15, w.HScroll17, w.HScroll18,
                          w.HScroll19, w.HScroll20, w.HScroll21, w.HScroll22, w.HScroll23, w.HScroll24,
                          w.HScroll25, w.HScroll26, w.HScroll36, w.HScroll27, w.HScroll28, w.HScroll32,
                          w.HScroll31, w.HScroll35, w.HScroll30, w.HScroll29, w.HScroll34, w.HScroll33}) {
        const int before = runs;
        s->setValue(s->Value() == s->Max() ? s->Value() - 1 : s->Value() + 1);
        EXPECT_EQ(runs, before + 1) << s->objectName().toStdString();
    }
    w.HScroll12->setValue(10);
    w.HScroll13->setValue(10);
    w.HScroll17->setValue(0);
    w.HScroll18->setValue(0);
    w.HScroll19->setValue(0);
    w.HScroll22->setValue(0);
    w.HScroll23->setValue(0);
    w.HScroll24->setValue(0);
    const int before = runs;
    w.HScroll2->setValue(70);  // "Elevation"
    EXPECT_EQ(runs, before + 1);
    EXPECT_EQ(header().maxpoints, 100);
    EXPECT_DOUBLE_EQ(pointOf(1).z, 70);
}

const std::string GridSizeRefusedText =
    "\"Grid\" lays 4 to 37 points a row (\"units X dir\") in 2 to 36 rows (\"units Y dir\"). Nothing was "
    "changed.";

struct SizeCase {
    std::string name;
    const char* nx;
    const char* ny;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

struct GridRefusals : GridWindow, ::testing::WithParamInterface<SizeCase> {};

TEST_P(GridRefusals, LeaveEverythingAsItWas) {
    CreateMeshWindow& w = window();
    grid();  // a 10 x 10 grid to keep
    w.Text7->setText(GetParam().nx);
    w.Text3->setText(GetParam().ny);
    w.HScroll2->setValue(99);
    const long redraws = RedrawCount();
    grid();
    ASSERT_EQ(fake.messages.shown.size(), 1u) << "the refusal says so";
    EXPECT_EQ(fake.messages.shown[0].text, GridSizeRefusedText);
    EXPECT_EQ(RedrawCount(), redraws);
    EXPECT_EQ(pointOf(1), (XYZ{0, 0, 10}));
    EXPECT_EQ(pointOf(100), (XYZ{360, 360, 10}));
    EXPECT_EQ(pointOf(101), (XYZ{1, 1, 1}));
    EXPECT_EQ(header().maxfaces, 179);
    EXPECT_EQ(header().maxpoints, 100);
    EXPECT_EQ(program().meshPointCounter, 101);
    EXPECT_EQ(revolve().RevolveSections(), 9);
    EXPECT_EQ(revolve().LayersLimit(), 10);
    expectSelectors(179, 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridRefusals,
                         ::testing::Values(SizeCase{"3 per row", "3", "10"},
                                           SizeCase{"38 per row", "38", "10"}, SizeCase{"no rows", "10", "0"},
                                           SizeCase{"one row gives no face", "10", "1"},
                                           SizeCase{"37 rows", "10", "37"},
                                           SizeCase{"unreadable rows", "ten", "abc"}),
                         PrintedName());

// With "Auto Create" ticked a dragged thumb runs "Grid" at every value it passes; a refused grid is
// said once a drag, and again by the next drag or an arrow's click.
TEST_F(GridWindow, ADraggedSliderSaysARefusalOnce) {
    QScrollBar* bar = refusedGridPage();
    ASSERT_TRUE(dragThumb(bar, QPoint(1, 0), 4));
    EXPECT_GE(gridRuns, 3) << "the thumb passed several values";
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, OffsetRefusedText);
    ASSERT_TRUE(dragThumb(bar, QPoint(-1, 0), 4));
    EXPECT_EQ(fake.messages.shown.size(), 2u) << "a new drag says it again";
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(fake.messages.shown.size(), 3u) << "an arrow's click is a change of its own";
    EXPECT_EQ(header().maxpoints, 0) << "nothing was built";
}

// A drag whose release never reaches the bar (a box opened during the drag took it) leaves Qt's thumb
// down. A refusal that no drag started is said every time afterwards: by "Grid" with or without
// "Auto Create", a key on a grid slider or an arrow of the bar; a new drag says its own once.
TEST_F(GridWindow, ARefusalAfterADragLeftDownIsSaidEveryTime) {
    CreateMeshWindow& w = window();
    QScrollBar* bar = refusedGridPage();
    ASSERT_TRUE(dragThumbLeftDown(bar, QPoint(1, 0), 4));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    ASSERT_TRUE(bar->isSliderDown()) << "no release came";

    const auto click = [](QWidget* on, QPoint at = QPoint()) {
        QTest::mouseClick(on, Qt::LeftButton, {}, at);
    };
    const struct {
        const char* name;
        bool autoCreate;
        std::function<void()> act;
    } refusals[] = {
        {"\"Grid\"", true, [&] { click(w.Command3); }},
        {"\"Grid\" again", true, [&] { click(w.Command3); }},
        {"\"Grid\" without \"Auto Create\"", false, [&] { click(w.Command3); }},
        {"a key on the dragged bar", true, [&] { QTest::keyClick(bar, Qt::Key_Right); }},
        {"a key on X Dir \"Tilt\"", true, [&] { QTest::keyClick(w.HScroll18, Qt::Key_Right); }},
        {"the arrow of the dragged bar", true,
         [&] { click(bar, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center()); }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        w.Check3->setValue(r.autoCreate ? 1 : 0);
        const size_t before = fake.messages.shown.size();
        r.act();
        ASSERT_EQ(fake.messages.shown.size(), before + 1);
        EXPECT_EQ(fake.messages.shown.back().text, OffsetRefusedText);
    }
    EXPECT_FALSE(bar->isSliderDown()) << "the arrow's press ended the drag left down";

    ASSERT_TRUE(dragThumb(bar, QPoint(-1, 0), 4));
    EXPECT_EQ(fake.messages.shown.size(), std::size(refusals) + 2) << "a new drag says it once";
    EXPECT_EQ(header().maxpoints, 0) << "nothing was built";
}

// The program's own message box opens during a drag, and the user lets go of the mouse button while
// it shows: the box takes that release, so the drag ends where the box opened, and the next refusal
// is said in a box of its own.
struct GridWindowWithBoxes : GridWindow {
    AnsweredMessageBoxes boxes;
    void SetUp() override {
        GridWindow::SetUp();
        Platform services = fake.services();
        services.messages = &boxes;
        setPlatform(services);
    }
};

TEST_F(GridWindowWithBoxes, AMessageBoxOpenedDuringADragEndsTheDrag) {
    CreateMeshWindow& w = window();
    QScrollBar* bar = refusedGridPage();

    // The whole drag goes through the window, as the user's mouse does.
    QWindow* shown = bar->window()->windowHandle();
    ASSERT_NE(shown, nullptr);
    const auto inWindow = [&](QPoint atBar) { return shown->mapFromGlobal(bar->mapToGlobal(atBar)); };
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    letGoOfMouseButtons();
    QTest::mousePress(shown, Qt::LeftButton, {}, inWindow(at));
    ASSERT_TRUE(bar->isSliderDown());
    boxes.whileOpen = [&] { QTest::mouseRelease(shown, Qt::LeftButton, {}, inWindow(at)); };
    for (int i = 0; i < 8 && boxes.said.empty(); ++i) {
        at += QPoint(1, 0);
        QTest::mouseMove(shown, inWindow(at));
    }
    ASSERT_EQ(boxes.said.size(), 1u);
    EXPECT_FALSE(bar->isSliderDown()) << "the box took the mouse";
    const int ranInDrag = gridRuns;
    QTest::mouseMove(shown, inWindow(at + QPoint(3, 0)));
    EXPECT_EQ(gridRuns, ranInDrag) << "the mouse moves no thumb";

    QTest::mouseClick(w.Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.said.size(), 2u) << "\"Grid\" says its refusal";
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(boxes.said.size(), 3u) << "so does a key on the bar";
    EXPECT_EQ(header().maxpoints, 0) << "nothing was built";
}

// A number typed into a box that the model has no room for refuses the whole grid with a message
// that names the cause: the part, its counts and every selector stay as they were, and no point is
// left at infinity. An offset too large says so while the sizes are 10 x 10; a size beyond any grid
// is the size whatever the offset.
TEST_F(GridWindow, TypedNumbersTheModelHasNoRoomForRefuseTheGrid) {
    CreateMeshWindow& w = window();
    w.showForm();
    w.HScroll16->setValue(1);  // the "Grid" page
    ASSERT_FALSE(w.Frame2->isHidden());
    grid();  // a 10 x 10 grid to keep
    const std::vector<uint64_t> kept = PartBits(store(), 0, 120);
    const std::string overflow =
        "The grid's numbers are too large: its points would not all be finite numbers. Nothing was changed.";
    const std::string offsetX = "The X Dir \"Offset\" is too large for the grid. Nothing was changed.";
    const struct {
        const char* name;
        TextBox* box;
        const char* typed;
        std::string message;
    } cases[] = {{"Y Dir \"Curve\"", w.Text23, "1e308", overflow},
                 {"\"Spacing X\"", w.Text8, "1e308", overflow},
                 {"\"Spacing Y\"", w.Text9, "-1e308", overflow},
                 {"X Dir \"Tilt\"", w.Text25, "1e308", overflow},
                 {"X Dir \"Offset\"", w.Text27, "1e10", offsetX},
                 {"X Dir \"Offset\" at the edge", w.Text27, "999999995", offsetX},
                 {"Y Dir \"Offset\"", w.Text28, "-1e10",
                  "The Y Dir \"Offset\" is too large for the grid. Nothing was changed."},
                 {"\"units X dir\"", w.Text7, "1e10", GridSizeRefusedText},
                 {"\"units Y dir\"", w.Text3, "-1e10", GridSizeRefusedText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string was = c.box->Text();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        fake.messages.shown.clear();
        const long redraws = RedrawCount();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, c.message);
        EXPECT_EQ(PartBits(store(), 0, 120), kept);
        EXPECT_EQ(header().maxfaces, 179);
        EXPECT_EQ(program().meshPointCounter, 101);
        EXPECT_EQ(revolve().RevolveSections(), 9);
        EXPECT_EQ(RedrawCount(), redraws);
        expectSelectors(179, 100);
        c.box->setText(was);
    }
    // A large but finite curve is laid, and so is an offset within reach.
    w.Text23->setText("1e300");
    w.Text27->setText("999999000");
    fake.messages.shown.clear();
    grid();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(pointOf(11).z, 10 + 1e300);
    EXPECT_EQ(pointOf(1).x, 999999001.0 * 40);
}

// A typed fraction in a size or an offset lays a column more than the size rounded alone: the row
// width and the row count come from the points laid, so the counts equal what was made and every
// face names counted points only, one row's points joined to the next row's.
TEST_F(GridWindow, TypedFractionsLayFacesOverThePointsLaid) {
    struct Case {
        const char* name;
        TextBox* box;
        const char* text;
        int perRow;
    };
    CreateMeshWindow& w = window();
    for (const Case& c :
         {Case{"units X dir 4.5", w.Text7, "4.5", 5}, Case{"offset X -0.5", w.Text27, "-0.5", 11}}) {
        SCOPED_TRACE(c.name);
        w.Text7->setText("10");
        w.Text27->setText("-1");
        c.box->setText(c.text);
        grid();
        const int points = c.perRow * 10;
        const int faces = 2 * c.perRow * 9 - 1;
        EXPECT_EQ(header().maxpoints, points);
        EXPECT_EQ(header().maxfaces, faces);
        EXPECT_EQ(program().meshPointCounter, points + 1);
        EXPECT_EQ(revolve().RevolveSections(), c.perRow - 1);
        expectSelectors(faces, points);
        for (int f = 1; f <= faces; ++f) {
            const FaceRecord& r = store().face(0, f);
            for (int k = 0; k < 3; ++k)
                ASSERT_TRUE(r.corner(k) >= 1 && r.corner(k) <= points) << "face " << f;
        }
        // The first quad joins point 1 of row 0 to the first point of row 1, straight above it.
        EXPECT_EQ(store().face(0, 1).corner3pt, c.perRow + 1);
        EXPECT_EQ(pointOf(c.perRow + 1).x, pointOf(1).x);
        EXPECT_EQ(pointOf(c.perRow + 1).y, pointOf(1).y + 40);
    }
}

TEST_F(GridWindow, AutoRevolveLeavesTheGridsPointsStanding) {
    store().profileHeader(0).PointCount = 3;  // a profile the revolve would sweep
    for (int k = 0; k < 3; ++k) store().profilePoint(k, 0).X = 500 + k;
    revolve().Option2->setValue(true);  // "Auto Revolve"
    grid();
    EXPECT_EQ(pointOf(1), (XYZ{0, 0, 10}));
    EXPECT_EQ(pointOf(55), (XYZ{160, 200, 10}));
    EXPECT_EQ(pointOf(100), (XYZ{360, 360, 10}));
    EXPECT_EQ(header().maxpoints, 100);
    EXPECT_EQ(header().maxfaces, 179);
    EXPECT_EQ(revolve().RevolveSections(), 9);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 10) << "the layer limit's other effects run";
    // Outside the grid the revolve window's settings revolve again as before.
    revolve().HScroll10->setValue(5);
    EXPECT_FALSE(pointOf(1) == (XYZ{0, 0, 10})) << "a later section change re-revolves";
}

// ---- The temp slot

struct TempSlot : GridWindow {
    // Part 0 as a 10 x 10 grid with groups, on/off values, selections, a name and texture data.
    static void makeSavedPart() {
        grid();
        ModelStore& s = store();
        for (int f = 1; f <= 179; ++f) {
            s.face(0, f).group = static_cast<int16_t>(f % 7);
            s.face(0, f).OnFlag = static_cast<int16_t>(f % 2);
        }
        for (int n = 1; n <= 100; ++n) {
            s.point(0, n).OnFlag = static_cast<int16_t>(n % 3 == 0);
            s.selection(0, n) = static_cast<int16_t>(n % 2);
        }
        s.header(0).PartName = "saved vase";
    }
    struct Snapshot {
        std::vector<XYZ> points;
        std::vector<int> pointFlags, selections, groups, faceFlags;
        std::vector<Corners> corners;
        std::string name;
    };
    static void expectSame(const Snapshot& a, const Snapshot& b) {
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.pointFlags, b.pointFlags);
        EXPECT_EQ(a.selections, b.selections);
        EXPECT_EQ(a.groups, b.groups);
        EXPECT_EQ(a.faceFlags, b.faceFlags);
        EXPECT_EQ(a.corners, b.corners);
        EXPECT_EQ(a.name, b.name);
    }
    static Snapshot snapshot(int part, int faces, int points) {
        Snapshot s;
        for (int n = 1; n <= points; ++n) s.points.push_back(pointOf(n, part));
        s.pointFlags = pointOnFlagsOf(store(), part, points);
        s.selections = selectionOf(store(), part, points);
        s.groups = faceGroupsOf(store(), part, faces);
        s.faceFlags = faceOnFlagsOf(store(), part, faces);
        for (int f = 1; f <= faces; ++f) s.corners.push_back(corners(part, f));
        s.name = store().header(part).PartName;
        return s;
    }
};

TEST_F(TempSlot, GetFromTempRestoresTheSavedPartButNotItsTextures) {
    CreateMeshWindow& w = window();
    makeSavedPart();
    const Snapshot saved = snapshot(0, 179, 100);
    w.Command11->press();  // "Save to Temp"
    expectSame(snapshot(2, 179, 100), saved);

    w.Text7->setText("5");
    w.Text3->setText("5");
    w.HScroll2->setValue(-30);
    grid();
    ASSERT_EQ(header().maxpoints, 25);
    store().point(0, 4).U = 0.25;  // texture data of the current part
    store().face(0, 9).UvCorner2 = 6;
    store().header(0).UvCount = 12;

    // With "Autopick Pts" ticked, Edit Geometry's face range would pick the points of its faces.
    form<EditGeometryWindow>().Check2->setValue(0);
    w.Command12->press();  // "Get from Temp"
    expectSame(snapshot(0, 179, 100), saved);
    EXPECT_EQ(header().maxfaces, 179);
    EXPECT_EQ(header().maxpoints, 100);
    EXPECT_EQ(header().minfaces, 0);
    EXPECT_EQ(store().point(0, 4).U, 0.25);
    EXPECT_EQ(store().face(0, 9).UvCorner2, 6);
    EXPECT_EQ(header().UvCount, 12);
    EXPECT_EQ(store().face(0, 1).CornerCoords[7], 40) << "corner copies follow the restored points";
    expectSelectors(179, 100);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Value(), 1);
}

TEST_F(TempSlot, SaveToTempMovesNoSliderAndDrawsNothing) {
    makeSavedPart();
    std::vector<int> before;
    const std::vector<ScrollBar*> selectors{options().HScroll5,
                                            options().HScroll7,
                                            form<PreciseEditWindow>().HScroll25,
                                            form<PreciseEditWindow>().HScroll20,
                                            form<EditGeometryWindow>().HScroll4,
                                            form<FaceInfoWindow>().VScroll2,
                                            form<UnfoldWindow>().HScroll1};
    for (ScrollBar* s : selectors) before.push_back(s->Value() * 100000 + s->Max());
    const std::string counts = options().Label3->Caption();
    const long redraws = RedrawCount();
    window().Command11->press();
    std::vector<int> after;
    for (ScrollBar* s : selectors) after.push_back(s->Value() * 100000 + s->Max());
    EXPECT_EQ(after, before);
    EXPECT_EQ(options().Label3->Caption(), counts);
    EXPECT_EQ(RedrawCount(), redraws);
}

TEST_F(TempSlot, GetBeforeAnySaveEmptiesThePartUnderTheSlotsName) {
    makeSavedPart();
    window().Command12->press();
    EXPECT_EQ(header().maxfaces, 0);
    EXPECT_EQ(header().minfaces, 0);
    EXPECT_EQ(header().maxpoints, 0);
    EXPECT_EQ(header().minpoints, 0);
    EXPECT_EQ(header().PartName, "part_2");
    EXPECT_EQ(pointOf(5), (XYZ{160, 0, 10})) << "records above the counts keep their data";
    expectSelectors(0, 0);
}

TEST_F(TempSlot, FaceZeroStaysThePartsOwn) {
    makeSavedPart();  // minfaces 0: face 0 belongs to the part
    store().face(0, 0).corner1pt = 4;
    store().face(2, 0).corner1pt = 77;
    window().Command11->press();
    EXPECT_EQ(store().face(2, 0).corner1pt, 77);
    store().face(0, 0).corner1pt = 5;
    window().Command12->press();
    EXPECT_EQ(header().minfaces, 0);
    EXPECT_EQ(store().face(0, 0).corner1pt, 5);
}

TEST_F(TempSlot, RotationAfterSaveLeavesTheSavedPartAlone) {
    makeSavedPart();
    const Snapshot saved = snapshot(0, 179, 100);
    window().Command11->press();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll20->setValue(1);
    pe.HScroll25->setValue(100);
    for (int n = 1; n <= 100; ++n) store().selection(0, n) = 1;
    pe.RotateCommand(Rotation::Spin, 1);
    pe.RotateCommand(Rotation::Rotate, 1);
    pe.RotateCommand(Rotation::Turn, 2);
    ASSERT_FALSE(pointOf(100) == (XYZ{360, 360, 10})) << "the rotations moved the part";
    EXPECT_EQ(snapshot(2, 179, 100).points, saved.points);
    form<EditGeometryWindow>().Check2->setValue(0);
    window().Command12->press();
    expectSame(snapshot(0, 179, 100), saved);
}

}  // namespace
}  // namespace vxtest

// The Create mesh window: random meshes, meshes from profiles, the triangulation with its counts and
// selectors, the point window, the grid switch and the hidden tools.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

struct CreateMesh : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        // The counter holds the number of the next free point, so 1 stands for an empty mesh. Both
        // values are set after the base set-up, and each test begins with no points counted and
        // the point window starting at 1.
        program().meshPointCounter = 1;
        program().triangulationStart = 1;
    }

    static CreateMeshWindow& window() { return form<CreateMeshWindow>(); }
    static ViewOptionsWindow& options() { return form<ViewOptionsWindow>(); }
    static int16_t counter() { return program().meshPointCounter; }
    static const PartHeader& header(int part) { return store().header(part); }

    static std::vector<XYZ> pointsOf(int part, int count) {
        std::vector<XYZ> v;
        for (int n = 1; n <= count; ++n) {
            const PointRecord& r = store().point(part, n);
            v.push_back({r.X, r.Y, r.Z});
        }
        return v;
    }
    // The point numbers faces 1..maxfaces use.
    static std::set<int> cornersUsed(int part) {
        // The set is ordered, so the tests read the lowest and highest point in use from its two
        // ends. It is empty when the part has no faces, and those ends must not be read then.
        std::set<int> used;
        for (int f = 1; f <= header(part).maxfaces; ++f)
            for (int k = 0; k < 3; ++k) used.insert(store().face(part, f).corner(k));
        return used;
    }
    // Seeded random points, hardly ever three on a circle or a line.
    static std::vector<XYZ> RandomPoints(int count) {
        Random rng;
        rng.seed(5);
        std::vector<XYZ> v;
        for (int i = 0; i < count; ++i) {
            const double x = rng.next() * 600;
            v.push_back({x, rng.next() * 600, 0});
        }
        return v;
    }
    // Profile j: `count` points in a fan, none on a line with two others.
    static void fanProfile(int j, int count, double shift) {
        store().profileHeader(j).PointCount = static_cast<int16_t>(count);
        for (int d = 0; d < count; ++d) {
            ProfilePoint& p = store().profilePoint(d, j);
            p.X = shift + d * 10;
            // The points lie on a parabola, which no straight line meets more than twice. The
            // shift moves a second profile off the first.
            p.Y = d * d * 3 + shift;
            p.Z = j;
        }
    }
    // The counts, selectors and view that a finished command leaves for `faces` faces over `points`.
    static void expectCounts(int part, int faces, int points) {
        // One call covers every place that shows the counts, so a command that updates the header
        // but forgets a slider or the caption fails here.
        EXPECT_EQ(header(part).maxfaces, faces);
        EXPECT_EQ(header(part).maxpoints, points);
        EXPECT_EQ(options().HScroll5->Max(), faces);
        EXPECT_EQ(options().HScroll5->Value(), faces);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        EXPECT_EQ(pe.HScroll25->Max(), points);
        EXPECT_EQ(pe.HScroll25->Value(), points);
        // This slider counts from 1 and keeps a maximum of 1 even for an empty part, whereas
        // HScroll25 above goes down to 0.
        EXPECT_EQ(pe.HScroll20->Max(), std::max(points, 1));
        EXPECT_EQ(pe.HScroll20->Value(), 1);
        EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), faces);
        EXPECT_EQ(options().Label3->Caption(),
                  "faces " + std::to_string(faces) + " points " + std::to_string(points));
    }
};

TEST_F(CreateMesh, LoadsItsDesignValuesAndLimits) {
    CreateMeshWindow& w = window();
    EXPECT_EQ(w.Caption(), "Create mesh/tesselated");
    for (HScrollBar* s : {w.HScroll10, w.HScroll11, w.HScroll36, w.HScroll27, w.HScroll32, w.HScroll35,
                          w.HScroll30, w.HScroll34, w.HScroll12, w.HScroll13})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(w.HScroll1->Max(), 1);
    EXPECT_EQ(w.Text18->Text(), "36") << "the Max slider follows its lowered maximum";
    EXPECT_TRUE(w.Check2->checked());
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_EQ(w.Text20->Text(), "12357974");
    EXPECT_EQ(w.ReadElevationFilter().test, ElevationTest::None);
    // Option4 chooses the distance test and HScroll8 supplies its limit. A negative limit is
    // passed on as it is, although no point can meet it.
    w.Option4->setValue(true);
    w.HScroll8->setValue(-25);
    EXPECT_EQ(w.ReadElevationFilter().test, ElevationTest::Distance);
    EXPECT_EQ(w.ReadElevationFilter().ElevDist, -25);
    EXPECT_EQ(w.Text15->Text(), "-25");
    // isHidden() reports that the widget itself was hidden. A check on visibility would also hold
    // for every child of a window that is not on screen.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Frame7, w.Frame4, w.Frame9, w.Picture4, w.Label5,
                                                           w.Check1, w.Frame2})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

TEST_F(CreateMesh, PartSliderChoosesTheCurrentPartAndTheGridSwitchItsFrame) {
    CreateMeshWindow& w = window();
    // The part slider writes to the view options window, which holds the current part; the other
    // commands of this window then act on that part.
    w.HScroll1->setValue(1);
    EXPECT_EQ(options().CurrentPart(), 1);
    EXPECT_EQ(w.Text1->Text(), "1");
    w.HScroll16->setValue(1);
    EXPECT_FALSE(w.Frame2->isHidden());
    w.HScroll16->setValue(0);
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_EQ(options().CurrentPart(), 1) << "nothing else changes";
}

TEST_F(CreateMesh, RandomMeshRepeatsForOneSeedAndTriangulatesEveryPoint) {
    CreateMeshWindow& w = window();
    w.Command2->press();
    const std::vector<XYZ> first = pointsOf(0, 100);
    const int faces = header(0).maxfaces;
    // The second press takes the same seed from the box, so it must reproduce the points. The face
    // count saved before it is compared afterwards as well.
    w.Command2->press();
    EXPECT_EQ(pointsOf(0, 100), first);
    for (const XYZ& p : first) {
        EXPECT_TRUE(p.x == static_cast<int>(p.x) && p.x >= 1 && p.x <= 630) << p;
        EXPECT_TRUE(p.y == static_cast<int>(p.y) && p.y >= 1 && p.y <= 630) << p;
        EXPECT_EQ(p.z, 10);
    }
    // 100 points fill 1 to 100, which leaves 101 as the next free number.
    EXPECT_EQ(counter(), 101);
    EXPECT_EQ(w.Text41->Text(), "101");
    EXPECT_EQ(program().triangleCount, faces);
    // 100 points with h on the outline give 198 - h faces, so 150 leaves room for a long outline
    // and for points that fall on the same place.
    EXPECT_GT(faces, 150);
    const std::set<int> used = cornersUsed(0);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 100) << "the last point written joins the mesh";
    expectCounts(0, faces, 100);
    EXPECT_TRUE(options().Option5->Value()) << "Top View";
    EXPECT_EQ(w.Label5->Caption(), "Total Triangles " + std::to_string(faces));
}

TEST_F(CreateMesh, RndDrawsASeedThatChangesTheSetAndTheOldSeedRestoresIt) {
    CreateMeshWindow& w = window();
    w.Command2->press();
    const std::vector<XYZ> first = pointsOf(0, 100);
    w.Command9->press();
    const double seed = std::stod(w.Text20->Text());
    // The text must equal its own whole-number form, which rules out decimals and exponents in the
    // seed box.
    EXPECT_EQ(w.Text20->Text(), std::to_string(static_cast<int>(seed)));
    EXPECT_TRUE(seed >= 0 && seed <= 13999) << seed;
    w.Command2->press();
    EXPECT_NE(pointsOf(0, 100), first);
    w.Text20->setText("12357974");
    w.Command2->press();
    EXPECT_EQ(pointsOf(0, 100), first);
}

TEST_F(CreateMesh, PointCountBoxIsRaisedToThreeAndRefusedBeyondWhatATriangulationTakes) {
    CreateMeshWindow& w = window();
    w.Text6->setText("1");
    w.Command2->press();
    EXPECT_EQ(w.Text6->Text(), "3");
    // The raised count is written back to the box and used at once: points 1 to 3 are laid, and 4
    // is next.
    EXPECT_EQ(counter(), 4);
    EXPECT_EQ(header(0).maxpoints, 3);

    // 22998 is one more than a triangulation can take, since three records behind the points are
    // needed for the enclosing triangle.
    for (const char* text : {"22998", "40000"}) {
        SCOPED_TRACE(text);
        const std::vector<XYZ> before = pointsOf(0, 10);
        // The next draw is compared before and after the command, which shows a reseed even though
        // no point was written.
        const double nextDraw = program().rng.peek(0);
        fake.messages.shown.clear();
        w.Text6->setText(text);
        w.Command2->press();
        EXPECT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(pointsOf(0, 10), before);
        EXPECT_EQ(counter(), 4);
        EXPECT_EQ(header(0).maxpoints, 3);
        EXPECT_EQ(program().rng.peek(0), nextDraw) << "the generator is not reseeded";
    }
}

TEST_F(CreateMesh, WithoutATriangulationTheCreatorsKeepThePartsFaces) {
    CreateMeshWindow& w = window();
    // This leaves a triangle count that belongs to part 0. If the command on part 1 used it in
    // place of that part's own face count, the checks below would show the wrong number.
    w.Command2->press();  // part 0 triangulated: TriangleCount is its face count
    ASSERT_GT(program().triangleCount, 5);
    lay(1, {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {5, 20, 0}}, {{2, 1, 3}, {1, 2, 4}, {3, 2, 4}});
    w.HScroll1->setValue(1);
    // With the triangulation off, the command replaces the points but has no new faces to count,
    // so the three faces laid here must survive.
    w.Check2->setValue(0);
    w.Command2->press();
    EXPECT_EQ(header(1).maxfaces, 3) << "not the other part's triangle count";
    EXPECT_EQ(corners(1, 2), (std::array<int, 3>{1, 2, 4}));
    expectCounts(1, 3, 100);
}

// 3900 random points need more faces than a part holds: every limit of the triangulation is checked
// before a point is written, so the mesh is refused whole and the message names the face limit. A
// count the part can hold is laid and triangulated.
TEST_F(CreateMesh, RandomMeshPastTheFaceLimitIsRefusedWhole) {
    CreateMeshWindow& w = window();
    w.Command2->press();
    // The face count of the first mesh is kept so that the refused command can be shown to leave
    // header, sliders and caption as they were.
    const int faces = header(0).maxfaces;
    const std::vector<uint64_t> before = PartBits(store(), 0, 4000);
    const double nextDraw = program().rng.peek(0);
    w.Text6->setText("3900");
    fake.messages.shown.clear();
    w.Command2->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    const std::string& said = fake.messages.shown[0].text;
    EXPECT_NE(said.find("7700 faces"), std::string::npos) << said;
    // The point limit has a message of its own, so its number must not turn up when the faces are
    // what ran out.
    EXPECT_EQ(said.find("22997"), std::string::npos) << "not the point limit: " << said;
    EXPECT_NE(said.find("Nothing was changed"), std::string::npos) << said;
    EXPECT_EQ(PartBits(store(), 0, 4000), before);
    expectCounts(0, faces, 100);
    EXPECT_EQ(counter(), 101);
    EXPECT_EQ(program().rng.peek(0), nextDraw) << "the generator is left as it was";

    w.Text6->setText("500");
    w.Command2->press();
    // The list was not cleared after the refusal, so a size of 1 means the accepted command showed
    // no message.
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    const int laid = header(0).maxfaces;
    // 500 points with h on the outline give 998 - h faces, well above 500.
    EXPECT_GT(laid, 500);
    expectCounts(0, laid, 500);
    const std::set<int> used = cornersUsed(0);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 500);

    // Without "Auto Tesselate" the 3900 points are laid; "Tesselate" then refuses them, names the
    // limit, and leaves the faces and counts as they were.
    w.Check2->setValue(0);
    w.Text6->setText("3900");
    w.Command2->press();
    // The points now number 3900 while the faces are still those of the 500-point mesh, which is
    // the state the refused triangulation must keep.
    expectCounts(0, laid, 3900);
    const std::vector<uint64_t> laidBits = PartBits(store(), 0, 4000);
    w.Command7->press();
    // The second message comes from the triangulation command; laying the points without it raised
    // none.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_NE(fake.messages.shown[1].text.find("7700 faces"), std::string::npos)
        << fake.messages.shown[1].text;
    EXPECT_EQ(PartBits(store(), 0, 4000), laidBits);
    expectCounts(0, laid, 3900);
}

TEST_F(CreateMesh, TesselateOnTooFewPointsMakesNoFaces) {
    CreateMeshWindow& w = window();
    w.Command2->press();
    ASSERT_GT(header(0).maxfaces, 0);
    // This command sets the counter back to 1, so the triangulation that follows works on 1 - 1 =
    // 0 points.
    w.Command5->press();
    EXPECT_EQ(counter(), 1);
    w.Command7->press();
    EXPECT_EQ(program().triangleCount, 0);
    expectCounts(0, 0, 0);
    EXPECT_EQ(w.Label5->Caption(), "Total Triangles 0");
}

TEST_F(CreateMesh, TesselateSwitchesOnWhatItCountsAndNoMore) {
    CreateMeshWindow& w = window();
    lay(0, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {50, 50, 0}}, {});
    for (int n : {1, 6, 9}) {
        store().point(0, n).OnFlag = 0;
        // Point 1 is switched off but stays selected, because a deselected point would be left out
        // of the triangulation. Points 6 and 9 are deselected as well as off.
        store().selection(0, n) = n == 1 ? 1 : 0;
    }
    for (int f : {1, 3}) store().face(0, f).OnFlag = 0;
    // A counter of 5 makes points 1 to 4 count. The fifth laid point is not one of them, and its
    // record is where the first enclosing corner goes.
    program().meshPointCounter = 5;
    w.Command7->press();
    EXPECT_EQ(cornersUsed(0), (std::set<int>{1, 2, 3, 4}));
    expectCounts(0, 2, 4);
    EXPECT_EQ(store().point(0, 1).OnFlag, 1);
    EXPECT_EQ(store().face(0, 1).OnFlag, 1);
    EXPECT_EQ(store().point(0, 9).OnFlag, 0) << "records above the counts keep their values";
    EXPECT_EQ(store().selection(0, 9), 0);
    EXPECT_EQ(store().face(0, 3).OnFlag, 0);
    // Face 1 begins with point 3 at (10, 10, 0), so the first copied coordinate is 10.
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 10) << "corner copies refreshed (face (3, 2, 4))";
}

TEST_F(CreateMesh, TesselateReadsTheElevationChoice) {
    CreateMeshWindow& w = window();
    lay(0, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 500}}, {});
    program().meshPointCounter = 5;
    w.Option2->setValue(true);
    // HScroll6 is the upper end of the range and HScroll7 the lower. The corner at 500 is above
    // 100 and stays out; once the lower end is 200 no height fits, and the part is left without
    // faces.
    w.HScroll6->setValue(100);
    w.Command7->press();
    EXPECT_EQ(cornersUsed(0), (std::set<int>{1, 2, 3})) << "the raised corner is left out";
    w.HScroll7->setValue(200);
    w.Command7->press();
    EXPECT_EQ(header(0).maxfaces, 0) << "min above max";
}

TEST_F(CreateMesh, ProfilesBecomePointsCountedAndTriangulated) {
    CreateMeshWindow& w = window();
    fanProfile(4, 10, 0);
    fanProfile(5, 10, 3);
    w.HScroll11->setValue(4);
    w.HScroll10->setValue(5);
    w.Command4->press();
    EXPECT_EQ(counter(), 21);
    // Index 10 is point 11, the first one of profile 5. With d = 0 it stands at the shift, (3, 3),
    // at height 5.
    EXPECT_EQ(pointsOf(0, 20)[10], (XYZ{3, 3, 5}));
    const std::set<int> used = cornersUsed(0);
    EXPECT_EQ(*used.rbegin(), 20);
    expectCounts(0, program().triangleCount, 20);
    EXPECT_TRUE(options().Option3->Value()) << "Draw Tesselated";

    // Min above Max copies nothing; so do the start-up profiles, which hold no points.
    struct Case {
        const char* name;
        int min, max;
    };
    for (const Case& c : {Case{"min above max", 5, 4}, Case{"start-up profiles", 0, 3}}) {
        SCOPED_TRACE(c.name);
        w.HScroll10->setValue(c.max);
        w.HScroll11->setValue(c.min);
        w.Command4->press();
        // Copying nothing still counts as a finished command: the counter goes back to 1 and the
        // counts of the mesh before it are cleared.
        EXPECT_EQ(counter(), 1);
        expectCounts(0, 0, 0);
    }
}

TEST_F(CreateMesh, ProfileFailureEndsTheCommandWithTheFaceSlidersReset) {
    CreateMeshWindow& w = window();
    fanProfile(7, 37, 0);
    // 37 points fill places 0 to 36 with known values before the count is raised, so the copy runs
    // through real points before it fails.
    store().profileHeader(7).PointCount = 40;  // beyond the grid
    w.HScroll11->setValue(7);
    w.HScroll10->setValue(7);
    form<FaceInfoWindow>().VScroll2->setMax(10);
    // The slider is moved away from 1 so that its return to 1 after the failure can be seen.
    form<FaceInfoWindow>().VScroll2->setValue(5);
    w.Command4->press();
    EXPECT_EQ(counter(), 1) << "ended before the counter was set";
    // Place 36 of the fan is x = 36 * 10 and y = 36 * 36 * 3 = 3888, the last point copied before
    // the failure.
    EXPECT_EQ(pointsOf(0, 37)[36], (XYZ{360, 3888, 7})) << "the points already copied stay";
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Value(), 1);
}

TEST_F(CreateMesh, CounterToolsNameTheNextFreePoint) {
    CreateMeshWindow& w = window();
    lay(0, RandomPoints(50), {});
    w.Command10->press();  // "get pts info"
    EXPECT_EQ(counter(), 51);
    EXPECT_EQ(w.Text41->Text(), "51");
    w.Command7->press();
    EXPECT_EQ(header(0).maxpoints, 50);
    EXPECT_EQ(*cornersUsed(0).rbegin(), 50);

    // A wrong counter is set on purpose, so that the next command has to work it out again from
    // the part's 50 points.
    program().meshPointCounter = 9;
    w.Command6->press();  // "pts=#of obj pts"
    EXPECT_EQ(counter(), 51);
    w.Text16->setText("12.5");
    w.Command8->press();  // "set # of pts"
    EXPECT_EQ(counter(), 12);
    // 40000 does not fit the 16-bit counter, whose largest value is 32767. The counter keeps 12
    // and one message is shown.
    w.Text16->setText("40000");
    w.Command8->press();
    EXPECT_EQ(counter(), 12) << "a number beyond 16 bits is refused";
    EXPECT_EQ(fake.messages.shown.size(), 1u);
}

TEST_F(CreateMesh, PointWindowSelectsAndTriangulatesItsPoints) {
    CreateMeshWindow& w = window();
    lay(0, RandomPoints(30), {});
    // Point 200 lies far outside the window and is selected first, to show that moving the slider
    // clears the rest of the part.
    store().selection(0, 200) = 1;
    w.HScroll37->setValue(10);  // "Total Points"
    EXPECT_EQ(w.Text41->Text(), "10");
    EXPECT_EQ(counter(), 11);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(store().selection(0, n), 1) << n;
    EXPECT_EQ(store().selection(0, 11), 0);
    EXPECT_EQ(store().selection(0, 200), 0);
    w.Command7->press();
    EXPECT_EQ(header(0).maxpoints, 10);
    const std::set<int> used = cornersUsed(0);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 10);

    // The start: the window from the old start to "Total Points" is selected, then the start moves.
    w.HScroll38->setValue(4);
    EXPECT_EQ(w.Text42->Text(), "4");
    EXPECT_EQ(program().triangulationStart, 4);
    EXPECT_EQ(store().selection(0, 1), 1);
    EXPECT_EQ(store().selection(0, 10), 1);
    EXPECT_EQ(store().selection(0, 11), 0);
    // The slider gives a number of points counted from the start, not an end point: 5 points from
    // start 4 are 4 to 8, so 3 and 9 stay deselected.
    w.HScroll37->setValue(5);
    EXPECT_EQ(store().selection(0, 3), 0);
    EXPECT_EQ(store().selection(0, 4), 1);
    EXPECT_EQ(store().selection(0, 8), 1);
    EXPECT_EQ(store().selection(0, 9), 0);
}

TEST_F(CreateMesh, SidedShapeFromTheCounterOrFromPointOne) {
    CreateMeshWindow& w = window();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text5->setText("100");
    pe.Text9->setText("200");
    w.HScroll3->setValue(4);
    w.HScroll4->setValue(10);
    w.HScroll5->setValue(20);
    // The five points take 1 to 5 with the centre last, so the counter becomes 6 and the four
    // sides give four faces around point 5.
    w.Command1->onMouseDown(2, 0, 0, 0);  // right button: from point 1
    EXPECT_EQ(counter(), 6);
    EXPECT_NEAR(store().point(0, 2).Y, 220, 1e-4);
    EXPECT_NEAR(store().point(0, 5).X, 100, 1e-4);
    EXPECT_NEAR(store().point(0, 5).Y, 200, 1e-4);
    EXPECT_EQ(store().point(0, 5).Z, 10);
    expectCounts(0, 4, 5);
    EXPECT_EQ(*cornersUsed(0).rbegin(), 5) << "the centre joins the mesh";

    // From the counter the shape keeps its closing ring point too: it takes 6 to 11, one record
    // more than before, and 12 is next.
    w.Command1->onMouseDown(1, 0, 0, 0);  // left button: from the counter
    EXPECT_EQ(counter(), 12);
    EXPECT_EQ(header(0).maxpoints, 11);

    // A shape that would pass point 23000 is refused with nothing changed.
    w.Text16->setText("22997");
    w.Command8->press();
    fake.messages.shown.clear();
    w.Command1->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(counter(), 22997);
    EXPECT_EQ(header(0).maxpoints, 11);
    EXPECT_EQ(store().point(0, 22997).X, 1);
}

TEST_F(CreateMesh, PadPointsStandAtThreeHundredAndAlwaysTriangulate) {
    CreateMeshWindow& w = window();
    // The pad must triangulate even with this box off, so the face expected after the third click
    // cannot come from the automatic setting.
    w.Check2->setValue(0);
    ViewWindow& view = form<ViewWindow>();
    const int panX = view.HScroll1->Value(), panY = view.VScroll1->Value();
    // The fractions are dropped before the pan is taken off, so 100.7 gives 100 - panX and 50.2
    // gives 50 - panY.
    w.Picture4->mouseDownAt(1, 0, 100.7, 50.2);
    w.Picture4->mouseDownAt(1, 0, 200, 50);
    // Point 3 is deselected before the click that lays it. Unless the click selects it again, only
    // two points would join and there would be no face.
    store().selection(0, 3) = 0;
    w.Picture4->mouseDownAt(1, 0, 150, 130);
    EXPECT_EQ(store().point(0, 1).X, 100 - panX);
    EXPECT_EQ(store().point(0, 1).Y, 50 - panY);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(store().point(0, n).Z, 300);
    EXPECT_EQ(counter(), 4);
    EXPECT_EQ(header(0).maxfaces, 1);
    EXPECT_TRUE(options().Option5->Value());
    w.Picture4->mouseDownAt(2, 0, 10, 10);  // right: point 1 again, counter back to 1
    EXPECT_EQ(store().point(0, 1).X, 10 - panX);
    EXPECT_EQ(counter(), 1);
    w.Picture4->mouseMoveAt(0, 0, 40, 60);
    EXPECT_EQ(view.Shape5->Shape(), ShapeOutline::CircleShape);
    EXPECT_EQ(view.Shape5->Width(), 12);
    // The outline is 12 wide, so its left edge lies 6 before the pointer at 40.
    EXPECT_EQ(view.Shape5->Left(), 34);
    EXPECT_EQ(view.Shape5->Top(), 66);

    // 23001 is one past the last record. The click must be refused without moving the counter, or
    // the next one would start even further out.
    program().meshPointCounter = 23001;
    fake.messages.shown.clear();
    w.Picture4->mouseDownAt(1, 0, 10, 10);
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(counter(), 23001);
}

TEST_F(CreateMesh, ClickedPointsTriangulateWhileAutoTesselateIsChecked) {
    CreateMeshWindow& w = window();
    lay(0, {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}}, {});
    store().selection(0, 3) = 0;  // as the point window may leave a point beyond its window
    // The counter is already one past the clicked point when the window is told of it, so 4 goes
    // with point 3 here and 5 with point 4 below.
    program().meshPointCounter = 4;
    w.AfterMeshPointClicked(3);
    EXPECT_EQ(store().selection(0, 3), 1) << "the laid point joins the triangulation";
    EXPECT_EQ(w.Text41->Text(), "4");
    EXPECT_EQ(header(0).maxfaces, 1);
    EXPECT_EQ(w.Label5->Caption(), "Total Triangles 1");
    w.Check2->setValue(0);
    program().meshPointCounter = 5;
    w.AfterMeshPointClicked(4);
    // With the box off the label shows the number of points instead of triangles, and the face
    // from the earlier click remains.
    EXPECT_EQ(w.Label5->Caption(), "totalpoints; 4");
    EXPECT_EQ(w.Text41->Text(), "5");
    EXPECT_EQ(header(0).maxfaces, 1);
}

TEST_F(CreateMesh, HiddenFaceCountSliderAndNegateShapePoint) {
    CreateMeshWindow& w = window();
    w.HScroll9->setValue(40);
    EXPECT_EQ(w.Text17->Text(), "40");
    // Moving this slider writes the part's face count directly, without a triangulation, and the
    // face sliders of the other windows follow it.
    EXPECT_EQ(header(0).maxfaces, 40);
    EXPECT_EQ(options().HScroll5->Value(), 40);
    EXPECT_EQ(options().HScroll7->Max(), 40);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), 40);

    lay(0, {{1, 2, 3}, {4, 5, 6}, {7, -8, 9}}, {});
    w.NegateShapePoint(3);
    EXPECT_EQ(pointsOf(0, 3)[2], (XYZ{-7, 8, -9}));
    // A number past the store is ignored. The point negated before it must not change back, which
    // a second negation of it would cause.
    w.NegateShapePoint(MaxPointNumber + 1);
    EXPECT_EQ(pointsOf(0, 3)[2], (XYZ{-7, 8, -9}));
}

}  // namespace
}  // namespace vxtest

// The face builder window: caps from its buttons, the end-cap and side-cap sliders, fans and
// triangles, the face count by hand, Face Routing and the closing step that every corner writer runs.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Command.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// The corners layeredPart writes into the face records beyond the count. A record that still
// compares equal to this was not written by the command under test.
const Corners kUntouched{-7, -7, -7};

// The accessors are static so that lambdas without captures, such as those in the case tables, can
// reach the windows. A test lays its own part with layeredPart, because SetUp here only shows the
// form.
struct FaceBuilderWindowTest : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        window().showForm();
    }
    static FaceBuilderWindow& window() { return form<FaceBuilderWindow>(); }
    static ViewOptionsWindow& options() { return form<ViewOptionsWindow>(); }
    static const PartHeader& header() { return store().header(0); }

    // Part 0 as `layers` layers of `sections` + 1 points (point n at x = n), `faces` faces counted
    // from face 0 as the layered builder leaves them, and every other record marked.
    static void layeredPart(int sections, int layers, int faces) {
        RevolveWindow& rp = form<RevolveWindow>();
        // The face builder reads the number of sections and layers from the revolve window's
        // sliders, so these must agree with the points laid below.
        rp.HScroll10->setValue(sections);
        rp.HScroll22->setValue(layers);
        std::vector<XYZ> points;
        // Layers follow each other in one row, numbered from 1. With 4 sections and 4 layers there
        // are 20 points: 1 to 5, 6 to 10, 11 to 15 and 16 to 20. With 0 layers one row of points
        // is still laid.
        for (int n = 1; n <= (sections + 1) * std::max(layers, 1); ++n) points.push_back({double(n), 0, 0});
        layPoints(store(), 0, points);
        // Writes the whole store, not just the counted faces, so a second call within one test
        // wipes what the first one left.
        for (int f = 0; f <= MaxFaceNumber; ++f) {
            FaceRecord& r = store().face(0, f);
            r.corner1pt = r.corner2pt = r.corner3pt = f <= faces ? 1 : -7;
            // Records beyond the count start switched off, so an on value found there later was
            // set by the append.
            r.OnFlag = f <= faces ? 1 : 0;
            r.group = 3;
        }
        PartHeader& h = store().header(0);
        h.maxfaces = static_cast<int16_t>(faces);
        // The closing step sets this to 1. Starting from 0 lets a test tell whether that step ran.
        h.minfaces = 0;
    }
    static std::vector<Corners> facesFrom(int first, int count) {
        std::vector<Corners> v;
        for (int f = first; f < first + count; ++f) v.push_back(corners(0, f));
        return v;
    }
    // What the closing step leaves for a part of `faces` faces.
    static void expectClosed(int faces) {
        EXPECT_EQ(header().maxfaces, faces);
        // layeredPart leaves 0 here, so this fails if the closing step was skipped.
        EXPECT_EQ(header().minfaces, 1);
        const std::string counts =
            "faces " + std::to_string(faces) + " points " + std::to_string(header().maxpoints);
        EXPECT_EQ(options().Label3->Caption(), counts);
        EXPECT_EQ(form<PreciseEditWindow>().Label1->Caption(), counts);
        // HScroll5 ends on the last face and HScroll7 on face 1, so the shown range spans the
        // whole part whatever it was before.
        EXPECT_EQ(options().HScroll5->Max(), faces);
        EXPECT_EQ(options().HScroll5->Value(), faces);
        EXPECT_EQ(options().HScroll7->Max(), faces);
        EXPECT_EQ(options().HScroll7->Value(), 1);
        EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), faces);
    }
    // Types into a box and releases the key, as a user does.
    static void type(TextBox* box, const std::string& text) {
        box->setText(text);
        // setText alone does not release a key, and the handlers under test run on the release.
        // The End key does so without changing the text.
        QTest::keyClick(box, Qt::Key_End);
    }
};

// ---- Caps ----------------------------------------------------------------------------------------

struct CapCase {
    // Setup and button are functions taking the window because the table is built before a fixture
    // has run, when there are no forms to point into. The expected corners assume layeredPart(4,
    // 4, 10), that is five points to a layer.
    const char* name;
    std::function<void(FaceBuilderWindow&)> set;
    std::function<CommandButton*(FaceBuilderWindow&)> button;
    std::vector<Corners> faces;
};
// Found by GoogleTest through argument lookup, so a failure names the case rather than dumping the
// bytes of the struct.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CapCase>& capCases() {
    static const std::vector<CapCase> cases = {
        {"bottom cap",
         [](FaceBuilderWindow&) {},
         [](FaceBuilderWindow& w) { return w.Command4; },
         {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
        {"top cap",
         [](FaceBuilderWindow&) {},
         [](FaceBuilderWindow& w) { return w.Command5; },
         {{16, 17, 18}, {16, 18, 19}, {16, 19, 20}}},
        {"side cap start",
         [](FaceBuilderWindow&) {},
         [](FaceBuilderWindow& w) { return w.Command6; },
         {{1, 6, 11}, {1, 11, 16}}},
        {"side cap end",
         [](FaceBuilderWindow&) {},
         [](FaceBuilderWindow& w) { return w.Command7; },
         {{5, 10, 15}, {5, 15, 20}}},
        {"side cap side 3 layers 1 to 3",
         [](FaceBuilderWindow& w) {
             // Side 3 is the third point of a layer, and layer numbers start at 0. Layers 1 to 3
             // therefore give points 3 + 5 = 8, 13 and 18, which make one triangle.
             w.HScroll4->setValue(3);  // sets "End Layer" to 3
             w.HScroll6->setValue(1);
         },
         [](FaceBuilderWindow& w) { return w.Command8; },
         {{8, 13, 18}}},
        {"end cap fan from 6 with 2 faces",
         [](FaceBuilderWindow& w) {
             // The fan starts on point 6, the first point of layer 1. With HScroll2 at 2 the
             // expected fan has three triangles and ends on point 10, the last of that layer.
             w.HScroll1->setValue(6);
             w.HScroll2->setValue(2);
         },
         [](FaceBuilderWindow& w) { return w.Command1; },
         {{6, 7, 8}, {6, 8, 9}, {6, 9, 10}}},
        {"side piece",
         [](FaceBuilderWindow& w) {
             // HScroll8 goes first because moving it sets HScroll7 to the number of layers, which
             // would overwrite the 2 chosen next. The piece then joins points 2 and 3 of layer 0
             // to points 2 + 10 = 12 and 13 of layer 2, split into two triangles.
             w.HScroll8->setValue(2);
             w.HScroll7->setValue(2);
             w.HScroll9->setValue(0);
         },
         [](FaceBuilderWindow& w) { return w.Command9; },
         {{2, 3, 12}, {3, 13, 12}}},
    };
    return cases;
}

struct CapButtons : FaceBuilderWindowTest, ::testing::WithParamInterface<CapCase> {};

TEST_P(CapButtons, AppendTheirFacesAndClose) {
    const CapCase& c = GetParam();
    layeredPart(4, 4, 10);
    c.set(window());
    c.button(window())->press();
    const int n = static_cast<int>(c.faces.size());
    // New faces start right after the ten counted ones. The bottom cap, for example, fills faces
    // 11 to 13, and face 14 must still hold the mark.
    EXPECT_EQ(facesFrom(11, n), c.faces);
    EXPECT_EQ(corners(0, 11 + n), kUntouched);
    expectClosed(10 + n);
    for (int f = 11; f <= 10 + n; ++f) {
        const FaceRecord& r = store().face(0, f);
        EXPECT_EQ(r.group, 3) << f;
        EXPECT_EQ(r.OnFlag, 1) << f;
        // Point n lies at x = n, so the copied coordinate of the first corner equals its point
        // number only if the copies were refreshed after the append.
        EXPECT_EQ(r.CornerCoords[0], r.corner1pt) << "corner copies refreshed " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Caps, CapButtons, ::testing::ValuesIn(capCases()), PrintedName());

TEST_F(FaceBuilderWindowTest, TopCapNamesTheLayerItCapped) {
    layeredPart(4, 4, 10);
    window().Command5->press();
    // The four layers are numbered from 0, so the top one is layer 3.
    EXPECT_EQ(window().Text18->Text(), "3");
}

TEST_F(FaceBuilderWindowTest, SideCapsWithTooFewLayersAppendNothing) {
    // Two layers give only two points along a side, one short of a triangle.
    layeredPart(4, 2, 10);
    window().Command6->press();
    window().Command7->press();
    window().HScroll6->setValue(1);  // "End Layer" stands on 1
    window().Command8->press();
    EXPECT_EQ(header().maxfaces, 10);
    EXPECT_EQ(corners(0, 11), kUntouched);
}

// Both refusals must happen before anything is written: a partial fan, a moved range, a new layer
// number or a redraw would each fail here.
TEST_F(FaceBuilderWindowTest, RefusedAppendsLeaveThePartAndTheSelectorsAsTheyWere) {
    struct Case {
        const char* name;
        int layers, faces;
        CommandButton* button;
    };
    // The bottom cap needs three faces, and 7699 + 3 = 7702 passes the limit by two. Even face
    // 7700, which would still fit, must stay unwritten.
    for (const Case& c : {Case{"bottom cap past face 7700", 4, 7699, window().Command4},
                          Case{"top cap without layers", 0, 10, window().Command5}}) {
        layeredPart(4, c.layers, c.faces);
        // Face 5 differs from the count in both cases, so a closing step that ran anyway would
        // move the slider and be noticed. The maximum is set first because a slider takes no value
        // beyond its range.
        options().HScroll5->setMax(5);
        options().HScroll5->setValue(5);
        const std::string text18 = window().Text18->Text();
        // Read after the sliders are set, so redraws caused by the preparation are not counted.
        const long redraws = RedrawCount();
        c.button->press();
        EXPECT_EQ(header().maxfaces, c.faces) << c.name;
        EXPECT_EQ(header().minfaces, 0) << c.name;
        EXPECT_EQ(corners(0, c.faces + 1), kUntouched) << c.name;
        EXPECT_EQ(options().HScroll5->Value(), 5) << c.name;
        EXPECT_EQ(window().Text18->Text(), text18) << c.name;
        EXPECT_EQ(RedrawCount(), redraws) << c.name;
    }
}

TEST_F(FaceBuilderWindowTest, AnAppendMayEndOnFace7700) {
    // 7697 + 3 = 7700, the largest count an append may reach.
    layeredPart(4, 4, 7697);
    window().Command4->press();
    expectClosed(7700);
    EXPECT_EQ(corners(0, 7700), (Corners{1, 4, 5}));
}

TEST_F(FaceBuilderWindowTest, LayerPutsStartPointOnItsFirstPoint) {
    FaceBuilderWindow& w = window();
    // The first point of a layer is layer times points per layer, plus 1. Layer 3 with five points
    // gives 3 x 5 + 1 = 16, and layer 0 gives 1. The start slider's maximum is raised when the
    // point needs it but not lowered again.
    w.HScroll11->setValue(5);
    w.HScroll3->setValue(3);
    EXPECT_EQ(w.Text3->Text(), "3");
    EXPECT_EQ(w.HScroll1->Value(), 16);
    EXPECT_EQ(w.HScroll1->Max(), 16);
    EXPECT_EQ(w.Text1->Text(), "16");
    w.HScroll3->setValue(0);
    EXPECT_EQ(w.HScroll1->Value(), 1);
    EXPECT_EQ(w.HScroll1->Max(), 16) << "the maximum stays";
    w.HScroll1->setValue(7);
    // Setting the value a slider already has raises no change, so the start point moved by hand to
    // 7 is kept.
    w.HScroll3->setValue(0);
    EXPECT_EQ(w.HScroll1->Value(), 7) << "the same layer again moves nothing";
    w.HScroll11->setValue(6);
    EXPECT_EQ(w.HScroll1->Value(), 7) << "nor does a new layer length";
}

TEST_F(FaceBuilderWindowTest, SidePointSlidersSetTheirEndLayers) {
    FaceBuilderWindow& w = window();
    RevolveWindow& rp = form<RevolveWindow>();
    for (int layers : {4, 0}) {
        rp.HScroll22->setValue(layers);
        // Adding 1 to the present value guarantees a change, without which the handler would not
        // run. The end layer becomes layers - 1, held at 0 when there are no layers: 4 gives 3,
        // and 0 gives 0.
        w.HScroll4->setValue(w.HScroll4->Value() + 1);
        EXPECT_EQ(w.HScroll5->Value(), std::max(layers - 1, 0)) << layers;
        EXPECT_EQ(w.Text5->Text(), std::to_string(w.HScroll5->Value())) << layers;
        EXPECT_EQ(w.Text4->Text(), std::to_string(w.HScroll4->Value())) << layers;
        w.HScroll8->setValue(w.HScroll8->Value() + 1);
        EXPECT_EQ(w.HScroll7->Value(), layers) << "the hidden end layer takes L itself";
        EXPECT_EQ(w.Text8->Text(), std::to_string(w.HScroll8->Value()));
    }
}

TEST_F(FaceBuilderWindowTest, HiddenCreateBuildsLayersFromItsOwnBox) {
    // The revolve's 31 sections contradict the 4 typed below on purpose. If the command used them,
    // a layer would have 32 points and the corners checked here would differ.
    layeredPart(31, 3, 0);
    window().Text22->setText("4");
    window().Command15->press();
    // Five points a layer: 2 x 5 x (3 - 1) - 1 faces, none degenerate (the revolve's 31 sections
    // lie beyond the row).
    EXPECT_EQ(header().maxfaces, 19);
    // Still 0, unlike after the caps: this command moves the face range but does not set the first
    // face to 1.
    EXPECT_EQ(header().minfaces, 0);
    // With five points a layer, faces come in pairs for each point k: {k, k + 1, k + 5} and {k +
    // 1, k + 6, k + 5}. For k = 5 the first is {5, 6, 10}, which runs on into the next layer.
    EXPECT_EQ(corners(0, 1), (Corners{1, 2, 6}));
    EXPECT_EQ(corners(0, 2), (Corners{2, 7, 6}));
    EXPECT_EQ(corners(0, 9), (Corners{5, 6, 10}));
    EXPECT_EQ(corners(0, 19), (Corners{10, 11, 15}));
    // The second triangle of the last pair, k = 10, is stored as well, but the count of 19 leaves
    // it out.
    EXPECT_EQ(corners(0, 20), (Corners{11, 16, 15}));
    EXPECT_EQ(options().HScroll5->Value(), 19);
}

// ---- Fans, triangles and the face count -------------------------------------------------------------

TEST_F(FaceBuilderWindowTest, RadiatingAndDisjoinedFacesFollowFace179) {
    // Both buttons run with the sliders as the form opens, which gives 34 faces from point 1. The
    // part is laid anew for each, so both start after face 179 and end on 213.
    for (CommandButton* b : {window().Command11, window().Command14}) {
        layeredPart(4, 36, 179);
        b->press();
        std::vector<Corners> expected;
        // The fan keeps point 1 and moves along the row, ending on {1, 35, 36}. The separate
        // triangles take three new points each and end on {100, 101, 102}. The 180 points laid are
        // enough for both.
        for (int i = 0; i < 34; ++i)
            expected.push_back(b == window().Command11 ? Corners{1, 2 + i, 3 + i}
                                                       : Corners{1 + 3 * i, 2 + 3 * i, 3 + 3 * i});
        EXPECT_EQ(facesFrom(180, 34), expected) << b->Caption();
        EXPECT_EQ(corners(0, 214), kUntouched);
        expectClosed(213);
    }
}

TEST_F(FaceBuilderWindowTest, RadiatingReadsTheStartBoxAndDisjoinedTheSlider) {
    layeredPart(4, 36, 0);
    // One face per press keeps the two results side by side, the fan in face 1 and the separate
    // triangle in face 2.
    window().HScroll14->setValue(1);
    // Setting the text does not move the start slider. The fan therefore starts at 10, while the
    // separate triangle still starts at the slider's 1.
    window().Text19->setText("10");
    window().Command11->press();
    window().Command14->press();
    EXPECT_EQ(facesFrom(1, 2), (std::vector<Corners>{{10, 11, 12}, {1, 2, 3}}));
}

TEST_F(FaceBuilderWindowTest, CountCommandsChangeTheCountAndItsBoxOnly) {
    layeredPart(4, 36, 179);
    // Put on the current count first, so that a closing step run by the count buttons would show
    // as a move to 182.
    options().HScroll5->setMax(179);
    options().HScroll5->setValue(179);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(window().Command2, Qt::LeftButton);
    EXPECT_EQ(header().maxfaces, 182);
    EXPECT_EQ(window().Text16->Text(), "182");
    EXPECT_EQ(options().HScroll5->Value(), 179) << "the face range stays";
    EXPECT_EQ(header().minfaces, 0);

    // Lowers the count from 182 to 181. The next append starts at count + 1, so it lands on face
    // 182 again.
    QTest::mouseClick(window().Command3, Qt::LeftButton);
    window().HScroll14->setValue(1);
    window().Command11->press();
    EXPECT_EQ(corners(0, 182), (Corners{1, 2, 3})) << "the append overwrites the uncounted face";
    EXPECT_EQ(header().maxfaces, 182);
}

TEST_F(FaceBuilderWindowTest, SetTotalFacesRefusesCountsOutsideTheStore) {
    layeredPart(4, 4, 10);
    window().Text21->setText("50");
    QTest::mouseClick(window().Command12, Qt::LeftButton);
    EXPECT_EQ(header().maxfaces, 50);
    EXPECT_EQ(window().Text16->Text(), "50");
    // 9000 fits a 16-bit count but exceeds 7700, -5 is negative, and 99999 would not fit in 16
    // bits at all. Each refusal shows one message, hence three in the end.
    for (const char* typed : {"9000", "-5", "99999"}) {
        window().Text21->setText(typed);
        QTest::mouseClick(window().Command12, Qt::LeftButton);
        EXPECT_EQ(header().maxfaces, 50) << typed;
        EXPECT_EQ(window().Text16->Text(), "50") << typed;
    }
    EXPECT_EQ(fake.messages.shown.size(), 3u);
}

TEST_F(FaceBuilderWindowTest, CountStopsAtBothEnds) {
    layeredPart(4, 4, 7700);
    QTest::mouseClick(window().Command2, Qt::LeftButton);
    EXPECT_EQ(header().maxfaces, 7700);
    // Written straight to the store, so the box is not told about it. Neither refused click
    // updates the box either, which is why it still shows its opening value.
    store().header(0).maxfaces = 0;
    QTest::mouseClick(window().Command3, Qt::LeftButton);
    EXPECT_EQ(header().maxfaces, 0);
    EXPECT_EQ(window().Text16->Text(), "1") << "the box keeps what it showed";
}

TEST_F(FaceBuilderWindowTest, GetProfilePointsCopiesProfilesWithoutTriangulating) {
    program().meshPointCounter = 1;
    program().triangulationStart = 1;
    for (int j = 0; j <= 1; ++j) {
        store().profileHeader(j).PointCount = 3;
        // Profile j holds x values 10j, 10j + 1 and 10j + 2, so a copied point reveals which
        // profile and position it came from.
        for (int k = 0; k < 3; ++k) store().profilePoint(k, j).X = 10 * j + k;
    }
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    mesh.HScroll10->setValue(1);
    // Must be on beforehand, otherwise finding it off after the press would prove nothing.
    ASSERT_TRUE(mesh.AutoTesselate());
    window().Command13->press();
    EXPECT_FALSE(mesh.AutoTesselate());
    EXPECT_EQ(header().maxpoints, 6);
    // Points are numbered from 1 and each profile has three, so point 4 is the first point of
    // profile 1, with x = 10.
    EXPECT_EQ(store().point(0, 4).X, 10);
}

// ---- Face Routing ---------------------------------------------------------------------------------

struct FaceRouting : FaceBuilderWindowTest {
    void SetUp() override {
        FaceBuilderWindowTest::SetUp();
        // The part is laid before face 5 is selected, because selecting a face fills the boxes and
        // the on/off slider from its record.
        layeredPart(4, 4, 10);
        window().HScroll12->setValue(5);
    }
    static Corners face5() { return corners(0, 5); }
    // Fills the boxes without storing anything. The record changes only when a test then releases
    // a key, double-clicks or presses a button.
    static void boxes(const char* a, const char* b, const char* c) {
        window().Text11->setText(a);
        window().Text12->setText(b);
        window().Text13->setText(c);
    }
};

TEST_F(FaceRouting, KeyReleaseStoresTheBoxesRoundedHalvesToEven) {
    // A key release in one box stores all three. 12.5 goes down to 12 and 13.5 up to 14, both to
    // the even neighbour, where rounding halves up would have given 13 for the first.
    boxes("12.5", "13.5", "7");
    QTest::keyClick(window().Text11, Qt::Key_End);
    EXPECT_EQ(face5(), (Corners{12, 14, 7}));
    expectClosed(10);
    EXPECT_EQ(store().face(0, 5).group, 3);
}

// Zero in the boxes becomes point 1 for all three corners from some handlers and is stored as 0 by
// others. Handlers that look alike cannot be merged without changing one of these results.
TEST_F(FaceRouting, EachHandlerHasItsOwnZeroRule) {
    struct Case {
        const char* name;
        std::function<void()> act;
        Corners stored;
    };
    const std::vector<Case> cases = {
        {"corner 1 key release", [] { QTest::keyClick(window().Text11, Qt::Key_End); }, {1, 1, 1}},
        {"corner 2 key release", [] { QTest::keyClick(window().Text12, Qt::Key_End); }, {0, 0, 0}},
        {"corner 3 key release", [] { QTest::keyClick(window().Text13, Qt::Key_End); }, {0, 0, 0}},
        {"corner 2 slider",
         [] {
             // The slider must first leave 0, or moving it to 0 would raise no event. The boxes
             // are filled after that because moving the slider also affects them.
             window().HScroll17->setValue(5);
             boxes("0", "0", "0");
             window().HScroll17->setValue(0);
         },
         {1, 1, 1}},
        {"corner 1 double click", [] { QTest::mouseDClick(window().Text11, Qt::LeftButton); }, {1, 1, 1}},
    };
    // The double click takes its point from this label, so it too delivers a zero.
    form<ViewWindow>().Label16->setCaption("0");
    for (const Case& c : cases) {
        // 99 is neither of the possible results, so a handler that stored nothing cannot pass.
        store().face(0, 5).corner1pt = store().face(0, 5).corner2pt = store().face(0, 5).corner3pt = 99;
        boxes("0", "0", "0");
        c.act();
        EXPECT_EQ(face5(), c.stored) << c.name;
        EXPECT_EQ(window().Text12->Text(), "0") << "the box keeps showing 0: " << c.name;
    }
}

TEST_F(FaceRouting, DoubleClickTakesThePickedPoint) {
    boxes("4", "5", "6");
    // Narrows the face range so the closing step has something to restore.
    options().HScroll5->setValue(3);
    // This label holds the picked point. Only the double-clicked box takes it, and the other two
    // corners are stored from their boxes.
    form<ViewWindow>().Label16->setCaption("57");
    QTest::mouseDClick(window().Text13, Qt::LeftButton);
    EXPECT_EQ(window().Text13->Text(), "57");
    EXPECT_EQ(face5(), (Corners{4, 5, 57}));
    EXPECT_EQ(options().HScroll5->Value(), 10) << "the face range spans the part again";
}

TEST_F(FaceRouting, CornerTwoKeyReleaseWritesNothingUnlessEveryBoxIsANumber) {
    const Corners before = face5();
    // The text must be a number as a whole: "3x" is not read as 3, and an empty box does not count
    // as 0. The valid corners beside it are not stored either.
    for (const char* typed : {"abc", "", "3x"}) {
        boxes("4", typed, "6");
        QTest::keyClick(window().Text12, Qt::Key_End);
        EXPECT_EQ(face5(), before) << typed;
    }
    boxes("4", "5", "9e12");
    QTest::keyClick(window().Text12, Qt::Key_End);
    EXPECT_EQ(face5(), before) << "beyond 32 bits";
}

// A corner outside the point store changes nothing, whichever way it comes: typed (-7, 99999) it is
// refused at the key release and its box shows the stored corner again; the sliders end at 23000 and
// take no value beyond their range.
TEST_F(FaceRouting, CornersOutsideThePointStoreChangeNothing) {
    FaceBuilderWindow& w = window();
    boxes("4", "5", "6");
    // Stores known corners first, so that box i has 4 + i to go back to after a refusal.
    QTest::keyClick(w.Text11, Qt::Key_End);
    ASSERT_EQ(face5(), (Corners{4, 5, 6}));
    const std::string counts = options().Label3->Caption();
    TextBox* const cornerBoxes[] = {w.Text11, w.Text12, w.Text13};
    HScrollBar* const sliders[] = {w.HScroll16, w.HScroll17, w.HScroll18};
    for (int i = 0; i < 3; ++i) {
        TextBox* box = cornerBoxes[i];
        const std::string stored = std::to_string(4 + i);
        // -7 lies below the range, 99999 far above it, and 23001 is the first number past the last
        // point.
        for (const char* typed : {"-7", "99999", "23001"}) {
            box->setText(typed);
            QTest::keyClick(box, Qt::Key_End);
            EXPECT_EQ(face5(), (Corners{4, 5, 6})) << typed;
            EXPECT_EQ(box->Text(), stored) << typed;
        }
        // A picked point goes through the same range check as a typed one.
        form<ViewWindow>().Label16->setCaption("99999");
        QTest::mouseDClick(box, Qt::LeftButton);
        EXPECT_EQ(face5(), (Corners{4, 5, 6})) << "picked point";
        EXPECT_EQ(box->Text(), stored) << "picked point";

        HScrollBar* slider = sliders[i];
        EXPECT_EQ(slider->Max(), MaxPointNumber);
        for (int beyond : {-7, 99999, MaxPointNumber + 1})
            EXPECT_FALSE(runCommand([&] { slider->setValue(beyond); })) << beyond;
        EXPECT_EQ(face5(), (Corners{4, 5, 6}));
    }
    EXPECT_EQ(options().Label3->Caption(), counts);

    // The last point of the store is a corner the frame stores.
    w.HScroll17->setValue(MaxPointNumber);
    // Moving the second slider replaces only the second corner. The limit itself is accepted, so
    // the range check is inclusive.
    EXPECT_EQ(face5(), (Corners{4, MaxPointNumber, 6}));
}

TEST_F(FaceRouting, OnOffBoxStoresOnlyZeroAndOne) {
    struct Case {
        const char* typed;
        const char* box;
        int16_t stored;
    };
    // Whole numbers are clamped and the box is corrected to match: 5 becomes 1 and -2 becomes 0.
    // For 0.5 the box keeps the text as typed while the record gets 0.
    for (const Case& c : {Case{"5", "1", 1}, Case{"-2", "0", 0}, Case{"0.5", "0.5", 0}}) {
        // 7 is a value the box cannot store, so finding 0 or 1 afterwards shows that the record
        // was written.
        store().face(0, 5).OnFlag = 7;
        type(window().Text17, c.typed);
        EXPECT_EQ(window().Text17->Text(), c.box) << c.typed;
        EXPECT_EQ(store().face(0, 5).OnFlag, c.stored) << c.typed;
    }
    window().HScroll19->setValue(0);
    EXPECT_EQ(window().HScroll19->Value(), 0);
    EXPECT_EQ(window().Text17->Text(), "0");
    EXPECT_EQ(store().face(0, 5).OnFlag, 0);
}

TEST_F(FaceRouting, MaxFacesDoubleClickTogglesAndAppliesTheOnOffBox) {
    // The double click turns a non-zero box into 0 and a zero one into 1, so 150 gives 0 and then
    // 1. It also stores the on/off box in the selected face.
    window().Text16->setText("150");
    window().Text17->setText("0");
    QTest::mouseDClick(window().Text16, Qt::LeftButton);
    EXPECT_EQ(window().Text16->Text(), "0");
    EXPECT_EQ(store().face(0, 5).OnFlag, 0);
    QTest::mouseDClick(window().Text16, Qt::LeftButton);
    EXPECT_EQ(window().Text16->Text(), "1");
}

TEST_F(FaceRouting, AFaceBeyondTheCountJoinsWhenTheCountRises) {
    // Face 11 lies just past the count of 10. Its corners can be edited there, but storing them
    // does not count the face, and raising the count later keeps what was stored.
    window().HScroll12->setValue(11);
    boxes("2", "3", "4");
    QTest::keyClick(window().Text11, Qt::Key_End);
    EXPECT_EQ(header().maxfaces, 10);
    QTest::mouseClick(window().Command2, Qt::LeftButton);
    EXPECT_EQ(header().maxfaces, 11);
    EXPECT_EQ(corners(0, 11), (Corners{2, 3, 4}));
}

// The Face Info/Edit display of the face redraws, then the window's own redraw.
TEST_F(FaceRouting, ShowingAFaceWritesNothingAndRedrawsAfterTheFaceDisplay) {
    // Switched off, while the slider stands at 1 from face 5. Showing face 6 therefore has to move
    // the slider, and that move must not be taken for an edit of either face.
    store().face(0, 6) = FaceRecord{};
    store().face(0, 6).corner1pt = 8;
    store().face(0, 6).corner2pt = 9;
    store().face(0, 6).corner3pt = 13;
    store().face(0, 6).OnFlag = 0;
    // Face 6 must lie within the other window's range, or that window would not follow and its
    // redraw would be missing from the count of two.
    form<FaceInfoWindow>().VScroll2->setMax(10);
    ASSERT_EQ(window().HScroll19->Value(), 1);
    const long redraws = RedrawCount();
    window().HScroll12->setValue(6);
    EXPECT_EQ(window().HScroll19->Value(), 0) << "the slider shows the face";
    EXPECT_EQ(window().Text17->Text(), "0");
    EXPECT_EQ(store().face(0, 6).OnFlag, 0);
    EXPECT_EQ(store().face(0, 5).OnFlag, 1) << "the face shown before keeps its value";
    EXPECT_EQ(RedrawCount(), redraws + 2);
    EXPECT_EQ(window().Text15->Text(), "6");
    EXPECT_EQ(window().Text11->Text() + " " + window().Text12->Text() + " " + window().Text13->Text(),
              "8 9 13");
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Value(), 6);
}

TEST_F(FaceRouting, AnOddOnValueLeavesTheSliderAndStillFillsTheBoxes) {
    // 5 is outside the slider's 0 to 1. The slider keeps the 1 of the face before it, while the
    // text box shows the stored 5 and the record is left alone.
    store().face(0, 7).OnFlag = 5;
    store().face(0, 7).corner1pt = 21;
    form<FaceInfoWindow>().VScroll2->setMax(10);
    window().HScroll12->setValue(7);
    EXPECT_EQ(window().HScroll19->Value(), 1);
    EXPECT_EQ(window().Text11->Text(), "21");
    EXPECT_EQ(window().Text17->Text(), "5");
    EXPECT_EQ(store().face(0, 5).OnFlag, 1);
    EXPECT_EQ(store().face(0, 7).OnFlag, 5);
}

TEST_F(FaceRouting, AFaceAboveTheFaceInfoRangeIsShownHereOnly) {
    // Face 12 exceeds this maximum of 10. The Face Info window stays on face 4, and no redraw
    // follows from either window.
    form<FaceInfoWindow>().VScroll2->setMax(10);
    form<FaceInfoWindow>().VScroll2->setValue(4);
    store().face(0, 12).corner1pt = 44;
    const long redraws = RedrawCount();
    window().HScroll12->setValue(12);
    EXPECT_EQ(window().Text11->Text(), "44");
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Value(), 4);
    EXPECT_EQ(RedrawCount(), redraws);
}

TEST_F(FaceRouting, HiddenCommitWritesTheFaceAndCountsIt) {
    window().HScroll12->setValue(11);
    boxes("3", "4", "5");
    // Unlike a key release in a corner box, this button also raises the count, from 10 to 11, and
    // switches the face on, which layeredPart had left off.
    window().Command10->press();
    EXPECT_EQ(corners(0, 11), (Corners{3, 4, 5}));
    EXPECT_EQ(store().face(0, 11).OnFlag, 1);
    expectClosed(11);
    // Only the middle corner is out of range, by one, and that is enough to refuse the commit.
    boxes("3", "23001", "5");
    window().Command10->press();
    EXPECT_EQ(header().maxfaces, 11) << "a corner outside the store is refused";
}

}  // namespace
}  // namespace vxtest

// The Face Info/Edit window driven through its named controls: its load step and counts commands, the
// point display, the face display with its preview and its drawing on the view, and the counts typed
// into "Max pts" and "Max Faces".
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/FaceDisplay.h"
#include "faces/ui/FaceInfoFixture.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"

using namespace vx;
using namespace vxtest;

namespace {

// The 3-4-5 right triangle as faces 1 and 2 of part 0, over points 1, 2, 3.
void RightTriangles() { FaceInfo::Part0({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{1, 2, 3}, {1, 2, 3}}); }

TEST_F(FaceInfo, DesignValuesAndHiddenControls) {
    FaceInfoWindow& fe = window();
    EXPECT_EQ(fe.Caption(), "Face Info/Edit");
    EXPECT_EQ(fe.Label15->Caption(), "Label15");
    EXPECT_EQ(fe.Frame2->Caption(), "Vertex info --Double Click to Choose Current Pt");
    EXPECT_EQ(fe.Command22->Caption(), "Update ");
    EXPECT_EQ(fe.VScroll3->Min(), 20);
    EXPECT_EQ(fe.VScroll3->Max(), 650);
    EXPECT_EQ(fe.VScroll3->Value(), 200);
    EXPECT_EQ(fe.VScroll3->SmallChange(), 20);
    EXPECT_EQ(fe.HScroll1->Value(), 5);
    EXPECT_EQ(fe.Text23->Text(), "5");
    EXPECT_FALSE(fe.Check1->checked());
    EXPECT_EQ(fe.Picture1->size(), QSize(241, 241));
    EXPECT_EQ(fe.Picture1->BackColor(), 0);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleWidth(), 17.775);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleHeight(), -17.775);
    for (QWidget* hidden : std::initializer_list<QWidget*>{fe.Label15, fe.Command6, fe.Command4, fe.Command3,
                                                           fe.Label14, fe.Command19, fe.Check2, fe.Command20,
                                                           fe.Command1, fe.Command21, fe.Frame6})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(fe.Command20->parentWidget(), fe.Picture1);
    EXPECT_EQ(fe.Command1->parentWidget(), fe.Picture1);
}

// The load step, "Update " and the counts frame's double click show the part's true counts.
TEST_F(FaceInfo, LoadUpdateAndCountsFrameShowThePartsCounts) {
    store().header(0).maxpoints = 120;
    store().header(0).maxfaces = 200;
    FaceInfoWindow& fe = window();
    EXPECT_EQ(fe.VScroll1->Max(), 120);
    EXPECT_EQ(fe.SelectedVertex(), 0) << "point 0 is shown";
    EXPECT_EQ(fe.Label4->Caption(), "0");
    EXPECT_EQ(fe.Text9->Text(), "120");
    EXPECT_EQ(fe.VScroll2->Max(), 200);
    EXPECT_EQ(fe.SelectedFace(), 1);
    EXPECT_EQ(fe.Text10->Text(), "200");

    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"Update ", [&fe] { QTest::mouseClick(fe.Command22, Qt::LeftButton); }},
        {"counts frame", [&fe] { QTest::mouseDClick(fe.Frame3, Qt::LeftButton); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        fe.VScroll1->setValue(7);
        fe.VScroll2->setValue(9);
        fe.Text9->setText("1");
        fe.Text10->setText("1");
        c.run();
        EXPECT_EQ(fe.VScroll1->Max(), 120);
        EXPECT_EQ(fe.SelectedVertex(), 1);
        EXPECT_EQ(fe.Text9->Text(), "120");
        EXPECT_EQ(fe.VScroll2->Max(), 200);
        EXPECT_EQ(fe.SelectedFace(), 1);
        EXPECT_EQ(fe.Text10->Text(), "200");
    }
}

TEST_F(FaceInfo, PointDisplayShowsThePointRoundedAndPicksIt) {
    Part0({{0.125, 0.375, 2.675}, {1, 2, 3}, {4, 5, 6}}, {{2, 1, 3}});
    store().selection(0, 1) = 0;
    FaceInfoWindow& fe = window();
    RedrawCounter redraws;
    fe.VScroll1->setValue(1);
    EXPECT_EQ(fe.Label4->Caption(), "1");
    EXPECT_EQ(fe.Text1->Text(), "0.12");
    EXPECT_EQ(fe.Text2->Text(), "0.38");
    EXPECT_EQ(fe.Text3->Text(), "2.68");
    EXPECT_EQ(fe.Text4->Text(), "0");
    EXPECT_EQ(view().Label16->Caption(), "1");
    EXPECT_EQ(redraws.take(), 1);
    // The face whose corner 2 it is shows the same rounding in its corner boxes.
    fe.Text14->setText("");
    fe.VScroll2->setMax(2);
    fe.VScroll2->setValue(2);
    fe.VScroll2->setValue(1);
    EXPECT_EQ(fe.Text14->Text(), "0.12");
    EXPECT_EQ(fe.Text15->Text(), "0.38");
    EXPECT_EQ(fe.Text16->Text(), "2.68");

    // A point number beyond the store changes only the point label.
    fe.VScroll1->setMax(28800);
    redraws.take();
    fe.VScroll1->setValue(25000);
    EXPECT_EQ(fe.Label4->Caption(), "25000");
    EXPECT_EQ(fe.Text1->Text(), "0.12");
    EXPECT_EQ(view().Label16->Caption(), "1");
    EXPECT_EQ(redraws.take(), 0);
}

TEST_F(FaceInfo, VertexInfoDoubleClickShowsThePickedPoint) {
    std::vector<XYZ> pts;
    for (int n = 1; n <= 60; ++n) pts.push_back({double(n), 0, 0});
    Part0(pts, {{1, 2, 3}});
    FaceInfoWindow& fe = window();
    view().Label16->setCaption("57");  // as a pick in the view leaves it
    QTest::mouseDClick(fe.Frame2, Qt::LeftButton);
    EXPECT_EQ(fe.SelectedVertex(), 57);
    EXPECT_EQ(fe.Text1->Text(), "57");
    // A pick beyond the slider's range is refused: nothing changes.
    view().Label16->setCaption("61");
    QTest::mouseDClick(fe.Frame2, Qt::LeftButton);
    EXPECT_EQ(fe.SelectedVertex(), 57);
}

// Face 1 (odd) and face 2 (even) over the same corners: the lengths, the preview text and the pivot.
TEST_F(FaceInfo, FaceDisplayShowsLengthsTextAndPutsThePivotOnACorner) {
    RightTriangles();
    store().point(0, 3).X = 3;  // the pivot reads the points themselves
    FaceInfoWindow& fe = window();
    struct Case {
        int f;
        std::array<std::string, 3> lengths;
        std::array<std::string, 3> pivot;
    } cases[] = {{2, {"3", "5", "4"}, {"3", "4", "0"}}, {1, {"3", "4", "5"}, {"3", "0", "0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        RedrawCounter redraws;
        showFace(c.f);
        EXPECT_EQ(fe.Label3->Caption(), std::to_string(c.f));
        EXPECT_EQ(lengths(), c.lengths);
        EXPECT_EQ(pivot(), c.pivot);
        ASSERT_EQ(fe.PreviewLines().size(), 11u);
        const std::vector<std::string> lines(fe.PreviewLines().begin() + 5, fe.PreviewLines().begin() + 10);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             " Dist (c1)->(c2) " + c.lengths[0], " Dist (c2)->(c3) " + c.lengths[1],
                             " Dist (c3)->(c1) " + c.lengths[2], " Parimiter =  12 ", " Area =  6 "}));
        EXPECT_EQ(fe.PreviewLines()[1], " Triangle Face# " + std::to_string(c.f) + " of 2");
        EXPECT_EQ(fe.PreviewLines()[10], " View Scale -17.775");
        EXPECT_EQ(redraws.take(), 1);
    }
    EXPECT_EQ(fe.Text5->Text(), "1");
    EXPECT_EQ(fe.Text8->Text(), "1");
    EXPECT_EQ(fe.Text17->Text(), "3");
    EXPECT_EQ(fe.Text18->Text(), "4");
    // The "Face Info" double click shows the fields again, and nothing else.
    fe.Text18->setText("");
    form<PreciseEditWindow>().Text5->setText("7");
    RedrawCounter redraws;
    QTest::mouseDClick(fe.Frame1, Qt::LeftButton);
    EXPECT_EQ(fe.Text18->Text(), "4");
    EXPECT_EQ(form<PreciseEditWindow>().Text5->Text(), "7");
    EXPECT_EQ(redraws.take(), 0);
}

// A face without an area: the text ends with the perimeter, the pivot stays, nothing is drawn; the
// view is still redrawn once. Lengths 1, 1 and 2.01 once rounded break the triangle; a corner at 1e200
// gives sides that are no finite number.
TEST_F(FaceInfo, FaceWithoutAnAreaStopsAfterThePerimeter) {
    const struct {
        const char* name;
        std::vector<XYZ> points;
        std::array<std::string, 3> lengths;
        const char* perimeter;
    } cases[] = {
        {"rounded apart",
         {{0, 0, 0}, {1.004, 0, 0}, {2.008, 0, 0}},
         {"1", "2.01", "1"},
         " Parimiter =  4.01 "},
        {"a corner at 1e200",
         {{0, 0, 0}, {0, 1e200, 0}, {1, 0, 0}},
         {"Inf", "1", "Inf"},
         " Parimiter =  Inf "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Part0(c.points, {{1, 2, 3}, {1, 2, 3}});
        FaceInfoWindow& fe = window();
        program().clickPoint[0] = 5;
        program().clickPoint[1] = -5;
        showFace(1);
        form<PreciseEditWindow>().Text5->setText("pivot");
        RedrawCounter redraws;
        showFace(2);
        EXPECT_EQ(lengths(), c.lengths);
        ASSERT_EQ(fe.PreviewLines().size(), 9u);
        EXPECT_EQ(fe.PreviewLines()[8], c.perimeter);
        EXPECT_EQ(form<PreciseEditWindow>().Text5->Text(), "pivot");
        EXPECT_EQ(redraws.take(), 1);
        const QImage& preview = fe.Picture1->image();
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) {
                const int colour = fe.Picture1->pixel(x, y);
                ASSERT_TRUE(colour == 0 || colour == PreviewTextColour) << "text only: " << x << ", " << y;
            }
    }
}

TEST_F(FaceInfo, FacePointsOnlyNarrowsTheRangeAndSelectsTheFacesPoints) {
    std::vector<XYZ> pts;
    std::vector<Corners> faces;
    for (int n = 1; n <= 12; ++n) pts.push_back({double(n), double(n % 3), 0});
    for (int f = 1; f <= 9; ++f) faces.push_back({f, f + 1, f + 3});
    Part0(pts, faces);
    form<EditGeometryWindow>();  // open, as after start-up: its load step sets the face range
    options().HScroll5->setValue(9);
    FaceInfoWindow& fe = window();
    fe.Check1->setValue(1);
    showFace(7);
    EXPECT_EQ(options().FaceRangeStart(), 7);
    EXPECT_EQ(options().FaceRangeEnd(), 7);
    std::vector<int> expected(12, 0);
    for (int n : {7, 8, 10}) expected[static_cast<size_t>(n - 1)] = 1;
    EXPECT_EQ(selectionOf(store(), 0, 12), expected);
}

// "30000" typed into "Max pts" sets 3, 30, 300, 3000, then the capacity; "12.5" in "Max Faces" stores
// 12; an emptied box or a negative count changes nothing.
TEST_F(FaceInfo, TypedCountsBecomeThePartsCounts) {
    RightTriangles();
    FaceInfoWindow& fe = window();
    std::vector<int> counts, rangeEnds;
    fe.Text9->clear();
    for (char c : std::string("30000")) {
        QTest::keyClick(fe.Text9, c);
        counts.push_back(store().header(0).maxpoints);
        rangeEnds.push_back(form<PreciseEditWindow>().HScroll25->Value());
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 30, 300, 3000, 23000}));
    EXPECT_EQ(rangeEnds, counts) << "the point range over the whole part follows every count";
    EXPECT_EQ(fe.Text9->Text(), "23000");
    EXPECT_EQ(fe.VScroll1->Max(), 23000);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), 23000);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll20->Max(), 23000);
    EXPECT_EQ(store().header(0).minpoints, 1);
    EXPECT_EQ(store().header(0).maxfaces, 2) << "a key in one box leaves the other count";

    type(fe.Text10, "12.5");
    EXPECT_EQ(store().header(0).maxfaces, 12);
    EXPECT_EQ(store().header(0).minfaces, 1);
    EXPECT_EQ(fe.Text10->Text(), "12.5");
    EXPECT_EQ(form<PreciseEditWindow>().Label1->Caption(), "faces 12.5 points 23000");
    EXPECT_EQ(options().Label3->Caption(), "faces 12 points 23000") << "rewritten by the refresh";
    EXPECT_EQ(options().HScroll5->Max(), 12);
    EXPECT_EQ(options().HScroll7->Max(), 12);
    EXPECT_EQ(options().FaceRangeStart(), 1);
    EXPECT_EQ(fe.VScroll2->Max(), 12);

    const std::vector<uint64_t> before = PartBits(store(), 0, 30);
    const std::string label = form<PreciseEditWindow>().Label1->Caption();
    for (const char* text : {"", "-5", "abc"}) {
        SCOPED_TRACE(text);
        type(fe.Text10, text);
        type(fe.Text9, text);
        EXPECT_EQ(PartBits(store(), 0, 30), before);
        EXPECT_EQ(form<PreciseEditWindow>().Label1->Caption(), label);
    }
}

// "150" typed into "Max Faces" or "Max pts" of a part of 200 faces on 200 points passes the counts 1
// and 15 on the way: a range that covered the whole part still covers it at 150; a range over part of
// the part keeps its end.
TEST_F(FaceInfo, ARangeOverTheWholePartCoversItAtEveryTypedCount) {
    std::vector<XYZ> points;
    std::vector<Corners> faces;
    for (int n = 1; n <= 200; ++n) {
        points.push_back({double(n), 0, 0});
        faces.push_back({n, n % 200 + 1, (n + 1) % 200 + 1});
    }
    Part0(points, faces);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll20->setValue(1);
    ASSERT_EQ(options().FaceRangeStart(), 1);
    ASSERT_EQ(options().FaceRangeEnd(), 200);
    ASSERT_EQ(pe.HScroll25->Value(), 200);
    FaceInfoWindow& fe = window();
    type(fe.Text10, "150");
    EXPECT_EQ(store().header(0).maxfaces, 150);
    EXPECT_EQ(options().FaceRangeStart(), 1);
    EXPECT_EQ(options().FaceRangeEnd(), 150);
    type(fe.Text9, "150");
    EXPECT_EQ(store().header(0).maxpoints, 150);
    EXPECT_EQ(pe.HScroll20->Value(), 1);
    EXPECT_EQ(pe.HScroll25->Value(), 150);
    // Back up to 200: the whole part again.
    type(fe.Text10, "200");
    type(fe.Text9, "200");
    EXPECT_EQ(options().FaceRangeEnd(), 200);
    EXPECT_EQ(pe.HScroll25->Value(), 200);

    // A point range over part of the part does not follow a raised count.
    pe.HScroll25->setValue(100);
    fe.Text9->setText("250");
    QTest::mouseClick(fe.Command5, Qt::LeftButton);  // "Set"
    EXPECT_EQ(store().header(0).maxpoints, 250);
    EXPECT_EQ(pe.HScroll25->Max(), 250);
    EXPECT_EQ(pe.HScroll25->Value(), 100);
    EXPECT_EQ(options().FaceRangeEnd(), 200);
}

// A key in one box applies that box alone, and only when its text is not what the window wrote there.
TEST_F(FaceInfo, KeysStoreOnlyTheEditedBox) {
    RightTriangles();
    FaceInfoWindow& fe = window();
    store().header(0).minfaces = 0;
    options().HScroll7->setValue(2);
    const int rangeEnd = options().FaceRangeEnd();
    type(fe.Text9, "5");
    EXPECT_EQ(store().header(0).maxpoints, 5);
    EXPECT_EQ(store().header(0).maxfaces, 2);
    EXPECT_EQ(store().header(0).minfaces, 0);
    EXPECT_EQ(options().FaceRangeStart(), 2);
    EXPECT_EQ(options().FaceRangeEnd(), rangeEnd);

    // An arrow key in a box that shows what the window wrote stores nothing.
    fe.Text10->setText("1");
    QTest::keyClick(fe.Text10, Qt::Key_Left);
    EXPECT_EQ(store().header(0).maxfaces, 2);
    // "Set" applies both boxes.
    QTest::mouseClick(fe.Command5, Qt::LeftButton);
    EXPECT_EQ(store().header(0).maxfaces, 1);
    EXPECT_EQ(store().header(0).minfaces, 1);
    EXPECT_EQ(store().header(0).maxpoints, 5);
    EXPECT_EQ(options().FaceRangeStart(), 1);
}

// Under Xvfb the preview shows the three sides in their colours, O at the ClickPoint.
TEST_F(FaceInfo, PreviewShowsTheSidesInTheirColours) {
    RightTriangles();
    program().clickPoint[0] = 5;
    program().clickPoint[1] = -12;
    FaceInfoWindow& fe = window();
    fe.showForm();
    showFace(2);
    showFace(1);  // a = 3, b = 4, c = 5: Q stands about 4 above O
    auto colourNear = [&fe](double x, double y, int colour) {
        const QPointF at = fe.Picture1->toPixel(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (fe.Picture1->pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy) ==
                    colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(colourNear(6.5, -12, Rgb(250, 10, 10))) << "O to P";
    EXPECT_TRUE(colourNear(5, -10, Rgb(10, 250, 10))) << "O to Q";
    EXPECT_TRUE(colourNear(6.5, -10, Rgb(10, 10, 250))) << "P to Q";
    EXPECT_TRUE(colourNear(8, -12, Rgb(250, 10, 10))) << "the dot at P";
    EXPECT_EQ(fe.Picture1->pixel(230, 230), 0) << "the background";
}

}  // namespace

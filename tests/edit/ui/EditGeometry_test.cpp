// The Edit Geometry window driven through its named controls: its load step, the part, size, layer and
// face-range sliders with their cascades, the group slider, the view buttons, the distance and
// coordinate-range selections, the pads' double clicks, and the face, group and selection buttons.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <vector>

#include "core/ProgramFolder.h"
#include "edit/PointTransforms.h"
#include "edit/ui/EditGeometryWindow.h"
#include "model/PartCopy.h"
#include "model/PartFixture.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Each case lays out a small part in the store, moves or presses one control and reads back the
// selection, the on flags, the other windows and the number of redraws. Points lie on the line (n,
// 2n, 3n), so expected results can be worked out by hand. The parts come first: open() then sets
// the face and point ranges and asks for the window last, because its load step reads the face
// range when the window is made and selects corners by it. The later fixture builds on this one
// and adds face groups and a second part.
struct EditGeometry : ViewWindowFixture {
    static ModelStore& store() { return program().store; }

    // Part `part`: points 1..8 at (n, 2n, 3n), all selected and on, faces on as given, the corner
    // copies current.
    static void lay(int part, const std::vector<Corners>& faces) {
        std::vector<XYZ> pts;
        for (int n = 1; n <= 8; ++n) pts.push_back({double(n), 2.0 * n, 3.0 * n});
        layPoints(store(), part, pts);
        layFaces(store(), part, faces);
        store().header(part).minfaces = 1;
        for (int f = 1; f <= static_cast<int>(faces.size()); ++f) {
            FaceRecord& r = store().face(part, f);
            // CornerCoords holds nine numbers, x, y and z of corner k at 3k to 3k + 2. A corner
            // number outside the store, such as the 23001 used below, is skipped before its point
            // is looked up, so its three numbers stay as they were.
            for (int k = 0; k < 3; ++k) {
                if (!ModelStore::validPoint(r.corner(k))) continue;
                const PointRecord& p = store().point(part, r.corner(k));
                r.CornerCoords[3 * k] = p.X;
                r.CornerCoords[3 * k + 1] = p.Y;
                r.CornerCoords[3 * k + 2] = p.Z;
            }
        }
    }
    // Opens Edit Geometry over part 0 with the face range 1..`faces` and the point range 1..8.
    static EditGeometryWindow& open(int faces) {
        // Limits go in before values so that each value lies within its slider's range. Edit
        // Geometry is asked for last, since its load step works from the face range set here.
        ViewOptionsWindow& vo = options();
        vo.HScroll5->setMax(faces);
        vo.HScroll5->setValue(faces);
        vo.HScroll7->setMax(faces);
        vo.HScroll7->setValue(1);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.HScroll25->setMax(8);
        pe.HScroll25->setValue(8);
        pe.HScroll20->setValue(1);
        return form<EditGeometryWindow>();
    }
    static void faceRange(int first, int last) {
        // Both limits are raised before either value is set, so the new range depends neither on
        // the old limits nor on how many faces the part has. The raised limits stay in place
        // afterwards.
        ViewOptionsWindow& vo = options();
        vo.HScroll5->setMax(MaxFaceNumber);
        vo.HScroll7->setMax(MaxFaceNumber);
        vo.HScroll7->setValue(first);
        vo.HScroll5->setValue(last);
    }
    // Element 0 of the result is point 1, so {0, 0, 1} means that only point 3 is selected. The on
    // flags below use the same order but are separate data: a command may select a point and leave
    // its on flag at 0.
    static std::vector<int> selected(int part = 0, int count = 8) {
        return selectionOf(store(), part, count);
    }
    static std::vector<int> onFlags(int part = 0, int count = 8) {
        return pointOnFlagsOf(store(), part, count);
    }
    static void selectOnly(const std::vector<int>& pattern) { markPoints(store(), 0, pattern, true); }
    static void pivot(const char* x, const char* y, const char* z) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.Text5->setText(x);
        pe.Text9->setText(y);
        pe.Text3->setText(z);
    }
    static void mouseDown(CommandButton* b, int button) {
        // The handler is called directly because some of these buttons act on the mouse press and
        // have no click command. A failed ASSERT leaves only this helper, not the calling case, so
        // the case would run on without the press.
        ASSERT_TRUE(b->onMouseDown);
        b->onMouseDown(button, 0, 0, 0);
    }
};

TEST_F(EditGeometry, LoadStepLimitsItsSlidersAndSelectsTheCornersOfTheFaceRange) {
    lay(0, {{1, 2, 3}, {3, 4, 5}, {6, 7, 8}});
    view();
    form<PreciseEditWindow>();
    options().HScroll5->setMax(2);  // the face-range end, as a command that built two faces left it
    RedrawCounter redraws;
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    EXPECT_EQ(eg.HScroll5->Max(), 2);
    EXPECT_EQ(eg.HScroll4->Max(), 2);
    EXPECT_EQ(eg.HScroll4->Value(), 2);
    EXPECT_EQ(eg.Text4->Text(), "2");
    EXPECT_EQ(redraws.take(), 1) << "the face-range end stands there already; the autopick redraws";
    // Faces 1 and 2 are in the range and share point 3, which gives points 1 to 5. The part was
    // laid with all eight points selected, so the load step must also have cleared 6 to 8, the
    // corners of face 3. It clears the on flags of the points it selects as well.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(onFlags(), (std::vector<int>(8, 0)));
    for (HScrollBar* s : {eg.HScroll3, eg.HScroll8}) EXPECT_EQ(s->Max(), 36);
    EXPECT_EQ(eg.HScroll1->Max(), 1);
    EXPECT_EQ(eg.HScroll7->Max(), 40);

    // Design values.
    EXPECT_EQ(eg.Caption(), "Edit Geometry");
    EXPECT_TRUE(eg.Option7->Value()) << "Move";
    EXPECT_TRUE(eg.Option3->Value()) << "Rectang";
    EXPECT_TRUE(eg.Option12->Value()) << "Off";
    EXPECT_TRUE(eg.Option6->Value()) << "Z";
    EXPECT_EQ(eg.PickAreaSize(), 50);
    EXPECT_EQ(eg.HScroll2->Value(), 50);
    EXPECT_EQ(eg.HScroll9->Value(), 100);
    EXPECT_EQ(eg.Text10->Text(), "100");
    EXPECT_EQ(eg.EditGroupNumber(), 1);
    EXPECT_EQ(eg.Text7->Text(), "1");
    EXPECT_EQ(eg.HScroll8->Value(), 1);
    EXPECT_EQ(eg.Text9->Text(), "1");
    EXPECT_EQ(eg.VScroll1->Value(), 0);
    EXPECT_EQ(eg.VScroll2->Value(), 1000);
    EXPECT_TRUE(eg.Check2->checked());
    EXPECT_TRUE(eg.EditDragEnabled());
    EXPECT_FALSE(eg.Check4->checked());
    EXPECT_FALSE(eg.Check5->checked());
    // This caption holds only until a group is extracted; from then on the label shows the face
    // and point counts.
    EXPECT_EQ(eg.Label1->Caption(), "Part #");
    // Hidden buttons still have working handlers, and the selection cases below drive several of
    // them. The list type is spelled out because frames and buttons have different classes, from
    // which no common pointer type would be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{eg.Frame5, eg.Frame1, eg.Command5, eg.Command4,
                                                           eg.Command9, eg.Command6, eg.Command3})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(eg.Picture1->BackColor(), 0);
}

TEST_F(EditGeometry, FaceRangeEndSelectsExactlyTheCornersOfTheRangeAndRedrawsTwice) {
    lay(0, {{1, 2, 3}, {3, 4, 5}, {6, 7, 8}, {1, 23001, 8}});
    EditGeometryWindow& eg = open(4);
    struct Step {
        const char* name;
        int start, end;
        std::vector<int> selected;
        int redraws;
    };
    // The rows depend on their order. The second finds the slider at 3, where the first left it,
    // so its handler doesn't run and the full selection stays. The others each change the end
    // value. Face 4 has corners 1, 23001 and 8, so the last row selects points 1 and 8 alone.
    const Step steps[] = {
        {"range 2 to 3", 2, 3, {0, 0, 1, 1, 1, 1, 1, 1}, 2},
        {"the same value runs nothing", 2, 3, {1, 1, 1, 1, 1, 1, 1, 1}, 0},
        {"a start above the end selects nothing", 4, 2, {0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {"a corner outside the store is passed over", 4, 4, {1, 0, 0, 0, 0, 0, 0, 1}, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        selectOnly({1, 1, 1, 1, 1, 1, 1, 1});
        // The start is moved before the counter exists, so only redraws caused by the end slider
        // are counted, and its handler already finds the new start.
        options().HScroll7->setValue(s.start);
        RedrawCounter redraws;
        eg.HScroll4->setValue(s.end);
        EXPECT_EQ(redraws.take(), s.redraws);
        EXPECT_EQ(selected(), s.selected);
        EXPECT_EQ(options().FaceRangeEnd(), s.end);
        EXPECT_EQ(eg.Text4->Text(), std::to_string(s.end));
        if (s.redraws) {
            EXPECT_EQ(onFlags(), std::vector<int>(8, 0));
        }
    }
}

TEST_F(EditGeometry, PartSliderChoosesThePartInPreciseEditAndViewOptions) {
    lay(0, {{1, 2, 3}});
    EditGeometryWindow& eg = open(1);
    // With part 1 emptied, the limits have to fall from 8 points and 1 face to 0. That shows they
    // are read again from the newly chosen part and not kept from part 0.
    store().header(1).maxpoints = 0;
    store().header(1).maxfaces = 0;
    RedrawCounter redraws;
    eg.HScroll1->setValue(1);
    EXPECT_EQ(eg.Text1->Text(), "1");
    EXPECT_EQ(form<PreciseEditWindow>().HScroll11->Value(), 1);
    EXPECT_EQ(options().CurrentPart(), 1);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), 0);
    EXPECT_EQ(form<PreciseEditWindow>().PointRangeEnd(), 0);
    EXPECT_EQ(eg.HScroll4->Max(), 0);
    EXPECT_EQ(eg.HScroll4->Value(), 0);
    // The change passes through sliders in several windows, so only a lower bound is set on the
    // number of redraws.
    EXPECT_GE(redraws.take(), 1);
}

TEST_F(EditGeometry, SizeSlidersSizeThePickAreaWithoutRedrawing) {
    EditGeometryWindow& eg = open(1);
    ShapeOutline& area = *view().Shape5;
    area.setShape(ShapeOutline::CircleShape);
    const double left = area.Left();
    RedrawCounter redraws;
    eg.HScroll2->setValue(120);
    EXPECT_EQ(eg.Text2->Text(), "120");
    EXPECT_EQ(area.Width(), 120);
    EXPECT_EQ(area.Height(), 50);
    eg.HScroll6->setValue(70);
    EXPECT_EQ(eg.Text6->Text(), "70");
    EXPECT_EQ(eg.Text2->Text(), "120");
    EXPECT_EQ(area.Height(), 70);
    // The pick size follows HScroll6, not HScroll2: it is 70 while the outline is 120 wide. The
    // same slider serves as the sphere's radius in the points button case below.
    EXPECT_EQ(eg.PickAreaSize(), 70);
    EXPECT_EQ(area.Shape(), ShapeOutline::CircleShape) << "shape and place stay";
    EXPECT_EQ(area.Left(), left);
    EXPECT_EQ(redraws.take(), 0);
}

TEST_F(EditGeometry, LayerMirrorsSetPreciseEditsLayerRange) {
    EditGeometryWindow& eg = open(1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The start goes to 2 while this window's end slider still stands at 1; it isn't pulled back
    // to the end.
    eg.HScroll3->setValue(2);
    EXPECT_EQ(eg.Text8->Text(), "2");
    EXPECT_EQ(pe.LayerRangeStart(), 2);
    eg.HScroll8->setValue(5);
    EXPECT_EQ(eg.Text9->Text(), "5");
    EXPECT_EQ(pe.LayerRangeEnd(), 5);
}

TEST_F(EditGeometry, GroupSliderColoursItsFrameAndSelectsByGroupWhenAsked) {
    lay(0, {{1, 2, 3}, {3, 4, 5}});
    store().face(0, 1).group = 3;
    store().face(0, 2).group = 7;
    MaterialRecord& material = store().material(3);
    material.Kd[0] = 0.5;
    material.Kd[1] = 0.25;
    material.Kd[2] = 1.0;
    EditGeometryWindow& eg = open(2);
    selectOnly({1, 1, 1, 1, 1, 1, 1, 1});
    RedrawCounter redraws;
    eg.HScroll7->setValue(3);
    EXPECT_EQ(eg.Text7->Text(), "3");
    // Each Kd part is multiplied by 255 and cut to a whole number: 0.5 gives 127, 0.25 gives 63
    // and 1.0 gives 255. Red is the lowest byte and blue the highest. The material is the one
    // numbered like the group.
    EXPECT_EQ(eg.Frame4->BackColor(), 127 + 256 * 63 + 65536 * 255);
    EXPECT_EQ(selected(), std::vector<int>(8, 1)) << "without Auto Select nothing is selected";
    EXPECT_EQ(redraws.take(), 1);

    eg.Check5->setValue(1);
    EXPECT_EQ(selected(), std::vector<int>(8, 1)) << "checking the box selects nothing by itself";
    // The slider already stands at 3, so it has to leave that value and come back for its handler
    // to run with the box checked.
    eg.HScroll7->setValue(2);
    eg.HScroll7->setValue(3);
    // Face 1 (group 3) selects 1, 2, 3; the later face 2 (group 7) takes point 3 back.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(onFlags(), std::vector<int>(8, 0));
}

TEST_F(EditGeometry, ViewButtonsTurnShiftAndZoomUnderEachMouseButton) {
    EditGeometryWindow& eg = open(1);
    options().Option5->setValue(true);  // a wireframe view: the angles and offsets change all the same
    float* angles = program().shaded.angles;
    double* offset = program().shaded.offset;
    struct Case {
        CommandButton* button;
        bool angle;
        int axis;
    };
    for (const Case c :
         {Case{eg.Command13, true, 0}, Case{eg.Command12, true, 1}, Case{eg.Command14, true, 2},
          Case{eg.Command15, false, 0}, Case{eg.Command16, false, 1}, Case{eg.Command17, false, 2}}) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        auto value = [&] { return c.angle ? double(angles[c.axis]) : offset[c.axis]; };
        // The left button takes 15 from an angle or adds 50 to an offset, and the right button
        // does the reverse. The sign 0 stands for the middle button, which changes no value but
        // still redraws once.
        const double step = c.angle ? -15 : 50;  // the left button's step
        for (const auto& [mouse, sign] :
             {std::pair{Qt::LeftButton, 1}, std::pair{Qt::RightButton, -1}, std::pair{Qt::MiddleButton, 0}}) {
            const double before = value();
            RedrawCounter redraws;
            QTest::mouseClick(c.button, mouse);
            EXPECT_DOUBLE_EQ(value() - before, sign * step);
            EXPECT_EQ(redraws.take(), 1);
        }
    }

    PictureBox& picture = *view().Picture1;
    const double h = picture.ScaleHeight();
    QTest::mouseClick(eg.Command18, Qt::LeftButton);
    QTest::mouseClick(eg.Command18, Qt::RightButton);
    EXPECT_NEAR(picture.ScaleHeight(), h * 0.9375, 1e-3) << "left then right is 0.75 x 1.25";
    // With this option on, the left button also steps the figure in Label33 up by 0.0001, from
    // 0.0007 to 0.0008.
    options().Option11->setValue(true);
    options().Label33->setCaption("0.0007");
    QTest::mouseClick(eg.Command18, Qt::LeftButton);
    EXPECT_EQ(options().Label33->Caption(), "0.0008");
}

TEST_F(EditGeometry, DistanceSliderTurnsPointsNearThePivotOnOrOff) {
    lay(0, {});
    EditGeometryWindow& eg = open(1);
    pivot("1", "2", "3");
    selectOnly({0, 0, 0, 0, 0, 0, 0, 0});
    eg.Option1->setValue(true);
    // Point n lies (n - 1) * sqrt(14) = 3.74 (n - 1) from the pivot.
    eg.HScroll9->setValue(8);
    EXPECT_EQ(eg.Text10->Text(), "8");
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(onFlags(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0}));
    eg.Option12->setValue(true);
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0})) << "choosing Off changes nothing";
    // Radius 4 holds points 1 and 2, at 0 and 3.74. Only they are turned off; point 3, at 7.48,
    // lies outside and keeps its selection.
    eg.HScroll9->setValue(4);
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(EditGeometry, AxisRangeSlidersSelectThePointRangeBetweenThem) {
    lay(0, {});
    EditGeometryWindow& eg = open(1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll20->setValue(2);
    pe.HScroll25->setValue(7);
    selectOnly({1, 1, 1, 1, 1, 1, 1, 1});
    eg.VScroll2->setValue(15);  // z 0..15 within points 2..7: points 2 to 5
    // Points 6 and 7 have z 18 and 21 and are cleared, while point 5 at exactly 15 counts as
    // inside. Points 1 and 8 are outside the point range and keep their selection whatever their
    // z.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 1}));
    eg.Option4->setValue(true);
    eg.VScroll1->setValue(3);  // x 3..15
    // Along x, points 3 to 7 lie within 3 to 15, so 6 and 7 come back and point 2 goes off. The
    // lower bound is inclusive too.
    EXPECT_EQ(selected(), (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(onFlags(), (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(EditGeometry, PadDoubleClickMovesThePartOfItsSliderOrResetsThePivot) {
    lay(0, {{1, 2, 3}});
    lay(1, {{2, 3, 4}});
    EditGeometryWindow& eg = open(1);
    eg.HScroll1->setValue(1);
    options().HScroll4->setValue(0);  // View Options has made part 0 current since
    store().point(1, 23000).X = 5;
    pivot("10", "20", "30");

    eg.Option8->setValue(true);  // Rotate: nothing
    eg.Picture1->dblClickAt();
    EXPECT_EQ(store().point(1, 1).X, 1);

    eg.Option7->setValue(true);
    RedrawCounter redraws;
    eg.Picture1->dblClickAt();
    EXPECT_EQ(redraws.take(), 1);
    // Point 1 goes from (1, 2, 3) to the pivot (10, 20, 30), so the whole part shifts by (9, 18,
    // 27). Point 2's y thus goes from 4 to 22, and the point at 23000 from x 5 to 14.
    EXPECT_EQ(store().point(1, 1).X, 10);
    EXPECT_EQ(store().point(1, 2).Y, 22) << "every point keeps its offset from point 1";
    EXPECT_EQ(store().point(1, 23000).X, 14) << "beyond the count too";
    EXPECT_EQ(store().point(0, 1).X, 1) << "the current part stays";
    const double* copies = store().face(1, 1).CornerCoords;
    // The first corner of this face is point 2, formerly (2, 4, 6), so its copies become 2 + 9 =
    // 11 and 6 + 27 = 33.
    EXPECT_EQ(copies[0], 11) << "the moved part's corner copies follow it";
    EXPECT_EQ(copies[2], 33);

    eg.Option11->setValue(true);  // Move Origin: the pivot goes back to 0, 0, 0
    eg.Picture1->dblClickAt();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_EQ(pe.Text5->Text() + pe.Text9->Text() + pe.Text3->Text(), "000");
    EXPECT_EQ(store().point(1, 1).X, 10);

    pivot("1", "1", "1");
    // Rotate is chosen because a double click on the visible pad does nothing in that mode, so the
    // reset can only come from the hidden pad.
    eg.Option8->setValue(true);
    eg.Picture4->dblClickAt();  // the hidden pad resets it in any mode
    EXPECT_EQ(pe.Text5->Text() + pe.Text9->Text() + pe.Text3->Text(), "000");
}

TEST_F(EditGeometry, FaceSwitchesAndGroupButtons) {
    lay(0, {{1, 2, 3}, {3, 4, 5}, {6, 7, 8}});
    store().face(0, 2).group = 4;
    EditGeometryWindow& eg = open(3);
    selectOnly({1, 1, 1, 0, 1, 1, 1, 1});  // faces 1 and 3 whole, face 2 not
    const auto flags = [] {
        std::vector<int> v;
        for (int f = 1; f <= 3; ++f) v.push_back(store().face(0, f).OnFlag);
        return v;
    };
    RedrawCounter redraws;
    QTest::mouseClick(eg.Command1, Qt::RightButton);
    // Only faces whose three corners are all selected are switched. Face 2 lacks point 4 and keeps
    // its flag.
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0}));
    QTest::mouseClick(eg.Command1, Qt::MiddleButton);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0}));
    QTest::mouseClick(eg.Command1, Qt::LeftButton);
    EXPECT_EQ(flags(), (std::vector<int>{1, 1, 1}));
    eg.HScroll7->setValue(4);
    QTest::mouseClick(eg.Command8, Qt::RightButton);
    // This button goes by group, not by selected corners: face 2 alone is in group 4 and goes off
    // although it isn't whole.
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1}));
    // Three clicks on Command1, one move of the group slider and one click on Command8 make five.
    // The middle click redraws although it switches nothing.
    EXPECT_EQ(redraws.take(), 5);

    eg.HScroll7->setValue(9);
    eg.Command2->press();  // "Set Group": the whole faces
    EXPECT_EQ(store().face(0, 1).group, 9);
    EXPECT_EQ(store().face(0, 2).group, 4);
    EXPECT_EQ(store().face(0, 3).group, 9);
    faceRange(2, 2);
    eg.HScroll7->setValue(12);
    eg.Command10->press();  // the hidden "Set": the face range
    EXPECT_EQ(store().face(0, 2).group, 12);
    EXPECT_EQ(store().face(0, 3).group, 9);
}

TEST_F(EditGeometry, SelectionButtons) {
    lay(0, {{1, 2, 3}, {3, 4, 5}});
    store().face(0, 2).group = 6;
    EditGeometryWindow& eg = open(2);
    PreciseEditWindow& pe = form<PreciseEditWindow>();

    selectOnly({1, 1, 1, 0, 1, 1, 1, 1});
    eg.Command7->press();  // "By Face": face 2 is not whole
    // Face 2 isn't whole, so its corners 3, 4 and 5 are cleared, point 3 too although face 1 is
    // whole. Points 6 to 8 belong to no face and keep their selection.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1}));

    faceRange(2, 2);
    selectOnly({1, 1, 1, 1, 1, 1, 1, 1});
    eg.Command5->press();  // "By face", as Face Info/Edit and Unfold press it
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(onFlags(), std::vector<int>(8, 0));

    pe.HScroll20->setValue(2);
    pe.HScroll25->setValue(4);
    mouseDown(eg.Command4, LeftMouse);  // "Pts On/ Off"
    // Only points 2 to 4 are written, in the selection and the on flags alike. Point 5 keeps the
    // selection from the press before, with its on flag still 0.
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(onFlags(), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}));
    mouseDown(eg.Command4, RightMouse);
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
    eg.Command4->press();  // no click command: nothing
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));

    // One selected point among the three in the range lets the inversion show both directions: 3
    // goes off while 2 and 4 go on. Point 5 is outside the range and stays selected throughout.
    store().selection(0, 3) = 1;
    eg.Command9->press();  // "Inv Pts"
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 0}));
    eg.Command9->press();
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 0})) << "twice restores the range";

    faceRange(1, 2);
    eg.HScroll7->setValue(6);
    mouseDown(eg.Command6, LeftMouse);  // " By Group"
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0}));
    mouseDown(eg.Command6, 4);
    EXPECT_EQ(selected(), std::vector<int>(8, 0)) << "any button clears";
}

TEST_F(EditGeometry, PointsButtonTurnsOnTheUnionOfTheSphereAndTheRectangle) {
    lay(0, {});
    EditGeometryWindow& eg = open(1);
    options().Option5->setValue(true);  // top view: (x, y)
    ViewWindow& v = view();
    // With the pan at 0, view positions equal model x and y, so the outline's edges can be
    // compared with the points directly.
    v.HScroll1->setValue(0);
    v.VScroll1->setValue(0);
    eg.HScroll6->setValue(5);
    ShapeOutline& area = *v.Shape5;
    area.setLeft(7);
    area.setTop(14);
    pivot("1", "2", "3");
    selectOnly({0, 0, 0, 0, 0, 0, 0, 0});
    eg.Option1->setValue(true);
    eg.Command3->press();
    // The sphere of radius 5 about point 1 holds points 1 and 2 (3.74 away); it leaves the outline 10
    // by 10, so the rectangle spans x 7..17 and y 14..24, where points 7 and 8 lie.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1}));
    // Point 7 at (7, 14) lies exactly on the rectangle's corner and counts as inside. The sphere
    // has to come first, because the rectangle uses the size it leaves.
    EXPECT_EQ(onFlags(), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(area.Shape(), ShapeOutline::Rectangle);
    EXPECT_EQ(area.Width(), 10);

    // "Circle" centred on the view position (0, 0) less the pan: with the pan (-4, -8) that is (4, 8).
    eg.Option12->setValue(true);
    eg.Option2->setValue(true);
    v.HScroll1->setValue(-4);
    v.VScroll1->setValue(-8);
    selectOnly({0, 0, 0, 0, 0, 0, 0, 0});
    eg.Command3->press();
    // Seen from above, point n lies 2.24 |n - 4| from the centre (4, 8). Radius 5 therefore
    // reaches points 2 to 6, the outer two at 4.47; z plays no part.
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(area.Shape(), ShapeOutline::CircleShape);
}

struct GetGroup : EditGeometry {
    // Part 0: faces of groups 7, 3 and 7 (the last off); part 1: a face of group 7.
    void SetUp() override {
        EditGeometry::SetUp();
        lay(0, {{1, 2, 3}, {3, 4, 5}, {6, 7, 8}});
        lay(1, {{2, 4, 6}});
        const int16_t groups[] = {7, 3, 7};
        for (int f = 1; f <= 3; ++f) store().face(0, f).group = groups[f - 1];
        store().face(0, 3).OnFlag = 0;
        store().face(1, 1).group = 7;
    }
    // Checks that new counts have reached the store and the sliders, texts and captions that
    // mirror them in the other windows.
    void expectCounts(int faces, int points) {
        SCOPED_TRACE("faces " + std::to_string(faces));
        ViewOptionsWindow& vo = options();
        EXPECT_EQ(store().header(0).maxfaces, faces);
        EXPECT_EQ(store().header(0).maxpoints, points);
        EXPECT_EQ(vo.HScroll5->Max(), faces);
        EXPECT_EQ(vo.FaceRangeEnd(), faces);
        // The start slider's limit never falls below 1, so a part without faces has the range 1 to
        // 0, which is empty.
        EXPECT_EQ(vo.HScroll7->Max(), std::max(faces, 1));
        EXPECT_EQ(vo.FaceRangeStart(), 1);
        EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), points);
        EXPECT_EQ(form<PreciseEditWindow>().PointRangeEnd(), points);
        EXPECT_EQ(form<PreciseEditWindow>().HScroll20->Max(), points);
        EditGeometryWindow& eg = form<EditGeometryWindow>();
        EXPECT_EQ(eg.HScroll5->Max(), faces);
        EXPECT_EQ(eg.HScroll4->Value(), faces);
        FaceInfoWindow& fe = form<FaceInfoWindow>();
        EXPECT_EQ(fe.VScroll1->Max(), points);
        EXPECT_EQ(fe.Text9->Text(), std::to_string(points));
        EXPECT_EQ(fe.VScroll2->Max(), faces);
        EXPECT_EQ(fe.Text10->Text(), std::to_string(faces));
        const std::string counts = "faces " + std::to_string(faces) + " points " + std::to_string(points);
        EXPECT_EQ(vo.Label3->Caption(), counts);
        EXPECT_EQ(eg.Label1->Caption(), counts);
        for (ScrollBar* s : {static_cast<ScrollBar*>(form<UnfoldWindow>().HScroll1),
                             static_cast<ScrollBar*>(form<UnfoldWindow>().HScroll2),
                             static_cast<ScrollBar*>(form<UnfoldWindow>().VScroll2)})
            EXPECT_EQ(s->Max(), faces);
    }
};

TEST_F(GetGroup, ExtractsTheGroupsOnFacesOfBothPartsIntoTheCurrentPart) {
    ASSERT_TRUE(EnsureProgramFolder());
    EditGeometryWindow& eg = open(3);
    eg.HScroll7->setValue(7);
    // Six points are made, so entry 7 is cleared beforehand; if it reads 1 afterwards, the command
    // has selected beyond the corners it made.
    store().selection(0, 7) = 0;
    // An earlier file is removed so that finding one at the end proves that this press wrote it.
    QFile::remove(ProgramPath("temp.dxf"));
    eg.Command11->press();
    // Part 0's face 1 and part 1's face give two faces with three points of their own each. Face 3
    // is in group 7 too but is off, so it is left out.
    expectCounts(2, 6);
    EXPECT_EQ(store().header(0).PartName, "group7");
    EXPECT_EQ(store().point(0, 4).X, 2) << "part 1's face follows part 0's";
    EXPECT_EQ(store().face(0, 2).group, 7) << "the extracted faces keep their group";
    EXPECT_EQ(selected(0, 7), (std::vector<int>{1, 1, 1, 1, 1, 1, 0})) << "exactly the corners made";
    EXPECT_EQ(store().header(1).maxfaces, 1) << "part 1 is not changed";
    EXPECT_TRUE(QFileInfo::exists(ProgramPath("temp.dxf")));
}

TEST_F(GetGroup, AnEmptyGroupLeavesAPartWithoutFaces) {
    EditGeometryWindow& eg = open(3);
    eg.HScroll7->setValue(40);
    eg.Command11->press();
    expectCounts(0, 0);
    EXPECT_EQ(store().header(0).PartName, "group40");
}

TEST_F(GetGroup, AGroupTooLargeForAPartIsRefusedWithTheMessage) {
    // 7667 faces need 3 x 7667 = 23001 points, one more than the last point number, 23000, even
    // before part 0's own face is added.
    layFaces(store(), 1, std::vector<Corners>(7667, Corners{1, 2, 3}));
    for (int f = 1; f <= 7667; ++f) store().face(1, f).group = 7;
    EditGeometryWindow& eg = open(3);
    eg.HScroll7->setValue(7);
    eg.Command11->press();
    // ASSERT ends the case here if no message came, since the next line reads the first entry.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, PartTooLargeMessage());
    // The refusal leaves the current part as it was: face count, name and corners are unchanged.
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(store().header(0).PartName, "part_0");
    EXPECT_EQ(store().face(0, 1).corner3pt, 3);
}

}  // namespace
}  // namespace vxtest

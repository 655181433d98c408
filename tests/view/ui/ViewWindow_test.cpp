// The view window: wireframe drawing on the view picture with exact colours, the redraw dispatch,
// the buttons with their worked numbers, the pan bars and the load step.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/Command.h"
#include "core/Numbers.h"
#include "support/CaseNames.h"
#include "view/Renderers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

using ViewWindowTest = ViewWindowFixture;

// True when the pixel at the user point or one of its eight neighbours has exactly the colour.
bool ColourNear(const PictureBox& p, double x, double y, int colour) {
    const QPoint c = p.pixelAt(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (p.pixel(c.x() + dx, c.y() + dy) == colour) return true;
    return false;
}

// Every pixel of the 3 x 3 block around the user point has the colour.
bool BlockIs(const PictureBox& p, double x, double y, int colour) {
    const QPoint c = p.pixelAt(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (p.pixel(c.x() + dx, c.y() + dy) != colour) return false;
    return true;
}

TEST_F(ViewWindowTest, DesignScaleAndLoadStep) {
    ViewWindow& v = view();
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleWidth(), 969);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), -641);
    EXPECT_EQ(v.Picture1->pixelAt(0, 0), QPoint(0, 0));
    EXPECT_EQ(v.Picture1->pixelAt(968, -640), QPoint(968, 640));
    EXPECT_EQ(v.HScroll1->Value(), 300);
    EXPECT_EQ(v.VScroll1->Value(), -400);
    EXPECT_EQ(v.VScroll2->Value(), -400);
    EXPECT_EQ(v.Shape5->Shape(), ShapeOutline::Rectangle);
    EXPECT_TRUE(v.Option1->Value());
    EXPECT_TRUE(v.Command16->isHidden());
    EXPECT_TRUE(v.Picture2->isHidden());
    const ShadedViewState& s = program().shaded;
    EXPECT_EQ(s.angles[0], 90);
    EXPECT_EQ(s.angles[1], 0);
    EXPECT_EQ(s.angles[2], 0);
}

// The gray-level picture is the height map of later commands: inside its border it is 965 x 637
// pixels, and it starts with the black 669 x 669 picture stored with the window at its top left.
TEST_F(ViewWindowTest, GrayPictureHoldsItsDesignPicture) {
    ViewWindow& v = view();
    EXPECT_EQ(v.Picture2->image().size(), QSize(965, 637));
    const QImage& design = v.grayPicture();
    EXPECT_EQ(design.size(), QSize(669, 669));
    EXPECT_EQ(design.depth(), 24);
    EXPECT_EQ(design.pixel(668, 668), qRgb(0, 0, 0));
    EXPECT_EQ(v.Picture2->pixel(0, 0), 0);
    EXPECT_EQ(v.Picture2->pixel(964, 636), 0);
    EXPECT_EQ(v.Picture2->pixel(965, 0), -1);
    EXPECT_EQ(v.Picture2->pixel(0, 637), -1);
    EXPECT_EQ(v.Picture2->ScaleHeight(), 637) << "y grows downwards";

    // A loaded picture replaces it: the rest of the image shows the back colour.
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(qRgb(200, 100, 50));
    v.setGrayPicture(small);
    EXPECT_EQ(v.Picture2->pixel(3, 2), Rgb(200, 100, 50));
    EXPECT_EQ(v.Picture2->pixel(4, 2), 0);
    EXPECT_EQ(v.grayPicture().size(), QSize(4, 3));
}

TEST_F(ViewWindowTest, TopViewPutsExactColoursOnThePicture) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    ViewWindow& v = view();
    options().Option5->setValue(true);
    const PictureBox& p = *v.Picture1;
    // Points 1..3 as colour-coded dots at (pan + x, pan + y); the pan is (300, -400).
    EXPECT_TRUE(BlockIs(p, 310, -360, PartPointColour(1)));
    EXPECT_TRUE(BlockIs(p, 400, -392, PartPointColour(2)));
    EXPECT_TRUE(BlockIs(p, 350, -320, PartPointColour(3)));
    // Face 1 is the selected face: its edges are near-white; without the highlight they take the
    // material's colour, floor(Kd * 255) per component.
    EXPECT_TRUE(ColourNear(p, 355, -376, Rgb(240, 240, 240)));
    // Background, grid (every 50 units from the top-left corner) and the pan axes.
    EXPECT_EQ(p.Point(25, -25), Rgb(64, 64, 64));
    EXPECT_EQ(p.Point(50, -25), Rgb(50, 50, 50));
    EXPECT_EQ(p.Point(25, -100), Rgb(50, 50, 50));
    EXPECT_EQ(p.Point(300, -610), Rgb(0, 0, 150));
    EXPECT_EQ(p.Point(610, -400), Rgb(0, 0, 150));
    // The pivot cross at the pan origin, over the axes, in (0, 0, 255).
    EXPECT_EQ(p.Point(300, -415), Rgb(0, 0, 150));  // the vertical axis covers the cross's upright
    EXPECT_EQ(p.Point(315, -400), Rgb(0, 0, 150));
    EXPECT_EQ(v.Label54->Caption(), " TOP VIEW");
    // The picture's pen is left as the redraw leaves it.
    EXPECT_EQ(p.ForeColor(), Rgb(250, 250, 250));
    EXPECT_EQ(p.DrawWidth(), 1);

    options().Check3->setValue(0);
    EXPECT_TRUE(ColourNear(p, 355, -376, FaceEdgeColour(program().store, 5)));
    EXPECT_FALSE(ColourNear(p, 355, -376, Rgb(240, 240, 240)));
}

TEST_F(ViewWindowTest, PickedPointIsReadFromTheDotUnderTheCursor) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    ViewWindow& v = view();
    options().Option5->setValue(true);
    v.Picture1->mouseDownAt(1, 0, 400, -392);
    EXPECT_EQ(v.Label16->Caption(), "2");
    v.Picture1->mouseUpAt(1, 0, 400, -392);
    v.Picture1->mouseDownAt(1, 0, 25, -25);  // background: above 23000
    EXPECT_EQ(v.Label16->Caption(), "23000");
    EXPECT_EQ(program().dragActive, -1);
    v.Picture1->mouseUpAt(1, 0, 25, -25);
    EXPECT_EQ(program().dragActive, 0);
}

struct ProjectionCase {
    const char* name;
    OptionButton* ViewOptionsWindow::*option;
    double x, y;  // where point 1 (10, 40, 5) lands
    const char* title;
};

class WireframeProjection : public ViewWindowFixture, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(WireframeProjection, PointDotLandsAtItsProjection) {
    const ProjectionCase& c = GetParam();
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    ViewWindow& v = view();
    (options().*c.option)->setValue(true);
    EXPECT_TRUE(BlockIs(*v.Picture1, c.x, c.y, PartPointColour(1))) << c.name;
    if (c.title) {
        EXPECT_EQ(v.Label54->Caption(), c.title);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WireframeProjection,
    ::testing::Values(ProjectionCase{"top", &ViewOptionsWindow::Option5, 310, -360, " TOP VIEW"},
                      ProjectionCase{"tesselated", &ViewOptionsWindow::Option3, 310, -360,
                                     " TESSELATE (top view)"},
                      ProjectionCase{"front", &ViewOptionsWindow::Option2, 310, -395, " FRONT VIEW"},
                      ProjectionCase{"side", &ViewOptionsWindow::Option6, 305, -360, " SIDE VIEW "},
                      ProjectionCase{"pseudo3d", &ViewOptionsWindow::Option4, 310, -385, " 3D VIEW "},
                      // Tri view: the top pane at the pan, front pane 200 higher, side pane 200 right.
                      ProjectionCase{"tri_top", &ViewOptionsWindow::Option16, 310, -360, "TRIVIEW"},
                      ProjectionCase{"tri_front", &ViewOptionsWindow::Option16, 310, -195, "TRIVIEW"},
                      ProjectionCase{"tri_side", &ViewOptionsWindow::Option16, 505, -360, "TRIVIEW"}),
    [](const ::testing::TestParamInfo<ProjectionCase>& i) { return std::string(i.param.name); });

TEST_F(ViewWindowTest, ProfileViewDrawsTheCurrentProfileInItsPickColours) {
    ModelStore& s = program().store;
    SetProfile(s, 0, {{0, 0, 0}, {40, 0, 60}, {80, 0, 100}});
    ViewWindow& v = view();
    options().Option1->setValue(true);
    // Front plane: (x, z) at the pan.
    EXPECT_TRUE(BlockIs(*v.Picture1, 340, -340, ProfilePointColour(1, 0)));
    EXPECT_TRUE(BlockIs(*v.Picture1, 380, -300, ProfilePointColour(2, 0)));
    EXPECT_EQ(v.Label54->Caption(), " PROFILE VIEW--Front ");
    // A press on a profile point's dot names it.
    v.Picture1->mouseDownAt(1, 0, 380, -300);
    EXPECT_EQ(v.PickedProfilePoint, 2);
    EXPECT_EQ(v.Label16->Caption(), "2");
}

TEST_F(ViewWindowTest, ProfileViewDrawsInTheEditProfilePlane) {
    ModelStore& s = program().store;
    SetProfile(s, 0, {{0, 0, 0}, {40, 70, 60}, {80, 20, 100}});
    ViewWindow& v = view();
    form<EditProfileWindow>().Option5->setValue(true);  // "Top": (x, y)
    options().Option1->setValue(true);
    EXPECT_EQ(v.Label54->Caption(), " PROFILE VIEW--Top ");
    EXPECT_TRUE(BlockIs(*v.Picture1, 340, -330, ProfilePointColour(1, 0)));
    EXPECT_TRUE(BlockIs(*v.Picture1, 380, -380, ProfilePointColour(2, 0)));
    EXPECT_FALSE(ColourNear(*v.Picture1, 340, -340, ProfilePointColour(1, 0)));  // not at (x, z)

    form<EditProfileWindow>().Option4->setValue(true);  // back to "Front": (x, z)
    RedrawView();
    EXPECT_EQ(v.Label54->Caption(), " PROFILE VIEW--Front ");
    EXPECT_TRUE(BlockIs(*v.Picture1, 340, -340, ProfilePointColour(1, 0)));
}

TEST_F(ViewWindowTest, OpenedBackgroundStaysUnderTheWireframe) {
    ViewWindow& v = view();
    QImage bg(20, 20, QImage::Format_RGB32);
    bg.fill(qRgb(10, 200, 30));
    v.setBackgroundPicture(bg);
    options().Check1->setValue(0);  // no grid
    options().Option5->setValue(true);
    EXPECT_EQ(v.Picture1->pixel(5, 5), Rgb(10, 200, 30));
    EXPECT_EQ(v.Picture1->pixel(40, 40), Rgb(64, 64, 64));
}

TEST_F(ViewWindowTest, ShadedModeLeavesTheWireframeImageAlone) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    ViewWindow& v = view();
    options().Option5->setValue(true);
    const QImage before = v.Picture1->image().copy();
    options().Option11->setValue(true);
    RedrawView();
    EXPECT_EQ(v.Picture1->image(), before);
    EXPECT_FALSE(v.Picture1->AutoRedraw());
    // Two redraws with no change give the same image.
    options().Option5->setValue(true);
    const QImage first = v.Picture1->image().copy();
    RedrawView();
    EXPECT_EQ(v.Picture1->image(), first);
    EXPECT_TRUE(v.Picture1->AutoRedraw());
}

// ---- Buttons

struct AngleCase {
    int axis;
    int button;
    float expected;  // from the load step's (90, 0, 0)
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    const char* axes[3] = {"x", "y", "z"};
    *os << axes[c.axis] << (c.button == 1 ? " left" : c.button == 2 ? " right" : " middle") << " button";
}

class AngleButtons : public ViewWindowFixture, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleButtons, StepFifteenDegrees) {
    const AngleCase& c = GetParam();
    ViewWindow& v = view();
    CommandButton* buttons[3] = {v.Command29, v.Command28, v.Command27};
    buttons[c.axis]->onMouseDown(c.button, 0, 0, 0);
    const float start[3] = {90, 0, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(program().shaded.angles[i], i == c.axis ? c.expected : start[i]) << "axis " << i;
}

INSTANTIATE_TEST_SUITE_P(All, AngleButtons,
                         ::testing::Values(AngleCase{0, 2, 105}, AngleCase{0, 1, 75}, AngleCase{0, 4, 90},
                                           AngleCase{1, 2, 15}, AngleCase{1, 1, -15}, AngleCase{2, 2, 15},
                                           AngleCase{2, 1, -15}, AngleCase{2, 4, 0}),
                         vxtest::PrintedName());

TEST_F(ViewWindowTest, OffsetButtonsMoveTheShadedOffsetInTheShadedView) {
    ViewWindow& v = view();
    ASSERT_TRUE(options().Option11->Value());
    v.Command30->onMouseDown(1, 0, 0, 0);
    v.Command31->onMouseDown(2, 0, 0, 0);
    v.Command32->onMouseDown(1, 0, 0, 0);
    v.Command32->onMouseDown(4, 0, 0, 0);
    EXPECT_EQ(program().shaded.offset[0], 50);
    EXPECT_EQ(program().shaded.offset[1], -50);
    EXPECT_EQ(program().shaded.offset[2], 50);
    EXPECT_EQ(v.HScroll1->Value(), 300);
    EXPECT_EQ(v.VScroll1->Value(), -400);
}

TEST_F(ViewWindowTest, OffsetButtonsPanTheWireframeViews) {
    ViewWindow& v = view();
    options().Option5->setValue(true);
    v.Command30->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(v.HScroll1->Value(), 350);
    EXPECT_EQ(v.Label14->Caption(), "350");
    v.Command31->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(v.VScroll1->Value(), -450);
    EXPECT_EQ(v.VScroll2->Value(), -450);
    // "Z" moves the shaded offset in every mode.
    v.Command32->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(program().shaded.offset[2], -50);
    EXPECT_EQ(program().shaded.offset[0], 0);

    // At the end of the bar the step is refused and nothing changes; 3150 steps to 3200.
    v.HScroll1->setValue(3150);
    v.Command30->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(v.HScroll1->Value(), 3200);
    v.Label14->setCaption("marker");
    v.Command30->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(v.HScroll1->Value(), 3200);
    EXPECT_EQ(v.Label14->Caption(), "marker");
}

// How often one press of a view button redraws, and that a press that changes nothing still redraws.
struct RedrawCase {
    const char* name;
    bool shaded;                     // the view mode when the button is pressed
    CommandButton* ViewWindow::*button;  // the button
    Qt::MouseButton mouse;           // the mouse button pressed on it; NoButton: a click
    int panX;                        // the horizontal pan before the press
    int redraws;                     // how many redraws the press runs
    bool changesNothing;             // angles, offsets, pan, scale and zoom stay as they were
};

void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class ButtonRedraws : public ViewWindowFixture, public ::testing::WithParamInterface<RedrawCase> {
protected:
    struct ViewState {
        float angles[3];
        double offset[3];
        int panX, panY;
        double scaleWidth, scaleHeight;
        double zoom;
        bool operator==(const ViewState& o) const {
            return std::equal(angles, angles + 3, o.angles) && std::equal(offset, offset + 3, o.offset) &&
                   panX == o.panX && panY == o.panY && scaleWidth == o.scaleWidth &&
                   scaleHeight == o.scaleHeight && zoom == o.zoom;
        }
    };
    static ViewState state() {
        const ShadedViewState& s = program().shaded;
        ViewWindow& v = view();
        return {{s.angles[0], s.angles[1], s.angles[2]},
                {s.offset[0], s.offset[1], s.offset[2]},
                v.HScroll1->Value(),
                v.VScroll1->Value(),
                v.Picture1->ScaleWidth(),
                v.Picture1->ScaleHeight(),
                Val(options().Label33->Caption())};
    }
};

TEST_P(ButtonRedraws, CountAsTheButtonsRunTheirHandlers) {
    const RedrawCase& c = GetParam();
    ViewWindow& v = view();
    if (c.shaded) {
        options().Option11->setValue(true);
        PrepareShadedContext();  // as start-up leaves it
    } else {
        options().Option5->setValue(true);
    }
    v.HScroll1->setValue(c.panX);
    const ViewState before = state();
    const long redraws = RedrawCount();
    CommandButton* button = v.*c.button;
    if (c.mouse == Qt::NoButton) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QTest::mousePress(button, c.mouse);
        QTest::mouseRelease(button, c.mouse);
    }
    EXPECT_EQ(RedrawCount() - redraws, c.redraws);
    if (c.changesNothing) {
        EXPECT_TRUE(state() == before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, ButtonRedraws,
    ::testing::Values(
        RedrawCase{"offset X left in a wireframe view", false, &ViewWindow::Command30, Qt::LeftButton, 300, 2,
                   false},
        RedrawCase{"offset Y right in a wireframe view", false, &ViewWindow::Command31, Qt::RightButton, 300,
                   2, false},
        RedrawCase{"offset X left at the end of the pan", false, &ViewWindow::Command30, Qt::LeftButton, 3200,
                   0, true},
        RedrawCase{"offset X left in the shaded view", true, &ViewWindow::Command30, Qt::LeftButton, 300, 1,
                   false},
        RedrawCase{"offset Z right in a wireframe view", false, &ViewWindow::Command32, Qt::RightButton, 300,
                   1, false},
        RedrawCase{"angle X middle", false, &ViewWindow::Command29, Qt::MiddleButton, 300, 1, true},
        RedrawCase{"angle Z middle in the shaded view", true, &ViewWindow::Command27, Qt::MiddleButton, 300,
                   1, true},
        RedrawCase{"offset X middle in a wireframe view", false, &ViewWindow::Command30, Qt::MiddleButton,
                   300, 1, true},
        RedrawCase{"offset Y middle in the shaded view", true, &ViewWindow::Command31, Qt::MiddleButton, 300,
                   1, true},
        RedrawCase{"offset Z middle", false, &ViewWindow::Command32, Qt::MiddleButton, 300, 1, true},
        RedrawCase{"ZM middle in a wireframe view", false, &ViewWindow::Command12, Qt::MiddleButton, 300, 1,
                   true},
        RedrawCase{"ZM middle in the shaded view", true, &ViewWindow::Command12, Qt::MiddleButton, 300, 1,
                   true},
        RedrawCase{"Shaded from a wireframe view", false, &ViewWindow::Command5, Qt::NoButton, 300, 2, false},
        RedrawCase{"Shaded in the shaded view", true, &ViewWindow::Command5, Qt::NoButton, 300, 1, true}),
    vxtest::PrintedName());

TEST_F(ViewWindowTest, WireframeZoomScalesAboutTheTopLeftCorner) {
    ViewWindow& v = view();
    options().Option5->setValue(true);
    v.Command12->onMouseDown(1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleWidth(), 726.75);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), -480.75);
    v.Command12->onMouseDown(2, 0, 0, 0);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleWidth(), 908.4375);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), -600.9375);
    EXPECT_EQ(v.Picture1->pixelAt(0, 0), QPoint(0, 0));
    EXPECT_EQ(options().Label33->Caption(), ".0007");

    // Zoomed out until the width would leave the single range: the click changes nothing and does
    // not redraw.
    v.Picture1->setScaleWidth(3e38);
    v.Picture1->setScaleHeight(-2e38);
    v.Picture1->setPixel(5, 5, Rgb(1, 2, 3));  // a redraw would clear it
    v.Command12->onMouseDown(2, 0, 0, 0);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleWidth(), 3e38);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), -2e38);
    EXPECT_EQ(v.Picture1->pixel(5, 5), Rgb(1, 2, 3));
}

TEST_F(ViewWindowTest, ShadedZoomStepsTheZoomText) {
    ViewWindow& v = view();
    for (int i = 0; i < 7; ++i) v.Command12->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(Val(options().Label33->Caption()), 0);
    v.Command12->onMouseDown(2, 0, 0, 0);
    EXPECT_DOUBLE_EQ(Val(options().Label33->Caption()), -0.0001);
    v.Command12->onMouseDown(1, 0, 0, 0);
    v.Command12->onMouseDown(1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(Val(options().Label33->Caption()), 0.0001);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleWidth(), 969);
}

TEST_F(ViewWindowTest, VerticalPanBarsMirrorEachOther) {
    ViewWindow& v = view();
    v.VScroll2->setValue(100);
    EXPECT_EQ(v.VScroll1->Value(), 100);
    EXPECT_EQ(v.Label15->Caption(), "100");
    v.VScroll1->setValue(-50);
    EXPECT_EQ(v.VScroll2->Value(), -50);
}

TEST_F(ViewWindowTest, ViewModeButtonsSelectTheOptions) {
    ViewWindow& v = view();
    struct {
        CommandButton* button;
        OptionButton* option;
    } cases[] = {{v.Command9, options().Option5},
                 {v.Command8, options().Option2},
                 {v.Command7, options().Option6},
                 {v.Command6, options().Option4}};
    for (auto& c : cases) {
        c.button->press();
        EXPECT_TRUE(c.option->Value()) << c.button->Caption();
    }
    v.Command5->press();
    EXPECT_TRUE(options().Option11->Value());
}

TEST_F(ViewWindowTest, EditModeClickLeavesTesselatedForTheTopView) {
    ViewWindow& v = view();
    options().Option3->setValue(true);
    v.Option8->setValue(true);
    EXPECT_TRUE(options().Option5->Value());
    EXPECT_EQ(v.Label54->Caption(), " TOP VIEW");
    options().Option2->setValue(true);
    v.Option9->setValue(true);
    EXPECT_TRUE(options().Option2->Value());
}

TEST_F(ViewWindowTest, ToolButtonsShowOrHideTheEditOptionsAndForceTheThreeDView) {
    ViewWindow& v = view();
    v.Command14->press();  // "More": profile mode, options hidden
    EXPECT_TRUE(options().Option1->Value());
    EXPECT_TRUE(v.Option7->isHidden());
    v.Command11->onMouseDown(1, 0, 0, 0);  // "Draw Tess"
    EXPECT_TRUE(options().Option3->Value());
    EXPECT_FALSE(v.Option7->isHidden());
    v.Command17->press();  // "Revolve": tesselated becomes 3D
    EXPECT_TRUE(options().Option4->Value());
    options().Option6->setValue(true);
    v.Command20->press();  // "Precise  Edit": the side view stays
    EXPECT_TRUE(options().Option6->Value());
    EXPECT_TRUE(form<PreciseEditWindow>().isShown());
}

TEST_F(ViewWindowTest, ShadedDragTurnsAndMovesTheView) {
    ViewWindow& v = view();
    ASSERT_TRUE(options().Option11->Value());
    ShadedViewState& s = program().shaded;
    v.Picture1->mouseDownAt(1, 0, 100, -100);
    v.Picture1->mouseMoveAt(1, 0, 110, -95);  // left: x angle += dy, z angle += dx
    EXPECT_FLOAT_EQ(s.angles[0], 95);
    EXPECT_FLOAT_EQ(s.angles[2], 10);
    v.Picture1->mouseMoveAt(2, 0, 103, -95);  // right: y angle += dx since the last event
    EXPECT_FLOAT_EQ(s.angles[1], -7);
    v.Picture1->mouseMoveAt(1, 1, 123, -85);  // Shift+left: offset x, y
    EXPECT_EQ(s.offset[0], 20);
    EXPECT_EQ(s.offset[1], 10);
    v.Picture1->mouseUpAt(1, 0, 123, -85);
    v.Picture1->mouseMoveAt(1, 0, 200, -200);  // no drag: nothing
    EXPECT_FLOAT_EQ(s.angles[0], 95);
}

}  // namespace

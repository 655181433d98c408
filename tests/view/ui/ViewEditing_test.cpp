// Mouse editing on the view window: mesh and profile points laid by presses, the area pick of the
// "&Pick Points |" mode, the picked point's drag with the organic distortion, the pivot and the pick
// outline from the cursor, and the edit modes' drags of the selection, through the view picture's
// mouse handlers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <string>

#include "core/Numbers.h"
#include "model/PartFixture.h"
#include "view/Renderers.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// The view's pan after start-up is (300, -400): view position (300 + x, -400 + y) shows model (x, y).
constexpr int PanX = 300, PanY = -400;

struct ViewEditing : ViewWindowFixture {
    void SetUp() override {
        ViewWindowFixture::SetUp();
        // Edit Geometry is there before the model is set up, as after start-up: its load step selects
        // the corners of the faces in the face range.
        form<EditGeometryWindow>();
        program().meshPointCounter = 1;
    }
    static ModelStore& store() { return program().store; }
    static XYZ At(int n) {
        const PointRecord& p = store().point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    static PreciseEditWindow& precise() { return form<PreciseEditWindow>(); }
    // Presses and releases a button on the view picture.
    static void Click(int button, int shift, double x, double y) {
        view().Picture1->mouseDownAt(button, shift, x, y);
        view().Picture1->mouseUpAt(button, shift, x, y);
    }
    static void Move(int button, int shift, double x, double y) {
        view().Picture1->mouseMoveAt(button, shift, x, y);
    }
};

// ---- Points laid by presses

TEST_F(ViewEditing, MeshPressesLayCountedPoints) {
    options().Option3->setValue(true);  // "Draw Tesselated"
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    mesh.Check2->setValue(0);
    mesh.HScroll2->setValue(-25);
    struct Row {
        const char* name;
        int button;
        double x, y;
        int laid, counter;
    } rows[] = {{"left", 1, 310.7, -403.2, 1, 2},       {"left", 1, 320, -410, 2, 3},
                {"left", 1, 330, -420, 3, 4},           {"middle rewrites", 4, 340, -430, 4, 4},
                {"right restarts", 2, 350, -440, 1, 1}, {"left after the restart", 1, 360, -450, 1, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Click(r.button, 0, r.x, r.y);
        EXPECT_EQ(At(r.laid), (XYZ{std::floor(r.x) - PanX, std::floor(r.y) - PanY, -25}));
        EXPECT_EQ(program().meshPointCounter, r.counter);
        // Only the points laid are counted: the next free number is not.
        EXPECT_EQ(store().header(0).maxpoints, r.counter - 1);
        EXPECT_EQ(precise().HScroll25->Max(), r.counter - 1);
        EXPECT_EQ(precise().HScroll25->Value(), r.counter - 1);
        EXPECT_EQ(mesh.Label5->Caption(), "totalpoints; " + std::to_string(r.laid));
        EXPECT_EQ(mesh.Text41->Text(), std::to_string(r.counter));
    }
    EXPECT_EQ(At(2), (XYZ{20, -10, -25}));
}

TEST_F(ViewEditing, MeshPressesTesselateWhileAutoTesselateIsChecked) {
    options().Option3->setValue(true);
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    ASSERT_TRUE(mesh.AutoTesselate());
    int presses = 0;
    mesh.Command7->onClick = [&presses] { ++presses; };
    Click(1, 0, 310, -410);
    Click(2, 0, 320, -410);
    EXPECT_EQ(presses, 2);
    mesh.Check2->setValue(0);
    Click(1, 0, 330, -410);
    EXPECT_EQ(presses, 2);

    // A counter past the store's last point refuses the press: nothing is laid, counted or pressed.
    mesh.Check2->setValue(1);
    program().meshPointCounter = 23001;
    store().header(0).maxpoints = 77;
    mesh.Label5->setCaption("before");
    const int end = precise().HScroll25->Value();
    Click(1, 0, 340, -410);
    EXPECT_EQ(program().meshPointCounter, 23001);
    EXPECT_EQ(store().header(0).maxpoints, 77);
    EXPECT_EQ(precise().HScroll25->Value(), end);
    EXPECT_EQ(mesh.Label5->Caption(), "before");
    EXPECT_EQ(presses, 2);
}

TEST_F(ViewEditing, ProfilePressesAddPointsUpTo36) {
    options().Option1->setValue(true);  // "Draw/Edit  Profile", the "Front" plane
    EditProfileWindow& f = form<EditProfileWindow>();
    f.HScroll28->setValue(12);
    const int j = options().CurrentProfile();
    ProfileHeader& h = store().profileHeader(j);
    struct Row {
        const char* name;
        int button, shift;
        bool adds;
    } rows[] = {{"left", 1, 0, true},
                {"right", 2, 0, false},
                {"left with Shift", 1, 1, false},
                {"left with Shift and Ctrl", 1, 3, true},
                {"left with Ctrl", 1, 2, true},
                {"middle", 4, 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int before = h.PointCount;
        Click(r.button, r.shift, 345.5, -367.5);
        EXPECT_EQ(h.PointCount, before + (r.adds ? 1 : 0));
        if (r.adds) {
            const ProfilePoint& pt = store().profilePoint(before, j);
            EXPECT_EQ((XYZ{pt.X, pt.Y, pt.Z}), (XYZ{45, 12, 32}));
            EXPECT_EQ(f.HScroll27->Value(), before);
        }
        EXPECT_FLOAT_EQ(program().clickPoint[0], 45.5f);
        EXPECT_FLOAT_EQ(program().clickPoint[1], 32.5f);
    }
    // A full profile takes the click as its last point and stays at 36.
    h.PointCount = 36;
    Click(1, 0, 310, -410);
    EXPECT_EQ(h.PointCount, 36);
    EXPECT_EQ(f.HScroll27->Value(), 36);
    EXPECT_EQ(store().profilePoint(36, j).X, 10);
}

// ---- The area pick of the "&Pick Points |" mode

TEST_F(ViewEditing, PickModePicksThenRedrawsBeforeReadingThePixel) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    options().Option5->setValue(true);                // top view
    view().Option10->setValue(true);                  // "&Pick Points |"
    form<EditGeometryWindow>().Option2->setValue(true);  // circle
    RedrawCounter redraws;
    // Right on point 2's dot: the circle turns point 2 off, the redraw leaves its dot out, and the
    // caption names what lies behind it.
    Click(2, 0, PanX + 100, PanY + 8);
    EXPECT_EQ(store().selection(0, 2), 0);
    EXPECT_EQ(store().point(0, 2).OnFlag, 0);
    EXPECT_EQ(store().selection(0, 1), 1);
    EXPECT_NE(view().Label16->Caption(), "2");
    EXPECT_EQ(redraws.take(), 2);
    EXPECT_EQ(view().Shape5->Shape(), ShapeOutline::CircleShape);
    EXPECT_EQ(view().Shape5->Width(), 100);
    // Left turns it on again; the pick comes first, so the caption names it.
    Click(1, 0, PanX + 100, PanY + 8);
    EXPECT_EQ(store().selection(0, 2), 1);
    EXPECT_EQ(view().Label16->Caption(), "2");
}

// ---- The picked point's drag

TEST_F(ViewEditing, MovePointDragPutsThePickedPointUnderTheCursor) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    options().Option5->setValue(true);
    ViewWindow& v = view();
    v.Picture1->mouseDownAt(1, 0, PanX + 100, PanY + 8);
    ASSERT_EQ(v.Label16->Caption(), "2");
    RedrawCounter redraws;
    Move(1, 0, PanX + 120.6, PanY + 30.2);
    Move(1, 0, PanX + 130.6, PanY + 35.2);
    EXPECT_EQ(At(2), (XYZ{130, 35, 20}));
    EXPECT_EQ(v.Label4->Caption(), "130");
    EXPECT_EQ(v.Label5->Caption(), "35");
    EXPECT_EQ(redraws.take(), 0) << "the moves wait for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws.take(), 1);
    EXPECT_EQ(store().face(0, 1).CornerCoords[3], 130) << "the corners follow the point";
    EXPECT_EQ(v.Picture1->Point(PanX + 130, PanY + 35), PartPointColour(2));
    v.Picture1->mouseUpAt(1, 0, PanX + 130.6, PanY + 35.2);
    Move(1, 0, PanX + 200, PanY + 100);
    EXPECT_EQ(At(2), (XYZ{130, 35, 20})) << "no drag without a press";
}

TEST_F(ViewEditing, PickedNumberBeyondThePointRangeMovesPointZero) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    options().Option5->setValue(true);
    ViewWindow& v = view();
    v.Picture1->mouseDownAt(1, 0, 25, -25);  // the background: 23000
    ASSERT_EQ(v.Label16->Caption(), "23000");
    const double z = store().point(0, 0).Z;
    Move(1, 0, PanX + 7, PanY + 9);
    EXPECT_EQ(At(0), (XYZ{7, 9, z}));
    v.Label16->setCaption("-1");  // as a press outside the picture leaves it
    Move(1, 0, PanX + 17, PanY + 19);
    EXPECT_EQ(At(0), (XYZ{17, 19, z}));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(store().selection(0, n), 1);
    EXPECT_EQ(At(2), (XYZ{100, 8, 20}));
    v.Picture1->mouseUpAt(1, 0, 0, 0);
}

TEST_F(ViewEditing, DistortionWithAnUnusableStrengthGoesOnWithoutMovingFarPoints) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    options().Option5->setValue(true);
    SpecialEffectsWindow& fx = form<SpecialEffectsWindow>();
    fx.Check8->setValue(1);
    for (const char* strength : {"0", "abc"}) {
        SCOPED_TRACE(strength);
        fx.Text14->setText(strength);
        view().Picture1->mouseDownAt(1, 0, PanX + 10, PanY + 40);
        Move(1, 0, PanX + 15, PanY + 45);
        EXPECT_EQ(At(1), (XYZ{15, 45, 5}));
        EXPECT_EQ(At(2), (XYZ{100, 8, 20}));
        EXPECT_EQ(At(3), (XYZ{50, 80, -30}));
        EXPECT_TRUE(view().redrawPending());
        view().Picture1->mouseUpAt(1, 0, PanX + 15, PanY + 45);
        SetPoint(store(), 0, 1, 10, 40, 5);
        RedrawView();
    }
    // The strength slider writes a tenth of its value.
    fx.HScroll12->setValue(-100);
    EXPECT_EQ(fx.Text14->Text(), "-10");
    fx.HScroll12->setValue(5);
    EXPECT_EQ(fx.Text14->Text(), "0.5");
}

// ---- The pivot and the pick outline from the cursor

TEST_F(ViewEditing, KeysSetThePivotAndPlaceAndSizeTheOutline) {
    options().Option2->setValue(true);  // front view: x across, z up
    ViewWindow& v = view();
    PreciseEditWindow& pe = precise();
    Move(0, 6, PanX + 42.7, PanY - 13.2);  // Ctrl+Alt
    EXPECT_EQ(pe.Text5->Text(), "42");
    EXPECT_EQ(pe.Text9->Text(), "0");
    EXPECT_EQ(pe.Text3->Text(), "-14");
    EXPECT_TRUE(v.redrawPending());

    v.Shape5->setWidth(41);
    v.Shape5->setHeight(31);
    Move(0, 2, 100.7, -50.2);  // Ctrl: centred, the top edge above the cursor
    EXPECT_EQ(v.Shape5->Left(), 80);
    EXPECT_EQ(v.Shape5->Top(), -36);
    Move(0, 4, 120.5, -80.5);  // Alt: sized from the top-left corner
    EXPECT_EQ(v.Shape5->Width(), 120);
    EXPECT_EQ(v.Shape5->Height(), 80);
    // A captured drag beyond the picture's left and top edges sizes it to nothing.
    v.Picture1->mouseDownAt(1, 4, 10, -10);
    Move(1, 4, -30.5, 12.5);
    EXPECT_EQ(v.Shape5->Width(), 0);
    EXPECT_EQ(v.Shape5->Height(), 0);
    v.Picture1->mouseUpAt(1, 4, 0, 0);
}

// ---- The edit modes

TEST_F(ViewEditing, EditModesDragTheSelectionAndThePivot) {
    OneFace(10, 40, 5, 100, 8, 20, 50, 80, -30);
    store().selection(0, 3) = 0;
    options().Option4->setValue(true);  // the 3D view: no picked-point drag there but the edit modes
    ViewWindow& v = view();
    PreciseEditWindow& pe = precise();

    v.Option7->setValue(true);  // "&Move |"
    RedrawCounter redraws;
    Move(0, 0, 500, -300);
    EXPECT_TRUE(v.redrawPending()) << "moving over the view in Move mode redraws";
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws.take(), 1);
    v.Picture1->mouseDownAt(1, 0, 500, -300);
    Move(1, 0, 530, -290);
    Move(1, 0, 510, -300);
    EXPECT_NEAR(At(1).x, 14, 1e-9);
    EXPECT_NEAR(At(1).y, 41, 1e-9);
    EXPECT_EQ(At(3), (XYZ{50, 80, -30}));
    v.Picture1->mouseUpAt(1, 0, 510, -300);

    v.Option11->setValue(true);  // "&Move Origin"
    v.Picture1->mouseDownAt(2, 0, 500, -300);
    Move(2, 0, 500, -280);
    EXPECT_EQ(pe.Text3->Text(), "2");
    v.Picture1->mouseUpAt(2, 0, 500, -280);

    v.Option10->setValue(true);  // "&Pick Points |": the outline follows the cursor, nothing redraws
    QCoreApplication::processEvents();
    redraws.take();
    v.Shape5->setWidth(40);
    v.Shape5->setHeight(30);
    Move(0, 0, 200.5, -100.5);
    EXPECT_EQ(v.Shape5->Left(), 180);
    EXPECT_EQ(v.Shape5->Top(), -86);
    EXPECT_FALSE(v.redrawPending());

    v.Option8->setValue(true);  // "&Rotate |" stores the pivot for the point operations
    Move(0, 0, 1, -1);
    EXPECT_EQ(program().editParams.PivotZ, 2);
}

}  // namespace

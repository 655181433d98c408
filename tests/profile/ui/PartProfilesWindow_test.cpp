// Edit Profile's layer and side buttons, the hidden "Get Layer" and layer sliders, and the gray-level
// raise "Z " with its "ht scale".
#include <QTest>
#include <ostream>
#include <string>

#include "edit/ui/PreciseEditWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "profile/ui/ProfileWindowFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// `partPoint` returns a reference into part 0, so tests can fill points through it. `partXyz`
// copies the coordinates into the type that `At` returns, which lets part points and profile
// points be compared directly.
struct PartProfilesWindow : ProfileWindowFixture {
    static PointRecord& partPoint(int n) { return program().store.point(0, n); }
    static Xyz partXyz(int n) { return {partPoint(n).X, partPoint(n).Y, partPoint(n).Z}; }
};

TEST_F(PartProfilesWindow, GridRowsComeBackAsLayerProfilesAndItsColumnsAsSides) {
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    mesh.Text7->setText("6");
    mesh.Text3->setText("4");
    mesh.HScroll24->setValue(3);  // Y curve: every row its own height
    mesh.Command3->press();
    // A fatal check, since all the point numbers below assume 4 rows of 6 points.
    ASSERT_EQ(program().store.header(0).maxpoints, 24);

    EditProfileWindow& f = editProfile();
    EXPECT_FALSE(f.Command6->isHidden());
    EXPECT_TRUE(f.HScroll7->isHidden());
    EXPECT_EQ(redrawsOf([&] { QTest::mouseClick(f.Command6, Qt::LeftButton); }), 1);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(program().store.profileHeader(r).PointCount, 6) << r;
        // Part points count from 1, row by row, so row 2, column 3 is point 1 + 12 + 3 = 16,
        // expected in slot 3 of profile 2.
        for (int c = 0; c < 6; ++c) EXPECT_EQ(At(c, r), partXyz(1 + 6 * r + c)) << r << " " << c;
    }
    EXPECT_EQ(program().store.profileHeader(4).PointCount, 0) << "the profiles after the layers stay";

    // The sides are picked by stepping one layer at a time, so this width must match the grid
    // before the button is pressed.
    ASSERT_EQ(form<PreciseEditWindow>().PointsPerLayer(), 6);
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    // The sides begin at profile 5, leaving profile 4 free after the layers in 0..3. Side 2 takes
    // the point of rank 2 from every row: 3, 9, 15 and 21.
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(program().store.profileHeader(5 + s).PointCount, 4) << s;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(At(r, 5 + s), partXyz(1 + s + 6 * r)) << s << " " << r;
    }
}

TEST_F(PartProfilesWindow, HiddenSlidersShowTheirValueAndRunTheirCommand) {
    EditProfileWindow& f = editProfile();
    EXPECT_EQ(f.HScroll12->Max(), 119);
    for (HScrollBar* s : {f.HScroll11, f.HScroll7, f.HScroll9, f.HScroll10, f.HScroll8})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    ProfileHeader& h = program().store.profileHeader(0);
    h.NumberOfLayers = 2;
    // The field holds one less than the number of points, so 2 stands for three points a layer,
    // matching the 3 given to the other window below.
    h.PtsPerLayerMinus1 = 2;
    // Each x equals its point number, so a copied x tells which part point it came from.
    for (int n = 1; n <= 10; ++n) partPoint(n) = PointRecord{double(n), 0, 0, 1, 0, 0};
    form<PreciseEditWindow>().HScroll5->setValue(3);

    // Starting at point 2 with three points a layer, the first side reads points 2 and 5 into
    // profile 3.
    f.HScroll7->setValue(2);  // "Starting Pt of obj Sides": runs "Sides"
    EXPECT_EQ(f.Text9->Text(), "2");
    EXPECT_EQ(At(0, 3), (Xyz{2, 0, 0}));
    EXPECT_EQ(At(1, 3), (Xyz{5, 0, 0}));
    EXPECT_EQ(At(0, 4), (Xyz{2, 0, 0})) << "the second side starts at its rank";
    for (auto [bar, box] :
         {std::pair{f.HScroll8, f.Text10}, std::pair{f.HScroll10, f.Text12}, std::pair{f.HScroll11, f.Text13},
          std::pair{f.HScroll12, f.Text14}, std::pair{f.HScroll9, f.Text11}}) {
        // Slot 0 is cleared on every turn, so the check after the loop speaks for the last slider
        // in the list, HScroll9. Reordering the pairs changes which one is proven.
        Put(0, 0, {0, 0, 0});
        bar->setValue(4);
        EXPECT_EQ(box->Text(), "4") << bar->objectName().toStdString();
    }
    EXPECT_EQ(At(0, 0), (Xyz{1, 0, 0})) << "the Layers sliders ran Layers";
}

TEST_F(PartProfilesWindow, GetLayerCopiesOneLayerIntoTheEditedProfile) {
    // Leaves the profile view, so that finding it selected at the end proves that the command
    // switched to it.
    options().Option5->setValue(true);
    for (int n = 1; n <= 40; ++n) partPoint(n) = PointRecord{double(n), 2.0 * n, 3.0 * n, 1, 0, 0};
    EditProfileWindow& f = editProfile();
    f.HScroll25->setValue(3);  // the edited profile
    // Layers count from 0 here: layer 2 with five points a layer starts at point 2 * 5 + 1 = 11
    // and ends at 15.
    f.HScroll18->setValue(2);
    form<PreciseEditWindow>().HScroll5->setValue(5);
    // A marker in the slot where point 16 would land if the copy ran one point too far.
    Put(5, 3, {-1, -1, -1});
    f.Command14->press();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(At(k, 3), partXyz(11 + k)) << k;
    EXPECT_EQ(At(5, 3), (Xyz{-1, -1, -1})) << "the next layer's first point stays out";
    EXPECT_EQ(program().store.profileHeader(3).PointCount, 5);
    EXPECT_TRUE(options().Option1->Value()) << "the profile view is selected";
}

struct ColourCase {
    std::string name;
    int colour;  // -1: a place outside the picture
    double rise;
};
// GoogleTest finds this overload by argument type and prints the case name where it would
// otherwise dump the struct's bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

struct GrayRaise : PartProfilesWindow, ::testing::WithParamInterface<ColourCase> {};

TEST_P(GrayRaise, ZRisesByTheGrayLevelTimesTheFactor) {
    EditProfileWindow& f = editProfile();
    // The expected rises are worked out for a factor of .25, for example 255 * .25 = 63.75 for
    // white, so another start value would make them meaningless.
    ASSERT_EQ(f.Text4->Text(), ".25");
    ViewWindow& v = view();
    const int panX = v.HScroll1->Value(), panY = v.VScroll1->Value();
    // Profile point 4 of profile 0 over picture pixel (120, 300), or left of the picture.
    const int column = GetParam().colour < 0 ? -40 : 120, row = 300;
    if (GetParam().colour >= 0) v.Picture2->setPixel(column, row, GetParam().colour);
    f.HScroll23->setValue(4);
    f.HScroll24->setValue(4);
    for (auto [button, sign] :
         {std::pair{Qt::LeftButton, 1}, std::pair{Qt::RightButton, -1}, std::pair{Qt::MiddleButton, 0}}) {
        // This undoes the view's mapping: pixel column = x + pan, pixel row = y + pan + 637. With
        // no pan, pixel (120, 300) needs the point (120, -337). Rewriting the point for each
        // button makes every press start from z = 7.
        Put(4, 0, {double(column - panX), double(row - panY - 637), 7});
        EXPECT_EQ(redrawsOf([&] { QTest::mouseClick(f.Command15, button); }), 1);
        // The left button raises, the right one lowers and the middle one leaves z at 7, though it
        // still costs a redraw.
        EXPECT_DOUBLE_EQ(At(4, 0)[2], 7 + sign * GetParam().rise) << "button " << int(button);
    }
}

// Red sits in the low byte of the colour. The rises fit a gray level of (red + 2 * green) / 3,
// with blue left out: pure red gives 85 * .25 = 21.25 and pure green 170 * .25 = 42.5. A place
// outside the picture counts as 255, like white.
INSTANTIATE_TEST_SUITE_P(Pixels, GrayRaise,
                         ::testing::Values(ColourCase{"white", 0xFFFFFF, 63.75}, ColourCase{"black", 0, 0},
                                           ColourCase{"pure red", 0x0000FF, 21.25},
                                           ColourCase{"pure green", 0x00FF00, 42.5},
                                           ColourCase{"pure blue", 0xFF0000, 0},
                                           ColourCase{"outside the picture", -1, 63.75}),
                         PrintedName());

TEST_F(PartProfilesWindow, ZWithARangeStartingAboveItsEndOnlyRedraws) {
    EditProfileWindow& f = editProfile();
    f.HScroll24->setValue(2);
    f.HScroll23->setValue(5);
    // Every slot is given a place that would raise it by 63.75, so a loop that ran in spite of the
    // reversed range 5..2 would show in some slot.
    for (int k = 0; k <= 36; ++k) Put(k, 0, {-500, -500, 1});  // outside: gray level 255
    EXPECT_EQ(redrawsOf([&] { QTest::mouseClick(f.Command15, Qt::LeftButton); }), 1);
    for (int k = 0; k <= 36; ++k) ASSERT_EQ(At(k, 0)[2], 1) << k;
}

TEST_F(PartProfilesWindow, HeightScaleWritesTheFactorAndNothingElse) {
    EditProfileWindow& f = editProfile();
    // These neighbouring controls are recorded first, because the slider must write to its own box
    // and leave them as they were.
    const int rangeEnd = f.HScroll24->Value(), point = f.HScroll27->Value();
    const std::string t10 = f.Text10->Text(), t11 = f.Text11->Text();
    // The slider counts hundredths. 25 comes last on purpose, since the raise at the end relies on
    // the factor 0.25 it leaves behind.
    for (auto [value, text] : {std::pair{0, "0"}, std::pair{200, "2"}, std::pair{25, "0.25"}}) {
        f.HScroll4->setValue(value);
        EXPECT_EQ(f.Text4->Text(), text);
    }
    EXPECT_EQ(f.HScroll24->Value(), rangeEnd);
    EXPECT_EQ(f.HScroll27->Value(), point);
    EXPECT_EQ(f.Text10->Text(), t10);
    EXPECT_EQ(f.Text11->Text(), t11);
    f.HScroll23->setValue(0);
    f.HScroll24->setValue(0);
    Put(0, 0, {-500, -500, 0});
    QTest::mouseClick(f.Command15, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(At(0, 0)[2], 63.75) << "\"Z \" reads the factor the slider wrote";
}

}  // namespace

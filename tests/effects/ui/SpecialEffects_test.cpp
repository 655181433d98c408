// The Special Effects window's deformation side driven through its named controls: its opening state,
// mirrors and page switch, Flatten and Roughen over Precise Edit's typed range, the profile sweeps
// under each mouse button, the snap, the every-Nth pick, Join Ends and the hidden pieces.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "model/PartFixture.h"
#include "model/ui/ModelWindowFixture.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Each test lays its points in part 0, presses a named control and reads the result back from the
// store. The effects window works together with settings held by two other windows, Precise Edit
// (range, pivot, step) and View Options (current profile), so a test sets those before it presses
// a button.
struct SpecialEffects : ModelWindowFixture {
    SpecialEffectsWindow& window() { return form<SpecialEffectsWindow>(); }

    // Part 0 holds the points, all selected; Precise Edit's PointRange covers them all.
    void part(const std::vector<XYZ>& points) {
        layPoints(store(), 0, points);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        // HScroll25 holds the upper end of the range and HScroll20 the lower end, so a test that
        // types no range of its own acts on points 1 to points.size().
        setBar(*pe.HScroll25, static_cast<int>(points.size()));
        pe.HScroll25->setValue(static_cast<int>(points.size()));
        pe.HScroll20->setValue(1);
    }
    // Points are numbered from 1. The coordinates come back as a copy, so a later command does not
    // change a value already taken.
    static XYZ at(int n) {
        const PointRecord& p = store().point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    static void press(QWidget* w, Qt::MouseButton b) { QTest::mouseClick(w, b); }

    // Every setting of the window: scroll bar values, texts and check boxes and options by name.
    std::map<std::string, std::string> settings() {
        // Keyed by object name, so two snapshots compare with one equality. The search goes
        // through nested frames too and finds hidden controls, which is why the map covers the
        // mold page while it is not on view.
        std::map<std::string, std::string> out;
        for (ScrollBar* s : window().findChildren<ScrollBar*>())
            out[s->objectName().toStdString()] = std::to_string(s->Value());
        for (TextBox* t : window().findChildren<TextBox*>()) out[t->objectName().toStdString()] = t->Text();
        for (CheckBox* c : window().findChildren<CheckBox*>())
            out[c->objectName().toStdString()] = std::to_string(c->Value());
        for (OptionButton* o : window().findChildren<OptionButton*>())
            out[o->objectName().toStdString()] = o->Value() ? "1" : "0";
        return out;
    }
};

// A Qt widget counts as visible once its window is shown, so showForm must come first. Without it
// the first loop would fail and the second would pass whatever the window did.
TEST_F(SpecialEffects, OpensWithTheDeformationFramesAndWithoutTheMoldPageOrTheCutoff) {
    SpecialEffectsWindow& se = window();
    se.showForm();
    for (QWidget* f : std::vector<QWidget*>{se.Frame2, se.Frame8, se.Frame6, se.Frame5, se.Frame9, se.Frame7,
                                            se.Frame15, se.Frame16, se.Frame14, se.Frame13})
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
    for (QWidget* hidden : std::vector<QWidget*>{se.Frame4, se.Frame10, se.Command19, se.Command32, se.Text29,
                                                 se.Text30, se.Command18})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(se.Frame6->Caption(), "Bulge Effects--Uses Profiles");
    EXPECT_EQ(se.Command1->Caption(), "Flat X  <");
    EXPECT_EQ(se.Command30->toolTip().toStdString(),
              "Left click adds 3d dent effect Right click subtract dent effect");
    EXPECT_EQ(se.HScroll28->LargeChange(), 10);
    EXPECT_EQ(se.HScroll13->Max(), 36) << "the load step";
    EXPECT_EQ(se.HScroll22->Max(), 36);
    EXPECT_TRUE(se.Check3->checked());
    EXPECT_FALSE(se.Check1->checked());
    EXPECT_EQ(se.Text11->Text(), ".01");
    EXPECT_EQ(se.Text29->Text(), ".995");
    EXPECT_EQ(se.Text30->Text(), "1.005");
}

TEST_F(SpecialEffects, PageSwitchShowsAndHidesTheMoldPageOnly) {
    SpecialEffectsWindow& se = window();
    se.showForm();
    // Taken after showForm, so values written while the window opens belong to the baseline. The
    // second snapshot is taken with HScroll10 back at 0, which makes any other difference the work
    // of the page switch.
    const std::map<std::string, std::string> before = settings();
    se.HScroll10->setValue(1);
    EXPECT_TRUE(se.Frame4->isVisible());
    EXPECT_TRUE(se.Frame13->isVisible()) << "the switch stays reachable";
    se.HScroll10->setValue(0);
    EXPECT_FALSE(se.Frame4->isVisible());
    EXPECT_EQ(settings(), before);
}

TEST_F(SpecialEffects, SlidersWriteTheirTexts) {
    SpecialEffectsWindow& se = window();
    // One row per slider position. Most sliders print their value as it stands, HScroll12 prints
    // tenths (5 gives 0.5, -100 gives -10) and HScroll9 hundredths (25 gives 0.25, -1000 gives
    // -10). The rows run in order on one window, so a slider keeps the value of its last row.
    struct Mirror {
        ScrollBar* bar;
        int value;
        TextBox* box;
        const char* text;
    } mirrors[] = {
        {se.HScroll17, 3, se.Text3, "3"},       {se.HScroll18, 0, se.Text23, "0"},
        {se.HScroll19, 20, se.Text22, "20"},    {se.HScroll13, 36, se.Text18, "36"},
        {se.HScroll14, 5, se.Text19, "5"},      {se.HScroll28, 1200, se.Text34, "1200"},
        {se.HScroll11, 120, se.Text13, "120"},  {se.HScroll12, 0, se.Text14, "0"},
        {se.HScroll12, -100, se.Text14, "-10"}, {se.HScroll12, 5, se.Text14, "0.5"},
        {se.HScroll9, 25, se.Text11, "0.25"},   {se.HScroll9, -1000, se.Text11, "-10"},
    };
    for (const Mirror& m : mirrors) {
        m.bar->setValue(m.value);
        EXPECT_EQ(m.box->Text(), m.text) << m.bar->objectName().toStdString();
    }
    // The link runs one way: HScroll28 still has the 1200 of its table row after 77 is typed. A
    // command that reads the text and one that reads the slider can therefore see different
    // reaches, and the sweep tests below depend on that.
    se.Text34->setText("77");
    EXPECT_EQ(se.HScroll28->Value(), 1200) << "typing moves no slider";
}

// ---- Flatten and Roughen read Precise Edit's texts

TEST_F(SpecialEffects, FlattenButtonsCutAtThePivotsCoordinate) {
    // With the pivot at 50, 20, 10, a button acts on points strictly beyond the pivot on its own
    // side of one axis. A selected point there is moved onto the pivot's coordinate, and an
    // unselected one becomes selected but keeps its place. For "Flat X >", point 1 goes from x 70
    // to 50, while point 2 at x 60 is chosen and stays at 60. For "Flat X  <" neither 70 nor 60
    // lies below 50, so nothing changes.
    struct Case {
        const char* button;
        XYZ after;
        int selected2;
    } cases[] = {
        {"Command4", {50, -5, 30}, 1},  // "Flat X >" at 50: the selected point 1 lands, point 2 is chosen
        {"Command1", {70, -5, 30}, 0},  // "Flat X  <"
        {"Command7", {70, -5, 30}, 0},  // "Flat Y >" at 20
        {"Command5", {70, 20, 30}, 1},  // "Flat Y <"
        {"Command3", {70, -5, 10}, 1},  // "Flat Z >" at 10
        {"Command2", {70, -5, 30}, 0},  // "Flat Z <"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Laid anew for each button, because the one before may have moved point 1 and selected
        // point 2.
        part({{70, -5, 30}, {60, 0, 20}});
        store().selection(0, 2) = 0;
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        // The three pivot coordinates differ, so a button that read another axis's text would land
        // point 1 on a visibly wrong value.
        pe.Text5->setText("50");
        pe.Text9->setText("20");
        pe.Text3->setText("10");
        // The counter runs on across tests and cases, so the difference is what is checked.
        const long redraws = RedrawCount();
        window().findChild<CommandButton*>(c.button)->press();
        EXPECT_EQ(at(1), c.after);
        EXPECT_EQ(at(2), (XYZ{60, 0, 20})) << "unselected points are not moved";
        EXPECT_EQ(store().selection(0, 2), c.selected2);
        EXPECT_EQ(RedrawCount() - redraws, 1);
    }
}

// All ten points lie at z -4, below the pivot's 0, so "Flat Z <" would lift any point it reached.
// A range typed as 7 to 3 reaches none of them, yet the command still redraws once and refreshes
// the corner label.
TEST_F(SpecialEffects, FlattenOverAReversedOrOversizedTypedRange) {
    part(std::vector<XYZ>(10, XYZ{0, 0, -4}));
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text3->setText("0");
    pe.Text38->setText("7");
    pe.Text39->setText("3");
    const long redraws = RedrawCount();
    // Blanked first, so the caption checked below must have been written by this press.
    form<ViewOptionsWindow>().Label3->setCaption("");
    window().Command2->press();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(at(n).z, -4);
    EXPECT_EQ(RedrawCount() - redraws, 1);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 10") << "refreshed all the same";

    // An end typed past the store ends at its last point, without a failure.
    store().point(0, MaxPointNumber).Z = -4;
    store().selection(0, MaxPointNumber) = 1;
    pe.Text38->setText("1");
    pe.Text39->setText("30000");
    clearLastCommandFailure();
    EXPECT_TRUE(runCommand([this] { window().Command2->press(); }));
    EXPECT_EQ(store().point(0, MaxPointNumber).Z, 0);
    EXPECT_EQ(at(10).z, 0);
}

// Each moved point takes three draws, for x, y and z in that order, and each draw is multiplied by
// its amount and cut to a whole number. A skipped point takes none. If point 2 used up draws, the
// prediction for point 3 would be off.
TEST_F(SpecialEffects, RoughenReadsTheAmountTextsAndContinuesTheGenerator) {
    part({{0, 0, 0}, {10, 10, 10}, {20, 20, 20}});
    store().selection(0, 2) = 0;
    SpecialEffectsWindow& se = window();
    se.Text3->setText("3");  // typed: the slider still stands at 10
    se.Text23->setText("0.5");
    form<PreciseEditWindow>().HScroll9->setValue(2);  // points 1 and 3
    // Reset before seeding, so the program's generator starts from the same state as the newly
    // built one that predicts its numbers.
    program().rng.reset();
    program().rng.seed(9);
    Random predicted;
    predicted.seed(9);
    se.Command11->press();
    for (int n : {1, 3}) {
        const XYZ was{10.0 * (n - 1), 10.0 * (n - 1), 10.0 * (n - 1)};
        const double dx = Int(predicted.nextSingle() * 3);
        // The y draw has to be consumed even though its result is not needed: the amount 0.5 times
        // a number below 1 always cuts to 0, so y stays, but the z draw comes after it.
        predicted.nextSingle();
        // The z amount was not typed, so it is the 10 the window opens with.
        const double dz = Int(predicted.nextSingle() * 10);
        EXPECT_EQ(at(n), (XYZ{was.x + dx, was.y, was.z + dz})) << n;
    }
    EXPECT_EQ(at(2), (XYZ{10, 10, 10})) << "skipped by the step";
}

// ---- The profile sweeps

struct SweepCase {
    const char* button;
    Qt::MouseButton mouse;
    double z;     // of the point 200 below the profile point with 300 typed into the reach text
    double near;  // of the point 100 below
};

// The left button pushes points away from the profile point, the right one pulls them in and the
// middle one moves nothing. "Bulge" and "Mult" scale the offset by 1.005 or 0.995, so -100 becomes
// -100.5 or -99.5, while "Add/Sub" shifts by one unit, to -101 or -99. With a reach of 300 both
// points move; with 150 the one at -200 stays.
TEST_F(SpecialEffects, SweepButtonsUnderEachMouseButton) {
    const SweepCase cases[] = {
        {"Command23", Qt::LeftButton, -201, -100.5},  // "Bulge": the typed reach
        {"Command23", Qt::RightButton, -199, -99.5}, {"Command23", Qt::MiddleButton, -200, -100},
        {"Command30", Qt::LeftButton, -200, -101},  // "Add/Sub": the slider's 150
        {"Command30", Qt::RightButton, -200, -99},   {"Command30", Qt::MiddleButton, -200, -100},
        {"Command31", Qt::LeftButton, -200, -100.5},  // "Mult"
        {"Command31", Qt::RightButton, -200, -99.5}, {"Command31", Qt::MiddleButton, -200, -100},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.mouse));
        // The second profile point lies 5000 away, out of both reaches, so the expected values
        // come from the first one at the origin.
        layProfile(store(), 2, {{0, 0, 0}, {0, 0, 5000}});
        part({{0, 0, -200}, {0, 0, -100}});
        SpecialEffectsWindow& se = window();
        // First and last profile of the sweep, both 2, so just the profile laid above takes part.
        se.HScroll13->setValue(2);
        se.HScroll14->setValue(2);
        se.Text34->setText("300");
        const long redraws = RedrawCount();
        press(se.findChild<CommandButton*>(c.button), c.mouse);
        EXPECT_DOUBLE_EQ(at(1).z, c.z);
        EXPECT_DOUBLE_EQ(at(2).z, c.near);
        // The points lie straight below the profile point, so there is no sideways offset to
        // scale.
        EXPECT_EQ(at(2).x, 0);
        EXPECT_EQ(RedrawCount() - redraws, 1);
    }
}

// The factors here are 1.01 and 0.99: z 100 becomes 101, then 99.99. The last profile point takes
// no part, since scaling 101 about its z 1 as well would give 102.
TEST_F(SpecialEffects, HiddenBulgeTakesTheCurrentProfileWithItsOwnFactors) {
    layProfile(store(), 0, {{0, 0, 50}, {0, 0, 1}});  // the range 0..0 would scale about z 50
    layProfile(store(), 3, {{0, 0, 0}, {0, 0, 1}});
    part({{0, 0, 100}});
    // Makes profile 3 the current one; the effects window's own profile range is left at 0 to 0 to
    // show that it is not consulted.
    form<ViewOptionsWindow>().HScroll3->setValue(3);
    SpecialEffectsWindow& se = window();
    se.CurrentProfileBulgeCommand(1);
    EXPECT_DOUBLE_EQ(at(1).z, 101);
    se.CurrentProfileBulgeCommand(2);
    EXPECT_DOUBLE_EQ(at(1).z, 101 * 0.99);
    // With a count of 1 the single point is also the last one, so nothing is left to scale about
    // and the z stays at 99.99.
    store().profileHeader(3).PointCount = 1;
    se.CurrentProfileBulgeCommand(1);
    EXPECT_DOUBLE_EQ(at(1).z, 101 * 0.99);
}

// Point 1 lies about 53 from the profile point 0, 7, 9 and takes its y, then its z. Point 2 is
// about 395 away and keeps its place. The closing profile point at the origin is not copied, or y
// would end at 0 instead of 7.
TEST_F(SpecialEffects, UnboundProceduresSetYOrZToTheProfilePoints) {
    layProfile(store(), 1, {{0, 7, 9}, {0, 0, 0}});
    SpecialEffectsWindow& se = window();
    se.HScroll13->setValue(1);
    se.HScroll14->setValue(1);
    part({{0, 40, 50}, {0, 400, 50}});
    store().selection(0, 1) = 0;
    se.CopyProfileYCommand();
    EXPECT_EQ(at(1), (XYZ{0, 7, 50})) << "selected or not";
    EXPECT_EQ(at(2), (XYZ{0, 400, 50})) << "beyond the slider's reach";
    se.CopyProfileZCommand();
    EXPECT_EQ(at(1), (XYZ{0, 7, 9}));
}

// ---- Snap, "Set", Join Ends and the cutoff

TEST_F(SpecialEffects, SnapReadsTheCurrentProfileAndTheDistanceTexts) {
    layProfile(store(), 5, {{0, 0, 40}, {900, 900, 900}});
    // Both points start at the same place, so the selection alone decides which of them snaps to z
    // 40. The x stays at 30.
    part({{30, 0, 0}, {30, 0, 0}});
    store().selection(0, 2) = 0;
    form<ViewOptionsWindow>().HScroll3->setValue(5);
    SpecialEffectsWindow& se = window();
    se.Check1->setValue(1);
    se.Text31->setText("10");
    press(se.Command45, Qt::MiddleButton);  // any button
    EXPECT_EQ(at(1), (XYZ{30, 0, 40}));
    EXPECT_EQ(at(2), (XYZ{30, 0, 0}));
}

// Counting starts at the first point: step 2 picks 1, 3 and 5. The left button selects the picked
// points and the right one clears them, leaving the others as they were, so step 4 clears 1 and 5
// and keeps 3. The middle button changes no selection but still redraws, hence three redraws for
// three clicks.
TEST_F(SpecialEffects, SetPicksByTheSlidersStepAndOnlyRedraws) {
    part(std::vector<XYZ>(6, XYZ{1, 1, 1}));
    markPoints(store(), 0, {0, 0, 0, 0, 0, 0}, false);
    SpecialEffectsWindow& se = window();
    se.Text13->setText("5");  // typed: the step stays the slider's 2
    form<ViewOptionsWindow>().Label3->setCaption("kept");
    const long redraws = RedrawCount();
    press(se.Command20, Qt::LeftButton);
    EXPECT_EQ(selectionOf(store(), 0, 6), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    press(se.Command20, Qt::MiddleButton);
    EXPECT_EQ(selectionOf(store(), 0, 6), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    se.HScroll11->setValue(4);
    press(se.Command20, Qt::RightButton);
    EXPECT_EQ(selectionOf(store(), 0, 6), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(RedrawCount() - redraws, 3);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "kept") << "no corner refresh";
}

// Every x equals its point number, so a copied x names the point it came from. With 32 points a
// layer, "F = L" gives point 1 the place of 32 and point 33 that of 64; "L = F" copies the other
// way.
TEST_F(SpecialEffects, JoinEndsCopiesBetweenTheEndsOfEachLayer) {
    std::vector<XYZ> pts;
    for (int n = 1; n <= 64; ++n) pts.push_back({double(n), 0, 0});
    part(pts);
    form<PreciseEditWindow>().HScroll5->setValue(32);
    store().selection(0, 32) = 0;  // the selection plays no part
    // Point 1152 is 36 x 32, the end of layer 36, and 1121 is 35 x 32 + 1, its first point. Both
    // lie beyond the 64 points laid.
    store().point(0, 1152).X = 99;
    window().Command27->press();  // "F = L"
    EXPECT_EQ(at(1).x, 32);
    EXPECT_EQ(at(33).x, 64);
    EXPECT_EQ(store().point(0, 1121).X, 99) << "36 layers whatever the part holds";
    // The first press overwrote points 1 and 33, so they are laid again before they serve as
    // sources.
    part(pts);
    window().Command28->press();  // "L = F"
    EXPECT_EQ(at(32).x, 1);
    EXPECT_EQ(at(64).x, 33);
}

// Point 1 keeps y 20 and its x drops from 100 to 40, where y divided by x is the slope 0.5. Point
// 2 has x 5, below the pivot's 10, and stays put.
TEST_F(SpecialEffects, HiddenCutoffReadsThePivotAndTheSlopeText) {
    part({{100, 20, 0}, {5, -100, 0}});
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text5->setText("10");
    pe.Text9->setText("0");
    SpecialEffectsWindow& se = window();
    se.HScroll9->setValue(50);  // slope 0.5
    se.Command18->press();
    EXPECT_EQ(at(1), (XYZ{40, 20, 0}));
    EXPECT_EQ(at(2), (XYZ{5, -100, 0}));
}

}  // namespace
}  // namespace vxtest

// The Profile Formulas window: its parameter sliders and boxes, the generators run by their buttons
// and by the Auto option, the resets, the hidden generators and the procedures no control reaches.
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/PartFixture.h"
#include "profile/ui/ProfileWindowFixture.h"
#include "support/UiTestSupport.h"

using namespace vx;
using namespace vxtest;

namespace {

void ExpectNear(const Xyz& got, const Xyz& want, int k) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "point " << k << " axis " << i;
}

int16_t Count(int j) { return program().store.profileHeader(j).PointCount; }

uint64_t FixedClock() { return 99; }

struct ProfileFormulasWindowTest : ProfileWindowFixture {
    void SetUp() override {
        ProfileWindowFixture::SetUp();
        program().rng.setClock(FixedClock);
    }
    static ProfileFormulasWindow& pf() { return form<ProfileFormulasWindow>(); }
    // The window shown with "Auto Parab" on and a "Pwr Decay" past the range of the numbers: every
    // parabola a parameter slider runs is refused.
    static ProfileFormulasWindow& refusedAutoParabola() {
        ProfileFormulasWindow& f = pf();
        f.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.frameWidget()));
        f.HScroll29->setValue(f.HScroll29->Min());
        f.Option2->setValue(true);
        return f;
    }
};

}  // namespace

TEST_F(ProfileFormulasWindowTest, LoadsItsStartValuesAndFitsTheToolColumn) {
    RevolveWindow& rp = form<RevolveWindow>();
    rp.HScroll6->setValue(5);
    ProfileFormulasWindow& f = pf();
    EXPECT_EQ(rp.HScroll6->Value(), 0) << "the revolve layer start follows the range start";
    for (HScrollBar* s : {f.HScroll27, f.HScroll24, f.HScroll23, f.HScroll25})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(f.HScroll24->Value(), 36);
    EXPECT_EQ(f.Text29->Text(), "36");
    // Sliders and boxes that start out of step keep the box's text.
    struct Start {
        HScrollBar* slider;
        int value;
        TextBox* box;
        const char* text;
    };
    for (const Start& s :
         {Start{f.HScroll4, 1, f.Text27, "0"}, Start{f.HScroll32, 0, f.Text18, "2"},
          Start{f.HScroll34, 0, f.Text23, "2"}, Start{f.HScroll5, 1000, f.Text11, "10.2857142857143"},
          Start{f.HScroll19, 36, f.Text26, ".36"}, Start{f.HScroll15, 500, f.Text22, "50"},
          Start{f.HScroll27, 36, f.Text32, "36"}, Start{f.HScroll28, 300, f.Text33, "300"}}) {
        EXPECT_EQ(s.slider->Value(), s.value) << s.slider->objectName().toStdString();
        EXPECT_EQ(s.box->Text(), s.text) << s.box->objectName().toStdString();
    }
    EXPECT_TRUE(f.Option9->Value()) << "None";
    EXPECT_FALSE(f.Check2->checked());
    EXPECT_TRUE(f.Option4->Value()) << "Front";

    // In the main frame's column the window keeps its design width and scrolls only downward.
    ExpectFitsToolColumn<ProfileFormulasWindow>(0, 10, 4020, [](ProfileFormulasWindow& shown) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 shown.Command2, shown.Command15, shown.HScroll1, shown.Text13, shown.Check1, shown.Label13})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(shown.Command7->isVisible());
    });
}

TEST_F(ProfileFormulasWindowTest, SineFromTheStartValuesAndTheProfileItWritesTo) {
    ProfileFormulasWindow& f = pf();
    EXPECT_EQ(redrawsOf([&] { f.Command7->click(); }), 1);
    ExpectNear(At(0, 0), {0, 300, 0}, 0);
    ExpectNear(At(1, 0), {20, 300, 8.9278}, 1);
    ExpectNear(At(9, 0), {180, 300, 49.9497}, 9);
    ExpectNear(At(18, 0), {360, 300, -4.4819}, 18);
    ExpectNear(At(35, 0), {700, 300, -0.00005}, 35);
    EXPECT_EQ(Count(0), 36);

    // "Prof#" makes its profile current and hands the Edit Profile's number to the extrude window.
    ExtrudeWindow& ex = form<ExtrudeWindow>();
    const long redraws = redrawsOf([&] { f.HScroll25->setValue(3); });
    EXPECT_GE(redraws, 1);
    EXPECT_EQ(f.Text30->Text(), "3");
    EXPECT_EQ(options().CurrentProfile(), 3);
    EXPECT_EQ(ex.HScroll4->Value(), editProfile().HScroll25->Value());
    EXPECT_EQ(editProfile().HScroll25->Value(), 0);

    // Another window then changes the current profile: the points still go to "Prof#".
    options().HScroll3->setValue(5);
    program().store.profileHeader(3).PointCount = 4;
    Put(1, 5, {-1, -1, -1});
    f.Command7->click();
    ExpectNear(At(1, 3), {20, 300, 8.9278}, 1);
    EXPECT_EQ(At(1, 5), (Xyz{-1, -1, -1}));
    EXPECT_EQ(Count(5), 36);
    EXPECT_EQ(Count(3), 4);
}

TEST_F(ProfileFormulasWindowTest, SlidersWriteTheirBoxesWhichTheGeneratorsRead) {
    ProfileFormulasWindow& f = pf();
    struct Case {
        HScrollBar* slider;
        int value;
        TextBox* box;
        const char* text;
    };
    for (const Case& c : {Case{f.HScroll4, 250, f.Text27, "2.5"}, Case{f.HScroll15, 123, f.Text22, "12.3"},
                          Case{f.HScroll5, -3600, f.Text11, "-36"}, Case{f.HScroll19, -5, f.Text26, "-0.05"},
                          Case{f.HScroll31, -36, f.Text10, "-36"}, Case{f.HScroll21, 7, f.Text14, "7"}}) {
        c.slider->setValue(c.value);
        EXPECT_EQ(c.box->Text(), c.text) << c.slider->objectName().toStdString();
    }

    // A typed number counts until the slider next moves.
    typeInto(f.Text22, "5");
    typeInto(f.Text11, "90");
    typeInto(f.Text27, "0");
    typeInto(f.Text10, "0");
    f.HScroll21->setValue(0);
    f.Command7->click();
    ExpectNear(At(1, 0), {20, 300, 5}, 1);

    // The range start sets the revolve window's layer start and redraws.
    EXPECT_GE(redrawsOf([&] { f.HScroll23->setValue(4); }), 1);
    EXPECT_EQ(f.Text28->Text(), "4");
    EXPECT_EQ(form<RevolveWindow>().HScroll6->Value(), 4);
}

TEST_F(ProfileFormulasWindowTest, LayersSliderSetsTheLayerStepTheRangeEndAndDegrees) {
    ProfileFormulasWindow& f = pf();
    options().HScroll3->setValue(2);
    program().store.profileHeader(2).PointCount = 7;
    struct Case {
        int layers;
        const char* deg;
    };
    for (const Case& c : {Case{20, "18.9473684210526"}, Case{0, "-360"}, Case{36, "10.2857142857143"},
                          Case{1, "10.2857142857143"}}) {
        SCOPED_TRACE(c.layers);
        const long redraws = redrawsOf([&] { f.HScroll27->setValue(c.layers); });
        EXPECT_EQ(redraws, 1) << "the handler runs to its end";
        EXPECT_EQ(f.Text32->Text(), IntText(c.layers));
        EXPECT_EQ(f.Text11->Text(), c.deg) << "one layer keeps what Deg shows";
        EXPECT_EQ(program().store.profileHeader(2).PtsPerLayerMinus1, c.layers);
        EXPECT_EQ(f.HScroll24->Value(), c.layers);
        EXPECT_EQ(f.Text29->Text(), IntText(c.layers));
        EXPECT_EQ(Count(2), 7) << "the count waits for the next run";
    }

    // With "Auto Sine" the end slider's change and the layers' own Auto step both run the Sine.
    int runs = 0;
    probe(f.Command7->onClick, runs);
    f.Option1->setValue(true);
    f.HScroll27->setValue(30);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Count(2), 30) << "the generator stores the box the slider wrote";
    f.HScroll24->setValue(25);
    runs = 0;
    f.HScroll27->setValue(25);
    EXPECT_EQ(runs, 1) << "an end already there runs nothing";
}

TEST_F(ProfileFormulasWindowTest, TypedPointCountIsKeptInTheGrid) {
    ProfileFormulasWindow& f = pf();
    int runs = 0;
    probe(f.Command7->onClick, runs);
    f.Option1->setValue(true);
    runs = 0;
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    };
    for (const Case& c :
         {Case{"40", "36", 36}, Case{"-3", "0", 0}, Case{"99999", "36", 36}, Case{"12", "12", 12}}) {
        EXPECT_EQ(redrawsOf([&] { typeInto(f.Text32, c.typed); }), 1);
        EXPECT_EQ(f.Text32->Text(), c.shown) << c.typed;
        EXPECT_EQ(Count(0), c.count) << c.typed;
    }
    EXPECT_EQ(runs, 0) << "a key release runs no Auto step";

    // A generator keeps the box's number in the grid as well.
    f.Text32->setText("50");
    f.Command7->click();
    EXPECT_EQ(f.Text32->Text(), "36");
    EXPECT_EQ(Count(0), 36);
}

TEST_F(ProfileFormulasWindowTest, ParabolaResetRerunsTheAutoGeneratorOncePerMovedSlider) {
    ProfileFormulasWindow& f = pf();
    f.HScroll17->setValue(20);
    f.HScroll25->setValue(4);
    f.HScroll30->setValue(100);
    int runs = 0;
    probe(f.Command4->onClick, runs);
    f.Option2->setValue(true);
    f.Command12->click();
    // Moved: "X spacing", "X decay" and "Prof#", then "Pwr", "Z-Interval", "X Interval" and the x start.
    EXPECT_EQ(runs, 7);
    EXPECT_EQ(options().CurrentProfile(), 0);
    ExpectNear(At(0, 0), {-360, 300, 466.56}, 0);
    ExpectNear(At(18, 0), {0, 300, 0}, 18);
    ExpectNear(At(36, 0), {360, 300, 466.56}, 36);
    EXPECT_EQ(f.Text10->Text(), "-36");
    EXPECT_EQ(f.Text27->Text(), "0");

    // "Pwr" 3 keeps the square left of the origin.
    f.HScroll30->setValue(300);
    ExpectNear(At(17, 0), {-20, 300, 1.44}, 17);
    ExpectNear(At(20, 0), {40, 300, 23.04}, 20);
    // A "Pwr Decay" above "Pwr" takes the power to 0 at once.
    f.HScroll29->setValue(400);
    ExpectNear(At(18, 0), {0, 300, 0.36}, 18);
    ExpectNear(At(30, 0), {240, 300, 0.36}, 30);
}

TEST_F(ProfileFormulasWindowTest, CircleAndSineResets) {
    ProfileFormulasWindow& f = pf();
    // Start values: a loop along x.
    f.Command6->click();
    ExpectNear(At(0, 0), {98.3930, 300, 17.8557}, 0);
    ExpectNear(At(34, 0), {780, 300, -0.0001}, 34);

    int runs = 0;
    probe(f.Command6->onClick, runs);
    f.Option3->setValue(true);
    f.HScroll2->setValue(150);
    EXPECT_EQ(runs, 1) << "Auto Circle re-runs on a radius change";
    ExpectNear(At(0, 0), {147.5894 + 0, 300, 17.8557}, 0);
    runs = 0;
    f.Command9->click();
    EXPECT_EQ(runs, 3) << "\"Radius X\" and \"X decay\" moved, then the reset's own Auto step";
    for (TextBox* box : {f.Text23, f.Text10, f.Text18, f.Text19}) EXPECT_EQ(box->Text(), "0");
    EXPECT_EQ(f.Text11->Text(), "10.2857142857143");
    // The ring: every run starts at angle 0.
    f.Command6->click();
    f.Command6->click();
    ExpectNear(At(0, 0), {98.3930, 300, 17.8557}, 0);
    ExpectNear(At(34, 0), {100, 300, -0.0001}, 34);
    ExpectNear(At(35, 0), {98.3930, 300, 17.8556}, 35);

    // With "None" a slider only updates its box.
    f.Option9->setValue(true);
    const Xyz before = At(5, 0);
    f.HScroll2->setValue(50);
    EXPECT_EQ(f.Text8->Text(), "50");
    EXPECT_EQ(At(5, 0), before);

    // "Deg" shows 10 when its own slider moved back to 1000.
    f.HScroll5->setValue(500);
    f.HScroll27->setValue(20);
    f.Command9->click();
    EXPECT_EQ(f.Text11->Text(), "10");
    EXPECT_EQ(f.HScroll27->Value(), 36);

    // The Sine reset acts on any mouse press, not on the keyboard, and ends with the Auto step.
    int sines = 0;
    probe(f.Command7->onClick, sines);
    f.Option1->setValue(true);
    sines = 0;
    f.Command11->press();
    EXPECT_EQ(sines, 0);
    f.HScroll32->setValue(-5);
    sines = 0;
    QTest::mouseClick(f.Command11, Qt::RightButton);
    EXPECT_EQ(sines, 3) << "\"Z-Interval\", \"X Interval\", then the Auto step";
    EXPECT_EQ(f.Text18->Text(), "2");
    ExpectNear(At(1, 0), {20, 300, 8.6824}, 1);  // "Deg" now reads 10
}

TEST_F(ProfileFormulasWindowTest, HiddenGeneratorsAndSliders) {
    ProfileFormulasWindow& f = pf();
    program().store.profileHeader(0).PointCount = 7;
    EXPECT_EQ(redrawsOf([&] { f.Command2->press(); }), 0) << "sin wave";
    ExpectNear(At(1, 0), {10.016829, 22, 22}, 1);
    EXPECT_EQ(redrawsOf([&] { f.Command8->press(); }), 0) << "sin wave 3";
    ExpectNear(At(1, 0), {12, 20.016829, 40.8583}, 1);
    EXPECT_EQ(redrawsOf([&] { f.Command3->press(); }), 0) << "funnel";
    ExpectNear(At(2, 0), {0, 56, 56}, 2);
    EXPECT_EQ(Count(0), 7);

    struct Case {
        CommandButton* button;
        int k;
        Xyz point;
    };
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    typeInto(pe.Text5, "3");
    typeInto(pe.Text9, "4");
    for (const Case& c : {Case{f.Command5, 5, {12, 300, 54}}, Case{f.Command10, 2, {11, 7.487823, 7.487823}},
                          Case{f.Command15, 5, {103, 4, 4}}}) {
        SCOPED_TRACE(c.button->Caption());
        options().Option5->setValue(true);
        EXPECT_EQ(redrawsOf([&] { c.button->press(); }), 2) << "the profile view, then the redraw";
        EXPECT_TRUE(options().Option1->Value());
        ExpectNear(At(c.k, 0), c.point, c.k);
    }
    // With the range start above its end they still switch the view and redraw.
    f.HScroll23->setValue(30);
    f.HScroll24->setValue(20);
    const Xyz before = At(30, 0);
    for (CommandButton* b : {f.Command5, f.Command10, f.Command15}) {
        EXPECT_EQ(redrawsOf([&] { b->press(); }), 1) << b->Caption();
        EXPECT_EQ(At(30, 0), before);
    }

    // The hidden sliders show whole numbers; "Layer Limit" also sets the revolve layer limit and
    // the end of its layer range.
    f.HScroll8->setValue(30);
    EXPECT_EQ(f.Text1->Text(), "30");
    f.HScroll1->setValue(12);
    EXPECT_EQ(f.Text13->Text(), "12");
    EXPECT_EQ(form<RevolveWindow>().HScroll22->Value(), 12);
    EXPECT_EQ(form<RevolveWindow>().HScroll3->Value(), 12);
    EXPECT_EQ(program().store.profileHeader(options().CurrentProfile()).NumberOfLayers, 12);
}

// "Pwr Decay" at its minimum raises the parabola's power by 5 a point, past the range of the
// numbers: the run changes no point and no count, and one message says why, whether "Parab" or the
// slider under "Auto Parab" runs it. A decay the numbers can take still writes its profile.
TEST_F(ProfileFormulasWindowTest, FormulaPastTheRangeOfTheNumbersChangesNothing) {
    ProfileFormulasWindow& f = pf();
    f.Command7->click();
    const std::vector<uint64_t> sine = ProfileGridBits(program().store);
    auto expectRefused = [&](const char* how) {
        EXPECT_EQ(ProfileGridBits(program().store), sine) << how;
        ASSERT_EQ(fake.messages.shown.size(), 1u) << how;
        EXPECT_NE(fake.messages.shown[0].text.find("too large"), std::string::npos) << how;
        fake.messages.shown.clear();
    };

    f.HScroll29->setValue(f.HScroll29->Min());
    EXPECT_EQ(f.Text15->Text(), "-5");
    EXPECT_EQ(redrawsOf([&] { f.Command4->click(); }), 0);
    expectRefused("Parab");

    f.HScroll29->setValue(0);
    f.Option2->setValue(true);  // "Auto Parab"
    f.HScroll29->setValue(f.HScroll29->Min());
    expectRefused("the slider under Auto Parab");

    f.HScroll29->setValue(-2);  // the power rises by 0.02 a point
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_NE(ProfileGridBits(program().store), sine);
    for (int k = 0; k <= 36; ++k)
        for (double v : At(k, 0)) ASSERT_TRUE(std::isfinite(v)) << "point " << k;
}

// Under "Auto Parab" a dragged thumb runs the parabola at every value it passes: a refused parabola
// is said once a drag, and again by the next drag.
TEST_F(ProfileFormulasWindowTest, ADraggedSliderSaysARefusedFormulaOnce) {
    ProfileFormulasWindow& f = refusedAutoParabola();
    f.HScroll19->setValue(0);  // "Parabula Ampl" in the middle of its range
    fake.messages.shown.clear();
    auto* bar = static_cast<QScrollBar*>(f.HScroll19);
    for (const int way : {1, -1}) {
        const int before = f.HScroll19->Value();
        ASSERT_TRUE(dragThumb(bar, QPoint(way, 0), 4));
        EXPECT_GE(std::abs(f.HScroll19->Value() - before), 2) << "the thumb passed several values";
    }
    ASSERT_EQ(fake.messages.shown.size(), 2u) << "one message a drag";
    EXPECT_NE(fake.messages.shown[1].text.find("too large"), std::string::npos);
}

// A drag under "Auto Parab" whose release never reaches the bar (a box opened during the drag took it)
// leaves Qt's thumb down: a refused parabola that no drag started is said every time afterwards, by
// "Parab", a key on a parameter slider or an arrow of the dragged bar.
TEST_F(ProfileFormulasWindowTest, ARefusedFormulaAfterADragLeftDownIsSaidEveryTime) {
    ProfileFormulasWindow& f = refusedAutoParabola();
    fake.messages.shown.clear();
    auto* bar = static_cast<QScrollBar*>(f.HScroll17);  // "X spacing"
    ASSERT_TRUE(dragThumbLeftDown(bar, QPoint(1, 0), 4));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    ASSERT_TRUE(bar->isSliderDown()) << "no release came";

    const struct {
        const char* name;
        std::function<void()> act;
    } refusals[] = {
        {"\"Parab\"", [&] { QTest::mouseClick(f.Command4, Qt::LeftButton); }},
        {"\"Parab\" again", [&] { QTest::mouseClick(f.Command4, Qt::LeftButton); }},
        {"a key on \"Z spacing\"", [&] { QTest::keyClick(f.HScroll16, Qt::Key_Right); }},
        {"a key on the dragged bar", [&] { QTest::keyClick(bar, Qt::Key_Left); }},
        {"the arrow of the dragged bar",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
         }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        const size_t before = fake.messages.shown.size();
        r.act();
        ASSERT_EQ(fake.messages.shown.size(), before + 1);
        EXPECT_NE(fake.messages.shown.back().text.find("too large"), std::string::npos);
    }
    EXPECT_FALSE(bar->isSliderDown()) << "the arrow's press ended the drag left down";
}

TEST_F(ProfileFormulasWindowTest, ProceduresNoControlReaches) {
    ProfileFormulasWindow& f = pf();
    f.HScroll25->setValue(2);
    f.HScroll23->setValue(1);
    f.HScroll24->setValue(3);
    f.HScroll28->setValue(15);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    typeInto(pe.Text5, "7");
    typeInto(pe.Text9, "40");

    // The line fill, by this window's view option ("add to y" 20 steps along the line).
    struct Fill {
        OptionButton* option;
        Xyz point2;
    };
    for (const Fill& c : {Fill{f.Option4, {7, 15, 80}}, Fill{f.Option5, {7, 80, 15}},
                          Fill{f.Option6, {15, 7, 80}}, Fill{f.Option7, {15, 7, 80}}}) {
        c.option->setValue(true);
        options().Option5->setValue(true);
        f.FillPointRangeLine();
        EXPECT_TRUE(options().Option1->Value());
        EXPECT_EQ(At(2, 2), c.point2) << c.option->objectName().toStdString();
        EXPECT_EQ(Count(2), 3);
    }
    f.Option4->setValue(true);

    // Range copy from "Angle Decay" 30 to "Pwr Decay" 40: ends at profile 37, keeping 30..36.
    program().store.profileHeader(2).FirstPoint = 1;
    f.HScroll22->setValue(30);
    f.HScroll29->setValue(40);
    EXPECT_FALSE(runCommand([&] { f.CopyToProfileRange(); }));
    for (int j : {30, 36}) {
        EXPECT_EQ(At(2, j), At(2, 2)) << j;
        EXPECT_EQ(Count(j), 3) << j;
        EXPECT_EQ(program().store.profileHeader(j).FirstPoint, 1) << j;
    }

    // A mirrored copy and the erase over profiles 4..5.
    f.HScroll22->setValue(4);
    f.HScroll29->setValue(5);
    Put(1, 4, {1, 2, 3});
    f.MirroredCopy(ProfileAxis::Z);
    EXPECT_EQ(At(1, 4), (Xyz{1, 2, -At(1, 2)[2]}));
    options().HScroll3->setValue(6);
    program().store.profileHeader(6).PointCount = 9;
    program().store.profileHeader(5).PointCount = 9;
    EXPECT_EQ(redrawsOf([&] { f.EraseProfileRange(); }), 1);
    EXPECT_EQ(At(1, 5), (Xyz{0, 0, 0}));
    EXPECT_EQ(Count(5), 0);
    EXPECT_EQ(Count(6), 0);

    // The copies from a box the window lacks change nothing; with empty loops they only redraw.
    Put(1, 4, {1, 2, 3});
    const long redraws = redrawsOf([&] {
        EXPECT_FALSE(runCommand([&] { f.SpaceRangeByMissingAmount(ProfileAxis::Y); }));
        EXPECT_FALSE(runCommand([&] { f.EnterPointFromMissingBox(ProfileAxis::X); }));
    });
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(At(1, 4), (Xyz{1, 2, 3}));
    f.HScroll22->setValue(6);
    EXPECT_EQ(
        redrawsOf([&] { EXPECT_TRUE(runCommand([&] { f.SpaceRangeByMissingAmount(ProfileAxis::X); })); }), 1);

    // The elevation set, the layer copy and the count clear.
    f.SetRangeElevation();
    EXPECT_EQ(At(1, 2), (Xyz{15, 15, At(1, 2)[2]}));
    program().store.point(0, 1).X = 11;
    form<PreciseEditWindow>().HScroll5->setValue(2);
    f.CopyLayerToProfile();
    EXPECT_EQ(At(0, 2)[0], 11);
    form<PreciseEditWindow>().HScroll5->setValue(36);
    f.HScroll18->setValue(1000);  // a layer beyond the part: ends silently
    EXPECT_NO_THROW(f.CopyLayerToProfile());
    program().store.profileHeader(6).PointCount = 5;
    EXPECT_EQ(redrawsOf([&] { f.ClearPointCount(); }), 0);
    EXPECT_EQ(Count(6), 0);
}

// The revolve window's procedures that no menu or control reaches: the presets that end at their
// first step, the procedures of absent targets and what they do with targets handed in, the ring
// sweeps and section tools with their redraws, and the click recorder and pointer read-out on a
// recording picture.
#include <QCoreApplication>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "profile/ui/ProfileWindowFixture.h"
#include "support/CaseNames.h"
#include "view/DrawList.h"

using namespace vx;

namespace vxtest {
namespace {

// A target that logs what is done to it; its values come from `values` (0 when not given).
struct LoggingTarget : Target {
    // The name prefixes each log entry, so entries of several targets that share one log can be
    // told apart, as in "W2.Command9".
    std::string name;
    // Borrowed, not owned: the test's vector must outlive the target. Targets given the same
    // vector write into one sequence, which is how a test checks the order of steps across
    // different windows.
    std::vector<std::string>* log;
    std::map<std::string, double> values;
    bool visible = true;

    LoggingTarget(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void show() override { log->push_back(name + ".Show"); }
    // Keeps the flag as well as the log entry, so a test can check either the final visibility or
    // how many times it was set.
    void setVisible(bool v) override {
        visible = v;
        log->push_back(name + (v ? ".Visible" : ".Hidden"));
    }
    // Reads leave no log entry, so expected logs list actions only. The map's operator[] adds a
    // missing control with 0, which is where the default comes from.
    double value(const std::string& control) override { return values[control]; }
    // The value is stored before it is logged, so a later value() of the same control returns it.
    // Setting HScroll8 to 5 on target "W" logs "W.HScroll8=5".
    void setValue(const std::string& control, double v) override {
        values[control] = v;
        log->push_back(name + "." + control + "=" + NumberText(v));
    }
    void setText(const std::string& t) override { log->push_back(name + ".Text=" + t); }
    void press(const std::string& button) override { log->push_back(name + "." + button); }
};

// A drawing picture that records its draw width, dots and lines.
struct RecordingPicture : DrawingPicture {
    DrawList drawn;
    void setDrawWidth(int width) override { drawn.setWidth(width); }
    // The colour goes into the list before the dot, because the list takes colour and width as
    // settings that the next operation picks up. In the other order the dot would carry the colour
    // of the operation before it.
    void dot(double x, double y, int colour) override {
        drawn.setColour(colour);
        drawn.dot(x, y);
    }
    void line(double x1, double y1, double x2, double y2, int colour) override {
        drawn.setColour(colour);
        drawn.line(x1, y1, x2, y2);
    }
};

// Shared ground for these tests. They call the window's procedures directly, often inside run() so
// that a failure comes back as false, and compare state() before and after to prove that nothing
// moved.
struct RevolveHidden : ProfileWindowFixture {
    static RevolveWindow& rp() { return form<RevolveWindow>(); }
    static ModelStore& store() { return program().store; }
    static PreciseEditWindow& pe() { return form<PreciseEditWindow>(); }

    // Every value of every slider, check box and text box of the window, and the whole grid.
    static std::vector<std::string> state() {
        // Everything is flattened into text lines, so that one vector comparison covers the whole
        // window and two calls can be compared line by line. findChildren searches nested children
        // too, so controls inside frames are included whether or not they are visible.
        std::vector<std::string> out;
        for (ScrollBar* s : rp().findChildren<ScrollBar*>())
            out.push_back(s->objectName().toStdString() + "=" + std::to_string(s->Value()) + "/" +
                          std::to_string(s->Max()));
        for (CheckBox* c : rp().findChildren<CheckBox*>())
            out.push_back(c->objectName().toStdString() + "=" + std::to_string(c->Value()));
        for (TextBox* t : rp().findChildren<TextBox*>())
            out.push_back(t->objectName().toStdString() + "=" + t->Text());
        for (Label* l : rp().findChildren<Label*>())
            out.push_back(l->objectName().toStdString() + "=" + l->Caption());
        // Both bounds are inclusive. Only X, Y and Z of a grid point go in; its angle, multiplier
        // and bend fields are outside the comparison, so a test that cares about those must check
        // them itself.
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                const ProfilePoint& r = store().profilePoint(k, j);
                out.push_back(NumberText(r.X) + " " + NumberText(r.Y) + " " + NumberText(r.Z));
            }
        // The draw counter and the click point belong to the program rather than to the window, so
        // they are added by hand. The click recorder tests rely on them being part of the
        // comparison.
        out.push_back("counter=" + std::to_string(program().profileDrawCounter));
        out.push_back("click=" + NumberText(program().clickPoint[0]) + "," +
                      NumberText(program().clickPoint[1]));
        return out;
    }

    // Counts the presses of "Revolve Profile" in place of its revolve.
    static void countRevolves(int& revolves) {
        // The new handler holds a reference to the caller's int, so that int must live for as long
        // as the button can still be pressed. The original handler is replaced, so no revolve runs
        // and the part stays untouched.
        revolves = 0;
        rp().Command15->onClick = [&revolves] { ++revolves; };
    }

    // Runs fn as a command; true when it ran to its end.
    static bool run(const std::function<void()>& fn) { return runCommand(fn); }

    // Precise Edit's LayerRange and PointRange, in the order that keeps the point range as given.
    static void ranges(int layerStart, int layerEnd, int pointStart, int pointEnd) {
        // The maxima are raised first because a revolve sets them to its own point count, for
        // example 128 for a three point profile. Layers follow, end before start, and the points
        // come last, so whatever the layer handlers do to the point sliders is overwritten.
        pe().HScroll20->setMax(7700);
        pe().HScroll25->setMax(7700);
        pe().HScroll2->setValue(layerEnd);
        pe().HScroll1->setValue(layerStart);
        pe().HScroll20->setValue(pointStart);
        pe().HScroll25->setValue(pointEnd);
    }
};

TEST_F(RevolveHidden, PresetsEndAtTheirFirstStepAndChangeNothing) {
    // With "Auto Revolve" on, a slider that a preset managed to change would press "Revolve
    // Profile". The counter would then catch a change even if its value were put back afterwards.
    rp().Option2->setValue(true);
    int revolves = 0;
    countRevolves(revolves);
    const std::vector<std::string> before = state();
    for (auto preset : {&RevolveWindow::ApplyRevolvePreset1, &RevolveWindow::ApplyRevolvePreset2,
                        &RevolveWindow::ApplyRevolvePreset3, &RevolveWindow::ApplyRevolvePreset4}) {
        // Cleared on each round so that the error number read below belongs to this preset and not
        // to the one before it.
        clearLastCommandFailure();
        EXPECT_FALSE(run([preset] { (rp().*preset)(); }));
        EXPECT_EQ(lastCommandFailure().number, ErrInvalidProperty);
    }
    EXPECT_EQ(state(), before);
    EXPECT_EQ(revolves, 0);
}

TEST_F(RevolveHidden, ProceduresOfAbsentTargetsEndAtOnce) {
    rp().Option2->setValue(true);
    int revolves = 0;
    countRevolves(revolves);
    const std::vector<std::string> before = state();
    RevolveWindow& w = rp();
    // Each procedure is called without its target arguments, so it has to stop where it first
    // needs one. The list mixes window, slider, section tool and click procedures because all of
    // them must report the same error and leave no partial work behind.
    const std::vector<std::function<void()>> procedures = {[&] { w.ShowOtherWindow1(); },
                                                           [&] { w.ShowOtherWindow5(); },
                                                           [&] { w.ShowOtherWindow9(); },
                                                           [&] { w.SetOtherVisible1(); },
                                                           [&] { w.SetOtherVisible5(); },
                                                           [&] { w.PressCommand7AndShow1(); },
                                                           [&] { w.PressCommand7AndShow2(); },
                                                           [&] { w.PressCommand15AndCommand9(); },
                                                           [&] { w.PressCommand1AndShow(); },
                                                           [&] { w.PressCommand18AndStep(); },
                                                           [&] { w.MirrorSliderToText1(); },
                                                           [&] { w.MirrorSliderToText2(); },
                                                           [&] { w.SelectRevolvePanel(); },
                                                           [&] { w.ScaledRingProfiles(); },
                                                           [&] { w.CopyHeightsByName(); },
                                                           [&] { w.CopyHeightsOrSpaceByName(); },
                                                           [&] { w.CopyHeightsToPartProfile(); },
                                                           [&] { w.ReadSectionToolSettings(); },
                                                           [&] { w.RecordProfileClick(1, 0, 5, 5); }};
    // Counts view redraws from here on. take() returns the count since the previous take() and
    // starts again from 0, so one counter serves several checks in a row.
    RedrawCounter redraws;
    for (size_t i = 0; i < procedures.size(); ++i) {
        clearLastCommandFailure();
        EXPECT_FALSE(run(procedures[i])) << i;
        EXPECT_EQ(lastCommandFailure().number, ErrObjectNotAvailable) << i;
    }
    EXPECT_EQ(state(), before);
    EXPECT_EQ(revolves, 0);
    EXPECT_EQ(redraws.take(), 0);
    // isVisibleTo asks whether the frame would be visible if the window were shown, so the check
    // works without the window being on screen. SelectRevolvePanel switches these two frames, and
    // here it must have stopped before doing so.
    EXPECT_TRUE(w.Frame5->isVisibleTo(&w));
    EXPECT_TRUE(w.Frame2->isVisibleTo(&w));

    // The procedures without a role change nothing either.
    EXPECT_TRUE(run([&] {
        // The two texts are changed by the test itself and their change procedures are then called
        // directly. Any difference beyond those two texts would come from the procedures.
        w.SetUnusedFlag();
        w.Text2->setText("5");
        w.Text37->setText("7");
        w.Text2Change();
        w.Text37Change();
    }));
    // The expected state is the old one with two lines replaced. The equals sign is part of the
    // prefix, so "Text2=" does not match the line of Text20 or any other longer name.
    std::vector<std::string> after = before;
    for (std::string& s : after) {
        if (s.rfind("Text2=", 0) == 0) s = "Text2=5";
        if (s.rfind("Text37=", 0) == 0) s = "Text37=7";
    }
    EXPECT_EQ(state(), after);
    EXPECT_EQ(redraws.take(), 0);
}

TEST_F(RevolveHidden, HandedTargetsArePressedShownAndSetInOrder) {
    std::vector<std::string> log;
    // All four targets write to one log, so the expected lists below check the order between
    // windows as well as within one.
    LoggingTarget w("W", &log), w2("W2", &log), s("S", &log), t("T", &log);
    // The starting value for PressCommand18AndStep, which reads the slider, adds 1 and writes it
    // back: 4 becomes the "W.HScroll8=5" in the list below.
    w.values["HScroll8"] = 4;
    s.values[""] = -12;
    RevolveWindow& r = rp();
    r.ShowOtherWindow3(&w);
    r.SetOtherVisible2(&w);
    r.PressCommand7AndShow1(&w);
    r.PressCommand15AndCommand9(&w, &w2);
    r.PressCommand1AndShow(&w);
    r.PressCommand18AndStep(&w);
    // The log follows the calls in order. PressCommand15AndCommand9 presses one button on each
    // window but shows the second window alone, and the step procedure writes the slider after its
    // press and before its show.
    EXPECT_EQ(log, (std::vector<std::string>{"W.Show", "W.Visible", "W.Command7", "W.Show", "W.Command15",
                                             "W2.Command9", "W2.Show", "W.Command1", "W.Show", "W.Command18",
                                             "W.HScroll8=5", "W.Show"}));

    // The mirror ends with the Auto Revolve step.
    log.clear();
    int revolves = 0;
    countRevolves(revolves);
    // Run under "Manual Revolve" first: the text is written but nothing is pressed. The second
    // mirror runs with "Auto Revolve" on and presses once, so the counter goes from 0 to 1 while
    // both calls write the same text.
    r.MirrorSliderToText1(&s, &t);
    EXPECT_EQ(revolves, 0);
    r.Option2->setValue(true);
    r.MirrorSliderToText2(&s, &t);
    EXPECT_EQ(revolves, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"T.Text=-12", "T.Text=-12"}));
}

TEST_F(RevolveHidden, SelectRevolvePanelShowsThePanelsOfTheSelectorsValue) {
    std::vector<std::string> log;
    LoggingTarget selector("R", &log);
    // The panels are stored by value, and growing a vector can move its elements. Their addresses
    // are therefore taken only after all six have been added.
    std::vector<LoggingTarget> panels;
    for (int i = 1; i <= 6; ++i) panels.emplace_back("P" + std::to_string(i), &log);
    RevolvePanels targets;
    targets.selector = &selector;
    for (int i = 0; i < 6; ++i) targets.panels[i] = &panels[i];
    RevolveWindow& r = rp();
    struct Case {
        double v;
        std::vector<bool> panelsShown;  // P1..P6
        bool frame5, frame2;
    };
    // The cases run on the same window one after another, so each also proves that the panels of
    // the previous value are hidden again. Value 3 shows P2, P3 and Frame2, values 0 and 7 hide
    // everything, and value 2 brings back Frame5 with no panel.
    for (const Case& c : {Case{3, {false, true, true, false, false, false}, false, true},
                          Case{0, {false, false, false, false, false, false}, false, false},
                          Case{7, {false, false, false, false, false, false}, false, false},
                          Case{2, {false, false, false, false, false, false}, true, false}}) {
        SCOPED_TRACE(c.v);
        selector.values[""] = c.v;
        log.clear();
        r.SelectRevolvePanel(targets);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(panels[i].visible, c.panelsShown[i]) << "P" << i + 1;
        EXPECT_EQ(r.Frame5->isVisibleTo(&r), c.frame5);
        EXPECT_EQ(r.Frame2->isVisibleTo(&r), c.frame2);
        // The selector writes to the same log, but reading its value adds no entry. Six entries
        // therefore mean one visibility call per panel and no write to the selector.
        EXPECT_EQ(log.size(), 6u) << "each panel once";
    }
}

TEST_F(RevolveHidden, ShowProceduresShowTheirWindows) {
    // Unloaded first, so that the window being shown afterwards is the work of ShowViewWindow and
    // not left from the fixture.
    unloadForm<ViewWindow>();
    rp().ShowViewWindow();
    EXPECT_TRUE(view().isShown());
    rp().ShowPreciseEdit();
    EXPECT_TRUE(pe().isShown());
}

// ---- Ring sweeps and section tools through the window

TEST_F(RevolveHidden, PetalRingReadsTheWindowPreciseEditAndThePivot) {
    // Layers 2 to 3 and sections 1 to 4. The sweep also writes the layer after the layer end,
    // which is why the checks below run from layer 2 to layer 4.
    ranges(2, 3, 1, 4);
    pe().Text5->setText("2");
    pe().Text9->setText("7");
    RevolveWindow& r = rp();
    // With the amplitude at 0 the points are pure offset, this window's slider plus Precise Edit's
    // text: X is 5 + 2 = 7 and Y is -3 + 7 = 4.
    r.HScroll12->setValue(5);
    r.HScroll14->setValue(-3);
    r.Text5->setText("0");  // Petal Amp: every ring point on the offset
    r.Check14->setValue(1);
    // The spacing per layer. Layer 4 gets the height 4 * 2.5 = 10, and it gets it up to section 6,
    // the slider value set next, although the point range ends at 4.
    r.Text16->setText("2.5");
    r.HScroll10->setValue(6);
    // 999 marks the grid as unwritten, so the sweep's edges can be checked from both sides:
    // written points hold 7, and the neighbours just outside the range still hold 999.
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) store().profilePoint(k, j).X = 999;
    RedrawCounter redraws;
    EXPECT_TRUE(run([] { rp().PetalRingProfiles(); }));
    EXPECT_EQ(redraws.take(), 1);
    for (int layer = 2; layer <= 4; ++layer)
        for (int section = 1; section <= 4; ++section) {
            EXPECT_EQ(store().profilePoint(layer, section).X, 7);
            EXPECT_EQ(store().profilePoint(layer, section).Y, 4);
        }
    // One neighbour on each open edge: the layer below the start, the layer above the extra one,
    // and the section after the end.
    EXPECT_EQ(store().profilePoint(1, 1).X, 999);
    EXPECT_EQ(store().profilePoint(5, 1).X, 999);
    EXPECT_EQ(store().profilePoint(2, 5).X, 999);
    EXPECT_EQ(store().profilePoint(4, 6).Z, 10) << "Reg Spa Z up to the sections";
}

// One member function of the window and the number of redraws it makes when its run ends outside
// the grid. The members differ here, so the number is part of each case.
struct RingRedrawCase {
    const char* name;
    void (RevolveWindow::*member)();
    int redrawsAfterFailure;
};
// GoogleTest finds this overload through the namespace of the type and uses it to print the case
// by its name instead of its raw bytes.
void PrintTo(const RingRedrawCase& c, std::ostream* os) { *os << c.name; }

struct RingRedraw : RevolveHidden, ::testing::WithParamInterface<RingRedrawCase> {};

TEST_P(RingRedraw, RunEndingOnLayer37RedrawsOnlyWhereTheMemberDoes) {
    // The sweeps go one layer past the layer end, so an end of 36 takes them to layer 37, outside
    // the grid. The failure therefore comes at the very end, after the layers inside the grid have
    // been written.
    ranges(0, 36, 0, 3);
    rp().Check14->setValue(1);
    rp().Text5->setText("1");  // Petal Amp
    RedrawCounter redraws;
    // The return value is ignored on purpose of this check: what counts is whether the view was
    // redrawn after the early end, not how the command reported it.
    run([] { (rp().*GetParam().member)(); });
    EXPECT_EQ(redraws.take(), GetParam().redrawsAfterFailure);
    if (GetParam().member != &RevolveWindow::ProfileZSpacing) {
        EXPECT_NE(store().profilePoint(36, 3).X, 0) << "layers up to 36 written";
    }
    // A run inside the grid redraws once.
    ranges(0, 2, 0, 3);
    // Drops the redraws that moving the range sliders may have caused, so that the next count
    // belongs to the run alone.
    redraws.take();
    EXPECT_TRUE(run([] { (rp().*GetParam().member)(); }));
    EXPECT_EQ(redraws.take(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Members, RingRedraw,
    testing::Values(RingRedrawCase{"Petal", &RevolveWindow::PetalRingProfiles, 1},
                    RingRedrawCase{"Growing", &RevolveWindow::PetalRingProfilesGrowing, 1},
                    RingRedrawCase{"XOnly", &RevolveWindow::PetalRingProfilesXOnly, 1},
                    RingRedrawCase{"Power", &RevolveWindow::PetalRingProfilesPower, 1},
                    RingRedrawCase{"Layered", &RevolveWindow::PetalRingProfilesLayered, 0},
                    RingRedrawCase{"ZSpacing", &RevolveWindow::ProfileZSpacing, 0}),
    PrintedName());

TEST_F(RevolveHidden, SectionToolsRedrawOnlyAfterACompleteRun) {
    ranges(0, 2, 0, 3);
    RevolveWindow& r = rp();
    struct Case {
        const char* name;
        std::function<void()> run;
        int redraws;
    };
    // The tools run in this order on the same grid, each with its own redraw count. The fold and
    // the two flat grids complete without a redraw, so a caller that wants to see their result has
    // to redraw the view itself.
    const Case cases[] = {
        {"Floor", [&] { r.FloorProfileHeights(); }, 1},
        {"Corkscrew", [&] { r.CorkscrewProfileHeights(); }, 1},
        {"Collapse", [&] { r.CollapseProfilePoints(); }, 1},
        {"Fold", [&] { r.FoldHeightsIntoY(); }, 0},
        {"FlatGrid", [&] { r.FlatProfileGrid(); }, 0},
        {"FlatGridTransposed", [&] { r.FlatProfileGridTransposed(); }, 0},
        {"RedrawOnly1", [&] { r.RedrawOnly1(); }, 1},
        {"RedrawOnly2", [&] { r.RedrawOnly2(); }, 1},
        {"RedrawOnly3", [&] { r.RedrawOnly3(); }, 1},
        {"Walk", [&] { r.WalkProfilesAndRedraw(); }, 1},
    };
    RedrawCounter redraws;
    for (const Case& c : cases) {
        EXPECT_TRUE(run(c.run)) << c.name;
        EXPECT_EQ(redraws.take(), c.redraws) << c.name;
    }
    // Spread runs to the hidden layer end text "62" and ends past layer 36; Collapse ends on the
    // extra layer 37: neither redraws.
    EXPECT_FALSE(run([&] { r.SpreadProfileZeroHeights(); }));
    EXPECT_EQ(redraws.take(), 0);
    ranges(0, 36, 0, 3);
    // Changing the ranges may redraw the view, so that count is thrown away before the failing run
    // is measured.
    redraws.take();
    EXPECT_FALSE(run([&] { r.CollapseProfilePoints(); }));
    EXPECT_EQ(redraws.take(), 0);
}

TEST_F(RevolveHidden, GridToolsTakeTheirLevelsFromTheWindow) {
    RevolveWindow& r = rp();
    // One height above and one below the level 20 set further down, so that a tool that raises and
    // a tool that lowers can be told apart at the same two points.
    store().profilePoint(3, 7).Z = 50;
    store().profilePoint(4, 7).Z = -50;
    // HScroll27 selects the layer whose bending values are edited and HScroll26 stores the move
    // for it. The level 20 therefore belongs to layer 1, and the two tools below take it from
    // there.
    r.HScroll27->setValue(1);
    r.HScroll26->setValue(20);  // the hidden bending "Move Z"
    const std::vector<std::string> before = state();
    r.WalkProfilesAndRedraw();
    EXPECT_EQ(state(), before) << "the walk changes nothing";
    // The floor raises what lies below the level, -50 to 20, and leaves 50 alone. The clamp
    // further down does the reverse, 50 to 20 with -50 kept, which is why -50 is put back in
    // between.
    r.FloorProfileHeights();
    EXPECT_EQ(store().profilePoint(4, 7).Z, 20);
    EXPECT_EQ(store().profilePoint(3, 7).Z, 50);
    store().profilePoint(4, 7).Z = -50;
    r.ClampProfileHeights();
    EXPECT_EQ(store().profilePoint(3, 7).Z, 20);
    EXPECT_EQ(store().profilePoint(4, 7).Z, -50);

    r.HScroll1->setValue(-100);  // "Corkscrew Scale"
    r.HScroll10->setValue(31);
    // Read before the run, because section 32 lies just past the 31 sections and must keep its
    // height. At layer 36 the run itself writes 36 * -100 = -3600.
    const double aboveSections = store().profilePoint(36, 32).Z;
    r.CorkscrewProfileHeights();
    EXPECT_EQ(store().profilePoint(36, 31).Z, -3600);
    EXPECT_EQ(store().profilePoint(36, 32).Z, aboveSections);

    // The fold scales by the hidden "Angle " text and copies the hidden "Move Y" profile.
    ranges(1, 1, 0, 0);
    r.HScroll10->setValue(5);
    r.HScroll14->setValue(9);
    // Source and target of the fold on layer 1. Profile 9, chosen by HScroll14, gives the height:
    // 8 * 0.5 = 4 goes into Y of point 2, and that point's own X is scaled from 3 to 1.5.
    store().profilePoint(1, 9).Z = 8;
    store().profilePoint(1, 2).X = 3;
    // The trailing letter shows that the text is read for its leading number, so "0.5x" counts as
    // 0.5.
    r.Text17->setText("0.5x");
    r.FoldHeightsIntoY();
    EXPECT_EQ(store().profilePoint(1, 2).Y, 4);
    EXPECT_EQ(store().profilePoint(1, 2).X, 1.5);
}

// ---- Click recorder and pointer read-out

TEST_F(RevolveHidden, ClicksFillTheProfileUpToTheLayersLimit) {
    RevolveWindow& r = rp();
    // The limit caps the counter, not the first free point. Clicks 0 to 4 go to points 0 to 4, and
    // clicks 5, 6 and 7 all land on point 5, each overwriting the one before.
    r.HScroll22->setValue(5);
    r.HScroll14->setValue(4);  // the profile that takes the clicks
    RecordingPicture picture;
    for (int click = 0; click < 8; ++click) {
        SCOPED_TRACE(click);
        // Stored coordinates are floored while the click point keeps the raw position. For the
        // first click 10.5 becomes 10 and -2.5 becomes -3, not -2 as cutting off the fraction
        // would give.
        r.RecordProfileClick(1, 0, 10.5 + click, -2.5, &picture);
        const int point = click < 5 ? click : 5;
        const ProfilePoint& p = store().profilePoint(point, 4);
        EXPECT_EQ(p.X, 10 + click);
        EXPECT_EQ(p.Y, 10 + click) << "the clicked x again";
        EXPECT_EQ(p.Z, -3);
        // The layer end is the counter less one. The fifth click raises the counter to 5 and the
        // end to 4; later clicks find the counter held at 5, so the end stays at 4.
        EXPECT_EQ(r.HScroll3->Value(), click < 5 ? click : 4);
        EXPECT_EQ(r.Text34->Text(), std::to_string(click < 5 ? click : 4));
        EXPECT_EQ(program().clickPoint[0], 10.5 + click);
        EXPECT_EQ(program().clickPoint[1], -2.5);
    }
    EXPECT_EQ(store().profilePoint(6, 4).X, 0);
    EXPECT_EQ(program().profileDrawCounter, 5);
    // Each click: a dot of width 3 at the floored position, then the width back to 1.
    ASSERT_EQ(picture.drawn.size(), 8u);
    // The third click, at x 12.5 and y -2.5, so the dot sits at 12 and -3. The size check above
    // guards this index.
    const DrawOp& dot = picture.drawn.ops()[2];
    EXPECT_EQ(dot.kind, DrawOp::Dot);
    EXPECT_EQ(dot.width, 3);
    EXPECT_EQ(dot.colour, 0);
    EXPECT_EQ(dot.x1, 12);
    EXPECT_EQ(dot.y1, -3);
    EXPECT_EQ(picture.drawn.width(), 1);
}

TEST_F(RevolveHidden, ClicksThatCannotBeStoredEndWhereThePointOrTheLayerEndFails) {
    RevolveWindow& r = rp();
    RecordingPicture picture;
    // A profile number outside the grid: the dot is drawn, nothing else happens.
    r.HScroll14->setValue(40);
    // Taken after the profile slider is set, so the comparison covers the click alone. The failure
    // comes when the point is looked up, which is after the dot was drawn.
    const std::vector<std::string> before = state();
    EXPECT_FALSE(run([&] { r.RecordProfileClick(1, 0, 3, 4, &picture); }));
    EXPECT_EQ(picture.drawn.size(), 1u);
    EXPECT_EQ(state(), before);

    // A layers limit of 0: the point is stored and the counter becomes 0, then the layer end
    // refuses -1 before the click point is kept.
    r.HScroll14->setValue(2);
    r.HScroll22->setValue(0);
    // The counter picks the point that takes the click, so this one goes to point 3 of profile 2.
    // With a limit of 0 the counter then drops to 0, and the layer end becomes 0 - 1 = -1, which
    // is refused.
    program().profileDrawCounter = 3;
    std::vector<std::string> log;
    LoggingTarget other("W", &log);
    EXPECT_FALSE(run([&] { r.RecordProfileClick(2, 0, 3, 4, &picture, &other); }));
    EXPECT_EQ(store().profilePoint(3, 2).X, 3);
    EXPECT_EQ(store().profilePoint(3, 2).Z, 4);
    EXPECT_EQ(program().profileDrawCounter, 0);
    // The slider keeps its opening value, and the empty log below shows that the right button's
    // step comes after the layer end: the window handed in was not reached.
    EXPECT_EQ(r.HScroll3->Value(), 36);
    EXPECT_EQ(program().clickPoint[0], 0);
    EXPECT_TRUE(log.empty());

    // The right button presses "Command4" of the window handed in and shows it.
    r.HScroll22->setValue(5);
    EXPECT_TRUE(run([&] { r.RecordProfileClick(2, 0, 3, 4, &picture, &other); }));
    EXPECT_EQ(log, (std::vector<std::string>{"W.Command4", "W.Show"}));
    EXPECT_EQ(program().clickPoint[1], 4);
    // Without that window the right click ends before keeping the click point.
    EXPECT_FALSE(run([&] { r.RecordProfileClick(2, 0, 8, 9, &picture); }));
    // Still 3 from the click before, not 8. The click point is written last, so a click that fails
    // on the way leaves the old one in place.
    EXPECT_EQ(program().clickPoint[0], 3);
}

TEST_F(RevolveHidden, PointerReadoutShowsThePointerAgainstTheLastClick) {
    RevolveWindow& r = rp();
    RecordingPicture picture;
    // Before any click the read-out measures from (0, 1).
    r.ShowPointerReadout(0, 0, 3, 5, &picture);
    // The read-out itself changes the stored click point from (0, 0) to (0, 1). From there to (3,
    // 5) the steps are 3 and 4, which gives the distance 5 and the direction 53 degrees.
    EXPECT_EQ(program().clickPoint[1], 1);
    EXPECT_EQ(r.Label14->Caption(), "5");
    EXPECT_EQ(r.Label39->Caption(), "53");

    program().clickPoint[0] = 10;
    program().clickPoint[1] = 10;
    // From (10, 10) the steps are -2.5 and -4: the distance is the root of 22.25, about 4.717, and
    // the direction is 180 + 57.99, shown as 237 because the fraction is dropped, not rounded.
    r.ShowPointerReadout(0, 0, 7.5, 6, &picture);
    EXPECT_EQ(r.Label23->Caption(), "7");
    EXPECT_EQ(r.Label47->Caption(), "6");
    EXPECT_EQ(r.Label14->Caption(), "4.717");
    EXPECT_EQ(r.Label39->Caption(), "237");
    ASSERT_EQ(picture.drawn.size(), 2u);
    // The second line of the recording, since the first read-out drew one too. It ends at the raw
    // pointer position, 7.5, although the label shows 7.
    const DrawOp& line = picture.drawn.ops()[1];
    EXPECT_EQ(line.kind, DrawOp::Line);
    EXPECT_EQ(line.x1, 10);
    EXPECT_EQ(line.y1, 10);
    EXPECT_EQ(line.x2, 7.5);
    EXPECT_EQ(line.y2, 6);

    // On the click point the ratio fails: the direction keeps its text and nothing is drawn.
    clearLastCommandFailure();
    // Both steps are 0, so the direction would be 0 / 0. The position and distance labels are set
    // before that division, and the read-out then ends without failing the command.
    EXPECT_TRUE(run([&] { r.ShowPointerReadout(0, 0, 10, 10, &picture); }));
    EXPECT_EQ(r.Label14->Caption(), "0");
    EXPECT_EQ(r.Label23->Caption(), "10");
    EXPECT_EQ(r.Label39->Caption(), "237");
    EXPECT_EQ(picture.drawn.size(), 2u);

    // Without a picture every label is set and the line is left out, silently.
    EXPECT_TRUE(run([&] { r.ShowPointerReadout(0, 0, 13, 14); }));
    // From (10, 10) to (13, 14) the steps are again 3 and 4, so 53 replaces the 237 that the
    // failed ratio had left.
    EXPECT_EQ(r.Label39->Caption(), "53");
}

}  // namespace
}  // namespace vxtest

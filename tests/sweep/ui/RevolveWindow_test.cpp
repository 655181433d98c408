// The revolve window: its start state, the texts and stores of its rows, the section fraction, the
// refused values, and "Revolve Profile" on the current part with its selectors, faces, caps, matched
// ends and seam weld, under Manual and Auto Revolve; a revolve that fails changes nothing.
#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "profile/ui/ProfileWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Works on the real window and presses its real button, so a revolve runs through the handlers of
// the other windows too. Tests that need only the number of presses replace the handler with
// countPresses; tests that need the revolve as well wrap it with probe.
struct RevolveWindowTest : ProfileWindowFixture {
    // The special effects window is unloaded before the common setup and again in TearDown, so a
    // handler replaced by one test, such as the probed weld button, does not reach the next.
    void SetUp() override {
        unloadForm<SpecialEffectsWindow>();
        ProfileWindowFixture::SetUp();
    }
    void TearDown() override {
        unloadForm<SpecialEffectsWindow>();
        ProfileWindowFixture::TearDown();
    }

    static RevolveWindow& rp() { return form<RevolveWindow>(); }
    static ModelStore& store() { return program().store; }

    static void profile(std::initializer_list<XYZ> points, int j = 0) { layProfile(store(), j, points); }
    // The profile behind most numbers in these tests: radii 10, 10 and 5 at heights 0, 10 and 20.
    // With the opening 31 sections each ring has 32 points, so rings start at points 1, 33 and 65.
    static void threePoints(int j = 0) { profile({{10, 0, 0}, {10, 0, 10}, {5, 0, 20}}, j); }

    // Qt postpones a deferred delete until events are processed. Sending those events here removes
    // the old window at once, so the next form() call works on a new one with its opening values.
    static void reopen() {
        unloadForm<RevolveWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Presses "Revolve Profile" as the user does; false when the command failed.
    static bool revolve() {
        // Cleared first, so that a failure read after this call belongs to this revolve.
        clearLastCommandFailure();
        return runCommand([] { rp().Command15->press(); });
    }

    // Counts the presses of a button without running its command.
    static int* countPresses(CommandButton* b) {
        // Static so that the returned pointer and the handler stay valid after the function
        // returns. All calls share this one counter: a second call sets it back to 0 and makes
        // earlier pointers count the new button as well.
        static int presses;
        presses = 0;
        b->onClick = [] { ++presses; };
        return &presses;
    }

    static void expectNear(const PointRecord& p, XYZ want) {
        EXPECT_NEAR(p.X, want.x, 1e-3);
        EXPECT_NEAR(p.Y, want.y, 1e-3);
        EXPECT_NEAR(p.Z, want.z, 1e-3);
    }

    // Everything of a part and of a profile's heights, bit for bit.
    static std::vector<uint64_t> snapshot(int part, int profileNumber = 0) {
        std::vector<uint64_t> out;
        // Compares bit patterns rather than numbers, so a change from 0 to -0 counts as a
        // difference and a NaN equals itself.
        auto add = [&out](double v) {
            uint64_t b;
            std::memcpy(&b, &v, sizeof b);
            out.push_back(b);
        };
        // Point 0 and the records beyond a small revolve are included, so a stray write past the
        // counted points is noticed as well. The selection flags go in next to their points
        // because a revolve can clear them.
        for (int n = 0; n <= 1400; ++n) {
            const PointRecord& p = store().point(part, n);
            for (double v : {p.X, p.Y, p.Z, p.U, p.V}) add(v);
            out.push_back(static_cast<uint64_t>(p.OnFlag));
            out.push_back(static_cast<uint64_t>(store().selection(part, n)));
        }
        for (int f = 0; f <= 400; ++f) {
            const FaceRecord& r = store().face(part, f);
            for (int32_t c : {r.corner1pt, r.corner2pt, r.corner3pt}) out.push_back(static_cast<uint64_t>(c));
            out.push_back(static_cast<uint64_t>(r.OnFlag));
            for (double v : r.CornerCoords) add(v);
        }
        const PartHeader& h = store().header(part);
        for (int16_t v :
             {h.minfaces, h.maxfaces, h.maxpoints, h.minpoints, h.LayerCount, h.PtsPerLayerMinus1})
            out.push_back(static_cast<uint64_t>(v));
        // Of the profile only the heights are kept, since "Reg Spa Z" makes a revolve write them.
        for (int k = 0; k <= MaxProfilePoint; ++k) add(store().profilePoint(k, profileNumber).Z);
        return out;
    }
};

TEST_F(RevolveWindowTest, StartsFromItsDesignTextsAtEveryOpening) {
    // The second round runs after reopen(), and the first ends with its option buttons switched
    // back and forth. Passing twice shows that a new window does not inherit anything from the old
    // one.
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        if (opening == 2) reopen();
        RevolveWindow& w = rp();
        EXPECT_EQ(w.Text43->Text(), "1");
        // The text and the slider differ on purpose of the design: the text says 62 while the
        // slider of the same row stands at its maximum, 36. A revolve later reads this text as it
        // stands.
        EXPECT_EQ(w.Text34->Text(), "62");
        EXPECT_EQ(w.Text41->Text(), "119");
        EXPECT_EQ(w.Label56->Caption(), "62");
        for (HScrollBar* limited : {w.HScroll3, w.HScroll22, w.HScroll47}) {
            EXPECT_EQ(limited->Max(), 36) << limited->objectName().toStdString();
            EXPECT_EQ(limited->Value(), 36) << limited->objectName().toStdString();
        }
        EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 12) << "no profile field written";
        for (CheckBox* c : w.findChildren<CheckBox*>())
            EXPECT_EQ(c->Value(), 0) << c->objectName().toStdString();
        EXPECT_TRUE(w.Option4->Value());
        EXPECT_FALSE(w.Option2->Value());
        EXPECT_EQ(w.Text8->Text(), "31");
        // 360 / 31 to fifteen digits.
        EXPECT_EQ(w.Text9->Text(), "11.6129032258065");
        EXPECT_EQ(w.Text6->Text(), "31");
        EXPECT_EQ(w.Caption(), "Revolve Profile");
        EXPECT_EQ(w.Frame5->Caption(), "Simple Revolve Settings");
        EXPECT_EQ(w.Frame2->Caption(), "General Positioning");
        // "Auto Revolve" and "Manual Revolve" exclude each other.
        w.Option2->setValue(true);
        EXPECT_FALSE(w.Option4->Value());
        w.Option4->setValue(true);
        EXPECT_FALSE(w.Option2->Value());
    }
}

TEST_F(RevolveWindowTest, RowsShowTheirValueStoreItAndRevolveUnderAuto) {
    options().HScroll3->setValue(2);
    rp().Option2->setValue(true);
    // From here a press only counts. No revolve runs, so the part and the selectors stay as they
    // are while the rows are tried.
    int* presses = countPresses(rp().Command15);
    // Builds a reader for one header field of profile 2. The field is looked up when the reader is
    // called, so it sees the value after the slider has moved.
    auto general = [](double ProfileHeader::*f) { return [f] { return store().profileHeader(2).*f; }; };
    struct Case {
        const char* name;
        std::function<void()> before;
        HScrollBar* bar;
        int value;
        TextBox* box;
        const char* text;
        std::function<double()> stored;  // null: the row stores nothing
        double expected;
        int revolves;
    };
    RevolveWindow& w = rp();
    // The rows differ in scale. Multipliers show the slider value / 100, so 250 gives "2.5"; the
    // amplitude, the spiral scale and the section angle use / 10; "Angle Decay" uses / 2, so 9
    // gives "4.5"; moves and whole angles show the value unchanged.
    const Case cases[] = {
        {"Multiply X", nullptr, w.HScroll17, 250, w.Text13, "2.5", general(&ProfileHeader::GeneralMultX), 2.5,
         1},
        {"Multiply Z", nullptr, w.HScroll16, -5, w.Text12, "-0.05", general(&ProfileHeader::GeneralMultZ),
         -0.05, 1},
        {"Gen Angle Z", nullptr, w.HScroll35, -45, w.Text30, "-45", general(&ProfileHeader::GeneralAngleZ),
         -45, 1},
        {"Gen Angle X", nullptr, w.HScroll36, 15, w.Text31, "15", general(&ProfileHeader::GeneralAngleX), 15,
         1},
        {"Gen Move Y", nullptr, w.HScroll33, 300, w.Text28, "300", general(&ProfileHeader::GeneralMoveY), 300,
         1},
        {"Petal Amp", nullptr, w.HScroll8, -15, w.Text5, "-1.5", nullptr, 0, 1},
        {"Spiral Scale", nullptr, w.HScroll5, 7, w.Text3, "0.7", nullptr, 0, 1},
        {"Corkscrew Scale", nullptr, w.HScroll1, 7, w.Text1, "7", nullptr, 0, 1},
        {"Degrees Per Section", nullptr, w.HScroll4, 1250, w.Text9, "12.5", nullptr, 0, 1},
        {"Petals X Dir", nullptr, w.HScroll15, -4, w.Text46, "-4", nullptr, 0, 1},
        {"Reg Spa Z", nullptr, w.HScroll42, 20, w.Text39, "20", nullptr, 0, 1},
        {"Degree Decay", nullptr, w.HScroll46, 5, w.Text40, "0.5", nullptr, 0, 1},
        {"Angle Decay", nullptr, w.HScroll24, 9, w.Text25, "4.5", nullptr, 0, 1},
        {"Layers End", nullptr, w.HScroll47, 20, w.Text41, "20", nullptr, 0, 0},
        {"Layers Start", nullptr, w.HScroll48, 3, w.Text42, "3", nullptr, 0, 0},
        {"section angle", [&w] { w.HScroll7->setValue(4); }, w.HScroll19, 455, w.Text17, "45.5",
         [] { return store().profilePoint(4, 2).AngleZ; }, 45.5, 1},
        {"section mult Y", [&w] { w.HScroll7->setValue(4); }, w.HScroll41, 120, w.Text38, "1.2",
         [] { return store().profilePoint(4, 2).MultY; }, 1.2, 1},
        {"layer bend angle", [&w] { w.HScroll27->setValue(3); }, w.HScroll38, -15, w.Text35, "-1.5",
         [] { return store().profilePoint(3, 2).BendAngleX; }, -1.5, 1},
        {"layer bend move Z", [&w] { w.HScroll27->setValue(3); }, w.HScroll26, 12, w.Text20, "12",
         [] { return store().profilePoint(3, 2).BendMoveZ; }, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selects the section or layer that the row will store to. It runs before the press count
        // is read, so a press caused by the selection is not charged to the row.
        if (c.before) c.before();
        const int before = *presses;
        c.bar->setValue(c.value);
        EXPECT_EQ(c.box->Text(), c.text);
        if (c.stored) {
            EXPECT_DOUBLE_EQ(c.stored(), c.expected);
        }
        EXPECT_EQ(*presses - before, c.revolves);
    }
    EXPECT_EQ(store().profileHeader(0).GeneralMultX, 1) << "only the current profile";

    // The multiplier link sets the three multipliers, each by its own handler, then revolves once more.
    *presses = 0;
    // Four presses in all: one from each of the three multiplier handlers and one from the link
    // itself.
    w.HScroll51->setValue(50);
    for (HScrollBar* m : {w.HScroll16, w.HScroll17, w.HScroll2}) EXPECT_EQ(m->Value(), 50);
    for (TextBox* t : {w.Text12, w.Text13, w.Text45}) EXPECT_EQ(t->Text(), "0.5");
    EXPECT_EQ(store().profileHeader(2).GeneralMultX, 0.5);
    EXPECT_EQ(store().profileHeader(2).GeneralMultY, 0.5);
    EXPECT_EQ(store().profileHeader(2).GeneralMultZ, 0.5);
    EXPECT_EQ(*presses, 4);
    // The hidden links of the section and layer multipliers.
    w.HScroll44->setValue(-30);
    EXPECT_EQ(w.Text37->Text(), "-0.3");
    EXPECT_EQ(w.Text38->Text(), "-0.3");
    // Stores into layer 3, because that is the layer the last bending rows selected. The text and
    // the store use / 100 here as well.
    w.HScroll45->setValue(250);
    EXPECT_EQ(store().profilePoint(3, 2).BendMultX, 2.5);
    EXPECT_EQ(store().profilePoint(3, 2).BendMultY, 2.5);
    // The hidden switch of "General Positioning".
    w.HScroll43->setValue(1);
    EXPECT_FALSE(w.Frame2->isHidden());
    w.HScroll43->setValue(0);
    EXPECT_TRUE(w.Frame2->isHidden());
}

TEST_F(RevolveWindowTest, SectionFractionSetsSectionsIncrementAndDegrees) {
    struct Case {
        const char* name;
        int total;
        int n;
        const char* increment;
        const char* degrees;
        const char* shown;
        int sections;
        int revolves;
    };
    // The increment is (n + 1) / total with four decimals: 10 / 31 = 0.3226, 32 / 31 = 1.0323, 10
    // / 12 = 0.8333. The degrees are 360 / n, so 9 gives 40 whatever the total. The third case
    // presses twice, once for the new section count and once for the degrees.
    const Case cases[] = {
        {"9 of 31", 31, 9, "0.3226", "40", "9", 31, 1},
        {"31 of 31", 31, 31, "1.0323", "11.6129032258065", "31", 31, 1},
        {"9 of 12 sets the sections first", 12, 9, "0.8333", "40", "9", 12, 2},
        // 360 / 0 ends the handler after the increment: degrees and n keep their texts, no revolve.
        {"0 of 31", 31, 0, "0.0323", "11.6129032258065", "31", 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the opening texts, because the failing case is checked by what it leaves
        // unchanged.
        reopen();
        RevolveWindow& w = rp();
        // The slider would not report a change to a value it already holds, so it is first moved
        // one down. This happens before "Auto Revolve" is switched on and before the counter
        // exists.
        if (c.n == w.HScroll49->Value()) w.HScroll49->setValue(c.n - 1);
        w.Option2->setValue(true);
        int* presses = countPresses(w.Command15);
        w.HScroll50->setValue(c.total);
        *presses = 0;
        // Setting the total has already changed the section count. Putting it back to 31 lets the
        // case show that the fraction handler applies the total itself; the press this may cause
        // is dropped on the next line.
        if (c.total != 31) w.HScroll10->setValue(31);  // the fraction handler sets the total again
        *presses = 0;
        const bool ran = runCommand([&] { w.HScroll49->setValue(c.n); });
        // The handler fails for n = 0 alone, at the division that follows the increment.
        EXPECT_EQ(ran, c.n != 0);
        if (!ran) {
            EXPECT_EQ(lastCommandFailure().number, ErrDivisionByZero);
        }
        EXPECT_EQ(w.Text43->Text(), c.increment);
        EXPECT_EQ(w.Text9->Text(), c.degrees);
        EXPECT_EQ(w.Text44->Text(), c.shown);
        EXPECT_EQ(w.RevolveSections(), c.sections);
        EXPECT_EQ(*presses, c.revolves);
    }
}

TEST_F(RevolveWindowTest, RefusedValuesEndTheirHandlerAtThatStep) {
    RevolveWindow& w = rp();
    // "Sections total" 40: shown, but the section count takes only 3..36.
    EXPECT_FALSE(runCommand([&] { w.HScroll50->setValue(40); }));
    EXPECT_EQ(w.Text47->Text(), "40");
    EXPECT_EQ(w.RevolveSections(), 31);
    // "Sections out of (" then ends at its first step.
    EXPECT_FALSE(runCommand([&] { w.HScroll49->setValue(9); }));
    // Still the opening text: the handler applies the total first, 40 is refused again, and
    // neither the increment nor n is written.
    EXPECT_EQ(w.Text43->Text(), "1");
    EXPECT_EQ(w.Text44->Text(), "31");
    // "Profile #" above 36: shown, the current profile stays.
    EXPECT_FALSE(runCommand([&] { w.HScroll20->setValue(40); }));
    EXPECT_EQ(w.Text18->Text(), "40");
    EXPECT_EQ(options().CurrentProfile(), 0);
    // A refused number does not block the slider: the next value inside the range is taken as
    // usual.
    EXPECT_TRUE(runCommand([&] { w.HScroll20->setValue(5); }));
    EXPECT_EQ(options().CurrentProfile(), 5);
}

TEST_F(RevolveWindowTest, ThreePointProfileRevolvesIntoTheCurrentPart) {
    options().HScroll4->setValue(1);
    options().HScroll3->setValue(4);
    threePoints(4);
    // Marks point 0 as selected, so that the 0 expected further down shows that the revolve
    // cleared it.
    store().selection(1, 0) = 1;
    ASSERT_TRUE(revolve());

    const PartHeader& h = store().header(1);
    expectNear(store().point(1, 1), {10, 0, 0});
    // Point 9 is 8 steps of 360 / 31 degrees from the start, about 92.9 degrees. On radius 10 that
    // gives 10 * cos = -0.506 and 10 * sin = 9.987.
    expectNear(store().point(1, 9), {-0.506, 9.987, 0});
    expectNear(store().point(1, 33), {10, 0, 10});
    expectNear(store().point(1, 65), {5, 0, 20});
    EXPECT_EQ(h.maxpoints, 128) << "4 rings of 32: point 129 is not counted";
    EXPECT_EQ(h.minpoints, 0);
    EXPECT_EQ(h.PtsPerLayerMinus1, 31);
    EXPECT_EQ(h.LayerCount, 62) << "the hidden layer end's text as it stands";
    EXPECT_EQ(h.maxfaces, 127);
    EXPECT_EQ(h.minfaces, 0);
    EXPECT_EQ(store().selection(1, 0), 0);
    EXPECT_EQ(store().header(0).maxpoints, 0) << "only the current part";

    // The revolve lowers the limit from 36 to the profile's 3 points, through the slider's own
    // handler, which also writes the label and the header of the current profile.
    EXPECT_EQ(rp().LayersLimit(), 3);
    EXPECT_EQ(rp().Label56->Caption(), "3");
    EXPECT_EQ(store().profileHeader(4).NumberOfLayers, 3);
    EXPECT_EQ(rp().HScroll27->Max(), 3);
    EXPECT_EQ(rp().HScroll7->Max(), 31);

    // The revolve also sets the ranges of the other windows. The point selectors span the 128
    // points, and HScroll5 takes the 32 points of one ring, which is the stored 31 plus 1.
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_EQ(pe.HScroll25->Max(), 128);
    EXPECT_EQ(pe.HScroll25->Value(), 128);
    EXPECT_EQ(pe.HScroll20->Max(), 128);
    EXPECT_EQ(pe.HScroll20->Value(), 1);
    EXPECT_EQ(pe.HScroll5->Max(), 128);
    EXPECT_EQ(pe.HScroll5->Value(), 32);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Max(), 128);
    EXPECT_TRUE(options().Option4->Value()) << "the profile view gives way to the 3D view";
    EXPECT_EQ(options().Label3->Caption(), "faces 127 points 128");
}

TEST_F(RevolveWindowTest, TypedTextsAreReadForTheirLeadingNumber) {
    threePoints();
    typeInto(rp().Text3, "12abc");  // "Spiral Scale"
    ASSERT_TRUE(revolve());
    EXPECT_EQ(program().editParams.RevolveSpiralScale, 12);
    // Point 2 is one step along the first ring, 360 / 31 degrees. The spiral scale shifts it by 12
    // in X and in Y.
    const double d = 360.0 / 31 * DegToRad;
    expectNear(store().point(0, 2), {10 * std::cos(d) + 12, 10 * std::sin(d) + 12, 0});
}

TEST_F(RevolveWindowTest, PartNumberUnderAutoRevolveRevolvesThePartBeingLeft) {
    threePoints();
    rp().Option2->setValue(true);
    std::vector<int> revolvedParts;
    // The handler is copied before it is replaced, so the wrapper can note the current part at the
    // moment of the press and still run the real revolve.
    auto original = rp().Command15->onClick;
    rp().Command15->onClick = [&revolvedParts, original] {
        revolvedParts.push_back(options().CurrentPart());
        original();
    };
    // The revolve comes before the switch. Part 0 is still current when the button is pressed, so
    // it receives the 128 points, and part 1 becomes current while still empty.
    rp().HScroll21->setValue(1);
    EXPECT_EQ(revolvedParts, std::vector<int>{0});
    EXPECT_EQ(options().CurrentPart(), 1);
    EXPECT_EQ(rp().Text4->Text(), "1");
    EXPECT_EQ(store().header(0).maxpoints, 128);
    EXPECT_EQ(store().header(1).maxpoints, 0);
}

TEST_F(RevolveWindowTest, ARevolveNestedByTheLayerLimitEndsAsOneRun) {
    threePoints();
    // A first run brings the selectors of the other windows to this part's counts; the second, on a
    // fresh part, is the single run to compare with.
    ASSERT_TRUE(revolve());
    // Empties the part but leaves the windows as the first run set them. Without this the single
    // run would be compared under different selector values than the nested one.
    applyPartDefaults(store(), 0);
    ASSERT_TRUE(revolve());
    const std::vector<uint64_t> once = snapshot(0);

    applyPartDefaults(store(), 0);
    // Puts the limit back above the profile's 3 points, so the revolve has to lower it and the
    // slider reports a change. It is set while "Manual Revolve" is on, so this line itself
    // revolves nothing.
    rp().HScroll22->setValue(36);
    rp().Option2->setValue(true);
    int runs = 0;
    probe(rp().Command15->onClick, runs);
    ASSERT_TRUE(revolve());
    EXPECT_EQ(runs, 2) << "the layer limit's change revolved inside the first run";
    // Compared inside EXPECT_TRUE, so a failure prints one line instead of thousands of numbers.
    EXPECT_TRUE(snapshot(0) == once);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 3);
}

TEST_F(RevolveWindowTest, CapBoxesPressTheFaceBuildersCapsInOrder) {
    threePoints();
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    std::vector<std::string> pressed;
    // Replaces each cap's handler by one that only notes its name, so no cap face is built and
    // just the order is checked.
    auto record = [&pressed](CommandButton* b, const char* name) {
        b->onClick = [&pressed, name] { pressed.push_back(name); };
    };
    record(ff.Command4, "bottom");
    record(ff.Command5, "top");
    record(ff.Command6, "side start");
    record(ff.Command7, "side end");
    for (CheckBox* c : {rp().Check6, rp().Check7, rp().Check9, rp().Check10}) c->setValue(1);
    ASSERT_TRUE(revolve());
    // The side end comes before the side start, although the buttons are numbered the other way
    // round. The faces the caps append follow this order.
    EXPECT_EQ(pressed, (std::vector<std::string>{"bottom", "top", "side end", "side start"}));

    // Under Auto Revolve a click on a cap box or "Reg Spa Z" revolves; "Match ends" and "seemless" do not.
    rp().Option2->setValue(true);
    int* presses = countPresses(rp().Command15);
    for (CheckBox* c :
         {rp().Check6, rp().Check7, rp().Check9, rp().Check10, rp().Check14, rp().Check1, rp().Check2}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const int before = *presses;
        // Toggles the box instead of setting it to 1: the cap boxes are already ticked from the
        // first half, and setting the same value again would report no change.
        c->setValue(c->Value() == 1 ? 0 : 1);
        const bool revolves = c != rp().Check1 && c != rp().Check2;
        EXPECT_EQ(*presses - before, revolves ? 1 : 0);
    }
}

TEST_F(RevolveWindowTest, CapsAppendTheirFansAfterTheRingFaces) {
    threePoints();
    for (CheckBox* c : {rp().Check6, rp().Check7, rp().Check9, rp().Check10}) c->setValue(1);
    ASSERT_TRUE(revolve());
    // 127 ring faces, then 30 for each end cap and 1 for each side cap of three rings of 32.
    const PartHeader& h = store().header(0);
    // 127 + 30 + 30 + 1 + 1 = 189. An end cap fans out from its ring's first point, and 32 points
    // need 30 triangles for that.
    EXPECT_EQ(h.maxfaces, 189);
    EXPECT_EQ(h.minfaces, 1);
    struct Face {
        int number;
        int32_t a, b, c;
    };
    // First and last face of each end cap, then the two side caps. The bottom fan runs from (1, 2,
    // 3) to (1, 31, 32), the top fan does the same from point 65, and the side faces join the last
    // and then the first points of the three rings.
    for (const Face& f : {Face{128, 1, 2, 3}, Face{157, 1, 31, 32}, Face{158, 65, 66, 67},
                          Face{187, 65, 95, 96}, Face{188, 32, 64, 96}, Face{189, 1, 33, 65}}) {
        const FaceRecord& r = store().face(0, f.number);
        EXPECT_EQ(r.corner1pt, f.a) << f.number;
        EXPECT_EQ(r.corner2pt, f.b) << f.number;
        EXPECT_EQ(r.corner3pt, f.c) << f.number;
        EXPECT_EQ(r.OnFlag, 1) << f.number;
    }
    // The copies hold three coordinates for each corner, so index 6 is X of the third corner,
    // which is point 65 here.
    EXPECT_EQ(store().face(0, 189).CornerCoords[6], store().point(0, 65).X) << "corner copies refreshed";
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    EXPECT_EQ(ff.Text18->Text(), "2") << "the ring the top cap closed";
    EXPECT_EQ(form<PreciseEditWindow>().Label1->Caption(), "faces 189 points 128");
    EXPECT_EQ(options().Label3->Caption(), "faces 189 points 128");
    EXPECT_EQ(options().HScroll5->Max(), 189);
    EXPECT_EQ(options().HScroll5->Value(), 189);
    EXPECT_EQ(options().HScroll7->Value(), 1);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), 189);
}

TEST_F(RevolveWindowTest, MatchEndsCopiesEachRingsFirstPointOntoItsLast) {
    threePoints();
    int joins = 0;
    // probe counts the runs and leaves the join itself in place, so both the number of joins and
    // their effect on the points can be checked.
    probe(rp().Command18->onClick, joins);
    rp().Check1->setValue(1);
    ASSERT_TRUE(revolve());
    EXPECT_EQ(joins, 1);
    for (int first : {1, 33, 65}) {
        const PointRecord& a = store().point(0, first);
        // Compared exactly, since a copy has no rounding. The last point of a ring lies a full
        // turn from the first, and computing it separately could leave a tiny gap.
        const PointRecord& b = store().point(0, first + 31);
        EXPECT_EQ(b.X, a.X) << first;
        EXPECT_EQ(b.Y, a.Y) << first;
        EXPECT_EQ(b.Z, a.Z) << first;
    }
    // Face 61 = (31, 32, 63): its corner copies follow the moved point 32.
    ASSERT_EQ(store().face(0, 61).corner2pt, 32);
    EXPECT_EQ(store().face(0, 61).CornerCoords[4], store().point(0, 1).Y);
    // "Auto Join Ends" presses it once more, before "Match ends".
    rp().Check8->setValue(1);
    joins = 0;
    ASSERT_TRUE(revolve());
    EXPECT_EQ(joins, 2);
}

TEST_F(RevolveWindowTest, SeamlessWeldsTheSeamAndLowersThePointsPerLayer) {
    // Neighbours lie about 2 * 20 * sin(5.8 degrees) = 4 apart, more than the weld distance of 2,
    // so the weld joins seam points and leaves the others separate.
    profile({{20, 0, 0}, {20, 0, 10}, {20, 0, 20}});  // ring points about 4 apart, seams within 2
    int welds = 0;
    probe(form<SpecialEffectsWindow>().Command10->onClick, welds);
    rp().Check2->setValue(1);
    ASSERT_TRUE(revolve());
    EXPECT_EQ(welds, 1);
    EXPECT_EQ(form<SpecialEffectsWindow>().WeldDistance(), 2);
    // The 32nd point of a ring merges with the first, so 31 points remain and the field, which
    // holds one less, drops from 31 to 30. Three rings then make the 93 points expected below.
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1, 30);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll5->Max(), 36);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll5->Value(), 31);
    // The seam points went (the first ring's 32 points are 31 now), and the top ring, which no face
    // uses, with them.
    expectNear(store().point(0, 32), {20, 0, 10});
    EXPECT_EQ(store().header(0).maxpoints, 3 * 31);
}

TEST_F(RevolveWindowTest, AFailingSweepLeavesPartFacesAndProfileAsTheyWere) {
    threePoints();
    rp().Check14->setValue(1);  // "Reg Spa Z" writes heights into the profile
    rp().HScroll42->setValue(3);
    ASSERT_TRUE(revolve());
    // A finished revolve clears this flag, so it gives away a run that got further than it should.
    store().selection(0, 0) = 1;
    const std::vector<uint64_t> before = snapshot(0);

    // Differs from the 3 of the first run, so heights written by the failing run would show up in
    // the snapshot.
    rp().HScroll42->setValue(4);
    rp().HScroll3->setValue(20);     // the layer count a run would store
    typeInto(rp().Text5, "100000");  // "Petal Amp": the y radius overflows
    const long redraws = RedrawCount();
    // The command reports success even though the sweep failed, so the caller learns of it only
    // from the unchanged part. The snapshot and the redraw count are what prove the early end.
    EXPECT_TRUE(revolve()) << "the revolve ends quietly";
    EXPECT_TRUE(snapshot(0) == before);
    EXPECT_EQ(RedrawCount(), redraws) << "nothing after the sweep runs";
}

TEST_F(RevolveWindowTest, RingsOutsideTheLayerWindowKeepTheirPoints) {
    profile({{10, 0, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}, {14, 0, 4}, {15, 0, 5}});
    ASSERT_TRUE(revolve());
    // Copies of the records, because the next revolves write into the same part.
    std::vector<PointRecord> first;
    for (int n = 0; n <= 37 * 32; ++n) first.push_back(store().point(0, n));

    rp().HScroll48->setValue(2);
    rp().HScroll47->setValue(4);
    rp().HScroll32->setValue(10);  // "Gen Move X"
    // Run twice because the move must start from the profile each time. If it were added to the
    // points already in the part, the second run would show 20 instead of 10.
    for (int run : {1, 2}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(revolve());
        for (int n = 1; n <= 37 * 32; ++n) {
            // Points are numbered from 1 with 32 to a ring, so ring 2 covers points 65 to 96 and
            // the window from 2 to 4 covers points 65 to 160. Both ends of the window are
            // included.
            const int ring = (n - 1) / 32;
            const bool inside = ring >= 2 && ring <= 4;
            const PointRecord& p = store().point(0, n);
            EXPECT_EQ(p.X, inside ? first[n].X + 10 : first[n].X) << n;
            EXPECT_EQ(p.Y, first[n].Y) << n;
            EXPECT_EQ(p.Z, first[n].Z) << n;
        }
    }
}

TEST_F(RevolveWindowTest, ShortProfilesAndLateLayerStartsGiveSoundCounts) {
    struct Case {
        const char* name;
        int pointCount;
        int layerStart;
        int maxpoints;
        bool topCap;
    };
    // The points come to (profile points + 1) * 32: 32, 64 and 128. A layer start beyond the
    // profile does not change that, and without profile points the top cap is not pressed.
    const Case cases[] = {
        {"no profile points", 0, 0, 32, false},
        {"one profile point", 1, 0, 64, true},
        {"layer start beyond the profile points", 3, 5, 128, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        applyPartDefaults(store(), 0);
        threePoints();
        // Set after the profile is laid, so the three points remain in the grid and only the count
        // says how many to use.
        store().profileHeader(0).PointCount = static_cast<int16_t>(c.pointCount);
        rp().HScroll6->setValue(c.layerStart);
        for (CheckBox* cap : {rp().Check6, rp().Check7, rp().Check9, rp().Check10}) cap->setValue(1);
        // The top cap is counted instead of built, and counting starts from 0 for each case. The
        // other three caps keep their real handlers.
        int* tops = countPresses(form<FaceBuilderWindow>().Command5);
        ASSERT_TRUE(revolve()) << lastCommandFailure().text;
        const PartHeader& h = store().header(0);
        EXPECT_EQ(h.maxpoints, c.maxpoints);
        EXPECT_GE(h.maxfaces, 0);
        EXPECT_GE(h.minfaces, 0);
        // Starts at face 1 even when the first face number is 0, because face 0 is not one of the
        // built faces. A corner of 0 in the range would mean a face that refers to a point before
        // the first ring.
        for (int f = std::max<int>(h.minfaces, 1); f <= h.maxfaces; ++f) {
            const FaceRecord& r = store().face(0, f);
            EXPECT_GE(std::min({r.corner1pt, r.corner2pt, r.corner3pt}), 1) << f;
        }
        EXPECT_EQ(*tops, c.topCap ? 1 : 0);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        EXPECT_EQ(pe.HScroll25->Value(), c.maxpoints);
        EXPECT_LE(pe.HScroll5->Value(), pe.HScroll5->Max());
        EXPECT_EQ(pe.HScroll5->Value(), 32);
        EXPECT_EQ(options().HScroll5->Value(), h.maxfaces);
    }
}

TEST_F(RevolveWindowTest, HiddenProceduresRedrawTheView) {
    store().profilePoint(3, 7).Z = 50;
    store().profilePoint(4, 7).Z = -50;
    // Selects layer 1, and the next line gives it the level 20 that the clamp uses. Both are set
    // outside redrawsOf, so their own redraws are not counted.
    rp().HScroll27->setValue(1);
    rp().HScroll26->setValue(20);
    EXPECT_EQ(redrawsOf([] { rp().ClampProfileHeights(); }), 1);
    // The clamp only lowers: 50 comes down to 20, while -50 is already below the level and stays.
    EXPECT_EQ(store().profilePoint(3, 7).Z, 20);
    EXPECT_EQ(store().profilePoint(4, 7).Z, -50);
    EXPECT_EQ(redrawsOf([] { rp().WalkProfilesAndRedraw(); }), 1);
}

}  // namespace
}  // namespace vxtest

// The extrude window: its start state, the rows that store a setting (progressive ones included),
// the linking sliders and the extrudes they run under "Auto Extrude", the angle boxes, the loads of
// a profile, a section and a layer that store nothing, the page switch and the hidden controls; and
// "Extrude" into the current part with its counts, selectors, faces, caps and seam weld, and the
// refusals that leave everything as it was.
#include <QCoreApplication>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "sweep/ui/ExtrudeWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// The window is only read here, never operated, so each expectation is a start value. The later
// tests build on them: 12 sections, a spacing of 10, part and profile 0, and Auto Extrude and
// Progressive unchecked.
TEST_F(ExtrudeWindowTest, StartsFromItsDesignValuesAndFirstPage) {
    ExtrudeWindow& w = ex();
    EXPECT_EQ(w.Caption(), "Extrude Profile");
    // This slider picks the part, so the window reaches parts 0 and 1. The page test relies on
    // that when it asks for part 5 and gets a failure.
    EXPECT_EQ(w.HScroll2->Max(), 1);
    for (HScrollBar* s :
         {w.HScroll4, w.HScroll35, w.HScroll24, w.HScroll16, w.HScroll28, w.HScroll25, w.HScroll27,
          w.HScroll26, w.HScroll56, w.HScroll54, w.HScroll55, w.HScroll47, w.HScroll52, w.HScroll50})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(w.HScroll21->Max(), 119) << "the hidden sliders keep their design range";
    EXPECT_EQ(w.HScroll24->Value(), 12);
    EXPECT_EQ(w.Text29->Text(), "12");
    EXPECT_EQ(w.HScroll23->Value(), 10);
    EXPECT_EQ(w.HScroll47->Value(), 30);
    // The general multiplier boxes Text43 to Text45 open with 1 although HScroll40 stands at 100.
    // Once such a slider moves, its box shows the slider's own number, so 150 reads "150" while
    // 1.5 is stored.
    for (TextBox* one :
         {w.Text1, w.Text35, w.Text8, w.Text13, w.Text18, w.Text19, w.Text43, w.Text44, w.Text45})
        EXPECT_EQ(one->Text(), "1") << one->objectName().toStdString();
    EXPECT_EQ(w.HScroll40->Value(), 100);
    EXPECT_EQ(w.Text5->Text(), "5");
    EXPECT_EQ(w.Text55->Text(), "10");
    // This box shows its slider's value less one, so 11 belongs to a slider at 12. The page test
    // moves HScroll22 to 5 and reads 4.
    EXPECT_EQ(w.Text28->Text(), "11");
    EXPECT_EQ(w.Label13->Caption(), "Mult Zb");
    EXPECT_TRUE(w.Option3->Value());
    EXPECT_TRUE(w.Option5->Value());
    for (CheckBox* c : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6, w.Check8})
        EXPECT_EQ(c->Value(), 0) << c->objectName().toStdString();
    EXPECT_FALSE(w.Frame12->isHidden());
    for (Frame* f :
         {w.Frame3, w.Frame17, w.Frame15, w.Frame9, w.Frame8, w.Frame5, w.Frame2, w.Frame1, w.Frame4})
        EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w.Check5, w.Option5, w.Option6, w.HScroll36, w.Label11,
                                                      w.Command18, w.Command32, w.Label15})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 12) << "opening stores nothing";
}

// Each table row moves one slider and checks four things: the text of its box, the field that
// received the number, the index it went to, and how many extrudes followed.
TEST_F(ExtrudeWindowTest, RowsShowTheirValueStoreItAtTheirIndexAndExtrudeUnderAuto) {
    ExtrudeWindow& w = ex();
    // Profile 2, section 4 and layer 3 are all different and none is 0, so a number stored under
    // the wrong index or in the wrong profile cannot pass by coincidence.
    options().HScroll3->setValue(2);
    w.HScroll16->setValue(4);  // S
    w.HScroll6->setValue(3);   // L
    // Auto Extrude is checked after the selections because choosing a profile with HScroll35
    // unchecks it. The counter goes in last and starts at 0.
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    // These helpers return a reader and not a number: the table is built before any slider moves,
    // and the field has to be read after its own row has stored into it.
    auto head = [](double ProfileHeader::*f) { return [f] { return store().profileHeader(2).*f; }; };
    // The int16_t fields are widened to double so that counts and profile numbers fit the same
    // reader type as the other fields.
    auto number = [](int16_t ProfileHeader::*f) {
        return [f] { return static_cast<double>(store().profileHeader(2).*f); };
    };
    auto at = [](int k, double ProfilePoint::*f) { return [k, f] { return store().profilePoint(k, 2).*f; }; };
    struct Case {
        const char* name;
        HScrollBar* bar;
        int value;
        TextBox* box;
        const char* text;
        std::function<double()> stored;
        double expected;
        int runs;
    };
    // Multipliers are stored as hundredths of the slider, so 150 gives 1.5, while moves, angles
    // and counts are stored as they stand. The index tells who owns a number: 4 is the section, 3
    // the layer. Of set 2, X and Y go to the section and Z to the layer. Choosing the set 1 X
    // profile is the one row that runs no extrude.
    const Case cases[] = {
        {"Spin", w.HScroll19, -45, w.Text25, "-45", at(4, &ProfilePoint::AngleZ), -45, 1},
        {"Mult X", w.HScroll29, 150, w.Text1, "1.5", at(4, &ProfilePoint::MultX), 1.5, 1},
        {"Mult Zb", w.HScroll1, -25, w.Text8, "-0.25", at(4, &ProfilePoint::MultZb), -0.25, 1},
        {"Move Z", w.HScroll33, 7, w.Text38, "7", at(4, &ProfilePoint::MoveZ), 7, 1},
        {"Spacing in Y dir", w.HScroll23, 25, w.Text30, "25", head(&ProfileHeader::LayerSpacing), 25, 1},
        {"Origin", w.HScroll28, 5, w.Text34, "5", number(&ProfileHeader::OriginPathProfile), 5, 1},
        {"set 1 X profile", w.HScroll25, 6, w.Text31, "6", number(&ProfileHeader::AdditiveProfile1X), 6, 0},
        {"set 1 X mult at the layer", w.HScroll48, 50, w.Text50, "0.5", at(3, &ProfilePoint::AdditiveMult1X),
         0.5, 1},
        {"set 2 X mult at the section", w.HScroll59, -30, w.Text61, "-0.3",
         at(4, &ProfilePoint::AdditiveMult2X), -0.3, 1},
        {"set 2 Y mult at the section", w.HScroll58, 20, w.Text60, "0.2",
         at(4, &ProfilePoint::AdditiveMult2Y), 0.2, 1},
        {"set 2 Z mult at the layer", w.HScroll57, 20, w.Text59, "0.2", at(3, &ProfilePoint::AdditiveMult2Z),
         0.2, 1},
        {"bending Move X", w.HScroll20, -300, w.Text62, "-300", at(3, &ProfilePoint::BendMoveX), -300, 1},
        {"bending Mult X", w.HScroll10, 150, w.Text18, "1.5", at(3, &ProfilePoint::BendMultX), 1.5, 1},
        {"Y Dir Path #", w.HScroll52, 7, w.Text54, "7", number(&ProfileHeader::PathProfileY), 7, 1},
        {"general Mult X", w.HScroll40, 150, w.Text43, "150", head(&ProfileHeader::GeneralMultX), 1.5, 1},
        {"general Spin", w.HScroll44, 90, w.Text46, "90", head(&ProfileHeader::GeneralAngleZ), 90, 1},
        {"Sections", w.HScroll24, 14, w.Text29, "14", number(&ProfileHeader::NumberOfLayers), 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through the whole table, so each row is measured as a difference
        // from its own start. The total is needed once more at the end.
        const int before = *extrudes;
        c.bar->setValue(c.value);
        EXPECT_EQ(c.box->Text(), c.text);
        EXPECT_DOUBLE_EQ(c.stored(), c.expected);
        EXPECT_EQ(*extrudes - before, c.runs);
        c.bar->setValue(c.value);
        EXPECT_EQ(*extrudes - before, c.runs) << "the same value again runs nothing";
    }
    // The last row set Sections to 14, and section indexes start at 0, so the highest one to
    // select is 13.
    EXPECT_EQ(w.HScroll16->Max(), 13) << "the Section slider follows the section count";
    EXPECT_EQ(store().profilePoint(3, 2).MultX, 1) << "Mult X addresses S alone";
    EXPECT_EQ(store().profileHeader(0).GeneralMultX, 1) << "only the current profile";
    EXPECT_EQ(store().profilePoint(4, 0).MultX, 1);

    // The cap boxes store their check value.
    w.Check3->setValue(1);
    // Check3 is the top cap and Check2 the bottom cap. Both write into the current profile's
    // header, here profile 2, and not into the window alone.
    w.Check2->setValue(1);
    EXPECT_EQ(store().profileHeader(2).TopCap, 1);
    EXPECT_EQ(store().profileHeader(2).BottomCap, 1);
    w.Check3->setValue(0);
    EXPECT_EQ(store().profileHeader(2).TopCap, 0);
    // Sixteen of the seventeen rows ran one extrude each, and the three changes of the cap boxes
    // ran one each, which makes 19.
    EXPECT_EQ(*extrudes, 16 + 3);
}

// A linking slider moves its target sliders, and each target whose value really changes stores its
// own number and runs its own extrude. The count therefore depends on where the targets stood
// before.
TEST_F(ExtrudeWindowTest, LinkingSlidersRunEachTargetsStepAndTheirExtrudes) {
    ExtrudeWindow& w = ex();
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    w.HScroll12->setValue(250);
    EXPECT_EQ(*extrudes, 3) << "both bending multipliers and the link itself";
    EXPECT_EQ(store().profilePoint(0, 0).BendMultX, 2.5);
    EXPECT_EQ(store().profilePoint(0, 0).BendMultY, 2.5);
    *extrudes = 0;
    // This link runs no extrude of its own, unlike HScroll12 above: the two come from Mult X and
    // from the slider behind Text35.
    w.HScroll34->setValue(-50);
    EXPECT_EQ(*extrudes, 2);
    EXPECT_EQ(w.Text1->Text(), "-0.5");
    EXPECT_EQ(w.Text35->Text(), "-0.5");
    // Moving one target to 80 beforehand leaves it nothing to change when the link goes to 80, so
    // only the other target reports a step.
    w.HScroll30->setValue(80);
    *extrudes = 0;
    w.HScroll34->setValue(80);
    EXPECT_EQ(*extrudes, 1) << "only Mult X still changes";
    *extrudes = 0;
    // The three general multipliers follow this slider with one extrude each. 300 appears in the
    // boxes unscaled, and 3 is stored.
    w.HScroll43->setValue(300);
    EXPECT_EQ(*extrudes, 3);
    for (TextBox* t : {w.Text43, w.Text44, w.Text45}) EXPECT_EQ(t->Text(), "300");
    EXPECT_EQ(store().profileHeader(0).GeneralMultZ, 3);
}

// With Check4 on, a section row writes its number to every index from the selected section up to
// the section count, and leaves the indexes outside that range alone.
TEST_F(ExtrudeWindowTest, ProgressiveRowsStoreFromTheSectionUpToTheSectionCount) {
    ExtrudeWindow& w = ex();
    ASSERT_EQ(w.SectionCount(), 12);
    w.HScroll16->setValue(5);
    w.Check4->setValue(1);
    w.HScroll29->setValue(150);
    w.HScroll31->setValue(20);
    // The whole index range is walked so that a write below the section or past the count would
    // show. The upper end includes the count itself: with 12 sections, index 12 is written too,
    // although the last section is index 11.
    for (int k = 0; k <= MaxProfilePoint; ++k) {
        const bool inside = k >= 5 && k <= 12;
        EXPECT_EQ(store().profilePoint(k, 0).MultX, inside ? 1.5 : 1) << k;
        EXPECT_EQ(store().profilePoint(k, 0).MoveX, inside ? 20 : 0) << k;
    }
    w.HScroll48->setValue(70);  // an additive multiplier has no progressive form
    EXPECT_EQ(store().profilePoint(0, 0).AdditiveMult1X, 0.7);
    EXPECT_EQ(store().profilePoint(1, 0).AdditiveMult1X, 0);
    // Unchecking changes no stored number. The next move of the slider reaches section 5 alone,
    // and section 6 keeps the 1.5 of the progressive store.
    w.Check4->setValue(0);
    w.HScroll29->setValue(200);
    EXPECT_EQ(store().profilePoint(5, 0).MultX, 2);
    EXPECT_EQ(store().profilePoint(6, 0).MultX, 1.5);
}

// Typing into an angle box stores the number directly, without passing through the slider.
// Fractions such as 37.5 and values beyond a full turn such as -400 therefore arrive unchanged,
// and Auto Extrude does not react.
TEST_F(ExtrudeWindowTest, AngleBoxesStoreWhatIsTypedIntoTheSectionAlone) {
    ExtrudeWindow& w = ex();
    w.HScroll16->setValue(3);
    w.Check1->setValue(1);
    w.Check4->setValue(1);
    int* extrudes = countExtrudes();
    typeInto(w.Text23, "37.5");
    typeInto(w.Text24, "-400");
    // Text that is no number raises no error here and leaves the angle at 0.
    typeInto(w.Text25, "abc");
    EXPECT_EQ(store().profilePoint(3, 0).AngleY, 37.5);
    EXPECT_EQ(store().profilePoint(3, 0).AngleX, -400);
    EXPECT_EQ(store().profilePoint(3, 0).AngleZ, 0);
    EXPECT_EQ(store().profilePoint(4, 0).AngleY, 0) << "whatever Progressive says";
    EXPECT_EQ(w.HScroll17->Value(), 0) << "the Turn slider stays";
    EXPECT_EQ(*extrudes, 0);
    typeInto(w.Text13, "7");  // a box of its own slider stores nothing
    EXPECT_EQ(store().profilePoint(3, 0).MultY, 1);
}

// Selecting a profile sets sliders that would normally store and extrude when they move. The load
// has to suppress both, or the rounded slider values would overwrite the exact numbers in the
// header.
TEST_F(ExtrudeWindowTest, SelectingAProfileLoadsItsHeaderWithoutStoringOrExtruding) {
    ExtrudeWindow& w = ex();
    ProfileHeader& h = store().profileHeader(3);
    h.GeneralMultX = 1.234;
    // 1.15 times 100 is just below 115 in binary floating point, and the slider gets 114, so
    // multipliers are cut off and not rounded.
    h.GeneralMultY = 1.15;
    // The two moves show rounding of halves to the even neighbour: 10.5 becomes 10 and 11.5
    // becomes 12. The angle -44.6 goes to the nearest whole number, -45.
    h.GeneralMoveX = 10.5;
    h.GeneralMoveY = 11.5;
    h.GeneralAngleX = -44.6;
    h.LayerSpacing = 150;  // beyond "Spacing in Y dir"
    // A negative count is shown as 0 sections and leaves the Section slider with the maximum -1.
    // The -3 itself stays in the header, as the comparison of the bits shows.
    h.NumberOfLayers = -3;
    h.PathProfileX = 4;
    h.AdditiveProfile2Z = 9;
    h.PointCount = 6;
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    // The image is taken after the header is prepared and before the profile is selected, so any
    // difference comes from the load.
    const std::vector<uint64_t> before = gridBits();

    w.HScroll35->setValue(3);
    EXPECT_EQ(w.Check1->Value(), 0) << "Auto Extrude is unchecked first";
    EXPECT_EQ(*extrudes, 0);
    EXPECT_EQ(options().CurrentProfile(), 3);
    EXPECT_EQ(w.Text39->Text(), "3");
    struct Loaded {
        HScrollBar* bar;
        TextBox* box;
        int value;
        const char* text;
    };
    // Spacing 150 does not fit its slider, so slider and box both keep their earlier 10. The
    // numbers behind it in this table are still loaded.
    for (const Loaded& l :
         {Loaded{w.HScroll40, w.Text43, 123, "123"}, Loaded{w.HScroll41, w.Text44, 114, "114"},
          Loaded{w.HScroll37, w.Text40, 10, "10"}, Loaded{w.HScroll38, w.Text41, 12, "12"},
          Loaded{w.HScroll46, w.Text48, -45, "-45"}, Loaded{w.HScroll23, w.Text30, 10, "10"},
          Loaded{w.HScroll24, w.Text29, 0, "0"}, Loaded{w.HScroll47, w.Text49, 4, "4"},
          Loaded{w.HScroll55, w.Text57, 9, "9"}}) {
        EXPECT_EQ(l.bar->Value(), l.value) << l.bar->objectName().toStdString();
        EXPECT_EQ(l.box->Text(), l.text) << l.box->objectName().toStdString();
    }
    EXPECT_EQ(w.HScroll16->Max(), -1) << "no section to select";
    // Both layer selectors run over the profile's six points, which gives the indexes 0 to 5.
    EXPECT_EQ(w.HScroll6->Max(), 5);
    EXPECT_EQ(w.HScroll60->Max(), 5);
    EXPECT_TRUE(gridBits() == before) << "1.234 stays 1.234: a load stores nothing";

    // The section count follows the selected profile both ways and stores nothing on the way.
    w.HScroll24->setValue(14);
    EXPECT_EQ(store().profileHeader(3).NumberOfLayers, 14);
    // Going back to profile 0 moves the Sections slider from 14 to 12. If that move stored, one of
    // the two profiles would end with the other's count, which the checks on both headers would
    // catch.
    w.HScroll35->setValue(0);
    EXPECT_EQ(w.HScroll24->Value(), 12);
    w.HScroll35->setValue(3);
    EXPECT_EQ(w.HScroll24->Value(), 14);
    EXPECT_EQ(store().profileHeader(0).NumberOfLayers, 12);
    EXPECT_EQ(store().profileHeader(3).NumberOfLayers, 14);
    // A profile without points leaves no layer to select.
    store().profileHeader(0).PointCount = 0;
    w.HScroll35->setValue(0);
    EXPECT_EQ(w.HScroll6->Max(), -1);
    EXPECT_EQ(w.HScroll60->Max(), -1);
}

// Choosing a section or a layer fills the rows from the stored numbers. The sliders can show only
// whole steps, so the test holds numbers that do not fit them and then compares the whole grid bit
// for bit.
TEST_F(ExtrudeWindowTest, SectionAndLayerLoadsShowTheStoredNumbersAndStoreNothing) {
    ExtrudeWindow& w = ex();
    ProfilePoint& s4 = store().profilePoint(4, 0);
    s4.MultX = 1.234;
    s4.MultZ = 0.5;
    s4.MoveX = 2.5;  // a "Reg Spa" fill of 2.5
    s4.AngleY = 12.25;
    s4.AdditiveMult2X = 0.377;
    ProfilePoint& l2 = store().profilePoint(2, 0);
    l2.AdditiveMult1Y = -0.5;
    l2.AdditiveMult1Z = 0.25;
    // The layer's moves and angles are rounded down to the next lower whole number: 3.7 is shown
    // as 3 and -4.2 as -5.
    l2.BendMoveY = 3.7;
    l2.BendAngleZ = -4.2;
    w.Check1->setValue(1);
    // Progressive and Auto Extrude are both on, which makes a stray store most visible: it would
    // spread over the sections from 4 on and run an extrude.
    w.Check4->setValue(1);
    int* extrudes = countExtrudes();
    const std::vector<uint64_t> before = gridBits();

    const long redraws = redrawsOf([&w] { w.HScroll16->setValue(4); });
    EXPECT_GE(redraws, 1);
    EXPECT_EQ(w.Text22->Text(), "4");
    EXPECT_EQ(w.HScroll29->Value(), 123);
    EXPECT_EQ(w.Text1->Text(), "1.23");
    EXPECT_EQ(w.HScroll30->Value(), 50);
    EXPECT_EQ(w.Text35->Text(), "0.5");
    EXPECT_EQ(w.HScroll31->Value(), 2);
    EXPECT_EQ(w.Text36->Text(), "2");
    // The angle box shows the exact 12.25 while its slider is left alone, so slider and box may
    // disagree after a load.
    EXPECT_EQ(w.Text23->Text(), "12.25");
    EXPECT_EQ(w.HScroll17->Value(), 0) << "the angle sliders keep their places";

    // There are two layer selectors, HScroll60 and HScroll6. Moving one carries the other along,
    // and both boxes show the same index.
    w.HScroll60->setValue(2);
    EXPECT_EQ(w.HScroll6->Value(), 2);
    EXPECT_EQ(w.Text14->Text(), "2");
    EXPECT_EQ(w.Text63->Text(), "2");
    EXPECT_EQ(w.HScroll49->Value(), -50);
    EXPECT_EQ(w.HScroll51->Value(), 25);
    EXPECT_EQ(w.HScroll15->Value(), 3);
    EXPECT_EQ(w.HScroll9->Value(), -5);
    // The load reads this multiplier at the layer, although the row stores it at the section. The
    // 0.377 at index 4 is therefore not what appears.
    EXPECT_EQ(w.HScroll59->Value(), 0) << "index 2 holds set 2's X multiplier 0";

    EXPECT_EQ(*extrudes, 0);
    EXPECT_TRUE(gridBits() == before) << "no store at S..V, none at S from index L";

    // A number beyond its slider ends the section's loading there; the view is still redrawn.
    store().profilePoint(6, 0).MultZ = 20;
    store().profilePoint(6, 0).MultZb = 3;
    EXPECT_GE(redrawsOf([&w] { w.HScroll16->setValue(6); }), 1);
    EXPECT_EQ(w.HScroll29->Value(), 100);
    EXPECT_EQ(w.HScroll30->Value(), 50) << "keeps its place";
    EXPECT_EQ(w.HScroll1->Value(), 100) << "not loaded";
    // The layer's loading goes on past such a number.
    store().profilePoint(5, 0).AdditiveMult1X = 99;
    store().profilePoint(5, 0).BendAngleX = 7;
    // 99 does not fit HScroll48, which stays at 0, yet the bending angle 7 is still loaded. Each
    // number of a layer is thus tried by itself, unlike those of a section.
    w.HScroll6->setValue(5);
    EXPECT_EQ(w.HScroll48->Value(), 0);
    EXPECT_EQ(w.HScroll7->Value(), 7);
}

// With no section to select, the selector's only position is -1. Loading and storing at that index
// must fail as a command and must not touch any record.
TEST_F(ExtrudeWindowTest, IndexMinusOneOfAnEmptySelectorIsRefusedByTheStore) {
    ExtrudeWindow& w = ex();
    w.HScroll24->setValue(0);
    ASSERT_EQ(w.HScroll16->Max(), -1);
    const std::vector<uint64_t> before = gridBits();
    EXPECT_FALSE(runCommand([&w] { w.HScroll16->setValue(-1); })) << "the load of section -1 ends";
    EXPECT_EQ(w.Text22->Text(), "-1");
    // The box is updated before the store is attempted, so it reads 1.5 even though the command
    // fails and nothing is stored.
    EXPECT_FALSE(runCommand([&w] { w.HScroll29->setValue(150); }));
    EXPECT_EQ(w.Text1->Text(), "1.5");
    // A failure stays recorded until it is cleared, so without this call the failure of the slider
    // before it would satisfy the next expectation.
    clearLastCommandFailure();
    typeInto(w.Text23, "5");
    EXPECT_TRUE(lastCommandFailure().failed) << "the angle box refuses index -1 too";
    EXPECT_TRUE(gridBits() == before) << "nothing stored at index -1 or elsewhere";
}

// A profile without points has no layer to store into: the Layer rows stay disabled (the selectors'
// maximum is -1) and are enabled, over the profile's points, by the first extrude.
TEST_F(ExtrudeWindowTest, LayerRowsWaitForAProfileWithPoints) {
    ExtrudeWindow& w = ex();
    w.HScroll35->setValue(3);  // "Profile #": a profile as start-up leaves it
    ASSERT_EQ(store().profileHeader(3).PointCount, 0);
    // These are the controls that need a layer index: both selectors, the set 1 multipliers, set
    // 2's Z multiplier, and rows of the bending page.
    const std::vector<QWidget*> rows{w.HScroll6,  w.Text14,    w.HScroll60, w.Text63,    w.HScroll48,
                                     w.Text50,    w.HScroll49, w.HScroll51, w.HScroll57, w.HScroll20,
                                     w.HScroll15, w.HScroll14, w.HScroll9,  w.HScroll8,  w.HScroll7,
                                     w.HScroll10, w.HScroll11, w.Text19,    w.HScroll12};
    EXPECT_EQ(w.HScroll6->Max(), -1);
    for (QWidget* r : rows) EXPECT_FALSE(r->isEnabled()) << r->objectName().toStdString();
    EXPECT_TRUE(w.HScroll59->isEnabled()) << "the set-2 X multiplier stores at the section";
    EXPECT_TRUE(w.HScroll29->isEnabled());

    ASSERT_TRUE(extrude());
    // An extrude raises a profile with too few points to four, so the empty profile now has the
    // layers 0 to 3.
    EXPECT_EQ(w.HScroll6->Max(), 3);
    EXPECT_EQ(w.HScroll60->Max(), 3);
    for (QWidget* r : rows) EXPECT_TRUE(r->isEnabled()) << r->objectName().toStdString();
    w.HScroll6->setValue(2);
    w.HScroll20->setValue(25);  // "Move X" of the bending page
    EXPECT_EQ(w.Text62->Text(), "25");
    EXPECT_EQ(store().profilePoint(2, 3).BendMoveX, 25);

    // Choosing an empty profile again disables them again.
    w.HScroll35->setValue(4);
    for (QWidget* r : rows) EXPECT_FALSE(r->isEnabled()) << r->objectName().toStdString();

    // The hidden "Extrude" of the profile-spaced layers gives the empty profile its least point
    // count: the rows run over those points once the command ends.
    ASSERT_EQ(store().profileHeader(4).PointCount, 0);
    ASSERT_TRUE(runCommand([&w] { w.Command17->press(); }));
    ASSERT_EQ(store().profileHeader(4).PointCount, 4);
    EXPECT_EQ(w.HScroll6->Max(), 3);
    EXPECT_EQ(w.HScroll60->Max(), 3);
    for (QWidget* r : rows) EXPECT_TRUE(r->isEnabled()) << r->objectName().toStdString();
    w.HScroll6->setValue(3);
    w.HScroll20->setValue(-25);
    EXPECT_EQ(store().profilePoint(3, 4).BendMoveX, -25) << "the rows store into the new points";
}

// The Layer rows follow the current profile's point count whichever window changes it: "Parab" of
// the Profile Formulas window gives an empty profile its points, a lower count moves the selected
// layer onto the new end, and the hidden layer slider of View Options takes the count back to 0.
TEST_F(ExtrudeWindowTest, LayerRowsFollowThePointsOtherWindowsGiveTheProfile) {
    ExtrudeWindow& w = ex();
    w.HScroll35->setValue(3);  // "Profile #": a profile as start-up leaves it, without points
    ASSERT_EQ(store().profileHeader(3).PointCount, 0);
    const std::vector<QWidget*> rows{w.HScroll6,  w.Text14,    w.HScroll60, w.Text63,
                                     w.HScroll48, w.HScroll20, w.HScroll12};
    ASSERT_FALSE(w.HScroll6->isEnabled());
    // One rule covers all counts: the highest layer is the count less one, and the rows are
    // enabled from one point on. A count of 0 gives the maximum -1 and disabled rows.
    const auto expectRows = [&](int count) {
        EXPECT_EQ(w.HScroll6->Max(), count - 1);
        EXPECT_EQ(w.HScroll60->Max(), count - 1);
        for (QWidget* r : rows) EXPECT_EQ(r->isEnabled(), count >= 1) << r->objectName().toStdString();
    };

    ProfileFormulasWindow& formulas = form<ProfileFormulasWindow>();
    formulas.showForm();
    QTest::mouseClick(formulas.Command4, Qt::LeftButton);  // "Parab"
    // The count is read back and not assumed, since the later steps need only its last index and
    // more than one point.
    const int parab = store().profileHeader(3).PointCount;
    ASSERT_GT(parab, 1) << "the parabola gave the profile its points";
    expectRows(parab);
    // The rows store into the new points.
    w.HScroll6->setValue(parab - 1);
    w.HScroll20->setValue(25);  // "Move X" of the bending page
    EXPECT_EQ(store().profilePoint(parab - 1, 3).BendMoveX, 25);

    // A count that drops below the selected layer moves the layer onto the new end.
    store().profileHeader(3).PointCount = 2;
    runCommand([] {});  // any command: the rows follow what the model holds once it ends
    expectRows(2);
    EXPECT_EQ(w.Layer(), 1);
    EXPECT_EQ(w.Text14->Text(), "1");

    ViewOptionsWindow& vo = options();
    // Going to 1 first makes the following 0 a real change of value, because a slider set to the
    // value it already has runs nothing.
    vo.HScroll6->setValue(1);  // the hidden "Layer" of View Options, which is the point count
    ASSERT_TRUE(runCommand([&vo] { vo.HScroll6->setValue(0); }));
    expectRows(0);
}

// "Sections" 0 lays no point, so the part keeps no face in its range: not even face 0.
TEST_F(ExtrudeWindowTest, NoSectionLeavesNoFaceInThePartsRange) {
    ExtrudeWindow& w = ex();
    fourPoints();
    ASSERT_TRUE(extrude());
    ASSERT_GT(store().header(0).maxfaces, 0);
    w.HScroll24->setValue(0);
    ASSERT_TRUE(extrude());
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 0);
    EXPECT_EQ(h.maxfaces, 0);
    // The lowest face number lies above the highest, so a loop from minfaces to maxfaces runs zero
    // times. A lower bound of 0 would let it visit face 0 once.
    EXPECT_GT(h.minfaces, h.maxfaces) << "face " << h.minfaces << " to " << h.maxfaces;
    EXPECT_EQ(options().Label3->Caption(), "faces 0 points 0");
}

TEST_F(ExtrudeWindowTest, PartAndProfileUncheckAutoExtrudeAndRunNone) {
    ExtrudeWindow& w = ex();
    // Profile 2 gets four points here so that the layer slider can reach 3 once this profile is
    // selected.
    fourPoints(2);
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    w.HScroll2->setValue(1);
    EXPECT_EQ(w.Check1->Value(), 0);
    EXPECT_EQ(w.Text2->Text(), "1");
    EXPECT_EQ(options().CurrentPart(), 1);
    // Auto Extrude has to be checked again before each selection, since the part and the profile
    // each uncheck it. Section and layer leave it on and still run nothing.
    w.Check1->setValue(1);
    w.HScroll35->setValue(2);
    EXPECT_EQ(w.Check1->Value(), 0);
    w.Check1->setValue(1);
    w.HScroll16->setValue(3);
    w.HScroll6->setValue(3);
    EXPECT_EQ(w.Check1->Value(), 1);
    EXPECT_EQ(*extrudes, 0);
}

TEST_F(ExtrudeWindowTest, MoreOptionsTurnsThePageAndHiddenSlidersShowTheirValues) {
    ExtrudeWindow& w = ex();
    w.HScroll53->setValue(1);
    EXPECT_TRUE(w.Frame12->isHidden());
    // The page switch trades Frame12 for these three frames, and back again. The other frames
    // hidden at the start are not part of this check.
    for (Frame* f : {w.Frame3, w.Frame17, w.Frame15}) EXPECT_FALSE(f->isHidden());
    w.HScroll53->setValue(0);
    EXPECT_FALSE(w.Frame12->isHidden());
    for (Frame* f : {w.Frame3, w.Frame17, w.Frame15}) EXPECT_TRUE(f->isHidden());

    w.HScroll21->setValue(7);
    EXPECT_EQ(w.Text27->Text(), "7");
    w.HScroll22->setValue(5);
    EXPECT_EQ(w.Text28->Text(), "4");
    w.HScroll5->setValue(-9);
    EXPECT_EQ(w.Text4->Text(), "-9");
    w.Check1->setValue(1);
    // This hidden slider drives the part and the profile sliders together, and like them it
    // unchecks Auto Extrude.
    w.HScroll36->setValue(1);
    EXPECT_EQ(w.Check1->Value(), 0);
    EXPECT_EQ(w.HScroll2->Value(), 1);
    EXPECT_EQ(w.HScroll35->Value(), 1);
    // Part 5 lies beyond the part slider's maximum of 1. The command ends there, before the
    // profile is changed, so the profile stays at 1.
    EXPECT_FALSE(runCommand([&w] { w.HScroll36->setValue(5); })) << "part 5 is refused";
    EXPECT_EQ(w.HScroll35->Value(), 1);
}

TEST_F(ExtrudeWindowTest, ProceduresWithUnsetReferencesEndAtTheirFirstUse) {
    ExtrudeWindow& w = ex();
    w.Check1->setValue(1);
    int* extrudes = countExtrudes();
    int yDir = 0;
    // The counter on this button shows whether any of the three procedures got as far as pressing
    // it. Each must stop earlier with the object error.
    probe(w.Command4->onClick, yDir);
    for (const auto& run : std::initializer_list<std::function<void()>>{
             [&w] { w.ShowLinkedWindow(); }, [&w] { w.CopyLinkedValue(); },
             [&w] { w.CaptionMultZbFromLinkedValue(); }}) {
        // The record is cleared on every turn so that each procedure has to produce the error
        // itself.
        clearLastCommandFailure();
        EXPECT_FALSE(runCommand(run));
        EXPECT_EQ(lastCommandFailure().number, ErrObjectNotAvailable);
    }
    EXPECT_EQ(w.Label13->Caption(), "Mult Zb");
    EXPECT_EQ(yDir, 0);
    EXPECT_EQ(*extrudes, 0);
}

// Four points in each of 12 sections give 48 points in part 1. The counts of the part and the
// selectors of the Revolve and Precise Edit windows must all follow from those two numbers.
TEST_F(ExtrudeWindowTest, ExtrudesTheCountedSectionsIntoTheCurrentPart) {
    fourPoints(2);
    options().HScroll3->setValue(2);
    ex().HScroll2->setValue(1);
    // Point 49 is the first one past the 48 that are written. Its odd coordinate and cleared
    // selection would reveal a loop that runs one step too far.
    store().point(1, 49).X = 77;
    store().selection(1, 49) = 0;
    // Auto Revolve is on beforehand, and the extrude must switch it to manual without starting a
    // revolve, even though it changes that window's numbers.
    rp().Option2->setValue(true);  // Auto Revolve
    const std::vector<uint64_t> part0 = partBits(0);
    int revolves = 0;
    probe(rp().Command15->onClick, revolves);
    ASSERT_TRUE(extrude());

    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxpoints, 48);
    EXPECT_EQ(h.LayerCount, 12);
    EXPECT_EQ(h.PtsPerLayerMinus1, 3);
    // Eleven gaps between 12 sections, with two triangles for each of four points, give 88, and
    // the count is one lower: 87.
    EXPECT_EQ(h.maxfaces, 2 * 4 * 11 - 1);
    EXPECT_EQ(rp().RevolveSections(), 3);
    EXPECT_EQ(rp().Text9->Text(), "120");
    EXPECT_EQ(rp().LayersLimit(), 12);
    EXPECT_TRUE(rp().Option4->Value()) << "Manual Revolve";
    EXPECT_EQ(revolves, 0);
    EXPECT_EQ(pe().HScroll25->Value(), 48);
    EXPECT_EQ(pe().HScroll25->Max(), 48);
    EXPECT_EQ(pe().HScroll20->Value(), 1);
    EXPECT_EQ(pe().HScroll20->Max(), 48);
    EXPECT_EQ(pe().HScroll5->Value(), 4);
    EXPECT_EQ(pe().HScroll5->Max(), 120);
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(store().selection(1, n), 1) << n;
    EXPECT_EQ(store().selection(1, 49), 0);
    EXPECT_EQ(store().point(1, 49).X, 77);
    // Point 48 is the fourth point of section index 11. At a spacing of 10 its height is 11 times
    // 10, and Z stays that of the profile point, within rounding.
    EXPECT_EQ(store().point(1, 48).Y, 110);
    EXPECT_NEAR(store().point(1, 48).Z, -10, 1e-12);
    EXPECT_EQ(store().profileHeader(2).NumberOfLayers, 12);
    EXPECT_TRUE(options().Option4->Value()) << "View 3D instead of the profile view";
    EXPECT_TRUE(partBits(0) == part0) << "part 0 untouched";
}

// One row of the count test: what goes in, and the counts that the part, the profile and the
// selectors must show afterwards.
struct CountCase {
    const char* name;
    int sections;
    int points;  // the profile's point count before the extrude
    // maxpoints is sections times pointCount, the profile's count after the extrude. startMax
    // equals maxpoints except without sections, where the start selector still has the maximum 1.
    int maxpoints, pointCount, startMax, faces;
};
// GoogleTest finds this overload by the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class ExtrudeCounts : public ExtrudeWindowTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ExtrudeCounts, CountsEqualWhatWasMade) {
    const CountCase& c = GetParam();
    std::vector<XYZ> points;
    for (int k = 0; k < c.points; ++k) points.push_back({double(k), 0, double(k)});
    layProfile(store(), 0, points);
    // Both caps are on in every case, so the empty part also shows that a cap is not built where
    // there is no section.
    store().profileHeader(0).TopCap = 1;
    store().profileHeader(0).BottomCap = 1;
    // A recognisable coordinate in the first point proves, in the case without sections, that the
    // extrude left the records alone.
    store().point(0, 1).X = 55;
    ex().HScroll24->setValue(c.sections);
    ASSERT_TRUE(extrude());
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, c.maxpoints);
    EXPECT_EQ(store().profileHeader(0).PointCount, c.pointCount);
    EXPECT_EQ(rp().RevolveSections(), c.pointCount - 1);
    EXPECT_EQ(pe().HScroll25->Max(), c.maxpoints);
    EXPECT_EQ(pe().HScroll25->Value(), c.maxpoints);
    EXPECT_EQ(pe().HScroll20->Max(), c.startMax);
    EXPECT_EQ(pe().HScroll20->Value(), 1);
    // With one section of four points the section formula gives -1, which counts as no face, so
    // the total of 4 comes from the two caps alone.
    EXPECT_EQ(h.maxfaces, c.faces);
    // Points are numbered from 1, so a corner of 0 or above maxpoints would refer to a point that
    // this extrude did not lay. Without faces the loop does not run.
    for (int f = 1; f <= h.maxfaces; ++f)
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(store().face(0, f).corner(i), 1) << "face " << f;
            EXPECT_LE(store().face(0, f).corner(i), c.maxpoints) << "face " << f;
        }
    if (c.sections == 0) {
        EXPECT_EQ(store().point(0, 1).X, 55) << "no point written";
    }
}

// With both caps: a part of S sections of PC points gets 2 PC (S - 1) - 1 faces and two fans of
// PC - 2 faces each; without a section there is nothing to cap.
INSTANTIATE_TEST_SUITE_P(Sections, ExtrudeCounts,
                         ::testing::Values(CountCase{"no section", 0, 4, 0, 4, 1, 0},
                                           CountCase{"one section", 1, 4, 4, 4, 4, 4},
                                           CountCase{"two points raised to four", 3, 2, 12, 4, 12, 15 + 4},
                                           CountCase{"twelve sections of five", 12, 5, 60, 5, 60, 109 + 6}),
                         PrintedName());

// The cap faces are appended after the 87 section faces, bottom before top. Each cap is a fan
// around the first point of its section, so four points need two triangles.
TEST_F(ExtrudeWindowTest, CapsFollowTheSectionFacesBottomFirst) {
    fourPoints();
    store().profileHeader(0).TopCap = 1;
    store().profileHeader(0).BottomCap = 1;
    ASSERT_TRUE(extrude());
    const int sectionFaces = 2 * 4 * 11 - 1;
    EXPECT_EQ(store().header(0).maxfaces, sectionFaces + 4);
    auto corners = [](int f) {
        const FaceRecord& r = store().face(0, f);
        return std::vector<int>{r.corner1pt, r.corner2pt, r.corner3pt};
    };
    EXPECT_EQ(corners(sectionFaces + 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(corners(sectionFaces + 2), (std::vector<int>{1, 3, 4}));
    // The last section starts after eleven sections of four points, at point 45, and its fan has
    // the same shape as the bottom one.
    EXPECT_EQ(corners(sectionFaces + 3), (std::vector<int>{45, 46, 47}));
    EXPECT_EQ(corners(sectionFaces + 4), (std::vector<int>{45, 47, 48}));
}

TEST_F(ExtrudeWindowTest, SeamlessWeldsAClosedProfilesEnds) {
    // The fifth point repeats the first, so every section has two points in the same place where
    // the outline closes.
    profile({{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}, {10, 0, 0}});
    int welds = 0;
    probe(form<SpecialEffectsWindow>().Command10->onClick, welds);
    ex().Check8->setValue(1);
    ASSERT_TRUE(extrude());
    EXPECT_EQ(welds, 1);
    EXPECT_EQ(form<SpecialEffectsWindow>().WeldDistance(), 2);
    // Five points in each of 12 sections make 60, and the weld merges one pair in each section,
    // which leaves 48. The points per layer must drop along with them, to 4.
    EXPECT_EQ(store().header(0).maxpoints, 12 * 4);
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1, 3);
    EXPECT_EQ(pe().HScroll5->Max(), 36);
    EXPECT_EQ(pe().HScroll5->Value(), 4);
}

// A named way to make a profile header unusable. It changes the header in place, so the rest of
// the test is the same for each case.
struct Spoiled {
    const char* name;
    std::function<void(ProfileHeader&)> spoil;
};
void PrintTo(const Spoiled& c, std::ostream* os) { *os << c.name; }

class ExtrudeRefused : public ExtrudeWindowTest, public ::testing::WithParamInterface<Spoiled> {};

// A refused extrude must be all or nothing: the checks cover the part, the profile grid, the
// numbers of both neighbouring windows, the revolve mode and the redraw count.
TEST_P(ExtrudeRefused, LeavesPartProfileAndWindowsUnchanged) {
    fourPoints();
    ASSERT_TRUE(extrude());
    // The first extrude used 12 sections. Asking for 6 now makes an extrude that did run visible,
    // since the layer limit would no longer be 12.
    ex().HScroll24->setValue(6);
    rp().Option2->setValue(true);
    // The header is spoiled before the images are taken, because the spoiled number is itself part
    // of the grid that must stay the same.
    GetParam().spoil(store().profileHeader(0));
    const std::vector<uint64_t> part = partBits(0);
    const std::vector<uint64_t> grid = gridBits();
    const int end = pe().HScroll25->Value(), perLayer = pe().HScroll5->Value(),
              sections = rp().RevolveSections();
    const long redraws = RedrawCount();

    // The command reports success although nothing was done: the refusal is an ordinary early end
    // and raises no error.
    EXPECT_TRUE(extrude()) << "refused quietly";
    EXPECT_TRUE(partBits(0) == part);
    EXPECT_TRUE(gridBits() == grid);
    EXPECT_TRUE(rp().Option2->Value()) << "Auto Revolve stays selected";
    EXPECT_EQ(rp().LayersLimit(), 12);
    EXPECT_EQ(rp().RevolveSections(), sections);
    EXPECT_EQ(pe().HScroll25->Value(), end);
    EXPECT_EQ(pe().HScroll5->Value(), perLayer);
    EXPECT_EQ(RedrawCount(), redraws);
}

// Profile 40 lies above 36, the highest profile number the window's sliders offer, and is written
// straight into the header past them. The three cases spoil a link, a count and a computed
// coordinate.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ExtrudeRefused,
    ::testing::Values(Spoiled{"linked profile 40", [](ProfileHeader& h) { h.AdditiveProfile1Y = 40; }},
                      Spoiled{"point count 45", [](ProfileHeader& h) { h.PointCount = 45; }},
                      Spoiled{"coordinate not finite",
                              [](ProfileHeader& h) {
                                  // Ten times infinity is infinity and 0 times infinity is not a
                                  // number, so this multiplier spoils points with either X. It is
                                  // found only by computing the coordinates, and still no record
                                  // may have changed.
                                  h.GeneralMultX = std::numeric_limits<double>::infinity();
                              }}),
    PrintedName());

}  // namespace
}  // namespace vxtest

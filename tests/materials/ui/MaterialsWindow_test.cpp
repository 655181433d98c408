// The Materials window: its design state, the sliders that store one value of the current group,
// the group slider that only shows, the name box, and the hidden settings-file and "Set " commands.
#include "materials/ui/MaterialsWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "files/ModelFiles.h"
#include "materials/MaterialSettingsFile.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// A snapshot of the running program's material table. The inner call has to be qualified, because
// inside this namespace the plain name finds this function first and the lookup stops there.
std::vector<uint64_t> materialBits() { return vxtest::materialBits(vx::program().store); }

// Gives the tests the window and direct access to the records behind it. group returns a reference
// into the program's store, so a test can plant values there and sees a slider's store at once.
class MaterialWindowTest : public ModelWindowFixture {
protected:
    static MaterialsWindow& window() { return form<MaterialsWindow>(); }
    static MaterialRecord& group(int g) { return store().material(g); }
    // The positions and texts of every field's slider.
    static std::vector<int> positions() {
        std::vector<int> out;
        // The index in the result is the field number: 0 to 11 are the colours, 12 to 18 the
        // amounts, 19 the illumination and 20 to 23 the map flags.
        for (int i = 0; i < MaterialFieldCount; ++i)
            out.push_back(window().SliderOf(MaterialField(i))->Value());
        return out;
    }
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (int i = 0; i < MaterialFieldCount; ++i) out.push_back(window().TextOf(MaterialField(i))->Text());
        return out;
    }
};

}  // namespace

TEST_F(MaterialWindowTest, OpensWithItsDesignValuesAndShowsNoGroup) {
    // Planted before the window is made. Had opening shown group 0, the diffuse red slider would
    // stand at 0.5 * 256 = 128 and not at the 0 expected below.
    group(0).Kd[0] = 0.5;
    MaterialsWindow& w = window();
    EXPECT_EQ(w.Caption(), "Materials");
    EXPECT_TRUE(w.isMdiChild());
    EXPECT_EQ(w.HScroll1->Max(), 40);
    EXPECT_EQ(w.HScroll1->Value(), 0);
    EXPECT_EQ(w.Text21->Text(), "0");
    EXPECT_EQ(w.Text26->Text(), "");
    for (int i = 0; i < MaterialFieldCount; ++i) {
        const auto f = MaterialField(i);
        const SliderRange range = SliderRangeOf(f);
        EXPECT_EQ(w.SliderOf(f)->Min(), range.min) << i;
        EXPECT_EQ(w.SliderOf(f)->Max(), range.max) << i;
    }
    // Colour sliders at 0 with texts "1", amounts 0, illumination 2, map flags 0.
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                             0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
    // A colour slider at 0 would store 0, so the text "1" is a design value of its own. The two
    // agree only after the slider has moved or a group has been chosen.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1",
                                        "0", "0", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0"}));
    EXPECT_TRUE(w.Option1->Value());
    for (OptionButton* o : {w.Option2, w.Option3, w.Option4}) EXPECT_FALSE(o->Value());
    EXPECT_EQ(w.Command4->Caption(), "Save");
    EXPECT_EQ(w.Command4->toolTip().toStdString(), "Use 512 x 512 or square image size only!!");
    EXPECT_EQ(w.Command5->Caption(), "Open");
    EXPECT_EQ(w.Text3->toolTip().toStdString(), "Illumination type-defualt =2");
    EXPECT_EQ(w.Text7->toolTip().toStdString(), "Amount of Diffuse color  0=0%  .5=50% 1=100%");

    // isVisible is true only when the widget and all its parents are on screen, so the window has
    // to be shown before these checks.
    w.showForm();
    for (QWidget* shown : std::initializer_list<QWidget*>{w.Frame1, w.Frame2, w.Frame3, w.Frame4, w.Frame5,
                                                          w.Frame6, w.Frame9, w.Picture1, w.Picture2,
                                                          w.Picture3, w.Picture4, w.Text26})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // These three commands cannot be clicked by a user, but the tests further down still run them
    // through press.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w.Frame7, w.Frame8, w.Command1, w.Command2, w.Command3})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(w.Frame7->Caption(), "Get/Save");
    EXPECT_EQ(w.Frame8->Caption(), "Set Group Material Values");
    EXPECT_EQ(group(0).Kd[0], 0.5) << "opening stores nothing";
}

// A move of each kind of slider stores into the current group only, shows the stored value and
// repaints the row's swatch from the row's texts.
TEST_F(MaterialWindowTest, ASliderMoveStoresIntoTheCurrentGroupOnly) {
    MaterialsWindow& w = window();
    w.HScroll1->setValue(7);
    const std::vector<uint64_t> others = materialBits();
    // A copy of the group before the moves. Putting it back at the end undoes all six moves, so
    // any difference that remains must lie in another group or in a name.
    const MaterialRecord group7 = group(7);
    const struct {
        ScrollBar* slider;
        int position;
        // Points at the live field in the store, so reading it after a move shows what the
        // slider's handler wrote.
        const double* field;
        double stored;
        const char* shown;
    } moves[] = {
        {w.HScroll6, 255, &group(7).Kd[1], 0.99609375, "0.99609375"},
        {w.HScroll11, 128, &group(7).Tf[0], 0.5, "0.5"},
        {w.HScroll20, 75, &group(7).dif_amt, 0.75, "0.75"},
        {w.HScroll15, 29, &group(7).d, 0.29, "0.29"},
    };
    for (const auto& m : moves) {
        m.slider->setValue(m.position);
        EXPECT_EQ(*m.field, m.stored);
    }
    EXPECT_EQ(w.Text13->Text(), "0.99609375");
    EXPECT_EQ(w.Text18->Text(), "0.5");
    EXPECT_EQ(w.Text7->Text(), "0.75");
    EXPECT_EQ(w.Text2->Text(), "0.29");
    // Illumination and the map flags are whole numbers in the record, so they are checked apart
    // from the table of doubles above.
    w.HScroll16->setValue(10);
    EXPECT_EQ(group(7).illum, 10);
    EXPECT_EQ(w.Text3->Text(), "10");
    w.HScroll23->setValue(1);
    EXPECT_EQ(group(7).UseMapKd, 1);
    EXPECT_EQ(w.Text23->Text(), "1");
    // The swatches take the texts of their rows: green 0.99609375 gives 254, red 0.5 gives 127.
    EXPECT_EQ(w.Picture2->BackColor(), SwatchColour(w.Text12->Text(), "0.99609375", w.Text14->Text()));
    // Green is the second byte of the colour: 0.99609375 * 255 is about 253.998 and gives 254.
    EXPECT_EQ((w.Picture2->BackColor() >> 8) & 255, 254);
    EXPECT_EQ(w.Picture4->BackColor(), SwatchColour("0.5", w.Text19->Text(), w.Text20->Text()));
    EXPECT_EQ(w.Picture4->BackColor() & 255, 127);
    // Reads a painted pixel too, since a changed BackColor alone does not prove that the box was
    // repainted.
    EXPECT_EQ(w.Picture2->pixel(3, 3), w.Picture2->BackColor());

    // Nothing else of the table changed.
    group(7) = group7;
    EXPECT_EQ(materialBits(), others);
}

TEST_F(MaterialWindowTest, RightAfterOpeningASliderWritesIntoGroupZero) {
    MaterialsWindow& w = window();
    const MaterialRecord group1 = group(1);
    // The group slider has not been touched, so its starting value 0 already counts as the current
    // group, although the window does not show that group's values. Position 64 stores 64 / 256 =
    // 0.25.
    w.HScroll9->setValue(64);
    EXPECT_EQ(group(0).Ks[1], 0.25);
    EXPECT_EQ(group(1).Ks[1], group1.Ks[1]);
}

// Choosing a group shows it and stores nothing, however often it is chosen; values outside a
// slider's range put the slider at its nearer end while its text shows the value.
TEST_F(MaterialWindowTest, ChoosingGroupsShowsThemAndLeavesTheTableBitIdentical) {
    MaterialRecord& a = group(1);
    // These colours are whole multiples of 1 / 256, so each has an exact slider position.
    a.Kd[0] = 77 / 256.0;
    a.Kd[1] = 1 / 256.0;
    a.Kd[2] = 255 / 256.0;
    a.dif_amt = a.amb_amt = a.Ns = 0.29;
    a.Tf[0] = a.Tf[1] = a.Tf[2] = 1.0;
    a.UseMapBump = 1;
    a.UseMapKd = 0;
    a.UseMapKa = 1;
    a.UseMapKs = 0;
    a.GroupName = "skin";
    MaterialRecord& b = group(2);
    // From here on group 2 gets values that its sliders cannot represent: 1.5 and 12 lie above
    // their ranges, -0.2 lies below, and 1.0 / 3 falls between two positions.
    b.dif_amt = 1.5;
    b.illum = 12;
    b.Ka[0] = -0.2;
    b.Ks[2] = 1.0 / 3;
    // Each map flag is the opposite of group 1's, so all four sliders have to move when the groups
    // change.
    b.UseMapBump = 0;
    b.UseMapKd = 1;
    b.UseMapKa = 0;
    b.UseMapKs = 1;
    b.GroupName = "";
    // Taken before the window exists, so opening it is covered by the comparison as well.
    const std::vector<uint64_t> before = materialBits();

    MaterialsWindow& w = window();
    // Showing a group moves the sliders, and those moves must not store. If they did, 1.0 / 3
    // would come back as 85 / 256 = 0.33203125 and 1.5 as 1. The sequence ends on group 1, which
    // the checks below expect.
    for (int round = 0; round < 5; ++round)
        for (int g : {1, 2, 0, 40, 2, 1}) w.HScroll1->setValue(g);
    EXPECT_EQ(materialBits(), before);

    ASSERT_EQ(w.HScroll1->Value(), 1);
    EXPECT_EQ(w.Text21->Text(), "1");
    EXPECT_EQ(w.Text26->Text(), "skin");
    EXPECT_EQ(w.HScroll5->Value(), 77);
    EXPECT_EQ(w.HScroll6->Value(), 1);
    EXPECT_EQ(w.HScroll7->Value(), 255);
    EXPECT_EQ(w.Text12->Text(), NumberText(77 / 256.0));
    EXPECT_EQ(w.Text13->Text(), "0.00390625");
    // The diffuse, ambient and shininess sliders all hold 0.29, which has to round to 29 because
    // 0.29 * 100 falls just short of it.
    for (ScrollBar* s : {w.HScroll20, w.HScroll19, w.HScroll14}) EXPECT_EQ(s->Value(), 29);
    EXPECT_EQ(w.Text7->Text(), "0.29");
    for (ScrollBar* s : {w.HScroll11, w.HScroll12, w.HScroll13}) EXPECT_EQ(s->Value(), 255);
    EXPECT_EQ(w.Text18->Text(), "1");
    EXPECT_EQ((std::vector<int>{w.HScroll22->Value(), w.HScroll23->Value(), w.HScroll24->Value(),
                                w.HScroll25->Value()}),
              (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(w.Text22->Text(), "1");
    EXPECT_EQ(w.Text25->Text(), "0");
    // The swatches repaint from the texts shown.
    EXPECT_EQ(w.Picture4->BackColor(), 255 + 256 * 255 + 65536 * 255);
    // This swatch mixes three different components, so two swapped texts would change its colour.
    EXPECT_EQ(w.Picture2->BackColor(), SwatchColour(w.Text12->Text(), w.Text13->Text(), w.Text14->Text()));

    w.HScroll1->setValue(2);
    EXPECT_EQ(w.Text26->Text(), "");
    // The slider stops at its end while the text still gives 1.5, so the text is the only place
    // that shows the real value.
    EXPECT_EQ(w.HScroll20->Value(), 100);
    EXPECT_EQ(w.Text7->Text(), "1.5");
    EXPECT_EQ(w.HScroll16->Value(), 10);
    EXPECT_EQ(w.Text3->Text(), "12");
    EXPECT_EQ(w.HScroll2->Value(), 0);
    EXPECT_EQ(w.Text9->Text(), "-0.2");
    // 1.0 / 3 * 256 is about 85.33 and rounds to 85.
    EXPECT_EQ(w.HScroll10->Value(), 85);
    // The box shows 15 digits, too few to give the same double back. Reading the texts into the
    // table would therefore change it.
    EXPECT_EQ(w.Text17->Text(), "0.333333333333333");
    EXPECT_EQ((std::vector<int>{w.HScroll22->Value(), w.HScroll23->Value(), w.HScroll24->Value(),
                                w.HScroll25->Value()}),
              (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(w.Picture1->BackColor() & 0xFF, 0) << "a negative component paints as 0";
    EXPECT_EQ(materialBits(), before);

    // The value stays as stored until the user moves that slider.
    w.HScroll20->setValue(99);
    EXPECT_EQ(group(2).dif_amt, 0.99);
    // Moving one slider stores its own field only. The illumination keeps its 12 although its
    // slider stands at 10.
    EXPECT_EQ(group(2).illum, 12);
}

TEST_F(MaterialWindowTest, TypedColourTextsStoreNothingButColourTheSwatchWhenTheRowMoves) {
    MaterialsWindow& w = window();
    w.HScroll1->setValue(4);
    const std::vector<uint64_t> before = materialBits();
    // The text is changed in three ways, by typing, by setText and by a key that alters nothing,
    // and none of them may reach the table.
    QTest::keyClicks(w.Text15, "x");  // the specular red text
    w.Text15->setText("0.5");
    QTest::keyClick(w.Text15, Qt::Key_End);
    EXPECT_EQ(materialBits(), before);

    w.Text16->setText("0");
    w.Text17->setText("0");
    // Picks a position other than the current one, so that the slider really moves and its row is
    // repainted.
    w.HScroll9->setValue(0 == w.HScroll9->Value() ? 1 : 0);  // the green slider of the row moves
    const int green = SwatchComponent(w.Text16->Text());
    // The typed 0.5 gives red 127 and the blue text 0 adds nothing. Green comes from the text that
    // the move has just written: position 1 shows 0.00390625, and times 255 that gives 1.
    EXPECT_EQ(w.Picture3->BackColor(), 127 + 256 * green);
    EXPECT_EQ(w.Text15->Text(), "0.5") << "only its own slider replaces the text";
    // The choice between 10 and 11 again guarantees a move, this time of the red slider, which
    // replaces the typed 0.5 with its own value.
    w.HScroll8->setValue(w.HScroll8->Value() == 10 ? 11 : 10);
    EXPECT_EQ(w.Text15->Text(), NumberText(w.HScroll8->Value() / 256.0));
    EXPECT_EQ(group(4).Ks[0], w.HScroll8->Value() / 256.0);
}

TEST_F(MaterialWindowTest, TheNameBoxStoresItsWholeTextAtEveryKeyRelease) {
    MaterialsWindow& w = window();
    w.HScroll1->setValue(9);
    // With everything selected, the first key replaces the old name instead of adding to it.
    w.Text26->selectAll();
    QTest::keyClicks(w.Text26, "oak");
    EXPECT_EQ(group(9).GroupName, "oak");
    // Typing goes on at the end of the text, and the record must hold the whole name, not just the
    // new characters.
    QTest::keyClicks(w.Text26, " bark");
    EXPECT_EQ(group(9).GroupName, "oak bark");
    w.HScroll1->setValue(10);
    // Group 10 still has the name it was filled with, so changing groups did not carry the typed
    // text over.
    EXPECT_EQ(w.Text26->Text(), "bone_10");
    EXPECT_EQ(group(10).GroupName, "bone_10");
    w.HScroll1->setValue(9);
    EXPECT_EQ(w.Text26->Text(), "oak bark");

    w.Text26->setText("");
    EXPECT_EQ(group(9).GroupName, "oak bark") << "only a key release stores";
    // Backspace has nothing to delete in the empty box. It is the release of the key that stores
    // the empty name.
    QTest::keyClick(w.Text26, Qt::Key_Backspace);
    EXPECT_EQ(group(9).GroupName, "");
}

TEST_F(MaterialWindowTest, HiddenSaveAndOpenKeepTheWholeTableAndLeaveTheSliders) {
    MaterialsWindow& w = window();
    w.HScroll1->setValue(3);
    // This value and the next need 16 and 17 digits, more than the boxes show, so the file has to
    // be written from the table with full precision.
    group(3).Ns = 1.0 / 3;
    group(40).Tf[1] = 0.1 + 0.2;
    group(12).UseMapKs = 1;
    const std::vector<uint64_t> saved = materialBits();
    // Removes any earlier file, so the one read below must come from this press.
    QFile::remove(MaterialSettingsPath());
    w.Command2->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(linesOf(contentsOf(MaterialSettingsPath()).toStdString()).size(), 984u);

    // Clears what the file holds in all 41 groups but keeps the names. The file has none, so a
    // cleared name could not come back and the comparison would fail.
    for (int m = 0; m <= MaxUserMaterial; ++m) {
        const std::string name = group(m).GroupName;
        group(m) = MaterialRecord{};
        group(m).GroupName = name;
    }
    // Taken after the table was cleared and before it is loaded, to show that loading refreshes
    // neither sliders nor texts. The window catches up when a group is chosen.
    const std::vector<int> shown = positions();
    const std::vector<std::string> shownTexts = texts();
    w.Command1->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(materialBits(), saved);
    EXPECT_EQ(positions(), shown);
    EXPECT_EQ(texts(), shownTexts);

    // A file that is gone: one message, nothing changes.
    QFile::remove(MaterialSettingsPath());
    // Makes the table differ from what was last saved and loaded, so old settings coming back
    // would be noticed.
    group(5).Ns = 0.5;
    const std::vector<uint64_t> kept = materialBits();
    w.Command1->press();
    EXPECT_TRUE(showedRefusal(fake.messages, MaterialSettingsPath().toStdString(), "file not found"));
    EXPECT_EQ(materialBits(), kept);
}

TEST_F(MaterialWindowTest, SetCopiesTheSpecularMapSliderIntoTheCurrentGroupOnly) {
    MaterialsWindow& w = window();
    w.HScroll1->setValue(6);
    // The move itself stores 1. Clearing the field directly afterwards leaves the slider at 1 and
    // the record at 0, the difference that the command has to settle.
    w.HScroll25->setValue(1);
    group(6).UseMapKs = 0;  // as an opened settings file may have left it
    const std::vector<uint64_t> before = materialBits();
    w.Command3->press();
    EXPECT_EQ(group(6).UseMapKs, 1);
    // Takes back the one expected change, so the comparison covers all the rest of the table.
    group(6).UseMapKs = 0;
    EXPECT_EQ(materialBits(), before);
}

// The image editor's settings column: the settings' start values and displays, the panel selector,
// the colour sliders and swatches, the palette strip's colour pick and the base colours.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Numbers.h"
#include "imageeditor/ui/EditorFixture.h"
#include "support/CaseNames.h"
#include "view/ui/ShapeOutline.h"

using namespace vx;
using namespace vxtest;

namespace {

using Settings = EditorFixture;

// Gray with 128 in red, green and blue. Three sliders at 150 would give 0x969696 instead, so a
// test that still finds this value knows the colour has not yet been worked out from the sliders.
constexpr int Start = 0x808080;

// Nothing may be moved before these checks, because the first change of a colour slider replaces
// the start colour in the pens and swatches.
TEST_F(Settings, TheColourSlidersStandAt150WhileThePensAndSwatchesKeepTheirStartColour) {
    ImageEditorWindow& e = editor();
    for (HScrollBar* s : {e.HScroll2, e.HScroll3, e.HScroll4, e.HScroll6}) {
        EXPECT_EQ(s->Value(), 150);
        EXPECT_EQ(s->Min(), 0);
        EXPECT_EQ(s->Max(), 255);
    }
    EXPECT_EQ(e.Picture1->ForeColor(), Start);
    EXPECT_EQ(e.Picture5->ForeColor(), Start);
    EXPECT_EQ(e.Picture2->BackColor(), Start);
    EXPECT_EQ(e.Picture4->BackColor(), Start);
    EXPECT_EQ(e.ChosenColour(), Start);
    EXPECT_EQ(e.Text11->Text(), "1") << "until the blur value slider first moves";
    // The slider already stands at 1000, which would display as 0.694444444444444, yet the text
    // above still reads 1: the text follows the slider's changes, not its start value.
    EXPECT_EQ(e.HScroll15->Value(), 1000);
    EXPECT_TRUE(e.Option1->Value());
    EXPECT_TRUE(e.Option7->Value());
    EXPECT_TRUE(e.Option11->Value());
    EXPECT_EQ(e.ColourLevelStep(), 1);
    // For a child widget isHidden reports its own hide flag, so these checks hold even though the
    // window itself has not been shown.
    for (Label* l : {e.Label12, e.Label13, e.Label14, e.Label15, e.Label16}) EXPECT_TRUE(l->isHidden());
    EXPECT_TRUE(e.Check1->isHidden());
    EXPECT_TRUE(e.Check10->isHidden());
    EXPECT_EQ(e.Shape2->Width(), 25);
    EXPECT_EQ(e.Shape2->Shape(), ShapeOutline::CircleShape);
}

TEST_F(Settings, AllPanelsButNineLieStackedUntilTheSelectorFirstMoves) {
    ImageEditorWindow& e = editor();
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(e.panel(n)->isHidden(), n == 9) << n;
    EXPECT_EQ(e.HScroll34->Value(), 1);
    // The selector already stands at 1, so setting 1 directly would be no change. Going to 2 and
    // back makes the switch to panel 1 really happen.
    e.HScroll34->setValue(2);
    e.HScroll34->setValue(1);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(e.panel(n)->isHidden(), n != 1) << n;
    for (int v = 2; v <= 11; ++v) {
        e.HScroll34->setValue(v);
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(e.panel(n)->isHidden(), n != v) << v << " shows " << n;
    }
    // The move to 12 goes through runCommand so that its failure comes back as a false result the
    // test can check.
    EXPECT_FALSE(runCommand([&] { e.HScroll34->setValue(12); })) << "the twelfth panel is never shown";
    EXPECT_TRUE(e.Frame20->isHidden());
}

// Each setting slider with its range, its start and what shows it.
struct SliderCase {
    // Object name passed to findChild, so it must match the name of the widget in the window.
    const char* slider;
    int min, max, start;
    // Object name of the text box or label that shows the value; displayText accepts both kinds.
    const char* display;
    // Must lie within min and max and differ from start, or the move would change nothing and the
    // display would not be rewritten.
    int moveTo;
    const char* shows;
};
// GoogleTest finds this printer through the argument's namespace, so it has to stay beside
// SliderCase; a failing case is then reported by its slider's name.
std::ostream& operator<<(std::ostream& os, const SliderCase& c) { return os << c.slider; }

class SettingSlider : public EditorFixture, public ::testing::WithParamInterface<SliderCase> {};

// Text boxes and labels keep their text under different members, hence the two casts. Any other
// widget, or null, gives "?", which matches no expected text in the table and so fails the
// comparison.
std::string displayText(QObject* w) {
    if (auto* t = qobject_cast<TextBox*>(w)) return t->Text();
    if (auto* l = qobject_cast<Label*>(w)) return l->Caption();
    return "?";
}

// Looks both widgets up by name, checks range and start, then moves the slider once and compares
// the display. The ASSERT lines end the test before a missing widget would be dereferenced.
TEST_P(SettingSlider, StartsAndShowsItsValue) {
    const SliderCase& c = GetParam();
    ImageEditorWindow& e = editor();
    auto* s = e.findChild<HScrollBar*>(c.slider);
    auto* shown = e.findChild<QWidget*>(c.display);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(s->Min(), c.min);
    EXPECT_EQ(s->Max(), c.max);
    EXPECT_EQ(s->Value(), c.start);
    // HScroll15 is left out because its text starts at "1" while the slider starts at 1000.
    if (std::string(c.slider) != "HScroll15") {
        EXPECT_EQ(displayText(shown), IntText(c.start));
    }
    s->setValue(c.moveTo);
    EXPECT_EQ(displayText(shown), c.shows);
}

// Columns are slider, min, max, start, display, moveTo and shows. Many moves go to an end of the
// range, such as 400 for HScroll24 or -255 for HScroll10. The last row is the only scaled one: 720
// / 1440 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingSlider,
    ::testing::Values(SliderCase{"HScroll1", 1, 600, 1, "Label10", 77, "77"},
                      SliderCase{"HScroll5", 1, 800, 1, "Label11", 300, "300"},
                      SliderCase{"HScroll23", 4, 800, 40, "Text3", 5, "5"},
                      SliderCase{"HScroll24", 2, 400, 100, "Text1", 400, "400"},
                      SliderCase{"HScroll7", 1, 30, 2, "Text9", 30, "30"},
                      SliderCase{"HScroll8", 1, 30, 2, "Text2", 1, "1"},
                      SliderCase{"HScroll32", 10, 250, 128, "Text24", 10, "10"},
                      SliderCase{"HScroll31", 0, 255, 128, "Text23", 0, "0"},
                      SliderCase{"HScroll16", 0, 1000, 100, "Text13", 1000, "1000"},
                      SliderCase{"HScroll14", 0, 256, 256, "Text20", 100, "100"},
                      SliderCase{"HScroll13", 0, 255, 0, "Text19", 255, "255"},
                      SliderCase{"HScroll10", -255, 255, 0, "Text4", -255, "-255"},
                      SliderCase{"HScroll11", -255, 255, 0, "Text5", 12, "12"},
                      SliderCase{"HScroll12", -255, 255, 0, "Text6", -1, "-1"},
                      SliderCase{"HScroll26", -255, 255, 0, "Text15", 40, "40"},
                      SliderCase{"HScroll29", -255, 255, 0, "Text21", 255, "255"},
                      SliderCase{"HScroll28", -255, 255, 0, "Text16", -3, "-3"},
                      SliderCase{"HScroll21", -255, 255, 0, "Text17", 3, "3"},
                      SliderCase{"HScroll27", -255, 255, 0, "Text18", 9, "9"},
                      SliderCase{"HScroll9", 5, 400, 200, "Text8", 5, "5"},
                      SliderCase{"HScroll17", 1, 30, 5, "Text10", 30, "30"},
                      SliderCase{"HScroll15", 1, 2000, 1000, "Text11", 720, "0.5"}),
    vxtest::PrintedName());

TEST_F(Settings, TheBlurValueShowsAsAFractionOf1440) {
    ImageEditorWindow& e = editor();
    // 999 / 1440 is exactly 0.69375, while 1000 / 1440 and 2000 / 1440 do not end and are cut to
    // 15 significant digits, the last one rounded up to 9. Starting with 999 also makes the
    // following 1000 a real change, since the slider begins there.
    const std::vector<std::pair<int, std::string>> shown = {
        {999, "0.69375"}, {1000, "0.694444444444444"}, {1440, "1"}, {2000, "1.38888888888889"}};
    for (const auto& [value, text] : shown) {
        e.HScroll15->setValue(value);
        EXPECT_EQ(e.Text11->Text(), text) << value;
    }
}

TEST_F(Settings, TheColourSlidersSetBothPensAndTheSwatches) {
    ImageEditorWindow& e = editor();
    // Only red moves; green and blue are read from their sliders, still at 150. Picture2 shows the
    // mixed colour and Picture4 the gray of its mean, (255 + 150 + 150) / 3 = 185.
    e.HScroll2->setValue(255);
    EXPECT_EQ(e.Picture1->ForeColor(), PictureBox::RGB(255, 150, 150));
    EXPECT_EQ(e.Picture5->ForeColor(), PictureBox::RGB(255, 150, 150));
    EXPECT_EQ(e.Picture2->BackColor(), PictureBox::RGB(255, 150, 150));
    EXPECT_EQ(e.Picture4->BackColor(), PictureBox::RGB(185, 185, 185)) << "Int(555 / 3)";

    // HScroll6 drives the three colour sliders together, overwriting the unequal 255, 150, 150
    // left by the step above.
    e.HScroll6->setValue(0);
    EXPECT_EQ(e.HScroll2->Value(), 0);
    EXPECT_EQ(e.HScroll3->Value(), 0);
    EXPECT_EQ(e.HScroll4->Value(), 0);
    for (PictureBox* p : {e.Picture1, e.Picture5}) EXPECT_EQ(p->ForeColor(), 0);
    EXPECT_EQ(e.Picture2->BackColor(), 0);
    EXPECT_EQ(e.Picture4->BackColor(), 0);
}

TEST_F(Settings, ThePointSizeSetsBothPensAndTheOutline) {
    ImageEditorWindow& e = editor();
    // The outline starts 25 wide although this slider starts at 1, so the sizes agree only once
    // the slider has moved.
    e.HScroll5->setValue(300);
    EXPECT_EQ(e.Picture1->DrawWidth(), 300);
    EXPECT_EQ(e.Picture5->DrawWidth(), 300);
    EXPECT_EQ(e.Shape2->Width(), 300);
    EXPECT_EQ(e.Shape2->Height(), 300);
}

TEST_F(Settings, OptionsAndChecksReachTheirReaders) {
    ImageEditorWindow& e = editor();
    e.chkAbsolute->setValue(1);
    EXPECT_TRUE(e.NoiseAbsolute);
    e.chkAbsolute->setValue(0);
    EXPECT_FALSE(e.NoiseAbsolute);
    // Option11 is chosen at the start and gives step 1, so each of these choices has to change the
    // step.
    const std::vector<std::pair<OptionButton*, int>> levels = {
        {e.Option12, 2}, {e.Option15, 16}, {e.Option18, 128}};
    for (const auto& [option, step] : levels) {
        option->setValue(true);
        EXPECT_EQ(e.ColourLevelStep(), step);
    }
}

TEST_F(Settings, TheGrayFilterReadsTheValueRangeSlidersWhenItRuns) {
    ImageEditorWindow& e = editor();
    e.WorkImage.LoadPictureBlt(filled(970, 670, PictureBox::RGB(200, 200, 20)));
    // The second, smaller picture covers only the top left corner, leaving the first one's colour
    // at (20, 20). One run of the filter thus meets both a dark and a bright colour.
    e.WorkImage.LoadPictureBlt(filled(10, 10, PictureBox::RGB(30, 60, 0)));
    // Lowers the limit from its start of 256. The dark colour has the mean (30 + 60 + 0) / 3 = 30
    // and falls below 100; the bright one has (200 + 200 + 20) / 3 = 140 and stays outside.
    e.HScroll14->setValue(100);
    e.ImageFilter->GrayScale(e.WorkImage);
    const QImage w = workImage();
    EXPECT_EQ(w.pixel(0, 0), qRgb(30, 30, 30)) << "the darker pixels turn gray";
    EXPECT_EQ(w.pixel(20, 20), qRgb(200, 200, 20)) << "the others keep their colour";
}

// ---- The palette strip

TEST_F(Settings, ALeftPickOnTheGrayRampSetsRedGreenAndBlueAlike) {
    ImageEditorWindow& e = editor();
    e.Picture11->mouseMoveAt(1, 0, 5, 300);
    // The expected colour is read back from the strip, so the test does not depend on which shade
    // the ramp has at this height. Red is the low byte, hence the mask with 0xFF.
    const int c = e.Picture11->pixel(5, 300);
    EXPECT_EQ(program().currentColour, c);
    EXPECT_EQ(e.Picture3->BackColor(), c);
    EXPECT_EQ(e.HScroll2->Value(), c & 0xFF);
    EXPECT_EQ(e.HScroll3->Value(), e.HScroll2->Value());
    EXPECT_EQ(e.HScroll4->Value(), e.HScroll2->Value());
    EXPECT_EQ(e.Picture1->ForeColor(), c);
    EXPECT_EQ(e.Label12->Caption(), IntText(c));
    EXPECT_EQ(e.Label16->Caption(), IntText(c & 0xFF));
}

TEST_F(Settings, ALeftPickOverTheTopOfTheSpectrumPicksANearRed) {
    ImageEditorWindow& e = editor();
    e.Picture11->mouseMoveAt(1, 0, 50, 0);
    // A loose bound, as the exact shade is not fixed here. Green and blue started at 150, so their
    // zeros show that the pick really set them.
    EXPECT_GT(e.HScroll2->Value(), 60);
    EXPECT_EQ(e.HScroll3->Value(), 0);
    EXPECT_EQ(e.HScroll4->Value(), 0);
    EXPECT_EQ(e.ChosenColour(), e.Picture11->pixel(50, 0));
}

TEST_F(Settings, PicksSetTheSizesFromTheHeightOnTheStrip) {
    ImageEditorWindow& e = editor();
    // The height is taken as the size: y = 300 moves HScroll5 to 300, and that slider's change
    // then sets the pen and the outline.
    e.Picture11->mouseMoveAt(2, 0, 30, 300);
    EXPECT_EQ(e.HScroll5->Value(), 300);
    EXPECT_EQ(e.Picture1->DrawWidth(), 300);
    EXPECT_EQ(e.Shape2->Width(), 300);
    EXPECT_EQ(e.HScroll2->Value(), 150) << "a right pick leaves the colour";
    // No button is held; the 4 in the second argument is what directs this pick to HScroll1. Its
    // range is 1 to 600, so heights of 650 and -5 end at 600 and 1.
    e.Picture11->mouseMoveAt(0, 4, 30, 650);
    EXPECT_EQ(e.HScroll1->Value(), 600) << "held at the slider's end";
    e.Picture11->mouseMoveAt(0, 4, 30, -5);
    EXPECT_EQ(e.HScroll1->Value(), 1) << "raised to 1";
    e.Picture11->mouseMoveAt(0, 0, 30, 100);
    EXPECT_EQ(e.HScroll1->Value(), 1) << "a plain move changes no setting";
    EXPECT_EQ(e.HScroll5->Value(), 300);
}

TEST_F(Settings, APickOffTheBitmapReadsTheBackColourAndOffTheStripOne) {
    ImageEditorWindow& e = editor();
    e.Picture11->mouseMoveAt(0, 0, 10, 670);
    EXPECT_EQ(program().currentColour, 0);
    e.Picture11->mouseMoveAt(1, 0, 100, 10);
    EXPECT_EQ(program().currentColour, 1);
    // The value 1 is split like any picked colour: its low byte gives red 1, and green and blue
    // become 0.
    EXPECT_EQ(e.HScroll2->Value(), 1);
    EXPECT_EQ(e.HScroll3->Value(), 0);
    EXPECT_EQ(e.HScroll4->Value(), 0);
}

// ---- The base colours

TEST_F(Settings, ABaseColourFillsTheWholePictureAndLeavesTheViewAndWorkImage) {
    ImageEditorWindow& e = editor();
    e.Picture5->setImage(filled(50, 40, PictureBox::RGB(9, 9, 9)));
    // A white pixel outside the 50 by 40 picture, so the fill has to cover drawn content as well
    // as the loaded picture.
    e.Picture5->setPixel(600, 600, 0xFFFFFF);
    e.HScroll2->setValue(0);
    e.HScroll3->setValue(0);
    e.HScroll4->setValue(255);
    menu("set2");
    const int blue = PictureBox::RGB(0, 0, 255);
    EXPECT_TRUE(e.Picture5->canvas().loadedPicture().isNull());
    // One point inside the former picture, the white pixel, and the far corner of the 970 by 670
    // area.
    for (const QPoint p : {QPoint(0, 0), QPoint(600, 600), QPoint(969, 669)})
        EXPECT_EQ(e.Picture5->pixel(p.x(), p.y()), blue);
    EXPECT_EQ(e.Picture5->BackColor(), blue);
    EXPECT_TRUE(e.Picture5->isHidden() == false && e.Picture1->isHidden() == false) << "the view stays";
    EXPECT_EQ(e.Picture1->pixel(0, 0), 0);

    // Marks a point first, so that finding blue there proves set1 painted over existing drawing.
    e.Picture1->setPixel(3, 3, 0xFFFFFF);
    menu("set1");
    EXPECT_EQ(e.Picture1->pixel(3, 3), blue);
    EXPECT_EQ(e.Picture1->pixel(969, 669), blue);
    EXPECT_EQ(workImage().pixel(3, 3), qRgb(0, 0, 0)) << "WorkImage is not reloaded";
    // A resize keeps the one colour.
    e.Option3->setValue(true);
    EXPECT_EQ(e.Picture1->pixel(500, 500), blue);
}

TEST_F(Settings, TheBaseColourBeforeAnyColourChangeIsTheStartGray) {
    ImageEditorWindow& e = editor();
    // No slider has been moved, so the fill uses the start colour and not the 150, 150, 150 at
    // which the sliders stand.
    menu("set2");
    EXPECT_EQ(e.Picture5->pixel(10, 10), Start);
}

}  // namespace

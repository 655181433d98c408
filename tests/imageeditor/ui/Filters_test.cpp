// The image editor's filter menu and "Regular" Perlin noise: which filter each entry runs, where it
// shows the result, the dialog flows, and filters building on each other through WorkImage.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/RandomSource.h"
#include "imageeditor/PerlinWalk.h"
#include "imageeditor/ui/EditorFixture.h"
#include "imageeditor/ui/ScriptedFilterDialogs.h"

using namespace vx;
using namespace vxtest;

namespace {

// An accepted custom kernel of side n whose cells are 10 x column + row offsets, and its weight.
CustomFilterOutcome acceptedKernel(int n, int weight) {
    CustomFilterOutcome o;
    // Both flags matter: the editor takes the kernel when the dialog was not cancelled and OK
    // accepted it. ACancelledOrUnacceptedCustomFilterChangesNothing covers the other combinations.
    o.Cancelled = false;
    o.Accepted = true;
    o.ImageProcess = std::make_shared<cImageProcessDIB>(program().rng);
    o.ImageProcess->setFilterArraySize(n);
    o.ImageProcess->setFilterWeight(weight);
    // Cells are counted from the centre, so a side of 5 runs from -2 to 2 by integer division. The
    // values differ from cell to cell and show a swap of the indices: (1, -1) holds 9 but (-1, 1)
    // holds -9.
    for (int i = -(n / 2); i <= n / 2; ++i)
        for (int j = -(n / 2); j <= n / 2; ++j) o.ImageProcess->setFilterValue(i, j, 10 * i + j);
    return o;
}

// Cancelled is cleared here so that the answer counts as an accepted dialog whatever the settings
// start with.
AddNoiseSettings noiseAnswer(bool random, int percent) {
    AddNoiseSettings s;
    s.Cancelled = false;
    s.Random = random;
    s.Percentage = percent;
    return s;
}

struct Filters : EditorFixture {
    // The editor keeps a pointer to this object. The base TearDown closes the editor while the
    // fixture's members still exist, so the pointer does not outlive its target.
    ScriptedFilterDialogs dialogs;

    void SetUp() override {
        // The base set-up must come first: it closes the editor and resets the program, so dialogs
        // handed over earlier would go to a window that is then discarded.
        EditorFixture::SetUp();
        editor().setFilterDialogs(&dialogs);
    }

    // The top-left w x h of a picture's image.
    static QImage topLeft(PictureBox* p, const QImage& like) {
        // The picture boxes are larger than the small test bitmaps, so just the part that
        // WorkImage covers is compared.
        return p->image().copy(0, 0, like.width(), like.height());
    }
};

TEST_F(Filters, EveryEntryRunsItsFilterAndShowsItsPicture) {
    // Two entry names run crosswise to their filters: sharpenmoreit sets FilterSharpen and
    // sharptenit sets FilterSharpenMore. Their menu captions agree with the filters, not with the
    // names.
    const struct {
        const char* entry;
        int32_t type;  // the filter type the entry leaves set; 0: the type it found stays
        bool background;
    } entries[] = {
        {"customit", FilterCustom, false},
        {"greyit", 0, false},
        {"sharpenmoreit", FilterSharpen, false},
        {"sharptenit", FilterSharpenMore, false},
        {"unsharpen", FilterUnsharpen, false},
        {"lightenit", 0, true},
        {"darkenit", 0, true},
        {"negatory", 0, true},
        {"blackwhite", 0, true},
        {"colorizeit", 0, true},
        {"emobossit", FilterEmboss, false},
        {"Softenit", FilterSoften, false},
        {"SoftenMoreit", FilterSoftenMore, false},
        {"blur2", FilterBlur, false},
        {"blurmore", FilterBlurMore, false},
        {"maxi", FilterMaximum, false},
        {"minimun", FilterMinimum, false},
        {"medianit", FilterMedian, false},
        {"noisie", 0, false},
        {"colnoise", 0, false},
    };
    ImageEditorWindow& e = editor();
    // A picture of one colour would not do: a median filter, for one, would leave it as it was and
    // the check that WorkImage changed would fail.
    const QImage picture = pattern(40, 30);
    // The view switch names the background while the foreground lies on top: no entry moves either.
    e.HScroll35->setValue(2);
    e.Picture1->show();
    for (const auto& c : entries) {
        SCOPED_TRACE(c.entry);
        // Both answers are laid out afresh for each entry, although just customit, noisie and
        // colnoise ask for one. Assigning replaces whatever the entry before left unused.
        dialogs.custom = {acceptedKernel(3, 1)};
        dialogs.noise = {noiseAnswer(false, 20)};
        setWorkImage(picture);
        // Starting from FilterNone separates the entries that set a type from those that leave it
        // alone; otherwise the type of the entry before would still be there.
        e.ImageFilter->setFilterType(FilterNone);
        // The two pictures get different plain colours, so that a result shown in the wrong one is
        // noticed, and the foreground is copied to prove that background entries leave it alone.
        e.Picture1->image().fill(qRgb(1, 2, 3));
        const QImage foreground = e.Picture1->image().copy();
        e.Picture5->image().fill(qRgb(4, 5, 6));
        // Both are shown first, so the hidden one must have been hidden by the entry itself.
        e.Picture1->show();
        e.Picture5->show();

        menu(c.entry);
        EXPECT_EQ(e.ImageFilter->FilterType(), c.type ? c.type : int32_t(FilterNone));
        PictureBox* shown = c.background ? e.Picture5 : e.Picture1;
        PictureBox* other = c.background ? e.Picture1 : e.Picture5;
        EXPECT_FALSE(shown->isHidden());
        EXPECT_TRUE(other->isHidden());
        EXPECT_EQ(topLeft(shown, picture), workImage()) << "the filtered WorkImage is shown";
        EXPECT_NE(workImage(), picture) << "the filter changed WorkImage";
        if (c.background) {
            EXPECT_EQ(e.Picture1->image(), foreground);
        }
        EXPECT_EQ(e.HScroll35->Value(), 2);
        EXPECT_EQ(e.Label32->Caption(), "Background");
        EXPECT_TRUE(fake.messages.shown.empty());
    }
    // One question each from customit, noisie and colnoise; the other seventeen entries run
    // without a dialog.
    EXPECT_EQ(dialogs.asked, 3);
    EXPECT_EQ(dialogs.owner, &e);
}

TEST_F(Filters, FiltersBuildOnEachOtherThroughWorkImage) {
    ImageEditorWindow& e = editor();
    const QImage picture = pattern(12, 9);
    setWorkImage(picture);
    cDIBSection twice, buffer;
    ASSERT_TRUE(twice.Create(12, 9));
    ASSERT_TRUE(buffer.Create(12, 9));
    twice.LoadPictureBlt(picture);
    cImageProcessDIB reference(program().rng);
    reference.setFilterType(FilterBlur);
    // ProcessImage leaves its result in the first bitmap, so the second call blurs the blurred
    // picture. That is what two menu clicks must do by way of WorkImage, and the comparison fails
    // if the second click starts from the unfiltered picture.
    reference.ProcessImage(twice, buffer);
    reference.ProcessImage(twice, buffer);
    QImage expected(12, 9, QImage::Format_RGB32);
    twice.PaintPicture(expected);

    menu("blur2");
    menu("blur2");
    EXPECT_EQ(workImage(), expected);
    EXPECT_EQ(topLeft(e.Picture1, picture), expected);

    // "negative" twice shows the copy as it was before the first.
    menu("negatory");
    // Inverting turns each channel c into 255 - c, and doing it again gives 255 - (255 - c) = c,
    // so the second click has to restore the blurred picture exactly.
    QImage inverted = expected;
    inverted.invertPixels();
    EXPECT_EQ(topLeft(e.Picture5, picture), inverted);
    menu("negatory");
    EXPECT_EQ(topLeft(e.Picture5, picture), expected);
    EXPECT_FALSE(e.Picture5->isHidden());
}

TEST_F(Filters, LightenDarkenAndColorizeUseTheirFixedAmountsAndTheSlidersHue) {
    ImageEditorWindow& e = editor();
    // Makes a picture one pixel high from a list of colours. That is enough here, since the
    // expected colour of each pixel depends on that pixel and the sliders, not on its neighbours.
    const auto row = [](std::initializer_list<QRgb> pixels) {
        QImage img(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
        int x = 0;
        for (const QRgb c : pixels) img.setPixel(x++, 0, c);
        return img;
    };
    struct Case {
        const char* entry;
        int red, green, blue;  // the colour sliders
        QImage before, after;
    };
    // Darkening drops the fraction: 100 * 240 / 255 is 94.1 and gives 94, while 17 gives exactly
    // 16. Colorizing replaces the hue and keeps saturation and lightness, so green 128 becomes red
    // 128, and gray 90, which has no saturation, stays gray.
    const Case cases[] = {
        // Lightness times 1.2: gray 100 becomes 120, white stays white.
        {"lightenit", 150, 150, 150, row({qRgb(100, 100, 100), qRgb(255, 255, 255), qRgb(0, 0, 0)}),
         row({qRgb(120, 120, 120), qRgb(255, 255, 255), qRgb(0, 0, 0)})},
        // Every byte times 240 \ 255.
        {"darkenit", 150, 150, 150, row({qRgb(100, 100, 100), qRgb(255, 255, 255), qRgb(255, 0, 17)}),
         row({qRgb(94, 94, 94), qRgb(240, 240, 240), qRgb(240, 0, 16)})},
        // Equal sliders are a gray of saturation 0 and hue 0: every colour takes the hue of red.
        {"colorizeit", 150, 150, 150, row({qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(90, 90, 90)}),
         row({qRgb(255, 0, 0), qRgb(128, 0, 0), qRgb(90, 90, 90)})},
        // Pure green sliders: hue 2.
        {"colorizeit", 0, 255, 0, row({qRgb(0, 0, 255), qRgb(128, 0, 0), qRgb(90, 90, 90)}),
         row({qRgb(0, 255, 0), qRgb(0, 128, 0), qRgb(90, 90, 90)})},
    };
    for (const Case& c : cases) {
        // The green value is part of the trace because colorizeit occurs twice, once with 150 and
        // once with 255.
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.green));
        // The cases share one editor, so the three sliders are set each time; a colorize case
        // would otherwise use the hue of the case before it.
        e.HScroll2->setValue(c.red);
        e.HScroll3->setValue(c.green);
        e.HScroll4->setValue(c.blue);
        setWorkImage(c.before);
        menu(c.entry);
        EXPECT_EQ(workImage(), c.after);
        EXPECT_EQ(topLeft(e.Picture5, c.after), c.after);
    }
}

TEST_F(Filters, NoiseTakesTheDialogsChoiceAndAmount) {
    ImageEditorWindow& e = editor();
    // Noise of 0 percent changes no channel: the gray entry leaves each pixel the gray of its
    // channels, the colour entry leaves it as it was.
    const QImage colour = filled(6, 4, PictureBox::RGB(200, 100, 0));
    setWorkImage(colour);
    dialogs.noise = {noiseAnswer(false, 0)};
    menu("noisie");
    // The gray is the average of the channels: (200 + 100 + 0) / 3 = 100.
    EXPECT_EQ(workImage(), filled(6, 4, PictureBox::RGB(100, 100, 100)));

    setWorkImage(colour);
    dialogs.noise = {noiseAnswer(false, 0)};
    menu("colnoise");
    EXPECT_EQ(workImage(), colour);

    // A closed dialog changes nothing.
    e.Picture1->image().fill(qRgb(9, 9, 9));
    const QImage foreground = e.Picture1->image().copy();
    // No answer is laid out for this loop and the two above were used by their own menu calls, so
    // both entries meet a dialog that was closed.
    for (const char* entry : {"noisie", "colnoise"}) {
        setWorkImage(colour);
        menu(entry);
        EXPECT_EQ(workImage(), colour) << entry;
        EXPECT_EQ(e.Picture1->image(), foreground) << entry;
    }
}

TEST_F(Filters, TheCustomKernelIsCopiedIntactAndRunsOnWorkImage) {
    ImageEditorWindow& e = editor();
    const CustomFilterOutcome five = acceptedKernel(5, 7);
    // The copy has to carry type, side, weight and cells together. Side 5 differs from the
    // editor's starting side of 3, so a side left behind is noticed.
    e.LoadCustomFilter(*five.ImageProcess);
    EXPECT_EQ(e.ImageFilter->FilterType(), FilterCustom);
    EXPECT_EQ(e.ImageFilter->FilterArraySize(), 5);
    EXPECT_EQ(e.ImageFilter->FilterWeight(), 7);
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j)
            EXPECT_EQ(e.ImageFilter->FilterValue(i, j), 10 * i + j) << i << "," << j;

    // Through the menu: the result is that kernel's convolution of WorkImage.
    const QImage picture = pattern(20, 16);
    setWorkImage(picture);
    // A smaller kernel follows the one of side 5, which shows that the menu replaces the earlier
    // side as well as the cells.
    const CustomFilterOutcome three = acceptedKernel(3, 9);
    dialogs.custom = {three};
    cDIBSection expected, buffer;
    ASSERT_TRUE(expected.Create(20, 16));
    ASSERT_TRUE(buffer.Create(20, 16));
    expected.LoadPictureBlt(picture);
    // acceptedKernel leaves the type unset, so the reference run must choose the custom filter
    // itself; in the editor, LoadCustomFilter does this.
    three.ImageProcess->setFilterType(FilterCustom);
    three.ImageProcess->ProcessImage(expected, buffer);
    QImage shown(20, 16, QImage::Format_RGB32);
    expected.PaintPicture(shown);
    menu("customit");
    EXPECT_EQ(workImage(), shown);
    EXPECT_EQ(e.ImageFilter->FilterArraySize(), 3);
}

TEST_F(Filters, ACancelledOrUnacceptedCustomFilterChangesNothing) {
    ImageEditorWindow& e = editor();
    CustomFilterOutcome refusedThenClosed;
    refusedThenClosed.Cancelled = false;  // OK refused the grid, then the close box
    CustomFilterOutcome savedThenClosed = acceptedKernel(3, 1);
    savedThenClosed.Accepted = false;  // a kernel was made but OK did not take it
    // The three answers are a plain cancel, an OK without a kernel, and a kernel that OK did not
    // take. The last two have Cancelled false, so testing that flag alone would let them through.
    const CustomFilterOutcome cases[] = {CustomFilterOutcome{}, refusedThenClosed, savedThenClosed};
    const QImage picture = pattern(10, 10);
    for (const CustomFilterOutcome& answer : cases) {
        setWorkImage(picture);
        // FilterBlur serves as a marker: a kernel taken by mistake would leave FilterCustom here.
        e.ImageFilter->setFilterType(FilterBlur);
        e.Picture1->image().fill(qRgb(7, 7, 7));
        const QImage foreground = e.Picture1->image().copy();
        const QImage background = e.Picture5->image().copy();
        dialogs.custom = {answer};
        menu("customit");
        EXPECT_EQ(workImage(), picture);
        EXPECT_EQ(e.Picture1->image(), foreground);
        EXPECT_EQ(e.Picture5->image(), background);
        EXPECT_EQ(e.ImageFilter->FilterType(), FilterBlur);
        EXPECT_EQ(e.ImageFilter->FilterArraySize(), 3);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(Filters, RegularFillsWorkImageWithThePanelsNoiseAndShowsTheForeground) {
    ImageEditorWindow& e = editor();
    ScriptedRandomSource rng;
    // The source is a local object while the editor lives on until TearDown, so the pointer is
    // taken back at the end of the test.
    e.setRandomSource(&rng);
    e.hscOctaves->setValue(4);
    e.hscScale->setValue(64);
    EXPECT_EQ(e.lblOctaves->Caption(), "Octaves: 4");
    // The limit doubles with each octave step: slider 1 gives 1, as after loading, and slider 4
    // gives 2 * 2 * 2 = 8.
    EXPECT_EQ(e.NoiseOctaveLimit, 8);
    EXPECT_EQ(e.lblScale->Caption(), "Scale: 64");
    EXPECT_EQ(e.NoiseScale, 64.0);
    // The noise run below uses 3, not the 64 that was set to check the label.
    e.hscScale->setValue(3);
    e.chkAbsolute->setValue(1);
    EXPECT_TRUE(e.NoiseAbsolute);
    e.HScroll35->setValue(2);  // the background on view

    e.Command2->press();
    EXPECT_EQ(rng.clockReseeds, 1);
    EXPECT_EQ(e.ProgressBar1->Max(), 4098);
    EXPECT_EQ(e.ProgressBar1->Value(), 969) << "after every column but the last";
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Picture5->isHidden());
    EXPECT_EQ(e.Label32->Caption(), "Background");

    cDIBSection expected;
    ASSERT_TRUE(expected.Create(970, 670));
    PerlinWalkSettings s;
    s.scale = 3;
    s.octaveLimit = 8;
    s.absolute = true;
    ScriptedRandomSource unused;
    // The reference walk reads the editor's own PerlinNoise, so both pictures come from the same
    // noise, and the panel's choices are written out as settings. It gets a source of its own,
    // apart from the one whose reseeds were counted.
    PerlinNoiseWalk(expected, *e.PerlinNoise, s, unused, {});
    QImage picture(970, 670, QImage::Format_RGB32);
    expected.PaintPicture(picture);
    EXPECT_EQ(workImage(), picture);
    EXPECT_EQ(e.Picture1->image(), picture);
    e.setRandomSource(nullptr);
}

}  // namespace

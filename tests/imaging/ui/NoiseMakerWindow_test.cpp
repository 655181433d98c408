// The Noise maker window: its controls, its picture at the load settings and in absolute mode, and
// "&Go" putting the picture into the view window.
#include "imaging/ui/NoiseMakerWindow.h"

#include <gtest/gtest.h>

#include "core/Command.h"
#include "core/Errors.h"
#include "model/ui/ModelWindowFixture.h"
#include "view/ui/ViewWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

struct NoiseMaker : ModelWindowFixture {
    void TearDown() override {
        // The window is unloaded first, while the base fixture is still in place.
        unloadForm<NoiseMakerWindow>();
        ModelWindowFixture::TearDown();
    }
    // Reads the first of the pixel's three bytes. The accessor takes a byte offset within the row,
    // hence 3 * column.
    static int byteAt(const NoiseMakerWindow& w, int column, int row) {
        return w.Picture.DIBSectionBitsPtr()(3 * column, row);
    }
    static int largest(const NoiseMakerWindow& w) {
        int most = 0;
        const ConstDibBits bits = w.Picture.DIBSectionBitsPtr();
        for (int r = 0; r < bits.rows(); ++r)
            for (int c = 0; c < 3 * w.Picture.Width(); ++c) most = std::max<int>(most, bits(c, r));
        return most;
    }
};

TEST_F(NoiseMaker, LoadsItsDesignSettingsAndA640PictureAndResizesWithTheSliders) {
    NoiseMakerWindow& w = form<NoiseMakerWindow>();
    EXPECT_EQ(w.Caption(), "Noise maker");
    EXPECT_EQ(w.Picture.Width(), 640);
    EXPECT_EQ(w.Picture.Height(), 640);
    // The sliders start at 600 although the first picture is 640 x 640; the two agree only after a
    // slider has moved.
    EXPECT_EQ(w.Text1->Text(), "600");
    EXPECT_EQ(w.lblOctaves->Caption(), "Octaves: 1");
    EXPECT_EQ(w.lblScale->Caption(), "Scale: 1");
    EXPECT_EQ(w.Depth, 0.01);
    EXPECT_TRUE(w.Command1->isHidden());
    w.hscOctaves->setValue(4);
    EXPECT_EQ(w.OctaveLimit, 8);
    w.HScroll2->setValue(300);
    EXPECT_EQ(w.Text2->Text(), "300");
    EXPECT_EQ(w.Picture.Width(), 300);
    // Moving the width slider builds the picture from both sliders, so the height drops from 640
    // to 600 as well.
    EXPECT_EQ(w.Picture.Height(), 600);
}

// Without the memory for a new picture a size slider changes nothing and fails with the
// out-of-memory error, and the window does not open; the next opening makes it whole.
TEST_F(NoiseMaker, ASizeOrAnOpeningWithoutMemoryChangesNothing) {
    NoiseMakerWindow& w = form<NoiseMakerWindow>();
    // 0 makes the next allocation fail and -1 ends that. It is switched back right after the
    // command so that the later steps can allocate again.
    cDIBSection::FailAllocationsAfter(0);
    // runCommand() turns the error into a false result and keeps its number for
    // lastCommandFailure().
    const bool ran = runCommand([&w] { w.HScroll2->setValue(300); });
    cDIBSection::FailAllocationsAfter(-1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(lastCommandFailure().number, ErrOutOfMemory);
    EXPECT_EQ(w.HScroll2->Value(), 600);
    EXPECT_EQ(w.Text2->Text(), "600");
    EXPECT_EQ(w.Picture.Width(), 640);
    EXPECT_EQ(w.Picture.Height(), 640);
    // The same move now succeeds, which shows that the failed one left the window usable.
    w.HScroll2->setValue(300);
    EXPECT_EQ(w.Picture.Width(), 300);

    unloadForm<NoiseMakerWindow>();
    cDIBSection::FailAllocationsAfter(0);
    EXPECT_FALSE(runCommand([] { form<NoiseMakerWindow>(); }));
    cDIBSection::FailAllocationsAfter(-1);
    EXPECT_FALSE(isOpen<NoiseMakerWindow>());
    EXPECT_EQ(form<NoiseMakerWindow>().Picture.Width(), 640);
}

TEST_F(NoiseMaker, GoDrawsTheNoiseAndPutsItIntoTheView) {
    NoiseMakerWindow& w = form<NoiseMakerWindow>();
    w.cmdAnimate->press();
    // Pixel (320, 320) is the middle of the picture, and noise of 0 is drawn as mid grey. In
    // absolute mode 0 is drawn as black, so the same pixel is 0 further down.
    EXPECT_EQ(byteAt(w, 320, 320), 128) << "the noise is 0 at X = Y = 0";
    ViewWindow& view = form<ViewWindow>();
    QImage picture(640, 640, QImage::Format_RGB32);
    w.Picture.PaintPicture(picture);
    // Only the top left 640 x 640 is compared. The expected image is painted in RGB32 because
    // QImage equality also takes in the format.
    EXPECT_EQ(view.Picture1->image().copy(0, 0, 640, 640), picture);
    EXPECT_EQ(view.backgroundPicture(), view.Picture1->image());
    EXPECT_EQ(view.grayPicture(), view.Picture1->image());

    w.chkAbsolute->setValue(1);
    w.cmdAnimate->press();
    EXPECT_EQ(byteAt(w, 320, 320), 0);
    // One octave stays below the limit, so the 255 found later comes from adding octaves.
    EXPECT_LT(largest(w), 255);

    w.hscOctaves->setValue(6);
    w.hscScale->setValue(16);
    w.cmdAnimate->press();
    EXPECT_EQ(largest(w), 255) << "sums above 1 are held at 255";
}

}  // namespace

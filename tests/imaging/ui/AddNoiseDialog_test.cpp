// The Add Noise dialog, driven through its controls.
#include "imaging/ui/AddNoiseDialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>

#include "imaging/ui/DialogFixture.h"

using namespace vx;
using namespace vxtest;

namespace {
struct AddNoiseDialogTest : DialogFixture {
    static AddNoiseDialog& dialog() { return form<AddNoiseDialog>(); }
};
}  // namespace

TEST_F(AddNoiseDialogTest, OkAtOnceGivesTheStartSettings) {
    AddNoiseDialog& d = dialog();
    EXPECT_EQ(d.Caption(), "Add Noise");
    EXPECT_TRUE(d.optType[0]->Value());
    EXPECT_EQ(d.optType[0]->objectName(), "optType(0)");
    EXPECT_EQ(d.txtAmount->Text(), "20");
    // Cancelled starts out true and only OK clears it here, so closing the window any other way
    // needs no extra step to count as cancelling.
    EXPECT_TRUE(d.Cancelled());
    // The dialog hasn't been shown, so isVisibleTo asks whether the button would appear once its
    // parent does.
    EXPECT_FALSE(d.cmdCancel->isVisibleTo(&d));
    // Fetch the settings before pressing OK, because the press closes the dialog. The held object
    // still receives the result: Cancelled reads false through it afterwards.
    const auto settings = d.Settings();
    d.cmdOK->press();
    EXPECT_FALSE(isOpen<AddNoiseDialog>());
    EXPECT_FALSE(settings->Cancelled);
    EXPECT_FALSE(settings->Random);
    EXPECT_EQ(settings->Percentage, 20);
}

TEST_F(AddNoiseDialogTest, TheLastChosenOptionDecidesRandom) {
    AddNoiseDialog& d = dialog();
    d.show();
    // A click on the button's circle.
    QTest::mouseClick(d.optType[1], Qt::LeftButton, {}, QPoint(6, d.optType[1]->height() / 2));
    EXPECT_TRUE(d.Random());
    QTest::mouseClick(d.optType[0], Qt::LeftButton, {}, QPoint(6, d.optType[0]->height() / 2));
    EXPECT_FALSE(d.Random());
    // Setting the value from code must switch Random just as a click does.
    d.optType[1]->setValue(true);
    const auto settings = d.Settings();
    d.cmdOK->press();
    EXPECT_TRUE(settings->Random);
}

TEST_F(AddNoiseDialogTest, TheAmountIsReadLenientlyAndRoundedHalfToEven) {
    struct Case {
        const char* typed;
        int32_t percentage;
    };
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Text that isn't a
    // number counts as 0, percentages above 100 or below 0 are kept, and huge values stop at the
    // int32_t limits.
    for (const Case& c :
         {Case{"250", 250}, Case{"0", 0}, Case{"12.5", 12}, Case{"13.5", 14}, Case{"abc", 0}, Case{"", 0},
          Case{"-7", -7}, Case{"1e12", 2147483647}, Case{"-1e12", -2147483647 - 1}}) {
        AddNoiseDialog& d = dialog();
        d.show();
        // With the start text selected, the first key typed replaces it instead of adding to "20".
        d.txtAmount->selectAll();
        QTest::keyClicks(d.txtAmount, c.typed);
        // An empty string sends no keys, so Backspace has to delete the selected text.
        if (*c.typed == '\0') QTest::keyClick(d.txtAmount, Qt::Key_Backspace);
        EXPECT_EQ(d.txtAmount->Text(), c.typed);
        const auto settings = d.Settings();
        QTest::keyClick(d.txtAmount, Qt::Key_Return);  // Enter presses OK
        EXPECT_FALSE(isOpen<AddNoiseDialog>()) << c.typed;
        EXPECT_EQ(settings->Percentage, c.percentage) << c.typed;
        EXPECT_FALSE(settings->Cancelled);
        closeWindows();
    }
}

TEST_F(AddNoiseDialogTest, TheCloseBoxLeavesItCancelledAndEscDoesNothing) {
    AddNoiseDialog& d = dialog();
    d.show();
    // QDialog normally rejects on Escape, so staying open is behaviour this dialog has to provide
    // itself.
    QTest::keyClick(d.txtAmount, Qt::Key_Escape);
    EXPECT_TRUE(isOpen<AddNoiseDialog>());
    const auto settings = d.Settings();
    d.close();
    EXPECT_FALSE(isOpen<AddNoiseDialog>());
    EXPECT_TRUE(settings->Cancelled);
}

TEST_F(AddNoiseDialogTest, AskShowsANewDialogModallyAndReturnsItsSettings) {
    dialog().txtAmount->setText("99");  // an open dialog is replaced by a new one
    // Ask blocks until its dialog closes, so the steps are queued beforehand and run from the
    // modal event loop. Without them the test would wait forever.
    QTimer::singleShot(0, [] {
        AddNoiseDialog& d = form<AddNoiseDialog>();
        EXPECT_TRUE(d.isModal());
        // The start value shows that the 99 typed into the earlier dialog wasn't carried over.
        EXPECT_EQ(d.txtAmount->Text(), "20");
        d.optType[1]->setValue(true);
        d.txtAmount->setText("35");
        d.cmdOK->press();
    });
    const AddNoiseSettings s = AddNoiseDialog::Ask(nullptr);
    EXPECT_FALSE(s.Cancelled);
    EXPECT_TRUE(s.Random);
    EXPECT_EQ(s.Percentage, 35);
    EXPECT_FALSE(isOpen<AddNoiseDialog>());

    // Closing without OK makes Ask return with Cancelled still true.
    QTimer::singleShot(0, [] { form<AddNoiseDialog>().close(); });
    EXPECT_TRUE(AddNoiseDialog::Ask(nullptr).Cancelled);
}

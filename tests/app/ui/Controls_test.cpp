/*
 * Drives the UI controls through property calls from code and through simulated Qt input, and
 * counts how often their handlers run. Each control is a child of a local or fixture QWidget,
 * which deletes it when the test ends. A refused value is checked in two ways: called directly,
 * the setter throws CommandError; inside runCommand() the same refusal ends the lambda, gives
 * false and is kept for lastCommandFailure(). A QApplication must exist before any test here
 * builds its widgets.
 */
#include "app/ui/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "app/Command.h"
#include "app/Errors.h"

using namespace vx;

namespace {

// The test framework builds a new fixture for each test, so runs starts at zero every time and
// bars never share a host.
struct ScrollFixture : ::testing::Test {
    QWidget host;
    int runs = 0;
    HScrollBar* bar(int min, int max, int value) {
        auto* b = new HScrollBar(&host, "HScroll1", min, max, value);
        // Attached after construction, so the count covers only what a test does to the finished
        // bar, not the setting of its initial value.
        b->onChange = [this] { ++runs; };
        return b;
    }
};

}  // namespace

TEST_F(ScrollFixture, SettingTheSameValueRunsNothing) {
    auto* b = bar(0, 100, 40);
    b->setValue(40);
    EXPECT_EQ(runs, 0);
    b->setValue(41);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(b->Value(), 41);
}

TEST_F(ScrollFixture, OutOfRangeValueIsRefusedAndEndsTheCommandKeepingEarlierChanges) {
    auto* b = bar(0, 100, 40);
    std::vector<int> done;
    // Nothing is rolled back: 50 was stored and its handler ran before 101 was refused, so the
    // value stays 50, runs is 1 and the second push_back is never reached.
    const bool ok = runCommand([&] {
        b->setValue(50);
        done.push_back(1);
        b->setValue(101);  // refused: the command ends here
        done.push_back(2);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lastCommandFailure().number, ErrInvalidProperty);
    EXPECT_EQ(done, std::vector<int>{1});
    EXPECT_EQ(b->Value(), 50);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScrollFixture, LoweringTheMaximumBelowTheValueMovesItAndRunsTheHandlerOnce) {
    auto* b = bar(0, 7700, 7700);
    b->setMax(40);
    EXPECT_EQ(b->Value(), 40);
    EXPECT_EQ(runs, 1);
    b->setMax(100);  // value stays inside: nothing runs
    EXPECT_EQ(b->Value(), 40);
    EXPECT_EQ(runs, 1);
    b->setMin(60);  // raising the minimum above the value moves it too
    EXPECT_EQ(b->Value(), 60);
    EXPECT_EQ(runs, 2);
    // The range now runs from 200 down to 100. The old value 60 lies outside it, and although 100
    // is the nearer end, the value goes to 200.
    b->setMin(200);  // a minimum past the maximum reverses the bar; the value follows the minimum
    EXPECT_EQ(b->Value(), 200);
    EXPECT_EQ(runs, 3);
}

TEST_F(ScrollFixture, ReversedRangeAcceptsValuesBetweenItsEnds) {
    auto* b = bar(3200, -3200, -400);
    struct Case {
        int value;
        bool accepted;
    };
    for (const Case& c :
         {Case{3200, true}, Case{-3200, true}, Case{0, true}, Case{3201, false}, Case{-3201, false}}) {
        // runCommand() turns a refusal into false, so the loop can go on to the next case instead
        // of leaving the test by an exception.
        const bool ok = runCommand([&] { b->setValue(c.value); });
        EXPECT_EQ(ok, c.accepted) << c.value;
        if (c.accepted) {
            EXPECT_EQ(b->Value(), c.value);
        }
    }
    // The Min end stands at the top or left of the shown bar.
    b->setValue(3200);
    // The cast reads Qt's own position, which differs from Value(): it counts up from the Min end.
    // With Min 3200, value 3200 gives 0 and value -3200 gives 3200 + 3200 = 6400.
    EXPECT_EQ(static_cast<QScrollBar*>(b)->value(), 0);
    b->setValue(-3200);
    EXPECT_EQ(static_cast<QScrollBar*>(b)->value(), 6400);
}

TEST_F(ScrollFixture, SixteenBitOverflowFails) {
    auto* b = bar(0, 100, 0);
    // 40000 is above 32767, the largest signed 16-bit number. The refusal must come before
    // anything is stored, as Max() still gives 100 afterwards.
    EXPECT_THROW(b->setMax(40000), CommandError);
    EXPECT_THROW(b->setValue(-40000), CommandError);
    EXPECT_EQ(b->Max(), 100);
}

TEST_F(ScrollFixture, UserMovingTheBarRunsTheHandlerInsideTheCommandBoundary) {
    auto* b = bar(0, 100, 0);
    // Counts before it fails, so runs proves the handler was entered even though it ends in an
    // error.
    b->onChange = [this] {
        ++runs;
        failRange();
    };
    // Calling through the base type picks Qt's setValue() instead of the control's own. The
    // handler's failure does not come out of this call; it is recorded for lastCommandFailure(),
    // and the moved value 30 is kept.
    static_cast<QScrollBar*>(b)->setValue(30);  // as a drag would
    EXPECT_EQ(b->Value(), 30);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(lastCommandFailure().failed);
}

TEST(TextBoxControl, TextSetFromCodeRunsChangeButNoKeyHandler) {
    QWidget host;
    auto* t = new TextBox(&host, "Text1", "a");
    int changes = 0, keyUps = 0;
    t->onChange = [&] { ++changes; };
    t->onKeyUp = [&](int, int) { ++keyUps; };
    t->setText("b");
    // The text is already "b", so this second call must not count as a change.
    t->setText("b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(keyUps, 0);
    // Typing runs both.
    host.show();
    t->setFocus();
    // Sends a press and a release, hence one key-up. The letter lands after the "b" set from code,
    // which gives "bc".
    QTest::keyClick(t, Qt::Key_C);
    EXPECT_EQ(t->Text(), "bc");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(keyUps, 1);
}

TEST(CheckAndOptionControls, ValueFromCodeRunsClickOnlyOnAChange) {
    QWidget host;
    auto* c = new CheckBox(&host, "Check1", "c", 0);
    int clicks = 0;
    c->onClick = [&] { ++clicks; };
    c->setValue(1);
    c->setValue(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(c->setValue(3), CommandError);

    auto* o1 = new OptionButton(&host, "Option1", "a", true);
    auto* o2 = new OptionButton(&host, "Option2", "b", false);
    int o2clicks = 0;
    o2->onClick = [&] { ++o2clicks; };
    // Both options share one parent and so form a group: turning o2 on turns o1 off without any
    // call on o1.
    o2->setValue(true);
    EXPECT_TRUE(o2->Value());
    EXPECT_FALSE(o1->Value());
    EXPECT_EQ(o2clicks, 1);
}

TEST(CommandButtonControl, PressFromCodeRunsSynchronouslyAndFailuresReachTheCaller) {
    QWidget host;
    auto* b = new CommandButton(&host, "Command1", "Go");
    std::vector<int> order;
    b->onClick = [&] { order.push_back(1); };
    // The handler has finished by the time press() returns, which is why 1 comes before 2 in the
    // order.
    b->press();
    order.push_back(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    b->onClick = [] { failRange(); };
    EXPECT_THROW(b->press(), CommandError);
    // A user click of the same button ends silently.
    EXPECT_NO_THROW(b->click());
}

TEST(CommandButtonControl, MouseDownDeliversButtonAndShift) {
    QWidget host;
    host.resize(200, 100);
    auto* b = new CommandButton(&host, "Command1", "Go");
    b->resize(80, 30);
    host.show();
    int button = 0, shift = 0;
    b->onMouseDown = [&](int bt, int sh, double, double) {
        button = bt;
        shift = sh;
    };
    // The right button arrives as 2, and the two modifiers held together arrive combined in the
    // single number 3.
    QTest::mousePress(b, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 3);
    QTest::mouseRelease(b, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
}

TEST(FileAndFolderLists, ListTheFolderByPatternAndRefuseMissingFolders) {
    QWidget host;
    // XDG_DATA_HOME must be set: building a std::string from the null pointer getenv() gives
    // otherwise is undefined.
    const QString dir = QString::fromStdString(std::string(getenv("XDG_DATA_HOME")) + "/lists");
    QDir().mkpath(dir + "/sub");
    // Opening for writing creates each file empty, and the QFile closes it at the end of the
    // round. Of the three, c.txt is there to be filtered out by the pattern.
    for (const char* n : {"a.obj", "b.OBJ", "c.txt"}) {
        QFile f(dir + "/" + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* files = new FileListBox(&host, "File1");
    files->setPattern("*.obj");
    files->setPath(dir.toStdString());
    EXPECT_EQ(files->ListCount(), 2);  // patterns match whatever the case of the extension
    EXPECT_EQ(files->List(0), "a.obj");
    EXPECT_EQ(files->List(1), "b.OBJ");
    files->setListIndex(0);
    EXPECT_EQ(files->FileName(), "a.obj");
    EXPECT_THROW(files->setPath((dir + "/missing").toStdString()), CommandError);

    auto* dirs = new DirListBox(&host, "Dir1");
    int changes = 0;
    dirs->onChange = [&] { ++changes; };
    dirs->setPath(dir.toStdString());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(dirs->findItems("sub", Qt::MatchExactly).size() == 1);
    EXPECT_THROW(dirs->setPath((dir + "/missing").toStdString()), CommandError);
    // The refused path ran no handler, so the count is still the one from the valid folder.
    EXPECT_EQ(changes, 1);
}

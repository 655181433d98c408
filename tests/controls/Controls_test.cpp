#include "controls/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <functional>
#include <vector>

#include "controls/Form.h"
#include "controls/Layout.h"
#include "controls/PictureBox.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "support/UiTestSupport.h"

using namespace vx;

namespace {

struct ScrollFixture : ::testing::Test {
    QWidget host;
    int runs = 0;
    HScrollBar* bar(int min, int max, int value) {
        auto* b = new HScrollBar(&host, "HScroll1", min, max, value);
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
        const bool ok = runCommand([&] { b->setValue(c.value); });
        EXPECT_EQ(ok, c.accepted) << c.value;
        if (c.accepted) {
            EXPECT_EQ(b->Value(), c.value);
        }
    }
    // The Min end stands at the top or left of the shown bar, and Qt reads the program's value.
    EXPECT_TRUE(b->invertedAppearance());
    b->setValue(3200);
    EXPECT_EQ(static_cast<QScrollBar*>(b)->value(), 3200);
    b->setValue(-3200);
    EXPECT_EQ(static_cast<QScrollBar*>(b)->value(), -3200);
}

namespace {

struct BarCase {
    const char* name;
    int min, max, value;
};

class ScrollBarSteps : public ::testing::TestWithParam<BarCase> {
protected:
    QWidget host;
    std::vector<int> seen;  // the value the change handler saw, run by run

    HScrollBar* shownBar() {
        const BarCase& c = GetParam();
        auto* b = new HScrollBar(&host, "HScroll1", c.min, c.max, c.value, 5, 50);
        b->onChange = [this, b] { seen.push_back(b->Value()); };
        b->setGeometry(0, 0, 300, 20);
        host.resize(300, 20);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        return b;
    }
    static QRect part(QScrollBar* b, QStyle::SubControl sc) { return vxtest::scrollBarPart(b, sc); }
    // Steps towards the Max end are positive, towards the Min end negative.
    static int towardsMax(const BarCase& c, int step) { return c.min <= c.max ? step : -step; }
};

}  // namespace

TEST_P(ScrollBarSteps, QtSeesTheProgramValueAndUserStepsMoveTowardsTheEndTheyPoint) {
    const BarCase& c = GetParam();
    HScrollBar* b = shownBar();
    auto* qt = static_cast<QScrollBar*>(b);
    EXPECT_EQ(qt->value(), c.value);
    EXPECT_EQ(b->property("Value").toInt(), c.value);
    EXPECT_EQ(b->property("Min").toInt(), c.min);
    EXPECT_EQ(b->property("Max").toInt(), c.max);

    // The right arrow steps towards the Max end, which stands at the right.
    QTest::mouseClick(qt, Qt::LeftButton, {}, part(qt, QStyle::SC_ScrollBarAddLine).center());
    const int right = c.value + towardsMax(c, 5);
    EXPECT_EQ(seen, std::vector<int>{right});
    EXPECT_EQ(qt->value(), right);

    QTest::mouseClick(qt, Qt::LeftButton, {}, part(qt, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(seen, (std::vector<int>{right, c.value}));

    // A page click in the trough right of the thumb and the arrow keys do the same.
    const QRect slider = part(qt, QStyle::SC_ScrollBarSlider);
    QTest::mouseClick(qt, Qt::LeftButton, {}, QPoint(slider.right() + 3, slider.center().y()));
    const int page = c.value + towardsMax(c, 50);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), page);
    qt->setFocus();
    QTest::keyClick(qt, Qt::Key_Left);
    EXPECT_EQ(seen.back(), page - towardsMax(c, 5));
    QTest::keyClick(qt, Qt::Key_Right);
    EXPECT_EQ(seen.back(), page);
    EXPECT_EQ(b->property("Value").toInt(), b->Value());
    EXPECT_EQ(qt->value(), b->Value());

    // From code the handler runs only on a real change.
    seen.clear();
    b->setValue(b->Value());
    EXPECT_TRUE(seen.empty());
    b->setValue(c.value);
    EXPECT_EQ(seen, std::vector<int>{c.value});
    EXPECT_EQ(qt->value(), c.value);

    // The thumb stands at the left for Min and at the right for Max.
    b->setValue(c.min);
    const int atMin = part(qt, QStyle::SC_ScrollBarSlider).center().x();
    b->setValue(c.max);
    EXPECT_LT(atMin, part(qt, QStyle::SC_ScrollBarSlider).center().x());
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollBarSteps,
                         ::testing::Values(BarCase{"zero_to_100_at_40", 0, 100, 40},
                                           BarCase{"pan_at_301", -3200, 3200, 301},
                                           BarCase{"reversed_pan_at_minus_400", 3200, -3200, -400}),
                         [](const ::testing::TestParamInfo<BarCase>& i) {
                             return std::string(i.param.name);
                         });

// Holding the thumb and moving it through several values: the change handler sees every value with
// the thumb held; letting it go runs onThumbReleased once, unless the thumb came back where it was
// taken. A click on an arrow or the trough is no drag.
TEST(ScrollBarThumb, ADragEndsInOneReleaseWhereItSettles) {
    QWidget host;
    auto* b = new VScrollBar(&host, "VScroll2", 1, 30, 1, 2, 2);
    b->setGeometry(0, 0, 20, 200);
    host.resize(20, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    std::vector<std::pair<int, bool>> changes;  // value, thumb held
    std::vector<int> released;
    b->onChange = [&] { changes.emplace_back(b->Value(), b->thumbHeld()); };
    b->onThumbReleased = [&] {
        EXPECT_FALSE(b->thumbHeld());
        released.push_back(b->Value());
    };
    auto* qt = static_cast<QScrollBar*>(b);
    const auto thumb = [qt] { return vxtest::scrollBarPart(qt, QStyle::SC_ScrollBarSlider); };

    QPoint at = thumb().center();
    vxtest::letGoOfMouseButtons();
    QTest::mousePress(qt, Qt::LeftButton, {}, at);
    ASSERT_TRUE(qt->isSliderDown());
    for (int i = 0; i < 12; ++i) {
        at.ry() += 4;
        QTest::mouseMove(qt, at);
    }
    ASSERT_GE(changes.size(), 3u) << "the thumb passed several values";
    for (const auto& [value, held] : changes) EXPECT_TRUE(held) << value;
    EXPECT_TRUE(released.empty()) << "still held";
    QTest::mouseRelease(qt, Qt::LeftButton, {}, at);
    EXPECT_EQ(released, std::vector<int>{b->Value()});
    EXPECT_EQ(changes.back().first, b->Value()) << "no change of its own at the release";

    // Taken and let go at the same value: no release step.
    changes.clear();
    at = thumb().center();
    QTest::mousePress(qt, Qt::LeftButton, {}, at);
    QTest::mouseMove(qt, at + QPoint(0, 12));
    QTest::mouseMove(qt, at);
    QTest::mouseRelease(qt, Qt::LeftButton, {}, at);
    EXPECT_EQ(released.size(), 1u);

    // An arrow click: one change with the thumb free, no release step.
    changes.clear();
    const int before = b->Value();
    QTest::mouseClick(qt, Qt::LeftButton, {}, QPoint(10, 195));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<int, bool>{before + 2, false}));
    EXPECT_EQ(released.size(), 1u);
}

namespace {

// A vertical bar of faces 1 to 30 stepping by 2, shown, whose changes (value, thumb held) and release
// steps (value) are recorded.
struct HeldThumbFixture : ::testing::Test {
    QWidget host;
    VScrollBar* b = nullptr;
    QScrollBar* qt = nullptr;
    std::vector<std::pair<int, bool>> changes;
    std::vector<int> released;
    int taken = 0;  // the thumb taken up by a press (Qt's sliderPressed)

    void SetUp() override {
        b = new VScrollBar(&host, "VScroll2", 1, 30, 1, 2, 2);
        b->setGeometry(0, 0, 20, 200);
        host.resize(60, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        qt = b;
        b->onChange = [this] { changes.emplace_back(b->Value(), b->thumbHeld()); };
        b->onThumbReleased = [this] {
            EXPECT_FALSE(b->thumbHeld());
            released.push_back(b->Value());
        };
        QObject::connect(qt, &QScrollBar::sliderPressed, [this] { ++taken; });
    }
    void TearDown() override { vxtest::letGoOfMouseButtons(); }
    void clickArrow() {
        QTest::mouseClick(qt, Qt::LeftButton, {},
                          vxtest::scrollBarPart(qt, QStyle::SC_ScrollBarAddLine).center());
    }
};

}  // namespace

// A thumb whose release never came (a box opened during the drag took it) stays down for Qt, but its
// drag is over: a key, the wheel or code changing the value is no drag. The press of an arrow or of
// the thumb first ends that drag where it stood (its release step runs), then is a click or a drag of
// its own.
TEST_F(HeldThumbFixture, AThumbLeftDownByALostReleaseHoldsNoLaterChange) {
    ASSERT_TRUE(vxtest::dragThumbLeftDown(qt, QPoint(0, 4), 8));
    ASSERT_TRUE(qt->isSliderDown());
    ASSERT_GT(b->Value(), 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(changes.back().second) << "the drag's own change";

    const struct {
        const char* name;
        std::function<void()> change;
    } noDrags[] = {
        {"key", [this] { QTest::keyClick(qt, Qt::Key_Down); }},
        {"wheel",
         [this] {
             QWheelEvent wheel(QPointF(10, 100), qt->mapToGlobal(QPointF(10, 100)), {}, QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(qt, &wheel);
         }},
        {"code", [this] { b->setValue(b->Value() + 1); }},
    };
    for (const auto& c : noDrags) {
        changes.clear();
        const int before = b->Value();
        c.change();
        ASSERT_EQ(changes.size(), 1u) << c.name;
        EXPECT_NE(changes[0].first, before) << c.name;
        EXPECT_FALSE(changes[0].second) << c.name;
    }
    EXPECT_TRUE(released.empty()) << "no release came";

    // The arrow's press: the release step of the drag left down, then the arrow's own change.
    changes.clear();
    const int before = b->Value();
    clickArrow();
    EXPECT_EQ(released, std::vector<int>{before});
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{before + 2, false}}));
    EXPECT_FALSE(qt->isSliderDown());

    // The thumb's press after another drag left down: a drag of its own, taken up anew.
    ASSERT_TRUE(vxtest::dragThumbLeftDown(qt, QPoint(0, -4), 4));
    const int takenBefore = taken;
    released.clear();
    changes.clear();
    ASSERT_TRUE(vxtest::dragThumb(qt, QPoint(0, 4), 4));
    EXPECT_EQ(taken, takenBefore + 1);
    ASSERT_FALSE(changes.empty());
    for (const auto& [value, held] : changes) EXPECT_TRUE(held) << value;
    EXPECT_EQ(released.size(), 2u) << "the drag left down, then the new one";
    EXPECT_FALSE(qt->isSliderDown());
}

// Letting go of the held thumbs, as a box opening does, ends every drag under way where its thumb
// stands, through the bar's own release: the release step runs once. Let go from a change handler of
// the drag itself, the release step sees the thumb free while the rest of that handler still runs
// for the drag's value, and the moves and the release that follow change nothing.
TEST_F(HeldThumbFixture, LettingGoOfHeldThumbsEndsTheDragsWhereTheyStand) {
    ASSERT_TRUE(vxtest::dragThumbLeftDown(qt, QPoint(0, 4), 8));
    const int stood = b->Value();
    ScrollBar::letGoOfHeldThumbs();
    EXPECT_FALSE(qt->isSliderDown());
    EXPECT_EQ(released, std::vector<int>{stood});
    ScrollBar::letGoOfHeldThumbs();
    changes.clear();
    clickArrow();
    EXPECT_EQ(released.size(), 1u) << "nothing left to let go";
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{stood + 2, false}}));

    // From the drag's own change handler, at its first value.
    released.clear();
    changes.clear();
    std::vector<bool> heldAfter;
    b->onChange = [this, &heldAfter] {
        changes.emplace_back(b->Value(), b->thumbHeld());
        if (changes.size() > 1) return;
        ScrollBar::letGoOfHeldThumbs();
        heldAfter.push_back(b->thumbHeld());
    };
    ASSERT_TRUE(vxtest::dragThumb(qt, QPoint(0, 4), 8));
    ASSERT_EQ(changes.size(), 1u) << "the drag ended at its first value";
    EXPECT_TRUE(changes[0].second);
    EXPECT_EQ(released, std::vector<int>{changes[0].first});
    EXPECT_EQ(heldAfter, std::vector<bool>{true});
}

// The program's own modal windows take the mouse as the message boxes do: a drag under way ends
// where the thumb stands when one opens.
TEST_F(HeldThumbFixture, AModalWindowEndsTheDragUnderWay) {
    ASSERT_TRUE(vxtest::dragThumbLeftDown(qt, QPoint(0, 4), 8));
    const int stood = b->Value();
    auto* dialog = new Form("frmModal", "Modal", false);
    bool downWhileShown = true;
    QTimer::singleShot(0, dialog, [&downWhileShown, this, dialog] {
        downWhileShown = qt->isSliderDown();
        dialog->deleteLater();
    });
    dialog->showModal(&host);
    EXPECT_FALSE(downWhileShown);
    EXPECT_EQ(released, std::vector<int>{stood});
}

TEST(ControlProperties, EveryControlReportsTheProgramsValuesAsProperties) {
    QWidget host;
    TextBox t(&host, "Text1", "12.5");
    Label l(&host, "Label1", "faces 3");
    CommandButton c(&host, "Command1", "Revolve");
    Frame f(&host, "Frame1", "Sections");
    CheckBox k(&host, "Check1", "Auto", 1);
    OptionButton o(&host, "Option1", "Top", true);
    ListBox lb(&host, "List1");
    lb.AddItem("a");
    lb.AddItem("b");
    lb.setListIndex(1);
    ComboBox cb(&host, "Combo1", false);
    cb.AddItem("x");
    cb.AddItem("y");
    cb.setListIndex(1);
    EXPECT_EQ(t.property("Text").toString(), "12.5");
    EXPECT_EQ(l.property("Caption").toString(), "faces 3");
    EXPECT_EQ(c.property("Caption").toString(), "Revolve");
    EXPECT_EQ(f.property("Caption").toString(), "Sections");
    EXPECT_EQ(k.property("Value").toInt(), 1);
    EXPECT_EQ(o.property("Value").toBool(), true);
    EXPECT_EQ(lb.property("ListIndex").toInt(), 1);
    EXPECT_EQ(lb.property("Text").toString(), "b");
    EXPECT_EQ(cb.property("ListIndex").toInt(), 1);
    EXPECT_EQ(cb.property("Text").toString(), "y");
}

TEST_F(ScrollFixture, SixteenBitOverflowFails) {
    auto* b = bar(0, 100, 0);
    EXPECT_THROW(b->setMax(40000), CommandError);
    EXPECT_THROW(b->setValue(-40000), CommandError);
    EXPECT_EQ(b->Max(), 100);
}

TEST_F(ScrollFixture, UserMovingTheBarRunsTheHandlerInsideTheCommandBoundary) {
    auto* b = bar(0, 100, 0);
    b->onChange = [this] {
        ++runs;
        failRange();
    };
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
    t->setText("b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(keyUps, 0);
    t->setText("12.3456789012345678");
    EXPECT_EQ(t->cursorPosition(), 0) << "a text set from code shows its start";
    t->setText("b");
    changes = 1;
    // Typing runs both.
    host.show();
    t->setFocus();
    t->end(false);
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
    o2->setValue(true);
    EXPECT_TRUE(o2->Value());
    EXPECT_FALSE(o1->Value());
    EXPECT_EQ(o2clicks, 1);

    // An option selected for display only takes the group's selection without its click.
    int o1clicks = 0;
    o1->onClick = [&] { ++o1clicks; };
    o1->showSelected();
    EXPECT_TRUE(o1->Value());
    EXPECT_FALSE(o2->Value());
    EXPECT_TRUE(o1->isChecked());
    EXPECT_EQ(o1clicks, 0);
}

// The options of one frame are one group however the layout rows them: RowLayout::line puts each
// row into a strip of its own. A frame inside the frame keeps a group of its own.
TEST(CheckAndOptionControls, OptionsOfOneFrameAreOneGroupAcrossLayoutRows) {
    QWidget host;
    auto* frame = new Frame(&host, "Frame1", "Kinds");
    auto* o1 = new OptionButton(frame, "Option1", "Diffuse", true);
    auto* o2 = new OptionButton(frame, "Option2", "Ambiant");
    auto* o3 = new OptionButton(frame, "Option3", "Specular");
    auto* o4 = new OptionButton(frame, "Option4", "Bump");
    auto* inner = new Frame(frame, "Frame2", "Inner");
    auto* i1 = new OptionButton(inner, "Option5", "a", true);
    auto* i2 = new OptionButton(inner, "Option6", "b");
    RowLayout(frame).line({o1, o2}).line({o3, o4}).full(inner);
    RowLayout(inner).line({i1}).line({i2});
    ASSERT_NE(o1->parentWidget(), o4->parentWidget()) << "the rows are strips of their own";
    host.show();
    const auto chosen = [&] {
        std::vector<bool> v;
        for (OptionButton* o : {o1, o2, o3, o4, i1, i2}) v.push_back(o->Value());
        return v;
    };

    QTest::mouseClick(o4, Qt::LeftButton, {}, QPoint(5, o4->height() / 2));  // the user, second row
    EXPECT_EQ(chosen(), (std::vector<bool>{false, false, false, true, true, false}));
    QTest::mouseClick(o1, Qt::LeftButton, {}, QPoint(5, o1->height() / 2));  // back in the first row
    EXPECT_EQ(chosen(), (std::vector<bool>{true, false, false, false, true, false}));
    o3->setValue(true);  // from code
    EXPECT_EQ(chosen(), (std::vector<bool>{false, false, true, false, true, false}));
    EXPECT_FALSE(o1->isChecked()) << "what the user sees follows";
    i2->setValue(true);
    EXPECT_EQ(chosen(), (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(CommandButtonControl, PressFromCodeRunsSynchronouslyAndFailuresReachTheCaller) {
    QWidget host;
    auto* b = new CommandButton(&host, "Command1", "Go");
    std::vector<int> order;
    b->onClick = [&] { order.push_back(1); };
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
    QTest::mousePress(b, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 3);
    QTest::mouseRelease(b, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
}

// A button standing over a picture takes every press on it: the picture's own press handler does not
// run, whichever mouse button it was.
TEST(CommandButtonControl, APressOnAButtonOverAPictureIsTheButtonsAlone) {
    QWidget host;
    host.resize(200, 200);
    auto* picture = new PictureBox(&host);
    picture->setGeometry(0, 0, 200, 200);
    auto* b = new CommandButton(picture, "Command2", "S");
    b->setGeometry(40, 40, 25, 25);
    host.show();
    std::vector<int> buttonPresses, picturePresses, pictureReleases;
    b->onMouseDown = [&](int bt, int, double, double) { buttonPresses.push_back(bt); };
    picture->onMouseDown = [&](int bt, int, double, double) { picturePresses.push_back(bt); };
    picture->onMouseUp = [&](int bt, int, double, double) { pictureReleases.push_back(bt); };
    vxtest::letGoOfMouseButtons();
    for (Qt::MouseButton mb : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) QTest::mouseClick(b, mb);
    EXPECT_EQ(buttonPresses, (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(picturePresses.empty());
    EXPECT_TRUE(pictureReleases.empty());
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(picturePresses, std::vector<int>{2}) << "beside the button the picture takes its press";
}

TEST(FileAndFolderLists, ListTheFolderByPatternAndRefuseMissingFolders) {
    QWidget host;
    const QString dir = QString::fromStdString(std::string(getenv("XDG_DATA_HOME")) + "/lists");
    QDir().mkpath(dir + "/sub");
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
    EXPECT_EQ(changes, 1);
}

// ---- Slider

namespace {
struct SliderFixture : ::testing::Test {
    QWidget host;
    std::vector<std::string> events;
    Slider* slider(int min, int max, int value, int large, Qt::Orientation o = Qt::Horizontal) {
        auto* s = new Slider(&host, "Slider3", min, max, value, large, o);
        s->onChange = [this, s] { events.push_back("change " + std::to_string(s->Value())); };
        s->onClick = [this, s] { events.push_back("click " + std::to_string(s->Value())); };
        if (o == Qt::Horizontal)
            s->setGeometry(0, 0, 200, 24);
        else
            s->setGeometry(0, 0, 24, 200);
        host.resize(220, 220);
        host.show();
        return s;
    }
};
}  // namespace

TEST_F(SliderFixture, ValuesFromCodeRunChangeOnlyOnAChangeAndNeverClick) {
    Slider* s = slider(0, 255, 125, 25);
    EXPECT_EQ(s->property("Value").toInt(), 125);
    EXPECT_EQ(s->LargeChange(), 25);
    s->setValue(125);
    s->setValue(0);
    EXPECT_EQ(events, std::vector<std::string>{"change 0"});
    EXPECT_THROW(s->setValue(256), CommandError);
    EXPECT_THROW(s->setValue(40000), CommandError);
    EXPECT_EQ(s->Value(), 0);
    // A narrower range moves the value to its nearer end; crossing ends are refused.
    s->setValue(200);
    events.clear();
    s->setMax(100);
    EXPECT_EQ(s->Value(), 100);
    s->setMin(10);
    EXPECT_EQ(events, std::vector<std::string>{"change 100"});
    EXPECT_THROW(s->setMin(101), CommandError);
    EXPECT_THROW(s->setMax(9), CommandError);
    EXPECT_EQ(s->maximum(), 100) << "Qt sees the program's range";
}

TEST_F(SliderFixture, AUsersClickMovesTheValueThenRunsClickAndKeysRunOnlyChange) {
    struct Case {
        Qt::Orientation orientation;
        QPoint nearMin, nearMax;
    } cases[] = {{Qt::Horizontal, {4, 12}, {196, 12}}, {Qt::Vertical, {12, 4}, {12, 196}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation == Qt::Horizontal ? "horizontal" : "vertical: Min at the top");
        Slider* s = slider(0, 255, 125, 25, c.orientation);
        events.clear();
        QTest::mouseClick(s, Qt::LeftButton, {}, c.nearMax);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_GT(s->Value(), 125);
        EXPECT_EQ(events[0], "change " + std::to_string(s->Value()));
        EXPECT_EQ(events[1], "click " + std::to_string(s->Value()));
        events.clear();
        QTest::mouseClick(s, Qt::LeftButton, {}, c.nearMin);
        ASSERT_FALSE(events.empty());
        EXPECT_LT(s->Value(), 125 + 25);
        EXPECT_EQ(events.back(), "click " + std::to_string(s->Value()));
        events.clear();
        s->setFocus();
        const int before = s->Value();
        QTest::keyClick(s, c.orientation == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down);
        EXPECT_EQ(s->Value(), before + 1);
        EXPECT_EQ(events, std::vector<std::string>{"change " + std::to_string(before + 1)});
        delete s;
    }
}

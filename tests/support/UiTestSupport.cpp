/*
 * Acts as the user in window tests: it drags scroll bar thumbs with simulated mouse events and
 * answers message boxes. Both drags share one routine that finds the thumb through the bar's
 * style, presses it and moves it; they differ only in the release. Boxes are answered from a timer
 * that ticks while the box is open.
 */
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <utility>

#include "controls/AppSetup.h"
#include "controls/QtPlatform.h"

namespace vxtest {
void prepareApplicationAttributes() { vx::prepareApplicationAttributes(); }

QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // The style places the parts by range, page step and slider position, so the bar's present
    // values are copied in.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

void letGoOfMouseButtons() {
    // The releases go to a widget of their own, so the bar under test receives none of them.
    QWidget elsewhere;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseRelease(&elsewhere, b);
}

namespace {

// Takes up the thumb at its centre and moves it; the point where the mouse stands at the end.
QPoint takeAndMoveThumb(QScrollBar* bar, QPoint step, int steps, bool& held) {
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    letGoOfMouseButtons();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    // Read before the moves, so that held tells whether the press itself took the thumb.
    held = bar->isSliderDown();
    for (int i = 0; i < steps; ++i) {
        at += step;
        QTest::mouseMove(bar, at);
    }
    return at;
}

}  // namespace

bool dragThumb(QScrollBar* bar, QPoint step, int steps) {
    bool held = false;
    const QPoint at = takeAndMoveThumb(bar, step, steps, held);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    return held;
}

bool dragThumbLeftDown(QScrollBar* bar, QPoint step, int steps) {
    bool held = false;
    takeAndMoveThumb(bar, step, steps, held);
    return held;
}

void AnsweredMessageBoxes::show(const std::string& text, const std::string& title, vx::MessageIcon icon) {
    said.push_back(text);
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [this, &answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before whileOpen runs: if that processes events, a further tick would answer the
        // same box again.
        answer.stop();
        // The exchange empties whileOpen before the call, so the callback can set a new one for
        // the next box.
        if (const std::function<void()> meanwhile = std::exchange(whileOpen, nullptr)) meanwhile();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    vx::QtMessageService().show(text, title, icon);
}
}  // namespace vxtest

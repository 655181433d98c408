#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "controls/AppSetup.h"

namespace vxtest {
void prepareApplicationAttributes() { vx::prepareApplicationAttributes(); }

QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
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
    QWidget elsewhere;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseRelease(&elsewhere, b);
}

bool dragThumb(QScrollBar* bar, QPoint step, int steps) {
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    letGoOfMouseButtons();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    const bool held = bar->isSliderDown();
    for (int i = 0; i < steps; ++i) {
        at += step;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    return held;
}
}  // namespace vxtest

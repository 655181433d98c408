#pragma once
// Helpers for window tests: application set-up and finding named controls.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/Platform.h"

class QScrollBar;

namespace vxtest {
void prepareApplicationAttributes();  // before the QApplication is made

// Lets go of the mouse buttons that earlier simulated presses left down (a press without its
// release), so that the next simulated press counts as the only button held.
void letGoOfMouseButtons();

// A user's drag of the bar's thumb: taken up at its centre, moved `steps` times by `step` pixels and
// let go. False when the press did not take the thumb.
bool dragThumb(QScrollBar* bar, QPoint step, int steps);
// The same drag whose release never reaches the bar, as when a box opened during the drag took it.
bool dragThumbLeftDown(QScrollBar* bar, QPoint step, int steps);

// The program's own message boxes, answered by the user: each box is closed with its OK button
// once it shows, after `whileOpen` (what the user does meanwhile, given to the next box only) ran.
class AnsweredMessageBoxes : public vx::MessageService {
public:
    std::vector<std::string> said;
    std::function<void()> whileOpen;

    void show(const std::string& text, const std::string& title = "",
              vx::MessageIcon icon = vx::MessageIcon::Information) override;
};

// Where a part of a scroll bar (its thumb, an arrow, the trough) stands as the bar's style draws it
// now, in the bar's own coordinates.
QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part);

// Finds a child of `parent` by objectName and type; fails the test when it is missing.
template <class T>
T* child(QObject* parent, const QString& name) {
    return parent ? parent->findChild<T*>(name) : nullptr;
}
}  // namespace vxtest

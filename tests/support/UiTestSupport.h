#pragma once
// Helpers for window tests: application set-up and finding named controls.
#include <QString>
#include <QWidget>

namespace vxtest {
void prepareApplicationAttributes();  // before the QApplication is made

// Lets go of the mouse buttons that earlier simulated presses left down (a press without its
// release), so that the next simulated press counts as the only button held.
void letGoOfMouseButtons();

// Finds a child of `parent` by objectName and type; fails the test when it is missing.
template <class T>
T* child(QObject* parent, const QString& name) {
    return parent ? parent->findChild<T*>(name) : nullptr;
}
}  // namespace vxtest

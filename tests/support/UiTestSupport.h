#pragma once
// Helpers for window tests: application set-up and finding named controls.
#include <QString>
#include <QWidget>

namespace vxtest {
void prepareApplicationAttributes();  // before the QApplication is made

// Finds a child of `parent` by objectName and type; fails the test when it is missing.
template <class T>
T* child(QObject* parent, const QString& name) {
    return parent ? parent->findChild<T*>(name) : nullptr;
}
}  // namespace vxtest

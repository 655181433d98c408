#pragma once
// Small helpers shared by the logic tests: the error number a step fails with, and raw file access.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

#include "core/Errors.h"

namespace vxtest {

// The number of the failure fn ends with, 0 when it runs to its end.
inline int errorNumberOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const vx::CommandError& e) {
        return e.number();
    }
    return 0;
}

inline QByteArray contentsOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

inline void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace vxtest

#pragma once
// Small helpers shared by the logic tests: the error number a step fails with, raw file access and
// the lines of a written text.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <string>
#include <vector>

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

// The lines of a written text, each of which must end with CR LF.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace vxtest

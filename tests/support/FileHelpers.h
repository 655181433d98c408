#pragma once
// Small helpers shared by the logic tests: the error number a step fails with, raw file access and
// the lines of a written text.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "support/FakePlatform.h"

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

// Whether `messages` showed exactly one message, the one a refused load of `file` shows:
// TooLargeMessage when `reason` is null, otherwise the read message with a reason that holds `reason`.
inline ::testing::AssertionResult showedRefusal(const FakeMessages& messages, const std::string& file,
                                                const char* reason) {
    if (messages.shown.size() != 1)
        return ::testing::AssertionFailure() << messages.shown.size() << " messages shown";
    const std::string& text = messages.shown[0].text;
    const std::string readPrefix = vx::ReadFailureMessage(file, "");
    const bool ok =
        reason ? text.rfind(readPrefix, 0) == 0 && text.find(reason, readPrefix.size()) != std::string::npos
               : text == vx::TooLargeMessage(file);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown: " << text;
}

// While it lives, this process cannot write a file beyond `bytes` (as on a full disk): a write past
// the limit fails with an error instead of ending the process. A file that is there already can
// thus stay where a save of a longer content fails, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// The text of `line` written `times` times, for files of many lines.
inline std::string repeated(const std::string& line, int times) {
    std::string s;
    s.reserve(line.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) s += line;
    return s;
}

}  // namespace vxtest

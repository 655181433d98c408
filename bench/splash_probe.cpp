// Starts like the program and prints the moment its splash is first painted, then ends: the clock
// reading (CLOCK_MONOTONIC, nanoseconds) on one line of standard output. With "--bare" it shows a
// plain window of the splash's size instead, with nothing of the program prepared: the baseline.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/ui/StartProgram.h"
#include "app/ui/frmSplash.h"

namespace {

long long MonotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reports the first paint of the watched window and ends the program.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            std::printf("%lld\n", MonotonicNanoseconds());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (!bare) vx::PrepareProgramStart();
    QApplication app(argc, argv);
    FirstPaint watch;
    if (bare) {
        QWidget window;
        window.setFixedSize(11790 / 15, 3225 / 15);
        window.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    vx::ShowStartSplash().installEventFilter(&watch);
    return QApplication::exec();
}

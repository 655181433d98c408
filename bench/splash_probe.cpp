// Starts like the program and prints the moment its splash is first painted, then ends: the clock
// reading (CLOCK_MONOTONIC, nanoseconds) on one line of standard output. With "--bare" it shows a
// plain window of the splash's size instead, with nothing of the program prepared: the baseline.
//
// With "--frame" it goes on: once the splash is painted it presses Return on it and prints the
// nanoseconds from that key to the main frame's first paint, then, one second after that paint, the
// resident memory in kB. With "--bare-frame" it does the same for a minimal Qt MDI frame with one
// OpenGL widget, made and shown maximized at the moment the key would be pressed.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "app/ui/MainFrame.h"
#include "app/ui/SplashWindow.h"
#include "app/ui/StartProgram.h"
#include "controls/Form.h"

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

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Reports the nanoseconds from `start` to the first paint of the watched window, then, a second
// later, the resident memory, and ends the program.
class FramePaint : public QObject {
public:
    long long start = 0;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_ && start != 0) {
            seen_ = true;
            std::printf("%lld\n", MonotonicNanoseconds() - start);
            std::fflush(stdout);
            QTimer::singleShot(1000, qApp, [] {
                std::printf("%ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool seen_ = false;
};

// The baseline frame: a maximized main window whose MDI area holds one OpenGL widget of the view
// picture's size, which therefore makes its context and framebuffer as the view does. (A plain
// resize is undone when the sub-window lays the widget out: it stood at 112 x 0 and made nothing.)
QMainWindow* BareFrame() {
    auto* frame = new QMainWindow;
    auto* area = new QMdiArea(frame);
    frame->setCentralWidget(area);
    auto* gl = new QOpenGLWidget;
    gl->setFixedSize(969, 641);
    area->addSubWindow(gl)->show();
    return frame;
}

// Presses Return on the splash once it is painted, and watches the main frame's first paint.
class SplashPainted : public QObject {
public:
    explicit SplashPainted(bool bare) : bare_(bare) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(50, qApp, [this] { pressReturn(); });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void pressReturn() {
        watch_.start = MonotonicNanoseconds();
        if (bare_) {
            QMainWindow* frame = BareFrame();
            frame->setObjectName(QLatin1String(vx::MainFrame::Name));  // watched like the program's frame
            frame->showMaximized();
            return;
        }
        // The main frame exists only once the key has run: the application's filter finds its paints.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&vx::form<vx::SplashWindow>(), &press);
    }

public:
    // A paint of any widget of the main frame's window.
    bool filterFrame(QObject* watched, QEvent* e) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (e->type() == QEvent::Paint && widget &&
            widget->window()->objectName() == QLatin1String(vx::MainFrame::Name))
            return watch_.eventFilter(watched, e);
        return false;
    }

private:
    bool bare_;
    bool seen_ = false;
    FramePaint watch_;
};

// Forwards the application's events to the frame watch once the key was pressed.
class AppWatch : public QObject {
public:
    explicit AppWatch(SplashPainted& s) : s_(s) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        s_.filterFrame(watched, e);
        return false;
    }

private:
    SplashPainted& s_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool frame = argc > 1 && std::strcmp(argv[1], "--frame") == 0;
    const bool bareFrame = argc > 1 && std::strcmp(argv[1], "--bare-frame") == 0;
    if (!bare && !bareFrame) vx::PrepareProgramStart();
    QApplication app(argc, argv);
    if (frame || bareFrame) {
        static SplashPainted splash(bareFrame);
        static AppWatch appWatch(splash);
        app.installEventFilter(&appWatch);
        if (bareFrame) {
            QWidget window;
            window.setFixedSize(11790 / 15, 3225 / 15);
            window.installEventFilter(&splash);
            window.show();
            return QApplication::exec();
        }
        vx::ShowStartSplash().installEventFilter(&splash);
        return QApplication::exec();
    }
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

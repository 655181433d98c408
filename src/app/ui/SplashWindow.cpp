/*
 * Builds a borderless start window of fixed size that waits to be dismissed once. Clicks on its
 * labels, its picture or its bare surface and keys that type a character lead to DismissSplash,
 * which sets dismissed_, unloads the window and opens the main frame. The unload step reads the
 * same flag to tell a dismissal from a plain close, which ends the program, so the flag has to be
 * set before the window is unloaded.
 */
#include "app/ui/SplashWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "app/ui/MainFrame.h"

namespace vx {

namespace {
Label* caption(QWidget* parent, const char* name, const char* text, int x, int y, int pointSize,
               bool italic) {
    auto* l = new Label(parent, QString::fromLatin1(name), text);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pointSize);
    f.setItalic(italic);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->move(x, y);
    l->adjustSize();
    return l;
}
}  // namespace

SplashWindow::SplashWindow() : Form(Name, "", false) {
    // A tool window takes the keyboard focus under window managers that never give it to splash windows,
    // and like a splash it stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Twips at 15 to the pixel: 11790 / 15 = 786 wide and 3225 / 15 = 215 high.
    setFixedSize(11790 / 15, 3225 / 15);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(8, 8, 160, 199);
    Picture1->setBackColor(PictureBox::RGB(96, 96, 96));
    // A small emblem: a triangle mesh in white lines.
    Picture1->setForeColor(PictureBox::RGB(255, 255, 255));
    Picture1->Line(20, 170, 80, 30);
    Picture1->Line(80, 30, 140, 170);
    Picture1->Line(140, 170, 20, 170);
    Picture1->Line(50, 100, 110, 100);
    Picture1->Line(50, 100, 80, 170);
    Picture1->Line(110, 100, 80, 170);
    Image1 = new Label(this, "Image1", "");
    Image1->setGeometry(180, 8, 598, 40);

    Label1 = caption(this, "Label1", "Vextorin2", 190, 10, 48, true);
    Label6 = caption(this, "Label6", "Trimo", 560, 40, 20, true);
    Label6->setFont([] {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(20.25);
        f.setItalic(true);
        return f;
    }());
    // caption() sized the label for 20 points; the font set since then is 20.25, so it is measured
    // again.
    Label6->adjustSize();
    Label6->hide();
    Label5 = caption(this, "Label5", "Create 3d models (ver 2.14)", 195, 100, 14, false);
    Label3 = caption(this, "Label3", "Profiles, sweeps, meshes and faces", 195, 130, 10, false);
    Label4 = caption(this, "Label4", "with the Pixwright image editor", 195, 150, 10, false);
    Label2 = caption(this, "Label2", "Click to begin", 195, 180, 12, false);

    for (Label* l : {Image1, Label1, Label2, Label3, Label4, Label5})
        l->onClick = [this] { DismissSplash(); };
    Picture1->onClick = [this] { DismissSplash(); };
}

void SplashWindow::load() { Label6->show(); }  // ShowSplashLabel

void SplashWindow::unload() {
    // Closed by the user without opening the frame: nothing else is left, so the program ends.
    if (!dismissed_) QCoreApplication::quit();
}

void SplashWindow::showCentered() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the size, 393 and 107 pixels, is taken from the centre of the area to get the top
        // left corner.
        QWidget::move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    setFocus();
}

void SplashWindow::DismissSplash() {
    // A second click or key finds the flag set, so the main frame is opened only once.
    if (dismissed_) return;
    dismissed_ = true;
    windows().unload(QString::fromLatin1(Name));
    OpenMainFrame();
}

void SplashWindow::DismissSplashTwin() { DismissSplash(); }

void SplashWindow::keyPressEvent(QKeyEvent* e) {
    // Keys that type nothing, such as Shift or an arrow, give 0 and go on to the form.
    if (keyAscii(e) != 0) {
        // Accepted before the command runs, because the command unloads this very window; nothing
        // of it is used afterwards.
        e->accept();
        runUserEvent([this] { DismissSplash(); });
        return;
    }
    Form::keyPressEvent(e);
}

void SplashWindow::mousePressEvent(QMouseEvent* e) {
    e->accept();
    runUserEvent([this] { DismissSplash(); });
}

}  // namespace vx

/*
 * Builds the gray-level painting window: a pad, a hidden gray ramp, the chosen gray and a strip of
 * eleven swatches over a profile bar. The constructor creates the controls, and load() then draws
 * into them, so load() relies on a finished constructor.
 */
#include "effects/ui/Specialeffects3.h"

#include <QHBoxLayout>

#include "controls/Layout.h"

namespace vx {

namespace {
PictureBox* makePicture(QWidget* parent, const char* name, int w, int h, int back) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(w, h);
    p->setBackColor(back);
    return p;
}
}  // namespace

Specialeffects3::Specialeffects3() : Form(Name, "Gray Levels Edit", true) {
    Picture1 = makePicture(this, "Picture1", 256, 256, 0);
    Picture2 = makePicture(this, "Picture2", 41, 256, 0);
    Picture2->hide();
    Picture3 = makePicture(this, "Picture3", 33, 33, 0);
    auto* row = new QWidget(this);
    auto* swatches = new QHBoxLayout(row);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(1);
    // Holds the addresses of the members, so the loop can fill them in order: index 0 sets
    // Picture4, index 10 sets Picture14.
    PictureBox** boxes[] = {&Picture4,  &Picture5,  &Picture6,  &Picture7,  &Picture8, &Picture9,
                            &Picture10, &Picture11, &Picture12, &Picture13, &Picture14};
    for (int i = 0; i < 11; ++i) {
        const QString name = QStringLiteral("Picture%1").arg(i + 4);
        *boxes[i] = makePicture(row, name.toLatin1().constData(), 20, 20, 0xFFFFFF);
        swatches->addWidget(*boxes[i]);
    }
    Picture14->setBackColor(0);
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 119, 0);
    RowLayout(this).full(Picture1).full(row).row("", {Picture3}).row("Profile", {HScroll3});
}

// Returns null outside 4..14, so a caller with an unchecked index must test the result.
PictureBox* Specialeffects3::swatch(int index) const {
    switch (index) {
        case 4:
            return Picture4;
        case 5:
            return Picture5;
        case 6:
            return Picture6;
        case 7:
            return Picture7;
        case 8:
            return Picture8;
        case 9:
            return Picture9;
        case 10:
            return Picture10;
        case 11:
            return Picture11;
        case 12:
            return Picture12;
        case 13:
            return Picture13;
        case 14:
            return Picture14;
        default:
            return nullptr;
    }
}

void Specialeffects3::SetGraySwatches() {
    for (int i = 0; i < 10; ++i) {
        // i = 0 gives 250 for Picture4 and i = 9 gives 25 for Picture13. Picture14 is left out and
        // keeps the black set in the constructor.
        const int v = 250 - 25 * i;
        swatch(4 + i)->setBackColor(PictureBox::RGB(v, v, v));
    }
}

// Row 0 of the ramp is not drawn and keeps the black background, so the row number equals the gray
// level.
void Specialeffects3::load() {
    // The gray ramp, one pixel line per level.
    for (int i = 1; i <= 255; ++i) Picture2->Line(0, i, 40, i, PictureBox::RGB(i, i, i));
    SetGraySwatches();
    HScroll3->setMax(36);
}

}  // namespace vx

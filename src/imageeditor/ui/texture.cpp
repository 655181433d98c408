/*
 * Sets up a maximized form with two white pictures, of which only Picture1 is shown at first.
 */
#include "imageeditor/ui/texture.h"

#include <QGridLayout>

namespace vx {

texture::texture() : Form(Name, "Pixwright", false) {
    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture5 = new PictureBox(this);
    Picture5->setObjectName("Picture5");
    for (PictureBox* p : {Picture1, Picture5}) {
        p->resize(400, 300);
        p->setBackColor(PictureBox::RGB(255, 255, 255));
    }
    Picture5->hide();
    auto* grid = new QGridLayout(this);
    // Both pictures share one grid cell, so they overlap and visibility decides which is seen;
    // top-left alignment keeps the cell from stretching them.
    grid->addWidget(Picture1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Picture5, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // The image editor opens maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace vx

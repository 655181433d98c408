/*
 * Builds a fixed set of child widgets in the constructor, lets the window registry call load() for
 * the final caption, and sends both the OK click and the closing keys to the registry's unload().
 */
#include "app/ui/AboutBox.h"

#include <QKeyEvent>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"

namespace vx {

// The last argument makes this an MDI child, framed by the main window's area when first shown;
// the widgets are owned by this form.
AboutBox::AboutBox() : Form(Name, "About Vextorin2", true) {
    lblTitle = new Label(this, "lblTitle", "Vextorin2");
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(24);
    lblTitle->setFont(title);
    lblVersion = new Label(this, "lblVersion", "Version 2.14");
    lblDescription = new Label(this, "lblDescription", "Create,Edit,Transform,Analyze 3d models");
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setReadOnly(true);
    // Keeps keyboard focus off the text, so Enter and Escape are left for keyPressEvent.
    RichTextBox1->setFocusPolicy(Qt::NoFocus);
    RichTextBox1->setPlainText(QStringLiteral(
        "Vextorin builds and edits 3D models made of triangles: profiles swept into parts, meshes, faces "
        "built by hand, and the Pixwright image editor for textures and height maps."));
    // Twips to pixels at 15 per pixel: 1575 / 15 = 105.
    RichTextBox1->setFixedHeight(1575 / 15);  // as wide as the box leaves room for
    cmdOK = new CommandButton(this, "cmdOK", "OK");
    cmdOK->setDefault(true);
    cmdSysInfo = new CommandButton(this, "cmdSysInfo", "&System Info...");
    cmdSysInfo->hide();
    RowLayout(this)
        .full(lblTitle)
        .full(lblVersion)
        .full(lblDescription)
        .full(RichTextBox1)
        .row("", {cmdOK, cmdSysInfo});
    // Gives 382 by 277 pixels; attachToHost may enlarge this to fit the frame's size hint.
    setSizeTwips(5730, 4155);

    // Unloading defers deletion through deleteLater, so the button outlives its own handler.
    cmdOK->onClick = [] { windows().unload(QString::fromLatin1(Name)); };
    cmdSysInfo->onClick = [this] { StartSysInfo(); };
}

void AboutBox::load() { setCaption(std::string("About ") + ProgramTitle); }

void AboutBox::keyPressEvent(QKeyEvent* e) {
    // OK is both the default and the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->accept();
        runUserEvent([this] { cmdOK->press(); });
        return;
    }
    Form::keyPressEvent(e);
}

void AboutBox::StartSysInfo() { platform().messages->show("System Information Is Unavailable At This Time"); }

bool AboutBox::GetKeyValue(long, const std::string&, const std::string&, std::string& keyVal) {
    keyVal.clear();
    return false;
}

}  // namespace vx

/*
 * Joins a rich text editor to buttons that load, save, format, print and copy its document. File
 * contents are read into memory first and turned into the document by ReadRtf or as plain text,
 * while dialogs, messages, colours, printing and the clipboard go through platform(). The
 * character format commands each fill a QTextCharFormat with one property and hand it to
 * mergeFormat, so other properties of the text stay. Opening and saving notes unlock the editor,
 * and OpenHelp locks it once the help text has been read.
 */
#include "app/ui/helpme.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include "app/Rtf.h"
#include "controls/Layout.h"
#include "controls/PictureBox.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"

namespace vx {

namespace {

// Font sizes the text box accepts; "Size>>" ignores any other number.
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 1638;

// Puts bytes read from a notes file into the document: as rich text when they are RTF, else as text.
void showFileContent(const QByteArray& bytes, QTextDocument& doc) {
    // The order matters: RTF is itself readable as text, so trying plain text first would show its
    // control words.
    if (ReadRtf(bytes, doc)) return;
    // Bytes that are not valid UTF-8 become replacement characters; they do not stop the load.
    doc.setPlainText(QString::fromUtf8(bytes));
}

}  // namespace

helpme::helpme() : Form(Name, "Help/Notes", true) {
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setAcceptRichText(true);
    // 3975 / 15 = 265 by 7575 / 15 = 505 pixels.
    RichTextBox1->setMinimumSize(3975 / 15, 7575 / 15);

    auto* files = new Frame(this, "Frame1", "");
    Command2 = new CommandButton(files, "Command2", "Open ");
    Command1 = new CommandButton(files, "Command1", "Save ");
    Command3 = new CommandButton(files, "Command3", "Open Help");
    Check1 = new CheckBox(files, "Check1", "Save as RTF", 0);
    RowLayout(files).row("", {Command2, Command1, Command3}).row("", {Check1});

    auto* format = new Frame(this, "Frame2", "");
    Command9 = new CommandButton(format, "Command9", "Bold");
    Command4 = new CommandButton(format, "Command4", "Bullet");
    Command6 = new CommandButton(format, "Command6", "Italic");
    Command7 = new CommandButton(format, "Command7", "Under");
    Command11 = new CommandButton(format, "Command11", "Print");
    Command11->setToolTip("sends to printer the selected text ");
    Command8 = new CommandButton(format, "Command8", " Color");
    Command10 = new CommandButton(format, "Command10", "Bk Clr");
    Command5 = new CommandButton(format, "Command5", "Size>>");
    Text1 = new TextBox(format, "Text1", "12");
    Command12 = new CommandButton(format, "Command12", "copy");
    Command13 = new CommandButton(format, "Command13", "Paste");
    RowLayout(format)
        .row("", {Command9, Command4, Command6, Command7, Command11})
        .row("", {Command8, Command10, Command5, Text1})
        .row("", {Command12, Command13});
    // The buttons leave the focus (and so the selection) in the text box.
    for (CommandButton* b : {Command2, Command1, Command3, Command9, Command4, Command6, Command7, Command11,
                             Command8, Command10, Command5, Command12, Command13})
        b->setFocusPolicy(Qt::NoFocus);

    RowLayout(this).full(RichTextBox1).full(files).full(format);
    setSizeTwips(4065, 10545);

    Command2->onClick = [this] { OpenNotes(); };
    Command1->onClick = [this] { SaveNotes(); };
    Command3->onClick = [this] { OpenHelp(); };
    Command9->onClick = [this] { SetBold(); };
    // Bullet, Italic, Under and Size act as the mouse button goes down, whichever button it is;
    // the others wait for the completed click.
    Command4->onMouseDown = [this](int, int, double, double) { SetBullet(); };
    Command6->onMouseDown = [this](int, int, double, double) { SetItalic(); };
    Command7->onMouseDown = [this](int, int, double, double) { SetUnderline(); };
    Command5->onMouseDown = [this](int, int, double, double) { SetSize(); };
    Command8->onClick = [this] { SetTextColour(); };
    Command10->onClick = [this] { SetBackColour(); };
    Command11->onClick = [this] { PrintNotes(); };
    Command12->onClick = [this] { CopyText(); };
    Command13->onClick = [this] { PasteText(); };
}

void helpme::LoadHelpText() {
    QTextDocument* doc = RichTextBox1->document();
    QByteArray bytes;
    // ReadRtf runs only after a good read, since || stops at the first failure; either failure
    // ends in an empty document.
    if (!ReadWholeFile(ProgramPath("\\help.rtf"), bytes, kRtfMaxInputBytes).ok || !ReadRtf(bytes, *doc))
        doc->clear();
}

void helpme::OpenNotes() {
    // Done before the dialog, so the box can be typed in even when the user cancels.
    setLocked(false);
    FileDialogRequest request;
    request.title = "Open";
    request.startFolder = ProgramPath("\\notes").toStdString();
    request.filter = "All Files (*.txt;*.rtf;*.obj)|*.txt*;*.rtf;*.obj";
    const std::string name = platform().files->choose(request);
    if (name.empty()) return;
    QByteArray bytes;
    // Read into a buffer of its own, so a failed read leaves the notes shown untouched.
    const FileResult read = ReadWholeFile(QString::fromStdString(name), bytes, kRtfMaxInputBytes);
    if (!read.ok) {
        platform().messages->show(ReadFailureMessage(name, read.reason));
        return;
    }
    showFileContent(bytes, *RichTextBox1->document());
}

void helpme::SaveNotes() {
    setLocked(false);
    FileDialogRequest request;
    request.title = "Save";
    request.startFolder = ProgramPath("\\notes").toStdString();
    request.filter = "All Files (*.txt;*rtf;*.obj)|*.txt*;*rtf;*.obj";
    request.defaultName = "*.txt";
    request.save = true;
    const std::string name = platform().files->choose(request);
    if (name.empty()) return;
    const QTextDocument& doc = *RichTextBox1->document();
    // The check box alone picks the format; the extension of the chosen name plays no part.
    const QByteArray bytes = Check1->checked() ? WriteRtf(doc) : WritePlainText(doc);
    const FileResult written = AtomicWrite(QString::fromStdString(name), bytes);
    if (!written.ok) platform().messages->show(WriteFailureMessage(name, written.reason));
}

void helpme::OpenHelp() {
    // A help text that cannot be read ends the command: the notes stay as they are, unlocked.
    QByteArray bytes;
    if (!ReadWholeFile(ProgramPath("\\help.rtf"), bytes, kRtfMaxInputBytes).ok) return;
    if (!ReadRtf(bytes, *RichTextBox1->document())) return;  // replaces the text only when it reads
    // Reached only after both reads worked, so a failed help command does not lock the user's
    // notes.
    setLocked(true);
}

// With a selection the format is merged into the selected text; without one it applies to what is
// typed next at the cursor.
void helpme::mergeFormat(const QTextCharFormat& f) { RichTextBox1->mergeCurrentCharFormat(f); }

void helpme::SetBold() {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    mergeFormat(f);
}

void helpme::SetItalic() {
    QTextCharFormat f;
    f.setFontItalic(true);
    mergeFormat(f);
}

void helpme::SetUnderline() {
    QTextCharFormat f;
    f.setFontUnderline(true);
    mergeFormat(f);
}

// Works on whole blocks from the start of the selection to its end, or on the cursor's block when
// nothing is selected. A first pass looks for a disc list to join, and a second puts the blocks
// without a list into it. With blocks A (plain), B (disc) and C (plain), A and C both join B's
// list.
void helpme::SetBullet() {
    QTextCursor c = RichTextBox1->textCursor();
    QTextDocument* doc = RichTextBox1->document();
    QTextBlock first = doc->findBlock(c.selectionStart());
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    QTextList* list = nullptr;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        // The loop goes on after a match, so of several disc lists in the selection the last one
        // is joined.
        if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDisc) list = b.textList();
        if (b == last) break;
    }
    // Groups the list changes so that one undo takes them back together.
    c.beginEditBlock();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        // A block already in a list, of whatever style, keeps it.
        if (!b.textList()) {
            if (list) {
                list->add(b);
            } else {
                QTextCursor bc(b);
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                // The first plain block starts the list; the blocks after it then join through the
                // branch above instead of each starting their own.
                list = bc.createList(lf);
            }
        }
        if (b == last) break;
    }
    c.endEditBlock();
}

void helpme::SetSize() {
    const double size = Val(Text1->Text());
    // Written as a negated range so that a NaN, which fails every comparison, is turned away too.
    // 0 and 1639 end here as well; 1 and 1638 pass.
    if (!(size >= kMinFontSize && size <= kMaxFontSize)) return;
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
}

void helpme::SetTextColour() {
    // dialogColour_ is shared with SetBackColour, so the colour one command leaves there is the
    // one the other hands to the dialog.
    platform().colours->choose(dialogColour_);
    QTextCharFormat f;
    f.setForeground(PictureBox::toQColor(dialogColour_));
    mergeFormat(f);
}

void helpme::SetBackColour() {
    platform().colours->choose(dialogColour_);
    backColour_ = dialogColour_;
    QPalette pal = RichTextBox1->palette();
    // Base is the palette role a text view paints behind its text; Window would colour the wrong
    // part.
    pal.setColor(QPalette::Base, PictureBox::toQColor(backColour_));
    RichTextBox1->setPalette(pal);
}

void helpme::PrintNotes() {
    const QTextCursor c = RichTextBox1->textCursor();
    const bool selection = c.hasSelection();
    if (selection) {
        // This document lives only to the end of the block, so the printer has to be done with it
        // when printDocument returns.
        QTextDocument part;
        QTextCursor into(&part);
        into.insertFragment(c.selection());
        platform().printer->printDocument(part, true);
    } else {
        platform().printer->printDocument(*RichTextBox1->document(), false);
    }
}

void helpme::CopyText() {
    const QTextCursor c = RichTextBox1->textCursor();
    platform().clipboard->clear();
    // Taken through the fragment, whose plain text has newlines between paragraphs; the cursor's
    // selectedText() would give Unicode paragraph separators.
    platform().clipboard->setText(c.selection().toPlainText().toStdString());
}

void helpme::PasteText() {
    const std::string text = platform().clipboard->text();
    if (text.empty()) return;  // nothing to paste: the selection stays
    QTextCursor c = RichTextBox1->textCursor();
    // Replaces the selection if there is one.
    c.insertText(QString::fromStdString(text));
    // textCursor() gave a copy; handing it back leaves the editor's cursor after the inserted
    // text.
    RichTextBox1->setTextCursor(c);
}

}  // namespace vx

/*
 * Builds the notes and help window and carries out its buttons: opening, saving, formatting,
 * printing, copying and pasting. A file is read into a separate document, and showDocument swaps
 * that into the text box only after a complete read, so a failed read cannot damage the notes. The
 * formatting buttons act on the box's current selection, which is why they must not take the
 * focus. Opening the help text locks the window, and the Open and Save commands unlock it again
 * before they ask for a file name.
 */
#include "app/ui/NotesWindow.h"

#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>

#include "app/Notes.h"
#include "app/Rtf.h"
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

// The text box takes what the buttons leave of the window's height, but never less than this.
constexpr int kMinTextBoxHeight = 200;

// Rows of controls in a frame, tightly spaced; buttons may narrow to their caption.
void buttonRows(QWidget* frame, std::initializer_list<std::initializer_list<QWidget*>> rows) {
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(2);
    // Each inner list becomes one row, and the controls keep the order they are listed in.
    for (const auto& row : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (QWidget* w : row) {
            // An explicit minimum replaces the wider one a push button asks for by itself. The
            // button may shrink to its caption plus 14 pixels, so a caption 30 pixels wide gives
            // 44. Other controls in the row keep their own minimum.
            if (auto* b = qobject_cast<QPushButton*>(w))
                b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
            line->addWidget(w);
        }
        line->addStretch(0);
        column->addLayout(line);
    }
}

}  // namespace

NotesWindow::NotesWindow() : Form(Name, "Help/Notes", true) {
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setAcceptRichText(true);
    RichTextBox1->setMinimumHeight(kMinTextBoxHeight);

    auto* files = new Frame(this, "Frame1", "");
    Command2 = new CommandButton(files, "Command2", "Open ");
    Command1 = new CommandButton(files, "Command1", "Save ");
    Command3 = new CommandButton(files, "Command3", "Open Help");
    Check1 = new CheckBox(files, "Check1", "Save as RTF", 0);
    buttonRows(files, {{Command2, Command1, Command3}, {Check1}});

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
    // The window is narrow: the design rows of buttons wrap, keeping their order.
    buttonRows(format, {{Command9, Command4, Command6, Command7},
                        {Command11, Command8, Command10},
                        {Command5, Text1},
                        {Command12, Command13}});
    // The buttons leave the focus (and so the selection) in the text box.
    for (CommandButton* b : {Command2, Command1, Command3, Command9, Command4, Command6, Command7, Command11,
                             Command8, Command10, Command5, Command12, Command13})
        b->setFocusPolicy(Qt::NoFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(RichTextBox1, 1);
    column->addWidget(files);
    column->addWidget(format);
    setSizeTwips(4065, 10545);

    Command2->onClick = [this] { OpenNotes(); };
    Command1->onClick = [this] { SaveNotes(); };
    Command3->onClick = [this] { OpenHelp(); };
    Command9->onClick = [this] { SetBold(); };
    // Bullet, italic, underline and size act when the mouse button goes down; the other commands
    // wait for a full click.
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

NotesReading NotesWindow::readIntoBox(const QString& path, bool richTextOnly) {
    // The file is read into a document of its own, which the box takes only when it was read whole:
    // a refused file leaves the notes as they are, and the box lays the text out once.
    auto doc = std::make_unique<QTextDocument>();
    // The box's font is copied before reading, so text that names no font of its own looks the
    // same as before.
    doc->setDefaultFont(RichTextBox1->document()->defaultFont());
    const NotesReading reading = ReadNotesFile(path, *doc, richTextOnly);
    // The result goes back to the caller in either case, since the callers treat a failure
    // differently: OpenNotes shows a message, OpenHelp stops silently and LoadHelpText empties the
    // box.
    if (reading.ok) showDocument(std::move(doc), reading.wrapAnywhere);
    return reading;
}

void NotesWindow::showDocument(std::unique_ptr<QTextDocument> doc, bool wrapAnywhere) {
    QTextDocument* old = RichTextBox1->document();
    // This has to be found out before the first setDocument call, which deletes the box's original
    // document and leaves old dangling. Documents installed by this method have the box as parent;
    // the swap does not delete those, so they are deleted at the end.
    const bool ownedHere = old && old->parent() == RichTextBox1;
    // The wrap mode is set while the box holds an empty document, so neither text is laid out twice.
    const QTextOption::WrapMode wrap =
        wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    // The placeholder lives on the stack and has no parent, so the box does not delete it. It must
    // be replaced before this method returns, or the box would keep a pointer to a dead object.
    QTextDocument blank;
    RichTextBox1->setDocument(&blank);  // the box's first document goes with its own control
    RichTextBox1->setWordWrapMode(wrap);
    // Wrap mode and width are given to the new document while it is still outside the box, so its
    // first layout already fits the viewport.
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(wrap);
    doc->setDefaultTextOption(option);
    doc->setTextWidth(RichTextBox1->viewport()->width());
    doc->setParent(RichTextBox1);
    // The box is the parent by now, so release() hands the document over; without it the
    // unique_ptr would delete a document still on display.
    RichTextBox1->setDocument(doc.release());
    if (ownedHere) delete old;
}

// In contrast to OpenHelp, a failure here clears the box, and the lock is left as it is.
void NotesWindow::LoadHelpText() {
    // A missing or unreadable help text leaves the text box empty.
    if (readIntoBox(ProgramPath("\\help.rtf"), true).ok) return;
    auto empty = std::make_unique<QTextDocument>();
    empty->setDefaultFont(RichTextBox1->document()->defaultFont());
    showDocument(std::move(empty), false);
}

void NotesWindow::OpenNotes() {
    // Unlocking comes before the dialog, so the notes become editable even when no file is chosen.
    setLocked(false);
    FileDialogRequest request;
    request.title = "Open";
    request.startFolder = ProgramPath("\\notes").toStdString();
    request.filter = "All Files (*.txt;*.rtf;*.obj)|*.txt*;*.rtf;*.obj";
    const std::string name = platform().files->choose(request);
    if (name.empty()) return;
    const NotesReading reading = readIntoBox(QString::fromStdString(name), false);
    if (!reading.ok) platform().messages->show(ReadFailureMessage(name, reading.reason));
}

void NotesWindow::SaveNotes() {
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
    // The check box decides the format, not the file name: with Check1 clear, a name ending in
    // .rtf still receives plain text. The bytes are complete before any writing starts.
    const QByteArray bytes = Check1->checked() ? WriteRtf(doc) : WritePlainText(doc);
    const FileResult written = AtomicWrite(QString::fromStdString(name), bytes);
    if (!written.ok) platform().messages->show(WriteFailureMessage(name, written.reason));
}

void NotesWindow::OpenHelp() {
    // A help text that cannot be read ends the command: the notes stay as they are, unlocked.
    if (!readIntoBox(ProgramPath("\\help.rtf"), true).ok) return;
    setLocked(true);
}

// Merging changes just the properties set in f, so italic added to bold text keeps the bold.
// Without a selection the format applies to what is typed next.
void NotesWindow::mergeFormat(const QTextCharFormat& f) { RichTextBox1->mergeCurrentCharFormat(f); }

// Sets the format and does not toggle it: a second press leaves the text bold. SetItalic and
// SetUnderline work the same way.
void NotesWindow::SetBold() {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    mergeFormat(f);
}

void NotesWindow::SetItalic() {
    QTextCharFormat f;
    f.setFontItalic(true);
    mergeFormat(f);
}

void NotesWindow::SetUnderline() {
    QTextCharFormat f;
    f.setFontUnderline(true);
    mergeFormat(f);
}

// Works in two passes over the paragraphs from the start to the end of the selection. The first
// looks for a disc list to join; the second adds the paragraphs that are in no list. If the second
// of three paragraphs is already bulleted, the first and third join its list. If none is, the
// first paragraph starts a list and the others follow. Paragraphs in a list of another style stay
// as they are.
void NotesWindow::SetBullet() {
    QTextCursor c = RichTextBox1->textCursor();
    QTextDocument* doc = RichTextBox1->document();
    QTextBlock first = doc->findBlock(c.selectionStart());
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    QTextList* list = nullptr;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDisc) list = b.textList();
        // The test comes after the work on the paragraph, so the last one is included and a
        // selection within one paragraph gets exactly one turn.
        if (b == last) break;
    }
    // Groups the changes so that a single undo removes all the new bullets.
    c.beginEditBlock();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (!b.textList()) {
            if (list) {
                list->add(b);
            } else {
                QTextCursor bc(b);
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                list = bc.createList(lf);
            }
        }
        if (b == last) break;
    }
    c.endEditBlock();
}

void NotesWindow::SetSize() {
    const double size = Val(Text1->Text());
    // Both limits are accepted: 12 and 1638 pass, 0 and 1639 do nothing. The negated form also
    // refuses a value that is not a number, for which both comparisons are false.
    if (!(size >= kMinFontSize && size <= kMaxFontSize)) return;
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
}

void NotesWindow::SetTextColour() {
    // Both colour commands use dialogColour_, so the colour last used for text is the one the
    // background command starts from, and the other way round.
    platform().colours->choose(dialogColour_);
    QTextCharFormat f;
    f.setForeground(PictureBox::toQColor(dialogColour_));
    mergeFormat(f);
}

void NotesWindow::SetBackColour() {
    platform().colours->choose(dialogColour_);
    backColour_ = dialogColour_;
    // The background belongs to the box's palette and not to the document, so it is not part of
    // what SaveNotes writes.
    QPalette pal = RichTextBox1->palette();
    pal.setColor(QPalette::Base, PictureBox::toQColor(backColour_));
    RichTextBox1->setPalette(pal);
}

void NotesWindow::PrintNotes() {
    const QTextCursor c = RichTextBox1->textCursor();
    const bool selection = c.hasSelection();
    if (selection) {
        // The selection is copied with its formatting into a temporary document, so the printer
        // gets a whole document in both cases; the flag tells it which case this is.
        QTextDocument part;
        QTextCursor into(&part);
        into.insertFragment(c.selection());
        platform().printer->printDocument(part, true);
    } else {
        platform().printer->printDocument(*RichTextBox1->document(), false);
    }
}

void NotesWindow::CopyText() {
    const QTextCursor c = RichTextBox1->textCursor();
    // Clearing first means that copying without a selection still drops the earlier clipboard
    // contents. The text goes over without formatting.
    platform().clipboard->clear();
    platform().clipboard->setText(c.selection().toPlainText().toStdString());
}

void NotesWindow::PasteText() {
    const std::string text = platform().clipboard->text();
    if (text.empty()) return;  // nothing to paste: the selection stays
    QTextCursor c = RichTextBox1->textCursor();
    // Inserting replaces a selection if there is one. The cursor is a copy, so it is set back on
    // the box to leave the caret after the pasted text.
    c.insertText(QString::fromStdString(text));
    RichTextBox1->setTextCursor(c);
}

}  // namespace vx

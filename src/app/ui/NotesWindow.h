#pragma once
// Help/Notes: one rich-text box that shows the help text and holds the user's notes, with buttons to
// open, save, format, print and copy them.
#include <QTextEdit>
#include <memory>

#include "app/Notes.h"
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class NotesWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "helpme";
    NotesWindow();

    QTextEdit* RichTextBox1;
    CommandButton* Command2;   // "Open "
    CommandButton* Command1;   // "Save "
    CommandButton* Command3;   // "Open Help"
    CheckBox* Check1;          // "Save as RTF"
    CommandButton* Command9;   // "Bold"
    CommandButton* Command4;   // "Bullet"
    CommandButton* Command6;   // "Italic"
    CommandButton* Command7;   // "Under"
    CommandButton* Command11;  // "Print"
    CommandButton* Command8;   // " Color"
    CommandButton* Command10;  // "Bk Clr"
    CommandButton* Command5;   // "Size>>"
    TextBox* Text1;            // the size
    CommandButton* Command12;  // "copy"
    CommandButton* Command13;  // "Paste"

    // Whether the user can type into the text box.
    bool Locked() const { return RichTextBox1->isReadOnly(); }
    void setLocked(bool locked) { RichTextBox1->setReadOnly(locked); }
    // The text box's background colour (R + 256 G + 65536 B).
    int BackColor() const { return backColour_; }

    // Loads help.rtf of the program folder into the text box; a missing or unreadable file leaves
    // the text box empty.
    void LoadHelpText();

    void OpenNotes();
    void SaveNotes();
    void OpenHelp();
    void SetBold();
    void SetBullet();
    void SetItalic();
    void SetUnderline();
    void SetSize();
    void SetTextColour();
    void SetBackColour();
    void PrintNotes();
    void CopyText();
    void PasteText();

private:
    // Reads a notes file into a new document and gives it to the text box when it was read whole.
    NotesReading readIntoBox(const QString& path, bool richTextOnly);
    // The text box shows the document (and owns it from now on).
    void showDocument(std::unique_ptr<QTextDocument> doc, bool wrapAnywhere);
    void mergeFormat(const QTextCharFormat& f);
    int dialogColour_ = 0;  // the colour the colour dialog holds
    int backColour_ = 0xFFFFFF;
};

}  // namespace vx

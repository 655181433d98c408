// The notes window: files, formatting, printing and the clipboard; and the About box.
#include "app/Notes.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "ShellFixture.h"
#include "app/Rtf.h"
#include "app/ui/AboutBox.h"
#include "app/ui/NotesWindow.h"
#include "core/FileRules.h"
#include "support/TestFolder.h"
#include "sweep/ui/RevolveWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Drives the notes window through its own buttons against the fixture's fakes and checks what
// reaches the text box, the disk, the message list, the clipboard and the printer. A test queues
// answers for the file or colour dialog before the press that opens it, because the press runs the
// whole action and takes the answer on the way. Failures show up as recorded messages, so an empty
// message list stands for success. The round-trip tests save, overwrite or clear the box, then
// open the same path, so that text left in the box cannot pass for text read from the file.
class NotesTest : public ShellTest {
protected:
    // The base set-up has to come first, since the window is obtained through the fixture. The
    // pointer is borrowed from the reference that form returns, so the tests do not delete it.
    void SetUp() override {
        ShellTest::SetUp();
        notes = &form<NotesWindow>();
        notes->showForm();
    }
    QTextEdit* box() { return notes->RichTextBox1; }
    // The first setPosition moves cursor and anchor together, the second leaves the anchor behind.
    // The range therefore excludes its end: select(0, 4) covers characters 0 to 3, and equal
    // arguments give an empty selection. A line break counts as one position.
    void select(int from, int to) {
        QTextCursor c(box()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    // QTextCursor reports the format of the character before it, so the cursor goes one past the
    // wanted character: formatAt(5) places it at 6 and reads character 5.
    QTextCharFormat formatAt(int pos) {
        QTextCursor c(box()->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
    // Sends real mouse events instead of calling press(), for the buttons that act on the mouse
    // going down. The release follows so that the button is not left held for the next step.
    static void mouseDown(CommandButton* b) {
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    // Calls makeTempDir anew each time, so a test that needs the same file again keeps the
    // returned path rather than asking twice.
    std::string tempPath(const char* name) { return makeTempDir("notes") + "/" + name; }

    NotesWindow* notes = nullptr;
};

TEST_F(NotesTest, OpenAndSaveUseTheirDialogSettings) {
    // With no answer queued both dialogs end as cancelled, yet their requests are still recorded
    // in press order: Open at index 0, Save at index 1.
    notes->Command2->press();
    notes->Command1->press();
    ASSERT_EQ(fake.files.requests.size(), 2u);
    const FileDialogRequest& open = fake.files.requests[0];
    EXPECT_EQ(open.title, "Open");
    EXPECT_EQ(open.filter, "All Files (*.txt;*.rtf;*.obj)|*.txt*;*.rtf;*.obj");
    EXPECT_EQ(QString::fromStdString(open.startFolder), ProgramPath("notes"));
    EXPECT_FALSE(open.save);
    const FileDialogRequest& save = fake.files.requests[1];
    EXPECT_EQ(save.title, "Save");
    EXPECT_EQ(save.filter, "All Files (*.txt;*rtf;*.obj)|*.txt*;*rtf;*.obj");
    EXPECT_EQ(save.defaultName, "*.txt");
    EXPECT_TRUE(save.save);
}

TEST_F(NotesTest, CancelledDialogsChangeNothingAndShowNothing) {
    box()->setPlainText("keep me");
    notes->setLocked(true);
    notes->Command2->press();
    EXPECT_EQ(box()->toPlainText(), "keep me");
    EXPECT_FALSE(notes->Locked()) << "Open unlocks before its dialog";
    // Locked again because Open has just cleared the lock; without this the check after Save would
    // pass whatever Save did.
    notes->setLocked(true);
    notes->Command1->press();
    EXPECT_FALSE(notes->Locked()) << "Save unlocks before its dialog";
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(NotesTest, OpenFailureShowsTheReadMessageAndKeepsTheText) {
    box()->setPlainText("keep me");
    const std::string missing = tempPath("missing.rtf");
    fake.files.answers.push_back(missing);
    notes->Command2->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // rfind with start 0 can match only at the beginning, so this is a prefix test. The reason
    // after the prefix comes from the failed read and is not pinned down here.
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + missing + ": ", 0), 0u)
        << fake.messages.shown[0].text;
    // The text has to be longer than the prefix alone, which proves that some reason follows the
    // colon.
    EXPECT_GT(fake.messages.shown[0].text.size(), ("Could not read " + missing + ": ").size())
        << "with a reason";
    EXPECT_EQ(box()->toPlainText(), "keep me");
}

TEST_F(NotesTest, SaveFailureShowsTheWriteMessageAndWritesNothing) {
    box()->setPlainText("some notes");
    // The parent folder is never created, so the write cannot succeed.
    const std::string path = makeTempDir("notes") + "/no such folder/notes.txt";
    fake.files.answers.push_back(path);
    notes->Command1->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not write " + path + ": ", 0), 0u)
        << fake.messages.shown[0].text;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// Formats applied through the buttons survive an RTF save and open; a plain save drops them.
TEST_F(NotesTest, RtfRoundTripKeepsTheFormattingAndPlainTextDropsIt) {
    // The offsets below follow from this text: "bold" is 0 to 3, "italic" 5 to 10, "under" 12 to
    // 16, "big" 18 to 20 and "red" 22 to 24. The line break is 25, so the first bullet line starts
    // at 26. Changing a word means changing the select and formatAt positions too.
    box()->setPlainText("bold italic under big red\nfirst bullet\nsecond bullet");
    select(0, 4);
    notes->Command9->press();  // Bold
    notes->Command9->press();  // twice leaves it on
    select(5, 11);
    mouseDown(notes->Command6);  // Italic
    select(12, 17);
    mouseDown(notes->Command7);  // Under
    select(18, 21);
    notes->Text1->setText("18abc");
    mouseDown(notes->Command5);  // Size>> reads the leading number
    select(22, 25);
    fake.colours.answers.push_back(PictureBox::RGB(200, 0, 0));
    notes->Command8->press();  // Color
    const int bulletsStart = box()->document()->findBlockByNumber(1).position();
    // characterCount includes the final paragraph separator, which is no valid cursor position
    // beyond the text. Here it is 53, so the selection runs from 26 to 52 and touches both bullet
    // paragraphs.
    select(bulletsStart, box()->document()->characterCount() - 1);
    mouseDown(notes->Command4);  // Bullet

    // Runs once on the formatted box and once on the reopened file, so both must meet the same
    // expectations. The negative checks at 5 and 0 catch a format that spilled over from its own
    // word. A failed ASSERT leaves just this lambda, which is enough to avoid reading the style of
    // a null list.
    auto check = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
        EXPECT_NE(formatAt(5).fontWeight(), QFont::Bold);
        EXPECT_TRUE(formatAt(5).fontItalic());
        EXPECT_TRUE(formatAt(12).fontUnderline());
        EXPECT_FALSE(formatAt(0).fontUnderline());
        EXPECT_DOUBLE_EQ(formatAt(18).fontPointSize(), 18);
        EXPECT_EQ(formatAt(22).foreground().color(), QColor(200, 0, 0));
        QTextDocument* doc = box()->document();
        EXPECT_EQ(doc->findBlockByNumber(0).textList(), nullptr);
        ASSERT_NE(doc->findBlockByNumber(1).textList(), nullptr);
        ASSERT_NE(doc->findBlockByNumber(2).textList(), nullptr);
        EXPECT_EQ(doc->findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
    };
    check("after formatting");

    const std::string rtfPath = tempPath("notes.rtf");
    const std::string txtPath = tempPath("notes.txt");
    // The check box picks the format at save time: 1 writes RTF, 0 plain text. It is still 0 when
    // the RTF file is opened further down, and the formatting comes back all the same, so opening
    // does not depend on it.
    notes->Check1->setValue(1);
    fake.files.answers.push_back(rtfPath);
    notes->Command1->press();
    notes->Check1->setValue(0);
    fake.files.answers.push_back(txtPath);
    notes->Command1->press();
    ASSERT_TRUE(fake.messages.shown.empty());

    QByteArray plain;
    ASSERT_TRUE(ReadWholeFile(QString::fromStdString(txtPath), plain).ok);
    EXPECT_FALSE(LooksLikeRtf(plain));
    // The file is written with "\r\n" line ends while the box reports "\n", so the carriage
    // returns are dropped before comparing.
    EXPECT_EQ(QString::fromUtf8(plain).remove('\r'), box()->toPlainText());

    box()->clear();
    fake.files.answers.push_back(rtfPath);
    notes->Command2->press();
    EXPECT_EQ(box()->toPlainText(), "bold italic under big red\nfirst bullet\nsecond bullet");
    check("after saving and opening as RTF");
}

// A text saved with "Save as RTF" unchecked opens as that text, whatever it begins with: markup of
// rich text, blank lines before such markup, a first U+FEFF. An ordinary text is written as UTF-8.
TEST_F(NotesTest, TextSavedAsPlainTextOpensAsThatText) {
    // The ordinary text must stay last: each round overwrites the same file, and the byte check
    // after the loop reads what the final round left there.
    const QString texts[] = {
        QStringLiteral("{\\rtf1\\ansi {\\b not markup}\\par}\nsecond line"),
        QStringLiteral("\n  {\\rtf1 after a blank line"),
        QStringLiteral(u"\uFEFFbegins with what reads as a byte order mark"),
        QStringLiteral(u"ordinary notes \u00e9 \U0001F600\nsecond line"),
    };
    const std::string path = tempPath("plain.txt");
    notes->Check1->setValue(0);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        box()->setPlainText(text);
        fake.files.answers.push_back(path);
        notes->Command1->press();
        box()->setPlainText("something else");
        fake.files.answers.push_back(path);
        notes->Command2->press();
        EXPECT_EQ(box()->toPlainText(), text);
        // Had the first text been read as markup, its \b would have made the text bold or changed
        // it.
        EXPECT_EQ(formatAt(0).fontWeight(), QFont::Normal);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
    QByteArray ordinary;
    ASSERT_TRUE(ReadWholeFile(QString::fromStdString(path), ordinary).ok);
    // Compares the bytes exactly, which also shows that an ordinary text gets no byte order mark
    // or other prefix.
    EXPECT_EQ(ordinary, QString(texts[3]).replace("\n", "\r\n").toUtf8());
}

// \u escapes that make half a character: a half alone opens as U+FFFD, the two halves of a pair as
// their character; the text opened saves and opens again as itself, as plain text and as RTF.
TEST_F(NotesTest, HalvesOfCharactersOpenAsReplacementCharacters) {
    const std::string rtf = tempPath("halves.rtf");
    ASSERT_TRUE(AtomicWrite(QString::fromStdString(rtf),
                            "{\\rtf1\\ansi\\uc1 a\\u-10179?b \\u-10179?\\u-8704? c\\u-8704?d "
                            "g\\u-10179\\'3f\\u-8704\\'3fh\\par e{\\u-10179?}f\\u-10179?\\u-10179?\\u-8704?"
                            "\\u-10179?}")
                    .ok);
    const QString expected =
        QStringLiteral(u"a\uFFFDb \U0001F600 c\uFFFDd g\U0001F600h\ne\uFFFDf\uFFFD\U0001F600\uFFFD");
    fake.files.answers.push_back(rtf);
    notes->Command2->press();
    EXPECT_EQ(box()->toPlainText(), expected);
    // Both saved forms must reproduce the text already holding U+FFFD, so the replacement happens
    // once, on the first open, and is stable from then on.
    for (const int asRtf : {0, 1}) {
        SCOPED_TRACE(asRtf ? "as RTF" : "as plain text");
        const std::string saved = tempPath(asRtf ? "saved.rtf" : "saved.txt");
        notes->Check1->setValue(asRtf);
        fake.files.answers.push_back(saved);
        notes->Command1->press();
        box()->clear();
        fake.files.answers.push_back(saved);
        notes->Command2->press();
        EXPECT_EQ(box()->toPlainText(), expected);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Font names that differ only in characters a font name cannot keep (a line separator, a tab, the
// table's ';') open as one name, the name the writer gives them: saving and opening again keeps
// every run's font.
TEST_F(NotesTest, FontNamesOpenAsTheyAreSaved) {
    const std::string rtf = tempPath("fonts.rtf");
    ASSERT_TRUE(
        AtomicWrite(QString::fromStdString(rtf),
                    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Open\\u8232?Sans;}"
                    "{\\f2 OpenSans;}{\\f3 Open\\line Sans;}{\\f4 Open\\tab Sans;}{\\f5 Mono\\u8232?;}}"
                    "{\\f1 one}{\\f2 two}{\\f3 three}{\\f4 four}{\\f5 five}\\par}")
            .ok);
    const auto families = [this] {
        QStringList runs;
        // These are the first characters of the runs "one", "two", "three", "four" and "five",
        // whose lengths 3, 3, 5 and 4 give the starts 3, 6, 11 and 15. value(0) yields an empty
        // string for a run without a family, so a lost font fails the comparison instead of
        // reading out of range.
        for (const int at : {0, 3, 6, 11, 15})
            runs << formatAt(at).property(QTextFormat::FontFamilies).toStringList().value(0);
        return runs;
    };
    fake.files.answers.push_back(rtf);
    notes->Command2->press();
    ASSERT_EQ(box()->toPlainText(), "onetwothreefourfive");
    EXPECT_EQ(families(), QStringList({"OpenSans", "OpenSans", "OpenSans", "OpenSans", "Mono"}));
    const std::string saved = tempPath("saved.rtf");
    notes->Check1->setValue(1);
    fake.files.answers.push_back(saved);
    notes->Command1->press();
    box()->clear();
    fake.files.answers.push_back(saved);
    notes->Command2->press();
    EXPECT_EQ(box()->toPlainText(), "onetwothreefourfive");
    EXPECT_EQ(families(), QStringList({"OpenSans", "OpenSans", "OpenSans", "OpenSans", "Mono"}));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(NotesTest, OpenShowsAFileWithoutRtfMarkupAsText) {
    const std::string path = tempPath("plain.obj");
    // The extension is .obj and the content has no RTF header, so the lines must appear as they
    // are.
    ASSERT_TRUE(AtomicWrite(QString::fromStdString(path), "v 1 2 3\r\nf 1 2 3\r\n").ok);
    fake.files.answers.push_back(path);
    notes->Command2->press();
    EXPECT_TRUE(box()->toPlainText().startsWith("v 1 2 3"));
}

// A 2 MB picture opened as notes: refused with the read message at once, the notes as they were,
// and the window takes typing as before.
TEST_F(NotesTest, ABinaryFileIsRefusedAndTheWindowStaysUsable) {
    const std::string path = tempPath("photo.bmp");
    // 1000 by 700 pixels at 3 bytes each make 2,100,000 bytes before the header, which is above
    // the size asserted below.
    QImage picture(1000, 700, QImage::Format_RGB888);
    picture.fill(QColor(30, 60, 90));
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    ASSERT_GT(QFileInfo(QString::fromStdString(path)).size(), 2000000);
    box()->setPlainText("my notes");
    // Locked beforehand to show that a refused file still leaves the window unlocked, which the
    // typing below relies on.
    notes->setLocked(true);
    fake.files.answers.push_back(path);
    notes->Command2->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not read " + path + ": it holds binary data, not text");
    EXPECT_EQ(box()->toPlainText(), "my notes");
    EXPECT_FALSE(notes->Locked());
    box()->setFocus();
    // Typing goes in at the cursor, so it is moved to the end first; otherwise the new words could
    // land before "my notes".
    box()->moveCursor(QTextCursor::End);
    QTest::keyClicks(box(), " and more");
    EXPECT_EQ(box()->toPlainText(), "my notes and more");
}

// A file beyond the bounds of a note is refused with the read message; the notes stay as they were.
TEST_F(NotesTest, AFileBeyondTheBoundsOfANoteIsRefused) {
    // The first case is just over its bound: each "\n" ends a paragraph and one more, empty,
    // follows the last, giving NotesMaxParagraphs + 1. The other two hold 1 << 20, or 1,048,576,
    // characters in one paragraph against a bound of 65536, once as plain text and once inside
    // RTF.
    const struct {
        const char* name;
        QByteArray bytes;
        std::string reason;
    } cases[] = {
        {"log.txt", QByteArray("line\n").repeated(NotesMaxParagraphs),
         "it holds more than " + std::to_string(NotesMaxParagraphs) + " paragraphs"},
        {"oneline.txt", QByteArray(1 << 20, 'x'), "it holds a paragraph of more than 65536 characters"},
        {"oneline.rtf", "{\\rtf1 " + QByteArray(1 << 20, 'x') + "}",
         "it holds a paragraph of more than 65536 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tempPath(c.name);
        ASSERT_TRUE(AtomicWrite(QString::fromStdString(path), c.bytes).ok);
        box()->setPlainText("my notes");
        // Messages add up across rounds, so they are cleared for the count of one to hold each
        // time.
        fake.messages.shown.clear();
        fake.files.answers.push_back(path);
        notes->Command2->press();
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "Could not read " + path + ": " + c.reason);
        EXPECT_EQ(box()->toPlainText(), "my notes");
    }
}

// A text with a run of characters too long to wrap at word boundaries is wrapped anywhere; the next
// ordinary text wraps at word boundaries again. The text box keeps its lock and colour across files.
TEST_F(NotesTest, LongUnbrokenRunsWrapAnywhere) {
    // The colour is set before either file is opened and checked after both, so an open that
    // rebuilt the box with default colours would fail.
    fake.colours.answers.push_back(PictureBox::RGB(0, 0, 90));
    notes->Command10->press();
    const std::string longRun = tempPath("dump.txt");
    // 60000 characters stay under the 65536 allowed in a paragraph, so the file is accepted, yet
    // it offers no place to break a line.
    ASSERT_TRUE(AtomicWrite(QString::fromStdString(longRun), QByteArray(60000, 'x')).ok);
    fake.files.answers.push_back(longRun);
    notes->Command2->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(box()->toPlainText().size(), 60000);
    EXPECT_EQ(box()->wordWrapMode(), QTextOption::WrapAnywhere);
    // The widget and its document each hold a wrap mode, and the two must agree after the text is
    // loaded.
    EXPECT_EQ(box()->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);

    const std::string words = tempPath("words.txt");
    ASSERT_TRUE(AtomicWrite(QString::fromStdString(words), "ordinary words").ok);
    fake.files.answers.push_back(words);
    notes->Command2->press();
    EXPECT_EQ(box()->toPlainText(), "ordinary words");
    EXPECT_EQ(box()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(0, 0, 90));
    notes->Command3->press();
    EXPECT_TRUE(notes->Locked());
}

TEST_F(NotesTest, OpenHelpLoadsTheHelpTextAndLocks) {
    box()->clear();
    notes->Command3->press();
    EXPECT_FALSE(box()->toPlainText().isEmpty());
    EXPECT_TRUE(notes->Locked());
    EXPECT_TRUE(box()->isReadOnly());
}

TEST_F(NotesTest, OpenHelpWithoutAHelpFileKeepsTheNotes) {
    // The result is not checked, because a file that was already absent serves the test equally
    // well.
    QFile::remove(ProgramPath("help.rtf"));
    box()->setPlainText("my unsaved notes");
    notes->Command3->press();
    EXPECT_EQ(box()->toPlainText(), "my unsaved notes");
    EXPECT_FALSE(notes->Locked());
}

TEST_F(NotesTest, SizeIgnoresNumbersTheBoxRefuses) {
    box()->setPlainText("abc");
    // Zero and a negative number are no usable sizes, 99999 is too large, and "x" has no leading
    // number to read.
    for (const char* size : {"0", "-4", "99999", "x"}) {
        SCOPED_TRACE(size);
        select(0, 3);
        const QTextCharFormat before = formatAt(0);
        notes->Text1->setText(size);
        mouseDown(notes->Command5);
        EXPECT_EQ(formatAt(0).fontPointSize(), before.fontPointSize());
        // The first check compares the size stored in the format, the second the size of the font
        // built from it, so a change visible in just one of them is caught too.
        EXPECT_EQ(formatAt(0).font().pointSizeF(), before.font().pointSizeF());
    }
}

TEST_F(NotesTest, BackColourColoursTheWholeBox) {
    fake.colours.answers.push_back(PictureBox::RGB(0, 0, 90));
    notes->Command10->press();
    EXPECT_EQ(notes->BackColor(), PictureBox::RGB(0, 0, 90));
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(0, 0, 90));
}

TEST_F(NotesTest, CopyAndPaste) {
    box()->setPlainText("hello world");
    select(6, 11);
    notes->Command12->press();
    EXPECT_EQ(fake.clipboard.text(), "world");

    select(0, 5);
    // The paste replaces the selected "hello" with the "world" copied above, rather than inserting
    // beside it.
    notes->Command13->press();
    EXPECT_EQ(box()->toPlainText(), "world world");

    // Nothing selected: copy puts an empty text on the clipboard.
    select(3, 3);
    notes->Command12->press();
    // holdsText separates an empty text from no text at all, which text() alone could not show.
    EXPECT_TRUE(fake.clipboard.holdsText);
    EXPECT_EQ(fake.clipboard.text(), "");

    // No text on the clipboard: the selection stays.
    fake.clipboard.setImage(QImage(2, 2, QImage::Format_RGB32));
    select(0, 5);
    notes->Command13->press();
    EXPECT_EQ(box()->toPlainText(), "world world");
}

TEST_F(NotesTest, PrintSendsTheSelectionOrTheWholeTextAndNothingOnCancel) {
    box()->setPlainText("line one\nline two");
    // An empty selection prints the whole text and tells the dialog that there is no selection to
    // offer; 5 to 8 then selects "one".
    select(0, 0);
    notes->Command11->press();
    select(5, 8);
    notes->Command11->press();
    // The third press is refused at the printer dialog, so two documents remain although the
    // button was pressed three times.
    fake.printer.accept = false;
    notes->Command11->press();
    ASSERT_EQ(fake.printer.documents.size(), 2u);
    EXPECT_EQ(fake.printer.documents[0], "line one\nline two");
    EXPECT_EQ(fake.printer.selectionOffered[0], false);
    EXPECT_EQ(fake.printer.documents[1], "one");
    EXPECT_EQ(fake.printer.selectionOffered[1], true);
}

class AboutTest : public ShellTest {};

TEST_F(AboutTest, CaptionTextsAndHiddenSystemInfo) {
    AboutBox& about = form<AboutBox>();
    EXPECT_EQ(about.Caption(), "About Vextorin");
    EXPECT_EQ(about.lblVersion->Caption(), "Version 2.14");
    EXPECT_EQ(about.lblDescription->Caption(), "Create,Edit,Transform,Analyze 3d models");
    EXPECT_TRUE(about.cmdSysInfo->isHidden());
    // Called directly because the button that would lead here is hidden.
    about.StartSysInfo();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "System Information Is Unavailable At This Time");
    // Starts with a value so that the check below proves a failed lookup empties it instead of
    // leaving the caller's old text.
    std::string value = "stale";
    EXPECT_FALSE(about.GetKeyValue(0, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
    EXPECT_EQ(value, "");
}

TEST_F(AboutTest, TheRevolveWindowShowsTheOneAboutBox) {
    // Any value other than 0 would do; it makes the reset by startProgram visible.
    program().profileDrawCounter = 7;
    startProgram();
    EXPECT_EQ(program().profileDrawCounter, 0) << "start-up resets the click recorder";
    RevolveWindow& revolve = form<RevolveWindow>();
    revolve.ShowAboutBox();
    ASSERT_TRUE(isOpen<AboutBox>());
    // The address is kept to compare after the second call, which must bring back the same box
    // rather than make another.
    AboutBox* first = &form<AboutBox>();
    EXPECT_TRUE(first->isShown());
    revolve.ShowAboutBox();
    EXPECT_EQ(&form<AboutBox>(), first);
    EXPECT_TRUE(first->isShown());
}

TEST_F(AboutTest, EnterAndEscapeClose) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(k);
        AboutBox& about = form<AboutBox>();
        about.showForm();
        QTest::keyClick(&about, k);
        EXPECT_FALSE(isOpen<AboutBox>());
        // Carries out the pending deletion of the closed box, so the next round starts with a new
        // one.
        processDeletes();
    }
    // The OK button is the third way to close, tried on a box obtained after the loop has closed
    // the earlier ones.
    form<AboutBox>().cmdOK->press();
    EXPECT_FALSE(isOpen<AboutBox>());
}

}  // namespace
}  // namespace vxtest

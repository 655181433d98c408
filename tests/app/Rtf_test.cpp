/*
 * Tests reading RTF into a text document and writing it back as RTF or plain text. Most tests read
 * a byte string and compare it with a short text: describe gives blocks, lists and formatting,
 * readText only the characters. A fixture document with many formats and awkward characters goes
 * through the round trip. The later tests feed foreign, damaged and deeply nested input, where the
 * readable text must survive and skipped data must not leak into it.
 */
#include "app/Rtf.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <ostream>

using namespace vx;

// Stands outside the unnamed namespace because the test library finds PrintTo through the
// argument's own namespace, and QString's is the global one.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// ---- a compact description of a document: blocks joined by '|'; "* " starts a bulleted item,
// "# " a numbered one; "<c>", "<r>", "<j>", "<liN>" describe the paragraph; "[...]" opens a run with
// its formatting (b i u ptN fFamily fg#rrggbb bg#rrggbb).

QString runTag(const QTextCharFormat& f) {
    // The parts are added in a fixed order, b i u pt f fg bg, and the expected strings must use
    // the same order. A format with nothing set gives an empty tag.
    QStringList parts;
    if (f.fontWeight() >= QFont::DemiBold) parts << "b";
    if (f.fontItalic()) parts << "i";
    if (f.fontUnderline()) parts << "u";
    // A size of 0 means that none was set, so it is left out and does not show as pt0.
    if (f.fontPointSize() > 0) parts << "pt" + QString::number(f.fontPointSize());
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        // Only the first family is shown, so a difference in fallback families would not be seen.
        const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty()) parts << "f" + families.front();
    }
    // A brush property can be present and still paint nothing, so the style is checked as well.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        parts << "fg" + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        parts << "bg" + f.background().color().name();
    return parts.join(' ');
}

QString describe(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString s;
        if (const QTextList* list = b.textList()) {
            const auto style = list->format().style();
            // A list style other than disc or decimal shows as "? ", so that it cannot pass for a
            // plain paragraph.
            s += style == QTextListFormat::ListDisc      ? "* "
                 : style == QTextListFormat::ListDecimal ? "# "
                                                         : "? ";
        }
        const QTextBlockFormat bf = b.blockFormat();
        const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Left alignment adds nothing, which keeps the expected strings of ordinary paragraphs
        // short.
        if (h & Qt::AlignHCenter)
            s += "<c>";
        else if (h & Qt::AlignJustify)
            s += "<j>";
        else if (h & Qt::AlignRight)
            s += "<r>";
        if (bf.leftMargin() > 0) s += "<li" + QString::number(bf.leftMargin()) + ">";
        QString last;
        bool first = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QString tag = runTag(frag.charFormat());
            // Neighbouring fragments with the same tag are joined, because the document may split
            // a run for reasons that do not show. The first fragment always gets its tag, so plain
            // text starts with "[]", while an empty paragraph has no fragment and gives an empty
            // string.
            if (first || tag != last) s += "[" + tag + "]";
            first = false;
            last = tag;
            s += frag.text();
        }
        blocks << s;
    }
    return blocks.join('|');
}

QString read(const QByteArray& rtf) {
    QTextDocument doc;
    // A failed read is reported but does not stop the helper, so the comparison after it still
    // runs and shows what the document holds.
    EXPECT_TRUE(ReadRtf(rtf, doc)) << rtf.constData();
    return describe(doc);
}

// The text of the paragraphs as they are, joined by '\n'.
QString readText(const QByteArray& rtf) {
    QTextDocument doc;
    EXPECT_TRUE(ReadRtf(rtf, doc)) << rtf.constData();
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join('\n');
}

// Arguments left at their defaults set no property at all. That differs from setting a plain
// value: describe shows a font, size or colour only when it was set.
QTextCharFormat fmt(bool bold = false, bool italic = false, bool underline = false, qreal pt = 0,
                    QColor fg = QColor(), QColor bg = QColor(), const QString& family = QString()) {
    QTextCharFormat f;
    if (bold) f.setFontWeight(QFont::Bold);
    if (italic) f.setFontItalic(true);
    if (underline) f.setFontUnderline(true);
    if (pt > 0) f.setFontPointSize(pt);
    if (fg.isValid()) f.setForeground(fg);
    if (bg.isValid()) f.setBackground(bg);
    if (!family.isEmpty()) f.setFontFamilies({family});
    return f;
}

// A notes text with every formatting the notes window can make, and the awkward characters.
class RtfRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of the calls makes the paragraphs, and the expected string in
        // KeepsEveryFormattingAndCharacter follows it block by block. A change here needs the same
        // change there and in the plain-text test.
        QTextCursor c(&doc);
        c.insertText("Plain ", fmt());
        c.insertText("bold", fmt(true));
        c.insertText(" italic", fmt(false, true));
        c.insertText(" under", fmt(false, false, true));
        c.insertText(" big", fmt(false, false, false, 18));
        c.insertText(" half", fmt(false, false, false, 7.5));
        c.insertText(" red", fmt(false, false, false, 0, Qt::red));
        c.insertText(" marked", fmt(false, false, false, 0, QColor(), Qt::yellow));
        c.insertText(" all",
                     fmt(true, true, true, 14, QColor(1, 2, 3), QColor(250, 251, 252), "Courier New"));
        // Brings together what RTF must escape: characters beyond seven bits, one that takes two
        // UTF-16 halves, braces and backslashes that look like markup, a tab, and U+2028, which
        // breaks the line without ending the paragraph.
        c.insertText(QString::fromUtf8(" é—€𝄞 {x}\\par\\ a\tbc") + QChar(0x2028) + "next line", fmt());

        QTextBlockFormat plainBlock;
        c.insertBlock(plainBlock, fmt());
        QTextListFormat disc;
        disc.setStyle(QTextListFormat::ListDisc);
        // Turns the paragraph just inserted into the first item. A later insertBlock() without a
        // format stays in the list, while one with an explicit block format leaves it.
        c.createList(disc);
        c.insertText("first item", fmt());
        c.insertBlock();  // stays in the list
        c.insertText("second", fmt(true));
        c.insertText(" item", fmt(false, false, false, 0, Qt::blue));

        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred, fmt());
        c.insertText("after the list", fmt());
        c.insertBlock(plainBlock, fmt());  // an empty paragraph
        QTextBlockFormat indented;
        // A margin of 40 corresponds to \li600 in the reading tests: 600 twentieths of a point are
        // 30 points, or 40 pixels at 96 to the inch.
        indented.setLeftMargin(40);
        c.insertBlock(indented, fmt());
        c.insertText("indented", fmt());

        c.insertBlock(plainBlock, fmt());
        QTextListFormat decimal;
        decimal.setStyle(QTextListFormat::ListDecimal);
        c.createList(decimal);
        c.insertText("one", fmt());
        c.insertBlock();
        c.insertText("two", fmt());

        c.insertBlock(plainBlock, fmt());
        // A typed bullet and tab look just like the old way of writing a list item, so the writer
        // has to keep them apart from a real one.
        c.insertText(QString(QChar(0x2022)) + "\tnot a list item", fmt());
        c.insertBlock(plainBlock, fmt());
        c.insertText("  spaces", fmt(true));
        // The text begins with digits right after a size change. Unless the writer ends the
        // control word first, \fs20 and 12 would be read together as \fs2012.
        c.insertText("12 digits after a size", fmt(false, false, false, 10));
        c.insertBlock(plainBlock, fmt());  // the text ends with an empty paragraph
    }

    QTextDocument doc;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Detection and refusal

TEST(RtfDetection, RecognisesTheRtfSignatureOnly) {
    // Blanks, line ends and a UTF-8 byte order mark may come before the signature, but other text
    // may not. The signature is matched in lower case and needs all five characters of {\rtf; a
    // version number is not required.
    const struct {
        QByteArray data;
        bool rtf;
    } cases[] = {
        {"{\\rtf1\\ansi hello}", true},
        {"{\\rtf", true},
        {" \t\r\n{\\rtf1 x}", true},
        {"\xEF\xBB\xBF{\\rtf1 x}", true},
        {"", false},
        {"hello {\\rtf1}", false},
        {"{\\RTF1 x}", false},
        {"{ \\rtf1 x}", false},
        {"{\\rt", false},
        {"v 1 2 3\r\nf 1 2 3\r\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeRtf(c.data), c.rtf) << c.data.constData();
}

TEST(RtfDetection, NonRtfAndOversizedInputLeaveTheDocumentAlone) {
    // The seven characters of the start come on top of NotesMaxFileBytes, so the data is over the
    // limit although its signature is good.
    QByteArray huge("{\\rtf1 ");
    huge.append(NotesMaxFileBytes, 'a');
    const QByteArray refused[] = {"plain notes\r\n", "", "{\\rt", huge};
    for (const QByteArray& data : refused) {
        QTextDocument doc;
        // Old content makes it visible whether a refused read has cleared the document before
        // giving up.
        doc.setPlainText("kept");
        EXPECT_FALSE(ReadRtf(data, doc)) << data.left(20).constData();
        EXPECT_EQ(doc.toPlainText(), "kept");
    }
}

TEST(RtfDetection, ReadingReplacesTheWholeContent) {
    QTextDocument doc;
    doc.setPlainText("old line 1\nold line 2");
    ASSERT_TRUE(ReadRtf("{\\rtf1 new}", doc));
    EXPECT_EQ(doc.toPlainText(), "new");
    EXPECT_EQ(doc.blockCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Round trip and plain text

TEST_F(RtfRoundTrip, KeepsEveryFormattingAndCharacter) {
    // The two bars in a row after "after the list" are the empty paragraph, and the bar at the
    // very end is the empty last one. List markers come from the block's list, not from its text,
    // so "* " and "# " prove that real lists came back.
    const QString expected = QString::fromUtf8(
        "[]Plain [b]bold[i] italic[u] under[pt18] big[pt7.5] half[fg#ff0000] red[bg#ffff00] marked"
        "[b i u pt14 fCourier New fg#010203 bg#fafbfc] all[] é—€𝄞 {x}\\par\\ a\tbc\u2028next line"
        "|* []first item|* [b]second[fg#0000ff] item|<c>[]after the list||<li40>[]indented"
        "|# []one|# []two|[]•\tnot a list item|[b]  spaces[pt10]12 digits after a size|");
    ASSERT_EQ(describe(doc), expected);  // the fixture itself

    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(doc), back));
    EXPECT_EQ(describe(back), expected);
}

TEST_F(RtfRoundTrip, WritingWhatWasReadGivesTheSameFile) {
    // Once a document has been written and read, writing it again must change no byte; otherwise a
    // note would drift a little with each save.
    const QByteArray once = WriteRtf(doc);
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(once, back));
    EXPECT_EQ(WriteRtf(back), once);
}

TEST_F(RtfRoundTrip, WrittenFileIsSevenBitRtfWithTablesAndParagraphMarks) {
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(LooksLikeRtf(rtf));
    EXPECT_TRUE(rtf.contains("{\\fonttbl"));
    EXPECT_TRUE(rtf.contains("{\\colortbl"));
    EXPECT_TRUE(rtf.contains("\\u233?"));
    EXPECT_TRUE(rtf.contains("\\pnlvlblt"));
    // Each block ends with one mark, the empty last block included; that is how the reader can
    // tell a closing empty paragraph from none.
    EXPECT_EQ(rtf.count("\\par\r\n"), doc.blockCount());
    for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfRoundTripEdges, EmptyAndSingleParagraphDocuments) {
    // These are the cases where a paragraph is easily lost or added at the end: "\n\n" is three
    // empty paragraphs and must come back as three, not two or four.
    const QString cases[] = {"", "x", "x\n", "\n\n", "\na"};
    for (const QString& text : cases) {
        QTextDocument doc;
        doc.setPlainText(text);
        QTextDocument back;
        back.setPlainText("something else");
        ASSERT_TRUE(ReadRtf(WriteRtf(doc), back));
        EXPECT_EQ(back.toPlainText(), text);
        EXPECT_EQ(back.blockCount(), doc.blockCount()) << text.toStdString();
    }
}

TEST_F(RtfRoundTrip, PlainTextDropsAllFormatting) {
    const QByteArray text = WritePlainText(doc);
    // Paragraphs and the U+2028 line break both become \r\n. Line ends stand between paragraphs,
    // so the one at the end comes from the empty last paragraph; the next test, without such a
    // paragraph, ends with no line end.
    EXPECT_EQ(text,
              QString::fromUtf8("Plain bold italic under big half red marked all é—€𝄞 {x}\\par\\ a\tbc\r\n"
                                "next line\r\nfirst item\r\nsecond item\r\nafter the list\r\n\r\n"
                                "indented\r\none\r\ntwo\r\n•\tnot a list item\r\n"
                                "  spaces12 digits after a size\r\n")
                  .toUtf8());
}

TEST(RtfPlainText, NoControlWordsOrGroupsInPlainText) {
    QTextDocument doc;
    ASSERT_TRUE(
        ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                "\\pard{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt}\\b\\cf1\\fs40 Hello\\par"
                "\\pard\\plain\\i world\\line again\\par}",
                doc));
    const QByteArray text = WritePlainText(doc);
    EXPECT_EQ(text, "Hello\r\nworld\r\nagain");
    EXPECT_FALSE(text.contains('{'));
    EXPECT_FALSE(text.contains('\\'));
}

// ---------------------------------------------------------------------------------------------
// Reading what other programs write

TEST(RtfReading, FormattingControlWords) {
    // The head leaves the document group open, and each body below closes it. The colour table
    // starts with an empty entry, the automatic colour, so \cf1 is red, \cf2 blue and \cf3 green.
    // The third font has a nested group inside its entry, which must not become part of the name.
    const QByteArray head =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}"
        "{\\f2{\\*\\panose 02020603050405020304}Times New Roman;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}";
    // Sizes are in half points: \fs30 is 15, \fs15 is 7.5, and \fs without a number falls back to
    // 12. \plain returns to the default font of \deff0, but a font number missing from the table
    // leaves no font at all. The different underline words give the same plain underline, so c and
    // d form a single run. A \par at the end closes the last paragraph without opening an empty
    // one.
    const struct {
        const char* body;
        const char* expected;
    } cases[] = {
        {"\\b bold\\b0  plain}", "[b fArial]bold[fArial] plain"},
        {"\\i\\ul both\\i0\\ulnone  none}", "[i u fArial]both[fArial] none"},
        {"\\ul a\\ul0 b\\ulw c\\uldb d\\ulnone e}", "[u fArial]a[fArial]b[u fArial]cd[fArial]e"},
        {"\\f1\\fs30 mono\\f2\\fs15  times\\fs  twelve}",
         "[pt15 fCourier New]mono[pt7.5 fTimes New Roman] times[pt12 fTimes New Roman] twelve"},
        {"\\cf1 red\\cf0  auto\\cf2\\highlight3  blue on green\\highlight0  no bg\\cb1  cb}",
         "[fArial fg#ff0000]red[fArial] auto[fArial fg#0000ff bg#008000] blue on green[fArial fg#0000ff] "
         "no bg[fArial fg#0000ff bg#ff0000] cb"},
        {"\\b\\i\\cf1\\fs40 x\\plain y}", "[b i pt20 fArial fg#ff0000]x[fArial]y"},
        {"{\\b in group}out}", "[b fArial]in group[fArial]out"},
        {"\\cf9\\highlight-3\\f77 unknown indices}", "[]unknown indices"},
        {"\\pard\\qc centre\\par\\qr right\\par\\pard\\li600\\qj indent\\par}",
         "<c>[fArial]centre|<r>[fArial]right|<j><li40>[fArial]indent"},
        {"a\\line b\\tab c\\~d\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}",
         "[fArial]a\u2028b\tc\u00a0d\u2014\u2013\u2018\u2019\u201c\u201d"},
        {"\\\\ \\{ \\} }", "[fArial]\\ { } "},
        {"one\\par two\\par\\par}", "[fArial]one|[fArial]two|"},
        {"one\\par\r\n}", "[fArial]one"},
        {"one\\\r\ntwo}", "[fArial]one|[fArial]two"},
    };
    for (const auto& c : cases) EXPECT_EQ(read(head + c.body), QString::fromUtf8(c.expected)) << c.body;
}

TEST(RtfReading, BulletsInTheirVariousForms) {
    // The marker text in \pntext and \listtext never shows in the paragraph; it only decides the
    // kind of list, a bullet giving "* " and "1." giving "# ". A typed bullet counts as a marker
    // only when it opens the paragraph and a tab follows. With a blank after it, or with text
    // before it, it stays an ordinary character.
    const struct {
        const char* rtf;
        const char* expected;
    } cases[] = {
        // what a rich edit box writes
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\\viewkind4\\uc1"
         "\\pard\\f0\\fs22 "
         "Intro\\par{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
         "\\fi-360\\li720 one\\par{\\pntext\\f1\\'B7\\tab}two\\par\\pard after\\par}",
         "[pt11 fCalibri]Intro|* [pt11 fCalibri]one|* [pt11 fCalibri]two|[pt11 fCalibri]after"},
        // a word processor's list text
        {"{\\rtf1\\pard {\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\ls1 item\\par\\pard plain\\par}",
         "* []item|[]plain"},
        {"{\\rtf1\\pard{\\listtext 1.\\tab}a\\par{\\listtext 2.\\tab}b\\par}", "# []a|# []b"},
        {"{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}x\\par}", "# []x"},
        // a bullet control word and a tab at the start of the paragraph
        {"{\\rtf1 \\bullet\\tab first\\par\\bullet\\tab second\\par plain\\par}",
         "* []first|* []second|[]plain"},
        {"{\\rtf1 \\bullet  no tab\\par a\\bullet\\tab b\\par}", "[]• no tab|[]a•\tb"},
        {"{\\rtf1 \\b\\bullet\\tab bold item\\par}", "* [b]bold item"},
        {"{\\rtf1 \\bullet}", "[]•"},
        // list ends at \pard; a new list starts after a plain paragraph
        {"{\\rtf1{\\*\\pn\\pnlvlblt}a\\par b\\par\\pard c\\par{\\*\\pn\\pnlvlblt}d\\par}",
         "* []a|* []b|[]c|* []d"},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.rtf), QString::fromUtf8(c.expected)) << c.rtf;

    QTextDocument doc;
    ASSERT_TRUE(
        ReadRtf("{\\rtf1{\\*\\pn\\pnlvlblt}a\\par b\\par\\pard c\\par{\\*\\pn\\pnlvlblt}d\\par}", doc));
    // The description shows only the style, so the list objects are compared here. Blocks 0 and 1
    // must share one list, and block 3 must have another: sharing the first would let a numbered
    // list run on across the plain paragraph.
    const QTextList* first = doc.findBlockByNumber(0).textList();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(doc.findBlockByNumber(1).textList(), first);
    EXPECT_NE(doc.findBlockByNumber(3).textList(), first);
    EXPECT_EQ(first->format().style(), QTextListFormat::ListDisc);
}

TEST(RtfReading, CharacterEscapes) {
    const struct {
        const char* rtf;
        const char* expected;
    } cases[] = {
        {"{\\rtf1 caf\\'e9}", "café"},
        {"{\\rtf1 caf\\u233?}", "café"},
        {"{\\rtf1 caf\\u233\\'e9!}", "café!"},
        {"{\\rtf1\\uc2 \\u233??x}", "éx"},
        {"{\\rtf1\\uc0 \\u233 x}", "éx"},
        {"{\\rtf1{\\uc3 \\u233?}??}", "é??"},  // a group end stops the skipping
        {"{\\rtf1 \\u-10188?\\u-8930?}", "\U0001D11E"},
        {"{\\rtf1 \\u8364?\\u-1?}", "€\uffff"},
        {"{\\rtf1 \\'80\\'93\\'94\\'95\\'a0\\'ff}", "€“”•\u00a0ÿ"},
        {"{\\rtf1 \\'E9\\'c9}", "éÉ"},
        {"{\\rtf1 \\'zz}", "zz"},
        {"{\\rtf1 raw \xe9}", "raw é"},
        {"{\\rtf1 \\u0?\\u7?\\u-560?\\u-559?\\u-4?\\u8233?}",
         ""},  // control and document-reserved characters
        // A half of a character beyond U+FFFF without its other half is U+FFFD.
        {"{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBDx"},
        {"{\\rtf1 x\\u-8704?}", "x\xEF\xBF\xBD"},
        {"{\\rtf1 \\u-10179?\\u-10179?\\u-8704?}", "\xEF\xBF\xBD\U0001F600"},
        {"{\\rtf1 a\\u-10179?\\par\\u-8704?b}",
         "a\xEF\xBF\xBD\n\xEF\xBF\xBD"
         "b"},
        {"{\\rtf1 {\\u-10179?}\\u-8704?}", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"{\\rtf1 \\u-10179?\\b\\u-8704?}", "\U0001F600"},
        {"{\\rtf1 \\u-10179\\'3f\\u-8704\\'3f}", "\U0001F600"},
    };
    // Only the characters matter here, so readText is used and the formatting in some rows does
    // not show.
    for (const auto& c : cases) EXPECT_EQ(readText(c.rtf), QString::fromUtf8(c.expected)) << c.rtf;
}

// Font names are read by the rule they are written by: what a name cannot keep is left out, a
// half character becomes U+FFFD, and a name at its longest is not cut inside a character. Writing
// what was read and reading it again gives the same names.
TEST(RtfReading, FontNamesFollowTheWritersRule) {
    // 255 is the longest name that is kept. The last row adds a character of two halves to it;
    // neither half fits as a whole character, so both are dropped.
    const QByteArray longest(255, 'a');
    const struct {
        QByteArray name;
        QString family;
    } cases[] = {
        {"Open\\u8232?Sans", "OpenSans"},
        {"Open\\line Sans", "OpenSans"},
        {"Open\\tab Sans", "OpenSans"},
        {"Sm\\u-10179?ile", QStringLiteral(u"Sm\uFFFDile")},
        {"Sm\\u-10179?\\u-8704?ile", QStringLiteral(u"Sm\U0001F600ile")},
        {longest + "\\u-10179?\\u-8704?", QString(255, 'a')},
    };
    for (const auto& c : cases) {
        // The default font is f0 and the x is set in f1, so the description shows the tested name
        // only if it was really read from the table.
        const QByteArray rtf = "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 " + c.name + ";}}{\\f1 x}}";
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(rtf, doc));
        EXPECT_EQ(describe(doc), "[f" + c.family + "]x") << c.name.constData();
        EXPECT_EQ(read(WriteRtf(doc)), "[f" + c.family + "]x") << c.name.constData();
    }
}

TEST(RtfReading, UnknownControlWordsAndSkippedDestinations) {
    // An unknown control word is ignored but the text in its group shows, whereas \* before it
    // hides the whole group. Known side groups such as info, stylesheet, header and pict are
    // dropped without the star as well. Of a field, the instruction is dropped and the result
    // kept.
    const struct {
        const char* rtf;
        const char* expected;
    } cases[] = {
        {"{\\rtf1\\foo\\bar123 \\zz-5 \\viewkind4\\lang1033 text}", "text"},
        {"{\\rtf1 a{\\*\\unknown secret {nested} words}b}", "ab"},
        {"{\\rtf1 a{\\unknowngroup shown}b}", "ashownb"},
        {"{\\rtf1{\\*\\generator Riched20 10.0;}{\\info{\\title T}{\\author A}}x}", "x"},
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}x}", "x"},
        {"{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://a\"}}{\\fldrslt{\\ul link}}} now}",
         "see link now"},
        {"{\\rtf1 a{\\field{\\fldinst PAGE}{\\fldrslt 7}}b}", "a7b"},
        {"{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102ff}{\\result{\\pict 00}}}b}",
         "ab"},
        {"{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict 00}}b}", "ab"},
        {"{\\rtf1 a{\\header head}{\\footnote note}{\\*\\bkmkstart m}b}", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(readText(c.rtf), QString::fromUtf8(c.expected)) << c.rtf;
}

// ---------------------------------------------------------------------------------------------
// Damaged input: never a crash, always the readable text

TEST(RtfDamaged, EveryTruncationKeepsTheTextBeforeTheCut) {
    // Mixes the constructs a cut can fall into: hexadecimal and Unicode escapes, tables, list
    // markers, a picture, a field and raw binary data. The four bytes after \bin4 are braces and
    // backslashes, which would upset the group count if they were read as markup.
    const QByteArray sample =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green77\\blue187;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1\r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Caf\\'e9 \\b bold\\b0  and \\u8364? sign\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 "
        "\\cf1\\highlight2 item\\cf0\\highlight0  one\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}item two {\\pict\\wmetafile8\\picw100\\pich100 0100090000037a00ffd8}"
        "\\bin4 }{\\{ tail\\par\r\n"
        "\\pard see {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}} \\{\\}\\\\ \\bullet\\line "
        "end\\par\r\n"
        "}\r\n";
    QTextDocument full;
    ASSERT_TRUE(ReadRtf(sample, full));
    const QString fullText = full.toPlainText();
    // Checks the uncut text first, since each shortened one is measured against it.
    ASSERT_EQ(fullText,
              QString::fromUtf8("Café bold and € sign\nitem one\nitem two  tail\nsee link {}\\ •\nend"));

    for (int n = 0; n <= sample.size(); ++n) {
        QTextDocument doc;
        doc.setPlainText("before");
        const bool read = ReadRtf(sample.left(n), doc).ok;
        // Below five characters the signature {\rtf is not complete, so the data is refused and
        // the old text stays.
        if (n < 5) {
            EXPECT_FALSE(read) << n;
            EXPECT_EQ(doc.toPlainText(), "before");
            continue;
        }
        ASSERT_TRUE(read) << n;
        const QString text = doc.toPlainText();
        // The text of a cut file must be a beginning of the full text: losing the end is fine, but
        // half an escape must not show up as stray characters.
        EXPECT_TRUE(fullText.startsWith(text)) << "cut at " << n << ": " << text.toStdString();
    }
}

TEST(RtfDamaged, AnyByteTurnedIntoMarkupStillReads) {
    const QByteArray sample =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red1\\green2\\blue3;}"
        "\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\b\\cf1 x\\u233?\\'e9"
        "{\\pict\\bin2 ab}{\\field{\\*\\fldinst A}{\\fldrslt B}}\\uc2\\u-10188??\\par}";
    for (int i = 0; i < sample.size(); ++i) {
        // Puts each of these marks at each position in turn: they open or close groups, start
        // escapes, change numbers or cut a string short.
        for (const char c : {'{', '}', '\\', '\'', '-', '9', '\0'}) {
            QByteArray damaged = sample;
            damaged[i] = c;
            QTextDocument doc;
            // The signature alone decides: damage after it must not lead to a refusal, and damage
            // within it must. Refused data leaves the document empty, and the write and read below
            // must work for that too.
            EXPECT_EQ(ReadRtf(damaged, doc).ok, LooksLikeRtf(damaged)) << i << c;
            const QByteArray again = WriteRtf(doc);  // whatever was read can be written and read again
            QTextDocument back;
            ASSERT_TRUE(ReadRtf(again, back));
            EXPECT_EQ(back.toPlainText(), doc.toPlainText()) << i << c;
        }
    }
}

TEST(RtfDamaged, UnbalancedBracesAndGarbage) {
    const struct {
        QByteArray rtf;
        const char* expected;
    } cases[] = {
        {"{\\rtf1 {\\b bold {\\i both", "bold both"},
        {"{\\rtf1 a}} b}", "a b"},
        {"{\\rtf1 }}}}x", "x"},
        {"{\\rtf1 {{{a}", "a"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'4", "a"},
        {"{\\rtf1 a\\u", "a"},
        {"{\\rtf1 a\\u-", "a"},
        {"{\\rtf1 a\\fs99999999999999999999 b}", "ab"},
        {"{\\rtf1 a\\uc99999999999 \\u233 bc}x}", "aéx"},
        {"{\\rtf1 a\\*\\*\\* b}", "a b"},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial", ""},
        {"{\\rtf1 {\\colortbl;\\red999\\green-4\\blue;;;}\\cf1 x\\cf2 y}", "xy"},
        {QByteArray("{\\rtf1 a\0b\x01\x7f"
                    "c}",
                    14),
         "abc"},
        {"{\\rtf1 {\\pntext x}y}", "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(c.rtf), QString::fromUtf8(c.expected)) << c.rtf.constData();
}

TEST(RtfDamaged, DeepNestingIsBounded) {
    // 5000 levels are past the limit, so the text inside is dropped. The braces are still counted,
    // however, which is why "after" shows once they are closed. Groups left open and closing
    // braces too many must be survived at the same depth.
    const int deep = 5000;
    EXPECT_EQ(readText("{\\rtf1 " + QByteArray(deep, '{') + "deep" + QByteArray(deep, '}') + "after}"),
              "after");
    EXPECT_EQ(readText("{\\rtf1 x" + QByteArray(deep, '{') + "y"), "x");
    EXPECT_EQ(readText("{\\rtf1 x" + QByteArray(deep, '}') + "y"), "xy");

    // The document group is the first level: the text at the deepest allowed level shows, one deeper
    // does not, and the reader is back in step after both.
    const int inner = kRtfMaxGroupDepth - 1;
    EXPECT_EQ(readText("{\\rtf1 " + QByteArray(inner, '{') + "in" + QByteArray(inner, '}') +
                       QByteArray(inner + 1, '{') + "out" + QByteArray(inner + 1, '}') + "!}"),
              "in!");
}

TEST(RtfDamaged, BinaryDataIsSkipped) {
    const struct {
        QByteArray rtf;
        const char* expected;
    } cases[] = {
        {"{\\rtf1 before {\\pict\\wmetafile8\\picw100 0100090000037a{\\*\\blipuid 00ff}ffd8ffe0}after}",
         "before after"},
        {QByteArray("{\\rtf1 x{\\pict\\bin6 ") + QByteArray("}{\\\0\\'", 6) + "}y}", "xy"},
        {"{\\rtf1 a\\bin3 {}}b}", "ab"},
        {"{\\rtf1 a\\bin2000000000 bcd}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a\\u233\\bin2 zzb}", "aéb"},
        {"{\\rtf1 " + QByteArray(1200, '{') + "\\bin4 }}}}" + QByteArray(1200, '}') + "ok}", "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(c.rtf), QString::fromUtf8(c.expected)) << c.rtf.constData();
}

/*
 * Converts rich text between RTF bytes and a QTextDocument, and writes a document as plain text.
 * Reading is one pass over the bytes: braces push and pop a saved state, control words change that
 * state, and characters go wherever the current destination sends them. Body text gathers as runs
 * in a pending paragraph, which enters the document only when the paragraph ends, because its list
 * kind and layout are settled only then. Passing a bound records a reason and stops the pass,
 * leaving a partly filled document. Writing composes the body first, since that fills the font and
 * colour tables that stand ahead of it in the output. Escapes, size limits and font-name rules are
 * shared by the two directions, so a change to one side needs its match in the other.
 */
#include "app/Rtf.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Notes.h"

namespace vx {
namespace {

// ---------------------------------------------------------------------------------------------
// Shared helpers

constexpr char16_t kBullet = 0x2022;
// \line becomes this character inside the paragraph, so a line break starts no new block; the
// writer turns it back into \line.
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kReplacement = 0xFFFD;  // stands for half a character

// Characters that must never reach the document as text: control characters, the document's own
// frame and object markers, and paragraph separators (paragraphs come only from \par).
bool isDocumentSafe(char16_t u) {
    if (u < 0x20) return u == '\t';
    return u != 0x7F && u != 0xFDD0 && u != 0xFDD1 && u != 0xFFFC && u != 0x2029;
}

// Whether a font name keeps the character: the font table's separator ';', tabs and line
// separators are left out of a name, as is anything no text may hold. The writer writes names by
// this rule and the reader reads them by it, so a name read is written back as it stands.
bool keptInFontName(char16_t u) { return isDocumentSafe(u) && u != '\t' && u != kLineSeparator && u != ';'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hex digit, or -1 for any other character, which is what ends the digit loop in
// controlSymbol.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 1440 twips to the inch, 96 document units to the inch.
constexpr double kTwipsPerUnit = 15.0;
// Bounds indents in both directions; at 15 twips to the unit it is 2112 document units.
constexpr int kMaxIndentTwips = 31680;  // 22 inches
// The largest font size read or written, in half points: 3276 is 1638 points.
constexpr int kMaxHalfPoints = 3276;

// ---------------------------------------------------------------------------------------------
// Reader

enum class Dest : quint8 { Normal, Skip, FontTable, ColorTable, ListText, ListDef };
// None also means "not stated by the markup", in which case listKindOf looks at the marker text
// instead.
enum class ListKind : quint8 { None, Bullet, Numbered };
enum class Align : quint8 { Left, Center, Right, Justify };

// The character format as the markup states it, with fonts and colours still as table numbers.
// makeFormat resolves the numbers when a paragraph ends, and format() keeps the result per state,
// so a table entry read after a state's first use does not change that state's format.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;  // 0: the document's default size
    int font = -1;       // -1: the default font (\deff)
    int fg = -1;         // colour table indices; -1: none
    int bg = -1;
    // Decides whether two neighbouring characters share a run and whether two runs share a cached
    // format; a new field has to be compared here or its changes are lost.
    bool operator==(const CharState& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               halfPoints == o.halfPoints && font == o.font && fg == o.fg && bg == o.bg;
    }
    bool operator!=(const CharState& o) const { return !(*this == o); }
};

struct CharStateHash {
    size_t operator()(const CharState& c) const {
        // The three flags take bits 0 to 2, so bold with underline starts as 1 | 4 = 5; the
        // numbers are then mixed in one after another, which makes their order count.
        size_t h = size_t(c.bold) | size_t(c.italic) << 1 | size_t(c.underline) << 2;
        for (const int v : {c.halfPoints, c.font, c.fg, c.bg}) h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// Qt hashes a text format's family list by its type alone, so formats that differ only in their font
// would all share one bucket of the document's format table and every run would be compared with all
// of them. The family is kept once more as plain text, which hashes by its value.
constexpr int kFamilyKey = QTextFormat::UserProperty + 1;

// Paragraph settings, with li and fi in twips. They carry over from one paragraph to the next
// until \pard resets them, and the values that count are those in force when the paragraph ends.
struct ParaState {
    Align align = Align::Left;
    int li = 0;
    int fi = 0;
    ListKind list = ListKind::None;
};

// What a '{' saves and its '}' restores. A group starts with its parent's destination and formats,
// so the entries inside a font table are still read as font table content.
struct Group {
    Dest dest = Dest::Normal;
    CharState ch;
    ParaState para;
    int uc = 1;
};

// clang-format off
enum class Kw {
    Par, Line, Tab, Cell, Bullet, Char, U, Uc, Bin, B, I, Ul, UlNone, F, Fs, Cf, Bg, Plain, Pard, Li, Fi,
    Ql, Qc, Qr, Qj, Deff, Red, Green, Blue, FontTable, ColorTable, ListText, ListDef, PnBullet, PnNumber,
    PnCont, SkipDest,
};
// clang-format on

struct KwInfo {
    Kw kw;
    char16_t ch = 0;  // for Kw::Char
};

// The control words the reader acts on, built at the first call and shared afterwards. The keys
// are views of string literals, which live as long as the program; a key made from a temporary
// string would dangle. Lookup is case-sensitive.
const std::unordered_map<std::string_view, KwInfo>& keywords() {
    static const std::unordered_map<std::string_view, KwInfo> table = [] {
        std::unordered_map<std::string_view, KwInfo> t{
            {"par", {Kw::Par}},
            {"sect", {Kw::Par}},
            {"page", {Kw::Par}},
            {"row", {Kw::Par}},
            {"line", {Kw::Line}},
            {"tab", {Kw::Tab}},
            {"cell", {Kw::Cell}},
            {"nestcell", {Kw::Cell}},
            {"bullet", {Kw::Bullet}},
            {"emdash", {Kw::Char, 0x2014}},
            {"endash", {Kw::Char, 0x2013}},
            {"lquote", {Kw::Char, 0x2018}},
            {"rquote", {Kw::Char, 0x2019}},
            {"ldblquote", {Kw::Char, 0x201C}},
            {"rdblquote", {Kw::Char, 0x201D}},
            {"emspace", {Kw::Char, 0x2003}},
            {"enspace", {Kw::Char, 0x2002}},
            {"qmspace", {Kw::Char, 0x2005}},
            {"u", {Kw::U}},
            {"uc", {Kw::Uc}},
            {"bin", {Kw::Bin}},
            {"b", {Kw::B}},
            {"i", {Kw::I}},
            {"ulnone", {Kw::UlNone}},
            {"f", {Kw::F}},
            {"fs", {Kw::Fs}},
            {"cf", {Kw::Cf}},
            {"cb", {Kw::Bg}},
            {"highlight", {Kw::Bg}},
            {"plain", {Kw::Plain}},
            {"pard", {Kw::Pard}},
            {"li", {Kw::Li}},
            {"fi", {Kw::Fi}},
            {"ql", {Kw::Ql}},
            {"qc", {Kw::Qc}},
            {"qr", {Kw::Qr}},
            {"qj", {Kw::Qj}},
            {"deff", {Kw::Deff}},
            {"red", {Kw::Red}},
            {"green", {Kw::Green}},
            {"blue", {Kw::Blue}},
            {"fonttbl", {Kw::FontTable}},
            {"colortbl", {Kw::ColorTable}},
            {"pntext", {Kw::ListText}},
            {"listtext", {Kw::ListText}},
            {"pn", {Kw::ListDef}},
            {"pnlvlblt", {Kw::PnBullet}},
            {"pnlvlbody", {Kw::PnNumber}},
            {"pnlvlcont", {Kw::PnCont}},
        };
        // Every underline style counts as underline.
        for (const char* w :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, KwInfo{Kw::Ul});
        // Destinations whose content is not part of the text.
        // clang-format off
        for (const char* w :
             {"stylesheet", "info", "pict", "object", "fldinst", "header", "headerl", "headerr", "headerf",
              "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
              "atndate", "atnicn", "atnref", "atntime", "atrfstart", "atrfend", "xe", "tc", "txe",
              "bkmkstart", "bkmkend", "shp", "shpinst", "shppict", "nonshppict", "listtable",
              "listoverridetable", "revtbl", "rsidtbl", "filetbl", "generator", "template", "themedata",
              "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "mmathPr", "pgdsctbl",
              "userprops", "docvar", "private", "pnseclvl", "objdata", "objclass", "result", "sp", "sn",
              "sv", "fchars", "lchars", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn"})
            t.emplace(w, KwInfo{Kw::SkipDest});
        // clang-format on
        return t;
    }();
    return table;
}

struct Run {
    // Format numbers only; the Qt format is made when the paragraph goes to the document.
    CharState ch;
    QString text;
};

// The paragraph being read; it goes to the document at \par.
struct Paragraph {
    std::vector<Run> runs;
    QString listText;         // text of \pntext / \listtext
    bool leadBullet = false;  // began with \bullet\tab
    // A \bullet opened the paragraph and it is not yet known whether it marks a list item or is
    // text. A \tab right after makes it a marker; a character or the paragraph's end makes it
    // text.
    bool holdingBullet = false;
    CharState heldCh;  // format of a held leading \bullet

    // A held bullet counts as content, so a second \bullet straight after the first is put as text
    // instead of being held too.
    bool empty() const { return runs.empty() && !holdingBullet; }
    // True for a paragraph of nothing but white space; read() uses it to leave out such a
    // remainder after the last \par.
    bool blank() const {
        if (holdingBullet) return false;
        for (const Run& r : runs)
            if (!r.text.trimmed().isEmpty()) return false;
        return true;
    }
};

// Counted in UTF-16 units; characters past the limit are dropped and the name is kept.
constexpr int kMaxFontName = 256;
// Enough for a marker such as "12."; longer marker text is cut, not refused.
constexpr int kMaxListText = 32;
constexpr int kMaxUcSkip = 16;

class RtfReader {
public:
    // Keeps bare pointers into the data and a cursor on the document, so both must outlive the
    // reader. The default family is noted so that text in that font gets no explicit family.
    RtfReader(const QByteArray& data, QTextDocument& doc)
        : p_(data.constData()),
          end_(data.constData() + data.size()),
          cursor_(&doc),
          defaultFamily_(doc.defaultFont().family()) {}

    // Empty when the whole text was read; otherwise why the reader stopped.
    std::string run() {
        // One edit block around the whole reading lets the document handle the insertions as a
        // single change instead of reacting to each.
        cursor_.beginEditBlock();
        read();
        cursor_.endEditBlock();
        return refusal_;
    }

private:
    // Stops the reading: the text holds more than a note may.
    void refuse(std::string reason) {
        // The first reason wins. Moving p_ to the end stops the loops, but the call in progress
        // still runs on, so callers that have more to do must cope with a refusal already made.
        if (refusal_.empty()) refusal_ = std::move(reason);
        p_ = end_;
    }

    void read() {
        while (p_ < end_ && refusal_.empty()) {
            const char c = *p_++;
            switch (c) {
                case '{':
                    openGroup();
                    break;
                case '}':
                    closeGroup();
                    break;
                case '\\':
                    controlWord();
                    break;
                // Bare line ends only break up the RTF source; paragraphs come from \par or from a
                // backslash before the line end.
                case '\r':
                case '\n':
                    break;
                default:
                    textByte(static_cast<unsigned char>(c));
                    break;
            }
        }
        if (!refusal_.empty()) return;
        // Text after the last \par still has to become a paragraph. The pending half goes first
        // because it may add a character and so make the paragraph worth keeping.
        flushHalfCharacter();
        if (cur_.holdingBullet) releaseHeldBullet();
        if (!cur_.blank()) endParagraph();
    }

    // ---- groups

    void openGroup() {
        star_ = false;
        flushHalfCharacter();
        // Past the depth limit groups are only counted, not saved. The count lets closeGroup pair
        // the braces, so reading resumes in the right state once the deep part ends; text inside
        // it is dropped.
        if (overflow_ > 0 || int(stack_.size()) >= kRtfMaxGroupDepth) {
            ++overflow_;
            return;
        }
        skip_ = 0;
        stack_.push_back(st_);
    }

    void closeGroup() {
        star_ = false;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        skip_ = 0;
        // Must come before the state is restored, so that the replacement character lands in the
        // destination and format of the group that held the half.
        flushHalfCharacter();
        if (stack_.empty()) return;  // a stray closing brace
        // The closing group's state is still needed after the restore: its destination tells
        // whether something has to be carried out of it.
        const Group popped = st_;
        st_ = stack_.back();
        stack_.pop_back();
        // After a normal entry the name is already empty and this does nothing.
        if (popped.dest == Dest::FontTable) commitFont();  // an entry without its ';'
        // \pn states the list kind inside its own group, but it applies to the paragraph around
        // it; without this copy the restore would lose it.
        if (popped.dest == Dest::ListDef) st_.para.list = popped.para.list;
    }

    // ---- tokens

    void controlWord() {
        if (p_ >= end_) return;  // a lone backslash at the end
        const char c = *p_;
        // A control symbol is a single character after the backslash and takes no delimiting
        // space.
        if (!isAsciiLetter(c)) {
            ++p_;
            controlSymbol(c);
            return;
        }
        const char* nameStart = p_;
        while (p_ < end_ && isAsciiLetter(*p_)) ++p_;
        const std::string_view name(nameStart, size_t(p_ - nameStart));
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // Without this the lone sign would be read as text.
        if (p_ < end_ && *p_ == '-' && p_ + 1 == end_) p_ = end_;  // cut off after the sign
        // The minus belongs to the number only when a digit follows; in "\b-x" it is text after
        // \b.
        if (p_ + 1 < end_ && *p_ == '-' && isAsciiDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isAsciiDigit(*p_)) {
            hasParam = true;
            // Further digits are consumed but no longer counted, so the value stays below 10^12
            // and cannot overflow however long the number is.
            if (value < 100000000000LL) value = value * 10 + (*p_ - '0');
            ++p_;
        }
        if (p_ >= end_) return;  // cut off: the word or its number may be incomplete
        // One space ends the word and is part of it; a second space is text. "\fs24 x" gives the
        // word fs, the number 24 and the text "x".
        if (*p_ == ' ') ++p_;
        if (negative) value = -value;
        // The sum is kept in a wider type so that huge numbers saturate here instead of wrapping
        // to an unrelated value.
        const int param = int(std::clamp<long long>(value, INT_MIN, INT_MAX));
        word(name, hasParam, param);
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            // With two bytes guaranteed here, the digit loop needs no end check of its own.
            if (end_ - p_ < 2) {
                p_ = end_;  // cut off
                return;
            }
            int v = 0;
            int digits = 0;
            // Takes one or two digits: \'e9 gives 14 * 16 + 9 = 233, which is read as Windows-1252
            // whatever character set the file declares.
            while (digits < 2 && hexValue(*p_) >= 0) {
                v = v * 16 + hexValue(*p_);
                ++p_;
                ++digits;
            }
            // The digits are consumed before the depth check, so they are not taken for text in a
            // group nested too deeply.
            if (digits == 0 || overflow_ > 0) return;
            if (consumeSkip()) return;
            star_ = false;
            putChar(FromCp1252(static_cast<unsigned char>(v)));
            return;
        }
        if (overflow_ > 0) return;
        // With "\r\n" after the backslash the '\r' ends the paragraph and read() passes over the
        // '\n', so only one paragraph ends.
        if (c == '\r' || c == '\n') {  // a backslash before a line end is a paragraph mark
            if (consumeSkip()) return;
            star_ = false;
            if (st_.dest == Dest::Normal) endParagraph();
            return;
        }
        if (c == '*') {
            // Only noted here; the next control word decides whether its group is read or skipped.
            star_ = true;
            return;
        }
        if (consumeSkip()) return;
        star_ = false;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                putChar(char16_t(c));
                break;
            case '~':
                putChar(0x00A0);
                break;
            case '_':
                putChar(0x2011);
                break;
            case '\t':
                putChar('\t');
                break;
            default:
                break;  // \- optional hyphen, \| \: and the unknown
        }
    }

    void textByte(unsigned char c) {
        if (overflow_ > 0) return;
        if (consumeSkip()) return;
        star_ = false;
        putChar(FromCp1252(c));
    }

    // Characters after \uN that stand in for it in older readers.
    bool consumeSkip() {
        if (skip_ <= 0) return false;
        --skip_;
        return true;
    }

    void word(std::string_view name, bool hasParam, int param) {
        // Comes before the depth and destination checks because the raw bytes may contain braces
        // or backslashes, which would upset the group count if they were parsed.
        if (name == "bin") {  // binary data: skipped in every state
            const long long n = hasParam ? std::max(param, 0) : 0;
            // Cut to what is left, so a length larger than the file ends the reading instead of
            // running past the data.
            p_ += std::min<long long>(n, end_ - p_);
            consumeSkip();
            star_ = false;
            return;
        }
        if (overflow_ > 0) return;
        if (consumeSkip()) return;
        const bool starred = star_;
        star_ = false;
        // The rest of a skipped group is ignored word by word; the destination returns to the
        // outer one at its closing brace.
        if (st_.dest == Dest::Skip) return;
        const auto& table = keywords();
        const auto it = table.find(name);
        if (it == table.end()) {
            if (starred) st_.dest = Dest::Skip;  // an unknown destination marked ignorable
            return;
        }
        const Kw kw = it->second.kw;
        // Only these four destinations are read when marked with \*; another starred word takes
        // its whole group out of the text, even if the word is known.
        if (starred && kw != Kw::ListDef && kw != Kw::ListText && kw != Kw::FontTable &&
            kw != Kw::ColorTable) {
            st_.dest = Dest::Skip;
            return;
        }
        // References into the current group's state, so what a word changes here lasts until that
        // group closes.
        CharState& ch = st_.ch;
        ParaState& para = st_.para;
        const bool normal = st_.dest == Dest::Normal;
        // A toggle word without a number, or with one other than 0, switches on: \b and \b1 start
        // bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        switch (kw) {
            case Kw::Par:
                if (normal) endParagraph();
                break;
            case Kw::Line:
                putChar(kLineSeparator);
                break;
            case Kw::Tab:
                // Has to come before the test: a waiting half turns into a character, which
                // releases a held bullet, and then this tab is text and no list marker.
                flushHalfCharacter();
                if (normal && cur_.holdingBullet) {
                    // \bullet\tab at the start is a typed list marker: neither character enters
                    // the text, and listKindOf uses the flag when nothing else states the kind.
                    cur_.holdingBullet = false;
                    cur_.leadBullet = true;
                } else {
                    putChar('\t');
                }
                break;
            case Kw::Cell:
                putChar('\t');
                break;
            case Kw::Bullet:
                flushHalfCharacter();
                if (normal && cur_.empty() && !cur_.leadBullet) {
                    cur_.holdingBullet = true;
                    // The format may change before the bullet proves to be text, so it is kept as
                    // it was at the \bullet.
                    cur_.heldCh = ch;
                } else {
                    putChar(kBullet);
                }
                break;
            case Kw::Char:
                putChar(it->second.ch);
                break;
            case Kw::U: {
                int v = param;
                if (v < 0) v += 65536;
                if (v >= 0 && v <= 0xFFFF) putChar(char16_t(v));
                skip_ = st_.uc;
                break;
            }
            case Kw::Uc:
                st_.uc = std::clamp(hasParam ? param : 1, 0, kMaxUcSkip);
                break;
            case Kw::Bin:
                break;  // handled above
            case Kw::B:
                ch.bold = on;
                break;
            case Kw::I:
                ch.italic = on;
                break;
            case Kw::Ul:
                ch.underline = on;
                break;
            case Kw::UlNone:
                ch.underline = false;
                break;
            case Kw::F:
                if (st_.dest == Dest::FontTable) {
                    // In the font table \f starts a new entry, so a name still pending without its
                    // ';' is stored under the old number first.
                    commitFont();
                    fontNumber_ = std::max(param, 0);
                } else {
                    ch.font = std::max(param, 0);
                }
                break;
            case Kw::Fs:
                // A bare \fs means 24 half points, or 12 points; zero or a negative number goes
                // back to the document's default size.
                if (!hasParam)
                    ch.halfPoints = 24;
                else
                    ch.halfPoints = param > 0 ? std::min(param, kMaxHalfPoints) : 0;
                break;
            case Kw::Cf:
                // A missing number selects entry 0, the one that files usually leave as "auto".
                ch.fg = hasParam ? std::max(param, 0) : 0;
                break;
            case Kw::Bg:
                ch.bg = hasParam ? std::max(param, 0) : 0;
                break;
            case Kw::Plain:
                // Also sets the font back to -1, which makeFormat resolves to the \deff font.
                ch = CharState();
                break;
            case Kw::Pard:
                // Clears the list kind as well as indents and alignment, so a \pn group has to
                // follow the \pard of its paragraph, as the writer places it.
                if (normal) para = ParaState();
                break;
            case Kw::Li:
                if (normal) para.li = std::clamp(param, 0, kMaxIndentTwips);
                break;
            case Kw::Fi:
                // May be negative, unlike the left indent: a hanging first line starts left of the
                // rest.
                if (normal) para.fi = std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips);
                break;
            case Kw::Ql:
                if (normal) para.align = Align::Left;
                break;
            case Kw::Qc:
                if (normal) para.align = Align::Center;
                break;
            case Kw::Qr:
                if (normal) para.align = Align::Right;
                break;
            case Kw::Qj:
                if (normal) para.align = Align::Justify;
                break;
            case Kw::Deff:
                deff_ = std::max(param, 0);
                break;
            case Kw::Red:
                red_ = std::clamp(param, 0, 255);
                break;
            case Kw::Green:
                green_ = std::clamp(param, 0, 255);
                break;
            case Kw::Blue:
                blue_ = std::clamp(param, 0, 255);
                break;
            case Kw::FontTable:
                st_.dest = Dest::FontTable;
                // Until an \f gives a number, commitFont throws away whatever name has gathered.
                fontNumber_ = -1;
                fontName_.clear();
                break;
            case Kw::ColorTable:
                st_.dest = Dest::ColorTable;
                // -1 marks a component as not given, which is how commitColor tells "auto" from
                // black.
                red_ = green_ = blue_ = -1;
                break;
            case Kw::ListText:
                st_.dest = Dest::ListText;
                // Marker text is kept apart from the paragraph's text: it only helps to find the
                // list kind, since the document draws its own markers.
                cur_.listText.clear();
                break;
            case Kw::ListDef:
                st_.dest = Dest::ListDef;
                break;
            case Kw::PnBullet:
                if (normal || st_.dest == Dest::ListDef) para.list = ListKind::Bullet;
                break;
            case Kw::PnNumber:
                if (normal || st_.dest == Dest::ListDef) para.list = ListKind::Numbered;
                break;
            case Kw::PnCont:
                if (normal || st_.dest == Dest::ListDef) para.list = ListKind::None;
                break;
            case Kw::SkipDest:
                st_.dest = Dest::Skip;
                break;
        }
    }

    // ---- text by destination

    // One UTF-16 unit of text. The two halves of a character beyond U+FFFF (\uN gives one each) go
    // on together; a half without its other half becomes U+FFFD, so no text holds half a character.
    void putChar(char16_t u) {
        if (QChar::isHighSurrogate(u)) {
            flushHalfCharacter();
            highHalf_ = u;
        } else if (QChar::isLowSurrogate(u)) {
            const char16_t high = highHalf_;
            highHalf_ = 0;
            if (high != 0)
                putCharacter(high, u);
            else
                putCharacter(kReplacement);
        } else {
            flushHalfCharacter();
            putCharacter(u);
        }
    }

    // A first half still waiting for its second gives up: it becomes U+FFFD where it stood.
    void flushHalfCharacter() {
        if (highHalf_ == 0) return;
        highHalf_ = 0;
        putCharacter(kReplacement);
    }

    // A whole character: one unit, or the two halves of a pair (low != 0), which are never parted.
    void putCharacter(char16_t u, char16_t low = 0) {
        const int units = low != 0 ? 2 : 1;
        switch (st_.dest) {
            case Dest::Normal:
                // Checking the first unit is enough, as the halves of a pair are outside the
                // refused characters.
                if (!isDocumentSafe(u)) return;
                // Text has followed the bullet without a tab, so the bullet was text as well and
                // has to go in ahead of this character.
                if (cur_.holdingBullet) releaseHeldBullet();
                addToRun(u, st_.ch);
                if (low != 0) addToRun(low, st_.ch);
                break;
            case Dest::FontTable:
                if (u == ';') {
                    // The ';' ends the entry; a name that ends with its group instead is stored by
                    // closeGroup.
                    commitFont();
                } else if (fontName_.size() + units <= kMaxFontName && keptInFontName(u)) {
                    fontName_ += QChar(u);
                    if (low != 0) fontName_ += QChar(low);
                }
                break;
            case Dest::ColorTable:
                // Colour components arrive as control words, so of the characters in the table
                // only the separator matters.
                if (u == ';') commitColor();
                break;
            case Dest::ListText:
                if (cur_.listText.size() + units <= kMaxListText) {
                    cur_.listText += QChar(u);
                    if (low != 0) cur_.listText += QChar(low);
                }
                break;
            case Dest::ListDef:
            case Dest::Skip:
                break;
        }
    }

    // Appends one UTF-16 unit, so a character beyond U+FFFF counts as two towards both length
    // bounds. The counting comes first, so a unit that passes a bound is not added.
    void addToRun(char16_t u, const CharState& ch) {
        if (++characters_ > NotesMaxCharacters) {
            refuse("it holds more than " + std::to_string(NotesMaxCharacters) + " characters");
            return;
        }
        if (++paragraphCharacters_ > NotesLongestParagraph) {
            refuse("it holds a paragraph of more than " + std::to_string(NotesLongestParagraph) + " characters");
            return;
        }
        if (cur_.runs.empty() || cur_.runs.back().ch != ch) {
            // Compares with the last run of the whole text, not only of this paragraph, so many
            // short paragraphs in one format do not use up the allowance.
            if (anyRun_ && ch != lastRun_ && ++formatChanges_ > NotesMaxFormatChanges) {
                refuse("it changes the character format more than " + std::to_string(NotesMaxFormatChanges) +
                       " times");
                return;
            }
            anyRun_ = true;
            lastRun_ = ch;
            cur_.runs.push_back(Run{ch, QString()});
        }
        cur_.runs.back().text += QChar(u);
    }

    void releaseHeldBullet() {
        // Cleared together with adding the bullet, or the next character would add it again. It
        // takes the format held since the \bullet, not the current one.
        cur_.holdingBullet = false;
        addToRun(kBullet, cur_.heldCh);
    }

    void commitFont() {
        const QString name = fontName_.trimmed();
        // Cleared before the checks, so a name that is not kept cannot leak into the next entry.
        fontName_.clear();
        if (fontNumber_ < 0 || name.isEmpty()) return;
        // At the limit a number already known may still be given a new name, since that does not
        // enlarge the table.
        if (int(fonts_.size()) >= NotesMaxFonts && !fonts_.count(fontNumber_)) {
            refuse("it names more than " + std::to_string(NotesMaxFonts) + " fonts");
            return;
        }
        fonts_[fontNumber_] = name;
    }

    void commitColor() {
        if (int(colors_.size()) >= NotesMaxColours) {
            refuse("it names more than " + std::to_string(NotesMaxColours) + " colours");
            return;
        }
        // An entry with no component at all, such as the usual first ';', is stored as an invalid
        // colour to hold its index. If only some are given the others count as 0: "\red255;" is
        // pure red.
        if (red_ < 0 && green_ < 0 && blue_ < 0)
            colors_.push_back(QColor());  // "auto"
        else
            colors_.push_back(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
        red_ = green_ = blue_ = -1;
    }

    // ---- paragraphs into the document

    ListKind listKindOf(const Paragraph& p) const {
        // Most explicit source first: the kind stated by \pn, then the look of the marker text,
        // then a typed \bullet\tab.
        if (st_.para.list != ListKind::None) return st_.para.list;
        const QString marker = p.listText.trimmed();
        // A single character that is no digit, such as a dash or a dot, counts as a bullet.
        if (marker.size() == 1 && !marker[0].isDigit()) return ListKind::Bullet;
        // Digits closed by '.' or ')' are a number: "12." gives Numbered. "a)" is no number, so
        // the typed bullet decides.
        if (marker.size() >= 2 && (marker.back() == '.' || marker.back() == ')')) {
            bool digits = true;
            for (int i = 0; i + 1 < marker.size(); ++i) digits = digits && marker[i].isDigit();
            if (digits) return ListKind::Numbered;
        }
        return p.leadBullet ? ListKind::Bullet : ListKind::None;
    }

    // The text format of a character state; runs in the same state share one format.
    const QTextCharFormat& format(const CharState& ch) {
        const auto known = formats_.find(ch);
        if (known != formats_.end()) return known->second;
        // References into an unordered_map survive later insertions, so a returned format stays
        // valid while others are added.
        return formats_.emplace(ch, makeFormat(ch)).first->second;
    }

    QTextCharFormat makeFormat(const CharState& ch) const {
        QTextCharFormat f;
        if (ch.bold) f.setFontWeight(QFont::Bold);
        if (ch.italic) f.setFontItalic(true);
        if (ch.underline) f.setFontUnderline(true);
        // Half points allow sizes such as 10.5 points, written as \fs21.
        if (ch.halfPoints > 0) f.setFontPointSize(ch.halfPoints / 2.0);
        // Text without its own \f uses the \deff font; a number missing from the table leaves the
        // family unset.
        const auto font = fonts_.find(ch.font >= 0 ? ch.font : deff_);
        if (font != fonts_.end() && font->second != defaultFamily_) {
            f.setFontFamilies(QStringList{font->second});
            f.setProperty(kFamilyKey, font->second);
        }
        // An index past the table or an "auto" entry sets nothing, so the document's own colour
        // shows.
        if (ch.fg >= 0 && ch.fg < int(colors_.size()) && colors_[ch.fg].isValid())
            f.setForeground(colors_[ch.fg]);
        if (ch.bg >= 0 && ch.bg < int(colors_.size()) && colors_[ch.bg].isValid())
            f.setBackground(colors_[ch.bg]);
        return f;
    }

    void endParagraph() {
        // Before anything else, so a half left at the end becomes a replacement character in this
        // paragraph and not in the next.
        flushHalfCharacter();
        paragraphCharacters_ = 0;
        if (++paragraphs_ > NotesMaxParagraphs) {
            refuse("it holds more than " + std::to_string(NotesMaxParagraphs) + " paragraphs");
            return;
        }
        if (cur_.holdingBullet) releaseHeldBullet();
        const ListKind kind = listKindOf(cur_);
        const ParaState& para = st_.para;

        QTextBlockFormat bf;
        // Items of a list get their indent from the list format; adding the RTF indents too would
        // shift them twice.
        if (kind == ListKind::None) {
            if (para.li > 0) bf.setLeftMargin(para.li / kTwipsPerUnit);
            if (para.fi != 0) bf.setTextIndent(para.fi / kTwipsPerUnit);
        }
        switch (para.align) {
            case Align::Left:
                break;
            case Align::Center:
                bf.setAlignment(Qt::AlignHCenter);
                break;
            case Align::Right:
                bf.setAlignment(Qt::AlignRight);
                break;
            case Align::Justify:
                bf.setAlignment(Qt::AlignJustify);
                break;
        }
        // An empty paragraph takes the format in force at its end, so its line keeps the height of
        // the text around it.
        const QTextCharFormat blockChar = format(cur_.runs.empty() ? st_.ch : cur_.runs.front().ch);
        // A cleared document already has one empty block. The first paragraph fills it, as
        // inserting a block would leave a blank line at the top.
        if (firstBlock_) {
            cursor_.setBlockFormat(bf);
            cursor_.setBlockCharFormat(blockChar);
            firstBlock_ = false;
        } else {
            cursor_.insertBlock(bf, blockChar);
        }
        for (const Run& r : cur_.runs) cursor_.insertText(r.text, format(r.ch));

        if (kind == ListKind::None) {
            // Any paragraph outside a list ends the current one, so list items after it start a
            // new list, numbered from 1 again.
            list_ = nullptr;
        } else if (list_ && listKind_ == kind) {
            list_->add(cursor_.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(kind == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
            lf.setIndent(1);
            // Makes the cursor's current block the first item, so the paragraph must already be in
            // the document. The document owns the list; list_ only points to it.
            list_ = cursor_.createList(lf);
            listKind_ = kind;
        }
        // Also drops the marker text and bullet flags, which belong to this paragraph alone;
        // st_.para stays as it is for the next one.
        cur_ = Paragraph();
    }

    const char* p_;
    const char* end_;
    QTextCursor cursor_;
    const QString defaultFamily_;

    std::vector<Group> stack_;
    // The state of the innermost open group; stack_ holds those of the groups around it.
    Group st_;
    int overflow_ = 0;  // depth inside groups nested too deeply
    int skip_ = 0;      // characters left to skip after \uN
    bool star_ = false;
    char16_t highHalf_ = 0;  // the first half of a character beyond U+FFFF, waiting for its second

    std::unordered_map<int, QString> fonts_;  // by font number
    std::unordered_map<CharState, QTextCharFormat, CharStateHash> formats_;
    int deff_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    std::vector<QColor> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;

    Paragraph cur_;
    int characters_ = 0;
    int paragraphCharacters_ = 0;
    int paragraphs_ = 0;
    int formatChanges_ = 0;  // runs in another format than the run before them
    bool anyRun_ = false;
    CharState lastRun_;
    std::string refusal_;
    bool firstBlock_ = true;
    QTextList* list_ = nullptr;
    ListKind listKind_ = ListKind::None;
};

// ---------------------------------------------------------------------------------------------
// Writer

void appendNumber(QByteArray& out, int n) { out += QByteArray::number(n); }

// Text escaped for RTF. Control words get a delimiting space so that following text cannot run
// into them.
void appendEscaped(QByteArray& out, const QString& text, bool fontName = false) {
    for (const QChar qc : text) {
        const char16_t u = qc.unicode();
        // Checked ahead of the escapes, so a tab or line separator in a font name is left out
        // instead of becoming a control word.
        if (fontName && !keptInFontName(u)) continue;
        // These three are RTF syntax, so as text they need a backslash.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == kLineSeparator) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (!isDocumentSafe(u)) {
            // dropped
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u";
            appendNumber(out, u > 0x7FFF ? int(u) - 65536 : int(u));
            out += '?';
        }
    }
}

// The first family set on the format itself, or an empty string when the text uses the document's
// default font.
QString explicitFamily(const QTextCharFormat& f) {
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty() && !families.front().isEmpty()) return families.front();
    }
    return QString();
}

// Other list styles, letters and Roman numerals among them, are written as decimal numbering.
bool isBulletStyle(QTextListFormat::Style s) {
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
           s == QTextListFormat::ListSquare;
}

class RtfWriter {
public:
    // Registers the default family first so that it becomes font 0, the one \deff0 in the header
    // refers to.
    explicit RtfWriter(const QTextDocument& doc) : doc_(doc) { fontIndex(doc.defaultFont().family()); }

    QByteArray write() {
        QByteArray body;
        // Must run before the header is composed: fontIndex and colorIndex add entries as the
        // blocks are written.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) writeBlock(body, b);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out += "{\\f";
            appendNumber(out, i);
            out += "\\fnil\\fcharset0 ";
            appendEscaped(out, fonts_[i], true);
            out += ";}";
        }
        // The lone ';' is entry 0, "auto", which is why colorIndex counts from 1.
        out += "}\r\n{\\colortbl ;";
        for (const QRgb c : colors_) {
            out += "\\red";
            appendNumber(out, qRed(c));
            out += "\\green";
            appendNumber(out, qGreen(c));
            out += "\\blue";
            appendNumber(out, qBlue(c));
            out += ';';
        }
        out += "}\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    int fontIndex(const QString& family) {
        const auto known = fontIndex_.constFind(family);
        if (known != fontIndex_.constEnd()) return *known;
        fonts_ << family;
        // The index equals the position in fonts_, and write() numbers the table in that order;
        // entries must not be reordered or removed.
        return fontIndex_[family] = int(fonts_.size()) - 1;
    }

    int colorIndex(const QColor& c) {  // 1-based: entry 0 is "auto"
        // The RTF colour entry has no alpha, so it is forced to opaque and colours that differ
        // only in alpha share an entry.
        const QRgb rgb = c.rgb() | 0xFF000000u;
        const auto known = colorIndex_.constFind(rgb);
        if (known != colorIndex_.constEnd()) return *known;
        colors_ << rgb;
        return colorIndex_[rgb] = int(colors_.size());
    }

    static bool hasColor(const QBrush& b) { return b.style() != Qt::NoBrush && b.color().isValid(); }

    void writeBlock(QByteArray& out, const QTextBlock& b) {
        // RTF paragraph settings carry over, so each paragraph first resets what the one before it
        // set.
        out += "\\pard";
        const QTextBlockFormat bf = b.blockFormat();
        if (QTextList* list = b.textList()) {
            if (isBulletStyle(list->format().style())) {
                // Two statements of the same thing: \pntext is a ready-made marker for readers
                // that do not know \pn, and the \pn group defines the list. The reader here takes
                // the kind from \pn and keeps the marker out of the text.
                out += "{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\bullet}}";
            } else {
                out += "{\\pntext ";
                // itemNumber counts from 0, so the third item is written as "3.".
                appendNumber(out, list->itemNumber(b) + 1);
                out += ".\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
            }
            // A hanging indent for other programs: text at half an inch with the marker a quarter
            // inch to its left. The reader here leaves these out for list items.
            out += "\\fi-360\\li720";
        } else {
            // 48 document units become 720 twips; a margin that rounds to zero or is negative is
            // not written.
            const int li = qRound(bf.leftMargin() * kTwipsPerUnit);
            const int fi = qRound(bf.textIndent() * kTwipsPerUnit);
            if (li > 0) {
                out += "\\li";
                appendNumber(out, std::min(li, kMaxIndentTwips));
            }
            if (fi != 0) {
                out += "\\fi";
                appendNumber(out, std::clamp(fi, -kMaxIndentTwips, kMaxIndentTwips));
            }
        }
        const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            out += "\\qc";
        else if (h & Qt::AlignJustify)
            out += "\\qj";
        else if (h & Qt::AlignRight)
            out += "\\qr";

        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat cf = frag.charFormat();
            // Pictures have no counterpart in the RTF written here, so they are left out.
            if (cf.isImageFormat()) continue;
            QByteArray props;
            // RTF knows only bold or not, so weights from DemiBold up are written as \b and read
            // back as Bold.
            if (cf.fontWeight() >= QFont::DemiBold) props += "\\b";
            if (cf.fontItalic()) props += "\\i";
            if (cf.fontUnderline()) props += "\\ul";
            const QString family = explicitFamily(cf);
            if (!family.isEmpty()) {
                props += "\\f";
                appendNumber(props, fontIndex(family));
            }
            // The size is 0 when the format sets none, and then no \fs is written and the default
            // size applies.
            const int halfPoints = qRound(cf.fontPointSize() * 2);
            if (halfPoints > 0) {
                props += "\\fs";
                appendNumber(props, std::min(halfPoints, kMaxHalfPoints));
            }
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && hasColor(cf.foreground())) {
                props += "\\cf";
                appendNumber(props, colorIndex(cf.foreground().color()));
            }
            if (cf.hasProperty(QTextFormat::BackgroundBrush) && hasColor(cf.background())) {
                props += "\\highlight";
                appendNumber(props, colorIndex(cf.background().color()));
            }
            // A group per fragment ends its formats at the brace, so the next fragment starts
            // plain without having to switch anything off.
            out += '{';
            if (!props.isEmpty()) {
                out += props;
                // Ends the last control word: without it, text "7" after \fs24 would read as
                // \fs247. With no properties the space is left out, because it would count as
                // text.
                out += ' ';
            }
            appendEscaped(out, frag.text());
            out += '}';
        }
        // Stands outside the fragment groups but before the next \pard, so the paragraph settings
        // are still in force when it is read.
        out += "\\par\r\n";
    }

    const QTextDocument& doc_;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndex_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

bool LooksLikeRtf(const QByteArray& data) {
    // Steps over a UTF-8 byte order mark and any blanks or line ends before looking for the
    // opening "{\rtf".
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
    return QByteArrayView(data.constData() + i, data.size() - i).startsWith("{\\rtf");
}

NotesReading ReadRtf(const QByteArray& rtf, QTextDocument& doc) {
    NotesReading reading;
    // This check and the size check come before the document is touched, so a refusal by either
    // leaves it as it was.
    if (!LooksLikeRtf(rtf)) {
        reading.reason = "it is not a rich-text file";
        return reading;
    }
    if (rtf.size() > NotesMaxFileBytes) {
        reading.reason = "the rich text is larger than " + std::to_string(NotesMaxFileBytes) + " bytes";
        return reading;
    }
    // Loading is no edit the user could undo, and recording it would cost memory for the whole
    // text; the caller's setting is put back afterwards.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // Leaves the single empty block that the reader's first paragraph expects to fill.
    doc.clear();
    reading.reason = RtfReader(rtf, doc).run();
    doc.setUndoRedoEnabled(undo);
    // The insertions mark the document as modified, though it only holds what was just loaded.
    doc.setModified(false);
    reading.ok = reading.reason.empty();
    return reading;
}

QByteArray WriteRtf(const QTextDocument& doc) { return RtfWriter(doc).write(); }

QByteArray WritePlainText(const QTextDocument& doc) {
    QString text = doc.toPlainText();  // paragraph and line breaks come out as '\n'
    // This character marks the place of a picture or other object and means nothing in plain text.
    text.remove(QChar(0xFFFC));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray utf8 = text.toUtf8();
    // A text that would open as rich text (it begins with "{\rtf") or would lose its first character
    // to the reading of a byte order mark goes as UTF-16 with its byte order mark: it opens as the
    // text it is.
    if (LooksLikeRtf(utf8) || text.startsWith(QChar(0xFEFF))) {
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return utf16.encode(text);
    }
    return utf8;
}

}  // namespace vx

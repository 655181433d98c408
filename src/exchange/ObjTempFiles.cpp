#include "exchange/ObjTempFiles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"

namespace vx {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// The next item of a line: the characters up to a blank, tab or comma; "" at the line's end.
std::string_view nextItem(std::string_view text, size_t& pos) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    const size_t start = pos;
    while (pos < text.size() && !isSeparator(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// An item as the failure texts show it.
std::string quoted(std::string_view item) {
    constexpr size_t Shown = 24;
    std::string s = "\"" + std::string(item.substr(0, Shown));
    if (item.size() > Shown) s += "...";
    return s + "\"";
}

std::string lineText(int lineNumber) { return "line " + std::to_string(lineNumber); }

[[noreturn]] void failNotANumber(int lineNumber, std::string_view item) {
    fail(ErrTypeMismatch, lineText(lineNumber) + " holds " + quoted(item) + ", which is not a number");
}

// A number of a face group or a vector line; false when the text is none. The plain decimals files
// hold are read where they stand.
bool partNumber(std::string_view text, double& value) {
    const char* const end = text.data() + text.size();
    if (!text.empty() && DecimalPrefix(text.data(), end, value) == end) return true;
    return ReadNumber(text, value);
}

// The item as a number; an item that is not one, or lies beyond a double's range, fails.
double numberOf(std::string_view item, int lineNumber) {
    if (item.size() > MaxNumberTextLength) failNotANumber(lineNumber, item);
    double value = 0;
    if (partNumber(item, value)) return value;
    try {
        ParseNumberStrict(item);
    } catch (const CommandError& e) {
        if (e.number() == ErrOverflow)
            fail(ErrOverflow, lineText(lineNumber) + " holds a number outside its field's range");
    }
    failNotANumber(lineNumber, item);
}

// A face group as written: "v", "v/t", "v//n" or "v/t/n".
struct Group {
    std::string_view text;
    double vertex = 0;
    bool hasTexture = false;
    double texture = 0;
};

enum class GroupProblem { None, NotAGroup, TooFewGroups };

// Splits a face line's text into its groups. On a problem, `bad` is the item at fault.
GroupProblem readGroups(std::string_view text, std::vector<Group>& groups, std::string_view& bad) {
    groups.clear();
    size_t pos = 0;
    for (;;) {
        const std::string_view item = nextItem(text, pos);
        if (item.empty()) break;
        Group g;
        g.text = item;
        // A vertex number alone, as most files write their faces.
        const char* const end = item.data() + item.size();
        if (DecimalPrefix(item.data(), end, g.vertex) == end) {
            groups.push_back(g);
            continue;
        }
        std::string_view parts[3];
        size_t count = 0, from = 0;
        for (;;) {
            const size_t slash = item.find('/', from);
            if (count == 3) {
                bad = item;
                return GroupProblem::NotAGroup;
            }
            parts[count++] =
                item.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
            if (slash == std::string_view::npos) break;
            from = slash + 1;
        }
        // The vertex number is always there; an empty texture number only between two slashes; the
        // normal number, when written, must be a number too.
        g.hasTexture = count >= 2 && !parts[1].empty();
        double normal = 0;
        const bool ok = item.size() <= MaxNumberTextLength && partNumber(parts[0], g.vertex) &&
                        (count < 2 || partNumber(parts[1], g.texture) || (count == 3 && parts[1].empty())) &&
                        (count < 3 || partNumber(parts[2], normal));
        if (!ok) {
            bad = item;
            return GroupProblem::NotAGroup;
        }
        if (!g.hasTexture) g.texture = 0;
        groups.push_back(g);
    }
    return groups.size() < 3 ? GroupProblem::TooFewGroups : GroupProblem::None;
}

// A face that names point 0: the empty face 0 of a part whose faces start at 0, as an export writes
// it when it is off ("#f 0 0 0").
bool namesPointZero(const std::vector<Group>& groups) {
    for (const Group& g : groups)
        if (g.vertex == 0) return true;
    return false;
}

// A group number as a whole number, halves to even; 0 stands for a number beyond 32 bits.
long long wholeNumber(double v) {
    // Whole numbers, as files write them, need no rounding.
    const double r = v == std::floor(v) ? v : RoundHalfEven(v, 0);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return 0;
    return static_cast<long long>(r);
}

// A line of a tag that only takes faces: a face when its text reads as face groups naming no point 0.
bool isFaceLine(std::string_view text, std::vector<Group>& groups) {
    std::string_view bad;
    return readGroups(text, groups, bad) == GroupProblem::None && !namesPointZero(groups);
}

// The rule that takes a line: the first whose tag starts it (tags are a character or two, compared in
// place); none for a line that is skipped.
const ObjLineRule* ruleOf(std::string_view line, const ObjReading& reading) {
    for (const ObjLineRule& r : reading.rules) {
        const size_t n = r.tag.size();
        size_t same = 0;
        if (line.size() >= n)
            while (same < n && line[same] == r.tag[same]) ++same;
        if (n != 0 && same == n) return &r;
    }
    return nullptr;
}

// Room for every kept line a file can hold within a capacity, taken once: a kept line holds its tag
// and a line end.
size_t keptLinesAtMost(std::string_view bytes, const ObjReading& reading, int capacity) {
    size_t shortestTag = ObjMaxLineLength;
    for (const ObjLineRule& r : reading.rules)
        if (!r.tag.empty()) shortestTag = std::min(shortestTag, r.tag.size());
    const size_t lines = bytes.size() / (shortestTag + 1) + 1;
    return std::min(lines, static_cast<size_t>(std::max(capacity, 0)));
}

// Where a line ends: at an LF or a CR, or at the end of the text.
bool atLineEnd(const char* p, const char* end) { return p == end || *p == '\n' || *p == '\r'; }

// A plain decimal at `at`, as most files write their numbers, read where it stands: true, with `at`
// past it, when it ends at a separator or at the line's end.
bool plainItem(const char*& at, const char* end, double& value) {
    const char* const stop = DecimalPrefix(at, end, value);
    if (stop == at || !(atLineEnd(stop, end) || isSeparator(*stop))) return false;
    at = stop;
    return true;
}

// The two record files of a reading, written as the kept lines come: each line (with its tag where
// the rule records it) and CR LF. Committed, they replace the records of the last reading; dropped
// uncommitted, they leave them as they were.
class ObjRecords {
public:
    explicit ObjRecords(const QString& suffix)
        : vectors_(ObjVectorRecordPath(suffix)), faces_(ObjFaceRecordPath(suffix)) {}

    // `crlfFollows`: CR LF follows the text where it stands, and goes with it in one piece.
    void add(const ObjLineRule& rule, std::string_view text, bool crlfFollows) {
        ScratchFile& file = rule.list == ObjList::Vectors ? vectors_ : faces_;
        if (rule.recordTag) file.append(rule.tag);
        if (crlfFollows) {
            file.append(std::string_view(text.data(), text.size() + 2));
        } else {
            file.append(text);
            file.append("\r\n");
        }
    }
    void commit() {
        vectors_.commit();
        faces_.commit();
    }

private:
    ScratchFile vectors_;
    ScratchFile faces_;
};

}  // namespace

ObjSortedLines SortObjLines(std::string_view bytes, const ObjReading& reading) {
    ObjSortedLines out;
    out.vectors.reserve(keptLinesAtMost(bytes, reading, reading.vectorCapacity));
    out.faces.reserve(keptLinesAtMost(bytes, reading, reading.triangleCapacity));
    std::vector<Group> groups;
    TextLines text(bytes);
    while (!text.atEnd()) {
        const int lineNumber = text.lineNumber();
        const std::string_view line = text.next();

        if (line.size() > static_cast<size_t>(ObjMaxLineLength))
            fail(ErrUser, lineText(lineNumber) + " is longer than " + std::to_string(ObjMaxLineLength) +
                              " characters");
        const ObjLineRule* const rule = ruleOf(line, reading);
        if (!rule) continue;
        const std::string_view text = line.substr(rule->tag.size());
        const int vectorsBefore = static_cast<int>(out.vectors.size());
        if (rule->list == ObjList::Faces) {
            if (rule->onlyFaces && !isFaceLine(text, groups)) continue;
            if (static_cast<long long>(out.faces.size()) >= reading.triangleCapacity) throw TooLargeError();
            out.faces.push_back({text, rule, lineNumber, vectorsBefore});
        } else {
            if (vectorsBefore >= reading.vectorCapacity) throw TooLargeError();
            out.vectors.push_back({text, rule, lineNumber, vectorsBefore});
        }
    }
    return out;
}

namespace {

// The face line most files write, read at once from `p` to its line end: vertex numbers alone,
// whole, from 1 to `limit`, named by vertex number, at most `Most` of them, their triangles within the
// reading's capacity. The triangles are appended, `highest` is raised to the highest number and `p`
// left at the line end. False, with nothing appended, for any other line: the full reading takes it.
bool readPlainFaceLine(const char*& p, const char* end, const ObjReading& reading, long long limit,
                       std::vector<ObjTriangle>& triangles, long long& highest) {
    constexpr int Most = 16;
    if (reading.corner != ObjCornerNumber::Vertex) return false;
    int32_t vertex[Most];
    int count = 0;
    long long top = highest;
    const char* q = p;
    for (;;) {
        while (q < end && isSeparator(*q)) ++q;
        if (atLineEnd(q, end)) break;
        if (count == Most) return false;
        const char* const start = q;
        long long k = 0;
        while (q < end && *q >= '0' && *q <= '9' && q - start < 10) k = k * 10 + (*q++ - '0');
        if (q == start || !(atLineEnd(q, end) || isSeparator(*q)) || k < 1 || k > limit) return false;
        vertex[count++] = static_cast<int32_t>(k);
        top = std::max(top, k);
    }
    if (count < 3 || static_cast<long long>(triangles.size()) + count - 2 > reading.triangleCapacity)
        return false;
    for (int i = 1; i + 1 < count; ++i) {
        // Made in place: a triangle put together beside it and copied in costs more than the reading.
        ObjTriangle& t = triangles.emplace_back();
        t.corners[0].vertex = vertex[0];
        t.corners[1].vertex = vertex[i];
        t.corners[2].vertex = vertex[i + 1];
    }
    highest = top;
    p = q;
    return true;
}

// The numbers a vector line starting at `p` gives when they are plain decimals, appended, with `p`
// after the last one read (the line's further items are not looked at). False when one of them is
// anything else or missing, with some of them perhaps appended.
bool readPlainVectorLine(const char*& p, const char* end, int wanted, int required,
                         std::vector<double>& numbers) {
    for (int i = 0; i < wanted; ++i) {
        while (p < end && isSeparator(*p)) ++p;
        double value = 0;
        if (!plainItem(p, end, value)) {
            if (!atLineEnd(p, end) || i < required) return false;
            value = 0;  // a number the line may leave out
        }
        numbers.push_back(value);
    }
    return true;
}

// What the full reading of a face line found wrong with it.
enum class FaceProblem { None, TooFewGroups, NotAGroup, NoTexture, Outside, TooLarge };

struct FaceLineRead {
    FaceProblem problem = FaceProblem::None;
    std::string_view item;  // the item or group at fault
    double named = 0;       // the number of a corner outside the file
};

// A face line of any group form read whole: its triangles (a row of more than three groups as its
// fan) appended, each corner named as the reading says. A negative number counts back from the
// `vectorsBefore` vector lines above the line; a corner outside 1 .. `limit` is a problem, and so
// are triangles beyond the reading's capacity. `highest` is raised to the highest corner.
FaceLineRead readFaceGroups(std::string_view text, const ObjReading& reading, long long vectorsBefore,
                            long long limit, std::vector<ObjTriangle>& triangles, long long& highest) {
    const bool byTexture = reading.corner == ObjCornerNumber::Texture;
    // Taken again line after line: a file holds thousands of face lines.
    thread_local std::vector<Group> groups;
    thread_local std::vector<ObjCorner> corners;
    FaceLineRead read;
    switch (readGroups(text, groups, read.item)) {
        case GroupProblem::None:
            break;
        case GroupProblem::TooFewGroups:
            read.problem = FaceProblem::TooFewGroups;
            return read;
        case GroupProblem::NotAGroup:
            read.problem = FaceProblem::NotAGroup;
            return read;
    }
    corners.clear();
    long long top = highest;
    for (const Group& g : groups) {
        if (byTexture && !g.hasTexture) {
            read.problem = FaceProblem::NoTexture;
            read.item = g.text;
            return read;
        }
        const double named = byTexture ? g.texture : g.vertex;
        long long k = wholeNumber(named);
        // A negative number counts back from the latest vector line above the face line.
        if (k < 0) k += vectorsBefore + 1;
        if (k < 1 || k > limit) {
            read.problem = FaceProblem::Outside;
            read.named = named;
            return read;
        }
        top = std::max(top, k);
        const int32_t other = static_cast<int32_t>(wholeNumber(byTexture ? g.vertex : g.texture));
        ObjCorner c;
        c.vertex = byTexture ? other : static_cast<int32_t>(k);
        c.texture = byTexture ? static_cast<int32_t>(k) : other;
        corners.push_back(c);
    }
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        if (static_cast<long long>(triangles.size()) >= reading.triangleCapacity) {
            read.problem = FaceProblem::TooLarge;
            return read;
        }
        triangles.push_back(ObjTriangle{{corners[0], corners[i], corners[i + 1]}});
    }
    highest = top;
    return read;
}

// Both passes at once, for the files most programs write: every kept vector line of plain decimals,
// every kept face line read whole without a fault, every line within its length and the counts
// within the capacities. The lines are those of TextLines (ending at LF, CR LF or a lone CR). Each
// kept line goes to `records` (when given) as it is read. False for any other
// file, with `out` and the records half made: the two passes then read it and give its failure, if it
// has one. Gives what the two passes give and fails nothing.
bool ReadObjLinesInOnePass(std::string_view bytes, const ObjReading& reading, ObjLines& out,
                           ObjRecords* records) {
    const int wanted = std::max(reading.numbersPerVector, 0);
    const int required = wanted - std::max(0, reading.optionalNumbers);
    out.numbersPerVector = reading.numbersPerVector;
    // The numbers' room last: it is sized for the most vector lines the file could hold, and most of
    // it is never touched.
    out.triangles.reserve(keptLinesAtMost(bytes, reading, reading.triangleCapacity));
    out.numbers.reserve(keptLinesAtMost(bytes, reading, reading.vectorCapacity) *
                        static_cast<size_t>(wanted));
    std::vector<Group> groups;
    long long highest = 0;
    int vectors = 0, faces = 0;
    const char* const fileEnd = bytes.data() + bytes.size();
    TextLines lines(bytes);
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line.size() > static_cast<size_t>(ObjMaxLineLength)) return false;
        const ObjLineRule* const rule = ruleOf(line, reading);
        if (!rule) continue;
        const char* p = line.data() + rule->tag.size();
        const char* const end = line.data() + line.size();
        const std::string_view payload(p, static_cast<size_t>(end - p));
        bool kept = true;
        if (rule->list == ObjList::Faces) {
            if (!readPlainFaceLine(p, end, reading, reading.vectorCapacity, out.triangles, highest)) {
                // Read whole, unless its tag only takes faces and it is none: a comment then.
                kept = !rule->onlyFaces || isFaceLine(payload, groups);
                if (kept && readFaceGroups(payload, reading, vectors, reading.vectorCapacity, out.triangles,
                                           highest)
                                    .problem != FaceProblem::None)
                    return false;
            }
            faces += kept ? 1 : 0;
        } else {
            if (vectors >= reading.vectorCapacity || !readPlainVectorLine(p, end, wanted, required, out.numbers))
                return false;
            ++vectors;
        }
        const bool crlf = fileEnd - end >= 2 && end[0] == '\r' && end[1] == '\n';
        if (kept && records) records->add(*rule, payload, crlf);
    }
    // A face naming a vector line beyond the file's: the full reading names it.
    if (highest > vectors) return false;
    out.faceLines = faces;
    return true;
}

}  // namespace

void ReadObjFaceLine(const ObjKeptLine& line, const ObjReading& reading, long long vectorCount,
                     std::vector<ObjTriangle>& triangles) {
    long long highest = 0;
    const char* p = line.text.data();
    if (readPlainFaceLine(p, p + line.text.size(), reading, vectorCount, triangles, highest)) return;
    const FaceLineRead read =
        readFaceGroups(line.text, reading, line.vectorsBefore, vectorCount, triangles, highest);
    if (read.problem == FaceProblem::None) return;
    const std::string at = lineText(line.lineNumber);
    switch (read.problem) {
        case FaceProblem::None:
            return;
        case FaceProblem::TooFewGroups:
            fail(ErrTypeMismatch, at + " holds fewer than 3 corners");
        case FaceProblem::NotAGroup:
            fail(ErrTypeMismatch, at + " holds " + quoted(read.item) + ", which is not a corner");
        case FaceProblem::NoTexture:
            fail(ErrTypeMismatch, at + " holds " + quoted(read.item) + ", a corner without a texture number");
        case FaceProblem::Outside:
            fail(ErrSubscriptOutOfRange, at + " names " + reading.vectorName + " " + NumberText(read.named) +
                                             ", which the file does not hold (it holds " +
                                             std::to_string(vectorCount) + " " + reading.vectorName + "s)");
        case FaceProblem::TooLarge:
            throw TooLargeError();
    }
}

ObjLines ReadSortedObjLines(const ObjSortedLines& sorted, const ObjReading& reading) {
    ObjLines out;
    const int wanted = reading.numbersPerVector;
    out.numbersPerVector = wanted;
    out.numbers.reserve(sorted.vectors.size() * static_cast<size_t>(wanted > 0 ? wanted : 0));
    const int required = wanted - std::max(0, reading.optionalNumbers);
    for (const ObjKeptLine& line : sorted.vectors) {
        size_t pos = 0;
        const char* const end = line.text.data() + line.text.size();
        for (int i = 0; i < wanted; ++i) {
            while (pos < line.text.size() && isSeparator(line.text[pos])) ++pos;
            const char* at = line.text.data() + pos;
            double value = 0;
            if (plainItem(at, end, value)) {
                out.numbers.push_back(value);
                pos = static_cast<size_t>(at - line.text.data());
                continue;
            }
            const std::string_view item = nextItem(line.text, pos);
            if (item.empty()) {
                if (i >= required) {
                    out.numbers.push_back(0);
                    continue;
                }
                fail(ErrInputPastEnd, lineText(line.lineNumber) + " holds fewer than " +
                                          std::to_string(required) + " numbers");
            }
            out.numbers.push_back(numberOf(item, line.lineNumber));
        }
    }

    const long long vectorCount = static_cast<long long>(sorted.vectors.size());
    out.faceLines = static_cast<int>(sorted.faces.size());
    out.triangles.reserve(sorted.faces.size());
    for (const ObjKeptLine& line : sorted.faces) ReadObjFaceLine(line, reading, vectorCount, out.triangles);
    return out;
}

ObjLines ReadObjLines(std::string_view bytes, const ObjReading& reading) {
    ObjLines out;
    if (ReadObjLinesInOnePass(bytes, reading, out, nullptr)) return out;
    return ReadSortedObjLines(SortObjLines(bytes, reading), reading);
}

QString ObjVectorRecordPath(const QString& suffix) { return ProgramPath("vectors" + suffix + ".txt"); }
QString ObjFaceRecordPath(const QString& suffix) { return ProgramPath("faces" + suffix + ".txt"); }

void WriteObjRecordFiles(const ObjSortedLines& sorted, const QString& suffix) {
    ObjRecords records(suffix);
    for (const std::vector<ObjKeptLine>* lines : {&sorted.vectors, &sorted.faces})
        for (const ObjKeptLine& l : *lines)
            if (l.rule) records.add(*l.rule, l.text, false);
    records.commit();
}

FileOutcome LoadObjFile(const std::string& name, const ObjReading& reading, MessageService& messages,
                        const std::function<void(const ObjLines& lines)>& take) {
    return LoadObjFileIf(name, reading, messages, [&take](const ObjLines& lines) {
        take(lines);
        return true;
    });
}

FileOutcome LoadObjFileIf(const std::string& name, const ObjReading& reading, MessageService& messages,
                          const std::function<bool(const ObjLines& lines)>& take) {
    // The record is kept only for a file that was read whole and taken: a refused file leaves the
    // record of the last reading as it was. A file of the common forms is recorded as it is read in
    // one pass; any other is read and recorded from its sorted lines.
    QByteArray bytes;
    ObjSortedLines sorted;
    std::optional<ObjRecords> records;
    bool taken = false;
    const FileOutcome outcome = LoadBytesFile(
        name, messages,
        [&](const QByteArray& read) {
            bytes = read;  // shared, not copied: the sorted lines point into it
            const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
            ObjLines lines;
            records.emplace(reading.recordSuffix);
            if (!ReadObjLinesInOnePass(text, reading, lines, records ? &*records : nullptr)) {
                records.reset();
                sorted = SortObjLines(text, reading);
                lines = ReadSortedObjLines(sorted, reading);
            }
            taken = take(lines);
        },
        [] {}, ExchangeFileMaxBytes);
    if (outcome == FileOutcome::Done && taken) {
        if (records)
            records->commit();
        else
            WriteObjRecordFiles(sorted, reading.recordSuffix);
    }
    return outcome;
}

}  // namespace vx

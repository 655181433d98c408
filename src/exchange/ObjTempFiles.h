#pragma once
// The one reader of OBJ-like text files (OBJ models, their texture layouts, UVS files, part files).
// It reads in two passes:
//  1. The file is read whole and split into lines (LF, CR LF or a lone CR). Each line whose first
//     characters are exactly one of the reader's tags ("v " and "vt" differ, so do "v " and "V ") goes
//     to the reader's vector list or face list; every other line is skipped. A count beyond the
//     reader's capacity, or a line longer than 64 KiB, refuses the file.
//  2. Each kept line is read on its own. A vector line gives a fixed count of leading numbers (items
//     split at blanks, tabs and commas; further items are ignored); a reading may let a line leave
//     out its last numbers, which then read as 0. A face line is a row of groups
//     "v", "v/t", "v//n" or "v/t/n"; three groups give one triangle, more give the fan (1,2,3),
//     (1,3,4), ... A negative number counts back from the latest vector line before the face line; a
//     fraction becomes whole, halves to even; the corner number must name one of the file's vector
//     lines. A missing number, an item that is not a number, or a corner outside the file refuses it.
// A file whose lines all read without a fault is read in one pass that gives what the two give (its
// kept lines recorded as they come); any other file goes through both, which name its fault.
// The kept lines of a file that was read and taken whole are also written, whole, into
// "vectors<suffix>.txt" and "faces<suffix>.txt" in the program folder as a record of the last
// reading; the numbers always come from memory, and a record that cannot be written is skipped
// silently. A face line of a commented tag ("#f") that names point 0 is the empty face 0 of a part
// whose faces start at 0 and is passed over.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

constexpr int ObjMaxLineLength = 64 * 1024;  // characters of one line, its line end aside

enum class ObjList { Vectors, Faces };

// Which number of a face group names a vector line: the vertex number ("v" lines as vectors) or the
// texture number ("vt" lines as vectors).
enum class ObjCornerNumber { Vertex, Texture };

struct ObjLineRule {
    std::string tag;  // the line's first characters, compared exactly
    ObjList list = ObjList::Vectors;
    // A face line of this tag is kept only when its text reads as face groups; any other line that
    // starts with the tag is a comment (the "#f" faces that are off in an exported file).
    bool onlyFaces = false;
    // The record file gets the tag in front of the line's text (otherwise the text alone).
    bool recordTag = false;
};

struct ObjReading {
    std::vector<ObjLineRule> rules;  // the first rule whose tag starts a line takes it
    int numbersPerVector = 3;
    // Of those, the last ones that a line may leave out; they read as 0 ("vt u v" for "vt u v w").
    int optionalNumbers = 0;
    ObjCornerNumber corner = ObjCornerNumber::Vertex;
    int vectorCapacity = MaxPointNumber;
    int triangleCapacity = MaxFaceNumber;  // triangles, after fans are split
    QString recordSuffix;                  // "" for vectors.txt and faces.txt, "1" for vectors1.txt, ...
    std::string vectorName = "point";      // what a vector line is, in the failure texts
};

// One corner of a triangle: the number that names a vector line (as the reading names) resolved
// to 1 .. the vector count; the other number as the file gives it (0 when the group has none).
struct ObjCorner {
    int32_t vertex = 0;
    int32_t texture = 0;
};

struct ObjTriangle {
    std::array<ObjCorner, 3> corners;
};

// The result of both passes.
struct ObjLines {
    int numbersPerVector = 3;
    std::vector<double> numbers;  // numbersPerVector for each vector line, in file order
    int faceLines = 0;
    std::vector<ObjTriangle> triangles;

    int vectorCount() const {
        return numbersPerVector > 0 ? static_cast<int>(numbers.size()) / numbersPerVector : 0;
    }
    // Number i (from 0) of vector line k (from 1).
    double number(int k, int i) const { return numbers[static_cast<size_t>((k - 1) * numbersPerVector + i)]; }
};

// A line kept by the first pass.
struct ObjKeptLine {
    std::string_view text;  // the line from the character after the tag on
    const ObjLineRule* rule = nullptr;
    int lineNumber = 0;     // in the file, from 1
    int vectorsBefore = 0;  // vector lines kept above it (what a negative corner counts back from)
};

struct ObjSortedLines {
    std::vector<ObjKeptLine> vectors;
    std::vector<ObjKeptLine> faces;
};

// Pass 1 over the file's bytes (which must outlive the result). Fails with a CommandError naming the
// line, or TooLargeError for a vector or face count beyond the reading's capacity.
ObjSortedLines SortObjLines(std::string_view bytes, const ObjReading& reading);
// Pass 2 of one face line: its triangles (a row of more than three groups as its fan) appended to
// `triangles`, each corner named as the reading says and resolved against the file's `vectorCount`
// vector lines. Fails with a CommandError naming the line, or TooLargeError once `triangles` would
// hold more than the reading's triangle capacity.
void ReadObjFaceLine(const ObjKeptLine& line, const ObjReading& reading, long long vectorCount,
                     std::vector<ObjTriangle>& triangles);
// Pass 2. Fails as pass 1 does; TooLargeError for more triangles than the reading's capacity.
ObjLines ReadSortedObjLines(const ObjSortedLines& sorted, const ObjReading& reading);
// Both passes (in one where the file allows).
ObjLines ReadObjLines(std::string_view bytes, const ObjReading& reading);

// The record files of a reading, in the program folder: "vectors" + suffix + ".txt", "faces" +
// suffix + ".txt". Each is replaced whole; one that cannot be written is left as it was.
QString ObjVectorRecordPath(const QString& suffix);
QString ObjFaceRecordPath(const QString& suffix);
void WriteObjRecordFiles(const ObjSortedLines& sorted, const QString& suffix);

// A whole reading of a file the user chose, all or nothing: the file (at most ExchangeFileMaxBytes)
// is read whole, sorted and read; then `take` checks and stages what it needs (it may fail as the
// passes do). The first failure shows the read message with its reason, or TooLargeMessage, once,
// and the result is Failed. Only a file read and taken whole is recorded in the record files. An
// empty name is a cancel.
FileOutcome LoadObjFile(const std::string& name, const ObjReading& reading, MessageService& messages,
                        const std::function<void(const ObjLines& lines)>& take);
// The same where `take` may refuse the file silently by giving false: nothing is recorded then.
FileOutcome LoadObjFileIf(const std::string& name, const ObjReading& reading, MessageService& messages,
                          const std::function<bool(const ObjLines& lines)>& take);

// LoadObjFile for readers that stage what they read: `stage` turns the lines into a staged copy (or
// nothing, for a silent refusal). Nothing after any refusal or a cancel.
template <class Staged, class Stage>
std::optional<Staged> LoadStagedObjFile(const std::string& name, const ObjReading& reading,
                                        MessageService& messages, Stage stage) {
    std::optional<Staged> staged;
    const FileOutcome outcome = LoadObjFileIf(name, reading, messages, [&](const ObjLines& lines) {
        staged = stage(lines);
        return staged.has_value();
    });
    if (outcome != FileOutcome::Done) return std::nullopt;
    return staged;
}

}  // namespace vx

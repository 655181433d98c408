#pragma once
// The project file: the whole editable model in one text file, and the quick save, the same layout
// with the second line of every profile entry in print zones. Four sections, in this order:
//  1. faces of part 0, then part 1: a count line of maxpoints and minpoints, one of maxfaces and
//     minfaces, then four lines per face (the three corner copies rounded to 2 decimals; the corner
//     point numbers, group and on flag);
//  2. points of part 0, then part 1: a print line of PtsPerLayerMinus1, then one line per point (x, y
//     and z rounded, the point's selection, U and V);
//  3. the profile section;
//  4. materials 0 to 40: each material's settings block followed by its name line.
// No header, no version: the meaning is the order of the items. Lines after the last name are ignored.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "files/MaterialSettingsBlock.h"
#include "files/ProfileSection.h"
#include "model/Store.h"

namespace vx {

class MessageService;

constexpr int ProjectPartCount = 2;  // the user's parts 0 and 1
// A model whose parts 0 and 1 have no faces and no points.
constexpr int EmptyProjectLines =
    4 + 2 + ProfileSectionLines + (MaxUserMaterial + 1) * (MaterialSettingsLines + 1);

// The lines both quick-save layouts share: a part's two count lines, and a face's three corner copies
// rounded to 2 decimals.
void WritePartCountLines(const PartHeader& h, TextWriter& out);
void WriteCornerCopyLines(const FaceRecord& r, TextWriter& out);

class ProjectFile {
public:
    static void write(const ModelStore& store, TextWriter& out, LineForm form = LineForm::Joined);

    // Staging records that start as the store's. read() takes every item of the file; a count above
    // the store's capacity throws TooLargeError before any of that part's records is read; a
    // negative count reads as 0. applyTo writes exactly the fields and records a complete read
    // gives: records above the new counts keep their contents.
    explicit ProjectFile(const ModelStore& store);
    void read(ItemReader& in);
    void applyTo(ModelStore& store) const;

private:
    struct Part {
        int16_t maxpoints = 0, minpoints = 0, maxfaces = 0, minfaces = 0, PtsPerLayerMinus1 = 0;
        std::vector<FaceRecord> faces;    // faces 1 .. maxfaces
        std::vector<PointRecord> points;  // points 1 .. maxpoints
        std::vector<int16_t> selection;   // their PointSelection values
    };
    const ModelStore& source_;
    std::array<Part, ProjectPartCount> parts_;
    ProfileSection profiles_;
    MaterialSection materials_;
};

FileOutcome SaveProjectFile(const ModelStore& store, const std::string& name, MessageService& messages,
                            LineForm form = LineForm::Joined);
// Reads a project file or a quick save alike.
FileOutcome LoadProjectFile(ModelStore& store, const std::string& name, MessageService& messages);

// The one quick save: "qsave.txt" in the program folder.
QString QuickSavePath();
FileOutcome SaveQuickSave(const ModelStore& store, MessageService& messages);
FileOutcome LoadQuickSave(ModelStore& store, MessageService& messages);

}  // namespace vx

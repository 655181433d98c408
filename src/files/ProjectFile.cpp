/*
 * Saves and loads the whole model as one headerless run of items: the faces of both parts, their
 * points, the profiles and the materials. Saving streams the store directly. Loading fills staging
 * parts, while the profile and material sections keep staging of their own, and all of it is
 * copied to the store after the last item. Counts come well before the records they govern, so
 * read() has to follow write() item for item. The quick save takes the same path with a fixed file
 * name and another line form.
 */
#include "files/ProjectFile.h"

#include "core/Numbers.h"
#include "core/ProgramFolder.h"

namespace vx {

namespace {

// Applied to the coordinates of points and corner copies. U and V are written unrounded.
double rounded(double v) { return RoundHalfEven(v, 2); }

// A count as the reader takes it: negative reads as none; beyond the store refuses the file.
int16_t readCount(ItemReader& in, int capacity) {
    const int16_t count = in.number16();
    // The bound also keeps the record numbers that read() passes to source_.face() and
    // source_.point() within the store.
    if (count > capacity) throw TooLargeError();
    return count < 0 ? 0 : count;
}

}  // namespace

// The maximum stands before the minimum on both lines, and read() takes them in that order.
void WritePartCountLines(const PartHeader& h, TextWriter& out) {
    out.zoned({static_cast<double>(h.maxpoints), static_cast<double>(h.minpoints)});
    out.zoned({static_cast<double>(h.maxfaces), static_cast<double>(h.minfaces)});
}

// CornerCoords holds nine numbers, three per corner: elements 3 to 5 belong to the second corner.
void WriteCornerCopyLines(const FaceRecord& r, TextWriter& out) {
    const double* c = r.CornerCoords;
    out.joined({rounded(c[0]), rounded(c[1]), rounded(c[2])});
    out.joined({rounded(c[3]), rounded(c[4]), rounded(c[5])});
    out.joined({rounded(c[6]), rounded(c[7]), rounded(c[8])});
}

void ProjectFile::write(const ModelStore& store, TextWriter& out, LineForm form) {
    for (int s = 0; s < ProjectPartCount; ++s) {
        const PartHeader& h = store.header(s);
        WritePartCountLines(h, out);
        // Faces are numbered from 1 and maxfaces is the last one. A part with 2 faces gives two
        // count lines and eight face lines, a part with none just the count lines.
        for (int f = 1; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store.face(s, f);
            WriteCornerCopyLines(r, out);
            out.joined({static_cast<double>(r.corner1pt), static_cast<double>(r.corner2pt),
                        static_cast<double>(r.corner3pt), static_cast<double>(r.group),
                        static_cast<double>(r.OnFlag)});
        }
    }
    // A second pass, since the points of both parts follow the faces of both parts. The number of
    // point lines was already given by maxpoints in the first pass.
    for (int s = 0; s < ProjectPartCount; ++s) {
        const PartHeader& h = store.header(s);
        out.print(h.PtsPerLayerMinus1);
        for (int i = 1; i <= h.maxpoints; ++i) {
            const PointRecord& p = store.point(s, i);
            out.joined({rounded(p.X), rounded(p.Y), rounded(p.Z), static_cast<double>(store.selection(s, i)),
                        p.U, p.V});
        }
    }
    ProfileSection::write(store, out, form);
    MaterialSection::write(store, out, MaterialNames::Written);
}

// The profiles and materials are staged here, but faces and points are fetched through source_
// only as read() reaches them. The store must therefore outlive this object and stay unchanged
// until applyTo().
ProjectFile::ProjectFile(const ModelStore& store) : source_(store), profiles_(store), materials_(store) {}

void ProjectFile::read(ItemReader& in) {
    for (int s = 0; s < ProjectPartCount; ++s) {
        Part& part = parts_[static_cast<size_t>(s)];
        part.maxpoints = readCount(in, MaxPointNumber);
        part.minpoints = in.number16();
        part.maxfaces = readCount(in, MaxFaceNumber);
        part.minfaces = in.number16();
        // Cleared so that a repeated read starts afresh instead of appending to the earlier
        // records.
        part.faces.clear();
        part.faces.reserve(static_cast<size_t>(part.maxfaces));
        for (int f = 1; f <= part.maxfaces; ++f) {
            // Starts from the store's own record, so fields that have no item in the file keep
            // their values when the record is written back.
            FaceRecord r = source_.face(s, f);
            for (double& c : r.CornerCoords) c = in.number();
            r.corner1pt = in.number32();
            r.corner2pt = in.number32();
            r.corner3pt = in.number32();
            r.group = in.number16();
            r.OnFlag = in.number16();
            part.faces.push_back(r);
        }
    }
    for (int s = 0; s < ProjectPartCount; ++s) {
        Part& part = parts_[static_cast<size_t>(s)];
        part.PtsPerLayerMinus1 = in.number16();
        part.points.clear();
        part.selection.clear();
        part.points.reserve(static_cast<size_t>(part.maxpoints));
        part.selection.reserve(static_cast<size_t>(part.maxpoints));
        for (int i = 1; i <= part.maxpoints; ++i) {
            PointRecord p = source_.point(s, i);
            p.X = in.number();
            p.Y = in.number();
            p.Z = in.number();
            // The selection stands between Z and V's neighbour U in the line, so it has to be
            // taken here. It goes into its own vector at the same index as its point.
            part.selection.push_back(in.number16());
            p.U = in.number();
            p.V = in.number();
            part.points.push_back(p);
        }
    }
    // Both sections continue from the item where the points ended, so a miscounted item above
    // would shift everything they read.
    profiles_.read(in);
    materials_.read(in, MaterialNames::Written);
}

void ProjectFile::applyTo(ModelStore& store) const {
    for (int s = 0; s < ProjectPartCount; ++s) {
        const Part& part = parts_[static_cast<size_t>(s)];
        PartHeader& h = store.header(s);
        h.maxpoints = part.maxpoints;
        h.minpoints = part.minpoints;
        h.maxfaces = part.maxfaces;
        h.minfaces = part.minfaces;
        h.PtsPerLayerMinus1 = part.PtsPerLayerMinus1;
        // Index 0 holds record 1: with three faces read, the store's faces 1 to 3 are replaced and
        // face 0 is not touched.
        for (size_t f = 0; f < part.faces.size(); ++f)
            store.face(s, static_cast<long>(f) + 1) = part.faces[f];
        for (size_t i = 0; i < part.points.size(); ++i) {
            store.point(s, static_cast<long>(i) + 1) = part.points[i];
            store.selection(s, static_cast<long>(i) + 1) = part.selection[i];
        }
    }
    profiles_.applyTo(store);
    materials_.applyTo(store);
}

FileOutcome SaveProjectFile(const ModelStore& store, const std::string& name, MessageService& messages,
                            LineForm form) {
    return SaveLinesFile(name, messages, [&](TextWriter& out) { ProjectFile::write(store, out, form); });
}

FileOutcome LoadProjectFile(ModelStore& store, const std::string& name, MessageService& messages) {
    ProjectFile file(store);
    return LoadItemsFile(
        name, messages, [&file](ItemReader& in) { file.read(in); }, [&] { file.applyTo(store); },
        ModelFileMaxBytes);
}

QString QuickSavePath() { return ProgramPath("qsave.txt"); }

// toStdString() gives UTF-8, so the name reaches the file functions in that encoding whatever
// letters the folder has.
FileOutcome SaveQuickSave(const ModelStore& store, MessageService& messages) {
    return SaveProjectFile(store, QuickSavePath().toStdString(), messages, LineForm::QuickSave);
}

FileOutcome LoadQuickSave(ModelStore& store, MessageService& messages) {
    return LoadProjectFile(store, QuickSavePath().toStdString(), messages);
}

}  // namespace vx

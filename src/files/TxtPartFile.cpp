/*
 * Writes one part slot as labelled text and loads such text back into a slot. Reading mixes whole
 * lines, for the headings and the name, with single numbers, for the counts and rows, so the
 * sequence in TxtPartFile::read has to match WriteTxtPartLines step by step. Rows are gathered in
 * points_ and faces_ first, and applyTo then fills the slot from them.
 */
#include "files/TxtPartFile.h"

#include <algorithm>

#include "core/Numbers.h"
#include "files/PartLibrary.h"

namespace vx {

namespace {

// The reader takes the name with a single line call, so a break inside it would shift everything
// after it. Each character is replaced on its own: a CR LF pair becomes two blanks.
std::string oneLine(std::string name) {
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

// A count as the reader takes it: negative reads as none; beyond the slot refuses the file.
int readCount(ItemReader& in, int capacity) {
    // Read as a double so that a value too big for 16 bits, such as 40000, still reaches the
    // capacity test instead of having to fit a small integer first.
    const double count = in.number();
    if (count > capacity) throw TooLargeError();
    return count < 0 ? 0 : CInt(count);
}

}  // namespace

void WriteTxtPartLines(const ModelStore& store, int part, TextWriter& out) {
    const PartHeader& h = store.header(part);
    out.line("Part Name");
    out.line(oneLine(h.PartName));
    out.line("maxpoints  minpoints  maxfaces  minfaces  ");
    // Both minimums are written as 1 whatever the header holds, so minpoints and minfaces do not
    // survive a save and load.
    out.line(IntText(h.maxpoints) + " 1 " + IntText(h.maxfaces) + " 1");
    out.line("point# X  Y  Z  point on/off  ");
    for (int i = 1; i <= h.maxpoints; ++i) {
        const PointRecord& p = store.point(part, i);
        // The on/off value of a point line is its selection, kept in the store apart from the
        // point record; the point's own OnFlag is not written.
        out.line(IntText(i) + " " +
                 JoinedLine({RoundHalfEven(p.X, 2), RoundHalfEven(p.Y, 2), RoundHalfEven(p.Z, 2)}) + " " +
                 IntText(store.selection(part, i)));
    }
    out.line("Face# corner1pt# corner2pt# corner3pt# group# on/off");
    for (int i = 1; i <= h.maxfaces; ++i) {
        const FaceRecord& f = store.face(part, i);
        out.line(IntText(i) + " " + IntText(f.corner1pt) + " " + IntText(f.corner2pt) + " " +
                 IntText(f.corner3pt) + " " + IntText(f.group) + " " + IntText(f.OnFlag));
    }
}

void TxtPartFile::read(ItemReader& in) {
    in.line();  // "Part Name"
    name_ = in.line();
    in.line();  // the counts' header
    const int maxpoints = readCount(in, MaxPointNumber);
    minpoints_ = in.number16();
    const int maxfaces = readCount(in, MaxFaceNumber);
    minfaces_ = in.number16();
    in.line();  // the points' header

    points_.clear();
    // The count is within the slot's capacity by now, which bounds the memory a file can ask for.
    points_.reserve(static_cast<size_t>(maxpoints));
    for (int i = 1; i <= maxpoints; ++i) {
        // Lines numbered 5 and 9 at the top of the list become points 1 and 2.
        in.number();  // its number in the file
        Point p;
        p.X = in.number();
        p.Y = in.number();
        p.Z = in.number();
        p.onOff = in.number16();
        points_.push_back(p);
    }
    in.line();  // the faces' header
    faces_.clear();
    faces_.reserve(static_cast<size_t>(maxfaces));
    for (int i = 1; i <= maxfaces; ++i) {
        in.number();
        Face f;
        for (int32_t& c : f.corners) c = in.number32();
        f.group = in.number16();
        f.OnFlag = in.number16();
        faces_.push_back(f);
    }
}

void TxtPartFile::applyTo(ModelStore& store, int part, TxtPointFlags flags) const {
    PartHeader& h = store.header(part);
    h.PartName = name_;
    // The counts come from the rows held, so header and rows agree. They fit 16 bits because read
    // limits them to the slot's capacity.
    h.maxpoints = static_cast<int16_t>(points_.size());
    h.minpoints = minpoints_;
    h.maxfaces = static_cast<int16_t>(faces_.size());
    h.minfaces = minfaces_;
    int n = 0;
    for (const Point& p : points_) {
        // Raised before use, so the first staged point lands on point 1; the selection below uses
        // the same number.
        PointRecord& r = store.point(part, ++n);
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
        store.selection(part, n) = p.onOff;
        // With SelectionOnly the point keeps the OnFlag it had before the load.
        if (flags == TxtPointFlags::SelectionAndOnFlag) r.OnFlag = p.onOff;
    }
    int f = 0;
    for (const Face& face : faces_) {
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = face.corners[0];
        r.corner2pt = face.corners[1];
        r.corner3pt = face.corners[2];
        r.group = face.group;
        r.OnFlag = face.OnFlag;
    }
}

FileOutcome SaveTxtPartFile(const ModelStore& store, int part, const std::string& path,
                            MessageService& messages) {
    return SaveLinesFile(path, messages, [&](TextWriter& out) { WriteTxtPartLines(store, part, out); });
}

FileOutcome LoadTxtPartFile(ModelStore& store, int part, const std::string& path, TxtPointFlags flags,
                            MessageService& messages) {
    // The name is checked before any staging, and an outcome other than Done goes back to the
    // caller unchanged, so a cancel stays a cancel.
    const FileOutcome named = CheckPathBox(path, PathUse::Read, messages);
    if (named != FileOutcome::Done) return named;
    TxtPartFile file;
    return LoadItemsFile(
        path, messages, [&file](ItemReader& in) { file.read(in); },
        [&] { file.applyTo(store, part, flags); }, ModelFileMaxBytes);
}

}  // namespace vx

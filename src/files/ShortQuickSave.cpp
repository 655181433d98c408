/*
 * Writes parts 0 and 1 to a text layout and brings them back through staging records. The layout
 * has two passes: counts and faces of both parts first, then the points of both. The counts read
 * in the first pass therefore decide how many points the second takes. Loading runs read to fill
 * parts_ and then applyTo to copy it into the store, so the store is not touched while items are
 * being read.
 */
#include "files/ShortQuickSave.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "files/ProjectFile.h"

namespace vx {

namespace {

double rounded(double v) { return RoundHalfEven(v, 2); }

// A count equal to the capacity passes, because the store's rows run from 1 up to it. The line
// number is taken before number16 consumes the count, so the message refers to where the reader
// stood before it.
int16_t readCount(ItemReader& in, int capacity) {
    const int line = in.lineNumber();
    const int16_t count = in.number16();
    if (count > capacity) throw TooLargeError();
    if (count < 0) throw std::runtime_error("line " + std::to_string(line) + " holds a negative count");
    return count;
}

}  // namespace

void ShortQuickSave::write(const ModelStore& store, TextWriter& out) {
    for (int s = 0; s < PartCount; ++s) {
        const PartHeader& h = store.header(s);
        WritePartCountLines(h, out);
        for (int f = 1; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store.face(s, f);
            WriteCornerCopyLines(r, out);
            out.joined({static_cast<double>(r.corner1pt), static_cast<double>(r.corner2pt),
                        static_cast<double>(r.corner3pt)});
        }
    }
    // Points start only after both parts' faces; read makes its passes in the same order, and
    // nothing in the lines marks the change.
    for (int s = 0; s < PartCount; ++s) {
        const PartHeader& h = store.header(s);
        for (int i = 1; i <= h.maxpoints; ++i) {
            const PointRecord& p = store.point(s, i);
            out.joined({rounded(p.X), rounded(p.Y), rounded(p.Z)});
        }
    }
}

void ShortQuickSave::read(ItemReader& in) {
    for (Part& part : parts_) {
        part.maxpoints = readCount(in, MaxPointNumber);
        part.minpoints = in.number16();
        part.maxfaces = readCount(in, MaxFaceNumber);
        part.minfaces = in.number16();
        // Replaces the rows of any earlier read. The count has passed readCount by now, so the
        // cast cannot turn a negative into a huge size.
        part.faces.assign(static_cast<size_t>(part.maxfaces), Face{});
        for (Face& f : part.faces) {
            for (double& c : f.corners) c = in.number();
            f.c1 = in.number32();
            f.c2 = in.number32();
            f.c3 = in.number32();
        }
    }
    for (Part& part : parts_) {
        part.points.assign(static_cast<size_t>(part.maxpoints), {});
        for (auto& p : part.points)
            for (double& v : p) v = in.number();
    }
}

// Staging rows count from 0 and store rows from 1, so faces[0] becomes face 1. Without a read
// first, this would set the counts of both parts to 0.
void ShortQuickSave::applyTo(ModelStore& store) const {
    for (int s = 0; s < PartCount; ++s) {
        const Part& part = parts_[static_cast<size_t>(s)];
        PartHeader& h = store.header(s);
        h.maxpoints = part.maxpoints;
        h.minpoints = part.minpoints;
        h.maxfaces = part.maxfaces;
        h.minfaces = part.minfaces;
        for (size_t f = 0; f < part.faces.size(); ++f) {
            FaceRecord& r = store.face(s, static_cast<long>(f) + 1);
            const Face& in = part.faces[f];
            // The nine corner values come from the file as they are, not worked out again from the
            // points.
            std::copy(in.corners.begin(), in.corners.end(), r.CornerCoords);
            r.corner1pt = in.c1;
            r.corner2pt = in.c2;
            r.corner3pt = in.c3;
        }
        for (size_t i = 0; i < part.points.size(); ++i) {
            PointRecord& p = store.point(s, static_cast<long>(i) + 1);
            p.X = part.points[i][0];
            p.Y = part.points[i][1];
            p.Z = part.points[i][2];
        }
    }
}

FileOutcome LoadShortQuickSave(ModelStore& store, const std::string& name, MessageService& messages) {
    auto staged = std::make_unique<ShortQuickSave>();
    return LoadItemsFile(
        name, messages, [&](ItemReader& in) { staged->read(in); }, [&] { staged->applyTo(store); },
        ModelFileMaxBytes);
}

}  // namespace vx

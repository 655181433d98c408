/*
 * Moves the texture tables of two parts between the store and a plain list of numbers. Both
 * directions go through the parts twice, first for counts and triangles, then for coordinates, and
 * must keep the same order because only the counts tell where one table ends. A load fills staging
 * records in read, and applyTo then copies them to the store. The same capacity check guards
 * writing and reading.
 */
#include "files/TextureUvFile.h"

namespace vx {

namespace {

// A count as the tables take it: above the table's last row refuses the file.
int16_t checkedCount(int16_t count, int capacity) {
    // With a capacity of 23000, a count of 23000 passes and 23001 throws; a negative count passes
    // too and simply gives the loops no rows.
    if (count > capacity) throw TooLargeError();
    return count;
}

}  // namespace

void TextureUvFile::write(const ModelStore& store, TextWriter& out) {
    for (int s = 0; s < TexturePartCount; ++s) {
        const PartHeader& h = store.header(s);
        // Both counts are checked before either is printed. If part 1 fails here, the lines of
        // part 0 are already in the writer.
        checkedCount(h.UvCount, MaxPointNumber);
        checkedCount(h.UvFaceCount, MaxFaceNumber);
        out.print(h.UvCount);
        out.print(h.UvFaceCount);
        for (int f = 1; f <= h.UvFaceCount; ++f) {
            const FaceRecord& r = store.face(s, f);
            out.joined({static_cast<double>(r.UvCorner1), static_cast<double>(r.UvCorner2),
                        static_cast<double>(r.UvCorner3)});
        }
    }
    for (int s = 0; s < TexturePartCount; ++s) {
        const int count = store.header(s).UvCount;
        for (int k = 1; k <= count; ++k) {
            const PointRecord& p = store.point(s, k);
            out.joined({p.U, p.V});
        }
    }
}

void TextureUvFile::read(ItemReader& in) {
    for (Part& part : parts_) {
        part.UvCount = checkedCount(in.number16(), MaxPointNumber);
        part.UvFaceCount = checkedCount(in.number16(), MaxFaceNumber);
        // Emptied first because the rows are appended; a second read would otherwise add to the
        // first.
        part.triangles.clear();
        for (int f = 1; f <= part.UvFaceCount; ++f) {
            std::array<int16_t, 3> t{};
            for (int16_t& corner : t) corner = in.number16();
            part.triangles.push_back(t);
        }
    }
    // Needs the UvCount values of both parts, which the loop above has stored by now.
    for (Part& part : parts_) {
        part.coords.clear();
        for (int k = 1; k <= part.UvCount; ++k) {
            const double u = in.number();
            const double v = in.number();
            part.coords.push_back({u, v});
        }
    }
}

void TextureUvFile::applyTo(ModelStore& store) const {
    for (int s = 0; s < TexturePartCount; ++s) {
        const Part& part = parts_[static_cast<size_t>(s)];
        PartHeader& h = store.header(s);
        h.UvCount = part.UvCount;
        h.UvFaceCount = part.UvFaceCount;
        // Runs over the rows read rather than the count, so a UvFaceCount of -1 is stored in the
        // header while no face is touched. Row 0 goes to face 1.
        for (size_t f = 0; f < part.triangles.size(); ++f) {
            FaceRecord& r = store.face(s, static_cast<long>(f) + 1);
            r.UvCorner1 = part.triangles[f][0];
            r.UvCorner2 = part.triangles[f][1];
            r.UvCorner3 = part.triangles[f][2];
        }
        for (size_t k = 0; k < part.coords.size(); ++k) {
            PointRecord& p = store.point(s, static_cast<long>(k) + 1);
            p.U = part.coords[k][0];
            p.V = part.coords[k][1];
        }
    }
}

FileOutcome SaveTextureUvFile(const ModelStore& store, const std::string& name, MessageService& messages) {
    return SaveLinesFile(name, messages, [&store](TextWriter& out) { TextureUvFile::write(store, out); });
}

FileOutcome LoadTextureUvFile(ModelStore& store, const std::string& name, MessageService& messages) {
    // Lives until LoadItemsFile returns, as both callbacks hold it by reference: the first fills
    // it, the second copies it out.
    TextureUvFile file;
    return LoadItemsFile(
        name, messages, [&file](ItemReader& in) { file.read(in); }, [&] { file.applyTo(store); },
        ModelFileMaxBytes);
}

}  // namespace vx

/*
 * Turns the grid of 37 profiles into a flat run of items and back. Nothing in the text names a
 * field, so write() and read() must keep one and the same item order. Saving goes straight from
 * the store to the writer. Loading copies the store into staging records, overwrites them item by
 * item and reaches the store through applyTo() once the read is complete. The two file functions
 * wrap these steps for a file that holds the section alone.
 */
#include "files/ProfileSection.h"

#include "core/Numbers.h"

namespace vx {

namespace {

// The one profile whose header point b is: point 1 of every profile holds that profile's header.
constexpr int HeaderPoint = 1;

// Used for the point coordinates alone: angles, moves and multipliers go out as stored. A save and
// reload can therefore shift a coordinate by up to 0.005, and a tie such as 0.125 becomes 0.12.
double rounded(double v) { return RoundHalfEven(v, 2); }

}  // namespace

void ProfileSection::write(const ModelStore& store, TextWriter& out, LineForm form) {
    // b is a profile number for the seven header lines and a point number for the entries below
    // them. With five lines per entry a block has 7 + 37 * 5 = 192 lines.
    for (int b = 0; b <= MaxProfileNumber; ++b) {
        const ProfileHeader& h = store.profileHeader(b);
        out.joined({h.GeneralAngleX, h.GeneralAngleY, h.GeneralAngleZ});
        out.joined({h.GeneralMoveX, h.GeneralMoveY, h.GeneralMoveZ});
        out.joined({h.GeneralMultX, h.GeneralMultY, h.GeneralMultZ});
        out.joined({static_cast<double>(h.BottomCap), static_cast<double>(h.TopCap),
                    static_cast<double>(h.NumberOfLayers), static_cast<double>(h.OriginPathProfile),
                    static_cast<double>(h.PtsPerLayerMinus1)});
        out.joined({static_cast<double>(h.PathProfileX), static_cast<double>(h.PathProfileY),
                    static_cast<double>(h.PathProfileZ), h.LayerSpacing});
        out.joined({static_cast<double>(h.AdditiveProfile1X), static_cast<double>(h.AdditiveProfile1Y),
                    static_cast<double>(h.AdditiveProfile1Z)});
        out.joined({static_cast<double>(h.AdditiveProfile2X), static_cast<double>(h.AdditiveProfile2Y),
                    static_cast<double>(h.AdditiveProfile2Z)});
        for (int i = 0; i <= MaxProfileNumber; ++i) {
            const ProfilePoint& p = store.profilePoint(b, i);
            // Set in block 1 alone, where entry 5 carries the FirstPoint and PointCount of profile
            // 5. Elsewhere two zeros hold the places, so that every entry has the same number of
            // items.
            const ProfileHeader* owner = b == HeaderPoint ? &store.profileHeader(i) : nullptr;
            out.joined({rounded(p.X), rounded(p.Y), rounded(p.Z),
                        owner ? static_cast<double>(owner->FirstPoint) : 0.0,
                        owner ? static_cast<double>(owner->PointCount) : 0.0});
            const std::initializer_list<double> moves = {p.AngleX, p.AngleY, p.AngleZ, p.MultX, p.MultY,
                                                         p.MultZ,  p.MoveX,  p.MoveY,  p.MoveZ};
            // Only the separators differ. Both branches give the same nine items in the same
            // order, which is why read() needs no LineForm.
            if (form == LineForm::QuickSave) {
                out.zoned(moves);
            } else {
                out.joined(moves);
            }
            out.joined({p.AdditiveMult1X, p.AdditiveMult1Y, p.AdditiveMult1Z});
            out.joined({p.AdditiveMult2X, p.AdditiveMult2Y, p.AdditiveMult2Z, p.MultZb});
            out.joined({p.BendAngleX, p.BendAngleY, p.BendAngleZ, p.BendMoveX, p.BendMoveY, p.BendMoveZ,
                        p.BendMultX, p.BendMultY});
        }
    }
}

ProfileSection::ProfileSection(const ModelStore& store) {
    points_.reserve(static_cast<size_t>((MaxProfileNumber + 1) * (MaxProfilePoint + 1)));
    // Profiles outer and points inner, because point(k, j) looks up index j * (MaxProfilePoint +
    // 1) + k. Swapping the loops would mix up the records without any error.
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        headers_[static_cast<size_t>(j)] = store.profileHeader(j);
        for (int k = 0; k <= MaxProfilePoint; ++k) points_.push_back(store.profilePoint(k, j));
    }
}

void ProfileSection::read(ItemReader& in) {
    // The pointers are walked in list order and each takes one item, so the order inside the
    // braces is the file's order.
    auto doubles = [&in](std::initializer_list<double*> fields) {
        for (double* f : fields) *f = in.number();
    };
    auto wholes = [&in](std::initializer_list<int16_t*> fields) {
        for (int16_t* f : fields) *f = in.number16();
    };
    for (int b = 0; b <= MaxProfileNumber; ++b) {
        ProfileHeader& h = headers_[static_cast<size_t>(b)];
        doubles({&h.GeneralAngleX, &h.GeneralAngleY, &h.GeneralAngleZ});
        doubles({&h.GeneralMoveX, &h.GeneralMoveY, &h.GeneralMoveZ});
        doubles({&h.GeneralMultX, &h.GeneralMultY, &h.GeneralMultZ});
        wholes({&h.BottomCap, &h.TopCap, &h.NumberOfLayers, &h.OriginPathProfile, &h.PtsPerLayerMinus1});
        wholes({&h.PathProfileX, &h.PathProfileY, &h.PathProfileZ});
        h.LayerSpacing = in.number();
        wholes({&h.AdditiveProfile1X, &h.AdditiveProfile1Y, &h.AdditiveProfile1Z});
        wholes({&h.AdditiveProfile2X, &h.AdditiveProfile2Y, &h.AdditiveProfile2Z});
        for (int i = 0; i <= MaxProfileNumber; ++i) {
            ProfilePoint& p = point(b, i);
            doubles({&p.X, &p.Y, &p.Z});
            // Both numbers are taken in every block, even where they are dropped. Otherwise the
            // next angle would be read from the wrong item.
            const int16_t firstPoint = in.number16();
            const int16_t pointCount = in.number16();
            // Block 1 fills these two fields for all profiles, also for those whose own header
            // lines come later. The later blocks set the header field by field and so leave them
            // alone.
            if (b == HeaderPoint) {
                headers_[static_cast<size_t>(i)].FirstPoint = firstPoint;
                headers_[static_cast<size_t>(i)].PointCount = pointCount;
            }
            doubles({&p.AngleX, &p.AngleY, &p.AngleZ, &p.MultX, &p.MultY, &p.MultZ, &p.MoveX, &p.MoveY,
                     &p.MoveZ});
            doubles({&p.AdditiveMult1X, &p.AdditiveMult1Y, &p.AdditiveMult1Z});
            doubles({&p.AdditiveMult2X, &p.AdditiveMult2Y, &p.AdditiveMult2Z, &p.MultZb});
            doubles({&p.BendAngleX, &p.BendAngleY, &p.BendAngleZ, &p.BendMoveX, &p.BendMoveY, &p.BendMoveZ,
                     &p.BendMultX, &p.BendMultY});
        }
    }
}

// Whole records are put back, so a field the file does not carry returns with the value it had
// when the constructor copied the store. The store should not change between the two.
void ProfileSection::applyTo(ModelStore& store) const {
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        store.profileHeader(j) = headers_[static_cast<size_t>(j)];
        for (int k = 0; k <= MaxProfilePoint; ++k) store.profilePoint(k, j) = point(k, j);
    }
}

FileOutcome SaveProfileSetFile(const ModelStore& store, const std::string& name, MessageService& messages) {
    return SaveLinesFile(name, messages, [&store](TextWriter& out) { ProfileSection::write(store, out); });
}

FileOutcome LoadProfileSetFile(ModelStore& store, const std::string& name, MessageService& messages) {
    // Copied from the store before reading starts, and alive until both lambdas are done with it.
    ProfileSection section(store);
    return LoadItemsFile(
        name, messages, [&section](ItemReader& in) { section.read(in); }, [&] { section.applyTo(store); },
        ModelFileMaxBytes);
}

}  // namespace vx

/*
 * Builds models from arithmetic on slot, record and field numbers, so a wrong value in a failed
 * comparison can be traced back to the field it came from. fillModel sets the defaults and then
 * runs the fill functions over them; a test writes that model, reads it into another store, often
 * one filled with a different salt, and compares the two. The lists of member pointers serve both
 * the filling and the flattening of profiles, so a field added to a list is covered on both sides.
 * Flattening runs over fixed record limits, not over a part's counts.
 */
#pragma once
// Shared by the model file tests: models whose every field the files carry holds a value of its own,
// a field-by-field comparison of whole stores, and the line view of written files.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/Random.h"
#include "model/Store.h"
#include "support/FileHelpers.h"

namespace vxtest {

using vx::ModelStore;
using vx::ProfileHeader;
using vx::ProfilePoint;

// The 27 doubles of a profile record, in no particular order.
inline const std::vector<double ProfilePoint::*>& profilePointDoubles() {
    // X, Y and Z must stay the first three entries: fillProfiles gives the first three fields it
    // meets two decimals and the rest nine. The length matters too, as fillProfiles advances by 27
    // from one record to the next.
    static const std::vector<double ProfilePoint::*> fields = {&ProfilePoint::X,
                                                               &ProfilePoint::Y,
                                                               &ProfilePoint::Z,
                                                               &ProfilePoint::AngleX,
                                                               &ProfilePoint::AngleY,
                                                               &ProfilePoint::AngleZ,
                                                               &ProfilePoint::MultX,
                                                               &ProfilePoint::MultY,
                                                               &ProfilePoint::MultZ,
                                                               &ProfilePoint::MultZb,
                                                               &ProfilePoint::MoveX,
                                                               &ProfilePoint::MoveY,
                                                               &ProfilePoint::MoveZ,
                                                               &ProfilePoint::BendMoveX,
                                                               &ProfilePoint::BendMoveY,
                                                               &ProfilePoint::BendMoveZ,
                                                               &ProfilePoint::BendAngleX,
                                                               &ProfilePoint::BendAngleY,
                                                               &ProfilePoint::BendAngleZ,
                                                               &ProfilePoint::BendMultX,
                                                               &ProfilePoint::BendMultY,
                                                               &ProfilePoint::AdditiveMult1X,
                                                               &ProfilePoint::AdditiveMult1Y,
                                                               &ProfilePoint::AdditiveMult1Z,
                                                               &ProfilePoint::AdditiveMult2X,
                                                               &ProfilePoint::AdditiveMult2Y,
                                                               &ProfilePoint::AdditiveMult2Z};
    return fields;
}

// Ten fields, matching the step of 10 per profile in fillProfiles; an eleventh would repeat the
// first value of the next profile.
inline const std::vector<double ProfileHeader::*>& profileHeaderDoubles() {
    static const std::vector<double ProfileHeader::*> fields = {
        &ProfileHeader::GeneralMoveX,  &ProfileHeader::GeneralMoveY,  &ProfileHeader::GeneralMoveZ,
        &ProfileHeader::GeneralMultX,  &ProfileHeader::GeneralMultY,  &ProfileHeader::GeneralMultZ,
        &ProfileHeader::GeneralAngleX, &ProfileHeader::GeneralAngleY, &ProfileHeader::GeneralAngleZ,
        &ProfileHeader::LayerSpacing};
    return fields;
}

// Sixteen fields, matching the step of 16 per profile in fillProfiles.
inline const std::vector<int16_t ProfileHeader::*>& profileHeaderWholes() {
    static const std::vector<int16_t ProfileHeader::*> fields = {
        &ProfileHeader::FirstPoint,        &ProfileHeader::PointCount,
        &ProfileHeader::NumberOfLayers,    &ProfileHeader::OriginPathProfile,
        &ProfileHeader::PathProfileX,      &ProfileHeader::PathProfileY,
        &ProfileHeader::PathProfileZ,      &ProfileHeader::TopCap,
        &ProfileHeader::BottomCap,         &ProfileHeader::PtsPerLayerMinus1,
        &ProfileHeader::AdditiveProfile1X, &ProfileHeader::AdditiveProfile1Y,
        &ProfileHeader::AdditiveProfile1Z, &ProfileHeader::AdditiveProfile2X,
        &ProfileHeader::AdditiveProfile2Y, &ProfileHeader::AdditiveProfile2Z};
    return fields;
}

// Every profile field a value no other field has. Coordinates have 2 decimals (the files round
// them), every other double more; `salt` 0 and 1 give two models that differ everywhere.
inline void fillProfiles(ModelStore& s, int salt) {
    for (int j = 0; j <= vx::MaxProfileNumber; ++j) {
        ProfileHeader& h = s.profileHeader(j);
        int n = 0;
        // With salt 1, profile 2 and the third field this gives 90000 + 1000 + 20 + 2 + 0.0625 =
        // 91022.0625. The fraction is a power of two, so the double holds it exactly.
        for (auto f : profileHeaderDoubles()) h.*f = 90000 + salt * 1000 + j * 10 + n++ + 0.0625;
        n = 0;
        // The added 1 keeps profile 0 from starting at zero, which could pass for a field never
        // set. The first field of profile 2 gets 33 with salt 0 and 1033 with salt 1.
        for (auto f : profileHeaderWholes()) h.*f = static_cast<int16_t>(salt * 1000 + j * 16 + n++ + 1);
        for (int k = 0; k <= vx::MaxProfilePoint; ++k) {
            ProfilePoint& p = s.profilePoint(k, j);
            n = 0;
            for (auto f : profilePointDoubles()) {
                // Numbers the fields through the whole grid, 37 records to a profile and 27 fields
                // to a record. Profile 1, point 2 starts at (37 + 2) * 27 = 1053, so its X is
                // 1053.25 with salt 0 and 51053.25 with salt 1. A higher point limit needs a
                // larger step than 37, or profiles would share values.
                const int base = salt * 50000 + (j * 37 + k) * 27 + n;
                p.*f = base + (n < 3 ? 0.25 : 0.123456789);
                ++n;
            }
        }
    }
}

// Every value of the 24-line settings block of materials 0..41 a value of its own, and a name.
inline void fillMaterials(ModelStore& s, int salt) {
    for (int m = 0; m <= vx::MaxMaterialIndex; ++m) {
        vx::MaterialRecord& r = s.material(m);
        int n = 0;
        // Each call moves on by one, so the order of the assignments below decides which field
        // gets which value; it follows the line order of the settings block. Material 2 with salt
        // 0 gets Ns 1048.5, d 1049.5 and illum 1050, the cast dropping the half. The 24 calls per
        // material match the step m * 24.
        auto value = [&] { return 1000 + salt * 5000 + m * 24 + n++ + 0.5; };
        r.Ns = value();
        r.d = value();
        r.illum = static_cast<int16_t>(value());
        for (double* v : {&r.bump_amt, &r.refl_amt, &r.amb_amt, &r.dif_amt, &r.spec_amt}) *v = value();
        for (double* colour : {r.Ka, r.Kd, r.Ks, r.Tf})
            for (int c = 0; c < 3; ++c) colour[c] = value();
        for (int16_t* flag : {&r.UseMapBump, &r.UseMapKd, &r.UseMapKa, &r.UseMapKs})
            *flag = static_cast<int16_t>(value());
        r.GroupName = "material " + std::to_string(m) + (salt ? " b" : "");
    }
}

// Part `slot` with `faces` faces and `points` points, every field the project file holds distinct.
inline void fillPart(ModelStore& s, int slot, int faces, int points, int salt) {
    vx::PartHeader& h = s.header(slot);
    h.maxfaces = static_cast<int16_t>(faces);
    h.maxpoints = static_cast<int16_t>(points);
    h.minfaces = static_cast<int16_t>(salt + 1);
    h.minpoints = static_cast<int16_t>(salt + 2);
    h.PtsPerLayerMinus1 = static_cast<int16_t>(20 + salt + slot);
    for (int f = 1; f <= faces; ++f) {
        vx::FaceRecord& r = s.face(slot, f);
        // Slot and salt together choose one of four blocks of 8000 faces with nine values each.
        // Slot 0, salt 1, face 2 starts at (16000 + 2) * 9 + 0.75 = 144018.75. These are not the
        // coordinates of the corner points, so the part suits comparisons, not geometry.
        for (int c = 0; c < 9; ++c) r.CornerCoords[c] = ((salt * 2 + slot) * 8000 + f) * 9 + c + 0.75;
        // With salt 1 the numbers start above 100000, past the range of int16_t and past the
        // points of the part; they mark the field and need not name a point that exists.
        r.corner1pt = salt * 100000 + slot * 30000 + f * 3;
        r.corner2pt = r.corner1pt + 1;
        r.corner3pt = r.corner1pt + 2;
        // Stays within 0..40. The salt shifts it by 7, so the same face has another group in the
        // other model.
        r.group = static_cast<int16_t>((f + salt * 7 + slot) % 41);
        r.OnFlag = static_cast<int16_t>((f + salt + slot) % 2);
    }
    for (int i = 1; i <= points; ++i) {
        vx::PointRecord& p = s.point(slot, i);
        // Three whole numbers per point keep X, Y and Z apart from those of the next point: slot
        // 1, salt 0, point 1 has base 69006 and gets 69006.5, 69007.25 and -69008.75. The negative
        // Z also puts a sign into the file.
        const int base = ((salt * 2 + slot) * 23001 + i) * 3;
        p.X = base + 0.5;
        p.Y = base + 1.25;
        p.Z = -(base + 2.75);
        p.U = i + salt + 0.0123456789;
        p.V = -(i + slot + 0.0987654321);
        s.selection(slot, i) = static_cast<int16_t>((i + salt + slot) % 2);
    }
}

// A model as start-up leaves it, then parts 0 and 1, the profiles and the materials filled.
inline void fillModel(ModelStore& s, int salt, int faces0, int points0, int faces1, int points1) {
    vx::Random rng;
    // Must come before the fills, which it would otherwise overwrite. Record 0 of parts 0 and 1,
    // their records above the given counts and the other part slots keep what it sets.
    vx::applyModelDefaults(s, rng);
    fillPart(s, 0, faces0, points0, salt);
    fillPart(s, 1, faces1, points1, salt);
    fillProfiles(s, salt);
    fillMaterials(s, salt);
}

// Every number of the store, all four part slots with every record, the profile grid and the
// material table, in a fixed order; and every text.
inline std::vector<double> everyNumber(const ModelStore& s) {
    std::vector<double> out;
    // Room reserved ahead to avoid repeated growth; the size of the result does not depend on it.
    out.reserve(1300000);
    for (int slot = 0; slot < vx::PartSlotCount; ++slot) {
        const vx::PartHeader& h = s.header(slot);
        for (int v : {h.minfaces, h.maxfaces, h.maxpoints, h.minpoints, h.UvFaceCount, h.UvCount,
                      h.LayerCount, h.PtsPerLayerMinus1})
            out.push_back(v);
        // Runs to the limit and not to maxpoints, so leftovers beyond a part's last point count as
        // a difference too.
        for (int i = 0; i <= vx::MaxPointNumber; ++i) {
            const vx::PointRecord& p = s.point(slot, i);
            for (double v : {p.X, p.Y, p.Z, static_cast<double>(p.OnFlag), p.U, p.V,
                             static_cast<double>(s.selection(slot, i))})
                out.push_back(v);
        }
        for (int f = 0; f <= vx::MaxFaceNumber; ++f) {
            const vx::FaceRecord& r = s.face(slot, f);
            for (double v : {r.corner1pt, r.corner2pt, r.corner3pt}) out.push_back(v);
            for (int v : {r.OnFlag, r.group, r.UvCorner1, r.UvCorner2, r.UvCorner3}) out.push_back(v);
            for (double c : r.CornerCoords) out.push_back(c);
        }
    }
    for (int j = 0; j <= vx::MaxProfileNumber; ++j) {
        const ProfileHeader& h = s.profileHeader(j);
        for (auto f : profileHeaderDoubles()) out.push_back(h.*f);
        for (auto f : profileHeaderWholes()) out.push_back(h.*f);
        for (int k = 0; k <= vx::MaxProfilePoint; ++k)
            for (auto f : profilePointDoubles()) out.push_back(s.profilePoint(k, j).*f);
    }
    for (int m = 0; m <= vx::MaxMaterialIndex; ++m) {
        const vx::MaterialRecord& r = s.material(m);
        for (double v :
             {static_cast<double>(r.illum), r.d, r.Ns, r.bump_amt, r.spec_amt, r.refl_amt, r.amb_amt,
              r.dif_amt, static_cast<double>(r.UseMapBump), static_cast<double>(r.UseMapKa),
              static_cast<double>(r.UseMapKd), static_cast<double>(r.UseMapKs)})
            out.push_back(v);
        for (const double* colour : {r.Ka, r.Ks, r.Kd, r.Tf})
            for (int c = 0; c < 3; ++c) out.push_back(colour[c]);
    }
    return out;
}

inline std::vector<std::string> everyText(const ModelStore& s) {
    std::vector<std::string> out;
    for (int slot = 0; slot < vx::PartSlotCount; ++slot) out.push_back(s.header(slot).PartName);
    for (int m = 0; m <= vx::MaxMaterialIndex; ++m) out.push_back(s.material(m).GroupName);
    return out;
}

// The bit patterns of every value of materials 0..41, and the characters of their names: equal
// only when every value is the very same double.
inline std::vector<uint64_t> materialBits(const ModelStore& s) {
    std::vector<uint64_t> out;
    // Copies the bits instead of comparing numbers, so 0.0 and -0.0 differ and a NaN equals itself
    // when its bits match.
    const auto put = [&out](double v) {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        out.push_back(b);
    };
    for (int m = 0; m <= vx::MaxMaterialIndex; ++m) {
        const vx::MaterialRecord& r = s.material(m);
        for (double v : {r.Ns, r.d, r.bump_amt, r.refl_amt, r.amb_amt, r.dif_amt, r.spec_amt}) put(v);
        for (const double* colour : {r.Ka, r.Kd, r.Ks, r.Tf})
            for (int c = 0; c < 3; ++c) put(colour[c]);
        for (int v : {r.illum, r.UseMapBump, r.UseMapKa, r.UseMapKd, r.UseMapKs}) put(v);
        // Names vary in length, so this marks where the 24 numbers of a material end and its
        // characters begin.
        put(-1);  // the name follows
        for (char c : r.GroupName) put(c);
    }
    return out;
}

// Two stores hold the same model, field for field.
inline ::testing::AssertionResult sameModel(const ModelStore& a, const ModelStore& b) {
    const std::vector<double> na = everyNumber(a), nb = everyNumber(b);
    // Both lists have the same length, since everyNumber loops over constants, so one index names
    // the same field in both. The comparison is by value: 0.0 equals -0.0, and a NaN differs even
    // from itself.
    for (size_t k = 0; k < na.size(); ++k)
        if (na[k] != nb[k])
            return ::testing::AssertionFailure()
                   << "number " << k << " differs: " << na[k] << " vs " << nb[k];
    if (everyText(a) != everyText(b)) return ::testing::AssertionFailure() << "a name differs";
    return ::testing::AssertionSuccess();
}

// The lines from..to-1 joined back with CR LF ends.
inline std::string joinLines(const std::vector<std::string>& lines, size_t from, size_t to) {
    // The last line gets its CR LF as well. A range reaching past the end is cut short, and one
    // starting there gives an empty string.
    std::string out;
    for (size_t k = from; k < to && k < lines.size(); ++k) out += lines[k] + "\r\n";
    return out;
}

}  // namespace vxtest

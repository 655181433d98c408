#pragma once
// The profile section: all 37 profiles of the profile grid with their headers and sweep settings,
// section 3 of the project file and the quick save, and the whole of the profile-set file.
//
// 37 blocks of 192 lines. Block b holds the seven header lines of profile b, then 37 entries, entry i
// being point b of profile i (not point i of profile b). Each entry's first line ends with two whole
// numbers: profile i's FirstPoint and PointCount in block 1 (its point 1 holds the profile's header),
// 0 and 0 in every other block (read and dropped).
#include <array>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

constexpr int ProfileBlockLines = 192;
constexpr int ProfileSectionLines = (MaxProfileNumber + 1) * ProfileBlockLines;  // 7104

// The project file and the profile-set file join every line; the quick save writes the second line
// of every entry (angles, multipliers and moves) in print zones. Readers take items, so a file of
// either form reads as the other.
enum class LineForm { Joined, QuickSave };

class ProfileSection {
public:
    static void write(const ModelStore& store, TextWriter& out, LineForm form = LineForm::Joined);

    // Staging records that start as the store's; read() fills them item by item and applyTo writes
    // them back, so a read that fails part-way never reaches the store.
    explicit ProfileSection(const ModelStore& store);
    void read(ItemReader& in);
    void applyTo(ModelStore& store) const;

private:
    ProfilePoint& point(int k, int j) { return points_[static_cast<size_t>(j * (MaxProfilePoint + 1) + k)]; }
    const ProfilePoint& point(int k, int j) const {
        return points_[static_cast<size_t>(j * (MaxProfilePoint + 1) + k)];
    }

    std::array<ProfileHeader, MaxProfileNumber + 1> headers_;
    std::vector<ProfilePoint> points_;
};

// The profile-set file: the profile section alone. Lines after it are ignored.
FileOutcome SaveProfileSetFile(const ModelStore& store, const std::string& name, MessageService& messages);
FileOutcome LoadProfileSetFile(ModelStore& store, const std::string& name, MessageService& messages);

}  // namespace vx

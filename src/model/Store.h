#pragma once
// The model store: four part slots of points and faces, the profile grid with its sweep settings,
// the material table and the point selection. Fixed capacities; every index is checked and an
// index outside the store fails the running command (failRange) without touching memory.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace vx {

class Random;

constexpr int PartSlotCount = 4;       // slots 0..3
constexpr int MaxPointNumber = 23000;  // points 0..23000
constexpr int MaxFaceNumber = 7700;    // faces 0..7700
constexpr int MaxProfileNumber = 36;   // profiles 0..36
constexpr int MaxProfilePoint = 36;    // profile points 0..36
constexpr int MaxMaterialIndex = 41;   // materials 0..41 (windows and files use 0..40)
constexpr int MaxUserMaterial = 40;
constexpr int TempPartSlot = 2;
constexpr int PartCopyBuffer = 3;

struct PointRecord {
    double X = 0, Y = 0, Z = 0;
    int16_t OnFlag = 0;
    double U = 0, V = 0;  // row k of the slot's texture-coordinate table
};

struct FaceRecord {
    int32_t corner1pt = 0, corner2pt = 0, corner3pt = 0;
    int16_t OnFlag = 0;
    int16_t group = 0;
    double CornerCoords[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int16_t UvCorner1 = 0, UvCorner2 = 0, UvCorner3 = 0;

    int32_t corner(int i) const { return i == 0 ? corner1pt : (i == 1 ? corner2pt : corner3pt); }
};

// Header of a part slot (kept with face record 1 and point record 1 of the slot).
struct PartHeader {
    int16_t minfaces = 0;
    int16_t maxfaces = 0;
    int16_t maxpoints = 0;
    int16_t minpoints = 0;
    std::string PartName;
    int16_t UvFaceCount = 0;
    int16_t UvCount = 0;
    int16_t LayerCount = 0;
    int16_t PtsPerLayerMinus1 = 0;
};

// A profile point with the sweep settings of section k (record (k, j) of the profile grid).
struct ProfilePoint {
    double X = 0, Y = 0, Z = 0;
    double AngleX = 0, AngleY = 0, AngleZ = 0;
    double MultX = 0, MultY = 0, MultZ = 0, MultZb = 0;
    double MoveX = 0, MoveY = 0, MoveZ = 0;
    double BendMoveX = 0, BendMoveY = 0, BendMoveZ = 0;
    double BendAngleX = 0, BendAngleY = 0, BendAngleZ = 0;
    double BendMultX = 0, BendMultY = 0;
    double AdditiveMult1X = 0, AdditiveMult1Y = 0, AdditiveMult1Z = 0;
    double AdditiveMult2X = 0, AdditiveMult2Y = 0, AdditiveMult2Z = 0;
};

// Header of profile j (kept with record (1, j)).
struct ProfileHeader {
    int16_t FirstPoint = 0;
    int16_t PointCount = 0;
    double GeneralMoveX = 0, GeneralMoveY = 0, GeneralMoveZ = 0;
    double GeneralMultX = 0, GeneralMultY = 0, GeneralMultZ = 0;
    double GeneralAngleX = 0, GeneralAngleY = 0, GeneralAngleZ = 0;
    double LayerSpacing = 0;
    int16_t NumberOfLayers = 0;
    int16_t OriginPathProfile = 0;
    int16_t PathProfileX = 0, PathProfileY = 0, PathProfileZ = 0;
    int16_t TopCap = 0, BottomCap = 0;
    int16_t PtsPerLayerMinus1 = 0;
    int16_t AdditiveProfile1X = 0, AdditiveProfile1Y = 0, AdditiveProfile1Z = 0;
    int16_t AdditiveProfile2X = 0, AdditiveProfile2Y = 0, AdditiveProfile2Z = 0;
};

struct MaterialRecord {
    int16_t illum = 0;
    double Ka[3] = {0, 0, 0};
    double Ks[3] = {0, 0, 0};
    double Kd[3] = {0, 0, 0};
    double d = 0;
    double Tf[3] = {0, 0, 0};
    double Ns = 0;
    double bump_amt = 0, spec_amt = 0, refl_amt = 0, amb_amt = 0, dif_amt = 0;
    int16_t UseMapBump = 0, UseMapKa = 0, UseMapKd = 0, UseMapKs = 0;
    std::string GroupName;
};

// A fixed number of plain records whose memory is taken from the system a block at a time, when a
// record of the block is first reached: until then every record of the block is the fill record.
// A change to every record changes the fill record and the blocks made so far, so a part slot
// nobody uses costs no memory and setting one to its defaults costs next to nothing.
template <class T>
class RecordBlocks {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    static constexpr long BlockRecords = 512;

    explicit RecordBlocks(long count)
        : count_(count), made_(static_cast<std::size_t>((count + BlockRecords - 1) / BlockRecords), 0) {
        // Left untouched: the system gives the pages on their first write.
        records_ = static_cast<T*>(std::malloc(sizeof(T) * static_cast<std::size_t>(count)));
        if (!records_) throw std::bad_alloc();
    }
    ~RecordBlocks() { std::free(records_); }
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;

    // Record i (0 <= i < count, checked by the caller); reading makes its block like writing does,
    // so a reference handed out always refers to the record itself.
    T& operator[](long i) const {
        const std::size_t block = static_cast<std::size_t>(i / BlockRecords);
        if (!made_[block]) make(block);
        return records_[i];
    }
    // Applies `change` to every record.
    template <class Change>
    void changeAll(Change&& change) {
        change(fill_);
        for (std::size_t b = 0; b < made_.size(); ++b) {
            if (!made_[b]) continue;
            const long first = static_cast<long>(b) * BlockRecords;
            const long end = std::min(count_, first + BlockRecords);
            for (long i = first; i < end; ++i) change(records_[i]);
        }
    }

private:
    void make(std::size_t block) const {
        const long first = static_cast<long>(block) * BlockRecords;
        const long end = std::min(count_, first + BlockRecords);
        for (long i = first; i < end; ++i) ::new (static_cast<void*>(records_ + i)) T(fill_);
        made_[block] = 1;
    }

    long count_;
    T* records_ = nullptr;
    T fill_{};
    mutable std::vector<unsigned char> made_;  // per block: its records are made
};

class ModelStore {
public:
    ModelStore();  // every element zero, every text empty
    ModelStore(const ModelStore&) = delete;
    ModelStore& operator=(const ModelStore&) = delete;

    PointRecord& point(long slot, long n);
    const PointRecord& point(long slot, long n) const;
    FaceRecord& face(long slot, long f);
    const FaceRecord& face(long slot, long f) const;
    int16_t& selection(long slot, long n);
    int16_t selection(long slot, long n) const;
    PartHeader& header(long slot);
    const PartHeader& header(long slot) const;
    // ProfileGrid(k, j): profile point k of profile j.
    ProfilePoint& profilePoint(long k, long j);
    const ProfilePoint& profilePoint(long k, long j) const;
    ProfileHeader& profileHeader(long j);
    const ProfileHeader& profileHeader(long j) const;
    MaterialRecord& material(long m);
    const MaterialRecord& material(long m) const;

    static bool validSlot(long s) { return s >= 0 && s < PartSlotCount; }
    static bool validPoint(long n) { return n >= 0 && n <= MaxPointNumber; }
    static bool validFace(long f) { return f >= 0 && f <= MaxFaceNumber; }
    static bool validProfile(long j) { return j >= 0 && j <= MaxProfileNumber; }
    static bool validProfilePoint(long k) { return k >= 0 && k <= MaxProfilePoint; }
    static bool validMaterial(long m) { return m >= 0 && m <= MaxMaterialIndex; }

    // Applies the changes to every point, face and selection flag of a slot.
    template <class PointChange, class FaceChange, class SelectionChange>
    void changePart(long slot, PointChange&& point, FaceChange&& face, SelectionChange&& selected) {
        Slot& s = slots_[checkedSlot(slot)];
        s.points.changeAll(point);
        s.faces.changeAll(face);
        s.selection.changeAll(selected);
    }

private:
    static long checkedSlot(long slot);
    struct Slot {
        RecordBlocks<PointRecord> points{MaxPointNumber + 1};
        RecordBlocks<FaceRecord> faces{MaxFaceNumber + 1};
        RecordBlocks<int16_t> selection{MaxPointNumber + 1};
        PartHeader header;
    };
    std::array<Slot, PartSlotCount> slots_;
    std::vector<ProfilePoint> profile_;  // (MaxProfilePoint + 1) x (MaxProfileNumber + 1)
    std::array<ProfileHeader, MaxProfileNumber + 1> profileHeaders_;
    std::array<MaterialRecord, MaxMaterialIndex + 1> materials_;
};

// Start values (the store's defaults), as start-up applies them step by step.
void applyProfileGridDefaults(ModelStore& store);            // every profile record and header
void applyPartSlotNames(ModelStore& store);                  // slots 0..2: names and texture counts
void applyMaterialDefaults(ModelStore& store, Random& rng);  // materials 0..41, 378 draws
void applyPartDefaults(ModelStore& store, int slot);         // slots 0 and 1: points, faces, header
// All of the above in start-up order (profiles, names, materials, parts 0 and 1).
void applyModelDefaults(ModelStore& store, Random& rng);

// Loops over a part's faces run from minfaces to maxfaces (none when minfaces exceeds maxfaces).
struct FaceSpan {
    int first = 0;
    int last = -1;
};
FaceSpan faceSpan(const ModelStore& store, int slot);

}  // namespace vx

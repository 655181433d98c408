/*
 * Gives checked access to the model's records and sets their start values. Each accessor tests its
 * indices through failRange before it indexes an array, and the default functions reach the
 * records through those accessors or changePart. Points, faces and selection flags sit in lazily
 * made blocks per slot, while profiles, materials and headers exist from construction. A new store
 * holds zeros until applyModelDefaults or its single steps run.
 */
#include "model/Store.h"

#include "core/Errors.h"
#include "core/Random.h"

namespace vx {

namespace {
// Profiles lie one after another: record (k, j) is at j * 37 + k, so point 1 of profile 2 is
// element 75.
constexpr long kProfileStride = MaxProfilePoint + 1;

void checkSlot(long s) {
    if (!ModelStore::validSlot(s)) failRange("part slot");
}
void checkPoint(long s, long n) {
    checkSlot(s);
    if (!ModelStore::validPoint(n)) failRange("point number");
}
void checkFace(long s, long f) {
    checkSlot(s);
    if (!ModelStore::validFace(f)) failRange("face number");
}
void checkProfile(long k, long j) {
    if (!ModelStore::validProfilePoint(k) || !ModelStore::validProfile(j)) failRange("profile point");
}
}  // namespace

ModelStore::ModelStore() { profile_.assign(kProfileStride * (MaxProfileNumber + 1), ProfilePoint{}); }

// Lets the changePart template in the header use the slot check that is private to this source
// file, and returns the slot so the check fits inside the index expression.
long ModelStore::checkedSlot(long slot) {
    checkSlot(slot);
    return slot;
}

// The reference stays valid as long as the store does: the records live in one allocation that is
// neither grown nor moved, even when other blocks are made.
PointRecord& ModelStore::point(long slot, long n) {
    checkPoint(slot, n);
    return slots_[slot].points[n];
}
const PointRecord& ModelStore::point(long slot, long n) const {
    checkPoint(slot, n);
    return slots_[slot].points[n];
}
FaceRecord& ModelStore::face(long slot, long f) {
    checkFace(slot, f);
    return slots_[slot].faces[f];
}
const FaceRecord& ModelStore::face(long slot, long f) const {
    checkFace(slot, f);
    return slots_[slot].faces[f];
}
// A flag has the same number as its point, so the point check covers it.
int16_t& ModelStore::selection(long slot, long n) {
    checkPoint(slot, n);
    return slots_[slot].selection[n];
}
int16_t ModelStore::selection(long slot, long n) const {
    checkPoint(slot, n);
    return slots_[slot].selection[n];
}
PartHeader& ModelStore::header(long slot) {
    checkSlot(slot);
    return slots_[slot].header;
}
const PartHeader& ModelStore::header(long slot) const {
    checkSlot(slot);
    return slots_[slot].header;
}
ProfilePoint& ModelStore::profilePoint(long k, long j) {
    checkProfile(k, j);
    return profile_[j * kProfileStride + k];
}
const ProfilePoint& ModelStore::profilePoint(long k, long j) const {
    checkProfile(k, j);
    return profile_[j * kProfileStride + k];
}
ProfileHeader& ModelStore::profileHeader(long j) {
    if (!validProfile(j)) failRange("profile number");
    return profileHeaders_[j];
}
const ProfileHeader& ModelStore::profileHeader(long j) const {
    if (!validProfile(j)) failRange("profile number");
    return profileHeaders_[j];
}
MaterialRecord& ModelStore::material(long m) {
    if (!validMaterial(m)) failRange("material number");
    return materials_[m];
}
const MaterialRecord& ModelStore::material(long m) const {
    if (!validMaterial(m)) failRange("material number");
    return materials_[m];
}

void applyProfileGridDefaults(ModelStore& store) {
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        ProfileHeader& h = store.profileHeader(j);
        // The whole record is cleared first, so fields not set below, such as moves, angles and
        // caps, go back to zero when defaults are applied again.
        h = ProfileHeader{};
        h.GeneralMultX = h.GeneralMultY = h.GeneralMultZ = 1.0;
        h.LayerSpacing = 10.0;
        h.NumberOfLayers = 12;
        h.OriginPathProfile = 30;
        h.PathProfileX = h.PathProfileY = h.PathProfileZ = 30;
        h.AdditiveProfile1X = h.AdditiveProfile1Y = h.AdditiveProfile1Z = 30;
        h.AdditiveProfile2X = h.AdditiveProfile2Y = h.AdditiveProfile2Z = 30;
        h.PtsPerLayerMinus1 = 31;
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            ProfilePoint& p = store.profilePoint(k, j);
            p = ProfilePoint{};
            p.MultX = p.MultY = p.MultZ = p.MultZb = 1.0;
            p.BendMultX = p.BendMultY = 1.0;
        }
    }
}

void applyPartSlotNames(ModelStore& store) {
    for (int s = 0; s <= 2; ++s) {
        PartHeader& h = store.header(s);
        h.UvFaceCount = 1;
        h.UvCount = 1;
        h.PartName = "part_" + std::to_string(s);
    }
}

void applyMaterialDefaults(ModelStore& store, Random& rng) {
    // Truncates to a whole step before dividing: a draw of 0.5 gives 127.5, then 127, then 127 /
    // 256 = 0.49609375.
    auto draw = [&rng]() { return static_cast<double>(static_cast<int>(rng.next() * 255.0)) / 256.0; };
    for (int m = 0; m <= MaxMaterialIndex; ++m) {
        MaterialRecord& r = store.material(m);
        // The draws are taken in the order Ka, Kd, Ks, which is not the order of the fields in the
        // record. Changing it would give other colours for the same generator state.
        for (double& c : r.Ka) c = draw();
        for (double& c : r.Kd) c = draw();
        for (double& c : r.Ks) c = draw();
        r.Tf[0] = r.Tf[1] = r.Tf[2] = 1.0;
        r.illum = 2;
        r.d = 1.0;
        r.Ns = 0.25;
        r.bump_amt = 0.11;
        r.spec_amt = 0.12;
        r.refl_amt = 0.05;
        r.amb_amt = 0.12;
        r.dif_amt = 0.75;
        r.UseMapBump = r.UseMapKa = r.UseMapKd = r.UseMapKs = 0;
        r.GroupName = "bone_" + std::to_string(m);
    }
}

void applyPartDefaults(ModelStore& store, int slot) {
    // Goes through changePart, not a loop over point(), because indexing would make all blocks of
    // the slot. Fields not named here, such as CornerCoords, keep their values.
    store.changePart(
        slot,
        [](PointRecord& p) {
            p.X = p.Y = p.Z = 1.0;
            p.OnFlag = 1;
            p.U = p.V = 1.0;
        },
        [slot](FaceRecord& r) {
            r.corner1pt = r.corner2pt = r.corner3pt = 1;
            r.OnFlag = 1;
            r.group = static_cast<int16_t>(slot);
        },
        [](int16_t& selected) { selected = 1; });
    PartHeader& h = store.header(slot);
    // First 1 and last 0 describe an empty part, so loops from minfaces to maxfaces do not run.
    // PartName and the texture counts are left alone, which is why applyPartSlotNames may run
    // earlier.
    h.minfaces = 1;
    h.maxfaces = 0;
    h.maxpoints = 0;
    h.minpoints = 1;
    h.PtsPerLayerMinus1 = 31;
    h.LayerCount = 0;
}

void applyModelDefaults(ModelStore& store, Random& rng) {
    applyProfileGridDefaults(store);
    applyPartSlotNames(store);
    applyMaterialDefaults(store, rng);
    applyPartDefaults(store, 0);
    applyPartDefaults(store, 1);
}

FaceSpan faceSpan(const ModelStore& store, int slot) {
    const PartHeader& h = store.header(slot);
    // The limits are passed on unclamped; a part fresh from applyPartDefaults gives 1..0, an empty
    // span.
    return FaceSpan{h.minfaces, h.maxfaces};
}

}  // namespace vx

#pragma once
// The whole-part commands of the main menu: erasing, face and point flags, centring a part on the
// edit pivot, collapsing the faces that are off, the area estimate and the profile imports. Several
// run over every record of a slot (faces 1..7700, points 1..23000), not over the part's counts.
#include <string>
#include <vector>

#include "model/Store.h"

namespace vx {

struct Point3 {
    double X = 0, Y = 0, Z = 0;
};

// Points 1..N of the part take the coordinates and are selected; nothing else changes.
void PlaceSelectedPoints(ModelStore& store, int part, const std::vector<Point3>& points);

// Erased header: maxpoints, minpoints, maxfaces and minfaces 1. Erased face: corners 1, 1, 1, on,
// group 1, the nine corner copies 1.0. Erased point: (1.0, 1.0, 1.0), on and selected. Names,
// texture data, LayerCount, PtsPerLayerMinus1 and records 0 stay.
void ErasePart(ModelStore& store, int part);
// Parts 0 and 1 (faces of both, then points of both), then every profile point of the grid to
// (1.0, 1.0, 1.0); every other profile field stays.
void EraseAllParts(ModelStore& store);
// Parts 0 and 1 other than `keep`.
void EraseAllPartsBut(ModelStore& store, int keep);
// Faces 1..7700: corners 1, 1, 1 and on; the counts, groups and corner copies stay.
void EraseFaceCorners(ModelStore& store, int part);

enum class FlagChange { On, Off, Invert };

// OnFlag of faces first..last (no face when first > last). Invert turns a face that is off on and
// every other value off.
void ChangeFaceFlags(ModelStore& store, int part, FlagChange change, int first, int last);
inline void ChangeAllFaceFlags(ModelStore& store, int part, FlagChange change) {
    ChangeFaceFlags(store, part, change, 1, MaxFaceNumber);
}

// The selection and OnFlag of points first..last, both to the same value. Invert selects a point
// whose selection is 0 and deselects every other.
void ChangePointFlags(ModelStore& store, int part, FlagChange change, int first, int last);
inline void ChangeAllPointFlags(ModelStore& store, int part, FlagChange change) {
    ChangePointFlags(store, part, change, 1, MaxPointNumber);
}

// Moves points 1..23000 of the part by pivot - point 1, so point 1 lies on the pivot.
void CenterPartOn(ModelStore& store, int part, const Point3& pivot);
// CenterPartOn, then every coordinate of points 1..23000 rounded to 2 decimals, halves to even.
void CenterPartOnRounded(ModelStore& store, int part, const Point3& pivot);
// Whether CenterPartOn, run after points 1..N of the part took `points`, would leave every coordinate
// finite: the new points and the offset, and every other record that was finite before.
bool CenteringStaysFinite(const ModelStore& store, int part, const std::vector<Point3>& points,
                          const Point3& pivot);

// The first steps of "Delete turned off Faces/points": every point 1..23000 on and selected, every
// face 1..7700 that is off collapsed onto point 1 (its flag, group and corner copies stay). The weld
// then drops the collapsed faces.
void CollapseOffFaces(ModelStore& store, int part);

struct AreaEstimate {
    double total = 0;
    std::string text;  // "Sq Units " and the total rounded to a whole number
};
// Heron's formula over the corner copies of faces 1..maxfaces, on or off: sides and areas rounded
// to 2 decimals, halves to even. A face whose rounded sides break the triangle inequality (or whose
// corners are not finite) counts as 0.
AreaEstimate EstimateArea(const ModelStore& store, int part);

// Appends the points 0..PointCount of profiles first..last, in order, after the part's last point,
// selects each one written and raises maxpoints to the last; minfaces and minpoints become 1.
// Refused with no change (false) when the points would pass 23000 or a profile's PointCount lies
// outside the grid.
bool ImportProfilePoints(ModelStore& store, int part, int firstProfile, int lastProfile);

// Point n of the part takes the coordinates of profile point k of profile j and is selected.
void TakeProfilePoint(ModelStore& store, int part, long n, long k, long j);

}  // namespace vx

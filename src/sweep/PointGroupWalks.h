#pragma once
// Walks over consecutive groups of a part's points: the additive translations by the effects
// profile, the progressive turns that grow point by point within a group, and the turns by the
// section angles of a profile, one group per section.
//
// The translations and the progressive turns take groups L = layerStart .. layerEnd + 1 of
// pointEnd + 1 positions each (i = 0 .. pointEnd), with a running point number n from 1, whatever
// layerStart is. A walk that reaches a profile or profile point outside 0..36 or a point number
// above 23000 ends there, keeping what it did; the caller still runs its closing steps.
//
// The turns are proper rotations about a line through the pivot (cos u + sin v, cos v - sin u,
// degrees to radians by DegToRad), not the reflecting turns of the sweeps; their working values
// stay their own and no part slot serves as scratch.
#include <string>

#include "core/Numbers.h"
#include "edit/PointTransforms.h"
#include "model/Store.h"

namespace vx {

struct GroupWalk {
    int layerStart = 0;  // the first group
    int layerEnd = 0;    // the groups run to layerEnd + 1
    int pointEnd = 0;    // positions 0 .. pointEnd in each group
};

// Calls visit(L, i, n) for every position of every group in order, n counting from 1, until visit
// returns false. A layerEnd + 1 beyond 16 bits overflows (fails the running command) before the
// first visit.
template <class Visit>
void WalkPointGroups(const GroupWalk& walk, Visit&& visit) {
    const int end = ToInt16(static_cast<long long>(walk.layerEnd) + 1);
    long n = 1;
    for (long L = walk.layerStart; L <= end; ++L)
        for (long i = 0; i <= walk.pointEnd; ++i, ++n)
            if (!visit(static_cast<int>(L), static_cast<int>(i), n)) return;
}

// The additive translation along one axis. At each (L, i): profile point L of profile i takes the x
// of profile point L of the current profile as its x and that point's z as its y (its other fields
// stay), for any button; then point n of the part moves along the axis by 0.1 x the x of profile
// point i of the effects profile: added with the left button (1), subtracted with the right (2),
// not at all with any other. Selection plays no part. L and i must stay within 0..36 and n within
// the store: the walk ends at the first (L, i) outside, or after the fill when only n is.
struct AdditiveTranslation {
    int part = 0;
    int currentProfile = 0;
    int effectsProfile = 0;
    GroupWalk walk;
    Axis axis = Axis::X;
    int button = 1;
};
void AdditiveTranslate(ModelStore& store, const AdditiveTranslation& t);

// The progressive turn about one axis through the pivot: in each group the angle starts at 0 and
// after every position grows by the step (left button) or shrinks by it (right); with another
// button it stays 0. A selected point n turns by the angle its position has reached; unselected
// points keep their place but count. The two pivot texts the axis uses (x and z for the turn, x and
// y for the spin, z and y for the rotate) are read strictly at the first selected point.
struct ProgressiveTurn {
    int part = 0;
    GroupWalk walk;
    Rotation rotation = Rotation::Turn;
    double stepDegrees = 0;
    int button = 1;
    std::string pivot[3] = {"0", "0", "0"};  // x, y, z
};
void ProgressiveTurnGroups(ModelStore& store, const ProgressiveTurn& t);

// The turns by section angles: from point m (S + 1) + 1 on, S the section count, the points are
// taken as groups of S + 1, and group g (from section L = 0, up to section 12) turns about the
// pivot's y axis by AngleY of section L of the profile (+z towards +x) and then about its x axis by
// AngleX (+y towards -z). After each point a counter q (from 1) grows; when it equals
// pointRangeStart the section index advances once more and q starts again at 1; after each group
// the index advances by one. Every point visited turns, selected or not. The pivot texts are read
// strictly at the first point. A start outside 16 bits or below 1 is refused (false) before
// anything; a point number above 23000 ends the walk with what it did (true).
struct SectionAngleTurn {
    int part = 0;
    int profile = 0;
    int groupStart = 0;  // m
    int sections = 0;    // S
    int pointRangeStart = 0;
    std::string pivot[3] = {"0", "0", "0"};
};
constexpr int LastTurnSection = 12;
bool TurnBySectionAngles(ModelStore& store, const SectionAngleTurn& t);

}  // namespace vx

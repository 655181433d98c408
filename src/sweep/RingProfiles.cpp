#include "sweep/RingProfiles.h"

#include <cmath>

#include "core/Numbers.h"
#include "sweep/GridLoops.h"

namespace vx {

namespace {

// The petal radii of one run, carried from section to section and from layer to layer.
struct PetalRadii {
    double x = 0, y = 0;
};

// The section angle in radians: the section's degrees plus the "Angle " value, held at 360 by
// "Match ends".
double sectionAngle(const RingSweepParams& p, long section, bool withAngle) {
    double b = Checked(section * p.degreesPerSection + (withAngle ? p.angle : 0));
    if (p.matchEnds && b > 360) b = 360;
    return b;
}

double petalTerm(int mult, int petals, double angle, double amp) {
    return Checked(Checked(mult * std::sin(petals * angle)) * amp);
}

void growRadii(PetalRadii& r, const RingSweepParams& p, RingMember member, double b) {
    const double termX = petalTerm(p.petalMultX, p.petalsX, b, p.petalAmp);
    switch (member) {
        case RingMember::Petal:
        case RingMember::XOnly:
            r.x = Checked(r.x - termX);
            break;
        default:
            r.x = Checked(r.x + termX);
            break;
    }
    switch (member) {
        case RingMember::Petal:
            r.y = Checked(r.y - petalTerm(p.petalMultY, p.petalsY, b, p.petalAmp));
            break;
        case RingMember::Growing:
        case RingMember::Layered:
            r.y = Checked(r.y + petalTerm(p.petalMultY, p.petalsY, b, p.petalAmp));
            break;
        case RingMember::Power:
            r.y = Checked(r.y + Checked(Power(p.petalMultY, std::sin(p.petalsY * b)) * p.petalAmp));
            break;
        default:
            break;  // the x-only ring keeps its y radius at 0
    }
}

// Record (J, I) takes the ring point of layer J at section I.
void writeRingPoint(ModelStore& store, const RingSweepParams& p, long layer, long section, double b,
                    const PetalRadii& r) {
    ProfilePoint& rec = store.profilePoint(layer, section);
    rec.X = Checked(Checked(p.ringScale * Checked(std::cos(b) * r.x)) / 10 + p.moveX + p.pivotX);
    rec.Y = Checked(Checked(p.ringScale * Checked(std::sin(b) * r.y)) / 10 + p.moveY + p.pivotY);
}

// The layers LayerRange start .. end + 1 (one beyond the range), and in each the sections of the
// PointRange stepped by "Profile #".
template <class Layer, class Section>
void eachLayerAndSection(const RingSweepParams& p, Layer&& layer, Section&& section) {
    for (long j = p.layerStart; j <= p.layerEnd + 1L; ++j) {
        layer(j);
        ForStep(p.pointStart, p.pointEnd, p.sectionStep, [&](long i) { section(j, i); });
    }
}

}  // namespace

bool RedrawsAfterFailure(RingMember member) {
    switch (member) {
        case RingMember::Petal:
        case RingMember::Growing:
        case RingMember::XOnly:
        case RingMember::Power:
            return true;
        default:
            return false;
    }
}

void RegularZSpacing(ModelStore& store, long firstLayer, long lastLayer, long sections, double zPerLayer) {
    for (long j = firstLayer; j <= lastLayer; ++j)
        for (long i = 0; i <= sections; ++i) store.profilePoint(j, i).Z = Checked(j * zPerLayer);
}

void SweepRingProfiles(ModelStore& store, const RingSweepParams& p, RingMember member) {
    PetalRadii r;
    const bool layered = member == RingMember::Layered;
    eachLayerAndSection(
        p,
        [&](long j) {
            if (!layered) return;
            // The layer term takes its angle in degrees as it stands.
            const double a = Checked(j * p.degreesPerSection + p.angle);
            r.x = Checked(r.x + petalTerm(p.petalMultX, p.petalsX, a, p.petalAmp));
            r.y = Checked(r.y + petalTerm(p.petalMultY, p.petalsY, a, p.petalAmp));
        },
        [&](long j, long i) {
            if (member == RingMember::ZSpacingOnly) return;
            double b = sectionAngle(p, i, !layered);
            if (layered && i == p.pointEnd) b = 0;
            b *= DegToRad;
            growRadii(r, p, member, b);
            writeRingPoint(store, p, j, i, b, r);
        });
    if (!p.regularZ) return;
    if (layered)
        RegularZSpacing(store, p.revolveLayerStart, p.revolveLayerEnd, p.sections, p.zPerLayer);
    else
        RegularZSpacing(store, p.layerStart, p.layerEnd + 1L, p.sections, p.zPerLayer);
}

void ScaledRingProfiles(ModelStore& store, const RingSweepParams& p, Target* source) {
    const NamedValues named(source);
    eachLayerAndSection(
        p, [](long) {},
        [&](long j, long i) {
            const double b = sectionAngle(p, i, true) * DegToRad;
            const double r = store.profilePoint(j, p.currentProfile).X;
            const double scale = Checked(Checked(named("HScroll17") * r) / 10);
            ProfilePoint& rec = store.profilePoint(j, i);
            rec.X =
                Checked(Checked(Checked(named("HScroll2") * std::cos(b)) / 10 * scale) + p.moveX + p.pivotX);
            rec.Z =
                Checked(Checked(Checked(named("HScroll16") * std::sin(b)) / 10 * scale) + p.moveY + p.pivotZ);
        });
    // Then the heights, each value read by name as the loops reach it.
    const long lastLayer = p.layerEnd + 1L;
    const double c15 = named("Check15");
    if (c15 == 0) {
        for (long j = p.layerStart; j <= lastLayer; ++j) {
            const long last = CLng(named("HScroll10"));
            for (long i = 0; i <= last; ++i)
                store.profilePoint(j, i).Y = store.profilePoint(j, p.currentProfile).Y;
        }
    }
    if (c15 == 1) {
        // The heights of the profile that the hidden "Move Y" slider names.
        for (long j = p.layerStart; j <= lastLayer; ++j)
            ForStep(0, CLng(named("HScroll10")), CLng(named("HScroll20")),
                    [&](long i) { store.profilePoint(j, i).Y = store.profilePoint(j, p.moveY).Y; });
    }
    if (named("Check14") == 1) {
        for (long j = p.layerStart; j <= lastLayer; ++j) {
            const long last = CLng(named("HScroll10"));
            for (long i = 0; i <= last; ++i) store.profilePoint(j, i).Y = Checked(j * p.zPerLayer);
        }
    }
}

}  // namespace vx

/*
 * Closes a swept part by driving the Special Effects controls, then brings the part header and the
 * Precise Edit slider into step.
 */
#include "sweep/ui/SeamWeld.h"

#include "controls/Form.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "model/Program.h"

namespace vx {

void WeldSweptSeam(int part) {
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.HScroll3->setValue(2);
    se.Command10->press();
    PartHeader& welded = program().store.header(part);
    welded.PtsPerLayerMinus1 = ToInt16(welded.PtsPerLayerMinus1 - 1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll5->setMax(36);
    // The header field is one below the count: a stored 36 has just become 35, so the slider gets
    // 36.
    pe.HScroll5->setValue(welded.PtsPerLayerMinus1 + 1);
}

}  // namespace vx

#include "sweep/ui/SeamWeld.h"

#include "controls/Form.h"
#include "core/Numbers.h"
#include "edit/ui/Form5.h"
#include "effects/ui/specialeffects1.h"
#include "model/Program.h"

namespace vx {

void WeldSweptSeam(int part) {
    specialeffects1& se = form<specialeffects1>();
    se.HScroll3->setValue(2);
    se.Command10->press();
    PartHeader& welded = program().store.header(part);
    welded.PtsPerLayerMinus1 = ToInt16(welded.PtsPerLayerMinus1 - 1);
    Form5& pe = form<Form5>();
    pe.HScroll5->setMax(36);
    pe.HScroll5->setValue(welded.PtsPerLayerMinus1 + 1);
}

}  // namespace vx

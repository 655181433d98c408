/*
 * Interprets tables of selector steps: each step names a selector, the setting to change and a
 * symbolic value, or carries a routine to run in its place. Symbols are turned into numbers one
 * step at a time, partly from the counts passed in and partly from a selector's present maximum,
 * so the order of a table is part of its meaning. Values set here run change handlers immediately,
 * and a failing step leaves the earlier ones applied. The variant for imports wraps the same run
 * and puts the pivot texts back afterwards.
 */
#include "model/ui/SelectorCascade.h"

#include <string>

#include "controls/Controls.h"
#include "core/Errors.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

const std::vector<SelectorStep>& ImportRangeSteps() {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    // Built on the first call and kept, so the returned reference stays valid. Both point maxima
    // are set before the point range end gets its value, so that its handler sees the two new
    // limits together. The range starts receive a limit but no value.
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Value, V::Faces},
        {S::FaceRangeStart, T::Max, V::FaceRangeEndMax},
        {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeStart, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
        {S::EditFaceRangeStart, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Value, V::FaceRangeEndMax},
    };
    return steps;
}

ScrollBar& SelectorBar(Selector selector) {
    switch (selector) {
        case Selector::FaceRangeEnd:
            return *form<ViewOptionsWindow>().HScroll5;
        case Selector::FaceRangeStart:
            return *form<ViewOptionsWindow>().HScroll7;
        case Selector::PointRangeEnd:
            return *form<PreciseEditWindow>().HScroll25;
        case Selector::PointRangeStart:
            return *form<PreciseEditWindow>().HScroll20;
        case Selector::EditFaceRangeStart:
            return *form<EditGeometryWindow>().HScroll5;
        case Selector::EditFaceRangeEnd:
            return *form<EditGeometryWindow>().HScroll4;
        case Selector::SelectedVertex:
            return *form<FaceInfoWindow>().VScroll1;
        case Selector::SelectedFace:
            return *form<FaceInfoWindow>().VScroll2;
        case Selector::UnfoldFace1:
            return *form<UnfoldWindow>().HScroll1;
        case Selector::UnfoldFace2:
            return *form<UnfoldWindow>().HScroll2;
        case Selector::UnfoldFace3:
            return *form<UnfoldWindow>().VScroll2;
    }
    // Reached just by a number outside the enumeration. There is no selector to return a reference
    // to, so the lookup has to fail here.
    failRange("selector");
}

namespace {

// Widens the int counts to the long long the selectors are given. It is called anew for each step,
// which lets FaceRangeEndMax see what earlier steps have set.
long long valueOf(CascadeValue value, const CascadeCounts& counts) {
    switch (value) {
        case CascadeValue::Faces:
            return counts.faces;
        case CascadeValue::Points:
            return counts.points;
        case CascadeValue::PointsAtLeastOne:
            // 0 points give 1, 7 points give 7.
            return counts.points < 1 ? 1 : counts.points;
        case CascadeValue::FaceRangeEndMax:
            return SelectorBar(Selector::FaceRangeEnd).Max();
        case CascadeValue::Zero:
            return 0;
        case CascadeValue::One:
            return 1;
    }
    return 0;
}

// Two selectors have a box for their maximum. ShowMax on another one fails, and that ends the
// cascade like any failing step.
TextBox* maxBoxOf(Selector selector) {
    if (selector == Selector::SelectedVertex) return form<FaceInfoWindow>().Text9;
    if (selector == Selector::SelectedFace) return form<FaceInfoWindow>().Text10;
    failRange("selector without a box");
}

}  // namespace

void ApplySelectorCascade(const std::vector<SelectorStep>& steps, const CascadeCounts& counts) {
    for (const SelectorStep& step : steps) {
        // A routine takes precedence: the step's selector, setting and value are then ignored, and
        // they still hold their defaults when the step was made by run().
        if (step.routine) {
            step.routine();
            continue;
        }
        ScrollBar& bar = SelectorBar(step.selector);
        switch (step.setting) {
            case SelectorSetting::Max:
                bar.setMax(valueOf(step.value, counts));
                break;
            case SelectorSetting::Value:
                // The value is passed on unclamped, so a table must raise the maximum first or use
                // ValueInRange.
                bar.setValue(valueOf(step.value, counts));
                break;
            case SelectorSetting::ValueInRange:
                // The range is the one left by the steps before: with a range of 0 to 5, a value
                // of 8 becomes 5.
                bar.setValue(bar.nearestInRange(valueOf(step.value, counts)));
                break;
            case SelectorSetting::ShowMax:
                maxBoxOf(step.selector)->setText(std::to_string(bar.Max()));
                break;
        }
    }
}

void ApplyCascadeKeepingPivot(const std::vector<SelectorStep>& steps, const CascadeCounts& counts) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The boxes are held by pointer across the whole cascade, so no step may destroy the Precise
    // Edit window.
    TextBox* const boxes[] = {pe.Text5, pe.Text9, pe.Text3};
    // Copies of the texts, made before the first step can change them. Keeping text instead of
    // numbers returns exactly what was typed, without a round trip through a conversion.
    const std::string texts[] = {pe.Text5->Text(), pe.Text9->Text(), pe.Text3->Text()};
    const auto restore = [&] {
        for (int k = 0; k < 3; ++k) boxes[k]->setText(texts[k]);
    };
    try {
        ApplySelectorCascade(steps, counts);
    } catch (...) {
        // Puts the texts back first, then passes the same exception on, so the caller still learns
        // that the cascade stopped.
        restore();
        throw;
    }
    // The path without a failure. It lies outside the try block, so an error while restoring here
    // does not start a second restore.
    restore();
}

}  // namespace vx

#pragma once
// The two settings dialogs of the image editor's filter menu, each made anew and shown modally over
// the editor: the Custom Filter dialog and the Add Noise dialog. Tests give the editor scripted
// answers in their place.
#include <QWidget>

#include "imaging/ui/AddNoiseDialog.h"
#include "imaging/ui/CustomFilterDialog.h"

namespace vx {

class EditorFilterDialogs {
public:
    virtual ~EditorFilterDialogs() = default;
    virtual CustomFilterOutcome AskCustomFilter(QWidget* owner) { return CustomFilterDialog::Ask(owner); }
    virtual AddNoiseSettings AskNoise(QWidget* owner) { return AddNoiseDialog::Ask(owner); }
};

}  // namespace vx

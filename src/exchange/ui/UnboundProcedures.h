#pragma once
// Procedures of the OBJ-like exchange windows that no event reaches. Each is given the slider or box
// it would have used: three show a slider's value in a box, one a tenth of it, and two the file
// chosen in the window's folder and file lists.
#include <string>

#include "controls/Controls.h"
#include "core/Numbers.h"

namespace vx {

class UnboundFileProcedures {
public:
    virtual ~UnboundFileProcedures() = default;

    void ShowSliderValueA(const ScrollBar& slider, TextBox& box) { box.setText(IntText(slider.Value())); }
    void ShowSliderValueB(const ScrollBar& slider, TextBox& box) { ShowSliderValueA(slider, box); }
    void ShowSliderValueC(const ScrollBar& slider, TextBox& box) { ShowSliderValueA(slider, box); }
    void ShowSliderTenth(const ScrollBar& slider, TextBox& box) { box.setText(NumberText(slider.Value() / 10.0)); }
    void ShowChosenFileA(TextBox& box) { box.setText(ChosenFilePath()); }
    void ShowChosenFileB(TextBox& box) { box.setText(ChosenFilePath()); }

    // The folder list's path, "/" and the name selected in the file list.
    virtual std::string ChosenFilePath() const = 0;
};

}  // namespace vx

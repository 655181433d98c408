#pragma once
// Shared by the tests of the exchange windows: a folder for the files a test writes, choosing a
// file in the next dialog, the EditPivot, and a log of the selector changes that an import runs.
#include <functional>
#include <string>
#include <vector>

#include "controls/Controls.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ui/UnboundProcedures.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vxtest {

// The six procedures that no event reaches, each writing into a box of its own from a slider at -15
// or from the window's folder and file lists, which name `chosenFile`.
inline void expectUnboundProcedures(vx::UnboundFileProcedures& w, const std::string& chosenFile) {
    vx::HScrollBar slider(nullptr, "slider", -8000, 8000, -15);
    const struct {
        const char* name;
        std::function<void(vx::TextBox&)> call;
        std::string text;
    } procedures[] = {
        {"value A", [&](vx::TextBox& b) { w.ShowSliderValueA(slider, b); }, "-15"},
        {"value B", [&](vx::TextBox& b) { w.ShowSliderValueB(slider, b); }, "-15"},
        {"value C", [&](vx::TextBox& b) { w.ShowSliderValueC(slider, b); }, "-15"},
        {"tenth", [&](vx::TextBox& b) { w.ShowSliderTenth(slider, b); }, "-1.5"},
        {"file A", [&](vx::TextBox& b) { w.ShowChosenFileA(b); }, chosenFile},
        {"file B", [&](vx::TextBox& b) { w.ShowChosenFileB(b); }, chosenFile},
    };
    for (const auto& p : procedures) {
        vx::TextBox box(nullptr, "box", "");
        p.call(box);
        EXPECT_EQ(box.Text(), p.text) << p.name;
    }
}

class ExchangeWindowTest : public ModelWindowFixture {
protected:
    void SetUp() override {
        ModelWindowFixture::SetUp();
        dir = makeTempDir("exchange");
    }
    // Writes `text` into the file `name` of the test's folder; its full path.
    std::string put(const std::string& name, const std::string& text) const {
        const std::string path = dir + "/" + name;
        writeRaw(QString::fromStdString(path), QByteArray::fromStdString(text));
        return path;
    }
    // Chooses `path` in the next file dialog ("" cancels it) and presses the button.
    void choose(vx::CommandButton* button, const std::string& path) {
        fake.files.answers.push_back(path);
        button->press();
    }
    // Logs each change of the bar: its name, its value and what `seen` shows then.
    void watch(vx::ScrollBar* bar, const std::string& name, std::function<std::string()> seen) {
        vx::Handler original = bar->onChange;
        bar->onChange = [this, bar, name, seen, original] {
            log.push_back(name + " " + std::to_string(bar->Value()) + " " + seen());
            if (original) original();
        };
    }
    static std::function<std::string()> max(vx::ScrollBar* bar) {
        return [bar] { return std::to_string(bar->Max()); };
    }
    // From an empty part 1 in profile mode, logs the changes of the range selectors (with the
    // maximum of their start) and of Face Info/Edit's point selector, which starts at 3 (its face
    // selector at 2).
    vx::FaceInfoWindow& watchCascade() {
        options().HScroll4->setValue(1);
        options().Option1->setValue(true);
        vx::FaceInfoWindow& fe = vx::form<vx::FaceInfoWindow>();
        fe.VScroll1->setMax(28800);  // the design limits, as before any reset
        fe.VScroll2->setMax(70);
        fe.VScroll1->setValue(3);
        fe.VScroll2->setValue(2);
        vx::ViewOptionsWindow& vo = options();
        vx::PreciseEditWindow& pe = precise();
        vx::EditGeometryWindow& eg = vx::form<vx::EditGeometryWindow>();
        watch(vo.HScroll5, "face range end, start max", max(vo.HScroll7));
        watch(pe.HScroll25, "point range end, start max", max(pe.HScroll20));
        watch(eg.HScroll4, "edit face end, start max", max(eg.HScroll5));
        watch(fe.VScroll1, "selected vertex, max", max(fe.VScroll1));
        return fe;
    }
    static vx::ViewOptionsWindow& options() { return vx::form<vx::ViewOptionsWindow>(); }
    static vx::PreciseEditWindow& precise() { return vx::form<vx::PreciseEditWindow>(); }
    // Precise Edit with the EditPivot at (x, y, z).
    static vx::PreciseEditWindow& pivotAt(const std::string& x, const std::string& y, const std::string& z) {
        vx::PreciseEditWindow& pe = precise();
        pe.Text5->setText(x);
        pe.Text9->setText(y);
        pe.Text3->setText(z);
        return pe;
    }
    static vx::PreciseEditWindow& pivotAt10_20_30() { return pivotAt("10", "20", "30"); }
    static XYZ pointAt(int part, int n) {
        const vx::PointRecord& p = store().point(part, n);
        return XYZ{p.X, p.Y, p.Z};
    }

    std::string dir;
    std::vector<std::string> log;
};

}  // namespace vxtest

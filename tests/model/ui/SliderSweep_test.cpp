// Every slider a user reaches in the windows that lay points and faces from numbers, moved to its
// minimum, its maximum and back with the windows' Auto options on: no position leaves a coordinate
// that is not a finite number, or a face that names a point outside its part.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Command.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// The first fault of the model, "" when it is sound. Every point record of every slot and every
// profile point holds finite coordinates; every face in the range of part 0 and 1 names points
// 1..maxpoints of its part, or, where faces are routed by hand, points of the store.
std::string firstFault(bool routedByHand) {
    const ModelStore& s = program().store;
    std::ostringstream out;
    for (int slot = 0; slot < 4; ++slot)
        for (int n = 0; n <= MaxPointNumber; ++n) {
            const PointRecord& p = s.point(slot, n);
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) {
                out << "point " << n << " of slot " << slot << " is not finite";
                return out.str();
            }
        }
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            const ProfilePoint& p = s.profilePoint(k, j);
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) {
                out << "profile point " << k << " of profile " << j << " is not finite";
                return out.str();
            }
        }
    for (int part = 0; part <= 1; ++part) {
        const PartHeader& h = s.header(part);
        const int first = routedByHand ? 0 : 1;
        const int last = routedByHand ? MaxPointNumber : h.maxpoints;
        for (int f = h.minfaces; f <= h.maxfaces; ++f)
            for (int i = 0; i < 3; ++i) {
                const int c = s.face(part, f).corner(i);
                if (c < first || c > last) {
                    out << "face " << f << " of part " << part << " names point " << c << " of "
                        << h.maxpoints;
                    return out.str();
                }
            }
    }
    return "";
}

// The names of a window's sliders within its scope that are visible in any of its page states, in
// their order.
template <class Pages>
std::vector<QString> sliderNames(Form& window, QWidget& scope, const Pages& pages) {
    std::vector<QString> out;
    std::set<QString> seen;
    for (const auto& page : pages) {
        page(window);
        for (ScrollBar* s : scope.findChildren<ScrollBar*>())
            if (s->isVisibleTo(&window) && seen.insert(s->objectName()).second)
                out.push_back(s->objectName());
    }
    return out;
}

// Window T as its menu entry opens it anew: the one open is closed first, with its settings.
template <class T>
Form& fresh() {
    unloadForm<T>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return form<T>();
}

using Step = std::function<void(Form&)>;

struct SweptWindow {
    const char* name;
    std::function<Form&()> open;
    std::function<QWidget&(Form&)> scope;
    std::vector<Step> pages;  // the states whose visible sliders are swept
    // Each sweeps the sliders once; it is set again before every move, since some sliders (the
    // part and profile selectors) clear it.
    std::vector<Step> autos;
    // The window's generators read boxes that start out of step with their sliders, which a slider's
    // move overwrites: each slider is swept on the window as it opens.
    bool freshForEachSlider;
    bool routedByHand;
};

struct SliderSweep : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        // The wireframe top view keeps the redraws cheap.
        form<ViewOptionsWindow>().Option5->setValue(true);
    }
};

// Each slider goes back to its start after its two ends; the model carries on from slider to slider.
TEST_F(SliderSweep, EveryPositionOfEverySliderLeavesTheModelSound) {
    const Step none = [](Form&) {};
    auto formulas = [](Form& f) -> ProfileFormulasWindow& { return static_cast<ProfileFormulasWindow&>(f); };
    auto mesh = [](Form& f) -> CreateMeshWindow& { return static_cast<CreateMeshWindow&>(f); };
    auto extrude = [](Form& f) -> ExtrudeWindow& { return static_cast<ExtrudeWindow&>(f); };
    const std::vector<SweptWindow> windows = {
        {"Profile Formulas",
         fresh<ProfileFormulasWindow>,
         [](Form& f) -> QWidget& { return f; },
         {none},
         {[=](Form& f) { formulas(f).Option1->setValue(true); },
          [=](Form& f) { formulas(f).Option2->setValue(true); },
          [=](Form& f) { formulas(f).Option3->setValue(true); }},
         true,
         false},
        {"Create Mesh",
         fresh<CreateMeshWindow>,
         [](Form& f) -> QWidget& { return f; },
         {[=](Form& f) { mesh(f).HScroll16->setValue(1); }},
         {[=](Form& f) { mesh(f).Check3->setValue(1); }},
         false,
         false},
        {"extrude",
         fresh<ExtrudeWindow>,
         [](Form& f) -> QWidget& { return f; },
         {[=](Form& f) { extrude(f).HScroll53->setValue(0); },
          [=](Form& f) { extrude(f).HScroll53->setValue(1); }},
         {[=](Form& f) { extrude(f).Check1->setValue(1); }},
         false,
         false},
        // Face Routing stores any point of the store as a corner, also beyond the part's count: a
        // face is routed before its points are laid.
        {"Face Routing",
         fresh<FaceBuilderWindow>,
         [](Form& f) -> QWidget& { return *static_cast<FaceBuilderWindow&>(f).Frame4; },
         {none},
         {none},
         false,
         true},
    };
    for (const SweptWindow& w : windows) {
        SCOPED_TRACE(w.name);
        Form& first = w.open();
        const std::vector<QString> names = sliderNames(first, w.scope(first), w.pages);
        ASSERT_GE(names.size(), 5u);
        for (const Step& autoOn : w.autos) {
            for (const QString& name : names) {
                Form& window = w.freshForEachSlider ? w.open() : first;
                ScrollBar* s = w.scope(window).findChild<ScrollBar*>(name);
                ASSERT_NE(s, nullptr) << name.toStdString();
                const int start = s->Value();
                // The ends are read at each move: other sliders move them (the Section selector
                // follows the section count).
                const std::pair<const char*, std::function<int()>> moves[] = {
                    {"minimum", [s] { return s->Min(); }},
                    {"maximum", [s] { return s->Max(); }},
                    {"start", [s, start] { return static_cast<int>(s->nearestInRange(start)); }}};
                for (const auto& [end, at] : moves) {
                    autoOn(window);
                    const int value = at();
                    runCommand([s, value] { s->setValue(value); });
                    const std::string fault = firstFault(w.routedByHand);
                    ASSERT_EQ(fault, "") << name.toStdString() << " at its " << end << " " << value;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vxtest

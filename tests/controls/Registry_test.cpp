#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

#include "controls/Controls.h"
#include "controls/Form.h"

using namespace vx;

namespace {

int g_loads = 0;

class TestFormB;

class TestFormA : public Form {
public:
    static constexpr const char* Name = "TestFormA";
    TestFormA() : Form(Name, "A", true) { HScroll1 = new HScrollBar(this, "HScroll1", 0, 10, 3); }
    void load() override;
    HScrollBar* HScroll1;
    Form* seenDuringLoad = nullptr;
};

class TestFormB : public Form {
public:
    static constexpr const char* Name = "TestFormB";
    TestFormB() : Form(Name, "B", false) {}
    void load() override {
        // Refers back to A while A is still loading.
        aDuringLoad = &form<TestFormA>();
    }
    TestFormA* aDuringLoad = nullptr;
};

void TestFormA::load() {
    ++g_loads;
    HScroll1->setValue(5);
    seenDuringLoad = &form<TestFormB>();
}

}  // namespace

TEST(WindowRegistry, FirstReferenceCreatesAndLoadsOnce) {
    unloadForm<TestFormA>();
    unloadForm<TestFormB>();
    g_loads = 0;
    TestFormA& a = form<TestFormA>();
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(&form<TestFormA>(), &a);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(a.objectName(), "TestFormA");
    EXPECT_EQ(a.HScroll1->Value(), 5);
    // The re-entrant reference made during A's load found A itself.
    EXPECT_EQ(form<TestFormB>().aDuringLoad, &a);
}

TEST(WindowRegistry, ClosingDestroysSettingsAndTheNextReferenceStartsAfresh) {
    unloadForm<TestFormA>();  // whatever an earlier test left open
    g_loads = 0;
    form<TestFormA>().HScroll1->setValue(9);
    unloadForm<TestFormA>();
    EXPECT_FALSE(isOpen<TestFormA>());
    QApplication::processEvents();
    TestFormA& again = form<TestFormA>();
    EXPECT_EQ(g_loads, 2);
    EXPECT_EQ(again.HScroll1->Value(), 5);  // design value, then its load step
    unloadForm<TestFormB>();
    unloadForm<TestFormB>();  // closing a window that is not open does nothing
}

TEST(WindowRegistry, ChildWindowsArePlacedInTwipsInsideTheHost) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    windows().setMdiHost(&area);
    TestFormA& a = form<TestFormA>();
    a.move(4300, 150);
    a.showForm();
    EXPECT_EQ(a.frameWidget()->pos(), QPoint(4300 / 15, 10));
    EXPECT_EQ(a.Left(), 4300);
    EXPECT_TRUE(a.isShown());
    // The user closing the window unloads it.
    a.frameWidget()->close();
    EXPECT_FALSE(isOpen<TestFormA>());
    windows().setMdiHost(nullptr);
}

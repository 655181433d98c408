#include "app/ui/MainFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/ui/AboutBox.h"
#include "app/ui/MainMenu.h"
#include "app/ui/NotesWindow.h"
#include "core/Command.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/ui/DxfWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/TxtPartsWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/Store.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

MainFrame::MainFrame() : Form(Name, "Vextorin2 Trimo", false) {
    main_ = new QMainWindow(this);
    main_->setWindowFlags(Qt::Widget);  // a main window always starts as a window of its own
    main_->setObjectName("MDIForm1Main");
    area_ = new QMdiArea(main_);
    area_->setObjectName("MDIClient");
    area_->setBackground(palette().button());
    main_->setCentralWidget(area_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(main_);
    windows().setMdiHost(area_);
    registerWindowMaker<AboutBox>();
    registerWindowMaker<NotesWindow>();
    buildMainMenu(main_->menuBar());
    resize(1024, 768);
}

MainFrame::~MainFrame() {
    if (windows().mdiHost() == area_) windows().setMdiHost(nullptr);
}

QMenuBar* MainFrame::menuBar() const { return main_->menuBar(); }

namespace {

// The time the first redraws after start-up are given before the frame is settled.
constexpr int SettleMilliseconds = 100;

// The start-up's passing allocations (layouts, pictures drawn once, first redraws) go back to the
// system.
void HandBackStartUpMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void MainFrame::load() {
    // The frame is on the screen at once; its start-up (the tool windows, OpenGL, the first redraws)
    // runs right after, in the same pass, and no user event is handled before it is done.
    showOnScreenNow();
    StartMainFrame(*this);
    HandBackStartUpMemory();
    // Once the first redraws that start-up left pending are done, the frame is drawn whole once: the
    // toolkit then keeps no copy of a last partly repainted region until the next paint, only the
    // frame's own picture. What those redraws passed through goes back too.
    QTimer::singleShot(SettleMilliseconds, this, [this] {
        runCommand([this] {
            repaint();
            HandBackStartUpMemory();
        });
    });
}


void MainFrame::showOnScreenNow() {
    // The view window brings an OpenGL widget into the frame after it is shown; a hidden one from the
    // start makes the frame's window an OpenGL-composed one at once, as it must be then.
    if (!findChild<QOpenGLWidget*>(QStringLiteral("GlComposition"))) {
        auto* composition = new QOpenGLWidget(this);
        composition->setObjectName(QStringLiteral("GlComposition"));
        composition->hide();
    }
    showMaximized();
    raise();
    activateWindow();
    // The window system maps the frame and asks for its first paint; user input waits.
    QElapsedTimer waited;
    waited.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
}

void MainFrame::unload() {
    // Unload: close every window of the exit list (this frame is already off the list of open
    // windows, so reaching its own name does nothing).
    for (const QString& name : ExitWindowList()) windows().unload(name);
    // Terminate: the same list once more; nothing is left open by now.
    for (const QString& name : ExitWindowList()) windows().unload(name);
    windows().setMdiHost(nullptr);
    // No window remains: the program ends.
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------------------------

namespace {

template <class T>
void place(int left, int top) {
    form<T>().move(left, top);
}

void writeCapacityLimits() {
    // Preset parts.
    form<PresetPartsWindow>().HScroll1->setMax(1);

    // Precise Edit.
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    for (HScrollBar* s : {pe.HScroll2, pe.HScroll1, pe.HScroll5}) s->setMax(36);
    pe.HScroll11->setMax(1);
    pe.HScroll20->setMax(7700);
    pe.HScroll20->setLargeChange(36);
    pe.HScroll25->setMax(7700);
    {
        const int points = program().store.header(form<ViewOptionsWindow>().CurrentPart()).maxpoints;
        pe.HScroll25->setMax(points);
        pe.HScroll25->setValue(points);
    }
    pe.HScroll25->setLargeChange(36);

    // View Options.
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll3->setMax(36);
    vo.HScroll6->setMax(36);
    vo.HScroll4->setMax(1);
    vo.HScroll5->setMax(7700);
    vo.HScroll5->setValue(7700);
    vo.HScroll7->setMax(7700);
    vo.HScroll7->setMax(1);
    vo.HScroll7->setValue(1);

    // DXF window.
    form<DxfWindow>().HScroll6->setMax(1);

    // Extrude.
    ExtrudeWindow& ex = form<ExtrudeWindow>();
    for (HScrollBar* s :
         {ex.HScroll4, ex.HScroll35, ex.HScroll24, ex.HScroll16, ex.HScroll28, ex.HScroll25, ex.HScroll27,
          ex.HScroll26, ex.HScroll56, ex.HScroll54, ex.HScroll55, ex.HScroll47, ex.HScroll52, ex.HScroll50})
        s->setMax(36);
    ex.HScroll2->setMax(1);

    // Edit Profile.
    EditProfileWindow& ep = form<EditProfileWindow>();
    for (HScrollBar* s : {ep.HScroll25, ep.HScroll29, ep.HScroll22, ep.HScroll24, ep.HScroll23, ep.HScroll3,
                          ep.HScroll18, ep.HScroll27, ep.HScroll14, ep.HScroll13, ep.HScroll10, ep.HScroll9,
                          ep.HScroll11, ep.HScroll7, ep.HScroll8})
        s->setMax(36);
    ep.HScroll22->setValue(0);
    ep.HScroll24->setValue(36);
    ep.HScroll3->setValue(0);

    // Profile Formulas.
    ProfileFormulasWindow& pf = form<ProfileFormulasWindow>();
    for (HScrollBar* s : {pf.HScroll27, pf.HScroll24, pf.HScroll23, pf.HScroll25}) s->setMax(36);

    // More Edit of Profile.
    MoreProfileEditWindow& me = form<MoreProfileEditWindow>();
    for (HScrollBar* s : {me.HScroll3, me.HScroll25, me.HScroll24, me.HScroll23, me.HScroll4, me.HScroll13,
                          me.HScroll12, me.HScroll2, me.HScroll1})
        s->setMax(36);
    me.HScroll14->setMax(1);

    // Face builder.
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    for (HScrollBar* s : {ff.HScroll3, ff.HScroll1, ff.HScroll2, ff.HScroll11, ff.HScroll5, ff.HScroll6,
                          ff.HScroll7, ff.HScroll9, ff.HScroll8})
        s->setMax(36);
    ff.HScroll4->setMax(35);

    // Revolve.
    RevolveWindow& rv = form<RevolveWindow>();
    for (HScrollBar* s : {rv.HScroll47, rv.HScroll48, rv.HScroll3, rv.HScroll6, rv.HScroll22, rv.HScroll9,
                          rv.HScroll11, rv.HScroll10})
        s->setMax(36);
    rv.HScroll21->setMax(1);
    rv.HScroll10->setValue(31);

    // Special Effects.
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    for (HScrollBar* s : {se.HScroll13, se.HScroll14, se.HScroll23, se.HScroll22}) s->setMax(36);
    for (HScrollBar* s : {se.HScroll26, se.HScroll31, se.HScroll5, se.HScroll4, se.HScroll6}) s->setMax(1);

    // Gray Levels Edit.
    form<GrayLevelsWindow>().HScroll3->setMax(36);

    // Edit Geometry.
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    eg.HScroll3->setMax(36);
    eg.HScroll8->setMax(36);
    eg.HScroll1->setMax(1);
    eg.HScroll7->setMax(40);
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(vo.HScroll5->Max());

    // Mesh window.
    CreateMeshWindow& mw = form<CreateMeshWindow>();
    for (HScrollBar* s : {mw.HScroll10, mw.HScroll11, mw.HScroll36, mw.HScroll27, mw.HScroll32, mw.HScroll35,
                          mw.HScroll30, mw.HScroll34, mw.HScroll12, mw.HScroll13})
        s->setMax(36);
    mw.HScroll1->setMax(1);

    // Part library windows and Materials.
    form<ObjPartsWindow>().HScroll2->setMax(1);
    form<TxtPartsWindow>().HScroll2->setMax(1);
    form<MaterialsWindow>().HScroll1->setMax(40);
}

}  // namespace

void StartMainFrame(MainFrame& frame) {
    Program& prog = program();
    ModelStore& store = prog.store;

    // 1. The preset part window (its load reads the preset list).
    form<PresetPartsWindow>().HScroll1->setMax(1);
    // 2.
    prog.triangulationStart = 1;
    // 3. The gray swatches (the window's own load sets the same colours first).
    form<GrayLevelsWindow>().SetGraySwatches();
    // 4.
    applyProfileGridDefaults(store);
    // 5. The help text into the notes window.
    form<NotesWindow>().LoadHelpText();
    // 6.
    applyPartSlotNames(store);
    // 7. Material colours from the generator, which nothing has seeded or drawn from yet.
    applyMaterialDefaults(store, prog.rng);
    // 8. Place the tool windows (creating each one runs its load step).
    place<GrayPlasmaWindow>(10, 0);
    place<GrayLevelsWindow>(10, 0);
    place<MaterialsWindow>(0, 10);
    place<FaceBuilderWindow>(0, 10);
    place<FaceInfoWindow>(10, 0);
    place<SpecialEffectsWindow>(10, 0);
    place<PreciseEditWindow>(10, 0);
    place<EditGeometryWindow>(10, 0);
    place<CreateMeshWindow>(10, 0);
    place<RevolveWindow>(10, 0);
    place<ExtrudeWindow>(10, 0);
    place<ProfileFormulasWindow>(0, 10);
    place<MoreProfileEditWindow>(0, 10);
    place<EditProfileWindow>(10, 0);
    place<ViewOptionsWindow>(10, 0);
    // 9.
    frame.setCaption("Vextorin2 Trimo v2.14");
    // 10.
    writeCapacityLimits();
    // 11.
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.Label3->setCaption(PartCountsText(store, vo.CurrentPart()));
    // 12.
    prog.shaded.offset[0] = -500;
    prog.shaded.offset[1] = -800;
    prog.shaded.offset[2] = -100;
    prog.shaded.angles[0] = 245;
    prog.shaded.angles[1] = 0;
    prog.shaded.angles[2] = 45;
    // 13.
    prog.meshPointCounter = 1;
    prog.profileDrawCounter = 0;
    applyPartDefaults(store, 0);
    applyPartDefaults(store, 1);
    // 14. The view window and View Options shown, View Options in front.
    ViewWindow& view = form<ViewWindow>();
    view.move(4300, 0);
    view.showForm();
    form<RevolveWindow>().setLeft(0);
    vo.move(0, 10);
    vo.showForm();
    // 15. OpenGL, once per run, then a redraw.
    PrepareShadedContext();
    // 16. One step of the horizontal pan, whose handler redraws again.
    view.HScroll1->setValue(view.HScroll1->Value() + 1);
}

const std::vector<QString>& ExitWindowList() {
    static const std::vector<QString> names = {
        "convert",         "editbyface",      "Form12",          "Form14",          "Form15",   "Form31",
        "Form36",          "Form45",          "Form47",          "Form5",           "Form51",   "Form55",
        "Formulas",        "Formulas2frm",    "Formulas3frm",    "freeface",        "frmAbout", "frmAddNoise",
        "frmCustomFilter", "frmPerlinNoise",  "frmsaveprof",     "helpme",          "material", "MDIForm1",
        "Plasma",          "Plasmathree",     "revolveprof",     "shapes",          "shapes2",  "Dialog",
        "specialeffects1", "Specialeffects3", "specialeffects5", "specialeffects6", "texture",  "unfold",
        "uvimportexport"};
    return names;
}

void UnloadAllWindows() {
    for (const QString& name : ExitWindowList()) windows().unload(name);
}

MainFrame& OpenMainFrame() {
    MainFrame& frame = form<MainFrame>();
    frame.showMaximized();
    frame.raise();
    frame.activateWindow();
    return frame;
}

}  // namespace vx

// The project window's and the profile window's file commands and the quick save, driven through
// their buttons: what a load brings the other windows to, in which order, the section count handed to
// the revolve window, and the files and cancels that change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/MaterialSettingsBlock.h"
#include "files/ModelFiles.h"
#include "files/ProfileSection.h"
#include "files/ProjectFile.h"
#include "files/Reports.h"
#include "files/TextureUvFile.h"
#include "files/ui/ProfileFilesWindow.h"
#include "files/ui/ProjectFilesWindow.h"
#include "files/ui/QuickSave.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "model/ui/Refresh.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

// Part `slot` with every field its own value (fillPart) and corners that name its own points.
void layPart(ModelStore& s, int slot, int faces, int points, int salt) {
    // Fills the fields first and then replaces the corners, since the other order would lose them.
    fillPart(s, slot, faces, points, salt);
    for (int f = 1; f <= faces; ++f) {
        FaceRecord& r = s.face(slot, f);
        // The corners wrap around the point list: with 4 points, face 4 gets 1 + 3 % 4 = 4, 1 + 4
        // % 4 = 1 and 1 + 5 % 4 = 2. A part with faces needs at least 3 points for three different
        // corners, and 0 points would divide by zero.
        r.corner1pt = 1 + (f - 1) % points;
        r.corner2pt = 1 + f % points;
        r.corner3pt = 1 + (f + 1) % points;
    }
}

// What a load brings into a part and the refresh after it leaves alone (the face display refreshes
// the corner copies, Edit Geometry's autopick the point selection): counts, point positions and
// texture coordinates, face corners, groups and on flags.
std::vector<double> partOf(const ModelStore& s, int slot) {
    const PartHeader& h = s.header(slot);
    // The counts stand in front, so two parts of different size cannot compare equal.
    std::vector<double> v = {double(h.maxfaces), double(h.minfaces), double(h.maxpoints),
                             double(h.minpoints)};
    // Records are numbered from 1 and the count itself is included.
    for (int i = 1; i <= h.maxpoints; ++i) {
        const PointRecord& p = s.point(slot, i);
        v.insert(v.end(), {p.X, p.Y, p.Z, p.U, p.V});
    }
    for (int f = 1; f <= h.maxfaces; ++f) {
        const FaceRecord& r = s.face(slot, f);
        v.insert(v.end(), {double(r.corner1pt), double(r.corner2pt), double(r.corner3pt), double(r.group),
                           double(r.OnFlag)});
    }
    return v;
}

// The profiles and materials as a project file holds them.
std::string profilesAndMaterials(const ModelStore& s) {
    // Comparing the written text covers the names as well as the numbers, at the precision the
    // file format keeps.
    TextWriter out;
    ProfileSection::write(s, out);
    MaterialSection::write(s, out, MaterialNames::Written);
    return out.str();
}

// A model to write into files: start values, parts 0 and 1 laid out.
std::unique_ptr<ModelStore> fileModel(int faces0, int points0, int faces1, int points1) {
    // The caller owns the store, which is separate from the one the windows show. Salts 0 and 1
    // give the two parts different values, so a load that swapped them would be noticed.
    auto s = std::make_unique<ModelStore>();
    Random rng;
    applyModelDefaults(*s, rng);
    layPart(*s, 0, faces0, points0, 0);
    layPart(*s, 1, faces1, points1, 1);
    return s;
}

// Drives the real windows against a fake file dialog and a fake message box. Its members are
// public because the lambdas in the save table call choose through a reference to the fixture.
class ModelFileCommands : public ModelWindowFixture {
public:
    void SetUp() override {
        ModelWindowFixture::SetUp();
        dir = makeTempDir("modelfiles");
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string fileText(const std::string& name) const {
        return contentsOf(QString::fromStdString(name)).toStdString();
    }
    // Chooses `name` in the next file dialog and presses the button.
    void choose(CommandButton* button, const std::string& name) {
        // The fake dialog takes its answers from this list. A press without an answer waiting acts
        // as a cancel, which the cancel tests depend on.
        fake.files.answers.push_back(name);
        button->press();
    }
    // Uses its own message sink, so preparing a file leaves nothing in the messages a test checks.
    // A failed ASSERT here ends this helper but not the test that called it.
    static void saveProject(const ModelStore& s, const std::string& name) {
        FakeMessages quiet;
        ASSERT_EQ(SaveProjectFile(s, name, quiet), FileOutcome::Done);
    }
    // Records each change handler of `bar` that runs, as "name value", before running it.
    void watch(ScrollBar* bar, const std::string& name) {
        // Wraps the handler that is already there. The entry is added before the inner handler
        // runs, so when one slider moves another, the outer change is listed first. Watching the
        // same bar twice would record each change twice.
        Handler inner = bar->onChange;
        bar->onChange = [this, bar, name, inner] {
            seen.push_back(name + " " + std::to_string(bar->Value()));
            if (inner) inner();
        };
    }
    // Call it after the sliders have been set up, because moves made from then on are recorded
    // too. It also opens the windows it names.
    void watchSelectors() {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        watch(vo.HScroll7, "face range start");
        watch(vo.HScroll5, "face range end");
        watch(form<FaceInfoWindow>().VScroll1, "point info");
        watch(form<FaceInfoWindow>().VScroll2, "face info");
        watch(form<EditGeometryWindow>().HScroll5, "edit faces start");
        watch(form<EditGeometryWindow>().HScroll4, "edit faces end");
        watch(form<PreciseEditWindow>().HScroll20, "point range start");
        watch(form<PreciseEditWindow>().HScroll25, "point range end");
        watch(form<RevolveWindow>().HScroll10, "sections");
    }
    // Every value the selectors of the other windows show.
    static std::vector<int> selectorValues() {
        // The first call opens the windows, so tests make it before they read the redraw count.
        // The casts give the list a single element type, which a braced list in a range-for needs.
        std::vector<int> v;
        for (ScrollBar* b : {static_cast<ScrollBar*>(form<ViewOptionsWindow>().HScroll7),
                             static_cast<ScrollBar*>(form<ViewOptionsWindow>().HScroll5),
                             static_cast<ScrollBar*>(form<FaceInfoWindow>().VScroll1),
                             static_cast<ScrollBar*>(form<FaceInfoWindow>().VScroll2),
                             static_cast<ScrollBar*>(form<EditGeometryWindow>().HScroll5),
                             static_cast<ScrollBar*>(form<EditGeometryWindow>().HScroll4),
                             static_cast<ScrollBar*>(form<PreciseEditWindow>().HScroll25),
                             static_cast<ScrollBar*>(form<RevolveWindow>().HScroll10)}) {
            // The limits are recorded along with the value, since a load can change a maximum and
            // leave the value as it was.
            v.push_back(b->Min());
            v.push_back(b->Max());
            v.push_back(b->Value());
        }
        return v;
    }
    // Part 1 current with 4 faces and 5 points, the selectors following it and then moved off the
    // values a load sets, so that every handler a load reaches runs.
    void partOneCurrentAndSelectorsMoved() {
        // The part is laid out before it becomes current, so the refresh that follows sees its 4
        // faces and 5 points.
        layPart(store(), 1, 4, 5, 2);
        form<ViewOptionsWindow>().HScroll4->setValue(1);
        RefreshPartCounters();
        // 2 is a value that neither Open Project nor the quick get sets here. A slider already
        // standing at its target would not run its handler, and its step would be missing from the
        // recorded order.
        form<FaceInfoWindow>().VScroll1->setValue(2);
        form<FaceInfoWindow>().VScroll2->setValue(2);
    }

    std::string dir;
    std::vector<std::string> seen;
};

}  // namespace

// The order of the recorded changes is part of what is tested: the face range comes first, then
// the face info sliders, the edit range and the point range.
TEST_F(ModelFileCommands, OpenProjectBringsEverySelectorToTheCurrentPartInItsOrder) {
    // The two parts differ in both counts, 3 faces and 4 points against 6 and 8, so selectors that
    // followed part 0 instead of the current part 1 would show the wrong limits.
    auto file = fileModel(3, 4, 6, 8);
    saveProject(*file, path("model.prj"));
    partOneCurrentAndSelectorsMoved();
    // Starts after the set-up moves, so the list holds the changes of the load alone.
    watchSelectors();
    const long redraws = RedrawCount();

    // The range starts and the section slider are watched as well but are absent from the expected
    // list, so a load that runs one of their handlers fails the test.
    choose(form<ProjectFilesWindow>().Command15, path("model.prj"));

    // Maxima are raised before values are set: part 1's 6 faces lie beyond the 4 the sliders had.
    EXPECT_EQ(seen, (std::vector<std::string>{"face range end 6", "point info 0", "face info 1",
                                              "edit faces end 6", "point range end 8"}));
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_EQ(vo.HScroll7->Max(), 6);
    EXPECT_EQ(vo.HScroll5->Max(), 6);
    EXPECT_EQ(vo.HScroll5->Value(), 6);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.VScroll1->Max(), 8);
    // Open Project leaves the point info slider at 0, whereas the quick get leaves it at 1; the
    // face info slider ends at 1 in both.
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    EXPECT_EQ(fe.Text9->Text(), "8");
    EXPECT_EQ(fe.VScroll2->Max(), 6);
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "6");
    EXPECT_EQ(form<EditGeometryWindow>().HScroll5->Max(), 6);
    EXPECT_EQ(form<EditGeometryWindow>().HScroll4->Value(), 6);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), 8);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 8);
    EXPECT_EQ(vo.Label3->Caption(), "faces 6 points 8");
    // At least one redraw is required; how many the load makes is left open.
    EXPECT_GT(RedrawCount(), redraws);
    EXPECT_EQ(form<ProjectFilesWindow>().ChosenPath(), path("model.prj"));
    EXPECT_EQ(partOf(store(), 0), partOf(*file, 0));
    EXPECT_EQ(partOf(store(), 1), partOf(*file, 1));
    EXPECT_EQ(profilesAndMaterials(store()), profilesAndMaterials(*file));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// The file is written by the project save, which shows that the quick get reads the same format.
// The path is fixed, so no dialog answer is needed.
TEST_F(ModelFileCommands, QuickGetReadsAProjectFileAndLeavesBothFaceInfoSlidersAt1) {
    auto file = fileModel(3, 4, 6, 8);
    saveProject(*file, QuickSavePath().toStdString());
    partOneCurrentAndSelectorsMoved();
    watchSelectors();

    QuickGetModel();

    EXPECT_EQ(seen, (std::vector<std::string>{"face range end 6", "point info 1", "face info 1",
                                              "edit faces end 6", "point range end 8"}));
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 1);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Value(), 1);
    EXPECT_EQ(partOf(store(), 0), partOf(*file, 0));
    EXPECT_EQ(partOf(store(), 1), partOf(*file, 1));
    EXPECT_EQ(profilesAndMaterials(store()), profilesAndMaterials(*file));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// An empty current part must not stop the refresh halfway. The point slider keeps a maximum of 1
// although there are no points, and the boxes and ranges that come after it must still show 0.
TEST_F(ModelFileCommands, QuickGetOfAPartWithoutPointsStillRefreshesEverySelector) {
    auto file = fileModel(3, 4, 6, 8);
    // Lowering the counts is enough to make the part empty, as the records beyond a count do not
    // belong to it.
    file->header(0).maxpoints = 0;
    file->header(0).maxfaces = 0;
    saveProject(*file, QuickSavePath().toStdString());
    QuickGetModel();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.VScroll1->Max(), 1);
    EXPECT_EQ(fe.VScroll1->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "0") << "the steps after the point selector ran";
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 0");
}

// The reverse direction: what the quick save writes, Open Project reads.
TEST_F(ModelFileCommands, AQuickSaveIsReadByOpenProject) {
    layPart(store(), 0, 5, 7, 3);
    layPart(store(), 1, 2, 3, 4);
    store().material(7).GroupName = "brass";
    store().profilePoint(4, 5).MoveY = 0.123456789;
    QuickSaveModel();
    ASSERT_TRUE(QFile::exists(QuickSavePath()));
    // The expected values are taken after the save and before the changes below, so they describe
    // what the file holds.
    const std::vector<double> part0 = partOf(store(), 0), part1 = partOf(store(), 1);
    const std::string rest = profilesAndMaterials(store());
    // One value is changed in each kind of data, a point, a face, a profile and a material, so a
    // load that skipped one of them would leave the changed value behind.
    store().point(0, 3).X = 99;
    store().face(1, 2).group = 40;
    store().profilePoint(4, 5).MoveY = 0;
    store().material(7).GroupName = "tin";

    choose(form<ProjectFilesWindow>().Command15, QuickSavePath().toStdString());
    EXPECT_EQ(partOf(store(), 0), part0);
    EXPECT_EQ(partOf(store(), 1), part1);
    EXPECT_EQ(profilesAndMaterials(store()), rest);
    EXPECT_EQ(store().material(7).GroupName, "brass");
    EXPECT_TRUE(fake.messages.shown.empty());
}

namespace {

// The three loads that hand a section count to the revolve window.
enum class Loader { OpenProject, QuickGet, OpenProfiles };

// A count read from a file and the two places it may end up in. They are listed apart because the
// slider can refuse a count that the model keeps.
struct SectionCase {
    const char* what;
    Loader loader;
    int16_t inFile;  // the current profile's PtsPerLayerMinus1 in the file
    bool autoRevolve;
    int slider;  // the section slider afterwards
    int grid;    // the current profile's PtsPerLayerMinus1 afterwards
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.what; }

class SectionHandOff : public ModelFileCommands, public ::testing::WithParamInterface<SectionCase> {};

// Matches no count in the case table, so a loader that showed the part's count instead of the
// profile's would give a wrong slider value.
constexpr int16_t kPartSectionsInFile = 20;

}  // namespace

// The slider follows the loaded count, but its change handler must not run, since the load has
// already stored the count and under Auto Revolve a change could start a revolve.
TEST_P(SectionHandOff, ShowsTheLoadedCountWithoutStoringOrRevolving) {
    const SectionCase& c = GetParam();
    RevolveWindow& rv = form<RevolveWindow>();
    // The cases that expect 31 afterwards mean "not moved", which holds only if the slider starts
    // there.
    ASSERT_EQ(rv.HScroll10->Value(), 31);
    const int profile = form<ViewOptionsWindow>().CurrentProfile();
    auto file = fileModel(2, 3, 2, 3);
    file->profileHeader(profile).PtsPerLayerMinus1 = c.inFile;
    file->header(0).PtsPerLayerMinus1 = kPartSectionsInFile;
    // A profile set carries no part data, so after that load the part must still have this value.
    const int16_t partBefore = store().header(0).PtsPerLayerMinus1;
    // The file is written before the watching starts, in the format that the loader under test
    // reads.
    switch (c.loader) {
        case Loader::OpenProject:
            saveProject(*file, path("s.prj"));
            break;
        case Loader::QuickGet:
            saveProject(*file, QuickSavePath().toStdString());
            break;
        case Loader::OpenProfiles: {
            FakeMessages quiet;
            ASSERT_EQ(SaveProfileSetFile(*file, path("s.txt"), quiet), FileOutcome::Done);
            break;
        }
    }
    rv.Option2->setValue(c.autoRevolve);
    int revolves = 0;
    // Replaces the button's action with a counter, so an automatic revolve would be counted
    // without being carried out.
    rv.Command15->onClick = [&revolves] { ++revolves; };
    // A marker text: if it is still there afterwards, the boxes were not refreshed.
    rv.Text8->setText("before");
    watch(rv.HScroll10, "sections");

    switch (c.loader) {
        case Loader::OpenProject:
            choose(form<ProjectFilesWindow>().Command15, path("s.prj"));
            break;
        case Loader::QuickGet:
            QuickGetModel();
            break;
        case Loader::OpenProfiles:
            choose(form<ProfileFilesWindow>().Command2, path("s.txt"));
            break;
    }

    ASSERT_TRUE(fake.messages.shown.empty());
    // The slider can show a new value here although no change was recorded, so the load has to
    // bring the dependent boxes and sliders up to date itself.
    EXPECT_TRUE(seen.empty()) << "the section handler never runs";
    EXPECT_EQ(revolves, 0);
    EXPECT_EQ(rv.HScroll10->Value(), c.slider);
    if (c.slider != 31) {
        EXPECT_EQ(rv.Text8->Text(), std::to_string(c.slider));
        // With 12 sections the angle box shows 360 / 12 = 30 and the face builder's slider stands
        // at 12 - 2 = 10. A count of 4 gives 90 and 2.
        EXPECT_EQ(rv.Text9->Text(), NumberText(360.0 / c.slider));
        EXPECT_EQ(rv.HScroll9->Value(), c.slider);
        EXPECT_EQ(form<FaceBuilderWindow>().HScroll2->Value(), c.slider - 2);
    } else {
        EXPECT_EQ(rv.Text8->Text(), "before");
    }
    // The count in the model is the one from the file, even where the slider refused it; only the
    // quick get of 3 ends at another number, 4.
    EXPECT_EQ(store().profileHeader(profile).PtsPerLayerMinus1, c.grid);
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1,
              c.loader == Loader::OpenProfiles ? partBefore : kPartSectionsInFile)
        << "the part keeps the value read";
}

// 31 equals the slider and moves nothing. 12 and 9 are shown as read, with Auto Revolve on or off.
// The quick get raises 3 to 4 in both places. 0 and 200 leave the slider at 31, while the model
// keeps them.
INSTANTIATE_TEST_SUITE_P(
    Loads, SectionHandOff,
    ::testing::Values(SectionCase{"project equal to the slider", Loader::OpenProject, 31, false, 31, 31},
                      SectionCase{"project with another count", Loader::OpenProject, 12, false, 12, 12},
                      SectionCase{"project under Auto Revolve", Loader::OpenProject, 12, true, 12, 12},
                      SectionCase{"profile set under Auto Revolve", Loader::OpenProfiles, 12, true, 12, 12},
                      SectionCase{"Q get with 3", Loader::QuickGet, 3, false, 4, 4},
                      SectionCase{"Q get under Auto Revolve", Loader::QuickGet, 9, true, 9, 9},
                      SectionCase{"project with 0", Loader::OpenProject, 0, false, 31, 0},
                      SectionCase{"project with 200", Loader::OpenProject, 200, false, 31, 200},
                      SectionCase{"Q get with 200", Loader::QuickGet, 200, false, 31, 200}),
    PrintedName());

namespace {

// A command that opens a file dialog, with the request it must make.
struct DialogCase {
    const char* what;
    // A function and not the button itself: the table is built before the test runs, when no
    // window has been opened yet.
    CommandButton* (*button)();
    const char* title;
    const char* folder;
    const char* filter;
    const char* offered;  // the name the dialog offers, whatever it held ("last.prj" or "last.txt")
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.what; }

class CancelledDialog : public ModelFileCommands, public ::testing::WithParamInterface<DialogCase> {};

}  // namespace

// Compares the numbers of the model, the selectors, the redraw count and the name boxes across a
// cancel, and checks the dialog request on the way.
TEST_P(CancelledDialog, ChangesNothingShowsNothingAndDoesNotRedraw) {
    const DialogCase& c = GetParam();
    CommandButton* button = c.button();  // creates the window first
    // Names left from an earlier choice. The request must offer the value in the table instead, so
    // both dialogs have to be reset before they open.
    form<ProjectFilesWindow>().CommonDialog1.FileName = "last.prj";
    form<ProfileFilesWindow>().CommonDialog1.FileName = "last.txt";
    const std::string text1 = form<ProjectFilesWindow>().Text1->Text();
    const std::vector<int> selectors = selectorValues();  // (opens the windows first)
    const std::vector<double> model = everyNumber(store());
    const long redraws = RedrawCount();

    // No answer has been queued, so the dialog reports a cancel.
    button->press();

    // Exactly one dialog may open; the index below also needs at least one request.
    ASSERT_EQ(fake.files.requests.size(), 1u);
    const FileDialogRequest& r = fake.files.requests[0];
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.startFolder, ProgramPath(c.folder).toStdString());
    EXPECT_EQ(r.filter, c.filter);
    EXPECT_EQ(r.defaultName, c.offered);
    EXPECT_EQ(everyNumber(store()), model);
    EXPECT_EQ(selectorValues(), selectors);
    EXPECT_EQ(RedrawCount(), redraws);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(form<ProjectFilesWindow>().Text1->Text(), text1);
    // This box starts empty and takes a path once one is chosen, so a cancel leaves it empty.
    EXPECT_EQ(form<ProfileFilesWindow>().Text1->Text(), "");
}

// The save and report commands offer their pattern as the name, such as "*.prj", and the open
// commands offer an empty one. The texts are compared exactly, spacing included, so a change to a
// dialog title has to be made here too.
INSTANTIATE_TEST_SUITE_P(
    Commands, CancelledDialog,
    ::testing::Values(
        DialogCase{"save project", [] { return form<ProjectFilesWindow>().Command14; },
                   "Save project (.prj file)", "projects", "All Files (*.prj)|*.prj", "*.prj"},
        DialogCase{"open project", [] { return form<ProjectFilesWindow>().Command15; },
                   "Open Project (.prj file)", "projects", "All Files (*.prj)|*.prj", ""},
        DialogCase{"save textures", [] { return form<ProjectFilesWindow>().Command9; },
                   "Save texture file (.tex file)", "textures", "All Files (*.tex)|*.tex", "*.tex"},
        DialogCase{"open textures", [] { return form<ProjectFilesWindow>().Command11; },
                   "Open texture file (.tex file)", "textures", "All Files (*.tex)|*.tex", ""},
        DialogCase{"save profiles", [] { return form<ProfileFilesWindow>().Command1; },
                   "Save profiles (.txt file)", "profiles", "All Files (*.txt)|*.txt", "*.txt"},
        DialogCase{"open profiles", [] { return form<ProfileFilesWindow>().Command2; },
                   "Open Profiles (.txt file)", "profiles", "All Files (*.txt)|*.txt", ""},
        DialogCase{"face report of all parts", [] { return form<ProjectFilesWindow>().Command12; },
                   "Export Obj info --All Part#'s(.txt file)", "objinfo", "All Files (*.txt)|*.txt", "*.txt"},
        DialogCase{"face report of the current part", [] { return form<ProjectFilesWindow>().Command13; },
                   "Export Obj info --Single Part#-- (.txt file)", "objinfo", "All Files (*.txt)|*.txt",
                   "*.txt"},
        DialogCase{"profile report", [] { return form<ProfileFilesWindow>().Command4; },
                   "Export profile info (.txt file)", "profinfo", "All Files (*.txt)|*.txt", "*.txt"},
        DialogCase{"parametric profile report", [] { return form<ProfileFilesWindow>().Command3; },
                   "Export profile info (.txt file)", "profinfo", "All Files (*.txt)|*.txt", "*.txt"}),
    PrintedName());

namespace {

// The four formats that can be read back; the quick save is listed apart from the project because
// it has its own fixed path and its own commands.
enum class FileKind { Project, QuickSave, ProfileSet, Texture };
// What is wrong with the file: its last line cut off, a first count beyond the store's capacity, no
// file at all, or a folder in its place.
enum class Damage { CutShort, OverCapacity, Missing, Folder };

// Pairs a format with a kind of damage. The table does not hold each combination.
struct RefusedCase {
    const char* what;
    FileKind kind;
    Damage damage;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

// Adds the writing and loading of each format, so that one test body serves them all.
class RefusedFile : public ModelFileCommands, public ::testing::WithParamInterface<RefusedCase> {
public:
    // Writes the whole file of `kind` from `model` and returns its name.
    std::string writeWhole(FileKind kind, const ModelStore& model) const {
        FakeMessages quiet;
        std::string name;
        // Starts as Failed, so a kind without a branch would be reported by the check below.
        FileOutcome saved = FileOutcome::Failed;
        switch (kind) {
            case FileKind::Project:
                name = path("bad.prj");
                saved = SaveProjectFile(model, name, quiet);
                break;
            case FileKind::QuickSave:
                name = QuickSavePath().toStdString();
                saved = SaveQuickSave(model, quiet);
                break;
            case FileKind::ProfileSet:
                name = path("bad.txt");
                saved = SaveProfileSetFile(model, name, quiet);
                break;
            case FileKind::Texture:
                name = path("bad.tex");
                saved = SaveTextureUvFile(model, name, quiet);
                break;
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(saved, FileOutcome::Done);
        return name;
    }
    // The quick get reads its fixed path and ignores the name; the other kinds answer the dialog
    // with it.
    void load(FileKind kind, const std::string& name) {
        switch (kind) {
            case FileKind::Project:
                choose(form<ProjectFilesWindow>().Command15, name);
                break;
            case FileKind::QuickSave:
                QuickGetModel();
                break;
            case FileKind::ProfileSet:
                choose(form<ProfileFilesWindow>().Command2, name);
                break;
            case FileKind::Texture:
                choose(form<ProjectFilesWindow>().Command11, name);
                break;
        }
    }
};

}  // namespace

// A whole file is written and then damaged, so the damage is the sole reason for the refusal. The
// model, selectors, counts and redraws are compared before and after.
TEST_P(RefusedFile, ChangesNothingAndShowsOneMessage) {
    const RefusedCase& c = GetParam();
    auto file = fileModel(3, 4, 5, 6);
    // Gives the profiles other values than the start model has, so a profile set that was partly
    // read would show.
    fillProfiles(*file, 1);
    // Without texture counts the texture file would have no records after its counts, and cutting
    // off its last line would remove a count instead of data.
    file->header(0).UvCount = 4;
    file->header(1).UvFaceCount = 2;
    const std::string name = writeWhole(c.kind, *file);
    const QString qname = QString::fromStdString(name);
    std::vector<std::string> lines = linesOf(fileText(name));
    // Leaves at least one line after the cut, so the case does not turn into an empty file.
    ASSERT_GT(lines.size(), 1u);
    std::string reason;
    switch (c.damage) {
        case Damage::CutShort:
            // Takes away the whole last line, so the reader runs out of text where it still
            // expects values.
            lines.pop_back();
            writeRaw(qname, QByteArray::fromStdString(joinLines(lines, 0, lines.size())));
            reason = "the file ends at line ";
            break;
        case Damage::OverCapacity:
            // The first item of a project and of a texture file is a count of a part's table.
            lines[0] = c.kind == FileKind::Texture ? " 23001 " : "23001 1";
            writeRaw(qname, QByteArray::fromStdString(joinLines(lines, 0, lines.size())));
            // The reason stays empty here, which asks the check at the end for the too-large
            // message.
            break;
        case Damage::Missing:
            ASSERT_TRUE(QFile::remove(qname));
            reason = "file not found";
            break;
        case Damage::Folder:
            // The file has to go first, because a folder cannot be created under a name that a
            // file holds.
            ASSERT_TRUE(QFile::remove(qname));
            ASSERT_TRUE(QDir().mkpath(qname));
            reason = "it is a folder";
            break;
    }

    // Gives the current part 4 faces and 5 points, unlike the 5 and 6 in the file, so a load that
    // got through would change both the model and the sliders.
    partOneCurrentAndSelectorsMoved();
    // A current profile below 4 that "Q get" would raise after a complete read.
    store().profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PtsPerLayerMinus1 = 2;
    const std::vector<int> selectors = selectorValues();  // (opens the windows first)
    const std::vector<double> model = everyNumber(store());
    const std::string counts = form<ViewOptionsWindow>().Label3->Caption();
    // Read last, because opening the windows and moving the sliders can redraw.
    const long redraws = RedrawCount();

    load(c.kind, name);

    // The profile count of 2 is among these numbers, so raising it to 4 before the read has
    // succeeded would fail here.
    EXPECT_EQ(everyNumber(store()), model);
    EXPECT_EQ(selectorValues(), selectors) << "neither the selectors nor the section count move";
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), counts);
    EXPECT_EQ(RedrawCount(), redraws);
    // A null reason selects the too-large message; otherwise the given text must be in the
    // refusal.
    EXPECT_TRUE(showedRefusal(fake.messages, name, reason.empty() ? nullptr : reason.c_str()));
}

// The over-capacity cases cover the formats whose first line is the count of a part's table, so
// the profile set has none.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(RefusedCase{"project cut short", FileKind::Project, Damage::CutShort},
                      RefusedCase{"project over capacity", FileKind::Project, Damage::OverCapacity},
                      RefusedCase{"project that is a folder", FileKind::Project, Damage::Folder},
                      RefusedCase{"quick save cut short", FileKind::QuickSave, Damage::CutShort},
                      RefusedCase{"quick save over capacity", FileKind::QuickSave, Damage::OverCapacity},
                      RefusedCase{"no quick save", FileKind::QuickSave, Damage::Missing},
                      RefusedCase{"profile set cut short", FileKind::ProfileSet, Damage::CutShort},
                      RefusedCase{"missing profile set", FileKind::ProfileSet, Damage::Missing},
                      RefusedCase{"texture file cut short", FileKind::Texture, Damage::CutShort},
                      RefusedCase{"texture file over capacity", FileKind::Texture, Damage::OverCapacity}),
    PrintedName());

namespace {

// A command that writes a file, with what it does to the view when the write fails.
struct SaveFailureCase {
    const char* what;
    // Takes the fixture as an argument, since a plain function pointer cannot capture it.
    void (*save)(ModelFileCommands& t, const std::string& name);
    bool redraws;        // the project and profile-set saves redraw whatever the outcome
    bool quick = false;  // the quick save, whose name is fixed
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.what; }

class FailedSave : public ModelFileCommands, public ::testing::WithParamInterface<SaveFailureCase> {};

}  // namespace

// A save that cannot replace the file (here a folder stands where the file would go) keeps what was
// there, changes nothing and says so once.
TEST_P(FailedSave, KeepsWhatWasThereAndShowsTheWriteMessage) {
    const SaveFailureCase& c = GetParam();
    const std::string name = c.quick ? QuickSavePath().toStdString() : path("taken");
    // The folder gets a subfolder so that it is not empty. An empty folder could be removed to
    // make room for the file, while this one has to stay.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(name) + "/inside"));
    RedrawView();  // the view windows are open
    const std::vector<double> model = everyNumber(store());
    const long redraws = RedrawCount();

    c.save(*this, name);

    EXPECT_TRUE(QFileInfo(QString::fromStdString(name) + "/inside").isDir());
    EXPECT_EQ(everyNumber(store()), model);
    // The difference is exact: one redraw for the project and the profile set, none for the
    // others.
    EXPECT_EQ(RedrawCount() - redraws, c.redraws ? 1 : 0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // The start of the message is fixed; the reason behind it can depend on the system, so it is
    // printed on failure but not compared.
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not write " + name + ": ", 0), 0u)
        << fake.messages.shown[0].text;
}

// The quick save takes no name and ignores both arguments; its last value makes the test block the
// fixed path instead of "taken".
INSTANTIATE_TEST_SUITE_P(
    Commands, FailedSave,
    ::testing::Values(SaveFailureCase{"project",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProjectFilesWindow>().Command14, n);
                                      },
                                      true},
                      SaveFailureCase{"texture file",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProjectFilesWindow>().Command9, n);
                                      },
                                      false},
                      SaveFailureCase{"profile set",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProfileFilesWindow>().Command1, n);
                                      },
                                      true},
                      SaveFailureCase{"quick save",
                                      [](ModelFileCommands&, const std::string&) { QuickSaveModel(); }, false,
                                      true},
                      SaveFailureCase{"face report of all parts",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProjectFilesWindow>().Command12, n);
                                      },
                                      false},
                      SaveFailureCase{"face report of the current part",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProjectFilesWindow>().Command13, n);
                                      },
                                      false},
                      SaveFailureCase{"profile report",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProfileFilesWindow>().Command4, n);
                                      },
                                      false},
                      SaveFailureCase{"parametric profile report",
                                      [](ModelFileCommands& t, const std::string& n) {
                                          t.choose(form<ProfileFilesWindow>().Command3, n);
                                      },
                                      false}),
    PrintedName());

// Part 1 is current, yet part 0's coordinates and part 1's face corners both go into the file and
// come back. Each part has one kind of record and none of the other, so a mix-up between parts or
// tables changes the text.
TEST_F(ModelFileCommands, TextureFileOfBothPartsWhateverTheCurrentPart) {
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    store().header(0).UvCount = 1;
    store().header(0).UvFaceCount = 0;
    store().point(0, 1).U = 0.5;
    store().point(0, 1).V = 0.75;
    store().header(1).UvCount = 0;
    store().header(1).UvFaceCount = 1;
    store().face(1, 1).UvCorner1 = 3;
    store().face(1, 1).UvCorner2 = 2;
    store().face(1, 1).UvCorner3 = 1;
    selectorValues();  // (opens the windows first)
    const long redraws = RedrawCount();

    choose(form<ProjectFilesWindow>().Command9, path("both.tex"));
    // The four counts come first, each with a space on both sides, then the corners of part 1's
    // face, then the U and V of part 0's point.
    EXPECT_EQ(fileText(path("both.tex")), " 1 \r\n 0 \r\n 0 \r\n 1 \r\n3 2 1\r\n0.5 0.75\r\n");
    EXPECT_EQ(form<ProjectFilesWindow>().ChosenPath(), path("both.tex"));

    // One value of each part is spoiled, so the load has to restore both, the count included.
    store().point(0, 1).U = 9;
    store().header(1).UvFaceCount = 0;
    const std::vector<int> selectors = selectorValues();
    choose(form<ProjectFilesWindow>().Command11, path("both.tex"));
    EXPECT_EQ(store().point(0, 1).U, 0.5);
    EXPECT_EQ(store().header(1).UvFaceCount, 1);
    EXPECT_EQ(selectorValues(), selectors);
    EXPECT_EQ(RedrawCount(), redraws) << "neither command redraws";
    EXPECT_TRUE(fake.messages.shown.empty());
}

// A profile set file must hold the same lines as the profile part of a project, so one reader and
// writer can serve both.
TEST_F(ModelFileCommands, ProfileSetIsTheProfileSectionOfAProjectLineForLine) {
    fillProfiles(store(), 0);
    layPart(store(), 0, 3, 4, 0);
    layPart(store(), 1, 2, 5, 1);
    RedrawView();  // the view windows are open
    const long redraws = RedrawCount();
    choose(form<ProfileFilesWindow>().Command1, path("grid.txt"));
    choose(form<ProjectFilesWindow>().Command14, path("grid.prj"));
    // One redraw for each of the two saves.
    EXPECT_EQ(RedrawCount() - redraws, 2) << "each save redraws";
    EXPECT_EQ(form<ProfileFilesWindow>().Text1->Text(), path("grid.txt"));

    const std::vector<std::string> set = linesOf(fileText(path("grid.txt")));
    const std::vector<std::string> project = linesOf(fileText(path("grid.prj")));
    ASSERT_EQ(set.size(), static_cast<size_t>(ProfileSectionLines));
    // Lines before the profile section: 4, then four for each of the 3 + 2 faces, then 2, then one
    // for each of the 4 + 5 points, which makes 35. The section therefore starts at index 35, and
    // the formula has to change if the project format gains or loses a line before it.
    const size_t start = 4 + 4 * (3 + 2) + 2 + (4 + 5);
    EXPECT_EQ(std::vector<std::string>(project.begin() + start, project.begin() + start + set.size()), set);
}

// The reports replace the file chosen, change nothing and redraw nothing; the face reports leave the
// project window's file-name box alone, the profile reports put the chosen path into theirs.
TEST_F(ModelFileCommands, ReportsReplaceTheChosenFile) {
    // Makes part 1 current with 4 faces and 5 points; part 0 is laid out afterwards, so both parts
    // have something to report.
    partOneCurrentAndSelectorsMoved();
    layPart(store(), 0, 3, 4, 0);
    fillProfiles(store(), 0);
    // Point counts run through 0, 1, 2, 3, 4 and start again, so the profile reports meet empty
    // profiles as well as filled ones.
    for (int j = 0; j <= MaxProfileNumber; ++j)
        store().profileHeader(j).PointCount = static_cast<int16_t>(j % 5);
    RedrawView();  // the view windows are open
    const std::string text1 = form<ProjectFilesWindow>().Text1->Text();
    const std::vector<double> model = everyNumber(store());
    const long redraws = RedrawCount();
    // Pairs a button with the writer whose output its file must equal.
    struct Report {
        CommandButton* button;
        std::string file;
        std::function<void(TextWriter&)> write;
    };
    const std::vector<Report> reports = {
        {form<ProjectFilesWindow>().Command12, path("all.txt"),
         [this](TextWriter& o) { WriteObjInfoAllParts(store(), o); }},
        {form<ProjectFilesWindow>().Command13, path("part.txt"),
         [this](TextWriter& o) { WriteObjInfoPart(store(), 1, o); }},
        {form<ProfileFilesWindow>().Command4, path("prof.txt"),
         [this](TextWriter& o) { WriteProfileInfoReport(store(), o); }},
        {form<ProfileFilesWindow>().Command3, path("para.txt"),
         [this](TextWriter& o) { WriteParametricProfileReport(store(), o); }}};
    for (const Report& r : reports) {
        SCOPED_TRACE(r.file);
        // The older text must be gone afterwards, so a report that was appended to the file would
        // fail the comparison.
        writeRaw(QString::fromStdString(r.file), "an older file that is longer than nothing");
        choose(r.button, r.file);
        // The expected text is made after the press, which is valid because the reports leave the
        // model as it is; the comparison of numbers below confirms that.
        TextWriter expected;
        r.write(expected);
        EXPECT_EQ(fileText(r.file), expected.str());
    }
    EXPECT_NE(fileText(path("part.txt")).find("Part # 1-"), std::string::npos);
    EXPECT_EQ(fileText(path("part.txt")).find("Part # 0-"), std::string::npos) << "the current part alone";
    EXPECT_EQ(form<ProjectFilesWindow>().Text1->Text(), text1);
    // Both profile reports put their path here, and the parametric one ran last.
    EXPECT_EQ(form<ProfileFilesWindow>().Text1->Text(), path("para.txt"));
    EXPECT_EQ(everyNumber(store()), model);
    EXPECT_EQ(RedrawCount(), redraws);
    EXPECT_TRUE(fake.messages.shown.empty());

    // A cancel leaves the file there as it was.
    const std::string before = fileText(path("prof.txt"));
    // The answers have been used up, so this press is a cancel; the file and the name box must
    // keep what the last reports left.
    form<ProfileFilesWindow>().Command4->press();
    EXPECT_EQ(fileText(path("prof.txt")), before);
    EXPECT_EQ(form<ProfileFilesWindow>().Text1->Text(), path("para.txt"));
}

// The lists are hidden but still connected: a folder list sets the path of its file list, and a
// choice there fills the name box.
TEST_F(ModelFileCommands, HiddenListsAndBoxes) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    EXPECT_EQ(w.Text1->Text(), ProgramPath("project1.txt").toStdString());
    EXPECT_EQ(w.Text2->Text(), ProgramPath("objinfo1.txt").toStdString());
    EXPECT_TRUE(w.Text1->isHidden());
    EXPECT_TRUE(w.File2->isHidden());
    EXPECT_EQ(w.File1->Pattern(), "*.txt");

    // Two files with different endings, so the pattern "*.txt" has something to leave out.
    writeRaw(QString::fromStdString(path("a.txt")), "x");
    writeRaw(QString::fromStdString(path("b.prj")), "x");
    // Runs the same steps on both sets of controls; the tuples hold pointers, so the window's own
    // controls are moved.
    for (auto [dirList, fileList, box] :
         {std::tuple{w.Dir1, w.File1, w.Text1}, std::tuple{w.Dir2, w.File2, w.Text2}}) {
        dirList->setPath(dir);
        EXPECT_EQ(fileList->Path(), dir);
        // Stops here if the list is empty, because the next step selects entry 0.
        ASSERT_EQ(fileList->ListCount(), 1) << "only the .txt file";
        fileList->setListIndex(0);
        EXPECT_EQ(box->Text(), dir + "/a.txt");
    }

    // The two procedures no event reaches show a slider's value in a box.
    w.ShowValueA(*form<ViewOptionsWindow>().HScroll5, *w.Text2);
    EXPECT_EQ(w.Text2->Text(), std::to_string(form<ViewOptionsWindow>().HScroll5->Value()));
    // The section slider has not been moved in this test, so the box shows its start value of 31.
    w.ShowValueB(*form<RevolveWindow>().HScroll10, *w.Text1);
    EXPECT_EQ(w.Text1->Text(), "31");
}

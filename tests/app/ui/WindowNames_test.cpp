// Every window class carries the object name that the window registry, the settings and the menus
// find it by, and the registry's list of windows names each class once.
#include <set>

#include "ShellFixture.h"
#include "app/ui/AboutBox.h"
#include "app/ui/NotesWindow.h"
#include "app/ui/SplashWindow.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/TuvImportWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/ProfileFilesWindow.h"
#include "files/ui/ProjectFilesWindow.h"
#include "files/ui/TxtPartsWindow.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/GradientWindow.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "imageeditor/ui/PlasmaCreatorWindow.h"
#include "imaging/ui/AddNoiseDialog.h"
#include "imaging/ui/CustomFilterDialog.h"
#include "imaging/ui/NoiseMakerWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewPictureFilesWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// One table pairs each window's written-out name with a function that opens it, and both tests are
// driven by it. The first opens every row after a start and checks that the form bears the name
// and that the registry returns that same form for it. The second compares the table with
// ExitWindowList and opens nothing. A window added to the program needs a row here, or the exit
// list and the table no longer agree.
class WindowNamesTest : public ShellTest {};

// Names are matched with their case, which is not uniform: "Specialeffects3" begins with a
// capital, "specialeffects1" does not.
struct NamedWindow {
    const char* name;  // written out: what stored settings and the menus know the window by
    Form& (*open)();
};

// The return type is the base class on purpose. A function returning a reference to T cannot be
// stored in a pointer to one returning Form&, so form<T> itself would not fit the table.
template <class T>
Form& opened() {
    return form<T>();
}

const NamedWindow kWindows[] = {
    {"MDIForm1", opened<MainFrame>},
    {"frmSplash", opened<SplashWindow>},
    {"frmAbout", opened<AboutBox>},
    {"helpme", opened<NotesWindow>},
    {"Form5", opened<PreciseEditWindow>},
    {"specialeffects5", opened<EditGeometryWindow>},
    {"specialeffects1", opened<SpecialEffectsWindow>},
    {"Specialeffects3", opened<GrayLevelsWindow>},
    {"Plasma", opened<GrayPlasmaWindow>},
    {"Form12", opened<DxfWindow>},
    {"Form14", opened<ObjWindow>},
    {"uvimportexport", opened<UvExchangeWindow>},
    {"convert", opened<TuvImportWindow>},
    {"editbyface", opened<FaceInfoWindow>},
    {"unfold", opened<UnfoldWindow>},
    {"Dialog", opened<PresetPartsWindow>},
    {"Form31", opened<ProjectFilesWindow>},
    {"frmsaveprof", opened<ProfileFilesWindow>},
    {"shapes", opened<ObjPartsWindow>},
    {"shapes2", opened<TxtPartsWindow>},
    {"texture", opened<ImageEditorWindow>},
    {"Form15", opened<EditorFilesWindow>},
    {"Form45", opened<GradientWindow>},
    {"Plasmathree", opened<PlasmaCreatorWindow>},
    {"frmAddNoise", opened<AddNoiseDialog>},
    {"frmCustomFilter", opened<CustomFilterDialog>},
    {"frmPerlinNoise", opened<NoiseMakerWindow>},
    {"material", opened<MaterialsWindow>},
    {"freeface", opened<FaceBuilderWindow>},
    {"specialeffects6", opened<CreateMeshWindow>},
    {"Formulas", opened<EditProfileWindow>},
    {"Formulas2frm", opened<ProfileFormulasWindow>},
    {"Formulas3frm", opened<MoreProfileEditWindow>},
    {"Form55", opened<ExtrudeWindow>},
    {"revolveprof", opened<RevolveWindow>},
    {"Form36", opened<ViewWindow>},
    {"Form51", opened<ViewOptionsWindow>},
    {"Form47", opened<ViewPictureFilesWindow>},
};

TEST_F(WindowNamesTest, EveryWindowKeepsItsObjectNameAndTheRegistryFindsItByIt) {
    startProgram();
    for (const NamedWindow& w : kWindows) {
        SCOPED_TRACE(w.name);
        // Opens the window if start-up did not create it, so the table may include those that
        // first appear on demand.
        Form& f = w.open();
        EXPECT_EQ(f.objectName(), QString::fromLatin1(w.name));
        EXPECT_EQ(windows().find(QString::fromLatin1(w.name)), &f);
    }
}

TEST_F(WindowNamesTest, TheExitListNamesEveryWindowButTheSplashOnce) {
    // A multiset keeps repeats, so a name listed twice makes the comparison fail, while the order
    // of the list does not matter. Both calls must refer to the same list, as the iterators are
    // used as one range.
    std::multiset<QString> listed(ExitWindowList().begin(), ExitWindowList().end());
    std::multiset<QString> named;
    // The splash is the single exception: it has a row for the naming test but is not expected in
    // the exit list.
    for (const NamedWindow& w : kWindows)
        if (QLatin1String(w.name) != QLatin1String("frmSplash")) named.insert(QString::fromLatin1(w.name));
    EXPECT_EQ(listed, named);
}

}  // namespace
}  // namespace vxtest

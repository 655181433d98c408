/*
 * Turns a TUV file into triangles of the current part by way of DXF text held in memory. The
 * dialog command and the hidden reconversion both end in convertFile, which works on the path in
 * Text2 and differs only in how the new part is placed. Reading, converting and the range test
 * come first and may each stop the run; only then is the part replaced, the selectors moved to the
 * new counts, the part placed and the view redrawn. The hidden export writes to that same path
 * without asking.
 */
#include "exchange/ui/TuvImportWindow.h"

#include <QGridLayout>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/DxfImports.h"
#include "exchange/TuvFile.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

const std::vector<SelectorStep>& TuvCascade() {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    // Where a selector gets both a Max and a value, the Max comes first, so the value is set
    // against the new count and not the old one. With 12 faces, FaceRangeEnd gets the limit 12 and
    // then the value 12, and FaceRangeStart the limit 12 and then 1. PointRangeStart and
    // EditFaceRangeStart get only a new limit.
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},         {S::FaceRangeEnd, T::Value, V::Faces},
        {S::FaceRangeStart, T::Max, V::Faces},       {S::FaceRangeStart, T::ValueInRange, V::One},
        {S::PointRangeEnd, T::Max, V::Points},       {S::PointRangeEnd, T::Value, V::Points},
        {S::PointRangeStart, T::Max, V::Points},     {S::EditFaceRangeStart, T::Max, V::Faces},
        {S::EditFaceRangeEnd, T::Max, V::Faces},     {S::EditFaceRangeEnd, T::Value, V::Faces},
        {S::SelectedVertex, T::Max, V::Points},      {S::SelectedVertex, T::ValueInRange, V::One},
        {S::SelectedVertex, T::ShowMax},             {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},         {S::SelectedFace, T::ShowMax},
    };
    return steps;
}

TuvImportWindow::TuvImportWindow() : Form(Name, "convert ultimate unwrap3d tuv files (Import)", false) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Command1 = TipButton(this, "Command1", "Import (Convert)", "import tuv file into a model obj part#");
    Label1 = new Label(this, "Label1", "");
    // The slider runs from 1 to 600 in whole steps and starts at 1, in line with the text of
    // Text1. A fraction can only be typed into the box.
    HScroll1 = new HScrollBar(this, "HScroll1", 1, 600, 1);
    Text1 = new TextBox(this, "Text1", "1");
    Label2 = new Label(this, "Label2", "Scale");
    Label2->setToolTip("scale up the incoming object");

    // Never seen: the hidden buttons and, below the window's area, the file box and the lists.
    Command2 = new CommandButton(this, "Command2", "Export TUV ");
    Command3 = new CommandButton(this, "Command3", "Command3");
    Text2 = new TextBox(this, "Text2", "");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    File1->setPattern("*.tuv");
    Dir1->setPath(ProgramFolder().toStdString());
    // Dir1's change handler is attached further down, so the file list is given its first folder
    // by hand.
    File1->setPath(Dir1->Path());
    for (QWidget* hidden : std::initializer_list<QWidget*>{Command2, Command3, Text2, Dir1, File1})
        hidden->hide();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 8);
    grid->setHorizontalSpacing(8);
    grid->addWidget(Command1, 0, 0);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(HScroll1, 1, 0);
    Text1->setMaximumWidth(60);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(Label2, 1, 2);
    grid->setColumnStretch(2, 1);
    setSizeTwips(5265, 1380);

    Command1->onClick = [this] { ConvertTuv(); };
    Command2->onClick = [this] { ExportTuv(); };
    Command3->onClick = [this] { ReconvertTuv(); };
    HScroll1->onChange = [this] { SetScaleText(); };
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    // A click in the list replaces the path in Text2, which ReconvertTuv and ExportTuv use without
    // a dialog.
    File1->onClick = [this] { Text2->setText(Dir1->Path() + "/" + File1->FileName()); };
}

void TuvImportWindow::load() { CommonDialog1.InitDir = ProgramFolder().toStdString(); }

double TuvImportWindow::Scale() const { return Val(Text1->Text()); }

void TuvImportWindow::SetScaleText() { Text1->setText(IntText(HScroll1->Value())); }

void TuvImportWindow::ConvertTuv() {
    CommonDialog1.prepare(ProgramPath("ultimateunwraptuvs").toStdString(), "Import tuv",
                          "All Files (*.tuv*)|*.tuv*");
    const std::string name = CommonDialog1.ShowOpen();
    if (name.empty()) return;
    // Text2 is written only after the cancel test, so a cancelled dialog keeps the earlier path
    // for ReconvertTuv.
    Text2->setText(name);
    convertFile(Placement::OnPoint1);
}

void TuvImportWindow::ReconvertTuv() {
    if (!Text2->Text().empty()) convertFile(Placement::OnUvRows);
}

void TuvImportWindow::convertFile(Placement placement) {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The pivot is copied before anything changes, so the range test and the later placement work
    // with the same point.
    const Point3 pivot{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    const std::optional<std::vector<TuvTriangle>> records = LoadTuvFile(Text2->Text(), *platform().messages);
    if (!records) return;
    // The scale enters here, and the parse below is given 1.0, so it is applied once.
    const std::optional<std::string> dxf = TuvFlatPatternDxf(*records, Scale());
    if (!dxf) return;
    // The temporary file is a record of the conversion; the part is read from the same text.
    AtomicWriteLines(ProgramPath("3dfacedxf.dxf"), [&dxf](TextWriter& out) { out.buffer() = *dxf; });
    const std::vector<Face3dTriangle> faces = ParseFace3dDxf(std::string_view(*dxf), 1.0).triangles;
    // Each placement has its own test, made before the commit: a part whose coordinates would not
    // stay finite is refused while the store still holds the old one.
    const bool placeable = placement == Placement::OnPoint1
                               ? CenteringStaysFinite(store, p, CornerPointsOf(faces), pivot)
                               : UvPlacementStaysFinite(store, p, pivot);
    if (!placeable) return;

    CommitDxfTriangles(store, p, faces, File1->FileName());
    // The header is read after the commit, so the cascade gets the counts of the new part.
    const PartHeader& h = store.header(p);
    ApplyCascadeKeepingPivot(TuvCascade(), CascadeCounts{h.maxfaces, h.maxpoints});
    const std::string counts = PartCountsText(store, p);
    Label1->setCaption(counts);
    vo.Label3->setCaption(counts);
    if (placement == Placement::OnPoint1)
        CenterPartOnRounded(store, p, pivot);
    else
        PlaceOnUvRowsRounded(store, p, pivot);
    // The face corners are copies of the points, so they are refreshed after the placement has
    // moved the part and before the redraw.
    RefreshFaceCorners();
    RedrawView();
    vo.LeaveProfileView();
}

void TuvImportWindow::ExportTuv() {
    const ModelStore& store = program().store;
    SaveLinesFile(Text2->Text(), *platform().messages,
                  [&store](TextWriter& out) { WriteTuvFaces(store, out); });
}

}  // namespace vx

// The image editor's effects: the settings they read from the window, the refresh, progress and
// readout between columns, and the Effects and Copy Options entries that run them.
#include <limits>

#include "core/Clock.h"
#include "core/Numbers.h"
#include "imageeditor/BlockTransfers.h"
#include "imageeditor/CellRoutines.h"
#include "imageeditor/ColourSeparations.h"
#include "imageeditor/Transfers.h"
#include "imageeditor/ValueEffects.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"

namespace vx {

namespace {

// A repaint after a column, at most one every 30 ms, and one at the end when a column went without.
class ColumnRefresh {
public:
    // The callback is kept until destruction and may be called there, so whatever it captures must
    // outlive this object.
    explicit ColumnRefresh(std::function<void()> repaint) : repaint_(std::move(repaint)) {}
    // Runs when the effect throws as well, so the columns finished before the failure still reach
    // the screen.
    ~ColumnRefresh() {
        if (pending_) repaint_();
    }
    // A copy would carry its own pending_ flag and could repaint a second time at its end.
    ColumnRefresh(const ColumnRefresh&) = delete;
    ColumnRefresh& operator=(const ColumnRefresh&) = delete;

    // With columns ending at 0, 10, 29 and 31 ms, the first repaints, the next two only set
    // pending_, and the one at 31 repaints and clears it. If the effect ends there, the destructor
    // has nothing left to do.
    void column() {
        const int64_t now = SystemClock().Milliseconds();
        if (now - last_ >= MinimumGap) {
            repaint_();
            last_ = now;
            pending_ = false;
        } else {
            pending_ = true;
        }
    }

private:
    static constexpr int64_t MinimumGap = 30;
    std::function<void()> repaint_;
    // Far enough in the past that the first column repaints at once. The full minimum would
    // overflow the signed subtraction now - last_ for a clock reading of zero or more; half of it
    // leaves room.
    int64_t last_ = std::numeric_limits<int64_t>::min() / 2;
    bool pending_ = false;
};

}  // namespace

// Collects the controls into one value before an effect starts. RunEffect calls it once for each
// run, so an effect works with the settings as they stood at its start.
EffectSettings ImageEditorWindow::effectSettings() const {
    EffectSettings s;
    s.stepX = HScroll7->Value();
    s.stepY = HScroll8->Value();
    s.markPoint = Option7->Value();
    s.markCircle = Option8->Value();
    s.markBox = Option32->Value();
    s.low = HScroll13->Value();
    s.high = HScroll14->Value();
    s.offset = HScroll26->Value();
    s.addRed = HScroll10->Value();
    s.addGreen = HScroll11->Value();
    s.addBlue = HScroll12->Value();
    s.noiseLevel = HScroll29->Value();
    s.noiseRed = HScroll28->Value();
    s.noiseGreen = HScroll21->Value();
    s.noiseBlue = HScroll27->Value();
    s.brushCircle = Option2->Value();
    s.circleSize = HScroll1->Value();
    s.pointSize = HScroll5->Value();
    s.levelRed = HScroll2->Value();
    s.levelGreen = HScroll3->Value();
    s.levelBlue = HScroll4->Value();
    // The options are tested in order; the one chosen sets the factor.
    const std::pair<OptionButton*, double> scales[] = {
        {Option19, 1}, {Option20, 2}, {Option21, 4}, {Option22, 0.5}, {Option23, 0.25}};
    // The loop does not stop at a match, so a later option would win over an earlier one. With
    // none chosen, the scale keeps the default it has in EffectSettings.
    for (const auto& [option, factor] : scales)
        if (option->Value()) s.scale = factor;
    // These two factors are typed text, so no slider range bounds them; the effect gets whatever
    // number Val makes of the text.
    s.grayFactorX = Val(Text12->Text());
    s.grayFactorY = Val(Text14->Text());
    s.diffusionThreshold = HScroll31->Value();
    s.colourReducer = Check10->checked();
    s.cloneStar = Check1->checked();
    s.levelStep = ColourLevelStep();
    s.canyonBlackToWhite = HScroll25->Value();
    return s;
}

// Common path of the effects: it gathers canvases, settings and random source into one EffectRun,
// copies the window's colour state in, ties the hooks to the window, runs the effect and copies
// the colour state back. The effect is called synchronously, which is why the hooks may hold
// references to locals of this function.
void ImageEditorWindow::RunEffect(const std::function<void(EffectRun&)>& effect) {
    EffectRun run(Picture1->canvas(), Picture5->canvas(), effectSettings(), randomSource());
    run.currentColour = program().currentColour;
    // An effect that splits no colour leaves the window's split parts as they were.
    run.pixelBlue = PixelBlue;
    // Without these starting values, the copy back at the end would overwrite the window's parts
    // with the run's own initial ones.
    run.pixelRed = PixelRed;
    run.pixelGreen = PixelGreen;
    // Picture and window each have their own timer, so a repaint of one does not delay the other.
    // Both are declared before the guard below and are therefore destroyed after it: the colour
    // state is back in the window before any last repaint.
    ColumnRefresh refresh([this] { Picture5->Refresh(); });
    ColumnRefresh refreshWindow([this] { repaint(); });
    run.hooks.refresh = [&refresh] { refresh.column(); };
    run.hooks.refreshWindow = [&refreshWindow] { refreshWindow.column(); };
    run.hooks.progress = [this](long long v) { ShowProgress(v); };
    run.hooks.progressMax = [this](long long v) { ProgressBar1->setMax(v); };
    // The level step is copied when the hook is made, so it stays the same for the whole run.
    run.hooks.reduceColours = [levelStep = run.settings.levelStep](WorkingValues& v) {
        ReduceThroughModule(program().module1, levelStep, v);
    };
    run.hooks.readout = [this](int32_t c) { ShowCurrentColour(c); };
    run.hooks.sampleReadout = [this](const SampleReadout& r) { ShowSampleReadout(r); };
    // What the effect leaves in CurrentColour and the split parts stays, also when it fails.
    struct Leave {
        // The guard holds references, so its destructor sees the values as the effect left them.
        // It must be declared after run, which has to be still alive at that moment.
        ImageEditorWindow& t;
        EffectRun& run;
        ~Leave() {
            program().currentColour = run.currentColour;
            t.PixelBlue = run.pixelBlue;
            t.PixelRed = run.pixelRed;
            t.PixelGreen = run.pixelGreen;
        }
    } leave{*this, run};
    effect(run);
}

// The four block transfers share one routine and differ only in the member. Besides the run they
// pass the program's module1, which is looked up when the effect runs.
void ImageEditorWindow::AdditiveBlockTransfer() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::Additive); });
}

void ImageEditorWindow::CyanBlockTransfer() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::Cyan); });
}

void ImageEditorWindow::MagentaBlockTransfer() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::Magenta); });
}

void ImageEditorWindow::GrayNegativeBlockTransfer() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::GrayNegative); });
}

// Only the box's text is set here. effectSettings takes the noise values from sliders and does not
// read this box, so the walk still gets the sliders' levels.
void ImageEditorWindow::Colorize2() {
    // The noise box reads 0; its slider keeps its value.
    Text21->setText("0");
    RunEffect([](EffectRun& r) { Colorize2Walk(r, program().module1); });
}

// Carries the chosen separation into the walk by value; the seven entries below only name it.
void ImageEditorWindow::RunColourSeparation(ColourSeparation member) {
    RunEffect([member](EffectRun& r) { ColourSeparationWalk(r, member); });
}

void ImageEditorWindow::BlackSeparation() { RunColourSeparation(ColourSeparation::Black); }
void ImageEditorWindow::BlueSeparation() { RunColourSeparation(ColourSeparation::Blue); }
void ImageEditorWindow::CyanSeparation() { RunColourSeparation(ColourSeparation::Cyan); }
void ImageEditorWindow::GreenSeparation() { RunColourSeparation(ColourSeparation::Green); }
void ImageEditorWindow::MagentaSeparation() { RunColourSeparation(ColourSeparation::Magenta); }
void ImageEditorWindow::GraySeparation() { RunColourSeparation(ColourSeparation::Gray); }
void ImageEditorWindow::ColourLevelSeparation() { RunColourSeparation(ColourSeparation::ColourLevel); }

// Binds menu names to effects. Those without a member function of their own go through the local
// helper, the others call their member, and the two plain picture copies stand apart at the end.
void ImageEditorWindow::connectEffects() {
    // The handler runs long after this function has returned, so it keeps its own copy of fn. The
    // name is needed only during the call, where it becomes a QString.
    const auto effect = [this](const char* name, std::function<void(EffectRun&)> fn) {
        setMenuCommand(QString::fromLatin1(name), [this, fn] { RunEffect(fn); });
    };
    // Settings are not read here but at each click, inside RunEffect.
    effect("thresholdit", [](EffectRun& r) { ValueScan(r, ValueMember::Threshold); });
    effect("posterit", [](EffectRun& r) { ValueScan(r, ValueMember::Poster); });
    effect("greyten", [](EffectRun& r) { ValueScan(r, ValueMember::GrayTenLevels); });
    effect("halftoneier", [](EffectRun& r) { HalftoneScan(r); });
    effect("whitenoise", [](EffectRun& r) { WhiteNoiseScan(r); });
    effect("transfergray", [](EffectRun& r) { TransferScan(r, TransferMember::Gray); });
    effect("transfercolor", [](EffectRun& r) { TransferScan(r, TransferMember::Colour); });
    effect("transferneg", [](EffectRun& r) { TransferScan(r, TransferMember::GrayNegative); });
    effect("transferto2ndcolr", [](EffectRun& r) { TransferScan(r, TransferMember::ColourNegative); });
    effect("sizeithalf", [](EffectRun& r) { HalfSizeCopy(r); });
    effect("sizeit", [](EffectRun& r) { DoubleSizeCopy(r); });
    // These go through the member functions, so the menu and code that calls the members take the
    // same path; for the colorize entry that includes resetting the noise box.
    setMenuCommand("cyanfast", [this] { CyanBlockTransfer(); });
    setMenuCommand("magentafast", [this] { MagentaBlockTransfer(); });
    setMenuCommand("addcolorit", [this] { Colorize2(); });
    setMenuCommand("blk", [this] { BlackSeparation(); });
    setMenuCommand("ci", [this] { CyanSeparation(); });
    // The two copies work directly on the canvases without RunEffect: they read no settings, get
    // no progress or refresh hooks and have no colour state to write back. They differ only in the
    // order of the canvases.
    setMenuCommand("transferto2", [this] { CopyPictureInto(Picture1->canvas(), Picture5->canvas()); });
    setMenuCommand("transfertoone", [this] { CopyPictureInto(Picture5->canvas(), Picture1->canvas()); });
}

}  // namespace vx

/*
 * Shows the preset names read when the window loads and hands a clicked name to LoadPresetPart,
 * which takes no part number; the part bar therefore passes its number on to the view options
 * window.
 */
#include "files/ui/PresetPartsWindow.h"

#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "files/ui/PartLibraryCommands.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

PresetPartsWindow::PresetPartsWindow() : Form(Name, "Preset Parts", true) {
    List1 = new ListBox(this, "List1");
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 1, 0);
    Text1 = new TextBox(this, "Text1", "0");
    Label1 = new Label(this, "Label1", "Part#");
    OKButton = new CommandButton(this, "OKButton", "OK");
    RowLayout(this).full(List1).row("", {HScroll1, Text1, Label1}).full(OKButton);

    HScroll1->onChange = [this] {
        Text1->setText(std::to_string(HScroll1->Value()));
        form<ViewOptionsWindow>().HScroll4->setValue(HScroll1->Value());
    };
    OKButton->onClick = [this] { hideForm(); };
    List1->onClick = [this] {
        // Without a chosen row the index is negative and nothing is loaded.
        if (List1->ListIndex() >= 0) LoadPresetPart(List1->Text());
    };
}

void PresetPartsWindow::load() {
    HScroll1->setMax(1);
    // The end of the file, a missing file or any other failure ends the list quietly; the names
    // read so far stay.
    silently([this] {
        QByteArray bytes;
        if (!ReadWholeFile(ProgramPath("parts0\\presetlist.txt"), bytes, ModelFileMaxBytes).ok) return;
        ItemReader reader(bytes);
        // Reading stops at the end of the data or after MaxPresetNames entries, whichever comes
        // first, so a longer file is cut off at 1001 names.
        for (int k = 0; k < MaxPresetNames && !reader.atEnd(); ++k) List1->AddItem(reader.text());
    });
}

}  // namespace vx

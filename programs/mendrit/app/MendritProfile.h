// Mendrit's part of the shared main window: the splice program's name, texts and project
// files, the splice classes and reports of both codes, its factors, input check and ratios,
// the loads pictures and dialog of two members, and the window parts (the input frame, the
// drawing and 3D seams, the dialogs, the force import's slot and case lists). The window
// itself is the shared one, laid out at Mendrit's sizes by ArrangeMainForm.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ImportLists.h"
#include "MainForm.h"
#include "MendritImportFrame.h"
#include "ModelFile.h"
#include "ProgramProfile.h"

class TMendrit;

namespace mendrit {

// The shipped samples beside the program: a default-like splice of each code.
constexpr const char* SampleFileNamePN90 = "samples/SplicePN90.mdt";
constexpr const char* SampleFileNameEC3 = "samples/SpliceEC3.mdt";

// The help pages: the contents, and the help button's page by the frame's page in front.
constexpr int ContentsHelpContext = 800;
constexpr int WebPlateHelpContext = 801;
constexpr int UpperPlateHelpContext = 802;
constexpr int LowerPlateHelpContext = 803;

// The caption after a design-code switch, the same in both languages.
constexpr const char* SwitchedCaptionTitle = "Połączenie belka - belka";

// The window's client area, the input frame at its top and the force import's slot. The frame
// is 130 pixels wider and 287 higher than designed, so that the bolt fields, with the friction
// rows of the slip-resistant categories, and the section buttons show whole.
constexpr int ClientWidth = 683;
constexpr int ClientHeight = 928;
constexpr int FrameWidth = 676;
constexpr int FrameHeight = 860;
constexpr int ImportSlotWidth = 191;
constexpr int ImportSlotHeight = 36;

// What the window keeps for the force import: the case lists with their ratios, and the
// import frame docked in the slot, which follows the connection after every start, open and
// code switch.
struct TImportState
{
    TCaseLists Lists;
    QPointer<QWidget> Slot;
    QPointer<TMendritImportFrame> Frame;
    // The analysis program the frame reads (the model file reader; tests give another).
    analysis::AnalysisFactory Factory = analysis::ModelFileFactory();
    // Told of every binding after the frame (a test's observer); may be empty.
    std::function<void(TConnection& Connection)> Bind;
};
TProgramProfile MendritProfile();
ui::TWindowParts MendritWindowParts(std::shared_ptr<TImportState> Import);

// The shared window with Mendrit's profile and parts, then ArrangeMainForm. A test passes a
// profile of its own (a failing factory, a stub ratio).
std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options = {}, TProgramProfile Profile = MendritProfile(),
                                           std::shared_ptr<TImportState> Import = {});
// Mendrit's sizes and names on a window built with its profile: the 553 x 641 client, the
// frame at the top, the buttons under it (the close button named CloseBitBtn, the calculate
// button "Oblicz"), below them the import slot, the version text and the link.
void ArrangeMainForm(ui::TMainForm& Form, TImportState& Import);

} // namespace mendrit

#include "MendritProfile.h"

#include <QLabel>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "ASLink.h"
#include "ConnectionFrame.h"
#include "ImportCombinationsForm.h"
#include "LoadsForm.h"
#include "Mendrit.h"
#include "MendritFrame.h"
#include "MendritNote.h"
#include "MendritDraw.h"
#include "ProjectInfoForm.h"
#include "SpliceScene.h"
#include "Services.h"
#include "VerifGeometryForm.h"

namespace mendrit {

namespace {

TMendrit& Splice(TConnection& Connection)
{
    auto* Splice = dynamic_cast<TMendrit*>(&Connection);
    if (!Splice)
        throw std::logic_error("Mendrit works only on beam splices");
    return *Splice;
}

const TMendrit& Splice(const TConnection& Connection) { return Splice(const_cast<TConnection&>(Connection)); }

// The report of a code's class, linking the picture this program writes.
template <class TCode, class TNote> TReportFactory NoteFactory(std::string DrawingFileName, const char* Refusal)
{
    return [DrawingFileName = std::move(DrawingFileName), Refusal](
               TConnection& Connection, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* Typed = dynamic_cast<TCode*>(&Connection);
        if (!Typed)
            throw std::logic_error(Refusal);
        auto Note = std::make_unique<TNote>(*Typed, V.ShortData, V.ShortWarnings, V.ShortResults);
        Note->DrawingFileName = DrawingFileName;
        return Note;
    };
}

constexpr int ButtonWidth = 85;
constexpr int ButtonHeight = 29;
constexpr int ButtonGap = 4;
constexpr int ButtonTop = FrameHeight + 2;
constexpr int SlotTop = ButtonTop + ButtonHeight + 1;

} // namespace

TProgramProfile MendritProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Mendrit";
    Profile.VersionText = " v. 0.9.9.28";
    Profile.CaptionStringId = 5;
    Profile.SwitchedCaptionTitle = SwitchedCaptionTitle;
    Profile.Suffix = "mdt";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Mendrit (*.mdt)";
    Profile.AcceptedKinds = {spSplice};
    Profile.KindMessages.clear();
    Profile.DrawingFileName = "MendritDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TMendritPN90>(); };
    Profile.Codes[CodePN90].NewReport = NoteFactory<TMendritPN90, TMendritNotePN90>(
        Profile.DrawingFileName, "a PN-90/B-03200 report needs a PN-90/B-03200 splice");
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TMendritEC3>(); };
    Profile.Codes[CodeEC3].NewReport = NoteFactory<TMendritEC3, TMendritNoteEC3>(
        Profile.DrawingFileName, "an EN 1993-1-8 report needs an EN 1993-1-8 splice");

    // The constructor's connection type and category stand: no start state of the window's.
    Profile.ApplyStartState = [](TConnection&) {};
    Profile.Members = [](TConnection& Connection) -> std::pair<TProfile*, TProfile*> {
        TMendrit& S = Splice(Connection);
        return {S.Beams[0].get(), S.Beams[1].get()};
    };
    // The five EN 1993-1-8 factors of the splice; the dialog shows 1.0 for the sixth.
    SetFieldFactorHooks<TMendritEC3>(Profile);
    // What the splice cannot be calculated with, every field in one message.
    SetInputProblemsHook<TMendritPN90, TMendritEC3>(Profile);
    Profile.MaxRatio = [](const TConnection& Connection) { return Splice(Connection).BaseResults().MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Splice(Connection).BaseResults().Clear(); };
    // The splice's pictures whatever the kind: the forces of both members.
    Profile.LoadPictures = [](uint8_t Code, const TConnection&) -> std::pair<uint16_t, uint16_t> {
        return Code == CodePN90 ? std::pair<uint16_t, uint16_t>{583, 584} : std::pair<uint16_t, uint16_t>{585, 586};
    };
    // "IPE270+IPE270": the two members' catalogue names, nothing after them.
    Profile.FileNameFor = [](TConnection& Connection) {
        TMendrit& S = Splice(Connection);
        return S.Beams[0]->FindCatalogueName() + "+" + S.Beams[1]->FindCatalogueName();
    };

    Profile.AboutTitleId = 196;
    Profile.AboutPictureId = 437;
    Profile.ContentsHelpContext = ContentsHelpContext;
    // The help button asks the frame (its page in front); this is the page before that.
    Profile.HelpContexts = {{0, WebPlateHelpContext}};
    // The report, languages and colours dialogs take their menu items' strings as captions.
    Profile.CaptionSettingsDialogs = true;
    Profile.ReportDialogCaptionId = 82;
    Profile.LanguagesDialogCaptionId = 120;
    Profile.ColoursDialogCaptionId = 17;
    return Profile;
}

ui::TWindowParts MendritWindowParts(std::shared_ptr<TImportState> Import)
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TMendritFrame(Parent); };
    // The drawing sheet and the 3D model of the splice.
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Splice(Connection));
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildSpliceModel(Form, Splice(Connection));
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    // The twelve forces of both members.
    Parts.AskLoads = [](QWidget* Parent, const TLoadsRequest& Request, TConnection&, int Skin) {
        ui::TMendritLoadsForm Form(Parent);
        TMendritLoads Loads;
        return ui::RunLoadsForm(Form, Request, Skin, Loads);
    };
    if (Import)
        Parts.BindSecondFrame = [Import](TConnection& Connection) {
            if (Import->Frame)
                Import->Frame->SetConnection(Connection);
            if (Import->Bind)
                Import->Bind(Connection);
        };
    return Parts;
}

void ArrangeMainForm(ui::TMainForm& Form, TImportState& Import)
{
    QWidget* Client = Form.Client;
    Client->setFixedSize(ClientWidth, ClientHeight);
    if (ui::TConnectionFrame* Frame = Form.Frame()) {
        Frame->setObjectName("MendritFrame");
        Frame->setGeometry(0, 0, FrameWidth, FrameHeight);
    }
    // The buttons in one row under the frame, ending at the right edge.
    int Left = ClientWidth - 8 - ButtonHeight - ButtonGap - 5 * ButtonWidth - 4 * ButtonGap;
    for (QPushButton* Button :
         {Form.OpenGLBitBtn, Form.DrawBitBtn, Form.GeometryBitBtn, Form.CalculateBitBtn, Form.CancelBitBtn}) {
        Button->setGeometry(Left, ButtonTop, ButtonWidth, ButtonHeight);
        Left += ButtonWidth + ButtonGap;
    }
    Form.HelpBitBtn->setGeometry(Left, ButtonTop, ButtonHeight, ButtonHeight);
    Form.CancelBitBtn->setObjectName("CloseBitBtn");

    // The force import's slot under the buttons; the version text and the link beside it.
    auto* Slot = new QWidget(Client);
    Slot->setObjectName("ImportSlot");
    Slot->setGeometry(4, SlotTop, ImportSlotWidth, ImportSlotHeight);
    Import.Slot = Slot;
    auto* Frame = new TMendritImportFrame(Slot, Import.Lists, Form.Session().SettingsFile(), Import.Factory,
                                          dynamic_cast<TMendritFrame*>(Form.Frame()));
    Frame->setGeometry(0, 0, ImportSlotWidth, ImportSlotHeight);
    Frame->DrawingFileName = Form.Session().Profile().DrawingFileName;
    Import.Frame = Frame;
    ui::TMainForm* Window = &Form;
    TCaseLists* Lists = &Import.Lists;
    Frame->ShowCombinations = [Window, Lists](ui::TImportFrame& Imported) {
        ui::ShowImportedCases(*Window, Imported, *Lists);
    };
    Form.VersionStaticText->setGeometry(ImportSlotWidth + 12, SlotTop + 2, 120, 19);
    Form.LinkLabel->move(ImportSlotWidth + 12 + 128, SlotTop + 4);

    Form.setFixedSize(ClientWidth, ClientHeight + (Form.height() - ui::TMainForm::ClientHeight));
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options, TProgramProfile Profile,
                                           std::shared_ptr<TImportState> Import)
{
    if (!Import)
        Import = std::make_shared<TImportState>();
    auto Form = std::make_unique<ui::TMainForm>(std::move(Profile), MendritWindowParts(Import), std::move(Options));
    // The parts hold the import's state: it lives as long as the window.
    ArrangeMainForm(*Form, *Import);
    return Form;
}

} // namespace mendrit

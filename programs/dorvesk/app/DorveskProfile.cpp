#include "DorveskProfile.h"

#include <map>
#include <memory>

#include <QPointer>
#include <stdexcept>
#include <string>

#include "Beam2BeamFrame.h"
#include "Beam2BeamScene.h"
#include "Beam2BeamNoteEC3.h"
#include "Beam2BeamNotePN90.h"
#include "BeamBeamClient.h"
#include "DialogStrings.h"
#include "DorveskDraw.h"
#include "HalvunoBoltsFrame.h"
#include "LoadsForm.h"
#include "ProjectInfoForm.h"
#include "VerifGeometryForm.h"
#include "vcom/Com.h"

namespace dorvesk {

namespace {

TBeam2Beam& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<TBeam2Beam*>(&Connection);
    if (!Joint)
        throw std::logic_error("Dorvesk works only on beam-to-beam joints");
    return *Joint;
}

const TBeam2Beam& Joint(const TConnection& Connection) { return Joint(const_cast<TConnection&>(Connection)); }

// Puts Text where Pattern has its first "%s"; the text is never read as a pattern.
std::string Fill(std::string Pattern, const std::string& Text)
{
    const size_t At = Pattern.find("%s");
    if (At != std::string::npos)
        Pattern.replace(At, 2, Text);
    return Pattern;
}

// The components an incomplete check names, in the work language.
const std::map<std::string, uint16_t> ComponentTexts = {
    {"bolts", 10352}, {"end plate", 10353}, {"bolt rows", 10354}, {"beam flanges", 10355}};

std::optional<std::string> IncompleteText(const TBeam2Beam& J)
{
    if (!J.Results || J.Results->IsComplete())
        return std::nullopt;
    std::string List;
    for (const std::string& Component : J.Results->MissingComponents()) {
        if (!List.empty())
            List += ", ";
        const auto Text = ComponentTexts.find(Component);
        List += Text != ComponentTexts.end() ? ui::LoadDialogString(Text->second).toStdString() : Component;
    }
    return Fill(ui::LoadDialogString(10351).toStdString(), List);
}

} // namespace

std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, const TBeam2Beam& Joint)
{
    const bool Welded = Joint.JointKind == jkWelded;
    if (Code == CodeEC3)
        return Welded ? std::pair<uint16_t, uint16_t>{1561, 1562} : std::pair<uint16_t, uint16_t>{1553, 1554};
    return Welded ? std::pair<uint16_t, uint16_t>{1557, 1558} : std::pair<uint16_t, uint16_t>{1549, 1550};
}

std::string NoJointMessage(const std::exception& Error)
{
    // The layer's text names the identifier and the registry file it read.
    if (dynamic_cast<const vcom::ComError*>(&Error))
        return std::string(Error.what()) + "\n\n" + ui::LoadDialogString(dsServerNotAvailable).toStdString();
    return Error.what();
}

TProgramProfile DorveskProfile(TBeam2BeamCalculatorFactory Calculators)
{
    TProgramProfile Profile;
    Profile.Name = "Dorvesk";
    Profile.VersionText = " v. 0.9.9.2";
    Profile.CaptionStringId = dsCaption;
    Profile.Suffix = "dvk";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Dorvesk (*.dvk)";
    Profile.AcceptedKinds = {spBeamToBeam};
    Profile.KindMessages.clear();
    Profile.AcceptedCategories = {3, 4, 5};
    Profile.DrawingFileName = "DorveskDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [Calculators] { return std::make_unique<TBeam2BeamPN90>(Calculators); };
    Profile.Codes[CodeEC3].NewConnection = [Calculators] { return std::make_unique<TBeam2BeamEC3>(Calculators); };
    Profile.Codes[CodePN90].NewReport = NoteFactory<TBeam2BeamPN90, TBeam2BeamNotePN90>(
        Profile.DrawingFileName, "a PN-90/B-03200 report needs a PN-90/B-03200 joint");
    Profile.Codes[CodeEC3].NewReport = NoteFactory<TBeam2BeamEC3, TBeam2BeamNoteEC3>(
        Profile.DrawingFileName, "an EN 1993-1-8 report needs an EN 1993-1-8 joint");

    // Every run starts in PN-90/B-03200, whatever the settings say.
    Profile.StartCode = CodePN90;
    // Nor does it ever write the code back: another program's choice stays in the settings.
    Profile.LeaveSettingsCode = true;
    Profile.NoConnectionMessage = NoJointMessage;
    Profile.NoConnectionStatusId = dsNoJointStatus;
    // A project opened is shown as read: its plate keeps the stored height.
    Profile.UpdateGeometryOnOpen = false;
    // The server calculates: the loads go to it between the detailing check and the calculation.
    Profile.SendLoadsOnCalculate = true;
    // The geometry command derives only the end plate's height; UpdateGeometry would talk to
    // the server.
    Profile.DeriveForGeometry = [](TConnection& Connection) { Joint(Connection).UpdatePlateHeight(); };
    // The report folder is fixed in this program.
    Profile.ReportFolderChoice = false;
    // The licence item keeps its designed caption in either language.
    Profile.RecaptionLicenceItem = false;

    SetFieldFactorHooks<TBeam2BeamEC3>(Profile);
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).Results->MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).Results->Clear(); };
    // An EN check of a bolted joint covers only its welds: no verdict, the status dialog says
    // what was not checked.
    Profile.IncompleteReason = [](const TConnection& Connection) { return IncompleteText(Joint(Connection)); };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        return JointLoadPictures(Code, Joint(Connection));
    };
    Profile.Members = [](TConnection& Connection) {
        TBeam2Beam& J = Joint(Connection);
        return std::pair<TProfile*, TProfile*>{J.Beams[0].get(), J.Beams[1].get()};
    };
    // "left+right", the catalogue names of both beams.
    Profile.FileNameFor = [](TConnection& Connection) {
        TBeam2Beam& J = Joint(Connection);
        return J.Beams[0]->FindCatalogueName() + "+" + J.Beams[1]->FindCatalogueName();
    };

    Profile.AboutTitleId = dsAboutTitle;
    Profile.AboutPictureId = 1502;
    Profile.ContentsHelpContext = HelpStartContext;
    Profile.HelpContexts = {{0, HelpStartContext}};
    return Profile;
}

TProgramProfile DorveskProfile() { return DorveskProfile(ServerCalculatorFactory()); }

ui::TWindowParts DorveskWindowParts()
{
    ui::TWindowParts Parts;
    // The frame the window made, for the hooks that repaint its bolt-layout preview.
    auto Made = std::make_shared<QPointer<TBeam2BeamFrame>>();
    Parts.NewFrame = [Made](QWidget* Parent) -> ui::TConnectionFrame* {
        auto* Frame = new TBeam2BeamFrame(Parent);
        *Made = Frame;
        return Frame;
    };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        TBeam2Beam& J = Joint(Connection);
        J.UpdatePlateHeight();
        DrawConnection(View, J);
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        TBeam2Beam& J = Joint(Connection);
        J.UpdatePlateHeight();
        BuildBeam2BeamModel(Form, J);
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    // Both beams' forces: the two-member loads dialog over the joint's own loads.
    Parts.AskLoads = [](QWidget* Parent, const TLoadsRequest& Request, TConnection& Connection,
                        int Skin) -> std::optional<TLoadValues> {
        ui::TMendritLoadsForm Form(Parent);
        return ui::RunConnectionLoadsForm(Form, Request, Connection, QString::fromStdString(Request.Subscript), Skin);
    };
    // The bolt-layout preview paints again once the 3D window is gone and after a colour change.
    const auto RepaintPreview = [Made] {
        if (TBeam2BeamFrame* Frame = *Made; Frame && Frame->HalvunoBoltsFrame)
            Frame->HalvunoBoltsFrame->DrawBoltsPreview();
    };
    Parts.AfterModelClosed = [RepaintPreview](TConnection&) { RepaintPreview(); };
    Parts.AfterColoursChanged = RepaintPreview;
    return Parts;
}

void ArrangeMainForm(ui::TMainForm& Form)
{
    Form.ResizeClient(ClientWidth, ClientHeight, FrameWidth, FrameHeight);
    if (Form.Frame())
        Form.Frame()->setObjectName("Beam2BeamFrame");
    Form.CancelBitBtn->setObjectName("CloseBitBtn");
    if (auto* Frame = dynamic_cast<TBeam2BeamFrame*>(Form.Frame()); Frame && Frame->HalvunoBoltsFrame) {
        ui::TMainForm* Window = &Form;
        Frame->HalvunoBoltsFrame->OnGridEnter = [Window] {
            if (Window->DrawForm)
                Window->RedrawDrawForm();
        };
    }
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    auto Form = std::make_unique<ui::TMainForm>(DorveskProfile(), DorveskWindowParts(), std::move(Options));
    ArrangeMainForm(*Form);
    return Form;
}

} // namespace dorvesk

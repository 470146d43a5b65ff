#include "HalvunoProfile.h"

#include <stdexcept>
#include <string>

#include "CheckInput.h"
#include "DialogStrings.h"
#include "Halvuno.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoDraw.h"
#include "HalvunoFrame.h"
#include "HalvunoNote.h"
#include "HalvunoNoteEC3.h"
#include "HalvunoNotePN90.h"
#include "HalvunoScenes.h"
#include "Numbers.h"
#include "ProjectInfoForm.h"
#include "VerifGeometryForm.h"
#include "vcom/Com.h"

namespace halvuno {

namespace {

THalvuno& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<THalvuno*>(&Connection);
    if (!Joint)
        throw std::logic_error("Halvuno works only on beam-to-column joints");
    return *Joint;
}

const THalvuno& Joint(const TConnection& Connection) { return Joint(const_cast<TConnection&>(Connection)); }

} // namespace

std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, const THalvuno& Joint)
{
    // The table gives the characteristic (main) picture first; the pair is {design,
    // characteristic}. EN pictures do not depend on the column position.
    const bool Welded = Joint.TypeConnection == 1;
    if (Code == CodeEC3)
        return Welded ? std::pair<uint16_t, uint16_t>{1139, 1141} : std::pair<uint16_t, uint16_t>{1135, 1137};
    if (Joint.ColumnPosition == 1)
        return Welded ? std::pair<uint16_t, uint16_t>{2122, 2124} : std::pair<uint16_t, uint16_t>{2118, 2120};
    return Welded ? std::pair<uint16_t, uint16_t>{1131, 1133} : std::pair<uint16_t, uint16_t>{1127, 1129};
}

std::string NoJointMessage(const std::exception& Error)
{
    if (dynamic_cast<const vcom::ComError*>(&Error))
        return Format(ui::LoadDialogString(dsServerNotRegistered).toStdString(), HalvunoServerProgId,
                      vcom::RegistryPath().string());
    return Error.what();
}

TProgramProfile HalvunoProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Halvuno";
    Profile.VersionText = " v. 0.9.9.4";
    Profile.CaptionStringId = 4;
    Profile.Suffix = "hlv";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Halvuno (*.hlv)";
    Profile.AcceptedKinds = {spRigidBeamToColumn};
    Profile.KindMessages.clear();
    Profile.AcceptedCategories = {3, 4, 5};
    Profile.DrawingFileName = "HalvunoDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<THalvunoPN90>(); };
    Profile.Codes[CodePN90].NewReport = NoteFactory<THalvunoPN90, THalvunoNotePN90>(
        Profile.DrawingFileName, "a PN-90/B-03200 report needs a PN-90/B-03200 joint");
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<THalvunoEC3>(); };
    Profile.Codes[CodeEC3].NewReport = NoteFactory<THalvunoEC3, THalvunoNoteEC3>(
        Profile.DrawingFileName, "an EN 1993-1-8 report needs an EN 1993-1-8 joint");

    // Every run starts in PN-90/B-03200; the code in use is still written back at exit.
    Profile.StartCode = CodePN90;
    Profile.NoConnectionMessage = NoJointMessage;
    Profile.NoConnectionStatusId = dsNoJointStatus;
    // A project opened is shown as read; the calculation derives its geometry itself.
    Profile.UpdateGeometryOnOpen = false;
    // The server calculates: the loads go to it before the calculation.
    Profile.SendLoadsOnCalculate = true;
    // The geometry command derives only the end plate's height: the joint's UpdateGeometry
    // would refuse input it cannot calculate and send the rest to the server.
    Profile.DeriveForGeometry = [](TConnection& Connection) { Joint(Connection).UpdatePlateHeight(); };
    // The report folder is fixed in this program.
    Profile.ReportFolderChoice = false;

    // The joint keeps gamma_M0..gamma_M3,ser; the first three also go to the server.
    Profile.ReadFactors = [](const TConnection& Connection) -> std::optional<TPartialFactors> {
        const auto* EC3 = dynamic_cast<const THalvunoEC3*>(&Connection);
        if (!EC3)
            return std::nullopt;
        TPartialFactors F;
        F.GammaM0 = EC3->gammaM0;
        F.GammaM1 = EC3->gammaM1;
        F.GammaM2 = EC3->gammaM2;
        F.GammaM3 = EC3->gammaM3;
        F.GammaM3ser = EC3->gammaM3ser;
        return F;
    };
    Profile.WriteFactors = [](TConnection& Connection, const TPartialFactors& F) {
        auto* EC3 = dynamic_cast<THalvunoEC3*>(&Connection);
        if (!EC3)
            return;
        EC3->SetGammaM0(F.GammaM0);
        EC3->SetGammaM1(F.GammaM1);
        EC3->SetGammaM2(F.GammaM2);
        EC3->gammaM3 = F.GammaM3;
        EC3->gammaM3ser = F.GammaM3ser;
    };
    // One message: the heading and a line per refused field, in the user-interface language.
    Profile.ValidateForCalculation = [](const TConnection& Connection) {
        std::vector<std::string> Texts;
        if (const auto Problems = Joint(Connection).CalculationInputProblems(); !Problems.empty())
            Texts.push_back(ProblemsText(Problems));
        return Texts;
    };
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).Results->MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).Results->Clear(); };
    // An EN check that the server could not complete has no verdict: the status dialog says
    // what was not computed, and its report button still writes the report.
    Profile.IncompleteReason = [](const TConnection& Connection) -> std::optional<std::string> {
        return IncompleteCheckText(Joint(Connection));
    };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        return JointLoadPictures(Code, Joint(Connection));
    };
    Profile.Members = [](TConnection& Connection) {
        THalvuno& J = Joint(Connection);
        return std::pair<TProfile*, TProfile*>{J.Column.get(), J.Beam.get()};
    };
    // "column+beam_" and where the beam meets the column.
    Profile.FileNameFor = [](TConnection& Connection) {
        THalvuno& J = Joint(Connection);
        return J.Column->Name + "+" + J.Beam->Name + "_" +
               ui::LoadDialogString(J.ColumnPosition == 1 ? 146 : 145).toStdString();
    };

    Profile.AboutTitleId = 197;
    Profile.AboutPictureId = 1748;
    Profile.ContentsHelpContext = ContentsHelpContext;
    Profile.HelpContexts = {{0, ButtonHelpContext}};
    return Profile;
}

ui::TWindowParts HalvunoWindowParts()
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new THalvunoFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        THalvuno& J = Joint(Connection);
        J.UpdatePlateHeight();
        DrawConnection(View, J);
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        THalvuno& J = Joint(Connection);
        J.UpdatePlateHeight();
        if (J.ColumnPosition == 1)
            BuildWebModel(Form, J);
        else
            BuildFlangeModel(Form, J);
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    return Parts;
}

void ArrangeMainForm(ui::TMainForm& Form)
{
    Form.ResizeClient(ClientWidth, ClientHeight, FrameWidth, FrameHeight);
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    auto Form = std::make_unique<ui::TMainForm>(HalvunoProfile(), HalvunoWindowParts(), std::move(Options));
    ArrangeMainForm(*Form);
    return Form;
}

} // namespace halvuno

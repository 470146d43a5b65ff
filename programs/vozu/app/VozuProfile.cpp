#include "VozuProfile.h"

#include <stdexcept>

#include "DialogStrings.h"
#include "ProjectInfoForm.h"
#include "Tube.h"
#include "TubeDraw.h"
#include "TubeFrame.h"
#include "TubeLoadsForm.h"
#include "TubeNote.h"
#include "TubeScene.h"
#include "VerifGeometryForm.h"

namespace vozu {

namespace {

TTubeEC3& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<TTubeEC3*>(&Connection);
    if (!Joint)
        throw std::logic_error("Vozu works only on EN 1993-1-8 tube joints");
    return *Joint;
}

const TTubeEC3& Joint(const TConnection& Connection) { return Joint(const_cast<TConnection&>(Connection)); }

} // namespace

std::string TubeFileName(TTube& J)
{
    const std::string P = ui::LoadDialogStringUtf8(123);
    const auto Name = [&J](int Slot) { return J.Braces[size_t(Slot)]->FindCatalogueName(); };
    const std::string Chord = J.Chord->FindCatalogueName();
    switch (J.JointType) {
    case jtK: return P + "K_" + Chord + "__" + Name(0) + "__" + Name(1);
    case jtN: return P + "N_" + Chord + "__" + Name(0) + "__" + Name(2);
    case jtX: return P + "X_" + Chord + "__" + Name(0) + "__" + Name(1);
    case jtY: return P + "Y_" + Chord + "__" + Name(0);
    case jtT: return P + "T_" + Chord + "__" + Name(2);
    default: return std::string();
    }
}

TProgramProfile VozuProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Vozu";
    Profile.VersionText = " v. 0.9.9.4";
    Profile.CaptionStringId = 9;
    Profile.Suffix = "tub";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Vozu (*.tub)";
    Profile.AcceptedKinds = {spTubeJoint};
    Profile.KindMessages.clear();
    Profile.DrawingFileName = "TubeDraw.bmp";
    // The tube joint is checked by EN 1993-1-8 only: the settings' code is neither read nor
    // written, and no project of the other code's layout is read.
    Profile.FixedCode = CodeEC3;
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TTubeEC3>(); };
    Profile.Codes[CodeEC3].NewReport = [Drawing = Profile.DrawingFileName](
                                           TConnection& Connection,
                                           const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto Note = std::make_unique<TTubeNoteEC3>(Joint(Connection), V.ShortData, V.ShortWarnings, V.ShortResults);
        // One name for the sheet the calculation writes, the report's picture and 'd'.
        Note->DrawingFileName = Drawing;
        return Note;
    };

    // The five factors of the code class and γM5, which divides every joint resistance.
    Profile.ReadFactors = [](const TConnection& Connection) -> std::optional<TPartialFactors> {
        const auto* J = dynamic_cast<const TTubeEC3*>(&Connection);
        if (!J)
            return std::nullopt;
        TPartialFactors F;
        F.GammaM0 = J->GammaM0;
        F.GammaM1 = J->GammaM1;
        F.GammaM2 = J->GammaM2;
        F.GammaM3 = J->GammaM3;
        F.GammaM3ser = J->GammaM3ser;
        F.GammaM5 = J->GammaM5;
        return F;
    };
    Profile.WriteFactors = [](TConnection& Connection, const TPartialFactors& F) {
        auto* J = dynamic_cast<TTubeEC3*>(&Connection);
        if (!J)
            return;
        J->GammaM0 = F.GammaM0;
        J->GammaM1 = F.GammaM1;
        J->GammaM2 = F.GammaM2;
        J->GammaM3 = F.GammaM3;
        J->GammaM3ser = F.GammaM3ser;
        J->GammaM5 = F.GammaM5;
    };
    // The joint's Calculate refuses what it cannot check, with every reason.
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).Results->MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).Results->Clear(); };
    Profile.LoadPictures = [](uint8_t, const TConnection& Connection) {
        const uint16_t Picture = ui::TTubeLoadsForm::LoadsPicture(Joint(Connection).JointType);
        return std::pair<uint16_t, uint16_t>{Picture, Picture};
    };
    Profile.FileNameFor = [](TConnection& Connection) { return TubeFileName(Joint(Connection)); };
    // A node the angles cannot fix is named by its dialog string, in the work language.
    Profile.ErrorText = [](const std::exception& Error) {
        if (const auto* Geometry = dynamic_cast<const TTubeGeometryError*>(&Error))
            return ui::LoadDialogStringUtf8(Geometry->MessageId);
        return std::string(Error.what());
    };

    Profile.AboutTitleId = 200;
    Profile.AboutPictureId = 439;
    Profile.ContentsHelpContext = ContentsHelpContext;
    // The frame answers the page of its tab; this is the fallback.
    Profile.HelpContexts = {{0, 871}};
    return Profile;
}

ui::TWindowParts VozuWindowParts()
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TTubeFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Joint(Connection));
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildTubeModel(Form, Joint(Connection));
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    // The tube loads dialog, laid out by the joint type, over the joint's own loads: the
    // chord ends and the braces.
    Parts.AskLoads = [](QWidget* Parent, const TLoadsRequest& Request, TConnection& Connection,
                        int Skin) -> std::optional<TLoadValues> {
        ui::TTubeLoadsForm Form(Parent);
        Form.SetJointType(Joint(Connection).JointType);
        return ui::RunConnectionLoadsForm(Form, Request, Connection, QStringLiteral(",Ed"), Skin);
    };
    return Parts;
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    return std::make_unique<ui::TMainForm>(VozuProfile(), VozuWindowParts(), std::move(Options));
}

} // namespace vozu

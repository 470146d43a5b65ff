#include "RavimokProfile.h"

#include <stdexcept>
#include <string>

#include "ProjectInfoForm.h"
#include "Ravimok.h"
#include "RavimokDraw.h"
#include "RavimokFrame.h"
#include "RavimokNote.h"
#include "RavimokScene.h"
#include "VerifGeometryForm.h"

namespace ravimok {

namespace {

TRavimok& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<TRavimok*>(&Connection);
    if (!Joint)
        throw std::logic_error("Ravimok works only on plate joints");
    return *Joint;
}

const TRavimok& Joint(const TConnection& Connection) { return Joint(const_cast<TConnection&>(Connection)); }

} // namespace

std::pair<uint16_t, uint16_t> JointLoadPictures(uint8_t Code, uint8_t JointType)
{
    // The dialog names them characteristic first: PN-90 1237/1238 (splice), 1242/1241 (front);
    // EN 1245/1246, 1250/1249.
    const bool Front = JointType == jtFront;
    if (Code == CodePN90)
        return Front ? std::pair<uint16_t, uint16_t>{1241, 1242} : std::pair<uint16_t, uint16_t>{1238, 1237};
    return Front ? std::pair<uint16_t, uint16_t>{1249, 1250} : std::pair<uint16_t, uint16_t>{1246, 1245};
}

TProgramProfile RavimokProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Ravimok";
    Profile.VersionText = " v. 0.9.9.5";
    Profile.CaptionStringId = 8;
    Profile.Suffix = "rvm";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Ravimok (*.rvm)";
    Profile.AcceptedKinds = {spPlateJoint};
    Profile.KindMessages.clear();
    Profile.DrawingFileName = "RavimokDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TRavimokPN90>(); };
    Profile.Codes[CodePN90].NewReport = [Drawing = Profile.DrawingFileName](
                                            TConnection& Connection,
                                            const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* PN90 = dynamic_cast<TRavimokPN90*>(&Connection);
        if (!PN90)
            throw std::logic_error("a PN-90/B-03200 report needs a PN-90/B-03200 joint");
        auto Note = std::make_unique<TRavimokNotePN90>(*PN90, V.ShortData, V.ShortWarnings, V.ShortResults);
        Note->DrawingFileName = Drawing;
        return Note;
    };
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TRavimokEC3>(); };
    Profile.Codes[CodeEC3].NewReport = [Drawing = Profile.DrawingFileName](
                                           TConnection& Connection,
                                           const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* EC3 = dynamic_cast<TRavimokEC3*>(&Connection);
        if (!EC3)
            throw std::logic_error("an EN 1993-1-8 report needs an EN 1993-1-8 joint");
        auto Note = std::make_unique<TRavimokNoteEC3>(*EC3, V.ShortData, V.ShortWarnings, V.ShortResults);
        Note->DrawingFileName = Drawing;
        return Note;
    };

    // The five EN 1993-1-8 factors of the joint; the dialog shows 1.0 for the sixth.
    SetFieldFactorHooks<TRavimokEC3>(Profile);
    // The joint's Calculate refuses input it cannot calculate, with the whole list.
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).BaseResults().MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).BaseResults().Clear(); };
    // The support position is the same for every joint here: the pictures follow the type.
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        return JointLoadPictures(Code, Joint(Connection).JointType);
    };
    // No section names a plate joint: the save dialog proposes no name.
    Profile.FileNameFor = [](TConnection&) { return std::string(); };

    Profile.AboutTitleId = 199;
    Profile.AboutPictureId = 1218;
    Profile.ContentsHelpContext = ContentsHelpContext;
    Profile.HelpContexts = {{0, ContentsHelpContext}};
    return Profile;
}

ui::TWindowParts RavimokWindowParts()
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TRavimokFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Joint(Connection));
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildRavimokModel(Form, Joint(Connection));
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    return Parts;
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    return std::make_unique<ui::TMainForm>(RavimokProfile(), RavimokWindowParts(), std::move(Options));
}

} // namespace ravimok

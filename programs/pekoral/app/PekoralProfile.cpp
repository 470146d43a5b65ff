#include "PekoralProfile.h"

#include <stdexcept>
#include <string>

#include "BarConnectionFrame.h"
#include "BarJointScene.h"
#include "CheckInput.h"
#include "Pekoral.h"
#include "PekoralDraw.h"
#include "PekoralNote.h"
#include "ProjectInfoForm.h"
#include "VerifGeometryForm.h"

namespace pekoral {

namespace {

TPekoral& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<TPekoral*>(&Connection);
    if (!Joint)
        throw std::logic_error("Pekoral works only on truss-bar joints");
    return *Joint;
}

const TPekoral& Joint(const TConnection& Connection) { return Joint(const_cast<TConnection&>(Connection)); }

} // namespace

std::pair<uint16_t, uint16_t> BarLoadPictures(uint8_t Code, uint8_t Family, uint8_t Position)
{
    uint16_t First = 563; // hollow sections
    if (Family == sfChannel || Family == sfDoubleChannel)
        First = 555;
    else if (IsAngleFamily(Family))
        First = Position == 1 || Position == 3 ? 559 : 551;
    if (Code != CodePN90)
        First = uint16_t(First + 2);
    return {First, uint16_t(First + 1)};
}

TProgramProfile PekoralProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Pekoral";
    Profile.VersionText = " v. 0.9.9.28";
    Profile.CaptionStringId = 1;
    Profile.Suffix = "pkr";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Pekoral (*.pkr)";
    Profile.AcceptedKinds = {spTrussJoint};
    Profile.KindMessages.clear();
    Profile.DrawingFileName = "PekoralDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TPekoralPN90>(); };
    Profile.Codes[CodePN90].NewReport = [](TConnection& Connection,
                                           const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* PN90 = dynamic_cast<TPekoralPN90*>(&Connection);
        if (!PN90)
            throw std::logic_error("a PN-90/B-03200 report needs a PN-90/B-03200 joint");
        return std::make_unique<TPekoralNotePN90>(*PN90, V.ShortData, V.ShortWarnings, V.ShortResults);
    };
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TPekoralEC3>(); };
    Profile.Codes[CodeEC3].NewReport = [](TConnection& Connection,
                                          const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* EC3 = dynamic_cast<TPekoralEC3*>(&Connection);
        if (!EC3)
            throw std::logic_error("an EN 1993-1-8 report needs an EN 1993-1-8 joint");
        return std::make_unique<TPekoralNoteEC3>(*EC3, V.ShortData, V.ShortWarnings, V.ShortResults);
    };

    SetFieldFactorHooks<TPekoralEC3>(Profile);
    // One message: the heading and a line per refused field, in the user-interface language.
    SetInputProblemsHook<TPekoralPN90, TPekoralEC3>(Profile);
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).BaseResults().MaxRatio(); };
    Profile.CheckedNothing = [](const TConnection& Connection) {
        return Joint(Connection).BaseResults().Ratios.empty();
    };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).BaseResults().Clear(); };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        const TDiagonal& Bar = *Joint(Connection).Diagonal;
        return BarLoadPictures(Code, Bar.Profile->Family, Bar.Position);
    };
    // The bar's and the chord's section names.
    Profile.FileNameFor = [](TConnection& Connection) {
        TPekoral& J = Joint(Connection);
        return J.Diagonal->Profile->FindCatalogueName() + "__" + J.MainElement->Profile->FindCatalogueName();
    };

    Profile.AboutTitleId = 193;
    Profile.AboutPictureId = 434;
    // The help button takes the page of the frame's tab in front (bar, gusset plate, chord).
    Profile.ContentsHelpContext = 500;
    Profile.HelpContexts = {{0, 501}};
    return Profile;
}

ui::TWindowParts PekoralWindowParts()
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TBarConnectionFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Joint(Connection));
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildBarJointModel(Form, Joint(Connection));
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    Parts.AskLoads = ui::AskAxialLoads;
    return Parts;
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    return std::make_unique<ui::TMainForm>(PekoralProfile(), PekoralWindowParts(), std::move(Options));
}

} // namespace pekoral

#include "QuorlinProfile.h"

#include <memory>
#include <stdexcept>

#include "BeamToColumnFrame.h"
#include "ColumnScenes.h"
#include "BeamToGirderColumn.h"
#include "BeamToGirderColumnNoteEC3.h"
#include "BeamToGirderColumnNotePN90.h"
#include "DrawConnection.h"
#include "Numbers.h"
#include "ProjectInfoForm.h"
#include "VerifGeometryForm.h"

namespace quorlin {

namespace {

TBeamToGirderColumn& Joint(TConnection& Connection)
{
    auto* Joint = dynamic_cast<TBeamToGirderColumn*>(&Connection);
    if (!Joint)
        throw std::logic_error("Quorlin works only on beam-to-column connections");
    return *Joint;
}

const TBeamToGirderColumn& Joint(const TConnection& Connection)
{
    return Joint(const_cast<TConnection&>(Connection));
}

} // namespace

TProgramProfile QuorlinProfile()
{
    TProgramProfile Profile;
    Profile.Name = "Quorlin";
    Profile.VersionText = " v. 0.9.9.28";
    Profile.CaptionStringId = 4;
    Profile.Suffix = "qrn";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " Quorlin (*.qrn)";
    Profile.AcceptedKinds = {spColumnFlange, spColumnWeb};
    Profile.AcceptedTypes = {0, 1, 10, 11};
    Profile.DrawingFileName = "QuorlinDraw.bmp";

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TBeamToGirderColumnPN90>(); };
    Profile.Codes[CodePN90].NewReport = [](TConnection& Connection, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* PN90 = dynamic_cast<TBeamToGirderColumnPN90*>(&Connection);
        if (!PN90)
            throw std::logic_error("a PN-90/B-03200 report needs a PN-90/B-03200 connection");
        return std::make_unique<TStrevanColumnNotePN90>(*PN90, V.ShortData, V.ShortWarnings, V.ShortResults);
    };
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TBeamToGirderColumnEC3>(); };
    Profile.Codes[CodeEC3].NewReport = [](TConnection& Connection, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        return std::make_unique<TStrevanColumnNoteEC3>(Joint(Connection), V.ShortData, V.ShortWarnings, V.ShortResults);
    };

    // A new joint sits on the column flange; the beam of this program is never notched.
    Profile.ApplyStartState = [](TConnection& Connection) {
        TBeamToGirderColumn& J = Joint(Connection);
        J.SupportPosition = spColumnFlange;
        J.Notch->TopDepth = 0;
        J.Notch->BottomDepth = 0;
        J.Notch->CutLength = 0;
    };
    Profile.ElementType = [](const TConnection& Connection) -> std::optional<uint8_t> {
        return Joint(Connection).ConnectionType;
    };
    Profile.Members = [](TConnection& Connection) -> std::pair<TProfile*, TProfile*> {
        TBeamToGirderColumn& J = Joint(Connection);
        return {J.Support.get(), J.Beam.get()};
    };
    SetFieldFactorHooks<TBeamToGirderColumnEC3>(Profile);
    Profile.ValidateForCalculation = [](const TConnection& Connection) {
        // One message: the heading and a line per field, in the user-interface language.
        std::vector<std::string> Texts;
        if (const auto* PN90 = dynamic_cast<const TBeamToGirderColumnPN90*>(&Connection))
            if (const auto Problems = PN90->CalculationInputProblems(); !Problems.empty())
                Texts.push_back(ProblemsText(Problems));
        return Texts;
    };
    Profile.MaxRatio = [](const TConnection& Connection) { return Joint(Connection).BaseResults().MaxRatio(); };
    Profile.CheckedNothing = [](const TConnection& Connection) { return Joint(Connection).BaseResults().Ratios.empty(); };
    Profile.ClearResults = [](TConnection& Connection) { Joint(Connection).BaseResults().Clear(); };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        return DefaultLoadPictures(Code, Connection.SupportPosition);
    };
    return Profile;
}

ui::TWindowParts QuorlinWindowParts()
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TBeamToColumnFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Joint(Connection));
    };
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildModel(Form, Connection, TSceneBuilders());
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    return Parts;
}

int BuildModel(ui::glview::TOpenGLForm& Form, TConnection& Connection, const TSceneBuilders& Builders)
{
    TBeamToGirderColumn& J = Joint(Connection);
    switch (J.SupportPosition)
    {
    case spColumnFlange:
        if (Builders.Flange)
            Builders.Flange(Form, J);
        return spColumnFlange;
    case spColumnWeb:
        if (Builders.Web)
            Builders.Web(Form, J);
        return spColumnWeb;
    default:
        return 0; // the view opens empty
    }
}

} // namespace quorlin

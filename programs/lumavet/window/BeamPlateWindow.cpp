#include "BeamPlateWindow.h"

#include <QPointer>
#include <stdexcept>
#include <string>
#include <tuple>

#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "LumavetColumnImportFrame.h"
#include "LumavetColumnNoteEC3.h"
#include "LumavetColumnNotePN90.h"
#include "LumavetDraw.h"
#include "ModelFile.h"
#include "ProjectInfoForm.h"
#include "ShearLoadsForm.h"
#include "VerifGeometryForm.h"

namespace lumavet {

namespace {

TLumavetColumn& Column(TConnection& Connection)
{
    auto* Column = dynamic_cast<TLumavetColumn*>(&Connection);
    if (!Column)
        throw std::logic_error("the beam-plate window works only on beam-plate connections");
    return *Column;
}

const TLumavetColumn& Column(const TConnection& Connection) { return Column(const_cast<TConnection&>(Connection)); }

// The window's import lists and the import frame over them. A child of the window made after
// its client area, so the frame (a child of the client) is gone before the lists are.
class TImportSlot : public QObject
{
public:
    using QObject::QObject;
    TCaseLists Lists;
    QPointer<QWidget> Client;
    std::filesystem::path SettingsFile;
    QPointer<TLumavetColumnImportFrame> Frame;
    QPointer<TLumavetColumnFrame> InputFrame;
    TLumavetColumnImportFrame::TSelectionReader ReadSelection;

    // The frame is made at the first binding, once the session has loaded the picture and
    // string modules it shows.
    void Bind(TConnection& Connection)
    {
        if (!Frame && Client) {
            Frame = new TLumavetColumnImportFrame(Client, Lists, SettingsFile, analysis::ModelFileFactory());
            Frame->InputFrame = InputFrame;
            if (ReadSelection)
                Frame->SelectionReader = ReadSelection;
            Frame->move(140, 566);
            Frame->show();
        }
        if (Frame)
            Frame->SetConnection(Connection);
    }
};

} // namespace

std::pair<uint16_t, uint16_t> ShearLoadPictures(uint8_t Code, uint8_t ConnectionType)
{
    // Design pictures odd, characteristic the next id: PN-90 1771 (girder web), 1793 (column
    // flange), 1797 (column web); EN 1993-1-8 two ids on.
    uint16_t Design = 1771;
    if (ConnectionType == ctColumnFlange)
        Design = 1793;
    else if (ConnectionType == ctColumnWeb)
        Design = 1797;
    if (Code != CodePN90)
        Design = uint16_t(Design + 2);
    return {Design, uint16_t(Design + 1)};
}

std::pair<uint16_t, uint16_t> AboutBoxFor(uint8_t ConnectionType)
{
    if (ConnectionType == ctColumnFlange)
        return {ColumnAboutTitleId, 1785};
    if (ConnectionType == ctColumnWeb)
        return {ColumnAboutTitleId, 1786};
    return {GirderAboutTitleId, 1761};
}

TProgramProfile BeamPlateProfile(const TBeamPlateBuild& Build)
{
    TProgramProfile Profile;
    Profile.Name = Build.Name;
    Profile.VersionText = " v. 0.9.9.3";
    Profile.CaptionStringId = Build.CaptionStringId;
    Profile.Suffix = "lmv";
    Profile.FilterStringId = 144;
    Profile.FilterTail = " " + Build.Name + " (*.lmv)";
    // Each build opens the other's projects as well.
    Profile.AcceptedKinds = {ctGirderWeb, ctColumnFlange, ctColumnWeb};
    Profile.KindMessages.clear();
    // A new connection keeps what the constructor set (the notch 20/0/70) on the build's type.
    Profile.ApplyStartState = [Type = Build.StartType](TConnection& Connection) { Connection.SupportPosition = Type; };

    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TLumavetColumnPN90>(); };
    Profile.Codes[CodePN90].NewReport = [](TConnection& Connection,
                                           const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        if (!dynamic_cast<TLumavetColumnPN90*>(&Connection))
            throw std::logic_error("a PN-90/B-03200 report needs a PN-90/B-03200 connection");
        return std::make_unique<TLumavetColumnNotePN90>(Column(Connection), V.ShortData, V.ShortWarnings,
                                                        V.ShortResults);
    };
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TLumavetColumnEC3>(); };
    Profile.Codes[CodeEC3].NewReport = [](TConnection& Connection,
                                          const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        if (!dynamic_cast<TLumavetColumnEC3*>(&Connection))
            throw std::logic_error("an EN 1993-1-8 report needs an EN 1993-1-8 connection");
        return std::make_unique<TLumavetColumnNoteEC3>(Column(Connection), V.ShortData, V.ShortWarnings,
                                                       V.ShortResults);
    };

    SetFieldFactorHooks<TLumavetColumnEC3>(Profile);
    // One message: the heading and a line per refused field, in the user-interface language.
    SetInputProblemsHook<TLumavetColumnPN90, TLumavetColumnEC3>(Profile);
    Profile.MaxRatio = [](const TConnection& Connection) { return Column(Connection).BaseResults().MaxRatio(); };
    Profile.ClearResults = [](TConnection& Connection) { Column(Connection).BaseResults().Clear(); };
    Profile.LoadPictures = [](uint8_t Code, const TConnection& Connection) {
        return ShearLoadPictures(Code, Connection.SupportPosition);
    };
    // "IPE270+IPEo200": the main member's and the beam's section names.
    Profile.FileNameFor = [](TConnection& Connection) {
        TLumavetColumn& C = Column(Connection);
        return C.MainProfile->FindCatalogueName() + "+" + C.BeamProfile->FindCatalogueName();
    };
    // The report picture and the About box name the build of the connection's type.
    Profile.DrawingFileFor = [](const TConnection& Connection) {
        return PictureName(Column(Connection)) + "Draw.bmp";
    };
    Profile.DrawingFileName = Build.Name + "Draw.bmp";
    Profile.AboutFor = [](const TConnection& Connection) { return AboutBoxFor(Connection.SupportPosition); };
    std::tie(Profile.AboutTitleId, Profile.AboutPictureId) = AboutBoxFor(Build.StartType);
    // The contents and the help button open the program's page.
    Profile.ContentsHelpContext = Build.ContentsHelpContext;
    Profile.HelpContexts = {{0, Build.ContentsHelpContext}};
    return Profile;
}

ui::TWindowParts BeamPlateWindowParts(const TBeamPlateBuild& Build)
{
    ui::TWindowParts Parts;
    Parts.NewFrame = [Type = Build.StartType, Icon = Build.SetApplicationIcon](QWidget* Parent) -> ui::TConnectionFrame* {
        auto* Frame = new TLumavetColumnFrame(Parent);
        Frame->SetApplicationIcon = Icon;
        Frame->SetConnectionType(Type);
        return Frame;
    };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Column(Connection));
    };
    // The build's scene, the plate height first.
    Parts.BuildModel = [Scene = Build.BuildModel](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        Connection.UpdateGeometry();
        if (Scene)
            Scene(Form, Column(Connection));
    };
    Parts.ShowGeometryMessages = [](QWidget* Parent, const TGeometryMessages& Messages) {
        ui::ShowGeometryMessages(Parent, Messages);
    };
    Parts.EditProjectInfo = [](QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& Folder, int Language,
                               int Skin) { return ui::EditProjectInfo(Parent, Info, Folder, Language, Skin); };
    Parts.AskLoads = [](QWidget* Parent, const TLoadsRequest& Request, TConnection&, int SkinStyle) {
        TShearLoadsForm Form(Parent);
        TShearLoads Loads;
        return ui::RunLoadsForm(Form, Request, SkinStyle, Loads);
    };
    return Parts;
}

std::unique_ptr<ui::TMainForm> NewBeamPlateMainForm(const TBeamPlateBuild& Build, TProgramProfile Profile,
                                                    TSessionOptions Options)
{
    ui::TWindowParts Parts = BeamPlateWindowParts(Build);
    auto SlotRef = std::make_shared<QPointer<TImportSlot>>();
    Parts.BindSecondFrame = [SlotRef](TConnection& Connection) {
        if (*SlotRef)
            (*SlotRef)->Bind(Connection);
    };
    auto Form = std::make_unique<ui::TMainForm>(std::move(Profile), std::move(Parts), std::move(Options));
    auto* Slot = new TImportSlot(Form.get());
    Slot->Client = Form->Client;
    Slot->InputFrame = dynamic_cast<TLumavetColumnFrame*>(Form->Frame());
    Slot->SettingsFile = Form->Session().SettingsFile();
    Slot->ReadSelection = Build.ReadSelection;
    *SlotRef = Slot;
    return Form;
}

} // namespace lumavet

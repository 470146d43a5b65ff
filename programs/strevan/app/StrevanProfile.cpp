#include "StrevanProfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "BeamToGirderColumn.h"
#include "BeamToGirderColumnNote.h"
#include "BeamToGirderFrame.h"
#include "ConnectionFrame.h"
#include "GirderScene.h"
#include "QuorlinProfile.h"
#include "StrevanDraw.h"

namespace strevan {

namespace {

const TBeamToGirderColumn& Joint(const TConnection& Connection)
{
    const auto* Joint = dynamic_cast<const TBeamToGirderColumn*>(&Connection);
    if (!Joint)
        throw std::logic_error("Strevan works only on beam-to-girder connections");
    return *Joint;
}

// The report links the picture this program wrote, whatever kind of project it holds (a
// Quorlin project opened here is drawn and reported as Strevan's).
TReportFactory LinkingOwnDrawing(TReportFactory Factory, std::string DrawingFileName)
{
    return [Factory = std::move(Factory), DrawingFileName = std::move(DrawingFileName)](
               TConnection& Connection, const TReportVariants& Variants) -> std::unique_ptr<TConnectionNote> {
        std::unique_ptr<TConnectionNote> Note = Factory(Connection, Variants);
        if (auto* Beam = dynamic_cast<TStrevanColumnNote*>(Note.get()))
            Beam->DrawingFileName = DrawingFileName;
        return Note;
    };
}

} // namespace

TProgramProfile StrevanProfile()
{
    // The same connection and report classes, factors, checks and ratios as Quorlin: only
    // what tells the two programs apart is set here.
    TProgramProfile Profile = quorlin::QuorlinProfile();
    Profile.Name = "Strevan";
    Profile.CaptionStringId = 3;
    Profile.Suffix = "srn";
    Profile.FilterTail = " Strevan (*.srn)";
    // Strevan opens its own joints and Quorlin's, with every element either program makes.
    Profile.AcceptedKinds = {spGirderWeb, spColumnFlange, spColumnWeb};
    Profile.AcceptedTypes = {0, 1, 2, 3, 10, 11};
    Profile.KindMessages.clear();
    Profile.DrawingFileName = "StrevanDraw.bmp";
    for (TCodeClasses& Code : Profile.Codes)
        Code.NewReport = LinkingOwnDrawing(std::move(Code.NewReport), Profile.DrawingFileName);

    // A new joint keeps what the constructor set: the girder web, the notch 20/0/70.
    Profile.ApplyStartState = [](TConnection&) {};
    // Only the code chooses the loads pictures: the beam always meets a girder web.
    Profile.LoadPictures = [](uint8_t Code, const TConnection&) -> std::pair<uint16_t, uint16_t> {
        return Code == CodePN90 ? std::pair<uint16_t, uint16_t>{571, 572} : std::pair<uint16_t, uint16_t>{573, 574};
    };
    // Only the elements of this program name a default file.
    Profile.NamedElementTypes = {0, 1, 2};
    // About, the contents and the help button's page by element; Quorlin's elements take the
    // contents page.
    Profile.AboutTitleId = 194;
    Profile.AboutPictureId = 435;
    Profile.ContentsHelpContext = 600;
    Profile.HelpContexts = {{0, 602}, {1, 601}, {2, 603}, {3, 600}, {10, 600}, {11, 600}};
    // The report and languages dialogs take their menu items' texts as captions.
    Profile.CaptionSettingsDialogs = true;
    return Profile;
}

ui::TWindowParts StrevanWindowParts()
{
    // Quorlin's dialogs; Strevan's frame, drawing and scene.
    ui::TWindowParts Parts = quorlin::QuorlinWindowParts();
    Parts.NewFrame = [](QWidget* Parent) -> ui::TConnectionFrame* { return new TBeamToGirderFrame(Parent); };
    Parts.DrawConnection = [](ui::draw2d::TViewForm& View, TConnection& Connection) {
        DrawConnection(View, Joint(Connection));
    };
    // The girder scene also for a Quorlin project opened here.
    Parts.BuildModel = [](ui::glview::TOpenGLForm& Form, TConnection& Connection) {
        BuildGirderModel(Form, Joint(Connection));
    };
    return Parts;
}

void ArrangeMainForm(ui::TMainForm& Form)
{
    Form.ResizeClient(ClientWidth, ClientHeight, FrameWidth, FrameHeight);
    if (ui::TConnectionFrame* Frame = Form.Frame())
        Frame->setObjectName("BeamToGirderFrame");
    Form.GeometryBitBtn->setObjectName("VerifGeometryBitBtn");
    // The designed captions of this window's menu (a language change replaces them).
    const std::pair<QAction*, const char*> Designed[] = {
        {Form.CodeItem, "Norma"},
        {Form.NoteItem, "Notka obliczeniowa"},
        {Form.DrawColorsItem, "Kolory rysunku..."},
        {Form.LanguagesItem, "Jezyki"},
        {Form.ProjectInfoName, "Projekt-informacje"},
        {Form.SpistresciItem, "Spis treści"},
        {Form.LicenseItem, "Licencja"},
    };
    for (const auto& [Item, Caption] : Designed)
        if (Item)
            Item->setText(QString::fromUtf8(Caption));
}

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    auto Form = std::make_unique<ui::TMainForm>(StrevanProfile(), StrevanWindowParts(), std::move(Options));
    ArrangeMainForm(*Form);
    return Form;
}

} // namespace strevan

#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QFileDialog>
#include <QFrame>
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <stdexcept>

#include "ASLink.h"
#include "AboutForm.h"
#include "BuildSettings.h"
#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "DrawColors.h"
#include "EditColor.h"
#include "GeometryMessages.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "HtmlResultsForm.h"
#include "Loads.h"
#include "LoadsForm.h"
#include "NotePreferences.h"
#include "OpenGLForm.h"
#include "PDFForm.h"
#include "PrefColors.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "Services.h"
#include "QtTranslation.h"
#include "Skins.h"
#include "StatusForm.h"
#include "Unit.h"
#include "ViewForm.h"

namespace ui {

namespace {

QString Qt8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::filesystem::path ToPath(const QString& Name)
{
    return std::filesystem::path(Name.toStdString());
}

// Restores the report folder when the drawing has been written.
class TNotesDirScope
{
public:
    explicit TNotesDirScope(const std::filesystem::path& Folder) : Saved(NotesDir) { NotesDir = Folder; }
    ~TNotesDirScope() { NotesDir = Saved; }
    TNotesDirScope(const TNotesDirScope&) = delete;
    TNotesDirScope& operator=(const TNotesDirScope&) = delete;

private:
    std::filesystem::path Saved;
};

constexpr uint16_t dsNoDocument = 9212; // file
constexpr uint16_t dsNoOpenGL = 9213;   // platform
constexpr uint16_t dsNoDrawing = 9214;  // file, reason
constexpr int MenuIconBase = 782;

constexpr int ButtonTop = 562;
constexpr int ButtonWidth = 85;
constexpr int ButtonHeight = 29;

} // namespace

void SaveDrawingBitmap(const TDrawJoint& Draw, TConnection& Connection, const std::filesystem::path& File)
{
    static const std::string Tail = "Draw.bmp";
    const std::string Leaf = File.filename().string();
    if (Leaf.size() <= Tail.size() || !Leaf.ends_with(Tail))
        throw std::invalid_argument("The drawing picture must be named <name>Draw.bmp: " + File.string());
    const std::string Name = Leaf.substr(0, Leaf.size() - Tail.size());

    // No owner and never shown: the view only holds the elements and renders them.
    draw2d::TViewForm View;
    View.resize(670, 400);
    View.Redraw([&](draw2d::Sheet&) {
        if (Draw)
            Draw(View, Connection);
    });
    const TNotesDirScope Folder(File.parent_path());
    View.SaveBitmap(Name);
}

TMainForm::TMainForm(TProgramProfile Profile, TWindowParts Parts, TSessionOptions Options)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      FParts(std::move(Parts))
{
    setObjectName("MainForm");
    QFont Font = QApplication::font();
    Font.setPointSize(8);
    setFont(Font);

    Client = new QWidget(this);
    Client->setObjectName("Client");
    Client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(Client);

    if (FParts.NewFrame)
        FFrame = FParts.NewFrame(Client);
    if (FFrame)
    {
        FFrame->setObjectName("BeamToColumnFrame");
        FFrame->setGeometry(0, 0, ClientWidth - 1, 550);
        FFrame->RedrawRequested = [this] {
            if (DrawForm && DrawForm->isVisible())
                Guarded(this, [this] { RedrawDrawForm(); });
        };
    }

    LinkLabel = new TASLink(Client);
    LinkLabel->setObjectName("LinkLabel");
    LinkLabel->SetURLType(utHttp);
    LinkLabel->SetShadowSize(0);
    LinkLabel->SetTransparent(true);
    LinkLabel->SetFontColor(Qt::blue);
    QFont LinkFont = LinkLabel->font();
    LinkFont.setUnderline(true);
    LinkLabel->setFont(LinkFont);
    ShowMakerLink(*LinkLabel, MakerWebAddress());
    LinkLabel->move(8, 556);

    VersionStaticText = new QLabel(Client);
    VersionStaticText->setObjectName("VersionStaticText");
    VersionStaticText->setFrameShape(QFrame::Box);
    QFont Bold = VersionStaticText->font();
    Bold.setBold(true);
    VersionStaticText->setFont(Bold);
    VersionStaticText->setStyleSheet("color: #808080;");
    VersionStaticText->setGeometry(8, 576, 120, 19);

    NoConnectionLabel = new QLabel(Client);
    NoConnectionLabel->setObjectName("NoConnectionLabel");
    NoConnectionLabel->setWordWrap(true);
    NoConnectionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NoConnectionLabel->setGeometry(16, 16, 660, 80);
    NoConnectionLabel->hide();

    int Left = ClientWidth - 8 - 29 - 4 - 5 * ButtonWidth - 4 * 4;
    auto AddButton = [&](const char* Name, const QString& Text) {
        auto* Button = new QPushButton(Text, Client);
        Button->setObjectName(Name);
        Button->setGeometry(Left, ButtonTop, ButtonWidth, ButtonHeight);
        Left += ButtonWidth + 4;
        return Button;
    };
    OpenGLBitBtn = AddButton("OpenGLBitBtn", "Widok 3D");
    DrawBitBtn = AddButton("DrawBitBtn", "Rysunek");
    GeometryBitBtn = AddButton("GeometryBitBtn", "Geometria");
    CalculateBitBtn = AddButton("CalculateBitBtn", "Obliczenia");
    CancelBitBtn = AddButton("CancelBitBtn", "Zamknij");
    HelpBitBtn = new QPushButton(Client);
    HelpBitBtn->setObjectName("HelpBitBtn");
    HelpBitBtn->setGeometry(Left, ButtonTop, 29, 29);
    AddHelpKey(*this, *HelpBitBtn);
    // The menu: the tag of an item with a picture is stored in its data (icon = tag + 782).
    auto Item = [](QMenu* Menu, const char* Name, const QString& Text, int Tag, const char* Keys = nullptr) {
        QAction* Action = Menu->addAction(Text);
        Action->setObjectName(Name);
        Action->setData(Tag);
        if (Keys)
            Action->setShortcut(QKeySequence(Keys));
        return Action;
    };
    FileItem = menuBar()->addMenu("Plik");
    FileItem->setObjectName("FileItem");
    OpenItem = Item(FileItem, "OpenItem", QString::fromUtf8("Otwórz"), 0, "Ctrl+O");
    SaveItem = Item(FileItem, "SaveItem", "Zapisz", 1, "Ctrl+S");
    SaveAsItem = Item(FileItem, "SaveAsItem", "Zapisz jako...", -1);
    FileItem->addSeparator()->setObjectName("SeparatorItem");
    ExitItem = Item(FileItem, "ExitItem", "Wyjscie", 3, "Alt+X");
    PreferencesItem = menuBar()->addMenu("Ustawienia");
    PreferencesItem->setObjectName("PreferencesItem");
    CodeItem = Item(PreferencesItem, "CodeItem", "Norma...", -1);
    NoteItem = Item(PreferencesItem, "NoteItem", "Notka obliczeniowa...", 5);
    DrawColorsItem = Item(PreferencesItem, "DrawColorsItem", "Kolory rysunku...", 4);
    LanguagesItem = Item(PreferencesItem, "LanguagesItem", QString::fromUtf8("Języki..."), 7);
    ProjectInfoName = Item(PreferencesItem, "ProjectInfoName", "Projekt informacje", 8);
    ProjectInfoName->setVisible(bool(FParts.EditProjectInfo));
    SkinsItem = PreferencesItem->addMenu(QString::fromUtf8("Skórki"));
    SkinsItem->setObjectName("SkinsItem");
    SkinsItem->menuAction()->setData(11);
    WindowsItem = Item(SkinsItem, "WindowsItem", "Windows", -1);
    CarbonItem = Item(SkinsItem, "CarbonItem", "Carbon", -1);
    CharcoalDarkSlate = Item(SkinsItem, "CharcoalDarkSlate", "CharcoalDarkSlate", -1);
    CobaltXEMedia = Item(SkinsItem, "CobaltXEMedia", "CobaltXEMedia", -1);
    HelpItem = menuBar()->addMenu("Pomoc");
    HelpItem->setObjectName("HelpItem");
    SpistresciItem = Item(HelpItem, "SpistresciItem", QString::fromUtf8("Spis treści"), 10);
    AboutItem = Item(HelpItem, "AboutItem", "O programie...", 9);
    LicenseItem = Item(HelpItem, "LicenseItem", "Licencja", 5);

    connect(CalculateBitBtn, &QPushButton::clicked, this, [this] { CalculateBitBtnClick(); });
    connect(GeometryBitBtn, &QPushButton::clicked, this, [this] { GeometryBitBtnClick(); });
    connect(CancelBitBtn, &QPushButton::clicked, this, [this] { AskToQuit(); });
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] { HelpBitBtnClick(); });
    connect(DrawBitBtn, &QPushButton::clicked, this, [this] { DrawBitBtnClick(); });
    connect(OpenGLBitBtn, &QPushButton::clicked, this, [this] { OpenGLBitBtnClick(); });
    connect(OpenItem, &QAction::triggered, this, [this] { OpenItemClick(); });
    connect(SaveItem, &QAction::triggered, this, [this] { SaveItemClick(); });
    connect(SaveAsItem, &QAction::triggered, this, [this] { SaveAsItemClick(); });
    connect(ExitItem, &QAction::triggered, this, [this] { AskToQuit(); });
    connect(CodeItem, &QAction::triggered, this, [this] { CodeItemClick(); });
    connect(NoteItem, &QAction::triggered, this, [this] { NoteItemClick(); });
    connect(DrawColorsItem, &QAction::triggered, this, [this] { DrawColorsItemClick(); });
    connect(LanguagesItem, &QAction::triggered, this, [this] { LanguagesItemClick(); });
    connect(ProjectInfoName, &QAction::triggered, this, [this] { ProjectInfoNameClick(); });
    int SkinTag = 0;
    for (QAction* Skin : {WindowsItem, CarbonItem, CharcoalDarkSlate, CobaltXEMedia})
    {
        Skin->setData(SkinTag++);
        connect(Skin, &QAction::triggered, this, [this, Skin] { WindowsItemClick(Skin->data().toInt()); });
    }
    connect(SpistresciItem, &QAction::triggered, this, [this] { SpistresciItemClick(); });
    connect(AboutItem, &QAction::triggered, this, [this] { AboutItemClick(); });
    connect(LicenseItem, &QAction::triggered, this, [this] { LicenseItemClick(); });
    // Esc presses the close button, as in a dialog.
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, CancelBitBtn, &QPushButton::click);

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());

    if (!Options.DialogLibrary)
        Options.DialogLibrary = &DialogLibrary;
    TSessionPorts Ports;
    Ports.Prompts = this;
    Ports.Viewer = this;
    Ports.Messages = this;
    Ports.Frame = this;
    Ports.Drawing = this;
    FSession = std::make_unique<TMainSession>(std::move(Profile), Ports, std::move(Options));
    setWindowTitle(Qt8(FSession->Profile().Name));
    // A key goes to the focused control first: the window watches them all and keeps to its
    // own (see eventFilter).
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    ShutDown();
}

void TMainForm::ResizeClient(int Width, int Height, int FrameWidth, int FrameHeight)
{
    const int Down = Height - Client->height();
    const int Right = Width - Client->width();
    for (QObject* Child : Client->children()) {
        auto* Widget = qobject_cast<QWidget*>(Child);
        if (!Widget || Widget == FFrame)
            continue;
        Widget->move(Widget->x() + (qobject_cast<QAbstractButton*>(Widget) ? Right : 0), Widget->y() + Down);
    }
    Client->setFixedSize(Width, Height);
    if (FFrame)
        FFrame->setGeometry(0, 0, FrameWidth, FrameHeight);
    setFixedSize(width() + Right, height() + Down);
}

int TMainForm::StartUp(const std::vector<std::string>& Arguments)
{
    HelpFile = DefaultHelpFile();
    const int Result = FSession->StartUp(Arguments);
    if (Result != 0)
    {
        FShutDown = true;
        return Result;
    }
    VersionStaticText->setText(Qt8(FSession->Profile().VersionText));
    const QPixmap Glyph = LoadBitmap(BitmapLib.get(), 646);
    if (!Glyph.isNull())
    {
        HelpBitBtn->setIcon(Glyph);
        HelpBitBtn->setIconSize(Glyph.size().boundedTo(QSize(23, 23)));
    }
    else
        HelpBitBtn->setText("?");
    SetMenuIcons();
    FStarted = true;
    EnableJointCommands(FSession->HasConnection());
    return 0;
}

void TMainForm::EnableJointCommands(bool Enabled)
{
    for (QPushButton* Button : {OpenGLBitBtn, DrawBitBtn, GeometryBitBtn, CalculateBitBtn})
        Button->setEnabled(Enabled);
    for (QAction* Item : {OpenItem, SaveItem, SaveAsItem, CodeItem})
        Item->setEnabled(Enabled);
    // A frame bound to no connection must not be shown.
    if (FFrame)
        FFrame->setVisible(Enabled);
    ShowNoConnectionText();
}

void TMainForm::ShowNoConnectionText()
{
    const uint16_t Id = FSession->Profile().NoConnectionStatusId;
    const bool Shown = Id != 0 && FStarted && !FSession->HasConnection();
    NoConnectionLabel->setText(Shown ? LoadDialogString(Id) : QString());
    NoConnectionLabel->setVisible(Shown);
}

int TMainForm::HelpButtonContext() const
{
    if (FFrame && FSession->HasConnection())
        if (const int Context = FFrame->HelpContext(); Context != 0)
            return Context;
    return FSession->MainHelpContext();
}

void TMainForm::SetMenuIcons()
{
    for (QAction* Action : findChildren<QAction*>())
    {
        bool Tagged = false;
        const int Tag = Action->data().toInt(&Tagged);
        // The skin items carry their skin in the data, not a picture.
        if (!Tagged || Tag < 0 || (Action->parent() == SkinsItem && Action != SkinsItem->menuAction()))
            continue;
        const QPixmap Icon = LoadBitmap(BitmapLib.get(), static_cast<uint32_t>(Tag + MenuIconBase));
        if (!Icon.isNull())
            Action->setIcon(Icon);
    }
}

void TMainForm::ShutDown()
{
    if (FShutDown)
        return;
    FShutDown = true;
    // The frame edits the connection the session is about to free: it goes first.
    delete FFrame;
    FFrame = nullptr;
    FSession->ShutDown();
    HelpFile.clear();
    InstallQtTranslation(1);
}

bool TMainForm::AskToQuit()
{
    // The edit in progress counts: a project with unsaved changes asks to save them instead
    // of the closing question.
    const bool Running = FStarted && !FShutDown;
    if (Running)
        CommitEdit();
    bool Quit = false;
    if (Running && FSession->RefreshModified())
        Quit = FSession->ConfirmDiscard();
    else
        Quit = CurrentServices().Question(this, Qt8(FSession->Profile().Name), LoadDialogString(148));
    if (!Quit)
    {
        raise();
        activateWindow();
        return false;
    }
    FQuitting = true;
    QCoreApplication::quit();
    return true;
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // The window closes only after the question was answered Yes.
    if (FQuitting || AskToQuit())
        Event->accept();
    else
        Event->ignore();
}

void TMainForm::Command(const std::function<void()>& Fn)
{
    Guarded(this, Fn);
    // Whatever the command did to the project shows in the caption.
    if (FStarted && !FShutDown)
        FSession->RefreshModified();
}

void TMainForm::ScheduleModifiedCheck()
{
    if (FCheckPending)
        return;
    FCheckPending = true;
    // After the event: a field takes its value over in its own focus-out or key handler.
    QTimer::singleShot(0, this, [this] {
        FCheckPending = false;
        if (FStarted && !FShutDown)
            FSession->RefreshModified();
    });
}

void TMainForm::CalculateBitBtnClick()
{
    Command([this] { FSession->Calculate(); });
}

void TMainForm::GeometryBitBtnClick()
{
    Command([this] { FSession->GeometryCommand(); });
}

void TMainForm::OpenItemClick()
{
    Command([this] { FSession->OpenCommand(); });
}

void TMainForm::SaveItemClick()
{
    Command([this] { FSession->Save(); });
}

void TMainForm::SaveAsItemClick()
{
    Command([this] { FSession->SaveAs(); });
}

void TMainForm::HelpBitBtnClick()
{
    Command([this] { ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, HelpButtonContext()); });
}

void TMainForm::SpistresciItemClick()
{
    Command([this] { ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, FSession->ContentsHelpContext()); });
}

void TMainForm::NoteItemClick()
{
    Command([this] {
        TPreferencesForm Form(this);
        if (FSession->Profile().CaptionSettingsDialogs)
            Form.setWindowTitle(LoadDialogString(FSession->Profile().ReportDialogCaptionId));
        Form.SetSkinStyle(FSession->SkinStyle());
        TNoteFrame& Page = *Form.NoteFrame;
        Page.SetPreferences(FSession->Preferences(), &FSession->UnitsObject());
        // A program that keeps a fixed folder offers no choice of it.
        const bool FolderChoice = FSession->Profile().ReportFolderChoice;
        Page.NoteFileLabel->setVisible(FolderChoice);
        Page.NoteFileEdit->setVisible(FolderChoice);
        Page.NoteFileBitBtn->setVisible(FolderChoice);
        Form.BringToFront(&Page);
        if (CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        TReportPageValues Report;
        Report.IsProjectInfo = Page.IsProjectInfo;
        Report.IsDraw = Page.IsDraw;
        Report.IsData = Page.IsData;
        Report.IsWarnings = Page.IsWarnings;
        Report.IsLoads = Page.IsLoads;
        Report.IsResults = Page.IsResults;
        Report.DataType = Page.DataType;
        Report.WarningsType = Page.WarningsType;
        Report.ResultsType = Page.ResultsType;
        Report.Folder = Page.NotesDir;
        const TUnitsFrame& U = *Page.UnitsFrame;
        TUnitsPageValues Units;
        Units.LengthUnit = U.UnitIndex(urDim);
        Units.AreaUnit = U.UnitIndex(urArea);
        Units.SectionUnit = U.UnitIndex(urInteria);
        Units.ForceUnit = U.UnitIndex(urForce);
        Units.MomentUnit = U.UnitIndex(urMoment);
        Units.StressUnit = U.UnitIndex(urStress);
        Units.AngleUnit = U.UnitIndex(urAngle);
        Units.LengthDecimals = U.Decimals(urDim);
        Units.AreaDecimals = U.Decimals(urArea);
        Units.SectionDecimals = U.Decimals(urInteria);
        Units.ForceDecimals = U.Decimals(urForce);
        Units.MomentDecimals = U.Decimals(urMoment);
        Units.StressDecimals = U.Decimals(urStress);
        Units.RatioDecimals = U.Decimals(urRatio);
        Units.AngleDecimals = U.Decimals(urAngle);
        FSession->ApplyReportPage(Report);
        ApplyUnitsPage(Units, FSession->UnitsObject());
    });
}

void TMainForm::DrawColorsItemClick()
{
    Command([this] {
        TPreferencesForm Form(this);
        if (FSession->Profile().CaptionSettingsDialogs && FSession->Profile().ColoursDialogCaptionId != 0)
            Form.setWindowTitle(LoadDialogString(FSession->Profile().ColoursDialogCaptionId));
        Form.SetSkinStyle(FSession->SkinStyle());
        Form.ShowDrawColors(FSession->Colors(), FSession->Colors3D());
        Form.BringToFront(Form.ColorsPageControl);
        if (CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        Form.ColorsFrame->ReadBack(FSession->Colors());
        Form.Colors3DFrame->ReadBack(FSession->Colors3D());
        if (DrawForm)
        {
            DrawForm->SetBackgroundColor(FSession->Colors().BackgroundColor);
            if (DrawForm->isVisible())
                RedrawDrawForm();
        }
        if (FParts.AfterColoursChanged)
            FParts.AfterColoursChanged();
    });
}

void TMainForm::LanguagesItemClick()
{
    Command([this] {
        TPreferencesForm Form(this);
        if (FSession->Profile().CaptionSettingsDialogs)
            Form.setWindowTitle(LoadDialogString(FSession->Profile().LanguagesDialogCaptionId));
        Form.SetSkinStyle(FSession->SkinStyle());
        TLanguagesFrame& Page = *Form.LanguagesFrame;
        Page.SetLanguages(FSession->WorkLanguage(), FSession->Preferences().Language);
        Form.BringToFront(&Page);
        if (CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        FSession->ApplyLanguagesPage(static_cast<uint8_t>(Page.Language), Page.ReportLanguage);
    });
}

void TMainForm::ProjectInfoNameClick()
{
    Command([this] {
        if (FParts.EditProjectInfo)
            FParts.EditProjectInfo(this, ProjectInfo, NotesDir, FSession->WorkLanguage(), FSession->SkinStyle());
    });
}

void TMainForm::AboutItemClick()
{
    Command([this] {
        TAboutForm Form(this);
        const auto [TitleId, PictureId] = FSession->AboutBox();
        Form.SetProgramInfo(TitleId, PictureId, Qt8(FSession->Profile().VersionText));
        CurrentServices().Exec(Form);
    });
}

void TMainForm::LicenseItemClick()
{
    Command([this] {
        const std::filesystem::path File = (ExeDir.empty() ? std::filesystem::path(ProgramFolder()) : ExeDir) / "License.pdf";
        std::error_code Code;
        if (!std::filesystem::is_regular_file(File, Code))
        {
            Error(FSession->Message(dsNoDocument, {File.string()}));
            return;
        }
        reportwindow::TPDFForm Form(this);
        if (Form.LoadPdf(Qt8(File.string())))
            CurrentServices().Exec(Form);
    });
}

void TMainForm::RedrawDrawForm()
{
    if (!DrawForm || !FSession->HasConnection())
        return;
    TConnection& Connection = FSession->Connection();
    DrawForm->Redraw([this, &Connection](draw2d::Sheet&) {
        if (FParts.DrawConnection)
            FParts.DrawConnection(*DrawForm, Connection);
    });
}

void TMainForm::DrawBitBtnClick()
{
    Command([this] {
        if (!DrawForm)
        {
            // Owned by the window and modeless; its own close only hides it.
            DrawForm = new draw2d::TViewForm(this);
            DrawForm->setObjectName("DrawForm");
            DrawForm->SetBackgroundColor(FSession->Colors().BackgroundColor);
        }
        DrawForm->show();
        DrawForm->raise();
        RedrawDrawForm();
    });
}

void TMainForm::OpenGLBitBtnClick()
{
    Command([this] {
        // A GL window on a platform without GL takes the program down: say so instead.
        if (QGuiApplication::platformName() == "offscreen")
        {
            Error(FSession->Message(dsNoOpenGL, {QGuiApplication::platformName().toStdString()}));
            return;
        }
        if (!FSession->HasConnection())
            return;
        glview::TOpenGLForm Form(this);
        Form.SetColors(FSession->Colors3D());
        if (FParts.BuildModel)
            FParts.BuildModel(Form, FSession->Connection());
        CurrentServices().Exec(Form);
        if (FParts.AfterModelClosed)
            FParts.AfterModelClosed(FSession->Connection());
    });
}

void TMainForm::WindowsItemClick(int Tag)
{
    Command([this, Tag] {
        if (!FSession->ApplySkinTag(Tag))
            return;
        if (auto* Application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            ApplySkin(*Application, Tag);
    });
}

void TMainForm::CopyDrawing()
{
    if (!FSession->HasConnection())
        return;
    DrawBitBtn->setFocus(Qt::OtherFocusReason);
    const std::filesystem::path File = NotesDir / FSession->DrawingFileName();
    try
    {
        SaveDrawingBitmap(FParts.DrawConnection, FSession->Connection(), File);
        const QImage Picture(Qt8(File.string()), "BMP");
        if (Picture.isNull())
            throw std::runtime_error("the written picture cannot be read back");
        QGuiApplication::clipboard()->setImage(Picture);
    }
    catch (const std::exception& Failure)
    {
        Error(FSession->Message(dsNoDrawing, {File.string(), std::string(Failure.what())}));
    }
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The frames edit the connection directly: after anything that can end an edit (a field
    // left, a key, a click, the wheel on a list, a return from a dialog) the window looks
    // whether the project changed. Closing or opening looks again itself, so a late look
    // only delays the caption's mark.
    switch (Event->type())
    {
    case QEvent::WindowActivate:
    case QEvent::FocusOut:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        if (FStarted && !FShutDown)
            ScheduleModifiedCheck();
        break;
    default:
        break;
    }
    if (Event->type() != QEvent::KeyPress || !FStarted || FShutDown)
        return QMainWindow::eventFilter(Watched, Event);
    // Only the first delivery of a key of this window: to its focused control, or to the
    // window itself when nothing has the focus. A key that travels up to the parents, and
    // the keys of dialogs and of the drawing window, are left alone.
    auto* Widget = qobject_cast<QWidget*>(Watched);
    if (!Widget)
        return false;
    // The drawing window shows what "d" copies: the key copies it from there too.
    if (DrawForm && Widget->window() == DrawForm)
    {
        QWidget* InDrawing = QApplication::focusWidget();
        if (Widget == (InDrawing && InDrawing->window() == DrawForm ? InDrawing : static_cast<QWidget*>(DrawForm)) &&
            static_cast<QKeyEvent*>(Event)->text() == QLatin1String("d"))
            CopyDrawing();
        return false;
    }
    if (Widget->window() != this)
        return false;
    QWidget* Focused = QApplication::focusWidget();
    if (Widget != (Focused && Focused->window() == this ? Focused : this))
        return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter)
    {
        // Moving on leaves the field, whose exit takes the typed value over.
        focusNextChild();
        if (DrawForm && !DrawForm->isVisible())
            return false; // the control that had the focus gets the key as well
        if (DrawForm)
            Guarded(this, [this] { RedrawDrawForm(); });
        return true;
    }
    if (Key->text() == QLatin1String("d"))
        CopyDrawing(); // the key goes on
    return false;
}

void TMainForm::CodeItemClick()
{
    Command([this] {
        TPreferencesForm Form(this);
        Form.SetSkinStyle(FSession->SkinStyle());
        const TPartialFactors Shown = FSession->CurrentFactors();
        const uint8_t FrameCode = FFrame ? FFrame->Code : FSession->Code();
        if (FSession->Code() == CodePN90)
            Form.ShowCodeFactorPN90(FrameCode, Shown.GammaK);
        else
            Form.ShowCodeFactors(FrameCode, Shown.GammaM0, Shown.GammaM1, Shown.GammaM2, Shown.GammaM3,
                                 Shown.GammaM3ser, Shown.GammaM5);
        // A program of one code edits its factors here but chooses no other code.
        Form.CodeFrame->CodeComboBox->setEnabled(FSession->CodeChoice());
        if (CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        const TCodeFrame& Page = *Form.CodeFrame;
        TPartialFactors Chosen;
        Chosen.GammaK = Page.Gammak;
        Chosen.GammaM0 = Page.GammaM0;
        Chosen.GammaM1 = Page.GammaM1;
        Chosen.GammaM2 = Page.GammaM2;
        Chosen.GammaM3 = Page.GammaM3;
        Chosen.GammaM3ser = Page.GammaM3ser;
        Chosen.GammaM5 = Page.GammaM5;
        FSession->ApplyCodeDialog(Page.Code, Chosen);
    });
}

// --- The session's prompts ---------------------------------------------------------------------

std::optional<TLoadValues> TMainForm::AskLoads(const TLoadsRequest& Request)
{
    if (FParts.AskLoads)
        return FParts.AskLoads(this, Request, FSession->Connection(), FSession->SkinStyle());
    TBeamLoadsForm Form(this);
    return RunLoadsForm(Form, Request, FSession->SkinStyle());
}

namespace {

// The forces of a confirmed loads dialog: those the loads class has a field for as it holds
// them, the others as the request gave them.
TLoadValues ConfirmedValues(const TLoadValues& Requested, const TLoads& Loads)
{
    TLoadValues Values = Requested;
    const TLoadValues Stored = LoadValuesOf(Loads);
    Values.Nd = Stored.Nd;
    Values.Nk = Stored.Nk;
    const bool Beam = dynamic_cast<const TBeamLoads*>(&Loads) != nullptr;
    if (Beam || dynamic_cast<const TShearLoads*>(&Loads)) {
        Values.Vd = Stored.Vd;
        Values.Vk = Stored.Vk;
    }
    if (Beam) {
        Values.Md = Stored.Md;
        Values.Mk = Stored.Mk;
    }
    if (dynamic_cast<const TMendritLoads*>(&Loads)) {
        Values.NdL = Stored.NdL;
        Values.VdL = Stored.VdL;
        Values.MdL = Stored.MdL;
        Values.NkL = Stored.NkL;
        Values.VkL = Stored.VkL;
        Values.MkL = Stored.MkL;
    }
    return Values;
}

} // namespace

std::optional<TLoadValues> RunLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request, int SkinStyle)
{
    TBeamLoads Loads;
    return RunLoadsForm(Form, Request, SkinStyle, Loads);
}

std::optional<TLoadValues> RunLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request, int SkinStyle, TLoads& Loads)
{
    StoreLoadValues(Loads, Request.Loads);
    Form.SetLoads(Loads, Request.Category, Request.CharacteristicPictureId, Request.DesignPictureId,
                  Qt8(Request.Subscript));
    Form.SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return std::nullopt;
    Form.StoreInto(Loads);
    return ConfirmedValues(Request.Loads, Loads);
}

std::optional<TLoadValues> RunConnectionLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request,
                                                  TConnection& Connection, const QString& IndexText, int SkinStyle)
{
    TLoads& Loads = *Connection.Loads;
    Form.SetLoads(Loads, Request.Category, Request.CharacteristicPictureId, Request.DesignPictureId, IndexText);
    Form.SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return std::nullopt;
    Form.StoreInto(Loads);
    return ConfirmedValues(Request.Loads, Loads);
}

std::optional<TLoadValues> AskAxialLoads(QWidget* Parent, const TLoadsRequest& Request, TConnection&, int SkinStyle)
{
    TLoadsForm Form(Parent);
    return RunLoadsForm(Form, Request, SkinStyle);
}

void TMainForm::ShowStatus(double MaxRatio, bool CheckedNothing, const std::function<void()>& WriteReport)
{
    TStatusForm Form(this);
    Form.SetStatus(WriteReport, MaxRatio, CheckedNothing);
    FStatusDialog = &Form;
    CurrentServices().Exec(Form);
    FStatusDialog = nullptr;
}

void TMainForm::ShowIncomplete(const std::string& Reason, const std::function<void()>& WriteReport)
{
    TStatusForm Form(this);
    Form.SetIncomplete(WriteReport, Qt8(Reason));
    FStatusDialog = &Form;
    CurrentServices().Exec(Form);
    FStatusDialog = nullptr;
}

QString TMainForm::FileFilter(bool ForOpen) const
{
    return Qt8(ForOpen ? FSession->OpenFilter() : FSession->SaveFilter());
}

std::optional<std::filesystem::path> TMainForm::AskOpenFile()
{
    QFileDialog Dialog(this);
    Dialog.setObjectName("OpenDialog");
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setDefaultSuffix(Qt8(FSession->Profile().Suffix));
    Dialog.setNameFilter(FileFilter(true));
    if (CurrentServices().Exec(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(Dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> TMainForm::AskSaveFile(const std::string& Proposed)
{
    QFileDialog Dialog(this);
    Dialog.setObjectName("SaveDialog");
    // Qt asks before an existing file is replaced; the dialog itself deletes nothing.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setDefaultSuffix(Qt8(FSession->Profile().Suffix));
    Dialog.setNameFilter(FileFilter(false));
    Dialog.selectFile(Qt8(Proposed));
    if (CurrentServices().Exec(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(Dialog.selectedFiles().front());
}

TSaveChangesAnswer TMainForm::AskSaveChanges(const TSaveChangesQuestion& Question)
{
    switch (CurrentServices().AskSaveChanges(this, Qt8(FSession->Profile().Name), Qt8(Question.Text),
                                             Qt8(Question.Save), Qt8(Question.Discard), Qt8(Question.Cancel)))
    {
    case Services::SaveChoice::Save: return TSaveChangesAnswer::Save;
    case Services::SaveChoice::Discard: return TSaveChangesAnswer::Discard;
    case Services::SaveChoice::Cancel: break;
    }
    return TSaveChangesAnswer::Cancel;
}

void TMainForm::ShowGeometryMessages(const TGeometryMessages& Messages)
{
    if (FParts.ShowGeometryMessages)
        FParts.ShowGeometryMessages(this, Messages);
    else
        ShowMessageList(Messages);
}

void TMainForm::ShowMessageList(const TGeometryMessages& Messages)
{
    // A plain list of the messages: text and values, one a line.
    QDialog Dialog(this);
    Dialog.setObjectName("GeometryMessagesDialog");
    Dialog.setWindowTitle(Qt8(FSession->Profile().Name));
    auto* Layout = new QVBoxLayout(&Dialog);
    auto* List = new QListWidget(&Dialog);
    List->setObjectName("MessagesList");
    for (const auto& Message : Messages.List)
    {
        std::string Line = LoadWorkString(Message->TextId);
        const std::string Values = Message->GetScreenText();
        if (!Values.empty())
            Line += (Line.empty() ? "" : "   ") + Values;
        List->addItem(Qt8(Line));
    }
    Layout->addWidget(List);
    auto* Close = new QPushButton(LoadDialogString(129).isEmpty() ? QString("Zamknij") : LoadDialogString(129), &Dialog);
    connect(Close, &QPushButton::clicked, &Dialog, &QDialog::reject);
    Layout->addWidget(Close, 0, Qt::AlignRight);
    Dialog.resize(560, 320);
    CurrentServices().Exec(Dialog);
}

void TMainForm::ShowReport(const std::filesystem::path&)
{
    // The report window reads "Note.html" of the report folder; from the status dialog it
    // belongs to that dialog.
    QWidget* Owner = FStatusDialog ? FStatusDialog.data() : this;
    reportwindow::THtmlResultsForm Form(Owner);
    CurrentServices().Exec(Form);
}

void TMainForm::Error(const std::string& Text)
{
    CurrentServices().Error(this, Qt8(FSession->Profile().Name), Qt8(Text));
}

void TMainForm::Notice(const std::string& Text)
{
    CurrentServices().Information(this, Qt8(FSession->Profile().Name), Qt8(Text));
}

void TMainForm::Warning(const std::string& Text)
{
    CurrentServices().Warning(Qt8(Text));
}

// --- The frame and the caption -------------------------------------------------------------------

void TMainForm::SetConnection(TConnection& Connection)
{
    if (FFrame)
        FFrame->SetConnection(&Connection);
    if (FParts.BindSecondFrame)
        FParts.BindSecondFrame(Connection);
}

void TMainForm::ShowConnection()
{
    if (FFrame)
        FFrame->ShowConnection();
}

void TMainForm::SetCode(uint8_t Code)
{
    if (FFrame)
        FFrame->SetCode(Code);
}

void TMainForm::SetSkinStyle(uint8_t Style)
{
    if (FFrame)
        FFrame->SetSkinStyle(Style);
}

void TMainForm::CommitEdit()
{
    // Moving the focus leaves the field being edited, whose exit takes the typed value over.
    CalculateBitBtn->setFocus(Qt::OtherFocusReason);
}

void TMainForm::SetCaption(const std::string& Caption)
{
    setWindowTitle(Qt8(Caption));
}

void TMainForm::ApplyLanguage(uint8_t Language)
{
    // The names of the skins are the same in every language.
    const TWindowTexts Texts = FSession->WindowTexts();
    QPushButton* Buttons[] = {DrawBitBtn, GeometryBitBtn, CalculateBitBtn, CancelBitBtn, OpenGLBitBtn};
    for (size_t I = 0; I < std::size(Buttons) && I < Texts.Buttons.size(); ++I)
        Buttons[I]->setText(Qt8(Texts.Buttons[I]));
    QAction* Items[] = {FileItem->menuAction(),
                        OpenItem,
                        SaveItem,
                        SaveAsItem,
                        ExitItem,
                        PreferencesItem->menuAction(),
                        CodeItem,
                        NoteItem,
                        DrawColorsItem,
                        LanguagesItem,
                        ProjectInfoName,
                        HelpItem->menuAction(),
                        SpistresciItem,
                        AboutItem,
                        LicenseItem,
                        SkinsItem->menuAction()};
    for (size_t I = 0; I < std::size(Items) && I < Texts.Menu.size(); ++I)
        if (Items[I] != LicenseItem || FSession->Profile().RecaptionLicenceItem)
            Items[I]->setText(Qt8(Texts.Menu[I]));
    if (DrawForm)
        DrawForm->setWindowTitle(LoadDialogString(17));
    // Qt's own dialogs and buttons, and the help pages, follow as well.
    InstallQtTranslation(Language);
    HelpFile = DefaultHelpFile(Language);
    if (FFrame)
        FFrame->ApplyLanguage(Language);
    if (FStarted)
        ShowNoConnectionText();
}

void TMainForm::SaveDrawing(TConnection& Connection, const std::filesystem::path& File)
{
    SaveDrawingBitmap(FParts.DrawConnection, Connection, File);
}

} // namespace ui

#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <stdexcept>

#include "ASLink.h"
#include "BuildSettings.h"
#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "GeometryMessages.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "HtmlResultsForm.h"
#include "Loads.h"
#include "LoadsForm.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "Services.h"
#include "StatusForm.h"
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
        FFrame->setGeometry(0, 0, 690, 550);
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
    // The 3D view and the drawing window come with the window's other commands.
    OpenGLBitBtn->setEnabled(false);
    DrawBitBtn->setEnabled(false);

    QMenu* FileMenu = menuBar()->addMenu("Plik");
    OpenItem = FileMenu->addAction(QString::fromUtf8("Otwórz..."));
    OpenItem->setShortcut(QKeySequence("Ctrl+O"));
    SaveItem = FileMenu->addAction("Zapisz");
    SaveItem->setShortcut(QKeySequence("Ctrl+S"));
    SaveAsItem = FileMenu->addAction("Zapisz jako...");
    FileMenu->addSeparator();
    ExitItem = FileMenu->addAction(QString::fromUtf8("Zakończ"));
    ExitItem->setShortcut(QKeySequence("Alt+X"));
    QMenu* SettingsMenu = menuBar()->addMenu("Ustawienia");
    CodeItem = SettingsMenu->addAction("Norma...");

    connect(CalculateBitBtn, &QPushButton::clicked, this, [this] { CalculateBitBtnClick(); });
    connect(GeometryBitBtn, &QPushButton::clicked, this, [this] { GeometryBitBtnClick(); });
    connect(CancelBitBtn, &QPushButton::clicked, this, [this] { AskToQuit(); });
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] { HelpBitBtnClick(); });
    connect(OpenItem, &QAction::triggered, this, [this] { OpenItemClick(); });
    connect(SaveItem, &QAction::triggered, this, [this] { SaveItemClick(); });
    connect(SaveAsItem, &QAction::triggered, this, [this] { SaveAsItemClick(); });
    connect(ExitItem, &QAction::triggered, this, [this] { AskToQuit(); });
    connect(CodeItem, &QAction::triggered, this, [this] { CodeItemClick(); });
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
}

TMainForm::~TMainForm()
{
    ShutDown();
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
    return 0;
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
}

bool TMainForm::AskToQuit()
{
    const QString Text = LoadDialogString(148);
    if (!CurrentServices().Question(this, Qt8(FSession->Profile().Name), Text))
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
    Command([this] { ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, 0); });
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
    TBeamLoads Loads;
    Loads.Nd = Request.Loads.Nd;
    Loads.Vd = Request.Loads.Vd;
    Loads.Md = Request.Loads.Md;
    Loads.Nk = Request.Loads.Nk;
    Loads.Vk = Request.Loads.Vk;
    Loads.Mk = Request.Loads.Mk;
    TBeamLoadsForm Form(this);
    Form.SetLoads(Loads, Request.Category, Request.CharacteristicPictureId, Request.DesignPictureId,
                  Qt8(Request.Subscript));
    Form.SetSkinStyle(FSession->SkinStyle());
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return std::nullopt;
    Form.StoreInto(Loads);
    return TLoadValues{Loads.Nd, Loads.Vd, Loads.Md, Loads.Nk, Loads.Vk, Loads.Mk};
}

void TMainForm::ShowStatus(double MaxRatio, const std::function<void()>& WriteReport)
{
    TStatusForm Form(this);
    Form.SetStatus(WriteReport, MaxRatio);
    FStatusDialog = &Form;
    CurrentServices().Exec(Form);
    FStatusDialog = nullptr;
}

QString TMainForm::FileFilter() const
{
    return Qt8(FSession->DialogString(FSession->Profile().FilterStringId) + FSession->Profile().FilterTail);
}

std::optional<std::filesystem::path> TMainForm::AskOpenFile()
{
    QFileDialog Dialog(this);
    Dialog.setObjectName("OpenDialog");
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setDefaultSuffix(Qt8(FSession->Profile().Suffix));
    Dialog.setNameFilter(FileFilter());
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
    Dialog.setNameFilter(FileFilter());
    Dialog.selectFile(Qt8(Proposed));
    if (CurrentServices().Exec(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(Dialog.selectedFiles().front());
}

void TMainForm::ShowGeometryMessages(const TGeometryMessages& Messages)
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
    CurrentServices().Information(this, Qt8(FSession->Profile().Name), Qt8(Text));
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

void TMainForm::SaveDrawing(TConnection& Connection, const std::filesystem::path& File)
{
    SaveDrawingBitmap(FParts.DrawConnection, Connection, File);
}

} // namespace ui

#include "ImportFrame.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "Connection.h"
#include "ConnectionNote.h"
#include "DialogStrings.h"
#include "Global.h"
#include "MainSession.h"
#include "Services.h"

namespace fs = std::filesystem;

namespace ui {

namespace {

constexpr uint16_t NoModelText = 10300;
constexpr uint16_t ModelUnreadableText = 10301;
constexpr uint16_t PickerCaption = 10302;
constexpr uint16_t PickerFilter = 10303;
constexpr uint32_t FramePicture = 10300;

// The wait cursor for as long as the import reads and calculates, also when it throws.
class TWaitCursor
{
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QString PathText(const fs::path& File)
{
    return QString::fromStdString(File.string());
}

} // namespace

TSelectionRead TSelectionRead::Refuse(std::string Message)
{
    TSelectionRead Read;
    Read.IsRefusal = true;
    Read.Message = std::move(Message);
    return Read;
}

TSelectionRead TSelectionRead::Accept(std::function<void()> Commit)
{
    TSelectionRead Read;
    Read.Change = std::move(Commit);
    return Read;
}

TImportFrame::TImportFrame(QWidget* Parent, TCaseLists& ALists, fs::path ASettingsFile,
                           analysis::AnalysisFactory AFactory)
    : TVedoFrame(Parent), Lists(ALists), SettingsFile(std::move(ASettingsFile)), Factory(std::move(AFactory))
{
    setObjectName("ImportFrame");
    setFixedSize(191, 36);
    // The colour of button shadows, as the skin gives it.
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);

    MainPanel = new QFrame(this);
    MainPanel->setObjectName("MainPanel");
    MainPanel->setFrameShape(QFrame::StyledPanel);
    MainPanel->setFrameShadow(QFrame::Sunken);
    MainPanel->setGeometry(0, 0, 191, 36);

    MainImage = new QLabel(MainPanel);
    MainImage->setObjectName("MainImage");
    MainImage->setGeometry(6, 6, 23, 23);
    MainImage->setPixmap(LoadBitmap(BitmapLib.get(), FramePicture));

    // The captions are the same in both languages.
    DataBitBtn = new QPushButton("Dane", MainPanel);
    DataBitBtn->setObjectName("DataBitBtn");
    DataBitBtn->setGeometry(35, 5, 73, 26);
    CalculateBitBtn = new QPushButton("Oblicz", MainPanel);
    CalculateBitBtn->setObjectName("CalculateBitBtn");
    CalculateBitBtn->setGeometry(112, 5, 73, 26);
    CalculateBitBtn->setEnabled(false);

    connect(DataBitBtn, &QPushButton::clicked, this, [this] { DataBitBtnClick(); });
    connect(CalculateBitBtn, &QPushButton::clicked, this, [this] { CalculateBitBtnClick(); });
}

TImportFrame::~TImportFrame() = default;

void TImportFrame::SetConnection(TConnection& AConnection)
{
    if (FConnection != &AConnection)
        FReport.reset();
    FConnection = &AConnection;
}

void TImportFrame::DataBitBtnClick()
{
    Guarded(this, [this] { ReadData(); });
}

void TImportFrame::CalculateBitBtnClick()
{
    Guarded(this, [this] { Calculate(); });
}

TSelectionRead TImportFrame::ReadSelection(analysis::IAnalysisProject&)
{
    return TSelectionRead::Accept({});
}

std::unique_ptr<TConnectionNote> TImportFrame::ReadCaseForces(analysis::IAnalysisProject&, TCaseLists&)
{
    return nullptr;
}

analysis::IAnalysisProject* TImportFrame::OpenProject(analysis::IAnalysisApplication& App)
{
    try
    {
        return &App.Project();
    }
    catch (const analysis::AnalysisError& Error)
    {
        CurrentServices().Information(this, ApplicationCaption(),
                                      LoadDialogString(ModelUnreadableText) + "\n" + QString::fromUtf8(Error.what()));
        return nullptr;
    }
}

void TImportFrame::RememberModelFile(const fs::path& File)
{
    // The import goes on when the path cannot be remembered: the picker starts elsewhere.
    try
    {
        WriteAnalysisModelFile(SettingsFile, File);
    }
    catch (const std::exception& Error)
    {
        CurrentServices().Warning(QString::fromUtf8(Error.what()));
    }
}

void TImportFrame::ReadData()
{
    if (!FConnection)
        return;
    const fs::path Initial = FModelFile.empty() ? ReadAnalysisModelFile(SettingsFile) : FModelFile;
    const std::optional<QString> Picked = CurrentServices().PickOpenFile(
        this, LoadDialogString(PickerCaption), LoadDialogString(PickerFilter), PathText(Initial));
    std::error_code Code;
    const fs::path File = Picked ? fs::path(Picked->toStdString()) : fs::path();
    if (File.empty() || !fs::exists(File, Code))
    {
        CurrentServices().Information(this, ApplicationCaption(), LoadDialogString(NoModelText));
        return;
    }

    // The same file keeps its connection to the analysis program; another one gets its own,
    // which replaces the old one only when the selection was read.
    std::unique_ptr<analysis::IAnalysisApplication> Fresh;
    analysis::IAnalysisApplication* App = Application.get();
    if (!App || File != FModelFile)
    {
        Fresh = Factory(File);
        App = Fresh.get();
    }
    analysis::IAnalysisProject* Project = OpenProject(*App);
    if (!Project)
        return;
    RememberModelFile(File);

    if (!Project->ResultsAvailable())
        CalculateBitBtn->setEnabled(false);
    const TSelectionRead Read = ReadSelection(*Project);
    if (Read.Refused())
    {
        CurrentServices().Information(this, ApplicationCaption(), QString::fromStdString(Read.Refusal()));
        return;
    }
    if (Read.Commit())
        Read.Commit()();
    if (Fresh)
    {
        Application = std::move(Fresh);
        FModelFile = File;
    }
    CalculateBitBtn->setEnabled(true);
}

void TImportFrame::Calculate()
{
    if (!FConnection || !Application)
        return;
    analysis::IAnalysisProject* Project = OpenProject(*Application);
    if (!Project)
        return;
    if (!Project->ResultsAvailable())
    {
        CurrentServices().Information(this, ApplicationCaption(), QString::fromUtf8("Rezultaty nieaktualne"));
        return;
    }
    FConnection->UpdateGeometry();
    FConnection->CheckGeometry();

    TCaseLists Fresh;
    std::unique_ptr<TConnectionNote> NewReport;
    {
        const TWaitCursor Wait;
        NewReport = ReadCaseForces(*Project, Fresh);
    }
    // Everything was read: the window's lists and the report object change together.
    std::swap(Lists.UlsCases, Fresh.UlsCases);
    std::swap(Lists.SlsCases, Fresh.SlsCases);
    std::swap(Lists.UlsRatios, Fresh.UlsRatios);
    std::swap(Lists.SlsRatios, Fresh.SlsRatios);
    FReport = std::move(NewReport);
    if (ShowCombinations)
        ShowCombinations(*this);
}

} // namespace ui

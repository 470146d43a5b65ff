#include "ProjectInfoForm.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "DialogStrings.h"
#include "EditColor.h"
#include "Numbers.h"
#include "ProjectInfoCommit.h"
#include "Services.h"

namespace ui {

namespace {

constexpr uint16_t dsOffice = 150;
constexpr uint16_t dsInvestor = 151;
constexpr uint16_t dsProjectName = 152;
constexpr uint16_t dsAddress = 153;
constexpr uint16_t dsDesigner = 154;
constexpr uint16_t dsVerified = 155;
constexpr uint16_t dsDate = 156;
constexpr uint16_t dsLogoFailed = 9211; // file, reason

constexpr int PreviewSize = 101;

QString Caption(uint16_t Id, const QString& BuiltIn)
{
    const QString Text = ui::LoadDialogString(Id);
    return Text.isEmpty() ? BuiltIn : Text;
}

QString LogoMessage(const QString& File, const QString& Reason)
{
    std::string Pattern = ui::LoadDialogStringUtf8(dsLogoFailed);
    if (Pattern.empty())
        Pattern = "%s: %s";
    return QString::fromStdString(Format(Pattern, File.toStdString(), Reason.toStdString()));
}

std::filesystem::path ToPath(const QString& File)
{
    return std::filesystem::path(File.toStdU16String());
}

// The date field: lime while it has the focus, the window colour otherwise.
class TDateMaskEdit : public QLineEdit
{
public:
    explicit TDateMaskEdit(QWidget* Parent) : QLineEdit(Parent) {}

protected:
    void focusInEvent(QFocusEvent* Event) override
    {
        QLineEdit::focusInEvent(Event);
        ui::ApplyEditLook(*this, ui::TEditLook::Focused);
    }
    void focusOutEvent(QFocusEvent* Event) override
    {
        QLineEdit::focusOutEvent(Event);
        if (ui::CountsAsExit(Event->reason()))
            ui::ApplyEditLook(*this, ui::TEditLook::Normal);
    }
};

} // namespace

TLogoImage::TLogoImage(QWidget* Parent) : QLabel(Parent) {}

void TLogoImage::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QLabel::mouseDoubleClickEvent(Event);
    emit doubleClicked();
}

TProjectInfoForm::TProjectInfoForm(QWidget* Owner) : ui::TVedoBaseForm(Owner)
{
    setObjectName("ProjectInfoForm");
    setWindowTitle("Projekt-informacje");
    // 524 x 352 pixels of client area, the bottom panel's 37 included.
    ClientPanel->setFixedSize(524, 352 - 37);

    // Created in tab order.
    auto Edit = [this](const char* Name) {
        auto* E = new ui::TEditColor(ClientPanel);
        E->setObjectName(Name);
        return E;
    };
    auto Label = [this](const char* Name, const QString& Text) {
        auto* L = new QLabel(Text, ClientPanel);
        L->setObjectName(Name);
        return L;
    };
    OfficeLabel = Label("OfficeLabel", "Biuro");
    OfficeEditColor = Edit("OfficeEditColor");
    LogoExistCheckBox = new QCheckBox("Logo", ClientPanel);
    LogoExistCheckBox->setObjectName("LogoExistCheckBox");
    InvestorLabel = Label("InvestorLabel", "Inwestor");
    InvestorEditColor = Edit("InvestorEditColor");
    ProjectNameLabel = Label("ProjectNameLabel", "Nazwa projektu");
    ProjectNameEditColor = Edit("ProjectNameEditColor");
    AddressLabel = Label("AddressLabel", "Adres");
    AddressEditColor = Edit("AddressEditColor");
    DesignerLabel = Label("DesignerLabel", "Projektował");
    DesignerEditColor = Edit("DesignerEditColor");
    VerifiedLabel = Label("VerifiedLabel", "Sprawdził");
    VerifiedEditColor = Edit("VerifiedEditColor");
    DateLabel = Label("DateLabel", "Data");
    DateMaskEdit = new TDateMaskEdit(ClientPanel);
    DateMaskEdit->setObjectName("DateMaskEdit");
    // Four, two and two optional digits with the slashes kept in the text.
    DateMaskEdit->setInputMask("0000/00/00");
    DateMaskEdit->setMaxLength(10);
    DateMaskEdit->setFixedWidth(90);
    ui::ApplyEditLook(*DateMaskEdit, ui::TEditLook::Normal);
    LogoImage = new TLogoImage(ClientPanel);
    LogoImage->setObjectName("LogoImage");
    LogoImage->setFixedSize(PreviewSize, PreviewSize);

    auto* Grid = new QGridLayout(ClientPanel);
    Grid->setContentsMargins(12, 12, 12, 8);
    Grid->setHorizontalSpacing(10);
    int Row = 0;
    for (auto [L, E] : {std::pair<QLabel*, QWidget*>{OfficeLabel, OfficeEditColor},
                        {InvestorLabel, InvestorEditColor},
                        {ProjectNameLabel, ProjectNameEditColor},
                        {AddressLabel, AddressEditColor},
                        {DesignerLabel, DesignerEditColor},
                        {VerifiedLabel, VerifiedEditColor},
                        {DateLabel, DateMaskEdit}})
    {
        Grid->addWidget(L, Row, 0);
        Grid->addWidget(E, Row, 1, E == DateMaskEdit ? Qt::AlignLeft : Qt::Alignment());
        ++Row;
    }
    Grid->addWidget(LogoExistCheckBox, 0, 2);
    Grid->addWidget(LogoImage, 1, 2, 4, 1, Qt::AlignTop | Qt::AlignLeft);
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(Row, 1);

    // The canvas starts white under a black frame, as a new picture does.
    FPreviewFill = Qt::white;
    ClearPreview(FPreviewFill);

    // A state set from code runs the handler only when it changes the box, so the image of a
    // new dialog starts enabled although the box is not ticked.
    connect(LogoExistCheckBox, &QCheckBox::toggled, this,
            [this](bool Ticked) { ui::Guarded(this, [this, Ticked] { LogoExistCheckBoxClick(Ticked); }); });
    connect(LogoImage, &TLogoImage::doubleClicked, this, [this] { ui::Guarded(this, [this] { LogoImageDblClick(); }); });
}

void TProjectInfoForm::ApplyLanguage(int Language)
{
    ui::TVedoBaseForm::ApplyLanguage(Language);
    setWindowTitle(Caption(152, windowTitle()));
    OfficeLabel->setText(Caption(dsOffice, OfficeLabel->text()));
    InvestorLabel->setText(Caption(dsInvestor, InvestorLabel->text()));
    ProjectNameLabel->setText(Caption(dsProjectName, ProjectNameLabel->text()));
    AddressLabel->setText(Caption(dsAddress, AddressLabel->text()));
    DesignerLabel->setText(Caption(dsDesigner, DesignerLabel->text()));
    VerifiedLabel->setText(Caption(dsVerified, VerifiedLabel->text()));
    DateLabel->setText(Caption(dsDate, DateLabel->text()));
}

void TProjectInfoForm::SetProjectInfo(int Language, const TProjectInfo& Info, const std::filesystem::path& NotesDir)
{
    FOld = Info;
    FNotesDir = NotesDir;
    FPicked.clear();
    FResult.reset();
    ApplyLanguage(Language);
    OfficeEditColor->setText(QString::fromStdString(Info.Office));
    InvestorEditColor->setText(QString::fromStdString(Info.Investor));
    ProjectNameEditColor->setText(QString::fromStdString(Info.ProjectName));
    DesignerEditColor->setText(QString::fromStdString(Info.Designer));
    VerifiedEditColor->setText(QString::fromStdString(Info.Verified));
    AddressEditColor->clear();
    DateMaskEdit->clear();
    LogoExistCheckBox->setChecked(Info.LogoExist);
    ClearPreview(FPreviewFill);
    if (!Info.Logo.empty())
    {
        const QString File = QString::fromStdU16String((NotesDir / Info.Logo).u16string());
        QImageReader Reader(File);
        const QImage Picture = Reader.read();
        if (Picture.isNull())
            ui::CurrentServices().Warning(QString("The logo %1 cannot be shown: %2").arg(File, Reader.errorString()));
        else
            ShowPreview(Picture);
    }
}

void TProjectInfoForm::LogoExistCheckBoxClick(bool Ticked)
{
    FPreviewFill = palette().color(Ticked ? QPalette::Base : QPalette::Button);
    ClearPreview(FPreviewFill);
    // Only a ticked box lets the image take the double-click.
    LogoImage->setEnabled(Ticked);
}

void TProjectInfoForm::LogoImageDblClick()
{
    const std::optional<QString> File =
        ui::CurrentServices().PickOpenFile(this, "Logo", "BMP, PNG, JPEG (*.bmp *.png *.jpg *.jpeg)", QString());
    if (!File || File->isEmpty())
        return;
    QImageReader Reader(*File);
    const QImage Picture = Reader.read();
    if (Picture.isNull())
    {
        // Not a picture: the preview and the earlier choice stay.
        ui::CurrentServices().Information(this, ui::ApplicationCaption(), LogoMessage(*File, Reader.errorString()));
        return;
    }
    FPicked = *File;
    ShowPreview(Picture);
}

void TProjectInfoForm::ClearPreview(const QColor& Fill)
{
    FPreview = QImage(PreviewSize, PreviewSize, QImage::Format_RGB32);
    QPainter P(&FPreview);
    P.setPen(Qt::black);
    P.setBrush(Fill);
    P.drawRect(0, 0, PreviewSize - 1, PreviewSize - 1);
    P.end();
    LogoImage->setPixmap(QPixmap::fromImage(FPreview));
}

void TProjectInfoForm::ShowPreview(const QImage& Picture)
{
    // Stretched over the whole preview.
    FPreview = Picture.scaled(PreviewSize, PreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
    LogoImage->setPixmap(QPixmap::fromImage(FPreview));
}

void TProjectInfoForm::accept()
{
    bool Commit = false;
    ui::Guarded(this, [this, &Commit] {
        TProjectInfoEdits Edits;
        Edits.LogoTicked = LogoExistCheckBox->isChecked();
        if (!FPicked.isEmpty())
            Edits.Picked = ToPath(FPicked);
        Edits.Office = OfficeEditColor->text().toStdString();
        Edits.Investor = InvestorEditColor->text().toStdString();
        Edits.ProjectName = ProjectNameEditColor->text().toStdString();
        Edits.Designer = DesignerEditColor->text().toStdString();
        Edits.Verified = VerifiedEditColor->text().toStdString();
        const TProjectInfoCommit Made = CommitProjectInfo(FOld, Edits, FNotesDir);
        if (Made.Failed)
        {
            ui::CurrentServices().Information(this, ui::ApplicationCaption(),
                                              LogoMessage(QString::fromStdString(Made.FailedPath),
                                                          QString::fromStdString(Made.Reason)));
            return;
        }
        FResult = Made.Info;
        Commit = true;
    });
    if (Commit)
        ui::TVedoBaseForm::accept();
}

bool EditProjectInfo(QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& NotesDir, int Language,
                     int SkinStyle)
{
    TProjectInfoForm Form(Parent);
    Form.HelpContextId = ProjectInfoHelpContext;
    Form.SetSkinStyle(SkinStyle);
    Form.SetProjectInfo(Language, Info, NotesDir);
    if (ui::CurrentServices().Exec(Form) != QDialog::Accepted || !Form.Result())
        return false;
    Info = *Form.Result();
    return true;
}

} // namespace ui

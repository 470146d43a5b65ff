// TProjectInfoForm: the project description at the head of the report (office, investor,
// project, designer, checker) and an optional logo picture, which OK copies into the report
// folder. What OK keeps is decided by CommitProjectInfo (ProjectInfoCommit.h).
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "Global.h"
#include "VedoBaseForm.h"

class QCheckBox;
class QLineEdit;

namespace ui {
class TEditColor;
}

namespace ui {

// The logo preview: a picture that takes a double-click while it is enabled.
class TLogoImage : public QLabel
{
    Q_OBJECT
public:
    explicit TLogoImage(QWidget* Parent = nullptr);
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};

class TProjectInfoForm : public ui::TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TProjectInfoForm(QWidget* Owner = nullptr);

    // The base's Cancel caption, then the seven labels.
    void ApplyLanguage(int Language) override;
    // Fills the dialog from Info; the stored logo is read from NotesDir. A logo that no longer
    // loads leaves the preview cleared, with one warning; the dialog opens all the same.
    void SetProjectInfo(int Language, const TProjectInfo& Info, const std::filesystem::path& NotesDir);

    // OK: the commit; a logo that cannot be copied is reported and the dialog stays open.
    void accept() override;
    // The record OK made; nothing before OK.
    const std::optional<TProjectInfo>& Result() const { return FResult; }

    // Shows the picture picker (BMP, PNG and JPEG) of the services and, when a picture was chosen and reads, shows it and keeps it for OK.
    void LogoImageDblClick();
    // The picture chosen in this showing; empty while none.
    const QString& PickedFile() const { return FPicked; }
    // What the preview shows now.
    const QImage& Preview() const { return FPreview; }

    QLabel* OfficeLabel = nullptr;
    ui::TEditColor* OfficeEditColor = nullptr;
    QCheckBox* LogoExistCheckBox = nullptr;
    QLabel* InvestorLabel = nullptr;
    ui::TEditColor* InvestorEditColor = nullptr;
    QLabel* ProjectNameLabel = nullptr;
    ui::TEditColor* ProjectNameEditColor = nullptr;
    QLabel* AddressLabel = nullptr;
    ui::TEditColor* AddressEditColor = nullptr;
    QLabel* DesignerLabel = nullptr;
    ui::TEditColor* DesignerEditColor = nullptr;
    QLabel* VerifiedLabel = nullptr;
    ui::TEditColor* VerifiedEditColor = nullptr;
    QLabel* DateLabel = nullptr;
    QLineEdit* DateMaskEdit = nullptr;
    TLogoImage* LogoImage = nullptr;

private:
    void LogoExistCheckBoxClick(bool Ticked);
    // Covers the preview with Fill (the "cleared" picture).
    void ClearPreview(const QColor& Fill);
    void ShowPreview(const QImage& Picture);

    TProjectInfo FOld;
    std::filesystem::path FNotesDir;
    QString FPicked;
    QImage FPreview;
    QColor FPreviewFill;
    std::optional<TProjectInfo> FResult;
};

// The help page of the dialog.
inline constexpr int ProjectInfoHelpContext = 184;

// The Settings/Project information command: shows the dialog modally (through the services)
// in Language over Info; with OK, Info takes the new record. True when Info changed.
bool EditProjectInfo(QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& NotesDir, int Language,
                     int SkinStyle = 0);

} // namespace ui

// TAboutForm: the box that presents a program: its title, picture and version, and the
// maker's web and mail addresses.
#pragma once

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

class TASLink;

class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* Parent = nullptr);

    // The picture PictureId of the bitmap library (empty, with one warning, when missing),
    // the caption (dialog string 36), the title (dialog string TitleId) and the version line
    // "<string 165>: <Version>".
    void SetProgramInfo(uint16_t TitleId, uint16_t PictureId, const QString& Version);

    QGroupBox* TittleGroupBox = nullptr;
    QLabel* AboutImage = nullptr;
    QLabel* TittleLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    TASLink* wwwLink = nullptr;
    TASLink* emailLabel = nullptr;
    QPushButton* OKBitBtn = nullptr;
};

} // namespace ui

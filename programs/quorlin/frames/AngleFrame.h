// TToAnglesFrame: the web angles -- their section, length and position -- and the two joints
// of the angles, to the support and to the beam web. Serves a column (flange or web) and a
// girder support.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TBeamToGirderColumn;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace quorlin {

class TToAnglesFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TToAnglesFrame(QWidget* Parent = nullptr);

    // Not owned.
    TBeamToGirderColumn* Connection = nullptr;
    uint8_t SupportSide = 0; // 0 flange, 1 web

    void SetConnection(TBeamToGirderColumn* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    void SetSupportSide(uint8_t Side);
    void UpdateColumnPictures();
    void UpdatePictures();
    void RefreshPictures();
    void SetSingleAngle(bool Single);

    // The handlers.
    void AngleProfileBitBtnClick();
    QString AngleProfileHint() const;
    void LongArmRadioButtonClick();
    void DistDAngleNumEditChange();
    void CentralCheckBoxClick();
    void AngleLengthNumEditExit();
    void OneSidedCheckBoxClick();

    // Whether the section-position group belongs to the current angle (unequal legs).
    bool AngleHasUnequalLegs() const;

    // Picture ids shown by the own images.
    uint16_t AngleDistdImageId = 0;
    uint16_t LongArmImageId = 0;
    uint16_t ShortArmImageId = 0;

    QGroupBox* AnglesGroupBox = nullptr;
    QCheckBox* OneSidedCheckBox = nullptr;
    QGroupBox* DimensionGroupBox = nullptr;
    QCheckBox* CentralCheckBox = nullptr;
    ui::TIndexLabel* laIndexLabel = nullptr;
    ui::TNumEdit* AngleLengthNumEdit = nullptr;
    ui::TIndexLabel* daIndexLabel = nullptr;
    ui::TNumEdit* DistDAngleNumEdit = nullptr;
    QLabel* AngleDistdImage = nullptr;
    QGroupBox* SectionPositionGroupBox = nullptr;
    QButtonGroup* ArmButtonGroup = nullptr;
    QRadioButton* ShortArmRadioButton = nullptr;
    QRadioButton* LongArmRadioButton = nullptr;
    QLabel* ShortArmImage = nullptr;
    QLabel* LongArmImage = nullptr;
    QPushButton* AngleProfileBitBtn = nullptr;
    QLabel* GirderAngleLabel = nullptr;
    ui::TBoltsWeldsFrame* MainAngleBoltsWeldsFrame = nullptr;
    QLabel* AngleBeamLabel = nullptr;
    ui::TBoltsWeldsFrame* AngleBeamBoltsWeldsFrame = nullptr;

protected:
    bool event(QEvent* Event) override;

private:
    void ShowAngleCaption();
    void Recentre();
    bool Captioned = false;
};

} // namespace quorlin

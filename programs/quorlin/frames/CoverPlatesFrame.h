// TBracketFrame: one cover plate (upper or lower) -- its size, its weld to the column and its
// joint to the beam flange.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class TBeamToGirderColumn;
class TFilletWeld;
class TPlate;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TNumEdit;
class TPlateFrame;
} // namespace ui

namespace quorlin {

class TBracketFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TBracketFrame(QWidget* Parent = nullptr);

    // Not owned.
    TBeamToGirderColumn* Connection = nullptr;
    uint8_t Position = 0; // 0 upper cover plate, 1 lower

    void SetConnection(uint8_t APosition, TBeamToGirderColumn* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    void RefreshWeldPicture() { UpdateWeldPicture(); }
    void UpdateWeldPicture();

    // The handlers.
    void acpNumEditExit();
    void FilletRadioButtonClick();
    void ButtRadioButtonClick();

    // The plate and the weld to the column of this frame's position.
    TPlate* CoverPlate() const;
    TFilletWeld* SupportWeld() const;

    uint16_t WeldsImageId = 0;

    QGroupBox* TittleGroupBox = nullptr;
    ui::TPlateFrame* PlateFrame = nullptr;
    QGroupBox* WeldsBracketBeamGroupBox = nullptr;
    QButtonGroup* WeldButtonGroup = nullptr;
    QRadioButton* FilletRadioButton = nullptr;
    QRadioButton* ButtRadioButton = nullptr;
    QLabel* ThicknessLabel = nullptr;
    ui::TIndexLabel* acfIndexLabel = nullptr;
    ui::TNumEdit* acpNumEdit = nullptr;
    QLabel* WeIdsColumnPlateImage = nullptr;
    ui::TBoltsWeldsFrame* BoltsWeldsFrame = nullptr;

private:
    bool Captioned = false;
};

} // namespace quorlin

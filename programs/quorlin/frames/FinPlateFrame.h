// TToPlateFrame: the fin plate -- its size, position and weld to the support -- and its joint
// to the beam web. Serves a column (flange or web) and a girder support.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TBeamToGirderColumn;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TNumEdit;
class TPlateFrame;
} // namespace ui

namespace quorlin {

class TToPlateFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TToPlateFrame(QWidget* Parent = nullptr);

    // Not owned.
    TBeamToGirderColumn* Connection = nullptr;
    uint8_t SupportSide = 0; // 0 flange, 1 web

    void SetConnection(TBeamToGirderColumn* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    void SetSupportSide(uint8_t Side);
    void UpdateColumnPictures();
    void UpdateWeldPicture();

    // The handlers.
    void PlateOneSidedCheckBoxClick();
    void WeldsColumnPlateNumEditChange();
    void DistDPlateNumEditChange();
    void CentralCheckBoxClick();
    void ButtRadioButtonClick();
    void FilletRadioButtonClick();
    void OnlyExternalWeldsCheckBoxClick();

    uint16_t DistdImageId = 0;
    uint16_t MainToPlateImageId = 0;

    QGroupBox* PlateParametersGroupBox = nullptr;
    QCheckBox* PlateOneSidedCheckBox = nullptr;
    ui::TPlateFrame* DimPlateFrame = nullptr;
    QCheckBox* CentralCheckBox = nullptr;
    ui::TIndexLabel* dpIndexLabel = nullptr;
    ui::TNumEdit* DistDPlateNumEdit = nullptr;
    QLabel* DistdImage = nullptr;
    QGroupBox* MainPlateWeldTypeGroupBox = nullptr;
    QButtonGroup* WeldButtonGroup = nullptr;
    QRadioButton* FilletRadioButton = nullptr;
    QRadioButton* ButtRadioButton = nullptr;
    QLabel* ThickLabel = nullptr;
    ui::TIndexLabel* acpIndexLabel = nullptr;
    ui::TNumEdit* WeldsColumnPlateNumEdit = nullptr;
    QCheckBox* OnlyExternalWeldsCheckBox = nullptr;
    QLabel* MainToPlateImage = nullptr;
    ui::TBoltsWeldsFrame* BoltsWeldsFrame = nullptr;

private:
    void ShowExternalWeldsBox();
    bool Captioned = false;
};

} // namespace quorlin

// TRavimokFrame: Ravimok's input frame. It edits the plate joint: the joint type (splice or
// front), the plate and whether there are one or two, the lap length, the element's thickness
// and steel, the bolts or welds of the splice and the weld of the front joint.
#pragma once

#include <cstdint>

#include "ConnectionFrame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TRavimok;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;
class TPlateFrame;
} // namespace ui

namespace ravimok {

class TRavimokFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TRavimokFrame(QWidget* Parent = nullptr);

    // The edited joint (not owned); also the base frame's connection.
    TRavimok* Joint = nullptr;

    void SetConnection(TConnection* AConnection) override;
    // Shows everything from the bound joint; writes nothing.
    void ShowConnection() override;
    void ApplyLanguage(int NewLanguage) override;
    void SetCategory(uint8_t Category) override;
    void SetCode(uint8_t ACode) override;

    // The picture ids the own images show (0: none yet).
    uint16_t PlatesImageId = 0;
    uint16_t ElementImageId = 0;
    uint16_t WeldsImageId = 0;
    uint16_t LengthSpliceImageId = 0;

    // The handlers.
    void SpliceSpeedButtonClick();
    void FrontSpeedButtonClick();
    void OneSidedCheckBoxClick();
    void FilletRadioButtonClick();
    void ButtRadioButtonClick();
    void awNumEditExit();
    void t2NumEditExit();
    void lsNumEditExit();
    void OnlyExternalWeldsCheckBoxClick();

    QGroupBox* TypeConnectionGroupBox = nullptr;
    QButtonGroup* TypeButtonGroup = nullptr;
    QToolButton* SpliceSpeedButton = nullptr;
    QToolButton* FrontSpeedButton = nullptr;
    QGroupBox* PlateGroupBox = nullptr;
    ui::TPlateFrame* PlateFrame = nullptr;
    QCheckBox* OneSidedCheckBox = nullptr;
    QLabel* PlatesNumberImage = nullptr;
    QLabel* SpliceLabel = nullptr;
    ui::TIndexLabel* lsIndexLabel = nullptr;
    ui::TNumEdit* lsNumEdit = nullptr;
    QLabel* LengthSpliceImage = nullptr;
    QGroupBox* ElementGroupBox = nullptr;
    QLabel* ThickLabel = nullptr;
    ui::TIndexLabel* IndexLabel1 = nullptr;
    ui::TNumEdit* t2NumEdit = nullptr;
    ui::TMaterialUserFrame* ElementMaterialUserFrame = nullptr;
    QLabel* ElementImage = nullptr;
    ui::TBoltsWeldsFrame* BoltsWeldsFrame = nullptr;
    QWidget* WeldsPanel = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* FilletRadioButton = nullptr;
    QRadioButton* ButtRadioButton = nullptr;
    ui::TIndexLabel* awIndexLabel = nullptr;
    ui::TNumEdit* awNumEdit = nullptr;
    QLabel* WeldsImage = nullptr;
    QCheckBox* OnlyExternalWeldsCheckBox = nullptr;

private:
    // While the frame fills its controls the handlers of their signals do nothing.
    bool Showing = false;
    void ShowJointType();
    void ShowPlatesPicture();
    void ShowOnlyExternalBox();
    void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown);
};

} // namespace ravimok

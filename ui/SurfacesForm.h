// The slip-coefficient dialog: mu given directly or from the code's table, by the PN-90
// surface and its treatment or by the EN 1993-1-8 class of the friction surface (A-D).
#pragma once

#include <array>
#include <cstdint>

#include "VedoBaseForm.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class TBoltCoeff;

namespace ui {

class TIndexLabel;
class TNumEdit;

// mu of a PN-90 surface (0 unpainted, 1 spray-painted, 2 metallised) and treatment button
// (0-3); 0 for a button the surface hides.
double SlipCoeffPN90(int Surface, int Button);
// mu of an EN 1993-1-8 class A-D (button 0-3): 0.5, 0.4, 0.3, 0.2.
double SlipCoeffEC3(int Button);
// How many treatment buttons a PN-90 surface shows: 4, 2, 3.
int SurfaceButtonCount(int Surface);

class TSurfacesForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TSurfacesForm(QWidget* Parent = nullptr);

    // Takes value and method of Coeff (a TMikroCoeffPN90 or a TMikroCoeffEC3): the PN-90
    // coefficient fills and captions the surface list and the buttons of surface 0, the EN
    // one hides the list and captions the buttons "A"-"D".
    void SetSlipCoeff(const TBoltCoeff& Coeff);
    double Mikro() const { return FMikro; }
    double Coeff() const { return FMikro; }
    uint8_t Method() const { return FMethod; }
    uint8_t Surface() const { return FSurface; }
    bool IsEC3() const { return FEC3; }
    // Copies value and method into Coeff (what the opener does after OK).
    void StoreInto(TBoltCoeff& Coeff) const;

    void ApplyLanguage(int Language) override;

    TIndexLabel* mikroLabel = nullptr;
    TNumEdit* mikroNumEdit = nullptr;
    QRadioButton* BezposrednioRadioButton = nullptr;
    QRadioButton* CodeRadioButton = nullptr;
    QComboBox* SurfaceComboBox = nullptr;
    QGroupBox* SurfaceGroupBox = nullptr;
    std::array<QRadioButton*, 4> TypeRadioButtons{};

    void BezposrednioRadioButtonClick();
    void CodeRadioButtonClick();
    void SurfaceComboBoxChange(int Index);
    // Captions and shows the buttons of surface Index; nothing when it is the one shown.
    void SetSurface(int Index);
    void TypeRadioButtonClick(int Button);
    void mikroNumEditExit();

private:
    void CaptionSurface(int Index);

    double FMikro = 1.0;
    uint8_t FMethod = 0;
    uint8_t FSurface = 0;
    bool FEC3 = false;
};

} // namespace ui

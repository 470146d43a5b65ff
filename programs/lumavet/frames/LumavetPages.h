// The bolts and welds pages of the beam-plate main frame. Both write straight into the bound
// connection's objects when a field is left; values in the fields are in mm, as in the model.
#pragma once

#include <QString>
#include <cstdint>

#include "ElementConnectionFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TBoltsGroup;
class TLumavetColumn;

namespace ui {
class TDiameterClassBoltFrame;
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace lumavet {

// The pitch of Rows rows spread evenly between two end distances A1 over the plate height Hp;
// Current with fewer than two rows, where there is nothing to spread.
double EqualPitch(double Hp, double A1, int Rows, double Current);

// A hint of a field, built when the tooltip is asked for, so it follows the bolt and the code.
void InstallHint(QWidget* Widget, std::function<QString()> Source);

class TBoltsFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TBoltsFrame(QWidget* Parent = nullptr);

    // Not owned.
    uint8_t* Family = nullptr;     // the beam's section family
    TBoltsGroup* Group = nullptr;
    double* PlateHeight = nullptr; // h_p

    void SetBoltsGroup(uint8_t* AFamily, TBoltsGroup* AGroup, double* APlateHeight);
    void ShowBoltsGroups() override;
    void SetCode(uint8_t ACode) override;
    void SetCategory(uint8_t ACategory) override;
    void ApplyLanguage(int NewLanguage) override;
    void UpdateBoltsPicture();
    // With the equal-spacing flag set, the pitch spreads the rows over the plate height; a
    // single row keeps its pitch.
    void ApplyEqualSpacing();

    void wNumEditExit();
    void w1NumEditExit();
    void a1NumEditExit();
    void aNumEditExit();
    void IsEqualSpacingCheckBoxClick();
    void MikroBitBtnClick();
    void CoeffsBitBtnClick();

    // The rules the hints state, by the code SetCode set.
    QString aHint() const;
    QString a1Hint() const;
    QString w1Hint() const;

    uint16_t PictureId() const { return FPictureId; }

    QGroupBox* ParametersBoltsGroupBox = nullptr;
    ui::TDiameterClassBoltFrame* DiameterClassBoltFrame = nullptr;
    QLabel* RowsLabel = nullptr;
    ui::TIndexLabel* wIndexLabel = nullptr;
    ui::TNumEdit* wNumEdit = nullptr;
    ui::TIndexLabel* w1IndexLabel = nullptr;
    ui::TNumEdit* w1NumEdit = nullptr;
    ui::TIndexLabel* a1IndexLabel = nullptr;
    ui::TNumEdit* a1NumEdit = nullptr;
    ui::TIndexLabel* aIndexLabel = nullptr;
    ui::TNumEdit* aNumEdit = nullptr;
    QCheckBox* IsEqualSpacingCheckBox = nullptr;
    QLabel* FrictionCoeffLabel = nullptr;
    QPushButton* MikroBitBtn = nullptr;
    QLabel* CoeffLabel = nullptr;
    QPushButton* CoeffsBitBtn = nullptr;
    QLabel* BoltsImage = nullptr;

private:
    void SetPicture(uint16_t Id);
    void ShowCoefficients();

    uint16_t FPictureId = 0;
    bool Coded = false;
    bool Categorised = false;
    bool Captioned = false;
};

class TWeldsFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TWeldsFrame(QWidget* Parent = nullptr);

    TLumavetColumn* Connection = nullptr; // not owned

    void SetConnection(TLumavetColumn* AConnection);
    // The group and the flange-weld box in the user-interface language.
    void ApplyLanguage(int NewLanguage) override;
    // The throats into their fields and the flange-weld box from the welds (its handler runs,
    // so the a_f field follows).
    void ShowBoltsGroups() override;
    void UpdateWeldsPicture();

    void awNumEditExit();
    void afNumEditExit();
    void WeldsFlangeExistCheckBoxClick();
    // The throat rule of the web welds between the beam web and the plate.
    QString awHint() const;

    uint16_t PictureId() const { return FPictureId; }

    QGroupBox* ParametersGroupBox = nullptr;
    QCheckBox* WeldsFlangeExistCheckBox = nullptr;
    ui::TIndexLabel* afIndexLabel = nullptr;
    ui::TNumEdit* afNumEdit = nullptr;
    ui::TIndexLabel* awIndexLabel = nullptr;
    ui::TNumEdit* awNumEdit = nullptr;
    QLabel* WeldsImage = nullptr;

private:
    uint16_t FPictureId = 0;
    bool Captioned = false;
};

} // namespace lumavet

// TBoltsWeldsFrame: how one connected element is joined -- by a bolt group (bolt, rows,
// columns, spacings, coefficients) or by a fillet weld (throat). The values go into the bound
// objects as soon as a field is left; the spacing and throat fields hint the detailing limits
// of the active design code.
#pragma once

#include <QString>
#include <cstdint>

#include "VedoFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TBoltsGroup;
class TFilletWeld;

namespace ui {

class TDiameterClassBoltFrame;
class TIndexLabel;
class TNumEdit;

class TBoltsWeldsFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TBoltsWeldsFrame(QWidget* Parent = nullptr);

    // None of the bound objects is owned.
    uint8_t* JointKind = nullptr; // 0 bolted, 1 welded
    TBoltsGroup* Group = nullptr;
    TFilletWeld* Weld = nullptr;
    double* SpanLength = nullptr; // the length the rows are centred over
    double* Spare = nullptr;      // stored, not used
    double* ThickA = nullptr;
    double* ThickB = nullptr;
    uint8_t Code = 0; // 0 PN-90/B-03200, 1 EN 1993-1-8
    uint8_t Category = 0;
    uint16_t PicturePN90 = 0;
    uint16_t PictureEC3 = 0;
    uint16_t PictureWelds = 0;
    uint16_t Reserved = 0;
    uint16_t GroupCaptionId = 49;
    // An owner sets it to keep the centring switch hidden.
    bool HideVerticalCentring = false;

    // Note the order: ThickB before ThickA, PictureWelds before PictureEC3.
    void BindJoint(uint8_t* AJointKind, TBoltsGroup* AGroup, TFilletWeld* AWeld, double* ASpanLength,
                   double* ASpare, double* AThickB, double* AThickA, uint16_t APicturePN90,
                   uint16_t APictureWelds, uint16_t APictureEC3, uint16_t AReserved);
    // Fills the controls from the bound objects.
    virtual void ShowBoltsGroup();
    void SetJointKind(uint8_t Kind);
    uint8_t ShownJointKind() const { return FJointKind; }
    void SetCode(uint8_t ACode);
    void SetCategory(uint8_t ACategory);
    void SetPicturePN90(uint16_t Id);
    void SetPictureEC3(uint16_t Id);
    void SetPictureWelds(uint16_t Id);
    void SetGroupCaption(uint16_t Id);
    void ApplyLanguage(int NewLanguage) override;
    void SetSkinStyle(int Style) override;

    // The picture ids the two images show (0: none shown yet).
    uint16_t BoltsImageId() const { return FBoltsImageId; }
    uint16_t WeldsImageId() const { return FWeldsImageId; }

    // RowSpacing := (SpanLength - 2 * EndDistance) / (Rows - 1) while IsEqualSpacingV is on
    // and there are two rows or more; otherwise RowSpacing stays as it is.
    void UpdateEqualSpacing();

    // The field exits (each writes at once; a value that does not convert or is refused
    // throws and leaves the bound object as it was).
    void aNumEditExit();
    void a1NumEditExit();
    void a2NumEditExit();
    void a3NumEditExit();
    void RowsNumEditExit();
    void ColsNumEditExit();
    void aWeldsNumEditExit();
    void IsFullPinnedCheckBoxClick();
    void IsEqualSpacingVCheckBoxClick();
    void ArrayRadioGroupClick();
    void CentralCheckBoxClick();
    void MikroBitBtnClick();
    void CoeffsBitBtnClick();

    // The hints of the spacing and throat fields for the current code and bound objects.
    QString a1Hint() const;
    QString aHint() const;
    QString a2Hint() const;
    QString a3Hint() const;
    QString aWeldsHint() const;

    QGroupBox* BeamToElementGroupBox = nullptr;
    QRadioButton* BoltedRadioButton = nullptr;
    QRadioButton* WeldedRadioButton = nullptr;
    QWidget* BoltsPanel = nullptr;
    TDiameterClassBoltFrame* DiameterClassBoltFrame = nullptr;
    QLabel* FrictionCoeffLabel = nullptr;
    QPushButton* MikroBitBtn = nullptr;
    QLabel* CoeffLabel = nullptr;
    QPushButton* CoeffsBitBtn = nullptr;
    QLabel* RowsNumberLabel = nullptr;
    QLabel* ColumnsNumberLabel = nullptr;
    TIndexLabel* RowsIndexLabel = nullptr;
    TIndexLabel* ColsIndexLabel = nullptr;
    TNumEdit* RowsNumEdit = nullptr;
    TNumEdit* ColsNumEdit = nullptr;
    QLabel* BoltsImage = nullptr;
    TIndexLabel* aLabel = nullptr;
    TIndexLabel* a1IndexLabel = nullptr;
    TIndexLabel* a2IndexLabel = nullptr;
    TIndexLabel* a3IndexLabel = nullptr;
    TNumEdit* aNumEdit = nullptr;
    TNumEdit* a1NumEdit = nullptr;
    TNumEdit* a2NumEdit = nullptr;
    TNumEdit* a3NumEdit = nullptr;
    QCheckBox* IsEqualSpacingVCheckBox = nullptr;
    QCheckBox* IsFullPinnedCheckBox = nullptr;
    QGroupBox* ArrayRadioGroup = nullptr;
    QRadioButton* ArrayRectangularRadioButton = nullptr;
    QRadioButton* ArrayStaggeredRadioButton = nullptr;
    QCheckBox* CentralCheckBox = nullptr;
    QWidget* WeldsPanel = nullptr;
    TIndexLabel* aIndexLabel = nullptr;
    TNumEdit* aWeldsNumEdit = nullptr;
    QLabel* ThickLabel = nullptr;
    QLabel* WeldsImage = nullptr;

private:
    void ShowBoltsPicture();
    void ShowWeldsPicture();
    void ShowCoefficients();
    double BoltDiameter() const;
    double HoleDiameter() const;

    uint8_t FJointKind = 0;
    uint16_t FBoltsImageId = 0;
    uint16_t FWeldsImageId = 0;
    bool Captioned = false;
};

} // namespace ui

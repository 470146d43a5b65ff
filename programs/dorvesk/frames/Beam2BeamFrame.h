// TBeam2BeamFrame: the main input frame of the rigid beam-to-beam joint. Its right column holds
// the joint kind, the symmetric option, both beams with their sections, slopes and flange
// elements, and the PN-90 load type and distribution factors; its left part is a tab control
// over the end plate, the bolt rows, the flange elements and the welds. A symmetric joint is
// edited on its left side only: every left value goes to the right side too.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "ConnectionFrame.h"
#include "MainFrameParts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TBeam2Beam;
class TSteelMaterial;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace halvuno {
class THalvunoBoltsFrame;
class THalvunoPlateFrame;
class TPictureItemDelegate;
} // namespace halvuno

namespace dorvesk {

class TBracketsFrame;
class TDorveskWeldsFrame;

// The port message of a beam angle outside (-90°; 90°).
inline constexpr uint16_t MsgBeamAngle = 10320;

// The caption of the flange-element tab, in the work language.
inline constexpr uint16_t dsFlangeElementsTab = 10359;
QString FlangeElementsCaption();

// The four row flags of the distribution-factor dialog: F1, F2 of the left beam, F3, F4 of
// the right one (whose projections are measured from the left beam's, so the right upper
// stiffener is taken off U and the lower one added to D). They only choose pictures.
std::array<bool, 4> FactorFlags(const TBeam2Beam& Joint);

// The pictures of the owner-drawn lists and the angle pictures, as data.
uint16_t LeftComboPicture(bool Symmetric, uint8_t JointKind, int Item);
uint16_t RightComboPicture(int Item);
uint16_t LeftAnglePicture(bool Symmetric, uint8_t JointKind);
uint16_t RightAnglePicture(uint8_t JointKind);

class TBeam2BeamFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TBeam2BeamFrame(QWidget* Parent = nullptr);
    ~TBeam2BeamFrame() override;

    TBeam2Beam* Joint = nullptr; // not owned; also the base's connection

    void SetConnection(TConnection* AConnection) override;
    void SetBeam2Beam(TBeam2Beam* AJoint);
    // Shows the joint, the load type and the automatic factors too; writes nothing.
    void ShowConnection() override;
    void SetCode(uint8_t ACode) override;
    void ApplyLanguage(int NewLanguage) override;

    void RefreshTabs();
    void SetSymmetricView(bool Symmetric);
    void PlateChanged();

    // The handlers (a refusal shows one message and changes nothing).
    void MainListBoxClick();
    void MainTabControlChange();
    void IsSymetricCheckBoxClick();
    void AngleExit(int Side);
    void BeamBitBtnClick(int Side);
    void ApplySection(int Side, const ui::TEditedSection& Section, const TSteelMaterial* Grade);
    void BracketComboBoxChange(int Side, int Item);
    void LoadTypeRadioClick(uint8_t LoadType);
    void CoeffsLoadCheckBoxClick();
    void CoeffsLoadBitBtnClick();

    QWidget* FrontPage() const;
    QStringList TabCaptions() const;
    // A bolted or welded PN-90 joint shows its loads group; an EN joint has no factors.
    bool LoadsVisible() const;

    QTabBar* MainTabControl = nullptr;
    QStackedWidget* Pages = nullptr;
    halvuno::THalvunoPlateFrame* HalvunoPlateFrame = nullptr;
    halvuno::THalvunoBoltsFrame* HalvunoBoltsFrame = nullptr;
    TBracketsFrame* BracketsFrame = nullptr;
    TDorveskWeldsFrame* DorveskWeldsFrame = nullptr;
    QListWidget* MainListBox = nullptr;
    QCheckBox* IsSymetricCheckBox = nullptr;
    struct TBeamGroup
    {
        QGroupBox* Group = nullptr;
        ui::TSectionHintButton* Button = nullptr;
        QLabel* Alpha = nullptr;
        ui::TIndexLabel* Index = nullptr;
        ui::TNumEdit* AngleEdit = nullptr;
        QLabel* Unit = nullptr;
        QLabel* ElementLabel = nullptr;
        QComboBox* Combo = nullptr;
        QLabel* AngleImage = nullptr;
        QLabel* NumberStaticText = nullptr;
        halvuno::TPictureItemDelegate* Delegate = nullptr;
        uint16_t AngleImageId = 0;
    };
    std::array<TBeamGroup, 2> Beams;
    halvuno::TPictureItemDelegate* KindDelegate = nullptr;
    QGroupBox* LoadsTypeGroupBox = nullptr;
    QRadioButton* StaticRadioButton = nullptr;
    QRadioButton* DynamicRadioButton = nullptr;
    QLabel* DistributionFactorsLabel = nullptr;
    QCheckBox* CoeffsLoadCheckBox = nullptr;
    QPushButton* CoeffsLoadBitBtn = nullptr;

private:
    void ShowAnglePictures();
    void ShowCaptions();
    void ShowLoads();
    void AfterLeftGeometry();
    QWidget* PageOfCaption(const QString& Caption) const;
};

} // namespace dorvesk

// The beam-flange elements of the rigid joint: a flange stiffener or a haunch bracket at each
// beam flange, each in the frame of its kind, and the page that shows the frame of the kind
// chosen for each flange. The chamfer c of either element must stay below its height.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "ElementConnectionFrame.h"
#include "PlateFrame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TBracket;
class THalvuno;
class TStiffFlangeBeam;

namespace ui {
class TIndexLabel;
class TSectionHintButton;
class TNumEdit;
} // namespace ui

namespace halvuno {

// The port message of a chamfer not below the height.
inline constexpr uint16_t MsgChamfer = 9880;

class TStiffenerFrame : public ui::TPlateFrame
{
    Q_OBJECT
public:
    explicit TStiffenerFrame(QWidget* Parent = nullptr);

    void SetStiffener(uint16_t APictureId, TPlate* AStiffener, const QString& Suffix);
    virtual void ShowStiffener();
    // c of a TStiffFlangeBeam, stored when it differs; refused (9880) unless below the height.
    void CutNumEditExit();
    // The height, refused (9880) unless above the chamfer.
    void StiffenerHeightExit();

    ui::TIndexLabel* cIndexLabel = nullptr;
    ui::TNumEdit* CutNumEdit = nullptr;
};

class TBracketFrame : public ui::TPlateFrame
{
    Q_OBJECT
public:
    explicit TBracketFrame(QWidget* Parent = nullptr);

    TBracket* Bracket = nullptr; // not owned

    void SetBracket(uint16_t APictureId, TBracket* ABracket, std::function<void()> OnChange, const QString& Suffix);
    // Every field from the bracket, the section button's caption and the steel frame's
    // visibility too, so a bracket shown after another one shows itself.
    void ShowPlate() override;
    void SetBracketKind(uint8_t Kind);
    void TypeComboBoxChange();
    void bfNumEditExit();
    void tfNumEditExit();
    void CutNumEditExit();
    void BracketHeightExit();
    void ProfileBitBtnClick();
    // "IPE270 St3SX": the section's catalogue name and its grade.
    QString ProfileCaption() const;

    QLabel* TypeLabel = nullptr;
    QComboBox* TypeComboBox = nullptr;
    ui::TIndexLabel* bfIndexLabel = nullptr;
    ui::TNumEdit* bfNumEdit = nullptr;
    ui::TIndexLabel* tfIndexLabel = nullptr;
    ui::TNumEdit* tfNumEdit = nullptr;
    ui::TIndexLabel* cIndexLabel = nullptr;
    ui::TNumEdit* CutNumEdit = nullptr;
    QLabel* ProfileLabel = nullptr;
    // Its hint names the bracket's section, built when it is asked for.
    ui::TSectionHintButton* ProfileBitBtn = nullptr;

private:
    void EnableForKind(uint8_t Kind);
    QString bfFormat = QStringLiteral("b{f%1} =");
    QString tfFormat = QStringLiteral("t{f%1} =");
    QString cFormat = QStringLiteral("c{%1} =");
};

class THalvunoBracketsFlangesBeamFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit THalvunoBracketsFlangesBeamFrame(QWidget* Parent = nullptr);

    THalvuno* Joint = nullptr;
    void SetConnection(THalvuno* AJoint);
    void ShowBoltsGroups() override;
    // The group of a flange hidden for 0, its stiffener frame for 1, its bracket frame for 2;
    // the cached kind again changes nothing.
    void SetUpperElement(uint8_t Kind);
    void SetLowerElement(uint8_t Kind);
    // The group captions and the sub-frames keep the form's texts.
    void ApplyLanguage(int NewLanguage) override;

    QGroupBox* BracketUpGroupBox = nullptr;
    QGroupBox* BracketDownGroupBox = nullptr;
    TStiffenerFrame* StiffenerUpFrame = nullptr;
    TBracketFrame* BracketUpFrame = nullptr;
    TStiffenerFrame* StiffenerLowFrame = nullptr;
    TBracketFrame* BracketLowFrame = nullptr;

private:
    void SetElement(uint8_t Kind, uint8_t& Cache, QGroupBox* Group, QWidget* Stiffener, QWidget* Bracket);
    uint8_t UpperKind = 0;
    uint8_t LowerKind = 0;
};

} // namespace halvuno

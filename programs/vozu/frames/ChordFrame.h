// TChordFrame: the chord and the post of the tube joint, the reinforcement plates on the
// chord's face and side walls, and the web stiffeners of an I chord.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TTube;

namespace ui {
class TIndexLabel;
class TNumEdit;
class TPlateFrame;
class TSectionHintButton;
} // namespace ui

namespace vozu {

class TPictureComboBox;
class TTubeFrame;

class TChordFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TChordFrame(QWidget* Parent = nullptr);

    TTube* Joint = nullptr;     // not owned
    TTubeFrame* Owner = nullptr; // the main frame, which shows the geometry

    uint16_t ChordImageId = 0;
    uint16_t ColumnImageId = 0;

    void SetConnection(TTube* AJoint);
    void SetJointType(uint8_t Type);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;

    // Shows what depends on the chord's family: the position and the reinforcement boxes
    // (rectangular tube only; any other chord unticks both, clearing the flags), the
    // stiffeners (I chord only), the plate pictures.
    void ShowChordFamily();
    // The weld row follows the stiffener boxes the type offers.
    void ShowWeldRow();

    QString ChordHint() const;
    QString ColumnHint() const;

    // The handlers.
    void ChordSectionBitBtnClick();
    void ColumnBitBtnClick();
    void PosChordComboBoxChange();
    void PosColumnComboBoxChange();
    void BracketHorizontalCheckBoxClick();
    void BracketVerticalCheckBoxClick();
    void tsExistCheckBoxClick(int Box);
    void tsNumEditExit(int Box);
    void awNumEditExit();
    void PlateThicknessChanged();

    QGroupBox* ChordGroupBox = nullptr;
    QLabel* ChordSectionLabel = nullptr;
    ui::TSectionHintButton* ChordSectionBitBtn = nullptr;
    QLabel* ChordSectionPosition = nullptr;
    TPictureComboBox* PosChordComboBox = nullptr;
    QLabel* ChordImage = nullptr;
    QGroupBox* ColumnGroupBox = nullptr;
    QLabel* ColumnSectionLabel = nullptr;
    ui::TSectionHintButton* ColumnBitBtn = nullptr;
    QLabel* ColumnSectionPositionLabel = nullptr;
    TPictureComboBox* PosColumnComboBox = nullptr;
    QLabel* ColumnImage = nullptr;
    QCheckBox* BracketHorizontalCheckBox = nullptr;
    QGroupBox* BracketHorizontalGroupBox = nullptr;
    ui::TPlateFrame* HorizontalBracketFrame = nullptr;
    QCheckBox* BracketVerticalCheckBox = nullptr;
    QGroupBox* BracketVerticalGroupBox = nullptr;
    ui::TPlateFrame* VerticalBracketFrame = nullptr;
    QGroupBox* StiffenersGroupBox = nullptr;
    // Boxes 1, 2, 3: ts1 (slot 1), ts2 (slot 0), ts3 (slot 2).
    QCheckBox* tsExistCheckBox[3] = {};
    ui::TIndexLabel* tsIndexLabel[3] = {};
    ui::TNumEdit* tsNumEdit[3] = {};
    QLabel* Label1 = nullptr;
    ui::TIndexLabel* awIndexLabel = nullptr;
    ui::TNumEdit* awNumEdit = nullptr;

private:
    // While the frame fills its controls the handlers of their signals do nothing.
    bool Showing = false;
    // The stiffener boxes the joint type offers.
    bool Offered(int Box) const;
    void ShowButtons();
    void GeometryChanged();
};

} // namespace vozu

// TBarsFrame: braces 1 and 2 of the tube joint, their angles and gaps, and the overlap of the
// braces (which brace overlaps, welded directly or to a transverse plate).
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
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

class TBarsFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TBarsFrame(QWidget* Parent = nullptr);

    TTube* Joint = nullptr;      // not owned
    TTubeFrame* Owner = nullptr; // the main frame, which shows the geometry
    uint8_t LaidOutType = 9;     // the joint type of the layout; 9 before the first

    uint16_t DiagLeftUpImageId = 0;
    uint16_t DiagRightUpImageId = 0;
    uint16_t DiagLowerImageId = 0;
    uint16_t DirectlyImageId = 0;
    uint16_t CrossPlateImageId = 0;

    void SetConnection(TTube* AJoint);
    // Lays the frame out for a type it was not laid out for, then applies the overlap rule.
    void SetJointType(uint8_t Type);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;

    // The angle, gap and position fields from the joint; the edits of the leading parameter
    // enabled.
    void ShowGeometry();
    void EnableLeadingEdits();
    // The overlap state by the rule of the joint type (K: g, N: g2); other types none.
    void ApplyOverlapRule();
    void KOverlapRule();
    void NOverlapRule();

    QString Brace1Hint() const;
    QString Brace2Hint() const;

    // The handlers.
    void DiagonalLeftUpBitBtnClick();
    void DiagonalRightUpBitBtnClick();
    void Q1NumEditExit();
    void Q2NumEditExit();
    void gNumEditExit();
    void g1NumEditExit();
    void g2NumEditExit();
    void PosDiagLeftUpperComboBoxChange();
    void PosDiagRightUpperComboBoxChange();
    void OverlapDiag1RadioButtonClick();
    void OverlapDiag2RadioButtonClick();
    void DirectlyRadioButtonClick();
    void CrossPlateRadioButtonClick();

    QGridLayout* BracesGrid = nullptr;
    QGroupBox* DiagLeftGroupBox = nullptr;
    QLabel* Diag1SectionLabel = nullptr;
    ui::TSectionHintButton* DiagonalLeftUpBitBtn = nullptr;
    QLabel* DiagUpLeftPosLabel = nullptr;
    TPictureComboBox* PosDiagLeftUpperComboBox = nullptr;
    QLabel* Diag1AngleLabel = nullptr;
    ui::TIndexLabel* Q1IndexLabel = nullptr;
    ui::TNumEdit* Q1NumEdit = nullptr;
    QLabel* g1Label = nullptr;
    ui::TIndexLabel* g1IndexLabel = nullptr;
    ui::TNumEdit* g1NumEdit = nullptr;
    QLabel* DiagLeftUpImage = nullptr;
    QGroupBox* DiagRightGroupBox = nullptr;
    QLabel* Diag2SectionLabel = nullptr;
    ui::TSectionHintButton* DiagonalRightUpBitBtn = nullptr;
    QLabel* DiagUpRightPosLabel = nullptr;
    TPictureComboBox* PosDiagRightUpperComboBox = nullptr;
    QLabel* Diag2AngleLabel = nullptr;
    ui::TIndexLabel* Q2IndexLabel = nullptr;
    ui::TNumEdit* Q2NumEdit = nullptr;
    QLabel* g2Label = nullptr;
    ui::TIndexLabel* g2IndexLabel = nullptr;
    ui::TNumEdit* g2NumEdit = nullptr;
    QLabel* DiagRightUpImage = nullptr;
    // The lower brace's group: in the form, never shown.
    QGroupBox* DiagLowerGroupBox = nullptr;
    QLabel* DiagLowerImage = nullptr;
    QWidget* gRow = nullptr;
    QLabel* gLabel = nullptr;
    ui::TIndexLabel* gIndexLabel = nullptr;
    ui::TNumEdit* gNumEdit = nullptr;
    QLabel* gImage = nullptr;
    QGroupBox* OverlapBarsGroupBox = nullptr;
    QRadioButton* DirectlyRadioButton = nullptr;
    QRadioButton* CrossPlateRadioButton = nullptr;
    QLabel* DirectlyImage = nullptr;
    QLabel* CrossPlateImage = nullptr;
    QGroupBox* OverlapBarGroupBox = nullptr;
    QRadioButton* OverlapDiag1RadioButton = nullptr;
    QRadioButton* OverlapDiag2RadioButton = nullptr;
    QLabel* K1OverlapImage = nullptr;
    QLabel* K2OverlapImage = nullptr;
    QGroupBox* VerticalCrossGroupBox = nullptr;
    ui::TPlateFrame* VerticalCrossPlateFrame = nullptr;

private:
    bool Showing = false;
    void ShowButtons();
    void ShowPositions();
    // The browser over the brace in Slot, then the geometry that follows its section.
    void BrowseBrace(uint8_t Slot);
    void GeometryChanged();
    // The overlap radios unselected without their handlers, so the flags stay.
    static void Unselect(QRadioButton* A, QRadioButton* B);
    // Brace 1 of an X joint points down: its position pictures are brace 2's.
    void ShowBrace1Pictures();
};

} // namespace vozu

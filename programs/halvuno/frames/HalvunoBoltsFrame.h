// THalvunoBoltsFrame: the bolts page of the rigid joint's input frame. It edits the end-plate
// bolt rows straight into the joint -- the bolt, the slip and hole coefficients, the number of
// rows, the bolts in each row (2 or 4), a1, w1, w2, each row spacing and equal spacing -- and
// beside them previews the end plate with the beam section, the flange elements and the bolt
// heads, redrawn after every change.
#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <optional>

#include "BoltsPreview.h"
#include "ElementConnectionFrame.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace ui {
class TDiameterClassBoltFrame;
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace halvuno {

class TOpenGLControl;
class THalvunoBoltsFrame;

// The largest number of rows: the count is stored as a 16-bit word.
constexpr int MaxBoltRows = 65535;

// Paints the row labels of column 0 and filters the keys typed into column 1; Enter commits
// the cell, moves to the next one and tells the frame.
class TBoltsGridDelegate : public QStyledItemDelegate
{
public:
    TBoltsGridDelegate(THalvunoBoltsFrame& AFrame, bool ASpacing, QObject* Parent);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    THalvunoBoltsFrame& Frame;
    bool Spacing;
};

class THalvunoBoltsFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit THalvunoBoltsFrame(QWidget* Parent = nullptr);

    // The bound rows and what the preview reads of the joint (not owned). The category cache
    // is reset, so the category given here always applies.
    void SetBolts(uint8_t ACategory, THalvunoBolts* ABolts, const TBoltsPreviewJoint& AJoint);
    THalvunoBolts* Bolts = nullptr;
    TBoltsPreviewJoint Joint;

    // The fields from the bound rows; the columns combo says "4" when some row holds 4.
    void ShowBoltsGroups() override;
    void SetCode(uint8_t ACode) override;
    void SetCategory(uint8_t ACategory) override;
    void ApplyLanguage(int NewLanguage) override;

    // The main window's redraw, fired by Enter in either grid.
    std::function<void()> OnGridEnter;

    // With equal spacing on: every spacing := (plate height - 2·a1)/(rows - 1), cells too;
    // the preview in every case. Refused (message 9873) when the plate leaves no room.
    void EqualizeSpacings();
    void DrawBoltsPreview();

    // The handlers (each refuses bad input with one message and changes nothing).
    void RowsNumEditExit();
    void ColsComboBoxChange();
    void a1NumEditExit();
    void w1NumEditExit();
    void w2NumEditExit();
    void NumberCellEdited(int Row);
    void SpacingCellEdited(int Row);
    void IsEqualSpacingCheckBoxClick();
    void MikroBitBtnClick();
    void CoeffsBitBtnClick();
    // Enter in a grid: the next cell, then OnGridEnter.
    void GridEnter(QTableWidget* Grid);
    // Whether a typed character passes the grid's key filter.
    bool KeyPasses(bool SpacingGrid, QChar Key) const;
    // The symbol of the row labels ("m`"; "a`" or "p`" by the code).
    QString RowSymbol(bool SpacingGrid) const;

    QGroupBox* BoltsGroupBox = nullptr;
    ui::TDiameterClassBoltFrame* DiameterClassBoltFrame = nullptr;
    QLabel* SpaceBoltsImage = nullptr;
    QLabel* FrictionCoeffLabel = nullptr;
    QPushButton* MikroBitBtn = nullptr;
    QLabel* CoeffLabel = nullptr;
    QPushButton* CoeffsBitBtn = nullptr;
    QLabel* RowsLabel = nullptr;
    ui::TIndexLabel* wLabel = nullptr;
    ui::TNumEdit* RowsNumEdit = nullptr;
    QLabel* ColsLabel = nullptr;
    ui::TIndexLabel* kLabel = nullptr;
    QComboBox* ColsComboBox = nullptr;
    QLabel* Label2 = nullptr;
    ui::TIndexLabel* e1IndexLabel = nullptr;
    ui::TNumEdit* a1NumEdit = nullptr;
    QLabel* SpacingHLabel = nullptr;
    ui::TIndexLabel* w1IndexLabel = nullptr;
    ui::TNumEdit* w1NumEdit = nullptr;
    QLabel* SpacingH2Label = nullptr;
    ui::TIndexLabel* w2IndexLabel = nullptr;
    ui::TNumEdit* w2NumEdit = nullptr;
    QLabel* SpaceBoltsLabel = nullptr;
    QTableWidget* NumberStringGrid = nullptr;
    QTableWidget* SpacingVStringGrid = nullptr;
    QCheckBox* IsEqualSpacingCheckBox = nullptr;
    QFrame* Shape1 = nullptr;
    TOpenGLControl* OpenGLControl = nullptr;

private:
    // The spacing equal spacing gives for Rows and A1, or nothing with one row; throws
    // (message 9873) when the plate leaves no room.
    std::optional<double> EqualSpacing(int Rows, double A1) const;
    void SetCell(QTableWidget* Grid, int Row, const QString& Text);
    QString CellText(QTableWidget* Grid, int Row) const;
    void FillGrids();
    void ShowW2(bool Visible);

    uint8_t CategoryCache = 255;
    bool Filling = false;
};

} // namespace halvuno

// The two coefficient dialogs of the bolts-and-welds frame: the hole coefficient from the
// kind of hole, and the slip coefficient (mu) of the faying surfaces from the surface and its
// treatment (PN-90) or the class of the friction surface (EN 1993-1-8). Each edits a working
// value and a method (0 given directly, 1 from the code's table); the opener copies both into
// the bolt's coefficient after OK, and a cancelled dialog changes nothing.
#pragma once

#include <QStyledItemDelegate>
#include <cstdint>

#include "VedoBaseForm.h"

class QLabel;
class QListWidget;
class QRadioButton;
class TBoltCoeff;

namespace ui {

class TNumEdit;

// The kind of hole of a coefficient value: up to 0.775 long slotted (0), up to 0.925 oversize
// or short slotted (1), anything else (negative too) normal round (2).
int HoleItemForCoeff(double Value);
// The coefficient of a kind of hole: 0.70, 0.85 or 1.00.
double HoleCoeffForItem(int Item);

class THoleTypesForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    explicit THoleTypesForm(QWidget* Parent = nullptr);

    // Takes value and method of Coeff; the method's radio button is checked and acts.
    void SetHoleCoeff(const TBoltCoeff& Coeff);
    double Coeff() const { return FCoeff; }
    uint8_t Method() const { return FMethod; }
    // Copies value and method into Coeff (what the opener does after OK).
    void StoreInto(TBoltCoeff& Coeff) const;

    QLabel* CoeffImage = nullptr;
    TNumEdit* CoeffNumEdit = nullptr;
    QRadioButton* BezposrednioRadioButton = nullptr;
    QRadioButton* CodeRadioButton = nullptr;
    QListWidget* MainListBox = nullptr;

    // The row height of the list of hole kinds.
    static constexpr int RowHeight = 41;

    void BezposrednioRadioButtonClick();
    void CodeRadioButtonClick();
    void MainListBoxClick();
    void CoeffNumEditExit();

private:
    double FCoeff = 1.0;
    uint8_t FMethod = 0;
};

// Draws a row of the list of hole kinds: the text 5 px from the left, vertically centred, and
// the kind's picture at x = 350, centred in the row.
class THoleItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    // Where the picture of a row starting at Top lands for a picture of Height pixels.
    static int PictureTop(int Top, int Height);
    static constexpr int PictureLeft = 350;
    static constexpr int TextLeft = 5;
};

} // namespace ui

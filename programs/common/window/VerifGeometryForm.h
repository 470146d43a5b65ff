// TVerifGeometryForm: the outcome of the detailing checks, one row per geometry message with
// its text, its picture and the violated condition, a filter by kind and the counts per kind.
// The rows and the mark-up drawing live in GeometryRows.h; this is their window.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <map>

#include "GeometryRows.h"

class QComboBox;
class QFrame;
class QLabel;
class QListView;
class QPainter;
class QPushButton;
class QStatusBar;
class TGeometryMessages;

namespace ui {
class TASLink;
}

namespace ui {

class TGeometryRowsListModel;

class TVerifGeometryForm : public QDialog
{
    Q_OBJECT
public:
    // Messages must outlive the dialog; it is only read.
    TVerifGeometryForm(QWidget* Owner, const TGeometryMessages& Messages);
    ~TVerifGeometryForm() override;

    // Shows the rows of one kind (0 all, 1 bolts, 2 welds, 3 dimensions); the kind already shown
    // does nothing.
    void SetFilter(uint8_t Kind);
    const TGeometryRowModel& Rows() const { return FRows; }

    // Paints row Row into Rect, as the list does; never throws (a picture the library lacks
    // shows empty, a condition that cannot be formatted shows nothing).
    void PaintRow(QPainter& Painter, const QRect& Rect, int Row) const;
    // The picture of the library by id, loaded once per dialog.
    QPixmap Picture(uint16_t Id) const;

    QFrame* MainPanel = nullptr;
    QLabel* ErrorTypeLabel = nullptr;
    QComboBox* MainComboBox = nullptr;
    ui::TASLink* LinkLabel = nullptr;
    QPushButton* CancelBitBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QListView* ErrorsListBox = nullptr;
    QStatusBar* MainStatusBar = nullptr;
    std::array<QLabel*, 4> StatusPanels{};

private:
    void MainComboBoxChange(int Index);
    void HelpBitBtnClick();

    TGeometryRowModel FRows;
    TGeometryRowsListModel* FListModel = nullptr;
    mutable std::map<uint16_t, QPixmap> FPictures;
};

// The help page of the dialog.
inline constexpr int GeometryHelpContext = 150;

// The geometry command's dialog: shows Messages modally (through the services) and frees it.
void ShowGeometryMessages(QWidget* Parent, const TGeometryMessages& Messages);

} // namespace ui

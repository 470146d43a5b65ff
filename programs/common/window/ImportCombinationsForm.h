// TImportCombinationsForm: the imported load cases after a force import, the ultimate cases
// in the upper grid and the serviceability cases in the lower one, each row with the member
// forces, the largest utilisation ratio of the connection under that case, a status picture
// and the case name; the largest ratio of each grid is marked. A double-click applies a whole
// case, the two buttons a design case and a characteristic case; the connection is then
// calculated again and the report rewritten. The grids are views over a table model that
// paints its cells, so ten thousand cases cost no widget each.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <vector>

#include "ImportLists.h"
#include "VedoBaseForm.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QWidget;
class TConnection;

namespace ui {

// The columns of a connection type: the value columns with their headings, field names and
// quantities, then the ratio, the status and the name column.
struct TCasesLayout
{
    struct TValue
    {
        const char* Heading;   // "NiL"
        uint16_t PictureId;    // 0: none
    };
    std::vector<TValue> Values;
    int RatioColumn = 0;
    int StatusColumn = 0;
    int NameColumn = 0;
    int ColumnCount() const { return NameColumn + 1; }
};
// Types 1, 3, 4: N, V, M; 5, 6: both members; 16 to 18: N, V. Another type takes the first.
TCasesLayout CasesLayoutFor(uint8_t ConnectionType);

// The index of the largest ratio: a strict walk from the first entry, ties keep the first, an
// all-zero list gives 0; a ratio that is not finite counts as the largest (the first such).
int LargestRatioIndex(const TVectorDouble& Ratios);

// One grid: row 0 the headings, column 0 the row numbers, row r the entry r - 1 of the list.
class TCasesTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Role of the ratio cell that is the grid's largest (bool), and of its pass (bool).
    static constexpr int LargestRole = Qt::UserRole + 1;
    static constexpr int PassedRole = Qt::UserRole + 2;

    TCasesTableModel(const TCasesLoads& Cases, const TVectorDouble& Ratios, TCasesLayout Layout, bool Design,
                     bool SecondName, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

    int Largest() const { return FLargest; }
    const TCasesLayout& Layout() const { return FLayout; }

private:
    QString ValueText(const TLoads& Loads, int Value) const;

    const TCasesLoads& Cases;
    const TVectorDouble& Ratios;
    TCasesLayout FLayout;
    bool Design;     // the design forces (ULS grid) or the characteristic ones
    bool SecondName; // the ULS grid's name cell also shows the characteristic case name
    int FLargest = 0;
};

// Paints the headings with their pictures, the marked ratio cell and the status picture.
class TCasesDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

class TImportCombinationsForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TImportCombinationsForm(QWidget* Parent = nullptr);

    // Binds the lists and the connection and lays the dialog out by the connection's category
    // and type. Recalculate runs after every application: it calculates the connection again
    // and rewrites and shows the report.
    void ShowCases(TCaseLists& Lists, TConnection& Connection, std::function<void()> Recalculate);

    // The whole entry of a grid's row (1-based; row 0 is the headings) into the connection.
    void ApplyWholeCase(bool Uls, int Row);
    // The design part of ULS entry UlsIndex and the characteristic part of SLS entry SlsIndex;
    // an index outside its list applies nothing (false).
    bool ApplyCases(int UlsIndex, int SlsIndex);
    // The selected rows of the grids (1-based).
    int SelectedUlsRow() const;
    int SelectedSlsRow() const;

    QWidget* Panel1 = nullptr; // the ULS heading
    QWidget* Panel2 = nullptr; // the SLS heading and grid
    QSplitter* Splitter1 = nullptr;
    QTableView* LoadsDrawGrid = nullptr;
    QTableView* LoadsCharacDrawGrid = nullptr;
    QPushButton* GetActiveSGNActiveSGUBitBtn = nullptr;
    QPushButton* GetSGNMaxSGUMaxBitBtn = nullptr;
    TCasesTableModel* UlsModel = nullptr;
    TCasesTableModel* SlsModel = nullptr;

private:
    void UpdateActiveCaption();
    void Recalculate();

    TCaseLists* Lists = nullptr;
    TConnection* Connection = nullptr;
    std::function<void()> AfterApply;
};

class TImportFrame;
class TMainForm;

// The window's case dialog after a force import: the cases of Lists over the import frame's
// connection; each chosen case is calculated again and the import's report rewritten into
// the window's report folder. The chosen case's loads then belong to the project.
void ShowImportedCases(TMainForm& Window, TImportFrame& Imported, TCaseLists& Lists);

} // namespace ui

// The user-bolt dialog: diameter, stress area, yield and tensile strength and a name of a
// bolt outside the standard tables, kept in the table UserBolts of the user database and
// listed by name. The opener reads D, BoltName, AreaS, Re and Rm after OK.
#pragma once

#include <QString>
#include <memory>

#include "VedoBaseForm.h"

class QLabel;
class QSqlQueryModel;
class QTableView;
class TBolt;

namespace ui {

class TEditColor;
class TIndexLabel;
class TNumEdit;
class UserDatabase;

class TUserBoltForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    // Opens the user database at DatabasePath (created with its table when missing); a
    // failure shows one message and leaves the dialog usable without the list. ReadOnly
    // opens an existing file without writing.
    explicit TUserBoltForm(QWidget* Parent = nullptr, const QString& DatabasePath = QString(),
                           bool ReadOnly = false);
    ~TUserBoltForm() override;

    // Takes all five values of Bolt (d, As, the name, Re/Rm of PN-90 or fyb/fub of EC3),
    // shows them and captions the dialog.
    void LoadBolt(const TBolt& Bolt);
    // What the opener does after OK: SetDiameter(D), the name, As and the two strengths.
    void StoreInto(TBolt& Bolt) const;

    // The values returned.
    double D = 12;
    double AreaS = 156.11;
    double Re = 375.4;
    double Rm = 235.2;
    QString BoltName = QStringLiteral("Bolts_1");

    // OK is refused (one message) while a value is not above zero or Re exceeds Rm.
    void accept() override;
    void ApplyLanguage(int Language) override;

    // Whether the list of user bolts is there (the database opened and its table reads).
    bool GridAvailable() const;
    // The rows listed now.
    int RowCount() const;
    // Selects row Row of the list and takes its values, as a click on it does.
    void SelectRow(int Row);
    // The rowid of the selected row, -1 when none.
    qint64 SelectedRowId() const;

    void AddBitBtnClick();
    void DeleteBitBtnClick();
    void DBGridCellClick();
    void NameEditColorExit();
    void dNumEditExit();
    void dNumEditChange();
    void AsNumEditExit();
    void ReNumEditExit();
    void RmNumEditExit();

    QLabel* NameLabel = nullptr;
    QLabel* DiameterLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* AreaLabel = nullptr;
    QLabel* LimitYieldLabel = nullptr;
    QLabel* ResistanceOnTensionLabel = nullptr;
    TEditColor* NameEditColor = nullptr;
    TIndexLabel* dIndexLabel = nullptr;
    TNumEdit* dNumEdit = nullptr;
    TIndexLabel* AIndexLabel = nullptr;
    TNumEdit* ANumEdit = nullptr;
    QLabel* IndexLabel2 = nullptr;
    TIndexLabel* AsIndexLabel = nullptr;
    TNumEdit* AsNumEdit = nullptr;
    TIndexLabel* ReIndexLabel = nullptr;
    TNumEdit* ReNumEdit = nullptr;
    TIndexLabel* RmIndexLabel = nullptr;
    TNumEdit* RmNumEdit = nullptr;
    QTableView* DBGrid = nullptr;
    QPushButton* AddBitBtn = nullptr;
    QPushButton* DeleteBitBtn = nullptr;

protected:
    void HelpBitBtnClick() override;

private:
    void ShowValues();
    void ShowGrossArea();
    bool Requery();
    void SelectRowId(qint64 RowId);
    bool ReadRow(int Row);
    void DatabaseMessage(const QString& Detail);

    std::unique_ptr<UserDatabase> Db;
    QSqlQueryModel* Model = nullptr;
    bool FGridAvailable = false;
};

} // namespace ui

#include "UserBoltForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <cmath>
#include <numbers>

#include "Bolt.h"
#include "DialogStrings.h"
#include "EditColor.h"
#include "HtmlHelp.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Services.h"
#include "Unit.h"
#include "UserDatabase.h"

namespace ui {

namespace {

constexpr const char* TableName = "UserBolts";
constexpr const char* SelectSql = "SELECT rowid, d, AreaS, Re, Rm, Name FROM UserBolts ORDER BY Name";
constexpr int NameColumn = 5;
constexpr int UserBoltHelpContext = 155;

// The units in force, or the defaults while none are loaded.
const TUnit& CurrentUnits()
{
    static const TUnit Defaults;
    return Units ? *Units : Defaults;
}

QString FormatText(uint16_t Id, const QString& Fallback, const QString& Argument)
{
    QString Text = LoadDialogString(Id);
    if (Text.isEmpty())
        Text = Fallback;
    const qsizetype At = Text.indexOf("%s");
    return At < 0 ? Text : Text.left(At) + Argument + Text.mid(At + 2);
}

// A stored number that the dialog accepts: a real or an integer above zero.
bool ReadPositive(const QVariant& Value, double& Result)
{
    if (Value.isNull())
        return false;
    switch (Value.metaType().id())
    {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        break;
    default:
        return false;
    }
    const double Number = Value.toDouble();
    if (!std::isfinite(Number) || !(Number > 0))
        return false;
    Result = Number;
    return true;
}

} // namespace

TUserBoltForm::TUserBoltForm(QWidget* Parent, const QString& DatabasePath, bool ReadOnly) : TVedoBaseForm(Parent)
{
    setWindowTitle(QString::fromUtf8("Śruby użytkownika"));
    HelpContextId = UserBoltHelpContext;
    ClientPanel->setFixedSize(341, 338 - 37);

    auto MakeLabel = [this](const char* Name, const QString& Text, int X, int Y, int W) {
        auto* Label = new QLabel(Text, ClientPanel);
        Label->setObjectName(Name);
        Label->setGeometry(X, Y, W, 17);
        return Label;
    };
    auto MakeIndex = [this](const char* Name, const QString& Caption, int X, int Y) {
        auto* Label = new TIndexLabel(ClientPanel);
        Label->setObjectName(Name);
        Label->SetCaption(Caption);
        Label->move(X, Y);
        return Label;
    };
    auto MakeEdit = [this](const char* Name, const QString& FieldName, int Y) {
        auto* Edit = new TNumEdit(ClientPanel);
        Edit->setObjectName(Name);
        Edit->NumType = ntRealMoreThanZero;
        Edit->SetPositiveOnly(true);
        Edit->SetFieldName(FieldName);
        Edit->setGeometry(48, Y, 70, 21);
        return Edit;
    };

    NameLabel = MakeLabel("NameLabel", "Nazwa", 8, 6, 160);
    NameEditColor = new TEditColor(ClientPanel);
    NameEditColor->setObjectName("NameEditColor");
    NameEditColor->setGeometry(8, 24, 160, 21);
    NameEditColor->OnExit = [this] { NameEditColorExit(); };

    DiameterLabel = MakeLabel("DiameterLabel", QString::fromUtf8("Średnica"), 8, 50, 160);
    dIndexLabel = MakeIndex("dIndexLabel", "d =", 8, 72);
    dNumEdit = MakeEdit("dNumEdit", "d", 70);
    MakeLabel("dUnitLabel", "[mm]", 122, 72, 46);

    Label1 = MakeLabel("Label1", "Pole", 8, 96, 160);
    AIndexLabel = MakeIndex("AIndexLabel", "A =", 8, 118);
    ANumEdit = MakeEdit("ANumEdit", "A", 116);
    // The gross area is shown, never typed: read-only keeps it legible, where a disabled edit
    // greys it out.
    ANumEdit->setReadOnly(true);
    ANumEdit->setFocusPolicy(Qt::NoFocus);
    IndexLabel2 = MakeLabel("IndexLabel2", "[mm2]", 122, 118, 46);

    AreaLabel = MakeLabel("AreaLabel", "Pole czynne", 8, 142, 160);
    AsIndexLabel = MakeIndex("AsIndexLabel", "A{s} =", 8, 164);
    AsNumEdit = MakeEdit("AsNumEdit", "As", 162);
    MakeLabel("AsUnitLabel", "[mm2]", 122, 164, 46);

    LimitYieldLabel = MakeLabel("LimitYieldLabel", QString::fromUtf8("Granica plastyczności"), 8, 188, 160);
    ReIndexLabel = MakeIndex("ReIndexLabel", "R{e} =", 8, 210);
    ReNumEdit = MakeEdit("ReNumEdit", "Re", 208);
    MakeLabel("ReUnitLabel", "[MPa]", 122, 210, 46);

    ResistanceOnTensionLabel =
        MakeLabel("ResistanceOnTensionLabel", QString::fromUtf8("Wytrzymałość na rozciąganie"), 8, 234, 170);
    RmIndexLabel = MakeIndex("RmIndexLabel", "R{m} =", 8, 256);
    RmNumEdit = MakeEdit("RmNumEdit", "Rm", 254);
    MakeLabel("RmUnitLabel", "[MPa]", 122, 256, 46);

    DBGrid = new QTableView(ClientPanel);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setGeometry(180, 6, 153, 226);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->verticalHeader()->hide();
    DBGrid->horizontalHeader()->setStretchLastSection(true);

    AddBitBtn = new QPushButton("Dodaj do bazy", ClientPanel);
    AddBitBtn->setObjectName("AddBitBtn");
    AddBitBtn->setGeometry(180, 238, 153, 25);
    DeleteBitBtn = new QPushButton(QString::fromUtf8("Usuń z bazy"), ClientPanel);
    DeleteBitBtn->setObjectName("DeleteBitBtn");
    DeleteBitBtn->setGeometry(180, 268, 153, 25);

    dNumEdit->OnChange = [this] { dNumEditChange(); };
    dNumEdit->OnExit = [this] { dNumEditExit(); };
    AsNumEdit->OnExit = [this] { AsNumEditExit(); };
    ReNumEdit->OnExit = [this] { ReNumEditExit(); };
    RmNumEdit->OnExit = [this] { RmNumEditExit(); };
    connect(AddBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { AddBitBtnClick(); }); });
    connect(DeleteBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { DeleteBitBtnClick(); }); });
    connect(DBGrid, &QTableView::clicked, this, [this] { Guarded(this, [this] { DBGridCellClick(); }); });

    ShowValues();

    Db = std::make_unique<UserDatabase>(DatabasePath.isEmpty() ? UserDatabasePath() : DatabasePath,
                                        QStringList{TableName}, ReadOnly);
    if (!Db->IsOpen())
    {
        DatabaseMessage(Db->ErrorText());
        DBGrid->setEnabled(false);
        return;
    }
    Model = new QSqlQueryModel(this);
    DBGrid->setModel(Model);
    if (Requery())
    {
        for (int Column = 0; Column < NameColumn; ++Column)
            DBGrid->setColumnHidden(Column, true);
    }
}

TUserBoltForm::~TUserBoltForm()
{
    // The connection goes only after every model and query over it.
    DBGrid->setModel(nullptr);
    delete Model;
    Model = nullptr;
    Db.reset();
}

void TUserBoltForm::DatabaseMessage(const QString& Detail)
{
    // The opening's own errors already name the file and the table.
    CurrentServices().Information(this, ApplicationCaption(),
                                  Detail.contains(UserDatabaseFileName) ? Detail
                                                                        : UserDatabaseErrorText(TableName, Detail));
}

bool TUserBoltForm::Requery()
{
    FGridAvailable = false;
    if (!Model || !Db || !Db->IsOpen())
        return false;
    Model->setQuery(QSqlQuery(SelectSql, Db->Database()));
    if (Model->lastError().isValid())
    {
        DatabaseMessage(Model->lastError().text());
        Model->clear();
        DBGrid->setEnabled(false);
        return false;
    }
    while (Model->canFetchMore())
        Model->fetchMore();
    Model->setHeaderData(NameColumn, Qt::Horizontal, LoadDialogString(111).isEmpty() ? QString("Nazwa") : LoadDialogString(111));
    DBGrid->setEnabled(true);
    FGridAvailable = true;
    return true;
}

bool TUserBoltForm::GridAvailable() const
{
    return FGridAvailable;
}

int TUserBoltForm::RowCount() const
{
    return FGridAvailable ? Model->rowCount() : 0;
}

void TUserBoltForm::SelectRow(int Row)
{
    if (!FGridAvailable || Row < 0 || Row >= Model->rowCount())
        return;
    DBGrid->selectRow(Row);
    DBGridCellClick();
}

qint64 TUserBoltForm::SelectedRowId() const
{
    return FGridAvailable ? SelectedRowKey(*DBGrid, *Model, "rowid") : -1;
}

void TUserBoltForm::SelectRowId(qint64 RowId)
{
    for (int Row = 0; Row < Model->rowCount(); ++Row)
        if (Model->record(Row).value("rowid").toLongLong() == RowId)
        {
            DBGrid->selectRow(Row);
            return;
        }
}

bool TUserBoltForm::ReadRow(int Row)
{
    const QSqlRecord Record = Model->record(Row);
    double Values[4] = {};
    const char* Columns[4] = {"d", "AreaS", "Re", "Rm"};
    for (int I = 0; I < 4; ++I)
    {
        if (!ReadPositive(Record.value(Columns[I]), Values[I]))
        {
            DatabaseMessage(QString("row \"%1\": the value of %2 is not a number above zero")
                                .arg(Record.value("Name").toString(), Columns[I]));
            return false;
        }
    }
    const QVariant Name = Record.value("Name");
    if (Name.isNull() || Name.toString().trimmed().isEmpty())
    {
        DatabaseMessage("a row without a name");
        return false;
    }
    D = Values[0];
    AreaS = Values[1];
    Re = Values[2];
    Rm = Values[3];
    BoltName = Name.toString();
    ShowValues();
    return true;
}

void TUserBoltForm::ShowValues()
{
    dNumEdit->SetValue(D);
    AsNumEdit->SetValue(AreaS);
    ReNumEdit->SetValue(Re);
    RmNumEdit->SetValue(Rm);
    NameEditColor->setText(BoltName);
    ShowGrossArea();
}

void TUserBoltForm::ApplyLanguage(int Language)
{
    TVedoBaseForm::ApplyLanguage(Language);
    setWindowTitle(LoadDialogString(137));
    NameLabel->setText(LoadDialogString(111));
    DiameterLabel->setText(LoadDialogString(25));
    AreaLabel->setText(LoadDialogString(112));
    LimitYieldLabel->setText(LoadDialogString(113));
    ResistanceOnTensionLabel->setText(LoadDialogString(114));
    AddBitBtn->setText(LoadDialogString(117));
    DeleteBitBtn->setText(LoadDialogString(118));
    if (Model)
        Model->setHeaderData(NameColumn, Qt::Horizontal, LoadDialogString(111));
    IndexLabel2->setText(QString::fromStdString(CurrentUnits().UnitLabel(qArea)));
    ShowGrossArea();
}

void TUserBoltForm::LoadBolt(const TBolt& Bolt)
{
    // All five values come from the bolt, so OK with nothing typed hands them back unchanged.
    D = Bolt.Diameter;
    AreaS = Bolt.AreaS;
    BoltName = QString::fromStdString(Bolt.Name);
    Re = Bolt.YieldStrength();
    Rm = Bolt.TensileStrength();
    const bool EC3 = dynamic_cast<const TBoltEC3*>(&Bolt) != nullptr;
    ReIndexLabel->SetCaption(EC3 ? "f{yb} =" : "R{e} =");
    RmIndexLabel->SetCaption(EC3 ? "f{ub} =" : "R{m} =");
    ReIndexLabel->adjustSize();
    RmIndexLabel->adjustSize();
    ApplyLanguage(0);
    ShowValues();
}

void TUserBoltForm::StoreInto(TBolt& Bolt) const
{
    Bolt.SetDiameter(D);
    Bolt.Name = BoltName.toStdString();
    Bolt.AreaS = AreaS;
    Bolt.SetStrengths(Re, Rm);
}

void TUserBoltForm::NameEditColorExit()
{
    BoltName = NameEditColor->text();
}

void TUserBoltForm::dNumEditExit()
{
    D = dNumEdit->GetValue();
}

void TUserBoltForm::dNumEditChange()
{
    // Runs on every keystroke: a text that does not read (yet) leaves D and the area as
    // they are; the exit reports it.
    double Value = 0;
    try
    {
        Value = dNumEdit->GetValue();
    }
    catch (const std::invalid_argument&)
    {
        return;
    }
    D = Value;
    ShowGrossArea();
}

void TUserBoltForm::ShowGrossArea()
{
    ANumEdit->setText(QString::fromStdString(CurrentUnits().FormatValue(qArea, std::numbers::pi * D * D / 4)));
}

void TUserBoltForm::AsNumEditExit()
{
    AreaS = AsNumEdit->GetValue();
}

void TUserBoltForm::ReNumEditExit()
{
    Re = ReNumEdit->GetValue();
}

void TUserBoltForm::RmNumEditExit()
{
    Rm = RmNumEdit->GetValue();
}

void TUserBoltForm::DBGridCellClick()
{
    if (!FGridAvailable)
        return;
    const QModelIndexList Rows = DBGrid->selectionModel()->selectedRows();
    if (!Rows.isEmpty())
        ReadRow(Rows.first().row());
}

void TUserBoltForm::AddBitBtnClick()
{
    // The values must be fit for a bolt before anything is written.
    const std::pair<double, const char*> Checked[4] = {{D, "d"}, {AreaS, "As"}, {Re, "Re"}, {Rm, "Rm"}};
    for (const auto& [Value, Field] : Checked)
        if (!(Value > 0))
            throw std::invalid_argument(FormatText(60002, "%s", Field).toStdString());
    if (Re > Rm)
        throw std::invalid_argument(FormatText(60020, "Re > Rm", "").toStdString());
    if (!Db || !Db->IsOpen())
    {
        DatabaseMessage(Db ? Db->ErrorText() : QString());
        return;
    }
    QSqlDatabase Database = Db->Database();
    bool Present = false;
    if (!BoltName.trimmed().isEmpty())
    {
        QSqlQuery Find(Database);
        Find.prepare("SELECT COUNT(*) FROM UserBolts WHERE Name = ?");
        Find.addBindValue(BoltName);
        if (!Find.exec() || !Find.next())
        {
            DatabaseMessage(Find.lastError().text());
            return;
        }
        Present = Find.value(0).toLongLong() > 0;
    }
    if (BoltName.trimmed().isEmpty() || Present)
        throw std::invalid_argument(FormatText(60021, "%s", BoltName).toStdString());

    QSqlQuery Insert(Database);
    Insert.prepare("INSERT INTO UserBolts (d, AreaS, Re, Rm, Name) VALUES (?, ?, ?, ?, ?)");
    Insert.addBindValue(QVariant(D));
    Insert.addBindValue(QVariant(AreaS));
    Insert.addBindValue(QVariant(Re));
    Insert.addBindValue(QVariant(Rm));
    Insert.addBindValue(QVariant(BoltName));
    if (!Insert.exec())
    {
        DatabaseMessage(Insert.lastError().text());
        return;
    }
    const qint64 RowId = Insert.lastInsertId().toLongLong();
    Insert.finish();
    if (Requery())
        SelectRowId(RowId);
}

void TUserBoltForm::DeleteBitBtnClick()
{
    const qint64 RowId = SelectedRowId();
    if (RowId < 0)
        return;
    const int Row = DBGrid->selectionModel()->selectedRows().first().row();
    const QString Name = Model->record(Row).value("Name").toString();
    if (!CurrentServices().Question(this, ApplicationCaption(), LoadDialogString(157) + "\n" + Name))
        return;
    QSqlQuery Delete(Db->Database());
    Delete.prepare("DELETE FROM UserBolts WHERE rowid = ?");
    Delete.addBindValue(RowId);
    if (!Delete.exec())
    {
        DatabaseMessage(Delete.lastError().text());
        return;
    }
    Delete.finish();
    if (!Requery() || Model->rowCount() == 0)
        return;
    // The row that took the deleted one's place becomes the current one.
    SelectRow(std::min(Row, Model->rowCount() - 1));
}

void TUserBoltForm::accept()
{
    // What was typed counts: the base form commits the focused field first.
    QWidget* Focused = QApplication::focusWidget();
    if (Focused && isAncestorOf(Focused))
    {
        if (auto* Number = qobject_cast<TNumEdit*>(Focused); Number && !Number->Commit())
            return;
        if (auto* Text = qobject_cast<TEditColor*>(Focused); Text && !Text->Commit())
            return;
    }
    QString Refusal;
    const std::pair<double, const char*> Checked[4] = {{D, "d"}, {AreaS, "As"}, {Re, "Re"}, {Rm, "Rm"}};
    for (const auto& [Value, Field] : Checked)
        if (Refusal.isEmpty() && !(Value > 0))
            Refusal = FormatText(60002, "%s", Field);
    if (Refusal.isEmpty() && Re > Rm)
        Refusal = FormatText(60020, "Re > Rm", "");
    if (!Refusal.isEmpty())
    {
        CurrentServices().Information(this, ApplicationCaption(), Refusal);
        return;
    }
    TVedoBaseForm::accept();
}

void TUserBoltForm::HelpBitBtnClick()
{
    ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, UserBoltHelpContext);
}

} // namespace ui

#include "TypConnAnglesForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <atomic>
#include <stdexcept>
#include <variant>

#include "AboutForm.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Profile.h"
#include "Services.h"

namespace quorlin {

namespace {

// Texts of this catalogue (dialog strings); each has a fallback that still names its argument
// when no string library is loaded.
constexpr uint16_t sDatabaseError = 60022;  // file, table, the driver's text
constexpr uint16_t sDatabaseMissing = 60171; // path
constexpr uint16_t sBeamListEmpty = 60172;   // path
constexpr uint16_t sColumnEmpty = 60173;     // column

// Replaces each "%s" of string Id by the next of Args, one after the other, so a "%s" inside
// an argument stays as it is.
QString FormatString(uint16_t Id, const QString& Fallback, const QStringList& Args)
{
    QString Text = ui::LoadDialogString(Id);
    if (Text.isEmpty())
        Text = Fallback;
    QString Result;
    int Next = 0;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (Next < Args.size() && Text[I] == '%' && I + 1 < Text.size() && Text[I + 1] == 's') {
            Result += Args[Next++];
            ++I;
        } else {
            Result += Text[I];
        }
    }
    return Result;
}

QString DatabaseErrorText(const QString& Table, const QString& Detail)
{
    return FormatString(sDatabaseError, "%s, %s: %s", {QString::fromUtf8(TypConnDatabaseName), Table, Detail});
}

void Inform(QWidget* Parent, const QString& Text)
{
    ui::CurrentServices().Information(Parent, ui::ApplicationCaption(), Text);
}

// The columns each table must have; the dialog reads them by name.
const char* const IWColumns[] = {"ID", "Code", "Beam", "Material", "FARd_EC", "FARd_DIN", "FARd_PN90", "Series"};
const char* const AngleColumns[] = {"ID", "Code", "hwi", "Rows", "BeamColumns", "Diameter", "BoltClass",
                                    "ax0", "ax1", "az0", "az1", "eu", "AngleName"};
// The geometry the hidden edits take, in edit order.
const char* const GeometryColumns[] = {"hwi", "ax0", "ax1", "az0", "az1", "eu"};

// The grid's columns in their order, with widths and the dialog strings of their titles
// (0: the fixed text).
struct TGridColumn
{
    const char* Name;
    int Width;
    uint16_t TitleId;
    const char* Title;
};
const TGridColumn GridColumns[] = {
    {"Code", 70, 111, "Kod"},           {"Beam", 60, 45, "Belka"},        {"Material", 60, 39, "Materiał"},
    {"FARd_DIN", 100, 0, "FA,Rd DIN [kN]"}, {"FARd_EC", 100, 0, "FA,Rd EC [kN]"}, {"FARd_PN90", 110, 0, "FA,Rd PN-90 [kN]"},
};

QString Probe(const QSqlDatabase& Db, const char* Table, const char* const* Columns, size_t Count)
{
    QStringList Names;
    for (size_t I = 0; I < Count; ++I)
        Names << QString::fromLatin1(Columns[I]);
    QSqlQuery Query(Db);
    if (!Query.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(Names.join(", "), QLatin1String(Table))))
        return Query.lastError().text();
    return {};
}

QVariant ToVariant(const typconn::TQueryParam& Param)
{
    return std::visit(
        [](const auto& Value) -> QVariant {
            using T = std::decay_t<decltype(Value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(Value);
            else if constexpr (std::is_same_v<T, int64_t>)
                return QVariant::fromValue<qlonglong>(Value);
            else
                return Value;
        },
        Param);
}

// Prepares Sql with every parameter bound.
bool RunBound(QSqlQuery& Query, const typconn::TQuery& Q)
{
    if (!Query.prepare(QString::fromStdString(Q.Sql)))
        return false;
    for (const typconn::TQueryParam& Param : Q.Params)
        Query.addBindValue(ToVariant(Param));
    return Query.exec();
}

} // namespace

const std::vector<TTypicalCode>& TypicalCodes()
{
    static const std::vector<TTypicalCode> Codes = {
        {"IW 16 12", 823},  {"IW 16 13", 824},  {"IW 16 21", 811},  {"IW 16 22", 812},  {"IW 16 23", 813},
        {"IW 20 12", 825},  {"IW 20 13", 826},  {"IW 20 14", 827},  {"IW 20 21", 814},  {"IW 20 22", 815},
        {"IW 20 23", 816},  {"IW 20 24", 817},  {"IW 24 12", 828},  {"IW 24 13", 829},  {"IW 24 14", 830},
        {"IW 24 15", 831},  {"IW 24 21", 818},  {"IW 24 22", 819},  {"IW 24 23", 820},  {"IW 24 24", 821},
        {"IW 24 25", 822},  {"IWH 16 12", 832}, {"IWH 16 21", 833}, {"IWH 20 12", 834}, {"IWH 20 13", 835},
        {"IWH 20 21", 836}, {"IWH 24 12", 837}, {"IWH 24 13", 838}, {"IWH 24 21", 839},
    };
    return Codes;
}

std::optional<uint16_t> TypicalCodePicture(const QString& Code)
{
    for (const TTypicalCode& Each : TypicalCodes())
        if (Code == QLatin1String(Each.Code))
            return Each.Picture;
    return std::nullopt;
}

QStringList CodePatterns(bool ClassFilter, bool Class10_9, bool DiameterFilter, int DiameterMm)
{
    const QString D = QString::number(DiameterMm);
    if (ClassFilter && DiameterFilter)
        return {(Class10_9 ? QStringLiteral("IWH ") : QStringLiteral("IW ")) + D};
    if (ClassFilter)
        return {Class10_9 ? QStringLiteral("IWH ") : QStringLiteral("IW ")};
    if (DiameterFilter)
        return {"IW " + D, "IWH " + D};
    return {QStringLiteral("IW")};
}

const std::vector<TBeamType>& BeamTypes()
{
    static const std::vector<TBeamType> Types = {
        {"HEA", 10, "HEA.txt", true},  {"HEB", 8, "HEB.txt", true},    {"HEM", 13, "HEM.txt", true},
        {"IPE", 2, "IPE.txt", true},   {"IPEo", 5, "IPEo.txt", false}, {"IPEv", 6, "IPEv.txt", false},
    };
    return Types;
}

QStringList ReadBeamNames(const QString& Path, bool Header)
{
    QFile File(Path);
    QStringList Names;
    if (File.open(QIODevice::ReadOnly)) {
        bool First = true;
        while (!File.atEnd()) {
            QString Line = QString::fromUtf8(File.readLine());
            Line.remove('\r').remove('\n');
            if (First && Header) {
                First = false;
                continue;
            }
            First = false;
            const QString Name = Line.section(',', 0, 0).trimmed();
            if (!Name.isEmpty())
                Names << Name;
        }
    }
    if (Names.isEmpty())
        throw std::runtime_error(
            FormatString(sBeamListEmpty, "%s", {QDir::toNativeSeparators(Path)}).toStdString());
    return Names;
}

QString TTypConnAnglesForm::DefaultDatabasePath()
{
    const std::filesystem::path Folder = ExeDir.empty() ? ProgramFolder() : ExeDir;
    return QString::fromStdString((Folder / TypConnDatabaseName).string());
}

QString TTypConnAnglesForm::DefaultBeamFolder()
{
    const std::filesystem::path Folder = ExeDir.empty() ? ProgramFolder() : ExeDir;
    return QString::fromStdString((Folder / "Dane" / "IW").string());
}

void TTypConnAnglesForm::ShowForBeam(QWidget* Owner, const QString& DatabasePath, const QString& BeamFolder,
                                     int Language, int SkinStyle, TProfile& Beam)
{
    ui::Guarded(Owner, [&] {
        auto Form = Open(Owner, DatabasePath, BeamFolder);
        if (!Form)
            return;
        Form->ApplyLanguage(Language);
        Form->SetSkinStyle(SkinStyle);
        Form->SelectBeamProfile(Beam.Series, QString::fromStdString(Beam.FindCatalogueName()));
        ui::CurrentServices().Exec(*Form);
    });
}

std::unique_ptr<TTypConnAnglesForm> TTypConnAnglesForm::Open(QWidget* Owner, const QString& DatabasePath,
                                                             const QString& BeamFolder)
{
    // A read-only open of a missing path would still create an empty file: look first.
    if (!QFileInfo(DatabasePath).isFile()) {
        Inform(Owner, FormatString(sDatabaseMissing, "%s", {QDir::toNativeSeparators(DatabasePath)}));
        return nullptr;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        Inform(Owner, DatabaseErrorText("IW", QStringLiteral("the QSQLITE driver is not available")));
        return nullptr;
    }
    static std::atomic<int> Counter{0};
    const QString Name = QStringLiteral("VedoTypConnAngles%1").arg(++Counter);
    QString Failure;
    {
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        Db.setDatabaseName(DatabasePath);
        Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!Db.open()) {
            Failure = DatabaseErrorText("IW", Db.lastError().text());
        } else {
            QString Detail = Probe(Db, "IW", IWColumns, std::size(IWColumns));
            if (!Detail.isEmpty())
                Failure = DatabaseErrorText("IW", Detail);
            else if (!(Detail = Probe(Db, "Angles", AngleColumns, std::size(AngleColumns))).isEmpty())
                Failure = DatabaseErrorText("Angles", Detail);
        }
        if (!Failure.isEmpty())
            Db.close();
    }
    if (!Failure.isEmpty()) {
        QSqlDatabase::removeDatabase(Name);
        Inform(Owner, Failure);
        return nullptr;
    }
    return std::unique_ptr<TTypConnAnglesForm>(new TTypConnAnglesForm(Owner, Name, DatabasePath, BeamFolder));
}

TTypConnAnglesForm::TTypConnAnglesForm(QWidget* Owner, const QString& ConnectionName, const QString& DatabasePath,
                                       const QString& BeamFolder)
    : TVedoBaseForm(Owner), FConnectionName(ConnectionName), FDatabasePath(DatabasePath), FBeamFolder(BeamFolder)
{
    setObjectName("TypConnAnglesForm");
    setWindowTitle(QStringLiteral("Baza typowych połączeń na kątowniki"));
    HelpContextId = 156;
    // Unlike the other dialogs this one is sizeable: the grid takes the room.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(680, 468);
    resize(760, 520);
    Model = std::make_unique<QSqlQueryModel>();
    BuildControls();
    FillCodeList(CodePatterns(false, false, false, 16), true);
    DisableEmptyResistanceFilters();
    RunQuery();
    DASTDBGridCellClick();
    OKBitBtn->setEnabled(false);
}

TTypConnAnglesForm::~TTypConnAnglesForm()
{
    // Every model and query over the connection goes before the connection.
    DASTDBGrid->setModel(nullptr);
    Model.reset();
    {
        QSqlDatabase Db = QSqlDatabase::database(FConnectionName, false);
        Db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TTypConnAnglesForm::BuildControls()
{
    auto* Row = new QHBoxLayout(ClientPanel);
    Row->setContentsMargins(4, 4, 4, 4);
    auto* Left = new QWidget(ClientPanel);
    Left->setFixedWidth(330);
    Left->setMinimumHeight(420);
    Row->addWidget(Left);

    AngleLabel = new QLabel(Left);
    AngleLabel->setGeometry(8, 4, 314, 18);
    QFont Bold = AngleLabel->font();
    Bold.setBold(true);
    AngleLabel->setFont(Bold);
    CodeImage = new QLabel(Left);
    CodeImage->setGeometry(8, 24, 314, 140);
    CodeImage->setAlignment(Qt::AlignCenter);

    FindParametersGroupBox = new QGroupBox(QStringLiteral("Parametry wyszukiwania"), Left);
    FindParametersGroupBox->setGeometry(4, 170, 322, 248);
    QGroupBox* G = FindParametersGroupBox;
    const auto Check = [G](const QString& Text, int Y) {
        auto* Box = new QCheckBox(Text, G);
        Box->setGeometry(8, Y, 110, 22);
        return Box;
    };
    const auto Group = [G](int Y) {
        auto* Area = new QWidget(G);
        Area->setGeometry(120, Y, 196, 22);
        Area->setEnabled(false);
        return Area;
    };
    const auto Radio = [this](const QString& Text, QWidget* Area, int X, bool Checked) {
        auto* Button = new QRadioButton(Text, Area);
        Button->setGeometry(X, 0, 62, 22);
        Button->setChecked(Checked);
        return Button;
    };
    const auto Guard = [this](std::function<void()> Fn) { ui::Guarded(this, Fn); };

    CodeCheckBox = Check(QStringLiteral("Nazwa"), 20);
    CodeComboBox = new QComboBox(G);
    CodeComboBox->setGeometry(120, 20, 120, 22);
    CodeComboBox->setEnabled(false);

    BoltClassCheckBox = Check(QStringLiteral("Klasa śruby"), 46);
    BoltClassGroup = Group(46);
    Class4_6RadioButton = Radio(QStringLiteral("4.6"), BoltClassGroup, 0, true);
    Class10_9RadioButton = Radio(QStringLiteral("10.9"), BoltClassGroup, 65, false);

    BoltDiameterCheckBox = Check(QStringLiteral("Średnica śruby"), 72);
    BoltDiameterGroup = Group(72);
    M16RadioButton = Radio(QStringLiteral("M16"), BoltDiameterGroup, 0, true);
    M20RadioButton = Radio(QStringLiteral("M20"), BoltDiameterGroup, 65, false);
    M24RadioButton = Radio(QStringLiteral("M24"), BoltDiameterGroup, 130, false);

    SteelClassCheckBox = Check(QStringLiteral("Klasa stali"), 98);
    SteelGroup = Group(98);
    S235RadioButton = Radio(QStringLiteral("S235"), SteelGroup, 0, true);
    S355RadioButton = Radio(QStringLiteral("S355"), SteelGroup, 65, false);

    BeamGroupBox = new QGroupBox(QStringLiteral("Belka"), G);
    BeamGroupBox->setGeometry(6, 124, 310, 56);
    TypeProfileCheckBox = new QCheckBox(QStringLiteral("Typ"), BeamGroupBox);
    TypeProfileCheckBox->setGeometry(6, 22, 50, 22);
    TypeProfileComboBox = new QComboBox(BeamGroupBox);
    TypeProfileComboBox->setGeometry(58, 22, 78, 22);
    const QPixmap TypeIcon = ui::LoadBitmap(BitmapLib.get(), 652);
    for (const TBeamType& Type : BeamTypes())
        TypeProfileComboBox->addItem(QIcon(TypeIcon), QString::fromLatin1(Type.Name));
    TypeProfileComboBox->setCurrentIndex(-1);
    TypeProfileComboBox->setEnabled(false);
    ProfileCheckBox = new QCheckBox(QStringLiteral("Profil"), BeamGroupBox);
    ProfileCheckBox->setGeometry(140, 22, 66, 22);
    ProfileCheckBox->setEnabled(false);
    ProfileComboBox = new QComboBox(BeamGroupBox);
    ProfileComboBox->setGeometry(208, 22, 96, 22);
    ProfileComboBox->setEnabled(false);

    const auto Resistance = [&](const QString& Text, int Y, ui::TIndexLabel*& Index, ui::TNumEdit*& Edit,
                                QLabel*& Unit) {
        QCheckBox* Box = Check(Text, Y);
        Index = new ui::TIndexLabel(G);
        Index->SetCaption(QStringLiteral("F{A,Rd} >"));
        Index->move(120, Y + 2);
        Edit = new ui::TNumEdit(G);
        Edit->NumType = ui::ntRealMoreThanZero;
        Edit->setText(QStringLiteral("1"));
        Edit->setGeometry(185, Y, 60, 22);
        Unit = new QLabel(QStringLiteral("[kN]"), G);
        Unit->setGeometry(250, Y + 2, 40, 18);
        for (QWidget* W : std::initializer_list<QWidget*>{Index, Edit, Unit})
            W->setEnabled(false);
        return Box;
    };
    FARdECCheckBox = Resistance(QStringLiteral("Nośność   EC"), 188, FARdECIndexLabel, FARdECNumEdit, FARdECUnitLabel);
    FARdDINCheckBox =
        Resistance(QStringLiteral("Nośność   DIN"), 214, FARdDINIndexLabel, FARdDINNumEdit, FARdDINUnitLabel);

    // The values of the selected code's angle: kept for the caller's eyes only, not shown.
    const char* const Captions[] = {"h{wi} =", "a{x,0} =", "a{x,1} =", "a{z,0} =", "a{z,1} =", "e{u} ="};
    for (int I = 0; I < 6; ++I) {
        auto* Label = new ui::TIndexLabel(Left);
        Label->SetCaption(QString::fromLatin1(Captions[I]));
        Label->hide();
        auto* Edit = new ui::TNumEdit(Left);
        Edit->NumType = ui::ntReal;
        Edit->hide();
        GeometryEdits.push_back(Edit);
    }
    hwiNumEdit = GeometryEdits[0];
    ax0NumEdit = GeometryEdits[1];
    ax1NumEdit = GeometryEdits[2];
    az0NumEdit = GeometryEdits[3];
    az1NumEdit = GeometryEdits[4];
    euNumEdit = GeometryEdits[5];

    DASTDBGrid = new QTableView(ClientPanel);
    DASTDBGrid->setModel(Model.get());
    DASTDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DASTDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DASTDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DASTDBGrid->verticalHeader()->hide();
    DASTDBGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Row->addWidget(DASTDBGrid, 1);

    AboutBitBtn = new QPushButton(QStringLiteral("O programie..."), BottomPanel);
    AboutBitBtn->setObjectName("AboutBitBtn");
    if (auto* Bottom = qobject_cast<QHBoxLayout*>(BottomPanel->layout()))
        Bottom->insertWidget(Bottom->count() - 1, AboutBitBtn);

    connect(CodeCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetCodeFilter(On); }); });
    connect(BoltClassCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetBoltClassFilter(On); }); });
    connect(BoltDiameterCheckBox, &QCheckBox::toggled, this,
            [=, this](bool On) { Guard([=, this] { SetDiameterFilter(On); }); });
    connect(SteelClassCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetSteelFilter(On); }); });
    connect(TypeProfileCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetTypeFilter(On); }); });
    connect(ProfileCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetProfileFilter(On); }); });
    connect(FARdECCheckBox, &QCheckBox::toggled, this, [=, this](bool On) { Guard([=, this] { SetResistanceECFilter(On); }); });
    connect(FARdDINCheckBox, &QCheckBox::toggled, this,
            [=, this](bool On) { Guard([=, this] { SetResistanceDINFilter(On); }); });

    // The class and diameter buttons refill the code list with the other filter's state.
    const auto Bolt = [=, this](QRadioButton* Button, std::function<void()> Apply) {
        connect(Button, &QRadioButton::toggled, this, [=, this](bool On) {
            if (On)
                Guard([=, this] {
                    Apply();
                    ApplyBoltPatterns();
                    RunQuery();
                });
        });
    };
    Bolt(Class4_6RadioButton, [this] { F.Class10_9 = false; });
    Bolt(Class10_9RadioButton, [this] { F.Class10_9 = true; });
    Bolt(M16RadioButton, [this] { F.DiameterMm = 16; });
    Bolt(M20RadioButton, [this] { F.DiameterMm = 20; });
    Bolt(M24RadioButton, [this] { F.DiameterMm = 24; });
    const auto Steel = [=, this](QRadioButton* Button, const char* Grade) {
        connect(Button, &QRadioButton::toggled, this, [=, this](bool On) {
            if (On)
                Guard([=, this] {
                    F.SteelGrade = Grade;
                    RunQuery();
                });
        });
    };
    Steel(S235RadioButton, "S235");
    Steel(S355RadioButton, "S355");

    connect(CodeComboBox, &QComboBox::activated, this, [=, this] { Guard([=, this] { CodeComboBoxChange(); }); });
    connect(TypeProfileComboBox, &QComboBox::activated, this, [=, this] { Guard([=, this] { TypeProfileComboBoxChange(); }); });
    connect(ProfileComboBox, &QComboBox::activated, this, [=, this] { Guard([=, this] { ProfileComboBoxChange(); }); });
    FARdECNumEdit->OnExit = [this] { FARdECNumEditExit(FARdECNumEdit); };
    FARdDINNumEdit->OnExit = [this] { FARdECNumEditExit(FARdDINNumEdit); };
    connect(DASTDBGrid, &QTableView::clicked, this, [=, this] { Guard([=, this] { DASTDBGridCellClick(); }); });
    connect(AboutBitBtn, &QPushButton::clicked, this, [=, this] { Guard([=, this] { AboutBitBtnClick(); }); });
}

void TTypConnAnglesForm::DisableEmptyResistanceFilters()
{
    // A resistance column without values (no calculation of that code exists yet) would only
    // ever give an empty grid.
    const QSqlDatabase Db = QSqlDatabase::database(FConnectionName, false);
    const std::pair<QCheckBox*, const char*> Filters[] = {{FARdECCheckBox, "FARd_EC"}, {FARdDINCheckBox, "FARd_DIN"}};
    for (const auto& [Box, Column] : Filters) {
        QSqlQuery Query(Db);
        // Column comes from the fixed list above, never from the user.
        if (Query.exec(QStringLiteral("SELECT COUNT(%1) FROM IW").arg(QLatin1String(Column))) && Query.next() &&
            Query.value(0).toLongLong() > 0)
            continue;
        Box->setEnabled(false);
        Box->setToolTip(FormatString(sColumnEmpty, "%s", {QString::fromLatin1(Column)}));
    }
}

void TTypConnAnglesForm::ApplyLanguage(int Language)
{
    TVedoBaseForm::ApplyLanguage(Language);
    setWindowTitle(ui::LoadDialogString(286));
    FindParametersGroupBox->setTitle(ui::LoadDialogString(9354));
    CodeCheckBox->setText(ui::LoadDialogString(111));
    BoltClassCheckBox->setText(ui::LoadDialogString(9350));
    BoltDiameterCheckBox->setText(ui::LoadDialogString(9351));
    SteelClassCheckBox->setText(ui::LoadDialogString(9352));
    BeamGroupBox->setTitle(ui::LoadDialogString(45));
    TypeProfileCheckBox->setText(ui::LoadDialogString(123));
    ProfileCheckBox->setText(ui::LoadDialogString(64));
    FARdECCheckBox->setText(ui::LoadDialogString(9353) + QStringLiteral(" EC"));
    FARdDINCheckBox->setText(ui::LoadDialogString(9353) + QStringLiteral(" DIN"));
    AboutBitBtn->setText(ui::LoadDialogString(36));
    RunQuery();
}

bool TTypConnAnglesForm::DatabaseError(const QString& Table, const QString& Detail)
{
    Inform(this, DatabaseErrorText(Table, Detail));
    return false;
}

void TTypConnAnglesForm::RunQuery()
{
    F.CodeText = CodeComboBox->currentText().toStdString();
    F.ProfileText = ProfileComboBox->currentText().toStdString();
    F.Series = BeamSeries;
    const typconn::TQuery Q = typconn::BuildQuery(F);
    QSqlQuery Query(QSqlDatabase::database(FConnectionName, false));
    if (!RunBound(Query, Q)) {
        Model->clear();
        DatabaseError(QString::fromStdString(F.TableName), Query.lastError().text());
        return;
    }
    Model->setQuery(std::move(Query));
    const QSqlRecord Record = Model->record();
    QHeaderView* Header = DASTDBGrid->horizontalHeader();
    for (int Column = 0; Column < Record.count(); ++Column)
        DASTDBGrid->setColumnHidden(Column, true);
    int Visual = 0;
    for (const TGridColumn& Column : GridColumns) {
        const int Logical = Record.indexOf(QLatin1String(Column.Name));
        if (Logical < 0)
            continue;
        const QString Title = Column.TitleId ? ui::LoadDialogString(Column.TitleId) : QString();
        Model->setHeaderData(Logical, Qt::Horizontal, Title.isEmpty() ? QString::fromUtf8(Column.Title) : Title);
        DASTDBGrid->setColumnHidden(Logical, false);
        DASTDBGrid->setColumnWidth(Logical, Column.Width);
        Header->moveSection(Header->visualIndex(Logical), Visual++);
    }
    // As a freshly opened query does, the first row is the current one.
    if (Model->rowCount() > 0)
        DASTDBGrid->selectRow(0);
}

int TTypConnAnglesForm::RowCount() const
{
    while (Model->canFetchMore())
        Model->fetchMore();
    return Model->rowCount();
}

QVariant TTypConnAnglesForm::RowValue(int Row, const char* Name) const
{
    return Model->record(Row).value(QLatin1String(Name));
}

QString TTypConnAnglesForm::CurrentCode() const
{
    const QModelIndex Current = DASTDBGrid->currentIndex();
    if (!Current.isValid())
        return {};
    return RowValue(Current.row(), "Code").toString();
}

void TTypConnAnglesForm::DASTDBGridCellClick()
{
    const QString Code = CurrentCode();
    ShowCodePicture(Code);
    QSqlQuery Query(QSqlDatabase::database(FConnectionName, false));
    if (!RunBound(Query, typconn::AnglesQuery(Code.toStdString()))) {
        DatabaseError("Angles", Query.lastError().text());
        return;
    }
    if (!Query.next()) {
        // No row (an empty grid): no angle to show; the picture stays.
        AngleLabel->clear();
        for (ui::TNumEdit* Edit : GeometryEdits) {
            // Blocked: an edit would otherwise turn its empty text into "0".
            const QSignalBlocker Block(Edit);
            Edit->clear();
        }
        return;
    }
    AngleLabel->setText(Query.value(QStringLiteral("AngleName")).toString());
    for (size_t I = 0; I < GeometryEdits.size(); ++I) {
        const QSignalBlocker Block(GeometryEdits[I]);
        GeometryEdits[I]->SetValue(Query.value(QLatin1String(GeometryColumns[I])).toDouble());
    }
}

void TTypConnAnglesForm::ShowCodePicture(const QString& Code)
{
    const std::optional<uint16_t> Picture = TypicalCodePicture(Code);
    if (!Picture)
        return;
    ShownPicture = *Picture;
    CodeImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), *Picture));
}

void TTypConnAnglesForm::FillCodeList(const QStringList& Patterns, bool ClearFirst)
{
    const QSignalBlocker Block(CodeComboBox);
    if (ClearFirst)
        CodeComboBox->clear();
    for (const QString& Pattern : Patterns)
        for (const TTypicalCode& Each : TypicalCodes())
            if (QString::fromLatin1(Each.Code).contains(Pattern))
                CodeComboBox->addItem(QString::fromLatin1(Each.Code));
    CodeComboBox->setCurrentIndex(F.Code && CodeComboBox->count() > 0 ? 0 : -1);
}

void TTypConnAnglesForm::ApplyBoltPatterns()
{
    FillCodeList(CodePatterns(F.BoltClass, F.Class10_9, F.Diameter, F.DiameterMm), true);
}

void TTypConnAnglesForm::EnableGroup(bool Enabled, QWidget* Group)
{
    Group->setEnabled(Enabled);
}

void TTypConnAnglesForm::SetCodeFilter(bool On)
{
    if (F.Code == On)
        return;
    F.Code = On;
    CodeComboBox->setEnabled(On);
    {
        const QSignalBlocker Block(CodeComboBox);
        CodeComboBox->setCurrentIndex(On && CodeComboBox->count() > 0 ? 0 : -1);
    }
    RunQuery();
}

void TTypConnAnglesForm::SetBoltClassFilter(bool On)
{
    if (F.BoltClass == On)
        return;
    F.BoltClass = On;
    EnableGroup(On, BoltClassGroup);
    ApplyBoltPatterns();
    RunQuery();
}

void TTypConnAnglesForm::SetDiameterFilter(bool On)
{
    if (F.Diameter == On)
        return;
    F.Diameter = On;
    EnableGroup(On, BoltDiameterGroup);
    ApplyBoltPatterns();
    RunQuery();
}

void TTypConnAnglesForm::SetSteelFilter(bool On)
{
    if (F.Steel == On)
        return;
    F.Steel = On;
    EnableGroup(On, SteelGroup);
    RunQuery();
}

void TTypConnAnglesForm::SetTypeFilter(bool On)
{
    if (F.Type == On)
        return;
    F.Type = On;
    ProfileCheckBox->setEnabled(On);
    TypeProfileComboBox->setEnabled(On);
    if (On) {
        {
            const QSignalBlocker Block(TypeProfileComboBox);
            TypeProfileComboBox->setCurrentIndex(TypeIndexOnSwitch);
        }
        TypeProfileComboBoxChange();
    } else {
        // The section filter goes with the type filter.
        ProfileCheckBox->setChecked(false);
        const QSignalBlocker Block(TypeProfileComboBox);
        TypeProfileComboBox->setCurrentIndex(-1);
    }
    RunQuery();
}

void TTypConnAnglesForm::SetProfileFilter(bool On)
{
    if (F.Profile == On)
        return;
    F.Profile = On;
    ProfileComboBox->setEnabled(On);
    {
        const QSignalBlocker Block(ProfileComboBox);
        ProfileComboBox->setCurrentIndex(On && ProfileComboBox->count() > 0 ? 0 : -1);
    }
    RunQuery();
}

void TTypConnAnglesForm::SetResistanceECFilter(bool On)
{
    if (F.ResistanceEC == On)
        return;
    F.ResistanceEC = On;
    for (QWidget* W : std::initializer_list<QWidget*>{FARdECIndexLabel, FARdECNumEdit, FARdECUnitLabel})
        W->setEnabled(On);
    RunQuery();
}

void TTypConnAnglesForm::SetResistanceDINFilter(bool On)
{
    if (F.ResistanceDIN == On)
        return;
    F.ResistanceDIN = On;
    for (QWidget* W : std::initializer_list<QWidget*>{FARdDINIndexLabel, FARdDINNumEdit, FARdDINUnitLabel})
        W->setEnabled(On);
    RunQuery();
}

void TTypConnAnglesForm::CodeComboBoxChange()
{
    RunQuery();
    DASTDBGridCellClick();
}

void TTypConnAnglesForm::TypeProfileComboBoxChange()
{
    const int Index = TypeProfileComboBox->currentIndex();
    if (Index < 0 || Index >= static_cast<int>(BeamTypes().size()))
        return;
    LoadBeamSeries(BeamTypes()[Index].Series);
}

void TTypConnAnglesForm::ProfileComboBoxChange()
{
    RunQuery();
}

void TTypConnAnglesForm::LoadBeamSeries(uint8_t Series)
{
    BeamSeries = Series;
    BeamNames.clear();
    for (const TBeamType& Type : BeamTypes()) {
        if (Type.Series != Series)
            continue;
        try {
            BeamNames = ReadBeamNames(QDir(FBeamFolder).filePath(QString::fromLatin1(Type.File)), Type.Header);
        } catch (const std::exception& Error) {
            // The list stays empty and the dialog usable.
            Inform(this, QString::fromStdString(Error.what()));
        }
    }
    {
        const QSignalBlocker Block(ProfileComboBox);
        ProfileComboBox->clear();
        ProfileComboBox->addItems(BeamNames);
        ProfileComboBox->setCurrentIndex(-1);
    }
    if (F.Profile) {
        {
            const QSignalBlocker Block(ProfileComboBox);
            ProfileComboBox->setCurrentIndex(ProfileComboBox->count() > 0 ? 0 : -1);
        }
        ProfileComboBoxChange();
    } else {
        RunQuery();
    }
}

void TTypConnAnglesForm::FARdECNumEditExit(ui::TNumEdit* Edit)
{
    const bool EC = Edit == FARdECNumEdit;
    // Reading first: a value that does not read leaves the filter as it was.
    const double Value = Edit->GetValue();
    (EC ? F.ResistanceECkN : F.ResistanceDINkN) = Value;
    if (EC ? F.ResistanceEC : F.ResistanceDIN) {
        RunQuery();
        ShowCodePicture(CurrentCode());
    }
}

void TTypConnAnglesForm::SelectBeamProfile(uint8_t Series, const QString& Name)
{
    int TypeIndex = -1;
    for (size_t I = 0; I < BeamTypes().size(); ++I)
        if (BeamTypes()[I].Series == Series)
            TypeIndex = static_cast<int>(I);
    if (TypeIndex >= 0) {
        // The type goes in with the switch, so its list is read once.
        TypeIndexOnSwitch = TypeIndex;
        if (F.Type) {
            const QSignalBlocker Block(TypeProfileComboBox);
            TypeProfileComboBox->setCurrentIndex(TypeIndex);
        }
        if (F.Type)
            TypeProfileComboBoxChange();
        else
            TypeProfileCheckBox->setChecked(true);
        TypeIndexOnSwitch = 0;
        // A section the list does not hold keeps the type filter alone.
        const int At = ProfileComboBox->findText(Name);
        ProfileCheckBox->setChecked(At >= 0);
        if (At >= 0) {
            const QSignalBlocker Block(ProfileComboBox);
            ProfileComboBox->setCurrentIndex(At);
        }
    } else {
        ShownPicture = 823;
        CodeImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 823));
    }
    RunQuery();
    DASTDBGridCellClick();
}

void TTypConnAnglesForm::AboutBitBtnClick()
{
    ui::TAboutForm About(this);
    About.SetProgramInfo(286, 1214, QStringLiteral("v. 1.0.0.0"));
    ui::CurrentServices().Exec(About);
}

} // namespace quorlin

#include "SectionBrowserForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "DialogStrings.h"
#include "EditColor.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "ResourceLibrary.h"
#include "Services.h"
#include "SteelMaterial.h"
#include "Unit.h"
#include "UserDatabase.h"

namespace ui {

namespace {

constexpr const char* TableName = "UserProfiles";
constexpr int SectionHelpContext = 153;
constexpr int NameColumn = 5;
// The port's own text for dimensions that cannot make a section.
constexpr uint16_t InconsistentStringId = 60033;

bool In(uint8_t Value, uint8_t From, uint8_t To)
{
    return Value >= From && Value <= To;
}

bool OneOf(uint8_t Value, std::initializer_list<uint8_t> Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

// A dialog string, or the Polish text while no library gives one.
QString Str(uint16_t Id, const char* Fallback)
{
    const QString Text = LoadDialogString(Id);
    return Text.isEmpty() ? QString::fromUtf8(Fallback) : Text;
}

QString FormatText(uint16_t Id, const char* Fallback, const QString& Argument)
{
    const QString Text = Str(Id, Fallback);
    const qsizetype At = Text.indexOf("%s");
    return At < 0 ? Text : Text.left(At) + Argument + Text.mid(At + 2);
}

const TUnit& CurrentUnits()
{
    static const TUnit Defaults;
    return Units ? *Units : Defaults;
}

// The family of each button, in the order of the buttons.
constexpr uint8_t ButtonFamilies[8] = {sfIH, sfChannel, sfAngle, sfRectangularTube,
                                       sfRoundTube, sfT, sfDoubleChannel, sfDoubleAngle};

// The icon of entry Entry of the type box of Family; 0: none.
uint32_t EntryIcon(uint8_t Family, int Entry, bool Last)
{
    if (Last)
    {
        switch (Family)
        {
        case sfIH:
        case sfT: return 653;
        case sfChannel:
        case sfDoubleChannel: return 655;
        case sfAngle:
        case sfDoubleAngle: return 657;
        case sfRectangularTube: return 659;
        case sfRoundTube: return 660;
        default: return 0;
        }
    }
    switch (Family)
    {
    case sfIH:
        if (Entry <= 1)
            return 651;
        if (Entry == 9 || Entry == 11 || In(Entry, 14, 18))
            return 653;
        return Entry == 7 ? 0 : 652;
    case sfAngle:
    case sfDoubleAngle: return Entry <= 1 ? 656 : 657;
    case sfT: return Entry <= 3 ? 661 : 662;
    case sfRectangularTube: return Entry == 0 ? 658 : 659;
    case sfRoundTube: return 660;
    case sfChannel:
    case sfDoubleChannel: return Entry <= 2 ? 654 : 655;
    default: return 0;
    }
}

// The dimensioned picture of a series; 0 keeps the one shown.
uint32_t SeriesPicture(uint8_t S)
{
    if (S <= 1)
        return 459;
    if (In(S, 2, 7) || S == 10 || S == 13 || In(S, 19, 25))
        return 460;
    if (S == 8)
        return 461;
    if (S == 9 || S == 11 || In(S, 14, 18) || S == 26)
        return 462;
    if (S == 27 || S == 30)
        return 467;
    if (S == 28 || S == 31)
        return 468;
    if (S == 29 || S == 32)
        return 469;
    if (OneOf(S, {33, 34, 39, 40}))
        return 470;
    if (S == 35 || S == 41)
        return 471;
    if (OneOf(S, {36, 37, 42, 43}))
        return 472;
    if (S == 38 || S == 44)
        return 473;
    if (S == 45)
        return 475;
    if (S == 47 || S == 48)
        return 474;
    if (In(S, 51, 54))
        return 463;
    if (In(S, 55, 71))
        return 464;
    if (S == 72)
        return 466;
    return 0;
}

// The family a member's series opens with; NoFamily for a series of none.
uint8_t MemberFamily(uint8_t S)
{
    if (S <= 26)
        return sfIH;
    if (In(S, 51, 72))
        return sfT;
    if (In(S, 27, 49))
        return SeriesTable[S].Family;
    return NoFamily;
}

// A stored number the dialog takes: a real or an integer above zero.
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
    case QMetaType::ULongLong: break;
    default: return false;
    }
    const double Number = Value.toDouble();
    if (!std::isfinite(Number) || !(Number > 0))
        return false;
    Result = Number;
    return true;
}

void SetPairVisible(QWidget* Label, QWidget* Edit, bool Visible)
{
    Label->setVisible(Visible);
    Edit->setVisible(Visible);
}

} // namespace

const std::vector<TTypeEntry>& TypeEntries(uint8_t Family)
{
    static const std::vector<TTypeEntry> Tables[8] = {
        // I and H sections.
        {{"I", 0},     {"Ip", 1},    {"IPE", 2},   {"IPEA", 3},  {"IPER", 4},   {"IPEo", 5},  {"IPEv", 6},
         {"IPE750", 7}, {"HEB", 8},  {"HEBS", 9},  {"HEA", 10},  {"HEAS", 11},  {"HEAA", 12}, {"HEM", 13},
         {"HEMS", 14}, {"IKS", 15},  {"IKSH", 16}, {"HKS", 17},  {"IPBS", 18},  {"BS", 19},   {"HL", 20},
         {"HE", 21},   {"HD", 22},   {"HP", 23},   {"HEC", 24},  {"JIS", 25},   {nullptr, 26}},
        // Channels.
        {{"C", 33}, {"Cp", 34}, {"CE", 35}, {"UPE", 36}, {"UAP", 37}, {nullptr, 38}},
        // Angles.
        {{"LR", 27}, {"LN", 28}, {nullptr, 29}},
        // T sections.
        {{"TN", 51},        {"TW", 52},         {"1/2I", 53},      {"1/2IP", 54},   {"1/2IPE", 55},
         {"1/2IPEA", 56},   {"1/2IPER", 57},    {"1/2IPEo", 58},   {"1/2IPEv", 59}, {"1/2IPE750", 60},
         {"1/2HEB", 61},    {"1/2HEA", 62},     {"1/2HEAA", 63},   {"1/2HEM", 64},  {"1/2BS", 65},
         {"1/2HL", 66},     {"1/2HE", 67},      {"1/2HD", 68},     {"1/2HP", 69},   {"1/2HEC", 70},
         {"1/2JIS", 71},    {nullptr, 72}},
        // Rectangular tubes.
        {{"RK", 47}, {"RP", 48}, {nullptr, 49}},
        // Round tubes: both catalogue entries show the one series.
        {{"O", 45}, {"O", 45}, {nullptr, 46}},
        // Double angles.
        {{"LR", 30}, {"LN", 31}, {nullptr, 32}},
        // Double channels.
        {{"C", 39}, {"Cp", 40}, {"CE", 41}, {"UPE", 42}, {"UAP", 43}, {nullptr, 44}},
    };
    static const std::vector<TTypeEntry> None;
    return Family < 8 ? Tables[Family] : None;
}

bool IsUserSeries(uint8_t Series)
{
    return OneOf(Series, {26, 29, 32, 38, 44, 46, 49, 72});
}

std::optional<TUserSectionProperties> UserSectionProperties(uint8_t Series, double H, double B, double Tw,
                                                            double Tf)
{
    TUserSectionProperties P;
    switch (Series)
    {
    case 26: // welded I
        P.A = 2 * B * Tf + (H - 2 * Tf) * Tw;
        P.Jy = 2 * (B * Tf * Tf * Tf / 12 + B * Tf * std::pow((H - Tf) / 2, 2)) + Tw * std::pow(H - 2 * Tf, 3) / 12;
        P.Jz = 2 * Tf * B * B * B / 12 + (H - 2 * Tf) * Tw * Tw * Tw / 12;
        break;
    case 46: // round tube: d = H, t = Tf; its width is its diameter
        P.A = (H * H - std::pow(H - 2 * Tf, 2)) * std::numbers::pi / 4;
        P.Jy = P.Jz = (std::pow(H, 4) - std::pow(H - 2 * Tf, 4)) * std::numbers::pi / 64;
        B = H;
        break;
    case 49: // rectangular tube: the inner width is b - 2 tw in the area as in the inertias
        P.A = B * H - (H - 2 * Tf) * (B - 2 * Tw);
        P.Jy = (B * H * H * H - (B - 2 * Tw) * std::pow(H - 2 * Tf, 3)) / 12;
        P.Jz = (H * B * B * B - (H - 2 * Tf) * std::pow(B - 2 * Tw, 3)) / 12;
        break;
    default: return std::nullopt;
    }
    P.Wy = H > 0 ? P.Jy / (H / 2) : 0;
    P.Wz = B > 0 ? P.Jz / (B / 2) : 0;
    return P;
}

QString UserSectionInconsistency(uint8_t Series, double H, double B, double Tw, double Tf)
{
    switch (Series)
    {
    case 26:
    case 38:
    case 44:
    case 72:
        if (2 * Tf >= H)
            return QString::fromUtf8("2·tf ≥ h");
        if (Tw >= B)
            return QString::fromUtf8("tw ≥ b");
        return {};
    case 46:
        if (Tf >= H / 2)
            return QString::fromUtf8("t ≥ d/2");
        return {};
    case 49:
        if (2 * Tw >= B)
            return QString::fromUtf8("2·tw ≥ b");
        if (2 * Tf >= H)
            return QString::fromUtf8("2·tf ≥ h");
        return {};
    default: return {};
    }
}

TJointEditProfileForm::TJointEditProfileForm(QWidget* Owner, const TSteelMaterial& Material, uint8_t GradeIndex,
                                             const QString& DatabasePath)
    : TVedoBaseForm(Owner), FDatabasePath(DatabasePath)
{
    setWindowTitle("Edycja Profilu");
    HelpContextId = SectionHelpContext;
    resize(354, 508);
    ClientPanel->setFixedSize(346, 508 - 45);

    // A new material of the caller's class with its grade, its name and its strengths.
    WorkMaterial = Material.Create();
    WorkMaterial->SetGrade(GradeIndex);
    WorkMaterial->GradeName = Material.GradeName;
    if (auto* Source = dynamic_cast<const TSteelMaterialPN90*>(&Material))
    {
        auto* Work = static_cast<TSteelMaterialPN90*>(WorkMaterial.get());
        TSteelMaterialPN90 Copy = *Source; // GetRe derives and stores
        Work->Fd = Copy.Fd;
        Work->Re = Copy.GetRe();
        Work->Rm = Copy.Rm;
    }
    else if (auto* Source = dynamic_cast<const TSteelMaterialEC3*>(&Material))
    {
        auto* Work = static_cast<TSteelMaterialEC3*>(WorkMaterial.get());
        Work->Fy = Source->Fy;
        Work->Fu = Source->Fu;
    }

    FamilyButtons = new QButtonGroup(this);
    FamilyButtons->setExclusive(true);
    QToolButton** Buttons[8] = {&IProfilesSpeedButton, &CProfilesSpeedButton, &LProfilesSpeedButton,
                                &RProfilesSpeedButton, &OProfilesSpeedButton, &TProfilesSpeedButton,
                                &CCProfilesSpeedButton, &LLProfilesSpeedButton};
    const char* ButtonNames[8] = {"IProfilesSpeedButton", "CProfilesSpeedButton", "LProfilesSpeedButton",
                                  "RProfilesSpeedButton", "OProfilesSpeedButton", "TProfilesSpeedButton",
                                  "CCProfilesSpeedButton", "LLProfilesSpeedButton"};
    const char* ButtonTexts[8] = {"I", "C", "L", "R", "O", "T", "CC", "LL"};
    for (int I = 0; I < 8; ++I)
    {
        auto* Button = new QToolButton(ClientPanel);
        Button->setObjectName(ButtonNames[I]);
        Button->setText(ButtonTexts[I]);
        Button->setCheckable(true);
        Button->setEnabled(false);
        Button->setGeometry(8 + I * 30, 6, 26, 26);
        FamilyButtons->addButton(Button, ButtonFamilies[I]);
        *Buttons[I] = Button;
        connect(Button, &QToolButton::clicked, this,
                [this, Button] { Guarded(this, [this, Button] { IProfilesSpeedButtonClick(Button); }); });
    }

    TypeLabel = new QLabel("Typ", ClientPanel);
    TypeLabel->setObjectName("TypeLabel");
    TypeLabel->setGeometry(8, 42, 40, 17);
    TypeSectionComboBox = new QComboBox(ClientPanel);
    TypeSectionComboBox->setObjectName("TypeSectionComboBox");
    TypeSectionComboBox->setGeometry(56, 39, 150, 22);
    connect(TypeSectionComboBox, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { TypeSectionComboBoxChange(); }); });

    DimensionsGroupBox = new QGroupBox("Wymiary [mm]", ClientPanel);
    DimensionsGroupBox->setObjectName("DimensionsGroupBox");
    DimensionsGroupBox->setGeometry(4, 68, 338, 250);
    QWidget* G = DimensionsGroupBox;

    SectionLabel = new QLabel(QString::fromUtf8("Przekrój"), G);
    SectionLabel->setObjectName("SectionLabel");
    SectionLabel->setGeometry(8, 18, 110, 17);
    HeightListBox = new QListWidget(G);
    HeightListBox->setObjectName("HeightListBox");
    HeightListBox->setGeometry(8, 36, 110, 204);
    connect(HeightListBox, &QListWidget::itemClicked, this,
            [this] { Guarded(this, [this] { HeightListBoxClick(); }); });
    ProfilesDBGrid = new QTableView(G);
    ProfilesDBGrid->setObjectName("ProfilesDBGrid");
    ProfilesDBGrid->setGeometry(8, 36, 110, 160);
    ProfilesDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProfilesDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ProfilesDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProfilesDBGrid->verticalHeader()->hide();
    ProfilesDBGrid->horizontalHeader()->setStretchLastSection(true);
    ProfilesDBGrid->hide();
    connect(ProfilesDBGrid, &QTableView::clicked, this,
            [this] { Guarded(this, [this] { ProfilesDBGridCellClick(); }); });
    NameLabel = new QLabel("Nazwa", G);
    NameLabel->setObjectName("NameLabel");
    NameLabel->setGeometry(8, 198, 110, 17);
    NameLabel->hide();
    NameEditColor = new TEditColor(G);
    NameEditColor->setObjectName("NameEditColor");
    NameEditColor->setGeometry(8, 216, 110, 21);
    NameEditColor->setText(SectionName);
    NameEditColor->hide();
    NameEditColor->OnExit = [this] { NameEditColorExit(); };

    auto MakePair = [G](const char* LabelName, const char* EditName, const QString& Caption,
                        const QString& FieldName, int Row, TIndexLabel*& Label, TNumEdit*& Edit) {
        Label = new TIndexLabel(G);
        Label->setObjectName(LabelName);
        Label->SetCaption(Caption);
        Label->move(126, 38 + Row * 26);
        Edit = new TNumEdit(G);
        Edit->setObjectName(EditName);
        Edit->NumType = ntRealMoreThanZero;
        Edit->SetPositiveOnly(true);
        Edit->SetFieldName(FieldName);
        Edit->setGeometry(168, 36 + Row * 26, 56, 21);
        Edit->setReadOnly(true);
    };
    MakePair("hIndexLabel", "hNumEdit", "h = ", "h", 0, hIndexLabel, hNumEdit);
    MakePair("bf1IndexLabel", "bf1NumEdit", "b{f} =", "bf", 1, bf1IndexLabel, bf1NumEdit);
    MakePair("tf1IndexLabel", "tf1NumEdit", "t{f} =", "tf", 2, tf1IndexLabel, tf1NumEdit);
    MakePair("twIndexLabel", "twNumEdit", "t{w} =", "tw", 3, twIndexLabel, twNumEdit);
    MakePair("RIndexLabel", "RNumEdit", "R =", "R", 4, RIndexLabel, RNumEdit);
    MakePair("R1IndexLabel", "R1NumEdit", "R{1} =", "R1", 5, R1IndexLabel, R1NumEdit);
    hNumEdit->OnExit = [this] { hNumEditExit(); };
    bf1NumEdit->OnExit = [this] { bf1NumEditExit(); };
    tf1NumEdit->OnExit = [this] { tf1NumEditExit(); };
    twNumEdit->OnExit = [this] { twNumEditExit(); };

    ProfileImage = new QLabel(G);
    ProfileImage->setObjectName("ProfileImage");
    ProfileImage->setGeometry(230, 36, 101, 101);
    AddBitBtn = new QPushButton("Dodaj do bazy", G);
    AddBitBtn->setObjectName("AddBitBtn");
    AddBitBtn->setGeometry(230, 180, 101, 25);
    AddBitBtn->hide();
    DeleteBitBtn = new QPushButton(QString::fromUtf8("Usuń z bazy"), G);
    DeleteBitBtn->setObjectName("DeleteBitBtn");
    DeleteBitBtn->setGeometry(230, 210, 101, 25);
    DeleteBitBtn->hide();
    connect(AddBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { AddBitBtnClick(); }); });
    connect(DeleteBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { DeleteBitBtnClick(); }); });

    // The properties stay hidden, as the form has them; the labels are still kept current.
    PropertiesGroupBox = new QGroupBox(ClientPanel);
    PropertiesGroupBox->setObjectName("PropertiesGroupBox");
    PropertiesGroupBox->setGeometry(4, 322, 338, 60);
    QLabel** PropertyLabels[5] = {&ALabel, &JyLabel, &JzLabel, &WyLabel, &WzLabel};
    const char* PropertyNames[5] = {"ALabel", "JyLabel", "JzLabel", "WyLabel", "WzLabel"};
    for (int I = 0; I < 5; ++I)
    {
        *PropertyLabels[I] = new QLabel(PropertiesGroupBox);
        (*PropertyLabels[I])->setObjectName(PropertyNames[I]);
        (*PropertyLabels[I])->setGeometry(8 + (I % 3) * 110, 16 + (I / 3) * 20, 106, 17);
    }
    PropertiesGroupBox->hide();
    ClearProperties();

    MaterialGroupBox = new QGroupBox(ClientPanel);
    MaterialGroupBox->setObjectName("MaterialGroupBox");
    MaterialGroupBox->setGeometry(4, 322, 338, 136);
    MaterialUserFrame = new TMaterialUserFrame(MaterialGroupBox);
    MaterialUserFrame->setObjectName("MaterialUserFrame");
    MaterialUserFrame->move(4, 14);
    // Bound at once: a catalogue row chosen while the dialog opens already sets its thickness.
    MaterialUserFrame->SetMaterial(WorkMaterial.get(), true);

    OKBitBtn->setEnabled(false);
}

TJointEditProfileForm::~TJointEditProfileForm()
{
    // The connection goes only after every model and query over it.
    ProfilesDBGrid->setModel(nullptr);
    delete Model;
    Model = nullptr;
    Db.reset();
}

std::unique_ptr<TJointEditProfileForm> TJointEditProfileForm::CreateForMember(
    QWidget* Owner, const TProfilesExist& Exist, uint8_t ASeries, const QString& Name,
    const TSteelMaterial& Material, uint8_t GradeIndex, double, const QString& DatabasePath)
{
    std::unique_ptr<TJointEditProfileForm> Form(new TJointEditProfileForm(Owner, Material, GradeIndex, DatabasePath));
    Form->SectionName = Name;
    Form->EnableFamilies(Exist);
    const uint8_t NewFamily = MemberFamily(ASeries);
    if (NewFamily != NoFamily)
    {
        Form->PressFamilyButton(NewFamily);
        Form->SetPicture(SeriesPicture(ASeries));
        Form->ShowFamily(NewFamily);
        Form->SectionName = Name;
        // Shown afresh even when the family opened on it, so the caller's row is selected.
        const uint8_t Shown = Form->Series;
        Form->Series = NoSeries;
        Form->ShowSeries(ASeries);
        if (Form->Series == NoSeries)
            Form->Series = Shown;
        Form->SelectEntryOfSeries();
    }
    Form->SectionName = Name;
    Form->NameEditColor->setText(Name);
    // The grade is the member's, chosen elsewhere: shown with its strengths, not changed here.
    Form->MaterialUserFrame->SetReadOnly(true);
    Form->SetCaptions();
    Form->UpdateOkButton();
    return Form;
}

std::unique_ptr<TJointEditProfileForm> TJointEditProfileForm::CreateForAngles(
    QWidget* Owner, const TProfilesExist& Exist, uint8_t ASeries, const QString& Name,
    const TSteelMaterial& Material, uint8_t GradeIndex, double, double, double, const QString& DatabasePath)
{
    std::unique_ptr<TJointEditProfileForm> Form(new TJointEditProfileForm(Owner, Material, GradeIndex, DatabasePath));
    Form->SectionName = Name;
    Form->EnableFamilies(Exist);
    const uint8_t NewFamily = In(ASeries, 27, 49) ? SeriesTable[ASeries].Family : NoFamily;
    if (NewFamily != NoFamily)
    {
        Form->PressFamilyButton(NewFamily);
        Form->ShowFamily(NewFamily);
        Form->SectionName = Name;
        const uint8_t Shown = Form->Series;
        Form->Series = NoSeries;
        Form->ShowSeries(ASeries);
        if (Form->Series == NoSeries)
            Form->Series = Shown;
        Form->SelectEntryOfSeries();
    }
    else
    {
        // The entries of the I sections, none selected.
        for (const TTypeEntry& Entry : TypeEntries(sfIH))
            Form->TypeSectionComboBox->addItem(Entry.Caption ? QString::fromUtf8(Entry.Caption) : Str(119, "Użytkownik"));
        Form->TypeSectionComboBox->setCurrentIndex(-1);
    }
    Form->SectionName = Name;
    Form->NameEditColor->setText(Name);
    // The grade is the member's, chosen elsewhere: shown with its strengths, not changed here.
    Form->MaterialUserFrame->SetReadOnly(true);
    Form->MaterialUserFrame->setBackgroundRole(QPalette::Button);
    Form->MaterialUserFrame->setAutoFillBackground(true);
    Form->SetCaptions();
    Form->UpdateOkButton();
    return Form;
}

void TJointEditProfileForm::EnableFamilies(const TProfilesExist& Exist)
{
    const bool Allowed[8] = {Exist.IProfiles, Exist.CProfiles, Exist.LProfiles, Exist.RProfiles,
                             Exist.OProfiles, Exist.TProfiles, Exist.CCProfiles, Exist.LLProfiles};
    for (int I = 0; I < 8; ++I)
        FamilyButtons->button(ButtonFamilies[I])->setEnabled(Allowed[I]);
}

void TJointEditProfileForm::PressFamilyButton(uint8_t FamilyIndex)
{
    if (QAbstractButton* Button = FamilyButtons->button(FamilyIndex))
        Button->setChecked(true);
}

void TJointEditProfileForm::SetPicture(uint32_t Id)
{
    if (Id == 0 || !BitmapLib)
        return;
    ProfileImage->setPixmap(LoadBitmap(BitmapLib.get(), Id));
}

void TJointEditProfileForm::SetCaptions()
{
    const uint32_t Glyphs[8] = {769, 770, 771, 773, 772, 774, 780, 781};
    if (BitmapLib)
        for (int I = 0; I < 8; ++I)
        {
            const QPixmap Glyph = LoadBitmap(BitmapLib.get(), Glyphs[I]);
            if (!Glyph.isNull())
                FamilyButtons->button(ButtonFamilies[I])->setIcon(QIcon(Glyph));
        }
    ApplyLanguage(0);
    MaterialUserFrame->SetMaterial(WorkMaterial.get(), true);
}

void TJointEditProfileForm::ApplyLanguage(int Language)
{
    TVedoBaseForm::ApplyLanguage(Language);
    setWindowTitle(Str(131, "Edycja Profilu"));
    TypeLabel->setText(Str(123, "Typ"));
    NameLabel->setText(Str(111, "Nazwa"));
    SectionLabel->setText(Str(42, "Przekrój"));
    DimensionsGroupBox->setTitle(QString("%1 [mm]").arg(Str(106, "Wymiary")));
    AddBitBtn->setText(Str(117, "Dodaj do bazy"));
    DeleteBitBtn->setText(Str(118, "Usuń z bazy"));
    if (Model)
        Model->setHeaderData(NameColumn, Qt::Horizontal, Str(111, "Nazwa"));
    if (const int Last = TypeSectionComboBox->count() - 1; Last >= 0 && Family != NoFamily)
        TypeSectionComboBox->setItemText(Last, Str(119, "Użytkownik"));
    MaterialUserFrame->ApplyLanguage(Language);
}

void TJointEditProfileForm::IProfilesSpeedButtonClick(QToolButton* Button)
{
    const int Id = FamilyButtons->id(Button);
    if (Id >= 0)
        ShowFamily(uint8_t(Id));
}

void TJointEditProfileForm::ShowFamily(uint8_t NewFamily)
{
    if (NewFamily == Family || NewFamily >= NoFamily)
        return;
    Family = NewFamily;
    PressFamilyButton(NewFamily);
    SetPairVisible(bf1IndexLabel, bf1NumEdit, Family != sfRoundTube);
    SetPairVisible(twIndexLabel, twNumEdit, Family != sfRectangularTube && Family != sfRoundTube);
    SetPairVisible(RIndexLabel, RNumEdit, Family != sfRoundTube);
    SetPairVisible(R1IndexLabel, R1NumEdit, Family != sfRoundTube);
    hIndexLabel->SetCaption(Family == sfRoundTube ? "d =" : "h = ");
    tf1IndexLabel->SetCaption(Family == sfRoundTube ? "t =" : "t{f} =");

    // A series whose catalogue file is not shipped is listed but cannot be chosen.
    const std::vector<TTypeEntry>& Entries = TypeEntries(Family);
    int First = -1;
    {
        const QSignalBlocker Block(TypeSectionComboBox);
        TypeSectionComboBox->clear();
        auto* Items = qobject_cast<QStandardItemModel*>(TypeSectionComboBox->model());
        for (size_t I = 0; I < Entries.size(); ++I)
        {
            const bool Last = I + 1 == Entries.size();
            TypeSectionComboBox->addItem(Last ? Str(119, "Użytkownik") : QString::fromUtf8(Entries[I].Caption));
            const int Row = int(I);
            if (const uint32_t Icon = EntryIcon(Family, Row, Last); Icon && BitmapLib)
                TypeSectionComboBox->setItemIcon(Row, QIcon(LoadBitmap(BitmapLib.get(), Icon)));
            if (Last)
            {
                QFont Bold = TypeSectionComboBox->font();
                Bold.setBold(true);
                TypeSectionComboBox->setItemData(Row, Bold, Qt::FontRole);
            }
            const bool Available = Last || CatalogueExists(Entries[I].Series);
            if (Items)
                Items->item(Row)->setEnabled(Available);
            if (Available && First < 0)
                First = Row;
        }
        TypeSectionComboBox->setCurrentIndex(First);
    }
    ShowUserMode(First == int(Entries.size()) - 1);
    ShowSeries(Entries[First].Series);
}

void TJointEditProfileForm::SelectEntryOfSeries()
{
    const std::vector<TTypeEntry>& Entries = TypeEntries(Family);
    for (size_t I = 0; I < Entries.size(); ++I)
        if (Entries[I].Series == Series)
        {
            const QSignalBlocker Block(TypeSectionComboBox);
            TypeSectionComboBox->setCurrentIndex(int(I));
            ShowUserMode(I + 1 == Entries.size());
            return;
        }
}

bool TJointEditProfileForm::UserMode() const
{
    return Family != NoFamily && TypeSectionComboBox->count() > 0 &&
           TypeSectionComboBox->currentIndex() == TypeSectionComboBox->count() - 1;
}

void TJointEditProfileForm::TypeSectionComboBoxChange()
{
    const std::vector<TTypeEntry>& Entries = TypeEntries(Family);
    const int Entry = TypeSectionComboBox->currentIndex();
    if (Entry < 0 || Entry >= int(Entries.size()))
        return;
    ShowSeries(Entries[Entry].Series);
    // A series that could not be shown leaves the entry of the one still shown.
    SelectEntryOfSeries();
}

void TJointEditProfileForm::ShowUserMode(bool User)
{
    for (QWidget* Widget : std::initializer_list<QWidget*>{NameLabel, NameEditColor, ProfilesDBGrid, AddBitBtn,
                                                           DeleteBitBtn})
        Widget->setVisible(User);
    HeightListBox->setVisible(!User);
    // A catalogue row's dimensions are shown, not typed: read-only, never hidden as a
    // disabled field's value is.
    for (TNumEdit* Edit : {hNumEdit, twNumEdit, bf1NumEdit, tf1NumEdit, RNumEdit, R1NumEdit})
        Edit->setReadOnly(!User);
    UpdateOkButton();
}

void TJointEditProfileForm::ShowSeries(uint8_t NewSeries)
{
    if (NewSeries == Series)
        return;
    const bool User = IsUserSeries(NewSeries);
    if (User)
    {
        Series = NewSeries;
        R = 0;
        R1 = 0;
        CatalogueRows.reset();
        ClearProperties();
        if (OpenDatabase())
            Requery();
    }
    else
    {
        // A series without a file reads nothing; a file that cannot be read keeps the series
        // shown.
        if (CatalogueFilePath(NewSeries).empty())
            return;
        std::optional<TCatalogue> Loaded;
        try
        {
            Loaded = TCatalogue::LoadSeries(NewSeries);
        }
        catch (const CatalogueError& Error)
        {
            CurrentServices().Information(this, ApplicationCaption(), QString::fromUtf8(Error.what()));
            return;
        }
        Series = NewSeries;
        CatalogueRows = std::move(Loaded);
        int Selected = 0;
        {
            const QSignalBlocker Block(HeightListBox);
            HeightListBox->clear();
            const auto& Rows = CatalogueRows->Rows();
            for (size_t I = 0; I < Rows.size(); ++I)
            {
                const QString Name = QString::fromStdString(Rows[I].Fields.empty() ? std::string() : Rows[I].Fields[0]);
                HeightListBox->addItem(Name);
                if (Name == SectionName && Selected == 0)
                    Selected = int(I);
            }
            HeightListBox->setCurrentRow(Selected);
        }
        HeightListBoxClick();
    }

    R1IndexLabel->setVisible(OneOf(Series, {0, 1, 27, 28, 30, 31, 33, 34, 35, 39, 40, 41}));
    R1NumEdit->setVisible(R1IndexLabel->isVisibleTo(DimensionsGroupBox));
    if (OneOf(Series, {9, 11, 14, 15, 16, 17, 18, 26, 29, 32, 38, 44}))
        SetPairVisible(RIndexLabel, RNumEdit, false);
    else if (Series <= 6 || OneOf(Series, {8, 10, 13, 27, 28, 36, 37}) || In(Series, 19, 25))
        SetPairVisible(RIndexLabel, RNumEdit, true);
    SetPicture(SeriesPicture(Series));
    ShowUserMode(User);
    ShowDimensions();
}

void TJointEditProfileForm::ShowDimensions()
{
    hNumEdit->SetValue(H);
    bf1NumEdit->SetValue(Bf);
    tf1NumEdit->SetValue(Tf);
    twNumEdit->SetValue(Tw);
    RNumEdit->SetValue(R);
    R1NumEdit->SetValue(R1);
    UpdateOkButton();
}

void TJointEditProfileForm::ClearProperties()
{
    ALabel->setText("A =");
    JyLabel->setText("J{y} =");
    JzLabel->setText("J{z} =");
    WyLabel->setText("W{y} =");
    WzLabel->setText("W{z} =");
}

void TJointEditProfileForm::HeightListBoxClick()
{
    if (!CatalogueRows)
        return;
    const int Index = HeightListBox->currentRow();
    if (Index < 0 || Index >= int(CatalogueRows->Rows().size()))
        return;
    const TCatalogueRow& Row = CatalogueRows->Rows()[size_t(Index)];
    const size_t Count = Row.Fields.size();
    const TSeriesInfo& Info = SeriesTable[Series];
    // Every number is read before any is taken: a field that does not read keeps all.
    double NewH = H, NewB = Bf, NewTw = Tw, NewTf = Tf, NewR = 0, NewR1 = 0;
    try
    {
        using namespace CatalogueColumn;
        if (Count > size_t(Height))
            NewH = CatalogueRows->Number(Row, Height);
        if (Count > size_t(Width))
            NewB = CatalogueRows->Number(Row, Width);
        if (Count > size_t(WebThickness))
            NewTw = CatalogueRows->Number(Row, WebThickness);
        if (Count > size_t(FlangeThickness))
            NewTf = CatalogueRows->Number(Row, FlangeThickness);
        if (Info.ReadsRootRadius && Count > size_t(RootRadius))
            NewR = CatalogueRows->Number(Row, RootRadius);
        if (Info.ReadsToeRadius && Count > size_t(ToeRadius))
            NewR1 = CatalogueRows->Number(Row, ToeRadius);
    }
    catch (const CatalogueError& Error)
    {
        CurrentServices().Information(this, ApplicationCaption(), QString::fromUtf8(Error.what()));
        return;
    }
    SectionName = QString::fromStdString(Row.Fields.empty() ? std::string() : Row.Fields[0]);
    H = NewH;
    Bf = Bf2 = NewB;
    Tw = NewTw;
    Tf = Tf2 = NewTf;
    R = NewR;
    R1 = NewR1;
    WorkMaterial->SetThickness(std::min(Tw, Tf));
    MaterialUserFrame->UpdateControls();

    ClearProperties();
    const std::pair<QLabel*, std::pair<int, const char*>> Properties[5] = {
        {ALabel, {CatalogueColumn::Area, "A = %1 [cm2]"}},
        {JyLabel, {CatalogueColumn::InertiaY, "J{y} = %1 [cm4]"}},
        {JzLabel, {CatalogueColumn::InertiaZ, "J{z} = %1 [cm4]"}},
        {WyLabel, {CatalogueColumn::ModulusY, "W{y} = %1 [cm3]"}},
        {WzLabel, {CatalogueColumn::ModulusZ, "W{z} = %1 [cm3]"}}};
    for (const auto& [Label, Column] : Properties)
        if (Count > size_t(Column.first))
            Label->setText(QString(Column.second).arg(QString::fromStdString(Row.Fields[size_t(Column.first)])));
    ShowDimensions();
}

bool TJointEditProfileForm::OpenDatabase()
{
    if (Db)
        return Db->IsOpen();
    if (DatabaseTried)
        return false;
    DatabaseTried = true;
    Db = std::make_unique<UserDatabase>(FDatabasePath.isEmpty() ? UserDatabasePath() : FDatabasePath,
                                        QStringList{TableName});
    if (!Db->IsOpen())
    {
        DatabaseMessage(Db->ErrorText());
        ProfilesDBGrid->setEnabled(false);
        return false;
    }
    Model = new QSqlQueryModel(this);
    ProfilesDBGrid->setModel(Model);
    return true;
}

void TJointEditProfileForm::DatabaseMessage(const QString& Detail)
{
    CurrentServices().Information(this, ApplicationCaption(),
                                  Detail.contains(UserDatabaseFileName) ? Detail
                                                                        : UserDatabaseErrorText(TableName, Detail));
}

bool TJointEditProfileForm::Requery()
{
    FGridAvailable = false;
    if (!Model || !Db || !Db->IsOpen())
        return false;
    QSqlQuery Query(Db->Database());
    Query.prepare("SELECT ID, H, Tw, B, Tf, Name FROM UserProfiles WHERE TypeSection = ? ORDER BY ID");
    Query.addBindValue(int(Series));
    if (!Query.exec())
    {
        DatabaseMessage(Query.lastError().text());
        Model->clear();
        ProfilesDBGrid->setEnabled(false);
        return false;
    }
    Model->setQuery(std::move(Query));
    if (Model->lastError().isValid())
    {
        DatabaseMessage(Model->lastError().text());
        Model->clear();
        ProfilesDBGrid->setEnabled(false);
        return false;
    }
    while (Model->canFetchMore())
        Model->fetchMore();
    Model->setHeaderData(NameColumn, Qt::Horizontal, Str(111, "Nazwa"));
    for (int Column = 0; Column < NameColumn; ++Column)
        ProfilesDBGrid->setColumnHidden(Column, true);
    ProfilesDBGrid->setEnabled(true);
    FGridAvailable = true;
    return true;
}

int TJointEditProfileForm::RowCount() const
{
    return FGridAvailable ? Model->rowCount() : 0;
}

void TJointEditProfileForm::SelectRow(int Row)
{
    if (!FGridAvailable || Row < 0 || Row >= Model->rowCount())
        return;
    ProfilesDBGrid->selectRow(Row);
    ProfilesDBGridCellClick();
}

qint64 TJointEditProfileForm::SelectedId() const
{
    return FGridAvailable ? SelectedRowKey(*ProfilesDBGrid, *Model, "ID") : -1;
}

void TJointEditProfileForm::ProfilesDBGridCellClick()
{
    if (!FGridAvailable)
        return;
    const QModelIndexList Rows = ProfilesDBGrid->selectionModel()->selectedRows();
    if (Rows.isEmpty())
        return;
    const QSqlRecord Record = Model->record(Rows.first().row());
    double Values[4] = {};
    const char* Columns[4] = {"H", "Tw", "B", "Tf"};
    for (int I = 0; I < 4; ++I)
        if (!ReadPositive(Record.value(Columns[I]), Values[I]))
        {
            DatabaseMessage(QString("row \"%1\": the value of %2 is not a number above zero")
                                .arg(Record.value("Name").toString(), Columns[I]));
            return;
        }
    H = Values[0];
    Tw = Values[1];
    Bf = Bf2 = Values[2];
    Tf = Tf2 = Values[3];
    SectionName = Record.value("Name").toString();
    NameEditColor->setText(SectionName);
    ClearProperties();
    if (const auto P = UserSectionProperties(Series, H, Bf, Tw, Tf))
    {
        if (Series == 46)
            Bf = Bf2 = H;
        const TUnit& U = CurrentUnits();
        auto Show = [](QLabel* Label, const char* Caption, const std::string& Value) {
            Label->setText(QString(Caption) + QString::fromStdString(Value));
        };
        Show(ALabel, "A = ", U.FormatWithUnit(qArea, P->A));
        Show(JyLabel, "J{y} = ", U.FormatWithUnit(qInertia, P->Jy));
        Show(JzLabel, "J{z} = ", U.FormatWithUnit(qInertia, P->Jz));
        Show(WyLabel, "W{y} = ", U.FormatWithUnit(qModulus, P->Wy));
        Show(WzLabel, "W{z} = ", U.FormatWithUnit(qModulus, P->Wz));
    }
    ShowDimensions();
}

void TJointEditProfileForm::NameEditColorExit()
{
    SectionName = NameEditColor->text();
    UpdateOkButton();
}

void TJointEditProfileForm::hNumEditExit()
{
    H = hNumEdit->GetValue();
    if (Family == sfRoundTube)
        Bf = Bf2 = H;
    UpdateOkButton();
}

void TJointEditProfileForm::bf1NumEditExit()
{
    Bf = Bf2 = bf1NumEdit->GetValue();
    UpdateOkButton();
}

void TJointEditProfileForm::tf1NumEditExit()
{
    Tf = Tf2 = tf1NumEdit->GetValue();
    // A tube has one wall thickness.
    if (Family == sfRectangularTube || Family == sfRoundTube)
    {
        Tw = Tf;
        twNumEdit->SetValue(Tw);
    }
    UpdateOkButton();
}

void TJointEditProfileForm::twNumEditExit()
{
    Tw = twNumEdit->GetValue();
    UpdateOkButton();
}

bool TJointEditProfileForm::SectionChosen(QString* Why) const
{
    if (Series == NoSeries || Family == NoFamily)
        return false;
    if (!IsUserSeries(Series))
        return true;
    const bool Width = Family != sfRoundTube;
    const std::pair<double, const char*> Checked[4] = {
        {H, Family == sfRoundTube ? "d" : "h"}, {Width ? Bf : 1, "bf"}, {Tf, Family == sfRoundTube ? "t" : "tf"},
        {Width ? Tw : 1, "tw"}};
    for (const auto& [Value, Field] : Checked)
        if (!(Value > 0))
        {
            if (Why)
                *Why = FormatText(60002, "%s", Field);
            return false;
        }
    const QString Reason = UserSectionInconsistency(Series, H, Bf, Tw, Tf);
    if (!Reason.isEmpty())
    {
        if (Why)
            *Why = FormatText(InconsistentStringId, "%s", Reason);
        return false;
    }
    return true;
}

void TJointEditProfileForm::UpdateOkButton()
{
    OKBitBtn->setEnabled(SectionChosen());
}

void TJointEditProfileForm::CheckUserSection() const
{
    QString Why;
    if (!SectionChosen(&Why))
        throw std::invalid_argument((Why.isEmpty() ? FormatText(60002, "%s", "h") : Why).toStdString());
}

void TJointEditProfileForm::AddBitBtnClick()
{
    if (!UserMode() || !IsUserSeries(Series))
        return;
    CheckUserSection();
    if (SectionName.trimmed().isEmpty())
        throw std::invalid_argument(FormatText(60021, "%s", SectionName).toStdString());
    if (!OpenDatabase())
        return;
    QSqlQuery Insert(Db->Database());
    Insert.prepare("INSERT INTO UserProfiles (H, Tw, B, Tf, Name, TypeSection) VALUES (?, ?, ?, ?, ?, ?)");
    Insert.addBindValue(QVariant(H));
    Insert.addBindValue(QVariant(Tw));
    Insert.addBindValue(QVariant(Bf));
    Insert.addBindValue(QVariant(Tf));
    Insert.addBindValue(QVariant(SectionName));
    Insert.addBindValue(QVariant(int(Series)));
    if (!Insert.exec())
    {
        DatabaseMessage(Insert.lastError().text());
        return;
    }
    const qint64 Id = Insert.lastInsertId().toLongLong();
    Insert.finish();
    if (!Requery())
        return;
    for (int Row = 0; Row < Model->rowCount(); ++Row)
        if (Model->record(Row).value("ID").toLongLong() == Id)
        {
            ProfilesDBGrid->selectRow(Row);
            return;
        }
}

void TJointEditProfileForm::DeleteBitBtnClick()
{
    const qint64 Id = SelectedId();
    if (Id < 0)
        return;
    const int Row = ProfilesDBGrid->selectionModel()->selectedRows().first().row();
    const QString Name = Model->record(Row).value("Name").toString();
    if (!CurrentServices().Question(this, ApplicationCaption(), Str(157, "Czy usunąć wybraną pozycję z bazy?") + "\n" + Name))
        return;
    QSqlQuery Delete(Db->Database());
    Delete.prepare("DELETE FROM UserProfiles WHERE ID = ?");
    Delete.addBindValue(Id);
    if (!Delete.exec())
    {
        DatabaseMessage(Delete.lastError().text());
        return;
    }
    Delete.finish();
    Requery();
}

void TJointEditProfileForm::accept()
{
    // What was typed counts: the focused field is left first.
    QWidget* Focused = QApplication::focusWidget();
    if (Focused && isAncestorOf(Focused))
    {
        if (auto* Number = qobject_cast<TNumEdit*>(Focused); Number && !Number->Commit())
            return;
        if (auto* Text = qobject_cast<TEditColor*>(Focused); Text && !Text->Commit())
            return;
    }
    QString Why;
    if (!SectionChosen(&Why))
    {
        if (!Why.isEmpty())
            CurrentServices().Information(this, ApplicationCaption(), Why);
        return;
    }
    QDialog::accept();
}

} // namespace ui

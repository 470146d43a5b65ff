#include "PrefPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>

#include "DialogStrings.h"
#include "EditColor.h"
#include "Global.h"
#include "IndexLabel.h"
#include "NotePreferences.h"
#include "NumEdit.h"
#include "Numbers.h"
#include "Services.h"
#include "Unit.h"

namespace ui {

namespace {

// The report folder refused: an empty or relative path.
constexpr uint16_t ReportFolderMessage = 60034;

struct TUnitsRowInfo
{
    const char* Label;
    uint16_t LabelId;
    QStringList Units;
};

const std::array<TUnitsRowInfo, urCount>& RowInfos()
{
    static const std::array<TUnitsRowInfo, urCount> Rows = {{
        {"Wymiar", 106, {"mm", "cm", "m"}},
        {"Powierzchnia", 91, {"mm2", "cm2", "m2"}},
        {"Charakterystyki geometryczne", 92, {"mm", "cm", "m"}},
        {"Siła", 93, {"N", "daN", "kN", "MN"}},
        {"Moment", 94, {"Nmm", "Ncm", "Nm", "daNmm", "daNcm", "daNm", "kNmm", "kNcm", "kNm", "MNmm", "MNcm", "MNm"}},
        {"Naprężenie", 95, {"Pa", "kPa", "MPa", "GPa"}},
        {"Kąt", 96, {"Deg", "Rad", "Gra"}},
        {"Brak wymiaru", 97, {}},
    }};
    return Rows;
}

// A dialog string, or the built-in text while the library lacks it.
QString Caption(uint16_t Id, const QString& BuiltIn)
{
    const QString Text = LoadDialogString(Id);
    return Text.isEmpty() ? BuiltIn : Text;
}

// A small badge with a language's code beside its radio button.
QLabel* FlagBadge(QWidget* Parent, const QString& Code, const QColor& Color)
{
    QPixmap Badge(24, 16);
    Badge.fill(Color);
    QPainter Painter(&Badge);
    Painter.setPen(Qt::white);
    QFont Font = Painter.font();
    Font.setPixelSize(10);
    Font.setBold(true);
    Painter.setFont(Font);
    Painter.drawText(Badge.rect(), Qt::AlignCenter, Code);
    Painter.setPen(Qt::black);
    Painter.drawRect(Badge.rect().adjusted(0, 0, -1, -1));
    Painter.end();
    auto* Label = new QLabel(Parent);
    Label->setPixmap(Badge);
    return Label;
}

} // namespace

QString DecimalsSample(int Decimals)
{
    QString Sample = "1,";
    for (int i = 1; i <= Decimals; ++i)
        Sample += QChar('0' + i % 10);
    return Sample;
}

// ---------------------------------------------------------------------------------------- units

TUnitsFrame::TUnitsFrame(QWidget* Parent) : QWidget(Parent)
{
    UnitsGroupBox = new QGroupBox(this);
    auto* Grid = new QGridLayout(UnitsGroupBox);
    for (int Row = 0; Row < urCount; ++Row)
    {
        const TUnitsRowInfo& Info = RowInfos()[Row];
        Labels[Row] = new QLabel(QString::fromUtf8(Info.Label), UnitsGroupBox);
        Grid->addWidget(Labels[Row], Row, 0);
        if (!Info.Units.isEmpty())
        {
            ComboBoxes[Row] = new QComboBox(UnitsGroupBox);
            ComboBoxes[Row]->addItems(Info.Units);
            Grid->addWidget(ComboBoxes[Row], Row, 1);
        }
        StaticTexts[Row] = new QLabel(DecimalsSample(2), UnitsGroupBox);
        Grid->addWidget(StaticTexts[Row], Row, 2);
        UpDowns[Row] = new QSpinBox(UnitsGroupBox);
        UpDowns[Row]->setRange(0, 9);
        UpDowns[Row]->setValue(2);
        Grid->addWidget(UpDowns[Row], Row, 3);
        QLabel* Sample = StaticTexts[Row];
        connect(UpDowns[Row], &QSpinBox::valueChanged, Sample, [Sample](int Value) {
            if (Value >= 0 && Value <= 9)
                Sample->setText(DecimalsSample(Value));
        });
    }
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(UnitsGroupBox);
}

void TUnitsFrame::SetUnits(TUnit* AUnits)
{
    Units = AUnits;
    const std::array<std::pair<uint8_t, uint8_t>, urCount> Values = {{
        {Units->LengthUnit, Units->LengthDecimals},
        {Units->AreaUnit, Units->AreaDecimals},
        {Units->SectionUnit, Units->SectionDecimals},
        {Units->ForceUnit, Units->ForceDecimals},
        {Units->MomentUnit, Units->MomentDecimals},
        {Units->StressUnit, Units->StressDecimals},
        {Units->AngleUnit, Units->AngleDecimals},
        {0, Units->RatioDecimals},
    }};
    for (int Row = 0; Row < urCount; ++Row)
    {
        if (ComboBoxes[Row])
            ComboBoxes[Row]->setCurrentIndex(Values[Row].first);
        const int Decimals = std::min<int>(Values[Row].second, 9);
        UpDowns[Row]->setValue(Decimals);
        StaticTexts[Row]->setText(DecimalsSample(Decimals));
        Labels[Row]->setText(Caption(RowInfos()[Row].LabelId, QString::fromUtf8(RowInfos()[Row].Label)));
    }
    UnitsGroupBox->setTitle(LoadDialogString(33));
}

int TUnitsFrame::UnitIndex(TUnitsRow Row) const
{
    return ComboBoxes[Row] ? ComboBoxes[Row]->currentIndex() : -1;
}

int TUnitsFrame::Decimals(TUnitsRow Row) const
{
    return UpDowns[Row]->value();
}

// --------------------------------------------------------------------------------------- report

TNoteFrame::TNoteFrame(QWidget* Parent) : QWidget(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    auto* Scope = new QGroupBox(Caption(9357, QStringLiteral("Zawartość raportu")), this);
    auto* Grid = new QGridLayout(Scope);
    ProjectInfoCheckBox = new QCheckBox(QStringLiteral("Informacje o projekcie"), Scope);
    DrawCheckBox = new QCheckBox(QStringLiteral("Rysunek"), Scope);
    DataCheckBox = new QCheckBox(QStringLiteral("Dane"), Scope);
    WarningsCheckBox = new QCheckBox(QStringLiteral("Uwagi konstrukcyjne"), Scope);
    LoadsCheckBox = new QCheckBox(QStringLiteral("Obciążenia"), Scope);
    ResultsCheckBox = new QCheckBox(Caption(9356, QStringLiteral("Wyniki")), Scope);
    auto Variants = [Scope](QRadioButton*& Full, QRadioButton*& Short) {
        // A plain row of the two choices: a framed box leaves them no height in the page.
        auto* Box = new QGroupBox(Scope);
        Box->setFlat(true);
        auto* Row = new QHBoxLayout(Box);
        Row->setContentsMargins(4, 0, 4, 0);
        Full = new QRadioButton(QStringLiteral("Pełny"), Box);
        Short = new QRadioButton(QStringLiteral("Skrócony"), Box);
        Row->addWidget(Full);
        Row->addWidget(Short);
        return Box;
    };
    DataGroupBox = Variants(FullDataRadioButton, ShortDataRadioButton);
    WarningsGroupBox = Variants(FullWarningsRadioButton, ShortWarningsRadioButton);
    ResultsGroupBox = Variants(FullResultsRadioButton, ShortResultsRadioButton);
    Grid->addWidget(ProjectInfoCheckBox, 0, 0);
    Grid->addWidget(DrawCheckBox, 1, 0);
    Grid->addWidget(DataCheckBox, 2, 0);
    Grid->addWidget(DataGroupBox, 2, 1);
    Grid->addWidget(WarningsCheckBox, 3, 0);
    Grid->addWidget(WarningsGroupBox, 3, 1);
    Grid->addWidget(LoadsCheckBox, 4, 0);
    Grid->addWidget(ResultsCheckBox, 5, 0);
    Grid->addWidget(ResultsGroupBox, 5, 1);
    Layout->addWidget(Scope);

    auto* FileRow = new QHBoxLayout;
    NoteFileLabel = new QLabel(Caption(9358, QStringLiteral("Folder raportu")), this);
    NoteFileEdit = new TEditColor(this);
    NoteFileBitBtn = new QPushButton("...", this);
    FileRow->addWidget(NoteFileLabel);
    FileRow->addWidget(NoteFileEdit, 1);
    FileRow->addWidget(NoteFileBitBtn);
    Layout->addLayout(FileRow);
    UnitsFrame = new TUnitsFrame(this);
    Layout->addWidget(UnitsFrame);
    Layout->addStretch(1);

    connect(ProjectInfoCheckBox, &QCheckBox::toggled, this, [this](bool On) { IsProjectInfo = On; });
    connect(DrawCheckBox, &QCheckBox::toggled, this, [this](bool On) { IsDraw = On; });
    connect(LoadsCheckBox, &QCheckBox::toggled, this, [this](bool On) { IsLoads = On; });
    connect(DataCheckBox, &QCheckBox::toggled, this, [this](bool On) {
        IsData = On;
        ShowVariants(DataGroupBox, On);
    });
    connect(WarningsCheckBox, &QCheckBox::toggled, this, [this](bool On) {
        IsWarnings = On;
        ShowVariants(WarningsGroupBox, On);
    });
    connect(ResultsCheckBox, &QCheckBox::toggled, this, [this](bool On) {
        IsResults = On;
        ShowVariants(ResultsGroupBox, On);
    });
    auto Variant = [this](QRadioButton* Button, uint8_t* Field, uint8_t Value) {
        connect(Button, &QRadioButton::toggled, this, [Field, Value](bool On) {
            if (On)
                *Field = Value;
        });
    };
    Variant(FullDataRadioButton, &DataType, 0);
    Variant(ShortDataRadioButton, &DataType, 1);
    Variant(FullWarningsRadioButton, &WarningsType, 0);
    Variant(ShortWarningsRadioButton, &WarningsType, 1);
    Variant(FullResultsRadioButton, &ResultsType, 0);
    Variant(ShortResultsRadioButton, &ResultsType, 1);
    NoteFileEdit->OnExit = [this] { NoteFileEditExit(); };
    connect(NoteFileBitBtn, &QPushButton::clicked, this, [this] { NoteFileBitBtnClick(); });
}

void TNoteFrame::ShowVariants(QGroupBox* Box, bool Shown)
{
    for (QWidget* Child : Box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Child->setVisible(Shown);
}

void TNoteFrame::SetPreferences(const TNotePreferences& Preferences, TUnit* Units)
{
    IsProjectInfo = Preferences.IsProjectInfo;
    IsDraw = Preferences.IsDraw;
    IsData = Preferences.IsData;
    IsWarnings = Preferences.IsWarnings;
    IsLoads = Preferences.IsLoads;
    IsResults = Preferences.IsResults;
    DataType = Preferences.DataType;
    WarningsType = Preferences.WarningsType;
    ResultsType = Preferences.ResultsType;
    Language = Preferences.Language;
    NotesDir = Preferences.NotesDir;

    // Copies first: setting a box runs its handler, which writes the same value back.
    const bool Switches[] = {IsProjectInfo, IsDraw, IsData, IsWarnings, IsLoads, IsResults};
    QCheckBox* Boxes[] = {ProjectInfoCheckBox, DrawCheckBox, DataCheckBox, WarningsCheckBox, LoadsCheckBox, ResultsCheckBox};
    for (int i = 0; i < 6; ++i)
        Boxes[i]->setChecked(Switches[i]);
    ShowVariants(DataGroupBox, IsData);
    ShowVariants(WarningsGroupBox, IsWarnings);
    ShowVariants(ResultsGroupBox, IsResults);
    const uint8_t Types[] = {DataType, WarningsType, ResultsType};
    QRadioButton* Full[] = {FullDataRadioButton, FullWarningsRadioButton, FullResultsRadioButton};
    QRadioButton* Short[] = {ShortDataRadioButton, ShortWarningsRadioButton, ShortResultsRadioButton};
    for (int i = 0; i < 3; ++i)
    {
        (Types[i] == 0 ? Full[i] : Short[i])->setChecked(true);
        Full[i]->setText(Caption(83, QStringLiteral("Pełny")));
        Short[i]->setText(Caption(84, QStringLiteral("Skrócony")));
    }
    NoteFileEdit->setText(QString::fromStdString(NotesDir.string()));
    ProjectInfoCheckBox->setText(Caption(152, ProjectInfoCheckBox->text()));
    DataCheckBox->setText(Caption(86, DataCheckBox->text()));
    LoadsCheckBox->setText(Caption(88, LoadsCheckBox->text()));
    WarningsCheckBox->setText(Caption(87, WarningsCheckBox->text()));
    DrawCheckBox->setText(Caption(17, DrawCheckBox->text()));
    UnitsFrame->SetUnits(Units);
}

void TNoteFrame::ReadBack(TNotePreferences& Preferences) const
{
    Preferences.IsProjectInfo = IsProjectInfo;
    Preferences.IsDraw = IsDraw;
    Preferences.IsData = IsData;
    Preferences.IsWarnings = IsWarnings;
    Preferences.IsLoads = IsLoads;
    Preferences.IsResults = IsResults;
    Preferences.DataType = DataType;
    Preferences.WarningsType = WarningsType;
    Preferences.ResultsType = ResultsType;
    Preferences.Language = Language;
    Preferences.NotesDir = NotesDir;
}

void TNoteFrame::NoteFileEditExit()
{
    const QString Text = NoteFileEdit->text().trimmed();
    const std::filesystem::path Folder(Text.toStdString());
    // Report names are joined onto the folder, so it has to stand on its own.
    if (Text.isEmpty() || !Folder.is_absolute())
        throw std::invalid_argument(Format(LoadDialogStringUtf8(ReportFolderMessage).c_str(), Text.toStdString()));
    NotesDir = Folder.lexically_normal();
    NoteFileEdit->setText(QString::fromStdString(NotesDir.string()));
}

void TNoteFrame::NoteFileBitBtnClick()
{
    const std::optional<QString> Folder =
        CurrentServices().PickFolder(this, NoteFileLabel->text(), QString::fromStdString(NotesDir.string()));
    if (!Folder)
        return;
    NoteFileEdit->setText(*Folder);
    Guarded(this, [this] { NoteFileEditExit(); });
}

// ----------------------------------------------------------------------------------------- code

TCodeFrame::TCodeFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    CodeLabel = new QLabel(QStringLiteral("Norma projektowa"), this);
    CodeComboBox = new QComboBox(this);
    CodeComboBox->addItem(QIcon(LoadBitmap(BitmapLib.get(), 960)), "PN-90/B-03200");
    CodeComboBox->addItem(QIcon(LoadBitmap(BitmapLib.get(), 961)), "EN 1993-1-8 : 2006");
    Top->addWidget(CodeLabel);
    Top->addWidget(CodeComboBox, 1);
    Layout->addLayout(Top);

    auto Edit = [](QWidget* Parent, const char* Name, double Value) {
        auto* E = new TNumEdit(Parent);
        E->NumType = ntRealMoreThanZero;
        E->SetPositiveOnly(true);
        E->SetFieldName(QString::fromUtf8(Name));
        E->SetValue(Value);
        return E;
    };
    EC3Panel = new QWidget(this);
    auto* Grid = new QGridLayout(EC3Panel);
    struct TRow
    {
        TNumEdit** Edit;
        const char* Index;
        const char* Name;
        double* Field;
        const char* Title;
    };
    const TRow Rows[] = {
        {&GammaM0NumEdit, "{M0} =", "γM0", &GammaM0, "Nośność elementów i przekrojów"},
        {&GammaM1NumEdit, "{M1} =", "γM1", &GammaM1, nullptr},
        {&GammaM2NumEdit, "{M2} =", "γM2", &GammaM2, "Nośność śrub, spoin i blach na docisk"},
        {&GammaM3NumEdit, "{M3} =", "γM3", &GammaM3, "Stan graniczny nośności (kategoria C)"},
        {&GammaM3serNumEdit, "{M3,ser} =", "γM3,ser", &GammaM3ser, "Stan graniczny użytkowalności (kategoria B)"},
        {&GammaM5NumEdit, "{M5} =", "γM5", &GammaM5, "Węzły kratownic z rur"},
    };
    int Line = 0;
    int Title = 0;
    for (const TRow& Row : Rows)
    {
        if (Row.Title)
        {
            // The slip-resistance title stands above the two factors of category B and C.
            if (Row.Field == &GammaM3)
            {
                TitleLabels[Title] = new QLabel(QStringLiteral("Nośność na poślizg"), EC3Panel);
                Grid->addWidget(TitleLabels[Title++], Line++, 0, 1, 3);
            }
            TitleLabels[Title] = new QLabel(QString::fromUtf8(Row.Title), EC3Panel);
            Grid->addWidget(TitleLabels[Title++], Line++, 0, 1, 3);
        }
        Grid->addWidget(new QLabel(QStringLiteral("γ"), EC3Panel), Line, 0);
        auto* Index = new TIndexLabel(EC3Panel);
        Index->SetCaption(QString::fromUtf8(Row.Index));
        Grid->addWidget(Index, Line, 1);
        *Row.Edit = Edit(EC3Panel, Row.Name, *Row.Field);
        Grid->addWidget(*Row.Edit, Line++, 2);
        TNumEdit* E = *Row.Edit;
        double* Field = Row.Field;
        E->OnExit = [E, Field] { *Field = E->GetValue(); };
    }
    Layout->addWidget(EC3Panel);

    PN90Panel = new QWidget(this);
    auto* Row = new QHBoxLayout(PN90Panel);
    Row->addWidget(new QLabel(QStringLiteral("γ"), PN90Panel));
    auto* Index = new TIndexLabel(PN90Panel);
    Index->SetCaption("{k} =");
    Row->addWidget(Index);
    gammakNumEdit = Edit(PN90Panel, "γk", Gammak);
    gammakNumEdit->OnExit = [this] { Gammak = gammakNumEdit->GetValue(); };
    Row->addWidget(gammakNumEdit);
    Row->addStretch(1);
    Layout->addWidget(PN90Panel);
    Layout->addStretch(1);
    EC3Panel->hide();
    PN90Panel->hide();

    connect(CodeComboBox, &QComboBox::activated, this, [this] { CodeComboBoxChange(); });
}

void TCodeFrame::ShowFactors()
{
    GammaM0NumEdit->SetValue(GammaM0);
    GammaM1NumEdit->SetValue(GammaM1);
    GammaM2NumEdit->SetValue(GammaM2);
    GammaM3NumEdit->SetValue(GammaM3);
    GammaM3serNumEdit->SetValue(GammaM3ser);
    GammaM5NumEdit->SetValue(GammaM5);
    gammakNumEdit->SetValue(Gammak);
}

void TCodeFrame::SetCode(uint8_t ACode)
{
    if (ACode == Code)
        return;
    Code = ACode;
    EC3Panel->setVisible(Code == 1);
    PN90Panel->setVisible(Code == 0);
}

void TCodeFrame::CodeComboBoxChange()
{
    const int Index = CodeComboBox->currentIndex();
    if (Index == 0 || Index == 1)
        SetCode(static_cast<uint8_t>(Index));
}

void TCodeFrame::SetPartialFactors(uint8_t ACode, double M0, double M1, double M2, double M3, double M3ser, double M5)
{
    GammaM0 = M0;
    GammaM1 = M1;
    GammaM2 = M2;
    GammaM3 = M3;
    GammaM3ser = M3ser;
    GammaM5 = M5;
    ShowFactors();
    SetCode(ACode);
    CodeComboBox->setCurrentIndex(ACode);
    CodeLabel->setText(Caption(32, CodeLabel->text()));
    for (int i = 0; i < 6; ++i)
        TitleLabels[i]->setText(Caption(static_cast<uint16_t>(187 + i), TitleLabels[i]->text()));
}

void TCodeFrame::SetPartialFactorPN90(uint8_t ACode, double Gamma)
{
    Gammak = Gamma;
    gammakNumEdit->SetValue(Gammak);
    SetCode(ACode);
    CodeComboBox->setCurrentIndex(ACode);
    CodeLabel->setText(Caption(32, CodeLabel->text()));
}

void TCodeFrame::ApplyLanguage(int NewLanguage)
{
    TVedoFrame::ApplyLanguage(NewLanguage);
}

// ------------------------------------------------------------------------------------ languages

TLanguagesFrame::TLanguagesFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    auto Group = [this, Layout](const QString& Title, QRadioButton*& Polish, QRadioButton*& English) {
        auto* Box = new QGroupBox(Title, this);
        auto* Grid = new QGridLayout(Box);
        Polish = new QRadioButton(QStringLiteral("Polski"), Box);
        English = new QRadioButton(QStringLiteral("Angielski"), Box);
        Grid->addWidget(FlagBadge(Box, "PL", QColor(200, 16, 46)), 0, 0);
        Grid->addWidget(Polish, 0, 1);
        Grid->addWidget(FlagBadge(Box, "EN", QColor(1, 33, 105)), 1, 0);
        Grid->addWidget(English, 1, 1);
        Grid->setColumnStretch(2, 1);
        Polish->setChecked(true);
        Layout->addWidget(Box);
        return Box;
    };
    WorkGroupBox = Group(QStringLiteral("Język programu"), WorkPolishRadioButton, WorkEnglishRadioButton);
    PrintGroupBox = Group(QStringLiteral("Język wydruku"), PrintPolishRadioButton, PrintEnglishRadioButton);
    Layout->addStretch(1);

    connect(WorkPolishRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ApplyLanguage(0);
    });
    connect(WorkEnglishRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ApplyLanguage(1);
    });
    connect(PrintPolishRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ReportLanguage = 0;
    });
    connect(PrintEnglishRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ReportLanguage = 1;
    });
}

void TLanguagesFrame::SetLanguages(uint8_t WorkLanguage, uint8_t AReportLanguage)
{
    Language = WorkLanguage <= 1 ? WorkLanguage : 0;
    if (AReportLanguage <= 1)
        ReportLanguage = AReportLanguage;
    (Language == 0 ? WorkPolishRadioButton : WorkEnglishRadioButton)->setChecked(true);
    (ReportLanguage == 0 ? PrintPolishRadioButton : PrintEnglishRadioButton)->setChecked(true);
}

void TLanguagesFrame::ApplyLanguage(int NewLanguage)
{
    Language = NewLanguage;
    WorkGroupBox->setTitle(Caption(80, WorkGroupBox->title()));
    PrintGroupBox->setTitle(Caption(81, PrintGroupBox->title()));
    for (QRadioButton* Polish : {WorkPolishRadioButton, PrintPolishRadioButton})
        Polish->setText(Caption(78, Polish->text()));
    for (QRadioButton* English : {WorkEnglishRadioButton, PrintEnglishRadioButton})
        English->setText(Caption(79, English->text()));
}

} // namespace ui

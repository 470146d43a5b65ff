#include "MaterialUserFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>
#include <initializer_list>

#include "DialogStrings.h"
#include "HintWindow.h"
#include "IndexLabel.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace ui {

namespace {

constexpr int UserStandard = 2;
constexpr uint8_t UserGrade = GradeCount; // 43

QString Stress(double Value)
{
    if (Units)
        return QString::fromStdString(Units->FormatWithUnit(qStress, Value));
    return QString::fromStdString(FormatFixed(Value, 2));
}

QString Line(const char* Pattern, double Value)
{
    return QString::fromUtf8(Pattern).arg(Stress(Value));
}

} // namespace

const QStringList& GradeListPN90()
{
    static const QStringList List = {
        "S 185 S", "S 235 S", "S 275 S", "S 275QS", "S 355 S", "S 355QS", "S 420 S",
        "S 460 S", "StOS", "St3SX", "St3SY", "St3S", "St3V", "St3W",
        "St4VX", "St4VY", "St4V", "St4W", "18G2", "18G2A", "18G2AV",
        "10HA", "10H", "10HA Hot", "12HIJA", "12PJA", "10HNAP", "10HAV"};
    return List;
}

const QStringList& GradeListEC3()
{
    static const QStringList List = {
        "S 235", "S 275", "S 355", "S 450", "S 275 N/NL", "S 355 N/NL", "S 420 N/NL",
        "S 460 N/NL", "S 275 M/ML", "S 355 M/ML", "S 420 M/ML", "S 460 M/ML", "S 235 W",
        "S 355 W", "S 460 Q/QL/QL1"};
    return List;
}

TMaterialUserFrame::TMaterialUserFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    DatabaseLabel = new QLabel(this);
    DatabaseLabel->setObjectName("DatabaseLabel");
    TypeMaterialComboBox = new QComboBox(this);
    TypeMaterialComboBox->setObjectName("TypeMaterialComboBox");
    TypeMaterialComboBox->addItems({"PN-90/B-03200", "EN 1993-1-1", QStringLiteral("Użytkownik")});
    // The user grade stands apart from the two standards: its row is bold.
    QFont Bold = TypeMaterialComboBox->font();
    Bold.setBold(true);
    TypeMaterialComboBox->setItemData(UserStandard, Bold, Qt::FontRole);
    MaterialLabel = new QLabel(this);
    MaterialLabel->setObjectName("MaterialLabel");
    MaterialComboBox = new QComboBox(this);
    MaterialComboBox->setObjectName("MaterialComboBox");
    UserBitBtn = new QPushButton("...", this);
    UserBitBtn->setObjectName("UserBitBtn");
    UserBitBtn->hide();
    fdIndexLabel = new TIndexLabel(this);
    ReIndexLabel = new TIndexLabel(this);
    RmIndexLabel = new TIndexLabel(this);

    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(DatabaseLabel, 0, 0);
    Layout->addWidget(TypeMaterialComboBox, 0, 1);
    Layout->addWidget(MaterialLabel, 1, 0);
    Layout->addWidget(MaterialComboBox, 1, 1);
    Layout->addWidget(UserBitBtn, 1, 2);
    Layout->addWidget(fdIndexLabel, 2, 0, 1, 3);
    Layout->addWidget(ReIndexLabel, 3, 0, 1, 3);
    Layout->addWidget(RmIndexLabel, 4, 0, 1, 3);
    Layout->setRowStretch(5, 1);

    connect(TypeMaterialComboBox, &QComboBox::activated, this, [this] { TypeMaterialComboBoxChange(); });
    connect(MaterialComboBox, &QComboBox::activated, this, [this] { MaterialComboBoxChange(); });
    connect(UserBitBtn, &QPushButton::clicked, this, [this] { UserBitBtnClick(); });
    SetHintProvider(UserBitBtn, [this] {
        UserBitBtnMouseMove();
        return UserBitBtn->toolTip();
    });
}

int TMaterialUserFrame::StandardOf(uint8_t GradeIndex)
{
    if (GradeIndex < FirstEnGrade)
        return 0;
    return GradeIndex < UserGrade ? 1 : UserStandard;
}

void TMaterialUserFrame::FillGrades(int Standard)
{
    if (Standard == FilledStandard || Standard == UserStandard)
        return;
    const QSignalBlocker Block(MaterialComboBox);
    MaterialComboBox->clear();
    MaterialComboBox->addItems(Standard == 0 ? GradeListPN90() : GradeListEC3());
    FilledStandard = Standard;
}

void TMaterialUserFrame::SelectGrade()
{
    const QSignalBlocker Block(MaterialComboBox);
    if (Grade < FirstEnGrade)
        MaterialComboBox->setCurrentIndex(Grade);
    else if (Grade < UserGrade)
        MaterialComboBox->setCurrentIndex(Grade - FirstEnGrade);
}

void TMaterialUserFrame::CopyMaterial()
{
    GradeName = Material->GradeName;
    Grade = Material->Grade;
    Thickness = Material->Thickness;
}

void TMaterialUserFrame::ShowStrengthLabels()
{
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material))
    {
        FdStrength = PN90->Fd;
        YieldStrength = PN90->GetRe();
        TensileStrength = PN90->Rm;
        fdIndexLabel->SetCaption(Line("f{d} = %1", FdStrength));
        ReIndexLabel->SetCaption(Line("R{e} = %1", YieldStrength));
        RmIndexLabel->SetCaption(Line("R{m} = %1", TensileStrength));
    }
    else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(Material))
    {
        fdIndexLabel->hide();
        YieldStrength = EC3->Fy;
        TensileStrength = EC3->Fu;
        // Crosswise, as the programs have always shown them: fy on the R{m} row.
        RmIndexLabel->SetCaption(Line("f{y} = %1", YieldStrength));
        ReIndexLabel->SetCaption(Line("f{u} = %1", TensileStrength));
    }
}

void TMaterialUserFrame::SetMaterial(TSteelMaterial* AMaterial, bool ShowStrengths)
{
    Material = AMaterial;
    for (TIndexLabel* Label : {fdIndexLabel, ReIndexLabel, RmIndexLabel})
        Label->setVisible(ShowStrengths);
    CopyMaterial();
    const int Standard = StandardOf(Grade);
    {
        const QSignalBlocker Block(TypeMaterialComboBox);
        TypeMaterialComboBox->setCurrentIndex(Standard);
    }
    if (Standard == UserStandard)
    {
        // The list's own handler shows the button and hides the grade list.
        UserBitBtn->setVisible(true);
        MaterialComboBox->setVisible(false);
        UserBitBtn->setText(QString::fromStdString(GradeName));
    }
    else
    {
        UserBitBtn->setVisible(false);
        MaterialComboBox->setVisible(true);
        FillGrades(Standard);
    }
    SelectGrade();
    MaterialLabel->setText(LoadDialogString(39));
    DatabaseLabel->setText(LoadDialogString(162));
    ShowStrengthLabels();
}

void TMaterialUserFrame::UpdateControls()
{
    CopyMaterial();
    const int Standard = StandardOf(Grade);
    {
        const QSignalBlocker Block(TypeMaterialComboBox);
        TypeMaterialComboBox->setCurrentIndex(Standard);
    }
    const bool User = Standard == UserStandard;
    MaterialComboBox->setVisible(!User);
    UserBitBtn->setVisible(User);
    if (User)
        UserBitBtn->setText(QString::fromStdString(GradeName));
    else
    {
        FillGrades(Standard);
        SelectGrade();
    }
    ShowStrengthLabels();
}

void TMaterialUserFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    Language = NewLanguage;
    DatabaseLabel->setText(LoadDialogString(162));
    MaterialLabel->setText(LoadDialogString(39));
    const QString User = LoadDialogString(119);
    if (!User.isEmpty())
        TypeMaterialComboBox->setItemText(UserStandard, User);
}

void TMaterialUserFrame::SetFrameEnabled(bool Enabled)
{
    MaterialComboBox->setEnabled(Enabled);
    setEnabled(Enabled);
}

void TMaterialUserFrame::SetReadOnly(bool ReadOnly)
{
    FReadOnly = ReadOnly;
    constexpr const char* OwnPolicy = "VedoFocusPolicy";
    for (QWidget* Control : std::initializer_list<QWidget*>{TypeMaterialComboBox, MaterialComboBox, UserBitBtn})
    {
        if (ReadOnly && !Control->property(OwnPolicy).isValid())
            Control->setProperty(OwnPolicy, int(Control->focusPolicy()));
        Control->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly);
        const QVariant Own = Control->property(OwnPolicy);
        Control->setFocusPolicy(ReadOnly ? Qt::NoFocus : Own.isValid() ? Qt::FocusPolicy(Own.toInt()) : Qt::StrongFocus);
    }
}

void TMaterialUserFrame::MaterialComboBoxChange()
{
    const int Standard = TypeMaterialComboBox->currentIndex();
    const int Position = MaterialComboBox->currentIndex();
    if (Standard == 0 && Position >= 0)
        Material->SetGrade(static_cast<uint8_t>(Position));
    else if (Standard == 1 && Position >= 0)
        Material->SetGrade(static_cast<uint8_t>(Position + FirstEnGrade));
    else if (Standard == UserStandard)
        Material->SetGrade(UserGrade);
    CopyMaterial();
    ShowStrengthLabels();
    if (ChangeNotification)
        ChangeNotification();
}

void TMaterialUserFrame::TypeMaterialComboBoxChange()
{
    const int Standard = TypeMaterialComboBox->currentIndex();
    const bool User = Standard == UserStandard;
    UserBitBtn->setVisible(User);
    MaterialComboBox->setVisible(!User);
    if (Standard == 0 || Standard == 1)
    {
        FillGrades(Standard);
        {
            const QSignalBlocker Block(MaterialComboBox);
            MaterialComboBox->setCurrentIndex(0);
        }
        MaterialComboBoxChange();
    }
    else if (User)
    {
        Material->SetGrade(UserGrade);
        Grade = UserGrade;
        UserBitBtn->setText(QString::fromStdString(Material->GradeName));
    }
    if (ChangeNotification)
        ChangeNotification();
}

void TMaterialUserFrame::UserBitBtnMouseMove()
{
    QString Hint = QString::fromStdString(GradeName);
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material))
        Hint += "\n" + Line("fd = %1", PN90->Fd) + "\n" + Line("Re = %1", PN90->GetRe()) + "\n" +
                Line("Rm = %1", PN90->Rm);
    else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(Material))
        Hint += "\n" + Line("fy = %1", EC3->Fy) + "\n" + Line("fu = %1", EC3->Fu);
    UserBitBtn->setToolTip(Hint);
}

} // namespace ui

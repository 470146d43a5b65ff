#include "BoltsWeldsFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>
#include <stdexcept>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "Connection.h"
#include "DiameterClassBoltFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HintWindow.h"
#include "HoleTypesForm.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Numbers.h"
#include "Services.h"
#include "SurfacesForm.h"
#include "Unit.h"
#include "Weld.h"

namespace ui {

namespace {

constexpr uint16_t SlipGlyph = 947;
constexpr uint16_t HoleGlyph = 946;

// A length with its unit ("30.00[mm]"); empty while no units exist.
std::string LengthText(double Value)
{
    return Units ? Units->FormatWithUnit(qLength, Value) : std::string();
}

QString Length(double Value)
{
    return QString::fromStdString(LengthText(Value));
}

QString Hint(const char* Pattern, double Value)
{
    return QString::fromStdString(Format(Pattern, LengthText(Value)));
}

TNumEdit* MakeEdit(QWidget* Parent, TNumType Type, const char* FieldName, bool PositiveOnly)
{
    auto* Edit = new TNumEdit(Parent);
    Edit->NumType = Type;
    Edit->SetFieldName(QString::fromUtf8(FieldName));
    Edit->SetPositiveOnly(PositiveOnly);
    return Edit;
}

TIndexLabel* MakeLabel(QWidget* Parent, const char* Caption)
{
    auto* Label = new TIndexLabel(Parent);
    Label->SetCaption(QString::fromUtf8(Caption));
    return Label;
}

} // namespace

TBoltsWeldsFrame::TBoltsWeldsFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);

    BeamToElementGroupBox = new QGroupBox(QString::fromUtf8("Połączenie z elementem"), this);
    auto* Kinds = new QVBoxLayout(BeamToElementGroupBox);
    BoltedRadioButton = new QRadioButton(QString::fromUtf8("Połączenie śrubowe"), BeamToElementGroupBox);
    WeldedRadioButton = new QRadioButton(QString::fromUtf8("Połączenie spawane"), BeamToElementGroupBox);
    BoltedRadioButton->setChecked(true);
    Kinds->addWidget(BoltedRadioButton);
    Kinds->addWidget(WeldedRadioButton);
    Main->addWidget(BeamToElementGroupBox);

    // --- the bolt group ---
    BoltsPanel = new QWidget(this);
    auto* Bolts = new QGridLayout(BoltsPanel);
    DiameterClassBoltFrame = new TDiameterClassBoltFrame(BoltsPanel);
    Bolts->addWidget(DiameterClassBoltFrame, 0, 0, 1, 4);

    FrictionCoeffLabel = new QLabel(QString::fromUtf8("Współczynnik tarcia"), BoltsPanel);
    MikroBitBtn = new QPushButton(BoltsPanel);
    CoeffLabel = new QLabel(QString::fromUtf8("Współczynnik rodzaju otworu"), BoltsPanel);
    CoeffsBitBtn = new QPushButton(BoltsPanel);
    for (QWidget* W : {static_cast<QWidget*>(FrictionCoeffLabel), static_cast<QWidget*>(MikroBitBtn),
                       static_cast<QWidget*>(CoeffLabel), static_cast<QWidget*>(CoeffsBitBtn)})
        W->hide();
    Bolts->addWidget(FrictionCoeffLabel, 1, 0, 1, 3);
    Bolts->addWidget(MikroBitBtn, 1, 3);
    Bolts->addWidget(CoeffLabel, 2, 0, 1, 3);
    Bolts->addWidget(CoeffsBitBtn, 2, 3);

    RowsNumberLabel = new QLabel(QString::fromUtf8("Liczba rzędów"), BoltsPanel);
    RowsIndexLabel = MakeLabel(BoltsPanel, "w =");
    RowsNumEdit = MakeEdit(BoltsPanel, ntNatural, "w", true);
    ColumnsNumberLabel = new QLabel(QStringLiteral("Liczba kolumn"), BoltsPanel);
    ColsIndexLabel = MakeLabel(BoltsPanel, "k =");
    ColsNumEdit = MakeEdit(BoltsPanel, ntNatural, "k", true);
    Bolts->addWidget(RowsNumberLabel, 3, 0, 1, 2);
    Bolts->addWidget(RowsIndexLabel, 3, 2);
    Bolts->addWidget(RowsNumEdit, 3, 3);
    Bolts->addWidget(ColumnsNumberLabel, 4, 0, 1, 2);
    Bolts->addWidget(ColsIndexLabel, 4, 2);
    Bolts->addWidget(ColsNumEdit, 4, 3);

    BoltsImage = new QLabel(BoltsPanel);
    Bolts->addWidget(BoltsImage, 5, 0, 4, 2);
    // Spacings and distances may be small (the detailing checks report them), never negative.
    aLabel = MakeLabel(BoltsPanel, "a =");
    aNumEdit = MakeEdit(BoltsPanel, ntRealMoreThanZero, "a", false);
    aNumEdit->setEnabled(false); // the centring switch starts on
    a1IndexLabel = MakeLabel(BoltsPanel, "a{1} =");
    a1NumEdit = MakeEdit(BoltsPanel, ntRealMoreThanZero, "a1", false);
    a2IndexLabel = MakeLabel(BoltsPanel, "a{2} =");
    a2NumEdit = MakeEdit(BoltsPanel, ntRealMoreThanZero, "a2", false);
    a3IndexLabel = MakeLabel(BoltsPanel, "a{3} =");
    a3NumEdit = MakeEdit(BoltsPanel, ntRealMoreThanZero, "a3", false);
    a3IndexLabel->hide();
    a3NumEdit->hide();
    int Row = 5;
    for (auto [Label, Edit] : {std::pair{a1IndexLabel, a1NumEdit}, std::pair{aLabel, aNumEdit},
                               std::pair{a2IndexLabel, a2NumEdit}, std::pair{a3IndexLabel, a3NumEdit}})
    {
        Bolts->addWidget(Label, Row, 2);
        Bolts->addWidget(Edit, Row, 3);
        ++Row;
    }
    IsEqualSpacingVCheckBox = new QCheckBox(QString::fromUtf8("Rozstaw równomierny"), BoltsPanel);
    IsEqualSpacingVCheckBox->setChecked(true);
    IsFullPinnedCheckBox = new QCheckBox(QString::fromUtf8("Przegub pełny"), BoltsPanel);
    Bolts->addWidget(IsEqualSpacingVCheckBox, Row++, 0, 1, 4);
    Bolts->addWidget(IsFullPinnedCheckBox, Row++, 0, 1, 4);

    // Kept for the pattern and the centring of the spacing a, hidden in this system.
    ArrayRadioGroup = new QGroupBox(BoltsPanel);
    auto* Arrays = new QHBoxLayout(ArrayRadioGroup);
    ArrayRectangularRadioButton = new QRadioButton(QStringLiteral("Prostokatny"), ArrayRadioGroup);
    ArrayStaggeredRadioButton = new QRadioButton(QStringLiteral("Przestawiony"), ArrayRadioGroup);
    ArrayRectangularRadioButton->setChecked(true);
    Arrays->addWidget(ArrayRectangularRadioButton);
    Arrays->addWidget(ArrayStaggeredRadioButton);
    ArrayRadioGroup->hide();
    CentralCheckBox = new QCheckBox(BoltsPanel);
    CentralCheckBox->hide();
    Main->addWidget(BoltsPanel);

    // --- the weld ---
    WeldsPanel = new QWidget(this);
    auto* Welds = new QGridLayout(WeldsPanel);
    ThickLabel = new QLabel(QString::fromUtf8("Grubość spoiny"), WeldsPanel);
    aIndexLabel = MakeLabel(WeldsPanel, "a{c} =");
    aWeldsNumEdit = MakeEdit(WeldsPanel, ntRealMoreThanZero, "a", true);
    WeldsImage = new QLabel(WeldsPanel);
    Welds->addWidget(ThickLabel, 0, 0);
    Welds->addWidget(aIndexLabel, 0, 1);
    Welds->addWidget(aWeldsNumEdit, 0, 2);
    Welds->addWidget(WeldsImage, 1, 0, 1, 3);
    WeldsPanel->hide();
    Main->addWidget(WeldsPanel);
    Main->addStretch();

    // Field exits are the numeric edits' guarded exits.
    aNumEdit->OnExit = [this] { aNumEditExit(); };
    a1NumEdit->OnExit = [this] { a1NumEditExit(); };
    a2NumEdit->OnExit = [this] { a2NumEditExit(); };
    a3NumEdit->OnExit = [this] { a3NumEditExit(); };
    RowsNumEdit->OnExit = [this] { RowsNumEditExit(); };
    ColsNumEdit->OnExit = [this] { ColsNumEditExit(); };
    aWeldsNumEdit->OnExit = [this] { aWeldsNumEditExit(); };

    // Checking a switch from code runs its handler as a click does; radios act on checked.
    connect(BoltedRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { SetJointKind(0); });
    });
    connect(WeldedRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { SetJointKind(1); });
    });
    connect(IsEqualSpacingVCheckBox, &QCheckBox::toggled, this,
            [this] { Guarded(this, [this] { IsEqualSpacingVCheckBoxClick(); }); });
    connect(IsFullPinnedCheckBox, &QCheckBox::toggled, this,
            [this] { Guarded(this, [this] { IsFullPinnedCheckBoxClick(); }); });
    connect(ArrayStaggeredRadioButton, &QRadioButton::toggled, this,
            [this] { Guarded(this, [this] { ArrayRadioGroupClick(); }); });
    connect(CentralCheckBox, &QCheckBox::toggled, this,
            [this] { Guarded(this, [this] { CentralCheckBoxClick(); }); });
    connect(MikroBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { MikroBitBtnClick(); }); });
    connect(CoeffsBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CoeffsBitBtnClick(); }); });

    // The hints are computed when asked for, from the values bound now.
    SetHintProvider(a1NumEdit, [this] { return a1Hint(); });
    SetHintProvider(aNumEdit, [this] { return aHint(); });
    SetHintProvider(a2NumEdit, [this] { return a2Hint(); });
    SetHintProvider(a3NumEdit, [this] { return a3Hint(); });
    SetHintProvider(aWeldsNumEdit, [this] { return aWeldsHint(); });
}

void TBoltsWeldsFrame::BindJoint(uint8_t* AJointKind, TBoltsGroup* AGroup, TFilletWeld* AWeld,
                                 double* ASpanLength, double* ASpare, double* AThickB, double* AThickA,
                                 uint16_t APicturePN90, uint16_t APictureWelds, uint16_t APictureEC3,
                                 uint16_t AReserved)
{
    JointKind = AJointKind;
    Group = AGroup;
    Weld = AWeld;
    SpanLength = ASpanLength;
    Spare = ASpare;
    ThickB = AThickB;
    ThickA = AThickA;
    PicturePN90 = APicturePN90;
    PictureWelds = APictureWelds;
    PictureEC3 = APictureEC3;
    Reserved = AReserved;
    if (BitmapLib)
    {
        ShowBoltsPicture();
        ShowWeldsPicture();
    }
    DiameterClassBoltFrame->SetBolt(Group ? Group->Bolt.get() : nullptr);
    for (auto [Button, Id] : {std::pair{MikroBitBtn, SlipGlyph}, std::pair{CoeffsBitBtn, HoleGlyph}})
    {
        const QPixmap Glyph = LoadBitmap(BitmapLib.get(), Id);
        if (!Glyph.isNull())
        {
            Button->setIcon(QIcon(Glyph));
            Button->setIconSize(Glyph.size());
        }
    }
}

void TBoltsWeldsFrame::ShowBoltsPicture()
{
    const uint16_t Id = Code == 0 ? PicturePN90 : PictureEC3;
    FBoltsImageId = Id;
    BoltsImage->setPixmap(LoadBitmap(BitmapLib.get(), Id));
}

void TBoltsWeldsFrame::ShowWeldsPicture()
{
    FWeldsImageId = PictureWelds;
    WeldsImage->setPixmap(LoadBitmap(BitmapLib.get(), PictureWelds));
}

void TBoltsWeldsFrame::ShowCoefficients()
{
    const TBolt* Bolt = Group ? Group->Bolt.get() : nullptr;
    if (Bolt && Bolt->SlipCoeff)
        MikroBitBtn->setText(QString::fromStdString(FloatToStr(Bolt->SlipCoeff->Value)));
    if (Bolt && Bolt->HoleCoeff)
        CoeffsBitBtn->setText(QString::fromStdString(FloatToStr(Bolt->HoleCoeff->Value)));
}

void TBoltsWeldsFrame::ShowBoltsGroup()
{
    if (Group)
    {
        RowsNumEdit->SetValueInteger(Group->Rows);
        ColsNumEdit->SetValueInteger(Group->Cols);
        aLabel->setVisible(Group->Rows > 1);
        aNumEdit->setVisible(Group->Rows > 1);
        a3IndexLabel->setVisible(Group->Cols > 1);
        a3NumEdit->setVisible(Group->Cols > 1);
        aNumEdit->SetValueDouble(Group->RowSpacing);
        a1NumEdit->SetValueDouble(Group->EndDistance);
        a3NumEdit->SetValueDouble(Group->ColumnSpacing);
        a2NumEdit->SetValueDouble(Group->EdgeDistance);
        IsFullPinnedCheckBox->setChecked(Group->IsFullPinned);
        ShowCoefficients();
        if (!HideVerticalCentring)
        {
            IsEqualSpacingVCheckBox->setVisible(Group->Rows > 1);
            IsEqualSpacingVCheckBox->setChecked(Group->IsEqualSpacingV);
        }
    }
    if (Weld)
        aWeldsNumEdit->SetValueDouble(Weld->Throat);
    if (JointKind)
        (*JointKind == 0 ? BoltedRadioButton : WeldedRadioButton)->setChecked(true);
    DiameterClassBoltFrame->UpdateControls();
}

void TBoltsWeldsFrame::SetJointKind(uint8_t Kind)
{
    if (Kind == FJointKind)
        return;
    FJointKind = Kind;
    if (JointKind)
        *JointKind = Kind;
    // Set from code, the radio follows (its handler then finds the kind unchanged).
    (Kind == 0 ? BoltedRadioButton : WeldedRadioButton)->setChecked(true);
    if (Kind == 0)
    {
        BoltsPanel->show();
        WeldsPanel->hide();
        if (BitmapLib)
            ShowBoltsPicture();
    }
    else
    {
        WeldsPanel->show();
        BoltsPanel->hide();
    }
}

void TBoltsWeldsFrame::SetCode(uint8_t ACode)
{
    if (ACode == Code)
        return;
    Code = ACode;
    const bool EN = Code != 0;
    aLabel->SetCaption(EN ? "p{1} =" : "a =");
    a1IndexLabel->SetCaption(EN ? "e{1} =" : "a{1} =");
    a2IndexLabel->SetCaption(EN ? "e{2} =" : "a{2} =");
    a3IndexLabel->SetCaption(EN ? "p{2} =" : "a{3} =");
    ShowBoltsPicture();
}

void TBoltsWeldsFrame::SetCategory(uint8_t ACategory)
{
    if (ACategory == Category)
        return;
    Category = ACategory;
    // Only the slip-resistant and preloaded categories need the coefficients.
    const bool Shown = Category != 0 && Category != 3;
    for (QWidget* W : {static_cast<QWidget*>(MikroBitBtn), static_cast<QWidget*>(FrictionCoeffLabel),
                       static_cast<QWidget*>(CoeffsBitBtn), static_cast<QWidget*>(CoeffLabel)})
        W->setVisible(Shown);
}

void TBoltsWeldsFrame::SetPicturePN90(uint16_t Id)
{
    if (Id == PicturePN90)
        return;
    PicturePN90 = Id;
    if (Code == 0)
        ShowBoltsPicture();
}

void TBoltsWeldsFrame::SetPictureEC3(uint16_t Id)
{
    if (Id == PictureEC3)
        return;
    PictureEC3 = Id;
    if (Code == 1)
        ShowBoltsPicture();
}

void TBoltsWeldsFrame::SetPictureWelds(uint16_t Id)
{
    if (Id == PictureWelds)
        return;
    PictureWelds = Id;
    ShowWeldsPicture();
}

void TBoltsWeldsFrame::SetGroupCaption(uint16_t Id)
{
    GroupCaptionId = Id;
    BeamToElementGroupBox->setTitle(LoadDialogString(Id));
}

void TBoltsWeldsFrame::ApplyLanguage(int NewLanguage)
{
    // The first call always captions: the frame starts in Polish with no strings loaded.
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    Language = NewLanguage;
    RowsNumberLabel->setText(LoadDialogString(23));
    ColumnsNumberLabel->setText(LoadDialogString(24));
    BeamToElementGroupBox->setTitle(LoadDialogString(GroupCaptionId));
    BoltedRadioButton->setText(LoadDialogString(20));
    WeldedRadioButton->setText(LoadDialogString(21));
    DiameterClassBoltFrame->ApplyLanguage(NewLanguage);
    ThickLabel->setText(LoadDialogString(164));
    FrictionCoeffLabel->setText(LoadDialogString(185));
    CoeffLabel->setText(LoadDialogString(184));
    IsEqualSpacingVCheckBox->setText(LoadDialogString(9342));
    IsFullPinnedCheckBox->setText(LoadDialogString(9343));
}

void TBoltsWeldsFrame::SetSkinStyle(int Style)
{
    TVedoFrame::SetSkinStyle(Style);
}

void TBoltsWeldsFrame::UpdateEqualSpacing()
{
    // With one row there is nothing to space (and the division has no value): RowSpacing,
    // which the project file keeps, stays as it is.
    if (!Group || !SpanLength || !Group->IsEqualSpacingV || Group->Rows < 2)
        return;
    Group->RowSpacing = (*SpanLength - 2 * Group->EndDistance) / (double(Group->Rows) - 1);
    aNumEdit->SetValueDouble(Group->RowSpacing);
}

void TBoltsWeldsFrame::aNumEditExit()
{
    const double Value = aNumEdit->GetValueDouble();
    if (Group)
        Group->RowSpacing = Value;
}

void TBoltsWeldsFrame::a1NumEditExit()
{
    const double Value = a1NumEdit->GetValueDouble();
    if (!Group)
        return;
    Group->EndDistance = Value;
    UpdateEqualSpacing();
}

void TBoltsWeldsFrame::a2NumEditExit()
{
    const double Value = a2NumEdit->GetValueDouble();
    if (Group)
        Group->EdgeDistance = Value;
}

void TBoltsWeldsFrame::a3NumEditExit()
{
    const double Value = a3NumEdit->GetValueDouble();
    if (Group)
        Group->ColumnSpacing = Value;
}

namespace {

// A count of rows or columns: above zero (the edit refuses 0 itself) and within a Word.
uint16_t CountOf(const TNumEdit& Edit, const char* Name)
{
    const int Value = Edit.GetValueInteger();
    if (Value > std::numeric_limits<uint16_t>::max())
        throw std::invalid_argument(Format("%s > %d", std::string(Name),
                                           int(std::numeric_limits<uint16_t>::max())));
    return uint16_t(Value);
}

} // namespace

void TBoltsWeldsFrame::RowsNumEditExit()
{
    const uint16_t Rows = CountOf(*RowsNumEdit, "w");
    if (!Group)
        return;
    Group->SetRows(Rows);
    aNumEdit->setVisible(Rows > 1);
    aLabel->setVisible(Rows > 1);
    if (HideVerticalCentring)
        return;
    // One row has no spacing to centre: the switch goes off (its handler runs) and away.
    if (Rows == 1 && IsEqualSpacingVCheckBox->isChecked())
        IsEqualSpacingVCheckBox->setChecked(false);
    IsEqualSpacingVCheckBox->setVisible(Rows > 1);
    UpdateEqualSpacing();
}

void TBoltsWeldsFrame::ColsNumEditExit()
{
    const uint16_t Cols = CountOf(*ColsNumEdit, "k");
    if (!Group)
        return;
    Group->SetCols(Cols);
    a3NumEdit->setVisible(Cols > 1);
    a3IndexLabel->setVisible(Cols > 1);
}

void TBoltsWeldsFrame::aWeldsNumEditExit()
{
    const double Value = aWeldsNumEdit->GetValueDouble();
    if (Weld)
        Weld->Throat = Value;
}

void TBoltsWeldsFrame::IsFullPinnedCheckBoxClick()
{
    if (Group)
        Group->IsFullPinned = IsFullPinnedCheckBox->isChecked();
}

void TBoltsWeldsFrame::IsEqualSpacingVCheckBoxClick()
{
    if (!Group)
        return;
    Group->IsEqualSpacingV = IsEqualSpacingVCheckBox->isChecked();
    aNumEdit->setEnabled(!Group->IsEqualSpacingV);
    UpdateEqualSpacing();
}

void TBoltsWeldsFrame::ArrayRadioGroupClick()
{
    if (Group)
        Group->ArrayKind = ArrayStaggeredRadioButton->isChecked() ? 1 : 0;
}

void TBoltsWeldsFrame::CentralCheckBoxClick()
{
    aNumEdit->setEnabled(!CentralCheckBox->isChecked());
}

void TBoltsWeldsFrame::MikroBitBtnClick()
{
    TBolt* Bolt = Group ? Group->Bolt.get() : nullptr;
    if (!Bolt || !Bolt->SlipCoeff)
        return;
    TSurfacesForm Form(this);
    Form.ApplyLanguage(Language);
    Form.SetSlipCoeff(*Bolt->SlipCoeff);
    Form.SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return;
    Form.StoreInto(*Bolt->SlipCoeff);
    ShowCoefficients();
}

void TBoltsWeldsFrame::CoeffsBitBtnClick()
{
    TBolt* Bolt = Group ? Group->Bolt.get() : nullptr;
    if (!Bolt || !Bolt->HoleCoeff)
        return;
    THoleTypesForm Form(this);
    Form.ApplyLanguage(Language);
    Form.SetHoleCoeff(*Bolt->HoleCoeff);
    Form.SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return;
    Form.StoreInto(*Bolt->HoleCoeff);
    ShowCoefficients();
}

double TBoltsWeldsFrame::BoltDiameter() const
{
    return Group && Group->Bolt ? Group->Bolt->Diameter : 0;
}

double TBoltsWeldsFrame::HoleDiameter() const
{
    return Group && Group->Bolt ? Group->Bolt->HoleDiameter() : 0;
}

// PN-90 measures the spacings in bolt diameters, EN 1993-1-8 in hole diameters (2.2 for p2
// as well: the detailing checks use it).
QString TBoltsWeldsFrame::a1Hint() const
{
    if (!Group || !Group->Bolt)
        return {};
    return Code == 0 ? Hint("a1 > 1.5*d = %s", 1.5 * BoltDiameter()) : Hint("e1 > 1.2*d0 = %s", 1.2 * HoleDiameter());
}

QString TBoltsWeldsFrame::aHint() const
{
    if (!Group || !Group->Bolt)
        return {};
    return Code == 0 ? Hint("a > 2.5*d = %s", 2.5 * BoltDiameter()) : Hint("p1 > 2.2*d0 = %s", 2.2 * HoleDiameter());
}

QString TBoltsWeldsFrame::a2Hint() const
{
    if (!Group || !Group->Bolt)
        return {};
    return Code == 0 ? Hint("a2 > 1.5*d = %s", 1.5 * BoltDiameter()) : Hint("e2 > 1.2*d0 = %s", 1.2 * HoleDiameter());
}

QString TBoltsWeldsFrame::a3Hint() const
{
    if (!Group || !Group->Bolt)
        return {};
    return Code == 0 ? Hint("a3 > 2.5*d = %s", 2.5 * BoltDiameter()) : Hint("p2 > 2.4*d0 = %s", 2.4 * HoleDiameter());
}

QString TBoltsWeldsFrame::aWeldsHint() const
{
    if (Code != 0)
        return QStringLiteral("3[mm] < a");
    if (!ThickA || !ThickB)
        return {};
    // The same bounds as the throat check of the connection.
    const TWeldThroatLimits Limits = WeldThroatLimits(*ThickA, *ThickB);
    return QStringLiteral("min(0.2*tmax; 10[mm]) <= a <= min(0.7*tmin; 16[mm]): %1 <= a <= %2")
        .arg(Length(Limits.aMin), Length(Limits.aMax));
}

} // namespace ui

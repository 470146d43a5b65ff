#include "LumavetPages.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BoltsGroup.h"
#include "Connection.h"
#include "DiameterClassBoltFrame.h"
#include "FrameControls.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HoleTypesForm.h"
#include "IndexLabel.h"
#include "LumavetColumn.h"
#include "NumEdit.h"
#include "Services.h"
#include "SurfacesForm.h"
#include "Unit.h"

namespace lumavet {

namespace {

// The dialog strings of the bolts page's group and equal-spacing box, and of the welds page's
// group and flange-weld box.
constexpr uint16_t BoltParametersText = 9899;
constexpr uint16_t EqualSpacingsText = 9906;
constexpr uint16_t WeldParametersText = 9735;
constexpr uint16_t FlangeWeldsText = 9736;

// The page fields refuse 0 and less, as the plate page's do.
ui::TNumEdit* MakeEdit(QWidget* Parent, ui::TNumType Type, const char* FieldName, double Start)
{
    return halvuno::MakeNumEdit(Parent, Type, FieldName, true, Start);
}

using halvuno::MakeIndexLabel;

QString Length(double Value)
{
    return Units ? QString::fromStdString(Units->FormatWithUnit(1, Value)) : QString::number(Value);
}

// The tooltip text is asked for only when it is about to show.
class THintFilter : public QObject
{
public:
    THintFilter(QObject* Parent, std::function<QString()> ASource) : QObject(Parent), Source(std::move(ASource)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::ToolTip)
            if (auto* Widget = qobject_cast<QWidget*>(Watched)) {
                QString Text;
                if (ui::Guarded(Widget, [&] { Text = Source(); }))
                    Widget->setToolTip(Text);
            }
        return false;
    }

private:
    std::function<QString()> Source;
};

} // namespace

double EqualPitch(double Hp, double A1, int Rows, double Current)
{
    if (Rows < 2)
        return Current;
    return (Hp - 2 * A1) / (Rows - 1);
}

void InstallHint(QWidget* Widget, std::function<QString()> Source)
{
    Widget->installEventFilter(new THintFilter(Widget, std::move(Source)));
}

// ---- TBoltsFrame ------------------------------------------------------------------------------

TBoltsFrame::TBoltsFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    setObjectName("BoltsFrame");
    auto* Main = new QGridLayout(this);
    ParametersBoltsGroupBox = new QGroupBox(QString::fromUtf8("Parametry śrub [mm]"), this);
    Main->addWidget(ParametersBoltsGroupBox, 0, 0);
    BoltsImage = new QLabel(this);
    Main->addWidget(BoltsImage, 0, 1);
    auto* Grid = new QGridLayout(ParametersBoltsGroupBox);
    DiameterClassBoltFrame = new ui::TDiameterClassBoltFrame(ParametersBoltsGroupBox);
    Grid->addWidget(DiameterClassBoltFrame, 0, 0, 1, 3);
    RowsLabel = new QLabel(QString::fromUtf8("Liczba wierszy"), ParametersBoltsGroupBox);
    wIndexLabel = MakeIndexLabel(ParametersBoltsGroupBox, "w = ");
    wNumEdit = MakeEdit(ParametersBoltsGroupBox, ui::ntNatural, "w", 2);
    w1IndexLabel = MakeIndexLabel(ParametersBoltsGroupBox, "w{1} =");
    w1NumEdit = MakeEdit(ParametersBoltsGroupBox, ui::ntRealMoreThanZero, "w1", 60);
    a1IndexLabel = MakeIndexLabel(ParametersBoltsGroupBox, "a{1} =");
    a1NumEdit = MakeEdit(ParametersBoltsGroupBox, ui::ntRealMoreThanZero, "a1", 35);
    aIndexLabel = MakeIndexLabel(ParametersBoltsGroupBox, "a =");
    aNumEdit = MakeEdit(ParametersBoltsGroupBox, ui::ntRealMoreThanZero, "a", 72);
    aNumEdit->setEnabled(false);
    IsEqualSpacingCheckBox = new QCheckBox(QString::fromUtf8("Równe rozstawy"), ParametersBoltsGroupBox);
    IsEqualSpacingCheckBox->setChecked(true);
    FrictionCoeffLabel = new QLabel(QString::fromUtf8("Współczynnik tarcia"), ParametersBoltsGroupBox);
    MikroBitBtn = new QPushButton(QStringLiteral("1"), ParametersBoltsGroupBox);
    CoeffLabel = new QLabel(QString::fromUtf8("Współczynnik"), ParametersBoltsGroupBox);
    CoeffsBitBtn = new QPushButton(QStringLiteral("1"), ParametersBoltsGroupBox);
    for (QWidget* W : {static_cast<QWidget*>(FrictionCoeffLabel), static_cast<QWidget*>(MikroBitBtn),
                       static_cast<QWidget*>(CoeffLabel), static_cast<QWidget*>(CoeffsBitBtn)})
        W->hide();
    Grid->addWidget(RowsLabel, 1, 0);
    Grid->addWidget(wIndexLabel, 1, 1);
    Grid->addWidget(wNumEdit, 1, 2);
    Grid->addWidget(w1IndexLabel, 2, 1);
    Grid->addWidget(w1NumEdit, 2, 2);
    Grid->addWidget(a1IndexLabel, 3, 1);
    Grid->addWidget(a1NumEdit, 3, 2);
    Grid->addWidget(aIndexLabel, 4, 1);
    Grid->addWidget(aNumEdit, 4, 2);
    Grid->addWidget(IsEqualSpacingCheckBox, 5, 0, 1, 3);
    Grid->addWidget(FrictionCoeffLabel, 6, 0, 1, 2);
    Grid->addWidget(MikroBitBtn, 6, 2);
    Grid->addWidget(CoeffLabel, 7, 0, 1, 2);
    Grid->addWidget(CoeffsBitBtn, 7, 2);

    wNumEdit->OnExit = [this] { wNumEditExit(); };
    w1NumEdit->OnExit = [this] { w1NumEditExit(); };
    a1NumEdit->OnExit = [this] { a1NumEditExit(); };
    aNumEdit->OnExit = [this] { aNumEditExit(); };
    connect(IsEqualSpacingCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { IsEqualSpacingCheckBoxClick(); }); });
    connect(MikroBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { MikroBitBtnClick(); }); });
    connect(CoeffsBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { CoeffsBitBtnClick(); }); });
    InstallHint(aNumEdit, [this] { return aHint(); });
    InstallHint(a1NumEdit, [this] { return a1Hint(); });
    InstallHint(w1NumEdit, [this] { return w1Hint(); });
}

void TBoltsFrame::SetBoltsGroup(uint8_t* AFamily, TBoltsGroup* AGroup, double* APlateHeight)
{
    Family = AFamily;
    Group = AGroup;
    PlateHeight = APlateHeight;
    DiameterClassBoltFrame->SetBolt(Group ? Group->Bolt.get() : nullptr);
    SetPicture(Code == 1 ? 1752 : 1751);
    UpdateBoltsPicture();
    MikroBitBtn->setIcon(ui::LoadBitmap(BitmapLib.get(), 947));
    CoeffsBitBtn->setIcon(ui::LoadBitmap(BitmapLib.get(), 946));
}

void TBoltsFrame::SetPicture(uint16_t Id)
{
    FPictureId = Id;
    BoltsImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TBoltsFrame::ShowCoefficients()
{
    if (!Group || !Group->Bolt)
        return;
    if (Group->Bolt->SlipCoeff)
        MikroBitBtn->setText(QString::number(Group->Bolt->SlipCoeff->Value));
    if (Group->Bolt->HoleCoeff)
        CoeffsBitBtn->setText(QString::number(Group->Bolt->HoleCoeff->Value));
}

void TBoltsFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Group)
        return;
    DiameterClassBoltFrame->UpdateControls();
    wNumEdit->SetValue(Group->Rows);
    w1NumEdit->SetValue(Group->ColumnSpacing);
    a1NumEdit->SetValue(Group->EndDistance);
    aNumEdit->SetValue(Group->RowSpacing);
    ShowCoefficients();
    const QSignalBlocker Block(IsEqualSpacingCheckBox);
    IsEqualSpacingCheckBox->setChecked(Group->IsEqualSpacingV);
    aNumEdit->setEnabled(!Group->IsEqualSpacingV);
}

void TBoltsFrame::SetCode(uint8_t ACode)
{
    if (Coded && ACode == Code)
        return;
    Coded = true;
    ui::TElementConnectionFrame::SetCode(ACode);
    Code = ACode;
    DiameterClassBoltFrame->FillClassList(ACode == 1 ? 1 : 0);
    if (ACode == 1) {
        aIndexLabel->SetCaption(QStringLiteral("p{1} ="));
        a1IndexLabel->SetCaption(QStringLiteral("e{1} ="));
    } else {
        aIndexLabel->SetCaption(QStringLiteral("a ="));
        a1IndexLabel->SetCaption(QStringLiteral("a{1} ="));
    }
    SetPicture(ACode == 1 ? 1752 : 1751);
    UpdateBoltsPicture();
}

void TBoltsFrame::SetCategory(uint8_t ACategory)
{
    if (Categorised && ACategory == Category)
        return;
    Categorised = true;
    ui::TElementConnectionFrame::SetCategory(ACategory);
    Category = ACategory;
    const bool Slip = ACategory != 0 && ACategory != 3;
    for (QWidget* W : {static_cast<QWidget*>(FrictionCoeffLabel), static_cast<QWidget*>(MikroBitBtn),
                       static_cast<QWidget*>(CoeffLabel), static_cast<QWidget*>(CoeffsBitBtn)})
        W->setVisible(Slip);
}

void TBoltsFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    // A frame made before the dialog strings are loaded (the main window makes its frame
    // first) takes its captions at the first call that finds them.
    Captioned = ui::DialogLibrary != nullptr;
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    ParametersBoltsGroupBox->setTitle(ui::LoadDialogString(BoltParametersText));
    RowsLabel->setText(ui::LoadDialogString(23));
    IsEqualSpacingCheckBox->setText(ui::LoadDialogString(EqualSpacingsText));
    DiameterClassBoltFrame->ApplyLanguage(NewLanguage);
    FrictionCoeffLabel->setText(ui::LoadDialogString(185));
    CoeffLabel->setText(ui::LoadDialogString(184));
}

void TBoltsFrame::UpdateBoltsPicture()
{
    if (!Family)
        return;
    // The picture names the distances as the labels do, so it follows the code as well.
    if (*Family == sfIH)
        SetPicture(Code == 1 ? 1752 : 1751);
    else if (*Family == sfT)
        SetPicture(Code == 1 ? 1754 : 1753);
}

void TBoltsFrame::ApplyEqualSpacing()
{
    if (!Group || !PlateHeight || !Group->IsEqualSpacingV)
        return;
    Group->RowSpacing = EqualPitch(*PlateHeight, Group->EndDistance, Group->Rows, Group->RowSpacing);
    aNumEdit->SetValue(Group->RowSpacing);
}

void TBoltsFrame::wNumEditExit()
{
    const int Rows = wNumEdit->GetValueInteger();
    // The field refuses 0 and less itself; a group holds at most 65535 rows.
    if (Rows < 1 || Rows > 65535)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(9870));
    if (!Group)
        return;
    Group->SetRows(static_cast<uint16_t>(Rows));
    ApplyEqualSpacing();
}

void TBoltsFrame::w1NumEditExit()
{
    const double Value = w1NumEdit->GetValue();
    if (Group)
        Group->ColumnSpacing = Value;
}

void TBoltsFrame::a1NumEditExit()
{
    const double Value = a1NumEdit->GetValue();
    if (!Group)
        return;
    Group->EndDistance = Value;
    ApplyEqualSpacing();
}

void TBoltsFrame::aNumEditExit()
{
    const double Value = aNumEdit->GetValue();
    if (Group)
        Group->RowSpacing = Value;
}

void TBoltsFrame::IsEqualSpacingCheckBoxClick()
{
    if (!Group)
        return;
    Group->IsEqualSpacingV = IsEqualSpacingCheckBox->isChecked();
    aNumEdit->setEnabled(!Group->IsEqualSpacingV);
    ApplyEqualSpacing();
}

void TBoltsFrame::MikroBitBtnClick()
{
    if (!Group || !Group->Bolt || !Group->Bolt->SlipCoeff)
        return;
    TBoltCoeff& Coeff = *Group->Bolt->SlipCoeff;
    ui::TSurfacesForm Form(this);
    Form.SetSkinStyle(SkinStyle);
    Form.SetSlipCoeff(Coeff);
    if (ui::CurrentServices().Exec(Form) != QDialog::Accepted)
        return;
    Form.StoreInto(Coeff);
    MikroBitBtn->setText(QString::number(Coeff.Value));
}

void TBoltsFrame::CoeffsBitBtnClick()
{
    if (!Group || !Group->Bolt || !Group->Bolt->HoleCoeff)
        return;
    TBoltCoeff& Coeff = *Group->Bolt->HoleCoeff;
    ui::THoleTypesForm Form(this);
    Form.SetSkinStyle(SkinStyle);
    Form.SetHoleCoeff(Coeff);
    if (ui::CurrentServices().Exec(Form) != QDialog::Accepted)
        return;
    Form.StoreInto(Coeff);
    CoeffsBitBtn->setText(QString::number(Coeff.Value));
}

QString TBoltsFrame::aHint() const
{
    if (!Group || !Group->Bolt)
        return QString();
    if (Code == 1)
        return QStringLiteral("p1 > 2.2*d0 = %1").arg(Length(2.2 * Group->Bolt->HoleDiameter()));
    return QStringLiteral("a > 2.5*d = %1").arg(Length(2.5 * Group->Bolt->Diameter));
}

QString TBoltsFrame::a1Hint() const
{
    if (!Group || !Group->Bolt)
        return QString();
    if (Code == 1)
        return QStringLiteral("e1 > 1.2*d0 = %1").arg(Length(1.2 * Group->Bolt->HoleDiameter()));
    return QStringLiteral("a1 > 1.5*d = %1").arg(Length(1.5 * Group->Bolt->Diameter));
}

// The distance of the two bolt columns: at least 2.4 d0 across the load in EN 1993-1-8
// Table 3.3, 2.5 d by PN-90.
QString TBoltsFrame::w1Hint() const
{
    if (!Group || !Group->Bolt)
        return QString();
    if (Code == 1)
        return QStringLiteral("p2 > 2.4*d0 = %1").arg(Length(2.4 * Group->Bolt->HoleDiameter()));
    return QStringLiteral("a3 > 2.5*d = %1").arg(Length(2.5 * Group->Bolt->Diameter));
}

// ---- TWeldsFrame ------------------------------------------------------------------------------

TWeldsFrame::TWeldsFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    setObjectName("WeldsFrame");
    auto* Main = new QGridLayout(this);
    ParametersGroupBox = new QGroupBox(QString::fromUtf8("Parametry spoin [mm]"), this);
    Main->addWidget(ParametersGroupBox, 0, 0);
    WeldsImage = new QLabel(this);
    Main->addWidget(WeldsImage, 0, 1);
    auto* Grid = new QGridLayout(ParametersGroupBox);
    WeldsFlangeExistCheckBox = new QCheckBox(QString::fromUtf8("Spoiny półek"), ParametersGroupBox);
    afIndexLabel = MakeIndexLabel(ParametersGroupBox, "a{f} =");
    afNumEdit = MakeEdit(ParametersGroupBox, ui::ntRealMoreThanZero, "af", 6);
    awIndexLabel = MakeIndexLabel(ParametersGroupBox, "a{w} =");
    awNumEdit = MakeEdit(ParametersGroupBox, ui::ntRealMoreThanZero, "aw", 5);
    afIndexLabel->hide();
    afNumEdit->hide();
    Grid->addWidget(WeldsFlangeExistCheckBox, 0, 0, 1, 2);
    Grid->addWidget(afIndexLabel, 1, 0);
    Grid->addWidget(afNumEdit, 1, 1);
    Grid->addWidget(awIndexLabel, 2, 0);
    Grid->addWidget(awNumEdit, 2, 1);
    Grid->setRowStretch(3, 1);

    awNumEdit->OnExit = [this] { awNumEditExit(); };
    afNumEdit->OnExit = [this] { afNumEditExit(); };
    // Set from code too (when a connection is shown): the page follows the box either way.
    connect(WeldsFlangeExistCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { WeldsFlangeExistCheckBoxClick(); }); });
    InstallHint(awNumEdit, [this] { return awHint(); });
}

void TWeldsFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = ui::DialogLibrary != nullptr;
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    ParametersGroupBox->setTitle(ui::LoadDialogString(WeldParametersText));
    WeldsFlangeExistCheckBox->setText(ui::LoadDialogString(FlangeWeldsText));
}

void TWeldsFrame::SetConnection(TLumavetColumn* AConnection)
{
    Connection = AConnection;
    UpdateWeldsPicture();
}

void TWeldsFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    afNumEdit->SetValue(Connection->ShearWelds->Af);
    awNumEdit->SetValue(Connection->ShearWelds->Aw);
    {
        const QSignalBlocker Block(WeldsFlangeExistCheckBox);
        WeldsFlangeExistCheckBox->setChecked(Connection->ShearWelds->FlangeWelds);
    }
    WeldsFlangeExistCheckBoxClick();
}

void TWeldsFrame::UpdateWeldsPicture()
{
    if (!Connection)
        return;
    const bool Flanges = Connection->ShearWelds->FlangeWelds;
    uint16_t Id = 0;
    if (Connection->BeamProfile->Family == sfIH)
        Id = Flanges ? 1757 : 1755;
    else if (Connection->BeamProfile->Family == sfT)
        Id = Flanges ? 1758 : 1756;
    if (Id == 0)
        return;
    FPictureId = Id;
    WeldsImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TWeldsFrame::awNumEditExit()
{
    const double Value = awNumEdit->GetValue();
    if (Connection)
        Connection->ShearWelds->Aw = Value;
}

void TWeldsFrame::afNumEditExit()
{
    const double Value = afNumEdit->GetValue();
    if (Connection)
        Connection->ShearWelds->Af = Value;
}

void TWeldsFrame::WeldsFlangeExistCheckBoxClick()
{
    const bool On = WeldsFlangeExistCheckBox->isChecked();
    if (Connection)
        Connection->ShearWelds->FlangeWelds = On;
    UpdateWeldsPicture();
    afIndexLabel->setVisible(On);
    afNumEdit->setVisible(On);
}

// The bounds come from the one function the weld check uses: 0.2 t_max below (never less
// than 3 mm here) and min(0.7 t_min, 16 mm) above.
QString TWeldsFrame::awHint() const
{
    if (Code == 1)
        return QStringLiteral("3[mm] < a");
    if (!Connection)
        return QString();
    const double Tw = Connection->BeamProfile->WebThickness;
    const double Tp = Connection->Plate->Thickness;
    return QString::fromUtf8("max(3[mm]; 0.2*tmax) ≤ a ≤ min(16[mm]; 0.7*tmin) = max(3[mm]; %1) ≤ a ≤ min(16[mm]; %2)")
        .arg(Length(WeldThroatTerms(Tw, Tp).aMin), Length(WeldThroatLimits(Tw, Tp).aMax));
}

} // namespace lumavet

#include "PlateTrussFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>

#include "DialogStrings.h"
#include "IndexLabel.h"
#include "Numbers.h"
#include "NumEdit.h"
#include "Pekoral.h"
#include "PekoralPictures.h"
#include "Services.h"
#include "TrussPlate.h"

namespace pekoral {

namespace {

// A port text with its numbers; the English text stands in while no strings are loaded.
QString PortText(uint16_t Id, const char* Fallback, const QStringList& Values)
{
    QString Text = ui::LoadDialogString(Id);
    if (Text.isEmpty())
        Text = QString::fromUtf8(Fallback);
    for (const QString& Value : Values)
        Text.replace(Text.indexOf(QStringLiteral("%s")), 2, Value);
    return Text;
}

QString Number(double Value) { return QString::fromStdString(FloatToStr(Value)); }

} // namespace

QString CutsProblem(double Length, double Height, double Cut1, double Cut2, double Cut3, double Cut4)
{
    const auto TooLong = [Height](const char* Name, double Cut) {
        return PortText(9440, "The cut %s = %s is longer than the plate height h = %s.",
                        {QString::fromUtf8(Name), Number(Cut), Number(Height)});
    };
    if (Cut1 > Height)
        return TooLong("c1", Cut1);
    if (Cut4 > Height)
        return TooLong("c4", Cut4);
    if (Cut2 + Cut3 > Length)
        return PortText(9441, "The cuts along the top edge c2 + c3 = %s are longer than the plate length l = %s.",
                        {Number(Cut2 + Cut3), Number(Length)});
    return {};
}

// ---- the gusset plate ----------------------------------------------------------------------

TBarPlateFrame::TBarPlateFrame(QWidget* Parent) : ui::TPlateFrame(Parent)
{
    setObjectName("BarPlateFrame");
    auto* Grid = qobject_cast<QGridLayout*>(layout());
    int Row = 0;
    for (auto [Label, Edit, Caption, Name] :
         {std::tuple{&c1IndexLabel, &Cut1NumEdit, "c{1} =", "c1"}, std::tuple{&c2IndexLabel, &Cut2NumEdit, "c{2} =", "c2"},
          std::tuple{&c3IndexLabel, &Cut3NumEdit, "c{3} =", "c3"}, std::tuple{&c4IndexLabel, &Cut4NumEdit, "c{4} =", "c4"}})
    {
        *Label = new ui::TIndexLabel(this);
        (*Label)->SetCaption(QString::fromUtf8(Caption));
        // 0 leaves the corner uncut; the kind takes no minus sign.
        *Edit = new ui::TNumEdit(this);
        (*Edit)->NumType = ui::ntRealMoreThanZero;
        (*Edit)->SetFieldName(QString::fromUtf8(Name));
        (*Edit)->setText("0");
        Grid->addWidget(*Label, Row, 3);
        Grid->addWidget(*Edit, Row, 4);
        ++Row;
    }
    Cut1NumEdit->OnExit = [this] { Cut1NumEditExit(); };
    Cut2NumEdit->OnExit = [this] { Cut2NumEditExit(); };
    Cut3NumEdit->OnExit = [this] { Cut3NumEditExit(); };
    Cut4NumEdit->OnExit = [this] { Cut4NumEditExit(); };
    LengthNumEdit->OnExit = [this] { OwnLengthNumEditExit(); };
    HeightNumEdit->OnExit = [this] { OwnHeightNumEditExit(); };
}

TTrussPlate* TBarPlateFrame::TrussPlate() const { return dynamic_cast<TTrussPlate*>(Plate); }

void TBarPlateFrame::SetPlate(uint16_t APictureId, TPlate* APlate, const QString& Suffix, std::function<void()>)
{
    ui::TPlateFrame::SetPlate(APictureId, APlate, Suffix, nullptr);
}

void TBarPlateFrame::ShowPlate()
{
    ui::TPlateFrame::ShowPlate();
    if (const TTrussPlate* P = TrussPlate())
    {
        Cut1NumEdit->SetValue(P->Cut1);
        Cut2NumEdit->SetValue(P->Cut2);
        Cut3NumEdit->SetValue(P->Cut3);
        Cut4NumEdit->SetValue(P->Cut4);
    }
}

void TBarPlateFrame::ApplyLanguage(int NewLanguage)
{
    ui::TPlateFrame::ApplyLanguage(NewLanguage);
}

namespace {

// Throws the refusal for cuts that leave no convex outline.
void CheckCuts(double Length, double Height, double C1, double C2, double C3, double C4)
{
    const QString Problem = CutsProblem(Length, Height, C1, C2, C3, C4);
    if (!Problem.isEmpty())
        throw std::invalid_argument(Problem.toStdString());
}

} // namespace

void TBarPlateFrame::Cut1NumEditExit()
{
    const double Value = Cut1NumEdit->GetValue();
    TTrussPlate* P = TrussPlate();
    if (!P)
        return;
    CheckCuts(P->Length, P->Height, Value, P->Cut2, P->Cut3, P->Cut4);
    P->SetCut1(Value);
}

void TBarPlateFrame::Cut2NumEditExit()
{
    const double Value = Cut2NumEdit->GetValue();
    TTrussPlate* P = TrussPlate();
    if (!P)
        return;
    CheckCuts(P->Length, P->Height, P->Cut1, Value, P->Cut3, P->Cut4);
    P->SetCut2(Value);
}

void TBarPlateFrame::Cut3NumEditExit()
{
    const double Value = Cut3NumEdit->GetValue();
    TTrussPlate* P = TrussPlate();
    if (!P)
        return;
    CheckCuts(P->Length, P->Height, P->Cut1, P->Cut2, Value, P->Cut4);
    P->SetCut3(Value);
}

void TBarPlateFrame::Cut4NumEditExit()
{
    const double Value = Cut4NumEdit->GetValue();
    TTrussPlate* P = TrussPlate();
    if (!P)
        return;
    CheckCuts(P->Length, P->Height, P->Cut1, P->Cut2, P->Cut3, Value);
    P->SetCut4(Value);
}

void TBarPlateFrame::OwnLengthNumEditExit()
{
    const double Value = LengthNumEdit->GetValue();
    if (const TTrussPlate* P = TrussPlate())
        CheckCuts(Value, P->Height, P->Cut1, P->Cut2, P->Cut3, P->Cut4);
    LengthNumEditExit();
}

void TBarPlateFrame::OwnHeightNumEditExit()
{
    const double Value = HeightNumEdit->GetValue();
    if (const TTrussPlate* P = TrussPlate())
        CheckCuts(P->Length, Value, P->Cut1, P->Cut2, P->Cut3, P->Cut4);
    HeightNumEditExit();
}

// ---- the gusset plate's joint to the chord -----------------------------------------------

TPlateBoltsWeldsFrame::TPlateBoltsWeldsFrame(QWidget* Parent) : TCentredColumnsFrame(Parent)
{
    setObjectName("PlateBoltsWeldsFrame");
    // The gusset bolts start in one row of four columns: no row pitch, the column pitch shown.
    aLabel->hide();
    aNumEdit->hide();
    a3IndexLabel->show();
    a3NumEdit->show();
    RowsNumEdit->setText("1");
    ColsNumEdit->setText("4");

    auto* Welds = qobject_cast<QGridLayout*>(WeldsPanel->layout());
    WeldsTypeGroupBox = new QGroupBox(QStringLiteral("Spoina pachwinowa"), WeldsPanel);
    auto* Types = new QHBoxLayout(WeldsTypeGroupBox);
    FilletRadioButton = new QRadioButton(QStringLiteral("Spoina pachwinowa"), WeldsTypeGroupBox);
    ButtRadioButton = new QRadioButton(QString::fromUtf8("Spoina czołowa"), WeldsTypeGroupBox);
    FilletRadioButton->setChecked(true);
    ButtRadioButton->hide();
    Types->addWidget(FilletRadioButton);
    Types->addWidget(ButtRadioButton);
    Welds->addWidget(WeldsTypeGroupBox, Welds->rowCount(), 0, 1, 3);

    connect(FilletRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { FilletRadioButtonClick(); });
    });
    connect(ButtRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { ButtRadioButtonClick(); });
    });
}

void TPlateBoltsWeldsFrame::SelectWeldType(uint8_t Kind)
{
    const QSignalBlocker BlockFillet(FilletRadioButton);
    const QSignalBlocker BlockButt(ButtRadioButton);
    (Kind == 1 ? ButtRadioButton : FilletRadioButton)->setChecked(true);
}

void TPlateBoltsWeldsFrame::ShowBoltsGroup()
{
    TCentredColumnsFrame::ShowBoltsGroup();
    if (!Weld || !Chord)
        return;
    SelectWeldType(Weld->Kind);
    const bool WeldedOnly = !Chord->IsPlate() && WeldedOnlyChord(Chord->Profile->Family);
    // A butt weld read from a file stays in sight, where it can be changed.
    ButtRadioButton->setVisible(WeldedOnly || Weld->Kind == 1);
    BoltedRadioButton->setVisible(!WeldedOnly);
    ShownFamily = Chord->IsPlate() ? 255 : Chord->Profile->Family;
    UpdateJointPictures();
}

void TPlateBoltsWeldsFrame::ApplyLanguage(int NewLanguage)
{
    TCentredColumnsFrame::ApplyLanguage(NewLanguage);
    SetGroupCaption(133);
    WeldsTypeGroupBox->setTitle(ui::LoadDialogString(56));
    FilletRadioButton->setText(ui::LoadDialogString(56));
    ButtRadioButton->setText(ui::LoadDialogString(57));
    IsEqualSpacingHCheckBox->setText(ui::LoadDialogString(126));
}

void TPlateBoltsWeldsFrame::UpdateJointPictures()
{
    if (!Chord || !Weld)
        return;
    const TGussetPictures Pictures =
        GussetJointPictures(Chord->Kind, Chord->Profile->Family, Chord->Position, Weld->Kind);
    if (Pictures.Weld)
        SetPictureWelds(Pictures.Weld);
    if (Pictures.Bolts)
        SetPicturePN90(Pictures.Bolts);
}

void TPlateBoltsWeldsFrame::SetChordFamily(uint8_t Family, bool Force)
{
    if (Force || Family != ShownFamily)
    {
        if (WeldedOnlyChord(Family))
        {
            ShownFamily = Family;
            // Checked from code, the radio's handler stores the welded joint.
            WeldedRadioButton->setChecked(true);
            BoltedRadioButton->hide();
            ButtRadioButton->show();
        }
        else if (ChordHasOffset(Family))
        {
            ShownFamily = Family;
            FilletRadioButton->setChecked(true);
            BoltedRadioButton->show();
            ButtRadioButton->hide();
        }
    }
    UpdateJointPictures();
}

void TPlateBoltsWeldsFrame::ShowFlatChord()
{
    // A flat plate takes bolts as well as a fillet weld.
    ShownFamily = 255;
    FilletRadioButton->setChecked(true);
    ButtRadioButton->hide();
    BoltedRadioButton->show();
    UpdateJointPictures();
}

void TPlateBoltsWeldsFrame::FilletRadioButtonClick()
{
    if (Weld)
        Weld->Kind = 0;
    UpdateJointPictures();
}

void TPlateBoltsWeldsFrame::ButtRadioButtonClick()
{
    if (Weld)
        Weld->Kind = 1;
    UpdateJointPictures();
}

// ---- the gusset-plate tab ------------------------------------------------------------------

TPlateTrussFrame::TPlateTrussFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    setObjectName("PlateTrussFrame");
    auto* Main = new QHBoxLayout(this);
    PlateParametersGroupBox = new QGroupBox(QStringLiteral("Parametry blachy [mm]"), this);
    auto* Box = new QVBoxLayout(PlateParametersGroupBox);
    BarPlateFrame = new TBarPlateFrame(PlateParametersGroupBox);
    Box->addWidget(BarPlateFrame);
    Main->addWidget(PlateParametersGroupBox);
    PlateBoltsWeldsFrame = new TPlateBoltsWeldsFrame(this);
    Main->addWidget(PlateBoltsWeldsFrame);
}

void TPlateTrussFrame::BindConnection(TPekoral* AConnection)
{
    Connection = AConnection;
    if (!Connection)
        return;
    TPekoral& C = *Connection;
    BarPlateFrame->SetPlate(412, C.Plate.get(), QString(), nullptr);
    PlateBoltsWeldsFrame->Chord = C.MainElement.get();
    PlateBoltsWeldsFrame->ColumnSpan = &C.Plate->Length;
    PlateBoltsWeldsFrame->BindJoint(&C.PlateJointKind, C.PlateBolts.get(), C.PlateWeld.get(), &C.Plate->Length,
                                    nullptr, &C.MainElement->PlateThickness, &C.Plate->Thickness, 763, 757, 415, 0);
    PlateBoltsWeldsFrame->SetGroupCaption(133);
    // A new length or height of the gusset plate spreads the columns over it again.
    BarPlateFrame->ChangeNotification = [this] { PlateBoltsWeldsFrame->IsEqualSpacingHCheckBoxClick(); };
}

void TPlateTrussFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    BarPlateFrame->ShowPlate();
    UpdateJointPictures();
}

void TPlateTrussFrame::ApplyLanguage(int NewLanguage)
{
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    PlateParametersGroupBox->setTitle(QStringLiteral("%1 [mm]").arg(ui::LoadDialogString(37)));
    BarPlateFrame->ApplyLanguage(NewLanguage);
}

void TPlateTrussFrame::UpdateJointPictures()
{
    PlateBoltsWeldsFrame->UpdateJointPictures();
}

} // namespace pekoral

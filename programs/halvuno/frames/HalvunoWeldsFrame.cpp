#include "HalvunoWeldsFrame.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DialogStrings.h"
#include "Global.h"
#include "Halvuno.h"
#include "HalvunoPictures.h"
#include "FrameControls.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Services.h"

namespace halvuno {

namespace {

QFrame* Bevel(QWidget* Parent)
{
    auto* Line = new QFrame(Parent);
    Line->setFrameShape(QFrame::HLine);
    Line->setFrameShadow(QFrame::Sunken);
    return Line;
}

} // namespace

THalvunoWeldsFrame::THalvunoWeldsFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QHBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    WeldsGroupBox = new QGroupBox(QString::fromUtf8("Spoiny [mm]"), this);
    Main->addWidget(WeldsGroupBox);
    auto* Page = new QHBoxLayout(WeldsGroupBox);
    auto* Grid = new QGridLayout;
    Page->addLayout(Grid);

    BeamLabel = new QLabel(QString::fromUtf8("Belka"), WeldsGroupBox);
    StiffUpperLabel = new QLabel(QString::fromUtf8("Żebro górne"), WeldsGroupBox);
    StiffLowerLabel = new QLabel(QString::fromUtf8("Żebro dolne"), WeldsGroupBox);
    BracketUpperLabel = new QLabel(QString::fromUtf8("Wzmocnienie górne"), WeldsGroupBox);
    BracketLowerLabel = new QLabel(QString::fromUtf8("Wzmocnienie dolne"), WeldsGroupBox);
    afIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{f} =");
    awIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{w} =");
    asuIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{su} =");
    aslIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{sl} =");
    afuIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{fu} =");
    awuIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{wu} =");
    aflIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{fl} =");
    awlIndexLabel = MakeIndexLabel(WeldsGroupBox, "a{wl} =");
    afNumEdit = PositiveEdit(WeldsGroupBox, "af", 7);
    awNumEdit = PositiveEdit(WeldsGroupBox, "aw", 5);
    asuNumEdit = PositiveEdit(WeldsGroupBox, "asu", 5);
    aslNumEdit = PositiveEdit(WeldsGroupBox, "asl", 5);
    afuNumEdit = PositiveEdit(WeldsGroupBox, "afu", 5);
    awuNumEdit = PositiveEdit(WeldsGroupBox, "awu", 5);
    aflNumEdit = PositiveEdit(WeldsGroupBox, "afl", 5);
    awlNumEdit = PositiveEdit(WeldsGroupBox, "awl", 5);

    int Row = 0;
    auto AddRow = [&](QLabel* Label, ui::TIndexLabel* I1, ui::TNumEdit* E1, ui::TIndexLabel* I2, ui::TNumEdit* E2) {
        if (Row > 0)
            Grid->addWidget(Bevel(WeldsGroupBox), Row++, 0, 1, 5);
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(I1, Row, 1);
        Grid->addWidget(E1, Row, 2);
        if (I2) {
            Grid->addWidget(I2, Row, 3);
            Grid->addWidget(E2, Row, 4);
        }
        ++Row;
    };
    AddRow(BeamLabel, afIndexLabel, afNumEdit, awIndexLabel, awNumEdit);
    AddRow(StiffUpperLabel, asuIndexLabel, asuNumEdit, nullptr, nullptr);
    AddRow(StiffLowerLabel, aslIndexLabel, aslNumEdit, nullptr, nullptr);
    AddRow(BracketUpperLabel, afuIndexLabel, afuNumEdit, awuIndexLabel, awuNumEdit);
    AddRow(BracketLowerLabel, aflIndexLabel, aflNumEdit, awlIndexLabel, awlNumEdit);
    Grid->setRowStretch(Row, 1);

    // The weld kind comes from the joint; the choice is not offered.
    KindGroupBox = new QGroupBox(QString::fromUtf8("Rodzaj"), WeldsGroupBox);
    auto* Kinds = new QVBoxLayout(KindGroupBox);
    FilletRadioButton = new QRadioButton(QString::fromUtf8("Pachwinowa"), KindGroupBox);
    ButtRadioButton = new QRadioButton(QString::fromUtf8("Czołowa"), KindGroupBox);
    FilletRadioButton->setChecked(true);
    Kinds->addWidget(FilletRadioButton);
    Kinds->addWidget(ButtRadioButton);
    KindGroupBox->hide();
    Grid->addWidget(KindGroupBox, Row + 1, 0, 1, 5);
    WeldsImage = new QLabel(WeldsGroupBox);
    WeldsImage->setObjectName("WeldsImage");
    Page->addWidget(WeldsImage, 0, Qt::AlignTop);

    // Each exit stores its throat.
    const std::pair<ui::TNumEdit*, double TSemiRigidWelds::*> Exits[] = {
        {afNumEdit, &TSemiRigidWelds::af},     {awNumEdit, &TSemiRigidWelds::aw},
        {asuNumEdit, &TSemiRigidWelds::awsu},  {aslNumEdit, &TSemiRigidWelds::awsl},
        {afuNumEdit, &TSemiRigidWelds::awbfu}, {awuNumEdit, &TSemiRigidWelds::awbwu},
        {aflNumEdit, &TSemiRigidWelds::awbfl}, {awlNumEdit, &TSemiRigidWelds::awbwl}};
    for (const auto& [Edit, Field] : Exits)
        Edit->OnExit = [this, Edit = Edit, Field = Field] {
            const double Value = Edit->GetValue();
            if (Joint)
                (*Joint->Welds).*Field = Value;
        };
    connect(FilletRadioButton, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { FilletRadioButtonClick(); }); });
    connect(ButtRadioButton, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ButtRadioButtonClick(); }); });
    UpdateWeldsVisibility();
}

void THalvunoWeldsFrame::SetConnection(THalvuno* AJoint)
{
    Joint = AJoint;
    UpdateWeldsPicture();
    UpdateWeldsVisibility();
}

void THalvunoWeldsFrame::ShowBoltsGroups()
{
    if (!Joint)
        return;
    const TSemiRigidWelds& W = *Joint->Welds;
    afNumEdit->SetValue(W.af);
    awNumEdit->SetValue(W.aw);
    asuNumEdit->SetValue(W.awsu);
    aslNumEdit->SetValue(W.awsl);
    afuNumEdit->SetValue(W.awbfu);
    awuNumEdit->SetValue(W.awbwu);
    aflNumEdit->SetValue(W.awbfl);
    awlNumEdit->SetValue(W.awbwl);
    (W.WeldsType == 1 ? ButtRadioButton : FilletRadioButton)->setChecked(true);
}

void THalvunoWeldsFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    WeldsGroupBox->setTitle(ui::LoadDialogString(105));
    FilletRadioButton->setText(ui::LoadDialogString(56));
    ButtRadioButton->setText(ui::LoadDialogString(57));
    BeamLabel->setText(ui::LoadDialogString(45));
    StiffUpperLabel->setText(ui::LoadDialogString(232));
    StiffLowerLabel->setText(ui::LoadDialogString(233));
    BracketUpperLabel->setText(DialogText(StrUpperBracket, "Wzmocnienie górne"));
    BracketLowerLabel->setText(DialogText(StrLowerBracket, "Wzmocnienie dolne"));
    KindGroupBox->setTitle(DialogText(StrWeldKind, "Rodzaj"));
}

void THalvunoWeldsFrame::UpdateWeldsPicture()
{
    if (!Joint)
        return;
    const std::optional<uint16_t> Id = WeldsPicture(Joint->TypeConnection, Joint->Welds->WeldsType,
                                                    Joint->ElementFlangeUpper, Joint->ElementFlangeLower);
    if (!Id)
        return;
    FPictureId = *Id;
    WeldsImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), *Id));
}

void THalvunoWeldsFrame::UpdateWeldsVisibility()
{
    const uint8_t Upper = Joint ? Joint->ElementFlangeUpper : 0;
    const uint8_t Lower = Joint ? Joint->ElementFlangeLower : 0;
    auto Show = [](bool Visible, std::initializer_list<QWidget*> Row) {
        for (QWidget* W : Row)
            W->setVisible(Visible);
    };
    Show(Upper == 1, {StiffUpperLabel, asuIndexLabel, asuNumEdit});
    Show(Lower == 1, {StiffLowerLabel, aslIndexLabel, aslNumEdit});
    Show(Upper == 2, {BracketUpperLabel, afuIndexLabel, afuNumEdit, awuIndexLabel, awuNumEdit});
    Show(Lower == 2, {BracketLowerLabel, aflIndexLabel, aflNumEdit, awlIndexLabel, awlNumEdit});
}

void THalvunoWeldsFrame::FilletRadioButtonClick()
{
    if (!Joint)
        return;
    Joint->Welds->WeldsType = 0;
    UpdateWeldsPicture();
}

void THalvunoWeldsFrame::ButtRadioButtonClick()
{
    if (!Joint)
        return;
    Joint->Welds->WeldsType = 1;
    UpdateWeldsPicture();
}

} // namespace halvuno

#include "FinPlateFrame.h"

#include <stdexcept>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FrameCommon.h"
#include "FramePictures.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Services.h"

namespace quorlin {

TToPlateFrame::TToPlateFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    resize(460, 525);
    PlateParametersGroupBox = new QGroupBox(QString::fromUtf8("Parametry blachy [mm]"), this);
    PlateOneSidedCheckBox = new QCheckBox(QString::fromUtf8("Blacha jednostronnie"), PlateParametersGroupBox);
    DimPlateFrame = new ui::TPlateFrame(PlateParametersGroupBox);
    DimPlateFrame->LengthNumEdit->setText("80");
    CentralCheckBox = new QCheckBox(QString::fromUtf8("Wycentruj blachę"), PlateParametersGroupBox);
    CentralCheckBox->setChecked(true);
    dpIndexLabel = new ui::TIndexLabel(PlateParametersGroupBox);
    dpIndexLabel->SetCaption("d{p} =");
    DistDPlateNumEdit = MakePositiveEdit(PlateParametersGroupBox, "d_p", "70");
    DistDPlateNumEdit->setEnabled(false);
    DistdImage = new QLabel(PlateParametersGroupBox);
    MainPlateWeldTypeGroupBox = new QGroupBox(QString::fromUtf8("Spoina podciąg - blacha"), this);
    FilletRadioButton = new QRadioButton(QString::fromUtf8("Pachwinowa"), MainPlateWeldTypeGroupBox);
    FilletRadioButton->setChecked(true);
    ButtRadioButton = new QRadioButton(QString::fromUtf8("Czołowa"), MainPlateWeldTypeGroupBox);
    WeldButtonGroup = new QButtonGroup(this);
    WeldButtonGroup->addButton(FilletRadioButton, 0);
    WeldButtonGroup->addButton(ButtRadioButton, 1);
    ThickLabel = new QLabel(QString::fromUtf8("Grubość"), MainPlateWeldTypeGroupBox);
    acpIndexLabel = new ui::TIndexLabel(MainPlateWeldTypeGroupBox);
    acpIndexLabel->SetCaption("a{gp} =");
    WeldsColumnPlateNumEdit = MakePositiveEdit(MainPlateWeldTypeGroupBox, "a", "5");
    OnlyExternalWeldsCheckBox =
        new QCheckBox(QString::fromUtf8("Tylko spoiny zewnętrzne"), MainPlateWeldTypeGroupBox);
    MainToPlateImage = new QLabel(MainPlateWeldTypeGroupBox);
    BoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);

    auto* Plate = new QGridLayout(PlateParametersGroupBox);
    Plate->addWidget(PlateOneSidedCheckBox, 0, 0, 1, 3);
    Plate->addWidget(DimPlateFrame, 1, 0, 1, 3);
    Plate->addWidget(CentralCheckBox, 2, 0, 1, 2);
    Plate->addWidget(dpIndexLabel, 3, 0);
    Plate->addWidget(DistDPlateNumEdit, 3, 1);
    Plate->addWidget(DistdImage, 2, 2, 2, 1);
    auto* Weld = new QGridLayout(MainPlateWeldTypeGroupBox);
    Weld->addWidget(FilletRadioButton, 0, 0);
    Weld->addWidget(ButtRadioButton, 1, 0);
    Weld->addWidget(ThickLabel, 2, 0, 1, 2);
    Weld->addWidget(acpIndexLabel, 3, 0);
    Weld->addWidget(WeldsColumnPlateNumEdit, 3, 1);
    Weld->addWidget(OnlyExternalWeldsCheckBox, 4, 0, 1, 2);
    Weld->addWidget(MainToPlateImage, 0, 2, 5, 1);
    auto* Layout = new QGridLayout(this);
    Layout->addWidget(PlateParametersGroupBox, 0, 0);
    Layout->addWidget(MainPlateWeldTypeGroupBox, 1, 0);
    Layout->addWidget(BoltsWeldsFrame, 0, 1, 2, 1);

    connect(PlateOneSidedCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { PlateOneSidedCheckBoxClick(); }); });
    connect(CentralCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { CentralCheckBoxClick(); }); });
    connect(OnlyExternalWeldsCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { OnlyExternalWeldsCheckBoxClick(); }); });
    connect(FilletRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { FilletRadioButtonClick(); });
    });
    connect(ButtRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { ButtRadioButtonClick(); });
    });
    WeldsColumnPlateNumEdit->OnChange = [this] { WeldsColumnPlateNumEditChange(); };
    DistDPlateNumEdit->OnChange = [this] { DistDPlateNumEditChange(); };
    RefuseZeroOnExit(*this);
}

void TToPlateFrame::SetConnection(TBeamToGirderColumn* AConnection)
{
    Connection = AConnection;
    TBeamToGirderColumn& C = *Connection;
    const bool Girder = C.SupportPosition == spGirderWeb;
    acpIndexLabel->SetCaption(Girder ? "a{gp} =" : "a{cp} =");
    MainPlateWeldTypeGroupBox->setTitle(ui::LoadDialogString(Girder ? 121 : 122));
    // The joint of the plate to the beam web.
    const bool Flange = C.SupportPosition == spColumnFlange;
    BoltsWeldsFrame->BindJoint(JointSwitch(C.PlateWelded), C.PlateBolts.get(), C.PlateBeamWeld.get(),
                               &C.Plate->Height, &C.Plate->Length, &C.Plate->Thickness, &C.Beam->WebThickness,
                               Flange ? 243 : 722, Flange ? 362 : 727, Flange ? 279 : 723, 0);
    BoltsWeldsFrame->aIndexLabel->SetCaption("a{pb} =");
    DimPlateFrame->SetPlate(379, C.Plate.get(), "p", [this] { CentralCheckBoxClick(); });
    ShowPicture(DistdImage, 381, DistdImageId);
    UpdateWeldPicture();
}

void TToPlateFrame::ShowExternalWeldsBox()
{
    OnlyExternalWeldsCheckBox->setVisible(!Connection->SinglePlate && Connection->PlateSupportWeld->Kind == 0);
}

void TToPlateFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    DimPlateFrame->ShowPlate();
    {
        const QSignalBlocker Block(WeldButtonGroup);
        const QSignalBlocker BlockFillet(FilletRadioButton);
        const QSignalBlocker BlockButt(ButtRadioButton);
        (C.PlateSupportWeld->Kind == 1 ? ButtRadioButton : FilletRadioButton)->setChecked(true);
    }
    WeldsColumnPlateNumEdit->SetValue(C.PlateSupportWeld->Throat);
    const double Offset = C.PlateOffset;
    DistDPlateNumEdit->SetValue(Offset);
    C.PlateOffset = Offset;
    {
        const QSignalBlocker Block(PlateOneSidedCheckBox);
        PlateOneSidedCheckBox->setChecked(C.SinglePlate);
    }
    {
        const QSignalBlocker Block(OnlyExternalWeldsCheckBox);
        OnlyExternalWeldsCheckBox->setChecked(C.OnlyExternalWelds);
    }
    ShowExternalWeldsBox();
    UpdateColumnPictures();
}

void TToPlateFrame::SetSupportSide(uint8_t Side)
{
    if (Side == SupportSide)
        return;
    SupportSide = Side;
    UpdateColumnPictures();
}

void TToPlateFrame::UpdateColumnPictures()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    ShowPicture(DistdImage, PlateDistancePicture(C.Beam->Family), DistdImageId);
    if (auto Pictures = PlateColumnBeamPictures(C.SupportPosition, C.Beam->Family, C.Support->Family))
        SetJointPictures(*BoltsWeldsFrame, *Pictures);
    UpdateWeldPicture();
}

void TToPlateFrame::UpdateWeldPicture()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    if (auto Id = PlateSupportWeldPicture(C.SupportPosition, C.SinglePlate, C.PlateSupportWeld->Kind,
                                          C.Support->Family, C.ChannelPosition, C.OnlyExternalWelds))
        ShowPicture(MainToPlateImage, *Id, MainToPlateImageId);
}

void TToPlateFrame::PlateOneSidedCheckBoxClick()
{
    Connection->SinglePlate = PlateOneSidedCheckBox->isChecked();
    UpdateWeldPicture();
    ShowExternalWeldsBox();
}

void TToPlateFrame::FilletRadioButtonClick()
{
    Connection->PlateSupportWeld->SetWeldType(0);
    UpdateWeldPicture();
    ShowExternalWeldsBox();
}

void TToPlateFrame::ButtRadioButtonClick()
{
    Connection->PlateSupportWeld->SetWeldType(1);
    OnlyExternalWeldsCheckBox->hide();
    UpdateWeldPicture();
}

void TToPlateFrame::OnlyExternalWeldsCheckBoxClick()
{
    Connection->OnlyExternalWelds = OnlyExternalWeldsCheckBox->isChecked();
    UpdateWeldPicture();
}

// While the user types, a text that does not read yet ("0" on the way to "0.5") leaves the
// model at its last valid value without a message: leaving the field reports it.
void TToPlateFrame::WeldsColumnPlateNumEditChange()
{
    if (!Connection)
        return;
    try {
        Connection->PlateSupportWeld->Throat = WeldsColumnPlateNumEdit->GetValue();
    } catch (const std::invalid_argument&) {
    }
}

void TToPlateFrame::DistDPlateNumEditChange()
{
    if (!Connection)
        return;
    try {
        Connection->PlateOffset = DistDPlateNumEdit->GetValue();
    } catch (const std::invalid_argument&) {
    }
}

void TToPlateFrame::CentralCheckBoxClick()
{
    const bool Central = CentralCheckBox->isChecked();
    if (Central && Connection)
        DistDPlateNumEdit->SetValue((Connection->Beam->Height - Connection->Plate->Height) / 2);
    DistDPlateNumEdit->setEnabled(!Central);
    // The plate height is the span of the bolt group.
    if (Connection)
        BoltsWeldsFrame->UpdateEqualSpacing();
}

void TToPlateFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    BoltsWeldsFrame->ApplyLanguage(NewLanguage);
    DimPlateFrame->ApplyLanguage(NewLanguage);
    PlateParametersGroupBox->setTitle(QString("%1 [mm]").arg(ui::LoadDialogString(37)));
    PlateOneSidedCheckBox->setText(ui::LoadDialogString(124));
    CentralCheckBox->setText(ui::LoadDialogString(126));
    FilletRadioButton->setText(ui::LoadDialogString(56));
    ButtRadioButton->setText(ui::LoadDialogString(57));
    const bool Girder = Connection && Connection->SupportPosition == spGirderWeb;
    MainPlateWeldTypeGroupBox->setTitle(ui::LoadDialogString(Girder ? 121 : 122));
    ThickLabel->setText(ui::LoadDialogString(164));
    OnlyExternalWeldsCheckBox->setText(ui::LoadDialogString(9345));
}

} // namespace quorlin

#include "MendritPlateFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "Mendrit.h"
#include "MendritEdits.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Services.h"

namespace mendrit {

TSidePictures SidePictures(TCoverPlate Plate, int Side, uint8_t Family)
{
    if (Plate == TCoverPlate::Web)
        return Side == 0 ? TSidePictures{252, 253, 366} : TSidePictures{254, 255, 367};
    if (Family == sfIH)
        return Side == 0 ? TSidePictures{258, 259, 369} : TSidePictures{272, 273, 370};
    return Side == 0 ? TSidePictures{1255, 1256, 1253} : TSidePictures{1265, 1266, 1254};
}

TMendritPlateFrame::TMendritPlateFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    PlateParametersGroupBox = new QGroupBox(QString::fromUtf8("Parametry przykładki [mm]"), this);
    auto* Grid = new QGridLayout(PlateParametersGroupBox);
    PlateFrame = new ui::TPlateFrame(PlateParametersGroupBox);
    Grid->addWidget(PlateFrame, 0, 0, 4, 1);
    PlateOneSidedCheckBox = new QCheckBox(QStringLiteral("Jednostronna"), PlateParametersGroupBox);
    PlateOneSidedCheckBox->hide();
    CentralCheckBox = new QCheckBox(QStringLiteral("Wycentruj"), PlateParametersGroupBox);
    CentralCheckBox->setChecked(true);
    dpwIndexLabel = new ui::TIndexLabel(PlateParametersGroupBox);
    dpwIndexLabel->SetCaption("d{pw} =");
    DistdNumEdit = MakePositiveEdit(PlateParametersGroupBox, "dpw");
    DistdNumEdit->setEnabled(false);
    DistdImage = new QLabel(PlateParametersGroupBox);
    Grid->addWidget(PlateOneSidedCheckBox, 0, 1, 1, 2);
    Grid->addWidget(CentralCheckBox, 1, 1, 1, 2);
    Grid->addWidget(dpwIndexLabel, 2, 1);
    Grid->addWidget(DistdNumEdit, 2, 2);
    Grid->addWidget(DistdImage, 3, 1, 1, 2);
    Main->addWidget(PlateParametersGroupBox);

    // The two bolts frames lie one over the other; the tab shown brings its frame forward.
    SidesTabControl = new QTabBar(this);
    SidesTabControl->addTab(QStringLiteral("Lewa strona"));
    SidesTabControl->addTab(QStringLiteral("Prawa strona"));
    LeftBoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);
    LeftBoltsWeldsFrame->setObjectName("LeftBoltsWeldsFrame");
    RightBoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);
    RightBoltsWeldsFrame->setObjectName("RightBoltsWeldsFrame");
    RightBoltsWeldsFrame->hide();
    Main->addWidget(SidesTabControl);
    Main->addWidget(LeftBoltsWeldsFrame);
    Main->addWidget(RightBoltsWeldsFrame);
    Main->addStretch();

    DistdNumEdit->OnExit = [this] { DistdNumEditExit(); };
    connect(CentralCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { CentralCheckBoxClick(); }); });
    connect(PlateOneSidedCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { PlateOneSidedCheckBoxClick(); }); });
    connect(SidesTabControl, &QTabBar::currentChanged, this,
            [this] { ui::Guarded(this, [this] { SidesTabControlChange(); }); });
}

void TMendritPlateFrame::BindPlate(TMendrit* ASplice, TCoverPlate APlate)
{
    Splice = ASplice;
    Kind = APlate;
    if (!Splice)
        return;
    TMendrit& S = *Splice;
    const bool Web = Kind == TCoverPlate::Web;
    uint16_t PlatePicture = 706;
    switch (Kind)
    {
    case TCoverPlate::Web:
        Plate = S.WebPlate.get();
        Offset = &S.WebPlateOffset;
        Centred = &S.WebPlateCentred;
        OneSided = &S.OneSidedWebPlate;
        Suffix = "pw";
        DistdImageId = 401;
        break;
    case TCoverPlate::Upper:
        Plate = S.UpperPlate.get();
        Offset = &S.UpperPlateOffset;
        Centred = &S.UpperPlateCentred;
        OneSided = nullptr;
        Suffix = "pu";
        DistdImageId = 1267;
        PlatePicture = 708;
        break;
    case TCoverPlate::Lower:
        Plate = S.LowerPlate.get();
        Offset = &S.LowerPlateOffset;
        Centred = &S.LowerPlateCentred;
        OneSided = nullptr;
        Suffix = "pd";
        DistdImageId = 1268;
        PlatePicture = 710;
        break;
    }
    // Every change of the plate's length or height centres it again.
    PlateFrame->SetPlate(PlatePicture, Plate, Suffix, [this] { CentralCheckBoxClick(); });
    dpwIndexLabel->SetCaption(QStringLiteral("d{%1} =").arg(Suffix));
    DistdNumEdit->SetFieldName("d" + Suffix);
    DistdImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), DistdImageId));
    PlateOneSidedCheckBox->setVisible(Web);

    for (int Member = 0; Member < 2; ++Member)
    {
        ui::TBoltsWeldsFrame& Frame = *Side(Member);
        TProfile& Beam = *S.Beams[Member];
        uint8_t* Joint = nullptr;
        TBoltsGroup* Bolts = nullptr;
        TFilletWeld* Welds = nullptr;
        double* Thick = nullptr;
        switch (Kind)
        {
        case TCoverPlate::Web:
            Joint = &S.WebJoint[Member];
            Bolts = S.WebBolts[Member].get();
            Welds = S.WebWelds[Member].get();
            Thick = &Beam.WebThickness;
            break;
        case TCoverPlate::Upper:
            Joint = &S.UpperJoint[Member];
            Bolts = S.UpperBolts[Member].get();
            Welds = S.UpperWelds[Member].get();
            Thick = &Beam.FlangeThickness;
            break;
        case TCoverPlate::Lower:
            Joint = &S.LowerJoint[Member];
            Bolts = S.LowerBolts[Member].get();
            Welds = S.LowerWelds[Member].get();
            Thick = &Beam.FlangeThickness2;
            break;
        }
        const TSidePictures Pictures = SidePictures(Kind, Member, Beam.Family);
        Frame.BindJoint(Joint, Bolts, Welds, &Plate->Height, nullptr, &Plate->Thickness, Thick, Pictures.PN90,
                        Pictures.Welds, Pictures.EC3, 0);
        if (Web)
        {
            Frame.ColsNumEdit->setText("2");
            Frame.a3IndexLabel->show();
            Frame.a3NumEdit->show();
            Frame.aIndexLabel->SetCaption("a{w} =");
        }
        else
        {
            // The flange plates space their rows by hand: no centring, no full pin.
            Frame.HideVerticalCentring = true;
            Frame.IsEqualSpacingVCheckBox->hide();
            {
                const QSignalBlocker Block(Frame.IsEqualSpacingVCheckBox);
                Frame.IsEqualSpacingVCheckBox->setChecked(false);
            }
            Frame.IsFullPinnedCheckBox->hide();
            Frame.aNumEdit->setEnabled(true);
            Frame.a2NumEdit->setText("70");
            Frame.aIndexLabel->SetCaption(QStringLiteral("a{f%1} =").arg(Suffix));
        }
    }
    ShowOffsetControls(Web || S.Beams[0]->Family == sfChannel);
}

void TMendritPlateFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Splice)
        return;
    if (Kind != TCoverPlate::Web)
        for (int Member = 0; Member < 2; ++Member)
            Side(Member)->aNumEdit->setEnabled(true);
    DistdNumEdit->SetValue(*Offset);
    {
        // Shown as the project holds it: the offset read is not computed again.
        const QSignalBlocker Block(CentralCheckBox);
        CentralCheckBox->setChecked(*Centred);
    }
    DistdNumEdit->setEnabled(!*Centred);
    if (OneSided)
    {
        const QSignalBlocker Block(PlateOneSidedCheckBox);
        PlateOneSidedCheckBox->setChecked(*OneSided);
    }
    PlateFrame->ShowPlate();
}

void TMendritPlateFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    PlateFrame->ApplyLanguage(NewLanguage);
    SidesTabControl->setTabText(0, ui::LoadDialogString(68));
    SidesTabControl->setTabText(1, ui::LoadDialogString(69));
    PlateParametersGroupBox->setTitle(ui::LoadDialogString(10313));
    PlateOneSidedCheckBox->setText(ui::LoadDialogString(10314));
    CentralCheckBox->setText(ui::LoadDialogString(10315));
}

double TMendritPlateFrame::CentringDimension() const
{
    const TProfile& Beam = *Splice->Beams[0];
    switch (Kind)
    {
    case TCoverPlate::Upper:
        return Beam.FlangeWidth;
    case TCoverPlate::Lower:
        return Beam.FlangeWidth2;
    default:
        return Beam.Height;
    }
}

void TMendritPlateFrame::CentralCheckBoxClick()
{
    if (!Splice)
        return;
    *Centred = CentralCheckBox->isChecked();
    if (*Centred)
    {
        // A plate wider than the flange gets a negative offset, stored as computed.
        *Offset = (CentringDimension() - Plate->Height) * 0.5;
        DistdNumEdit->SetValue(*Offset);
    }
    DistdNumEdit->setEnabled(!*Centred);
    UpdateEqualSpacing();
}

void TMendritPlateFrame::Recentre()
{
    if (!Splice || !*Centred)
        return;
    *Offset = (CentringDimension() - Plate->Height) * 0.5;
    DistdNumEdit->SetValue(*Offset);
}

void TMendritPlateFrame::UpdateEqualSpacing()
{
    // The flange plates take no part in the equal spacing of the rows.
    if (Kind != TCoverPlate::Web)
        return;
    LeftBoltsWeldsFrame->UpdateEqualSpacing();
    RightBoltsWeldsFrame->UpdateEqualSpacing();
}

void TMendritPlateFrame::ShowOffsetControls(bool Visible)
{
    for (QWidget* W : {static_cast<QWidget*>(CentralCheckBox), static_cast<QWidget*>(dpwIndexLabel),
                       static_cast<QWidget*>(DistdNumEdit), static_cast<QWidget*>(DistdImage)})
        W->setVisible(Visible);
}

void TMendritPlateFrame::UpdateSidePictures(int Member)
{
    const TSidePictures Pictures = SidePictures(Kind, Member, Splice->Beams[Member]->Family);
    ui::TBoltsWeldsFrame& Frame = *Side(Member);
    Frame.SetPicturePN90(Pictures.PN90);
    Frame.SetPictureEC3(Pictures.EC3);
    Frame.SetPictureWelds(Pictures.Welds);
}

void TMendritPlateFrame::SidesTabControlChange()
{
    const bool Left = SidesTabControl->currentIndex() == 0;
    LeftBoltsWeldsFrame->setVisible(Left);
    RightBoltsWeldsFrame->setVisible(!Left);
}

void TMendritPlateFrame::DistdNumEditExit()
{
    const double Value = DistdNumEdit->GetValue();
    if (Offset)
        *Offset = Value;
}

void TMendritPlateFrame::PlateOneSidedCheckBoxClick()
{
    if (OneSided)
        *OneSided = PlateOneSidedCheckBox->isChecked();
}

} // namespace mendrit

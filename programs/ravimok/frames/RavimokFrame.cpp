#include "RavimokFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Ravimok.h"
#include "Services.h"

namespace ravimok {

namespace {

QToolButton* MakeSpeedButton(QWidget* Parent)
{
    auto* Button = new QToolButton(Parent);
    Button->setCheckable(true);
    Button->setAutoRaise(true);
    return Button;
}

// The left column holds the type, the plate and the element one above the other within the
// window's height: each picture is shown at most this size, its proportions kept.
QPixmap Fitted(uint16_t Id, QSize Most)
{
    const QPixmap Picture = ui::LoadBitmap(BitmapLib.get(), Id);
    if (Picture.isNull() || (Picture.width() <= Most.width() && Picture.height() <= Most.height()))
        return Picture;
    return Picture.scaled(Most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize MostOf(const QLabel* Image)
{
    const QVariant Most = Image->property("MostSize");
    return Most.isValid() ? Most.toSize() : QSize(4096, 4096);
}

void SetGlyph(QToolButton* Button, uint16_t GlyphId)
{
    if (!BitmapLib)
        return;
    const QPixmap Glyph = Fitted(GlyphId, QSize(72, 48));
    Button->setIcon(QIcon(Glyph));
    Button->setIconSize(Glyph.size());
}

} // namespace

TRavimokFrame::TRavimokFrame(QWidget* Parent) : TConnectionFrame(Parent)
{
    resize(520, 381);

    TypeConnectionGroupBox = new QGroupBox(QString::fromUtf8("Typ połączenia"), this);
    SpliceSpeedButton = MakeSpeedButton(TypeConnectionGroupBox);
    FrontSpeedButton = MakeSpeedButton(TypeConnectionGroupBox);
    SpliceSpeedButton->setChecked(true);
    TypeButtonGroup = new QButtonGroup(this);
    TypeButtonGroup->setExclusive(true);
    TypeButtonGroup->addButton(SpliceSpeedButton);
    TypeButtonGroup->addButton(FrontSpeedButton);
    auto* TypeLayout = new QHBoxLayout(TypeConnectionGroupBox);
    TypeLayout->addWidget(SpliceSpeedButton);
    TypeLayout->addWidget(FrontSpeedButton);
    TypeLayout->addStretch(1);

    PlateGroupBox = new QGroupBox(QString::fromUtf8("Blacha"), this);
    PlateFrame = new ui::TPlateFrame(PlateGroupBox);
    OneSidedCheckBox = new QCheckBox(QString::fromUtf8("Jednostronnie"), PlateGroupBox);
    OneSidedCheckBox->setChecked(true);
    PlatesNumberImage = new QLabel(PlateGroupBox);
    SpliceLabel = new QLabel(QString::fromUtf8("Długość zakładki"), PlateGroupBox);
    lsIndexLabel = ui::NewIndexLabel(PlateGroupBox, "l{s} =");
    lsNumEdit = ui::NewPositiveEdit(PlateGroupBox, "l_s", "70");
    LengthSpliceImage = new QLabel(PlateGroupBox);
    // The plate's dimensions across the group; beneath them the number of plates with its
    // picture and the lap length, beside the lap's picture.
    auto* PlateGrid = new QGridLayout(PlateGroupBox);
    PlateGrid->addWidget(PlateFrame, 0, 0, 1, 4);
    PlateGrid->addWidget(OneSidedCheckBox, 1, 0, 1, 2);
    PlateGrid->addWidget(PlatesNumberImage, 1, 2);
    PlateGrid->addWidget(SpliceLabel, 2, 0);
    PlateGrid->addWidget(lsIndexLabel, 2, 1);
    PlateGrid->addWidget(lsNumEdit, 2, 2);
    PlateGrid->addWidget(LengthSpliceImage, 1, 3, 2, 1);
    PlateGrid->setColumnStretch(2, 1);

    ElementGroupBox = new QGroupBox(QString::fromUtf8("Element"), this);
    ThickLabel = new QLabel(QString::fromUtf8("Grubość"), ElementGroupBox);
    IndexLabel1 = ui::NewIndexLabel(ElementGroupBox, "t{2} =");
    t2NumEdit = ui::NewPositiveEdit(ElementGroupBox, "t_2", "10");
    ElementMaterialUserFrame = new ui::TMaterialUserFrame(ElementGroupBox);
    ElementImage = new QLabel(ElementGroupBox);
    auto* ElementGrid = new QGridLayout(ElementGroupBox);
    ElementGrid->addWidget(ThickLabel, 0, 0);
    ElementGrid->addWidget(IndexLabel1, 0, 1);
    ElementGrid->addWidget(t2NumEdit, 0, 2);
    ElementGrid->addWidget(ElementMaterialUserFrame, 1, 0, 1, 3);
    ElementGrid->addWidget(ElementImage, 0, 3, 2, 1);
    ElementGrid->setColumnStretch(2, 1);

    // The welds panel and the bolts frame share one place: the panel shows for the front
    // joint, the bolts frame for the splice.
    WeldsPanel = new QWidget(this);
    GroupBox3 = new QGroupBox(QString::fromUtf8("Typ spoiny"), WeldsPanel);
    FilletRadioButton = new QRadioButton(QString::fromUtf8("Pachwinowa"), GroupBox3);
    ButtRadioButton = new QRadioButton(QString::fromUtf8("Czołowa"), GroupBox3);
    FilletRadioButton->setChecked(true);
    auto* WeldTypeLayout = new QVBoxLayout(GroupBox3);
    WeldTypeLayout->addWidget(FilletRadioButton);
    WeldTypeLayout->addWidget(ButtRadioButton);
    awIndexLabel = ui::NewIndexLabel(WeldsPanel, "a{w} =");
    awNumEdit = ui::NewPositiveEdit(WeldsPanel, "a_w", "5");
    WeldsImage = new QLabel(WeldsPanel);
    OnlyExternalWeldsCheckBox = new QCheckBox(QString::fromUtf8("Tylko spoiny zewnętrzne"), WeldsPanel);
    auto* WeldsGrid = new QGridLayout(WeldsPanel);
    WeldsGrid->addWidget(GroupBox3, 0, 0, 1, 2);
    WeldsGrid->addWidget(awIndexLabel, 1, 0);
    WeldsGrid->addWidget(awNumEdit, 1, 1);
    WeldsGrid->addWidget(WeldsImage, 2, 0, 1, 2);
    WeldsGrid->addWidget(OnlyExternalWeldsCheckBox, 3, 0, 1, 2);
    WeldsGrid->setRowStretch(4, 1);
    BoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);

    PlatesNumberImage->setProperty("MostSize", QSize(60, 40));
    LengthSpliceImage->setProperty("MostSize", QSize(110, 75));
    ElementImage->setProperty("MostSize", QSize(118, 72));

    auto* Left = new QVBoxLayout;
    Left->addWidget(TypeConnectionGroupBox);
    Left->addWidget(PlateGroupBox);
    Left->addWidget(ElementGroupBox);
    Left->addStretch(1);
    auto* Right = new QGridLayout;
    Right->addWidget(WeldsPanel, 0, 0);
    Right->addWidget(BoltsWeldsFrame, 0, 0);
    // Under the base frame's category row.
    auto* Body = new QHBoxLayout;
    Body->addLayout(Left);
    Body->addLayout(Right, 1);
    if (auto* Grid = qobject_cast<QGridLayout*>(layout()))
        Grid->addLayout(Body, 1, 0, 1, 5);

    const auto Handle = [this](void (TRavimokFrame::*Handler)()) {
        return [this, Handler] {
            if (!Showing && Joint)
                ui::Guarded(this, [this, Handler] { (this->*Handler)(); });
        };
    };
    // The speed buttons and the radios answer being switched on, not every click.
    connect(SpliceSpeedButton, &QToolButton::toggled, this, [Run = Handle(&TRavimokFrame::SpliceSpeedButtonClick)](
                                                                 bool On) { if (On) Run(); });
    connect(FrontSpeedButton, &QToolButton::toggled, this, [Run = Handle(&TRavimokFrame::FrontSpeedButtonClick)](
                                                                bool On) { if (On) Run(); });
    connect(FilletRadioButton, &QRadioButton::toggled, this,
            [Run = Handle(&TRavimokFrame::FilletRadioButtonClick)](bool On) { if (On) Run(); });
    connect(ButtRadioButton, &QRadioButton::toggled, this,
            [Run = Handle(&TRavimokFrame::ButtRadioButtonClick)](bool On) { if (On) Run(); });
    connect(OneSidedCheckBox, &QCheckBox::toggled, this,
            [Run = Handle(&TRavimokFrame::OneSidedCheckBoxClick)](bool) { Run(); });
    connect(OnlyExternalWeldsCheckBox, &QCheckBox::toggled, this,
            [Run = Handle(&TRavimokFrame::OnlyExternalWeldsCheckBoxClick)](bool) { Run(); });
    awNumEdit->OnExit = [this] { awNumEditExit(); };
    t2NumEdit->OnExit = [this] { t2NumEditExit(); };
    lsNumEdit->OnExit = [this] { lsNumEditExit(); };
}

void TRavimokFrame::ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown)
{
    Shown = Id;
    if (BitmapLib)
        Image->setPixmap(Fitted(Id, MostOf(Image)));
}

void TRavimokFrame::SetConnection(TConnection* AConnection)
{
    TConnectionFrame::SetConnection(AConnection);
    Joint = dynamic_cast<TRavimok*>(AConnection);
    if (!Joint)
        return;
    TRavimok& J = *Joint;
    BoltsWeldsFrame->BindJoint(&J.Fastening, J.Bolts.get(), J.SpliceWelds.get(), &J.Plate->Height,
                               &J.Plate->Length, &J.Plate->Thickness, &J.ElementThickness, 1221, 1223, 1222, 0);
    BoltsWeldsFrame->SetGroupCaption(221);
    BoltsWeldsFrame->aIndexLabel->SetCaption("a{w} =");
    // Equal row spacing follows the plate height.
    PlateFrame->SetPlate(379, J.Plate.get(), "p", [this] { BoltsWeldsFrame->UpdateEqualSpacing(); });
    ElementMaterialUserFrame->SetMaterial(J.ElementMaterial.get(), false);
    // The element's thickness is edited here: bearing, throat limits, the clamp length and
    // the drawings use it, and a project file may hold any value.
    t2NumEdit->setEnabled(true);
    // The window may build the frame before it loads the bitmap library: the glyphs are
    // taken when the frame is bound, as the pictures are.
    SetGlyph(SpliceSpeedButton, 1219);
    SetGlyph(FrontSpeedButton, 1220);
    ShowPicture(LengthSpliceImage, 1234, LengthSpliceImageId);
    ShowPicture(ElementImage, 1226, ElementImageId);
    ShowPicture(WeldsImage, 1225, WeldsImageId);
    ShowPlatesPicture();
}

void TRavimokFrame::ShowConnection()
{
    if (!Joint)
        return;
    TConnectionFrame::ShowConnection();
    const TRavimok& J = *Joint;
    Showing = true;
    BoltsWeldsFrame->ShowBoltsGroup();
    (J.JointType == jtFront ? FrontSpeedButton : SpliceSpeedButton)->setChecked(true);
    PlateFrame->ShowPlate();
    lsNumEdit->SetValue(J.SpliceLength);
    OneSidedCheckBox->setChecked(J.OneSided);
    ElementMaterialUserFrame->UpdateControls();
    t2NumEdit->SetValue(J.ElementThickness);
    OnlyExternalWeldsCheckBox->setChecked(J.OnlyExternalWelds);
    (J.FrontWeld->Kind == 1 ? ButtRadioButton : FilletRadioButton)->setChecked(true);
    awNumEdit->SetValue(J.FrontWeld->Throat);
    Showing = false;
    // The type button's handler, run by hand: it writes back the type the joint holds.
    ShowJointType();
    ShowPicture(WeldsImage, J.FrontWeld->Kind == 1 ? 1224 : 1225, WeldsImageId);
    ShowOnlyExternalBox();
}

void TRavimokFrame::ApplyLanguage(int NewLanguage)
{
    TConnectionFrame::ApplyLanguage(NewLanguage);
    BoltsWeldsFrame->ApplyLanguage(NewLanguage);
    PlateFrame->ApplyLanguage(NewLanguage);
    ElementMaterialUserFrame->ApplyLanguage(NewLanguage);
    ElementGroupBox->setTitle(ui::LoadDialogString(220));
    PlateGroupBox->setTitle(ui::LoadDialogString(43));
    ThickLabel->setText(ui::LoadDialogString(9710)); // 164 is the weld throat's "Grubość spoiny"
    TypeConnectionGroupBox->setTitle(ui::LoadDialogString(219));
    OneSidedCheckBox->setText(ui::LoadDialogString(124));
    SpliceLabel->setText(ui::LoadDialogString(222));
    // The front joint's weld panel speaks the language too.
    GroupBox3->setTitle(ui::LoadDialogString(9712));
    FilletRadioButton->setText(ui::LoadDialogString(9713));
    ButtRadioButton->setText(ui::LoadDialogString(9714));
    OnlyExternalWeldsCheckBox->setText(ui::LoadDialogString(9345));
}

void TRavimokFrame::SetCategory(uint8_t Category)
{
    TConnectionFrame::SetCategory(Category);
    BoltsWeldsFrame->SetCategory(Category);
}

void TRavimokFrame::SetCode(uint8_t ACode)
{
    TConnectionFrame::SetCode(ACode);
    BoltsWeldsFrame->SetCode(ACode);
}

void TRavimokFrame::ShowJointType()
{
    const bool Splice = Joint->JointType != jtFront;
    // Hidden inputs keep their values: the splice shows them again as they were.
    BoltsWeldsFrame->setVisible(Splice);
    WeldsPanel->setVisible(!Splice);
    for (QWidget* W : {static_cast<QWidget*>(SpliceLabel), static_cast<QWidget*>(lsIndexLabel),
                       static_cast<QWidget*>(lsNumEdit), static_cast<QWidget*>(LengthSpliceImage)})
        W->setVisible(Splice);
    ShowPicture(ElementImage, Splice ? 1226 : 1227, ElementImageId);
    ShowPlatesPicture();
    ShowOnlyExternalBox();
}

void TRavimokFrame::ShowPlatesPicture()
{
    const bool Splice = Joint->JointType != jtFront;
    const uint16_t Id = Joint->OneSided ? (Splice ? 1230 : 1232) : (Splice ? 1231 : 1233);
    ShowPicture(PlatesNumberImage, Id, PlatesImageId);
}

void TRavimokFrame::ShowOnlyExternalBox()
{
    // Only the outer welds can count where a front joint has two plates welded by fillets.
    OnlyExternalWeldsCheckBox->setVisible(Joint->JointType == jtFront && !Joint->OneSided &&
                                          Joint->FrontWeld->Kind == 0);
}

void TRavimokFrame::SpliceSpeedButtonClick()
{
    Joint->JointType = jtSplice;
    ShowJointType();
    RequestRedraw();
}

void TRavimokFrame::FrontSpeedButtonClick()
{
    Joint->JointType = jtFront;
    ShowJointType();
    RequestRedraw();
}

void TRavimokFrame::OneSidedCheckBoxClick()
{
    Joint->OneSided = OneSidedCheckBox->isChecked();
    ShowPlatesPicture();
    ShowOnlyExternalBox();
    RequestRedraw();
}

void TRavimokFrame::FilletRadioButtonClick()
{
    Joint->FrontWeld->SetWeldType(0);
    ShowPicture(WeldsImage, 1225, WeldsImageId);
    ShowOnlyExternalBox();
    RequestRedraw();
}

void TRavimokFrame::ButtRadioButtonClick()
{
    Joint->FrontWeld->SetWeldType(1);
    ShowPicture(WeldsImage, 1224, WeldsImageId);
    ShowOnlyExternalBox();
    RequestRedraw();
}

void TRavimokFrame::awNumEditExit()
{
    Joint->FrontWeld->Throat = awNumEdit->GetValue();
    RequestRedraw();
}

void TRavimokFrame::t2NumEditExit()
{
    Joint->ElementThickness = t2NumEdit->GetValue();
    RequestRedraw();
}

void TRavimokFrame::lsNumEditExit()
{
    Joint->SpliceLength = lsNumEdit->GetValue();
    RequestRedraw();
}

void TRavimokFrame::OnlyExternalWeldsCheckBoxClick()
{
    Joint->OnlyExternalWelds = OnlyExternalWeldsCheckBox->isChecked();
}

} // namespace ravimok

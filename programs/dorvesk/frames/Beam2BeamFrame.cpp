#include "Beam2BeamFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

#include "Beam2Beam.h"
#include "Bolt.h"
#include "CoeffsForces.h"
#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "DorveskBracketsFrame.h"
#include "DorveskWeldsFrame.h"
#include "FrameControls.h"
#include "Global.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoFrame.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"

namespace dorvesk {

namespace {

using halvuno::DialogText;

constexpr int KindItemHeight = 33;
constexpr int ElementItemHeight = 37;

double StiffenerHeight(uint8_t Kind, const TStiffFlangeBeam& Stiffener)
{
    return Kind == 1 ? Stiffener.Height : 0;
}

} // namespace

QString FlangeElementsCaption()
{
    return DialogText(dsFlangeElementsTab, "Wzmocnienia półek belek");
}

std::array<bool, 4> FactorFlags(const TBeam2Beam& J)
{
    const double Radian = std::numbers::pi / 180;
    double S = 0;
    for (int I = 0; I < J.Bolts->RowSpacings.Count(); ++I)
        S += J.Bolts->RowSpacings.GetItem(I);
    const double A1 = J.Bolts->A1;
    const double HL = J.Beams[0]->Height / std::cos(J.Angles[0] * Radian);
    double U = J.Ep1 + StiffenerHeight(J.UpperFlangeElements[0], *J.UpperStiffeners[0]);
    double D = J.Ep2 + StiffenerHeight(J.LowerFlangeElements[0], *J.LowerStiffeners[0]);
    const bool F1 = U > A1;
    const bool F2 = D > HL + U - A1 - S;
    const double HR = J.Beams[1]->Height / std::cos(J.Angles[1] * Radian);
    U += (HL - HR) / 2;
    D += (HL - HR) / 2;
    U -= StiffenerHeight(J.UpperFlangeElements[1], *J.UpperStiffeners[1]);
    D += StiffenerHeight(J.LowerFlangeElements[1], *J.LowerStiffeners[1]);
    return {F1, F2, U > A1, D > HR + U - A1 - S};
}

uint16_t LeftComboPicture(bool Symmetric, uint8_t JointKind, int Item)
{
    if (!Symmetric)
        return uint16_t(1507 + Item);
    return uint16_t((JointKind == 1 ? 1534 : 1525) + Item);
}

uint16_t RightComboPicture(int Item)
{
    return uint16_t(1516 + Item);
}

uint16_t LeftAnglePicture(bool Symmetric, uint8_t JointKind)
{
    if (Symmetric)
        return JointKind == 1 ? 1548 : 1547;
    return JointKind == 1 ? 1544 : 1543;
}

uint16_t RightAnglePicture(uint8_t JointKind)
{
    return JointKind == 1 ? 1546 : 1545;
}

TBeam2BeamFrame::TBeam2BeamFrame(QWidget* Parent) : TConnectionFrame(Parent)
{
    setObjectName("Beam2BeamFrame");
    // The rigid joints are of categories D to F.
    CategoryBase = 3;
    CategoryComboBox->clear();
    CategoryComboBox->addItems({"D", "E", "F"});

    Pages = ui::PlaceMainFrame(*this, 640);
    Pages->setGeometry(1, 1, ui::ElementPageWidth, 560);
    HalvunoPlateFrame = new halvuno::THalvunoPlateFrame(Pages);
    HalvunoBoltsFrame = new halvuno::THalvunoBoltsFrame(Pages);
    BracketsFrame = new TBracketsFrame(Pages);
    DorveskWeldsFrame = new TDorveskWeldsFrame(Pages);
    for (QWidget* Page :
         std::initializer_list<QWidget*>{HalvunoPlateFrame, HalvunoBoltsFrame, BracketsFrame, DorveskWeldsFrame})
        Pages->addWidget(Page);
    MainTabControl = new QTabBar(this);
    MainTabControl->setShape(QTabBar::RoundedSouth);
    MainTabControl->setGeometry(1, 562, ui::ElementPageWidth, 26);
    connect(MainTabControl, &QTabBar::currentChanged, this, [this] { MainTabControlChange(); });

    MainListBox = new QListWidget(this);
    MainListBox->setGeometry(470, 30, 215, 2 * KindItemHeight + 4);
    MainListBox->setUniformItemSizes(true);
    KindDelegate = new halvuno::TPictureItemDelegate(
        this, KindItemHeight, {2, 2}, [](int Row) { return uint16_t(1503 + Row); }, true, {33, 10});
    MainListBox->setItemDelegate(KindDelegate);
    MainListBox->addItems({QString::fromUtf8("Śrubowe"), QString::fromUtf8("Spawane")});
    MainListBox->setCurrentRow(0);
    connect(MainListBox, &QListWidget::currentRowChanged, this, [this] { MainListBoxClick(); });

    IsSymetricCheckBox = new QCheckBox(QString::fromUtf8("Połączenie symetryczne"), this);
    IsSymetricCheckBox->setGeometry(470, 104, 215, 22);
    QFont Bold = IsSymetricCheckBox->font();
    Bold.setBold(true);
    IsSymetricCheckBox->setFont(Bold);
    IsSymetricCheckBox->setChecked(true);
    connect(IsSymetricCheckBox, &QCheckBox::toggled, this, [this] { IsSymetricCheckBoxClick(); });

    const char* Titles[2] = {"Belka lewa", "Belka prawa"};
    const char* Indices[2] = {"{1} =", "{2} ="};
    for (int Side = 0; Side < 2; ++Side) {
        TBeamGroup& B = Beams[Side];
        B.Group = new QGroupBox(QString::fromUtf8(Titles[Side]), this);
        B.Group->setGeometry(470, 130 + Side * 176, 215, 172);
        B.Button = new ui::TSectionHintButton(QStringLiteral("IPE300 St3SX"), B.Group);
        B.Button->setGeometry(8, 20, 199, 26);
        B.Button->HintSource = [this, Side] { return Joint ? ui::SectionHint(*Joint->Beams[Side]) : QString(); };
        connect(B.Button, &QPushButton::clicked, this, [this, Side] { BeamBitBtnClick(Side); });
        B.Alpha = new QLabel(QString::fromUtf8("α"), B.Group);
        B.Alpha->setGeometry(8, 56, 12, 20);
        B.Index = halvuno::MakeIndexLabel(B.Group, Indices[Side]);
        B.Index->setGeometry(20, 56, 36, 20);
        B.AngleEdit = halvuno::MakeNumEdit(B.Group, ui::ntReal, Side == 0 ? "α_1" : "α_2", false, 0);
        B.AngleEdit->setGeometry(58, 54, 50, 24);
        B.AngleEdit->OnExit = [this, Side] { AngleExit(Side); };
        B.Unit = new QLabel(QStringLiteral("[deg]"), B.Group);
        B.Unit->setGeometry(112, 56, 40, 20);
        B.AngleImage = new QLabel(B.Group);
        B.AngleImage->setGeometry(155, 48, 50, 40);
        B.ElementLabel = new QLabel(QString::fromUtf8("Wzmocnienie"), B.Group);
        B.ElementLabel->setGeometry(8, 92, 199, 18);
        const auto Picture = [this, Side](int Row) {
            if (Side == 1)
                return RightComboPicture(Row);
            return LeftComboPicture(!Joint || Joint->Symmetric, Joint ? Joint->JointKind : 0, Row);
        };
        B.Combo = new halvuno::TPictureComboBox(B.Group, Picture);
        B.Combo->setGeometry(8, 112, 199, ElementItemHeight - 2);
        B.Combo->setMaxVisibleItems(9);
        B.Delegate = new halvuno::TPictureItemDelegate(this, ElementItemHeight, {2, 2}, Picture, false);
        B.Combo->setItemDelegate(B.Delegate);
        for (int Item = 0; Item < 9; ++Item)
            B.Combo->addItem(QStringLiteral("."));
        connect(B.Combo, &QComboBox::activated, this, [this, Side](int Item) { BracketComboBoxChange(Side, Item); });
        B.NumberStaticText = new QLabel(QString::number(Side + 1), B.Group);
        B.NumberStaticText->hide();
    }

    const halvuno::TLoadsGroup Loads = halvuno::MakeLoadsGroup(
        this, QRect(470, 484, 215, 104), [this](uint8_t LoadType) { LoadTypeRadioClick(LoadType); },
        [this] { CoeffsLoadCheckBoxClick(); }, [this] { CoeffsLoadBitBtnClick(); });
    LoadsTypeGroupBox = Loads.Group;
    StaticRadioButton = Loads.Static;
    DynamicRadioButton = Loads.Dynamic;
    DistributionFactorsLabel = Loads.FactorsLabel;
    CoeffsLoadCheckBox = Loads.Automatic;
    CoeffsLoadBitBtn = Loads.Button;

    ui::WidenForPages(*this);
}

TBeam2BeamFrame::~TBeam2BeamFrame() = default;

// ---- binding and showing ----------------------------------------------------------------------

void TBeam2BeamFrame::SetConnection(TConnection* AConnection)
{
    SetBeam2Beam(dynamic_cast<TBeam2Beam*>(AConnection));
}

void TBeam2BeamFrame::SetBeam2Beam(TBeam2Beam* AJoint)
{
    Joint = AJoint;
    TConnectionFrame::SetConnection(AJoint);
    if (!Joint)
        return;
    TBeam2Beam& J = *Joint;
    // The bolt layout and its preview follow the left beam.
    halvuno::TBoltsPreviewJoint Preview;
    Preview.Bolts = J.Bolts.get();
    Preview.Beam = J.Beams[0].get();
    Preview.Plate = J.EndPlate.get();
    Preview.StiffUp = J.UpperStiffeners[0].get();
    Preview.StiffLow = J.LowerStiffeners[0].get();
    Preview.BracketUp = J.UpperBrackets[0].get();
    Preview.BracketLow = J.LowerBrackets[0].get();
    Preview.ElementFlangeUpper = &J.UpperFlangeElements[0];
    Preview.ElementFlangeLower = &J.LowerFlangeElements[0];
    Preview.ep1 = &J.Ep1;
    Preview.ep2 = &J.Ep2;
    Preview.Angle = &J.Angles[0];
    HalvunoBoltsFrame->SetBolts(J.Category, J.Bolts.get(), Preview);
    HalvunoPlateFrame->SetEndPlate(1685, J.EndPlate.get(), &J.Ep1, &J.Ep2);
    HalvunoPlateFrame->SetPlatePicture(J.UpperFlangeElements[0], J.LowerFlangeElements[0]);
    HalvunoPlateFrame->OnEdgeDistanceChange = [this] { PlateChanged(); };
    BracketsFrame->SetBrackets(Joint);
    DorveskWeldsFrame->SetWelds(Joint);
    SetSymmetricView(J.Symmetric);
    ShowAnglePictures();
}

void TBeam2BeamFrame::ShowAnglePictures()
{
    const uint8_t Kind = Joint->JointKind;
    Beams[0].AngleImageId = LeftAnglePicture(Joint->Symmetric, Kind);
    Beams[1].AngleImageId = RightAnglePicture(Kind);
    for (TBeamGroup& B : Beams)
        B.AngleImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), B.AngleImageId));
}

void TBeam2BeamFrame::ShowCaptions()
{
    for (int Side = 0; Side < 2; ++Side)
        Beams[Side].Button->setText(ui::SectionCaption(this, *Joint->Beams[Side]));
}

bool TBeam2BeamFrame::LoadsVisible() const
{
    return dynamic_cast<const TBeam2BeamPN90*>(Joint) != nullptr;
}

void TBeam2BeamFrame::ShowLoads()
{
    LoadsTypeGroupBox->setVisible(LoadsVisible());
    const halvuno::TLoadsGroup Loads{LoadsTypeGroupBox, StaticRadioButton, DynamicRadioButton,
                                     DistributionFactorsLabel, CoeffsLoadCheckBox, CoeffsLoadBitBtn};
    halvuno::ShowLoadType(Loads, Joint ? Joint->Bolts->Bolt.get() : nullptr);
    if (auto* PN90 = dynamic_cast<const TBeam2BeamPN90*>(Joint))
        halvuno::ShowAutomatic(Loads, PN90->AutoDistributionFactors);
}

void TBeam2BeamFrame::ShowConnection()
{
    if (!Joint)
        return;
    TBeam2Beam& J = *Joint;
    TConnectionFrame::ShowConnection();
    ShowCaptions();
    for (int Side = 0; Side < 2; ++Side) {
        // Degrees, as typed and as the label says, whatever the angle unit of the reports.
        Beams[Side].AngleEdit->SetValue(J.Angles[Side]);
        const uint8_t Upper = Side == 0 ? J.UpperFlangeElements[0] : J.UpperFlangeElements[1];
        const uint8_t Lower = Side == 0 ? J.LowerFlangeElements[0] : J.LowerFlangeElements[1];
        Beams[Side].Combo->setCurrentIndex(halvuno::FlangeElementItem(Upper, Lower));
    }
    {
        const QSignalBlocker Block(IsSymetricCheckBox);
        IsSymetricCheckBox->setChecked(J.Symmetric);
    }
    {
        const QSignalBlocker Block(MainListBox);
        MainListBox->setCurrentRow(J.JointKind < 2 ? J.JointKind : -1);
    }
    HalvunoPlateFrame->ShowPlate();
    BracketsFrame->UpdateControls();
    DorveskWeldsFrame->UpdateControls();
    // After an open or a code switch the load type and the automatic factors follow the joint.
    ShowLoads();
    RefreshTabs();
}

void TBeam2BeamFrame::SetCode(uint8_t ACode)
{
    TConnectionFrame::SetCode(ACode);
    if (Joint)
        ShowLoads();
}

void TBeam2BeamFrame::ApplyLanguage(int NewLanguage)
{
    TConnectionFrame::ApplyLanguage(NewLanguage);
    IsSymetricCheckBox->setText(DialogText(228, "Połączenie symetryczne"));
    // The joint kinds and the flange-element lists are named in the work language too.
    MainListBox->item(0)->setText(DialogText(236, "Śrubowe"));
    MainListBox->item(1)->setText(DialogText(237, "Spawane"));
    for (TBeamGroup& B : Beams)
        B.ElementLabel->setText(DialogText(240, "Wzmocnienie"));
    Beams[0].Group->setTitle(!Joint || Joint->Symmetric ? DialogText(229, "Belki") : DialogText(68, "Belka lewa"));
    Beams[1].Group->setTitle(DialogText(69, "Belka prawa"));
    LoadsTypeGroupBox->setTitle(DialogText(225, "Obciążenie"));
    StaticRadioButton->setText(DialogText(226, "Statyczne"));
    DynamicRadioButton->setText(DialogText(227, "Dynamiczne"));
    DistributionFactorsLabel->setText(DialogText(231, "Współczynniki rozdziału  "));
    CoeffsLoadCheckBox->setText(halvuno::DialogText(halvuno::StrAutomatic, "Automatycznie"));
    DorveskWeldsFrame->ApplyLanguage(NewLanguage);
    BracketsFrame->ApplyLanguage(NewLanguage);
    HalvunoPlateFrame->ApplyLanguage(NewLanguage);
    HalvunoBoltsFrame->ApplyLanguage(NewLanguage);
    if (Joint)
        RefreshTabs();
}

// ---- tabs -------------------------------------------------------------------------------------

QWidget* TBeam2BeamFrame::PageOfCaption(const QString& Caption) const
{
    if (Caption == DialogText(223, "Blacha czołowa"))
        return HalvunoPlateFrame;
    if (Caption == FlangeElementsCaption())
        return BracketsFrame;
    if (Caption == ui::LoadDialogString(104))
        return HalvunoBoltsFrame;
    if (Caption == ui::LoadDialogString(105))
        return DorveskWeldsFrame;
    return nullptr;
}

void TBeam2BeamFrame::RefreshTabs()
{
    if (!Joint)
        return;
    const TBeam2Beam& J = *Joint;
    const bool E = J.UpperFlangeElements[0] != 0 || J.LowerFlangeElements[0] != 0 || J.UpperFlangeElements[1] != 0 ||
                   J.LowerFlangeElements[1] != 0;
    const int Old = MainTabControl->currentIndex();
    const QString Remembered = Old >= 0 ? MainTabControl->tabText(Old) : QString();
    QStringList Tabs{DialogText(223, "Blacha czołowa")};
    if (E)
        Tabs << FlangeElementsCaption();
    if (J.JointKind != 1)
        Tabs << ui::LoadDialogString(104);
    Tabs << ui::LoadDialogString(105);

    const QSignalBlocker Block(MainTabControl);
    while (MainTabControl->count() > 0)
        MainTabControl->removeTab(0);
    for (const QString& Caption : Tabs)
        MainTabControl->addTab(Caption);
    const int Found = int(Tabs.indexOf(Remembered));
    if (Found < 0 || Remembered.isEmpty()) {
        Pages->setCurrentWidget(HalvunoPlateFrame);
        MainTabControl->setCurrentIndex(0);
        return;
    }
    Pages->setCurrentWidget(PageOfCaption(Remembered));
    MainTabControl->setCurrentIndex(Found);
}

void TBeam2BeamFrame::MainTabControlChange()
{
    const int Tab = MainTabControl->currentIndex();
    if (Tab < 0 || !Joint)
        return;
    QWidget* Page = PageOfCaption(MainTabControl->tabText(Tab));
    if (!Page)
        return;
    if (Page == HalvunoBoltsFrame)
        ui::Guarded(this, [this] {
            HalvunoBoltsFrame->RowsNumEdit->setFocus();
            Joint->UpdatePlateHeight();
            HalvunoBoltsFrame->DrawBoltsPreview();
        });
    Pages->setCurrentWidget(Page);
}

QWidget* TBeam2BeamFrame::FrontPage() const
{
    return Pages->currentWidget();
}

QStringList TBeam2BeamFrame::TabCaptions() const
{
    return halvuno::TabBarCaptions(*MainTabControl);
}

// ---- symmetry -------------------------------------------------------------------------------

void TBeam2BeamFrame::SetSymmetricView(bool Symmetric)
{
    TBeamGroup& L = Beams[0];
    TBeamGroup& R = Beams[1];
    R.Group->setVisible(!Symmetric);
    if (Symmetric) {
        R.AngleEdit->SetValue(Joint ? Joint->Angles[1] : 0);
        R.Combo->setCurrentIndex(L.Combo->currentIndex());
        R.Button->setText(L.Button->text());
        L.Group->setTitle(DialogText(229, "Belki"));
        L.Index->SetCaption(QStringLiteral(" ="));
    } else {
        L.Group->setTitle(DialogText(68, "Belka lewa"));
        L.Index->SetCaption(QStringLiteral("{1} ="));
    }
    if (Joint)
        ShowAnglePictures();
    L.Combo->update();
    BracketsFrame->SetSymmetricLayout(Symmetric);
    DorveskWeldsFrame->SetSymmetricLayout(Symmetric);
}

void TBeam2BeamFrame::IsSymetricCheckBoxClick()
{
    if (!Joint)
        return;
    ui::Guarded(this, [this] {
        Joint->SetSymmetric(IsSymetricCheckBox->isChecked());
        SetSymmetricView(Joint->Symmetric);
        // Switching on copied the left side over the right one: show what is stored now.
        ShowConnection();
    });
}

void TBeam2BeamFrame::PlateChanged()
{
    if (!Joint)
        return;
    Joint->UpdatePlateHeight();
    HalvunoBoltsFrame->DrawBoltsPreview();
}

void TBeam2BeamFrame::AfterLeftGeometry()
{
    Joint->UpdatePlateHeight();
    HalvunoBoltsFrame->DrawBoltsPreview();
}

// ---- kind, angles, elements -----------------------------------------------------------------

void TBeam2BeamFrame::MainListBoxClick()
{
    const int Row = MainListBox->currentRow();
    if (!Joint || Row < 0 || Row > 1)
        return;
    ui::Guarded(this, [this, Row] {
        Joint->JointKind = uint8_t(Row);
        ShowAnglePictures();
        RefreshTabs();
        for (TBeamGroup& B : Beams)
            B.Combo->update();
    });
}

void TBeam2BeamFrame::AngleExit(int Side)
{
    if (!Joint)
        return;
    const double Value = Beams[Side].AngleEdit->GetValue();
    // The drawings and every rule divide by the cosine: the model refuses the right angle and
    // beyond; the message is the frame's own, and the joint keeps its angle.
    if (!std::isfinite(Value) || std::fabs(Value) >= 90)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(MsgBeamAngle));
    Joint->SetAngle(Side, Value);
    if (Side == 1)
        return;
    if (Joint->Symmetric) {
        Joint->SetAngle(1, Value);
        Beams[1].AngleEdit->SetValue(Value);
    }
    AfterLeftGeometry();
}

void TBeam2BeamFrame::BracketComboBoxChange(int Side, int Item)
{
    if (!Joint || Item < 0 || Item > 8)
        return;
    ui::Guarded(this, [this, Side, Item] {
        TBeam2Beam& J = *Joint;
        const auto [Upper, Lower] = halvuno::FlangeElementItems[Item];
        J.UpperFlangeElements[Side] = Upper;
        J.LowerFlangeElements[Side] = Lower;
        const bool Mirror = Side == 0 && J.Symmetric;
        if (Mirror) {
            J.UpperFlangeElements[1] = Upper;
            J.LowerFlangeElements[1] = Lower;
            Beams[1].Combo->setCurrentIndex(Item);
        }
        RefreshTabs();
        if (Side == 0)
            HalvunoPlateFrame->SetPlatePicture(Upper, Lower);
        BracketsFrame->UpdateVisibility();
        for (int S : {0, 1})
            if (S == Side || Mirror) {
                DorveskWeldsFrame->UpdateWeldPicture(S);
                DorveskWeldsFrame->UpdateWeldEdits(S);
            }
        if (Side == 0)
            AfterLeftGeometry();
    });
}

// ---- sections -------------------------------------------------------------------------------

void TBeam2BeamFrame::BeamBitBtnClick(int Side)
{
    if (!Joint)
        return;
    ui::Guarded(this, [this, Side] {
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        const auto Form = ui::EditMemberSection(this, *Joint->Beams[Side], Exist, SkinStyle);
        if (!Form)
            return;
        ApplySection(Side, ui::TEditedSection::FromForm(*Form), Form->WorkMaterial.get());
    });
}

void TBeam2BeamFrame::ApplySection(int Side, const ui::TEditedSection& Section, const TSteelMaterial* Grade)
{
    Section.CheckFinite();
    TBeam2Beam& J = *Joint;
    TProfile& Beam = *J.Beams[Side];
    Section.CopyTo(Beam);
    if (Grade)
        ui::TakeDialogGrade(*Beam.Material, *Grade);
    if (Side == 1) {
        Beams[1].Button->setText(ui::SectionCaption(this, Beam));
        return;
    }
    if (J.Symmetric)
        CopyBeam2BeamSection(Beam, *J.Beams[1]);
    ShowCaptions();
    AfterLeftGeometry();
}

// ---- loads ------------------------------------------------------------------------------------

void TBeam2BeamFrame::LoadTypeRadioClick(uint8_t LoadType)
{
    if (Joint)
        halvuno::SetLoadType(Joint->Bolts->Bolt.get(), LoadType);
}

void TBeam2BeamFrame::CoeffsLoadCheckBoxClick()
{
    auto* PN90 = dynamic_cast<TBeam2BeamPN90*>(Joint);
    if (!PN90)
        return;
    PN90->AutoDistributionFactors = CoeffsLoadCheckBox->isChecked();
    CoeffsLoadBitBtn->setEnabled(!PN90->AutoDistributionFactors);
}

void TBeam2BeamFrame::CoeffsLoadBitBtnClick()
{
    auto* PN90 = dynamic_cast<TBeam2BeamPN90*>(Joint);
    if (!PN90)
        return;
    ui::Guarded(this, [this, PN90] {
        const std::array<bool, 4> F = FactorFlags(*PN90);
        halvuno::TCoeffsForcesForm Form(this);
        Form.SetFactors(PN90->Category, F[0], F[1], *PN90->DistributionFactors[0], F[2], F[3],
                        PN90->DistributionFactors[1].get());
        Form.SetSkinStyle(SkinStyle);
        if (ui::CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        *PN90->DistributionFactors[0] = Form.LeftCoeffsLoadFrame->Factors;
        *PN90->DistributionFactors[1] = Form.RightCoeffsLoadFrame->Factors;
    });
}

} // namespace dorvesk

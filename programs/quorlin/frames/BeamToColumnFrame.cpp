#include "BeamToColumnFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolTip>
#include <QCheckBox>

#include "AngleFrame.h"
#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "ColumnStiffenersFrame.h"
#include "CoverPlatesFrame.h"
#include "DialogStrings.h"
#include "FinPlateFrame.h"
#include "FrameCommon.h"
#include "Global.h"
#include "NumEdit.h"
#include "Plate.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "SteelMaterial.h"
#include "TypConnAnglesForm.h"
#include "Unit.h"

namespace quorlin {

namespace {

// Connection types of this frame.
constexpr uint8_t ctPlate = 0;
constexpr uint8_t ctAngles = 1;
constexpr uint8_t ctPlateCovers = 10;
constexpr uint8_t ctAnglesCovers = 11;

constexpr uint8_t FamilyIH = 0;
constexpr uint8_t FamilyChannel = 1;
constexpr uint8_t FamilyT = 3;
constexpr uint8_t FamilyRHS = 4;
constexpr uint8_t FamilyCHS = 5;

constexpr int TypeRole = Qt::UserRole;

QPixmap Bitmap(uint32_t Id)
{
    return ui::LoadBitmap(BitmapLib.get(), Id);
}

QString LengthText(double Value)
{
    return Units ? QString::fromStdString(Units->FormatWithUnit(qLength, Value)) : QString::number(Value);
}

QString StressText(double Value)
{
    return Units ? QString::fromStdString(Units->FormatWithUnit(qStress, Value)) : QString::number(Value);
}

QString SectionCaption(TProfile& Section)
{
    const QString Grade = Section.Material ? QString::fromStdString(Section.Material->GradeName) : QString();
    return QStringLiteral("%1 %2").arg(QString::fromStdString(Section.FindCatalogueName()), Grade);
}

} // namespace

std::vector<TElementEntry> ElementEntries(uint8_t ColumnFamily, uint8_t BeamFamily)
{
    std::vector<TElementEntry> Entries;
    if (ColumnFamily == FamilyIH || ColumnFamily == FamilyRHS || ColumnFamily == FamilyCHS)
        Entries.push_back({ctPlate, ui::LoadDialogString(58)});
    if (ColumnFamily == FamilyIH)
        Entries.push_back({ctAngles, ui::LoadDialogString(59)});
    if ((ColumnFamily == FamilyIH || ColumnFamily == FamilyRHS) && BeamFamily == FamilyIH)
        Entries.push_back({ctPlateCovers, ui::LoadDialogString(9348)});
    if (ColumnFamily == FamilyIH && BeamFamily == FamilyIH)
        Entries.push_back({ctAnglesCovers, ui::LoadDialogString(9349)});
    return Entries;
}

uint16_t ElementPictureBase(uint8_t Side, uint8_t BeamFamily, uint8_t ColumnFamily)
{
    const bool IColumn = ColumnFamily == FamilyIH;
    const bool TubeColumn = ColumnFamily == FamilyRHS || ColumnFamily == FamilyCHS;
    if (!IColumn && !TubeColumn)
        return 0;
    const bool IBeam = BeamFamily == FamilyIH || BeamFamily == FamilyChannel;
    if (Side == 0) {
        if (IBeam)
            return IColumn ? 218 : 2001;
        if (BeamFamily == FamilyT)
            return IColumn ? 1054 : 2004;
        return 0;
    }
    if (IBeam)
        return 228;
    if (BeamFamily == FamilyT)
        return 1056;
    return 0;
}

QString SectionHint(const TProfile& Section)
{
    QStringList Lines;
    auto& Mutable = const_cast<TProfile&>(Section);
    Lines << ui::LoadDialogString(42) + " " + QString::fromStdString(Mutable.FindCatalogueName());
    Lines << "h= " + LengthText(Section.Height);
    Lines << "bf= " + LengthText(Section.FlangeWidth);
    Lines << "tf= " + LengthText(Section.FlangeThickness);
    Lines << "tw= " + LengthText(Section.WebThickness);
    if (Section.Material) {
        Lines << "Stal " + QString::fromStdString(Section.Material->GradeName);
        if (auto* PN = dynamic_cast<TSteelMaterialPN90*>(Section.Material.get())) {
            Lines << "fd= " + StressText(PN->Fd);
            Lines << "Re= " + StressText(PN->GetRe());
            Lines << "Rm= " + StressText(PN->Rm);
        } else if (auto* EC = dynamic_cast<TSteelMaterialEC3*>(Section.Material.get())) {
            Lines << "fu= " + StressText(EC->Fu);
            Lines << "fy= " + StressText(EC->Fy);
        }
    }
    return Lines.join('\n');
}

bool TSectionButton::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip && Section) {
        setToolTip(SectionHint(*Section));
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), toolTip(), this);
        return true;
    }
    return QPushButton::event(Event);
}

TBeamToColumnFrame::TBeamToColumnFrame(QWidget* Parent)
    : TConnectionFrame(Parent), TypicalDatabasePath(TTypConnAnglesForm::DefaultDatabasePath()),
      TypicalBeamFolder(TTypConnAnglesForm::DefaultBeamFolder())
{
    setObjectName("BeamToColumnFrame");
    // The base lays out only its category controls; this frame places everything itself.
    delete layout();
    resize(690, 550);
    CategoryLabel->setGeometry(470, 4, 130, 22);
    CategoryComboBox->setGeometry(605, 4, 49, 22);
    NodeLabel->setGeometry(470, 30, 60, 20);
    NodeNumberStaticText->setGeometry(535, 30, 40, 20);

    FrameStack = new QStackedWidget(this);
    FrameStack->setGeometry(1, 1, ui::ElementPageWidth, 525);
    ToPlateFrame = new TToPlateFrame(FrameStack);
    ToAnglesFrame = new TToAnglesFrame(FrameStack);
    BracketUpFrame = new TBracketFrame(FrameStack);
    BracketDownFrame = new TBracketFrame(FrameStack);
    ColumnWebStiffFrame = new TColumnWebStiffFrame(FrameStack);
    for (QWidget* Frame : std::initializer_list<QWidget*>{ToPlateFrame, ToAnglesFrame, BracketUpFrame,
                                                          BracketDownFrame, ColumnWebStiffFrame})
        FrameStack->addWidget(Frame);
    MainTabControl = new QTabBar(this);
    MainTabControl->setShape(QTabBar::RoundedSouth);
    MainTabControl->setGeometry(1, 526, ui::ElementPageWidth, 22);
    connect(MainTabControl, &QTabBar::currentChanged, this, [this] { MainTabControlChange(); });

    PosColumnGroupBox = new QGroupBox(QStringLiteral("Ustawienie słupa"), this);
    PosColumnGroupBox->setGeometry(470, 56, 215, 90);
    ToFlangeRadioButton = new QRadioButton(QStringLiteral("Do półki"), PosColumnGroupBox);
    ToFlangeRadioButton->setGeometry(50, 20, 160, 30);
    ToFlangeRadioButton->setChecked(true);
    ToWebRadioButton = new QRadioButton(QStringLiteral("Do środnika"), PosColumnGroupBox);
    ToWebRadioButton->setGeometry(50, 55, 160, 30);
    ToFlangeImage = new QLabel(PosColumnGroupBox);
    ToFlangeImage->setGeometry(10, 18, 33, 33);
    ToWebImage = new QLabel(PosColumnGroupBox);
    ToWebImage->setGeometry(10, 53, 33, 33);
    connect(ToFlangeRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ToFlangeRadioButtonClick();
    });
    connect(ToWebRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ToWebRadioButtonClick();
    });

    ConnectingElementLabel = new QLabel(QStringLiteral("Element łączący"), this);
    ConnectingElementLabel->setGeometry(470, 150, 215, 18);
    ToElementListBox = new QListWidget(this);
    ToElementListBox->setGeometry(470, 170, 215, 4 * 35 + 4);
    ToElementListBox->setIconSize(QSize(33, 33));
    ToElementListBox->installEventFilter(this);
    connect(ToElementListBox, &QListWidget::itemClicked, this, [this] { ToElementListBoxClick(); });

    ColumnGroupBox = new QGroupBox(QStringLiteral("Słup"), this);
    ColumnGroupBox->setGeometry(470, 318, 215, 100);
    ColumnProfileLabel = new QLabel(QStringLiteral("Profil"), ColumnGroupBox);
    ColumnProfileLabel->setGeometry(8, 22, 50, 20);
    ColumnSectionBitBtn = new TSectionButton(QStringLiteral("IPE360 St3SX"), ColumnGroupBox);
    ColumnSectionBitBtn->setGeometry(60, 18, 148, 26);
    connect(ColumnSectionBitBtn, &QPushButton::clicked, this, [this] { ColumnSectionBitBtnClick(); });
    ColumnWebLabel = new QLabel(QStringLiteral("Wzmocnienie środnika"), ColumnGroupBox);
    ColumnWebLabel->setGeometry(6, 56, 127, 20);
    ColumnWebLabel->hide();
    ColumnWebComboBox = new QComboBox(ColumnGroupBox);
    ColumnWebComboBox->setGeometry(135, 50, 74, 40);
    ColumnWebComboBox->setIconSize(QSize(33, 33));
    ColumnWebComboBox->addItem(QString());
    ColumnWebComboBox->addItem(QString());
    ColumnWebComboBox->hide();
    connect(ColumnWebComboBox, &QComboBox::activated, this, [this] { ColumnWebComboBoxChange(); });

    BeamGroupBox = new QGroupBox(QStringLiteral("Belka"), this);
    BeamGroupBox->setGeometry(470, 420, 215, 100);
    BeamProfileLabel = new QLabel(QStringLiteral("Profil"), BeamGroupBox);
    BeamProfileLabel->setGeometry(8, 22, 50, 20);
    BeamSectionBitBtn = new TSectionButton(QStringLiteral("IPE270 St3SX"), BeamGroupBox);
    BeamSectionBitBtn->setGeometry(60, 18, 148, 26);
    connect(BeamSectionBitBtn, &QPushButton::clicked, this, [this] { BeamSectionBitBtnClick(); });
    DimQuorlinImage = new QLabel(BeamGroupBox);
    DimQuorlinImage->setGeometry(8, 48, 80, 48);
    Label1 = new QLabel(QStringLiteral("s = "), BeamGroupBox);
    Label1->setGeometry(100, 62, 30, 20);
    SpaceNumEdit = new ui::TNumEdit(BeamGroupBox);
    SpaceNumEdit->setGeometry(130, 60, 70, 24);
    MarkPositive(*SpaceNumEdit, QStringLiteral("s"));
    SpaceNumEdit->setText(QStringLiteral("20"));
    connect(SpaceNumEdit, &QLineEdit::textChanged, this, [this] { SpaceNumEditChange(); });

    DatabaseLabel = new QLabel(QStringLiteral("Baza"), this);
    DatabaseLabel->setGeometry(470, 524, 60, 22);
    VireBitBtn = new QPushButton(QStringLiteral("IW"), this);
    VireBitBtn->setGeometry(535, 522, 50, 26);
    QFont Bold = VireBitBtn->font();
    Bold.setBold(true);
    VireBitBtn->setFont(Bold);
    connect(VireBitBtn, &QPushButton::clicked, this, [this] { VireBitBtnClick(); });
    // Only this frame's own gap edit: the element frames mark and guard their own fields.
    RefuseZeroOnExit(*BeamGroupBox);
    ui::WidenForPages(*this);
}

TBeamToColumnFrame::~TBeamToColumnFrame() = default;

bool TBeamToColumnFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    // 'd' is the main window's key for copying the drawing; the list's keyboard search would
    // otherwise move the selection (it ignores case, and every entry begins with "Do").
    if (Watched == ToElementListBox && Event->type() == QEvent::KeyPress) {
        const QString Text = static_cast<QKeyEvent*>(Event)->text();
        if (Text == QLatin1String("d") || Text == QLatin1String("D"))
            return true;
    }
    return TConnectionFrame::eventFilter(Watched, Event);
}

void TBeamToColumnFrame::SetConnection(TConnection* AConnection)
{
    Connection = dynamic_cast<TBeamToGirderColumn*>(AConnection);
    TConnectionFrame::SetConnection(AConnection);
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    const bool Flange = C.SupportPosition == 3;

    ToPlateFrame->SetConnection(&C);
    ToPlateFrame->BoltsWeldsFrame->BindJoint(
        reinterpret_cast<uint8_t*>(&C.PlateWelded), C.PlateBolts.get(), C.PlateBeamWeld.get(), &C.Plate->Height,
        &C.Plate->Length, &C.Plate->Thickness, &C.Beam->WebThickness, Flange ? 243 : 722, Flange ? 362 : 727,
        Flange ? 279 : 723, 0);

    ToAnglesFrame->SetConnection(&C);
    ToAnglesFrame->MainAngleBoltsWeldsFrame->BindJoint(
        reinterpret_cast<uint8_t*>(&C.AngleSupportWelded), C.AngleSupportBolts.get(), C.AngleSupportWeld.get(),
        &C.AngleLength, &C.Angle->Height, &C.Angle->WebThickness, &C.Support->WebThickness, Flange ? 240 : 716,
        Flange ? 361 : 725, Flange ? 276 : 718, 0);
    ToAnglesFrame->AngleBeamBoltsWeldsFrame->BindJoint(
        reinterpret_cast<uint8_t*>(&C.AngleBeamWelded), C.AngleBeamBolts.get(), C.AngleBeamWeld.get(),
        &C.AngleLength, &C.Angle->FlangeWidth, &C.Angle->FlangeThickness, &C.Beam->WebThickness,
        Flange ? 238 : 714, Flange ? 357 : 724, Flange ? 274 : 715, 0);

    BracketUpFrame->SetConnection(0, &C);
    BracketDownFrame->SetConnection(1, &C);
    ColumnWebStiffFrame->SetConnection(&C);

    ToFlangeImage->setPixmap(Bitmap(204));
    ToWebImage->setPixmap(Bitmap(205));
    DimPictureId = C.SupportPosition == 4 ? 376 : 375;
    DimQuorlinImage->setPixmap(Bitmap(DimPictureId));

    // Both captions come from the model, so a start in either code shows its own sections.
    ShowSectionCaptions();
    RebuildElementList();
}

void TBeamToColumnFrame::ShowSectionCaptions()
{
    ColumnSectionBitBtn->Section = Connection->Support.get();
    BeamSectionBitBtn->Section = Connection->Beam.get();
    ColumnSectionBitBtn->setText(SectionCaption(*Connection->Support));
    BeamSectionBitBtn->setText(SectionCaption(*Connection->Beam));
}

void TBeamToColumnFrame::ShowConnection()
{
    if (!Connection)
        return;
    ShownType = 255;
    TConnectionFrame::ShowConnection();
    ShowSectionCaptions();
    {
        const QSignalBlocker Block(SpaceNumEdit);
        SpaceNumEdit->SetValue(Connection->Gap);
    }
    // A read project may hold other sections than those the list was last built for.
    BeamFamily = Connection->Beam->Family;
    ColumnFamily = Connection->Support->Family;
    RebuildElementList();
    {
        const QSignalBlocker BlockFlange(ToFlangeRadioButton);
        const QSignalBlocker BlockWeb(ToWebRadioButton);
        if (Connection->SupportPosition == 4) {
            ToWebRadioButton->setChecked(true);
            SetSupportSide(1);
        } else {
            ToFlangeRadioButton->setChecked(true);
            SetSupportSide(0);
        }
    }
    {
        const QSignalBlocker Block(ColumnWebComboBox);
        ColumnWebComboBox->setCurrentIndex(Connection->WebReinforcement == 1 ? 1 : 0);
    }
    ColumnWebStiffFrame->ShowConnection();
    ToElementListBoxClick();
    // The side may have changed without SetSupportSide running (same remembered side).
    ToPlateFrame->SetSupportSide(SupportSide);
    ToAnglesFrame->SetSupportSide(SupportSide);
}

void TBeamToColumnFrame::SetCode(uint8_t ACode)
{
    const bool Changed = ACode != Code;
    TConnectionFrame::SetCode(ACode);
    if (!Changed)
        return;
    for (ui::TElementConnectionFrame* Frame : ElementFrames())
        Frame->SetCode(ACode);
}

void TBeamToColumnFrame::SetCategory(uint8_t Category)
{
    const bool Changed = Category != CategoryCache;
    TConnectionFrame::SetCategory(Category);
    if (!Changed)
        return;
    for (ui::TElementConnectionFrame* Frame : ElementFrames())
        Frame->SetCategory(Category);
}

std::array<ui::TElementConnectionFrame*, 4> TBeamToColumnFrame::ElementFrames() const
{
    return {ToPlateFrame, ToAnglesFrame, BracketUpFrame, BracketDownFrame};
}

void TBeamToColumnFrame::ApplyLanguage(int NewLanguage)
{
    // Every call captions: the first one, in Polish, replaces the built-in texts too.
    TConnectionFrame::ApplyLanguage(NewLanguage);
    ToPlateFrame->ApplyLanguage(NewLanguage);
    ToAnglesFrame->ApplyLanguage(NewLanguage);
    BracketUpFrame->ApplyLanguage(NewLanguage);
    BracketDownFrame->ApplyLanguage(NewLanguage);
    ColumnWebStiffFrame->ApplyLanguage(NewLanguage);
    PosColumnGroupBox->setTitle(ui::LoadDialogString(61));
    ToFlangeRadioButton->setText(ui::LoadDialogString(145));
    ToWebRadioButton->setText(ui::LoadDialogString(146));
    ColumnGroupBox->setTitle(ui::LoadDialogString(46));
    ConnectingElementLabel->setText(ui::LoadDialogString(98));
    BeamGroupBox->setTitle(ui::LoadDialogString(45));
    for (int I = 0; I < ToElementListBox->count(); ++I) {
        QListWidgetItem* Item = ToElementListBox->item(I);
        const int Type = Item->data(TypeRole).toInt();
        if (Type == ctPlate)
            Item->setText(ui::LoadDialogString(58));
        else if (Type == ctAngles)
            Item->setText(ui::LoadDialogString(59));
        else if (Type == ctPlateCovers)
            Item->setText(ui::LoadDialogString(9348));
        else if (Type == ctAnglesCovers)
            Item->setText(ui::LoadDialogString(9349));
    }
    ColumnProfileLabel->setText(ui::LoadDialogString(64));
    BeamProfileLabel->setText(ui::LoadDialogString(64));
    ColumnWebLabel->setText(ui::LoadDialogString(9346));
    DatabaseLabel->setText(ui::LoadDialogString(9347));
}

bool TBeamToColumnFrame::WebStiffenerRule() const
{
    return Connection && ColumnFamily == FamilyIH && Connection->SupportPosition == 3 &&
           (Connection->ConnectionType == ctPlateCovers || Connection->ConnectionType == ctAnglesCovers);
}

void TBeamToColumnFrame::ApplyWebStiffenerRule()
{
    const bool Visible = WebStiffenerRule();
    ColumnWebLabel->setVisible(Visible);
    ColumnWebComboBox->setVisible(Visible);
}

void TBeamToColumnFrame::SetSupportSide(uint8_t Side)
{
    if (!Connection || SupportSide == Side)
        return;
    SupportSide = Side;
    Connection->SupportPosition = Side == 0 ? 3 : 4;
    DimPictureId = Side == 0 ? 375 : 376;
    DimQuorlinImage->setPixmap(Bitmap(DimPictureId));
    ApplyWebStiffenerRule();
    RefreshItemIcons();
    ToAnglesFrame->SetSupportSide(Side);
    ToPlateFrame->SetSupportSide(Side);
    BracketUpFrame->RefreshWeldPicture();
    BracketDownFrame->RefreshWeldPicture();
}

void TBeamToColumnFrame::ToFlangeRadioButtonClick()
{
    ui::Guarded(this, [this] { SetSupportSide(0); });
}

void TBeamToColumnFrame::ToWebRadioButtonClick()
{
    ui::Guarded(this, [this] { SetSupportSide(1); });
}

void TBeamToColumnFrame::ToElementListBoxClick()
{
    QListWidgetItem* Item = ToElementListBox->currentItem();
    if (!Item || !Item->isSelected())
        return;
    const auto Type = static_cast<uint8_t>(Item->data(TypeRole).toInt());
    ui::Guarded(this, [this, Type] { SetConnectionType(Type); });
}

void TBeamToColumnFrame::ShowElementFrame(QWidget* Frame)
{
    FrameStack->setCurrentWidget(Frame);
}

void TBeamToColumnFrame::SetConnectionType(uint8_t Type)
{
    if (!Connection || ShownType == Type)
        return;
    ShownType = Type;
    {
        const QSignalBlocker Block(MainTabControl);
        while (MainTabControl->count() > 0)
            MainTabControl->removeTab(0);
        Connection->ConnectionType = Type;
        const bool Covers = Type == ctPlateCovers || Type == ctAnglesCovers;
        if (Covers) {
            MainTabControl->addTab(ui::LoadDialogString(Type == ctPlateCovers ? 43 : 53));
            MainTabControl->addTab(ui::LoadDialogString(74));
            MainTabControl->addTab(ui::LoadDialogString(75));
            // The stiffener tab follows the same rule as the stiffener controls: an I column
            // met on its flange.
            if (WebStiffenerRule() && (Connection->UpperWebStiffener || Connection->LowerWebStiffener))
                MainTabControl->addTab(ui::LoadDialogString(108));
            MainTabControl->setCurrentIndex(0);
        }
        MainTabControl->setVisible(Covers);
    }
    ShowElementFrame(Type == ctAngles || Type == ctAnglesCovers ? static_cast<QWidget*>(ToAnglesFrame)
                                                               : static_cast<QWidget*>(ToPlateFrame));
    ApplyWebStiffenerRule();
}

void TBeamToColumnFrame::MainTabControlChange()
{
    if (!Connection)
        return;
    switch (MainTabControl->currentIndex()) {
    case 0:
        ShowElementFrame(Connection->ConnectionType == ctAnglesCovers ? static_cast<QWidget*>(ToAnglesFrame)
                                                                     : static_cast<QWidget*>(ToPlateFrame));
        break;
    case 1:
        ShowElementFrame(BracketUpFrame);
        break;
    case 2:
        ShowElementFrame(BracketDownFrame);
        break;
    case 3:
        ShowElementFrame(ColumnWebStiffFrame);
        break;
    default:
        break;
    }
}

void TBeamToColumnFrame::ColumnWebComboBoxChange()
{
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    const int Index = ColumnWebComboBox->currentIndex();
    C.WebReinforcement = static_cast<uint8_t>(Index);
    C.UpperWebStiffener = Index == 1;
    C.LowerWebStiffener = Index == 1;
    if (Index == 0) {
        if (MainTabControl->count() == 4) {
            const bool WasActive = MainTabControl->currentIndex() == 3;
            {
                const QSignalBlocker Block(MainTabControl);
                MainTabControl->removeTab(3);
                if (WasActive)
                    MainTabControl->setCurrentIndex(0);
            }
            if (WasActive)
                ShowElementFrame(C.ConnectionType == ctAngles || C.ConnectionType == ctAnglesCovers
                                     ? static_cast<QWidget*>(ToAnglesFrame)
                                     : static_cast<QWidget*>(ToPlateFrame));
        }
    } else {
        if (MainTabControl->count() == 3) {
            const QSignalBlocker Block(MainTabControl);
            MainTabControl->addTab(ui::LoadDialogString(108));
        }
        const double Height = C.Support->Height - C.Support->FlangeThickness - C.Support->FlangeThickness2;
        C.UpperWebStiffenerPlate->Height = Height;
        C.LowerWebStiffenerPlate->Height = Height;
    }
    ColumnWebStiffFrame->ShowConnection();
}

void TBeamToColumnFrame::SpaceNumEditChange()
{
    if (!Connection)
        return;
    // A text that does not read (or 0) leaves the model at its last valid gap; the edit
    // itself reports it when the field is left.
    try {
        Connection->Gap = SpaceNumEdit->GetValue();
    } catch (const std::exception&) {
    }
}

void TBeamToColumnFrame::RebuildElementList()
{
    const QSignalBlocker Block(ToElementListBox);
    ToElementListBox->clear();
    for (const TElementEntry& Entry : ElementEntries(ColumnFamily, BeamFamily)) {
        auto* Item = new QListWidgetItem(Entry.Caption, ToElementListBox);
        Item->setData(TypeRole, Entry.Type);
        Item->setSizeHint(QSize(0, 35));
    }
    RefreshItemIcons();
    SelectByType();
    const bool Typical = ColumnFamily == FamilyIH;
    DatabaseLabel->setVisible(Typical);
    VireBitBtn->setVisible(Typical);
    ToWebRadioButton->setVisible(ColumnFamily == FamilyIH);
    ToWebImage->setVisible(ColumnFamily == FamilyIH);
    ApplyWebStiffenerRule();
}

void TBeamToColumnFrame::SelectByType()
{
    if (!Connection)
        return;
    const QSignalBlocker Block(ToElementListBox);
    ToElementListBox->clearSelection();
    ToElementListBox->setCurrentRow(-1);
    for (int I = 0; I < ToElementListBox->count(); ++I)
        if (ToElementListBox->item(I)->data(TypeRole).toInt() == Connection->ConnectionType) {
            ToElementListBox->setCurrentRow(I);
            return;
        }
}

void TBeamToColumnFrame::RefreshItemIcons()
{
    const uint16_t Base = ElementPictureBase(SupportSide, BeamFamily, ColumnFamily);
    if (Base == 0)
        return;
    for (int I = 0; I < ToElementListBox->count(); ++I)
        ToElementListBox->item(I)->setIcon(QIcon(Bitmap(Base + I)));
    for (int I = 0; I < 2; ++I)
        ColumnWebComboBox->setItemIcon(I, QIcon(Bitmap(2059 + I)));
}

void TBeamToColumnFrame::UpdateElementPictures()
{
    ToAnglesFrame->UpdateColumnPictures();
    ToPlateFrame->UpdateColumnPictures();
}

void TBeamToColumnFrame::SetBeamFamily(uint8_t Family)
{
    if (BeamFamily == Family)
        return;
    BeamFamily = Family;
    UpdateElementPictures();
    RebuildElementList();
}

void TBeamToColumnFrame::SetColumnFamily(uint8_t Family)
{
    if (ColumnFamily == Family)
        return;
    ColumnFamily = Family;
    RebuildElementList();
    ToPlateFrame->UpdateColumnPictures();
    BracketUpFrame->RefreshWeldPicture();
    BracketDownFrame->RefreshWeldPicture();
}

namespace {

// Copies the browser's result into a section; the material stays.
void CopySection(const ui::TJointEditProfileForm& Form, TProfile& Section)
{
    Section.Name = Form.SectionName.toStdString();
    Section.SetSeries(Form.Series);
    Section.SetHeight(Form.H);
    Section.SetWebThickness(Form.Tw);
    Section.SetFlangeWidth(Form.Bf);
    Section.SetFlangeThickness(Form.Tf);
    Section.FlangeWidth2 = Form.Bf2;
    Section.FlangeThickness2 = Form.Tf2;
    Section.SetRootRadius(Form.R);
    Section.SetToeRadius(Form.R1);
}

} // namespace

void TBeamToColumnFrame::ColumnSectionBitBtnClick()
{
    if (!Connection)
        return;
    ui::Guarded(this, [this] {
        TBeamToGirderColumn& C = *Connection;
        const uint8_t Type = C.ConnectionType;
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        Exist.RProfiles = C.SupportPosition == 3 && (Type == ctPlate || Type == ctPlateCovers);
        Exist.OProfiles = C.SupportPosition == 3 && Type == ctPlate;
        TProfile& Column = *C.Support;
        auto Form = ui::TJointEditProfileForm::CreateForMember(
            this, Exist, Column.Series, QString::fromStdString(Column.FindCatalogueName()), *Column.Material,
            Column.Material->Grade, Column.Height);
        Form->SetSkinStyle(SkinStyle);
        if (ui::CurrentServices().Exec(*Form) != QDialog::Accepted)
            return;
        CopySection(*Form, Column);
        ColumnSectionBitBtn->setText(SectionCaption(Column));
        SetColumnFamily(Column.Family);
        const double Height = Column.Height - Column.FlangeThickness - Column.FlangeThickness2;
        const double Length = (Column.FlangeWidth - Column.WebThickness) / 2;
        for (TPlate* Plate : {C.UpperWebStiffenerPlate.get(), C.LowerWebStiffenerPlate.get()}) {
            Plate->Height = Height;
            Plate->Length = Length;
        }
        ColumnWebStiffFrame->ShowConnection();
    });
}

void TBeamToColumnFrame::BeamSectionBitBtnClick()
{
    if (!Connection)
        return;
    ui::Guarded(this, [this] {
        TBeamToGirderColumn& C = *Connection;
        const uint8_t Type = C.ConnectionType;
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        Exist.CProfiles = Type == ctPlate || Type == ctAngles;
        Exist.TProfiles = Type == ctPlate || Type == ctAngles;
        TProfile& Beam = *C.Beam;
        auto Form = ui::TJointEditProfileForm::CreateForMember(
            this, Exist, Beam.Series, QString::fromStdString(Beam.FindCatalogueName()), *Beam.Material,
            Beam.Material->Grade, Beam.Height);
        Form->SetSkinStyle(SkinStyle);
        if (ui::CurrentServices().Exec(*Form) != QDialog::Accepted)
            return;
        CopySection(*Form, Beam);
        BeamSectionBitBtn->setText(SectionCaption(Beam));
        ApplyCentring();
        SetBeamFamily(Beam.Family);
    });
}

void TBeamToColumnFrame::ApplyCentring()
{
    quorlin::ApplyCentring(*Connection, *ToPlateFrame, *ToAnglesFrame);
}

void TBeamToColumnFrame::VireBitBtnClick()
{
    if (!Connection)
        return;
    // The catalogue only shows typical connections for the beam: nothing is copied back.
    ui::Guarded(this, [this] {
        auto Form = TTypConnAnglesForm::Open(this, TypicalDatabasePath, TypicalBeamFolder);
        if (!Form)
            return;
        Form->ApplyLanguage(Language);
        Form->SetSkinStyle(SkinStyle);
        TProfile& Beam = *Connection->Beam;
        Form->SelectBeamProfile(Beam.Series, QString::fromStdString(Beam.FindCatalogueName()));
        ui::CurrentServices().Exec(*Form);
    });
}

} // namespace quorlin

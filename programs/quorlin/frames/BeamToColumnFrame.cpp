#include "BeamToColumnFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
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
#include "TypConnAnglesForm.h"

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

TBeamToColumnFrame::TBeamToColumnFrame(QWidget* Parent)
    : TConnectionFrame(Parent), TypicalDatabasePath(TTypConnAnglesForm::DefaultDatabasePath()),
      TypicalBeamFolder(TTypConnAnglesForm::DefaultBeamFolder())
{
    setObjectName("BeamToColumnFrame");
    // The base lays out only its category controls; this frame places everything itself.
    FrameStack = ui::PlaceMainFrame(*this, 550);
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
    ToElementListBox = new ui::TElementListBox(this);
    ToElementListBox->setGeometry(470, 170, 215, 4 * 35 + 4);
    ToElementListBox->setIconSize(QSize(33, 33));
    connect(ToElementListBox, &QListWidget::itemClicked, this, [this] { ToElementListBoxClick(); });

    ColumnGroupBox = new QGroupBox(QStringLiteral("Słup"), this);
    ColumnGroupBox->setGeometry(470, 318, 215, 100);
    ColumnProfileLabel = new QLabel(QStringLiteral("Profil"), ColumnGroupBox);
    ColumnProfileLabel->setGeometry(8, 22, 50, 20);
    ColumnSectionBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE360 St3SX"), ColumnGroupBox);
    ColumnSectionBitBtn->setGeometry(60, 18, 148, 26);
    ColumnSectionBitBtn->HintSource = [this] { return Connection ? ui::SectionHint(*Connection->Support) : QString(); };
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
    BeamSectionBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE270 St3SX"), BeamGroupBox);
    BeamSectionBitBtn->setGeometry(60, 18, 148, 26);
    BeamSectionBitBtn->HintSource = [this] { return Connection ? ui::SectionHint(*Connection->Beam) : QString(); };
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

    VireBitBtn = ui::MakeTypicalButton(*this, 522, DatabaseLabel);
    connect(VireBitBtn, &QPushButton::clicked, this, [this] { VireBitBtnClick(); });
    // Only this frame's own gap edit: the element frames mark and guard their own fields.
    RefuseZeroOnExit(*BeamGroupBox);
    ui::WidenForPages(*this);
}

TBeamToColumnFrame::~TBeamToColumnFrame() = default;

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
    ColumnSectionBitBtn->setText(ui::SectionCaption(this, *Connection->Support));
    BeamSectionBitBtn->setText(ui::SectionCaption(this, *Connection->Beam));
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
        const auto Form = ui::EditMemberSection(this, Column, Exist, SkinStyle);
        if (!Form)
            return;
        ui::TEditedSection::FromForm(*Form).CopyTo(Column);
        ColumnSectionBitBtn->setText(ui::SectionCaption(this, Column));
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
        const auto Form = ui::EditMemberSection(this, Beam, Exist, SkinStyle);
        if (!Form)
            return;
        ui::TEditedSection::FromForm(*Form).CopyTo(Beam);
        BeamSectionBitBtn->setText(ui::SectionCaption(this, Beam));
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
    TTypConnAnglesForm::ShowForBeam(this, TypicalDatabasePath, TypicalBeamFolder, Language, SkinStyle,
                                    *Connection->Beam);
}

} // namespace quorlin

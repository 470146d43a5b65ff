#include "LumavetColumnFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "FrameControls.h"
#include "Global.h"
#include "IndexLabel.h"
#include "LumavetColumn.h"
#include "LumavetPages.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "SteelMaterial.h"

namespace lumavet {

namespace {

// The refusals this frame adds to those of the fields.
constexpr uint16_t sNoPlateLeft = 9530;
constexpr uint16_t sNotchTooDeep = 9531;

// The level and notch fields take up to four characters.
ui::TNumEdit* MakeEdit(QWidget* Parent, ui::TNumType Type, bool PositiveOnly, const char* FieldName, double Start)
{
    ui::TNumEdit* Edit = halvuno::MakeNumEdit(Parent, Type, FieldName, PositiveOnly, Start);
    Edit->setMaxLength(4);
    return Edit;
}

QLabel* Picture(QWidget* Parent, int X, int Y, int W, int H)
{
    auto* Label = new QLabel(Parent);
    Label->setGeometry(X, Y, W, H);
    return Label;
}

} // namespace

TLumavetColumnFrame::TLumavetColumnFrame(QWidget* Parent) : ui::TConnectionFrame(Parent)
{
    setObjectName("LumavetColumnFrame");
    // The frame places everything itself; the base's category and node controls move to the
    // top of the right column.
    delete layout();
    const int Right = ui::ElementPageWidth + 10;
    resize(487 + ui::PageWidening, 357);
    CategoryLabel->setGeometry(Right, 4, 130, 22);
    CategoryComboBox->setGeometry(Right + 135, 4, 49, 22);
    NodeLabel->setGeometry(Right, 30, 60, 20);
    NodeNumberStaticText->setGeometry(Right + 65, 30, 40, 20);

    Pages = new QStackedWidget(this);
    Pages->setGeometry(0, 0, ui::ElementPageWidth, 330);
    PlateFrame = new halvuno::THalvunoPlateFrame(Pages);
    PlateFrame->setObjectName("PlateFrame");
    PlateFrame->LengthNumEdit->SetValue(100);
    PlateFrame->ThickNumEdit->SetValue(15);
    PlateFrame->epUpNumEdit->SetValue(30);
    PlateFrame->epLowNumEdit->SetValue(30);
    // The plate page's grid would stretch its edits over the whole widened page.
    for (ui::TNumEdit* Edit : {PlateFrame->LengthNumEdit, PlateFrame->ThickNumEdit, PlateFrame->epUpNumEdit,
                               PlateFrame->epLowNumEdit})
        Edit->setMaximumWidth(90);
    BoltsFrame = new TBoltsFrame(Pages);
    WeldsFrame = new TWeldsFrame(Pages);
    Pages->addWidget(PlateFrame);
    Pages->addWidget(BoltsFrame);
    Pages->addWidget(WeldsFrame);
    MainTabControl = new QTabBar(this);
    MainTabControl->setShape(QTabBar::RoundedSouth);
    MainTabControl->setGeometry(0, 332, ui::ElementPageWidth, 24);
    for (const char* Text : {"Blacha", "Śruby", "Spoiny"})
        MainTabControl->addTab(QString::fromUtf8(Text));

    ColumnPositionGroupBox = new QGroupBox(QString::fromUtf8("Ustawienie slupa"), this);
    ColumnPositionGroupBox->setGeometry(Right, 56, 200, 90);
    ToFlangeRadioButton = new QRadioButton(QString::fromUtf8("Do półki"), ColumnPositionGroupBox);
    ToFlangeRadioButton->setGeometry(8, 20, 100, 22);
    ToFlangeRadioButton->setChecked(true);
    ToFlangeImage = Picture(ColumnPositionGroupBox, 120, 16, 60, 30);
    ToWebRadioButton = new QRadioButton(QString::fromUtf8("Do środnika"), ColumnPositionGroupBox);
    ToWebRadioButton->setGeometry(8, 54, 100, 22);
    ToWebImage = Picture(ColumnPositionGroupBox, 120, 50, 60, 30);

    MainProfPanel = new QWidget(this);
    MainProfPanel->setGeometry(Right, 56, 200, 30);
    GirderLabel = new QLabel(QString::fromUtf8("Podciag"), MainProfPanel);
    GirderLabel->setGeometry(0, 4, 60, 22);
    MainProfBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE270 St3SX"), MainProfPanel);
    MainProfBitBtn->setGeometry(62, 2, 110, 26);
    MainProfBitBtn->HintSource = [this] { return MainHint(); };
    NumberMainStaticText = new QLabel(QStringLiteral("1"), MainProfPanel);
    NumberMainStaticText->setGeometry(176, 4, 24, 22);
    NumberMainStaticText->hide();

    BeamLabel = new QLabel(QStringLiteral("Belka"), this);
    BeamLabel->setGeometry(Right, 94, 60, 22);
    BeamProfBitBtn = new ui::TSectionHintButton(QStringLiteral("IPEo200 St3SX"), this);
    BeamProfBitBtn->setGeometry(Right + 62, 92, 110, 26);
    BeamProfBitBtn->HintSource = [this] { return BeamHint(); };
    NumberBeamStaticText = new QLabel(QStringLiteral("2"), this);
    NumberBeamStaticText->setGeometry(Right + 176, 94, 24, 22);
    NumberBeamStaticText->hide();

    CProfilePositionGroupBox = new QGroupBox(QString::fromUtf8("Pozycja przekroju"), this);
    CProfilePositionGroupBox->setGeometry(Right, 122, 200, 56);
    InCRadioButton = new QRadioButton(CProfilePositionGroupBox);
    InCRadioButton->setGeometry(8, 24, 20, 22);
    InCRadioButton->setChecked(true);
    InCImage = Picture(CProfilePositionGroupBox, 30, 14, 60, 40);
    OutCRadioButton = new QRadioButton(CProfilePositionGroupBox);
    OutCRadioButton->setGeometry(100, 24, 20, 22);
    OutCImage = Picture(CProfilePositionGroupBox, 122, 14, 60, 40);
    CProfilePositionGroupBox->hide();

    BeamGroupBox = new QGroupBox(QStringLiteral("Belka"), this);
    BeamGroupBox->setGeometry(Right, 180, 200, 172);
    LevelBeamImage = Picture(BeamGroupBox, 8, 18, 60, 40);
    LevelLabel = new QLabel(QStringLiteral("r ="), BeamGroupBox);
    LevelLabel->setGeometry(80, 28, 24, 22);
    LevelNumEdit = MakeEdit(BeamGroupBox, ui::ntReal, false, "r", 0);
    LevelNumEdit->setGeometry(106, 28, 50, 22);
    CutBeamEndGroupBox = new QGroupBox(QString::fromUtf8("Wycięcie końca belki"), BeamGroupBox);
    CutBeamEndGroupBox->setGeometry(4, 62, 192, 106);
    CutBeamImage = Picture(CutBeamEndGroupBox, 6, 20, 70, 70);
    LengthLabel = new QLabel(QStringLiteral("l ="), CutBeamEndGroupBox);
    LengthLabel->setGeometry(84, 18, 36, 22);
    // A notch of no depth or no length cuts nothing, so 0 is a value these fields take.
    LengthCutBeamNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntReal, false, "l", 50);
    LengthCutBeamNumEdit->setGeometry(124, 18, 50, 22);
    c1IndexLabel = new ui::TIndexLabel(CutBeamEndGroupBox);
    c1IndexLabel->SetCaption(QStringLiteral("c{1} ="));
    c1IndexLabel->setGeometry(84, 46, 36, 22);
    HeightCutBeamUpNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntReal, false, "c1", 20);
    HeightCutBeamUpNumEdit->setGeometry(124, 46, 50, 22);
    c2IndexLabel = new ui::TIndexLabel(CutBeamEndGroupBox);
    c2IndexLabel->SetCaption(QStringLiteral("c{2} ="));
    c2IndexLabel->setGeometry(84, 74, 36, 22);
    HeightCutBeamDownNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntReal, false, "c2", 0);
    HeightCutBeamDownNumEdit->setGeometry(124, 74, 50, 22);

    connect(MainTabControl, &QTabBar::currentChanged, this,
            [this] { ui::Guarded(this, [this] { MainTabControlChange(); }); });
    connect(MainProfBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { MainProfBitBtnClick(); }); });
    connect(BeamProfBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { BeamProfBitBtnClick(); }); });
    // Checked from code as well (when a connection is shown): the type follows either way.
    connect(ToFlangeRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { ToFlangeRadioButtonClick(); });
    });
    connect(ToWebRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { ToWebRadioButtonClick(); });
    });
    connect(InCRadioButton, &QRadioButton::clicked, this, [this] { ui::Guarded(this, [this] { InCRadioButtonClick(); }); });
    connect(OutCRadioButton, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { OutCRadioButtonClick(); }); });
    LevelNumEdit->OnExit = [this] { LevelNumEditExit(); };
    LengthCutBeamNumEdit->OnExit = [this] { LengthCutBeamNumEditExit(); };
    HeightCutBeamUpNumEdit->OnExit = [this] { HeightCutBeamUpNumEditExit(); };
    HeightCutBeamDownNumEdit->OnExit = [this] { HeightCutBeamDownNumEditExit(); };
    // The plate distances are checked against the beam before the plate frame stores them.
    PlateFrame->epUpNumEdit->OnExit = [this] {
        if (Column)
            CheckPlateDistances(PlateFrame->epUpNumEdit->GetValue(), Column->Ep2);
        PlateFrame->epUpNumEditExit();
    };
    PlateFrame->epLowNumEdit->OnExit = [this] {
        if (Column)
            CheckPlateDistances(Column->Ep1, PlateFrame->epLowNumEdit->GetValue());
        PlateFrame->epLowNumEditExit();
    };
}

void TLumavetColumnFrame::SetConnection(TConnection* AConnection)
{
    SetConnection(dynamic_cast<TLumavetColumn*>(AConnection));
}

void TLumavetColumnFrame::SetConnection(TLumavetColumn* AConnection)
{
    Column = AConnection;
    ui::TConnectionFrame::SetConnection(AConnection);
    if (!Column)
        return;
    // The upper field shows Ep1, the lower Ep2.
    PlateFrame->SetEndPlate(Column->BeamProfile->Family == sfT ? 1750 : 1749, Column->Plate.get(), &Column->Ep1,
                            &Column->Ep2);
    PlateFrame->OnEdgeDistanceChange = [this] { PlateChanged(); };
    BoltsFrame->SetBoltsGroup(&Column->BeamProfile->Family, Column->Bolts.get(), &Column->Plate->Height);
    WeldsFrame->SetConnection(Column);
    ToFlangeImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 1789));
    ToWebImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 1791));
    SetLevelPicture(1765);
    SetCutPicture(377);
    InCImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 963));
    OutCImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 964));
    GirderLabel->setText(ui::LoadDialogString(FColumnLayout ? 46 : 44));
}

void TLumavetColumnFrame::SetConnectionType(uint8_t ConnectionType)
{
    FColumnLayout = ConnectionType != ctGirderWeb;
    ColumnPositionGroupBox->setVisible(FColumnLayout);
    BeamGroupBox->setVisible(!FColumnLayout);
    if (FColumnLayout) {
        CProfilePositionGroupBox->hide();
        const QRect Position = ColumnPositionGroupBox->geometry();
        MainProfPanel->move(MainProfPanel->x(), Position.bottom() + 1 + 5);
        BeamProfBitBtn->move(BeamProfBitBtn->x(), MainProfPanel->geometry().bottom() + 1 + 5);
        const auto Centre = [this](QWidget* W) {
            W->move(W->x(),
                    BeamProfBitBtn->y() + int(std::lround((BeamProfBitBtn->height() - W->height()) * 0.5)));
        };
        Centre(BeamLabel);
        Centre(NumberBeamStaticText);
        if (SetApplicationIcon)
            SetApplicationIcon(ConnectionType == ctColumnWeb ? QStringLiteral("ZINTORA_WEB")
                                                               : QStringLiteral("ZINTORA_FLANGE"));
    }
    Captioned = false;
    ApplyLanguage(Language);
}

void TLumavetColumnFrame::ShowConnection()
{
    if (!Column)
        return;
    ui::TConnectionFrame::ShowConnection();
    PlateFrame->ShowPlate();
    // Only the column build's frame knows the two column types; the girder build's leaves the
    // type as it was read.
    if (FColumnLayout) {
        if (Column->SupportPosition == ctColumnWeb) {
            if (ToWebRadioButton->isChecked())
                ToWebRadioButtonClick();
            else
                ToWebRadioButton->setChecked(true);
        } else if (Column->SupportPosition == ctColumnFlange) {
            if (ToFlangeRadioButton->isChecked())
                ToFlangeRadioButtonClick();
            else
                ToFlangeRadioButton->setChecked(true);
        }
    }
    MainProfBitBtn->setText(ui::SectionCaption(this, *Column->MainProfile));
    BeamProfBitBtn->setText(ui::SectionCaption(this, *Column->BeamProfile));
    LengthCutBeamNumEdit->SetValue(Column->CutBeam->GetCutLength());
    HeightCutBeamUpNumEdit->SetValue(Column->CutBeam->GetTopCut());
    HeightCutBeamDownNumEdit->SetValue(Column->CutBeam->GetBottomCut());
    LevelNumEdit->SetValue(Column->Level);
    if (!FColumnLayout) {
        CProfilePositionGroupBox->setVisible(Column->MainProfile->Family == sfChannel);
        const QSignalBlocker BlockIn(InCRadioButton);
        const QSignalBlocker BlockOut(OutCRadioButton);
        if (Column->ChannelPosition == 0)
            InCRadioButton->setChecked(true);
        else if (Column->ChannelPosition == 1)
            OutCRadioButton->setChecked(true);
    }
    BeamProfileChanged();
}

void TLumavetColumnFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    // A frame made before the dialog strings are loaded (the main window makes its frame
    // first) takes its captions at the first call that finds them.
    Captioned = ui::DialogLibrary != nullptr;
    ui::TConnectionFrame::ApplyLanguage(NewLanguage);
    PlateFrame->ApplyLanguage(NewLanguage);
    GirderLabel->setText(ui::LoadDialogString(FColumnLayout ? 46 : 44));
    if (FColumnLayout) {
        ColumnPositionGroupBox->setTitle(ui::LoadDialogString(61));
        ToFlangeRadioButton->setText(ui::LoadDialogString(145));
        ToWebRadioButton->setText(ui::LoadDialogString(146));
    } else {
        CProfilePositionGroupBox->setTitle(ui::LoadDialogString(38));
    }
    CutBeamEndGroupBox->setTitle(ui::LoadDialogString(65));
    BeamGroupBox->setTitle(ui::LoadDialogString(45));
    BeamLabel->setText(ui::LoadDialogString(45));
    PlateFrame->TittleLabel->setText(ui::LoadDialogString(9543));
    static const uint16_t Tabs[3] = {43, 104, 105};
    for (int I = 0; I < 3; ++I)
        MainTabControl->setTabText(I, ui::LoadDialogString(Tabs[I]));
}

void TLumavetColumnFrame::ShowImportNumbers(int Node, int MainBar, int BeamBar)
{
    NodeNumberStaticText->setText(QString::number(Node));
    NumberMainStaticText->setText(QString::number(MainBar));
    NumberBeamStaticText->setText(QString::number(BeamBar));
    for (QWidget* W : {static_cast<QWidget*>(NodeLabel), static_cast<QWidget*>(NodeNumberStaticText),
                       static_cast<QWidget*>(NumberMainStaticText), static_cast<QWidget*>(NumberBeamStaticText)})
        W->show();
}

void TLumavetColumnFrame::MainTabControlChange()
{
    Pages->setCurrentIndex(std::clamp(MainTabControl->currentIndex(), 0, 2));
}

void TLumavetColumnFrame::MainProfBitBtnClick()
{
    if (!Column)
        return;
    ui::TProfilesExist Exist;
    Exist.IProfiles = true;
    Exist.CProfiles = !FColumnLayout;
    const auto Form = ui::EditMemberSection(this, *Column->MainProfile, Exist, SkinStyle);
    if (Form)
        ApplyMainSection(ui::TEditedSection::FromForm(*Form));
}

void TLumavetColumnFrame::BeamProfBitBtnClick()
{
    if (!Column)
        return;
    ui::TProfilesExist Exist;
    Exist.IProfiles = true;
    Exist.TProfiles = true;
    const auto Form = ui::EditMemberSection(this, *Column->BeamProfile, Exist, SkinStyle);
    if (Form)
        ApplyBeamSection(ui::TEditedSection::FromForm(*Form));
}

// The section's steel takes the band of its thicker part, as the checks read it.
void TLumavetColumnFrame::TakeSection(TProfile& Section, const ui::TEditedSection& Edited)
{
    Edited.CheckFinite();
    Edited.CopyTo(Section);
    Section.Material->SetThickness(std::max(Section.WebThickness, std::max(Section.FlangeThickness,
                                                                            Section.FlangeThickness2)));
}

void TLumavetColumnFrame::ApplyMainSection(const ui::TEditedSection& Section)
{
    if (!Column)
        return;
    TakeSection(*Column->MainProfile, Section);
    MainProfBitBtn->setText(ui::SectionCaption(this, *Column->MainProfile));
    MainProfileChanged();
}

void TLumavetColumnFrame::ApplyBeamSection(const ui::TEditedSection& Section)
{
    if (!Column)
        return;
    TakeSection(*Column->BeamProfile, Section);
    BeamProfBitBtn->setText(ui::SectionCaption(this, *Column->BeamProfile));
    BeamProfileChanged();
    Column->UpdateGeometry();
    BoltsFrame->ApplyEqualSpacing();
    PlateFrame->ShowPlate();
}

QString TLumavetColumnFrame::MainHint() const
{
    return Column ? ui::SectionHint(*Column->MainProfile) : QString();
}

QString TLumavetColumnFrame::BeamHint() const
{
    return Column ? ui::SectionHint(*Column->BeamProfile) : QString();
}

void TLumavetColumnFrame::CheckPlateDistances(double Ep1, double Ep2) const
{
    if (Ep1 + Ep2 >= Column->BeamProfile->Height)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(sNoPlateLeft));
}

void TLumavetColumnFrame::CheckNotch(double Top, double Bottom) const
{
    if (Top < 0 || Bottom < 0 || Top + Bottom >= Column->BeamProfile->Height)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(sNotchTooDeep));
}

void TLumavetColumnFrame::LengthCutBeamNumEditExit()
{
    const double Value = LengthCutBeamNumEdit->GetValue();
    if (Value < 0)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(sNotchTooDeep));
    if (Column)
        Column->CutBeam->CutLength = Value;
}

void TLumavetColumnFrame::HeightCutBeamUpNumEditExit()
{
    const double Value = HeightCutBeamUpNumEdit->GetValue();
    if (!Column)
        return;
    CheckNotch(Value, Column->CutBeam->BottomDepth);
    Column->CutBeam->TopDepth = Value;
}

void TLumavetColumnFrame::HeightCutBeamDownNumEditExit()
{
    const double Value = HeightCutBeamDownNumEdit->GetValue();
    if (!Column)
        return;
    CheckNotch(Column->CutBeam->TopDepth, Value);
    Column->CutBeam->BottomDepth = Value;
}

void TLumavetColumnFrame::LevelNumEditExit()
{
    const double Value = LevelNumEdit->GetValue();
    if (Column)
        Column->Level = Value;
}

void TLumavetColumnFrame::SetType(uint8_t Type)
{
    if (Column)
        Column->SupportPosition = Type;
    if (SetApplicationIcon)
        SetApplicationIcon(Type == ctColumnWeb ? QStringLiteral("ZINTORA_WEB") : QStringLiteral("ZINTORA_FLANGE"));
}

void TLumavetColumnFrame::ToFlangeRadioButtonClick() { SetType(ctColumnFlange); }

void TLumavetColumnFrame::ToWebRadioButtonClick() { SetType(ctColumnWeb); }

void TLumavetColumnFrame::InCRadioButtonClick()
{
    if (Column)
        Column->ChannelPosition = 0;
    UpdateLevelPictures();
}

void TLumavetColumnFrame::OutCRadioButtonClick()
{
    if (Column)
        Column->ChannelPosition = 1;
    UpdateLevelPictures();
}

void TLumavetColumnFrame::RefreshAfterImport()
{
    if (!Column)
        return;
    Column->UpdateGeometry();
    BoltsFrame->ApplyEqualSpacing();
    ShowConnection();
}

void TLumavetColumnFrame::PlateChanged()
{
    if (!Column)
        return;
    Column->UpdateGeometry();
    BoltsFrame->ApplyEqualSpacing();
}

void TLumavetColumnFrame::SetLevelPicture(uint16_t Id)
{
    FLevelPicture = Id;
    LevelBeamImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TLumavetColumnFrame::SetCutPicture(uint16_t Id)
{
    FCutPicture = Id;
    CutBeamImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TLumavetColumnFrame::UpdateLevelPictures()
{
    if (!Column || Column->SupportPosition != ctGirderWeb)
        return;
    const uint8_t Beam = Column->BeamProfile->Family;
    if (Beam == sfIH)
        SetCutPicture(377);
    else if (Beam == sfT)
        SetCutPicture(378);
    if (Beam != sfIH && Beam != sfT)
        return;
    const bool Tee = Beam == sfT;
    const uint8_t Main = Column->MainProfile->Family;
    if (Main == sfIH)
        SetLevelPicture(Tee ? 1768 : 1765);
    else if (Main == sfChannel && Column->ChannelPosition == 0)
        SetLevelPicture(Tee ? 1769 : 1766);
    else if (Main == sfChannel && Column->ChannelPosition == 1)
        SetLevelPicture(Tee ? 1770 : 1767);
}

void TLumavetColumnFrame::BeamProfileChanged()
{
    BoltsFrame->UpdateBoltsPicture();
    WeldsFrame->UpdateWeldsPicture();
    if (Column) {
        const uint8_t Beam = Column->BeamProfile->Family;
        if (Beam == sfIH || Beam == sfT) {
            const uint16_t Id = Beam == sfT ? 1750 : 1749;
            PlateFrame->PictureId = Id;
            PlateFrame->DimImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
        }
    }
    UpdateLevelPictures();
}

void TLumavetColumnFrame::MainProfileChanged()
{
    UpdateLevelPictures();
    if (Column && !FColumnLayout)
        CProfilePositionGroupBox->setVisible(Column->MainProfile->Family == sfChannel);
}

} // namespace lumavet

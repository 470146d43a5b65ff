#include "HalvunoFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabBar>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

#include "Bolt.h"
#include "CoeffsForces.h"
#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "FlangeElementFrames.h"
#include "FrameControls.h"
#include "Global.h"
#include "Halvuno.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoWeldsFrame.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "SteelMaterial.h"

namespace halvuno {

namespace {

constexpr int KindItemHeight = 33;
constexpr int WebItemHeight = 39;
constexpr int FlangeItemHeight = 37;

QPixmap Bitmap(uint16_t Id)
{
    return ui::LoadBitmap(BitmapLib.get(), Id);
}

bool HasBracket(uint8_t Element)
{
    return Element == 2;
}

} // namespace

QString FlangePlatesCaption()
{
    return DialogText(StrFlangePlatesTab, "Blachy półki słupa");
}

QString WebPlatesCaption()
{
    return DialogText(StrWebPlatesTab, "Blachy środnika słupa");
}

QString BeamFlangesCaption()
{
    return DialogText(StrBeamFlangesTab, "Blachy półek belki");
}

int FlangeElementItem(uint8_t Upper, uint8_t Lower)
{
    for (int Item = 0; Item < 9; ++Item)
        if (FlangeElementItems[Item] == std::pair{Upper, Lower})
            return Item;
    return -1;
}

uint16_t JointKindItemPicture(uint8_t ColumnPosition, int Item)
{
    return uint16_t((ColumnPosition == 1 ? 2095 : 672) + Item);
}

uint16_t FlangeElementItemPicture(uint8_t JointKind, uint8_t ColumnPosition, int Item)
{
    const bool Web = ColumnPosition == 1;
    const uint16_t Base = JointKind == 1 ? (Web ? 2108 : 1111) : (Web ? 2099 : 1102);
    return uint16_t(Base + Item);
}

uint16_t ColumnWebItemPicture(uint8_t JointKind, uint8_t Upper, uint8_t Lower, int Item)
{
    // The third item, the web plates, has a picture of its own whatever the elements.
    if (Item == 2)
        return PicWebPlates;
    uint16_t Base = 689;
    if (HasBracket(Upper))
        Base = HasBracket(Lower) ? 695 : 691;
    else if (HasBracket(Lower))
        Base = 693;
    if (JointKind == 1)
        ++Base;
    return Item == 1 ? uint16_t(Base - 8) : Base;
}

uint16_t AngleBeamPicture(uint8_t JointKind, uint8_t ColumnPosition)
{
    if (JointKind == 1)
        return ColumnPosition == 1 ? 2098 : 1123;
    return ColumnPosition == 1 ? 2097 : 1122;
}

TFactorFlags FactorFlags(const THalvuno& Joint)
{
    const double Hb = Joint.Beam->Height / std::cos(Joint.Angle * std::numbers::pi / 180);
    double S = 0;
    for (int I = 0; I < Joint.Bolts->RowSpacings.Count(); ++I)
        S += Joint.Bolts->RowSpacings.GetItem(I);
    const double A1 = Joint.Bolts->A1;
    // Only stiffeners widen the projections here; brackets add nothing.
    const double E1 = Joint.ep1 + (Joint.ElementFlangeUpper == 1 ? Joint.StiffUp->Height : 0);
    const double E2 = Joint.ep2 + (Joint.ElementFlangeLower == 1 ? Joint.StiffLow->Height : 0);
    return {E1 > A1, E2 > Hb + E1 - A1 - S};
}

// ---- the loads group ---------------------------------------------------------------------------

TLoadsGroup MakeLoadsGroup(QWidget* Parent, const QRect& Geometry, std::function<void(uint8_t)> OnLoadType,
                           std::function<void()> OnAutomatic, std::function<void()> OnFactors)
{
    TLoadsGroup L;
    L.Group = new QGroupBox(QString::fromUtf8("Obciążenie"), Parent);
    L.Group->setGeometry(Geometry);
    L.Static = new QRadioButton(QString::fromUtf8("Statyczne"), L.Group);
    L.Static->setGeometry(8, 20, 95, 20);
    L.Static->setChecked(true);
    L.Dynamic = new QRadioButton(QString::fromUtf8("Dynamiczne"), L.Group);
    L.Dynamic->setGeometry(105, 20, 105, 20);
    L.FactorsLabel = new QLabel(QString::fromUtf8("Współczynniki rozdziału  "), L.Group);
    L.FactorsLabel->setGeometry(8, 46, 199, 18);
    QFont Underlined = L.FactorsLabel->font();
    Underlined.setUnderline(true);
    L.FactorsLabel->setFont(Underlined);
    L.Automatic = new QCheckBox(QString::fromUtf8("Automatycznie"), L.Group);
    L.Automatic->setGeometry(8, 70, 130, 22);
    L.Automatic->setChecked(true);
    L.Button = new QPushButton(QStringLiteral("..."), L.Group);
    L.Button->setGeometry(150, 68, 40, 26);
    L.Button->setEnabled(false);
    QObject::connect(L.Static, &QRadioButton::toggled, L.Group, [OnLoadType](bool On) {
        if (On)
            OnLoadType(0);
    });
    QObject::connect(L.Dynamic, &QRadioButton::toggled, L.Group, [OnLoadType](bool On) {
        if (On)
            OnLoadType(1);
    });
    QObject::connect(L.Automatic, &QCheckBox::toggled, L.Group, std::move(OnAutomatic));
    QObject::connect(L.Button, &QPushButton::clicked, L.Group, std::move(OnFactors));
    return L;
}

void ShowLoadType(const TLoadsGroup& Loads, const TBolt* Bolt)
{
    const auto* PN90 = dynamic_cast<const TBoltPN90*>(Bolt);
    const QSignalBlocker BlockStatic(Loads.Static);
    const QSignalBlocker BlockDynamic(Loads.Dynamic);
    (PN90 && PN90->LoadType == 1 ? Loads.Dynamic : Loads.Static)->setChecked(true);
}

void ShowAutomatic(const TLoadsGroup& Loads, bool Automatic)
{
    const QSignalBlocker Block(Loads.Automatic);
    Loads.Automatic->setChecked(Automatic);
    Loads.Button->setEnabled(!Automatic);
}

void SetLoadType(TBolt* Bolt, uint8_t LoadType)
{
    if (auto* PN90 = dynamic_cast<TBoltPN90*>(Bolt))
        PN90->LoadType = LoadType;
}

QStringList TabBarCaptions(const QTabBar& Tabs)
{
    QStringList Captions;
    for (int I = 0; I < Tabs.count(); ++I)
        Captions << Tabs.tabText(I);
    return Captions;
}

// ---- TPictureComboBox ------------------------------------------------------------------------

TPictureComboBox::TPictureComboBox(QWidget* Parent, std::function<uint16_t(int)> APicture)
    : QComboBox(Parent), Picture(std::move(APicture))
{
}

void TPictureComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter Painter(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    // The rows' texts are placeholders: the box shows the current row's picture instead.
    Option.currentText.clear();
    Option.currentIcon = QIcon();
    Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
    ShownPicture = 0;
    if (currentIndex() < 0 || !Picture)
        return;
    ShownPicture = Picture(currentIndex());
    QPixmap Image = Bitmap(ShownPicture);
    if (Image.isNull())
        return;
    const QRect Field = style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
    if (Image.height() > Field.height())
        Image = Image.scaledToHeight(Field.height(), Qt::SmoothTransformation);
    Painter.drawPixmap(Field.left() + 1, Field.top() + (Field.height() - Image.height()) / 2, Image);
}

// ---- TPictureItemDelegate ---------------------------------------------------------------------

TPictureItemDelegate::TPictureItemDelegate(QObject* Parent, int AHeight, QPoint APictureAt,
                                           std::function<uint16_t(int)> APicture, bool AWithText, QPoint ATextAt)
    : QStyledItemDelegate(Parent), Height(AHeight), PictureAt(APictureAt), Picture(std::move(APicture)),
      WithText(AWithText), TextAt(ATextAt)
{
}

void TPictureItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                 const QModelIndex& Index) const
{
    const QRect R = Option.rect;
    const bool Selected = Option.state & QStyle::State_Selected;
    Painter->fillRect(R, Option.palette.brush(Selected ? QPalette::Highlight : QPalette::Base));
    LastPicture = Picture(Index.row());
    const QPixmap Image = Bitmap(LastPicture);
    if (!Image.isNull())
        Painter->drawPixmap(R.left() + PictureAt.x(), R.top() + PictureAt.y(), Image);
    if (WithText) {
        Painter->setPen(Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
        Painter->drawText(QRect(R.left() + TextAt.x(), R.top() + TextAt.y(), R.width() - TextAt.x(),
                                R.height() - TextAt.y()),
                          Qt::AlignLeft | Qt::AlignTop, Index.data(Qt::DisplayRole).toString());
    }
}

QSize TPictureItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), Height);
}

// ---- THalvunoFrame --------------------------------------------------------------------------

THalvunoFrame::THalvunoFrame(QWidget* Parent) : TConnectionFrame(Parent)
{
    setObjectName("HalvunoFrame");
    // The rigid joints are of categories D to F.
    CategoryBase = 3;
    CategoryComboBox->clear();
    CategoryComboBox->addItems({"D", "E", "F"});

    Pages = ui::PlaceMainFrame(*this, 600);
    Pages->setGeometry(1, 1, ui::ElementPageWidth, 560);
    HalvunoPlateFrame = new THalvunoPlateFrame(Pages);
    HalvunoBracketsFlangesBeamFrame = new THalvunoBracketsFlangesBeamFrame(Pages);
    HalvunoBoltsFrame = new THalvunoBoltsFrame(Pages);
    // Enter in the bolt grid redraws a showing drawing window; it never opens or shows one.
    HalvunoBoltsFrame->OnGridEnter = [this] { RequestRedraw(); };
    HalvunoWeldsFrame = new THalvunoWeldsFrame(Pages);
    ColumnWebFrame = new TColumnWebFrame(Pages);
    for (QWidget* Page : std::initializer_list<QWidget*>{HalvunoPlateFrame, HalvunoBracketsFlangesBeamFrame,
                                                        HalvunoBoltsFrame, HalvunoWeldsFrame, ColumnWebFrame})
        Pages->addWidget(Page);
    MainTabControl = new QTabBar(this);
    MainTabControl->setShape(QTabBar::RoundedSouth);
    MainTabControl->setGeometry(1, 562, ui::ElementPageWidth, 26);
    connect(MainTabControl, &QTabBar::currentChanged, this, [this] { MainTabControlChange(); });

    ColumnPositionGroupBox = new QGroupBox(QString::fromUtf8("Ustawienie słupa"), this);
    ColumnPositionGroupBox->setGeometry(470, 30, 215, 66);
    ToFlangeColumn = new QRadioButton(QString::fromUtf8("Półka"), ColumnPositionGroupBox);
    ToFlangeColumn->setGeometry(8, 20, 70, 20);
    ToFlangeColumn->setChecked(true);
    ToFlangeImage = new QLabel(ColumnPositionGroupBox);
    ToFlangeImage->setGeometry(78, 16, 30, 44);
    ToWebColumnRadioButton = new QRadioButton(QString::fromUtf8("Środnik"), ColumnPositionGroupBox);
    ToWebColumnRadioButton->setGeometry(112, 20, 70, 20);
    ToWebImage = new QLabel(ColumnPositionGroupBox);
    ToWebImage->setGeometry(180, 16, 30, 44);
    connect(ToFlangeColumn, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ToColumnRadioClick(0);
    });
    connect(ToWebColumnRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ToColumnRadioClick(1);
    });

    ConnectionLabel = new QLabel(QString::fromUtf8("Połączenie"), this);
    ConnectionLabel->setGeometry(470, 100, 215, 18);
    BeamToMainListBox = new QListWidget(this);
    BeamToMainListBox->setGeometry(470, 120, 215, 2 * KindItemHeight + 4);
    BeamToMainListBox->setUniformItemSizes(true);
    KindDelegate = new TPictureItemDelegate(
        this, KindItemHeight, {2, 2},
        [this](int Row) { return JointKindItemPicture(Joint ? Joint->ColumnPosition : 0, Row); }, true, {33, 10});
    BeamToMainListBox->setItemDelegate(KindDelegate);
    BeamToMainListBox->addItems({QString::fromUtf8("Śrubowe"), QString::fromUtf8("Spawane")});
    BeamToMainListBox->setCurrentRow(0);
    connect(BeamToMainListBox, &QListWidget::currentRowChanged, this, [this] { BeamToMainListBoxClick(); });

    ColumnGroupBox = new QGroupBox(QString::fromUtf8("Słup"), this);
    ColumnGroupBox->setGeometry(470, 194, 215, 108);
    ColumnLabel = new QLabel(QString::fromUtf8("Profil"), ColumnGroupBox);
    ColumnLabel->setGeometry(8, 22, 45, 20);
    ColumnSectionBitBtn = new ui::TSectionHintButton(QStringLiteral("HEB300 St3SX"), ColumnGroupBox);
    ColumnSectionBitBtn->setGeometry(55, 18, 152, 26);
    ColumnSectionBitBtn->HintSource = [this] { return ColumnHint(); };
    connect(ColumnSectionBitBtn, &QPushButton::clicked, this, [this] { ColumnSectionBitBtnClick(); });
    Label3 = new QLabel(QString::fromUtf8("Wzmocnienie środnika"), ColumnGroupBox);
    Label3->setGeometry(8, 48, 199, 18);
    const auto WebPicture = [this](int Row) {
        return Joint ? ColumnWebItemPicture(Joint->TypeConnection, Joint->ElementFlangeUpper, Joint->ElementFlangeLower,
                                            Row)
                     : ColumnWebItemPicture(0, 0, 0, Row);
    };
    ColumnWebComboBox = new TPictureComboBox(ColumnGroupBox, WebPicture);
    ColumnWebComboBox->setGeometry(8, 66, 199, WebItemHeight - 4);
    WebDelegate = new TPictureItemDelegate(this, WebItemHeight, {2, 1}, WebPicture, false);
    ColumnWebComboBox->setItemDelegate(WebDelegate);
    ColumnWebComboBox->addItems({QStringLiteral("."), QStringLiteral(".")});
    ColumnWebComboBox->setCurrentIndex(1);
    connect(ColumnWebComboBox, &QComboBox::activated, this, [this](int Item) { ColumnWebComboBoxChange(Item); });

    BeamGroupBox = new QGroupBox(QString::fromUtf8("Belka"), this);
    BeamGroupBox->setGeometry(470, 306, 215, 178);
    SectionLabel = new QLabel(QString::fromUtf8("Profil"), BeamGroupBox);
    SectionLabel->setGeometry(8, 22, 45, 20);
    BeamSectionBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE300 St3SX"), BeamGroupBox);
    BeamSectionBitBtn->setGeometry(55, 18, 152, 26);
    BeamSectionBitBtn->HintSource = [this] { return BeamHint(); };
    connect(BeamSectionBitBtn, &QPushButton::clicked, this, [this] { BeamSectionBitBtnClick(); });
    AngleLabel = new QLabel(QString::fromUtf8("Kąt"), BeamGroupBox);
    AngleLabel->setGeometry(8, 54, 30, 20);
    alphaLabel = new QLabel(QString::fromUtf8("α ="), BeamGroupBox);
    alphaLabel->setGeometry(40, 54, 25, 20);
    AngleBeamNumEdit = MakeNumEdit(BeamGroupBox, ui::ntReal, "α", false, 0);
    AngleBeamNumEdit->setGeometry(66, 52, 50, 24);
    AngleBeamNumEdit->OnExit = [this] { AngleBeamNumEditExit(); };
    Label4 = new QLabel(QStringLiteral("[deg]"), BeamGroupBox);
    Label4->setGeometry(120, 54, 40, 20);
    AngleBeamImage = new QLabel(BeamGroupBox);
    AngleBeamImage->setGeometry(160, 46, 50, 40);
    Label1 = new QLabel(QString::fromUtf8("Wzmocnienie półki"), BeamGroupBox);
    Label1->setGeometry(8, 90, 199, 18);
    const auto FlangePicture = [this](int Row) {
        return Joint ? FlangeElementItemPicture(Joint->TypeConnection, Joint->ColumnPosition, Row)
                     : FlangeElementItemPicture(0, 0, Row);
    };
    BracketUpComboBox = new TPictureComboBox(BeamGroupBox, FlangePicture);
    BracketUpComboBox->setGeometry(8, 110, 199, FlangeItemHeight - 2);
    BracketUpComboBox->setMaxVisibleItems(9);
    FlangeDelegate = new TPictureItemDelegate(this, FlangeItemHeight, {2, 2}, FlangePicture, false);
    BracketUpComboBox->setItemDelegate(FlangeDelegate);
    for (int Item = 0; Item < 9; ++Item)
        BracketUpComboBox->addItem(QStringLiteral("."));
    BracketUpComboBox->setCurrentIndex(0);
    connect(BracketUpComboBox, &QComboBox::activated, this, [this](int Item) { BracketUpComboBoxChange(Item); });

    const TLoadsGroup Loads = MakeLoadsGroup(
        this, QRect(470, 488, 215, 104), [this](uint8_t LoadType) { LoadTypeRadioClick(LoadType); },
        [this] { CoeffsLoadCheckBoxClick(); }, [this] { CoeffsLoadBitBtnClick(); });
    LoadsGroupBox = Loads.Group;
    StaticRadioButton = Loads.Static;
    DynamicRadioButton = Loads.Dynamic;
    Label5 = Loads.FactorsLabel;
    CoeffsLoadCheckBox = Loads.Automatic;
    CoeffsLoadBitBtn = Loads.Button;

    ui::WidenForPages(*this);
}

THalvunoFrame::~THalvunoFrame() = default;

// ---- binding and showing ----------------------------------------------------------------------

void THalvunoFrame::SetConnection(TConnection* AConnection)
{
    Joint = dynamic_cast<THalvuno*>(AConnection);
    TConnectionFrame::SetConnection(AConnection);
    if (!Joint)
        return;
    THalvuno& J = *Joint;
    TBoltsPreviewJoint Preview;
    Preview.Bolts = J.Bolts.get();
    Preview.Beam = J.Beam.get();
    Preview.Plate = J.Plate.get();
    Preview.StiffUp = J.StiffUp.get();
    Preview.StiffLow = J.StiffLow.get();
    Preview.BracketUp = J.BracketUp.get();
    Preview.BracketLow = J.BracketLow.get();
    Preview.ElementFlangeUpper = &J.ElementFlangeUpper;
    Preview.ElementFlangeLower = &J.ElementFlangeLower;
    Preview.ep1 = &J.ep1;
    Preview.ep2 = &J.ep2;
    Preview.Angle = &J.Angle;
    HalvunoBoltsFrame->SetBolts(J.Category, J.Bolts.get(), Preview);
    HalvunoPlateFrame->SetEndPlate(1685, J.Plate.get(), &J.ep1, &J.ep2);
    HalvunoPlateFrame->SetPlatePicture(J.ElementFlangeUpper, J.ElementFlangeLower);
    HalvunoPlateFrame->OnEdgeDistanceChange = [this] { UpdatePlateAndPreview(); };
    HalvunoWeldsFrame->SetConnection(Joint);
    HalvunoBracketsFlangesBeamFrame->SetConnection(Joint);
    ColumnWebFrame->SetConnection(Joint);
    ShowPictures();
}

void THalvunoFrame::ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown)
{
    Shown = Id;
    Image->setPixmap(Bitmap(Id));
}

void THalvunoFrame::ShowPictures()
{
    const uint8_t Kind = Joint->TypeConnection;
    if (Kind > 1)
        return;
    ShowPicture(AngleBeamImage, AngleBeamPicture(Kind, Joint->ColumnPosition), AngleBeamImageId);
    ShowPicture(ToFlangeImage, Kind == 0 ? 2126 : 2128, ToFlangeImageId);
    ShowPicture(ToWebImage, Kind == 0 ? 2127 : 2129, ToWebImageId);
}

void THalvunoFrame::ShowCaptions()
{
    ColumnSectionBitBtn->setText(ui::SectionCaption(this, *Joint->Column));
    BeamSectionBitBtn->setText(ui::SectionCaption(this, *Joint->Beam));
}

bool THalvunoFrame::LoadsVisible() const
{
    return Joint && Joint->TypeConnection == 0 && Code == 0;
}

void THalvunoFrame::ShowLoads()
{
    LoadsGroupBox->setVisible(LoadsVisible());
}

void THalvunoFrame::ShowPositionControls()
{
    const bool Flange = Joint->ColumnPosition == 0;
    Label3->setVisible(Flange);
    ColumnWebComboBox->setVisible(Flange);
}

void THalvunoFrame::ShowConnection()
{
    if (!Joint)
        return;
    THalvuno& J = *Joint;
    // The base shows the category and every page's fields.
    TConnectionFrame::ShowConnection();
    HalvunoPlateFrame->ShowPlate();
    KindCache = J.TypeConnection;
    {
        const QSignalBlocker Block(BeamToMainListBox);
        BeamToMainListBox->setCurrentRow(J.TypeConnection < 2 ? J.TypeConnection : -1);
    }
    ShowCaptions();
    AngleBeamNumEdit->SetValue(J.Angle);
    BracketUpComboBox->setCurrentIndex(FlangeElementItem(J.ElementFlangeUpper, J.ElementFlangeLower));
    ColumnWebComboBox->setCurrentIndex(J.ElementColumnWeb < ColumnWebComboBox->count() ? J.ElementColumnWeb : -1);
    // The radios and boxes are set without their handlers: showing writes nothing.
    {
        const QSignalBlocker BlockFlange(ToFlangeColumn);
        const QSignalBlocker BlockWeb(ToWebColumnRadioButton);
        (J.ColumnPosition == 1 ? ToWebColumnRadioButton : ToFlangeColumn)->setChecked(true);
    }
    const TLoadsGroup Loads{LoadsGroupBox, StaticRadioButton, DynamicRadioButton, Label5, CoeffsLoadCheckBox,
                            CoeffsLoadBitBtn};
    ShowLoadType(Loads, J.Bolts->Bolt.get());
    if (auto* PN90 = dynamic_cast<THalvunoPN90*>(Joint))
        ShowAutomatic(Loads, PN90->CalcAutomatic);
    ShowPositionControls();
    ShowPictures();
    ShowLoads();
    // The pages that follow the joint's kind and elements show this joint, not the last one.
    HalvunoBracketsFlangesBeamFrame->SetUpperElement(J.ElementFlangeUpper);
    HalvunoBracketsFlangesBeamFrame->SetLowerElement(J.ElementFlangeLower);
    HalvunoPlateFrame->SetPlatePicture(J.ElementFlangeUpper, J.ElementFlangeLower);
    HalvunoWeldsFrame->UpdateWeldsPicture();
    HalvunoWeldsFrame->UpdateWeldsVisibility();
    ColumnWebFrame->StiffenersFrame->UpdatePicture();
    RebuildTabs();
    RepaintLists();
}

void THalvunoFrame::SetCode(uint8_t ACode)
{
    TConnectionFrame::SetCode(ACode);
    ShowLoads();
    // The web plates are offered for EN 1993-1-8 only: the item comes and goes with the code.
    if (Code == 0 && ColumnWebComboBox->count() > 2)
        ColumnWebComboBox->removeItem(2);
    else if (Code == 1 && ColumnWebComboBox->count() == 2)
        ColumnWebComboBox->addItem(DialogText(StrWebPlates, "Blachy"));
    ColumnWebComboBox->update();
}

void THalvunoFrame::ApplyLanguage(int NewLanguage)
{
    // Every call captions: the first one, in Polish, replaces the built-in texts too.
    TConnectionFrame::ApplyLanguage(NewLanguage);
    ColumnLabel->setText(ui::LoadDialogString(46));
    BeamGroupBox->setTitle(ui::LoadDialogString(45));
    SectionLabel->setText(ui::LoadDialogString(42));
    ColumnPositionGroupBox->setTitle(ui::LoadDialogString(61));
    ToFlangeColumn->setText(ui::LoadDialogString(234));
    ToWebColumnRadioButton->setText(ui::LoadDialogString(235));
    ConnectionLabel->setText(ui::LoadDialogString(238));
    BeamToMainListBox->item(0)->setText(ui::LoadDialogString(236));
    BeamToMainListBox->item(1)->setText(ui::LoadDialogString(237));
    Label3->setText(ui::LoadDialogString(239));
    Label1->setText(ui::LoadDialogString(240));
    // The form's other captions in the work language as well.
    ColumnGroupBox->setTitle(ui::LoadDialogString(46));
    AngleLabel->setText(ui::LoadDialogString(96));
    LoadsGroupBox->setTitle(ui::LoadDialogString(225));
    StaticRadioButton->setText(ui::LoadDialogString(226));
    DynamicRadioButton->setText(ui::LoadDialogString(227));
    Label5->setText(ui::LoadDialogString(231) + QStringLiteral("  "));
    CoeffsLoadCheckBox->setText(DialogText(StrAutomatic, "Automatycznie"));
    if (ColumnWebComboBox->count() > 2)
        ColumnWebComboBox->setItemText(2, DialogText(StrWebPlates, "Blachy"));
    // The tab captions of strings 104, 105 and 108 follow the language.
    if (Joint)
        RebuildTabs();
}

void THalvunoFrame::UpdatePlateAndPreview()
{
    if (!Joint)
        return;
    Joint->UpdatePlateHeight();
    HalvunoBoltsFrame->EqualizeSpacings();
}

void THalvunoFrame::RepaintLists()
{
    BeamToMainListBox->viewport()->update();
    BracketUpComboBox->update();
    ColumnWebComboBox->update();
}

// ---- tabs -------------------------------------------------------------------------------------

QWidget* THalvunoFrame::PageOfCaption(const QString& Caption) const
{
    if (Caption == FlangePlatesCaption() || Caption == WebPlatesCaption())
        return HalvunoPlateFrame;
    if (Caption == BeamFlangesCaption())
        return HalvunoBracketsFlangesBeamFrame;
    if (Caption == ui::LoadDialogString(104))
        return HalvunoBoltsFrame;
    if (Caption == ui::LoadDialogString(105))
        return HalvunoWeldsFrame;
    if (Caption == ui::LoadDialogString(108))
        return ColumnWebFrame;
    return nullptr;
}

void THalvunoFrame::RebuildTabs()
{
    if (!Joint)
        return;
    const THalvuno& J = *Joint;
    const int Old = MainTabControl->currentIndex();
    const QString Remembered = Old >= 0 ? MainTabControl->tabText(Old) : QString();
    std::vector<std::pair<QString, QWidget*>> Tabs;
    const bool Element = J.ElementFlangeUpper != 0 || J.ElementFlangeLower != 0;
    const bool WebTab = J.ColumnPosition == 0 && J.ElementColumnWeb != 0;
    if (J.TypeConnection == 0) {
        Tabs.emplace_back(J.ColumnPosition == 0 ? FlangePlatesCaption() : WebPlatesCaption(), HalvunoPlateFrame);
        if (Element)
            Tabs.emplace_back(BeamFlangesCaption(), HalvunoBracketsFlangesBeamFrame);
        Tabs.emplace_back(ui::LoadDialogString(104), HalvunoBoltsFrame);
        Tabs.emplace_back(ui::LoadDialogString(105), HalvunoWeldsFrame);
    } else {
        if (Element)
            Tabs.emplace_back(BeamFlangesCaption(), HalvunoBracketsFlangesBeamFrame);
        Tabs.emplace_back(ui::LoadDialogString(105), HalvunoWeldsFrame);
    }
    if (WebTab)
        Tabs.emplace_back(ui::LoadDialogString(108), ColumnWebFrame);

    const QSignalBlocker Block(MainTabControl);
    while (MainTabControl->count() > 0)
        MainTabControl->removeTab(0);
    TabPages.clear();
    int Selected = -1;
    for (const auto& [Caption, Page] : Tabs) {
        if (Caption == Remembered && Selected < 0)
            Selected = MainTabControl->count();
        MainTabControl->addTab(Caption);
        TabPages.push_back(Page);
    }
    if (Selected >= 0) {
        Pages->setCurrentWidget(TabPages[Selected]);
        MainTabControl->setCurrentIndex(Selected);
        return;
    }
    if (J.TypeConnection == 0)
        Pages->setCurrentWidget(HalvunoPlateFrame);
    else
        Pages->setCurrentWidget(Element ? static_cast<QWidget*>(HalvunoBracketsFlangesBeamFrame) : HalvunoWeldsFrame);
    MainTabControl->setCurrentIndex(0);
}

void THalvunoFrame::MainTabControlChange()
{
    const int Tab = MainTabControl->currentIndex();
    if (Tab < 0 || !Joint)
        return;
    QWidget* Page = PageOfCaption(MainTabControl->tabText(Tab));
    if (!Page)
        return;
    if (Page == HalvunoBoltsFrame) {
        ui::Guarded(this, [this] {
            HalvunoBoltsFrame->RowsNumEdit->setFocus();
            UpdatePlateAndPreview();
        });
    }
    Pages->setCurrentWidget(Page);
}

QWidget* THalvunoFrame::FrontPage() const
{
    return Pages->currentWidget();
}

QStringList THalvunoFrame::TabCaptions() const
{
    return TabBarCaptions(*MainTabControl);
}

// ---- kind and position ----------------------------------------------------------------------

void THalvunoFrame::SetJointKind(uint8_t Kind)
{
    if (!Joint || Kind == KindCache)
        return;
    KindCache = Kind;
    Joint->TypeConnection = Kind;
    ShowPictures();
    ShowLoads();
    RebuildTabs();
    RepaintLists();
    HalvunoWeldsFrame->UpdateWeldsPicture();
    ColumnWebFrame->StiffenersFrame->UpdatePicture();
}

void THalvunoFrame::SetColumnPosition(uint8_t Position)
{
    if (!Joint)
        return;
    Joint->ColumnPosition = Position;
    ShowPositionControls();
    ShowPictures();
    RebuildTabs();
    RepaintLists();
}

void THalvunoFrame::ToColumnRadioClick(uint8_t Position)
{
    ui::Guarded(this, [this, Position] { SetColumnPosition(Position); });
}

void THalvunoFrame::BeamToMainListBoxClick()
{
    const int Row = BeamToMainListBox->currentRow();
    if (Row < 0 || Row > 1)
        return;
    ui::Guarded(this, [this, Row] { SetJointKind(uint8_t(Row)); });
}

// ---- the beam's slope ---------------------------------------------------------------------------

void THalvunoFrame::AngleBeamNumEditExit()
{
    if (!Joint)
        return;
    // Degrees as typed, whatever the angle unit of the reports: the label says "[deg]". The
    // drawings and the server divide by cos α, so a right angle and beyond are refused here,
    // before anything is written (the edit shows the joint's angle again).
    const double Value = AngleBeamNumEdit->GetValue();
    if (!std::isfinite(Value) || std::fabs(Value) >= 90)
        throw std::invalid_argument(ui::LoadDialogStringUtf8(MsgBeamSlope));
    const double Old = Joint->Angle;
    Joint->Angle = Value;
    try {
        UpdatePlateAndPreview();
    } catch (...) {
        // The bolt rows refused the plate the new slope gives: the joint keeps its slope.
        Joint->Angle = Old;
        Joint->UpdatePlateHeight();
        throw;
    }
}

// ---- sections -------------------------------------------------------------------------------

void THalvunoFrame::ColumnSectionBitBtnClick()
{
    if (!Joint)
        return;
    ui::Guarded(this, [this] {
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        const auto Form = ui::EditMemberSection(this, *Joint->Column, Exist, SkinStyle);
        if (!Form)
            return;
        ApplyColumnSection(ui::TEditedSection::FromForm(*Form), Form->WorkMaterial.get());
    });
}

void THalvunoFrame::BeamSectionBitBtnClick()
{
    if (!Joint)
        return;
    ui::Guarded(this, [this] {
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        Exist.TProfiles = Joint->TypeConnection == 1;
        const auto Form = ui::EditMemberSection(this, *Joint->Beam, Exist, SkinStyle);
        if (!Form)
            return;
        ApplyBeamSection(ui::TEditedSection::FromForm(*Form), Form->WorkMaterial.get());
    });
}

void THalvunoFrame::ApplyColumnSection(const ui::TEditedSection& Section, const TSteelMaterial* Grade)
{
    // A section the joint cannot use (a flange as thick as half the height) is taken: the
    // joint's checks refuse it at calculate time with their list.
    Section.CheckFinite();
    TProfile& Column = *Joint->Column;
    Section.CopyTo(Column);
    if (Grade)
        ui::TakeDialogGrade(*Column.Material, *Grade);
    ColumnSectionBitBtn->setText(ui::SectionCaption(this, Column));
}

void THalvunoFrame::ApplyBeamSection(const ui::TEditedSection& Section, const TSteelMaterial* Grade)
{
    Section.CheckFinite();
    TProfile& Beam = *Joint->Beam;
    Section.CopyTo(Beam);
    if (Grade)
        ui::TakeDialogGrade(*Beam.Material, *Grade);
    BeamSectionBitBtn->setText(ui::SectionCaption(this, Beam));
    UpdatePlateAndPreview();
}

QString THalvunoFrame::ColumnHint() const
{
    return Joint ? ui::SectionHint(*Joint->Column) : QString();
}

QString THalvunoFrame::BeamHint() const
{
    return Joint ? ui::SectionHint(*Joint->Beam) : QString();
}

// ---- loads ------------------------------------------------------------------------------------

void THalvunoFrame::LoadTypeRadioClick(uint8_t LoadType)
{
    if (Joint)
        SetLoadType(Joint->Bolts->Bolt.get(), LoadType);
}

void THalvunoFrame::CoeffsLoadCheckBoxClick()
{
    auto* PN90 = dynamic_cast<THalvunoPN90*>(Joint);
    if (!PN90)
        return;
    PN90->CalcAutomatic = CoeffsLoadCheckBox->isChecked();
    CoeffsLoadBitBtn->setEnabled(!PN90->CalcAutomatic);
}

void THalvunoFrame::CoeffsLoadBitBtnClick()
{
    // The factors are PN-90's: an EN joint has none to edit.
    auto* PN90 = dynamic_cast<THalvunoPN90*>(Joint);
    if (!PN90)
        return;
    ui::Guarded(this, [this, PN90] {
        const TFactorFlags Flags = FactorFlags(*PN90);
        TCoeffsForcesForm Form(this);
        Form.SetFactors(PN90->Category, Flags.UpperRow, Flags.LowerRow, *PN90->Factors, false, false, nullptr);
        Form.SetSkinStyle(SkinStyle);
        if (ui::CurrentServices().Exec(Form) != QDialog::Accepted)
            return;
        *PN90->Factors = Form.LeftCoeffsLoadFrame->Factors;
    });
}

// ---- flange elements and column web ---------------------------------------------------------

void THalvunoFrame::BracketUpComboBoxChange(int Item)
{
    if (!Joint)
        return;
    ui::Guarded(this, [this, Item] {
        THalvuno& J = *Joint;
        if (Item >= 0 && Item < 9) {
            J.ElementFlangeUpper = FlangeElementItems[Item].first;
            J.ElementFlangeLower = FlangeElementItems[Item].second;
        }
        HalvunoBracketsFlangesBeamFrame->SetUpperElement(J.ElementFlangeUpper);
        HalvunoBracketsFlangesBeamFrame->SetLowerElement(J.ElementFlangeLower);
        RebuildTabs();
        HalvunoWeldsFrame->UpdateWeldsPicture();
        HalvunoWeldsFrame->UpdateWeldsVisibility();
        ColumnWebFrame->StiffenersFrame->UpdatePicture();
        ColumnWebFrame->StiffenersFrame->UpdateBracketChecks();
        ColumnWebComboBox->update();
        HalvunoPlateFrame->SetPlatePicture(J.ElementFlangeUpper, J.ElementFlangeLower);
        UpdatePlateAndPreview();
    });
}

void THalvunoFrame::ColumnWebComboBoxChange(int Item)
{
    if (!Joint || Item < 0)
        return;
    ui::Guarded(this, [this, Item] {
        THalvuno& J = *Joint;
        J.SetElementColumnWeb(uint8_t(Item));
        RebuildTabs();
        HalvunoPlateFrame->SetPlatePicture(J.ElementFlangeUpper, J.ElementFlangeLower);
        ColumnWebFrame->SetElementKind(J.ElementColumnWeb);
    });
}

} // namespace halvuno

#include "BeamToGirderFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "AngleFrame.h"
#include "BeamToColumnFrame.h"
#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FinPlateFrame.h"
#include "FrameCommon.h"
#include "GirderPictures.h"
#include "Global.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Plate.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "StiffenerFrame.h"
#include "TypConnAnglesForm.h"

namespace strevan {

namespace {

constexpr uint8_t etPlate = 0;
constexpr uint8_t etAngles = 1;
constexpr uint8_t etStiffener = 2;
constexpr uint8_t etStiffenerCut = 3;

constexpr uint8_t fmChannel = 1;

constexpr int RowHeight = 31;

QPixmap Bitmap(uint32_t Id)
{
    return ui::LoadBitmap(BitmapLib.get(), Id);
}

ui::TNumEdit* MakeEdit(QWidget* Parent, ui::TNumType Type, const QString& FieldName, const QString& Text)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = Type;
    Edit->SetFieldName(FieldName);
    Edit->setText(Text);
    return Edit;
}

// The edit's value when its text converts; the model keeps its value otherwise (the edit
// reports the text when it is left).
template <class TWrite> void WriteIfValid(const ui::TNumEdit* Edit, TWrite Write)
{
    double Value = 0;
    try {
        Value = Edit->GetValue();
    } catch (const std::invalid_argument&) {
        return;
    }
    Write(Value);
}

} // namespace

TElementItemDelegate::TElementItemDelegate(TBeamToGirderFrame& AFrame) : QStyledItemDelegate(&AFrame), Frame(AFrame)
{
}

void TElementItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                 const QModelIndex& Index) const
{
    const QRect R = Option.rect;
    const bool Selected = Option.state & QStyle::State_Selected;
    Painter->fillRect(R, Option.palette.brush(Selected ? QPalette::Highlight : QPalette::Base));
    Painter->setPen(Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(QRect(R.left() + 33, R.top() + 10, R.width() - 33, R.height() - 10),
                      Qt::AlignLeft | Qt::AlignTop, Index.data(Qt::DisplayRole).toString());
    const QPixmap Icon = Bitmap(Frame.ItemIconId(Index.row()));
    if (!Icon.isNull())
        Painter->drawPixmap(R.left() + 2, R.top() + 2, Icon);
}

QSize TElementItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), RowHeight);
}

TBeamToGirderFrame::TBeamToGirderFrame(QWidget* Parent)
    : TConnectionFrame(Parent), TypicalDatabasePath(quorlin::TTypConnAnglesForm::DefaultDatabasePath()),
      TypicalBeamFolder(quorlin::TTypConnAnglesForm::DefaultBeamFolder())
{
    setObjectName("BeamToGirderFrame");
    // The base lays out only its category controls; this frame places everything itself.
    FrameStack = ui::PlaceMainFrame(*this, 527);
    ToStiffFrame = new TToStiffFrame(FrameStack);
    ToPlateFrame = new quorlin::TToPlateFrame(FrameStack);
    ToAnglesFrame = new quorlin::TToAnglesFrame(FrameStack);
    EmptyPage = new QWidget(FrameStack);
    for (QWidget* Page : std::initializer_list<QWidget*>{ToStiffFrame, ToPlateFrame, ToAnglesFrame, EmptyPage})
        FrameStack->addWidget(Page);
    FrameStack->setCurrentWidget(EmptyPage);

    ConnectingElementLabel = new QLabel(QString::fromUtf8("Element łączący"), this);
    ConnectingElementLabel->setGeometry(470, 30, 215, 18);
    ToElementListBox = new TElementListBox(this);
    ToElementListBox->setGeometry(470, 50, 215, 3 * RowHeight + 4);
    ToElementListBox->setItemDelegate(new TElementItemDelegate(*this));
    ToElementListBox->setUniformItemSizes(true);
    for (const char* Text : {"Do blachy", "Do kątownika", "Do żebra"})
        ToElementListBox->addItem(QString::fromUtf8(Text));
    connect(ToElementListBox, &QListWidget::currentRowChanged, this, [this] { ToElementListBoxClick(); });

    GirderLabel = new QLabel(QString::fromUtf8("Podciąg"), this);
    GirderLabel->setGeometry(470, 158, 50, 20);
    GirderBitBtn = new TSectionHintButton(QStringLiteral("IPE360 St3SX"), this);
    GirderBitBtn->setGeometry(520, 154, 165, 26);
    GirderBitBtn->HintSource = [this] { return GirderHint(); };
    connect(GirderBitBtn, &QPushButton::clicked, this, [this] { GirderBitBtnClick(); });
    NumberGirderStaticText = new QLabel(this);
    NumberGirderStaticText->hide();

    CProfilePositionGroupBox = new QGroupBox(QString::fromUtf8("Pozycja przekroju"), this);
    CProfilePositionGroupBox->setGeometry(470, 184, 215, 66);
    InCRadioButton = new QRadioButton(CProfilePositionGroupBox);
    InCRadioButton->setGeometry(10, 28, 20, 20);
    InCRadioButton->setChecked(true);
    InCImage = new QLabel(CProfilePositionGroupBox);
    InCImage->setGeometry(32, 20, 60, 40);
    OutCRadioButton = new QRadioButton(CProfilePositionGroupBox);
    OutCRadioButton->setGeometry(110, 28, 20, 20);
    OutCImage = new QLabel(CProfilePositionGroupBox);
    OutCImage->setGeometry(132, 20, 60, 40);
    CProfilePositionGroupBox->hide();
    connect(InCRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            InCRadioButtonClick(0);
    });
    connect(OutCRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            InCRadioButtonClick(1);
    });

    BeamGroupBox = new QGroupBox(QStringLiteral("Belka"), this);
    BeamGroupBox->setGeometry(470, 254, 215, 242);
    BeamRightBitBtn = new TSectionHintButton(QStringLiteral("IPE270 St3SX"), BeamGroupBox);
    BeamRightBitBtn->setGeometry(8, 20, 199, 26);
    BeamRightBitBtn->HintSource = [this] { return BeamHint(); };
    connect(BeamRightBitBtn, &QPushButton::clicked, this, [this] { BeamRightBitBtnClick(); });
    BeamImage = new QLabel(BeamGroupBox);
    BeamImage->setGeometry(8, 50, 100, 72);
    rLabel = new QLabel(QStringLiteral("r ="), BeamGroupBox);
    rLabel->setGeometry(115, 56, 25, 20);
    LevelNumEdit = MakeEdit(BeamGroupBox, ui::ntReal, QStringLiteral("r"), QStringLiteral("0"));
    LevelNumEdit->setGeometry(140, 54, 65, 24);
    sLabel = new QLabel(QStringLiteral("s ="), BeamGroupBox);
    sLabel->setGeometry(115, 88, 25, 20);
    SpaceNumEdit = quorlin::MakePositiveEdit(BeamGroupBox, QStringLiteral("s"), QStringLiteral("20"));
    SpaceNumEdit->setGeometry(140, 86, 65, 24);
    NumberBeamStaticText = new QLabel(BeamGroupBox);
    NumberBeamStaticText->hide();

    CutBeamEndGroupBox = new QGroupBox(QString::fromUtf8("Wycięcie końca belki"), BeamGroupBox);
    CutBeamEndGroupBox->setGeometry(4, 126, 207, 110);
    Image2 = new QLabel(CutBeamEndGroupBox);
    Image2->setGeometry(6, 20, 90, 84);
    c1IndexLabel = new ui::TIndexLabel(CutBeamEndGroupBox);
    c1IndexLabel->SetCaption("c{1} =");
    c1IndexLabel->setGeometry(100, 22, 36, 20);
    HeightCutBeamUpNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntRealMoreThanZero, "c_1", "20");
    HeightCutBeamUpNumEdit->setGeometry(138, 20, 62, 24);
    c2IndexLabel = new ui::TIndexLabel(CutBeamEndGroupBox);
    c2IndexLabel->SetCaption("c{2} =");
    c2IndexLabel->setGeometry(100, 50, 36, 20);
    HeightCutBeamDownNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntRealMoreThanZero, "c_2", "0");
    HeightCutBeamDownNumEdit->setGeometry(138, 48, 62, 24);
    lLabel = new QLabel(QStringLiteral("l ="), CutBeamEndGroupBox);
    lLabel->setGeometry(100, 78, 36, 20);
    LengthCutBeamNumEdit = MakeEdit(CutBeamEndGroupBox, ui::ntRealMoreThanZero, "l", "70");
    LengthCutBeamNumEdit->setGeometry(138, 76, 62, 24);

    // The gap refuses 0 when it is left, as in the element frames.
    quorlin::RefuseZeroOnExit(*BeamGroupBox);
    connect(LevelNumEdit, &QLineEdit::textChanged, this, [this] { LevelNumEditChange(); });
    connect(SpaceNumEdit, &QLineEdit::textChanged, this, [this] { SpaceNumEditChange(); });
    connect(LengthCutBeamNumEdit, &QLineEdit::textChanged, this, [this] { LengthCutBeamNumEditChange(); });
    connect(HeightCutBeamUpNumEdit, &QLineEdit::textChanged, this, [this] { HeightCutBeamUpNumEditChange(); });
    connect(HeightCutBeamDownNumEdit, &QLineEdit::textChanged, this,
            [this] { HeightCutBeamDownNumEditChange(); });

    VireBitBtn = ui::MakeTypicalButton(*this, 500, DatabaseLabel);
    connect(VireBitBtn, &QPushButton::clicked, this, [this] { VireBitBtnClick(); });
    ui::WidenForPages(*this);
}

TBeamToGirderFrame::~TBeamToGirderFrame() = default;

// ---- binding and showing -----------------------------------------------------------------

void TBeamToGirderFrame::SetConnection(TConnection* AConnection)
{
    Connection = dynamic_cast<TBeamToGirderColumn*>(AConnection);
    TConnectionFrame::SetConnection(AConnection);
    if (!Connection)
        return;
    ToPlateFrame->SetConnection(Connection);
    ToAnglesFrame->SetConnection(Connection);
    BindJoints();
    ToStiffFrame->SetConnection(Connection);
    ShowBeamPicture(374);
    ShowImage2(377);
    InCImage->setPixmap(Bitmap(963));
    OutCImage->setPixmap(Bitmap(964));
    SelectRowSilently(etAngles);
}

void TBeamToGirderFrame::BindJoints()
{
    TBeamToGirderColumn& C = *Connection;
    // The element frames bind their joints with the pictures of a column; on a girder the
    // joints show the girder's.
    ToPlateFrame->BoltsWeldsFrame->BindJoint(quorlin::JointSwitch(C.PlateWelded), C.PlateBolts.get(),
                                             C.PlateBeamWeld.get(), &C.Plate->Height, &C.Plate->Length,
                                             &C.Plate->Thickness, &C.Beam->WebThickness, 242, 360, 278, 0);
    ToAnglesFrame->MainAngleBoltsWeldsFrame->BindJoint(
        quorlin::JointSwitch(C.AngleSupportWelded), C.AngleSupportBolts.get(), C.AngleSupportWeld.get(),
        &C.AngleLength, nullptr, &C.Angle->WebThickness, &C.Support->WebThickness, 241, 358, 277, 0);
    ToAnglesFrame->AngleBeamBoltsWeldsFrame->BindJoint(
        quorlin::JointSwitch(C.AngleBeamWelded), C.AngleBeamBolts.get(), C.AngleBeamWeld.get(), &C.AngleLength,
        nullptr, &C.Angle->FlangeThickness, &C.Beam->WebThickness, 239, 359, 275, 0);
}

void TBeamToGirderFrame::ShowSectionCaptions()
{
    TBeamToGirderColumn& C = *Connection;
    GirderBitBtn->setText(ui::SectionCaption(this, *C.Support));
    BeamRightBitBtn->setText(ui::SectionCaption(this, *C.Beam));
}

void TBeamToGirderFrame::ShowConnection()
{
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    // The base shows the category and every element frame of the stack.
    TConnectionFrame::ShowConnection();
    ShowSectionCaptions();
    for (auto [Edit, Value] : {std::pair{LengthCutBeamNumEdit, C.Notch->GetCutLength()},
                               std::pair{HeightCutBeamUpNumEdit, C.Notch->GetTopCut()},
                               std::pair{HeightCutBeamDownNumEdit, C.Notch->GetBottomCut()},
                               std::pair{LevelNumEdit, C.BeamLevel}, std::pair{SpaceNumEdit, C.Gap}}) {
        const QSignalBlocker Block(Edit);
        Edit->SetValue(Value);
    }
    // The frame's state follows the object read, not the sections chosen before it; no
    // handler runs, so nothing is written.
    {
        const QSignalBlocker Block(ToElementListBox);
        SetGirderShape(C.Support->Family);
        SetBeamShape(C.Beam->Family);
        ShownChannelPosition = C.ChannelPosition;
        {
            const QSignalBlocker BlockIn(InCRadioButton);
            const QSignalBlocker BlockOut(OutCRadioButton);
            (C.ChannelPosition == 1 ? OutCRadioButton : InCRadioButton)->setChecked(true);
        }
        CProfilePositionGroupBox->setVisible(GirderShape == fmChannel);
        ShowRows();
    }
    UpdatePictures();
    ToStiffFrame->UpdateSpan();
    ShownElementType = 255;
    SetElementType(C.ConnectionType);
    // Types 3 and on have no row.
    SelectRowSilently(C.ConnectionType < ToElementListBox->count() && C.ConnectionType <= etStiffener
                          ? C.ConnectionType
                          : -1);
    ToElementListBox->viewport()->update();
}

void TBeamToGirderFrame::ApplyLanguage(int NewLanguage)
{
    // Every call captions: the first one, in Polish, replaces the built-in texts too.
    TConnectionFrame::ApplyLanguage(NewLanguage);
    ToStiffFrame->ApplyLanguage(NewLanguage);
    ToPlateFrame->ApplyLanguage(NewLanguage);
    ToAnglesFrame->ApplyLanguage(NewLanguage);
    for (int Row = 0; Row < ToElementListBox->count(); ++Row)
        ToElementListBox->item(Row)->setText(ui::LoadDialogString(uint16_t(58 + Row)));
    ConnectingElementLabel->setText(ui::LoadDialogString(98));
    GirderLabel->setText(ui::LoadDialogString(44));
    CutBeamEndGroupBox->setTitle(ui::LoadDialogString(65));
    BeamGroupBox->setTitle(ui::LoadDialogString(45));
    CProfilePositionGroupBox->setTitle(ui::LoadDialogString(38));
    DatabaseLabel->setText(ui::LoadDialogString(9347));
}

// ---- the element list --------------------------------------------------------------------

void TBeamToGirderFrame::SelectRowSilently(int Row)
{
    const QSignalBlocker Block(ToElementListBox);
    ToElementListBox->setCurrentRow(Row);
    if (Row < 0)
        ToElementListBox->clearSelection();
}

void TBeamToGirderFrame::ShowRows()
{
    const bool Outside = GirderShape == fmChannel && Connection && Connection->ChannelPosition == 1;
    if (Outside && ToElementListBox->count() == 3) {
        // The stiffener cannot stand against a channel's flanges: the angles take its place.
        if (ToElementListBox->currentRow() == 2)
            ToElementListBox->setCurrentRow(etAngles);
        delete ToElementListBox->takeItem(2);
    } else if (!Outside && ToElementListBox->count() < 3) {
        QString Text = ui::LoadDialogString(60);
        if (Text.isEmpty())
            Text = QString::fromUtf8("Do żebra");
        ToElementListBox->addItem(Text);
    }
    ToElementListBox->viewport()->update();
}

void TBeamToGirderFrame::ToElementListBoxClick()
{
    const int Row = ToElementListBox->currentRow();
    if (Row < 0 || Row > etStiffener)
        return;
    ui::Guarded(this, [this, Row] { SetElementType(uint8_t(Row)); });
}

uint16_t TBeamToGirderFrame::ItemIconId(int Row)
{
    const uint8_t Position = Connection ? Connection->ChannelPosition : 0;
    if (auto Base = ElementIconBase(GirderShape, Position, BeamShape))
        LastIconId = uint16_t(*Base + Row);
    return LastIconId;
}

void TBeamToGirderFrame::SetElementType(uint8_t Type)
{
    if (!Connection || Type == ShownElementType)
        return;
    ShownElementType = Type;
    Connection->ConnectionType = Type;
    if (auto Id = BeamPicture(GirderShape, Connection->ChannelPosition, BeamShape))
        ShowBeamPicture(*Id);
    switch (Type) {
    case etPlate:
        FrameStack->setCurrentWidget(ToPlateFrame);
        break;
    case etAngles:
        FrameStack->setCurrentWidget(ToAnglesFrame);
        break;
    case etStiffener:
    case etStiffenerCut:
        FrameStack->setCurrentWidget(ToStiffFrame);
        break;
    default:
        FrameStack->setCurrentWidget(EmptyPage);
        break;
    }
    if (Type == etStiffener)
        ToStiffFrame->SetStiffenerMode(1);
    else if (Type == etStiffenerCut) {
        ToStiffFrame->SetStiffenerMode(2);
        ShowBeamPicture(386);
    }
    // The second stiffener form fixes the notch; every other type lets it be edited.
    const bool NotchEditable = Type != etStiffenerCut;
    for (QWidget* W : std::initializer_list<QWidget*>{HeightCutBeamUpNumEdit, HeightCutBeamDownNumEdit,
                                                      LengthCutBeamNumEdit, c1IndexLabel, c2IndexLabel})
        W->setEnabled(NotchEditable);
}

// ---- shapes, channel position and pictures ------------------------------------------------

void TBeamToGirderFrame::SetGirderShape(uint8_t Shape)
{
    if (Shape == GirderShape)
        return;
    GirderShape = Shape;
    CProfilePositionGroupBox->setVisible(Shape == fmChannel);
    ShowRows();
    UpdatePictures();
}

void TBeamToGirderFrame::SetBeamShape(uint8_t Shape)
{
    if (Shape == BeamShape)
        return;
    BeamShape = Shape;
    UpdatePictures();
    ToElementListBox->viewport()->update();
}

void TBeamToGirderFrame::InCRadioButtonClick(uint8_t Position)
{
    ui::Guarded(this, [this, Position] { SetChannelPosition(Position); });
}

void TBeamToGirderFrame::SetChannelPosition(uint8_t Position)
{
    if (!Connection || Position == ShownChannelPosition)
        return;
    ShownChannelPosition = Position;
    Connection->ChannelPosition = Position;
    ShowRows();
    UpdatePictures();
}

void TBeamToGirderFrame::UpdatePictures()
{
    if (!Connection)
        return;
    ToAnglesFrame->UpdatePictures();
    UpdatePlatePictures(*ToPlateFrame);
    if (auto Id = NotchPicture(BeamShape))
        ShowImage2(*Id);
    // The second stiffener form keeps its own beam picture.
    if (ShownElementType != etStiffenerCut)
        if (auto Id = BeamPicture(GirderShape, Connection->ChannelPosition, BeamShape))
            ShowBeamPicture(*Id);
    if (auto Pictures = StiffenerJointPictures(GirderShape, BeamShape))
        ToStiffFrame->SetModeOnePictures(*Pictures);
}

void TBeamToGirderFrame::ShowBeamPicture(uint16_t Id)
{
    quorlin::ShowPicture(BeamImage, Id, BeamImageId);
}

void TBeamToGirderFrame::ShowImage2(uint16_t Id)
{
    quorlin::ShowPicture(Image2, Id, Image2Id);
}

// ---- sections ----------------------------------------------------------------------------

void TBeamToGirderFrame::GirderBitBtnClick()
{
    if (!Connection)
        return;
    ui::Guarded(this, [this] {
        TProfile& Girder = *Connection->Support;
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        Exist.CProfiles = true;
        const auto Form = ui::EditMemberSection(this, Girder, Exist, SkinStyle);
        if (!Form)
            return;
        ApplyGirderSection(TEditedSection::FromForm(*Form));
    });
}

void TBeamToGirderFrame::BeamRightBitBtnClick()
{
    if (!Connection)
        return;
    ui::Guarded(this, [this] {
        TProfile& Beam = *Connection->Beam;
        ui::TProfilesExist Exist;
        Exist.IProfiles = true;
        Exist.CProfiles = true;
        Exist.TProfiles = true;
        const auto Form = ui::EditMemberSection(this, Beam, Exist, SkinStyle);
        if (!Form)
            return;
        ApplyBeamSection(TEditedSection::FromForm(*Form));
    });
}

void TBeamToGirderFrame::ApplyGirderSection(const TEditedSection& Section)
{
    Section.CheckFinite();
    TBeamToGirderColumn& C = *Connection;
    TProfile& Girder = *C.Support;
    Section.CopyTo(Girder);
    // The girder's grade takes the strength band of its thinner plate.
    Girder.Material->SetThickness(std::min(Girder.WebThickness, Girder.FlangeThickness));
    GirderBitBtn->setText(QStringLiteral("%1  %2").arg(QString::fromStdString(Girder.Name), ui::GradeName(Girder)));
    SetGirderShape(Girder.Family);
    C.Stiffener->SetPlateHeight(Girder.Height - Girder.FlangeThickness - Girder.FlangeThickness2);
}

void TBeamToGirderFrame::ApplyBeamSection(const TEditedSection& Section)
{
    Section.CheckFinite();
    TProfile& Beam = *Connection->Beam;
    Section.CopyTo(Beam);
    BeamRightBitBtn->setText(QStringLiteral("%1  %2").arg(QString::fromStdString(Beam.Name), ui::GradeName(Beam)));
    ApplyCentring();
    SetBeamShape(Beam.Family);
    ToStiffFrame->UpdateSpan();
    ToStiffFrame->BoltsWeldsFrame->UpdateEqualSpacing();
}

void TBeamToGirderFrame::ApplyCentring()
{
    quorlin::ApplyCentring(*Connection, *ToPlateFrame, *ToAnglesFrame);
}

QString TBeamToGirderFrame::GirderHint() const
{
    return Connection ? ui::SectionHint(*Connection->Support) : QString();
}

QString TBeamToGirderFrame::BeamHint() const
{
    return Connection ? ui::SectionHint(*Connection->Beam) : QString();
}

// ---- plain inputs ------------------------------------------------------------------------

void TBeamToGirderFrame::LevelNumEditChange()
{
    if (Connection)
        WriteIfValid(LevelNumEdit, [this](double V) { Connection->BeamLevel = V; });
}

void TBeamToGirderFrame::SpaceNumEditChange()
{
    if (Connection)
        WriteIfValid(SpaceNumEdit, [this](double V) { Connection->Gap = V; });
}

void TBeamToGirderFrame::LengthCutBeamNumEditChange()
{
    if (Connection)
        WriteIfValid(LengthCutBeamNumEdit, [this](double V) {
            Connection->Notch->CutLength = V;
            NotchChanged();
        });
}

void TBeamToGirderFrame::HeightCutBeamUpNumEditChange()
{
    if (Connection)
        WriteIfValid(HeightCutBeamUpNumEdit, [this](double V) {
            Connection->Notch->TopDepth = V;
            NotchChanged();
        });
}

void TBeamToGirderFrame::HeightCutBeamDownNumEditChange()
{
    if (Connection)
        WriteIfValid(HeightCutBeamDownNumEdit, [this](double V) {
            Connection->Notch->BottomDepth = V;
            NotchChanged();
        });
}

void TBeamToGirderFrame::NotchChanged()
{
    // The stiffener's rows fill the web between the notches.
    ToStiffFrame->UpdateSpan();
    ToStiffFrame->BoltsWeldsFrame->UpdateEqualSpacing();
}

void TBeamToGirderFrame::VireBitBtnClick()
{
    if (!Connection)
        return;
    quorlin::TTypConnAnglesForm::ShowForBeam(this, TypicalDatabasePath, TypicalBeamFolder, Language, SkinStyle,
                                             *Connection->Beam);
}

} // namespace strevan

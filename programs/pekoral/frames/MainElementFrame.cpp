#include "MainElementFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "DialogStrings.h"
#include "Global.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "Pekoral.h"
#include "PekoralPictures.h"
#include "PlateFrame.h"
#include "PlateTrussFrame.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"

namespace pekoral {

TMainElementConstructionFrame::TMainElementConstructionFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    setObjectName("MainElementConstructionFrame");
    auto* Main = new QGridLayout(this);
    TypeGroupBox = new QGroupBox(QStringLiteral("Typ"), this);
    auto* Types = new QHBoxLayout(TypeGroupBox);
    PlateRadioButton = new QRadioButton(QStringLiteral("Blachy"), TypeGroupBox);
    ProfileRadioButton = new QRadioButton(QStringLiteral("Profil"), TypeGroupBox);
    ProfileRadioButton->setChecked(true);
    Types->addWidget(PlateRadioButton);
    Types->addWidget(ProfileRadioButton);
    Main->addWidget(TypeGroupBox, 0, 0, 1, 3);

    PlateGroupBox = new QGroupBox(QStringLiteral("Blachy"), this);
    auto* PlateBox = new QVBoxLayout(PlateGroupBox);
    PlateFrame = new ui::TPlateFrame(PlateGroupBox);
    PlateBox->addWidget(PlateFrame);
    PlateGroupBox->hide();
    Main->addWidget(PlateGroupBox, 1, 0, 1, 3);

    ProfileLabel = new QLabel(QStringLiteral("Profil"), this);
    ProfileBitBtn = new ui::TSectionHintButton(QStringLiteral("L80x80x10 St3SX"), this);
    ProfileBitBtn->HintSource = [this] { return ChordHint(); };
    Main->addWidget(ProfileLabel, 2, 0);
    Main->addWidget(ProfileBitBtn, 2, 1, 1, 2);
    PositionLabel = new QLabel(QString::fromUtf8("Położenie kątownika"), this);
    PosComboBox = new TPositionComboBox(this);
    PosComboBox->SetItems(2, 422);
    Main->addWidget(PositionLabel, 3, 0);
    Main->addWidget(PosComboBox, 3, 1, 1, 2);
    MainElementImage = new QLabel(this);
    Main->addWidget(MainElementImage, 4, 0, 1, 3);
    MoveLabel = new QLabel(QString::fromUtf8("Przesunięcie"), this);
    mLabel = new QLabel(QStringLiteral("m ="), this);
    mNumEdit = MakeLengthEdit(this, "m");
    mNumEdit->setText("100");
    Main->addWidget(MoveLabel, 5, 0);
    Main->addWidget(mLabel, 5, 1);
    Main->addWidget(mNumEdit, 5, 2);
    Main->setRowStretch(6, 1);

    mNumEdit->OnExit = [this] { mNumEditExit(); };
    connect(PlateRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { SetChordKind(1); });
    });
    connect(ProfileRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { SetChordKind(0); });
    });
    connect(ProfileBitBtn, &QPushButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ProfileBitBtnClick(); }); });
    connect(PosComboBox, &QComboBox::currentIndexChanged, this,
            [this] { ui::Guarded(this, [this] { PosComboBoxChange(); }); });
    // The chord plate's thickness is the thickness the gusset plate is joined to.
    connect(PlateFrame, &ui::TPlateFrame::ThicknessChanged, this, [this] { ChordChanged(); });
}

void TMainElementConstructionFrame::BindConnection(TPekoral* AConnection, std::function<void()> ACallback)
{
    Connection = AConnection;
    Callback = std::move(ACallback);
    if (!Connection)
        return;
    PlateFrame->SetPlate(747, Connection->MainElement->Plate.get(), QStringLiteral("m"), nullptr);
    ShowChordImage();
}

void TMainElementConstructionFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    TTrussMainElement& M = *Connection->MainElement;
    M.UpdateJoinedThickness();
    PlateFrame->ShowPlate();
    ShownKind = M.Kind;
    ShownFamily = M.Profile->Family;
    {
        const QSignalBlocker BlockPlate(PlateRadioButton);
        const QSignalBlocker BlockProfile(ProfileRadioButton);
        (M.IsPlate() ? PlateRadioButton : ProfileRadioButton)->setChecked(true);
    }
    const bool Section = !M.IsPlate();
    PlateGroupBox->setVisible(!Section);
    ProfileLabel->setVisible(Section);
    ProfileBitBtn->setVisible(Section);
    ShowPositionList(false);
    ShowOffset(!Section || ChordHasOffset(ShownFamily));
    ShowChordImage();
    ShowCaption();
    mNumEdit->SetValue(M.Offset);
}

void TMainElementConstructionFrame::ApplyLanguage(int NewLanguage)
{
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    PlateGroupBox->setTitle(ui::LoadDialogString(43));
    TypeGroupBox->setTitle(ui::LoadDialogString(123));
    PlateRadioButton->setText(ui::LoadDialogString(43));
    ProfileRadioButton->setText(ui::LoadDialogString(64));
    ProfileLabel->setText(ui::LoadDialogString(64));
    PositionLabel->setText(ui::LoadDialogString(38));
    PlateFrame->ApplyLanguage(NewLanguage);
}

void TMainElementConstructionFrame::SetChordKind(uint8_t Kind)
{
    if (!Connection || Kind == ShownKind)
        return;
    ShownKind = Kind;
    TTrussMainElement& M = *Connection->MainElement;
    M.Kind = Kind;
    const bool Section = Kind == 0;
    PlateGroupBox->setVisible(!Section);
    ProfileLabel->setVisible(Section);
    ProfileBitBtn->setVisible(Section);
    const bool Angle = IsAngleFamily(M.Profile->Family);
    PositionLabel->setVisible(Section && Angle);
    PosComboBox->setVisible(Section && Angle);
    ShowChordImage();
    if (Section)
    {
        ShownFamily = M.Profile->Family;
        // The joints the section allows, whatever the plate chord had chosen.
        if (GussetJoint)
            GussetJoint->SetChordFamily(ShownFamily, true);
        ShowOffset(ChordHasOffset(ShownFamily));
    }
    else
    {
        ShowOffset(true);
        if (GussetJoint)
            GussetJoint->ShowFlatChord();
    }
    ChordChanged();
}

void TMainElementConstructionFrame::ShowChordFamily(uint8_t Family)
{
    if (!Connection)
        return;
    ShownFamily = Family;
    ShowPositionList(true);
    ShowChordImage();
    ShowOffset(ChordHasOffset(Family));
    if (GussetJoint)
        GussetJoint->SetChordFamily(Family);
    ChordChanged();
}

void TMainElementConstructionFrame::ShowPositionList(bool Remap)
{
    TTrussMainElement& M = *Connection->MainElement;
    const bool Angle = !M.IsPlate() && IsAngleFamily(M.Profile->Family);
    PositionLabel->setVisible(Angle);
    PosComboBox->setVisible(Angle);
    ShowAnglePositions(*PosComboBox, *M.Profile, M.Position, Remap);
}

void TMainElementConstructionFrame::ShowChordImage()
{
    const TTrussMainElement& M = *Connection->MainElement;
    ChordImageId = ChordPicture(M.Kind, M.Profile->Family, M.Position);
    MainElementImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), ChordImageId));
}

void TMainElementConstructionFrame::ShowCaption()
{
    const TProfile& P = *Connection->MainElement->Profile;
    ProfileBitBtn->setText(QStringLiteral("%1  %2").arg(QString::fromStdString(P.Name), ui::GradeName(P)));
}

void TMainElementConstructionFrame::ShowOffset(bool Visible)
{
    MoveLabel->setVisible(Visible);
    mLabel->setVisible(Visible);
    mNumEdit->setVisible(Visible);
}

void TMainElementConstructionFrame::ChordChanged()
{
    if (!Connection)
        return;
    Connection->MainElement->UpdateJoinedThickness();
    if (Callback)
        Callback();
}

void TMainElementConstructionFrame::ProfileBitBtnClick()
{
    if (!Connection)
        return;
    TProfile& P = *Connection->MainElement->Profile;
    ui::TProfilesExist Exist;
    Exist.CProfiles = true;
    Exist.LProfiles = true;
    Exist.CCProfiles = true;
    Exist.LLProfiles = true;
    // I, tee and hollow chords take only a welded gusset plate.
    const bool Welded = Connection->PlateJointKind == jkWelds;
    Exist.IProfiles = Exist.TProfiles = Exist.RProfiles = Exist.OProfiles = Welded;
    const auto Form = ui::EditMemberSection(this, P, Exist, SkinStyle);
    if (!Form)
        return;
    ApplySection(ui::TEditedSection::FromForm(*Form));
}

void TMainElementConstructionFrame::ApplySection(const ui::TEditedSection& Section)
{
    if (!Connection)
        return;
    Section.CheckFinite();
    if (Section.Series >= SeriesCount)
        throw std::invalid_argument("the section's series is unknown");
    if (WeldedOnlyChord(SeriesTable[Section.Series].Family) && Connection->PlateJointKind != jkWelds)
        throw std::invalid_argument("an I, tee or hollow chord takes only a welded gusset plate");
    TProfile& P = *Connection->MainElement->Profile;
    Section.CopyTo(P);
    P.Material->SetThickness(std::min(P.WebThickness, P.FlangeThickness));
    ShowCaption();
    ShowChordFamily(P.Family);
}

QString TMainElementConstructionFrame::ChordHint() const
{
    return Connection ? ui::SectionHint(*Connection->MainElement->Profile, ui::TSectionHintKind::Bar) : QString();
}

void TMainElementConstructionFrame::mNumEditExit()
{
    const double Value = mNumEdit->GetValue();
    if (Connection)
        Connection->MainElement->Offset = Value;
}

void TMainElementConstructionFrame::PosComboBoxChange()
{
    if (!Connection || PosComboBox->currentIndex() < 0)
        return;
    Connection->MainElement->Position = uint8_t(PosComboBox->currentIndex());
    ShowChordImage();
    ChordChanged();
}

} // namespace pekoral

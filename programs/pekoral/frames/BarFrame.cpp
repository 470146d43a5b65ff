#include "BarFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "BarFilletWelds.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "Pekoral.h"
#include "PekoralPictures.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"

namespace pekoral {

namespace {

ui::TIndexLabel* MakeLabel(QWidget* Parent, const char* Caption)
{
    auto* Label = new ui::TIndexLabel(Parent);
    Label->SetCaption(QString::fromUtf8(Caption));
    return Label;
}

ui::TNumEdit* MakeEdit(QWidget* Parent, ui::TNumType Type, const QString& FieldName)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = Type;
    Edit->SetFieldName(FieldName);
    return Edit;
}

bool CrossWeldFamily(uint8_t Family) { return Family == sfChannel || Family == sfAngle; }

} // namespace

// ---- the bar's bolts and welds ---------------------------------------------------------

TTrussBoltsWeldsFrame::TTrussBoltsWeldsFrame(QWidget* Parent) : TCentredColumnsFrame(Parent)
{
    setObjectName("TrussBoltsWeldsFrame");
    auto* Welds = qobject_cast<QGridLayout*>(WeldsPanel->layout());
    l1IndexLabel = MakeLabel(WeldsPanel, "l{1} =");
    Length1NumEdit = MakeLengthEdit(WeldsPanel, "l1");
    l2IndexLabel = MakeLabel(WeldsPanel, "l{2} =");
    Length2NumEdit = MakeLengthEdit(WeldsPanel, "l2");
    CrossWeldExistCheckBox = new QCheckBox(QString::fromUtf8("Spoina poprzeczna"), WeldsPanel);
    CrossWeldsGroupBox = new QGroupBox(WeldsPanel);
    auto* Cross = new QHBoxLayout(CrossWeldsGroupBox);
    bpmIndexLabel = MakeLabel(CrossWeldsGroupBox, "b{pm} =");
    CrossThickNumEdit = MakeLengthEdit(CrossWeldsGroupBox, "bpm");
    Cross->addWidget(bpmIndexLabel);
    Cross->addWidget(CrossThickNumEdit);
    bpmIndexLabel->hide();
    CrossThickNumEdit->hide();
    const int Row = Welds->rowCount();
    Welds->addWidget(l1IndexLabel, Row, 1);
    Welds->addWidget(Length1NumEdit, Row, 2);
    Welds->addWidget(l2IndexLabel, Row + 1, 1);
    Welds->addWidget(Length2NumEdit, Row + 1, 2);
    Welds->addWidget(CrossWeldExistCheckBox, Row + 2, 0, 1, 3);
    Welds->addWidget(CrossWeldsGroupBox, Row + 3, 0, 1, 3);

    Length1NumEdit->OnExit = [this] { Length1NumEditExit(); };
    Length2NumEdit->OnExit = [this] { Length2NumEditExit(); };
    CrossThickNumEdit->OnExit = [this] { CrossThickNumEditExit(); };
    connect(CrossWeldExistCheckBox, &QCheckBox::toggled, this,
            [this](bool On) { ui::Guarded(this, [this, On] { SetCrossWeld(On); }); });
}

TBarFilletWelds* TTrussBoltsWeldsFrame::BarWelds() const { return dynamic_cast<TBarFilletWelds*>(Weld); }

void TTrussBoltsWeldsFrame::ShowBoltsGroup()
{
    TCentredColumnsFrame::ShowBoltsGroup();
    TBarFilletWelds* W = BarWelds();
    if (!W)
        return;
    Length1NumEdit->SetValue(W->L1);
    Length2NumEdit->SetValue(W->L2);
    CrossThickNumEdit->SetValue(W->CrossThroat);
    // Checked from code, the box's handler shows the cross weld's controls.
    CrossWeldExistCheckBox->setChecked(W->HasCrossWeld);
    ShownCrossWeld = W->HasCrossWeld;
    bpmIndexLabel->setVisible(ShownCrossWeld);
    CrossThickNumEdit->setVisible(ShownCrossWeld);
}

void TTrussBoltsWeldsFrame::ApplyLanguage(int NewLanguage)
{
    TCentredColumnsFrame::ApplyLanguage(NewLanguage);
    SetGroupCaption(132);
    CrossWeldExistCheckBox->setText(ui::LoadDialogString(135));
    CrossWeldExistCheckBox->setMinimumWidth(CrossWeldExistCheckBox->sizeHint().width());
    IsEqualSpacingHCheckBox->setText(ui::LoadDialogString(126));
}

void TTrussBoltsWeldsFrame::SetCrossWeld(bool State)
{
    if (State == ShownCrossWeld)
        return;
    ShownCrossWeld = State;
    if (TBarFilletWelds* W = BarWelds())
        W->HasCrossWeld = State;
    bpmIndexLabel->setVisible(State);
    CrossThickNumEdit->setVisible(State);
}

void TTrussBoltsWeldsFrame::Length1NumEditExit()
{
    const double Value = Length1NumEdit->GetValue();
    if (TBarFilletWelds* W = BarWelds())
        W->L1 = Value;
}

void TTrussBoltsWeldsFrame::Length2NumEditExit()
{
    const double Value = Length2NumEdit->GetValue();
    if (TBarFilletWelds* W = BarWelds())
        W->L2 = Value;
}

void TTrussBoltsWeldsFrame::CrossThickNumEditExit()
{
    const double Value = CrossThickNumEdit->GetValue();
    if (TBarFilletWelds* W = BarWelds())
        W->CrossThroat = Value;
}

// ---- the bar frame -------------------------------------------------------------------------

TBarFrame::TBarFrame(QWidget* Parent) : ui::TElementConnectionFrame(Parent)
{
    setObjectName("BarFrame");
    auto* Main = new QHBoxLayout(this);
    BarGroupBox = new QGroupBox(QStringLiteral("Pręt [mm]"), this);
    auto* Bar = new QGridLayout(BarGroupBox);
    SectionLabel = new QLabel(QStringLiteral("Przekrój"), BarGroupBox);
    ProfilBarBitBtn = new ui::TSectionHintButton(QStringLiteral("L80x80x10  St3SX"), BarGroupBox);
    ProfilBarBitBtn->HintSource = [this] { return BarHint(); };
    PositionLabel = new QLabel(QString::fromUtf8("Położenie kątownika"), BarGroupBox);
    PosComboBox = new TPositionComboBox(BarGroupBox);
    PosSectionImage = new QLabel(BarGroupBox);
    PosSectionImage->hide();
    BarPositionImage = new QLabel(BarGroupBox);
    dxIndexLabel = MakeLabel(BarGroupBox, "d{x} =");
    DimaNumEdit = MakeEdit(BarGroupBox, ui::ntReal, "dx");
    dzIndexLabel = MakeLabel(BarGroupBox, "d{z} =");
    DimbNumEdit = MakeLengthEdit(BarGroupBox, "dz");
    AlfaLabel = new QLabel(QString::fromUtf8("α ="), BarGroupBox);
    AlfaNumEdit = MakeEdit(BarGroupBox, ui::ntReal, QString::fromUtf8("α"));
    DegLabel = new QLabel(QStringLiteral("[Deg]"), BarGroupBox);
    DimaNumEdit->setText("120");
    DimbNumEdit->setText("60");
    AlfaNumEdit->setText("90");
    Bar->addWidget(SectionLabel, 0, 0);
    Bar->addWidget(ProfilBarBitBtn, 0, 1, 1, 3);
    Bar->addWidget(PositionLabel, 1, 0);
    Bar->addWidget(PosComboBox, 1, 1, 1, 3);
    Bar->addWidget(PosSectionImage, 1, 1, 1, 3);
    Bar->addWidget(BarPositionImage, 2, 0, 3, 1);
    Bar->addWidget(dxIndexLabel, 2, 1);
    Bar->addWidget(DimaNumEdit, 2, 2);
    Bar->addWidget(dzIndexLabel, 3, 1);
    Bar->addWidget(DimbNumEdit, 3, 2);
    Bar->addWidget(AlfaLabel, 4, 1);
    Bar->addWidget(AlfaNumEdit, 4, 2);
    Bar->addWidget(DegLabel, 4, 3);
    Bar->setRowStretch(5, 1);
    Main->addWidget(BarGroupBox);
    TrussBoltsWeldsFrame = new TTrussBoltsWeldsFrame(this);
    Main->addWidget(TrussBoltsWeldsFrame);

    DimaNumEdit->OnExit = [this] { DimaNumEditExit(); };
    DimbNumEdit->OnExit = [this] { DimbNumEditExit(); };
    AlfaNumEdit->OnExit = [this] { AlfaNumEditExit(); };
    // An index set from code does not run this; the frame calls it where it needs it.
    connect(PosComboBox, &QComboBox::currentIndexChanged, this,
            [this] { ui::Guarded(this, [this] { PosComboBoxChange(); }); });
    connect(ProfilBarBitBtn, &QPushButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ProfilBarBitBtnClick(); }); });
    PosComboBox->SetItems(2, 422);
}

void TBarFrame::BindConnection(TPekoral* AConnection)
{
    Connection = AConnection;
    if (!Connection)
        return;
    TPekoral& C = *Connection;
    RefreshSpan();
    TrussBoltsWeldsFrame->BindJoint(&C.BarJointKind, C.BarBolts.get(), C.BarWelds.get(), &SpanLength, nullptr,
                                    &C.Diagonal->Profile->FlangeThickness, &C.Plate->Thickness, 402, 408, 404, 0);
    TrussBoltsWeldsFrame->ColumnSpan = &SpanLength;
    TrussBoltsWeldsFrame->SetGroupCaption(132);
    ShowBarImage(418);
    ShowSectionImage(430);
}

void TBarFrame::ShowBoltsGroups()
{
    ui::TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    TPekoral& C = *Connection;
    DimaNumEdit->SetValue(C.Dx);
    DimbNumEdit->SetValue(C.Dz);
    AlfaNumEdit->SetValue(C.Alpha);
    // The layout follows the joint shown, whatever section was laid out before.
    ShownSeries = 255;
    ShowSeries(C.Diagonal->Profile->Series, false);
    PosComboBox->SelectSilently(C.Diagonal->Position);
    ShowPictures();
    RefreshSpan();
    ShowCaption();
}

void TBarFrame::ApplyLanguage(int NewLanguage)
{
    ui::TElementConnectionFrame::ApplyLanguage(NewLanguage);
    BarGroupBox->setTitle(QStringLiteral("%1 [mm]").arg(ui::LoadDialogString(41)));
    PositionLabel->setText(ui::LoadDialogString(38));
    SectionLabel->setText(ui::LoadDialogString(42));
}

void TBarFrame::ShowSeries(uint8_t Series, bool Remap)
{
    if (!Connection || Series == ShownSeries)
        return;
    ShownSeries = Series;
    TDiagonal& D = *Connection->Diagonal;
    const TProfile& P = *D.Profile;
    TTrussBoltsWeldsFrame& Joint = *TrussBoltsWeldsFrame;
    if (ShowAnglePositions(*PosComboBox, P, D.Position, Remap))
    {
        PosComboBox->show();
        PositionLabel->show();
        PosSectionImage->hide();
        Joint.BoltedRadioButton->show();
        Joint.BoltedRadioButton->setEnabled(true);
    }
    else if (Series >= 33 && Series <= 44)
    {
        PosComboBox->hide();
        PositionLabel->hide();
        PosSectionImage->show();
        Joint.BoltedRadioButton->show();
    }
    else if (Series == 45 || Series == 47 || Series == 48)
    {
        PosComboBox->hide();
        PositionLabel->hide();
        PosSectionImage->show();
        // A hollow bar is only welded: checked from code, the radio's handler stores it.
        Joint.WeldedRadioButton->setChecked(true);
        Joint.BoltedRadioButton->hide();
    }
    ShowPictures();
    const bool Cross = CrossWeldFamily(P.Family);
    Joint.CrossWeldExistCheckBox->setVisible(Cross);
    Joint.CrossWeldsGroupBox->setVisible(Cross);
}

void TBarFrame::ShowPictures()
{
    const TDiagonal& D = *Connection->Diagonal;
    const auto Pictures = BarPictures(D.Profile->Family, D.Position);
    if (!Pictures)
        return;
    ShowBarImage(Pictures->Bar);
    if (Pictures->Section)
        ShowSectionImage(Pictures->Section);
    TrussBoltsWeldsFrame->SetPicturePN90(Pictures->BoltsPN90);
    TrussBoltsWeldsFrame->SetPictureEC3(Pictures->BoltsEC3);
    TrussBoltsWeldsFrame->SetPictureWelds(Pictures->Welds);
}

void TBarFrame::ShowBarImage(uint16_t Id)
{
    BarImageId = Id;
    BarPositionImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TBarFrame::ShowSectionImage(uint16_t Id)
{
    SectionImageId = Id;
    PosSectionImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void TBarFrame::ShowCaption()
{
    const TProfile& P = *Connection->Diagonal->Profile;
    ProfilBarBitBtn->setText(QStringLiteral("%1  %2").arg(QString::fromStdString(P.Name), ui::GradeName(P)));
}

void TBarFrame::RefreshSpan()
{
    if (Connection)
        SpanLength = Connection->Diagonal->ConnectedLegWidth();
}

void TBarFrame::DimaNumEditExit()
{
    const double Value = DimaNumEdit->GetValue();
    if (Connection)
        Connection->Dx = Value;
}

void TBarFrame::DimbNumEditExit()
{
    const double Value = DimbNumEdit->GetValue();
    if (Connection)
        Connection->Dz = Value;
}

void TBarFrame::AlfaNumEditExit()
{
    const double Value = AlfaNumEdit->GetValue();
    if (Connection)
        Connection->Alpha = Value;
}

void TBarFrame::PosComboBoxChange()
{
    if (!Connection || PosComboBox->currentIndex() < 0)
        return;
    Connection->Diagonal->Position = uint8_t(PosComboBox->currentIndex());
    ShowPictures();
    RefreshSpan();
    TrussBoltsWeldsFrame->CentreColumns();
}

void TBarFrame::ProfilBarBitBtnClick()
{
    if (!Connection)
        return;
    TProfile& P = *Connection->Diagonal->Profile;
    ui::TProfilesExist Exist;
    Exist.CProfiles = true;
    Exist.LProfiles = true;
    Exist.CCProfiles = true;
    Exist.LLProfiles = true;
    // A hollow bar can only be welded to the gusset plate.
    Exist.RProfiles = Exist.OProfiles = Connection->BarJointKind == jkWelds;
    auto Form = ui::TJointEditProfileForm::CreateForAngles(this, Exist, P.Series, QString::fromStdString(P.Name),
                                                           *P.Material, P.Material->Grade, P.Height,
                                                           P.FlangeWidth, P.FlangeThickness);
    Form->SetSkinStyle(SkinStyle);
    if (ui::CurrentServices().Exec(*Form) != QDialog::Accepted)
        return;
    ApplySection(ui::TEditedSection::FromForm(*Form), Form->WorkMaterial.get());
}

void TBarFrame::ApplySection(const ui::TEditedSection& Section, const TSteelMaterial* Grade)
{
    if (!Connection)
        return;
    Section.CheckFinite();
    if (Section.Series >= SeriesCount)
        throw std::invalid_argument("the section's series is unknown");
    const uint8_t Family = SeriesTable[Section.Series].Family;
    if (Family == sfIH || Family == sfT)
        throw std::invalid_argument("a truss bar cannot be an I or a tee section");
    if ((Family == sfRectangularTube || Family == sfRoundTube) && Connection->BarJointKind != jkWelds)
        throw std::invalid_argument("a hollow-section bar can only be welded to the gusset plate");
    TProfile& P = *Connection->Diagonal->Profile;
    Section.CopyTo(P);
    if (Grade)
        ui::TakeDialogGrade(*P.Material, *Grade);
    // The strength band follows the section's thicker element: a thick angle must not keep
    // the design strength of a thin one.
    P.Material->SetThickness(std::max(P.WebThickness, P.FlangeThickness));
    ShowCaption();
    ShowSeries(P.Series);
    RefreshSpan();
    TrussBoltsWeldsFrame->CentreColumns();
}

QString TBarFrame::BarHint() const
{
    return Connection ? ui::SectionHint(*Connection->Diagonal->Profile, ui::TSectionHintKind::Bar) : QString();
}

} // namespace pekoral

#include "ColumnFrames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "DialogStrings.h"
#include "Global.h"
#include "Halvuno.h"
#include "HalvunoPictures.h"
#include "FrameControls.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Services.h"

namespace halvuno {

namespace {

// The colour of the check boxes and titles lying on the column-web picture.
const QColor OnPicture(255, 255, 153);

} // namespace

// ---- THalvunoPlateFrame -------------------------------------------------------------------------

THalvunoPlateFrame::THalvunoPlateFrame(QWidget* Parent) : TPlateFrame(Parent)
{
    auto* Grid = static_cast<QGridLayout*>(layout());
    TittleLabel = new QLabel(QString::fromUtf8("Parametry [mm]  "), this);
    ep1IndexLabel = MakeIndexLabel(this, "e{p1} =");
    ep2IndexLabel = MakeIndexLabel(this, "e{p2} =");
    epUpNumEdit = PositiveEdit(this, "ep1", 70);
    epLowNumEdit = PositiveEdit(this, "ep2", 20);
    Grid->addWidget(TittleLabel, 5, 0, 1, 3);
    Grid->addWidget(ep1IndexLabel, 6, 0);
    Grid->addWidget(epUpNumEdit, 6, 1);
    Grid->addWidget(ep2IndexLabel, 7, 0);
    Grid->addWidget(epLowNumEdit, 7, 1);
    // The projections follow the plate's own fields; the free room stays below them.
    Grid->setRowStretch(4, 0);
    Grid->setRowStretch(8, 1);
    HeightNumEdit->hide();
    hpIndexLabel->hide();
    LengthNumEdit->SetValue(135);
    ThickNumEdit->SetValue(20);
    epUpNumEdit->OnExit = [this] { epUpNumEditExit(); };
    epLowNumEdit->OnExit = [this] { epLowNumEditExit(); };
}

void THalvunoPlateFrame::ApplyLanguage(int NewLanguage)
{
    TPlateFrame::ApplyLanguage(NewLanguage);
    TittleLabel->setText(DialogText(StrPlateParameters, "Parametry [mm]") + QStringLiteral("  "));
}

void THalvunoPlateFrame::SetEndPlate(uint16_t APictureId, TPlate* APlate, double* Aep1, double* Aep2)
{
    ep1 = Aep1;
    ep2 = Aep2;
    SetPlate(APictureId, APlate, QStringLiteral("p"), nullptr);
}

void THalvunoPlateFrame::SetPlatePicture(uint8_t Upper, uint8_t Lower)
{
    if (const std::optional<uint16_t> Id = EndPlatePicture(Upper, Lower)) {
        PictureId = *Id;
        DimImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), *Id));
    }
}

void THalvunoPlateFrame::ShowPlate()
{
    TPlateFrame::ShowPlate();
    if (ep1)
        epUpNumEdit->SetValue(*ep1);
    if (ep2)
        epLowNumEdit->SetValue(*ep2);
}

void THalvunoPlateFrame::epUpNumEditExit()
{
    const double Value = epUpNumEdit->GetValue();
    if (ep1)
        *ep1 = Value;
    if (OnEdgeDistanceChange)
        OnEdgeDistanceChange();
}

void THalvunoPlateFrame::epLowNumEditExit()
{
    const double Value = epLowNumEdit->GetValue();
    if (ep2)
        *ep2 = Value;
    if (OnEdgeDistanceChange)
        OnEdgeDistanceChange();
}

// ---- THalvunoPlateWebFrame ----------------------------------------------------------------------

THalvunoPlateWebFrame::THalvunoPlateWebFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    TittleGroupBox = new QGroupBox(QString::fromUtf8("Parametry blach"), this);
    Main->addWidget(TittleGroupBox);
    auto* Box = new QVBoxLayout(TittleGroupBox);
    OneSidedCheckBox = new QCheckBox(QString::fromUtf8("Jednostronna"), TittleGroupBox);
    PlateFrame = new ui::TPlateFrame(TittleGroupBox);
    Box->addWidget(OneSidedCheckBox);
    Box->addWidget(PlateFrame);
    connect(OneSidedCheckBox, &QCheckBox::clicked, this,
            [this] { ui::Guarded(this, [this] { OneSidedCheckBoxClick(); }); });
}

void THalvunoPlateWebFrame::SetConnection(THalvuno* AJoint)
{
    Joint = AJoint;
    PlateFrame->SetPlate(PlateWebPicture, Joint->PlateWeb.get(), QStringLiteral("pw"), nullptr);
}

void THalvunoPlateWebFrame::ShowBoltsGroups()
{
    if (!Joint)
        return;
    PlateFrame->ShowPlate();
    const QSignalBlocker Block(OneSidedCheckBox);
    OneSidedCheckBox->setChecked(Joint->PlateWebOneSided);
}

void THalvunoPlateWebFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    PlateFrame->ApplyLanguage(NewLanguage);
    TittleGroupBox->setTitle(DialogText(StrWebPlatesTitle, "Parametry blach"));
    OneSidedCheckBox->setText(DialogText(StrOneSided, "Jednostronna"));
}

void THalvunoPlateWebFrame::OneSidedCheckBoxClick()
{
    if (Joint)
        Joint->PlateWebOneSided = OneSidedCheckBox->isChecked();
}

// ---- TStiffenersFrame ---------------------------------------------------------------------------

TStiffenersFrame::TStiffenersFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    StiffenersTittleGroupBox = new QGroupBox(QString::fromUtf8("Parametry żeber"), this);
    Main->addWidget(StiffenersTittleGroupBox);
    auto* Grid = new QGridLayout(StiffenersTittleGroupBox);
    StiffenersImage = new QLabel(StiffenersTittleGroupBox);
    StiffenersImage->setObjectName("StiffenersImage");
    StiffenersImage->setFixedSize(150, 130);
    Grid->addWidget(StiffenersImage, 0, 0, 1, 5);

    // The check boxes and titles lie on the picture, beside the bar of their stiffener.
    const char* Titles[] = {"t{sbu}", "t{sfu}", "t{sfl}", "t{sbl}"};
    QCheckBox** Checks[] = {&BracketUpCheckBox, &BeamFlangeUpCheckBox, &BeamFlangeLowCheckBox, &BracketLowCheckBox};
    ui::TIndexLabel** TitleLabels[] = {&tsbuTittleIndexLabel, &tsfuTittleIndexLabel, &tsflTittleIndexLabel,
                                       &tsblTittleIndexLabel};
    QLabel** ThicknessLabels[] = {&ThicknessBracketUpLabel, &ThicknessUpLabel, &ThicknessDownLabel,
                                  &ThicknessBracketLowLabel};
    ui::TIndexLabel** IndexLabels[] = {&tsbuIndexLabel, &tsfuIndexLabel, &tslIndexLabel, &tsblIndexLabel};
    const char* IndexCaptions[] = {"t{sbu} =", "t{sfu} =", "t{sfl} =", "t{sbl} ="};
    ui::TNumEdit** Edits[] = {&tsbuNumEdit, &tsfuNumEdit, &tsflNumEdit, &tsblNumEdit};
    const char* Names[] = {"tsbu", "tsfu", "tsfl", "tsbl"};
    QLabel** Units[] = {&tsbuUnitLabel, &tsfuUnitLabel, &tsflUnitLabel, &tsblLabel};
    for (int I = 0; I < 4; ++I) {
        *Checks[I] = new QCheckBox(StiffenersImage);
        (*Checks[I])->move(4, StiffenerBars[I].Top - 4);
        *TitleLabels[I] = MakeIndexLabel(StiffenersImage, Titles[I]);
        (*TitleLabels[I])->move(22, StiffenerBars[I].Top - 6);
        *ThicknessLabels[I] = new QLabel(QString::fromUtf8("Grubość"), StiffenersTittleGroupBox);
        *IndexLabels[I] = MakeIndexLabel(StiffenersTittleGroupBox, IndexCaptions[I]);
        *Edits[I] = PositiveEdit(StiffenersTittleGroupBox, Names[I], 10);
        *Units[I] = new QLabel(QStringLiteral("[mm]"), StiffenersTittleGroupBox);
        Grid->addWidget(*ThicknessLabels[I], I + 1, 0);
        Grid->addWidget(*IndexLabels[I], I + 1, 1);
        Grid->addWidget(*Edits[I], I + 1, 2);
        Grid->addWidget(*Units[I], I + 1, 3);
        (*Edits[I])->OnExit = [this, I] { ThicknessExit(I); };
        connect(*Checks[I], &QCheckBox::clicked, this, [this, I] { ui::Guarded(this, [this, I] { CheckBoxClick(I); }); });
    }
    MaterialUserFrame = new ui::TMaterialUserFrame(StiffenersTittleGroupBox);
    Grid->addWidget(MaterialUserFrame, 5, 0, 1, 5);
    BeamFlangeUpCheckBox->setChecked(true);
    BeamFlangeLowCheckBox->setChecked(true);
    for (int I : {0, 3}) {
        ShowRow(I, false);
        Row(I).Check->hide();
    }
}

TStiffenersFrame::TRow TStiffenersFrame::Row(int I) const
{
    switch (I) {
    case 0:
        return {BracketUpCheckBox, tsbuTittleIndexLabel, ThicknessBracketUpLabel, tsbuIndexLabel, tsbuNumEdit, tsbuUnitLabel};
    case 1:
        return {BeamFlangeUpCheckBox, tsfuTittleIndexLabel, ThicknessUpLabel, tsfuIndexLabel, tsfuNumEdit, tsfuUnitLabel};
    case 2:
        return {BeamFlangeLowCheckBox, tsflTittleIndexLabel, ThicknessDownLabel, tslIndexLabel, tsflNumEdit, tsflUnitLabel};
    default:
        return {BracketLowCheckBox, tsblTittleIndexLabel, ThicknessBracketLowLabel, tsblIndexLabel, tsblNumEdit, tsblLabel};
    }
}

bool* TStiffenersFrame::Exists(int I) const
{
    bool* Flags[] = {&Joint->StiffColWebBracketUpExist, &Joint->StiffColWebBeamFlangeUpExist,
                     &Joint->StiffColWebBeamFlangeLowExist, &Joint->StiffColWebBracketLowExist};
    return Flags[I];
}

double* TStiffenersFrame::Thick(int I) const
{
    double* Values[] = {&Joint->ThickStiffColWebBracketUp, &Joint->ThickStiffColWebBeamFlangeUp,
                        &Joint->ThickStiffColWebBeamFlangeLow, &Joint->ThickStiffColWebBracketLow};
    return Values[I];
}

void TStiffenersFrame::ShowRow(int I, bool Visible)
{
    const TRow R = Row(I);
    for (QWidget* W : {static_cast<QWidget*>(R.Title), static_cast<QWidget*>(R.Thickness),
                       static_cast<QWidget*>(R.Index), static_cast<QWidget*>(R.Edit), static_cast<QWidget*>(R.Unit)})
        W->setVisible(Visible);
}

void TStiffenersFrame::SetConnection(THalvuno* AJoint)
{
    Joint = AJoint;
    MaterialUserFrame->SetMaterial(Joint->StiffMaterial.get(), false);
    for (int I = 0; I < 4; ++I)
        for (QWidget* W : {static_cast<QWidget*>(Row(I).Check), static_cast<QWidget*>(Row(I).Title)}) {
            W->setAutoFillBackground(true);
            QPalette P = W->palette();
            P.setColor(QPalette::Window, OnPicture);
            W->setPalette(P);
            if (auto* L = qobject_cast<ui::TIndexLabel*>(W))
                L->SetColor(OnPicture);
        }
    UpdatePicture();
}

void TStiffenersFrame::ShowBoltsGroups()
{
    if (!Joint)
        return;
    for (int I = 0; I < 4; ++I) {
        const TRow R = Row(I);
        {
            const QSignalBlocker Block(R.Check);
            R.Check->setChecked(*Exists(I));
        }
        // A bracket's row only while its check box is offered.
        ShowRow(I, *Exists(I) && (I == 1 || I == 2 || !R.Check->isHidden()));
        R.Edit->SetValue(*Thick(I));
    }
    UpdatePicture();
}

void TStiffenersFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    MaterialUserFrame->ApplyLanguage(NewLanguage);
    StiffenersTittleGroupBox->setTitle(DialogText(StrStiffenersTitle, "Parametry żeber"));
    for (QLabel* Label : {ThicknessBracketUpLabel, ThicknessUpLabel, ThicknessDownLabel, ThicknessBracketLowLabel})
        Label->setText(DialogText(StrThickness, "Grubość"));
}

void TStiffenersFrame::CheckBoxClick(int I)
{
    if (!Joint)
        return;
    const bool On = Row(I).Check->isChecked();
    *Exists(I) = On;
    ShowRow(I, On);
    UpdatePicture();
}

void TStiffenersFrame::ThicknessExit(int I)
{
    const double Value = Row(I).Edit->GetValue();
    if (Joint)
        *Thick(I) = Value;
}

void TStiffenersFrame::UpdatePicture()
{
    if (!Joint)
        return;
    FPictureId = ColumnWebPicture(Joint->TypeConnection, Joint->ElementFlangeUpper, Joint->ElementFlangeLower);
    // A copy: the library's picture stays as it was.
    QImage Image = ui::LoadBitmap(BitmapLib.get(), FPictureId).toImage().convertToFormat(QImage::Format_RGB32);
    if (Image.isNull()) {
        Image = QImage(150, 130, QImage::Format_RGB32);
        Image.fill(Qt::white);
    }
    {
        QPainter Painter(&Image);
        Painter.setBrush(QColor(0, 255, 0));
        Painter.setPen(Qt::NoPen);
        for (int I = 0; I < 4; ++I)
            if (*Exists(I)) {
                const TBar& B = StiffenerBars[I];
                Painter.drawRect(QRect(QPoint(B.Left, B.Top), QPoint(B.Right - 1, B.Bottom - 1)));
            }
    }
    FShown = Image;
    StiffenersImage->setPixmap(QPixmap::fromImage(Image));
}

void TStiffenersFrame::UpdateBracketChecks()
{
    if (!Joint)
        return;
    for (auto [I, Shown] : {std::pair{0, Joint->ElementFlangeUpper == 2}, std::pair{3, Joint->ElementFlangeLower == 2}}) {
        Row(I).Check->setVisible(Shown);
        ShowRow(I, Shown && *Exists(I));
    }
}

// ---- TColumnWebFrame ----------------------------------------------------------------------------

TColumnWebFrame::TColumnWebFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Pages = new QStackedWidget(this);
    Main->addWidget(Pages);
    StiffenersFrame = new TStiffenersFrame(Pages);
    PlateWebColumnFrame = new THalvunoPlateWebFrame(Pages);
    Pages->addWidget(StiffenersFrame);
    Pages->addWidget(PlateWebColumnFrame);
    Pages->setCurrentWidget(StiffenersFrame);
}

void TColumnWebFrame::SetConnection(THalvuno* AJoint)
{
    Joint = AJoint;
    StiffenersFrame->SetConnection(AJoint);
    PlateWebColumnFrame->SetConnection(AJoint);
}

void TColumnWebFrame::SetElementKind(uint8_t Kind)
{
    if (Kind == FKind)
        return;
    FKind = Kind;
    if (Kind == 1)
        Pages->setCurrentWidget(StiffenersFrame);
    else if (Kind == 2)
        Pages->setCurrentWidget(PlateWebColumnFrame);
}

void TColumnWebFrame::ShowBoltsGroups()
{
    StiffenersFrame->ShowBoltsGroups();
    PlateWebColumnFrame->ShowBoltsGroups();
    if (!Joint)
        return;
    SetElementKind(Joint->ElementColumnWeb);
    StiffenersFrame->UpdateBracketChecks();
}

void TColumnWebFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    StiffenersFrame->ApplyLanguage(NewLanguage);
    PlateWebColumnFrame->ApplyLanguage(NewLanguage);
}

} // namespace halvuno

#include "StiffenerFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <initializer_list>

#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FrameCommon.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Plate.h"

namespace strevan {

namespace {

ui::TNumEdit* MakeCutEdit(QWidget* Parent, const QString& FieldName, const QString& Text)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntRealMoreThanZero;
    Edit->SetFieldName(FieldName);
    Edit->setText(Text);
    return Edit;
}

} // namespace

TToStiffFrame::TToStiffFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    resize(460, 525);
    StiffenerGroupBox = new QGroupBox(QString::fromUtf8("Żebro [mm]"), this);
    DimensionsImage = new QLabel(StiffenerGroupBox);
    tsIndexLabel = ui::NewIndexLabel(StiffenerGroupBox, "t{s} =");
    StiffThickNumEdit = quorlin::MakePositiveEdit(StiffenerGroupBox, "t_s", "10");
    StiffThickNumEdit->NumType = ui::ntNatural;
    lsIndexLabel = ui::NewIndexLabel(StiffenerGroupBox, "l{s} =");
    StiffLengthNumEdit = quorlin::MakePositiveEdit(StiffenerGroupBox, "l_s", "80");
    csIndexLabel = ui::NewIndexLabel(StiffenerGroupBox, "c{s} =");
    CutEdgeNumEdit = quorlin::MakePositiveEdit(StiffenerGroupBox, "c_s", "25");
    // The corner cuts of the second form; a cut may be 0.
    h1IndexLabel = ui::NewIndexLabel(StiffenerGroupBox, "h{1} =");
    h1NumEdit = MakeCutEdit(StiffenerGroupBox, "h_1", "20");
    h2IndexLabel = ui::NewIndexLabel(StiffenerGroupBox, "h{2} =");
    h2NumEdit = MakeCutEdit(StiffenerGroupBox, "h_2", "20");
    dLabel = ui::NewIndexLabel(StiffenerGroupBox, "d =");
    dNumEdit = MakeCutEdit(StiffenerGroupBox, "d", "80");
    for (QWidget* W : std::initializer_list<QWidget*>{h1IndexLabel, h1NumEdit, h2IndexLabel, h2NumEdit, dLabel,
                                                      dNumEdit})
        W->hide();
    MaterialUserFrame = new ui::TMaterialUserFrame(this);
    BoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);
    // What the joint shows before a connection is bound: 3 rows, 90 apart, a2 30.
    BoltsWeldsFrame->RowsNumEdit->setText("3");
    BoltsWeldsFrame->aNumEdit->setText("90");
    BoltsWeldsFrame->a2NumEdit->setText("30");

    auto* Grid = new QGridLayout(StiffenerGroupBox);
    Grid->addWidget(tsIndexLabel, 0, 0);
    Grid->addWidget(StiffThickNumEdit, 0, 1);
    Grid->addWidget(lsIndexLabel, 1, 0);
    Grid->addWidget(StiffLengthNumEdit, 1, 1);
    Grid->addWidget(csIndexLabel, 2, 0);
    Grid->addWidget(CutEdgeNumEdit, 2, 1);
    Grid->addWidget(h1IndexLabel, 3, 0);
    Grid->addWidget(h1NumEdit, 3, 1);
    Grid->addWidget(h2IndexLabel, 4, 0);
    Grid->addWidget(h2NumEdit, 4, 1);
    Grid->addWidget(dLabel, 5, 0);
    Grid->addWidget(dNumEdit, 5, 1);
    Grid->addWidget(DimensionsImage, 0, 2, 6, 1);
    auto* Left = new QVBoxLayout;
    Left->addWidget(StiffenerGroupBox);
    Left->addWidget(MaterialUserFrame);
    Left->addStretch(1);
    auto* Layout = new QHBoxLayout(this);
    Layout->addLayout(Left);
    Layout->addWidget(BoltsWeldsFrame);

    StiffThickNumEdit->OnExit = [this] { StiffThickNumEditExit(); };
    StiffLengthNumEdit->OnExit = [this] { StiffLengthNumEditExit(); };
    h1NumEdit->OnExit = [this] { h1NumEditExit(); };
    h2NumEdit->OnExit = [this] { h2NumEditExit(); };
    dNumEdit->OnExit = [this] { dNumEditExit(); };
    CutEdgeNumEdit->OnExit = [this] { CutEdgeNumEditExit(); };
    // The thickness, length and edge distance refuse 0 as the other element frames do.
    quorlin::RefuseZeroOnExit(*StiffenerGroupBox);
}

void TToStiffFrame::SetConnection(TBeamToGirderColumn* AConnection)
{
    Connection = AConnection;
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    // The stiffener's grade is shown here but chosen with the girder.
    MaterialUserFrame->setBackgroundRole(QPalette::Button);
    MaterialUserFrame->setAutoFillBackground(true);
    MaterialUserFrame->SetFrameEnabled(false);
    MaterialUserFrame->setEnabled(false);
    UpdateSpan();
    BoltsWeldsFrame->BindJoint(quorlin::JointSwitch(C.StiffenerWelded), C.StiffenerBolts.get(),
                               C.StiffenerWeld.get(), &SpanLength, nullptr, &C.Stiffener->Thickness,
                               &C.Beam->WebThickness, 245, 364, 280, 0);
    BoltsWeldsFrame->aIndexLabel->SetCaption("a{sb} =");
    quorlin::ShowPicture(DimensionsImage, 385, DimensionsImageId);
    // The binding gave the stiffener's first pictures; the mode in force keeps its own.
    ShowModePictures();
    MaterialUserFrame->SetMaterial(C.Stiffener->Material.get(), false);
    StiffThickNumEdit->setEnabled(false);
}

void TToStiffFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    const TStiff& S = *Connection->Stiffener;
    StiffLengthNumEdit->SetValue(S.Length);
    StiffThickNumEdit->SetValue(S.Thickness);
    h1NumEdit->SetValue(S.Snip1);
    h2NumEdit->SetValue(S.Snip2);
    dNumEdit->SetValue(S.Snip3);
    CutEdgeNumEdit->SetValue(S.Snip4);
    MaterialUserFrame->UpdateControls();
}

void TToStiffFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    BoltsWeldsFrame->ApplyLanguage(NewLanguage);
    MaterialUserFrame->ApplyLanguage(NewLanguage);
    StiffenerGroupBox->setTitle(QString("%1 [mm]").arg(ui::LoadDialogString(66)));
}

void TToStiffFrame::SetStiffenerMode(uint8_t Mode)
{
    if (Mode == StiffenerMode || (Mode != 1 && Mode != 2))
        return;
    StiffenerMode = Mode;
    if (Mode == 1)
        quorlin::ShowPicture(DimensionsImage, 385, DimensionsImageId);
    ShowModePictures();
    for (QWidget* W : std::initializer_list<QWidget*>{h1IndexLabel, h1NumEdit, h2IndexLabel, h2NumEdit, dLabel,
                                                      dNumEdit})
        W->setEnabled(Mode == 2);
}

void TToStiffFrame::SetModeOnePictures(const quorlin::TJointPictures& Pictures)
{
    ModeOnePictures = Pictures;
    ShowModePictures();
}

void TToStiffFrame::ShowModePictures()
{
    if (!Connection)
        return;
    if (StiffenerMode == 2) {
        // The second form has one picture under both codes.
        BoltsWeldsFrame->SetPicturePN90(244);
        BoltsWeldsFrame->SetPictureEC3(244);
        return;
    }
    quorlin::SetJointPictures(*BoltsWeldsFrame, ModeOnePictures);
}

void TToStiffFrame::UpdateSpan()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    SpanLength = C.Beam->Height;
    if (C.Notch->GetCutLength() > 0)
        SpanLength -= C.Notch->GetBottomCut() + C.Notch->GetTopCut();
}

void TToStiffFrame::StiffThickNumEditExit()
{
    Connection->Stiffener->SetPlateThickness(StiffThickNumEdit->GetValue());
}

void TToStiffFrame::StiffLengthNumEditExit()
{
    Connection->Stiffener->SetPlateLength(StiffLengthNumEdit->GetValue());
}

void TToStiffFrame::h1NumEditExit()
{
    Connection->Stiffener->SetSnip1(h1NumEdit->GetValue());
}

void TToStiffFrame::h2NumEditExit()
{
    Connection->Stiffener->SetSnip2(h2NumEdit->GetValue());
}

void TToStiffFrame::dNumEditExit()
{
    Connection->Stiffener->SetSnip3(dNumEdit->GetValue());
}

void TToStiffFrame::CutEdgeNumEditExit()
{
    Connection->Stiffener->SetSnip4(CutEdgeNumEdit->GetValue());
}

} // namespace strevan

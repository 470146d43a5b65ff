#include "BarsFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "DialogStrings.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Services.h"
#include "Tube.h"
#include "TubeFrame.h"
#include "TubeFrameParts.h"

namespace vozu {

namespace {

ui::TNumEdit* RealEdit(QWidget* Parent)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntReal;
    // A derived value shows all its digits.
    Edit->setFixedWidth(120);
    return Edit;
}

ui::TIndexLabel* IndexLabel(QWidget* Parent, const QString& Caption)
{
    auto* Label = new ui::TIndexLabel(Parent);
    Label->SetCaption(Caption);
    Label->SetTransparent(true);
    return Label;
}

bool Rectangular(const TProfile& Section) { return Section.Family == sfRectangularTube; }

// One brace's group: section, position, angle, one gap and the picture.
QGroupBox* BraceGroup(QWidget* Parent, QLabel*& SectionLabel, ui::TSectionHintButton*& Button, QLabel*& PosLabel,
                      TPictureComboBox*& Pos, std::function<uint16_t(int)> Pictures, QLabel*& AngleLabel,
                      ui::TIndexLabel*& AngleIndex, const QString& AngleSymbol, ui::TNumEdit*& Angle, QLabel*& GapLabel,
                      ui::TIndexLabel*& GapIndex, const QString& GapSymbol, ui::TNumEdit*& Gap, QLabel*& Image)
{
    auto* Group = new QGroupBox(Parent);
    SectionLabel = new QLabel(QString::fromUtf8("Przekrój"), Group);
    Button = new ui::TSectionHintButton(QStringLiteral("R90x50x5 S235"), Group);
    PosLabel = new QLabel(QString::fromUtf8("Położenie profilu"), Group);
    Pos = new TPictureComboBox(2, std::move(Pictures), QSize(40, 40), Group);
    AngleLabel = new QLabel(QString::fromUtf8("Kąt"), Group);
    AngleIndex = IndexLabel(Group, AngleSymbol);
    Angle = RealEdit(Group);
    GapLabel = new QLabel(QString::fromUtf8("Odstęp"), Group);
    GapIndex = IndexLabel(Group, GapSymbol);
    Gap = RealEdit(Group);
    Image = new QLabel(Group);
    auto* Grid = new QGridLayout(Group);
    Grid->addWidget(SectionLabel, 0, 0);
    Grid->addWidget(Button, 0, 1, 1, 2);
    Grid->addWidget(PosLabel, 1, 0);
    Grid->addWidget(Pos, 1, 1, 1, 2, Qt::AlignLeft);
    Grid->addWidget(AngleLabel, 2, 0);
    Grid->addWidget(AngleIndex, 2, 1, Qt::AlignVCenter);
    Grid->addWidget(Angle, 2, 2);
    Grid->addWidget(GapLabel, 3, 0);
    Grid->addWidget(GapIndex, 3, 1, Qt::AlignVCenter);
    Grid->addWidget(Gap, 3, 2);
    Grid->addWidget(Image, 0, 3, 4, 1);
    return Group;
}

} // namespace

TBarsFrame::TBarsFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    DiagLeftGroupBox = BraceGroup(this, Diag1SectionLabel, DiagonalLeftUpBitBtn, DiagUpLeftPosLabel,
                                  PosDiagLeftUpperComboBox, [](int Row) { return uint16_t(1203 + Row); },
                                  Diag1AngleLabel, Q1IndexLabel, QString::fromUtf8("\u03b8{1} ="), Q1NumEdit, g1Label,
                                  g1IndexLabel, "g{1} =", g1NumEdit, DiagLeftUpImage);
    DiagRightGroupBox = BraceGroup(this, Diag2SectionLabel, DiagonalRightUpBitBtn, DiagUpRightPosLabel,
                                   PosDiagRightUpperComboBox, [](int Row) { return uint16_t(1204 - Row); },
                                   Diag2AngleLabel, Q2IndexLabel, QString::fromUtf8("\u03b8{2} ="), Q2NumEdit, g2Label,
                                   g2IndexLabel, "g{2} =", g2NumEdit, DiagRightUpImage);
    DiagonalLeftUpBitBtn->HintSource = [this] { return Brace1Hint(); };
    DiagonalRightUpBitBtn->HintSource = [this] { return Brace2Hint(); };
    DiagLowerGroupBox = new QGroupBox(this);
    DiagLowerImage = new QLabel(DiagLowerGroupBox);
    DiagLowerGroupBox->hide();

    gRow = new QWidget(this);
    gLabel = new QLabel(QString::fromUtf8("Odstęp"), gRow);
    gIndexLabel = IndexLabel(gRow, "g =");
    gNumEdit = RealEdit(gRow);
    gImage = new QLabel(gRow);
    auto* gLayout = new QHBoxLayout(gRow);
    gLayout->setContentsMargins(0, 0, 0, 0);
    gLayout->addWidget(gLabel);
    gLayout->addWidget(gIndexLabel, 0, Qt::AlignVCenter);
    gLayout->addWidget(gNumEdit);
    gLayout->addWidget(gImage);
    gLayout->addStretch(1);

    // These captions are the form's own, the same in both languages.
    OverlapBarsGroupBox = new QGroupBox(QString::fromUtf8("Nachodzenie pretów"), this);
    DirectlyRadioButton = new QRadioButton(QString::fromUtf8("Bezposrednie"), OverlapBarsGroupBox);
    CrossPlateRadioButton = new QRadioButton(QString::fromUtf8("Do blachy poprzecznej"), OverlapBarsGroupBox);
    DirectlyImage = new QLabel(OverlapBarsGroupBox);
    CrossPlateImage = new QLabel(OverlapBarsGroupBox);
    // The transverse-plate variant comes only from a project file.
    CrossPlateRadioButton->hide();
    CrossPlateImage->hide();
    auto* OverlapGrid = new QGridLayout(OverlapBarsGroupBox);
    OverlapGrid->addWidget(DirectlyRadioButton, 0, 0);
    OverlapGrid->addWidget(DirectlyImage, 1, 0);
    OverlapGrid->addWidget(CrossPlateRadioButton, 0, 1);
    OverlapGrid->addWidget(CrossPlateImage, 1, 1);

    OverlapBarGroupBox = new QGroupBox(QString::fromUtf8("Pręt nachodzący"), this);
    OverlapDiag1RadioButton = new QRadioButton(OverlapBarGroupBox);
    OverlapDiag2RadioButton = new QRadioButton(OverlapBarGroupBox);
    K1OverlapImage = new QLabel(OverlapBarGroupBox);
    K2OverlapImage = new QLabel(OverlapBarGroupBox);
    auto* BarGrid = new QGridLayout(OverlapBarGroupBox);
    BarGrid->addWidget(OverlapDiag1RadioButton, 0, 0);
    BarGrid->addWidget(K1OverlapImage, 1, 0);
    BarGrid->addWidget(OverlapDiag2RadioButton, 0, 1);
    BarGrid->addWidget(K2OverlapImage, 1, 1);

    VerticalCrossGroupBox = new QGroupBox(QString::fromUtf8("Blacha poprzeczna"), this);
    VerticalCrossPlateFrame = new ui::TPlateFrame(VerticalCrossGroupBox);
    (new QVBoxLayout(VerticalCrossGroupBox))->addWidget(VerticalCrossPlateFrame);
    VerticalCrossGroupBox->hide();

    BracesGrid = new QGridLayout;
    BracesGrid->addWidget(DiagLeftGroupBox, 0, 0);
    BracesGrid->addWidget(DiagRightGroupBox, 0, 1);
    auto* Lower = new QHBoxLayout;
    Lower->addWidget(OverlapBarsGroupBox, 0, Qt::AlignTop);
    Lower->addWidget(OverlapBarGroupBox, 0, Qt::AlignTop);
    Lower->addWidget(VerticalCrossGroupBox, 0, Qt::AlignTop);
    Lower->addStretch(1);
    auto* Body = new QVBoxLayout(this);
    Body->setContentsMargins(2, 2, 2, 2);
    Body->addLayout(BracesGrid);
    Body->addWidget(gRow);
    Body->addLayout(Lower);
    Body->addStretch(1);

    const auto Handle = [this](void (TBarsFrame::*Handler)()) {
        return [this, Handler] {
            if (!Showing && Joint)
                ui::Guarded(this, [this, Handler] { (this->*Handler)(); });
        };
    };
    const auto OnSwitchedOn = [this, Handle](QRadioButton* Radio, void (TBarsFrame::*Handler)()) {
        connect(Radio, &QRadioButton::toggled, this, [Run = Handle(Handler)](bool On) {
            if (On)
                Run();
        });
    };
    OnSwitchedOn(OverlapDiag1RadioButton, &TBarsFrame::OverlapDiag1RadioButtonClick);
    OnSwitchedOn(OverlapDiag2RadioButton, &TBarsFrame::OverlapDiag2RadioButtonClick);
    OnSwitchedOn(DirectlyRadioButton, &TBarsFrame::DirectlyRadioButtonClick);
    OnSwitchedOn(CrossPlateRadioButton, &TBarsFrame::CrossPlateRadioButtonClick);
    connect(DiagonalLeftUpBitBtn, &QPushButton::clicked, this, Handle(&TBarsFrame::DiagonalLeftUpBitBtnClick));
    connect(DiagonalRightUpBitBtn, &QPushButton::clicked, this, Handle(&TBarsFrame::DiagonalRightUpBitBtnClick));
    connect(PosDiagLeftUpperComboBox, &QComboBox::activated, this,
            Handle(&TBarsFrame::PosDiagLeftUpperComboBoxChange));
    connect(PosDiagRightUpperComboBox, &QComboBox::activated, this,
            Handle(&TBarsFrame::PosDiagRightUpperComboBoxChange));
    Q1NumEdit->OnExit = [this] { Q1NumEditExit(); };
    Q2NumEdit->OnExit = [this] { Q2NumEditExit(); };
    gNumEdit->OnExit = [this] { gNumEditExit(); };
    g1NumEdit->OnExit = [this] { g1NumEditExit(); };
    g2NumEdit->OnExit = [this] { g2NumEditExit(); };
}

void TBarsFrame::SetConnection(TTube* AJoint)
{
    Joint = AJoint;
    LaidOutType = 9;
    if (!Joint)
        return;
    ShowPicture(DiagLeftUpImage, 924, DiagLeftUpImageId);
    ShowPicture(DiagRightUpImage, 929, DiagRightUpImageId);
    ShowPicture(DiagLowerImage, 923, DiagLowerImageId);
    uint16_t Shown = 0;
    ShowPicture(K1OverlapImage, 1205, Shown);
    ShowPicture(K2OverlapImage, 1206, Shown);
    ShowPicture(gImage, 1211, Shown);
    ShowPicture(DirectlyImage, 1208, DirectlyImageId);
    ShowPicture(CrossPlateImage, 1207, CrossPlateImageId);
    const auto Redraw = [this] {
        if (Owner)
            Owner->RequestRedraw();
    };
    VerticalCrossPlateFrame->SetPlate(379, Joint->CrossPlate.get(), "p", Redraw);
}

void TBarsFrame::SetJointType(uint8_t Type)
{
    if (Type != LaidOutType) {
        LaidOutType = Type;
        const bool K = Type == jtK, N = Type == jtN, X = Type == jtX, Five = Type == jtKWithPost;
        switch (Type) {
        case jtK:
            ShowPicture(DiagLeftUpImage, 924, DiagLeftUpImageId);
            ShowPicture(DiagRightUpImage, 929, DiagRightUpImageId);
            ShowPicture(DirectlyImage, 1208, DirectlyImageId);
            ShowPicture(CrossPlateImage, 1207, CrossPlateImageId);
            break;
        case jtN:
            ShowPicture(DiagRightUpImage, 928, DiagRightUpImageId);
            ShowPicture(DirectlyImage, 1210, DirectlyImageId);
            ShowPicture(CrossPlateImage, 1209, CrossPlateImageId);
            break;
        case jtX:
            ShowPicture(DiagLeftUpImage, 923, DiagLeftUpImageId);
            ShowPicture(DiagRightUpImage, 927, DiagRightUpImageId);
            break;
        case jtY: ShowPicture(DiagRightUpImage, 926, DiagRightUpImageId); break;
        case jtKWithPost:
            ShowPicture(DiagLeftUpImage, 925, DiagLeftUpImageId);
            ShowPicture(DiagRightUpImage, 930, DiagRightUpImageId);
            break;
        default: break;
        }
        OverlapBarsGroupBox->setVisible(K || N);
        DiagLeftGroupBox->setVisible(K || X || Five);
        // Brace 1 of an X joint lies under the chord: its group below brace 2's.
        BracesGrid->removeWidget(DiagLeftGroupBox);
        BracesGrid->removeWidget(DiagRightGroupBox);
        if (X) {
            BracesGrid->addWidget(DiagRightGroupBox, 0, 1);
            BracesGrid->addWidget(DiagLeftGroupBox, 1, 1);
        } else {
            BracesGrid->addWidget(DiagLeftGroupBox, 0, 0);
            BracesGrid->addWidget(DiagRightGroupBox, 0, 1);
        }
        DiagRightGroupBox->setVisible(Type != jtT && Type != jtSingle);
        for (QWidget* W : {static_cast<QWidget*>(g1Label), static_cast<QWidget*>(g1IndexLabel),
                           static_cast<QWidget*>(g1NumEdit)})
            W->setVisible(Five);
        for (QWidget* W : {static_cast<QWidget*>(g2Label), static_cast<QWidget*>(g2IndexLabel),
                           static_cast<QWidget*>(g2NumEdit)})
            W->setVisible(N || Five);
        gRow->setVisible(K);
        ShowBrace1Pictures();
        ShowPositions();
    }
    EnableLeadingEdits();
    ApplyOverlapRule();
}

void TBarsFrame::ShowBrace1Pictures()
{
    if (LaidOutType == jtX)
        PosDiagLeftUpperComboBox->SetPictures([](int Row) { return uint16_t(1204 - Row); });
    else
        PosDiagLeftUpperComboBox->SetPictures([](int Row) { return uint16_t(1203 + Row); });
}

void TBarsFrame::EnableLeadingEdits()
{
    if (!Joint)
        return;
    const uint8_t Type = Joint->JointType, Lead = Joint->LeadParameter;
    const bool Free = Type == jtX || Type == jtY;
    SetLeading(Q1NumEdit, Type == jtX || Lead == lpAngle1);
    SetLeading(Q2NumEdit, Free || Lead == lpAngle2);
    SetLeading(gNumEdit, Lead == lpGap);
    SetLeading(g1NumEdit, Lead == lpGap1);
    SetLeading(g2NumEdit, Lead == lpGap2);
}

void TBarsFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Joint)
        return;
    Showing = true;
    ShowButtons();
    ShowGeometry();
    EnableLeadingEdits();
    Unselect(OverlapDiag1RadioButton, OverlapDiag2RadioButton);
    if (Joint->Brace1Overlaps || Joint->Brace2Overlaps)
        (Joint->Brace1Overlaps ? OverlapDiag1RadioButton : OverlapDiag2RadioButton)->setChecked(true);
    const bool Touching = (Joint->JointType == jtK && Joint->Gap < 1e-6) || (Joint->JointType == jtN && Joint->Gap2 < 1e-6);
    DirectlyRadioButton->setEnabled(Touching);
    if (Touching)
        (Joint->ToCrossPlate ? CrossPlateRadioButton : DirectlyRadioButton)->setChecked(true);
    OverlapBarGroupBox->setVisible(Touching && Joint->JointType == jtK && !Joint->ToCrossPlate);
    VerticalCrossGroupBox->setVisible(Touching && Joint->ToCrossPlate);
    const bool Either = Joint->Brace1Overlaps || Joint->Brace2Overlaps;
    OverlapDiag1RadioButton->setEnabled(Either);
    OverlapDiag2RadioButton->setEnabled(Either);
    VerticalCrossPlateFrame->ShowPlate();
    ShowPositions();
    Showing = false;
}

void TBarsFrame::ShowButtons()
{
    DiagonalLeftUpBitBtn->setText(ui::SectionCaption(this, *Joint->Braces[1]));
    DiagonalRightUpBitBtn->setText(ui::SectionCaption(this, *Joint->Braces[0]));
}

void TBarsFrame::ShowPositions()
{
    if (!Joint)
        return;
    PosDiagLeftUpperComboBox->Show(Joint->Brace1Position);
    PosDiagRightUpperComboBox->Show(Joint->Brace2Position);
    const bool R1 = Rectangular(*Joint->Braces[1]), R2 = Rectangular(*Joint->Braces[0]);
    DiagUpLeftPosLabel->setVisible(R1);
    PosDiagLeftUpperComboBox->setVisible(R1);
    DiagUpRightPosLabel->setVisible(R2);
    PosDiagRightUpperComboBox->setVisible(R2);
}

void TBarsFrame::ShowGeometry()
{
    if (!Joint)
        return;
    const TTube& J = *Joint;
    Q1NumEdit->SetValue(J.Angles[1]);
    Q2NumEdit->SetValue(J.Angles[0]);
    gNumEdit->SetValue(J.Gap);
    g1NumEdit->SetValue(J.Gap1);
    g2NumEdit->SetValue(J.Gap2);
}

void TBarsFrame::ApplyOverlapRule()
{
    if (!Joint)
        return;
    if (Joint->JointType == jtK)
        KOverlapRule();
    else if (Joint->JointType == jtN)
        NOverlapRule();
}

void TBarsFrame::Unselect(QRadioButton* A, QRadioButton* B)
{
    // Unselecting runs no handler that writes: the handlers answer being switched on only.
    for (QRadioButton* R : {A, B}) {
        R->setAutoExclusive(false);
        R->setChecked(false);
        R->setAutoExclusive(true);
    }
}

void TBarsFrame::KOverlapRule()
{
    TTube& J = *Joint;
    if (J.Gap < 1e-11) {
        if (CrossPlateRadioButton->isChecked())
            return;
        DirectlyRadioButton->setEnabled(true);
        if (DirectlyRadioButton->isChecked())
            DirectlyRadioButtonClick();
        else
            DirectlyRadioButton->setChecked(true);
        CrossPlateRadioButton->setEnabled(true);
        OverlapDiag1RadioButton->setEnabled(true);
        OverlapDiag2RadioButton->setEnabled(true);
        // A brace the joint already names keeps overlapping; otherwise the wider one (brace 2
        // when the widths are equal).
        bool Brace1 = J.Braces[0]->FlangeWidth < J.Braces[1]->FlangeWidth;
        if (J.Brace1Overlaps != J.Brace2Overlaps)
            Brace1 = J.Brace1Overlaps;
        QRadioButton* Chosen = Brace1 ? OverlapDiag1RadioButton : OverlapDiag2RadioButton;
        Chosen->setChecked(true);
        if (Brace1)
            OverlapDiag1RadioButtonClick();
        else
            OverlapDiag2RadioButtonClick();
    } else {
        J.ToCrossPlate = false;
        OverlapBarGroupBox->hide();
        VerticalCrossGroupBox->hide();
        Unselect(DirectlyRadioButton, CrossPlateRadioButton);
        DirectlyRadioButton->setEnabled(false);
        CrossPlateRadioButton->setEnabled(false);
        // The flags stay in the joint as they are.
        Unselect(OverlapDiag1RadioButton, OverlapDiag2RadioButton);
        OverlapDiag1RadioButton->setEnabled(false);
        OverlapDiag2RadioButton->setEnabled(false);
    }
}

void TBarsFrame::NOverlapRule()
{
    TTube& J = *Joint;
    OverlapBarGroupBox->hide();
    if (J.Gap2 < 1e-11) {
        if (CrossPlateRadioButton->isChecked())
            return;
        DirectlyRadioButton->setEnabled(true);
        if (DirectlyRadioButton->isChecked())
            DirectlyRadioButtonClick();
        else
            DirectlyRadioButton->setChecked(true);
        CrossPlateRadioButton->setEnabled(true);
    } else {
        J.ToCrossPlate = false;
        VerticalCrossGroupBox->hide();
        Unselect(DirectlyRadioButton, CrossPlateRadioButton);
        DirectlyRadioButton->setEnabled(false);
        CrossPlateRadioButton->setEnabled(false);
    }
}

QString TBarsFrame::Brace1Hint() const
{
    return Joint ? TubeSectionHint(*Joint->Braces[1], "1") : QString();
}

QString TBarsFrame::Brace2Hint() const
{
    return Joint ? TubeSectionHint(*Joint->Braces[0], "2") : QString();
}

void TBarsFrame::GeometryChanged()
{
    if (Owner)
        Owner->ShowGeometry();
    else {
        ShowGeometry();
        ApplyOverlapRule();
    }
}

void TBarsFrame::DiagonalLeftUpBitBtnClick()
{
    BrowseBrace(1);
}

void TBarsFrame::DiagonalRightUpBitBtnClick()
{
    BrowseBrace(0);
}

void TBarsFrame::BrowseBrace(uint8_t Slot)
{
    if (!BrowseSection(this, *Joint->Braces[Slot], false, SkinStyle))
        return;
    ShowButtons();
    ShowPositions();
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
    GeometryChanged();
}

void TBarsFrame::Q1NumEditExit()
{
    TakeGeometryValue(*Q1NumEdit, *Joint, &TTube::SetAngle1);
    GeometryChanged();
}

void TBarsFrame::Q2NumEditExit()
{
    TakeGeometryValue(*Q2NumEdit, *Joint, &TTube::SetAngle2);
    GeometryChanged();
}

void TBarsFrame::gNumEditExit()
{
    TakeGeometryValue(*gNumEdit, *Joint, &TTube::SetGap);
    GeometryChanged();
}

void TBarsFrame::g1NumEditExit()
{
    TakeGeometryValue(*g1NumEdit, *Joint, &TTube::SetGap1);
    GeometryChanged();
}

void TBarsFrame::g2NumEditExit()
{
    TakeGeometryValue(*g2NumEdit, *Joint, &TTube::SetGap2);
    GeometryChanged();
}

void TBarsFrame::PosDiagLeftUpperComboBoxChange()
{
    TakePosition(this, *PosDiagLeftUpperComboBox, *Joint, &TTube::SetBrace1Position, Joint->Brace1Position);
    GeometryChanged();
}

void TBarsFrame::PosDiagRightUpperComboBoxChange()
{
    TakePosition(this, *PosDiagRightUpperComboBox, *Joint, &TTube::SetBrace2Position, Joint->Brace2Position);
    GeometryChanged();
}

void TBarsFrame::OverlapDiag1RadioButtonClick()
{
    Joint->Brace1Overlaps = OverlapDiag1RadioButton->isChecked();
    Joint->Brace2Overlaps = !Joint->Brace1Overlaps;
    if (Owner)
        Owner->RequestRedraw();
}

void TBarsFrame::OverlapDiag2RadioButtonClick()
{
    Joint->Brace2Overlaps = OverlapDiag2RadioButton->isChecked();
    Joint->Brace1Overlaps = !Joint->Brace2Overlaps;
    if (Owner)
        Owner->RequestRedraw();
}

void TBarsFrame::DirectlyRadioButtonClick()
{
    Joint->ToCrossPlate = false;
    VerticalCrossGroupBox->hide();
    if (Joint->JointType == jtK)
        OverlapBarGroupBox->show();
}

void TBarsFrame::CrossPlateRadioButtonClick()
{
    Joint->ToCrossPlate = true;
    VerticalCrossGroupBox->show();
    OverlapBarGroupBox->hide();
}

void TBarsFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    VerticalCrossPlateFrame->ApplyLanguage(NewLanguage);
    const QString Brace = ui::LoadDialogString(211);
    DiagLeftGroupBox->setTitle(QStringLiteral("%1 1").arg(Brace));
    DiagRightGroupBox->setTitle(QStringLiteral("%1 2").arg(Brace));
    OverlapDiag1RadioButton->setText(QStringLiteral("%1 1").arg(Brace));
    OverlapDiag2RadioButton->setText(QStringLiteral("%1 2").arg(Brace));
    OverlapBarGroupBox->setTitle(ui::LoadDialogString(215));
    for (QLabel* L : {Diag1SectionLabel, Diag2SectionLabel})
        L->setText(ui::LoadDialogString(42));
    for (QLabel* L : {DiagUpLeftPosLabel, DiagUpRightPosLabel})
        L->setText(ui::LoadDialogString(38));
    for (QLabel* L : {Diag1AngleLabel, Diag2AngleLabel})
        L->setText(ui::LoadDialogString(96));
    for (QLabel* L : {g1Label, g2Label, gLabel})
        L->setText(ui::LoadDialogString(214));
}

} // namespace vozu

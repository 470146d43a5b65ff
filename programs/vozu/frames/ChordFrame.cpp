#include "ChordFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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

// The slot of each stiffener box: ts1 under brace 1, ts2 under brace 2, ts3 under the post.
constexpr int BoxSlot[3] = {1, 0, 2};
const char* const BoxSymbols[3] = {"t{s1} =", "t{s2} =", "t{s3} ="};

ui::TNumEdit* PositiveEdit(QWidget* Parent, const QString& FieldName)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntRealMoreThanZero;
    Edit->SetFieldName(FieldName);
    Edit->SetPositiveOnly(true);
    Edit->setFixedWidth(60);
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

} // namespace

TChordFrame::TChordFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    ChordGroupBox = new QGroupBox(QString::fromUtf8("Pas"), this);
    ChordSectionLabel = new QLabel(QString::fromUtf8("Przekrój"), ChordGroupBox);
    ChordSectionBitBtn = new ui::TSectionHintButton(QStringLiteral("R150x100x4 S235"), ChordGroupBox);
    ChordSectionBitBtn->HintSource = [this] { return ChordHint(); };
    ChordSectionPosition = new QLabel(QString::fromUtf8("Położenie profilu"), ChordGroupBox);
    PosChordComboBox = new TPictureComboBox(2, [](int Row) { return uint16_t(1201 + Row); }, QSize(40, 40), ChordGroupBox);
    ChordImage = new QLabel(ChordGroupBox);
    auto* ChordGrid = new QGridLayout(ChordGroupBox);
    ChordGrid->addWidget(ChordSectionLabel, 0, 0);
    ChordGrid->addWidget(ChordSectionBitBtn, 0, 1);
    ChordGrid->addWidget(ChordSectionPosition, 1, 0);
    ChordGrid->addWidget(PosChordComboBox, 1, 1, Qt::AlignLeft);
    ChordGrid->addWidget(ChordImage, 0, 2, 2, 1);

    ColumnGroupBox = new QGroupBox(QString::fromUtf8("Słupek"), this);
    ColumnSectionLabel = new QLabel(QString::fromUtf8("Przekrój"), ColumnGroupBox);
    ColumnBitBtn = new ui::TSectionHintButton(QStringLiteral("R90x50x5 S235"), ColumnGroupBox);
    ColumnBitBtn->HintSource = [this] { return ColumnHint(); };
    ColumnSectionPositionLabel = new QLabel(QString::fromUtf8("Położenie profilu"), ColumnGroupBox);
    PosColumnComboBox = new TPictureComboBox(2, [](int Row) { return uint16_t(1202 - Row); }, QSize(40, 40), ColumnGroupBox);
    ColumnImage = new QLabel(ColumnGroupBox);
    auto* ColumnGrid = new QGridLayout(ColumnGroupBox);
    ColumnGrid->addWidget(ColumnSectionLabel, 0, 0);
    ColumnGrid->addWidget(ColumnBitBtn, 0, 1);
    ColumnGrid->addWidget(ColumnSectionPositionLabel, 1, 0);
    ColumnGrid->addWidget(PosColumnComboBox, 1, 1, Qt::AlignLeft);
    ColumnGrid->addWidget(ColumnImage, 0, 2, 2, 1);

    BracketHorizontalCheckBox = new QCheckBox(this);
    BracketHorizontalGroupBox = new QGroupBox(this);
    HorizontalBracketFrame = new ui::TPlateFrame(BracketHorizontalGroupBox);
    (new QVBoxLayout(BracketHorizontalGroupBox))->addWidget(HorizontalBracketFrame);
    BracketVerticalCheckBox = new QCheckBox(this);
    BracketVerticalGroupBox = new QGroupBox(this);
    VerticalBracketFrame = new ui::TPlateFrame(BracketVerticalGroupBox);
    (new QVBoxLayout(BracketVerticalGroupBox))->addWidget(VerticalBracketFrame);
    BracketHorizontalGroupBox->hide();
    BracketVerticalGroupBox->hide();

    StiffenersGroupBox = new QGroupBox(this);
    auto* StiffGrid = new QGridLayout(StiffenersGroupBox);
    for (int Box = 0; Box < 3; ++Box) {
        tsExistCheckBox[Box] = new QCheckBox(StiffenersGroupBox);
        tsIndexLabel[Box] = IndexLabel(StiffenersGroupBox, BoxSymbols[Box]);
        tsNumEdit[Box] = PositiveEdit(StiffenersGroupBox, QString("t_s%1").arg(Box + 1));
        StiffGrid->addWidget(tsExistCheckBox[Box], Box, 0);
        StiffGrid->addWidget(tsIndexLabel[Box], Box, 1, Qt::AlignVCenter);
        StiffGrid->addWidget(tsNumEdit[Box], Box, 2);
        connect(tsExistCheckBox[Box], &QCheckBox::toggled, this, [this, Box](bool) {
            if (!Showing && Joint)
                ui::Guarded(this, [this, Box] { tsExistCheckBoxClick(Box); });
        });
        tsNumEdit[Box]->OnExit = [this, Box] { tsNumEditExit(Box); };
    }
    Label1 = new QLabel(StiffenersGroupBox);
    awIndexLabel = IndexLabel(StiffenersGroupBox, "a{w} =");
    awNumEdit = PositiveEdit(StiffenersGroupBox, "a_w");
    awNumEdit->OnExit = [this] { awNumEditExit(); };
    StiffGrid->addWidget(Label1, 3, 0);
    StiffGrid->addWidget(awIndexLabel, 3, 1, Qt::AlignVCenter);
    StiffGrid->addWidget(awNumEdit, 3, 2);
    StiffGrid->setColumnStretch(3, 1);

    auto* Left = new QVBoxLayout;
    Left->addWidget(ChordGroupBox);
    Left->addWidget(ColumnGroupBox);
    Left->addWidget(StiffenersGroupBox);
    Left->addStretch(1);
    auto* Right = new QVBoxLayout;
    Right->addWidget(BracketHorizontalCheckBox);
    Right->addWidget(BracketHorizontalGroupBox);
    Right->addWidget(BracketVerticalCheckBox);
    Right->addWidget(BracketVerticalGroupBox);
    Right->addStretch(1);
    auto* Body = new QHBoxLayout(this);
    Body->setContentsMargins(2, 2, 2, 2);
    Body->addLayout(Left, 1);
    Body->addLayout(Right, 1);

    const auto Handle = [this](void (TChordFrame::*Handler)()) {
        return [this, Handler] {
            if (!Showing && Joint)
                ui::Guarded(this, [this, Handler] { (this->*Handler)(); });
        };
    };
    connect(ChordSectionBitBtn, &QPushButton::clicked, this, Handle(&TChordFrame::ChordSectionBitBtnClick));
    connect(ColumnBitBtn, &QPushButton::clicked, this, Handle(&TChordFrame::ColumnBitBtnClick));
    connect(PosChordComboBox, &QComboBox::activated, this, Handle(&TChordFrame::PosChordComboBoxChange));
    connect(PosColumnComboBox, &QComboBox::activated, this, Handle(&TChordFrame::PosColumnComboBoxChange));
    connect(BracketHorizontalCheckBox, &QCheckBox::toggled, this, Handle(&TChordFrame::BracketHorizontalCheckBoxClick));
    connect(BracketVerticalCheckBox, &QCheckBox::toggled, this, Handle(&TChordFrame::BracketVerticalCheckBoxClick));
    // A new plate thickness moves the braces on the chord face: the gaps follow at once.
    connect(HorizontalBracketFrame, &ui::TPlateFrame::ThicknessChanged, this, [this] { PlateThicknessChanged(); });
    connect(VerticalBracketFrame, &ui::TPlateFrame::ThicknessChanged, this, [this] { PlateThicknessChanged(); });
}

void TChordFrame::SetConnection(TTube* AJoint)
{
    Joint = AJoint;
    if (!Joint)
        return;
    const auto Redraw = [this] {
        if (Owner)
            Owner->RequestRedraw();
    };
    HorizontalBracketFrame->SetPlate(870, Joint->HorizontalPlate.get(), "ph", Redraw);
    VerticalBracketFrame->SetPlate(872, Joint->VerticalPlate.get(), "pv", Redraw);
    ShowPicture(ChordImage, 917, ChordImageId);
    ShowPicture(ColumnImage, 919, ColumnImageId);
}

bool TChordFrame::Offered(int Box) const
{
    const uint8_t Type = Joint ? Joint->JointType : jtK;
    switch (Box) {
    case 0: return Type == jtK || Type == jtX;
    case 1: return Type != jtT;
    default: return Type == jtT || Type == jtN;
    }
}

void TChordFrame::SetJointType(uint8_t Type)
{
    ColumnGroupBox->setVisible(Type == jtN || Type == jtT || Type == jtKWithPost || Type == jtSingle);
    struct TPictures
    {
        uint16_t Chord, Column;
    };
    static const TPictures Pictures[] = {{917, 0}, {916, 920}, {915, 0}, {914, 0}, {913, 921}, {918, 919}, {912, 922}};
    if (Type <= MaxJointType) {
        ShowPicture(ChordImage, Pictures[Type].Chord, ChordImageId);
        if (Pictures[Type].Column)
            ShowPicture(ColumnImage, Pictures[Type].Column, ColumnImageId);
    }
    for (int Box = 0; Box < 3; ++Box) {
        const bool Offer = Offered(Box);
        tsExistCheckBox[Box]->setVisible(Offer);
        tsIndexLabel[Box]->setVisible(Offer && tsExistCheckBox[Box]->isChecked());
        tsNumEdit[Box]->setVisible(Offer && tsExistCheckBox[Box]->isChecked());
        // A box the type does not offer is unticked, which clears its flag.
        if (!Offer)
            tsExistCheckBox[Box]->setChecked(false);
    }
    ShowWeldRow();
}

void TChordFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Joint)
        return;
    TTube& J = *Joint;
    Showing = true;
    HorizontalBracketFrame->ShowPlate();
    VerticalBracketFrame->ShowPlate();
    ShowButtons();
    PosChordComboBox->Show(J.ChordPosition);
    PosColumnComboBox->Show(J.PostPosition);
    BracketHorizontalCheckBox->setChecked(J.HorizontalReinforcement);
    BracketVerticalCheckBox->setChecked(J.VerticalReinforcement);
    BracketHorizontalGroupBox->setVisible(J.HorizontalReinforcement);
    BracketVerticalGroupBox->setVisible(J.VerticalReinforcement);
    for (int Box = 0; Box < 3; ++Box) {
        const bool Ticked = Offered(Box) && J.StiffenerExists[BoxSlot[Box]];
        tsExistCheckBox[Box]->setChecked(Ticked);
        tsIndexLabel[Box]->setVisible(Ticked);
        tsNumEdit[Box]->setVisible(Ticked);
        tsNumEdit[Box]->SetValue(J.StiffenerThickness[BoxSlot[Box]]);
    }
    awNumEdit->SetValue(J.StiffenerWeld);
    const bool PostRectangular = Rectangular(*J.Braces[2]);
    ColumnSectionPositionLabel->setVisible(PostRectangular);
    PosColumnComboBox->setVisible(PostRectangular);
    Showing = false;
    ShowChordFamily();
    ShowWeldRow();
}

void TChordFrame::ShowButtons()
{
    ChordSectionBitBtn->setText(ui::SectionCaption(this, *Joint->Chord));
    ColumnBitBtn->setText(ui::SectionCaption(this, *Joint->Braces[2]));
}

void TChordFrame::ShowChordFamily()
{
    const TProfile& Chord = *Joint->Chord;
    const bool RHS = Rectangular(Chord);
    ChordSectionPosition->setVisible(RHS);
    PosChordComboBox->setVisible(RHS);
    BracketHorizontalCheckBox->setVisible(RHS);
    BracketVerticalCheckBox->setVisible(RHS);
    if (!RHS) {
        // Unticking runs the boxes' handlers, which clear the flags and derive.
        BracketHorizontalCheckBox->setChecked(false);
        BracketVerticalCheckBox->setChecked(false);
        if (Joint->HorizontalReinforcement || Joint->VerticalReinforcement) {
            // A file may hold the flags on a chord that cannot take the plates.
            Joint->HorizontalReinforcement = false;
            Joint->VerticalReinforcement = false;
            PlateThicknessChanged();
        }
    }
    BracketHorizontalGroupBox->setVisible(RHS && BracketHorizontalCheckBox->isChecked());
    BracketVerticalGroupBox->setVisible(RHS && BracketVerticalCheckBox->isChecked());
    StiffenersGroupBox->setVisible(Chord.Family == sfIH);
    HorizontalBracketFrame->SetDimPicture(RHS ? 870 : 869);
    VerticalBracketFrame->SetDimPicture(RHS ? 872 : 871);
    ShowWeldRow();
}

void TChordFrame::ShowWeldRow()
{
    bool Any = false;
    for (int Box = 0; Box < 3; ++Box)
        Any = Any || (Offered(Box) && tsExistCheckBox[Box]->isChecked());
    for (QWidget* W : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(awIndexLabel),
                       static_cast<QWidget*>(awNumEdit)})
        W->setVisible(Any);
}

QString TChordFrame::ChordHint() const
{
    return Joint ? TubeSectionHint(*Joint->Chord, "0") : QString();
}

QString TChordFrame::ColumnHint() const
{
    return Joint ? TubeSectionHint(*Joint->Braces[2], "3") : QString();
}

void TChordFrame::GeometryChanged()
{
    if (Owner)
        Owner->ShowGeometry();
}

void TChordFrame::ChordSectionBitBtnClick()
{
    if (!BrowseSection(this, *Joint->Chord, true, SkinStyle))
        return;
    ShowButtons();
    ShowChordFamily();
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
    GeometryChanged();
}

void TChordFrame::ColumnBitBtnClick()
{
    if (!BrowseSection(this, *Joint->Braces[2], false, SkinStyle))
        return;
    ShowButtons();
    const bool PostRectangular = Rectangular(*Joint->Braces[2]);
    ColumnSectionPositionLabel->setVisible(PostRectangular);
    PosColumnComboBox->setVisible(PostRectangular);
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
    GeometryChanged();
}

void TChordFrame::PosChordComboBoxChange()
{
    TakePosition(this, *PosChordComboBox, *Joint, &TTube::SetChordPosition, Joint->ChordPosition);
    GeometryChanged();
}

void TChordFrame::PosColumnComboBoxChange()
{
    TakePosition(this, *PosColumnComboBox, *Joint, &TTube::SetPostPosition, Joint->PostPosition);
    GeometryChanged();
}

void TChordFrame::BracketHorizontalCheckBoxClick()
{
    const bool Ticked = BracketHorizontalCheckBox->isChecked();
    Joint->HorizontalReinforcement = Ticked;
    if (!GuardedGeometry(this, [this] { Joint->DeriveGeometry(); })) {
        Joint->HorizontalReinforcement = !Ticked;
        Showing = true;
        BracketHorizontalCheckBox->setChecked(!Ticked);
        Showing = false;
    }
    BracketHorizontalGroupBox->setVisible(Joint->HorizontalReinforcement);
    GeometryChanged();
}

void TChordFrame::BracketVerticalCheckBoxClick()
{
    Joint->VerticalReinforcement = BracketVerticalCheckBox->isChecked();
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
    BracketVerticalGroupBox->setVisible(Joint->VerticalReinforcement);
    GeometryChanged();
}

void TChordFrame::tsExistCheckBoxClick(int Box)
{
    const bool Ticked = tsExistCheckBox[Box]->isChecked();
    switch (Box) {
    case 0: Joint->SetStiffenerExists1(Ticked); break;
    case 1: Joint->SetStiffenerExists2(Ticked); break;
    default: Joint->SetStiffenerExists3(Ticked); break;
    }
    tsIndexLabel[Box]->setVisible(Ticked);
    tsNumEdit[Box]->setVisible(Ticked);
    ShowWeldRow();
    if (Owner)
        Owner->RequestRedraw();
}

void TChordFrame::tsNumEditExit(int Box)
{
    const double Value = tsNumEdit[Box]->GetValue();
    switch (Box) {
    case 0: Joint->SetStiffenerThickness1(Value); break;
    case 1: Joint->SetStiffenerThickness2(Value); break;
    default: Joint->SetStiffenerThickness3(Value); break;
    }
    if (Owner)
        Owner->RequestRedraw();
}

void TChordFrame::awNumEditExit()
{
    Joint->StiffenerWeld = awNumEdit->GetValue();
}

void TChordFrame::PlateThicknessChanged()
{
    if (!Joint)
        return;
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
    GeometryChanged();
}

void TChordFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    HorizontalBracketFrame->ApplyLanguage(NewLanguage);
    VerticalBracketFrame->ApplyLanguage(NewLanguage);
    ChordGroupBox->setTitle(ui::LoadDialogString(208));
    ColumnGroupBox->setTitle(ui::LoadDialogString(209));
    ChordSectionLabel->setText(ui::LoadDialogString(42));
    ColumnSectionLabel->setText(ui::LoadDialogString(42));
    ChordSectionPosition->setText(ui::LoadDialogString(38));
    ColumnSectionPositionLabel->setText(ui::LoadDialogString(38));
    BracketHorizontalCheckBox->setText(ui::LoadDialogString(216));
    BracketVerticalCheckBox->setText(ui::LoadDialogString(217));
    const QString Brace = ui::LoadDialogString(211);
    tsExistCheckBox[0]->setText(QStringLiteral("%1 1").arg(Brace));
    tsExistCheckBox[1]->setText(QStringLiteral("%1 2").arg(Brace));
    tsExistCheckBox[2]->setText(ui::LoadDialogString(209));
    StiffenersGroupBox->setTitle(ui::LoadDialogString(9630));
    Label1->setText(ui::LoadDialogString(56));
}

} // namespace vozu

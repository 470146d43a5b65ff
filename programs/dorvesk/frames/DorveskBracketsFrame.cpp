#include "DorveskBracketsFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "Beam2Beam.h"
#include "DialogStrings.h"
#include "FrameControls.h"
#include "FlangeElementFrames.h"
#include "MainFrameParts.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"

namespace dorvesk {

namespace {

using halvuno::DialogText;

constexpr int SymmetricWidth = 350;
constexpr int SideWidth = 207;
constexpr int FrameTop = 40;
constexpr int FrameHeight = 200;

// Runs the edit's own exit first, then After (the copy to the right side).
void AfterExit(ui::TNumEdit* Edit, std::function<void()> After)
{
    Edit->OnExit = [Own = Edit->OnExit, After = std::move(After)] {
        if (Own)
            Own();
        After();
    };
}

} // namespace

TBracketsFrame::TBracketsFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    setObjectName("BracketsFrame");
    resize(690, 525);
    BracketsUpGroupBox = new QGroupBox(QString::fromUtf8("Żebro górne"), this);
    BracketsUpGroupBox->setGeometry(4, 4, 430, 250);
    BracketsLowGroupBox = new QGroupBox(QString::fromUtf8("Żebro dolne"), this);
    BracketsLowGroupBox->setGeometry(4, 260, 430, 250);
    for (QGroupBox* Group : {BracketsUpGroupBox, BracketsLowGroupBox}) {
        const bool Up = Group == BracketsUpGroupBox;
        auto* Bevel = new QFrame(Group);
        Bevel->setFrameShape(QFrame::VLine);
        Bevel->setFrameShadow(QFrame::Sunken);
        Bevel->setGeometry(214, 20, 2, 225);
        auto* Left = new QLabel(QString::fromUtf8("Lewa strona"), Group);
        auto* Right = new QLabel(QString::fromUtf8("Prawa strona"), Group);
        Right->setGeometry(219, 20, SideWidth, 18);
        auto* StiffLeft = new halvuno::TStiffenerFrame(Group);
        auto* StiffRight = new halvuno::TStiffenerFrame(Group);
        auto* BracketLeft = new halvuno::TBracketFrame(Group);
        auto* BracketRight = new halvuno::TBracketFrame(Group);
        for (ui::TPlateFrame* Frame : std::initializer_list<ui::TPlateFrame*>{StiffRight, BracketRight})
            Frame->setGeometry(219, FrameTop, SideWidth, FrameHeight);
        // The stiffeners' height starts at 50 in the form.
        StiffLeft->HeightNumEdit->SetValue(50);
        StiffRight->HeightNumEdit->SetValue(50);
        (Up ? BevelUp : BevelLow) = Bevel;
        (Up ? SideLeftUpLabel : SideLeftLowLabel) = Left;
        (Up ? SideRightUpLabel : SideRightLowLabel) = Right;
        (Up ? StiffLeftUpFrame : StiffLeftLowFrame) = StiffLeft;
        (Up ? StiffRightUpFrame : StiffRightLowFrame) = StiffRight;
        (Up ? BracketLeftUpFrame : BracketLeftLowFrame) = BracketLeft;
        (Up ? BracketRightUpFrame : BracketRightLowFrame) = BracketRight;
        MirrorStiffener(StiffLeft, StiffRight);
        MirrorBracket(BracketLeft, BracketRight);
    }
    SetSymmetricLayout(true);
}

bool TBracketsFrame::Symmetric() const
{
    return Connection && Connection->Symmetric;
}

void TBracketsFrame::MirrorStiffener(halvuno::TStiffenerFrame* Left, halvuno::TStiffenerFrame* Right)
{
    // Each left edit, after its own handler stored the value, copies it into the right
    // element of a symmetric joint and shows it there.
    const auto Copy = [this, Left, Right](auto Apply) {
        return [this, Left, Right, Apply] {
            if (!Symmetric() || !Left->Plate || !Right->Plate)
                return;
            Apply(static_cast<TStiffFlangeBeam&>(*Left->Plate), static_cast<TStiffFlangeBeam&>(*Right->Plate));
            Right->ShowStiffener();
        };
    };
    AfterExit(Left->LengthNumEdit, Copy([](TStiffFlangeBeam& L, TStiffFlangeBeam& R) { R.SetPlateLength(L.Length); }));
    AfterExit(Left->HeightNumEdit, Copy([](TStiffFlangeBeam& L, TStiffFlangeBeam& R) { R.SetPlateHeight(L.Height); }));
    AfterExit(Left->ThickNumEdit,
              Copy([](TStiffFlangeBeam& L, TStiffFlangeBeam& R) { R.SetPlateThickness(L.Thickness); }));
    AfterExit(Left->CutNumEdit, Copy([](TStiffFlangeBeam& L, TStiffFlangeBeam& R) { R.SetCut(L.c); }));
    // The steel too, so that a symmetric joint sends one strength for both sides.
    Left->MaterialUserFrame->ChangeNotification =
        Copy([](TStiffFlangeBeam& L, TStiffFlangeBeam& R) { CopyBeam2BeamMaterial(*L.Material, *R.Material); });
}

void TBracketsFrame::MirrorBracket(halvuno::TBracketFrame* Left, halvuno::TBracketFrame* Right)
{
    const auto Copy = [this, Left, Right](auto Apply) {
        return [this, Left, Right, Apply] {
            if (!Symmetric() || !Left->Bracket || !Right->Bracket)
                return;
            Apply(*Left->Bracket, *Right->Bracket);
            Right->ShowPlate();
        };
    };
    AfterExit(Left->LengthNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetPlateLength(L.Length); }));
    AfterExit(Left->HeightNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetPlateHeight(L.Height); }));
    AfterExit(Left->ThickNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetPlateThickness(L.Thickness); }));
    AfterExit(Left->CutNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetCut(L.c); }));
    AfterExit(Left->bfNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetBf(L.bf); }));
    AfterExit(Left->tfNumEdit, Copy([](TBracket& L, TBracket& R) { R.SetTf(L.tf); }));
    Left->MaterialUserFrame->ChangeNotification =
        Copy([](TBracket& L, TBracket& R) { CopyBeam2BeamMaterial(*L.Material, *R.Material); });
    // The kind: the right frame selects it and runs its own handler, which enables its edits.
    // Connected after the left frame's own handler, so the left bracket holds the new kind.
    connect(Left->TypeComboBox, &QComboBox::activated, this, [this, Left, Right] {
        if (!Symmetric() || !Left->Bracket || !Right->Bracket)
            return;
        Right->Bracket->SetBracketType(Left->Bracket->BracketType);
        Right->TypeComboBox->setCurrentIndex(Left->Bracket->BracketType);
        Right->TypeComboBoxChange();
    });
}

void TBracketsFrame::SetBrackets(TBeam2Beam* AConnection)
{
    Connection = AConnection;
    if (!Connection)
        return;
    TBeam2Beam& C = *Connection;
    const bool Sym = C.Symmetric;
    StiffLeftUpFrame->SetStiffener(Sym ? 1683 : 1679, C.UpperStiffeners[0].get(), "su");
    StiffRightUpFrame->SetStiffener(1681, C.UpperStiffeners[1].get(), "su");
    BracketLeftUpFrame->SetBracket(Sym ? 1272 : 1270, C.UpperBrackets[0].get(), [this] { CopyUpperBracketSection(); },
                                   "bu");
    BracketRightUpFrame->SetBracket(952, C.UpperBrackets[1].get(), nullptr, "bu");
    StiffLeftLowFrame->SetStiffener(Sym ? 1684 : 1680, C.LowerStiffeners[0].get(), "sl");
    StiffRightLowFrame->SetStiffener(1682, C.LowerStiffeners[1].get(), "sl");
    BracketLeftLowFrame->SetBracket(Sym ? 1273 : 1271, C.LowerBrackets[0].get(), [this] { CopyLowerBracketSection(); },
                                    "bl");
    BracketRightLowFrame->SetBracket(953, C.LowerBrackets[1].get(), nullptr, "bl");
}

void TBracketsFrame::UpdateControls()
{
    if (!Connection)
        return;
    for (halvuno::TStiffenerFrame* F : {StiffLeftUpFrame, StiffRightUpFrame, StiffLeftLowFrame, StiffRightLowFrame})
        F->ShowStiffener();
    for (halvuno::TBracketFrame* F : {BracketLeftUpFrame, BracketRightUpFrame, BracketLeftLowFrame, BracketRightLowFrame})
        F->ShowPlate();
}

void TBracketsFrame::ApplyLanguage(int NewLanguage)
{
    TVedoFrame::ApplyLanguage(NewLanguage);
    for (ui::TPlateFrame* F : std::initializer_list<ui::TPlateFrame*>{
             StiffLeftUpFrame, StiffRightUpFrame, StiffLeftLowFrame, StiffRightLowFrame, BracketLeftUpFrame,
             BracketRightUpFrame, BracketLeftLowFrame, BracketRightLowFrame})
        F->ApplyLanguage(NewLanguage);
    const QString LeftTitle = Symmetric() ? DialogText(230, "Obie strony") : DialogText(76, "Lewa strona");
    SideLeftUpLabel->setText(LeftTitle);
    SideLeftLowLabel->setText(LeftTitle);
    SideRightUpLabel->setText(DialogText(77, "Prawa strona"));
    SideRightLowLabel->setText(DialogText(77, "Prawa strona"));
    BracketsUpGroupBox->setTitle(DialogText(232, "Żebro górne"));
    BracketsLowGroupBox->setTitle(DialogText(233, "Żebro dolne"));
}

void TBracketsFrame::SetSymmetricLayout(bool IsSymmetric)
{
    for (QWidget* W : std::initializer_list<QWidget*>{BevelUp, BevelLow, SideRightUpLabel, SideRightLowLabel})
        W->setVisible(!IsSymmetric);
    const QString LeftTitle = IsSymmetric ? DialogText(230, "Obie strony") : DialogText(76, "Lewa strona");
    SideLeftUpLabel->setText(LeftTitle);
    SideLeftLowLabel->setText(LeftTitle);
    // The upper group's client width serves the lower frames too.
    const QRect Client = BracketsUpGroupBox->contentsRect();
    const int Width = IsSymmetric ? SymmetricWidth : SideWidth;
    const int Left = IsSymmetric ? int(std::lround((Client.width() - SymmetricWidth) / 2.0)) : 4;
    const struct
    {
        ui::TPlateFrame* Frame;
        uint16_t Symmetric, Apart;
    } Lefts[] = {{StiffLeftUpFrame, 1683, 1679},
                 {StiffLeftLowFrame, 1684, 1680},
                 {BracketLeftUpFrame, 1272, 1270},
                 {BracketLeftLowFrame, 1273, 1271}};
    for (const auto& L : Lefts) {
        if (L.Frame->Plate)
            L.Frame->SetDimPicture(IsSymmetric ? L.Symmetric : L.Apart);
        L.Frame->setGeometry(Left, FrameTop, Width, FrameHeight);
    }
    for (QLabel* Label : {SideLeftUpLabel, SideLeftLowLabel})
        Label->setGeometry(Left, 20, Width, 18);
    UpdateVisibility();
}

void TBracketsFrame::UpdateVisibility()
{
    if (!Connection) {
        BracketsUpGroupBox->hide();
        BracketsLowGroupBox->hide();
        return;
    }
    const TBeam2Beam& C = *Connection;
    const bool Sym = C.Symmetric;
    StiffLeftUpFrame->setVisible(C.UpperFlangeElements[0] == 1);
    BracketLeftUpFrame->setVisible(C.UpperFlangeElements[0] == 2);
    StiffLeftLowFrame->setVisible(C.LowerFlangeElements[0] == 1);
    BracketLeftLowFrame->setVisible(C.LowerFlangeElements[0] == 2);
    StiffRightUpFrame->setVisible(!Sym && C.UpperFlangeElements[1] == 1);
    BracketRightUpFrame->setVisible(!Sym && C.UpperFlangeElements[1] == 2);
    StiffRightLowFrame->setVisible(!Sym && C.LowerFlangeElements[1] == 1);
    BracketRightLowFrame->setVisible(!Sym && C.LowerFlangeElements[1] == 2);
    BracketsUpGroupBox->setVisible(C.UpperFlangeElements[0] != 0 || C.UpperFlangeElements[1] != 0);
    BracketsLowGroupBox->setVisible(C.LowerFlangeElements[0] != 0 || C.LowerFlangeElements[1] != 0);
}

void TBracketsFrame::CopyBracketSection(int Flange)
{
    if (!Symmetric())
        return;
    TBeam2Beam& C = *Connection;
    TBracket& From = Flange == 0 ? *C.UpperBrackets[0] : *C.LowerBrackets[0];
    TBracket& To = Flange == 0 ? *C.UpperBrackets[1] : *C.LowerBrackets[1];
    // The server reads the right bracket's dimensions and the drawings draw them: the whole
    // section goes across, its grade included, not only its name and series.
    CopyBeam2BeamSection(*From.Section, *To.Section);
    To.SetBf(From.bf);
    To.SetTf(From.tf);
    To.SetPlateThickness(From.Thickness);
    halvuno::TBracketFrame* Right = Flange == 0 ? BracketRightUpFrame : BracketRightLowFrame;
    Right->ShowPlate();
    Right->ProfileBitBtn->setText(Right->ProfileCaption());
}

void TBracketsFrame::CopyUpperBracketSection()
{
    CopyBracketSection(0);
}

void TBracketsFrame::CopyLowerBracketSection()
{
    CopyBracketSection(1);
}

} // namespace dorvesk

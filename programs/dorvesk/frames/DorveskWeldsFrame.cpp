#include "DorveskWeldsFrame.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "Beam2Beam.h"
#include "DialogStrings.h"
#include "FrameControls.h"
#include "Global.h"
#include "IndexLabel.h"
#include "JointParts.h"
#include "NumEdit.h"

namespace dorvesk {

namespace {

using halvuno::DialogText;

constexpr int LabelWidth = 44;
constexpr int EditWidth = 60;
constexpr int RowHeight = 28;
constexpr int FirstRow = 140;
constexpr int PictureWidth = 140;
constexpr int PictureHeight = 110;

constexpr const char* Captions[TDorveskWeldsFrame::Throats] = {"a{f} =",  "a{w} =",  "a{su} =", "a{sl} =",
                                                               "a{fu} =", "a{wu} =", "a{fl} =", "a{wl} ="};
constexpr const char* FieldNames[TDorveskWeldsFrame::Throats] = {"a_f",  "a_w",  "a_su", "a_sl",
                                                                 "a_fu", "a_wu", "a_fl", "a_wl"};
constexpr double Defaults[TDorveskWeldsFrame::Throats] = {7, 5, 5, 5, 5, 5, 5, 5};

QFrame* Line(QWidget* Parent, QFrame::Shape Shape)
{
    auto* L = new QFrame(Parent);
    L->setFrameShape(Shape);
    L->setFrameShadow(QFrame::Sunken);
    return L;
}

int Round(double Value)
{
    return int(std::lround(Value));
}

} // namespace

std::optional<uint16_t> WeldPicture(uint8_t WeldsType, uint8_t Upper, uint8_t Lower)
{
    // Rows: none/none, stiffener/none, none/stiffener, stiffener/stiffener, bracket/none,
    // bracket/stiffener, none/bracket, stiffener/bracket, bracket/bracket.
    static constexpr int Row[3][3] = {{0, 2, 6}, {1, 3, 7}, {4, 5, 8}}; // [upper][lower]
    if (WeldsType > 1 || Upper > 2 || Lower > 2)
        return std::nullopt;
    return uint16_t((WeldsType == 0 ? 1565 : 1574) + Row[Upper][Lower]);
}

TDorveskWeldsFrame::TDorveskWeldsFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    setObjectName("DorveskWeldsFrame");
    resize(690, 525);
    ParametersGroupBox = new QGroupBox(QStringLiteral("Parametry"), this);
    ParametersGroupBox->setGeometry(4, 4, 430, 420);
    CenterBevel = Line(ParametersGroupBox, QFrame::VLine);
    const char* Titles[2] = {"Lewa strona", "Prawa strona"};
    for (int S = 0; S < 2; ++S) {
        TSide& Side = Sides[S];
        Side.Panel = new QWidget(ParametersGroupBox);
        Side.Title = new QLabel(QString::fromUtf8(Titles[S]), Side.Panel);
        Side.Image = new QLabel(Side.Panel);
        for (int T = 0; T < Throats; ++T) {
            Side.Labels[T] = halvuno::MakeIndexLabel(Side.Panel, Captions[T]);
            Side.Edits[T] = halvuno::PositiveEdit(Side.Panel, FieldNames[T], Defaults[T]);
            Side.Edits[T]->OnExit = [this, S, T] { ThroatExit(S, T); };
        }
        for (QFrame*& L : Side.Lines)
            L = Line(Side.Panel, QFrame::HLine);
        // The weld kind stays in the model and chooses the picture; the form never offers it.
        Side.KindGroupBox = new QGroupBox(QString::fromUtf8("Spoina belka-blacha"), Side.Panel);
        Side.Fillet = new QRadioButton(QString::fromUtf8("Pachwinowa"), Side.KindGroupBox);
        Side.Butt = new QRadioButton(QString::fromUtf8("Czołowa"), Side.KindGroupBox);
        Side.Fillet->setChecked(true);
        Side.KindGroupBox->hide();
        connect(Side.Fillet, &QRadioButton::toggled, this, [this, S](bool On) {
            if (On)
                WeldKindClick(S, 0);
        });
        connect(Side.Butt, &QRadioButton::toggled, this, [this, S](bool On) {
            if (On)
                WeldKindClick(S, 1);
        });
    }
    SetSymmetricLayout(true);
}

bool TDorveskWeldsFrame::Symmetric() const
{
    return !Connection || Connection->Symmetric;
}

double& TDorveskWeldsFrame::Throat(TSemiRigidWelds& W, int T)
{
    double* Fields[Throats] = {&W.af, &W.aw, &W.awsu, &W.awsl, &W.awbfu, &W.awbwu, &W.awbfl, &W.awbwl};
    return *Fields[T];
}

void TDorveskWeldsFrame::SetWelds(TBeam2Beam* AConnection)
{
    Connection = AConnection;
    if (!Connection)
        return;
    SetSymmetricLayout(Connection->Symmetric);
    for (int S = 0; S < 2; ++S) {
        UpdateWeldPicture(S);
        UpdateWeldEdits(S);
    }
}

void TDorveskWeldsFrame::ShowSide(int S)
{
    TSide& Side = Sides[S];
    TSemiRigidWelds& W = *Connection->Welds[S];
    {
        const QSignalBlocker BlockFillet(Side.Fillet);
        const QSignalBlocker BlockButt(Side.Butt);
        (W.WeldsType == 1 ? Side.Butt : Side.Fillet)->setChecked(true);
    }
    for (int T = 0; T < Throats; ++T)
        Side.Edits[T]->SetValue(Throat(W, T));
}

void TDorveskWeldsFrame::UpdateControls()
{
    if (!Connection)
        return;
    ShowSide(0);
    ShowSide(1);
}

void TDorveskWeldsFrame::ApplyLanguage(int NewLanguage)
{
    TVedoFrame::ApplyLanguage(NewLanguage);
    // The throats are in millimetres, as the other parameter groups say.
    ParametersGroupBox->setTitle(ui::LoadDialogString(9896));
    Sides[1].Title->setText(ui::LoadDialogString(77));
    for (TSide& Side : Sides) {
        Side.Butt->setText(ui::LoadDialogString(57));
        Side.Fillet->setText(ui::LoadDialogString(56));
    }
    // The left title by the symmetry, centred again for its new width.
    SetSymmetricLayout(Symmetric());
}

void TDorveskWeldsFrame::SetSymmetricLayout(bool IsSymmetric)
{
    const int W = ParametersGroupBox->contentsRect().width();
    const QRect Client = ParametersGroupBox->contentsRect();
    Sides[1].Panel->setVisible(!IsSymmetric);
    CenterBevel->setVisible(!IsSymmetric);
    const int P = IsSymmetric ? W - 5 : Round(W / 2.0) - 8;
    TSide& Left = Sides[0];
    Left.Title->setText(IsSymmetric ? DialogText(230, "Obie strony") : DialogText(76, "Lewa strona"));
    const int E = Round(P / 2.0);
    const int L = Round(P / 2.0 - LabelWidth);
    const int Height = Client.height() - 4;
    Left.Panel->setGeometry(Client.left() + 2, Client.top() + 2, P, Height);
    CenterBevel->setGeometry(Client.left() + 2 + P + 3, Client.top() + 2, 2, Height);
    Sides[1].Panel->setGeometry(Client.left() + 2 + P + 8, Client.top() + 2, P, Height);
    for (int S = 0; S < 2; ++S) {
        TSide& Side = Sides[S];
        // The right column keeps its own layout: half the width, edits at its middle.
        const int Edge = S == 0 ? E : Round(P / 2.0);
        const int LabelEdge = S == 0 ? L : Round(P / 2.0 - LabelWidth);
        const int TitleWidth = Side.Title->sizeHint().width();
        Side.Title->setGeometry(Round((P - TitleWidth) / 2.0), 2, TitleWidth, 20);
        Side.Image->setGeometry(Round((P - PictureWidth) / 2.0), 24, PictureWidth, PictureHeight);
        for (int T = 0; T < Throats; ++T) {
            const int Y = FirstRow + T * RowHeight;
            Side.Labels[T]->setGeometry(LabelEdge, Y + 2, LabelWidth, 20);
            Side.Edits[T]->setGeometry(Edge, Y, EditWidth, 24);
        }
        // Under a_w, a_su, a_sl, a_wu and a_wl.
        const int Under[5] = {1, 2, 3, 5, 7};
        for (int I = 0; I < 5; ++I)
            Side.Lines[I]->setGeometry(0, FirstRow + Under[I] * RowHeight + RowHeight - 3, P, 2);
        Side.KindGroupBox->setGeometry(4, FirstRow + Throats * RowHeight, P - 8, 50);
    }
    if (!Connection)
        return;
    for (int S = 0; S < 2; ++S) {
        UpdateWeldPicture(S);
        UpdateWeldEdits(S);
    }
}

void TDorveskWeldsFrame::UpdateWeldPicture(int S)
{
    if (!Connection)
        return;
    const auto Id = WeldPicture(Connection->Welds[S]->WeldsType, Connection->UpperFlangeElements[S],
                                Connection->LowerFlangeElements[S]);
    if (!Id)
        return;
    Sides[S].PictureId = *Id;
    Sides[S].Image->setPixmap(ui::LoadBitmap(BitmapLib.get(), *Id));
}

void TDorveskWeldsFrame::UpdateWeldEdits(int S)
{
    if (!Connection)
        return;
    const uint8_t Upper = Connection->UpperFlangeElements[S];
    const uint8_t Lower = Connection->LowerFlangeElements[S];
    const bool Shown[Throats] = {true, true, Upper == 1, Lower == 1, Upper == 2, Upper == 2, Lower == 2, Lower == 2};
    TSide& Side = Sides[S];
    for (int T = 0; T < Throats; ++T) {
        Side.Labels[T]->setVisible(Shown[T]);
        Side.Edits[T]->setVisible(Shown[T]);
    }
}

void TDorveskWeldsFrame::ThroatExit(int S, int T)
{
    if (!Connection)
        return;
    const double Value = Sides[S].Edits[T]->GetValue();
    Throat(*Connection->Welds[S], T) = Value;
    if (S == 0 && Connection->Symmetric) {
        Throat(*Connection->Welds[1], T) = Value;
        Sides[1].Edits[T]->SetValue(Value);
    }
}

void TDorveskWeldsFrame::WeldKindClick(int S, uint8_t Kind)
{
    if (!Connection)
        return;
    Connection->Welds[S]->WeldsType = Kind;
    if (S == 0 && Connection->Symmetric) {
        Connection->Welds[1]->WeldsType = Kind;
        const QSignalBlocker BlockFillet(Sides[1].Fillet);
        const QSignalBlocker BlockButt(Sides[1].Butt);
        (Kind == 1 ? Sides[1].Butt : Sides[1].Fillet)->setChecked(true);
    }
    UpdateWeldPicture(S);
}

} // namespace dorvesk

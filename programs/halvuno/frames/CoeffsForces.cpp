#include "CoeffsForces.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "DialogStrings.h"
#include "Global.h"
#include "HalvunoPictures.h"
#include "FrameControls.h"
#include "IndexLabel.h"
#include "NumEdit.h"

namespace halvuno {

namespace {

// A panel: its heading, its picture and one row "ω{index} =" per edit.
QWidget* Panel(QWidget* Parent, const QString& Heading, QLabel*& Image, std::initializer_list<const char*> Indices,
               std::initializer_list<ui::TNumEdit**> Edits)
{
    auto* P = new QWidget(Parent);
    auto* Grid = new QGridLayout(P);
    Grid->addWidget(new QLabel(Heading, P), 0, 0, 1, 3);
    Image = new QLabel(P);
    Grid->addWidget(Image, 1, 0, 1, 3);
    int Row = 2;
    auto Edit = Edits.begin();
    for (const char* Index : Indices) {
        Grid->addWidget(new QLabel(QString::fromUtf8("ω"), P), Row, 0);
        Grid->addWidget(MakeIndexLabel(P, Index), Row, 1);
        // The refusal names the factor ("ωt1").
        const QString Name = QString::fromUtf8("ω") + QString::fromUtf8(Index).remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QStringLiteral(" ="));
        **Edit = PositiveEdit(P, Name.toUtf8().constData(), 1);
        Grid->addWidget(**Edit, Row, 2);
        ++Edit;
        ++Row;
    }
    return P;
}

} // namespace

TCoeffsLoadFrame::TCoeffsLoadFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    auto* Bending = new QGroupBox(QString::fromUtf8("Zginanie"), this);
    auto* BendingRow = new QHBoxLayout(Bending);
    BoltRuptureBendingPanel = Panel(Bending, QString::fromUtf8("Zerwanie śrub"), DesignFactorsBendingImage,
                                    {"{t1} =", "{t2} =", "{t3} =", "{t4} ="},
                                    {&wt1MNumEdit, &wt2MNumEdit, &wt3MNumEdit, &wt4MNumEdit});
    BurstContactBendingPanel = Panel(Bending, QString::fromUtf8("Rozwarcie styku"), CharacFactorsBendingImage,
                                     {"{r1} =", "{r2} =", "{r3} =", "{r4} ="},
                                     {&wr1MNumEdit, &wr2MNumEdit, &wr3MNumEdit, &wr4MNumEdit});
    BendingRow->addWidget(BoltRuptureBendingPanel);
    BendingRow->addWidget(BurstContactBendingPanel);
    auto* Tension = new QGroupBox(QString::fromUtf8("Rozciąganie"), this);
    auto* TensionRow = new QHBoxLayout(Tension);
    BoltRuptureTensionPanel = Panel(Tension, QString::fromUtf8("Zerwanie śrub"), DesignFactorsTensionImage,
                                    {"{t (z)} =", "{t (w)} =", "{t (s)} ="},
                                    {&wtN_ExternalNumEdit, &wtN_InternalNumEdit, &wtN_CentralNumEdit});
    BurstContactTensionPanel = Panel(Tension, QString::fromUtf8("Rozwarcie styku"), CharacFactorsTensionImage,
                                     {"{r (z)} =", "{r (w)} =", "{r (s)} ="},
                                     {&wrN_ExternalNumEdit, &wrN_InternalNumEdit, &wrN_CentralNumEdit});
    TensionRow->addWidget(BoltRuptureTensionPanel);
    TensionRow->addWidget(BurstContactTensionPanel);
    RowsTittleStaticText =
        new QLabel(QString::fromUtf8("(z) - zewnętrzny  (w) - wewnętrzny  (s) - środkowy"), this);
    Main->addWidget(Bending);
    Main->addWidget(Tension);
    Main->addWidget(RowsTittleStaticText);
    for (const auto& [Edit, Field] : Edits())
        Edit->OnExit = [this, Edit = Edit, Field = Field] { Factors.*Field = Edit->GetValue(); };
}

std::array<std::pair<ui::TNumEdit*, double TCoeffsLoadPN90::*>, 14> TCoeffsLoadFrame::Edits() const
{
    using C = TCoeffsLoadPN90;
    return {{{wt1MNumEdit, &C::omegat1M},
             {wt2MNumEdit, &C::omegat2M},
             {wt3MNumEdit, &C::omegat3M},
             {wt4MNumEdit, &C::omegat4M},
             {wr1MNumEdit, &C::omegar1M},
             {wr2MNumEdit, &C::omegar2M},
             {wr3MNumEdit, &C::omegar3M},
             {wr4MNumEdit, &C::omegar4M},
             {wtN_ExternalNumEdit, &C::omegatN_External},
             {wtN_InternalNumEdit, &C::omegatN_Internal},
             {wtN_CentralNumEdit, &C::omegatN_Central},
             {wrN_ExternalNumEdit, &C::omegarN_External},
             {wrN_InternalNumEdit, &C::omegarN_Internal},
             {wrN_CentralNumEdit, &C::omegarN_Central}}};
}

void TCoeffsLoadFrame::ShowFactors(bool UpperRow, bool LowerRow, const TCoeffsLoadPN90& Source, uint8_t Category)
{
    FPictures = FactorPictures(UpperRow, LowerRow);
    QLabel* Images[] = {DesignFactorsBendingImage, CharacFactorsBendingImage, DesignFactorsTensionImage,
                        CharacFactorsTensionImage};
    for (size_t I = 0; I < 4; ++I)
        Images[I]->setPixmap(ui::LoadBitmap(BitmapLib.get(), FPictures[I]));
    Factors = Source;
    BoltRuptureBendingPanel->setVisible(Category != 5);
    BoltRuptureTensionPanel->setVisible(Category != 5);
    BurstContactBendingPanel->setVisible(Category != 3);
    BurstContactTensionPanel->setVisible(Category != 3);
    for (const auto& [Edit, Field] : Edits())
        Edit->SetValue(Factors.*Field);
}

void TCoeffsLoadFrame::ApplyLanguage(int)
{
}

TCoeffsForcesForm::TCoeffsForcesForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setWindowTitle(QString::fromUtf8("Współczynniki rozdziału"));
    auto* Layout = new QVBoxLayout(ClientPanel);
    MainTabControl = new QTabBar(ClientPanel);
    MainTabControl->addTab(QString::fromUtf8("Lewa strona"));
    MainTabControl->addTab(QString::fromUtf8("Prawa strona"));
    Sides = new QStackedWidget(ClientPanel);
    LeftCoeffsLoadFrame = new TCoeffsLoadFrame(Sides);
    RightCoeffsLoadFrame = new TCoeffsLoadFrame(Sides);
    Sides->addWidget(LeftCoeffsLoadFrame);
    Sides->addWidget(RightCoeffsLoadFrame);
    Sides->setCurrentWidget(LeftCoeffsLoadFrame);
    Layout->addWidget(MainTabControl);
    Layout->addWidget(Sides);
    connect(MainTabControl, &QTabBar::currentChanged, this, [this](int Tab) { MainTabControlChange(Tab); });
}

void TCoeffsForcesForm::SetFactors(uint8_t Category, bool LeftUpper, bool LeftLower, const TCoeffsLoadPN90& Left,
                                   bool RightUpper, bool RightLower, const TCoeffsLoadPN90* Right)
{
    LeftCoeffsLoadFrame->ShowFactors(LeftUpper, LeftLower, Left, Category);
    if (Right) {
        RightCoeffsLoadFrame->ShowFactors(RightUpper, RightLower, *Right, Category);
        MainTabControl->show();
    } else {
        MainTabControl->hide();
        RightCoeffsLoadFrame->hide();
    }
}

void TCoeffsForcesForm::MainTabControlChange(int Tab)
{
    Sides->setCurrentWidget(Tab == 1 ? RightCoeffsLoadFrame : LeftCoeffsLoadFrame);
}

void TCoeffsForcesForm::ApplyLanguage(int Language)
{
    TVedoBaseForm::ApplyLanguage(Language);
    LeftCoeffsLoadFrame->ApplyLanguage(Language);
    RightCoeffsLoadFrame->ApplyLanguage(Language);
}

} // namespace halvuno

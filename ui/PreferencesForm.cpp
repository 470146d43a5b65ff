#include "PreferencesForm.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "DialogStrings.h"
#include "DrawColors.h"
#include "PrefColors.h"
#include "PrefPages.h"

namespace ui {

namespace {

// The tabs of the colour pages have no strings of the Windows programs.
constexpr uint16_t Tab2DId = 60031;
constexpr uint16_t Tab3DId = 60032;

QString Caption(uint16_t Id, const QString& BuiltIn)
{
    const QString Text = LoadDialogString(Id);
    return Text.isEmpty() ? BuiltIn : Text;
}

} // namespace

TPreferencesForm::TPreferencesForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setWindowTitle(Caption(9355, QStringLiteral("Preferencje")));
    ClientPanel->setFixedSize(424, 509 - 37);
    Pages = new QStackedWidget(ClientPanel);
    Pages->setGeometry(1, 1, 420, 465);
    LanguagesFrame = new TLanguagesFrame;
    NoteFrame = new TNoteFrame;
    CodeFrame = new TCodeFrame;
    ColorsPageControl = new QTabWidget;
    ColorsFrame = new TColorsFrame;
    Colors3DFrame = new TColors3DFrame;
    ColorsPageControl->addTab(ColorsFrame, Caption(Tab2DId, QStringLiteral("Widok 2D")));
    ColorsPageControl->addTab(Colors3DFrame, Caption(Tab3DId, QStringLiteral("Widok 3D")));
    for (QWidget* Page : {static_cast<QWidget*>(LanguagesFrame), static_cast<QWidget*>(NoteFrame),
                          static_cast<QWidget*>(CodeFrame), static_cast<QWidget*>(ColorsPageControl)})
        Pages->addWidget(Page);
    CancelBitBtn->setText(Caption(103, CancelBitBtn->text()));
}

void TPreferencesForm::BringToFront(QWidget* Page)
{
    Pages->setCurrentWidget(Page);
}

void TPreferencesForm::ShowDrawColors(const TDrawColors& Colors, const TDrawColors3D& Colors3D)
{
    ColorsFrame->ShowColors(Colors);
    Colors3DFrame->ShowColors3D(Colors3D);
    BringToFront(ColorsPageControl);
    setWindowTitle(Caption(17, windowTitle()));
    HelpContextId = 182;
}

void TPreferencesForm::ShowCodeFactors(uint8_t Code, double GammaM0, double GammaM1, double GammaM2,
                                       double GammaM3, double GammaM3ser, double GammaM5)
{
    setWindowTitle(Caption(32, windowTitle()));
    CodeFrame->SetPartialFactors(Code, GammaM0, GammaM1, GammaM2, GammaM3, GammaM3ser, GammaM5);
    BringToFront(CodeFrame);
}

void TPreferencesForm::ShowCodeFactorPN90(uint8_t Code, double Gamma)
{
    setWindowTitle(Caption(32, windowTitle()));
    CodeFrame->SetPartialFactorPN90(Code, Gamma);
    BringToFront(CodeFrame);
}

} // namespace ui

#include "BarConnectionFrame.h"

#include <QGridLayout>
#include <QTabWidget>

#include "BarFrame.h"
#include "DialogStrings.h"
#include "MainElementFrame.h"
#include "Pekoral.h"
#include "PlateTrussFrame.h"
#include "Services.h"

namespace pekoral {

TBarConnectionFrame::TBarConnectionFrame(QWidget* Parent) : ui::TConnectionFrame(Parent)
{
    setObjectName("BarConnectionFrame");
    MainTabControl = new QTabWidget(this);
    BarFrame = new TBarFrame(MainTabControl);
    PlateTrussFrame = new TPlateTrussFrame(MainTabControl);
    MainElementConstructionFrame = new TMainElementConstructionFrame(MainTabControl);
    MainTabControl->addTab(BarFrame, QString::fromUtf8("Pręt"));
    MainTabControl->addTab(PlateTrussFrame, QStringLiteral("Blachy"));
    MainTabControl->addTab(MainElementConstructionFrame, QStringLiteral("Pas"));
    MainElementConstructionFrame->GussetJoint = PlateTrussFrame->PlateBoltsWeldsFrame;
    if (auto* Grid = qobject_cast<QGridLayout*>(layout()))
        Grid->addWidget(MainTabControl, 1, 0, 1, 5);
    connect(MainTabControl, &QTabWidget::currentChanged, this,
            [this] { ui::Guarded(this, [this] { MainTabControlChange(); }); });
}

void TBarConnectionFrame::SetConnection(TConnection* AConnection)
{
    Joint = dynamic_cast<TPekoral*>(AConnection);
    ui::TConnectionFrame::SetConnection(AConnection);
    BarFrame->BindConnection(Joint);
    PlateTrussFrame->BindConnection(Joint);
    MainElementConstructionFrame->BindConnection(Joint, [this] { PlateTrussFrame->UpdateJointPictures(); });
}

void TBarConnectionFrame::ApplyLanguage(int NewLanguage)
{
    ui::TConnectionFrame::ApplyLanguage(NewLanguage);
    MainTabControl->setTabText(0, ui::LoadDialogString(41));
    MainTabControl->setTabText(1, ui::LoadDialogString(43));
    MainTabControl->setTabText(2, ui::LoadDialogString(149));
}

int TBarConnectionFrame::HelpContext() const { return FHelpContext; }

void TBarConnectionFrame::MainTabControlChange()
{
    // The tab widget brings the tab's frame to the front itself.
    FHelpContext = 501 + MainTabControl->currentIndex();
}

} // namespace pekoral

// TBarConnectionFrame: Pekoral's input area. One connection frame with three tabs, the bar,
// the gusset plate and the chord, each an element frame over the bound truss joint.
#pragma once

#include "ConnectionFrame.h"

class QTabWidget;
class TPekoral;

namespace pekoral {

class TBarFrame;
class TPlateTrussFrame;
class TMainElementConstructionFrame;

class TBarConnectionFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TBarConnectionFrame(QWidget* Parent = nullptr);

    // The bound joint (not owned); also the base frame's connection.
    TPekoral* Joint = nullptr;

    // Binds the three tabs; the chord tab's changes re-picture the gusset joint.
    void SetConnection(TConnection* AConnection) override;
    void ApplyLanguage(int NewLanguage) override;
    // The help page of the tab in front: 501 bar, 502 gusset plate, 503 chord.
    int HelpContext() const override;

    void MainTabControlChange();

    QTabWidget* MainTabControl = nullptr;
    TBarFrame* BarFrame = nullptr;
    TPlateTrussFrame* PlateTrussFrame = nullptr;
    TMainElementConstructionFrame* MainElementConstructionFrame = nullptr;

private:
    int FHelpContext = 501;
};

} // namespace pekoral

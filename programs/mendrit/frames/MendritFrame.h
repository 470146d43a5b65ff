// TMendritFrame: Mendrit's input area. The two members of the splice, the gap between them,
// the switch of the flange cover plates and one page per cover plate.
#pragma once

#include <QString>
#include <cstdint>

#include "ConnectionFrame.h"

class QCheckBox;
class QLabel;
class QTabBar;
class TMendrit;

namespace ui {
class TNumEdit;
class TSectionHintButton;
struct TEditedSection;
} // namespace ui

namespace mendrit {

class TMendritPlateFrame;

class TMendritFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TMendritFrame(QWidget* Parent = nullptr);

    TMendrit* Splice = nullptr;

    // Binds the splice and the three pages.
    void SetSplice(TMendrit* ASplice);
    void SetConnection(TConnection* AConnection) override;
    // Everything from the splice; writes nothing.
    void ShowConnection() override;
    // Captions only when the language changes.
    void ApplyLanguage(int NewLanguage) override;
    // The help page of the page in front: 801 web plate, 802 upper, 803 lower.
    int HelpContext() const override { return FHelpContext; }

    // Stores Value and rebuilds the pages: the web plate alone without flange plates.
    void SetFlangePlates(bool Value);
    void MainTabControlChange();
    void SpaceNumEditExit();
    void LevelNumEditExit();
    // Member 0 (left) or 1 (right): the section browser, then ApplySection.
    void BeamBitBtnClick(int Member);
    void ApplySection(int Member, const ui::TEditedSection& Section);
    QString BeamHint(int Member) const;

    // After a force import: the bar numbers beside the members and the common node, shown.
    void ShowImportedBars(int LeftBar, int RightBar, int Node);

    // The pages in their order and the one a page index shows.
    TMendritPlateFrame* Page(int Index) const;

    QTabBar* MainTabControl = nullptr;
    TMendritPlateFrame* WebPlateFrame = nullptr;
    TMendritPlateFrame* FlangeUpPlateFrame = nullptr;
    TMendritPlateFrame* FlangeDownPlateFrame = nullptr;
    QLabel* BeamLeftLabel = nullptr;
    ui::TSectionHintButton* BeamLeftBitBtn = nullptr;
    QLabel* NumberBeamLeftStaticText = nullptr;
    QLabel* BeamRightLabel = nullptr;
    ui::TSectionHintButton* BeamRightBitBtn = nullptr;
    QLabel* NumberBeamRightStaticText = nullptr;
    QLabel* NodeLabel = nullptr;
    QLabel* NodeNumberStaticText = nullptr;
    QLabel* MainImage = nullptr;
    QLabel* SpaceLabel = nullptr;
    ui::TNumEdit* SpaceNumEdit = nullptr;
    QLabel* LevelLabel = nullptr;
    ui::TNumEdit* LevelNumEdit = nullptr;
    QCheckBox* PlatesFlangesCheckBox = nullptr;

signals:
    // The page in front asks for another help page.
    void HelpContextChanged(int Context);

private:
    void ShowCaptions();
    void CaptionPages();
    int FHelpContext = 801;
    bool Captioned = false;
};

} // namespace mendrit

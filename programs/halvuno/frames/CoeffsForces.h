// The PN-90 load distribution factors of the bolt rows: a frame that edits a working copy of
// the fourteen factors of one joint side, and the dialog with one frame per side. The caller
// copies the working copy back after OK; Cancel leaves the joint's factors as they were.
#pragma once

#include <array>
#include <cstdint>

#include "JointParts.h"
#include "VedoBaseForm.h"
#include "VedoFrame.h"

class QLabel;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace ui {
class TNumEdit;
} // namespace ui

namespace halvuno {

class TCoeffsLoadFrame : public ui::TVedoFrame
{
    Q_OBJECT
public:
    explicit TCoeffsLoadFrame(QWidget* Parent = nullptr);

    // The frame's own copy, edited in place.
    TCoeffsLoadPN90 Factors;

    // The pictures by the two row flags, the working copy from Source, the rupture panels
    // hidden for category F (5), the opening panels for D (3).
    void ShowFactors(bool UpperRow, bool LowerRow, const TCoeffsLoadPN90& Source, uint8_t Category);
    // The captions are fixed Polish in every language.
    void ApplyLanguage(int NewLanguage) override;
    const std::array<uint16_t, 4>& PictureIds() const { return FPictures; }

    QWidget* BoltRuptureBendingPanel = nullptr;
    QWidget* BurstContactBendingPanel = nullptr;
    QWidget* BoltRuptureTensionPanel = nullptr;
    QWidget* BurstContactTensionPanel = nullptr;
    QLabel* DesignFactorsBendingImage = nullptr;
    QLabel* CharacFactorsBendingImage = nullptr;
    QLabel* DesignFactorsTensionImage = nullptr;
    QLabel* CharacFactorsTensionImage = nullptr;
    QLabel* RowsTittleStaticText = nullptr;
    ui::TNumEdit* wt1MNumEdit = nullptr;
    ui::TNumEdit* wt2MNumEdit = nullptr;
    ui::TNumEdit* wt3MNumEdit = nullptr;
    ui::TNumEdit* wt4MNumEdit = nullptr;
    ui::TNumEdit* wr1MNumEdit = nullptr;
    ui::TNumEdit* wr2MNumEdit = nullptr;
    ui::TNumEdit* wr3MNumEdit = nullptr;
    ui::TNumEdit* wr4MNumEdit = nullptr;
    ui::TNumEdit* wtN_ExternalNumEdit = nullptr;
    ui::TNumEdit* wtN_InternalNumEdit = nullptr;
    ui::TNumEdit* wtN_CentralNumEdit = nullptr;
    ui::TNumEdit* wrN_ExternalNumEdit = nullptr;
    ui::TNumEdit* wrN_InternalNumEdit = nullptr;
    ui::TNumEdit* wrN_CentralNumEdit = nullptr;

private:
    // Each edit with the factor it shows and stores.
    std::array<std::pair<ui::TNumEdit*, double TCoeffsLoadPN90::*>, 14> Edits() const;
    std::array<uint16_t, 4> FPictures{};
};

class TCoeffsForcesForm : public ui::TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TCoeffsForcesForm(QWidget* Parent = nullptr);

    // The left side always; the right one only when Right is given, else no tabs and no right
    // frame.
    void SetFactors(uint8_t Category, bool LeftUpper, bool LeftLower, const TCoeffsLoadPN90& Left, bool RightUpper,
                    bool RightLower, const TCoeffsLoadPN90* Right);
    void MainTabControlChange(int Tab);
    void ApplyLanguage(int Language) override;

    QTabBar* MainTabControl = nullptr;
    QStackedWidget* Sides = nullptr;
    TCoeffsLoadFrame* LeftCoeffsLoadFrame = nullptr;
    TCoeffsLoadFrame* RightCoeffsLoadFrame = nullptr;
};

} // namespace halvuno

// TDorveskWeldsFrame: the welds page of the beam-to-beam joint. It edits the two weld sets,
// one per beam: the throats of the welds that join the beam, its flange stiffeners and its
// brackets to the end plate. A symmetric joint shows the left column only, stretched over the
// whole width, and every left value goes into both sets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "VedoFrame.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TBeam2Beam;
class TSemiRigidWelds;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace dorvesk {

// The weld picture of a side by its weld kind and flange elements (0 none, 1 stiffener,
// 2 bracket); nothing for a kind outside those.
std::optional<uint16_t> WeldPicture(uint8_t WeldsType, uint8_t Upper, uint8_t Lower);

class TDorveskWeldsFrame : public ui::TVedoFrame
{
    Q_OBJECT
public:
    explicit TDorveskWeldsFrame(QWidget* Parent = nullptr);

    TBeam2Beam* Connection = nullptr; // not owned

    // The throats in the order of the edits: a_f, a_w, a_su, a_sl, a_fu, a_wu, a_fl, a_wl.
    static constexpr int Throats = 8;

    struct TSide
    {
        QWidget* Panel = nullptr;
        QLabel* Title = nullptr;
        std::array<ui::TIndexLabel*, Throats> Labels{};
        std::array<ui::TNumEdit*, Throats> Edits{};
        // Under the beam's, the upper and lower stiffener's and the upper and lower bracket's rows.
        std::array<QFrame*, 5> Lines{};
        QLabel* Image = nullptr;
        QGroupBox* KindGroupBox = nullptr;
        QRadioButton* Fillet = nullptr;
        QRadioButton* Butt = nullptr;
        uint16_t PictureId = 0;
    };

    void SetWelds(TBeam2Beam* AConnection);
    // The weld kind and the eight throats of each side.
    void UpdateControls() override;
    void ApplyLanguage(int NewLanguage) override;
    void SetSymmetricLayout(bool Symmetric);
    void UpdateWeldPicture(int Side);
    void UpdateWeldEdits(int Side);

    // Leaving throat Throat of side Side; the left side writes both sets of a symmetric joint.
    void ThroatExit(int Side, int Throat);
    void WeldKindClick(int Side, uint8_t Kind);

    QGroupBox* ParametersGroupBox = nullptr;
    QFrame* CenterBevel = nullptr;
    std::array<TSide, 2> Sides;

private:
    static double& Throat(TSemiRigidWelds& Welds, int Throat);
    void ShowSide(int Side);
    bool Symmetric() const;
};

} // namespace dorvesk

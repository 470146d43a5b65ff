// TBracketsFrame: the flange-element page of the beam-to-beam joint. For each beam and each
// flange it edits the flange stiffener or the bracket the side's element kind selects, in the
// shared stiffener and bracket frames. A symmetric joint shows the left frames only, widened
// and centred, and every left value -- the steel and a cut bracket's whole section
// included -- goes to the right element too.
#pragma once

#include <cstdint>

#include "VedoFrame.h"

class QFrame;
class QGroupBox;
class QLabel;
class TBeam2Beam;

namespace halvuno {
class TBracketFrame;
class TStiffenerFrame;
} // namespace halvuno

namespace dorvesk {

class TBracketsFrame : public ui::TVedoFrame
{
    Q_OBJECT
public:
    explicit TBracketsFrame(QWidget* Parent = nullptr);

    TBeam2Beam* Connection = nullptr; // not owned

    void SetBrackets(TBeam2Beam* AConnection);
    void UpdateControls() override;
    void ApplyLanguage(int NewLanguage) override;
    void SetSymmetricLayout(bool Symmetric);
    void UpdateVisibility();
    // The section notifications of the left brackets: the right bracket's section becomes a
    // copy of the left one's in a symmetric joint.
    void CopyUpperBracketSection();
    void CopyLowerBracketSection();

    QGroupBox* BracketsUpGroupBox = nullptr;
    QFrame* BevelUp = nullptr;
    QLabel* SideLeftUpLabel = nullptr;
    QLabel* SideRightUpLabel = nullptr;
    halvuno::TStiffenerFrame* StiffLeftUpFrame = nullptr;
    halvuno::TStiffenerFrame* StiffRightUpFrame = nullptr;
    halvuno::TBracketFrame* BracketLeftUpFrame = nullptr;
    halvuno::TBracketFrame* BracketRightUpFrame = nullptr;
    QGroupBox* BracketsLowGroupBox = nullptr;
    QFrame* BevelLow = nullptr;
    QLabel* SideLeftLowLabel = nullptr;
    QLabel* SideRightLowLabel = nullptr;
    halvuno::TStiffenerFrame* StiffLeftLowFrame = nullptr;
    halvuno::TStiffenerFrame* StiffRightLowFrame = nullptr;
    halvuno::TBracketFrame* BracketLeftLowFrame = nullptr;
    halvuno::TBracketFrame* BracketRightLowFrame = nullptr;

private:
    bool Symmetric() const;
    void MirrorStiffener(halvuno::TStiffenerFrame* Left, halvuno::TStiffenerFrame* Right);
    void MirrorBracket(halvuno::TBracketFrame* Left, halvuno::TBracketFrame* Right);
    void CopyBracketSection(int Flange);
};

} // namespace dorvesk

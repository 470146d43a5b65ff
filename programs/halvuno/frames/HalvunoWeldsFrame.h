// THalvunoWeldsFrame: the welds page of the rigid joint. It edits the throats of the welds
// that join the beam, and the element at each beam flange, to the end plate or the column,
// straight into the joint; the rows follow the flange elements and the picture the joint
// kind, the weld kind and the elements.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class THalvuno;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace halvuno {

class THalvunoWeldsFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit THalvunoWeldsFrame(QWidget* Parent = nullptr);

    THalvuno* Joint = nullptr; // not owned

    void SetConnection(THalvuno* AJoint);
    void ShowBoltsGroups() override;
    // Every caption in the work language.
    void ApplyLanguage(int NewLanguage) override;
    // The picture of the joint kind, weld kind and flange elements; kinds outside 0 and 1
    // leave the picture as it is.
    void UpdateWeldsPicture();
    // The rows of the present flange elements.
    void UpdateWeldsVisibility();
    uint16_t PictureId() const { return FPictureId; }

    void FilletRadioButtonClick();
    void ButtRadioButtonClick();

    QGroupBox* WeldsGroupBox = nullptr;
    QLabel* BeamLabel = nullptr;
    QLabel* StiffUpperLabel = nullptr;
    QLabel* StiffLowerLabel = nullptr;
    QLabel* BracketUpperLabel = nullptr;
    QLabel* BracketLowerLabel = nullptr;
    ui::TIndexLabel* afIndexLabel = nullptr;
    ui::TIndexLabel* awIndexLabel = nullptr;
    ui::TIndexLabel* asuIndexLabel = nullptr;
    ui::TIndexLabel* aslIndexLabel = nullptr;
    ui::TIndexLabel* afuIndexLabel = nullptr;
    ui::TIndexLabel* awuIndexLabel = nullptr;
    ui::TIndexLabel* aflIndexLabel = nullptr;
    ui::TIndexLabel* awlIndexLabel = nullptr;
    ui::TNumEdit* afNumEdit = nullptr;
    ui::TNumEdit* awNumEdit = nullptr;
    ui::TNumEdit* asuNumEdit = nullptr;
    ui::TNumEdit* aslNumEdit = nullptr;
    ui::TNumEdit* afuNumEdit = nullptr;
    ui::TNumEdit* awuNumEdit = nullptr;
    ui::TNumEdit* aflNumEdit = nullptr;
    ui::TNumEdit* awlNumEdit = nullptr;
    QGroupBox* KindGroupBox = nullptr;
    QRadioButton* FilletRadioButton = nullptr;
    QRadioButton* ButtRadioButton = nullptr;
    QLabel* WeldsImage = nullptr;

private:
    uint16_t FPictureId = 0;
    bool Captioned = false;
};

} // namespace halvuno

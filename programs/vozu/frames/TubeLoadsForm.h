// The loads dialog of the tube joint: the two members of the two-member dialog are the chord
// ends 01 (left) and 02 (right), and rows of N and M are added for the braces the joint type
// has. Like its base it works on copies in N and N·mm; the caller stores them after OK.
#pragma once

#include <cstdint>

#include "LoadsForm.h"

class QGroupBox;
class QLabel;

namespace ui {

class TTubeLoadsForm : public TMendritLoadsForm
{
    Q_OBJECT
public:
    explicit TTubeLoadsForm(QWidget* Parent = nullptr);

    // Lays the rows out for the joint type, once per type.
    void SetJointType(uint8_t Type);
    // The inherited loads with the chord-end labels "N{01%s} =" ..., the six brace labels
    // filled with IndexText (",Ed") and the brace forces of a TTubeLoads (else 0).
    void SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId, uint16_t DesignPictureId,
                  const QString& IndexText) override;
    // The inherited forces, and the brace forces into a TTubeLoads.
    void StoreInto(TLoads& Loads) const override;

    // The picture the calculate command passes (twice) for a joint type; 0 for any other.
    static uint16_t LoadsPicture(uint8_t JointType);

    uint8_t JointType = 9; // the type the rows are laid out for; 9 before the first layout

    double N1 = 0, M1 = 0, N2 = 0, M2 = 0, N3 = 0, M3 = 0; // N, N·mm

    QGroupBox* Diag1Panel = nullptr;
    TIndexLabel* N1IndexLabel = nullptr;
    TNumEdit* N1NumEdit = nullptr;
    QLabel* N1UnitLabel = nullptr;
    TIndexLabel* M1IndexLabel = nullptr;
    TNumEdit* M1NumEdit = nullptr;
    QLabel* M1UnitLabel = nullptr;
    TIndexLabel* N2IndexLabel = nullptr;
    TNumEdit* N2NumEdit = nullptr;
    QLabel* N2UnitLabel = nullptr;
    TIndexLabel* M2IndexLabel = nullptr;
    TNumEdit* M2NumEdit = nullptr;
    QLabel* M2UnitLabel = nullptr;
    TIndexLabel* N3IndexLabel = nullptr;
    TNumEdit* N3NumEdit = nullptr;
    QLabel* N3UnitLabel = nullptr;
    TIndexLabel* M3IndexLabel = nullptr;
    TNumEdit* M3NumEdit = nullptr;
    QLabel* M3UnitLabel = nullptr;
};

} // namespace ui

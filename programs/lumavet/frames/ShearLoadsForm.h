// The loads dialog of the beam-plate programs: the axial forces of the shared dialog and the
// shear force V, design and characteristic. The fields show kN; the dialog keeps its own
// copies in N, which the main window takes after OK.
#pragma once

#include "LoadsForm.h"

namespace lumavet {

class TShearLoadsForm : public ui::TLoadsForm
{
    Q_OBJECT
public:
    explicit TShearLoadsForm(QWidget* Parent = nullptr);

    // The inherited loads; then, from a TShearLoads, V_d and V_k, and the design label's
    // subscript IndexText.
    void SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId, uint16_t DesignPictureId,
                  const QString& IndexText) override;
    void StoreInto(TLoads& Loads) const override;

    double Vd = 0; // N
    double Vk = 0; // N

    ui::TIndexLabel* VzdIndexLabel = nullptr;
    ui::TNumEdit* VzdNumEdit = nullptr;
    QLabel* VzdUnitLabel = nullptr;
    ui::TIndexLabel* VzkIndexLabel = nullptr;
    ui::TNumEdit* VzkNumEdit = nullptr;
    QLabel* VzkUnitLabel = nullptr;

    void VzdNumEditExit();
    void VzkNumEditExit();
};

} // namespace lumavet

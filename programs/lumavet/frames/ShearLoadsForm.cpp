#include "ShearLoadsForm.h"

#include "IndexLabel.h"
#include "Loads.h"
#include "NumEdit.h"

namespace lumavet {

namespace {

constexpr double ForceScale = 1000.0; // kN in the fields, N in the dialog

// A working value takes the field's number in N only when that differs from what it holds.
void TakeForce(const ui::TNumEdit& Edit, double& Value)
{
    const double N = Edit.GetValue() * ForceScale;
    if (N != Value)
        Value = N;
}

} // namespace

TShearLoadsForm::TShearLoadsForm(QWidget* Parent) : ui::TLoadsForm(Parent, 355, 264, 110)
{
    setWindowTitle(QString::fromUtf8("Siły"));
    NdNumEdit = AddField(DesignGroupBox, 0, "N{%s} =", "[kN]", NdIndexLabel, NdUnitLabel, "Nd");
    VzdNumEdit = AddField(DesignGroupBox, 1, "V{%s} =", "[kN]", VzdIndexLabel, VzdUnitLabel, "Vd");
    NkNumEdit = AddField(CharacGroupBox, 0, "N{k} =", "[kN]", NkIndexLabel, NkUnitLabel, "Nk");
    VzkNumEdit = AddField(CharacGroupBox, 1, "V{k} =", "[kN]", VzkIndexLabel, VzkUnitLabel, "Vk");
    NdNumEdit->OnExit = [this] { NdNumEditExit(); };
    NkNumEdit->OnExit = [this] { NkNumEditExit(); };
    VzdNumEdit->OnExit = [this] { VzdNumEditExit(); };
    VzkNumEdit->OnExit = [this] { VzkNumEditExit(); };
}

void TShearLoadsForm::SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                               uint16_t DesignPictureId, const QString& IndexText)
{
    ui::TLoadsForm::SetLoads(Loads, Category, CharacteristicPictureId, DesignPictureId, IndexText);
    Vd = Vk = 0;
    if (const auto* Shear = dynamic_cast<const TShearLoads*>(&Loads)) {
        Vd = Shear->Vd;
        Vk = Shear->Vk;
    }
    VzdIndexLabel->SetCaption(WithIndex("V{%s} =", IndexText));
    VzdNumEdit->SetValue(Vd / ForceScale);
    VzkNumEdit->SetValue(Vk / ForceScale);
}

void TShearLoadsForm::StoreInto(TLoads& Loads) const
{
    ui::TLoadsForm::StoreInto(Loads);
    if (auto* Shear = dynamic_cast<TShearLoads*>(&Loads)) {
        Shear->Vd = Vd;
        Shear->Vk = Vk;
    }
}

void TShearLoadsForm::VzdNumEditExit() { TakeForce(*VzdNumEdit, Vd); }

void TShearLoadsForm::VzkNumEditExit() { TakeForce(*VzkNumEdit, Vk); }

} // namespace lumavet

// The members of the implementation classes that do more than store or read a value.
#include "Classes.h"

namespace usterna::impl {

// The joint's own value, and both factor objects follow it.
HRESULT SeRiBeamBeam::get_AutoCalcFactors(VARIANT_BOOL* Out)
{
    return GetBool(*this, Data.AutoCalcFactors, Out);
}
HRESULT SeRiBeamBeam::put_AutoCalcFactors(VARIANT_BOOL Value)
{
    return vcom::Call(*this, [&] {
        Data.AutoCalcFactors = Value == vcom::VARIANT_TRUE;
        FactorsLeftImpl->Data.CalcAutomatic = Data.AutoCalcFactors;
        FactorsRightImpl->Data.CalcAutomatic = Data.AutoCalcFactors;
    });
}

HRESULT SeRiBolts::AddSpacing(double Value)
{
    return vcom::Call(*this, [&] { Data.Spacings.push_back(Value); });
}
HRESULT SeRiBolts::Add2BoltsInRow()
{
    return vcom::Call(*this, [&] { Data.BoltsInRow.push_back(2); });
}
HRESULT SeRiBolts::Add4BoltsInRow()
{
    return vcom::Call(*this, [&] { Data.BoltsInRow.push_back(4); });
}
// Rows keeps its value.
HRESULT SeRiBolts::ResetSpacingAndNumber()
{
    return vcom::Call(*this, [&] {
        Data.Spacings.clear();
        Data.BoltsInRow.clear();
    });
}

// The calculations follow; until then they say so.
HRESULT SeRiQuorlin::CalculatePN90() { return NotBuiltYet(*this, "CalculatePN90"); }
HRESULT SeRiQuorlin::CalculateEC3() { return NotBuiltYet(*this, "CalculateEC3"); }
HRESULT SeRiBeamBeam::CalculatePN90() { return NotBuiltYet(*this, "CalculatePN90"); }
HRESULT SeRiBeamBeam::CalculateEC3() { return NotBuiltYet(*this, "CalculateEC3"); }

} // namespace usterna::impl

// The members of the implementation classes that do more than store or read a value.
#include "Classes.h"

#include "QuorlinPN90.h"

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

// The check runs on copies of the inputs into a fresh result set, which then replaces the
// tree; the tree is reset first, so a refused or failed call never leaves old values behind.
HRESULT SeRiQuorlin::CalculatePN90()
{
    return vcom::Call(*this, [&]() -> HRESULT {
        SeRiResultsPN90& Tree = *ResultsPN90Impl;
        Tree.Reset();
        calc::QuorlinJointPN90 In{Data,
                                  ColumnImpl->Data,
                                  BeamImpl->Data,
                                  BoltsImpl->Data,
                                  PlateImpl->Data,
                                  WeldsImpl->Data,
                                  LoadsImpl->Data,
                                  FactorsImpl->Data,
                                  StiffUpImpl->Data,
                                  StiffLowImpl->Data,
                                  BracketUpImpl->Data,
                                  BracketLowImpl->Data};
        calc::QuorlinResultsPN90 Out;
        try {
            calc::CalculateQuorlinPN90(In, Out);
        } catch (const calc::InputRefused& Refused) {
            vcom::SetErrorText(std::string("CalculatePN90: ") + Refused.what());
            return vcom::E_INVALIDARG;
        }
        BracketUpImpl->Data.ProfileType = In.BracketUp.ProfileType;
        BracketLowImpl->Data.ProfileType = In.BracketLow.ProfileType;

        Tree.BoltsImpl->Data = Out.Bolts;
        for (const calc::BoltRowPN90& Row : Out.Rows)
            Tree.BoltsImpl->AppendRow()->Data = Row;
        Tree.PlateImpl->Data = Out.Plate;
        Tree.WeldsImpl->Data = Out.Welds;
        for (const calc::WeldPoint& Point : Out.Points)
            Tree.WeldsImpl->AppendPoint(Point.Position)->Data = Point;
        Tree.FlangeUpImpl->Data = Out.FlangeUp;
        Tree.FlangeLowImpl->Data = Out.FlangeLow;
        Tree.WidthFlangeBracketUpImpl->Data = Out.WidthFlangeBracketUp;
        Tree.WidthFlangeBracketLowImpl->Data = Out.WidthFlangeBracketLow;
        Tree.WebFlangeUpImpl->Data = Out.WebFlangeUp;
        Tree.WebFlangeLowImpl->Data = Out.WebFlangeLow;
        Tree.SectionImpl->Data = Out.Section;
        for (const double Ratio : Out.Ratios)
            Tree.AddRatio(Ratio);
        return vcom::S_OK;
    });
}
// The calculations that follow; until then they say so.
HRESULT SeRiQuorlin::CalculateEC3() { return NotBuiltYet(*this, "CalculateEC3"); }
HRESULT SeRiBeamBeam::CalculatePN90() { return NotBuiltYet(*this, "CalculatePN90"); }
HRESULT SeRiBeamBeam::CalculateEC3() { return NotBuiltYet(*this, "CalculateEC3"); }

} // namespace usterna::impl

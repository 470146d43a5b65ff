// The members of the implementation classes that do more than store or read a value.
#include "Classes.h"

#include "BeamBeam.h"
#include "Quorlin.h"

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

namespace {

// A copy of everything the joint's checks read.
calc::QuorlinJoint Inputs(const SeRiQuorlin& J)
{
    return {J.Data,
            J.ColumnImpl->Data,
            J.BeamImpl->Data,
            J.BoltsImpl->Data,
            J.PlateImpl->Data,
            J.WeldsImpl->Data,
            J.LoadsImpl->Data,
            J.FactorsImpl->Data,
            J.StiffUpImpl->Data,
            J.StiffLowImpl->Data,
            J.BracketUpImpl->Data,
            J.BracketLowImpl->Data};
}

// Runs a check; input it refuses becomes E_INVALIDARG with its text after the method's name.
template <class Check>
HRESULT RunCheck(const char* Method, Check&& Run)
{
    try {
        Run();
    } catch (const calc::InputRefused& Refused) {
        vcom::SetErrorText(std::string(Method) + ": " + Refused.what());
        return vcom::E_INVALIDARG;
    }
    return vcom::S_OK;
}

void CopyInto(SeRiResultsBoltsPN90& Tree, const calc::ResultsBoltsPN90& Bolts, const std::vector<calc::BoltRowPN90>& Rows)
{
    Tree.Data = Bolts;
    for (const calc::BoltRowPN90& Row : Rows)
        Tree.AppendRow()->Data = Row;
}

void CopyInto(SeRiResultsWeldsPN90& Tree, const calc::ResultsWeldsPN90& Welds, const std::vector<calc::WeldPoint>& Points)
{
    Tree.Data = Welds;
    for (const calc::WeldPoint& Point : Points)
        Tree.AppendPoint(Point.Position)->Data = Point;
}

void CopyInto(SeRiResultsWeldsEC3& Tree, const calc::ResultsWeldsEC3& Welds, const std::vector<calc::WeldPoint>& Points)
{
    Tree.Data = Welds;
    for (const calc::WeldPoint& Point : Points)
        Tree.AppendPoint(Point.Position)->Data = Point;
}

} // namespace

// The check runs on copies of the inputs into a fresh result set, which then replaces the
// tree; the tree is reset first, so a refused or failed call never leaves old values behind.
HRESULT SeRiQuorlin::CalculatePN90()
{
    return vcom::Call(*this, [&]() -> HRESULT {
        SeRiResultsPN90& Tree = *ResultsPN90Impl;
        Tree.Reset();
        calc::QuorlinJoint In = Inputs(*this);
        calc::QuorlinResultsPN90 Out;
        if (const HRESULT Hr = RunCheck("CalculatePN90", [&] { calc::CalculateQuorlinPN90(In, Out); }); Hr != vcom::S_OK)
            return Hr;
        BracketUpImpl->Data.ProfileType = In.BracketUp.ProfileType;
        BracketLowImpl->Data.ProfileType = In.BracketLow.ProfileType;

        CopyInto(*Tree.BoltsImpl, Out.Bolts, Out.Rows);
        Tree.PlateImpl->Data = Out.Plate;
        CopyInto(*Tree.WeldsImpl, Out.Welds, Out.Points);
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
HRESULT SeRiQuorlin::CalculateEC3()
{
    return vcom::Call(*this, [&]() -> HRESULT {
        SeRiResultsQuorlinEC3& Tree = *ResultsEC3Impl;
        Tree.Reset();
        const calc::QuorlinJoint In = Inputs(*this);
        calc::QuorlinResultsEC3 Out;
        if (const HRESULT Hr = RunCheck("CalculateEC3", [&] { calc::CalculateQuorlinEC3(In, Out); }); Hr != vcom::S_OK)
            return Hr;
        CopyInto(*Tree.WeldsImpl, Out.Welds, Out.Points);
        Tree.FlangeUpImpl->Data = Out.FlangeUp;
        Tree.FlangeLowImpl->Data = Out.FlangeLow;
        Tree.ShearPanelColumnImpl->Data = Out.ShearPanel;
        Tree.BoltsImpl->Data = Out.Bolts;
        Tree.ComponentsImpl->Data = Out.Components;
        for (const double Ratio : Out.Ratios)
            Tree.AddRatio(Ratio);
        return vcom::S_OK;
    });
}

namespace {

// A copy of everything the beam-to-beam check reads.
calc::BeamBeamJoint Inputs(const SeRiBeamBeam& J)
{
    calc::BeamBeamJoint In;
    In.Joint = J.Data;
    In.Plate = J.PlateImpl->Data;
    In.Bolts = J.BoltsImpl->Data;
    calc::BeamBeamSide& L = In.Sides[0];
    L.Beam = J.BeamLeftImpl->Data;
    L.Loads = J.LoadsLeftImpl->Data;
    L.Welds = J.WeldsLeftImpl->Data;
    L.StiffUp = J.StiffUpLeftImpl->Data;
    L.StiffLow = J.StiffLowLeftImpl->Data;
    L.BracketUp = J.BracketUpLeftImpl->Data;
    L.BracketLow = J.BracketLowLeftImpl->Data;
    L.Factors = J.FactorsLeftImpl->Data;
    L.ElementFlangeUpper = J.Data.ElementFlangeUpperLeft;
    L.ElementFlangeLower = J.Data.ElementFlangeLowerLeft;
    calc::BeamBeamSide& R = In.Sides[1];
    R.Beam = J.BeamRightImpl->Data;
    R.Loads = J.LoadsRightImpl->Data;
    R.Welds = J.WeldsRightImpl->Data;
    R.StiffUp = J.StiffUpRightImpl->Data;
    R.StiffLow = J.StiffLowRightImpl->Data;
    R.BracketUp = J.BracketUpRightImpl->Data;
    R.BracketLow = J.BracketLowRightImpl->Data;
    R.Factors = J.FactorsRightImpl->Data;
    R.ElementFlangeUpper = J.Data.ElementFlangeUpperRight;
    R.ElementFlangeLower = J.Data.ElementFlangeLowerRight;
    return In;
}

} // namespace

// As the beam-to-column joint: copies in, a fresh result set out, the tree reset first.
HRESULT SeRiBeamBeam::CalculatePN90()
{
    return vcom::Call(*this, [&]() -> HRESULT {
        SeRiBeamBeamResultsPN90& Tree = *ResultsPN90Impl;
        Tree.Reset();
        const calc::BeamBeamJoint In = Inputs(*this);
        calc::BeamBeamResultsPN90 Out;
        if (const HRESULT Hr = RunCheck("CalculatePN90", [&] { calc::CalculateBeamBeamPN90(In, Out); }); Hr != vcom::S_OK)
            return Hr;
        for (int I = 0; I < 2; ++I) {
            const calc::BeamBeamSideResultsPN90& Side = Out.Sides[I];
            CopyInto(*Tree.BoltsSideImpl[I], Side.Bolts, Side.Rows);
            Tree.PlateSideImpl[I]->Data = Side.Plate;
            CopyInto(*Tree.WeldsSideImpl[I], Side.Welds, Side.Points);
        }
        for (const double Ratio : Out.Ratios)
            Tree.AddRatio(Ratio);
        return vcom::S_OK;
    });
}

// Each side is checked as a beam on the common plate: its flanges welded to the plate over
// their full width, the weaker of beam and plate setting f_u, and γ_M2 = 1.25, since the
// joint has no partial factor of its own.
HRESULT SeRiBeamBeam::CalculateEC3()
{
    return vcom::Call(*this, [&]() -> HRESULT {
        SeRiResultsBeamBeamEC3& Tree = *ResultsEC3Impl;
        Tree.Reset();
        auto Side = [&](int Index) {
            const bool Left = Index == 0;
            calc::QuorlinJoint In;
            In.Joint.TypeConnection = BOLTED_CONNECTION;
            In.Joint.StiffColWebBeamFlangeUpExist = In.Joint.StiffColWebBeamFlangeLowExist = true;
            In.Joint.gammaM2 = 1.25;
            In.Joint.ElementFlangeUpper = Left ? Data.ElementFlangeUpperLeft : Data.ElementFlangeUpperRight;
            In.Joint.ElementFlangeLower = Left ? Data.ElementFlangeLowerLeft : Data.ElementFlangeLowerRight;
            In.Beam = (Left ? BeamLeftImpl : BeamRightImpl)->Data;
            In.Plate = PlateImpl->Data;
            In.Welds = (Left ? WeldsLeftImpl : WeldsRightImpl)->Data;
            In.Loads = (Left ? LoadsLeftImpl : LoadsRightImpl)->Data;
            In.StiffUp = (Left ? StiffUpLeftImpl : StiffUpRightImpl)->Data;
            In.StiffLow = (Left ? StiffLowLeftImpl : StiffLowRightImpl)->Data;
            In.BracketUp = (Left ? BracketUpLeftImpl : BracketUpRightImpl)->Data;
            In.BracketLow = (Left ? BracketLowLeftImpl : BracketLowRightImpl)->Data;
            return In;
        };
        calc::QuorlinResultsEC3 Out[2];
        for (int I = 0; I < 2; ++I) {
            try {
                if (Data.TypeConnection != BOLTED_CONNECTION && Data.TypeConnection != WELDED_CONNECTION)
                    throw calc::InputRefused("TypeConnection = " + std::to_string(Data.TypeConnection) +
                                             " (not one of the allowed values)");
                calc::CalculateWeldsEC3(Side(I), Out[I]);
            } catch (const calc::InputRefused& Refused) {
                vcom::SetErrorText(std::string("CalculateEC3: ") + (I == 0 ? "left side: " : "right side: ") +
                                   Refused.what());
                return vcom::E_INVALIDARG;
            }
        }
        for (int I = 0; I < 2; ++I) {
            CopyInto(*Tree.WeldsSideImpl[I], Out[I].Welds, Out[I].Points);
            for (const double Ratio : Out[I].Ratios)
                Tree.AddRatio(Ratio);
        }
        return vcom::S_OK;
    });
}

} // namespace usterna::impl

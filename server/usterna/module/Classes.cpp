#include "Classes.h"

namespace usterna::impl {

HRESULT SeRiQuorlin::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiBeam, Beam_},
        Part{CLSID_SeRiColumn, Column_},
        Part{CLSID_SeRiPlate, Plate_},
        Part{CLSID_SeRiBolts, Bolts_},
        Part{CLSID_SeRiWelds, Welds_},
        Part{CLSID_SeRiStiffener, StiffUp_},
        Part{CLSID_SeRiStiffener, StiffLow_},
        Part{CLSID_SeRiBracket, BracketUp_},
        Part{CLSID_SeRiBracket, BracketLow_},
        Part{CLSID_SeRiLoads, Loads_},
        Part{CLSID_SeRiDistributionFactors, Factors_},
        Part{CLSID_SeRiResultsPN90, ResultsPN90_},
        Part{CLSID_SeRiResultsQuorlinEC3, ResultsEC3_});
}

HRESULT SeRiResultsPN90::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiResultsBoltsPN90, Bolts_},
        Part{CLSID_SeRiResultsWeldsPN90, Welds_},
        Part{CLSID_SeRiResultsPlatePN90, Plate_},
        Part{CLSID_SeRiResultsFlangeBeamPN90, FlangeUp_},
        Part{CLSID_SeRiResultsFlangeBeamPN90, FlangeLow_},
        Part{CLSID_SeRiResultsFlangeBeamPN90, WidthFlangeBracketUp_},
        Part{CLSID_SeRiResultsFlangeBeamPN90, WidthFlangeBracketLow_},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeUp_},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeLow_},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeBracketUp_},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeBracketLow_},
        Part{CLSID_SeRiResultsSection, Section_});
}

HRESULT SeRiResultsEC3::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiResultsBoltsEC3, Bolts_},
        Part{CLSID_SeRiResultsWeldsEC3, Welds_},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeUp_},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeLow_});
}

HRESULT SeRiBeamBeam::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiBeam, BeamLeft_},
        Part{CLSID_SeRiWelds, WeldsLeft_},
        Part{CLSID_SeRiLoads, LoadsLeft_},
        Part{CLSID_SeRiStiffener, StiffUpLeft_},
        Part{CLSID_SeRiStiffener, StiffLowLeft_},
        Part{CLSID_SeRiBracket, BracketUpLeft_},
        Part{CLSID_SeRiBracket, BracketLowLeft_},
        Part{CLSID_SeRiDistributionFactors, FactorsLeft_},
        Part{CLSID_SeRiBeam, BeamRight_},
        Part{CLSID_SeRiWelds, WeldsRight_},
        Part{CLSID_SeRiLoads, LoadsRight_},
        Part{CLSID_SeRiStiffener, StiffUpRight_},
        Part{CLSID_SeRiStiffener, StiffLowRight_},
        Part{CLSID_SeRiBracket, BracketUpRight_},
        Part{CLSID_SeRiBracket, BracketLowRight_},
        Part{CLSID_SeRiDistributionFactors, FactorsRight_},
        Part{CLSID_SeRiPlate, Plate_},
        Part{CLSID_SeRiBolts, Bolts_},
        Part{CLSID_SeRiBeamBeamResultsPN90, ResultsPN90_},
        Part{CLSID_SeRiResultsBeamBeamEC3, ResultsEC3_});
}

HRESULT SeRiBeamBeamResultsPN90::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiResultsBoltsPN90, BoltsSide_[0]},
        Part{CLSID_SeRiResultsWeldsPN90, WeldsSide_[0]},
        Part{CLSID_SeRiResultsPlatePN90, PlateSide_[0]},
        Part{CLSID_SeRiResultsBoltsPN90, BoltsSide_[1]},
        Part{CLSID_SeRiResultsWeldsPN90, WeldsSide_[1]},
        Part{CLSID_SeRiResultsPlatePN90, PlateSide_[1]});
}

HRESULT SeRiResultsQuorlinEC3::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiResultsShearPanelColumnEC3, ShearPanelColumn_},
        Part{CLSID_SeRiResultsBoltsEC3, Bolts_},
        Part{CLSID_SeRiResultsWeldsEC3, Welds_},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeUp_},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeLow_});
}

HRESULT SeRiResultsBeamBeamEC3::Construct()
{
    return CreateInOrder(
        Part{CLSID_SeRiResultsWeldsEC3, WeldsSide_[0]},
        Part{CLSID_SeRiResultsWeldsEC3, WeldsSide_[1]});
}

} // namespace usterna::impl

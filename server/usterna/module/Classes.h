// The implementation classes of the server. Owners create their sub-objects through the run
// time in the order the contract fixes and hold one reference to each for their whole life.
#pragma once

#include "ObjectSupport.h"

namespace usterna::impl {

class SeRiQuorlin final : public vcom::CoClass<SeRiQuorlin, ISeRiQuorlin>
{
public:
    HRESULT Construct();
    HRESULT get_Column(ISeRiColumn** Out) override { return SubObject(*this, Column_, Out); }
    HRESULT get_Beam(ISeRiBeam** Out) override { return SubObject(*this, Beam_, Out); }
    HRESULT get_Bolts(ISeRiBolts** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Plate(ISeRiPlate** Out) override { return SubObject(*this, Plate_, Out); }
    HRESULT get_ResultsEC3(ISeRiResultsQuorlinEC3** Out) override { return SubObject(*this, ResultsEC3_, Out); }
    HRESULT get_ResultsPN90(ISeRiResultsPN90** Out) override { return SubObject(*this, ResultsPN90_, Out); }
    HRESULT get_Welds(ISeRiWelds** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_Loads(ISeRiLoads** Out) override { return SubObject(*this, Loads_, Out); }
    HRESULT get_Factors(ISeRiDistributionFactors** Out) override { return SubObject(*this, Factors_, Out); }
    HRESULT get_StiffUp(ISeRiStiffener** Out) override { return SubObject(*this, StiffUp_, Out); }
    HRESULT get_StiffLow(ISeRiStiffener** Out) override { return SubObject(*this, StiffLow_, Out); }
    HRESULT get_BracketUp(ISeRiBracket** Out) override { return SubObject(*this, BracketUp_, Out); }
    HRESULT get_BracketLow(ISeRiBracket** Out) override { return SubObject(*this, BracketLow_, Out); }

private:
    vcom::ComPtr<ISeRiColumn> Column_;
    vcom::ComPtr<ISeRiBeam> Beam_;
    vcom::ComPtr<ISeRiBolts> Bolts_;
    vcom::ComPtr<ISeRiPlate> Plate_;
    vcom::ComPtr<ISeRiResultsQuorlinEC3> ResultsEC3_;
    vcom::ComPtr<ISeRiResultsPN90> ResultsPN90_;
    vcom::ComPtr<ISeRiWelds> Welds_;
    vcom::ComPtr<ISeRiLoads> Loads_;
    vcom::ComPtr<ISeRiDistributionFactors> Factors_;
    vcom::ComPtr<ISeRiStiffener> StiffUp_;
    vcom::ComPtr<ISeRiStiffener> StiffLow_;
    vcom::ComPtr<ISeRiBracket> BracketUp_;
    vcom::ComPtr<ISeRiBracket> BracketLow_;
};

class SeRiColumn final : public vcom::CoClass<SeRiColumn, ISeRiColumn>
{
public:
};

class SeRiBeam final : public vcom::CoClass<SeRiBeam, ISeRiBeam>
{
public:
};

class SeRiBolts final : public vcom::CoClass<SeRiBolts, ISeRiBolts>
{
public:
};

class SeRiPlate final : public vcom::CoClass<SeRiPlate, ISeRiPlate>
{
public:
};

class SeRiResultsPN90 final : public vcom::CoClass<SeRiResultsPN90, ISeRiResultsPN90>
{
public:
    HRESULT Construct();
    HRESULT get_Bolts(ISeRiResultsBoltsPN90** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsPN90** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_Plate(ISeRiResultsPlatePN90** Out) override { return SubObject(*this, Plate_, Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, FlangeUp_, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_WidthFlangeBracketUp(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, WidthFlangeBracketUp_, Out); }
    HRESULT get_WidthFlangeBracketLow(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, WidthFlangeBracketLow_, Out); }
    HRESULT get_WebFlangeUp(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeUp_, Out); }
    HRESULT get_WebFlangeLow(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeLow_, Out); }
    HRESULT get_WebFlangeBracketUp(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeBracketUp_, Out); }
    HRESULT get_WebFlangeBracketLow(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeBracketLow_, Out); }
    HRESULT get_Section(ISeRiResultsSection** Out) override { return SubObject(*this, Section_, Out); }

private:
    vcom::ComPtr<ISeRiResultsBoltsPN90> Bolts_;
    vcom::ComPtr<ISeRiResultsWeldsPN90> Welds_;
    vcom::ComPtr<ISeRiResultsPlatePN90> Plate_;
    vcom::ComPtr<ISeRiResultsFlangeBeamPN90> FlangeUp_;
    vcom::ComPtr<ISeRiResultsFlangeBeamPN90> FlangeLow_;
    vcom::ComPtr<ISeRiResultsFlangeBeamPN90> WidthFlangeBracketUp_;
    vcom::ComPtr<ISeRiResultsFlangeBeamPN90> WidthFlangeBracketLow_;
    vcom::ComPtr<ISeRiResultsStabilityWebColumnPN90> WebFlangeUp_;
    vcom::ComPtr<ISeRiResultsStabilityWebColumnPN90> WebFlangeLow_;
    vcom::ComPtr<ISeRiResultsStabilityWebColumnPN90> WebFlangeBracketUp_;
    vcom::ComPtr<ISeRiResultsStabilityWebColumnPN90> WebFlangeBracketLow_;
    vcom::ComPtr<ISeRiResultsSection> Section_;
};

class SeRiResultsEC3 final : public vcom::CoClass<SeRiResultsEC3, ISeRiResultsEC3>
{
public:
    HRESULT Construct();
    HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeUp_, Out); }

private:
    vcom::ComPtr<ISeRiResultsBoltsEC3> Bolts_;
    vcom::ComPtr<ISeRiResultsWeldsEC3> Welds_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeLow_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeUp_;
};

class SeRiResultsBoltsEC3 final : public vcom::CoClass<SeRiResultsBoltsEC3, ISeRiResultsBoltsEC3>
{
public:
};

class SeRiResultsBoltsPN90 final : public vcom::CoClass<SeRiResultsBoltsPN90, ISeRiResultsBoltsPN90>
{
public:
};

class SeRiResultsWeldsEC3 final : public vcom::CoClass<SeRiResultsWeldsEC3, ISeRiResultsWeldsEC3>
{
public:
};

class SeRiResultsWeldsPN90 final : public vcom::CoClass<SeRiResultsWeldsPN90, ISeRiResultsWeldsPN90>
{
public:
};

class SeRiWelds final : public vcom::CoClass<SeRiWelds, ISeRiWelds>
{
public:
};

class SeRiResultsWeldsInPointEC3 final : public vcom::CoClass<SeRiResultsWeldsInPointEC3, ISeRiResultsWeldsInPointEC3>
{
public:
};

class SeRiResultsWeldsInPointPN90 final : public vcom::CoClass<SeRiResultsWeldsInPointPN90, ISeRiResultsWeldsInPointPN90>
{
public:
};

class SeRiLoads final : public vcom::CoClass<SeRiLoads, ISeRiLoads>
{
public:
};

class ResultsBoltsInRowPN90 final : public vcom::CoClass<ResultsBoltsInRowPN90, IResultsBoltsInRowPN90>
{
public:
};

class ResultsBoltsInRowEC3 final : public vcom::CoClass<ResultsBoltsInRowEC3, IResultsBoltsInRowEC3>
{
public:
};

class SeRiBeamBeam final : public vcom::CoClass<SeRiBeamBeam, ISeRiBeamBeam>
{
public:
    HRESULT Construct();
    HRESULT get_BeamLeft(ISeRiBeam** Out) override { return SubObject(*this, BeamLeft_, Out); }
    HRESULT get_BeamRight(ISeRiBeam** Out) override { return SubObject(*this, BeamRight_, Out); }
    HRESULT get_Plate(ISeRiPlate** Out) override { return SubObject(*this, Plate_, Out); }
    HRESULT get_Bolts(ISeRiBolts** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_WeldsLeft(ISeRiWelds** Out) override { return SubObject(*this, WeldsLeft_, Out); }
    HRESULT get_WeldsRight(ISeRiWelds** Out) override { return SubObject(*this, WeldsRight_, Out); }
    HRESULT get_ResultsPN90(ISeRiBeamBeamResultsPN90** Out) override { return SubObject(*this, ResultsPN90_, Out); }
    HRESULT get_ResultsEC3(ISeRiResultsBeamBeamEC3** Out) override { return SubObject(*this, ResultsEC3_, Out); }
    HRESULT get_LoadsLeft(ISeRiLoads** Out) override { return SubObject(*this, LoadsLeft_, Out); }
    HRESULT get_LoadsRight(ISeRiLoads** Out) override { return SubObject(*this, LoadsRight_, Out); }
    HRESULT get_StiffUpLeft(ISeRiStiffener** Out) override { return SubObject(*this, StiffUpLeft_, Out); }
    HRESULT get_StiffUpRight(ISeRiStiffener** Out) override { return SubObject(*this, StiffUpRight_, Out); }
    HRESULT get_StiffLowLeft(ISeRiStiffener** Out) override { return SubObject(*this, StiffLowLeft_, Out); }
    HRESULT get_StiffLowRight(ISeRiStiffener** Out) override { return SubObject(*this, StiffLowRight_, Out); }
    HRESULT get_FactorsLeft(ISeRiDistributionFactors** Out) override { return SubObject(*this, FactorsLeft_, Out); }
    HRESULT get_FactorsRight(ISeRiDistributionFactors** Out) override { return SubObject(*this, FactorsRight_, Out); }
    HRESULT get_BracketUpLeft(ISeRiBracket** Out) override { return SubObject(*this, BracketUpLeft_, Out); }
    HRESULT get_BracketUpRight(ISeRiBracket** Out) override { return SubObject(*this, BracketUpRight_, Out); }
    HRESULT get_BracketLowLeft(ISeRiBracket** Out) override { return SubObject(*this, BracketLowLeft_, Out); }
    HRESULT get_BracketLowRight(ISeRiBracket** Out) override { return SubObject(*this, BracketLowRight_, Out); }

private:
    vcom::ComPtr<ISeRiBeam> BeamLeft_;
    vcom::ComPtr<ISeRiBeam> BeamRight_;
    vcom::ComPtr<ISeRiPlate> Plate_;
    vcom::ComPtr<ISeRiBolts> Bolts_;
    vcom::ComPtr<ISeRiWelds> WeldsLeft_;
    vcom::ComPtr<ISeRiWelds> WeldsRight_;
    vcom::ComPtr<ISeRiBeamBeamResultsPN90> ResultsPN90_;
    vcom::ComPtr<ISeRiResultsBeamBeamEC3> ResultsEC3_;
    vcom::ComPtr<ISeRiLoads> LoadsLeft_;
    vcom::ComPtr<ISeRiLoads> LoadsRight_;
    vcom::ComPtr<ISeRiStiffener> StiffUpLeft_;
    vcom::ComPtr<ISeRiStiffener> StiffUpRight_;
    vcom::ComPtr<ISeRiStiffener> StiffLowLeft_;
    vcom::ComPtr<ISeRiStiffener> StiffLowRight_;
    vcom::ComPtr<ISeRiDistributionFactors> FactorsLeft_;
    vcom::ComPtr<ISeRiDistributionFactors> FactorsRight_;
    vcom::ComPtr<ISeRiBracket> BracketUpLeft_;
    vcom::ComPtr<ISeRiBracket> BracketUpRight_;
    vcom::ComPtr<ISeRiBracket> BracketLowLeft_;
    vcom::ComPtr<ISeRiBracket> BracketLowRight_;
};

class SeRiBeamBeamResultsEC3 final : public vcom::CoClass<SeRiBeamBeamResultsEC3, ISeRiBeamBeamResultsEC3>
{
public:
};

class SeRiBeamBeamResultsPN90 final : public vcom::CoClass<SeRiBeamBeamResultsPN90, ISeRiBeamBeamResultsPN90>
{
public:
    HRESULT Construct();
    HRESULT BoltsSide(int32_t Index, ISeRiResultsBoltsPN90** Out) override { return SideObject(*this, BoltsSide_, Index, Out); }
    HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsPN90** Out) override { return SideObject(*this, WeldsSide_, Index, Out); }
    HRESULT PlateSide(int32_t Index, ISeRiResultsPlatePN90** Out) override { return SideObject(*this, PlateSide_, Index, Out); }

private:
    vcom::ComPtr<ISeRiResultsBoltsPN90> BoltsSide_[2];
    vcom::ComPtr<ISeRiResultsWeldsPN90> WeldsSide_[2];
    vcom::ComPtr<ISeRiResultsPlatePN90> PlateSide_[2];
};

class SeRiQuorlinResultsEC3 final : public vcom::CoClass<SeRiQuorlinResultsEC3, ISeRiQuorlinResultsEC3>
{
public:
};

class SeRiQuorlinResultsPN90 final : public vcom::CoClass<SeRiQuorlinResultsPN90, ISeRiQuorlinResultsPN90>
{
public:
};

class SeRiResultsBoltsInRowEC3 final : public vcom::CoClass<SeRiResultsBoltsInRowEC3, ISeRiResultsBoltsInRowEC3>
{
public:
};

class SeRiResultsBoltsInRowPN90 final : public vcom::CoClass<SeRiResultsBoltsInRowPN90, ISeRiResultsBoltsInRowPN90>
{
public:
};

class SeRiResultsPlatePN90 final : public vcom::CoClass<SeRiResultsPlatePN90, ISeRiResultsPlatePN90>
{
public:
};

class SeRiDistributionFactors final : public vcom::CoClass<SeRiDistributionFactors, ISeRiDistributionFactors>
{
public:
};

class SeRiStiffener final : public vcom::CoClass<SeRiStiffener, ISeRiStiffener>
{
public:
};

class SeRiResultsFlangeBeamPN90 final : public vcom::CoClass<SeRiResultsFlangeBeamPN90, ISeRiResultsFlangeBeamPN90>
{
public:
};

class SeRiResultsStabilityWebColumnPN90 final : public vcom::CoClass<SeRiResultsStabilityWebColumnPN90, ISeRiResultsStabilityWebColumnPN90>
{
public:
};

class SeRiResultsFlangeBeamEC3 final : public vcom::CoClass<SeRiResultsFlangeBeamEC3, ISeRiResultsFlangeBeamEC3>
{
public:
};

class SeRiResultsShearPanelColumnEC3 final : public vcom::CoClass<SeRiResultsShearPanelColumnEC3, ISeRiResultsShearPanelColumnEC3>
{
public:
};

class SeRiResultsQuorlinEC3 final : public vcom::CoClass<SeRiResultsQuorlinEC3, ISeRiResultsQuorlinEC3>
{
public:
    HRESULT Construct();
    HRESULT get_ShearPanelColumn(ISeRiResultsShearPanelColumnEC3** Out) override { return SubObject(*this, ShearPanelColumn_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeUp_, Out); }
    HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) override { return SubObject(*this, Bolts_, Out); }

private:
    vcom::ComPtr<ISeRiResultsShearPanelColumnEC3> ShearPanelColumn_;
    vcom::ComPtr<ISeRiResultsWeldsEC3> Welds_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeLow_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeUp_;
    vcom::ComPtr<ISeRiResultsBoltsEC3> Bolts_;
};

class SeRiResultsBeamBeamEC3 final : public vcom::CoClass<SeRiResultsBeamBeamEC3, ISeRiResultsBeamBeamEC3>
{
public:
    HRESULT Construct();
    HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsEC3** Out) override { return SideObject(*this, WeldsSide_, Index, Out); }

private:
    vcom::ComPtr<ISeRiResultsWeldsEC3> WeldsSide_[2];
};

class SeRiQuorlinLoads final : public vcom::CoClass<SeRiQuorlinLoads, ISeRiQuorlinLoads>
{
public:
};

class SeRiBracket final : public vcom::CoClass<SeRiBracket, ISeRiBracket>
{
public:
};

class SeRiResultsSection final : public vcom::CoClass<SeRiResultsSection, ISeRiResultsSection>
{
public:
};

} // namespace usterna::impl

// The implementation classes of the server. Owners create their sub-objects through the run
// time in the order the contract fixes and hold one reference to each for their whole life,
// beside a pointer to its implementation for the owner-side operations (reset, append),
// which are C++ only and never on an interface.
#pragma once

#include "ObjectSupport.h"
#include "Ratios.h"
#include "Records.h"

#include <vector>

namespace usterna::impl {

class SeRiQuorlin;
class SeRiColumn;
class SeRiBeam;
class SeRiBolts;
class SeRiPlate;
class SeRiResultsPN90;
class SeRiResultsEC3;
class SeRiResultsBoltsEC3;
class SeRiResultsBoltsPN90;
class SeRiResultsWeldsEC3;
class SeRiResultsWeldsPN90;
class SeRiWelds;
class SeRiResultsWeldsInPointEC3;
class SeRiResultsWeldsInPointPN90;
class SeRiLoads;
class ResultsBoltsInRowPN90;
class ResultsBoltsInRowEC3;
class SeRiBeamBeam;
class SeRiBeamBeamResultsEC3;
class SeRiBeamBeamResultsPN90;
class SeRiQuorlinResultsEC3;
class SeRiQuorlinResultsPN90;
class SeRiResultsBoltsInRowEC3;
class SeRiResultsBoltsInRowPN90;
class SeRiResultsPlatePN90;
class SeRiDistributionFactors;
class SeRiStiffener;
class SeRiResultsFlangeBeamPN90;
class SeRiResultsStabilityWebColumnPN90;
class SeRiResultsFlangeBeamEC3;
class SeRiResultsShearPanelColumnEC3;
class SeRiResultsQuorlinEC3;
class SeRiResultsBeamBeamEC3;
class SeRiQuorlinLoads;
class SeRiBracket;
class SeRiResultsSection;
class SeRiResultsComponentsEC3;

class SeRiQuorlin final : public vcom::CoClass<SeRiQuorlin, ISeRiQuorlin>
{
public:
    HRESULT Construct();
    HRESULT get_Column(ISeRiColumn** Out) override { return SubObject(*this, Column_, Out); }
    HRESULT get_Beam(ISeRiBeam** Out) override { return SubObject(*this, Beam_, Out); }
    HRESULT get_gammaM0(double* Out) override { return GetValue(*this, Data.gammaM0, Out); }
    HRESULT put_gammaM0(double Value) override { return PutValue(*this, Data.gammaM0, Value); }
    HRESULT get_gammaM1(double* Out) override { return GetValue(*this, Data.gammaM1, Out); }
    HRESULT put_gammaM1(double Value) override { return PutValue(*this, Data.gammaM1, Value); }
    HRESULT get_gammaM2(double* Out) override { return GetValue(*this, Data.gammaM2, Out); }
    HRESULT put_gammaM2(double Value) override { return PutValue(*this, Data.gammaM2, Value); }
    HRESULT get_Bolts(ISeRiBolts** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Plate(ISeRiPlate** Out) override { return SubObject(*this, Plate_, Out); }
    HRESULT CalculatePN90() override;
    HRESULT CalculateEC3() override;
    HRESULT get_ResultsEC3(ISeRiResultsQuorlinEC3** Out) override { return SubObject(*this, ResultsEC3_, Out); }
    HRESULT get_ResultsPN90(ISeRiResultsPN90** Out) override { return SubObject(*this, ResultsPN90_, Out); }
    HRESULT get_Welds(ISeRiWelds** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_TypeConnection(int32_t* Out) override { return GetEnum(*this, Data.TypeConnection, Out); }
    HRESULT put_TypeConnection(int32_t Value) override { return PutEnum(*this, Data.TypeConnection, Value); }
    HRESULT get_Loads(ISeRiLoads** Out) override { return SubObject(*this, Loads_, Out); }
    HRESULT get_Category(int32_t* Out) override { return GetEnum(*this, Data.Category, Out); }
    HRESULT put_Category(int32_t Value) override { return PutEnum(*this, Data.Category, Value); }
    HRESULT get_ElementFlangeUpper(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeUpper, Out); }
    HRESULT put_ElementFlangeUpper(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeUpper, Value); }
    HRESULT get_ElementFlangeLower(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeLower, Out); }
    HRESULT put_ElementFlangeLower(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeLower, Value); }
    HRESULT get_Factors(ISeRiDistributionFactors** Out) override { return SubObject(*this, Factors_, Out); }
    HRESULT get_StiffUp(ISeRiStiffener** Out) override { return SubObject(*this, StiffUp_, Out); }
    HRESULT get_StiffLow(ISeRiStiffener** Out) override { return SubObject(*this, StiffLow_, Out); }
    HRESULT get_BracketUp(ISeRiBracket** Out) override { return SubObject(*this, BracketUp_, Out); }
    HRESULT get_BracketLow(ISeRiBracket** Out) override { return SubObject(*this, BracketLow_, Out); }
    HRESULT get_StiffColWebBeamFlangeUpExist(VARIANT_BOOL* Out) override { return GetBool(*this, Data.StiffColWebBeamFlangeUpExist, Out); }
    HRESULT put_StiffColWebBeamFlangeUpExist(VARIANT_BOOL Value) override { return PutBool(*this, Data.StiffColWebBeamFlangeUpExist, Value); }
    HRESULT get_StiffColWebBeamFlangeLowExist(VARIANT_BOOL* Out) override { return GetBool(*this, Data.StiffColWebBeamFlangeLowExist, Out); }
    HRESULT put_StiffColWebBeamFlangeLowExist(VARIANT_BOOL Value) override { return PutBool(*this, Data.StiffColWebBeamFlangeLowExist, Value); }
    HRESULT get_StiffColWebBracketUpExist(VARIANT_BOOL* Out) override { return GetBool(*this, Data.StiffColWebBracketUpExist, Out); }
    HRESULT put_StiffColWebBracketUpExist(VARIANT_BOOL Value) override { return PutBool(*this, Data.StiffColWebBracketUpExist, Value); }
    HRESULT get_StiffColWebBracketLowExist(VARIANT_BOOL* Out) override { return GetBool(*this, Data.StiffColWebBracketLowExist, Out); }
    HRESULT put_StiffColWebBracketLowExist(VARIANT_BOOL Value) override { return PutBool(*this, Data.StiffColWebBracketLowExist, Value); }
    HRESULT get_ThickStiffColWebBeamFlangeUp(double* Out) override { return GetValue(*this, Data.ThickStiffColWebBeamFlangeUp, Out); }
    HRESULT put_ThickStiffColWebBeamFlangeUp(double Value) override { return PutValue(*this, Data.ThickStiffColWebBeamFlangeUp, Value); }
    HRESULT get_ThickStiffColWebBeamFlangeLow(double* Out) override { return GetValue(*this, Data.ThickStiffColWebBeamFlangeLow, Out); }
    HRESULT put_ThickStiffColWebBeamFlangeLow(double Value) override { return PutValue(*this, Data.ThickStiffColWebBeamFlangeLow, Value); }
    HRESULT get_ThickStiffColWebBracketUp(double* Out) override { return GetValue(*this, Data.ThickStiffColWebBracketUp, Out); }
    HRESULT put_ThickStiffColWebBracketUp(double Value) override { return PutValue(*this, Data.ThickStiffColWebBracketUp, Value); }
    HRESULT get_ThickStiffColWebBracketLow(double* Out) override { return GetValue(*this, Data.ThickStiffColWebBracketLow, Out); }
    HRESULT put_ThickStiffColWebBracketLow(double Value) override { return PutValue(*this, Data.ThickStiffColWebBracketLow, Value); }
    HRESULT get_ElementColumnWeb(int32_t* Out) override { return GetEnum(*this, Data.ElementColumnWeb, Out); }
    HRESULT put_ElementColumnWeb(int32_t Value) override { return PutEnum(*this, Data.ElementColumnWeb, Value); }
    HRESULT get_ColumnPosition(int32_t* Out) override { return GetEnum(*this, Data.ColumnPosition, Out); }
    HRESULT put_ColumnPosition(int32_t Value) override { return PutEnum(*this, Data.ColumnPosition, Value); }

    calc::QuorlinInput Data;

    SeRiColumn* ColumnImpl = nullptr;
    SeRiBeam* BeamImpl = nullptr;
    SeRiBolts* BoltsImpl = nullptr;
    SeRiPlate* PlateImpl = nullptr;
    SeRiResultsQuorlinEC3* ResultsEC3Impl = nullptr;
    SeRiResultsPN90* ResultsPN90Impl = nullptr;
    SeRiWelds* WeldsImpl = nullptr;
    SeRiLoads* LoadsImpl = nullptr;
    SeRiDistributionFactors* FactorsImpl = nullptr;
    SeRiStiffener* StiffUpImpl = nullptr;
    SeRiStiffener* StiffLowImpl = nullptr;
    SeRiBracket* BracketUpImpl = nullptr;
    SeRiBracket* BracketLowImpl = nullptr;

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
    HRESULT get_hc(double* Out) override { return GetValue(*this, Data.hc, Out); }
    HRESULT put_hc(double Value) override { return PutValue(*this, Data.hc, Value); }
    HRESULT get_bfc(double* Out) override { return GetValue(*this, Data.bfc, Out); }
    HRESULT put_bfc(double Value) override { return PutValue(*this, Data.bfc, Value); }
    HRESULT get_twc(double* Out) override { return GetValue(*this, Data.twc, Out); }
    HRESULT put_twc(double Value) override { return PutValue(*this, Data.twc, Value); }
    HRESULT get_tfc(double* Out) override { return GetValue(*this, Data.tfc, Out); }
    HRESULT put_tfc(double Value) override { return PutValue(*this, Data.tfc, Value); }
    HRESULT get_rc(double* Out) override { return GetValue(*this, Data.rc, Out); }
    HRESULT put_rc(double Value) override { return PutValue(*this, Data.rc, Value); }
    HRESULT get_fyc(double* Out) override { return GetValue(*this, Data.fyc, Out); }
    HRESULT put_fyc(double Value) override { return PutValue(*this, Data.fyc, Value); }
    HRESULT get_fuc(double* Out) override { return GetValue(*this, Data.fuc, Out); }
    HRESULT put_fuc(double Value) override { return PutValue(*this, Data.fuc, Value); }
    HRESULT get_fdc(double* Out) override { return GetValue(*this, Data.fdc, Out); }
    HRESULT put_fdc(double Value) override { return PutValue(*this, Data.fdc, Value); }
    HRESULT get_Rec(double* Out) override { return GetValue(*this, Data.Rec, Out); }
    HRESULT put_Rec(double Value) override { return PutValue(*this, Data.Rec, Value); }
    HRESULT get_Rmc(double* Out) override { return GetValue(*this, Data.Rmc, Out); }
    HRESULT put_Rmc(double Value) override { return PutValue(*this, Data.Rmc, Value); }
    HRESULT get_ProfileType(int32_t* Out) override { return GetEnum(*this, Data.ProfileType, Out); }
    HRESULT put_ProfileType(int32_t Value) override { return PutEnum(*this, Data.ProfileType, Value); }

    calc::ColumnInput Data;
};

class SeRiBeam final : public vcom::CoClass<SeRiBeam, ISeRiBeam>
{
public:
    HRESULT get_hb(double* Out) override { return GetValue(*this, Data.hb, Out); }
    HRESULT put_hb(double Value) override { return PutValue(*this, Data.hb, Value); }
    HRESULT get_bfb(double* Out) override { return GetValue(*this, Data.bfb, Out); }
    HRESULT put_bfb(double Value) override { return PutValue(*this, Data.bfb, Value); }
    HRESULT get_twb(double* Out) override { return GetValue(*this, Data.twb, Out); }
    HRESULT put_twb(double Value) override { return PutValue(*this, Data.twb, Value); }
    HRESULT get_tfb(double* Out) override { return GetValue(*this, Data.tfb, Out); }
    HRESULT put_tfb(double Value) override { return PutValue(*this, Data.tfb, Value); }
    HRESULT get_rb(double* Out) override { return GetValue(*this, Data.rb, Out); }
    HRESULT put_rb(double Value) override { return PutValue(*this, Data.rb, Value); }
    HRESULT get_fyb(double* Out) override { return GetValue(*this, Data.fyb, Out); }
    HRESULT put_fyb(double Value) override { return PutValue(*this, Data.fyb, Value); }
    HRESULT get_fub(double* Out) override { return GetValue(*this, Data.fub, Out); }
    HRESULT put_fub(double Value) override { return PutValue(*this, Data.fub, Value); }
    HRESULT get_fdb(double* Out) override { return GetValue(*this, Data.fdb, Out); }
    HRESULT put_fdb(double Value) override { return PutValue(*this, Data.fdb, Value); }
    HRESULT get_Reb(double* Out) override { return GetValue(*this, Data.Reb, Out); }
    HRESULT put_Reb(double Value) override { return PutValue(*this, Data.Reb, Value); }
    HRESULT get_Rmb(double* Out) override { return GetValue(*this, Data.Rmb, Out); }
    HRESULT put_Rmb(double Value) override { return PutValue(*this, Data.Rmb, Value); }
    HRESULT get_Angle(double* Out) override { return GetValue(*this, Data.Angle, Out); }
    HRESULT put_Angle(double Value) override { return PutValue(*this, Data.Angle, Value); }
    HRESULT get_ProfileType(int32_t* Out) override { return GetEnum(*this, Data.ProfileType, Out); }
    HRESULT put_ProfileType(int32_t Value) override { return PutEnum(*this, Data.ProfileType, Value); }
    HRESULT get_Ab(double* Out) override { return GetValue(*this, Data.Ab, Out); }
    HRESULT put_Ab(double Value) override { return PutValue(*this, Data.Ab, Value); }
    HRESULT get_Iyb(double* Out) override { return GetValue(*this, Data.Iyb, Out); }
    HRESULT put_Iyb(double Value) override { return PutValue(*this, Data.Iyb, Value); }

    calc::BeamInput Data;
};

class SeRiBolts final : public vcom::CoClass<SeRiBolts, ISeRiBolts>
{
public:
    HRESULT get_d(double* Out) override { return GetValue(*this, Data.d, Out); }
    HRESULT put_d(double Value) override { return PutValue(*this, Data.d, Value); }
    HRESULT get_d0(double* Out) override { return GetValue(*this, Data.d0, Out); }
    HRESULT put_d0(double Value) override { return PutValue(*this, Data.d0, Value); }
    HRESULT get_fub(double* Out) override { return GetValue(*this, Data.fub, Out); }
    HRESULT put_fub(double Value) override { return PutValue(*this, Data.fub, Value); }
    HRESULT get_fyb(double* Out) override { return GetValue(*this, Data.fyb, Out); }
    HRESULT put_fyb(double Value) override { return PutValue(*this, Data.fyb, Value); }
    HRESULT get_Rows(int32_t* Out) override { return GetValue(*this, Data.Rows, Out); }
    HRESULT put_Rows(int32_t Value) override { return PutValue(*this, Data.Rows, Value); }
    HRESULT get_Reb(double* Out) override { return GetValue(*this, Data.Reb, Out); }
    HRESULT put_Reb(double Value) override { return PutValue(*this, Data.Reb, Value); }
    HRESULT get_Rmb(double* Out) override { return GetValue(*this, Data.Rmb, Out); }
    HRESULT put_Rmb(double Value) override { return PutValue(*this, Data.Rmb, Value); }
    HRESULT AddSpacing(double Value) override;
    HRESULT Add2BoltsInRow() override;
    HRESULT Add4BoltsInRow() override;
    HRESULT ResetSpacingAndNumber() override;
    HRESULT get_AreaS(double* Out) override { return GetValue(*this, Data.AreaS, Out); }
    HRESULT get_ShearPart(int32_t* Out) override { return GetEnum(*this, Data.ShearPart, Out); }
    HRESULT put_ShearPart(int32_t Value) override { return PutEnum(*this, Data.ShearPart, Value); }
    HRESULT get_Grade(int32_t* Out) override { return GetEnum(*this, Data.Grade, Out); }
    HRESULT put_Grade(int32_t Value) override { return PutEnum(*this, Data.Grade, Value); }
    HRESULT get_mikro(double* Out) override { return GetValue(*this, Data.mikro, Out); }
    HRESULT put_mikro(double Value) override { return PutValue(*this, Data.mikro, Value); }
    HRESULT get_ks(double* Out) override { return GetValue(*this, Data.ks, Out); }
    HRESULT put_ks(double Value) override { return PutValue(*this, Data.ks, Value); }
    HRESULT put_AreaS(double Value) override { return PutValue(*this, Data.AreaS, Value); }
    HRESULT get_a1(double* Out) override { return GetValue(*this, Data.a1, Out); }
    HRESULT put_a1(double Value) override { return PutValue(*this, Data.a1, Value); }
    HRESULT get_e1(double* Out) override { return GetValue(*this, Data.e1, Out); }
    HRESULT put_e1(double Value) override { return PutValue(*this, Data.e1, Value); }
    HRESULT get_w1(double* Out) override { return GetValue(*this, Data.w1, Out); }
    HRESULT put_w1(double Value) override { return PutValue(*this, Data.w1, Value); }
    HRESULT get_w2(double* Out) override { return GetValue(*this, Data.w2, Out); }
    HRESULT put_w2(double Value) override { return PutValue(*this, Data.w2, Value); }

    calc::BoltsInput Data;
};

class SeRiPlate final : public vcom::CoClass<SeRiPlate, ISeRiPlate>
{
public:
    HRESULT get_hp(double* Out) override { return GetValue(*this, Data.hp, Out); }
    HRESULT put_hp(double Value) override { return PutValue(*this, Data.hp, Value); }
    HRESULT get_lp(double* Out) override { return GetValue(*this, Data.lp, Out); }
    HRESULT put_lp(double Value) override { return PutValue(*this, Data.lp, Value); }
    HRESULT get_tp(double* Out) override { return GetValue(*this, Data.tp, Out); }
    HRESULT put_tp(double Value) override { return PutValue(*this, Data.tp, Value); }
    HRESULT get_fyp(double* Out) override { return GetValue(*this, Data.fyp, Out); }
    HRESULT put_fyp(double Value) override { return PutValue(*this, Data.fyp, Value); }
    HRESULT get_fup(double* Out) override { return GetValue(*this, Data.fup, Out); }
    HRESULT put_fup(double Value) override { return PutValue(*this, Data.fup, Value); }
    HRESULT get_fdp(double* Out) override { return GetValue(*this, Data.fdp, Out); }
    HRESULT put_fdp(double Value) override { return PutValue(*this, Data.fdp, Value); }
    HRESULT get_Rep(double* Out) override { return GetValue(*this, Data.Rep, Out); }
    HRESULT put_Rep(double Value) override { return PutValue(*this, Data.Rep, Value); }
    HRESULT get_Rmp(double* Out) override { return GetValue(*this, Data.Rmp, Out); }
    HRESULT put_Rmp(double Value) override { return PutValue(*this, Data.Rmp, Value); }
    HRESULT get_ep1(double* Out) override { return GetValue(*this, Data.ep1, Out); }
    HRESULT put_ep1(double Value) override { return PutValue(*this, Data.ep1, Value); }
    HRESULT get_ep2(double* Out) override { return GetValue(*this, Data.ep2, Out); }
    HRESULT put_ep2(double Value) override { return PutValue(*this, Data.ep2, Value); }

    calc::PlateInput Data;
};

class SeRiResultsPN90 final : public vcom::CoClass<SeRiResultsPN90, ISeRiResultsPN90>
{
public:
    HRESULT Construct();
    HRESULT get_Bolts(ISeRiResultsBoltsPN90** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsPN90** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_Plate(ISeRiResultsPlatePN90** Out) override { return SubObject(*this, Plate_, Out); }
    HRESULT get_MaxRatio(double* Out) override { return GetValue(*this, calc::MaxRatio(Ratios), Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, FlangeUp_, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_WidthFlangeBracketUp(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, WidthFlangeBracketUp_, Out); }
    HRESULT get_WidthFlangeBracketLow(ISeRiResultsFlangeBeamPN90** Out) override { return SubObject(*this, WidthFlangeBracketLow_, Out); }
    HRESULT get_WebFlangeUp(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeUp_, Out); }
    HRESULT get_WebFlangeLow(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeLow_, Out); }
    HRESULT get_WebFlangeBracketUp(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeBracketUp_, Out); }
    HRESULT get_WebFlangeBracketLow(ISeRiResultsStabilityWebColumnPN90** Out) override { return SubObject(*this, WebFlangeBracketLow_, Out); }
    HRESULT get_Section(ISeRiResultsSection** Out) override { return SubObject(*this, Section_, Out); }

    // Owner-side operations.
    void Reset();
    void AddRatio(double Ratio) { Ratios.push_back(Ratio); }

    SeRiResultsBoltsPN90* BoltsImpl = nullptr;
    SeRiResultsWeldsPN90* WeldsImpl = nullptr;
    SeRiResultsPlatePN90* PlateImpl = nullptr;
    SeRiResultsFlangeBeamPN90* FlangeUpImpl = nullptr;
    SeRiResultsFlangeBeamPN90* FlangeLowImpl = nullptr;
    SeRiResultsFlangeBeamPN90* WidthFlangeBracketUpImpl = nullptr;
    SeRiResultsFlangeBeamPN90* WidthFlangeBracketLowImpl = nullptr;
    SeRiResultsStabilityWebColumnPN90* WebFlangeUpImpl = nullptr;
    SeRiResultsStabilityWebColumnPN90* WebFlangeLowImpl = nullptr;
    SeRiResultsStabilityWebColumnPN90* WebFlangeBracketUpImpl = nullptr;
    SeRiResultsStabilityWebColumnPN90* WebFlangeBracketLowImpl = nullptr;
    SeRiResultsSection* SectionImpl = nullptr;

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
    std::vector<double> Ratios;
};

class SeRiResultsEC3 final : public vcom::CoClass<SeRiResultsEC3, ISeRiResultsEC3>
{
public:
    HRESULT Construct();
    HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_MaxRatio(double* Out) override { return GetValue(*this, calc::MaxRatio(Ratios), Out); }
    HRESULT get_Avc(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_VwpRd(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_VwpaddRd(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeUp_, Out); }

    // Owner-side operations.
    void Reset();
    void AddRatio(double Ratio) { Ratios.push_back(Ratio); }

    SeRiResultsBoltsEC3* BoltsImpl = nullptr;
    SeRiResultsWeldsEC3* WeldsImpl = nullptr;
    SeRiResultsFlangeBeamEC3* FlangeLowImpl = nullptr;
    SeRiResultsFlangeBeamEC3* FlangeUpImpl = nullptr;

private:
    vcom::ComPtr<ISeRiResultsBoltsEC3> Bolts_;
    vcom::ComPtr<ISeRiResultsWeldsEC3> Welds_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeLow_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeUp_;
    std::vector<double> Ratios;
};

class SeRiResultsBoltsEC3 final : public vcom::CoClass<SeRiResultsBoltsEC3, ISeRiResultsBoltsEC3>
{
public:
    HRESULT get_FtRd(double* Out) override { return GetValue(*this, Data.FtRd, Out); }
    HRESULT get_FvRd(double* Out) override { return GetValue(*this, Data.FvRd, Out); }
    HRESULT get_BpRd(double* Out) override { return GetValue(*this, Data.BpRd, Out); }
    HRESULT get_k1Y1(double* Out) override { return GetValue(*this, Data.k1Y1, Out); }
    HRESULT get_k1Z1(double* Out) override { return GetValue(*this, Data.k1Z1, Out); }
    HRESULT get_k1Y2(double* Out) override { return GetValue(*this, Data.k1Y2, Out); }
    HRESULT get_k1Z2(double* Out) override { return GetValue(*this, Data.k1Z2, Out); }
    HRESULT get_alphaY1(double* Out) override { return GetValue(*this, Data.alphaY1, Out); }
    HRESULT get_alphaZ1(double* Out) override { return GetValue(*this, Data.alphaZ1, Out); }
    HRESULT get_alphaY2(double* Out) override { return GetValue(*this, Data.alphaY2, Out); }
    HRESULT get_alphaZ2(double* Out) override { return GetValue(*this, Data.alphaZ2, Out); }
    HRESULT get_FbRdY1(double* Out) override { return GetValue(*this, Data.FbRdY1, Out); }
    HRESULT get_FbRdZ1(double* Out) override { return GetValue(*this, Data.FbRdZ1, Out); }
    HRESULT get_FbRdY2(double* Out) override { return GetValue(*this, Data.FbRdY2, Out); }
    HRESULT get_FbRdZ2(double* Out) override { return GetValue(*this, Data.FbRdZ2, Out); }
    HRESULT get_e11(double* Out) override { return GetValue(*this, Data.e11, Out); }
    HRESULT get_e12(double* Out) override { return GetValue(*this, Data.e12, Out); }
    HRESULT get_e21(double* Out) override { return GetValue(*this, Data.e21, Out); }
    HRESULT get_e22(double* Out) override { return GetValue(*this, Data.e22, Out); }
    HRESULT get_e11p(double* Out) override { return GetValue(*this, Data.e11p, Out); }
    HRESULT get_e12p(double* Out) override { return GetValue(*this, Data.e12p, Out); }
    HRESULT get_e21p(double* Out) override { return GetValue(*this, Data.e21p, Out); }
    HRESULT get_e22p(double* Out) override { return GetValue(*this, Data.e22p, Out); }
    HRESULT Rows(int32_t Index, ISeRiResultsBoltsInRowEC3** Out) override { return ListObject(*this, Rows_, Index, Out); }
    HRESULT get_RowsCount(int32_t* Out) override { return GetValue(*this, static_cast<int32_t>(Rows_.size()), Out); }

    // Owner-side operations.
    void Reset();
    SeRiResultsBoltsInRowEC3* AppendRow();
    SeRiResultsBoltsInRowEC3* RowAt(size_t Position) const { return RowsImpl_.at(Position); }

    calc::ResultsBoltsEC3 Data;


private:
    std::vector<vcom::ComPtr<ISeRiResultsBoltsInRowEC3>> Rows_;
    std::vector<SeRiResultsBoltsInRowEC3*> RowsImpl_;
};

class SeRiResultsBoltsPN90 final : public vcom::CoClass<SeRiResultsBoltsPN90, ISeRiResultsBoltsPN90>
{
public:
    HRESULT get_SRt(double* Out) override { return GetValue(*this, Data.SRt, Out); }
    HRESULT get_SRv(double* Out) override { return GetValue(*this, Data.SRv, Out); }
    HRESULT get_SRb1Y(double* Out) override { return GetValue(*this, Data.SRb1Y, Out); }
    HRESULT get_SRb1Z(double* Out) override { return GetValue(*this, Data.SRb1Z, Out); }
    HRESULT get_SRb2Y(double* Out) override { return GetValue(*this, Data.SRb2Y, Out); }
    HRESULT get_SRb2Z(double* Out) override { return GetValue(*this, Data.SRb2Z, Out); }
    HRESULT get_SRr(double* Out) override { return GetValue(*this, Data.SRr, Out); }
    HRESULT get_Std(double* Out) override { return GetValue(*this, Data.Std, Out); }
    HRESULT get_Svd(double* Out) override { return GetValue(*this, Data.Svd, Out); }
    HRESULT get_h0(double* Out) override { return GetValue(*this, Data.h0, Out); }
    HRESULT get_MRjk(double* Out) override { return GetValue(*this, Data.MRjk, Out); }
    HRESULT get_MRjd(double* Out) override { return GetValue(*this, Data.MRjd, Out); }
    HRESULT get_NRjk(double* Out) override { return GetValue(*this, Data.NRjk, Out); }
    HRESULT get_NRjd(double* Out) override { return GetValue(*this, Data.NRjd, Out); }
    HRESULT get_omegat1(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_omegat2(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_omegat3(double* Out) override { return WriteNothing(*this, Out); }
    HRESULT get_SRb1(double* Out) override { return GetValue(*this, Data.SRb1, Out); }
    HRESULT get_SRb2(double* Out) override { return GetValue(*this, Data.SRb2, Out); }
    HRESULT get_alpha1(double* Out) override { return GetValue(*this, Data.alpha1, Out); }
    HRESULT get_alpha2(double* Out) override { return GetValue(*this, Data.alpha2, Out); }
    HRESULT get_a11(double* Out) override { return GetValue(*this, Data.a11, Out); }
    HRESULT get_a12(double* Out) override { return GetValue(*this, Data.a12, Out); }
    HRESULT get_a21(double* Out) override { return GetValue(*this, Data.a21, Out); }
    HRESULT get_a22(double* Out) override { return GetValue(*this, Data.a22, Out); }
    HRESULT get_a11p(double* Out) override { return GetValue(*this, Data.a11p, Out); }
    HRESULT get_a12p(double* Out) override { return GetValue(*this, Data.a12p, Out); }
    HRESULT get_a21p(double* Out) override { return GetValue(*this, Data.a21p, Out); }
    HRESULT get_a22p(double* Out) override { return GetValue(*this, Data.a22p, Out); }
    HRESULT Rows(int32_t Index, IResultsBoltsInRowPN90** Out) override { return ListObject(*this, Rows_, Index, Out); }
    HRESULT get_RowsCount(int32_t* Out) override { return GetValue(*this, static_cast<int32_t>(Rows_.size()), Out); }
    HRESULT get_ratMRjk(double* Out) override { return GetValue(*this, Data.ratMRjk, Out); }
    HRESULT get_ratMRjd(double* Out) override { return GetValue(*this, Data.ratMRjd, Out); }
    HRESULT get_ratNRjk(double* Out) override { return GetValue(*this, Data.ratNRjk, Out); }
    HRESULT get_ratNRjd(double* Out) override { return GetValue(*this, Data.ratNRjd, Out); }
    HRESULT get_Stk(double* Out) override { return GetValue(*this, Data.Stk, Out); }
    HRESULT get_Svk(double* Out) override { return GetValue(*this, Data.Svk, Out); }
    HRESULT get_SRs(double* Out) override { return GetValue(*this, Data.SRs, Out); }
    HRESULT get_StNk(double* Out) override { return GetValue(*this, Data.StNk, Out); }
    HRESULT get_StMk(double* Out) override { return GetValue(*this, Data.StMk, Out); }
    HRESULT get_StNd(double* Out) override { return GetValue(*this, Data.StNd, Out); }
    HRESULT get_StMd(double* Out) override { return GetValue(*this, Data.StMd, Out); }
    HRESULT get_ratStdSvd(double* Out) override { return GetValue(*this, Data.ratStdSvd, Out); }
    HRESULT get_ratStkSvk(double* Out) override { return GetValue(*this, Data.ratStkSvk, Out); }
    HRESULT get_ratStd(double* Out) override { return GetValue(*this, Data.ratStd, Out); }
    HRESULT get_ratStk(double* Out) override { return GetValue(*this, Data.ratStk, Out); }
    HRESULT get_ratSvd(double* Out) override { return GetValue(*this, Data.ratSvd, Out); }
    HRESULT get_ratSvk(double* Out) override { return GetValue(*this, Data.ratSvk, Out); }
    HRESULT get_ratNdMd(double* Out) override { return GetValue(*this, Data.ratNdMd, Out); }
    HRESULT get_ratNkMk(double* Out) override { return GetValue(*this, Data.ratNkMk, Out); }

    // Owner-side operations.
    void Reset();
    ResultsBoltsInRowPN90* AppendRow();
    ResultsBoltsInRowPN90* RowAt(size_t Position) const { return RowsImpl_.at(Position); }

    calc::ResultsBoltsPN90 Data;


private:
    std::vector<vcom::ComPtr<IResultsBoltsInRowPN90>> Rows_;
    std::vector<ResultsBoltsInRowPN90*> RowsImpl_;
};

class SeRiResultsWeldsEC3 final : public vcom::CoClass<SeRiResultsWeldsEC3, ISeRiResultsWeldsEC3>
{
public:
    HRESULT get_Aw(double* Out) override { return GetValue(*this, Data.Aw, Out); }
    HRESULT get_Aww(double* Out) override { return GetValue(*this, Data.Aww, Out); }
    HRESULT get_Awf(double* Out) override { return GetValue(*this, Data.Awf, Out); }
    HRESULT get_IwY(double* Out) override { return GetValue(*this, Data.IwY, Out); }
    HRESULT get_IwZ(double* Out) override { return GetValue(*this, Data.IwZ, Out); }
    HRESULT get_Betaw(double* Out) override { return GetValue(*this, Data.Betaw, Out); }
    HRESULT get_e0w(double* Out) override { return GetValue(*this, Data.e0w, Out); }
    HRESULT Points(int32_t Index, ISeRiResultsWeldsInPointEC3** Out) override { return ListObject(*this, Points_, Index, Out); }
    HRESULT get_PointsCount(int32_t* Out) override { return GetValue(*this, static_cast<int32_t>(Points_.size()), Out); }
    HRESULT get_AwfLow(double* Out) override { return GetValue(*this, Data.AwfLow, Out); }
    HRESULT get_AwfUp(double* Out) override { return GetValue(*this, Data.AwfUp, Out); }
    HRESULT get_Awfbu(double* Out) override { return GetValue(*this, Data.Awfbu, Out); }
    HRESULT get_Awfbl(double* Out) override { return GetValue(*this, Data.Awfbl, Out); }
    HRESULT get_Awwu(double* Out) override { return GetValue(*this, Data.Awwu, Out); }
    HRESULT get_Awwl(double* Out) override { return GetValue(*this, Data.Awwl, Out); }

    // Owner-side operations.
    void Reset();
    SeRiResultsWeldsInPointEC3* AppendPoint(SERI_WELDS_POINT_POSITION Position);
    SeRiResultsWeldsInPointEC3* PointAt(size_t Position) const { return PointsImpl_.at(Position); }

    calc::ResultsWeldsEC3 Data;


private:
    std::vector<vcom::ComPtr<ISeRiResultsWeldsInPointEC3>> Points_;
    std::vector<SeRiResultsWeldsInPointEC3*> PointsImpl_;
};

class SeRiResultsWeldsPN90 final : public vcom::CoClass<SeRiResultsWeldsPN90, ISeRiResultsWeldsPN90>
{
public:
    HRESULT get_Aw(double* Out) override { return GetValue(*this, Data.Aw, Out); }
    HRESULT get_Aww(double* Out) override { return GetValue(*this, Data.Aww, Out); }
    HRESULT get_Awfu(double* Out) override { return GetValue(*this, Data.Awfu, Out); }
    HRESULT get_Awfl(double* Out) override { return GetValue(*this, Data.Awfl, Out); }
    HRESULT get_Awfbu(double* Out) override { return GetValue(*this, Data.Awfbu, Out); }
    HRESULT get_Awfbl(double* Out) override { return GetValue(*this, Data.Awfbl, Out); }
    HRESULT get_Awwu(double* Out) override { return GetValue(*this, Data.Awwu, Out); }
    HRESULT get_Awwl(double* Out) override { return GetValue(*this, Data.Awwl, Out); }
    HRESULT get_IwY(double* Out) override { return GetValue(*this, Data.IwY, Out); }
    HRESULT get_IwZ(double* Out) override { return GetValue(*this, Data.IwZ, Out); }
    HRESULT get_alpha_I_(double* Out) override { return GetValue(*this, Data.alpha_I_, Out); }
    HRESULT get_alphaII(double* Out) override { return GetValue(*this, Data.alphaII, Out); }
    HRESULT get_kappa(double* Out) override { return GetValue(*this, Data.kappa, Out); }
    HRESULT Points(int32_t Index, ISeRiResultsWeldsInPointPN90** Out) override { return ListObject(*this, Points_, Index, Out); }
    HRESULT get_PointsCount(int32_t* Out) override { return GetValue(*this, static_cast<int32_t>(Points_.size()), Out); }
    HRESULT get_e0w(double* Out) override { return GetValue(*this, Data.e0w, Out); }

    // Owner-side operations.
    void Reset();
    SeRiResultsWeldsInPointPN90* AppendPoint(SERI_WELDS_POINT_POSITION Position);
    SeRiResultsWeldsInPointPN90* PointAt(size_t Position) const { return PointsImpl_.at(Position); }

    calc::ResultsWeldsPN90 Data;


private:
    std::vector<vcom::ComPtr<ISeRiResultsWeldsInPointPN90>> Points_;
    std::vector<SeRiResultsWeldsInPointPN90*> PointsImpl_;
};

class SeRiWelds final : public vcom::CoClass<SeRiWelds, ISeRiWelds>
{
public:
    HRESULT get_Aww(double* Out) override { return GetValue(*this, Data.Aww, Out); }
    HRESULT put_Aww(double Value) override { return PutValue(*this, Data.Aww, Value); }
    HRESULT get_Awf(double* Out) override { return GetValue(*this, Data.Awf, Out); }
    HRESULT put_Awf(double Value) override { return PutValue(*this, Data.Awf, Value); }
    HRESULT get_awsu(double* Out) override { return GetValue(*this, Data.awsu, Out); }
    HRESULT put_awsu(double Value) override { return PutValue(*this, Data.awsu, Value); }
    HRESULT get_awsl(double* Out) override { return GetValue(*this, Data.awsl, Out); }
    HRESULT put_awsl(double Value) override { return PutValue(*this, Data.awsl, Value); }
    HRESULT get_WeldsType(int32_t* Out) override { return GetEnum(*this, Data.WeldsType, Out); }
    HRESULT put_WeldsType(int32_t Value) override { return PutEnum(*this, Data.WeldsType, Value); }
    HRESULT get_awbfu(double* Out) override { return GetValue(*this, Data.awbfu, Out); }
    HRESULT put_awbfu(double Value) override { return PutValue(*this, Data.awbfu, Value); }
    HRESULT get_awbwu(double* Out) override { return GetValue(*this, Data.awbwu, Out); }
    HRESULT put_awbwu(double Value) override { return PutValue(*this, Data.awbwu, Value); }
    HRESULT get_awbfl(double* Out) override { return GetValue(*this, Data.awbfl, Out); }
    HRESULT put_awbfl(double Value) override { return PutValue(*this, Data.awbfl, Value); }
    HRESULT get_awbwl(double* Out) override { return GetValue(*this, Data.awbwl, Out); }
    HRESULT put_awbwl(double Value) override { return PutValue(*this, Data.awbwl, Value); }
    HRESULT get_Betaw(double* Out) override { return GetValue(*this, Data.Betaw, Out); }
    HRESULT put_Betaw(double Value) override { return PutValue(*this, Data.Betaw, Value); }

    calc::WeldsInput Data;
};

// A check point of a weld group: the same members in the same order under both codes.
template <class Impl, class Itf>
class WeldPointObject : public vcom::CoClass<Impl, Itf>
{
public:
    HRESULT get_Sigma_I_(double* Out) override { return GetValue(*this, Data.Sigma_I_, Out); }
    HRESULT get_TauII(double* Out) override { return GetValue(*this, Data.TauII, Out); }
    HRESULT get_Tau_I_(double* Out) override { return GetValue(*this, Data.Tau_I_, Out); }
    HRESULT get_SigmaM(double* Out) override { return GetValue(*this, Data.SigmaM, Out); }
    HRESULT get_SigmaN(double* Out) override { return GetValue(*this, Data.SigmaN, Out); }
    HRESULT get_Tau(double* Out) override { return GetValue(*this, Data.Tau, Out); }
    HRESULT get_Sigma(double* Out) override { return GetValue(*this, Data.Sigma, Out); }
    HRESULT get_SqrtSigma(double* Out) override { return GetValue(*this, Data.SqrtSigma, Out); }
    HRESULT get_WwY(double* Out) override { return GetValue(*this, Data.WwY, Out); }
    HRESULT get_WwZ(double* Out) override { return GetValue(*this, Data.WwZ, Out); }
    HRESULT get_ratSigma_I_(double* Out) override { return GetValue(*this, Data.ratSigma_I_, Out); }
    HRESULT get_ratTauII(double* Out) override { return GetValue(*this, Data.ratTauII, Out); }
    HRESULT get_ratSqrtSigma(double* Out) override { return GetValue(*this, Data.ratSqrtSigma, Out); }
    HRESULT get_ratSigma(double* Out) override { return GetValue(*this, Data.ratSigma, Out); }
    HRESULT get_ratTau(double* Out) override { return GetValue(*this, Data.ratTau, Out); }
    HRESULT get_z(double* Out) override { return GetValue(*this, Data.z, Out); }
    HRESULT get_Position(int32_t* Out) override { return GetEnum(*this, Data.Position, Out); }


    // Owner-side operations.
    void Reset() { Data = {}; }

    calc::WeldPoint Data;
};

class SeRiResultsWeldsInPointEC3 final : public WeldPointObject<SeRiResultsWeldsInPointEC3, ISeRiResultsWeldsInPointEC3>
{
};

class SeRiResultsWeldsInPointPN90 final : public WeldPointObject<SeRiResultsWeldsInPointPN90, ISeRiResultsWeldsInPointPN90>
{
};

class SeRiLoads final : public vcom::CoClass<SeRiLoads, ISeRiLoads>
{
public:
    HRESULT get_Nd(double* Out) override { return GetValue(*this, Data.Nd, Out); }
    HRESULT put_Nd(double Value) override { return PutValue(*this, Data.Nd, Value); }
    HRESULT get_Vd(double* Out) override { return GetValue(*this, Data.Vd, Out); }
    HRESULT put_Vd(double Value) override { return PutValue(*this, Data.Vd, Value); }
    HRESULT get_Md(double* Out) override { return GetValue(*this, Data.Md, Out); }
    HRESULT put_Md(double Value) override { return PutValue(*this, Data.Md, Value); }
    HRESULT get_Nk(double* Out) override { return GetValue(*this, Data.Nk, Out); }
    HRESULT put_Nk(double Value) override { return PutValue(*this, Data.Nk, Value); }
    HRESULT get_Vk(double* Out) override { return GetValue(*this, Data.Vk, Out); }
    HRESULT put_Vk(double Value) override { return PutValue(*this, Data.Vk, Value); }
    HRESULT get_Mk(double* Out) override { return GetValue(*this, Data.Mk, Out); }
    HRESULT put_Mk(double Value) override { return PutValue(*this, Data.Mk, Value); }
    HRESULT get_LoadsType(int32_t* Out) override { return GetEnum(*this, Data.LoadsType, Out); }
    HRESULT put_LoadsType(int32_t Value) override { return PutEnum(*this, Data.LoadsType, Value); }

    calc::LoadsInput Data;
};

class ResultsBoltsInRowPN90 final : public vcom::CoClass<ResultsBoltsInRowPN90, IResultsBoltsInRowPN90>
{
public:
    HRESULT get_z(double* Out) override { return GetValue(*this, Data.z, Out); }
    HRESULT get_zred(double* Out) override { return GetValue(*this, Data.zred, Out); }
    HRESULT get_omegatM(double* Out) override { return GetValue(*this, Data.omegatM, Out); }
    HRESULT get_omegarM(double* Out) override { return GetValue(*this, Data.omegarM, Out); }
    HRESULT get_omegatN(double* Out) override { return GetValue(*this, Data.omegatN, Out); }
    HRESULT get_omegarN(double* Out) override { return GetValue(*this, Data.omegarN, Out); }
    HRESULT get_m(int16_t* Out) override { return GetValue(*this, Data.m, Out); }
    HRESULT get_Position(int32_t* Out) override { return GetEnum(*this, Data.Position, Out); }

    // Owner-side operations.
    void Reset();

    calc::BoltRowPN90 Data;
};

class ResultsBoltsInRowEC3 final : public vcom::CoClass<ResultsBoltsInRowEC3, IResultsBoltsInRowEC3>
{
public:
    HRESULT get_z(double* Out) override { return GetValue(*this, Data.z, Out); }
    HRESULT get_Ftfc(double* Out) override { return GetValue(*this, Data.Ftfc, Out); }
    HRESULT get_Ftwc(double* Out) override { return GetValue(*this, Data.Ftwc, Out); }
    HRESULT get_Ftep(double* Out) override { return GetValue(*this, Data.Ftep, Out); }
    HRESULT get_Ftwb(double* Out) override { return GetValue(*this, Data.Ftwb, Out); }

    // Owner-side operations.
    void Reset();

    calc::BoltRowRecordEC3 Data;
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
    HRESULT get_Category(int32_t* Out) override { return GetEnum(*this, Data.Category, Out); }
    HRESULT put_Category(int32_t Value) override { return PutEnum(*this, Data.Category, Value); }
    HRESULT get_ElementFlangeUpperLeft(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeUpperLeft, Out); }
    HRESULT put_ElementFlangeUpperLeft(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeUpperLeft, Value); }
    HRESULT get_ElementFlangeLowerLeft(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeLowerLeft, Out); }
    HRESULT put_ElementFlangeLowerLeft(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeLowerLeft, Value); }
    HRESULT get_ElementFlangeUpperRight(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeUpperRight, Out); }
    HRESULT put_ElementFlangeUpperRight(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeUpperRight, Value); }
    HRESULT get_ElementFlangeLowerRight(int32_t* Out) override { return GetEnum(*this, Data.ElementFlangeLowerRight, Out); }
    HRESULT put_ElementFlangeLowerRight(int32_t Value) override { return PutEnum(*this, Data.ElementFlangeLowerRight, Value); }
    HRESULT get_TypeConnection(int32_t* Out) override { return GetEnum(*this, Data.TypeConnection, Out); }
    HRESULT put_TypeConnection(int32_t Value) override { return PutEnum(*this, Data.TypeConnection, Value); }
    HRESULT get_ResultsPN90(ISeRiBeamBeamResultsPN90** Out) override { return SubObject(*this, ResultsPN90_, Out); }
    HRESULT get_ResultsEC3(ISeRiResultsBeamBeamEC3** Out) override { return SubObject(*this, ResultsEC3_, Out); }
    HRESULT get_LoadsLeft(ISeRiLoads** Out) override { return SubObject(*this, LoadsLeft_, Out); }
    HRESULT get_LoadsRight(ISeRiLoads** Out) override { return SubObject(*this, LoadsRight_, Out); }
    HRESULT CalculatePN90() override;
    HRESULT CalculateEC3() override;
    HRESULT get_StiffUpLeft(ISeRiStiffener** Out) override { return SubObject(*this, StiffUpLeft_, Out); }
    HRESULT get_StiffUpRight(ISeRiStiffener** Out) override { return SubObject(*this, StiffUpRight_, Out); }
    HRESULT get_StiffLowLeft(ISeRiStiffener** Out) override { return SubObject(*this, StiffLowLeft_, Out); }
    HRESULT get_StiffLowRight(ISeRiStiffener** Out) override { return SubObject(*this, StiffLowRight_, Out); }
    HRESULT get_FactorsLeft(ISeRiDistributionFactors** Out) override { return SubObject(*this, FactorsLeft_, Out); }
    HRESULT get_FactorsRight(ISeRiDistributionFactors** Out) override { return SubObject(*this, FactorsRight_, Out); }
    HRESULT get_AutoCalcFactors(VARIANT_BOOL* Out) override;
    HRESULT put_AutoCalcFactors(VARIANT_BOOL Value) override;
    HRESULT get_BracketUpLeft(ISeRiBracket** Out) override { return SubObject(*this, BracketUpLeft_, Out); }
    HRESULT get_BracketUpRight(ISeRiBracket** Out) override { return SubObject(*this, BracketUpRight_, Out); }
    HRESULT get_BracketLowLeft(ISeRiBracket** Out) override { return SubObject(*this, BracketLowLeft_, Out); }
    HRESULT get_BracketLowRight(ISeRiBracket** Out) override { return SubObject(*this, BracketLowRight_, Out); }

    calc::BeamBeamInput Data;

    SeRiBeam* BeamLeftImpl = nullptr;
    SeRiBeam* BeamRightImpl = nullptr;
    SeRiPlate* PlateImpl = nullptr;
    SeRiBolts* BoltsImpl = nullptr;
    SeRiWelds* WeldsLeftImpl = nullptr;
    SeRiWelds* WeldsRightImpl = nullptr;
    SeRiBeamBeamResultsPN90* ResultsPN90Impl = nullptr;
    SeRiResultsBeamBeamEC3* ResultsEC3Impl = nullptr;
    SeRiLoads* LoadsLeftImpl = nullptr;
    SeRiLoads* LoadsRightImpl = nullptr;
    SeRiStiffener* StiffUpLeftImpl = nullptr;
    SeRiStiffener* StiffUpRightImpl = nullptr;
    SeRiStiffener* StiffLowLeftImpl = nullptr;
    SeRiStiffener* StiffLowRightImpl = nullptr;
    SeRiDistributionFactors* FactorsLeftImpl = nullptr;
    SeRiDistributionFactors* FactorsRightImpl = nullptr;
    SeRiBracket* BracketUpLeftImpl = nullptr;
    SeRiBracket* BracketUpRightImpl = nullptr;
    SeRiBracket* BracketLowLeftImpl = nullptr;
    SeRiBracket* BracketLowRightImpl = nullptr;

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
    HRESULT get_MaxRatio(double* Out) override { return GetValue(*this, calc::MaxRatio(Ratios), Out); }

    // Owner-side operations.
    void Reset();
    void AddRatio(double Ratio) { Ratios.push_back(Ratio); }

    SeRiResultsBoltsPN90* BoltsSideImpl[2] = {};
    SeRiResultsWeldsPN90* WeldsSideImpl[2] = {};
    SeRiResultsPlatePN90* PlateSideImpl[2] = {};

private:
    vcom::ComPtr<ISeRiResultsBoltsPN90> BoltsSide_[2];
    vcom::ComPtr<ISeRiResultsWeldsPN90> WeldsSide_[2];
    vcom::ComPtr<ISeRiResultsPlatePN90> PlateSide_[2];
    std::vector<double> Ratios;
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
    HRESULT get_FtfcRd(double* Out) override { return GetValue(*this, Data.FtfcRd, Out); }
    HRESULT get_FtwcRd(double* Out) override { return GetValue(*this, Data.FtwcRd, Out); }
    HRESULT get_FtepRd(double* Out) override { return GetValue(*this, Data.FtepRd, Out); }
    HRESULT get_FtwbRd(double* Out) override { return GetValue(*this, Data.FtwbRd, Out); }
    HRESULT get_FcwcRd(double* Out) override { return GetValue(*this, Data.FcwcRd, Out); }
    HRESULT get_FcfbRd(double* Out) override { return GetValue(*this, Data.FcfbRd, Out); }
    HRESULT get_FT1fcRd(double* Out) override { return GetValue(*this, Data.FT1fcRd, Out); }
    HRESULT get_FT2fcRd(double* Out) override { return GetValue(*this, Data.FT2fcRd, Out); }
    HRESULT get_FT3fcRd(double* Out) override { return GetValue(*this, Data.FT3fcRd, Out); }
    HRESULT get_FT1epRd(double* Out) override { return GetValue(*this, Data.FT1epRd, Out); }
    HRESULT get_FT2epRd(double* Out) override { return GetValue(*this, Data.FT2epRd, Out); }
    HRESULT get_FT3epRd(double* Out) override { return GetValue(*this, Data.FT3epRd, Out); }
    HRESULT get_FtRd(double* Out) override { return GetValue(*this, Data.FtRd, Out); }

    // Owner-side operations.
    void Reset();

    calc::BoltRowEC3 Data;
};

class SeRiResultsBoltsInRowPN90 final : public vcom::CoClass<SeRiResultsBoltsInRowPN90, ISeRiResultsBoltsInRowPN90>
{
public:
};

class SeRiResultsPlatePN90 final : public vcom::CoClass<SeRiResultsPlatePN90, ISeRiResultsPlatePN90>
{
public:
    HRESULT get_Beta(double* Out) override { return GetValue(*this, Data.Beta, Out); }
    HRESULT get_tmin1(double* Out) override { return GetValue(*this, Data.tmin1, Out); }
    HRESULT get_tmin2(double* Out) override { return GetValue(*this, Data.tmin2, Out); }
    HRESULT get_tmin(double* Out) override { return GetValue(*this, Data.tmin, Out); }
    HRESULT get_c(double* Out) override { return GetValue(*this, Data.c, Out); }
    HRESULT get_bs(double* Out) override { return GetValue(*this, Data.bs, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsPlatePN90 Data;
};

class SeRiDistributionFactors final : public vcom::CoClass<SeRiDistributionFactors, ISeRiDistributionFactors>
{
public:
    HRESULT get_omegat1M(double* Out) override { return GetValue(*this, Data.omegat1M, Out); }
    HRESULT put_omegat1M(double Value) override { return PutValue(*this, Data.omegat1M, Value); }
    HRESULT get_omegat2M(double* Out) override { return GetValue(*this, Data.omegat2M, Out); }
    HRESULT put_omegat2M(double Value) override { return PutValue(*this, Data.omegat2M, Value); }
    HRESULT get_omegat3M(double* Out) override { return GetValue(*this, Data.omegat3M, Out); }
    HRESULT put_omegat3M(double Value) override { return PutValue(*this, Data.omegat3M, Value); }
    HRESULT get_omegat4M(double* Out) override { return GetValue(*this, Data.omegat4M, Out); }
    HRESULT put_omegat4M(double Value) override { return PutValue(*this, Data.omegat4M, Value); }
    HRESULT get_omegar1M(double* Out) override { return GetValue(*this, Data.omegar1M, Out); }
    HRESULT put_omegar1M(double Value) override { return PutValue(*this, Data.omegar1M, Value); }
    HRESULT get_omegar2M(double* Out) override { return GetValue(*this, Data.omegar2M, Out); }
    HRESULT put_omegar2M(double Value) override { return PutValue(*this, Data.omegar2M, Value); }
    HRESULT get_omegar3M(double* Out) override { return GetValue(*this, Data.omegar3M, Out); }
    HRESULT put_omegar3M(double Value) override { return PutValue(*this, Data.omegar3M, Value); }
    HRESULT get_omegar4M(double* Out) override { return GetValue(*this, Data.omegar4M, Out); }
    HRESULT put_omegar4M(double Value) override { return PutValue(*this, Data.omegar4M, Value); }
    HRESULT get_omegatN_External(double* Out) override { return GetValue(*this, Data.omegatN_External, Out); }
    HRESULT put_omegatN_External(double Value) override { return PutValue(*this, Data.omegatN_External, Value); }
    HRESULT get_omegatN_Internal(double* Out) override { return GetValue(*this, Data.omegatN_Internal, Out); }
    HRESULT put_omegatN_Internal(double Value) override { return PutValue(*this, Data.omegatN_Internal, Value); }
    HRESULT get_omegatN_Central(double* Out) override { return GetValue(*this, Data.omegatN_Central, Out); }
    HRESULT put_omegatN_Central(double Value) override { return PutValue(*this, Data.omegatN_Central, Value); }
    HRESULT get_omegarN_External(double* Out) override { return GetValue(*this, Data.omegarN_External, Out); }
    HRESULT put_omegarN_External(double Value) override { return PutValue(*this, Data.omegarN_External, Value); }
    HRESULT get_omegarN_Internal(double* Out) override { return GetValue(*this, Data.omegarN_Internal, Out); }
    HRESULT put_omegarN_Internal(double Value) override { return PutValue(*this, Data.omegarN_Internal, Value); }
    HRESULT get_omegarN_Central(double* Out) override { return GetValue(*this, Data.omegarN_Central, Out); }
    HRESULT put_omegarN_Central(double Value) override { return PutValue(*this, Data.omegarN_Central, Value); }
    HRESULT get_CalcAutomatic(VARIANT_BOOL* Out) override { return GetBool(*this, Data.CalcAutomatic, Out); }
    HRESULT put_CalcAutomatic(VARIANT_BOOL Value) override { return PutBool(*this, Data.CalcAutomatic, Value); }

    calc::FactorsInput Data;
};

class SeRiStiffener final : public vcom::CoClass<SeRiStiffener, ISeRiStiffener>
{
public:
    HRESULT get_ls(double* Out) override { return GetValue(*this, Data.ls, Out); }
    HRESULT put_ls(double Value) override { return PutValue(*this, Data.ls, Value); }
    HRESULT get_hs(double* Out) override { return GetValue(*this, Data.hs, Out); }
    HRESULT put_hs(double Value) override { return PutValue(*this, Data.hs, Value); }
    HRESULT get_ts(double* Out) override { return GetValue(*this, Data.ts, Out); }
    HRESULT put_ts(double Value) override { return PutValue(*this, Data.ts, Value); }
    HRESULT get_cs(double* Out) override { return GetValue(*this, Data.cs, Out); }
    HRESULT put_cs(double Value) override { return PutValue(*this, Data.cs, Value); }
    HRESULT get_fds(double* Out) override { return GetValue(*this, Data.fds, Out); }
    HRESULT put_fds(double Value) override { return PutValue(*this, Data.fds, Value); }
    HRESULT get_Res(double* Out) override { return GetValue(*this, Data.Res, Out); }
    HRESULT put_Res(double Value) override { return PutValue(*this, Data.Res, Value); }
    HRESULT get_Rms(double* Out) override { return GetValue(*this, Data.Rms, Out); }
    HRESULT put_Rms(double Value) override { return PutValue(*this, Data.Rms, Value); }
    HRESULT get_fys(double* Out) override { return GetValue(*this, Data.fys, Out); }
    HRESULT put_fys(double Value) override { return PutValue(*this, Data.fys, Value); }
    HRESULT get_fus(double* Out) override { return GetValue(*this, Data.fus, Out); }
    HRESULT put_fus(double Value) override { return PutValue(*this, Data.fus, Value); }

    calc::StiffenerInput Data;
};

class SeRiResultsFlangeBeamPN90 final : public vcom::CoClass<SeRiResultsFlangeBeamPN90, ISeRiResultsFlangeBeamPN90>
{
public:
    HRESULT get_Sigma(double* Out) override { return GetValue(*this, Data.Sigma, Out); }
    HRESULT get_be(double* Out) override { return GetValue(*this, Data.be, Out); }
    HRESULT get_bet(double* Out) override { return GetValue(*this, Data.bet, Out); }
    HRESULT get_bec(double* Out) override { return GetValue(*this, Data.bec, Out); }
    HRESULT get_zi(double* Out) override { return GetValue(*this, Data.zi, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsFlangeBeamPN90 Data;
};

class SeRiResultsStabilityWebColumnPN90 final : public vcom::CoClass<SeRiResultsStabilityWebColumnPN90, ISeRiResultsStabilityWebColumnPN90>
{
public:
    HRESULT get_c(double* Out) override { return GetValue(*this, Data.c, Out); }
    HRESULT get_c0(double* Out) override { return GetValue(*this, Data.c0, Out); }
    HRESULT get_nc(double* Out) override { return GetValue(*this, Data.nc, Out); }
    HRESULT get_PRw(double* Out) override { return GetValue(*this, Data.PRw, Out); }
    HRESULT get_PRf(double* Out) override { return GetValue(*this, Data.PRf, Out); }
    HRESULT get_ratPRw(double* Out) override { return GetValue(*this, Data.ratPRw, Out); }
    HRESULT get_ratPRf(double* Out) override { return GetValue(*this, Data.ratPRf, Out); }
    HRESULT get_Sigmac(double* Out) override { return GetValue(*this, Data.Sigmac, Out); }
    HRESULT get_Pf(double* Out) override { return GetValue(*this, Data.Pf, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsWebColumnPN90 Data;
};

class SeRiResultsFlangeBeamEC3 final : public vcom::CoClass<SeRiResultsFlangeBeamEC3, ISeRiResultsFlangeBeamEC3>
{
public:
    HRESULT get_k(double* Out) override { return GetValue(*this, Data.k, Out); }
    HRESULT get_beff(double* Out) override { return GetValue(*this, Data.beff, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsFlangeBeamEC3 Data;
};

class SeRiResultsShearPanelColumnEC3 final : public vcom::CoClass<SeRiResultsShearPanelColumnEC3, ISeRiResultsShearPanelColumnEC3>
{
public:
    HRESULT get_Avc(double* Out) override { return GetValue(*this, Data.Avc, Out); }
    HRESULT get_MplfcRd(double* Out) override { return GetValue(*this, Data.MplfcRd, Out); }
    HRESULT get_MplstRd(double* Out) override { return GetValue(*this, Data.MplstRd, Out); }
    HRESULT get_ds(double* Out) override { return GetValue(*this, Data.ds, Out); }
    HRESULT get_VwpaddRd(double* Out) override { return GetValue(*this, Data.VwpaddRd, Out); }
    HRESULT get_VwpRds(double* Out) override { return GetValue(*this, Data.VwpRds, Out); }
    HRESULT get_VwpRd(double* Out) override { return GetValue(*this, Data.VwpRd, Out); }
    HRESULT get_ratioVwpRd(double* Out) override { return GetValue(*this, Data.ratioVwpRd, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsShearPanelEC3 Data;
};

class SeRiResultsQuorlinEC3 final : public vcom::CoClass<SeRiResultsQuorlinEC3, ISeRiResultsQuorlinEC3>
{
public:
    HRESULT Construct();
    HRESULT get_ShearPanelColumn(ISeRiResultsShearPanelColumnEC3** Out) override { return SubObject(*this, ShearPanelColumn_, Out); }
    HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) override { return SubObject(*this, Welds_, Out); }
    HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeLow_, Out); }
    HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) override { return SubObject(*this, FlangeUp_, Out); }
    HRESULT get_MaxRatio(double* Out) override { return GetValue(*this, calc::MaxRatio(Ratios), Out); }
    HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) override { return SubObject(*this, Bolts_, Out); }
    HRESULT get_Components(ISeRiResultsComponentsEC3** Out) override { return SubObject(*this, Components_, Out); }

    // Owner-side operations.
    void Reset();
    void AddRatio(double Ratio) { Ratios.push_back(Ratio); }

    SeRiResultsShearPanelColumnEC3* ShearPanelColumnImpl = nullptr;
    SeRiResultsWeldsEC3* WeldsImpl = nullptr;
    SeRiResultsFlangeBeamEC3* FlangeLowImpl = nullptr;
    SeRiResultsFlangeBeamEC3* FlangeUpImpl = nullptr;
    SeRiResultsBoltsEC3* BoltsImpl = nullptr;
    SeRiResultsComponentsEC3* ComponentsImpl = nullptr;

private:
    vcom::ComPtr<ISeRiResultsShearPanelColumnEC3> ShearPanelColumn_;
    vcom::ComPtr<ISeRiResultsWeldsEC3> Welds_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeLow_;
    vcom::ComPtr<ISeRiResultsFlangeBeamEC3> FlangeUp_;
    vcom::ComPtr<ISeRiResultsBoltsEC3> Bolts_;
    vcom::ComPtr<ISeRiResultsComponentsEC3> Components_;
    std::vector<double> Ratios;
};

class SeRiResultsComponentsEC3 final : public vcom::CoClass<SeRiResultsComponentsEC3, ISeRiResultsComponentsEC3>
{
public:
    HRESULT get_Complete(VARIANT_BOOL* Out) override { return GetBool(*this, Data.Complete, Out); }
    HRESULT get_Missing(int32_t* Out) override { return GetValue(*this, Data.Missing, Out); }
    HRESULT get_beta(double* Out) override { return GetValue(*this, Data.beta, Out); }
    HRESULT get_z(double* Out) override { return GetValue(*this, Data.z, Out); }
    HRESULT get_VwpEd(double* Out) override { return GetValue(*this, Data.VwpEd, Out); }
    HRESULT get_omega(double* Out) override { return GetValue(*this, Data.omega, Out); }
    HRESULT get_dwc(double* Out) override { return GetValue(*this, Data.dwc, Out); }
    HRESULT get_kwc(double* Out) override { return GetValue(*this, Data.kwc, Out); }
    HRESULT get_beffcwc(double* Out) override { return GetValue(*this, Data.beffcwc, Out); }
    HRESULT get_rho(double* Out) override { return GetValue(*this, Data.rho, Out); }
    HRESULT get_lambdap(double* Out) override { return GetValue(*this, Data.lambdap, Out); }
    HRESULT get_FcwcRd(double* Out) override { return GetValue(*this, Data.FcwcRd, Out); }
    HRESULT get_beffctwc(double* Out) override { return GetValue(*this, Data.beffctwc, Out); }
    HRESULT get_omegat(double* Out) override { return GetValue(*this, Data.omegat, Out); }
    HRESULT get_FtwcRd(double* Out) override { return GetValue(*this, Data.FtwcRd, Out); }
    HRESULT get_kfc(double* Out) override { return GetValue(*this, Data.kfc, Out); }
    HRESULT get_beffbfc(double* Out) override { return GetValue(*this, Data.beffbfc, Out); }
    HRESULT get_FfcRd(double* Out) override { return GetValue(*this, Data.FfcRd, Out); }
    HRESULT get_BeamClass(int32_t* Out) override { return GetValue(*this, Data.BeamClass, Out); }
    HRESULT get_Wb(double* Out) override { return GetValue(*this, Data.Wb, Out); }
    HRESULT get_McRd(double* Out) override { return GetValue(*this, Data.McRd, Out); }
    HRESULT get_FcfbRd(double* Out) override { return GetValue(*this, Data.FcfbRd, Out); }
    HRESULT get_NplRd(double* Out) override { return GetValue(*this, Data.NplRd, Out); }
    HRESULT get_MjRd(double* Out) override { return GetValue(*this, Data.MjRd, Out); }
    HRESULT get_ratioMjRd(double* Out) override { return GetValue(*this, Data.ratioMjRd, Out); }
    HRESULT get_k1(double* Out) override { return GetValue(*this, Data.k1, Out); }
    HRESULT get_k2(double* Out) override { return GetValue(*this, Data.k2, Out); }
    HRESULT get_k3(double* Out) override { return GetValue(*this, Data.k3, Out); }
    HRESULT get_SjIni(double* Out) override { return GetValue(*this, Data.SjIni, Out); }
    HRESULT get_Sj(double* Out) override { return GetValue(*this, Data.Sj, Out); }
    HRESULT get_ratioBoltShear(double* Out) override { return GetValue(*this, Data.ratioBoltShear, Out); }

    // Owner-side operations.
    void Reset() { Data = {}; }

    calc::ResultsComponentsEC3 Data;
};

class SeRiResultsBeamBeamEC3 final : public vcom::CoClass<SeRiResultsBeamBeamEC3, ISeRiResultsBeamBeamEC3>
{
public:
    HRESULT Construct();
    HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsEC3** Out) override { return SideObject(*this, WeldsSide_, Index, Out); }
    HRESULT get_MaxRatio(double* Out) override { return GetValue(*this, calc::MaxRatio(Ratios), Out); }

    // Owner-side operations.
    void Reset();
    void AddRatio(double Ratio) { Ratios.push_back(Ratio); }

    SeRiResultsWeldsEC3* WeldsSideImpl[2] = {};

private:
    vcom::ComPtr<ISeRiResultsWeldsEC3> WeldsSide_[2];
    std::vector<double> Ratios;
};

class SeRiQuorlinLoads final : public vcom::CoClass<SeRiQuorlinLoads, ISeRiQuorlinLoads>
{
public:
    HRESULT get_Nb1d(double* Out) override { return GetValue(*this, Data.Nb1d, Out); }
    HRESULT put_Nb1d(double Value) override { return PutValue(*this, Data.Nb1d, Value); }
    HRESULT get_Vb1d(double* Out) override { return GetValue(*this, Data.Vb1d, Out); }
    HRESULT put_Vb1d(double Value) override { return PutValue(*this, Data.Vb1d, Value); }
    HRESULT get_Mb1d(double* Out) override { return GetValue(*this, Data.Mb1d, Out); }
    HRESULT put_Mb1d(double Value) override { return PutValue(*this, Data.Mb1d, Value); }
    HRESULT get_Nb1k(double* Out) override { return GetValue(*this, Data.Nb1k, Out); }
    HRESULT put_Nb1k(double Value) override { return PutValue(*this, Data.Nb1k, Value); }
    HRESULT get_Vb1k(double* Out) override { return GetValue(*this, Data.Vb1k, Out); }
    HRESULT put_Vb1k(double Value) override { return PutValue(*this, Data.Vb1k, Value); }
    HRESULT get_Mb1k(double* Out) override { return GetValue(*this, Data.Mb1k, Out); }
    HRESULT put_Mb1k(double Value) override { return PutValue(*this, Data.Mb1k, Value); }
    HRESULT get_Nb2d(double* Out) override { return GetValue(*this, Data.Nb2d, Out); }
    HRESULT put_Nb2d(double Value) override { return PutValue(*this, Data.Nb2d, Value); }
    HRESULT get_Vb2d(double* Out) override { return GetValue(*this, Data.Vb2d, Out); }
    HRESULT put_Vb2d(double Value) override { return PutValue(*this, Data.Vb2d, Value); }
    HRESULT get_Mb2d(double* Out) override { return GetValue(*this, Data.Mb2d, Out); }
    HRESULT put_Mb2d(double Value) override { return PutValue(*this, Data.Mb2d, Value); }
    HRESULT get_Nb2k(double* Out) override { return GetValue(*this, Data.Nb2k, Out); }
    HRESULT put_Nb2k(double Value) override { return PutValue(*this, Data.Nb2k, Value); }
    HRESULT get_Vb2k(double* Out) override { return GetValue(*this, Data.Vb2k, Out); }
    HRESULT put_Vb2k(double Value) override { return PutValue(*this, Data.Vb2k, Value); }
    HRESULT get_Mb2k(double* Out) override { return GetValue(*this, Data.Mb2k, Out); }
    HRESULT put_Mb2k(double Value) override { return PutValue(*this, Data.Mb2k, Value); }
    HRESULT get_Nc1d(double* Out) override { return GetValue(*this, Data.Nc1d, Out); }
    HRESULT put_Nc1d(double Value) override { return PutValue(*this, Data.Nc1d, Value); }
    HRESULT get_Vc1d(double* Out) override { return GetValue(*this, Data.Vc1d, Out); }
    HRESULT put_Vc1d(double Value) override { return PutValue(*this, Data.Vc1d, Value); }
    HRESULT get_Mc1d(double* Out) override { return GetValue(*this, Data.Mc1d, Out); }
    HRESULT put_Mc1d(double Value) override { return PutValue(*this, Data.Mc1d, Value); }
    HRESULT get_Nc1k(double* Out) override { return GetValue(*this, Data.Nc1k, Out); }
    HRESULT put_Nc1k(double Value) override { return PutValue(*this, Data.Nc1k, Value); }
    HRESULT get_Vc1k(double* Out) override { return GetValue(*this, Data.Vc1k, Out); }
    HRESULT put_Vc1k(double Value) override { return PutValue(*this, Data.Vc1k, Value); }
    HRESULT get_Mc1k(double* Out) override { return GetValue(*this, Data.Mc1k, Out); }
    HRESULT put_Mc1k(double Value) override { return PutValue(*this, Data.Mc1k, Value); }
    HRESULT get_Nc2d(double* Out) override { return GetValue(*this, Data.Nc2d, Out); }
    HRESULT put_Nc2d(double Value) override { return PutValue(*this, Data.Nc2d, Value); }
    HRESULT get_Vc2d(double* Out) override { return GetValue(*this, Data.Vc2d, Out); }
    HRESULT put_Vc2d(double Value) override { return PutValue(*this, Data.Vc2d, Value); }
    HRESULT get_Mc2d(double* Out) override { return GetValue(*this, Data.Mc2d, Out); }
    HRESULT put_Mc2d(double Value) override { return PutValue(*this, Data.Mc2d, Value); }
    HRESULT get_Nc2k(double* Out) override { return GetValue(*this, Data.Nc2k, Out); }
    HRESULT put_Nc2k(double Value) override { return PutValue(*this, Data.Nc2k, Value); }
    HRESULT get_Vc2k(double* Out) override { return GetValue(*this, Data.Vc2k, Out); }
    HRESULT put_Vc2k(double Value) override { return PutValue(*this, Data.Vc2k, Value); }
    HRESULT get_Mc2k(double* Out) override { return GetValue(*this, Data.Mc2k, Out); }
    HRESULT put_Mc2k(double Value) override { return PutValue(*this, Data.Mc2k, Value); }

    calc::QuorlinLoadsInput Data;
};

class SeRiBracket final : public vcom::CoClass<SeRiBracket, ISeRiBracket>
{
public:
    HRESULT get_lb(double* Out) override { return GetValue(*this, Data.lb, Out); }
    HRESULT put_lb(double Value) override { return PutValue(*this, Data.lb, Value); }
    HRESULT get_hb(double* Out) override { return GetValue(*this, Data.hb, Out); }
    HRESULT put_hb(double Value) override { return PutValue(*this, Data.hb, Value); }
    HRESULT get_twb(double* Out) override { return GetValue(*this, Data.twb, Out); }
    HRESULT put_twb(double Value) override { return PutValue(*this, Data.twb, Value); }
    HRESULT get_bfb(double* Out) override { return GetValue(*this, Data.bfb, Out); }
    HRESULT put_bfb(double Value) override { return PutValue(*this, Data.bfb, Value); }
    HRESULT get_tfb(double* Out) override { return GetValue(*this, Data.tfb, Out); }
    HRESULT put_tfb(double Value) override { return PutValue(*this, Data.tfb, Value); }
    HRESULT get_rb(double* Out) override { return GetValue(*this, Data.rb, Out); }
    HRESULT put_rb(double Value) override { return PutValue(*this, Data.rb, Value); }
    HRESULT get_cb(double* Out) override { return GetValue(*this, Data.cb, Out); }
    HRESULT put_cb(double Value) override { return PutValue(*this, Data.cb, Value); }
    HRESULT get_fyb(double* Out) override { return GetValue(*this, Data.fyb, Out); }
    HRESULT put_fyb(double Value) override { return PutValue(*this, Data.fyb, Value); }
    HRESULT get_fub(double* Out) override { return GetValue(*this, Data.fub, Out); }
    HRESULT put_fub(double Value) override { return PutValue(*this, Data.fub, Value); }
    HRESULT get_fdb(double* Out) override { return GetValue(*this, Data.fdb, Out); }
    HRESULT put_fdb(double Value) override { return PutValue(*this, Data.fdb, Value); }
    HRESULT get_Rmb(double* Out) override { return GetValue(*this, Data.Rmb, Out); }
    HRESULT put_Rmb(double Value) override { return PutValue(*this, Data.Rmb, Value); }
    HRESULT get_Reb(double* Out) override { return GetValue(*this, Data.Reb, Out); }
    HRESULT put_Reb(double Value) override { return PutValue(*this, Data.Reb, Value); }
    HRESULT get_BracketType(int32_t* Out) override { return GetEnum(*this, Data.BracketType, Out); }
    HRESULT put_BracketType(int32_t Value) override { return PutEnum(*this, Data.BracketType, Value); }
    HRESULT get_ProfileType(int32_t* Out) override { return GetEnum(*this, Data.ProfileType, Out); }
    HRESULT put_ProfileType(int32_t Value) override { return PutEnum(*this, Data.ProfileType, Value); }

    calc::BracketInput Data;
};

class SeRiResultsSection final : public vcom::CoClass<SeRiResultsSection, ISeRiResultsSection>
{
public:
    HRESULT get_A(double* Out) override { return GetValue(*this, Data.A, Out); }
    HRESULT get_Iy(double* Out) override { return GetValue(*this, Data.Iy, Out); }
    HRESULT get_z0(double* Out) override { return GetValue(*this, Data.z0, Out); }

    // Owner-side operations.
    void Reset();

    calc::ResultsSection Data;
};

} // namespace usterna::impl

// The joint's inputs into its calculation server object and the server's calculations. Every
// call goes through vcom::Check with the member's name, so a refusal names what failed; every
// sub-object is held for one operation only. Nothing is sent while the joint's own validation
// finds a problem, so the server never sees a value outside its contract.
#include "Halvuno.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "BeamCalcEC3.h"

using namespace usterna;

namespace {

constexpr VARIANT_BOOL AutomationBool(bool Value) { return Value ? vcom::VARIANT_TRUE : vcom::VARIANT_FALSE; }

// The category of a rigid joint, D to F (3 to 5), as the server counts them from 0.
constexpr int32_t ServerCategory(uint8_t Category) { return static_cast<int32_t>(Category) - 3; }

// A thread in the shear plane reduces the shear area; the server counts the other way round.
constexpr int32_t ServerShearPart(uint8_t ShearPart) { return ShearPart == 0 ? PART_UNTHREADED : PART_THREADED; }

int32_t ServerProfileType(const TProfile& P) { return P.IsRolled() ? PROFILE_ROLLED : PROFILE_WELDED; }

template <class I, class Owner, class Getter>
vcom::ComPtr<I> SubObject(Owner& O, Getter Get, const char* Name)
{
    vcom::ComPtr<I> Sub;
    vcom::Check((O.*Get)(Sub.Put()), Name);
    return Sub;
}

void SendStiffener(ISeRiStiffener& S, const TStiffFlangeBeam& P, const char* Name)
{
    const std::string N(Name);
    vcom::Check(S.put_ls(P.Length), N + ".ls");
    vcom::Check(S.put_hs(P.Height), N + ".hs");
    vcom::Check(S.put_ts(P.Thickness), N + ".ts");
    vcom::Check(S.put_cs(P.c), N + ".cs");
}

void SendBracket(ISeRiBracket& B, const TBracket& P, const char* Name)
{
    const std::string N(Name);
    vcom::Check(B.put_lb(P.Length), N + ".lb");
    vcom::Check(B.put_hb(P.Height), N + ".hb");
    vcom::Check(B.put_twb(P.Thickness), N + ".twb");
    vcom::Check(B.put_bfb(P.bf), N + ".bfb");
    vcom::Check(B.put_tfb(P.tf), N + ".tfb");
    vcom::Check(B.put_rb(P.Section->RootRadius), N + ".rb");
    vcom::Check(B.put_cb(P.c), N + ".cb");
    if (P.BracketType == 0) {
        vcom::Check(B.put_BracketType(BRACKET_CUT_PROFILE), N + ".BracketType");
        vcom::Check(B.put_ProfileType(ServerProfileType(*P.Section)), N + ".ProfileType");
    } else {
        // A welded bracket has no section: its profile type stays what the server holds.
        vcom::Check(B.put_BracketType(BRACKET_WELD_PLATES), N + ".BracketType");
    }
}

const TSteelMaterialPN90& SteelPN90(const std::unique_ptr<TSteelMaterial>& M)
{
    return static_cast<const TSteelMaterialPN90&>(*M);
}

const TSteelMaterialEC3& SteelEC3(const std::unique_ptr<TSteelMaterial>& M)
{
    return static_cast<const TSteelMaterialEC3&>(*M);
}

// GetRe derives the yield point and may store it; the transfer reads it as the report does.
double YieldPoint(const std::unique_ptr<TSteelMaterial>& M) { return static_cast<TSteelMaterialPN90&>(*M).GetRe(); }

} // namespace

SERI_BOLT_GRADE ServerBoltGrade(const TBolt& Bolt)
{
    if (Bolt.ClassIndex >= BoltClassCount)
        return GRADE_USER;
    static constexpr std::pair<std::string_view, SERI_BOLT_GRADE> Grades[] = {
        {"3.6", GRADE_3_6}, {"4.6", GRADE_4_6}, {"5.6", GRADE_5_6}, {"5.8", GRADE_5_8},   {"6.6", GRADE_6_6},
        {"6.8", GRADE_6_8}, {"8.8", GRADE_8_8}, {"10.9", GRADE_10_9}, {"12.9", GRADE_12_9}};
    const std::string_view Name = BoltClasses[Bolt.ClassIndex].Name;
    for (const auto& [ClassName, Grade] : Grades)
        if (Name == ClassName)
            return Grade;
    return GRADE_USER;
}

// ---- the transfer common to both codes ----------------------------------------------------------

void THalvuno::UpdateGeometry()
{
    if (std::vector<TCalculationInputProblem> Problems = CalculationInputProblems(); !Problems.empty())
        throw TCalculationInputError(std::move(Problems));
    UpdatePlateHeight();
    ISeRiQuorlin& S = *Server.Get();
    vcom::Check(S.put_Category(ServerCategory(Category)), "ISeRiQuorlin.Category");
    vcom::Check(S.put_ElementFlangeUpper(ElementFlangeUpper), "ISeRiQuorlin.ElementFlangeUpper");
    vcom::Check(S.put_ElementFlangeLower(ElementFlangeLower), "ISeRiQuorlin.ElementFlangeLower");
    {
        auto C = SubObject<ISeRiColumn>(S, &ISeRiQuorlin::get_Column, "ISeRiQuorlin.Column");
        vcom::Check(C->put_hc(Column->Height), "Column.hc");
        vcom::Check(C->put_bfc(Column->FlangeWidth), "Column.bfc");
        vcom::Check(C->put_tfc(Column->FlangeThickness), "Column.tfc");
        vcom::Check(C->put_twc(Column->WebThickness), "Column.twc");
        vcom::Check(C->put_rc(Column->RootRadius), "Column.rc");
        vcom::Check(C->put_ProfileType(ServerProfileType(*Column)), "Column.ProfileType");
    }
    {
        auto B = SubObject<ISeRiBeam>(S, &ISeRiQuorlin::get_Beam, "ISeRiQuorlin.Beam");
        vcom::Check(B->put_hb(Beam->Height), "Beam.hb");
        vcom::Check(B->put_bfb(Beam->FlangeWidth), "Beam.bfb");
        vcom::Check(B->put_tfb(Beam->FlangeThickness), "Beam.tfb");
        vcom::Check(B->put_twb(Beam->WebThickness), "Beam.twb");
        vcom::Check(B->put_rb(Beam->RootRadius), "Beam.rb");
        vcom::Check(B->put_Angle(Angle), "Beam.Angle");
        vcom::Check(B->put_Ab(Beam->SectionArea()), "Beam.Ab");
        vcom::Check(B->put_Iyb(Beam->InertiaY()), "Beam.Iyb");
        vcom::Check(B->put_ProfileType(ServerProfileType(*Beam)), "Beam.ProfileType");
    }
    {
        auto P = SubObject<ISeRiPlate>(S, &ISeRiQuorlin::get_Plate, "ISeRiQuorlin.Plate");
        vcom::Check(P->put_hp(Plate->Height), "Plate.hp");
        vcom::Check(P->put_lp(Plate->Length), "Plate.lp");
        vcom::Check(P->put_tp(Plate->Thickness), "Plate.tp");
        vcom::Check(P->put_ep1(ep1), "Plate.ep1");
        vcom::Check(P->put_ep2(ep2), "Plate.ep2");
    }
    SendStiffener(*SubObject<ISeRiStiffener>(S, &ISeRiQuorlin::get_StiffUp, "ISeRiQuorlin.StiffUp").Get(), *StiffUp,
                  "StiffUp");
    SendStiffener(*SubObject<ISeRiStiffener>(S, &ISeRiQuorlin::get_StiffLow, "ISeRiQuorlin.StiffLow").Get(), *StiffLow,
                  "StiffLow");
    SendBracket(*SubObject<ISeRiBracket>(S, &ISeRiQuorlin::get_BracketUp, "ISeRiQuorlin.BracketUp").Get(), *BracketUp,
                "BracketUp");
    SendBracket(*SubObject<ISeRiBracket>(S, &ISeRiQuorlin::get_BracketLow, "ISeRiQuorlin.BracketLow").Get(), *BracketLow,
                "BracketLow");
    {
        auto B = SubObject<ISeRiBolts>(S, &ISeRiQuorlin::get_Bolts, "ISeRiQuorlin.Bolts");
        vcom::Check(B->ResetSpacingAndNumber(), "Bolts.ResetSpacingAndNumber");
        for (int32_t i = 0; i < Bolts->RowSpacings.Count(); ++i)
            vcom::Check(B->AddSpacing(Bolts->RowSpacings.GetItem(i)), "Bolts.AddSpacing");
        for (int32_t i = 0; i < Bolts->BoltsInRow.Count(); ++i) {
            if (Bolts->BoltsInRow.GetItem(i) == 4)
                vcom::Check(B->Add4BoltsInRow(), "Bolts.Add4BoltsInRow");
            else
                vcom::Check(B->Add2BoltsInRow(), "Bolts.Add2BoltsInRow");
        }
        TBolt& Bolt = *Bolts->Bolt;
        vcom::Check(B->put_d(Bolt.Diameter), "Bolts.d");
        vcom::Check(B->put_d0(Bolt.HoleDiameter()), "Bolts.d0");
        vcom::Check(B->put_Rows(Bolts->Rows), "Bolts.Rows");
        vcom::Check(B->put_AreaS(Bolt.StressArea()), "Bolts.AreaS");
        vcom::Check(B->put_ShearPart(ServerShearPart(Bolt.ShearPart)), "Bolts.ShearPart");
        vcom::Check(B->put_w1(Bolts->W1), "Bolts.w1");
        vcom::Check(B->put_w2(Bolts->W2), "Bolts.w2");
        vcom::Check(B->put_Grade(ServerBoltGrade(Bolt)), "Bolts.Grade");
    }
    {
        auto W = SubObject<ISeRiWelds>(S, &ISeRiQuorlin::get_Welds, "ISeRiQuorlin.Welds");
        vcom::Check(W->put_Aww(Welds->aw), "Welds.Aww");
        vcom::Check(W->put_Awf(Welds->af), "Welds.Awf");
        vcom::Check(W->put_awsu(Welds->awsu), "Welds.awsu");
        vcom::Check(W->put_awsl(Welds->awsl), "Welds.awsl");
        vcom::Check(W->put_awbfu(Welds->awbfu), "Welds.awbfu");
        vcom::Check(W->put_awbwu(Welds->awbwu), "Welds.awbwu");
        vcom::Check(W->put_awbfl(Welds->awbfl), "Welds.awbfl");
        vcom::Check(W->put_awbwl(Welds->awbwl), "Welds.awbwl");
        vcom::Check(W->put_WeldsType(Welds->WeldsType), "Welds.WeldsType");
    }
    vcom::Check(S.put_TypeConnection(TypeConnection), "ISeRiQuorlin.TypeConnection");
    vcom::Check(S.put_ElementColumnWeb(ElementColumnWeb), "ISeRiQuorlin.ElementColumnWeb");
    vcom::Check(S.put_ThickStiffColWebBeamFlangeUp(ThickStiffColWebBeamFlangeUp),
                "ISeRiQuorlin.ThickStiffColWebBeamFlangeUp");
    vcom::Check(S.put_ThickStiffColWebBeamFlangeLow(ThickStiffColWebBeamFlangeLow),
                "ISeRiQuorlin.ThickStiffColWebBeamFlangeLow");
    vcom::Check(S.put_StiffColWebBeamFlangeUpExist(AutomationBool(StiffColWebBeamFlangeUpExist)),
                "ISeRiQuorlin.StiffColWebBeamFlangeUpExist");
    vcom::Check(S.put_StiffColWebBeamFlangeLowExist(AutomationBool(StiffColWebBeamFlangeLowExist)),
                "ISeRiQuorlin.StiffColWebBeamFlangeLowExist");
    vcom::Check(S.put_ThickStiffColWebBracketUp(ThickStiffColWebBracketUp), "ISeRiQuorlin.ThickStiffColWebBracketUp");
    vcom::Check(S.put_ThickStiffColWebBracketLow(ThickStiffColWebBracketLow),
                "ISeRiQuorlin.ThickStiffColWebBracketLow");
    vcom::Check(S.put_StiffColWebBracketUpExist(AutomationBool(StiffColWebBracketUpExist)),
                "ISeRiQuorlin.StiffColWebBracketUpExist");
    vcom::Check(S.put_StiffColWebBracketLowExist(AutomationBool(StiffColWebBracketLowExist)),
                "ISeRiQuorlin.StiffColWebBracketLowExist");
    vcom::Check(S.put_ColumnPosition(ColumnPosition), "ISeRiQuorlin.ColumnPosition");
}

void THalvuno::SendLoads()
{
    if (std::vector<TCalculationInputProblem> Problems = CalculationInputProblems(); !Problems.empty())
        throw TCalculationInputError(std::move(Problems));
    auto L = SubObject<ISeRiLoads>(*Server.Get(), &ISeRiQuorlin::get_Loads, "ISeRiQuorlin.Loads");
    const THalvunoLoads& F = HalvunoLoads();
    vcom::Check(L->put_Nd(F.Nd), "Loads.Nd");
    vcom::Check(L->put_Vd(F.Vd), "Loads.Vd");
    vcom::Check(L->put_Md(F.Md), "Loads.Md");
    vcom::Check(L->put_Nk(F.Nk), "Loads.Nk");
    vcom::Check(L->put_Vk(F.Vk), "Loads.Vk");
    vcom::Check(L->put_Mk(F.Mk), "Loads.Mk");
}

// ---- PN-90/B-03200 -------------------------------------------------------------------------------

void THalvunoPN90::UpdateGeometry()
{
    THalvuno::UpdateGeometry();
    ISeRiQuorlin& S = *Server.Get();
    const auto& Bolt = static_cast<const TBoltPN90&>(*Bolts->Bolt);
    {
        auto L = SubObject<ISeRiLoads>(S, &ISeRiQuorlin::get_Loads, "ISeRiQuorlin.Loads");
        vcom::Check(L->put_LoadsType(Bolt.LoadType), "Loads.LoadsType");
    }
    {
        auto C = SubObject<ISeRiColumn>(S, &ISeRiQuorlin::get_Column, "ISeRiQuorlin.Column");
        vcom::Check(C->put_fdc(SteelPN90(Column->Material).Fd), "Column.fdc");
        vcom::Check(C->put_Rec(YieldPoint(Column->Material)), "Column.Rec");
        vcom::Check(C->put_Rmc(SteelPN90(Column->Material).Rm), "Column.Rmc");
    }
    {
        auto B = SubObject<ISeRiBeam>(S, &ISeRiQuorlin::get_Beam, "ISeRiQuorlin.Beam");
        vcom::Check(B->put_fdb(SteelPN90(Beam->Material).Fd), "Beam.fdb");
        vcom::Check(B->put_Reb(YieldPoint(Beam->Material)), "Beam.Reb");
        vcom::Check(B->put_Rmb(SteelPN90(Beam->Material).Rm), "Beam.Rmb");
    }
    {
        auto P = SubObject<ISeRiPlate>(S, &ISeRiQuorlin::get_Plate, "ISeRiQuorlin.Plate");
        vcom::Check(P->put_fdp(SteelPN90(Plate->Material).Fd), "Plate.fdp");
        vcom::Check(P->put_Rep(YieldPoint(Plate->Material)), "Plate.Rep");
        vcom::Check(P->put_Rmp(SteelPN90(Plate->Material).Rm), "Plate.Rmp");
    }
    for (const auto& [Get, Part, Name] :
         {std::tuple{&ISeRiQuorlin::get_StiffUp, StiffUp.get(), "StiffUp"},
          std::tuple{&ISeRiQuorlin::get_StiffLow, StiffLow.get(), "StiffLow"}}) {
        auto St = SubObject<ISeRiStiffener>(S, Get, Name);
        const std::string N(Name);
        vcom::Check(St->put_fds(SteelPN90(Part->Material).Fd), N + ".fds");
        vcom::Check(St->put_Res(YieldPoint(Part->Material)), N + ".Res");
        vcom::Check(St->put_Rms(SteelPN90(Part->Material).Rm), N + ".Rms");
    }
    for (const auto& [Get, Part, Name] :
         {std::tuple{&ISeRiQuorlin::get_BracketUp, BracketUp.get(), "BracketUp"},
          std::tuple{&ISeRiQuorlin::get_BracketLow, BracketLow.get(), "BracketLow"}}) {
        auto Br = SubObject<ISeRiBracket>(S, Get, Name);
        vcom::Check(Br->put_fdb(SteelPN90(Part->Material).Fd), std::string(Name) + ".fdb");
    }
    {
        auto B = SubObject<ISeRiBolts>(S, &ISeRiQuorlin::get_Bolts, "ISeRiQuorlin.Bolts");
        vcom::Check(B->put_a1(Bolts->A1), "Bolts.a1");
        vcom::Check(B->put_Reb(Bolt.Re), "Bolts.Reb");
        vcom::Check(B->put_Rmb(Bolt.Rm), "Bolts.Rmb");
    }
    {
        auto F = SubObject<ISeRiDistributionFactors>(S, &ISeRiQuorlin::get_Factors, "ISeRiQuorlin.Factors");
        const TCoeffsLoadPN90& K = *Factors;
        vcom::Check(F->put_CalcAutomatic(AutomationBool(CalcAutomatic)), "Factors.CalcAutomatic");
        vcom::Check(F->put_omegat1M(K.omegat1M), "Factors.omegat1M");
        vcom::Check(F->put_omegat2M(K.omegat2M), "Factors.omegat2M");
        vcom::Check(F->put_omegat3M(K.omegat3M), "Factors.omegat3M");
        vcom::Check(F->put_omegat4M(K.omegat4M), "Factors.omegat4M");
        vcom::Check(F->put_omegar1M(K.omegar1M), "Factors.omegar1M");
        vcom::Check(F->put_omegar2M(K.omegar2M), "Factors.omegar2M");
        vcom::Check(F->put_omegar3M(K.omegar3M), "Factors.omegar3M");
        vcom::Check(F->put_omegar4M(K.omegar4M), "Factors.omegar4M");
        vcom::Check(F->put_omegatN_External(K.omegatN_External), "Factors.omegatN_External");
        vcom::Check(F->put_omegatN_Internal(K.omegatN_Internal), "Factors.omegatN_Internal");
        vcom::Check(F->put_omegatN_Central(K.omegatN_Central), "Factors.omegatN_Central");
        vcom::Check(F->put_omegarN_External(K.omegarN_External), "Factors.omegarN_External");
        vcom::Check(F->put_omegarN_Internal(K.omegarN_Internal), "Factors.omegarN_Internal");
        vcom::Check(F->put_omegarN_Central(K.omegarN_Central), "Factors.omegarN_Central");
    }
}

void THalvunoPN90::Calculate()
{
    RunRefusingBadInput(CalculationInputProblems(), [this] { Results->Clear(); },
                        [this] {
                            Results->Clear();
                            vcom::Check(Server->CalculatePN90(), "ISeRiQuorlin.CalculatePN90");
                            auto R = SubObject<ISeRiResultsPN90>(*Server.Get(), &ISeRiQuorlin::get_ResultsPN90,
                                                                 "ISeRiQuorlin.ResultsPN90");
                            double Ratio = 0;
                            vcom::Check(R->get_MaxRatio(&Ratio), "ResultsPN90.MaxRatio");
                            Results->AddRatio(Ratio);
                        });
}

// ---- EN 1993-1-8 -------------------------------------------------------------------------------

void THalvunoEC3::UpdateGeometry()
{
    THalvuno::UpdateGeometry();
    ISeRiQuorlin& S = *Server.Get();
    vcom::Check(S.put_gammaM0(gammaM0), "ISeRiQuorlin.gammaM0");
    vcom::Check(S.put_gammaM1(gammaM1), "ISeRiQuorlin.gammaM1");
    vcom::Check(S.put_gammaM2(gammaM2), "ISeRiQuorlin.gammaM2");
    {
        auto C = SubObject<ISeRiColumn>(S, &ISeRiQuorlin::get_Column, "ISeRiQuorlin.Column");
        vcom::Check(C->put_fyc(SteelEC3(Column->Material).Fy), "Column.fyc");
        vcom::Check(C->put_fuc(SteelEC3(Column->Material).Fu), "Column.fuc");
    }
    {
        auto B = SubObject<ISeRiBeam>(S, &ISeRiQuorlin::get_Beam, "ISeRiQuorlin.Beam");
        vcom::Check(B->put_fyb(SteelEC3(Beam->Material).Fy), "Beam.fyb");
        vcom::Check(B->put_fub(SteelEC3(Beam->Material).Fu), "Beam.fub");
    }
    {
        auto P = SubObject<ISeRiPlate>(S, &ISeRiQuorlin::get_Plate, "ISeRiQuorlin.Plate");
        vcom::Check(P->put_fyp(SteelEC3(Plate->Material).Fy), "Plate.fyp");
        vcom::Check(P->put_fup(SteelEC3(Plate->Material).Fu), "Plate.fup");
    }
    for (const auto& [Get, Part, Name] :
         {std::tuple{&ISeRiQuorlin::get_StiffUp, StiffUp.get(), "StiffUp"},
          std::tuple{&ISeRiQuorlin::get_StiffLow, StiffLow.get(), "StiffLow"}}) {
        auto St = SubObject<ISeRiStiffener>(S, Get, Name);
        const std::string N(Name);
        vcom::Check(St->put_fys(SteelEC3(Part->Material).Fy), N + ".fys");
        vcom::Check(St->put_fus(SteelEC3(Part->Material).Fu), N + ".fus");
    }
    {
        auto B = SubObject<ISeRiBolts>(S, &ISeRiQuorlin::get_Bolts, "ISeRiQuorlin.Bolts");
        const auto& Bolt = static_cast<const TBoltEC3&>(*Bolts->Bolt);
        vcom::Check(B->put_e1(Bolts->A1), "Bolts.e1");
        // The server places the rows and the plate's end distances of both codes by a1 and
        // never reads e1: without it an EN joint would be calculated with another joint's rows.
        vcom::Check(B->put_a1(Bolts->A1), "Bolts.a1");
        vcom::Check(B->put_fyb(Bolt.Fyb), "Bolts.fyb");
        vcom::Check(B->put_fub(Bolt.Fub), "Bolts.fub");
    }
    {
        // The weld joins the beam to the end plate, or straight to the column: the weaker
        // steel's correlation factor governs.
        const TSteelMaterial& Other = TypeConnection == 0 ? *Plate->Material : *Column->Material;
        const double Betaw = std::max(CorrelationFactorBetaW(*Beam->Material), CorrelationFactorBetaW(Other));
        auto W = SubObject<ISeRiWelds>(S, &ISeRiQuorlin::get_Welds, "ISeRiQuorlin.Welds");
        vcom::Check(W->put_Betaw(Betaw), "Welds.Betaw");
    }
}

void THalvunoEC3::Calculate()
{
    auto Clear = [this] {
        Results->Clear();
        Complete = false;
        Missing = 0;
    };
    RunRefusingBadInput(CalculationInputProblems(), Clear, [this, &Clear] {
        Clear();
        vcom::Check(Server->CalculateEC3(), "ISeRiQuorlin.CalculateEC3");
        auto R = SubObject<ISeRiResultsQuorlinEC3>(*Server.Get(), &ISeRiQuorlin::get_ResultsEC3, "ISeRiQuorlin.ResultsEC3");
        double Ratio = 0;
        vcom::Check(R->get_MaxRatio(&Ratio), "ResultsEC3.MaxRatio");
        auto C = SubObject<ISeRiResultsComponentsEC3>(*R.Get(), &ISeRiResultsQuorlinEC3::get_Components,
                                                      "ResultsEC3.Components");
        VARIANT_BOOL IsComplete = vcom::VARIANT_FALSE;
        int32_t Bits = 0;
        vcom::Check(C->get_Complete(&IsComplete), "Components.Complete");
        vcom::Check(C->get_Missing(&Bits), "Components.Missing");
        TResultsZoneCompressionEC3 Zone;
        vcom::Check(C->get_omega(&Zone.omega), "Components.omega");
        vcom::Check(C->get_dwc(&Zone.d_wc), "Components.dwc");
        vcom::Check(C->get_kwc(&Zone.k_wc), "Components.kwc");
        vcom::Check(C->get_beffcwc(&Zone.b_eff_c_wc), "Components.beffcwc");
        vcom::Check(C->get_rho(&Zone.rho), "Components.rho");
        vcom::Check(C->get_lambdap(&Zone.lambda_p), "Components.lambdap");
        vcom::Check(C->get_FcwcRd(&Zone.F_c_wc_Rd), "Components.FcwcRd");
        // Recorded only once every read succeeded.
        Results->AddRatio(Ratio);
        *EC3Results().ZoneCompression = Zone;
        Complete = IsComplete == vcom::VARIANT_TRUE;
        Missing = Bits;
    });
}

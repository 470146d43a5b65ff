#include "BeamBeamClient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "BeamCalcEC3.h"
#include "SteelMaterial.h"

namespace dorvesk {

namespace {

using namespace usterna;
using vcom::Check;
using vcom::ComPtr;

// A sub-object of the joint object, asked for anew for one group of assignments.
template <class I> ComPtr<I> Part(ISeRiBeamBeam& S, HRESULT (ISeRiBeamBeam::*Get)(I**), const char* Name)
{
    ComPtr<I> P;
    Check((S.*Get)(P.Put()), Name);
    return P;
}

std::string Field(const std::string& Name, long Value, const char* Allowed)
{
    return Name + " is " + std::to_string(Value) + "; the calculation server takes " + Allowed;
}

// The server keeps a previous (or no) value for a member it is not sent, so a value outside
// its set would calculate with something the user never entered: refused before any call.
void Validate(const TBeam2Beam& J)
{
    auto Range = [](const std::string& Name, long Value, long Low, long High, const char* Allowed) {
        if (Value < Low || Value > High) throw std::invalid_argument(Field(Name, Value, Allowed));
    };
    Range("TBeam2Beam.Category", J.Category, 3, 5, "3 to 5 (categories D to F)");
    Range("TBeam2Beam.JointKind", J.JointKind, 0, 1, "0 (bolted) or 1 (welded)");
    for (int i = 0; i < 2; ++i) {
        const std::string Side = "[" + std::to_string(i) + "]";
        Range("TBeam2Beam.UpperFlangeElements" + Side, J.UpperFlangeElements[i], 0, 2,
              "0 (none), 1 (stiffener) or 2 (bracket)");
        Range("TBeam2Beam.LowerFlangeElements" + Side, J.LowerFlangeElements[i], 0, 2,
              "0 (none), 1 (stiffener) or 2 (bracket)");
        Range("TBeam2Beam.UpperBrackets" + Side + ".BracketType", J.UpperBrackets[i]->BracketType, 0, 1,
              "0 (cut from a section) or 1 (welded from plates)");
        Range("TBeam2Beam.LowerBrackets" + Side + ".BracketType", J.LowerBrackets[i]->BracketType, 0, 1,
              "0 (cut from a section) or 1 (welded from plates)");
    }
    const THalvunoBolts& B = *J.Bolts;
    Range("TBolt.ShearPart", B.Bolt->ShearPart, 0, 1, "0 (shank in the shear plane) or 1 (thread)");
    if (auto* P = dynamic_cast<const TBoltPN90*>(B.Bolt.get()))
        Range("TBoltPN90.LoadType", P->LoadType, 0, 1, "0 (static) or 1 (dynamic)");
    if (B.BoltsInRow.Count() != int(B.Rows) || B.RowSpacings.Count() + 1 != int(B.Rows))
        throw std::invalid_argument("THalvunoBolts.Rows is " + std::to_string(B.Rows) + " with " +
                                    std::to_string(B.BoltsInRow.Count()) + " bolt counts and " +
                                    std::to_string(B.RowSpacings.Count()) +
                                    " spacings; the calculation server needs one count a row and one spacing "
                                    "between neighbouring rows");
    for (int j = 0; j < B.BoltsInRow.Count(); ++j) {
        const int Count = B.BoltsInRow.GetItem(j);
        if (Count != 2 && Count != 4)
            throw std::invalid_argument("THalvunoBolts.BoltsInRow[" + std::to_string(j) + "] is " +
                                        std::to_string(Count) + "; the calculation server takes rows of 2 or 4 bolts");
    }
}

int32_t ProfileType(const TProfile& P)
{
    return P.IsRolled() ? PROFILE_ROLLED : PROFILE_WELDED;
}

// The four places of the flange elements, in the order of the server's members.
struct TPlace
{
    int Side;
    bool Upper;
    HRESULT (ISeRiBeamBeam::*Stiffener)(ISeRiStiffener**);
    const char* StiffenerName;
    HRESULT (ISeRiBeamBeam::*Bracket)(ISeRiBracket**);
    const char* BracketName;
};
const TPlace Places[4] = {
    {0, true, &ISeRiBeamBeam::get_StiffUpLeft, "StiffUpLeft", &ISeRiBeamBeam::get_BracketUpLeft, "BracketUpLeft"},
    {1, true, &ISeRiBeamBeam::get_StiffUpRight, "StiffUpRight", &ISeRiBeamBeam::get_BracketUpRight, "BracketUpRight"},
    {0, false, &ISeRiBeamBeam::get_StiffLowLeft, "StiffLowLeft", &ISeRiBeamBeam::get_BracketLowLeft, "BracketLowLeft"},
    {1, false, &ISeRiBeamBeam::get_StiffLowRight, "StiffLowRight", &ISeRiBeamBeam::get_BracketLowRight,
     "BracketLowRight"},
};

TStiffFlangeBeam& StiffenerAt(TBeam2Beam& J, const TPlace& P)
{
    return P.Upper ? *J.UpperStiffeners[P.Side] : *J.LowerStiffeners[P.Side];
}

TBracket& BracketAt(TBeam2Beam& J, const TPlace& P)
{
    return P.Upper ? *J.UpperBrackets[P.Side] : *J.LowerBrackets[P.Side];
}

HRESULT (ISeRiBeamBeam::*const BeamOf[2])(ISeRiBeam**) = {&ISeRiBeamBeam::get_BeamLeft, &ISeRiBeamBeam::get_BeamRight};
const char* const BeamName[2] = {"BeamLeft", "BeamRight"};
HRESULT (ISeRiBeamBeam::*const WeldsOf[2])(ISeRiWelds**) = {&ISeRiBeamBeam::get_WeldsLeft,
                                                            &ISeRiBeamBeam::get_WeldsRight};
const char* const WeldsName[2] = {"WeldsLeft", "WeldsRight"};
HRESULT (ISeRiBeamBeam::*const LoadsOf[2])(ISeRiLoads**) = {&ISeRiBeamBeam::get_LoadsLeft,
                                                            &ISeRiBeamBeam::get_LoadsRight};
const char* const LoadsName[2] = {"LoadsLeft", "LoadsRight"};

std::string Member(const char* Object, const char* Name)
{
    return std::string(Object) + "." + Name;
}

// The input every code sends.
void SendBase(ISeRiBeamBeam& S, TBeam2Beam& J)
{
    Check(S.put_Category(int32_t(J.Category) - 3), "Category"); // D, E, F = 0, 1, 2
    Check(S.put_TypeConnection(J.JointKind == jkWelded ? WELDED_CONNECTION : BOLTED_CONNECTION), "TypeConnection");
    for (int i = 0; i < 2; ++i) {
        const TProfile& P = *J.Beams[i];
        const char* N = BeamName[i];
        auto B = Part(S, BeamOf[i], N);
        Check(B->put_hb(P.Height), Member(N, "hb"));
        Check(B->put_bfb(P.FlangeWidth), Member(N, "bfb"));
        Check(B->put_tfb(P.FlangeThickness), Member(N, "tfb"));
        Check(B->put_twb(P.WebThickness), Member(N, "twb"));
        Check(B->put_rb(P.RootRadius), Member(N, "rb"));
        Check(B->put_Angle(J.Angles[i]), Member(N, "Angle"));
        Check(B->put_ProfileType(ProfileType(P)), Member(N, "ProfileType"));
    }
    {
        const TPlate& P = *J.EndPlate;
        auto Pl = Part(S, &ISeRiBeamBeam::get_Plate, "Plate");
        Check(Pl->put_hp(P.Height), "Plate.hp");
        Check(Pl->put_lp(P.Length), "Plate.lp");
        Check(Pl->put_tp(P.Thickness), "Plate.tp");
        Check(Pl->put_ep1(J.Ep1), "Plate.ep1");
        Check(Pl->put_ep2(J.Ep2), "Plate.ep2");
    }
    {
        THalvunoBolts& B = *J.Bolts;
        TBolt& Bolt = *B.Bolt;
        auto Bo = Part(S, &ISeRiBeamBeam::get_Bolts, "Bolts");
        Check(Bo->ResetSpacingAndNumber(), "Bolts.ResetSpacingAndNumber");
        for (int j = 0; j < B.RowSpacings.Count(); ++j) Check(Bo->AddSpacing(B.RowSpacings.GetItem(j)), "Bolts.AddSpacing");
        for (int j = 0; j < B.BoltsInRow.Count(); ++j) {
            if (B.BoltsInRow.GetItem(j) == 4)
                Check(Bo->Add4BoltsInRow(), "Bolts.Add4BoltsInRow");
            else
                Check(Bo->Add2BoltsInRow(), "Bolts.Add2BoltsInRow");
        }
        Check(Bo->put_d(Bolt.Diameter), "Bolts.d");
        Check(Bo->put_d0(Bolt.HoleDiameter()), "Bolts.d0");
        Check(Bo->put_Rows(int32_t(B.Rows)), "Bolts.Rows");
        Check(Bo->put_AreaS(Bolt.StressArea()), "Bolts.AreaS");
        // The model's 0 is the shank in the shear plane, the server's 0 the thread.
        Check(Bo->put_ShearPart(Bolt.ShearPart == 0 ? PART_UNTHREADED : PART_THREADED), "Bolts.ShearPart");
        Check(Bo->put_w1(B.W1), "Bolts.w1");
        Check(Bo->put_w2(B.W2), "Bolts.w2");
    }
    Check(S.put_ElementFlangeUpperLeft(J.UpperFlangeElements[0]), "ElementFlangeUpperLeft");
    Check(S.put_ElementFlangeUpperRight(J.UpperFlangeElements[1]), "ElementFlangeUpperRight");
    Check(S.put_ElementFlangeLowerLeft(J.LowerFlangeElements[0]), "ElementFlangeLowerLeft");
    Check(S.put_ElementFlangeLowerRight(J.LowerFlangeElements[1]), "ElementFlangeLowerRight");
    // A part that is not selected still sends its values; the server decides what counts.
    for (const TPlace& P : Places) {
        const TStiffFlangeBeam& St = StiffenerAt(J, P);
        const char* N = P.StiffenerName;
        auto Sf = Part(S, P.Stiffener, N);
        Check(Sf->put_hs(St.Height), Member(N, "hs"));
        Check(Sf->put_ls(St.Length), Member(N, "ls"));
        Check(Sf->put_ts(St.Thickness), Member(N, "ts"));
        Check(Sf->put_cs(St.c), Member(N, "cs"));
    }
    for (const TPlace& P : Places) {
        const TBracket& Br = BracketAt(J, P);
        const char* N = P.BracketName;
        auto Bk = Part(S, P.Bracket, N);
        if (Br.BracketType == 0) {
            Check(Bk->put_BracketType(BRACKET_CUT_PROFILE), Member(N, "BracketType"));
            Check(Bk->put_ProfileType(ProfileType(*Br.Section)), Member(N, "ProfileType"));
        } else
            Check(Bk->put_BracketType(BRACKET_WELD_PLATES), Member(N, "BracketType"));
        Check(Bk->put_lb(Br.Length), Member(N, "lb"));
        Check(Bk->put_hb(Br.Height), Member(N, "hb"));
        Check(Bk->put_twb(Br.Thickness), Member(N, "twb"));
        Check(Bk->put_bfb(Br.bf), Member(N, "bfb"));
        Check(Bk->put_tfb(Br.tf), Member(N, "tfb"));
        // The root radius of the section a cut bracket is made of, sent for a welded one too.
        Check(Bk->put_rb(Br.Section->RootRadius), Member(N, "rb"));
        Check(Bk->put_cb(Br.c), Member(N, "cb"));
    }
    // The weld kind stays as the server has it.
    for (int i = 0; i < 2; ++i) {
        const TSemiRigidWelds& W = *J.Welds[i];
        const char* N = WeldsName[i];
        auto Wd = Part(S, WeldsOf[i], N);
        Check(Wd->put_Awf(W.af), Member(N, "Awf"));
        Check(Wd->put_Aww(W.aw), Member(N, "Aww"));
        Check(Wd->put_awsu(W.awsu), Member(N, "awsu"));
        Check(Wd->put_awsl(W.awsl), Member(N, "awsl"));
        Check(Wd->put_awbfu(W.awbfu), Member(N, "awbfu"));
        Check(Wd->put_awbwu(W.awbwu), Member(N, "awbwu"));
        Check(Wd->put_awbfl(W.awbfl), Member(N, "awbfl"));
        Check(Wd->put_awbwl(W.awbwl), Member(N, "awbwl"));
    }
}

TSteelMaterialPN90& PN90(TSteelMaterial& M)
{
    return dynamic_cast<TSteelMaterialPN90&>(M);
}

TSteelMaterialEC3& EC3(TSteelMaterial& M)
{
    return dynamic_cast<TSteelMaterialEC3&>(M);
}

// The PN-90 additions: the load type, the materials, a1 and the bolt's strengths, the
// distribution factors. Brackets get no material.
void SendPN90(ISeRiBeamBeam& S, TBeam2BeamPN90& J)
{
    auto& Bolt = dynamic_cast<TBoltPN90&>(*J.Bolts->Bolt);
    for (int i = 0; i < 2; ++i) {
        auto L = Part(S, LoadsOf[i], LoadsName[i]);
        Check(L->put_LoadsType(Bolt.LoadType == 1 ? LOADS_DYNAMIC : LOADS_STATIC), Member(LoadsName[i], "LoadsType"));
    }
    for (int i = 0; i < 2; ++i) {
        TSteelMaterialPN90& M = PN90(*J.Beams[i]->Material);
        const char* N = BeamName[i];
        auto B = Part(S, BeamOf[i], N);
        Check(B->put_fdb(M.Fd), Member(N, "fdb"));
        Check(B->put_Reb(M.GetRe()), Member(N, "Reb"));
        Check(B->put_Rmb(M.Rm), Member(N, "Rmb"));
    }
    {
        TSteelMaterialPN90& M = PN90(*J.EndPlate->Material);
        auto Pl = Part(S, &ISeRiBeamBeam::get_Plate, "Plate");
        Check(Pl->put_fdp(M.Fd), "Plate.fdp");
        Check(Pl->put_Rep(M.GetRe()), "Plate.Rep");
        Check(Pl->put_Rmp(M.Rm), "Plate.Rmp");
    }
    {
        auto Bo = Part(S, &ISeRiBeamBeam::get_Bolts, "Bolts");
        Check(Bo->put_a1(J.Bolts->A1), "Bolts.a1");
        Check(Bo->put_Reb(Bolt.Re), "Bolts.Reb");
        Check(Bo->put_Rmb(Bolt.Rm), "Bolts.Rmb");
    }
    for (const TPlace& P : Places) {
        TSteelMaterialPN90& M = PN90(*StiffenerAt(J, P).Material);
        const char* N = P.StiffenerName;
        auto Sf = Part(S, P.Stiffener, N);
        Check(Sf->put_fds(M.Fd), Member(N, "fds"));
        Check(Sf->put_Res(M.GetRe()), Member(N, "Res"));
        Check(Sf->put_Rms(M.Rm), Member(N, "Rms"));
    }
    Check(S.put_AutoCalcFactors(J.AutoDistributionFactors ? vcom::VARIANT_TRUE : vcom::VARIANT_FALSE),
          "AutoCalcFactors");
    // Both sets whatever the switch; the sets' own CalcAutomatic is not set.
    HRESULT (ISeRiBeamBeam::*const FactorsOf[2])(ISeRiDistributionFactors**) = {&ISeRiBeamBeam::get_FactorsLeft,
                                                                                 &ISeRiBeamBeam::get_FactorsRight};
    const char* const FactorsName[2] = {"FactorsLeft", "FactorsRight"};
    for (int i = 0; i < 2; ++i) {
        const TCoeffsLoadPN90& C = *J.DistributionFactors[i];
        const char* N = FactorsName[i];
        auto F = Part(S, FactorsOf[i], N);
        Check(F->put_omegat1M(C.omegat1M), Member(N, "omegat1M"));
        Check(F->put_omegat2M(C.omegat2M), Member(N, "omegat2M"));
        Check(F->put_omegat3M(C.omegat3M), Member(N, "omegat3M"));
        Check(F->put_omegat4M(C.omegat4M), Member(N, "omegat4M"));
        Check(F->put_omegar1M(C.omegar1M), Member(N, "omegar1M"));
        Check(F->put_omegar2M(C.omegar2M), Member(N, "omegar2M"));
        Check(F->put_omegar3M(C.omegar3M), Member(N, "omegar3M"));
        Check(F->put_omegar4M(C.omegar4M), Member(N, "omegar4M"));
        Check(F->put_omegatN_External(C.omegatN_External), Member(N, "omegatN_External"));
        Check(F->put_omegatN_Internal(C.omegatN_Internal), Member(N, "omegatN_Internal"));
        Check(F->put_omegatN_Central(C.omegatN_Central), Member(N, "omegatN_Central"));
        Check(F->put_omegarN_External(C.omegarN_External), Member(N, "omegarN_External"));
        Check(F->put_omegarN_Internal(C.omegarN_Internal), Member(N, "omegarN_Internal"));
        Check(F->put_omegarN_Central(C.omegarN_Central), Member(N, "omegarN_Central"));
    }
}

// The EN additions: the strengths, e1 and the weld correlation factors; the partial factors
// stay with the joint (the server's beam-to-beam check keeps its own).
void SendEC3(ISeRiBeamBeam& S, TBeam2BeamEC3& J)
{
    for (int i = 0; i < 2; ++i) {
        TSteelMaterialEC3& M = EC3(*J.Beams[i]->Material);
        const char* N = BeamName[i];
        auto B = Part(S, BeamOf[i], N);
        Check(B->put_fub(M.Fu), Member(N, "fub"));
        Check(B->put_fyb(M.Fy), Member(N, "fyb"));
    }
    {
        TSteelMaterialEC3& M = EC3(*J.EndPlate->Material);
        auto Pl = Part(S, &ISeRiBeamBeam::get_Plate, "Plate");
        Check(Pl->put_fup(M.Fu), "Plate.fup");
        Check(Pl->put_fyp(M.Fy), "Plate.fyp");
    }
    {
        TBolt& Bolt = *J.Bolts->Bolt;
        auto Bo = Part(S, &ISeRiBeamBeam::get_Bolts, "Bolts");
        Check(Bo->put_e1(J.Bolts->A1), "Bolts.e1");
        Check(Bo->put_fyb(Bolt.YieldStrength()), "Bolts.fyb");
        Check(Bo->put_fub(Bolt.TensileStrength()), "Bolts.fub");
    }
    for (const TPlace& P : Places) {
        TSteelMaterialEC3& M = EC3(*StiffenerAt(J, P).Material);
        const char* N = P.StiffenerName;
        auto Sf = Part(S, P.Stiffener, N);
        Check(Sf->put_fus(M.Fu), Member(N, "fus"));
        Check(Sf->put_fys(M.Fy), Member(N, "fys"));
    }
    // Each side's welds join its beam to the plate: the larger factor of the two grades.
    for (int i = 0; i < 2; ++i) {
        const double Beta = std::max(CorrelationFactorBetaW(*J.Beams[i]->Material),
                                     CorrelationFactorBetaW(*J.EndPlate->Material));
        auto Wd = Part(S, WeldsOf[i], WeldsName[i]);
        Check(Wd->put_Betaw(Beta), Member(WeldsName[i], "Betaw"));
    }
}

} // namespace

const std::vector<std::string>& UncheckedBoltedComponentsEC3()
{
    static const std::vector<std::string> Components{"bolts", "end plate", "bolt rows", "beam flanges"};
    return Components;
}

TBeamBeamClient::TBeamBeamClient(vcom::ComPtr<usterna::ISeRiBeamBeam> Server) : Calculator(std::move(Server))
{
    if (!Calculator) throw std::invalid_argument("the beam-to-beam calculator needs the server's joint object");
}

void TBeamBeamClient::UpdateGeometry(TBeam2Beam& J)
{
    Validate(J);
    ISeRiBeamBeam& S = *Calculator.Get();
    SendBase(S, J);
    if (auto* P = dynamic_cast<TBeam2BeamPN90*>(&J))
        SendPN90(S, *P);
    else if (auto* E = dynamic_cast<TBeam2BeamEC3*>(&J))
        SendEC3(S, *E);
}

void TBeamBeamClient::SendLoads(TBeam2Beam& J)
{
    ISeRiBeamBeam& S = *Calculator.Get();
    const TMendritLoads& L = J.JointLoads();
    const double Values[2][6] = {{L.NdL, L.VdL, L.MdL, L.NkL, L.VkL, L.MkL}, {L.Nd, L.Vd, L.Md, L.Nk, L.Vk, L.Mk}};
    for (int i = 0; i < 2; ++i) {
        const char* N = LoadsName[i];
        auto Lo = Part(S, LoadsOf[i], N);
        Check(Lo->put_Nd(Values[i][0]), Member(N, "Nd"));
        Check(Lo->put_Vd(Values[i][1]), Member(N, "Vd"));
        Check(Lo->put_Md(Values[i][2]), Member(N, "Md"));
        Check(Lo->put_Nk(Values[i][3]), Member(N, "Nk"));
        Check(Lo->put_Vk(Values[i][4]), Member(N, "Vk"));
        Check(Lo->put_Mk(Values[i][5]), Member(N, "Mk"));
    }
}

void TBeamBeamClient::Calculate(TBeam2Beam& J)
{
    TResultsBeam2Beam& R = *J.Results;
    R.Clear();
    ISeRiBeamBeam& S = *Calculator.Get();
    double Ratio = 0;
    if (dynamic_cast<TBeam2BeamPN90*>(&J)) {
        Check(S.CalculatePN90(), "CalculatePN90");
        auto Res = Part(S, &ISeRiBeamBeam::get_ResultsPN90, "ResultsPN90");
        Check(Res->get_MaxRatio(&Ratio), "ResultsPN90.MaxRatio");
    } else if (dynamic_cast<TBeam2BeamEC3*>(&J)) {
        Check(S.CalculateEC3(), "CalculateEC3");
        auto Res = Part(S, &ISeRiBeamBeam::get_ResultsEC3, "ResultsEC3");
        Check(Res->get_MaxRatio(&Ratio), "ResultsEC3.MaxRatio");
        // The server's EN check of this joint covers its welds only: never a pass for a bolted
        // joint whose bolts and end plate nobody checked.
        if (J.JointKind != jkWelded) R.SetMissingComponents(UncheckedBoltedComponentsEC3());
    } else
        throw std::logic_error("the beam-to-beam joint is of neither design code");
    R.AddRatio(Ratio);
}

std::unique_ptr<TBeam2BeamCalculator> CreateServerCalculator()
{
    ComPtr<ISeRiBeamBeam> Server;
    Check(vcom::CoCreateInstanceByProgID(BeamBeamServerProgId, IID_ISeRiBeamBeam, Server.PutVoid()),
          BeamBeamServerProgId);
    return std::make_unique<TBeamBeamClient>(std::move(Server));
}

TBeam2BeamCalculatorFactory ServerCalculatorFactory()
{
    return &CreateServerCalculator;
}

} // namespace dorvesk

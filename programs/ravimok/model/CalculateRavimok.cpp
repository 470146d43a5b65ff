// The calculations of the plate joint by PN-90/B-03200 and EN 1993-1-8: the forces each element
// of the joint takes, handed to the shared element checks, and the ratios that decide.
#include "Ravimok.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "CheckInputParts.h"
#include "Unit.h"

namespace {

// Report strings of the joint's elements: the names above the bolt distance tables and the
// parts of the input check.
constexpr uint16_t sElement = 295; // the joined element
constexpr uint16_t sPlate = 119;   // the cover plate
constexpr uint16_t sBolts = 294;
constexpr uint16_t sWelds = 24;
// Pictures of the distance tables, by code.
constexpr uint16_t bElementPN90 = 1235, bPlatePN90 = 353;
constexpr uint16_t bElementEC3 = 1236, bPlateEC3 = 354;
// The category whose serviceability (slip) ratio counts.
constexpr uint8_t CategoryB = 1;
// The end distance of the element along the rows, which has no edge in that direction.
constexpr double NoEdge = 1e9;

// (n - 1) of a count in signed arithmetic.
double Spaces(uint16_t Count)
{
    return double(int64_t(Count) - 1);
}

// The lever arm and the moments at the bolt group, and the names and pictures of the two
// distance tables, into the bolt record of either code before its check.
template <class TRecord>
void StoreBoltLever(TRecord& R, const TBoltGeometry& G, uint16_t ElementPicture, uint16_t PlatePicture)
{
    R.e_0 = G.e;
    R.M_0 = G.Mbd;
    R.M_0_ser = G.Mbk;
    R.NameId1 = sElement;
    R.PictureId1 = ElementPicture;
    R.NameId2 = sPlate;
    R.PictureId2 = PlatePicture;
}

// The forces both codes hand their bolt-group check: the category, the shear planes, N and V,
// and the moments at the group. A pinned joint carries no moment; the record keeps the moments
// all the same.
template <class TInput> void FillBoltForces(const TRavimok& J, const TBoltGeometry& G, TInput& In)
{
    const TBeamLoads& L = J.BeamLoads();
    const bool Pinned = J.Bolts->IsFullPinned;
    In.Category = J.Category;
    In.Planes = J.ShearPlanes();
    In.NSer = L.Nk;
    In.VSer = L.Vk;
    In.MSer = Pinned ? 0 : G.Mbk;
    In.N = L.Nd;
    In.V = L.Vd;
    In.M = Pinned ? 0 : G.Mbd;
}

} // namespace

// ---- shared by both codes --------------------------------------------------------------------

TBoltGeometry TRavimok::BoltGeometry() const
{
    const TBoltsGroup& B = *Bolts;
    const TBeamLoads& L = BeamLoads();
    const double lp = Plate->Length;
    TBoltGeometry G;
    G.e = lp - (Spaces(B.Cols) * 0.5 * B.ColumnSpacing + B.EdgeDistance);
    G.Mbd = L.Vd * G.e + L.Md;
    G.Mbk = L.Vk * G.e + L.Mk;
    G.ElementEnd = SpliceLength - (Spaces(B.Cols) * B.ColumnSpacing + B.EdgeDistance);
    G.PlateEnd1 = B.EndDistance;
    G.PlateEnd2 = Plate->Height - B.EndDistance - Spaces(B.Rows) * B.RowSpacing;
    G.PlateEdge1 = B.EdgeDistance;
    G.PlateEdge2 = lp - B.EdgeDistance - Spaces(B.Cols) * B.ColumnSpacing;
    return G;
}

void TRavimok::StartCalculation(std::vector<TCalculationInputProblem> Problems)
{
    if (!Problems.empty())
    {
        BaseResults().Clear();
        throw TCalculationInputError(std::move(Problems));
    }
    TRavimok::Calculate();
}

TWeldForces TRavimok::SpliceWeldForces() const
{
    const TBeamLoads& L = BeamLoads();
    const TFilletWeld& W = *SpliceWelds;
    TWeldForces F;
    F.k = OneSided ? 1 : 0.5;
    F.N = F.k * L.Nd;
    F.V = F.k * L.Vd;
    const double b = W.FlangeWidth;
    F.e = Plate->Length - (b - W.WeldGroupCentroid(b));
    F.M = F.k * (L.Vd * F.e + L.Md);
    return F;
}

TWeldForces TRavimok::FrontWeldForces() const
{
    const TBeamLoads& L = BeamLoads();
    TWeldForces F;
    if (FrontWeld->Kind == 0)
        F.k = OneSided ? 0.5 : (OnlyExternalWelds ? 0.5 : 0.25);
    else
        F.k = OneSided ? 1 : 0.5;
    F.N = F.k * L.Nd;
    F.V = F.k * L.Vd;
    F.e = Plate->Length;
    F.M = F.k * (L.Vd * F.e + L.Md);
    return F;
}

namespace {

// What both codes refuse alike: the loads, the plate, t2, l_s of a splice, the bolt group of a
// bolted splice (its own faults too) and the throat and lengths of the weld in use.
void CommonProblems(const TRavimok& J, TInputProblems& P, const inputparts::TBoltLabels& Labels,
                    const std::string& Design)
{
    inputparts::Loads(P, J.BeamLoads(), Design);
    // A plate size at its setters' floor was emptied.
    inputparts::Plate(P, sPlate, "Plate", "p", *J.Plate, 1e-11);
    P.Part(sElement, "");
    P.Positive("ElementThickness", "t{2}", J.ElementThickness);
    if (J.JointType == jtSplice)
        P.Positive("SpliceLength", "l{s}", J.SpliceLength);
    if (J.IsBoltedSplice())
    {
        const TBoltsGroup& B = *J.Bolts;
        inputparts::Bolts(P, sBolts, "Bolts", B, Labels);
        // The group's own rules (a spacing of two rows, an end distance) where the shared
        // field checks have not already named the field.
        for (const TBoltsGroupFault& Fault : B.Validate())
        {
            const std::string Field = "Bolts." + Fault.Field;
            const bool Listed = std::any_of(P.List.begin(), P.List.end(), [&](const TCalculationInputProblem& Q) {
                return Q.Field == Field || (Q.Field == "Bolts.Bolt.Diameter" && Fault.Field == "Bolt");
            });
            if (!Listed)
                P.Add(Fault.Field, Fault.Field == "RowSpacing"      ? Labels.Row
                                   : Fault.Field == "ColumnSpacing" ? Labels.Column
                                   : Fault.Field == "EdgeDistance"  ? Labels.Edge
                                   : Fault.Field == "EndDistance"   ? Labels.End
                                                                    : "",
                      Fault.Value, std::isfinite(Fault.Value) ? inputtext::NotPositive : inputtext::NotFinite);
        }
        // The last column's holes must lie within the lap, or the element's end distance the
        // bolt checks take is negative.
        const double d0 = B.Bolt ? B.Bolt->HoleDiameter() : 0;
        const double ElementEnd = J.BoltGeometry().ElementEnd;
        if (J.SpliceLength > 0 && std::isfinite(ElementEnd) && std::isfinite(d0) && d0 > 0 && ElementEnd < 0.5 * d0)
        {
            P.Part(sElement, "");
            P.Add("SpliceLength", "l{s}", J.SpliceLength, inputtext::HoleLeaves);
        }
    }
    else if (J.IsWeldedSplice())
    {
        const TFilletWeld& W = *J.SpliceWelds;
        P.Part(sWelds, "SpliceWelds");
        P.Positive("Throat", "a{w}", W.Throat);
        P.Positive("FlangeWidth", "b", W.FlangeWidth);
        // One weld line, or a group with its web weld, also needs its length.
        if (!W.IsGroup() || W.WithWebWeld)
            P.Positive("Length", "l{w}", W.Length);
    }
    else
    {
        P.Part(sWelds, "FrontWeld");
        P.Positive("Throat", "a{w}", J.FrontWeld->Throat);
    }
}

} // namespace

// ---- PN-90/B-03200 ---------------------------------------------------------------------------

namespace {

const TSteelMaterialPN90& SteelPN90(const std::unique_ptr<TSteelMaterial>& M)
{
    return PlateJointPart<TSteelMaterialPN90>(M);
}

} // namespace

std::vector<TCalculationInputProblem> TRavimokPN90::CalculationInputProblems() const
{
    TInputProblems P;
    CommonProblems(*this, P, inputparts::PN90Labels, "d");
    // Both steels: the plate and the element bear on the bolts, and the welds take the weaker.
    P.Part(sPlate, "Plate.Material");
    P.Positive("Fd", "f{d}", SteelPN90(Plate->Material).Fd, qStress);
    P.Positive("Rm", "R{m}", SteelPN90(Plate->Material).Rm, qStress);
    P.Part(sElement, "ElementMaterial");
    P.Positive("Fd", "f{d}", SteelPN90(ElementMaterial).Fd, qStress);
    P.Positive("Rm", "R{m}", SteelPN90(ElementMaterial).Rm, qStress);
    return P.List;
}

TMomentBoltsPN90Input TRavimokPN90::MomentBoltsInput() const
{
    const TBoltGeometry G = BoltGeometry();
    TMomentBoltsPN90Input In;
    FillBoltForces(*this, G, In);
    In.StSer = 0;
    In.St = 0;
    In.fd1 = SteelPN90(ElementMaterial).Fd;
    In.fd2 = SteelPN90(Plate->Material).Fd;
    In.t1 = ElementThickness;
    In.t2 = OneSided ? Plate->Thickness : 2 * Plate->Thickness;
    In.A1Min1 = G.ElementEnd;
    In.A1Min2 = std::min({G.PlateEdge1, G.PlateEdge2, G.PlateEnd2});
    return In;
}

TNetSectionPN90Input TRavimokPN90::NetSectionInput() const
{
    const TBoltGeometry G = BoltGeometry();
    const TBeamLoads& L = BeamLoads();
    const double k = OneSided ? 1 : 0.5; // each plate carries its share
    const double hp = Plate->Height, tp = Plate->Thickness;
    TNetSectionPN90Input In;
    In.N = k * L.Nd;
    In.V = k * L.Vd;
    In.M = Bolts->IsFullPinned ? 0 : k * G.Mbd;
    In.H = hp;
    In.t = tp;
    In.A = hp * tp;
    In.W = hp * hp * tp / 6;
    In.EdgeTop = G.PlateEnd2;
    In.EdgeBottom = G.PlateEnd1;
    In.fd = SteelPN90(Plate->Material).Fd;
    In.Rm = SteelPN90(Plate->Material).Rm;
    return In;
}

double TRavimokPN90::WeldStrength() const
{
    return std::min(SteelPN90(Plate->Material).Fd, SteelPN90(ElementMaterial).Fd);
}

void TRavimokPN90::Calculate()
{
    StartCalculation(CalculationInputProblems());
    if (IsBoltedSplice())
        CalculateBoltedSplice();
    else
        CalculateWelds();
}

void TRavimokPN90::CalculateBoltedSplice()
{
    const TBoltGeometry G = BoltGeometry();
    TResultsBoltsBendingPN90& R = Results->BoltsResults();
    StoreBoltLever(R, G, bElementPN90, bPlatePN90);
    R.AddEndDistanceA1(1, "a{2{1}}", G.ElementEnd);
    R.AddEndDistanceA1(2, "a{1{1}}", G.PlateEnd1);
    R.AddEndDistanceA1(2, "a{1{2}}", G.PlateEnd2);
    R.AddEndDistanceA1(2, "a{2{1}}", G.PlateEdge1);
    R.AddEndDistanceA1(2, "a{2{1}}", G.PlateEdge2);

    const TBoltsGroupPN90& Group = PlateJointPart<TBoltsGroupPN90>(Bolts);
    const TMomentBoltsPN90Input B = MomentBoltsInput();
    BeamCalc->CheckMomentBolts(B.Category, B.Planes, B.NSer, B.VSer, B.MSer, B.N, B.V, B.M, B.StSer, B.St, B.fd1,
                               B.fd2, B.t1, B.t2, B.A1Min1, B.A1Min2, Group, R);
    Results->AddRatio(R.Ratio);
    if (Category == CategoryB)
        Results->AddRatio(R.RatioSer);

    TResultsProfileWithHolesPN90& Net = Results->NetSectionResults();
    const TNetSectionPN90Input S = NetSectionInput();
    BeamCalc->CheckNetSection(Group, Net, S.N, S.V, S.M, S.H, S.t, S.A, S.W, S.EdgeTop, S.EdgeBottom, S.fd, S.Rm);
    Results->AddRatio(Net.MaxRatio());
}

void TRavimokPN90::CalculateWelds()
{
    const bool Front = IsFront();
    const TWeldForces F = Front ? FrontWeldForces() : SpliceWeldForces();
    TResultsWeldsFilletPN90& R = Front ? Results->FrontWeldResults() : Results->SpliceWeldResults();
    const TFilletWeld& W = Front ? *FrontWeld : *SpliceWelds;
    // The lever arm and the moment go into the record before the check, which prints them.
    R.e = F.e;
    R.M_0 = F.M;
    const double fd = WeldStrength();
    if (Front && W.Kind == 1)
        BeamCalc->CheckFilletWelds(W, R, F.N, F.V, F.M, fd);
    else
        BeamCalc->CheckFilletWeldsDirectional(W, R, F.N, F.V, F.M, fd);
    Results->AddRatio(R.Ratio);
}

// ---- EN 1993-1-8 -----------------------------------------------------------------------------

namespace {

const TSteelMaterialEC3& SteelEC3(const std::unique_ptr<TSteelMaterial>& M)
{
    return PlateJointPart<TSteelMaterialEC3>(M);
}

} // namespace

std::vector<TCalculationInputProblem> TRavimokEC3::CalculationInputProblems() const
{
    TInputProblems P;
    CommonProblems(*this, P, inputparts::EC3Labels, "Ed");
    P.Part(sPlate, "Plate.Material");
    P.Positive("Fu", "f{u}", SteelEC3(Plate->Material).Fu, qStress);
    P.Part(sElement, "ElementMaterial");
    P.Positive("Fu", "f{u}", SteelEC3(ElementMaterial).Fu, qStress);
    P.Part(inputparts::pFactors, "");
    P.Positive("GammaM2", "@g{M2}", GammaM2, qFactor);
    P.Positive("GammaM3", "@g{M3}", GammaM3, qFactor);
    P.Positive("GammaM3ser", "@g{M3,ser}", GammaM3ser, qFactor);
    return P.List;
}

TMomentBoltsEC3Input TRavimokEC3::MomentBoltsInput() const
{
    const TBoltGeometry G = BoltGeometry();
    TMomentBoltsEC3Input In;
    FillBoltForces(*this, G, In);
    In.FtSer = 0;
    In.Ft = 0;
    In.fu1 = SteelEC3(ElementMaterial).Fu;
    In.fu2 = SteelEC3(Plate->Material).Fu;
    In.t1 = ElementThickness;
    // The plates bear with t_p even when there are two of them: on the safe side.
    In.t2 = Plate->Thickness;
    In.DistZ1 = NoEdge;
    In.DistZ2 = std::min(G.PlateEnd1, G.PlateEnd2);
    In.DistX1 = G.ElementEnd;
    In.DistX2 = std::min(G.PlateEdge1, G.PlateEdge2);
    In.GammaM2 = GammaM2;
    In.GammaM3 = GammaM3;
    In.GammaM3ser = GammaM3ser;
    return In;
}

TWeldStrengthEC3 TRavimokEC3::WeldStrength() const
{
    return {std::min(SteelEC3(Plate->Material).Fu, SteelEC3(ElementMaterial).Fu),
            std::max(CorrelationFactorBetaW(*Plate->Material), CorrelationFactorBetaW(*ElementMaterial)), GammaM2};
}

void TRavimokEC3::Calculate()
{
    StartCalculation(CalculationInputProblems());
    if (IsBoltedSplice())
        CalculateBoltedSplice();
    else
        CalculateWelds();
}

void TRavimokEC3::CalculateBoltedSplice()
{
    const TBoltGeometry G = BoltGeometry();
    TResultsBoltsBendingEC3& R = Results->BoltsResults();
    StoreBoltLever(R, G, bElementEC3, bPlateEC3);
    R.AddEdgeDistanceE2(1, "e{2{1}}", G.ElementEnd);
    R.AddEndDistanceE1(2, "e{1{1}}", G.PlateEnd1);
    R.AddEndDistanceE1(2, "e{1{2}}", G.PlateEnd2);
    R.AddEdgeDistanceE2(2, "e{2{1}}", G.PlateEdge1);
    R.AddEdgeDistanceE2(2, "e{2{2}}", G.PlateEdge2);
    // The bolts carry no tension.
    R.Ft_Ed = 0;
    R.Ft_Ed_ser = 0;

    const TBoltsGroupEC3& Group = PlateJointPart<TBoltsGroupEC3>(Bolts);
    const TMomentBoltsEC3Input B = MomentBoltsInput();
    BeamCalc->CheckMomentBolts(B.Category, B.Planes, B.NSer, B.VSer, B.MSer, B.N, B.V, B.M, B.FtSer, B.Ft, B.fu1,
                               B.fu2, B.t1, B.t2, B.DistZ1, B.DistZ2, B.DistX1, B.DistX2, B.GammaM2, B.GammaM3,
                               B.GammaM3ser, Group, R);
    // Shear of the resultant force per bolt and the bearing in both directions.
    Results->AddRatio(R.GoverningRatio());
    if (Category == CategoryB)
        Results->AddRatio(R.GoverningRatioSer());
}

void TRavimokEC3::CalculateWelds()
{
    const bool Front = IsFront();
    const TWeldForces F = Front ? FrontWeldForces() : SpliceWeldForces();
    TResultsWeldsFilletEC3& R = Front ? Results->FrontWeldResults() : Results->SpliceWeldResults();
    const TFilletWeld& W = Front ? *FrontWeld : *SpliceWelds;
    // The butt-weld check reads its moment from the record.
    R.e = F.e;
    R.M_0 = F.M;
    const TWeldStrengthEC3 S = WeldStrength();
    if (Front && W.Kind == 1)
        BeamCalc->CheckFilletWelds(W, R, F.N, F.V, F.M, S.fu, S.BetaW, S.GammaM2);
    else
        BeamCalc->CheckFilletWeldsDirectional(W, R, F.N, F.V, F.M, S.fu, S.BetaW, S.GammaM2);
    Results->AddRatio(R.Ratio);
}

// The joint calculation: refusals, forces, equilibrium sums, the branch of the chord and the
// collection of the ratios.
#include <algorithm>
#include <functional>
#include <utility>
#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "Global.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Tube.h"
#include "TubeChecksCHS.h"
#include "TubeChecksIH.h"
#include "TubeChecksRHS.h"
#include "TubeParameters.h"
#include "TubeSections.h"
#include "Unit.h"

namespace
{
double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

std::string Index(const char* Symbol, const std::string& Sub) { return std::string(Symbol) + "{" + Sub + "}"; }

// The dimensions and the steel of one hollow or I member.
void MemberProblems(TInputProblems& P, const TProfile& S, const std::string& Field, const std::string& Sub)
{
    const bool Round = S.Family == sfRoundTube;
    const bool Box = S.Family == sfRectangularTube;
    P.Positive(Field + ".Height", Index(Round ? "d" : "h", Sub), S.Height);
    if (Round || Box) {
        const double Wall = S.WallThickness();
        if (Box)
            P.Positive(Field + ".FlangeWidth", Index("b", Sub), S.FlangeWidth);
        P.Positive(Field + ".WallThickness", Index("t", Sub), Wall);
        // The welded box's faces are tf, its side walls tw.
        if (S.Series == 49)
            P.Positive(Field + ".FlangeThickness", Index("t", "f"), S.FlangeThickness);
        const double Outer = Box ? std::min(S.Height, S.FlangeWidth) : S.Height;
        if (Wall > 0 && Outer > 0 && 2 * std::max(Wall, S.FlangeThickness) >= Outer)
            P.Add(Field + ".WallThickness", Index("t", Sub), Wall, tubetext::WallTooThick);
    }
    else if (S.Family == sfIH) {
        P.Positive(Field + ".FlangeWidth", Index("b", Sub), S.FlangeWidth);
        P.Positive(Field + ".WebThickness", Index("t", "w"), S.WebThickness);
        P.Positive(Field + ".FlangeThickness", Index("t", "f"), S.FlangeThickness);
        if (S.FlangeThickness > 0 && !(S.Height > S.FlangeThickness + S.FlangeThickness2))
            P.Add(Field + ".Height", Index("h", Sub), S.Height, inputtext::NotAboveFlanges);
    }
    P.Positive(Field + ".Material.Fy", Index("f", "y" + Sub), YieldStrength(S.Material.get()), qStress);
    P.Positive(Field + ".Material.E", "E", S.Material->E, qStress);
}

void PlateProblems(TInputProblems& P, const TPlate& Plate, const std::string& Field, const std::string& Sub)
{
    P.Positive(Field + ".Thickness", Index("t", Sub), Plate.Thickness);
    P.Positive(Field + ".Length", Index("l", Sub), Plate.Length);
    P.Positive(Field + ".Height", Index("h", Sub), Plate.Height);
    P.Positive(Field + ".Material.Fy", Index("f", "y" + Sub), YieldStrength(Plate.Material.get()), qStress);
}
} // namespace

std::vector<TCalculationInputProblem> TTube::CalculationInputProblems() const
{
    TInputProblems P;
    if (JointType == jtKWithPost || JointType == jtSingle || JointType > MaxJointType) {
        P.Add("JointType", "", JointType, tubetext::TypeNotCalculated, qCount);
        return P.List;
    }
    MemberProblems(P, *Chord, "Chord", "0");
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) {
        const std::string N = std::to_string(Number);
        MemberProblems(P, *Braces[Slot], "Braces" + std::to_string(Slot), N);
        const double Angle = Angles[Slot];
        if (!(Angle > 0 && Angle < 180))
            P.Add("Angles" + std::to_string(Slot), "@q{" + N + "}", Angle, tubetext::AngleRange, qAngle);
        if (StiffenerExists[Slot])
            P.Positive("StiffenerThickness" + std::to_string(Slot), "t{s}", StiffenerThickness[Slot]);
    });
    bool Stiffened = false;
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t) { Stiffened = Stiffened || StiffenerExists[Slot]; });
    if (Stiffened)
        P.Positive("StiffenerWeld", "a{w}", StiffenerWeld);
    if (HorizontalReinforcement)
        PlateProblems(P, *HorizontalPlate, "HorizontalPlate", "ph");
    if (VerticalReinforcement)
        PlateProblems(P, *VerticalPlate, "VerticalPlate", "pv");
    if (ToCrossPlate)
        PlateProblems(P, *CrossPlate, "CrossPlate", "p");
    P.Positive("GammaM5", "@g{M5}", GammaM5, qRatio);
    if (JointType == jtK && Gap < 0 && !Brace1Overlaps && !Brace2Overlaps)
        P.Add("Gap", "g", Gap, tubetext::NegativeGap);

    const TTubeLoads& L = TubeLoads();
    const TMemberForces End1 = L.MemberForces(0), End2 = L.MemberForces(1);
    P.Finite("Loads.N01", "N{01,Ed}", End1.Design.N, qForce);
    P.Finite("Loads.V01", "V{01,Ed}", End1.Design.V, qForce);
    P.Finite("Loads.M01", "M{01,Ed}", End1.Design.M, qMoment);
    P.Finite("Loads.N02", "N{02,Ed}", End2.Design.N, qForce);
    P.Finite("Loads.V02", "V{02,Ed}", End2.Design.V, qForce);
    P.Finite("Loads.M02", "M{02,Ed}", End2.Design.M, qMoment);
    // Every brace enters the equilibrium sums, used by the type or not.
    for (uint8_t Slot = 0; Slot < 3; ++Slot) {
        const std::string N = std::to_string(BraceNumber(Slot));
        P.Finite("Loads.N" + N, "N{" + N + ",Ed}", L.BraceN(Slot), qForce);
        P.Finite("Loads.M" + N, "M{" + N + ",Ed}", L.BraceM(Slot), qMoment);
    }
    return P.List;
}

std::vector<TCalculationInputProblem> TTubeEC3::CalculationInputProblems() const
{
    std::vector<TCalculationInputProblem> List = TTube::CalculationInputProblems();
    TInputProblems P;
    P.Positive("GammaM0", "@g{M0}", GammaM0, qRatio);
    List.insert(List.end(), P.List.begin(), P.List.end());
    return List;
}

void TTube::RunChecks()
{
    TResultsTube& R = *Results;
    if (Chord->Family == sfRoundTube) {
        R.ChordFaceNDone = ChordFaceCHS(*this, R);
        R.ChordFaceMDone = ChordFaceMomentCHS(*this, R);
        R.PunchingNDone = PunchingShearCHS(*this, R);
        R.PunchingMDone = PunchingShearMomentCHS(*this, R);
    }
    else if (Chord->Family == sfRectangularTube) {
        R.ChordFaceNDone = ChordFaceRHS(*this, R);
        R.ChordFaceMDone = ChordFaceMomentRHS(*this, R);
        R.PunchingNDone = PunchingShearRHS(*this, R);
        R.BraceFailureNDone = BraceFailureRHS(*this, R);
        R.BraceFailureMDone = BraceFailureMomentRHS(*this, R);
        R.ChordShearDone = ChordShearRHS(*this, R);
        R.SideWallNDone = SideWallRHS(*this, R);
        R.SideWallMDone = SideWallMomentRHS(*this, R);
        // Last: it reads the chord face, chord shear and side wall of this run.
        TransitionRHS(*this, R);
    }
    else if (Chord->Family == sfIH) {
        R.BraceFailureNDone = BraceFailureIH(*this, R);
        R.BraceFailureMDone = BraceFailureMomentIH(*this, R);
        R.ChordWebNDone = ChordWebIH(*this, R);
        R.ChordWebMDone = ChordWebMomentIH(*this, R);
        R.ChordShearDone = ChordShearIH(*this, R);
    }
}

TTubeScopeError::TTubeScopeError(std::vector<TCalculationInputProblem> AProblems, std::string AText)
    : TCalculationInputError(std::move(AProblems)), Text(std::move(AText))
{
}

namespace
{
// The general rules, by message index.
constexpr uint16_t ruleAngle = 1;         // θ_i ≥ 30°
constexpr uint16_t ruleAngleBack = 1;     // and 180° − θ_i ≥ 30°
constexpr uint16_t ruleBetween = 2;       // between adjacent braces ≥ 30°
constexpr uint16_t ruleThinWall = 3;      // a hollow member's wall ≥ 2.5 mm
constexpr uint16_t ruleThickChord = 3;    // and the hollow chord's wall ≤ 25 mm
constexpr uint16_t ruleStrength = 4;      // f_y ≤ 460 MPa
constexpr uint16_t ruleGap = 5;           // gap joints: g ≥ t1 + t2, or g2 ≥ t2 + t3
constexpr uint16_t ruleOverlap = 6;       // overlap joints: λov ≥ 25 %

// The range of validity on a round chord.
constexpr uint16_t ruleRoundBraces = 11;      // every brace of the type is round
constexpr uint16_t ruleDiameterRatio = 12;    // 0.2 ≤ d_i/d0 ≤ 1.0
constexpr uint16_t ruleChordSlenderness = 13; // 10 ≤ d0/t0 ≤ 50, ≤ 40 for X
constexpr uint16_t ruleChordClass = 14;       // a compressed chord: d0/t0 ≤ 70·235/f_y0
constexpr uint16_t ruleBraceSlenderness = 15; // d_i/t_i ≤ 50 in tension, ≤ 70·235/f_yi in compression
constexpr uint16_t ruleOverlapRange = 16;     // 25 % ≤ λov ≤ 100 %

// The range of validity on a rectangular chord.
constexpr uint16_t ruleWidthRatio = 21;      // b_i/b0 ≥ 0.25; gap K, N: ≥ 0.35 and ≥ 0.1 + 0.01·b0/t0
constexpr uint16_t ruleRoundBrace = 22;      // 0.4 ≤ d_i/b0 ≤ 0.8, d_i/t_i ≤ 50, class 1 in compression
constexpr uint16_t ruleBoxBrace = 23;        // b_i/t_i, h_i/t_i ≤ 35, class 1 in compression
constexpr uint16_t ruleAspect = 24;          // 0.5 ≤ h0/b0 ≤ 2.0, 0.5 ≤ h_i/b_i ≤ 2.0
constexpr uint16_t ruleChordWalls = 25;      // b0/t0, h0/t0 ≤ 35 (overlap 40), the chord in class 2
constexpr uint16_t ruleGapRange = 26;        // gap K, N: 0.5(1 − β) ≤ g/b0 ≤ 1.5(1 − β)
constexpr uint16_t ruleOverlapWidths = 27;   // overlap K, N: λov ≤ 100 %, b_i/b_j ≥ 0.75

// The range of validity on an I or H chord.
constexpr uint16_t ruleWebDepth = 41;        // d_w = h0 − 2(t_f + r) ≤ 400 mm
constexpr uint16_t ruleWebClass = 42;        // d_w/t_w ≤ 33ε in X joints, else ≤ 38ε
constexpr uint16_t ruleBraceWalls = 43;      // h_i/t_i, b_i/t_i ≤ 35, d_i/t_i ≤ 50, class 1 in compression
constexpr uint16_t ruleBraceAspect = 44;     // 0.5 ≤ h_i/b_i ≤ 2.0
constexpr uint16_t ruleOverlapI = 45;        // overlap K, N: 25 % ≤ λov < 100 %, b_i/b_j ≥ 0.75

constexpr double MinAngle = 30;
constexpr double MinWall = 2.5;
constexpr double MaxChordWall = 25;
constexpr double MaxYield = 460;
constexpr double MinOverlap = 25;

TMessageArgs Rule(uint16_t Index, uint8_t Relation, double Value, double Limit, uint8_t Quantity,
                  const std::string& Name, const std::string& NameHtml, const std::string& LimitName,
                  const std::string& LimitHtml)
{
    return {.MsgNo = Index, .Relation = Relation, .Value1 = Value, .Value2 = Limit, .Category = mgTubeScope,
            .Kind = 3, .Quantity = Quantity, .Name1 = Name, .Name2 = LimitName, .Name1Html = NameHtml,
            .Name2Html = LimitHtml};
}

bool IsHollow(const TProfile& P) { return P.Family == sfRoundTube || P.Family == sfRectangularTube; }
} // namespace

std::vector<TMessageArgs> TTube::ScopeProblems() const
{
    std::vector<TMessageArgs> Rules;
    // Only what stands in the relation becomes a message.
    auto Add = [&](const TMessageArgs& A) {
        TGeometryMessages Probe;
        if (Probe.AddMessage(A))
            Rules.push_back(A);
    };
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) {
        const std::string N = std::to_string(Number);
        Add(Rule(ruleAngle, relLess, Angles[Slot], MinAngle, qAngle, "θ" + N, "@q{" + N + "}", "θmin", "@q{min}"));
        Add(Rule(ruleAngleBack, relLess, 180 - Angles[Slot], MinAngle, qAngle, "180°-θ" + N, "180°-@q{" + N + "}",
                 "θmin", "@q{min}"));
    });
    if (JointType == jtK)
        Add(Rule(ruleBetween, relLess, 180 - Angles[1] - Angles[0], MinAngle, qAngle, "180°-θ1-θ2",
                 "180°-@q{1}-@q{2}", "θmin", "@q{min}"));
    else if (JointType == jtN)
        Add(Rule(ruleBetween, relLess, 90 - Angles[0], MinAngle, qAngle, "90°-θ2", "90°-@q{2}", "θmin", "@q{min}"));

    auto Member = [&](const TProfile& P, const std::string& Sub) {
        if (IsHollow(P))
            Add(Rule(ruleThinWall, relLess, P.WallThickness(), MinWall, qLength, "t" + Sub, "t{" + Sub + "}", "tmin",
                     "t{min}"));
        Add(Rule(ruleStrength, relGreater, YieldStrength(P.Material.get()), MaxYield, qStress, "fy" + Sub,
                 "f{y" + Sub + "}", "fy,max", "f{y,max}"));
    };
    Member(*Chord, "0");
    if (IsHollow(*Chord))
        Add(Rule(ruleThickChord, relGreater, Chord->WallThickness(), MaxChordWall, qLength, "t0", "t{0}", "tmax",
                 "t{max}"));
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) { Member(*Braces[Slot], std::to_string(Number)); });

    const double t1 = Braces[1]->WallThickness(), t2 = Braces[0]->WallThickness(), t3 = Braces[2]->WallThickness();
    const bool Overlapped = (JointType == jtK && (Brace1Overlaps || Brace2Overlaps)) || (JointType == jtN && Gap2 < 0);
    if (JointType == jtK && !Overlapped)
        Add(Rule(ruleGap, relLess, Gap, t1 + t2, qLength, "g", "g", "t1+t2", "t{1}+t{2}"));
    else if (JointType == jtN && !Overlapped)
        Add(Rule(ruleGap, relLess, Gap2, t2 + t3, qLength, "g2", "g{2}", "t2+t3", "t{2}+t{3}"));
    if (Overlapped)
        Add(Rule(ruleOverlap, relLess, OverlapRatio(), MinOverlap, qRatio, "λov", "@l{ov}", "λov,min", "@l{ov,min}"));

    if (Chord->Family == sfRoundTube)
        RoundChordScope(Add, Overlapped);
    else if (Chord->Family == sfRectangularTube)
        RectangularChordScope(Add, Overlapped);
    else if (Chord->Family == sfIH)
        IChordScope(Add, Overlapped);
    return Rules;
}

// The range of validity of welded joints on a round chord, rules 11 to 16.
void TTube::RoundChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const
{
    const double d0 = Chord->Height, t0 = Chord->WallThickness();
    const double fy0 = YieldStrength(Chord->Material.get());
    int NotRound = 0;
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t) { NotRound += !IsCircularBrace(Slot); });
    Add(Rule(ruleRoundBraces, relGreater, NotRound, 0, qCount, "non-circular braces", "non-circular braces", "allowed",
             "allowed"));

    const TTubeLoads& L = TubeLoads();
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) {
        if (!IsCircularBrace(Slot))
            return;
        const std::string N = std::to_string(Number);
        const TProfile& B = *Braces[Slot];
        const double Ratio = B.Height / d0;
        Add(Rule(ruleDiameterRatio, relLess, Ratio, 0.2, qRatio, "d" + N + "/d0", "d{" + N + "}/d{0}", "min", "min"));
        Add(Rule(ruleDiameterRatio, relGreater, Ratio, 1.0, qRatio, "d" + N + "/d0", "d{" + N + "}/d{0}", "max", "max"));
        const double Slender = B.Height / B.WallThickness();
        if (L.BraceN(Slot) >= 0)
            Add(Rule(ruleBraceSlenderness, relGreater, Slender, 50, qRatio, "d" + N + "/t" + N, "d{" + N + "}/t{" + N + "}",
                     "max", "max"));
        else
            Add(Rule(ruleBraceSlenderness, relGreater, Slender, 70 * 235 / YieldStrength(B.Material.get()), qRatio,
                     "d" + N + "/t" + N, "d{" + N + "}/t{" + N + "}", "70*235/fy" + N, "70*235/f{y" + N + "}"));
    });

    const double Slender = d0 / t0;
    Add(Rule(ruleChordSlenderness, relLess, Slender, 10, qRatio, "d0/t0", "d{0}/t{0}", "min", "min"));
    Add(Rule(ruleChordSlenderness, relGreater, Slender, JointType == jtX ? 40 : 50, qRatio, "d0/t0", "d{0}/t{0}", "max",
             "max"));
    // A compressed chord is of class 1 or 2.
    const TForces End1 = L.MemberForces(0).Design;
    const double SigmaP = End1.N / Chord->SectionArea() - std::fabs(End1.M) / (Chord->InertiaY() / Chord->CentroidAlongHeight());
    if (-SigmaP / (fy0 * GammaM5) > 0)
        Add(Rule(ruleChordClass, relGreater, Slender, 70 * 235 / fy0, qRatio, "d0/t0", "d{0}/t{0}", "70*235/fy0",
                 "70*235/f{y0}"));
    if (Overlapped) {
        const double Ov = OverlapRatio();
        Add(Rule(ruleOverlapRange, relLess, Ov, 25, qRatio, "λov", "@l{ov}", "min", "min"));
        Add(Rule(ruleOverlapRange, relGreater, Ov, 100, qRatio, "λov", "@l{ov}", "max", "max"));
    }
}

namespace
{
// One rule on a ratio: index, relation, value, limit, the names on screen and in the report.
using TRatioRule = std::function<void(uint16_t, uint8_t, double, double, const std::string&, const std::string&,
                                      const std::string&, const std::string&)>;

TRatioRule RatioRule(const std::function<void(const TMessageArgs&)>& Add)
{
    return [&Add](uint16_t No, uint8_t Relation, double Value, double Limit, const std::string& Name,
                  const std::string& Html, const std::string& LimitName, const std::string& LimitHtml) {
        Add(Rule(No, Relation, Value, Limit, qRatio, Name, Html, LimitName, LimitHtml));
    };
}

// b_i/b_j ≥ 0.75 of the overlapping brace i over the overlapped j.
void OverlapWidthRule(const TTube& J, const TRatioRule& Ratio, uint16_t No)
{
    const TOverlapPair Pair = OverlapPair(J);
    const TMember Mi = BraceMember(J, Pair.i), Mj = BraceMember(J, Pair.j);
    const std::string Ni = std::to_string(Mi.Number), Nj = std::to_string(Mj.Number);
    Ratio(No, relLess, Mi.b / Mj.b, 0.75, "b" + Ni + "/b" + Nj, "b{" + Ni + "}/b{" + Nj + "}", "min", "min");
}

// The walls of a hollow brace: a round one d_i/t_i ≤ 50 and in class 1 under compression
// (d/t ≤ 50ε²) under RoundRule; a rectangular one b_i/t_i and h_i/t_i ≤ 35 and in class 1 under
// compression ((b − 3t)/t ≤ 33ε) under WallRule, and 0.5 ≤ h_i/b_i ≤ 2.0 under AspectRule.
void HollowBraceRules(const TMember& M, bool Compressed, const TRatioRule& Ratio, uint16_t RoundRule,
                      uint16_t WallRule, uint16_t AspectRule)
{
    const std::string N = std::to_string(M.Number);
    const double eps = std::sqrt(235 / M.fy);
    if (M.Round) {
        const std::string Name = "d" + N + "/t" + N, Html = "d{" + N + "}/t{" + N + "}";
        Ratio(RoundRule, relGreater, M.h / M.t, 50, Name, Html, "max", "max");
        if (Compressed)
            Ratio(RoundRule, relGreater, M.h / M.t, 50 * eps * eps, Name, Html, "50*235/fy" + N, "50*235/f{y" + N + "}");
        return;
    }
    for (const auto& [Side, Letter] : {std::pair{M.b, std::string("b")}, std::pair{M.h, std::string("h")}}) {
        const std::string Name = Letter + N + "/t" + N, Html = Letter + "{" + N + "}/t{" + N + "}";
        Ratio(WallRule, relGreater, Side / M.t, 35, Name, Html, "max", "max");
        if (Compressed)
            Ratio(WallRule, relGreater, (Side - 3 * M.t) / M.t, 33 * eps, "(" + Letter + N + "-3t" + N + ")/t" + N,
                  "(" + Letter + "{" + N + "}-3*t{" + N + "})/t{" + N + "}", "33*ε", "33*@e");
    }
    const std::string Aspect = "h" + N + "/b" + N, AspectHtml = "h{" + N + "}/b{" + N + "}";
    Ratio(AspectRule, relLess, M.h / M.b, 0.5, Aspect, AspectHtml, "min", "min");
    Ratio(AspectRule, relGreater, M.h / M.b, 2.0, Aspect, AspectHtml, "max", "max");
}
} // namespace

// The range of validity of welded joints on a rectangular chord, rules 21 to 27. The wall
// classes are judged as walls in compression, c = b − 3t: class 1 c/t ≤ 33ε, class 2 ≤ 38ε, a
// round brace of class 1 d/t ≤ 50ε², with ε = √(235/f_y).
void TTube::RectangularChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const
{
    const bool TwoBraces = JointType == jtK || JointType == jtN;
    const bool GapJoint = TwoBraces && !Overlapped;
    const bool Turned = IsTurnedRectangular(*Chord, ChordPosition);
    const double h0 = ChordDepth(), b0 = Turned ? Chord->Height : Chord->FlangeWidth, t0 = Chord->WallThickness();
    const double fy0 = YieldStrength(Chord->Material.get());
    const TTubeLoads& L = TubeLoads();
    auto Epsilon = [](double fy) { return std::sqrt(235 / fy); };
    const TRatioRule Ratio = RatioRule(Add);

    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) {
        const TMember M = BraceMember(*this, Slot);
        const std::string N = std::to_string(Number);
        if (M.Round) {
            const std::string Name = "d" + N + "/b0", Html = "d{" + N + "}/b{0}";
            Ratio(ruleRoundBrace, relLess, M.h / b0, 0.4, Name, Html, "min", "min");
            Ratio(ruleRoundBrace, relGreater, M.h / b0, 0.8, Name, Html, "max", "max");
        }
        else {
            const std::string Width = "b" + N + "/b0", WidthHtml = "b{" + N + "}/b{0}";
            if (GapJoint) {
                Ratio(ruleWidthRatio, relLess, M.b / b0, 0.35, Width, WidthHtml, "min", "min");
                Ratio(ruleWidthRatio, relLess, M.b / b0, 0.1 + 0.01 * b0 / t0, Width, WidthHtml, "0.1+0.01*b0/t0",
                      "0.1+0.01*b{0}/t{0}");
            }
            else
                Ratio(ruleWidthRatio, relLess, M.b / b0, 0.25, Width, WidthHtml, "min", "min");
        }
        HollowBraceRules(M, L.BraceN(Slot) < 0, Ratio, ruleRoundBrace, ruleBoxBrace, ruleAspect);
    });

    Ratio(ruleAspect, relLess, h0 / b0, 0.5, "h0/b0", "h{0}/b{0}", "min", "min");
    Ratio(ruleAspect, relGreater, h0 / b0, 2.0, "h0/b0", "h{0}/b{0}", "max", "max");
    const double Walls = TwoBraces && Overlapped ? 40 : 35;
    Ratio(ruleChordWalls, relGreater, b0 / t0, Walls, "b0/t0", "b{0}/t{0}", "max", "max");
    Ratio(ruleChordWalls, relGreater, h0 / t0, Walls, "h0/t0", "h{0}/t{0}", "max", "max");
    const double Class2 = 38 * Epsilon(fy0);
    Ratio(ruleChordWalls, relGreater, (b0 - 3 * t0) / t0, Class2, "(b0-3t0)/t0", "(b{0}-3*t{0})/t{0}", "38*ε",
          "38*@e");
    Ratio(ruleChordWalls, relGreater, (h0 - 3 * t0) / t0, Class2, "(h0-3t0)/t0", "(h{0}-3*t{0})/t{0}", "38*ε",
          "38*@e");

    if (GapJoint) {
        // β of the two braces of the gap, a round brace counting its diameter twice.
        const uint8_t A = JointType == jtK ? 1 : 0, B = JointType == jtK ? 0 : 2;
        const TMember Ma = BraceMember(*this, A), Mb = BraceMember(*this, B);
        const double Beta = (Ma.h + Ma.b + Mb.h + Mb.b) / (4 * b0);
        const double g = JointType == jtK ? Gap : Gap2;
        const std::string Name = JointType == jtK ? "g/b0" : "g2/b0", Html = JointType == jtK ? "g/b{0}" : "g{2}/b{0}";
        Ratio(ruleGapRange, relLess, g / b0, 0.5 * (1 - Beta), Name, Html, "0.5*(1-β)", "0.5*(1-@b)");
        Ratio(ruleGapRange, relGreater, g / b0, 1.5 * (1 - Beta), Name, Html, "1.5*(1-β)", "1.5*(1-@b)");
    }
    if (TwoBraces && Overlapped) {
        Ratio(ruleOverlapWidths, relGreater, OverlapRatio(), 100, "λov", "@l{ov}", "max", "max");
        OverlapWidthRule(*this, Ratio, ruleOverlapWidths);
    }
}

// The range of validity of welded joints on an I or H chord, rules 41 to 45. The chord web
// is judged as a web in compression, the braces' walls as in the rectangular chord's rules.
void TTube::IChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const
{
    const TRatioRule Ratio = RatioRule(Add);
    const double dw = Chord->Height - 2 * (Chord->FlangeThickness + Chord->RootRadius);
    Add(Rule(ruleWebDepth, relGreater, dw, 400, qLength, "dw", "d{w}", "dw,max", "d{w,max}"));
    const double eps0 = std::sqrt(235 / YieldStrength(Chord->Material.get()));
    if (JointType == jtX)
        Ratio(ruleWebClass, relGreater, dw / Chord->WebThickness, 33 * eps0, "dw/tw", "d{w}/t{w}", "33*ε", "33*@e");
    else
        Ratio(ruleWebClass, relGreater, dw / Chord->WebThickness, 38 * eps0, "dw/tw", "d{w}/t{w}", "38*ε", "38*@e");

    const TTubeLoads& L = TubeLoads();
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t) {
        HollowBraceRules(BraceMember(*this, Slot), L.BraceN(Slot) < 0, Ratio, ruleBraceWalls, ruleBraceWalls,
                         ruleBraceAspect);
    });

    if ((JointType == jtK || JointType == jtN) && Overlapped) {
        const double Ov = OverlapRatio();
        Ratio(ruleOverlapI, relLess, Ov, 25, "λov", "@l{ov}", "min", "min");
        Ratio(ruleOverlapI, relGreaterEqual, Ov, 100, "λov", "@l{ov}", "max", "max");
        OverlapWidthRule(*this, Ratio, ruleOverlapI);
    }
}

void TTube::Calculate()
{
    TResultsTube& R = *Results;
    R.Clear();
    if (std::vector<TCalculationInputProblem> Problems = CalculationInputProblems(); !Problems.empty())
        throw TCalculationInputError(std::move(Problems));
    const uint8_t Family = Chord->Family;
    const bool Covered = Family == sfRoundTube || Family == sfRectangularTube || Family == sfIH;
    if (!Covered)
        throw TCalculationInputError({{"Chord.Family", double(Family), tubetext::NoCheckApplies, 0, "", qCount}});
    if (const std::vector<TMessageArgs> Scope = ScopeProblems(); !Scope.empty()) {
        std::vector<TCalculationInputProblem> Problems;
        std::string Text = LoadWorkString(tubetext::OutsideScope);
        if (Text.empty())
            Text = "The joint lies outside the scope of the hollow-section joint rules:";
        TGeometryMessages Listed;
        for (const TMessageArgs& A : Scope) {
            Listed.AddMessage(A);
            Problems.push_back({"Scope." + std::to_string(A.MsgNo), A.Value1, tubetext::OutsideScope, 0, A.Name1Html,
                                A.Quantity});
        }
        for (const auto& E : Listed.List)
            Text += "\n" + (Units ? E->GetScreenText() : E->Name1);
        throw TTubeScopeError(std::move(Problems), std::move(Text));
    }

    const TTubeLoads& L = TubeLoads();
    for (uint8_t Slot = 0; Slot < 3; ++Slot) {
        R.BraceNEd[Slot] = L.BraceN(Slot);
        R.BraceMEd[Slot] = L.BraceM(Slot);
    }
    const TForces End1 = L.MemberForces(0).Design, End2 = L.MemberForces(1).Design;
    R.N01Ed = End1.N;
    R.V01Ed = End1.V;
    R.M01Ed = End1.M;
    R.N02Ed = End2.N;
    R.V02Ed = End2.V;
    R.M02Ed = End2.M;

    // The sums take all three braces whatever the type: a brace the type does not use enters
    // with the forces stored for it.
    const double t1 = Radians(Angles[1]), t2 = Radians(Angles[0]);
    R.SumX.Value = -R.N01Ed - L.N1 * std::cos(t1) + R.N02Ed + L.N2 * std::cos(t2);
    R.SumX.Text = Format("@SX = -N{01,Ed}-N{1,Ed}*cos(@q{1})+N{02,Ed}+N{2,Ed}*cos(@q{2}) = %s", Html(qForce, R.SumX.Value));
    R.SumZ.Value = -R.V01Ed + L.N1 * std::sin(t1) - R.V02Ed + L.N2 * std::sin(t2) + L.N3;
    R.SumZ.Text = Format("@SZ = -V{01,Ed}+N{1,Ed}*sin(@q{1})-V{02,Ed}+N{2,Ed}*sin(@q{2})+N{3,Ed} = %s",
                         Html(qForce, R.SumZ.Value));
    R.SumM.Value = R.M01Ed - L.M1 + L.M3 + L.M2 - R.M02Ed;
    R.SumM.Text = Format("@SM = M{01,Ed}-M{1,Ed}+M{3,Ed}+M{2,Ed}-M{02,Ed} = %s", Html(qMoment, R.SumM.Value));

    if (Family == sfRoundTube)
        ChordParametersCHS(*this, R);
    else
        ChordParametersRHS(*this, R);
    RunChecks();
    ReduceHighStrength();
    CollectRatios();

    // Never passed with nothing checked, nor with a brace moment left unchecked.
    if (R.Ratios.empty()) {
        R.Clear();
        throw TCalculationInputError({{"Chord.Family", double(Family), tubetext::NoCheckApplies, 0, "", qCount}});
    }
    TInputProblems Uncovered;
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t Number) {
        bool HasMoment = false;
        for (const TSlotVariables* M : {&R.ChordFaceM, &R.PunchingM, &R.BraceFailureM, &R.ChordWebM, &R.SideWallM})
            HasMoment = HasMoment || (*M)[Slot].Computed;
        if (std::fabs(R.BraceMEd[Slot]) > 1e-6 && !HasMoment) {
            const std::string N = std::to_string(Number);
            Uncovered.Add("Loads.M" + N, "M{" + N + ",Ed}", R.BraceMEd[Slot], tubetext::MomentNotCovered, qMoment);
        }
    });
    if (!Uncovered.List.empty()) {
        R.Clear();
        throw TCalculationInputError(std::move(Uncovered.List));
    }
}

void TTube::ReduceHighStrength()
{
    TResultsTube& R = *Results;
    bool High = YieldStrength(Chord->Material.get()) > 355;
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t) {
        High = High || YieldStrength(Braces[Slot]->Material.get()) > 355;
    });
    if (!High || !ReducesHighStrength())
        return;
    constexpr double Factor = 0.9;
    SetVariable(R.HighStrengthFactor, Factor, "7.1.1(4): f{y} > 355 N/mm{^2}");
    // Every resistance of the branch, once.
    const std::pair<TSlotVariables*, uint8_t> Resistances[] = {
        {&R.BraceFailureN, qForce}, {&R.BraceFailureM, qMoment}, {&R.ChordFaceN, qForce}, {&R.ChordFaceM, qMoment},
        {&R.PunchingN, qForce},     {&R.PunchingM, qMoment},     {&R.ChordShearN, qForce}, {&R.SideWallN, qForce},
        {&R.ChordWebN, qForce},     {&R.ChordWebM, qMoment},     {&R.SideWallM, qMoment},  {&R.ChordAxialN, qForce},
        {&R.TransitionN, qForce},   {&R.ShearResistance, qForce}};
    for (const auto& [Array, Quantity] : Resistances)
        for (TTubeVariable& V : *Array)
            if (V.Computed) {
                V.Value *= Factor;
                V.Text += " *0.9 = " + Html(Quantity, V.Value);
            }
}

void TTube::CollectRatios()
{
    TResultsTube& R = *Results;
    struct TEntry
    {
        const uint8_t* Flag; // null: no flag guards it
        TSlotVariables* Resistance;
        const char* Name;
        int Action; // 0 N of the slot, 1 M of the slot, 2 the chord end, 3 the shear force
        bool Axial; // an axial resistance of the brace for the interaction
    };
    const TEntry Entries[] = {
        {&R.ChordFaceNDone, &R.ChordFaceN, "ChordFaceN", 0, true},
        {&R.ChordFaceMDone, &R.ChordFaceM, "ChordFaceM", 1, false},
        {&R.PunchingNDone, &R.PunchingN, "PunchingN", 0, true},
        {&R.PunchingMDone, &R.PunchingM, "PunchingM", 1, false},
        {&R.ChordShearDone, &R.ChordShearN, "ChordShearN", 0, true},
        {&R.ChordShearDone, &R.ChordAxialN, "ChordAxialN", 2, false},
        {&R.ChordShearDone, &R.ShearResistance, "ShearResistance", 3, false},
        {&R.BraceFailureNDone, &R.BraceFailureN, "BraceFailureN", 0, true},
        {&R.BraceFailureMDone, &R.BraceFailureM, "BraceFailureM", 1, false},
        {&R.SideWallNDone, &R.SideWallN, "SideWallN", 0, true},
        {&R.ChordWebNDone, &R.ChordWebN, "ChordWebN", 0, true},
        {&R.ChordWebMDone, &R.ChordWebM, "ChordWebM", 1, false},
        {&R.SideWallMDone, &R.SideWallM, "SideWallM", 1, false},
        {nullptr, &R.TransitionN, "TransitionN", 0, true},
    };
    const bool Round = Chord->Family == sfRoundTube;
    for (uint8_t Slot = 0; Slot < 3; ++Slot) {
        const TTubeVariable* GoverningN = nullptr;
        const TTubeVariable* GoverningM = nullptr;
        for (const TEntry& E : Entries) {
            if (E.Flag && *E.Flag == 0)
                continue;
            const TTubeVariable& V = (*E.Resistance)[Slot];
            if (!V.Computed)
                continue;
            const double Action = E.Action == 0   ? R.BraceNEd[Slot]
                                  : E.Action == 1 ? R.BraceMEd[Slot]
                                  : E.Action == 2 ? (Slot == 0 ? R.N02Ed : R.N01Ed)
                                                  : R.ShearForce[Slot].Value;
            R.AddRatio(TubeRatio(Action, V.Value));
            // The governing resistance is the smallest; one that is not a number governs.
            auto Smaller = [](const TTubeVariable* Old, const TTubeVariable& New) {
                return !Old || !(New.Value >= Old->Value);
            };
            if (E.Axial && Smaller(GoverningN, V)) {
                GoverningN = &V;
                R.InteractionN[Slot] = E.Name;
            }
            if (E.Action == 1 && Smaller(GoverningM, V)) {
                GoverningM = &V;
                R.InteractionM[Slot] = E.Name;
            }
        }
        if (!GoverningN || !GoverningM) {
            R.InteractionN[Slot].clear();
            R.InteractionM[Slot].clear();
            continue;
        }
        const double N = R.BraceNEd[Slot], M = R.BraceMEd[Slot];
        const double rN = TubeRatio(N, GoverningN->Value), rM = TubeRatio(M, GoverningM->Value);
        const double v = Round ? rN + rM * rM : rN + rM;
        const int No = BraceNumber(Slot);
        TTubeVariable& I = R.InteractionNM[Slot];
        const char* Pattern = Round ? "|N{%d,Ed}|/N{%d,Rd} + [M{%d,Ed}/M{%d,Rd}]{^2} = %s/%s + [%s/%s]{^2} = %s"
                                    : "|N{%d,Ed}|/N{%d,Rd} + |M{%d,Ed}|/M{%d,Rd} = %s/%s + %s/%s = %s";
        SetVariable(I, v,
                    Format(Pattern, No, No, No, No, Html(qForce, std::fabs(N)), Html(qForce, GoverningN->Value),
                           Html(qMoment, std::fabs(M)), Html(qMoment, GoverningM->Value), Html(qRatio, v)));
        I.SetReference(Round ? "7.4.2(5)" : Chord->Family == sfIH ? "7.6" : "7.5.2.1(4)");
        R.AddRatio(v);
    }
}

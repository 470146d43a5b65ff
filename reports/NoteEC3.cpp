// EN 1993-1-8 formula notes of bolt resistances and bolt groups.
#include "NoteEC3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

namespace
{
// Category C: slip-resistant at the ultimate limit state.
constexpr uint8_t CategoryC = 2;

void RequireCategory(uint8_t Category, const char* Writer)
{
    if (Category > CategoryC)
        throw std::invalid_argument(std::string("TNoteEC3.") + Writer + ": category " + std::to_string(Category) +
                                    " is not A, B or C");
}

std::vector<std::string> NamesOf(const TDistanceList& List)
{
    std::vector<std::string> Names;
    for (const auto& Item : List) Names.push_back(Item.Name);
    return Names;
}

std::vector<double> ValuesOf(const TDistanceList& List)
{
    std::vector<double> Values;
    for (const auto& Item : List) Values.push_back(Item.Value);
    return Values;
}

std::string DirectionText(uint16_t Id, const char* Letter)
{
    return Format("%s %s", LoadNoteString(Id), Letter);
}

// The values of one element that its bearing lines print.
struct TElementValues
{
    int Element;
    double fu, t;
    const TDistanceList& E1List;
    const TDistanceList& E2List;
    double E1Min, E2Min;
    double k1x, AlphaBx, FbX, k1z, AlphaBz, FbZ;
};
} // namespace

void TNoteEC3::WritePreload(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results)
{
    TBoltEC3& Bolt = Group.CodeBolt();
    Note.AddTextRes(404);
    Note.AddFormula(Format("%s = 0.7*%s*%s = %s", "F{p,C} = 0.7*f{ub}*A{s}", F(qStress, Bolt.Fub),
                           F(qArea, Bolt.StressArea()), F(qForce, Results.Fp_C)));
}

void TNoteEC3::WriteSlipResistance(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results, double GammaM3,
                                   bool Serviceability)
{
    const TBoltEC3& Bolt = Group.CodeBolt();
    const double Tension = Serviceability ? Results.Ft_Ed_ser : Results.Ft_Ed;
    const double Resistance = Serviceability ? Results.Fs_Rd_ser : Results.Fs_Rd;
    const std::string ks = V(qRatio, Bolt.HoleCoeff->Value);
    const std::string mu = V(qRatio, Bolt.SlipCoeff->Value);
    Note.AddTextRes(403);
    if (Tension <= 1e-11)
        Note.AddFormula(Format("%s = %s*%s*%s*%d/%s = %s",
                               Serviceability ? "F{s,Rd,ser} = k{s}*@m*F{pC}*m/@g{M3,ser}"
                                              : "F{s,Rd} = k{s}*@m*F{pC}*m/@g{M3}",
                               ks, mu, F(qForce, Results.Fp_C), Results.m, V(qRatio, GammaM3),
                               F(qForce, Resistance)));
    else
        Note.AddFormula(Format("%s = %s*%s*(%s-0.8*%s)*%d/%s = %s",
                               Serviceability ? "F{s,Rd,ser} = k{s}*@m*(F{pC}-0.8*F{t,Ed,ser})*m/@g{M3,ser}"
                                              : "F{s,Rd} = k{s}*@m*(F{pC}-0.8*F{t,Ed})*m/@g{M3}",
                               ks, mu, F(qForce, Results.Fp_C), F(qForce, Tension), Results.m, V(qRatio, GammaM3),
                               F(qForce, Resistance)));
}

// --- WriteBoltResistances ------------------------------------------------------------------------

void TNoteEC3::WriteBoltTensionResistance(TBoltEC3& Bolt, double FtRd, double GammaM2)
{
    // The tension resistance is formed with k2 = 0.9 (a countersunk head is not offered), so
    // the line prints that factor, not the bolt's stored K2.
    Note.AddTextRes(275);
    Note.AddFormula(Format("%s = (%s*%s*%s)/%s = %s", "F{t,Rd} = (k{2}*f{ub}*A{s})/@g{M2}", V(qRatio, 0.9),
                           F(qStress, Bolt.Fub), F(qArea, Bolt.StressArea()), V(qRatio, GammaM2), F(qForce, FtRd)));
}

void TNoteEC3::WriteBoltShearResistance(TBoltEC3& Bolt, int ShearPlanes, double FvRd, double GammaM2)
{
    const double d = Bolt.Diameter;
    Note.AddTextRes(258);
    double ShearArea = Bolt.StressArea();
    if (Bolt.ShearPart == 0)
    {
        ShearArea = Bolt.GrossArea();
        Note.AddFormula(Format("%s = 0.25*%s*(%s){^2} = %s", "A = 0.25*@p*d{^2}", V(qRatio, std::numbers::pi),
                               F(qLength, d), F(qArea, std::numbers::pi * d * d / 4)));
    }
    else if (Bolt.ShearPart == 1)
        Note.AddFormula(Format("%s = %s", "A = A{s}", F(qArea, ShearArea)));

    Note.AddTextRes(276);
    Note.AddFormula(Format("%s = (%s*%d*%s*%s)/%s = %s", "F{v,Rd} = (@a{v}*m*f{ub}*A)/@g{M2}",
                           V(qRatio, Bolt.ShearFactorAlphaV()), ShearPlanes, F(qStress, Bolt.Fub),
                           F(qArea, ShearArea), V(qRatio, GammaM2), F(qForce, FvRd)));
}

void TNoteEC3::WriteBoltResistances(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results, double fu1,
                                    double fu2, double t1, double t2, double GammaM2, bool WithTension)
{
    TBoltEC3& Bolt = Group.CodeBolt();
    const double d = Bolt.Diameter;
    const std::string fub = F(qStress, Bolt.Fub);
    const std::string gM2 = V(qRatio, GammaM2);

    if (WithTension)
        WriteBoltTensionResistance(Bolt, Results.Ft_Rd, GammaM2);
    Note.AddBreak();
    WriteBoltShearResistance(Bolt, Results.m, Results.Fv_Rd, GammaM2);

    // The recommended values of the limit checks run through both elements of one call and
    // start afresh with every call.
    double RecK = 0;
    double RecA = 0;
    const double d0 = Bolt.HoleDiameter();
    const double p1 = Group.RowSpacing;
    const double p2 = Group.ColumnSpacing;
    const std::string D0 = F(qLength, d0);
    const std::string P1 = F(qLength, p1);
    const std::string P2 = F(qLength, p2);
    const bool MultiRow = Group.Rows >= 2;
    const bool MultiCol = Group.Cols >= 2;

    const TElementValues Elements[2] = {
        {1, fu1, t1, Results.E1List1, Results.E2List1, Results.MinE1Element1(), Results.MinE2Element1(),
         Results.k1x_1, Results.Alpha_bx1, Results.Fb_Rd1x, Results.k1z_1, Results.Alpha_bz1, Results.Fb_Rd1z},
        {2, fu2, t2, Results.E1List2, Results.E2List2, Results.MinE1Element2(), Results.MinE2Element2(),
         Results.k1x_2, Results.Alpha_bx2, Results.Fb_Rd2x, Results.k1z_2, Results.Alpha_bz2, Results.Fb_Rd2z},
    };

    for (const TElementValues& E : Elements)
    {
        const bool First = E.Element == 1;
        const bool HasE1 = !E.E1List.empty();
        const bool HasE2 = !E.E2List.empty();
        const std::string E1 = F(qLength, E.E1Min);
        const std::string E2 = F(qLength, E.E2Min);
        const std::string Fu = F(qStress, E.fu);

        Note.AddUnderlinedTextRes(63);
        Note.AddBreak();
        Note.AddBoldTextRes(First ? Results.NameId1 : Results.NameId2);
        Note.AddBreak();
        // The table heads its first list e1min and its second e2min.
        Note.AddEdgeMinimumTable(First ? Results.PictureId1 : Results.PictureId2, NamesOf(E.E1List),
                                 ValuesOf(E.E1List), NamesOf(E.E2List), ValuesOf(E.E2List));
        Note.AddBreak();
        if (First) Note.AddBreak();

        // Direction x: k1 along the rows (e1, p1), alpha_b across the columns (e2, p2).
        Note.AddBoldText(DirectionText(259, "X"));
        Note.AddBreak();
        Note.AddTextRes(67);
        const std::string K1x = V(qRatio, E.k1x);
        if (First && !MultiRow && !HasE1)
            Note.AddFormula("k{1x} = 2.5");
        else if (First && !MultiRow)
        {
            Note.AddFormula(Format("%s = min[2.8*(%s/%s)-1.7; 2.5] = %s", "k{1x} = min[2.8*(e{1min}/d{0})-1.7; 2.5]",
                                   E1, D0, K1x));
            RecK = 1.38;
        }
        else if (First && !HasE1)
        {
            Note.AddFormula(Format("%s = min[1.4*(%s/%s)-1.7; 2.5] = %s", "k{1x} = min[1.4*(p{1}/d{0})-1.7; 2.5]",
                                   P1, D0, K1x));
            RecK = 1.66;
        }
        else if (First || Group.Rows > 1)
        {
            Note.AddFormula(Format("%s = min[2.8*(%s/%s)-1.7; 1.4*(%s/%s)-1.7; 2.5] = %s",
                                   "k{1x} = min[2.8*(e{1min}/d{0})-1.7; 1.4*(p{1}/d{0})-1.7; 2.5]", E1, D0, P1, D0,
                                   K1x));
            RecK = 2.2 * d0 > p1 ? 1.38 : 1.66;
        }
        Note.AddLimitCheck("k{1x} @> 0", E.k1x, 0, RecK);
        Note.AddBreak();
        Note.AddTextRes(67);
        const std::string Abx = V(qRatio, E.AlphaBx);
        if (!MultiCol && !HasE2)
            Note.AddFormula(Format("%s = min[%s/%s; 1] = %s", "@a{bx} = min[f{ub}/f{u}; 1]", fub, Fu, Abx));
        else if (!MultiCol)
        {
            Note.AddFormula(Format("%s = min[%s/(3*%s); %s/%s; 1] = %s", "@a{bx} = min[e{2min}/(3*d{0}); f{ub}/f{u}; 1]",
                                   E2, D0, fub, Fu, Abx));
            RecA = 0.4;
        }
        else if (!HasE2)
        {
            Note.AddFormula(Format(First ? "%s = min[%s/(3*%s)-0.25; %s/%s; 1] = %s"
                                         : "%s = min[(%s/(3*%s))-0.25; %s/%s; 1] = %s",
                                   "@a{bx} = min[p{2}/(3*d{0})-0.25; f{ub}/f{u}; 1]", P2, D0, fub, Fu, Abx));
            RecA = 0.483;
        }
        else
        {
            Note.AddFormula(Format("%s = min[%s/(3*%s); (%s/(3*%s))-0.25; %s/%s; 1] = %s",
                                   "@a{bx} = min[e{2min}/(3*d{0}); p{2}/(3*d{0})-0.25; f{ub}/f{u}; 1]", E2, D0, P2,
                                   D0, fub, Fu, Abx));
            RecA = E.E2Min < 1.2 * d0 ? 0.4 : 0.483;
        }
        Note.AddLimitCheck("@a{bx} @> 0", E.AlphaBx, 0, RecA);
        Note.AddBreak();
        Note.AddTextRes(274);
        Note.AddFormula(Format("%s = (%s*%s*%s*%s*%s)/%s = %s",
                               First ? "F{b,Rd1x} = (k{1x}*@a{bx}*f{u}*d*t{i})/@g{M2}"
                                     : "F{b,Rd2x} = (k{1x}*@a{bx}*f{u}*d*t{i})/@g{M2}",
                               K1x, Abx, Fu, F(qLength, d), F(qLength, E.t), gM2, F(qForce, E.FbX)));
        Note.AddBreak();
        Note.AddBreak();

        // Direction z: k1 across the columns (e2, p2), alpha_b along the rows (e1, p1).
        Note.AddBoldText(DirectionText(259, "Z"));
        Note.AddBreak();
        Note.AddTextRes(67);
        const std::string K1z = V(qRatio, E.k1z);
        if (!MultiCol && !HasE2)
            Note.AddFormula(First ? Format("k{1z} = %s", K1z) : std::string("k{1z} = 2.5"));
        else if (!MultiCol)
        {
            Note.AddFormula(Format("%s = min[2.8*(%s/%s)-1.7; 2.5] = %s", "k{1z} = min[2.8*(e{2min}/d{0})-1.7; 2.5]",
                                   E2, D0, K1z));
            if (!First || E.E2Min < 1.2 * d0) RecK = 1.66;
        }
        else if (!HasE2)
        {
            Note.AddFormula(Format("%s = min[1.4*(%s/%s)-1.7; 2.5] = %s", "k{1z} = min[1.4*(p{2}/d{0})-1.7; 2.5]",
                                   P2, D0, K1z));
            RecK = First ? 1.66 : 1.38;
        }
        else
        {
            Note.AddFormula(Format("%s = min[2.8*(%s/%s)-1.7; 1.4*(%s/%s)-1.7; 2.5] = %s",
                                   "k{1z} = min[2.8*(e{2min}/d{0})-1.7; 1.4*(p{2}/d{0})-1.7; 2.5]", E2, D0, P2, D0,
                                   K1z));
            RecK = 2.2 * d0 > p2 ? 1.38 : 1.66;
        }
        Note.AddLimitCheck("k{1z} @> 0", E.k1z, 0, RecK);
        Note.AddBreak();
        Note.AddTextRes(67);
        const std::string Abz = V(qRatio, E.AlphaBz);
        if (First && !MultiRow && !HasE1)
        {
            Note.AddFormula(Format("%s = min[%s/%s; 1] = %s", "@a{bz} = min[f{ub}/f{u}; 1]", fub, Fu, Abz));
            RecA = 0;
        }
        else if (!MultiRow)
        {
            Note.AddFormula(Format("%s = min[%s/(3*%s); %s/%s; 1] = %s", "@a{bz} = min[e{1min}/(3*d{0}); f{ub}/f{u}; 1]",
                                   E1, D0, fub, Fu, Abz));
            RecA = 0.4;
        }
        else if (First && !HasE1)
        {
            Note.AddFormula(Format("%s = min[(%s/(3*%s))-0.25; %s/%s; 1] = %s",
                                   "@a{bz} = min[p{1}/(3*d{0})-0.25; f{ub}/f{u}; 1]", P1, D0, fub, Fu, Abz));
            RecA = 0.483;
        }
        else
        {
            Note.AddFormula(Format("%s = min[%s/(3*%s); (%s/(3*%s))-0.25; %s/%s; 1] = %s",
                                   "@a{bz} = min[e{1min}/(3*d{0}); p{1}/(3*d{0})-0.25; f{ub}/f{u}; 1]", E1, D0, P1,
                                   D0, fub, Fu, Abz));
            RecA = E.E1Min < 1.2 * d0 ? 0.4 : 0.483;
        }
        Note.AddLimitCheck("@a{bz} @> 0", E.AlphaBz, 0, RecA);
        Note.AddBreak();
        Note.AddTextRes(274);
        Note.AddFormula(Format("%s = (%s*%s*%s*%s*%s)/%s = %s",
                               First ? "F{b,Rd1z} = (k{1z}*@a{bz}*f{u}*d*t{i})/@g{M2}"
                                     : "F{b,Rd2z} = (k{1z}*@a{bz}*f{u}*d*t{i})/@g{M2}",
                               K1z, Abz, Fu, F(qLength, d), F(qLength, E.t), gM2, F(qForce, E.FbZ)));
    }
}

// --- bolt groups under N, V and M ----------------------------------------------------------------

namespace
{
// One direction of a bolt group: the two force terms and what the lines print for them.
struct TDirection
{
    const char* Letter;       // "X" or "Z"
    uint16_t ForceTextId;     // 69 or 70
    const char* ForceLine;    // "F{N,Ed} = N{0}/n{b}"
    const char* ForceSymbol;  // "F{N,Ed}"
    double Force;             // N or V
    double ForceTerm;         // F_N_Ed or F_V_Ed
    const char* MomentLine;   // "F{Mx,Ed} = (M{0}*z{max})/@S[x{i}{^2}+z{i}{^2}]"
    const char* MomentSymbol; // "F{Mx,Ed}"
    double LeverArm;          // z_max or x_max
    double MomentTerm;        // F_Mx_Ed or F_Mz_Ed
    const char* SumSymbol;    // "F{x,Ed} = "
    double Sum;               // Fx_Ed
};
} // namespace

// Force lines and the sum line of one direction, from the bold heading to the sum. The sums are
// taken on magnitudes (each corner of the group sees every sign combination), so they print so.
static void WriteDirectionForces(THTMLNote& Note, const TDirection& D, int64_t n, double M, double Sigma,
                                 bool BreakAfterHeading, std::string (*F)(uint8_t, double))
{
    const auto Present = [](double Value) { return std::fabs(Value) > 1e-11; };
    Note.AddBoldText(DirectionText(259, D.Letter));
    if (BreakAfterHeading) Note.AddBreak();
    const bool HasForce = Present(D.ForceTerm);
    const bool HasMoment = Present(D.MomentTerm);
    if (HasForce)
    {
        Note.AddTextRes(D.ForceTextId);
        Note.AddFormula(Format("%s = %s/%d = %s", D.ForceLine, F(qForce, D.Force), n, F(qForce, D.ForceTerm)));
    }
    if (HasMoment)
    {
        Note.AddTextRes(D.ForceTextId + 2);
        Note.AddFormula(Format("%s = (%s*%s)/%s = %s", D.MomentLine, F(qMoment, M), F(qLength, D.LeverArm),
                               F(qArea, Sigma), F(qForce, D.MomentTerm)));
    }
    Note.AddFormula(DirectionText(284, D.Letter));
    std::string Symbols = D.SumSymbol;
    if (HasForce) Symbols += std::string("|") + D.ForceSymbol + "|";
    if (HasForce && HasMoment) Symbols += " + ";
    if (HasMoment) Symbols += std::string("|") + D.MomentSymbol + "|";
    if (HasForce && HasMoment)
        Note.AddFormula(Format("%s = %s = %s", Symbols,
                               F(qForce, std::fabs(D.ForceTerm)) + " + " + F(qForce, std::fabs(D.MomentTerm)),
                               F(qForce, D.Sum)));
    else
        Note.AddFormula(Format("%s = %s", Symbols, F(qForce, D.Sum)));
}

void TNoteEC3::WriteMomentBoltsCheck(uint8_t Category, const TBoltsGroupEC3& Group, double N, double V, double M,
                                     double GammaM3, const TResultsBoltsBendingEC3& Results)
{
    RequireCategory(Category, "WriteMomentBoltsCheck");
    const bool C = Category == CategoryC;
    const int64_t n = Group.BoltCount();
    const double ZMax = (Group.Rows - 1) / 2.0 * Group.RowSpacing;
    const double XMax = (Group.Cols - 1) / 2.0 * Group.ColumnSpacing;
    const double Sigma = Group.SumSquaresX() + Group.SumSquaresZ();

    // The resistance of one direction and its check; category C adds the preload and the slip
    // resistance, and takes F_s,Rd in place of F_v,Rd.
    auto WriteDirectionResistance = [&](const char* FormulaC, const char* Formula, double Fb1, double Fb2, double Rd,
                                        const char* CheckText, double Ed, double Ratio) {
        if (C)
        {
            Note.AddBreak();
            WritePreload(Group, Results);
            WriteSlipResistance(Group, Results, GammaM3, false);
        }
        Note.AddBreak();
        Note.AddTextRes(74);
        if (C)
            Note.AddFormula(Format("%s = min[%s; %s; %s] = %s", FormulaC, F(qForce, Fb1), F(qForce, Fb2),
                                   F(qForce, Results.Fs_Rd), F(qForce, Rd)));
        else
            Note.AddFormula(Format("%s = min[%s; %s; %s] = %s", Formula, F(qForce, Results.Fv_Rd), F(qForce, Fb1),
                                   F(qForce, Fb2), F(qForce, Rd)));
        Note.AddBreak();
        Note.AddCheck(CheckText, qForce, Ed, Rd, Ratio, true, false);
    };

    const bool HasX = IsPresent(Results.Fx_Ed);
    if (HasX)
    {
        WriteDirectionForces(Note,
                             {"X", 69, "F{N,Ed} = N{0}/n{b}", "F{N,Ed}", N, Results.F_N_Ed,
                              "F{Mx,Ed} = (M{0}*z{max})/@S[x{i}{^2}+z{i}{^2}]", "F{Mx,Ed}", ZMax, Results.F_Mx_Ed,
                              "F{x,Ed} = ", Results.Fx_Ed},
                             n, M, Sigma, true, &TNote::F);
        WriteDirectionResistance("F{x,Rd} = min[F{b,Rd1x}, F{b,Rd2x}, F{s,Rd}]",
                                 "F{x,Rd} = min[F{v,Rd}; F{b,Rd1x}; F{b,Rd2x}]", Results.Fb_Rd1x, Results.Fb_Rd2x,
                                 Results.Fx_Rd, "|F{x,Ed}| @Ł F{x,Rd}", Results.Fx_Ed, Results.RatioX);
    }

    if (IsPresent(Results.Fz_Ed))
    {
        if (HasX)
        {
            Note.AddBreak();
            Note.AddBreak();
        }
        WriteDirectionForces(Note,
                             {"Z", 70, "F{V,Ed} = V{0}/n{b}", "F{V,Ed}", V, Results.F_V_Ed,
                              "F{Mz,Ed} = (M{0}*x{max})/@S[x{i}{^2}+z{i}{^2}]", "F{Mz,Ed}", XMax, Results.F_Mz_Ed,
                              "F{z,Ed} = ", Results.Fz_Ed},
                             n, M, Sigma, true, &TNote::F);
        WriteDirectionResistance("F{z,Rd} = min[F{b,Rd1z}; F{b,Rd2z}; F{s,Rd}]",
                                 "F{z,Rd} = min[F{v,Rd}; F{b,Rd1z}; F{b,Rd2z}]", Results.Fb_Rd1z, Results.Fb_Rd2z,
                                 Results.Fz_Rd, "|F{z,Ed}| @Ł F{z,Rd}", Results.Fz_Ed, Results.RatioZ);
    }

    // Bolt shear is checked on the resultant force per bolt, which the connection counts in
    // its ratio list; the row is written whichever direction is zero.
    Note.AddBreak();
    Note.AddTextRes(73);
    Note.AddFormula(Format("%s = @Ö[ (%s){^2} + (%s){^2} ] = %s", "F{Ed} = @Ö[ F{x,Ed}{^2} + F{z,Ed}{^2} ]",
                           F(qForce, Results.Fx_Ed), F(qForce, Results.Fz_Ed), F(qForce, Results.F_Ed)));
    Note.AddTextRes(74);
    double Resistance = 0;
    if (C)
    {
        Resistance = std::min({Results.Fb_Rd1, Results.Fb_Rd2, Results.Fs_Rd});
        Note.AddFormula(Format("%s = min[%s; %s; %s] = %s", "F{Rd} = min[F{b,Rd1}; F{b,Rd2}; F{s,Rd}]",
                               F(qForce, Results.Fb_Rd1), F(qForce, Results.Fb_Rd2), F(qForce, Results.Fs_Rd),
                               F(qForce, Resistance)));
    }
    else
    {
        Resistance = std::min({Results.Fv_Rd, Results.Fb_Rd1, Results.Fb_Rd2});
        Note.AddFormula(Format("%s = min[%s; %s; %s] = %s", "F{Rd} = min[F{v,Rd}; F{b,Rd1}; F{b,Rd2}]",
                               F(qForce, Results.Fv_Rd), F(qForce, Results.Fb_Rd1), F(qForce, Results.Fb_Rd2),
                               F(qForce, Resistance)));
    }
    Note.AddCheck("F{Ed} @Ł F{Rd}", qForce, Results.F_Ed, Resistance, Results.Ratio, false, false);
}

void TNoteEC3::WriteMomentBoltsCheckShort(const TResultsBoltsBendingEC3& Results, uint8_t Category)
{
    RequireCategory(Category, "WriteMomentBoltsCheckShort");
    const bool HasX = IsPresent(Results.Fx_Ed);
    if (HasX)
    {
        Note.AddBoldText(DirectionText(259, "X"));
        Note.AddResultRow("F{x,Ed}", qForce, Results.Fx_Ed, 73, "");
        Note.AddResultRow("F{x,Rd}", qForce, Results.Fx_Rd, 74, "");
        Note.AddBreak();
        Note.AddCheck("|F{x,Ed}| @Ł F{x,Rd}", qForce, Results.Fx_Ed, Results.Fx_Rd, Results.RatioX, true, false);
    }
    if (IsPresent(Results.Fz_Ed))
    {
        if (HasX) Note.AddBreak();
        Note.AddBoldText(DirectionText(259, "Z"));
        Note.AddResultRow("F{z,Ed}", qForce, Results.Fz_Ed, 73, "");
        Note.AddResultRow("F{z,Rd}", qForce, Results.Fz_Rd, 74, "");
        Note.AddBreak();
        Note.AddCheck("|F{z,Ed}| @Ł F{z,Rd}", qForce, Results.Fz_Ed, Results.Fz_Rd, Results.RatioZ, true, false);
    }
    const double Resistance = Category == CategoryC ? std::min({Results.Fb_Rd1, Results.Fb_Rd2, Results.Fs_Rd})
                                                    : std::min({Results.Fv_Rd, Results.Fb_Rd1, Results.Fb_Rd2});
    Note.AddBreak();
    Note.AddResultRow("F{Ed}", qForce, Results.F_Ed, 73, "");
    Note.AddResultRow("F{Rd}", qForce, Resistance, 74, Format("[%s 3.4]", LoadNoteString(214)));
    Note.AddCheck("F{Ed} @Ł F{Rd}", qForce, Results.F_Ed, Resistance, Results.Ratio, false, false);
}

void TNoteEC3::WriteMomentBoltsServiceCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results,
                                            double NSer, double VSer, double MSer, double GammaM3ser)
{
    const int64_t n = Group.BoltCount();
    const double ZMax = (Group.Rows - 1) / 2.0 * Group.RowSpacing;
    const double XMax = (Group.Cols - 1) / 2.0 * Group.ColumnSpacing;
    const double Sigma = Group.SumSquaresX() + Group.SumSquaresZ();

    // The serviceability resistance in both directions is the slip resistance at
    // serviceability, which the check stores in Fx_Rd_ser and Fz_Rd_ser as well.
    const bool HasX = IsPresent(Results.Fx_Ed_ser);
    if (HasX)
    {
        WriteDirectionForces(Note,
                             {"X", 69, "F{N,Ed,ser} = N{0}/n{b}", "F{N,Ed,ser}", NSer, Results.F_N_Ed_ser,
                              "F{Mx,Ed,ser} = (M{0}*z{max})/@S[x{i}{^2}+z{i}{^2}]", "F{Mx,Ed,ser}", ZMax,
                              Results.F_Mx_Ed_ser, "F{x,Ed,ser} = ", Results.Fx_Ed_ser},
                             n, MSer, Sigma, false, &TNote::F);
        Note.AddBreak();
        WritePreload(Group, Results);
        WriteSlipResistance(Group, Results, GammaM3ser, true);
        Note.AddBreak();
        Note.AddTextRes(74);
        Note.AddFormula(Format("%s = %s", "F{x,Rd} = F{s,Rd,ser}", F(qForce, Results.Fx_Rd_ser)));
        Note.AddBreak();
        Note.AddCheck("|F{x,Ed,ser}| @Ł F{x,Rd}", qForce, Results.Fx_Ed_ser, Results.Fx_Rd_ser, Results.RatioXSer,
                      true, false);
    }
    if (IsPresent(Results.Fz_Ed_ser))
    {
        if (HasX)
        {
            Note.AddBreak();
            Note.AddBreak();
        }
        WriteDirectionForces(Note,
                             {"Z", 70, "F{V,Ed,ser} = V{0}/n{b}", "F{V,Ed,ser}", VSer, Results.F_V_Ed_ser,
                              "F{Mz,Ed,ser} = (M{0}*x{max})/@S[x{i}{^2}+z{i}{^2}]", "F{Mz,Ed,ser}", XMax,
                              Results.F_Mz_Ed_ser, "F{z,Ed,ser} = ", Results.Fz_Ed_ser},
                             n, MSer, Sigma, true, &TNote::F);
        Note.AddBreak();
        WritePreload(Group, Results);
        WriteSlipResistance(Group, Results, GammaM3ser, true);
        Note.AddBreak();
        Note.AddTextRes(74);
        Note.AddFormula(Format("%s = %s", "F{z,Rd} = F{s,Rd,ser}", F(qForce, Results.Fz_Rd_ser)));
        Note.AddBreak();
        Note.AddCheck("|F{z,Ed,ser}| @Ł F{z,Rd}", qForce, Results.Fz_Ed_ser, Results.Fz_Rd_ser, Results.RatioZSer,
                      true, false);
    }
    // Category B counts the slip of the resultant force per bolt.
    Note.AddBreak();
    Note.AddCheck("F{Ed,ser} @Ł F{s,Rd,ser}", qForce, Results.F_Ed_ser, Results.Fs_Rd_ser, Results.RatioSer, false,
                  false);
}

void TNoteEC3::WriteMomentBoltsServiceCheckShort(const TResultsBoltsBendingEC3& Results)
{
    Note.AddResultRow("F{s,Rd,ser}", qForce, Results.Fs_Rd_ser, 403, "");
    Note.AddBreak();
    Note.AddBoldText(DirectionText(259, "X"));
    Note.AddResultRow("F{x,Ed,ser}", qForce, Results.Fx_Ed_ser, 73, "");
    Note.AddBreak();
    Note.AddCheck("|F{x,Ed,ser}| @Ł F{x,Rd,ser}", qForce, Results.Fx_Ed_ser, Results.Fx_Rd_ser, Results.RatioXSer,
                  true, false);
    Note.AddBreak();
    Note.AddBoldText(DirectionText(259, "Z"));
    Note.AddResultRow("F{z,Ed,ser}", qForce, Results.Fz_Ed_ser, 73, "");
    Note.AddBreak();
    Note.AddCheck("|F{z,Ed,ser}| @Ł F{z,Rd,ser}", qForce, Results.Fz_Ed_ser, Results.Fz_Rd_ser, Results.RatioZSer,
                  true, false);
    Note.AddBreak();
    Note.AddCheck("F{Ed,ser} @Ł F{s,Rd,ser}", qForce, Results.F_Ed_ser, Results.Fs_Rd_ser, Results.RatioSer, false,
                  false);
}

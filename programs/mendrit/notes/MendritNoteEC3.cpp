#include "MendritNote.h"
#include "MendritNoteIds.h"

#include <algorithm>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

using namespace mendritnote;

namespace {

constexpr uint16_t sBlockTearing = 283;
// The section check of the flange cover plates.
constexpr uint16_t sPlateSection = 10260, sNetArea = 10261, sTension = 10262, sCompression = 10263,
                   sNetYield = 10264;

std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}
std::string Factor(double Value)
{
    return Units ? Units->FormatValue(qRatio, Value) : std::string();
}

const TSteelMaterialEC3& Ec3(const std::unique_ptr<TSteelMaterial>& Material)
{
    return dynamic_cast<const TSteelMaterialEC3&>(*Material);
}
const TBoltsGroupEC3& Ec3(const TBoltsGroup& Group)
{
    return dynamic_cast<const TBoltsGroupEC3&>(Group);
}

} // namespace

TMendritNoteEC3::TMendritNoteEC3(TMendritEC3& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TMendritNote(ASplice, AShortData, AShortWarnings, AShortResults), FormulaNote(Note), EC3(ASplice),
      EC3Results(*ASplice.Results)
{
}

void TMendritNoteEC3::WriteLoads()
{
    WriteLoadsTables(629, 630, false);
}

void TMendritNoteEC3::WriteBoltedChapters(int Member)
{
    const size_t i = size_t(Member);
    const bool Flanges = Splice.FlangePlates;
    if (Splice.WebJoint[i] == jtBolted)
        WriteWebBoltChapter(Member);
    for (const bool Upper : {true, false})
        if (Flanges && (Upper ? Splice.UpperJoint[i] : Splice.LowerJoint[i]) == jtBolted)
            WriteFlangeBoltChapter(Member, Upper);
    // The flange plates as members, after both of their bolt chapters.
    for (const bool Upper : {true, false})
        if (Flanges && (Upper ? Splice.UpperJoint[i] : Splice.LowerJoint[i]) == jtBolted)
            WriteFlangePlateChapter(Member, Upper);
    if (Splice.WebJoint[i] == jtBolted)
        WriteBlockTearingChapter(Member);
}

// ---- welds ------------------------------------------------------------------------------------

void TMendritNoteEC3::WriteWebWeldChapter(int Member)
{
    const size_t i = size_t(Member);
    const TResultsWeldsFilletEC3& R = EC3Results.WebWeldsEC3(Member);
    const double fu = std::min(Ec3(Splice.WebPlate->Material).Fu, Ec3(Splice.Beams[i]->Material).Fu);
    const double GammaM2 = EC3.GammaM2;
    Note.AddChapterRes(sWebWelds);
    Note.AddBreak();
    if (ShortResults)
    {
        FormulaNote.WriteWeldGroupStressCheckShort(R, fu, GammaM2);
        return;
    }
    const bool Half = !Splice.OneSidedWebPlate;
    const double k = PlateShare();
    const double Nd = Results.Nd[i], Vd = Results.Vd[i];
    // The weld of one plate takes its share of the whole N, as the check does.
    const double N0 = k * Nd, V0 = k * Vd;
    Note.AddBoldTextRes(sWeldForces);
    Note.AddBreak();
    const std::string NLine = ForceLine('N', Member, false, Half ? "0.5*" : "", "", Nd, N0);
    const std::string VLine = ForceLine('V', Member, false, Half ? "0.5*" : "", "", Vd, V0);
    Note.AddBreak();
    if (Splice.FlangePlates)
    {
        WriteWebInertiaLine(Member);
        Note.AddBreak();
        WriteWebMomentLine(Member, false);
        Note.AddBreak();
    }
    // M_w is M itself without flange plates.
    const std::string MLine = MomentLine(Member, false, Splice.FlangePlates, Half, Results.WebMomentD[i], V0, R.e, R.M_0);
    // No eccentricity line here: the moment line carries e_0.
    WriteForceLines(NLine, VLine, MLine, 0, 0);
    Note.AddBreak();
    WriterCalled({"WriteWeldGroupStressCheck", N0, V0, R.M_0, fu, 0, 0, 0, &R, Splice.WebWelds[i].get()});
    FormulaNote.WriteWeldGroupStressCheck(R, N0, V0, fu, GammaM2);
}

void TMendritNoteEC3::WriteFlangeWeldChapter(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsWeldsFilletEC3& R = Upper ? EC3Results.UpperWeldsEC3(Member) : EC3Results.LowerWeldsEC3(Member);
    const TPlate& Plate = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const double fu = std::min(Ec3(Plate.Material).Fu, Ec3(Splice.Beams[i]->Material).Fu);
    Note.AddChapterRes(Upper ? sUpperWelds : sLowerWelds);
    if (ShortResults)
        FormulaNote.WriteSideWeldsCheckShort(R, fu, EC3.GammaM2);
    else
    {
        if (!Upper)
            Note.AddBreak();
        Note.AddBoldTextRes(sWeldForces);
        Note.AddBreak();
        WriteFlangeMomentLine(Member, false);
        const std::string NLine = FlangeForceLine(Member, Upper, false);
        const double N0 = FlangeForce(Member, Upper, false);
        Note.AddBreak();
        WriteForceLines(NLine, "", "", 0, 0);
        Note.AddBreak();
        Note.AddBreak();
        const TFilletWeld& W = Upper ? *Splice.UpperWelds[i] : *Splice.LowerWelds[i];
        WriterCalled({"WriteSideWeldsCheck", N0, 0, 0, fu, 0, 0, 0, &R, &W});
        FormulaNote.WriteSideWeldsCheck(W, R, N0, fu, EC3.GammaM2);
    }
    Note.AddBreak();
    Note.AddBreak();
}

// ---- bolts ------------------------------------------------------------------------------------

void TMendritNoteEC3::WriteWebBoltChapter(int Member)
{
    const size_t i = size_t(Member);
    const TResultsBoltsBendingEC3& R = EC3Results.WebBoltsEC3(Member);
    const TBoltsGroupEC3& G = Ec3(*Splice.WebBolts[i]);
    const uint8_t Category = Splice.Category;
    Note.AddChapterRes(sWebBolts);
    Note.AddBreak();
    if (ShortResults)
    {
        Note.AddHeading(3, sUltimate);
        FormulaNote.WriteMomentBoltsCheckShort(R, Category);
        Note.AddBreak();
        if (Category == 1)
        {
            Note.AddHeading(3, sService);
            Note.AddBreak();
            FormulaNote.WriteMomentBoltsServiceCheckShort(R);
        }
        Note.AddBreak();
        return;
    }
    const TProfile& S = *Splice.Beams[i];
    const double fuS = Ec3(S.Material).Fu, fuP = Ec3(Splice.WebPlate->Material).Fu;
    // Bearing on one plate's thickness, with one web plate or two (as the check).
    const double tpw = Splice.WebPlate->Thickness;
    WriterCalled({"WriteBoltResistances", 0, 0, 0, fuP, tpw, S.WebThickness, 0, &R, &G});
    FormulaNote.WriteBoltResistances(G, R, fuS, fuP, S.WebThickness, tpw, EC3.GammaM2, false);
    Note.AddBreak();
    Note.AddHeading(3, sUltimate);

    const bool Pin = G.IsFullPinned;
    const auto Lines = [&](bool Characteristic) {
        const double N = Characteristic ? Results.Nk[i] : Results.Nd[i];
        const double V = Characteristic ? Results.Vk[i] : Results.Vd[i];
        const double Mw = Characteristic ? Results.WebMomentK[i] : Results.WebMomentD[i];
        const double M0 = Characteristic ? R.M_0_ser : R.M_0;
        // The web bolts take the whole N, with flange plates too.
        const std::string NLine = ForceLine('N', Member, Characteristic, "", "", N, N);
        const std::string VLine = ForceLine('V', Member, Characteristic, "", "", V, V);
        std::string MLine;
        if (!Pin)
        {
            if (Splice.FlangePlates)
            {
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, Characteristic);
                Note.AddBreak();
            }
            MLine = MomentLine(Member, Characteristic, Splice.FlangePlates, false, Mw, V, R.e_0, M0);
        }
        Note.AddBoldTextRes(sBoltForces);
        Note.AddBreak();
        WriteForceLines(NLine, VLine, MLine, Pin ? 0 : R.e_0, Pin ? 0 : sBoltLever);
        Note.AddBreak();
        return N;
    };
    const double N0 = Lines(false);
    WriterCalled({"WriteMomentBoltsCheck", N0, Results.Vd[i], Pin ? 0 : R.M_0, 0, 0, 0, 0, &R, &G});
    FormulaNote.WriteMomentBoltsCheck(Category, G, N0, Results.Vd[i], Pin ? 0 : R.M_0, EC3.GammaM3, R);
    if (Category == 1)
    {
        Note.AddBreak();
        Note.AddBreak();
        Note.AddHeading(3, sService);
        Note.AddBreak();
        const double N0k = Lines(true);
        WriterCalled({"WriteMomentBoltsServiceCheck", N0k, Results.Vk[i], Pin ? 0 : R.M_0_ser, 0, 0, 0, 0, &R, &G});
        FormulaNote.WriteMomentBoltsServiceCheck(G, R, N0k, Results.Vk[i], Pin ? 0 : R.M_0_ser, EC3.GammaM3ser);
    }
    Note.AddBreak();
}

void TMendritNoteEC3::WriteFlangeBoltChapter(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsBoltsBendingEC3& R = Upper ? EC3Results.UpperBoltsEC3(Member) : EC3Results.LowerBoltsEC3(Member);
    const TBoltsGroupEC3& G = Ec3(Upper ? *Splice.UpperBolts[i] : *Splice.LowerBolts[i]);
    const TPlate& Plate = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const uint8_t Category = Splice.Category;
    Note.AddBreak();
    if (!Upper)
        Note.AddBreak();
    Note.AddChapterRes(Upper ? sUpperBolts : sLowerBolts);
    if (ShortResults)
    {
        Note.AddHeading(3, sUltimate);
        FormulaNote.WriteAxialBoltsCheckShort(Category, R);
        Note.AddBreak();
        if (Category == 1)
        {
            Note.AddHeading(3, sService);
            Note.AddBreak();
            FormulaNote.WriteAxialBoltsServiceCheckShort(R);
        }
        return;
    }
    if (!Upper)
        Note.AddBreak();
    const TProfile& S = *Splice.Beams[i];
    const double fuS = Ec3(S.Material).Fu, fuP = Ec3(Plate.Material).Fu;
    // The flange the bolts pass through: the lower one has its own thickness.
    const double tf = Upper ? S.FlangeThickness : S.FlangeThickness2;
    WriterCalled({"WriteBoltResistances", 0, 0, 0, fuP, Plate.Thickness, tf, 0, &R, &G});
    FormulaNote.WriteBoltResistances(G, R, fuS, fuP, tf, Plate.Thickness, EC3.GammaM2, false);
    const uint16_t n = FlangeBoltCount(Member, G);
    const auto Lines = [&](bool Characteristic) {
        Note.AddHeading(3, Characteristic ? sService : sUltimate);
        Note.AddBreak();
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, Characteristic);
        // The lower chapter's characteristic line keeps its spaced minus.
        WriteFlangeMomentLine(Member, Characteristic, Characteristic && !Upper);
        Note.AddBreak();
        Note.AddBoldTextRes(sBoltForces);
        const std::string NLine = FlangeForceLine(Member, Upper, Characteristic);
        Note.AddBreak();
        WriteForceLines(NLine, "", "", 0, 0);
        Note.AddBreak();
        return FlangeForce(Member, Upper, Characteristic);
    };
    const double N0 = Lines(false);
    WriterCalled({"WriteAxialBoltsCheck", N0, 0, 0, 0, 0, 0, n, &R, &G});
    FormulaNote.WriteAxialBoltsCheck(Category, n, N0, EC3.GammaM3, G, R);
    if (Upper)
        Note.AddBreak();
    if (Category == 1)
    {
        const double N0k = Lines(true);
        WriterCalled({"WriteAxialBoltsServiceCheck", N0k, 0, 0, 0, 0, 0, n, &R, &G});
        FormulaNote.WriteAxialBoltsServiceCheck(n, G, N0k, EC3.GammaM3ser, R);
    }
    if (!Upper)
        Note.AddBreak();
}

// ---- the flange plates as members -------------------------------------------------------------

void TMendritNoteEC3::WriteFlangePlateChapter(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsTensionProfileWithHolesEC3& R =
        Upper ? EC3Results.UpperPlateNetSectionEC3(Member) : EC3Results.LowerPlateNetSectionEC3(Member);
    const TPlate& Plate = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const TBoltsGroupEC3& G = Ec3(Upper ? *Splice.UpperBolts[i] : *Splice.LowerBolts[i]);
    const double N0 = FlangeForce(Member, Upper, false);
    // Tension or compression as the calculation decided it: a plate in compression has no
    // net-section resistance.
    const bool Compression = N0 < 0;
    Note.AddChapterRes(sPlateSection);
    Note.AddHeading(3, Upper ? sUpperPlate : sLowerPlate);
    WriterCalled({"FlangePlateSection", N0, 0, 0, Ec3(Plate.Material).Fu, Plate.Thickness, 0, 0, &R, &Plate});
    if (!ShortResults)
    {
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines(FlangeForceLine(Member, Upper, false), "", "", 0, 0);
        Note.AddBreak();
        const std::string p = Upper ? "pu" : "pd";
        const std::string h = "h{" + p + "}", t = "t{" + p + "}";
        const double fy = Ec3(Plate.Material).Fy, fu = Ec3(Plate.Material).Fu;
        Note.AddFormula(Format("%s = %s*%s = %s", "A = " + h + "*" + t, F(qLength, Plate.Height),
                               F(qLength, Plate.Thickness), F(qArea, R.A)));
        Note.AddTextRes(sNetArea);
        Note.AddFormula(Format("%s = %s - %d*%s*%s = %s", "A{net} = A - n*d{0}*" + t, F(qArea, R.A),
                               int(FlangePlateHoles(Member, G)), F(qLength, G.Bolt->HoleDiameter()),
                               F(qLength, Plate.Thickness), F(qArea, R.A_net)));
        if (Compression)
        {
            Note.AddTextRes(sCompression);
            Note.AddFormula(Format("%s = %s*%s/%s = %s", "N{c,Rd} = A*f{y}/@g{M0}", F(qArea, R.A), F(qStress, fy),
                                   Factor(EC3.GammaM0), F(qForce, R.N_t_Rd)));
        }
        else
        {
            Note.AddTextRes(sTension);
            Note.AddFormula(Format("%s = %s*%s/%s = %s", "N{pl,Rd} = A*f{y}/@g{M0}", F(qArea, R.A), F(qStress, fy),
                                   Factor(EC3.GammaM0), F(qForce, R.N_pl_Rd)));
            Note.AddFormula(Format("%s = 0.9*%s*%s/%s = %s", "N{u,Rd} = 0.9*A{net}*f{u}/@g{M2}", F(qArea, R.A_net),
                                   F(qStress, fu), Factor(EC3.GammaM2), F(qForce, R.N_u_Rd)));
            if (Splice.Category == 2)
            {
                Note.AddTextRes(sNetYield);
                const double NNet = R.A_net * fy / EC3.GammaM0;
                Note.AddFormula(Format("%s = %s*%s/%s = %s", "N{net,Rd} = A{net}*f{y}/@g{M0}", F(qArea, R.A_net),
                                       F(qStress, fy), Factor(EC3.GammaM0), F(qForce, NNet)));
                Note.AddFormula(Format("%s = min(%s, %s, %s) = %s", "N{t,Rd} = min(N{pl,Rd}, N{u,Rd}, N{net,Rd})",
                                       F(qForce, R.N_pl_Rd), F(qForce, R.N_u_Rd), F(qForce, NNet),
                                       F(qForce, R.N_t_Rd)));
            }
            else
                Note.AddFormula(Format("%s = min(%s, %s) = %s", "N{t,Rd} = min(N{pl,Rd}, N{u,Rd})",
                                       F(qForce, R.N_pl_Rd), F(qForce, R.N_u_Rd), F(qForce, R.N_t_Rd)));
        }
        Note.AddBreak();
    }
    if (Compression)
        Note.AddCheck("|N{0}| @Ł N{c,Rd}", qForce, N0, R.N_t_Rd, R.Ratio, true, false);
    else
        Note.AddCheck("N{0} @Ł N{t,Rd}", qForce, N0, R.N_t_Rd, R.Ratio, false, false);
    Note.AddBreak();
}

// ---- block tearing ----------------------------------------------------------------------------

void TMendritNoteEC3::WriteBlockTearingChapter(int Member)
{
    const size_t i = size_t(Member);
    const TBoltsGroupEC3& G = Ec3(*Splice.WebBolts[i]);
    const TProfile& S = *Splice.Beams[i];
    const TPlate& P = *Splice.WebPlate;
    const double k = PlateShare(), Vd = Results.Vd[i];
    Note.AddChapterRes(sBlockTearing);
    Note.AddHeading(3, sWebPlate);
    const TResultsProfileOnBlockTearingEC3& PlateTear = EC3Results.PlateBlockTearingEC3(Member);
    if (ShortResults)
        FormulaNote.WriteBlockTearingCheckShort(PlateTear, k * Vd);
    else
    {
        Note.AddBreak();
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines("", ForceLine('V', Member, false, Splice.OneSidedWebPlate ? "" : "0.5*", "", Vd, k * Vd), "", 0,
                        0);
        Note.AddBreak();
        WriterCalled({"WriteBlockTearingCheck", 0, k * Vd, 0, Ec3(P.Material).Fu, P.Thickness, 0, 0, &PlateTear, &G});
        FormulaNote.WriteBlockTearingCheck(G, PlateTear, k * Vd, Ec3(P.Material).Fy, Ec3(P.Material).Fu, P.Thickness,
                                           EC3.GammaM0, EC3.GammaM2, 0);
    }
    Note.AddBreak();
    Note.AddHeading(3, sBeamWeb);
    const TResultsProfileOnBlockTearingEC3& BeamTear = EC3Results.BeamBlockTearingEC3(Member);
    if (ShortResults)
        FormulaNote.WriteBlockTearingCheckShort(BeamTear, Vd);
    else
    {
        Note.AddBreak();
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines("", ForceLine('V', Member, false, "", "", Vd, Vd), "", 0, 0);
        Note.AddBreak();
        WriterCalled({"WriteBlockTearingCheck", 0, Vd, 0, Ec3(S.Material).Fu, S.WebThickness, 0, 0, &BeamTear, &G});
        FormulaNote.WriteBlockTearingCheck(G, BeamTear, Vd, Ec3(S.Material).Fy, Ec3(S.Material).Fu, S.WebThickness,
                                           EC3.GammaM0, EC3.GammaM2, 0);
    }
}

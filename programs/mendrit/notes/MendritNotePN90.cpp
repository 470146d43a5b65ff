#include "MendritNote.h"
#include "MendritNoteIds.h"

#include <algorithm>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

using namespace mendritnote;

namespace {

constexpr uint16_t sNetSections = 204, sBlockTearing = 203;

const TSteelMaterialPN90& Pn90(const std::unique_ptr<TSteelMaterial>& Material)
{
    return dynamic_cast<const TSteelMaterialPN90&>(*Material);
}
const TBoltsGroupPN90& Pn90(const TBoltsGroup& Group)
{
    return dynamic_cast<const TBoltsGroupPN90&>(Group);
}

} // namespace

TMendritNotePN90::TMendritNotePN90(TMendritPN90& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TMendritNote(ASplice, AShortData, AShortWarnings, AShortResults), FormulaNote(Note), PN90(ASplice),
      PN90Results(*ASplice.Results)
{
}

void TMendritNotePN90::WriteLoads()
{
    WriteLoadsTables(627, 628, true);
}

void TMendritNotePN90::WriteBoltedChapters(int Member)
{
    const size_t i = size_t(Member);
    const bool Flanges = Splice.FlangePlates;
    if (Splice.WebJoint[i] == jtBolted)
        WriteWebBoltChapter(Member);
    if (Flanges && Splice.UpperJoint[i] == jtBolted)
        WriteFlangeBoltChapter(Member, true);
    if (Flanges && Splice.LowerJoint[i] == jtBolted)
        WriteFlangeBoltChapter(Member, false);
    WriteNetSectionChapter(Member);
    if (Splice.WebJoint[i] == jtBolted)
        WriteBlockTearingChapter(Member);
}

// ---- welds ------------------------------------------------------------------------------------

void TMendritNotePN90::WriteWebWeldChapter(int Member)
{
    const size_t i = size_t(Member);
    const TResultsWeldsFilletPN90& R = PN90Results.WebWeldsPN90(Member);
    const double fd = std::min(Pn90(Splice.WebPlate->Material).Fd, Pn90(Splice.Beams[i]->Material).Fd);
    Note.AddChapterRes(sWebWelds);
    Note.AddBreak();
    if (ShortResults)
    {
        FormulaNote.WriteWeldGroupStressCheckShort(R, fd);
        return;
    }
    const bool Half = !Splice.OneSidedWebPlate;
    const double k = PlateShare();
    const double Nd = Results.Nd[i], Vd = Results.Vd[i];
    // The web's share of N (a third with flange plates), of one plate.
    const double N0 = k * (Splice.FlangePlates ? Nd / 3 : Nd), V0 = k * Vd;
    const std::string NLine = Splice.FlangePlates ? ForceLine('N', Member, false, "", Half ? "/6" : "/3", Nd, N0)
                                                  : ForceLine('N', Member, false, Half ? "0.5*" : "", "", Nd, N0);
    const std::string VLine = ForceLine('V', Member, false, Half ? "0.5*" : "", "", Vd, V0);
    if (Splice.FlangePlates)
    {
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, false);
    }
    const std::string MLine = MomentLine(Member, false, Splice.FlangePlates, Half,
                                         Splice.FlangePlates ? Results.WebMomentD[i] : Results.Md[i], V0, R.e, R.M_0);
    Note.AddBreak();
    Note.AddBoldTextRes(sWeldForces);
    Note.AddBreak();
    WriteForceLines(NLine, VLine, MLine, R.e, sWeldLever);
    Note.AddBreak();
    WriterCalled({"WriteWeldGroupStressCheck", N0, V0, R.M_0, fd, 0, 0, &R, false});
    FormulaNote.WriteWeldGroupStressCheck(R, N0, V0, fd);
}

void TMendritNotePN90::WriteFlangeWeldChapter(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsWeldsFilletPN90& R = Upper ? PN90Results.UpperWeldsPN90(Member) : PN90Results.LowerWeldsPN90(Member);
    const TPlate& Plate = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const double fd = std::min(Pn90(Plate.Material).Fd, Pn90(Splice.Beams[i]->Material).Fd);
    Note.AddChapterRes(Upper ? sUpperWelds : sLowerWelds);
    if (ShortResults)
        FormulaNote.WriteSideWeldsCheckShort(R, fd);
    else
    {
        if (!Upper)
        {
            Note.AddBreak();
            Note.AddBoldTextRes(sWeldForces);
            Note.AddBreak();
            Note.AddBreak();
        }
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, false);
        if (Upper)
            Note.AddBreak();
        WriteFlangeMomentLine(Member, false);
        const std::string NLine = FlangeForceLine(Member, Upper, false);
        const double N0 = FlangeForce(Member, Upper, false);
        Note.AddBreak();
        if (Upper)
        {
            Note.AddBoldTextRes(sWeldForces);
            Note.AddBreak();
        }
        WriteForceLines(NLine, "", "", 0, 0);
        Note.AddBreak();
        Note.AddBreak();
        const TFilletWeld& W = Upper ? *Splice.UpperWelds[i] : *Splice.LowerWelds[i];
        WriterCalled({"WriteSideWeldsCheck", N0, 0, 0, fd, 0, 0, &R, false});
        FormulaNote.WriteSideWeldsCheck(W, R, N0, fd);
    }
    Note.AddBreak();
    Note.AddBreak();
}

// ---- bolts ------------------------------------------------------------------------------------

void TMendritNotePN90::WriteWebBoltChapter(int Member)
{
    const size_t i = size_t(Member);
    const TResultsBoltsBendingPN90& R = PN90Results.WebBoltsPN90(Member);
    const TBoltsGroupPN90& G = Pn90(*Splice.WebBolts[i]);
    const uint8_t Category = Splice.Category;
    Note.AddChapterRes(sWebBolts);
    Note.AddBreak();
    if (ShortResults)
    {
        Note.AddHeading(3, sUltimate);
        FormulaNote.WriteMomentBoltsCheckShort(Category, R);
        Note.AddBreak();
        if (Category == 1)
        {
            Note.AddHeading(3, sService);
            FormulaNote.WriteMomentBoltsServiceCheckShort(R);
        }
        Note.AddBreak();
        Note.AddBreak();
        return;
    }
    const TProfile& S = *Splice.Beams[i];
    const double fdS = Pn90(S.Material).Fd, fdP = Pn90(Splice.WebPlate->Material).Fd;
    const double tpw = Splice.WebPlate->Thickness;
    // Element 1 the beam web, element 2 the plates: both plates bear together.
    const double tPlates = Splice.OneSidedWebPlate ? tpw : 2 * tpw;
    FormulaNote.WriteBoltResistances(Category, G, fdS, fdP, S.WebThickness, tPlates, R, false);
    Note.AddBreak();
    Note.AddHeading(3, sUltimate);

    const bool Pin = G.IsFullPinned;
    const auto Lines = [&](bool Characteristic) {
        const double N = Characteristic ? Results.Nk[i] : Results.Nd[i];
        const double V = Characteristic ? Results.Vk[i] : Results.Vd[i];
        const double Mw = Characteristic ? Results.WebMomentK[i] : Results.WebMomentD[i];
        const double M0 = Characteristic ? R.M_0_ser : R.M_0;
        const double N0 = Splice.FlangePlates ? N / 3 : N;
        const std::string NLine = ForceLine('N', Member, Characteristic, "", Splice.FlangePlates ? "/3" : "", N, N0);
        const std::string VLine = ForceLine('V', Member, Characteristic, "", "", V, V);
        std::string MLine;
        if (!Pin)
        {
            // The web's share of the moment is printed only where the flanges take the rest.
            if (Splice.FlangePlates)
            {
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, Characteristic);
                Note.AddBreak();
            }
            MLine = MomentLine(Member, Characteristic, Splice.FlangePlates, false, Mw, V, R.e_0, M0);
        }
        Note.AddBreak();
        Note.AddBoldTextRes(sBoltForces);
        Note.AddBreak();
        WriteForceLines(NLine, VLine, MLine, Pin ? 0 : R.e_0, Pin ? 0 : sBoltLever);
        Note.AddBreak();
        return N0;
    };
    const double N0 = Lines(false);
    WriterCalled({"WriteMomentBoltsCheck", N0, Results.Vd[i], Pin ? 0 : R.M_0, fdS, 0, 0, &R, false});
    FormulaNote.WriteMomentBoltsCheck(Category, G, N0, Results.Vd[i], Pin ? 0 : R.M_0, R);
    if (Category == 1)
    {
        Note.AddBreak();
        Note.AddHeading(3, sService);
        const double N0k = Lines(true);
        WriterCalled({"WriteMomentBoltsServiceCheck", N0k, Results.Vk[i], Pin ? 0 : R.M_0_ser, fdS, 0, 0, &R, true});
        FormulaNote.WriteMomentBoltsServiceCheck(G, R, N0k, Results.Vk[i], Pin ? 0 : R.M_0_ser);
    }
    Note.AddBreak();
    Note.AddBreak();
}

void TMendritNotePN90::WriteFlangeBoltChapter(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsBoltsBendingPN90& R = Upper ? PN90Results.UpperBoltsPN90(Member) : PN90Results.LowerBoltsPN90(Member);
    const TBoltsGroupPN90& G = Pn90(Upper ? *Splice.UpperBolts[i] : *Splice.LowerBolts[i]);
    const TPlate& Plate = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const uint8_t Category = Splice.Category;
    if (!Upper)
        Note.AddBreak();
    Note.AddChapterRes(Upper ? sUpperBolts : sLowerBolts);
    Note.AddBreak();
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
    const TProfile& S = *Splice.Beams[i];
    const double fdS = Pn90(S.Material).Fd, fdP = Pn90(Plate.Material).Fd;
    // The flange the bolts pass through: the lower one has its own thickness.
    const double tf = Upper ? S.FlangeThickness : S.FlangeThickness2;
    FormulaNote.WriteBoltResistances(Category, G, fdS, fdP, tf, Plate.Thickness, R, false);
    const uint16_t n = FlangeBoltCount(Member, G);
    const auto Lines = [&](bool Characteristic) {
        Note.AddHeading(3, Characteristic ? sService : sUltimate);
        Note.AddBreak();
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, Characteristic);
        WriteFlangeMomentLine(Member, Characteristic);
        const std::string NLine = FlangeForceLine(Member, Upper, Characteristic);
        Note.AddBreak();
        Note.AddBoldTextRes(sBoltForces);
        Note.AddBreak();
        WriteForceLines(NLine, "", "", 0, 0);
        Note.AddBreak();
        return FlangeForce(Member, Upper, Characteristic);
    };
    const double N0 = Lines(false);
    WriterCalled({"WriteAxialBoltsCheck", N0, 0, 0, fdP, tf, n, &R, false});
    FormulaNote.WriteAxialBoltsCheck(Category, n, N0, G, R);
    if (Upper)
        Note.AddBreak();
    if (Category == 1)
    {
        const double N0k = Lines(true);
        WriterCalled({"WriteAxialBoltsServiceCheck", N0k, 0, 0, fdP, tf, n, &R, true});
        FormulaNote.WriteAxialBoltsServiceCheck(n, G, N0k, R);
    }
    if (!Upper)
        Note.AddBreak();
}

// ---- net sections -----------------------------------------------------------------------------

void TMendritNotePN90::WriteNetSectionChapter(int Member)
{
    const size_t i = size_t(Member);
    Note.AddChapterRes(sNetSections);
    if (Splice.WebJoint[i] == jtBolted)
    {
        const TBoltsGroupPN90& G = Pn90(*Splice.WebBolts[i]);
        const TResultsBoltsBendingPN90& B = PN90Results.WebBoltsPN90(Member);
        const TProfile& S = *Splice.Beams[i];
        const TPlate& P = *Splice.WebPlate;
        const bool Half = !Splice.OneSidedWebPlate;
        const double k = PlateShare();
        const double Nd = Results.Nd[i], Vd = Results.Vd[i];
        const double d0 = G.Bolt->HoleDiameter();
        const std::string Third = Splice.FlangePlates ? "/3" : "";
        // M_w is M itself without flange plates.
        const double Mw = Results.WebMomentD[i];

        // The web plate: one plate's share of the web's forces.
        Note.AddBreak();
        Note.AddHeading(3, sWebPlate);
        Note.AddBreak();
        const TResultsProfileWithHolesPN90& PlateNet = PN90Results.WebPlateNetSectionPN90(Member);
        if (ShortResults)
            FormulaNote.WriteNetSectionCheckShort(PlateNet, Pn90(P.Material).Fd);
        else
        {
            const double NWeb = Splice.FlangePlates ? Nd / 3 : Nd;
            const double N0 = k * NWeb, V0 = k * Vd, M0 = k * B.M_0;
            const std::string NLine = ForceLine('N', Member, false, Half ? "0.5*" : "", Third, Nd, N0);
            const std::string MLine = MomentLine(Member, false, Splice.FlangePlates, Half, Mw, V0, B.e_0, M0);
            if (Splice.FlangePlates)
            {
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, false);
            }
            const std::string VLine = ForceLine('V', Member, false, Half ? "0.5*" : "", "", Vd, V0);
            Note.AddBreak();
            Note.AddBoldTextRes(sElementForces);
            Note.AddBreak();
            WriteForceLines(NLine, VLine, MLine, B.e_0, sBoltLever);
            Note.AddBreak();
            WriterCalled({"WriteNetSectionCheck", N0, V0, M0, Pn90(P.Material).Fd, P.Thickness, G.Rows, &PlateNet, false});
            FormulaNote.WriteNetSectionCheck(G.Rows, Pn90(P.Material), N0, V0, M0, P.Height, P.Thickness, d0, PlateNet);
        }

        // The beam web: the web's whole forces on its clear depth.
        Note.AddBreak();
        Note.AddHeading(3, sBeamWeb);
        Note.AddBreak();
        const TResultsProfileWithHolesPN90& BeamNet = PN90Results.BeamNetSectionPN90(Member);
        if (ShortResults)
            FormulaNote.WriteNetSectionCheckShort(BeamNet, Pn90(S.Material).Fd);
        else
        {
            const double N0 = Splice.FlangePlates ? Nd / 3 : Nd;
            const std::string NLine = ForceLine('N', Member, false, "", Third, Nd, N0);
            if (Splice.FlangePlates)
            {
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, false);
            }
            const std::string MLine = MomentLine(Member, false, Splice.FlangePlates, false, Mw, Vd, B.e_0, B.M_0);
            const std::string VLine = ForceLine('V', Member, false, "", "", Vd, Vd);
            Note.AddBreak();
            Note.AddBoldTextRes(sElementForces);
            Note.AddBreak();
            WriteForceLines(NLine, VLine, MLine, B.e_0, sBoltLever);
            Note.AddBreak();
            const double H = S.Height - 2 * (S.FlangeThickness + S.RootRadius);
            WriterCalled({"WriteNetSectionCheck", N0, Vd, B.M_0, Pn90(S.Material).Fd, S.WebThickness, G.Rows, &BeamNet,
                          false});
            FormulaNote.WriteNetSectionCheck(G.Rows, Pn90(S.Material), N0, Vd, B.M_0, H, S.WebThickness, d0, BeamNet);
        }
        Note.AddBreak();
        Note.AddBreak();
    }
    if (Splice.FlangePlates && Splice.UpperJoint[i] == jtBolted)
        WriteFlangeNetSection(Member, true);
    if (Splice.FlangePlates && Splice.LowerJoint[i] == jtBolted)
        WriteFlangeNetSection(Member, false);
}

void TMendritNotePN90::WriteFlangeNetSection(int Member, bool Upper)
{
    const size_t i = size_t(Member);
    const TResultsTensionProfileWithHolesPN90& Net =
        Upper ? PN90Results.UpperPlateNetSectionPN90(Member) : PN90Results.LowerPlateNetSectionPN90(Member);
    const TPlate& P = Upper ? *Splice.UpperPlate : *Splice.LowerPlate;
    const TBoltsGroupPN90& G = Pn90(Upper ? *Splice.UpperBolts[i] : *Splice.LowerBolts[i]);
    Note.AddHeading(3, Upper ? sUpperPlate : sLowerPlate);
    Note.AddBreak();
    if (ShortResults)
        FormulaNote.WriteNetSectionTensionCheckShort(Net, Pn90(P.Material).Fd);
    else
    {
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, false);
        WriteFlangeMomentLine(Member, false);
        const std::string NLine = FlangeForceLine(Member, Upper, false);
        const double N0 = FlangeForce(Member, Upper, false);
        Note.AddBreak();
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines(NLine, "", "", 0, 0);
        Note.AddBreak();
        // The plate's own section and the holes across it, as the check counted them.
        const uint16_t Holes = FlangePlateHoles(Member, G);
        WriterCalled({"WriteNetSectionTensionCheck", N0, 0, 0, Pn90(P.Material).Fd, P.Thickness, Holes, &Net, false});
        FormulaNote.WriteNetSectionTensionCheck(Holes, Pn90(P.Material), N0, P.Height, P.Thickness,
                                                G.Bolt->HoleDiameter(), Net);
        Note.AddBreak();
    }
    if (!Upper)
        Note.AddBreak();
}

// ---- block tearing ----------------------------------------------------------------------------

void TMendritNotePN90::WriteBlockTearingChapter(int Member)
{
    const size_t i = size_t(Member);
    const TBoltsGroupPN90& G = Pn90(*Splice.WebBolts[i]);
    const TProfile& S = *Splice.Beams[i];
    const TPlate& P = *Splice.WebPlate;
    const double k = PlateShare(), Vd = Results.Vd[i];
    Note.AddChapterRes(sBlockTearing);
    Note.AddBreak();
    Note.AddHeading(3, sWebPlate);
    const TProfileOnShearPN90& PlateTear = PN90Results.PlateBlockTearingPN90(Member);
    const double fdP = Pn90(P.Material).Fd, fdS = Pn90(S.Material).Fd;
    if (ShortResults)
        FormulaNote.WriteBlockTearingCheckShort(PlateTear, k * Vd, fdP);
    else
    {
        Note.AddBreak();
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines("", ForceLine('V', Member, false, Splice.OneSidedWebPlate ? "" : "0.5*", "", Vd, k * Vd), "", 0,
                        0);
        Note.AddBreak();
        WriterCalled({"WriteBlockTearingCheck", 0, k * Vd, 0, fdP, P.Thickness, 0, &PlateTear, false});
        FormulaNote.WriteBlockTearingCheck(G, PlateTear, k * Vd, fdP, P.Thickness);
    }
    Note.AddBreak();
    Note.AddHeading(3, sBeamWeb);
    const TProfileOnShearPN90& BeamTear = PN90Results.BeamBlockTearingPN90(Member);
    if (ShortResults)
        FormulaNote.WriteBlockTearingCheckShort(BeamTear, Vd, fdS);
    else
    {
        Note.AddBreak();
        Note.AddBoldTextRes(sElementForces);
        Note.AddBreak();
        WriteForceLines("", ForceLine('V', Member, false, "", "", Vd, Vd), "", 0, 0);
        Note.AddBreak();
        WriterCalled({"WriteBlockTearingCheck", 0, Vd, 0, fdS, S.WebThickness, 0, &BeamTear, false});
        FormulaNote.WriteBlockTearingCheck(G, BeamTear, Vd, fdS, S.WebThickness);
    }
}

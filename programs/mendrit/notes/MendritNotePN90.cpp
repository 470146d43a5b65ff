#include "MendritNote.h"

#include <algorithm>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace {

constexpr uint16_t sMember[2] = {217, 218};
constexpr uint16_t sWebBolts = 151, sUpperBolts = 152, sLowerBolts = 153;
constexpr uint16_t sWebWelds = 154, sUpperWelds = 155, sLowerWelds = 156;
constexpr uint16_t sNetSections = 204, sBlockTearing = 203;
constexpr uint16_t sWebPlate = 157, sUpperPlate = 158, sLowerPlate = 159, sBeamWeb = 13;
constexpr uint16_t sUltimate = 254, sService = 255;
constexpr uint16_t sElementForces = 57, sBoltForces = 58, sWeldForces = 59;
constexpr uint16_t sBoltLever = 190, sWeldLever = 191;

std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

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

void TMendritNotePN90::WriteResults()
{
    TConnectionNote::WriteResults();
    for (int m = 0; m < 2; ++m)
    {
        const size_t i = size_t(m);
        Note.AddHeading(2, sMember[i]);
        Note.AddBreak();
        const bool Flanges = Splice.FlangePlates;
        if (Splice.HasWeldedJoint(m))
        {
            if (Splice.WebJoint[i] == jtWelded)
                WriteWebWeldChapter(m);
            if (Flanges && Splice.UpperJoint[i] == jtWelded)
                WriteFlangeWeldChapter(m, true);
            if (Flanges && Splice.LowerJoint[i] == jtWelded)
                WriteFlangeWeldChapter(m, false);
        }
        if (Splice.HasBoltedJoint(m))
        {
            if (Splice.WebJoint[i] == jtBolted)
                WriteWebBoltChapter(m);
            if (Flanges && Splice.UpperJoint[i] == jtBolted)
                WriteFlangeBoltChapter(m, true);
            if (Flanges && Splice.LowerJoint[i] == jtBolted)
                WriteFlangeBoltChapter(m, false);
            WriteNetSectionChapter(m);
            if (Splice.WebJoint[i] == jtBolted)
                WriteBlockTearingChapter(m);
        }
    }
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
    const bool One = Splice.OneSidedWebPlate;
    const double k = PlateShare();
    const double Nd = Results.Nd[i], Vd = Results.Vd[i];
    const std::string N = LoadSymbol(Member, 'N', false), V = LoadSymbol(Member, 'V', false),
                      M = LoadSymbol(Member, 'M', false);
    // The web's share of N (a third with flange plates), of one plate.
    const double N0 = k * (Splice.FlangePlates ? Nd / 3 : Nd), V0 = k * Vd;
    std::string NLine, MLine;
    if (Splice.FlangePlates)
        NLine = One ? Format("%s = %s/3 = %s", "N{0} = " + N + "/3", F(qForce, Nd), F(qForce, N0))
                    : Format("%s = %s/6 = %s", "N{0} = " + N + "/6", F(qForce, Nd), F(qForce, N0));
    else
        NLine = One ? Format("%s = %s", "N{0} = " + N, F(qForce, N0))
                    : Format("%s = %s", "N{0} = 0.5*" + N, F(qForce, N0));
    const std::string VLine = One ? Format("%s = %s", "V{0} = " + V, F(qForce, V0))
                                  : Format("%s = 0.5*%s = %s", "V{0} = 0.5*" + V, F(qForce, Vd), F(qForce, V0));
    if (Splice.FlangePlates)
    {
        WriteWebInertiaLine(Member);
        WriteWebMomentLine(Member, false);
        MLine = One ? Format("%s = %s + %s*%s = %s", "M{0} = M{w}+V{0}*e{0}", F(qMoment, Results.WebMomentD[i]),
                             F(qForce, V0), F(qLength, R.e), F(qMoment, R.M_0))
                    : Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*M{w}+V{0}*e{0}",
                             F(qMoment, Results.WebMomentD[i]), F(qForce, V0), F(qLength, R.e), F(qMoment, R.M_0));
    }
    else
        MLine = One ? Format("%s = %s + %s*%s = %s", "M{0} = " + M + "+V{0}*e{0}", F(qMoment, Results.Md[i]),
                             F(qForce, V0), F(qLength, R.e), F(qMoment, R.M_0))
                    : Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*" + M + "+V{0}*e{0}", F(qMoment, Results.Md[i]),
                             F(qForce, V0), F(qLength, R.e), F(qMoment, R.M_0));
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
        const std::string NSym = LoadSymbol(Member, 'N', Characteristic);
        const double N0 = Splice.FlangePlates ? N / 3 : N;
        const std::string NLine = Splice.FlangePlates
                                      ? Format("%s = %s/3 = %s", "N{0} = " + NSym + "/3", F(qForce, N), F(qForce, N0))
                                      : Format("%s = %s", "N{0} = " + NSym, F(qForce, N0));
        const std::string VLine = Format("%s = %s", "V{0} = " + LoadSymbol(Member, 'V', Characteristic), F(qForce, V));
        std::string MLine;
        if (!Pin)
        {
            if (Splice.FlangePlates)
            {
                // The web's share of the moment is printed only where the flanges take the rest.
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, Characteristic);
                Note.AddBreak();
                MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{w}+V{0}*e{0}", F(qMoment, Mw), F(qForce, V),
                               F(qLength, R.e_0), F(qMoment, M0));
            }
            else
                MLine = Format("%s = %s + %s*%s = %s", "M{0} = " + LoadSymbol(Member, 'M', Characteristic) + "+V{0}*e{0}",
                               F(qMoment, Mw), F(qForce, V), F(qLength, R.e_0), F(qMoment, M0));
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
        const bool One = Splice.OneSidedWebPlate;
        const double k = PlateShare();
        const double Nd = Results.Nd[i], Vd = Results.Vd[i];
        const std::string N = LoadSymbol(Member, 'N', false), V = LoadSymbol(Member, 'V', false),
                          M = LoadSymbol(Member, 'M', false);
        const double d0 = G.Bolt->HoleDiameter();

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
            std::string NLine, MLine;
            if (Splice.FlangePlates)
            {
                NLine = One ? Format("%s = %s/3 = %s", "N{0} = " + N + "/3", F(qForce, Nd), F(qForce, N0))
                            : Format("%s = 0.5*%s/3 = %s", "N{0} = 0.5*" + N + "/3", F(qForce, Nd), F(qForce, N0));
                MLine = One ? Format("%s = %s + %s*%s = %s", "M{0} = M{w}+V{0}*e{0}", F(qMoment, Results.WebMomentD[i]),
                                     F(qForce, V0), F(qLength, B.e_0), F(qMoment, M0))
                            : Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*M{w}+V{0}*e{0}",
                                     F(qMoment, Results.WebMomentD[i]), F(qForce, V0), F(qLength, B.e_0),
                                     F(qMoment, M0));
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, false);
            }
            else
            {
                NLine = One ? Format("%s = %s", "N{0} = " + N, F(qForce, N0))
                            : Format("%s = 0.5*%s = %s", "N{0} = 0.5*" + N, F(qForce, Nd), F(qForce, N0));
                MLine = One ? Format("%s = %s + %s*%s = %s", "M{0} = " + M + "+V{0}*e{0}", F(qMoment, Results.Md[i]),
                                     F(qForce, V0), F(qLength, B.e_0), F(qMoment, M0))
                            : Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*" + M + "+V{0}*e{0}",
                                     F(qMoment, Results.Md[i]), F(qForce, V0), F(qLength, B.e_0), F(qMoment, M0));
            }
            const std::string VLine = One ? Format("%s = %s", "V{0} = " + V, F(qForce, V0))
                                          : Format("%s = 0.5*%s = %s", "V{0} = 0.5*" + V, F(qForce, Vd), F(qForce, V0));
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
            std::string NLine, MLine;
            if (Splice.FlangePlates)
            {
                NLine = Format("%s = %s/3 = %s", "N{0} = " + N + "/3", F(qForce, Nd), F(qForce, N0));
                WriteWebInertiaLine(Member);
                WriteWebMomentLine(Member, false);
                MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{w}+V{0}*e{0}", F(qMoment, Results.WebMomentD[i]),
                               F(qForce, Vd), F(qLength, B.e_0), F(qMoment, B.M_0));
            }
            else
            {
                NLine = Format("%s = %s", "N{0} = " + N, F(qForce, N0));
                MLine = Format("%s = %s + %s*%s = %s", "M{0} = " + M + "+V{0}*e{0}", F(qMoment, Results.Md[i]),
                               F(qForce, Vd), F(qLength, B.e_0), F(qMoment, B.M_0));
            }
            const std::string VLine = Format("%s = %s", "V{0} = " + V, F(qForce, Vd));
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
    const std::string V = LoadSymbol(Member, 'V', false);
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
        WriteForceLines("", Splice.OneSidedWebPlate
                                ? Format("%s = %s", "V{0} = " + V, F(qForce, Vd))
                                : Format("%s = 0.5*%s = %s", "V{0} = 0.5*" + V, F(qForce, Vd), F(qForce, k * Vd)),
                        "", 0, 0);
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
        WriteForceLines("", Format("%s = %s", "V{0} = " + V, F(qForce, Vd)), "", 0, 0);
        Note.AddBreak();
        WriterCalled({"WriteBlockTearingCheck", 0, Vd, 0, fdS, S.WebThickness, 0, &BeamTear, false});
        FormulaNote.WriteBlockTearingCheck(G, BeamTear, Vd, fdS, S.WebThickness);
    }
}

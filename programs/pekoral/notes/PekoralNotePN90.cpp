// The PN-90/B-03200 sections of the truss-bar report: the loads with their picture and one
// chapter per checked component, each with the forces the calculation handed the check.
#include "PekoralNote.h"

#include <algorithm>

#include "Unit.h"

namespace
{

constexpr uint16_t sLoadsDesign = 256, sLoadsCharacteristic = 257;
constexpr uint16_t sForcesOnElement = 57, sForcesOnWelds = 59;
constexpr uint16_t sBarBolts = 97, sGussetBolts = 98, sBarWelds = 135, sGussetFillet = 136, sGussetButt = 137;
constexpr uint16_t sConnectedWithHoles = 193, sConnected = 194, sOutstanding = 195, sEffectiveArea = 196;
constexpr uint16_t sTension = 197, sBlockTearing = 205, sGussetNetSection = 207;
constexpr uint16_t sTeeJointWelds = 9423;
constexpr uint16_t sWeldLever = 191;

const TSteelMaterialPN90& Steel(const TSteelMaterial& M) { return CodePart<TSteelMaterialPN90>(M); }
const TBoltsGroupPN90& Group(const TBoltsGroup& G) { return CodePart<TBoltsGroupPN90>(G); }

} // namespace

TPekoralNotePN90::TPekoralNotePN90(TPekoralPN90& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TPekoralNote(AJoint, AShortData, AShortWarnings, AShortResults), Writer(Note), PN90(AJoint), R(*AJoint.Results)
{
}

void TPekoralNotePN90::WriteLoads()
{
    TConnectionNote::WriteLoads();
    WriteLoadsRow(false);
    if (Joint.Category == 1)
        WriteLoadsRow(true);
}

void TPekoralNotePN90::WriteLoadsRow(bool Characteristic)
{
    const TDiagonal& Bar = *Joint.Diagonal;
    uint16_t Picture = 603;
    if (IsAngleFamily(Bar.Profile->Family))
        Picture = Bar.Position == 0 || Bar.Position == 2 ? 599 : 607;
    Note.AddBoldTextRes(Characteristic ? sLoadsCharacteristic : sLoadsDesign);
    WriteAxialLoadTable(Characteristic ? "N{k} =" : "N{d} =", Characteristic ? R.Nk : R.Nd,
                        uint16_t(Picture + (Characteristic ? 1 : 0)));
}

void TPekoralNotePN90::WriteResults()
{
    TConnectionNote::WriteResults();
    const TProfile& S = *Joint.Diagonal->Profile;
    if (Joint.BarJointKind == jkBolts)
    {
        // Element 1 is the bar, element 2 the gusset plate, as the calculation took them.
        WriteBolts(false, R.BoltsBar(), Group(*Joint.BarBolts), Steel(*S.Material).Fd, Steel(*Joint.Plate->Material).Fd,
                   Joint.Diagonal->LegThickness(), Joint.Plate->Thickness, 0, R.Nd, 0, R.Nk);
        Note.AddBreak();
        Note.AddChapterRes(sBlockTearing);
        const TBoltsGroupPN90& G = Group(*Joint.BarBolts);
        const double FdBar = Steel(*S.Material).Fd;
        if (ShortResults)
            Writer.WriteBlockTearingCheckShort(R.BlockTearing(), R.Nd, FdBar);
        else
        {
            Note.AddBoldTextRes(sForcesOnElement);
            WriteForces("", "V{0} = N{d}", 0, R.Nd, 0, 0, "", 0);
            Note.AddBreak();
            Writer.WriteBlockTearingCheck(G, R.BlockTearing(), R.Nd, FdBar, Joint.Diagonal->LegThickness());
        }
        Note.AddBreak();
    }
    else if (Joint.BarJointKind == jkWelds)
    {
        const TResultsWeldsFilletPN90& W = R.WeldsBar();
        const double Fd = std::min(Steel(*S.Material).Fd, Steel(*Joint.Plate->Material).Fd);
        Note.AddChapterRes(sBarWelds);
        if (ShortResults)
            Writer.WriteWeldGroupStressCheckShort(W, Fd);
        else
        {
            Note.AddBoldTextRes(sForcesOnWelds);
            WriteBarWeldForceLines(W.e, W.M_0);
            Note.AddBreak();
            Writer.WriteWeldGroupStressCheck(W, BarWeldForce(), 0, Fd);
        }
        Note.AddBreak();
    }

    // Double angles and double channels have no tension check of their own.
    const uint8_t Family = S.Family;
    const bool OneLeg = Family == sfChannel || Family == sfAngle;
    if (OneLeg || Family == sfRectangularTube || Family == sfRoundTube)
    {
        Note.AddChapterRes(sTension);
        if (ShortResults)
            WriteBarTensionShort(R.ResultsBar(), R.Nd);
        else
        {
            Note.AddBoldTextRes(sForcesOnElement);
            WriteForces("N{0} = N{d}", "", R.Nd, 0, 0, 0, "", 0);
            if (OneLeg)
                WriteOneLegTension(R.ResultsBar(), R.Nd);
            else
                WriteBarTension(R.ResultsBar(), R.Nd);
        }
        Note.AddBreak();
    }

    if (Joint.PlateJointKind == jkBolts)
    {
        // Element 1 is the gusset plate, element 2 the chord.
        const TTrussMainElement& Chord = *Joint.MainElement;
        WriteBolts(true, R.BoltsPlate(), Group(*Joint.PlateBolts), Steel(*Joint.Plate->Material).Fd,
                   Steel(Chord.Material()).Fd, Joint.Plate->Thickness, Chord.PlateThickness, R.NdCos, R.NdSin, R.NkCos,
                   R.NkSin);
        Note.AddBreak();
        WriteGussetNetSection();
    }
    else if (Joint.PlateJointKind == jkWelds)
        WriteGussetWelds();
}

void TPekoralNotePN90::WriteBolts(bool Gusset, const TResultsBoltsBendingPN90& B, const TBoltsGroupPN90& G, double fd1,
                                  double fd2, double t1, double t2, double N, double V, double NSer, double VSer)
{
    const uint8_t Category = Joint.Category;
    // A pinned group carries no moment: its check runs without one.
    const double M = G.IsFullPinned ? 0 : B.M_0, MSer = G.IsFullPinned ? 0 : B.M_0_ser;
    WriteBoltChapter(Gusset ? sGussetBolts : sBarBolts, Gusset, B.e_0, B.M_0, B.M_0_ser,
                     {[&] { Writer.WriteMomentBoltsCheckShort(Category, B); },
                      [&] { Writer.WriteMomentBoltsServiceCheckShort(B); },
                      [&] { Writer.WriteBoltResistances(Category, G, fd1, fd2, t1, t2, B, false); },
                      [&] { Writer.WriteMomentBoltsCheck(Category, G, N, V, M, B); },
                      [&] { Writer.WriteMomentBoltsServiceCheck(G, B, NSer, VSer, MSer); }});
}

void TPekoralNotePN90::WriteGussetNetSection()
{
    // The gusset's section along the chord through the bolts of every column.
    const TResultsBoltsBendingPN90& B = R.BoltsPlate();
    const TBoltsGroupPN90& G = Group(*Joint.PlateBolts);
    const TTrussPlate& P = *Joint.Plate;
    const TSteelMaterialPN90& Gusset = Steel(*P.Material);
    const TResultsProfileWithHolesPN90& Net = R.NetSection();
    Note.AddChapterRes(sGussetNetSection);
    if (ShortResults)
        Writer.WriteNetSectionCheckShort(Net, Gusset.Fd);
    else
    {
        const std::string Alpha = F(qAngle, Joint.Alpha), Nd = F(qForce, R.Nd);
        Note.AddBoldTextRes(sForcesOnElement);
        WriteForceLines(Format("N{0} = N{d}*sin(@a) = %s*sin(%s) = %s", Nd, Alpha, F(qForce, R.NdSin)),
                        Format("V{0} = N{d}*cos(@a) = %s*cos(%s) = %s", Nd, Alpha, F(qForce, R.NdCos)),
                        Format("M{0} = N{d}*e{0} = %s*%s = %s", Nd, F(qLength, B.e_0), F(qMoment, B.M_0)), B.e_0,
                        190);
        Note.AddBreak();
        Writer.WriteNetSectionCheck(G.Cols, Gusset, R.NdSin, R.NdCos, B.M_0, P.Length, P.Thickness,
                                    G.Bolt->HoleDiameter(), Net);
    }
    Note.AddBreak();
}

void TPekoralNotePN90::WriteGussetWelds()
{
    const TFilletWeld& W = *Joint.PlateWeld;
    const double Fd = std::min(Steel(*Joint.Plate->Material).Fd, Steel(Joint.MainElement->Material()).Fd);
    const TResultsWeldsFilletPN90& W1 = R.WeldsPlate1();
    if (W.Kind == 1)
    {
        // The butt weld: one check of the full forces.
        Note.AddChapterRes(sGussetButt);
        if (ShortResults)
            Writer.WriteFilletWeldsCheckShort(W1, R.NdSin, R.NdCos, W1.M_0, Fd);
        else
        {
            Note.AddBoldTextRes(sForcesOnWelds);
            WriteGussetWeldForceLines(1, W1.e, W1.M_0);
            Note.AddBreak();
            Writer.WriteFilletWeldsCheck(W, W1, R.NdSin, R.NdCos, W1.M_0, Fd);
        }
        Note.AddBreak();
        return;
    }
    if (W.Kind != 0)
        return;
    const double k = Joint.PlateWeldShare();
    const double N = k * R.NdSin, V = k * R.NdCos;
    // The writer follows the check the calculation made: one weld line by the directional
    // formula, or the weld group.
    const bool Directional = W1.Method == TWeldCheckMethod::LineDirectional;
    Note.AddChapterRes(sGussetFillet);
    if (ShortResults)
    {
        if (Directional)
            Writer.WriteFilletWeldsDirectionalCheckShort(W1, N, V, W1.M_0, Fd);
        else
            Writer.WriteWeldGroupStressCheckShort(W1, Fd);
    }
    else
    {
        Note.AddBoldTextRes(sForcesOnWelds);
        WriteGussetWeldForceLines(k, W1.e, W1.M_0);
        Note.AddBreak();
        if (Directional)
            Writer.WriteFilletWeldsDirectionalCheck(W, W1, N, V, Fd);
        else
            Writer.WriteWeldGroupStressCheck(W1, N, V, Fd);
    }
    Note.AddBreak();
    // A single weld line is checked a second time as the weld of a tee joint, on half the
    // forces about the gusset's middle.
    if (!W.IsSingle)
        return;
    const TResultsWeldsFilletPN90& W2 = R.WeldsPlate2();
    if (ShortResults)
        Writer.WriteFilletWeldsCheckShort(W2, R.NdSin / 2, R.NdCos / 2, W2.M_0, Fd);
    else
    {
        Note.AddChapterRes(sTeeJointWelds);
        Writer.WriteFilletWeldsCheck(W, W2, R.NdSin / 2, R.NdCos / 2, W2.M_0, Fd);
    }
    Note.AddBreak();
}

void TPekoralNotePN90::WriteOneLegTension(const TResultsBarPN90& T, double Nd)
{
    const TDiagonal& Bar = *Joint.Diagonal;
    const TProfile& S = *Bar.Profile;
    const bool Bolted = Joint.BarJointKind == jkBolts;
    const double d0 = Bolted && Joint.BarBolts->Bolt ? Joint.BarBolts->Bolt->HoleDiameter() : 0;
    const double h = S.Height, b = S.FlangeWidth, tf = S.FlangeThickness, tw = S.WebThickness;
    const int k = T.Holes;
    const bool Channel = S.Family == sfChannel;
    const bool Turned = !Channel && (Bar.Position == 2 || Bar.Position == 3);
    // The connected part: an angle's leg on the gusset (h, or b when turned) or a channel's
    // web, less the holes one cross-section cuts.
    const char* Leg = Turned ? "b{f}" : "h";
    const double Connected = Turned ? b : h;
    const char* Wall = Channel ? "t{w}" : "t{f}";
    Note.AddTextRes(Bolted ? sConnectedWithHoles : sConnected);
    if (Bolted)
        Formula(Format("A{1} = (%s - k*d{0})*%s", Leg, Wall), "%s = (%s - %d*%s)*%s = %s", F(qLength, Connected), k,
                F(qLength, d0), F(qLength, tw), F(qArea, T.A1));
    else
        Formula(Format("A{1} = %s*%s", Leg, Wall), "%s = %s*%s = %s", F(qLength, Connected), F(qLength, tw),
                F(qArea, T.A1));
    Note.AddTextRes(sOutstanding);
    if (Channel)
        Formula("A{2} = 2*(b{f}-t{w})*t{f}", "%s = 2*(%s-%s)*%s = %s", F(qLength, b), F(qLength, tw), F(qLength, tf),
                F(qArea, T.A2));
    else
        Formula(Turned ? "A{2} = (h-t{f})*t{f}" : "A{2} = (b{f}-t{f})*t{f}", "%s = (%s-%s)*%s = %s",
                F(qLength, Turned ? h : b), F(qLength, tf), F(qLength, tf), F(qArea, T.A2));
    Note.AddTextRes(sEffectiveArea);
    const std::string A1 = F(qArea, T.A1), A2 = F(qArea, T.A2);
    Formula("A{@y} = min(A; A{1}+[3*A{1}/(3*A{1}+A{2})]*A{2})", "%s = min(%s; %s+[(3*%s)/(3*%s+%s)]*%s) = %s",
            F(qArea, S.SectionArea()), A1, A1, A1, A2, A2, F(qArea, T.A));
    Note.AddBreak();
    Note.AddTextRes(sTension);
    Formula("N{Rd} = A{@y}*f{d}", "%s = %s*%s = %s", F(qArea, T.A), F(qStress, Steel(*S.Material).Fd),
            F(qForce, T.NR));
    Note.AddBreak();
    Note.AddCheck("|N{0}| @Ł N{Rd}", qForce, Nd, T.NR, T.Ratio, true, false);
}

void TPekoralNotePN90::WriteBarTension(const TResultsBarPN90& T, double Nd)
{
    const TProfile& S = *Joint.Diagonal->Profile;
    Note.AddTextRes(sTension);
    Formula("N{Rd} = A*f{d}", "%s = %s*%s = %s", F(qArea, T.A), F(qStress, Steel(*S.Material).Fd), F(qForce, T.NR));
    Note.AddBreak();
    Note.AddCheck("|N{0}| @Ł N{Rd}", qForce, Nd, T.NR, T.Ratio, true, false);
}

void TPekoralNotePN90::WriteBarTensionShort(const TResultsBarPN90& T, double Nd)
{
    Note.AddBreak();
    Note.AddResultRow("N{Rd}", qForce, T.NR, sTension, "[4.3.2 (32)]");
    Note.AddBreak();
    Note.AddCheck("|N{0}| @Ł N{Rd}", qForce, Nd, T.NR, T.Ratio, true, false);
}

// The EN 1993-1-8 sections of the truss-bar report: the loads as data rows and one chapter per
// checked component, chapter for chapter as the PN-90 report, with the bar in tension by
// EN 1993-1-8 3.10.3 (an angle on one leg) or EN 1993-1-1 6.2.3 (channels and hollow bars).
#include "PekoralNote.h"

#include <algorithm>

#include "Unit.h"

namespace
{

constexpr uint16_t sLoadsDesign = 256, sLoadsCharacteristic = 257, sAxialForce = 54;
constexpr uint16_t sForcesOnElement = 57, sForcesOnWelds = 59;
constexpr uint16_t sBarBolts = 97, sGussetBolts = 98, sBarWelds = 135, sGussetFillet = 136, sGussetButt = 137;
constexpr uint16_t sTension = 197, sReduction = 252, sBlockTearing = 283;
constexpr uint16_t sNetArea = 9420, sNetResistance = 9421, sPlasticResistance = 9422, sMemberTension = 9424;

const TSteelMaterialEC3& Steel(const TSteelMaterial& M) { return CodePart<TSteelMaterialEC3>(M); }
const TBoltsGroupEC3& Group(const TBoltsGroup& G) { return CodePart<TBoltsGroupEC3>(G); }

} // namespace

TPekoralNoteEC3::TPekoralNoteEC3(TPekoralEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TPekoralNote(AJoint, AShortData, AShortWarnings, AShortResults), Writer(Note), EC3(AJoint), R(*AJoint.Results)
{
}

void TPekoralNoteEC3::WriteLoads()
{
    TConnectionNote::WriteLoads();
    Note.AddBoldTextRes(sLoadsDesign);
    Note.AddDataRow("N{Ed}", qForce, R.Nd, sAxialForce, "");
    if (Joint.Category == 1)
    {
        Note.AddBreak();
        Note.AddBoldTextRes(sLoadsCharacteristic);
        Note.AddDataRow("N{k}", qForce, R.Nk, sAxialForce, "");
    }
}

void TPekoralNoteEC3::WriteResults()
{
    TConnectionNote::WriteResults();
    const TProfile& S = *Joint.Diagonal->Profile;
    const TSteelMaterialEC3& Bar = Steel(*S.Material);
    const uint8_t Family = S.Family;
    const bool AngleOnOneLeg = S.Series >= 27 && S.Series <= 32;
    const bool Channel = Family == sfChannel || Family == sfDoubleChannel;
    const bool Hollow = Family == sfRectangularTube || Family == sfRoundTube;
    bool Tension = false;
    if (Joint.BarJointKind == jkBolts)
    {
        // Element 1 is the bar, element 2 the gusset plate, as the calculation took them.
        WriteBolts(false, R.BoltsBar(), Group(*Joint.BarBolts), Bar.Fu, Steel(*Joint.Plate->Material).Fu,
                   Joint.Diagonal->LegThickness(), Joint.Plate->Thickness, 0, R.Nd, 0, R.Nk);
        Note.AddBreak();
        Note.AddChapterRes(sBlockTearing);
        if (ShortResults)
            Writer.WriteBlockTearingCheckShort(R.BlockTearing(), R.Nd);
        else
        {
            Note.AddBoldTextRes(sForcesOnElement);
            WriteForces("", "V{0} = N{Ed}", 0, R.Nd, 0, 0, "", 0);
            Note.AddBreak();
            Writer.WriteBlockTearingCheck(Group(*Joint.BarBolts), R.BlockTearing(), R.Nd, Bar.Fy, Bar.Fu,
                                          Joint.Diagonal->LegThickness(), EC3.GammaM0, EC3.GammaM2, 0);
        }
        Note.AddBreak();
        Tension = AngleOnOneLeg || Channel;
    }
    else if (Joint.BarJointKind == jkWelds)
    {
        const TResultsWeldsFilletEC3& W = R.WeldsBar();
        Note.AddChapterRes(sBarWelds);
        if (ShortResults)
            Writer.WriteWeldGroupStressCheckShort(W, W.Fu_w, EC3.GammaM2);
        else
        {
            Note.AddBoldTextRes(sForcesOnWelds);
            WriteBarWeldForceLines(W.e, W.M_0);
            Note.AddBreak();
            Writer.WriteWeldGroupStressCheck(W, BarWeldForce(), 0, W.Fu_w, EC3.GammaM2);
        }
        Note.AddBreak();
        Tension = Channel || Hollow;
    }

    if (Tension)
    {
        Note.AddChapterRes(sTension);
        if (ShortResults)
            WriteTensionShort(R.Nd);
        else
        {
            Note.AddBoldTextRes(sForcesOnElement);
            WriteForces("N{0} = N{Ed}", "", R.Nd, 0, 0, 0, "", 0);
            if (AngleOnOneLeg && Joint.BarJointKind == jkBolts)
                WriteOneLegTension(R.Nd);
            else
                WriteMemberTension(R.Nd);
        }
        Note.AddBreak();
    }

    if (Joint.PlateJointKind == jkBolts)
    {
        // Element 1 is the gusset plate, element 2 the chord. By EN 1993-1-8 the gusset has no
        // net-section chapter.
        const TTrussMainElement& Chord = *Joint.MainElement;
        WriteBolts(true, R.BoltsPlate(), Group(*Joint.PlateBolts), Steel(*Joint.Plate->Material).Fu,
                   Steel(Chord.Material()).Fu, Joint.Plate->Thickness, Chord.PlateThickness, R.NdCos, R.NdSin,
                   R.NkCos, R.NkSin);
        Note.AddBreak();
    }
    else if (Joint.PlateJointKind == jkWelds)
        WriteGussetWelds();
}

void TPekoralNoteEC3::WriteBolts(bool Gusset, const TResultsBoltsBendingEC3& B, const TBoltsGroupEC3& G, double fu1,
                                 double fu2, double t1, double t2, double N, double V, double NSer, double VSer)
{
    const uint8_t Category = Joint.Category;
    const double M = G.IsFullPinned ? 0 : B.M_0, MSer = G.IsFullPinned ? 0 : B.M_0_ser;
    WriteBoltChapter(Gusset ? sGussetBolts : sBarBolts, Gusset, B.e_0, B.M_0, B.M_0_ser,
                     {[&] { Writer.WriteMomentBoltsCheckShort(B, Category); },
                      [&] { Writer.WriteMomentBoltsServiceCheckShort(B); },
                      [&] { Writer.WriteBoltResistances(G, B, fu1, fu2, t1, t2, EC3.GammaM2, false); },
                      [&] { Writer.WriteMomentBoltsCheck(Category, G, N, V, M, EC3.GammaM3, B); },
                      [&] { Writer.WriteMomentBoltsServiceCheck(G, B, NSer, VSer, MSer, EC3.GammaM3ser); }});
}

void TPekoralNoteEC3::WriteGussetWelds()
{
    const TFilletWeld& W = *Joint.PlateWeld;
    const double G2 = EC3.GammaM2;
    if (W.Kind == 1)
    {
        // The calculation checks the butt weld into both records alike; the second is printed.
        const TResultsWeldsFilletEC3& W2 = R.WeldsPlate2();
        Note.AddChapterRes(sGussetButt);
        if (ShortResults)
            Writer.WriteFilletWeldsCheckShort(W2, W2.Fu_w, G2);
        else
        {
            Note.AddBoldTextRes(sForcesOnWelds);
            WriteGussetWeldForceLines(1, W2.e, W2.M_0);
            Note.AddBreak();
            Writer.WriteFilletWeldsCheck(W, W2, R.NdSin, R.NdCos, W2.Fu_w, G2);
        }
        Note.AddBreak();
        return;
    }
    if (W.Kind != 0)
        return;
    const TResultsWeldsFilletEC3& W1 = R.WeldsPlate1();
    const double k = Joint.PlateWeldShare();
    const double N = k * R.NdSin, V = k * R.NdCos;
    const bool Directional = W1.Method == TWeldCheckMethod::LineDirectional;
    Note.AddChapterRes(sGussetFillet);
    if (ShortResults)
    {
        if (Directional)
            Writer.WriteFilletWeldsDirectionalCheckShort(W1, W1.Fu_w, G2);
        else
            Writer.WriteWeldGroupStressCheckShort(W1, W1.Fu_w, G2);
    }
    else
    {
        Note.AddBoldTextRes(sForcesOnWelds);
        WriteGussetWeldForceLines(k, W1.e, W1.M_0);
        Note.AddBreak();
        if (Directional)
            Writer.WriteFilletWeldsDirectionalCheck(W, W1, N, V, W1.Fu_w, G2);
        else
            Writer.WriteWeldGroupStressCheck(W1, N, V, W1.Fu_w, G2);
    }
    // A single weld line is checked a second time as a weld pair on half the forces about the
    // gusset's middle; that ratio counts, so it is printed.
    if (W.IsSingle)
    {
        const TResultsWeldsFilletEC3& W2 = R.WeldsPlate2();
        Note.AddBreak();
        if (ShortResults)
            Writer.WriteFilletWeldsCheckShort(W2, W2.Fu_w, G2);
        else
            Writer.WriteFilletWeldsCheck(W, W2, R.NdSin / 2, R.NdCos / 2, W2.Fu_w, G2);
    }
    Note.AddBreak();
}

void TPekoralNoteEC3::WritePlasticTension(double NEd)
{
    const TResultsTensionProfileWithHolesEC3& T = R.NetTension();
    const TProfile& S = *Joint.Diagonal->Profile;
    Note.AddTextRes(sPlasticResistance);
    Formula("N{pl,Rd} = (A*f{y})/@g{M0}", "%s = (%s*%s)/%s = %s", F(qArea, S.SectionArea()),
            F(qStress, Steel(*S.Material).Fy), F(qFactor, EC3.GammaM0), F(qForce, T.N_pl_Rd));
    Note.AddBreak();
    Note.AddCheck("N{0} @Ł N{pl,Rd}", qForce, NEd, T.N_pl_Rd, T.RatioPl, true, false);
    Note.AddBreak();
}

void TPekoralNoteEC3::WriteNetTensionCheck(double NEd)
{
    const TResultsTensionProfileWithHolesEC3& T = R.NetTension();
    Note.AddBreak();
    Note.AddCheck("N{0} @Ł N{u,Rd}", qForce, NEd, T.N_u_Rd, T.RatioU, true, false);
    Note.AddBreak();
}

void TPekoralNoteEC3::WriteOneLegTension(double NEd)
{
    const TResultsTensionProfileWithHolesEC3& T = R.NetTension();
    const TDiagonal& Bar = *Joint.Diagonal;
    const TProfile& S = *Bar.Profile;
    const TBoltsGroup& G = *Joint.BarBolts;
    const double d0 = G.Bolt->HoleDiameter(), t = S.WebThickness;
    const std::string D0 = F(qLength, d0), Fu = F(qStress, Steel(*S.Material).Fu), Gamma = F(qFactor, EC3.GammaM2);
    if (G.Rows == 1)
    {
        // One bolt: the resistance from the edge distance; no beta and no net area.
        Note.AddTextRes(sNetResistance);
        Formula("N{u,Rd} = 2.0*(e{2}-0.5*d{0})*t*f{u}/@g{M2}", "%s = 2.0*(%s-0.5*%s)*%s*%s/%s = %s",
                F(qLength, G.EdgeDistance), D0, F(qLength, t), Fu, Gamma, F(qForce, T.N_u_Rd));
    }
    else
    {
        // Table 3.8: linear in p1 between 2.5*d0 and 5.0*d0, constant outside.
        const bool Two = G.Rows == 2;
        const char* Low = Two ? "0.4" : "0.5";
        const char* Slope = Two ? "0.3" : "0.2";
        Note.AddTextRes(sReduction);
        Formula(Format("@b = min[0.7; max(%s; %s + %s/(2.5*d{0})*(p{1}-2.5*d{0}))]", Low, Low, Slope),
                Format("%%s = min[0.7; max(%s; %s + %s/(2.5*%%s)*(%%s-2.5*%%s))] = %%s", Low, Low, Slope).c_str(), D0,
                F(qLength, G.RowSpacing), D0, F(qRatio, T.Beta));
        Note.AddTextRes(sNetArea);
        Formula("A{net} = A - n{s}*k*d{0}*t", "%s = %s - %d*%d*%s*%s = %s", F(qArea, T.A), Bar.SectionCount(),
                int(G.Cols), D0, F(qLength, t), F(qArea, T.A_net));
        Note.AddTextRes(sNetResistance);
        Formula("N{u,Rd} = @b*A{net}*f{u}/@g{M2}", "%s = %s*%s*%s/%s = %s", F(qRatio, T.Beta), F(qArea, T.A_net), Fu,
                Gamma, F(qForce, T.N_u_Rd));
    }
    WriteNetTensionCheck(NEd);
    WritePlasticTension(NEd);
}

void TPekoralNoteEC3::WriteMemberTension(double NEd)
{
    const TResultsTensionProfileWithHolesEC3& T = R.NetTension();
    const TDiagonal& Bar = *Joint.Diagonal;
    const TProfile& S = *Bar.Profile;
    Note.AddTextRes(sMemberTension);
    WritePlasticTension(NEd);
    if (Joint.BarJointKind != jkBolts)
        return;
    const TBoltsGroup& G = *Joint.BarBolts;
    Note.AddTextRes(sNetArea);
    Formula("A{net} = A - n{s}*k*d{0}*t{w}", "%s = %s - %d*%d*%s*%s = %s", F(qArea, T.A), Bar.SectionCount(),
            int(G.Cols), F(qLength, G.Bolt->HoleDiameter()), F(qLength, S.WebThickness), F(qArea, T.A_net));
    Note.AddTextRes(sNetResistance);
    Formula("N{u,Rd} = 0.9*A{net}*f{u}/@g{M2}", "%s = 0.9*%s*%s/%s = %s", F(qArea, T.A_net),
            F(qStress, Steel(*S.Material).Fu), F(qFactor, EC3.GammaM2), F(qForce, T.N_u_Rd));
    WriteNetTensionCheck(NEd);
}

void TPekoralNoteEC3::WriteTensionShort(double NEd)
{
    const TResultsTensionProfileWithHolesEC3& T = R.NetTension();
    const bool Net = Joint.BarJointKind == jkBolts;
    const bool OneLeg = Joint.Diagonal->Profile->Series >= 27 && Joint.Diagonal->Profile->Series <= 32;
    Note.AddBreak();
    if (Net)
    {
        Note.AddResultRow("N{u,Rd}", qForce, T.N_u_Rd, sNetResistance, OneLeg ? "[3.10.3]" : "[6.2.3]");
        Note.AddCheck("N{0} @Ł N{u,Rd}", qForce, NEd, T.N_u_Rd, T.RatioU, true, false);
    }
    Note.AddResultRow("N{pl,Rd}", qForce, T.N_pl_Rd, sPlasticResistance, "[6.2.3]");
    Note.AddCheck("N{0} @Ł N{pl,Rd}", qForce, NEd, T.N_pl_Rd, T.RatioPl, true, false);
}

// The EN 1993-1-8 sections of the rigid end-plate joints, on hand-worked values: the weld areas
// of an IPE 300 end (the server's formulas), a weld point of the hand-worked joint, the T-stub
// table and its mended yield-line texts, the beam flange in compression and the stiffness of the
// welded joint.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "JointParts.h"
#include "NoteFixture.h"
#include "Numbers.h"
#include "Profile.h"
#include "SemiRigidNoteEC3.h"

namespace {

class SemiRigidNoteEC3Test : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        for (const uint16_t Id : {21, 22, 86, 93, 94, 95, 178, 180, 210, 249, 374, 375, 376, 377, 378, 388, 389, 390,
                                  391, 392, 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058, 9854, 9855, 9856})
            NoteStrings->Strings[Id] = "[" + std::to_string(Id) + "]";
        NoteStrings->Strings[9840] = "[9840 %s]";
        NoteStrings->Strings[9852] = "[9852 %d]";
        for (const uint16_t Id : {1734, 1735, 1736, 9840})
            static_cast<TMemoryLibrary*>(BitmapLib.get())->Pictures[Id] = PictureBytes(Id);
        Beam.Height = 300;
        Beam.FlangeWidth = 150;
        Beam.WebThickness = 7.1;
        Beam.FlangeThickness = 10.7;
        Beam.RootRadius = 15;
        Welds.af = 7;
        Welds.aw = 5;
        NoteHolder = std::make_unique<THTMLNote>("VedoBmp");
        WriterHolder = std::make_unique<TSemiRigidNoteEC3>(*NoteHolder);
    }

    std::string Page() const
    {
        std::string Text;
        for (const std::string& Line : NoteHolder->Lines)
            Text += Line + "\n";
        return Text;
    }
    bool Has(const std::string& Markup) const { return Page().find(MarkupToHtml(Markup)) != std::string::npos; }

    static std::string U(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

    // Made once the fixture has set the report folder up.
    THTMLNote& Note() { return *NoteHolder; }
    TSemiRigidNoteEC3& Writer() { return *WriterHolder; }
    std::unique_ptr<THTMLNote> NoteHolder;
    std::unique_ptr<TSemiRigidNoteEC3> WriterHolder;
    TProfileEC3 Beam;
    TSemiRigidWelds Welds;
};

// The beam end of the PN-90 and EN hand-worked joints: IPE 300 (b 150, t_w 7.1, t_f 10.7,
// r 15), a_f 7, a_w 5. By the server's formulas A_wf = [150 + max(0; 150 − 7.1 − 30)]·7 =
// 1840.30 mm² a flange, A_ww = 2·(300 − 2·(10.7 + 15))·5 = 2486.00 mm² at α = 0; at α = 10°
// the web weld is 248.6/cos 10° = 252.435 mm long, A_ww = 2524.35 mm².
TEST_F(SemiRigidNoteEC3Test, WeldAreasStateTheServersFormulasWithTheJointsAngle)
{
    TWeldAreasInputEC3 In;
    In.Beam = &Beam;
    In.Welds = &Welds;
    In.StiffenedUp = true;
    In.beffl = 150;
    TWeldsResultsEC3 W;
    W.AwfUp = W.AwfLow = 1840.30;
    W.Awf = 3680.60;
    W.Aww = 2486.00;
    W.Aw = 6166.60;
    W.IwY = 91447900;
    Writer().WriteWeldAreas(In, W);
    EXPECT_TRUE(Has("A{wfu} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f} = [" + U(qLength, 150) + "+max(0; " +
                    U(qLength, 150) + "-" + U(qLength, 7.1) + "-2*" + U(qLength, 15) + ")]*" + U(qLength, 7) +
                    " = " + U(qArea, 1840.30)))
        << Page();
    EXPECT_TRUE(Has("A{wfl} = [b{effl}+max(0; b{effl}-t{wb}-2*r{b})]*a{f}")) << Page();
    EXPECT_TRUE(Has("A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w} = 2*[(" + U(qLength, 300) + "-2*(" +
                    U(qLength, 10.7) + "+" + U(qLength, 15) + "))/cos(" + U(qAngle, 0) + ")]*" + U(qLength, 5) +
                    " = " + U(qArea, 2486.00)))
        << Page();
    EXPECT_TRUE(Has("A{wf} = A{wfu}+A{wfl} = " + U(qArea, 1840.30) + "+" + U(qArea, 1840.30)));
    EXPECT_TRUE(Has("A{w} = A{wf}+A{ww} = " + U(qArea, 3680.60) + "+" + U(qArea, 2486.00) + " = " +
                    U(qArea, 6166.60)));
    EXPECT_EQ(Page().find("h{su}"), std::string::npos);
    EXPECT_EQ(Page().find("[374]"), std::string::npos) << "374 names a bracket's flange welds";

    // The beam at 10°: the angle in the web line, the server's area after it.
    Note().Lines.clear();
    In.BeamAngle = 10;
    W.Aww = 2524.35;
    ASSERT_NEAR(2 * (300 - 2 * (10.7 + 15)) / std::cos(10 * std::numbers::pi / 180) * 5, 2524.35, 0.01);
    Writer().WriteWeldAreas(In, W);
    EXPECT_TRUE(Has("/cos(" + U(qAngle, 10) + ")]*" + U(qLength, 5) + " = " + U(qArea, 2524.35))) << Page();
}

// A stiffener adds its own web welds; a bracket its flange and web welds in the server's form,
// and never the stiffener's term.
TEST_F(SemiRigidNoteEC3Test, FlangeElementsAddTheirOwnWeldTerms)
{
    TStiffFlangeBeamEC3 Stiffener;
    Stiffener.SetPlateHeight(120);
    Stiffener.SetCut(20);
    TBracketEC3 Bracket(0);
    Bracket.SetPlateLength(250);
    Bracket.SetPlateHeight(150);
    Bracket.SetPlateThickness(7.1);
    Bracket.bf = 150;
    Bracket.tf = 10.7;
    Bracket.c = 20;
    Bracket.BracketType = 1; // welded from plates: no root radius
    Welds.awbfu = 6;
    Welds.awbwu = 4;
    Welds.awsl = 5;
    TWeldAreasInputEC3 In;
    In.Beam = &Beam;
    In.Welds = &Welds;
    In.UpperElement = 2;
    In.LowerElement = 1;
    In.BracketUp = &Bracket;
    In.StiffLow = &Stiffener;
    In.StiffUp = &Stiffener; // present in the joint, but the upper element is the bracket
    In.beffu = In.beffl = 150;
    TWeldsResultsEC3 W;
    W.AwfUp = W.AwfLow = 1840.30;
    // [150 + 150 − 7.1 − 0]·6; the web 2·[150 − 20 − 10.7/cos 30.96°]·4 (tan β = 150/250);
    // the lower stiffener 2·(120 − 20)·5.
    W.Awfbu = 1757.40;
    W.Awwu = 940.17;
    W.Awf = 5438.00;
    W.Aww = 4426.17;
    W.Aw = 9864.17;
    Writer().WriteWeldAreas(In, W);
    const double Slope = Bracket.EdgeAngle(0);
    EXPECT_NEAR(Slope, std::atan(150.0 / 250) * 180 / std::numbers::pi, 1e-9);
    EXPECT_TRUE(Has("A{wfbu} = [b{fbu}+max(0; b{fbu}-t{wbu}-2*r{bu})]*a{fu} = [" + U(qLength, 150) + "+max(0; " +
                    U(qLength, 150) + "-" + U(qLength, 7.1) + "-2*" + U(qLength, 0) + ")]*" + U(qLength, 6) +
                    " = " + U(qArea, 1757.40)))
        << Page();
    EXPECT_TRUE(Has("A{wwu} = 2*[h{bu}-c{bu}-(t{fbu}+r{bu})/cos(@b{u})]*a{wu} = 2*[" + U(qLength, 150) + "-" +
                    U(qLength, 20) + "-(" + U(qLength, 10.7) + "+" + U(qLength, 0) + ")/cos(" + U(qAngle, Slope) +
                    ")]*" + U(qLength, 4)))
        << Page();
    EXPECT_TRUE(Has("A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w}+A{wwu}+ 2*(h{sl}-c{sl})*a{wsl} = "));
    EXPECT_TRUE(Has("+" + U(qArea, 940.17) + "+ 2*(" + U(qLength, 120) + "-" + U(qLength, 20) + ")*" +
                    U(qLength, 5) + " = " + U(qArea, 4426.17)))
        << Page();
    EXPECT_EQ(Page().find(MarkupToHtml("h{su}")), std::string::npos) << Page();
    EXPECT_TRUE(Has("A{wf} = A{wfbu}+A{wfu}+A{wfl} = "));
    EXPECT_NE(Page().find("[21]"), std::string::npos);
    // The bracket's own labels, as the PN-90 group writes them: 374 its flange welds, 375 its web.
    const std::string Text = Page();
    const size_t Title = Text.find("[21]");
    EXPECT_LT(Text.find("[374]", Title), Text.find(MarkupToHtml("A{wfbu} = ")));
    EXPECT_LT(Text.find("[375]", Title), Text.find(MarkupToHtml("A{wwu} = ")));
    EXPECT_EQ(Text.find("[374]"), Text.rfind("[374]"));
}

// The upper flange point of the EN hand-worked joint (M 100 kN·m, V 100 kN, S235, f_u 360,
// γM2 1.25): W_w = 9144.79 cm⁴/153.5 mm = 595.75 cm³, σ_M 167.86, σ⊥ = τ⊥ = 118.69 MPa;
// |σ⊥| ≤ 0.9·360/1.25 = 259.2 → 0.4579; √(σ⊥² + 3τ⊥²) = 237.38 ≤ 360/(0.8·1.25) = 360 → 0.6594.
TEST_F(SemiRigidNoteEC3Test, AWeldPointPrintsTheServersStressesAndBothChecks)
{
    TWeldsResultsEC3 W;
    W.Aw = 6166.60;
    W.Aww = 2486.00;
    W.Betaw = 0.8;
    TWeldPointEC3 Flange;
    Flange.Position = 3;
    Flange.z = 153.5;
    Flange.WwY = 595750;
    Flange.SigmaM = 167.86;
    Flange.Sigma = 167.86;
    Flange.Sigma_I_ = Flange.Tau_I_ = 118.69;
    Flange.SqrtSigma = 237.38;
    Flange.ratSigma_I_ = 0.4579;
    Flange.ratSqrtSigma = 0.6594;
    TWeldPointEC3 Web = Flange;
    Web.Position = 4;
    Web.TauII = 40.23;
    TWeldPointEC3 Below = Flange;
    Below.Position = 6;
    Below.z = -146.5;
    Below.SigmaM = -170.0;
    W.Points = {Flange, Web, Below};

    Writer().WriteWeldPointCheck(1, 1, 0, 0, 100e3, 100e6, 360, 1.25, W);
    std::string Text = Page();
    EXPECT_NE(Text.find("rowspan=\"13\"><img src=\"./imgVedoBmp_1735.bmp\"/>"), std::string::npos) << Text;
    EXPECT_TRUE(Has("W{w} = " + U(qModulus, 595750)));
    EXPECT_TRUE(Has("@s{M} = M{0}/W{w} = " + U(qMoment, 100e6) + "/" + U(qModulus, 595750) + " = " +
                    U(qStress, 167.86)));
    EXPECT_TRUE(Has("@s{@^} = @s/@Ö2 = " + U(qStress, 167.86) + "/@Ö2 = " + U(qStress, 118.69)));
    EXPECT_EQ(Text.find("[95]"), std::string::npos) << "a flange point has no shear along the weld";
    EXPECT_TRUE(Has("@b{w} = 0.80"));
    EXPECT_TRUE(Has("|@s{@^}| @Ł 0.9*f{u}/@g{M2}"));
    EXPECT_TRUE(Has("@Ö[@s{@^}{^2}+3*(@t{@^}{^2})] @Ł f{u}/(@b{w}*@g{M2})")) << Text;
    EXPECT_NE(Text.find(U(qStress, 259.2)), std::string::npos) << Text;
    EXPECT_NE(Text.find(U(qStress, 360)), std::string::npos);
    EXPECT_NE(Text.find(">0.46<"), std::string::npos) << Text;
    EXPECT_NE(Text.find(">0.66<"), std::string::npos) << Text;

    Note().Lines.clear();
    Writer().WriteWeldPointCheck(2, 1, 0, 0, 100e3, 100e6, 360, 1.25, W);
    Text = Page();
    EXPECT_NE(Text.find("rowspan=\"16\"><img src=\"./imgVedoBmp_1736.bmp\"/>"), std::string::npos) << Text;
    EXPECT_TRUE(Has("@t{II} = V{0}/A{ww} = " + U(qForce, 100e3) + "/" + U(qArea, 2486) + " = " + U(qStress, 40.23)));
    EXPECT_TRUE(Has("@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})]"));

    // Below the centroid the server's σ_M = M·z/I is negative for a positive moment.
    Note().Lines.clear();
    Writer().WriteWeldPointCheck(3, 0, 0, 0, 100e3, 100e6, 360, 1.25, W);
    EXPECT_TRUE(Has("@s{M} = -M{0}/W{w} = -(" + U(qMoment, 100e6) + ")/" + U(qModulus, 595750) + " = " +
                    U(qStress, -170.0)))
        << Page();
}

TEST_F(SemiRigidNoteEC3Test, TheInteractionRootHoldsOnlyTheStressesPresent)
{
    const struct
    {
        double S, T1, T2;
        const char* Text;
    } Cases[] = {{1, 1, 1, "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})]"},
                 {1, 0, 0, "@Ö[@s{@^}{^2}]"},
                 {0, 0, 5, "@Ö[3*(@t{II}{^2})]"},
                 {1e-12, 2, 0, "@Ö[3*(@t{@^}{^2})]"},
                 {-3, 0, -1, "@Ö[@s{@^}{^2}+3*(@t{II}{^2})]"}};
    for (const auto& C : Cases)
        EXPECT_EQ(TSemiRigidNote::InteractionExpression(C.S, C.T1, C.T2), C.Text);
}

// The short form: the stresses present with the reference of note 249, β_w, the two checks.
TEST_F(SemiRigidNoteEC3Test, TheShortWeldTableWritesTheStressesPresentAndBetaW)
{
    TWeldsResultsEC3 W;
    W.Betaw = 0.8;
    TWeldPointEC3 Pt;
    Pt.z = 120;
    Pt.TauII = 40.23; // a web point on the centroid's level of stress: σ 0
    Pt.SqrtSigma = std::sqrt(3.0) * 40.23;
    Pt.ratSqrtSigma = Pt.SqrtSigma / 360;
    W.Points = {Pt};
    Writer().WriteWeldStressTable(1, W, 360, 1.25);
    const std::string Text = Page();
    EXPECT_EQ(Text.find("[93]"), std::string::npos) << "no σ⊥ row and no σ⊥ check without σ⊥";
    EXPECT_EQ(Text.find(MarkupToHtml("|@s{@^}|")), std::string::npos);
    EXPECT_NE(Text.find("[95]"), std::string::npos);
    EXPECT_NE(Text.find("[ [249] 24 ]"), std::string::npos);
    EXPECT_TRUE(Has("@b{w} = 0.80")) << Text;
    EXPECT_TRUE(Has("@Ö[3*(@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})")) << Text;
}

// The T-stub table: one picture cell over 22 rows holding the T-stub's own picture (not
// Quorlin's 669), the 20 % cell of note 2053, e_x and m_2 as handed in; the mended yield lines.
TEST_F(SemiRigidNoteEC3Test, TheTStubSectionsPrintTheValuesHandedInWithTheMendedTexts)
{
    TTStubEC3 T;
    T.m = 30;
    T.mx = 35;
    T.m2 = 25;
    T.e = 40;
    T.ex = 45;
    T.p = 80;
    T.w = 70;
    T.bp = 150;
    T.lambda1 = 30.0 / 70;
    T.lambda2 = 25.0 / 70;
    T.alpha = 6.5;
    // Table 6.6: 2π·35 = 219.91, π·35 + 70 = 179.96, π·35 + 2·40 = 189.96 → 179.96.
    T.leffcp = std::numbers::pi * 35 + 70;
    // 4·35 + 1.25·45 = 196.25, 40 + 70 + 28.125 = 138.13, 75, 35 + 70 + 28.125 = 133.13 → 75.
    T.leffnc = 75;
    Writer().WriteTStubGeometry(T);
    std::string Text = Page();
    EXPECT_NE(Text.find("<td width=\"20%\" align=\"center\" rowspan=\"22\" ><img src=\"./imgVedoBmp_9840.bmp\"/>"
                        "</td>"),
              std::string::npos)
        << Text;
    EXPECT_EQ(Text.find("669"), std::string::npos);
    EXPECT_NE(Text.find("<td width=\"20%\">[2053]</td>"), std::string::npos);
    EXPECT_TRUE(Has("e{x} = " + U(qLength, 45)));
    EXPECT_TRUE(Has("@l{2} = m{2}/(m+e) = " + U(qLength, 25) + "/(" + U(qLength, 30) + " + " + U(qLength, 40) +
                    ") =  0.36"))
        << Text;
    EXPECT_EQ(Text.find("<img"), Text.rfind("<img")) << "one picture cell";

    Note().Lines.clear();
    Writer().WriteYieldLineLengths(T);
    Text = Page();
    EXPECT_TRUE(Has("l{eff,cp} = min[ 2*@p*m{x}; @p*m{x}+w; @p*m{x}+2*e ] = min[ 2*@p*" + U(qLength, 35) + "; @p*" +
                    U(qLength, 35) + "+" + U(qLength, 70) + "; @p*" + U(qLength, 35) + "+2*" + U(qLength, 40) +
                    " ] = " + U(qLength, 179.96)))
        << Text;
    EXPECT_TRUE(Has("0.5*w+2*m{x}+0.625*e{x} ]"));
    EXPECT_NE(Text.find("Kołowe linie załomu"), std::string::npos);
    EXPECT_NE(Text.find("Mechanizmy niekołowe"), std::string::npos);
    EXPECT_EQ(Text.find("!!!"), std::string::npos);

    Note().Lines.clear();
    Writer().WriteTStubFailureModes(T);
    Writer().WriteRowResistance(3, TRowResistanceEC3{});
    Text = Page();
    EXPECT_EQ(Text.find("...."), std::string::npos);
    EXPECT_NE(Text.find("[9854]"), std::string::npos);
    EXPECT_TRUE(Has("F{t3,Rd} = min( F{t,fc,Rd}; F{t,wc,Rd}; F{t,ep,Rd}; F{t,wb,Rd}; V{wp,Rd}/@b; F{c,wc,Rd}; "
                    "F{c,fb,Rd} )"))
        << Text;
    EXPECT_EQ(Text.find("tb,Rd"), std::string::npos);
}

// The beam flange of the welded hand joint: class 1, W_pl 628.53 cm³ (the polygon's),
// M_c,Rd = 628.53·235/1.0 = 147.70 kN·m, F_c,fb,Rd = 147.70/(300 − 10.7) = 510.56 kN.
TEST_F(SemiRigidNoteEC3Test, TheBeamFlangeInCompressionPrintsItsClassAndModulus)
{
    TBeamFlangeCompressionEC3 B{1, 628530, 235, 1.0, 628530 * 235.0, 300, 10.7, 628530 * 235.0 / 289.3};
    ASSERT_NEAR(B.FcfbRd, 510.56e3, 10);
    Writer().WriteBeamFlangeCompression(B);
    EXPECT_NE(Page().find("[9852 1]"), std::string::npos) << Page();
    EXPECT_TRUE(Has("M{c,Rd} = (W{pl}*f{yb})/@g{M0} = (" + U(qModulus, 628530) + "*" + U(qStress, 235) + ")/1.00 = " +
                    U(qMoment, 147.70e6)));
    EXPECT_TRUE(Has("F{c,fb,Rd} = M{c,Rd}/(h{b}-t{fb}) = " + U(qMoment, 147.70e6) + "/(" + U(qLength, 300) + "-" +
                    U(qLength, 10.7) + ") = " + U(qForce, 510.56e3)));
    Note().Lines.clear();
    B.BeamClass = 3;
    Writer().WriteBeamFlangeCompression(B);
    EXPECT_TRUE(Has("W{el} = "));
    EXPECT_EQ(Page().find(MarkupToHtml("W{pl}")), std::string::npos);
}

// The welded hand joint without column-web stiffeners (Table 6.11): A_vc 4742.78 mm², z =
// 300 − 10.7 = 289.30 mm, k1 = 0.38·4742.78/289.30 = 6.230 mm; b_eff 260.50 in compression and
// tension, d_c 208, k2 = k3 = 0.7·260.50·11/208 = 9.643 mm; S_j,ini = 210000·289.30²/(1/6.230 +
// 2/9.643) = 47 771 kN·m/rad, S_j = 23 886.
TEST_F(SemiRigidNoteEC3Test, TheStiffnessOfAWeldedJointFollowsTable611)
{
    TJointStiffnessEC3 S;
    S.Avc = 4742.78;
    S.beta = 1;
    S.z = 289.30;
    S.beffcwc = S.beffctwc = 260.50;
    S.twc = 11;
    S.dc = 208;
    S.k1 = 0.38 * S.Avc / S.z;
    S.k2 = S.k3 = 0.7 * 260.50 * 11 / 208;
    S.E = 210000;
    S.SjIni = S.E * S.z * S.z / (1 / S.k1 + 1 / S.k2 + 1 / S.k3);
    S.Sj = S.SjIni / 2;
    ASSERT_NEAR(S.k1, 6.230, 1e-3);
    ASSERT_NEAR(S.k2, 9.643, 1e-3);
    ASSERT_NEAR(S.SjIni / 1e6, 47771, 1);
    Writer().WriteJointStiffness(S);
    std::string Text = Page();
    EXPECT_TRUE(Has("k{1} = 0.38*A{vc}/(@b*z) = 0.38*" + U(qArea, 4742.78) + "/(1.00*" + U(qLength, 289.30) +
                    ") = " + U(qLength, 6.23)))
        << Text;
    EXPECT_TRUE(Has("k{2} = 0.7*b{eff,c,wc}*t{wc}/d{c} = 0.7*" + U(qLength, 260.50) + "*" + U(qLength, 11) + "/" +
                    U(qLength, 208) + " = " + U(qLength, 9.64)));
    EXPECT_TRUE(Has("k{3} = 0.7*b{eff,t,wc}*t{wc}/d{c}"));
    EXPECT_TRUE(Has("S{j,ini} = E*z{^2}/@S(1/k{i}) = " + U(qStress, 210000) + "*" + U(qLength, 289.30) + "{^2}/(1/"));
    EXPECT_NE(Text.find("47771."), std::string::npos) << Text;
    EXPECT_NE(Text.find("23885."), std::string::npos) << Text;
    EXPECT_NE(Text.find("kNm/rad"), std::string::npos) << Text;
    for (const char* Old : {"0.385", "3.2*", "0.85*", "21000.00", "k{1} = (0.7"})
        EXPECT_EQ(Text.find(MarkupToHtml(Old)), std::string::npos) << Old;

    // The tension zone stiffened opposite its flange is rigid.
    Note().Lines.clear();
    S.k3 = std::numeric_limits<double>::infinity();
    Writer().WriteJointStiffness(S);
    EXPECT_TRUE(Has("k{3} = @Ą"));
    EXPECT_NE(Page().find("[9856]"), std::string::npos);
}

TEST_F(SemiRigidNoteEC3Test, BoltRowStiffnessUsesTheCoefficientsOfTable611)
{
    Writer().WriteRowStiffness(2, TRowStiffnessEC3{100, 19, 30, 8.0, 100, 20, 35, 7.0, 245, 60, 6.53});
    EXPECT_TRUE(Has("k{4,2} = 0.9*l{eff}*t{fc}{^3}/m{^3}"));
    EXPECT_TRUE(Has("k{5,2} = 0.9*l{eff}*t{p}{^3}/m{^3}"));
    EXPECT_TRUE(Has("k{10,2} = 1.6*A{s}/L{b} = 1.6*" + U(qArea, 245) + "/" + U(qLength, 60)));
}

TEST_F(SemiRigidNoteEC3Test, WhatIsNotComputedIsOneLineNamingItsClauses)
{
    Writer().WriteNotComputed("6.3.1, Table 6.11");
    EXPECT_NE(Page().find("[9840 6.3.1, Table 6.11]"), std::string::npos) << Page();
}

} // namespace

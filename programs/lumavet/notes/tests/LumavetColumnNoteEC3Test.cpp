// The EN 1993-1-8 report of the beam-plate connection: the loads, the bolt chapter with the
// linear interaction, the serviceability blocks, the concentric block tearing with the end
// distance the calculation took, and the weld chapter.
#include "LumavetNoteFixture.h"

#include <limits>

namespace
{

class LumavetNoteEC3 : public TLumavetNoteFixture
{
};

using TEN = TLumavetColumnEC3;
using TReportEN = TLumavetColumnNoteEC3;

} // namespace

TEST_F(LumavetNoteEC3, LoadsPicturesByType)
{
    struct TCase
    {
        uint8_t Type;
        int Design, Characteristic;
    };
    for (const TCase Case : {TCase{ctGirderWeb, 1777, 1778}, TCase{ctColumnFlange, 1803, 1804},
                             TCase{ctColumnWeb, 1807, 1808}}) {
        SCOPED_TRACE(int(Case.Type));
        TEN C;
        C.SupportPosition = Case.Type;
        C.Category = 1;
        TReportEN R(C, false, false, false);
        R.WriteLoads();
        const std::string Text = PageText(R.Note);
        EXPECT_TRUE(InOrder(Text, {Html("N{Ed} ="), "imgVedoBmp_" + std::to_string(Case.Design) + ".bmp",
                                   Html("V{Ed} ="), Html("N{k} ="),
                                   "imgVedoBmp_" + std::to_string(Case.Characteristic) + ".bmp"}));
    }
}

// Category B, full form: the serviceability block after the design bolt checks and before
// block tearing; the short form the same order.
TEST_F(LumavetNoteEC3, ServiceabilityBlockBeforeBlockTearing)
{
    for (const bool Short : {false, true}) {
        SCOPED_TRACE(Short);
        auto C = Calculated<TEN>(ctGirderWeb, 1);
        TCheckRows Rows;
        const std::string Text = Results<TReportEN>(*C, Short, Rows);
        EXPECT_TRUE(InOrder(Text, {Id(3028), Id(254), Id(255), Id(283), Id(320)}));
        ASSERT_NE(Rows.Find("F{Ed,ser} @Ł F{s,Rd,ser}"), nullptr);
        EXPECT_EQ(Rows.Find("F{Ed,ser} @Ł F{s,Rd,ser}")->Ratio, C->Results->BoltsResults().RatioSer);
    }
}

// Fault: the A_nv text added the holes to the end distance and left out the pitch. The default
// plate (e 35, two rows at 72, d0 11, t 15): [35 + 1*72 - 1.5*11]*15 = 1357.5 mm2, the record's.
// A V0 above zero takes the lower end distance, zero or less the upper one (end distance 30
// here: upper 30, lower 142 - 30 - 72 = 40); one row prints (e - 0.5*d0)*t.
TEST_F(LumavetNoteEC3, BlockTearingNetShearAreaAndEndDistance)
{
    {
        auto C = Calculated<TEN>(ctGirderWeb, 0);
        const auto& Block = C->Results->BlockTearingResults();
        ASSERT_NEAR(Block.A_nv, 1357.5, 1e-9);
        TCheckRows Rows;
        const std::string Text = Results<TReportEN>(*C, false, Rows);
        EXPECT_TRUE(HasLine(Text, Format("A{nv} = [e + (n{v}-1)*p{1} - (n{v}-0.5)*d{0}]*t = [%s + 1*%s - 1.5*%s]*%s = %s",
                                         F(qLength, 35), F(qLength, 72), F(qLength, 11), F(qLength, 15),
                                         F(qArea, 1357.5))))
            << Text;
        EXPECT_TRUE(HasLine(Text, Format("A{nt} = (w{1} - d{0})*t = ( %s - %s )*%s = %s", F(qLength, 60),
                                         F(qLength, 11), F(qLength, 15), F(qArea, 735))));
    }
    struct TCase
    {
        double V;
        int Rows;
        double E, Anv;
    };
    const TCase Cases[] = {
        {50e3, 2, 40, (40 + 72 - 1.5 * 11) * 15},
        {0, 2, 30, (30 + 72 - 1.5 * 11) * 15},
        {-50e3, 2, 30, (30 + 72 - 1.5 * 11) * 15},
        {-50e3, 1, 30, (30 - 0.5 * 11) * 15},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.V) + "/" + std::to_string(Case.Rows));
        auto C = Calculated<TEN>(ctGirderWeb, 0, [&](TEN& X) {
            X.ShearLoads().Vd = Case.V;
            X.Bolts->EndDistance = 30;
            X.Bolts->Rows = static_cast<uint16_t>(Case.Rows);
        });
        const auto& Block = C->Results->BlockTearingResults();
        ASSERT_NEAR(Block.A_nv, Case.Anv, 1e-9);
        TCheckRows Rows;
        const std::string Text = Results<TReportEN>(*C, false, Rows);
        const std::string Line =
            Case.Rows == 1
                ? Format("A{nv} = (e - 0.5*d{0})*t = (%s - 0.5*%s)*%s = %s", F(qLength, Case.E), F(qLength, 11),
                         F(qLength, 15), F(qArea, Case.Anv))
                : Format("A{nv} = [e + (n{v}-1)*p{1} - (n{v}-0.5)*d{0}]*t = [%s + 1*%s - 1.5*%s]*%s = %s",
                         F(qLength, Case.E), F(qLength, 72), F(qLength, 11), F(qLength, 15), F(qArea, Case.Anv));
        EXPECT_TRUE(HasLine(Text, Line)) << Text;
        // A negative shear is compared by its magnitude.
        const auto* Row = Rows.Find("|V{0}| @Ł V{eff,1,Rd}");
        ASSERT_NE(Row, nullptr);
        EXPECT_TRUE(Row->AbsLeft);
        EXPECT_EQ(Row->Left, Case.V);
        EXPECT_EQ(Row->Ratio, Block.Ratio);
    }
}

// The linear interaction of the default, by hand: F_Ed = 50/4 = 12.50 kN, F_v,Rd = 0.6*400*78.54/
// 1.25 = 15.08 kN, F_t,Ed = 5/4 = 1.25 kN, F_t,Rd = 0.9*400*58/1.25 = 16.70 kN; 12.5/15.08 +
// 1.25/(1.4*16.70) = 0.8824.
TEST_F(LumavetNoteEC3, LinearInteractionOfTheDefault)
{
    auto C = Calculated<TEN>(ctGirderWeb, 0);
    TCheckRows Rows;
    const std::string Text = Results<TReportEN>(*C, false, Rows);
    EXPECT_TRUE(Has(Text, Html("F{Ed}/F{v,Rd} + F{t,Ed}/(1.4*F{t,Rd}) = " + F(qForce, 12500) + "/" + F(qForce, 15080) +
                               " + ")));
    EXPECT_TRUE(Has(Text, "12.50")) << Text;
    for (const char* Number : {"15.08", "1.25", "16.70", "= 0.88"})
        EXPECT_TRUE(Has(Text, Number)) << Number;
    const auto* Row = Rows.Find("F{Ed}/F{v,Rd} + F{t,Ed}/(1.4*F{t,Rd}) @Ł 1");
    ASSERT_NE(Row, nullptr);
    EXPECT_NEAR(Row->Ratio, 0.8824, 5e-5);
    EXPECT_EQ(Row->Ratio, C->Results->BoltsResults().RatioVT);
}

// Fault: the bearing lines printed the web thickness for a column flange. A type-17 HEB200
// column bears on its 15 mm flange (web 9 mm), in both codes.
TEST_F(LumavetNoteEC3, ColumnFlangeBearsOnTheFlangeInBothCodes)
{
    auto Edit = [](TLumavetColumn& X) { SetHEB200(*X.MainProfile); };
    auto EN = Calculated<TEN>(ctColumnFlange, 0, Edit);
    auto PN = Calculated<TLumavetColumnPN90>(ctColumnFlange, 0, Edit);
    TCheckRows Rows;
    const std::string EnText = Results<TReportEN>(*EN, false, Rows);
    const std::string PnText = Results<TLumavetColumnNotePN90>(*PN, false, Rows);
    const auto& BE = EN->Results->BoltsResults();
    const auto& BP = PN->Results->BoltsResults();
    // The bearing resistance on element 1 ends "*d*t = ..." with the thickness the check used.
    const std::string EnBearing = "*" + F(qLength, 10) + "*" + F(qLength, 15) + ")/";
    EXPECT_TRUE(Has(EnText, Html(EnBearing))) << EnText;
    EXPECT_FALSE(Has(EnText, Html("*" + F(qLength, 10) + "*" + F(qLength, 9) + ")/")));
    EXPECT_TRUE(Has(PnText, Html("*" + F(qLength, 10) + "*" + F(qLength, 15) + " = " + F(qForce, BP.S_Rb1))))
        << PnText;
    EXPECT_GT(BE.Fb_Rd1, 0);
}

// With N0 = V0 = 0 no weld check follows the beta_w line; the short form prints the weld
// stresses and the checks.
TEST_F(LumavetNoteEC3, WeldChapter)
{
    for (const bool Short : {false, true})
        for (const bool Loaded : {true, false}) {
            SCOPED_TRACE(std::to_string(Short) + "/" + std::to_string(Loaded));
            auto C = Calculated<TEN>(ctGirderWeb, 0, [&](TEN& X) {
                if (!Loaded) X.ShearLoads().Nd = X.ShearLoads().Vd = X.ShearLoads().Nk = X.ShearLoads().Vk = 0;
            });
            const auto& W = C->Results->ShearWeldsResults();
            TCheckRows Rows;
            const std::string Text = Results<TReportEN>(*C, Short, Rows);
            const std::string Beta = Html("@b{w} = " + Units->FormatValue(qRatio, W.BetaW));
            EXPECT_TRUE(InOrder(Text, {Id(320), Short ? Id(93) : Id(388), Id(86), Beta}));
            EXPECT_EQ(Rows.Has("|@s{@^}| @Ł 0.9*f{u}/@g{M2}"), Loaded);
            const auto* Combined = Rows.Find("@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})");
            EXPECT_EQ(Combined != nullptr, Loaded);
            if (Combined) {
                EXPECT_EQ(Combined->Left, W.Reduced);
                EXPECT_DOUBLE_EQ(Combined->Right, W.Fu / (W.BetaW * C->GammaM2));
                EXPECT_EQ(Combined->Ratio, W.Ratio);
            } else {
                // Nothing after the beta_w line.
                EXPECT_EQ(Text.substr(Text.size() - Beta.size() - 22), Beta + "\n</td>\n</tr>\n</table>\n");
            }
        }
}

// The writers print what the record holds: a ratio that could not be computed reads "not
// computed", an infinite one (a net area not above zero) infinity, both in a failed row.
TEST_F(LumavetNoteEC3, UncomputedAndInfiniteRatiosShowAsSuch)
{
    TEN C;
    TReportEN R(C, true, true, true);
    TResultsProfileOnBlockTearingEC3 Block;
    Block.Veff_1_Rd = 100e3;
    Block.Ratio = std::numeric_limits<double>::infinity();
    R.NoteEC3.WriteConcentricBlockTearingCheckShort(Block, -20e3);
    Block.Ratio = kNotComputed;
    R.NoteEC3.WriteConcentricBlockTearingCheckShort(Block, -20e3);
    const std::string Text = PageText(R.Note);
    EXPECT_TRUE(InOrder(Text, {"[3.10.2 (2)]", "&infin;", "[3.10.2 (2)]", Id(9001)})) << Text;
}

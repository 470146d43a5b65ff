// The PN-90 report of the beam-plate connection: the loads tables, the bolt chapter in both
// forms and categories, this program's shear-bolt writers and the weld chapter.
#include "LumavetNoteFixture.h"

namespace
{

class LumavetNotePN90 : public TLumavetNoteFixture
{
};

using TPN = TLumavetColumnPN90;
using TReportPN = TLumavetColumnNotePN90;

} // namespace

TEST_F(LumavetNotePN90, LoadsTablesByCategory)
{
    for (const uint8_t Category : {0, 1, 2}) {
        SCOPED_TRACE(int(Category));
        auto C = Calculated<TPN>(ctGirderWeb, Category, [](TPN& X) {
            X.Loads->NdCaseName = "LC<1>";
            X.Loads->NkCaseName = "LC2";
        });
        TReportPN R(*C, false, false, false);
        R.WriteLoads();
        const std::string Text = PageText(R.Note);
        const bool B = Category == 1;
        EXPECT_EQ(Count(Text, "<table width=\"100%\">\n<tr>\n<td width=\"20%\">"), B ? 2u : 1u);
        EXPECT_EQ(Count(Text, "rowspan=\"2\""), B ? 2u : 1u);
        EXPECT_TRUE(Has(Text, "imgVedoBmp_1775.bmp"));
        EXPECT_EQ(Has(Text, "imgVedoBmp_1776.bmp"), B);
        EXPECT_TRUE(Has(Text, Id(256) + "   LC&lt;1&gt;"));
        EXPECT_EQ(Has(Text, Id(257) + "   LC2"), B);
        EXPECT_TRUE(InOrder(Text, {Html("N{d} ="), Units->FormatValue(qForce, 5000), Html("V{d} ="),
                                   Units->FormatValue(qForce, 50000)}));
    }
}

// Category B: a second loads table and the serviceability block in both forms; category C in
// the full form: no bearing part and S_R = S_Rs.
TEST_F(LumavetNotePN90, BoltChapterByCategoryAndForm)
{
    for (const uint8_t Category : {0, 1, 2})
        for (const bool Short : {false, true}) {
            SCOPED_TRACE(std::to_string(Category) + (Short ? " short" : " full"));
            auto C = Calculated<TPN>(ctGirderWeb, Category);
            TCheckRows Rows;
            const std::string Text = Results<TReportPN>(*C, Short, Rows);
            const auto& B = C->Results->BoltsResults();
            EXPECT_EQ(Has(Text, Id(255)), Category == 1);
            EXPECT_EQ(Count(Text, ">" + Id(320) + "<"), 1u);
            if (Category == 1) {
                EXPECT_TRUE(InOrder(Text, {Id(254), Id(255), Id(320)}));
            }
            if (!Short) {
                EXPECT_EQ(Has(Text, Id(63)), Category != 2); // the bearing part
                // (category B prints that line in its serviceability block)
                if (Category != 1) {
                    EXPECT_EQ(HasLine(Text, Format("S{R} = S{Rs} = %s", F(qForce, B.S_Rs))), Category == 2);
                }
                EXPECT_EQ(Has(Text, Id(403)), Category != 0); // the slip resistance
            }
            const auto* Check = Rows.Find("S @Ł S{R}");
            ASSERT_NE(Check, nullptr);
            EXPECT_EQ(Check->Right, Category == 2 ? B.S_Rs : std::min({B.S_Rv, B.S_Rb1, B.S_Rb2}));
            EXPECT_EQ(Check->Ratio, B.Ratio);
        }
}

// The shear-bolt writers: the S_V line only with a share of V0; S_R the smallest of three in
// categories A and B; the serviceability check always against S_Rs.
TEST_F(LumavetNotePN90, ShearBoltWriters)
{
    for (const double Vd : {50e3, 0.0}) {
        SCOPED_TRACE(Vd);
        auto C = Calculated<TPN>(ctGirderWeb, 1, [&](TPN& X) {
            X.ShearLoads().Vd = Vd;
            X.ShearLoads().Vk = 30e3;
        });
        const auto& B = C->Results->BoltsResults();
        const auto& G = static_cast<const TBoltsGroupPN90&>(*C->Bolts);
        TReportPN R(*C, false, false, false);
        R.NotePN90.WriteShearBoltsCheck(1, G, B, Vd);
        const std::string Design = PageText(R.Note);
        EXPECT_EQ(HasLine(Design, Format("S{V} = V{0}/n{b} = %s/4 = %s", F(qForce, Vd), F(qForce, B.S_V))), Vd != 0);
        EXPECT_TRUE(HasLine(Design, Format("S = S{V} = %s", F(qForce, B.S))));
        EXPECT_TRUE(HasLine(Design, Format("S{R} = min[S{Rv}; S{^|}{Rb}; S{^||}{Rb}] = min[%s; %s; %s] = %s",
                                           F(qForce, B.S_Rv), F(qForce, B.S_Rb1), F(qForce, B.S_Rb2),
                                           F(qForce, std::min({B.S_Rv, B.S_Rb1, B.S_Rb2})))));
        R.Note.Lines.clear();
        R.NotePN90.WriteShearBoltsServiceCheck(G, B, 30e3);
        const std::string Service = PageText(R.Note);
        EXPECT_EQ(Has(Service, Id(70)), Vd != 0);
        EXPECT_TRUE(Has(Service, Id(403)));
        EXPECT_TRUE(HasLine(Service, Format("S{R} = S{Rs} = %s", F(qForce, B.S_Rs_ser))));
    }
}

// The weld chapter: written in the short form too; the symbol text from the stresses that are
// not zero; without forces no check, the chi line still there.
TEST_F(LumavetNotePN90, WeldChapter)
{
    struct TCase
    {
        double N, V;
        bool PerpCheck, Combined;
        const char* Symbols;
    };
    const TCase Cases[] = {
        {5e3, 50e3, true, true, "@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{d}"},
        {0, 50e3, false, true, "@c*@Ö[3*(@t{II}{^2})] @Ł f{d}"},
        {0, 0, false, false, ""},
    };
    for (const auto& Case : Cases)
        for (const bool Short : {false, true}) {
            SCOPED_TRACE(std::to_string(Case.N) + "/" + std::to_string(Case.V) + (Short ? " short" : ""));
            auto C = Calculated<TPN>(ctGirderWeb, 0, [&](TPN& X) {
                X.ShearLoads().Nd = Case.N;
                X.ShearLoads().Vd = Case.V;
            });
            const auto& W = C->Results->ShearWeldsResults();
            TCheckRows Rows;
            const std::string Text = Results<TReportPN>(*C, Short, Rows);
            EXPECT_TRUE(InOrder(Text, {Id(320), Id(59), Id(388), Id(178), Id(95), Id(86),
                                       Html("@c = " + Units->FormatValue(qRatio, W.Kappa))}));
            EXPECT_EQ(Rows.Has("|@s{@^}| @Ł f{d}"), Case.PerpCheck);
            EXPECT_EQ(Case.Combined, *Case.Symbols != 0);
            if (Case.Combined) {
                const auto* Row = Rows.Find(Case.Symbols);
                ASSERT_NE(Row, nullptr);
                EXPECT_DOUBLE_EQ(Row->Left, W.Kappa * W.Reduced);
                EXPECT_EQ(Row->Ratio, W.Ratio);
            } else {
                EXPECT_EQ(Rows.Rows.empty() ? std::string() : Rows.Rows.back().Text, "S @Ł S{R}");
            }
        }
}

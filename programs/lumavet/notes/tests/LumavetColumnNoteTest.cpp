// The sections both codes of the beam-plate report share: the title block and the drawing by
// connection type, the data, the warnings, and the area block of the welds between beam and
// plate, whose printed terms must be those the calculation counted.
#include "LumavetNoteFixture.h"

namespace
{

class LumavetNote : public TLumavetNoteFixture
{
};

} // namespace

TEST_F(LumavetNote, HeaderDrawingAndMemberByType)
{
    struct TCase
    {
        uint8_t Type;
        const char* Program; // "" for none
        int Title, Picture;
        const char* Drawing;
        int MemberTitle, BoltTitle;
    };
    const TCase Cases[] = {
        {ctGirderWeb, "Lumavet v. 0.9.9.3", 3030, 1762, "./LumavetDraw.bmp", 14, 3028},
        {ctColumnFlange, "Zintora v. 0.9.9.3", 3031, 1787, "./ZintoraDraw.bmp", 15, 311},
        {ctColumnWeb, "Zintora v. 0.9.9.3", 3031, 1788, "./ZintoraDraw.bmp", 15, 3029},
        {5, "", 0, 0, "", 0, 0},
    };
    for (const auto& Case : Cases)
        for (const bool EN : {false, true}) {
            SCOPED_TRACE(std::to_string(Case.Type) + (EN ? " EN" : " PN"));
            std::string Text;
            if (EN) {
                auto C = Calculated<TLumavetColumnEC3>(Case.Type, 0);
                TLumavetColumnNoteEC3 R(*C, false, false, false);
                Text = WholePage(R);
            } else {
                auto C = Calculated<TLumavetColumnPN90>(Case.Type, 0);
                TLumavetColumnNotePN90 R(*C, false, false, false);
                Text = WholePage(R);
            }
            const bool Known = Case.Title != 0;
            EXPECT_EQ(Count(Text, "Lumavet v. 0.9.9.3") + Count(Text, "Zintora v. 0.9.9.3"), Known ? 1u : 0u);
            for (const char* Drawing : {"LumavetDraw.bmp", "ZintoraDraw.bmp"})
                EXPECT_EQ(Count(Text, Drawing), Known && std::string(Case.Drawing).find(Drawing) != std::string::npos ? 1u : 0u);
            for (int Member : {14, 15})
                EXPECT_EQ(Count(Text, Id(Member)) > 0, Member == Case.MemberTitle) << Member;
            // The bolt heading of the data and the bolt chapter title.
            for (int Bolts : {3028, 311, 3029})
                EXPECT_EQ(Count(Text, ">" + Id(Bolts) + "<"), Bolts == Case.BoltTitle ? 2u : 0u) << Bolts;
            if (Known) {
                EXPECT_TRUE(InOrder(Text, {Id(Case.Title), Case.Program}));
                EXPECT_TRUE(Has(Text, "imgVedoBmp_" + std::to_string(Case.Picture) + ".bmp"));
                EXPECT_TRUE(Has(Text, EN ? "EN 1993-1-8:2006" : "PN-90/B-03200"));
            }
            // The welds were checked whatever the type; their chapter stays.
            EXPECT_EQ(Count(Text, ">" + Id(320) + "<"), 1u);
        }
}

TEST_F(LumavetNote, DataRowsOfWeldsAndFactors)
{
    struct TCase
    {
        bool EN;
        uint8_t Category;
        bool FlangeWelds;
        size_t Factors;
    };
    const TCase Cases[] = {{false, 1, true, 0}, {true, 0, false, 2}, {true, 1, true, 4}, {true, 2, false, 4}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.EN) + "/" + std::to_string(Case.Category));
        auto Edit = [&](TLumavetColumn& C) { C.ShearWelds->FlangeWelds = Case.FlangeWelds; };
        std::string Text;
        if (Case.EN) {
            auto C = Calculated<TLumavetColumnEC3>(ctGirderWeb, Case.Category, Edit);
            TLumavetColumnNoteEC3 R(*C, false, false, false);
            R.WriteData();
            Text = PageText(R.Note);
        } else {
            auto C = Calculated<TLumavetColumnPN90>(ctGirderWeb, Case.Category, Edit);
            TLumavetColumnNotePN90 R(*C, false, false, false);
            R.WriteData();
            Text = PageText(R.Note);
        }
        EXPECT_EQ(Count(Text, Id(273)), Case.Factors);
        EXPECT_EQ(Has(Text, Id(272)), Case.Factors > 0);
        EXPECT_EQ(Has(Text, Id(326)), Case.FlangeWelds);
        EXPECT_TRUE(InOrder(Text, {Id(14), Id(13), Id(17), "imgVedoBmp_380.bmp", Id(3028), Id(24), Id(327)}));
    }
}

TEST_F(LumavetNote, NoMessagesGiveOnlyABreakAndNamesAreEscaped)
{
    auto C = Calculated<TLumavetColumnPN90>(ctGirderWeb, 0);
    C->Messages->List.clear();
    C->BeamProfile->Name = "IPE<200>&";
    TLumavetColumnNotePN90 R(*C, true, true, true);
    const size_t Start = R.Note.Lines.size();
    R.WriteWarnings();
    EXPECT_EQ(std::vector<std::string>(R.Note.Lines.begin() + Start, R.Note.Lines.end()),
              std::vector<std::string>{"<br>"});
    R.WriteData();
    const std::string Text = PageText(R.Note);
    EXPECT_TRUE(Has(Text, "IPE&lt;200&gt;&amp;"));
    EXPECT_FALSE(Has(Text, "IPE<200>"));
}

// The golden area block: flange welds with both offsets 5 on the default IPEo200 beam and the
// 100 mm plate. By hand: l_p = 100 <= b_f = 102, so A_wfu = A_wfl = (100 - 6.2 - 2*12)*6 =
// 418.8 mm2; the web welds run L = 202 - 21.5 - 21.5 = 159 mm, A_ww = 2*5*159 = 1590 mm2;
// A_w = 2427.6 mm2. The report's area unit is cm2 here.
TEST_F(LumavetNote, WeldAreasGoldenFragment)
{
    Units->SetAreaUnit(1);
    auto C = Calculated<TLumavetColumnPN90>(ctGirderWeb, 0, [](TLumavetColumn& X) {
        X.ShearWelds->FlangeWelds = true;
        X.Ep1 = X.Ep2 = 5;
    });
    const auto& W = C->Results->ShearWeldsResults();
    ASSERT_NEAR(W.Awfu, 418.8, 1e-9);
    ASSERT_NEAR(W.Awfl, 418.8, 1e-9);
    ASSERT_NEAR(W.Aww, 1590, 1e-9);
    ASSERT_NEAR(W.Aw, 2427.6, 1e-9);
    TLumavetColumnNotePN90 R(*C, false, false, false);
    R.WriteShearWeldAreas(W);
    const std::string Text = PageText(R.Note);
    const std::string Lengths = Format("(%s-%s-2*%s)*%s = %s", F(qLength, 100), F(qLength, 6.2), F(qLength, 12),
                                       F(qLength, 6), F(qArea, 418.8));
    EXPECT_TRUE(InOrder(Text, {Id(388), Id(389), Html("A{wfu} = (l{p}-t{wb}-2*r{b})*a{f} = " + Lengths), Id(390),
                               Html("A{wfl} = (l{p}-t{wb}-2*r{b})*a{f} = " + Lengths), Id(375),
                               Html("A{ww} = " + F(qArea, 1590)), Id(376),
                               Html(Format("A{w} = A{wfu}+A{wfl}+A{ww} = %s+%s+%s = %s", F(qArea, 418.8),
                                           F(qArea, 418.8), F(qArea, 1590), F(qArea, 2427.6)))}));
    EXPECT_TRUE(Has(Text, "4.19")); // 418.8 mm2 in cm2
}

// Which flange-weld formulas the block prints, and that the printed sum is the record's A_w.
TEST_F(LumavetNote, WeldAreasPrintWhatTheCalculationCounted)
{
    struct TCase
    {
        const char* Name;
        double Ep1, Ep2, PlateLength;
        bool FlangeWelds, TBeam;
        bool Upper, Lower;
        const char* Length; // the length symbol of a printed formula
    };
    const TCase Cases[] = {
        {"both offsets beyond the flanges", 30, 30, 100, true, false, false, false, ""},
        {"no flange welds", 5, 5, 100, false, false, false, false, ""},
        {"upper offset equal to t_f", 9.5, 5, 100, true, false, false, true, "l{p}"},
        {"just inside the flange", 9.49, 30, 100, true, false, true, false, "l{p}"},
        {"b_f equal to l_p", 5, 30, 102, true, false, true, false, "l{p}"},
        {"plate wider than the flange", 5, 30, 120, true, false, true, false, "b{fb}"},
        {"a T beam has no lower flange", 5, 5, 100, true, true, true, false, "l{p}"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto C = Calculated<TLumavetColumnEC3>(ctGirderWeb, 0, [&](TLumavetColumn& X) {
            X.Ep1 = Case.Ep1;
            X.Ep2 = Case.Ep2;
            X.ShearWelds->FlangeWelds = Case.FlangeWelds;
            X.Plate->SetPlateLength(Case.PlateLength);
            if (Case.TBeam) {
                X.BeamProfile->Family = sfT;
                X.BeamProfile->Height = 150;
                X.BeamProfile->FlangeWidth2 = 0;
            }
        });
        const auto& W = C->Results->ShearWeldsResults();
        EXPECT_EQ(W.Awfu > 0, Case.Upper);
        EXPECT_EQ(W.Awfl > 0, Case.Lower);
        TLumavetColumnNoteEC3 R(*C, false, false, false);
        R.WriteShearWeldAreas(W);
        const std::string Text = PageText(R.Note);
        EXPECT_EQ(Has(Text, Id(389)), Case.Upper);
        EXPECT_EQ(Has(Text, Id(390)), Case.Lower);
        std::string Symbols, Numbers;
        if (Case.Upper) Symbols += "A{wfu}+", Numbers += F(qArea, W.Awfu) + "+";
        if (Case.Lower) Symbols += "A{wfl}+", Numbers += F(qArea, W.Awfl) + "+";
        const std::string Total =
            Symbols.empty() ? Format("A{w} = %s", F(qArea, W.Aw))
                            : Format("A{w} = %s = %s = %s", Symbols + "A{ww}", Numbers + F(qArea, W.Aww), F(qArea, W.Aw));
        EXPECT_TRUE(HasLine(Text, Total)) << Text;
        EXPECT_NEAR(W.Awfu + W.Awfl + W.Aww, W.Aw, 1e-9);
        if (*Case.Length) {
            EXPECT_TRUE(Has(Text, Html(std::string("= (") + Case.Length + "-t{wb}")));
        }
    }
}

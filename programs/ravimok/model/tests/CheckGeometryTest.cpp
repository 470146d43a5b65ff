// The detailing rules of the plate joint: the joint's own (category 25), the PN-90 bolt rules
// (26) and the EN 1993-1-8 bolt rules (27), and their texts and pictures.
#include "RavimokFixture.h"

#include <cstdlib>
#include <set>

#include "Global.h"
#include "Numbers.h"
#include "ResourceLibrary.h"

namespace {

class RavimokGeometry : public TRavimokFixture
{
protected:
    static std::string Mm(double V) { return Units->FormatWithUnit(qLength, V); }
    static std::string MmHtml(double V) { return Units->FormatWithUnitHtml(qLength, V); }

    static std::vector<TMessageKey> Checked(TRavimok& J)
    {
        J.UpdateGeometry();
        J.CheckGeometry();
        return MessageKeys(J);
    }
};

using TKeys = std::vector<TMessageKey>;

} // namespace

// One bolt: too few for a bolted splice under both codes; a single row and column have no
// spacing to check.
TEST_F(RavimokGeometry, OneBoltIsTooFewAndHasNoSpacings)
{
    for (TRavimok* J : Joints())
    {
        J->Bolts->SetRows(1);
        J->Bolts->SetCols(1);
        EXPECT_EQ(Checked(*J), (TKeys{{25, 1}}));
        const TError& E = *J->Messages->List.front();
        EXPECT_EQ(E.Value1, 1);
        EXPECT_EQ(E.Value2, 2);
        EXPECT_EQ(E.Relation, relLess);
        EXPECT_EQ(E.Name1, "n{b}");
        EXPECT_EQ(E.Name2, "n{bmin}");
        EXPECT_EQ(E.Name2Html, "n{bmin}");
        EXPECT_EQ(E.Quantity, qCount);
        EXPECT_EQ(E.Kind, 1);
        EXPECT_EQ(E.TextId, 1601);
        EXPECT_EQ(E.PictureId, 3001);
    }
    // Default 2 x 1 of M20 bolts: nothing.
    TRavimokPN90 Fresh;
    Fresh.Bolts->Bolt->SetDiameter(20);
    EXPECT_EQ(Checked(Fresh), TKeys{});
    // A welded splice has no bolt count.
    PN90.Fastening = fsWelded;
    EXPECT_EQ(Checked(PN90), TKeys{});
    // CheckGeometry starts from an empty list.
    EXPECT_EQ(Checked(PN90), TKeys{});
}

// The splice weld's throat between t2 = t_p = 10: min(0.2*10, 10) = 2 and min(0.7*10, 16) = 7.
// The old upper limit max(0.7*t, 16) = 16 let 8 pass.
TEST_F(RavimokGeometry, PN90SpliceWeldThroatLimits)
{
    PN90.Fastening = fsWelded;
    struct TCase
    {
        double Throat;
        TKeys Expected;
    };
    for (const TCase& Case : {TCase{1.5, {{25, 2}}}, TCase{2, {}}, TCase{7, {}}, TCase{8, {{25, 3}}}})
    {
        SCOPED_TRACE(Case.Throat);
        PN90.SpliceWelds->Throat = Case.Throat;
        EXPECT_EQ(Checked(PN90), Case.Expected);
    }
    const TError& Max = *PN90.Messages->List.front();
    EXPECT_EQ(Max.Value1, 8);
    EXPECT_EQ(Max.Value2, 7);
    EXPECT_EQ(Max.Kind, 2);
    EXPECT_EQ(Max.Name1, "a{w}");
    EXPECT_EQ(Max.Name2, Format("min(0.7*min(t{2}; t{p}); %s) = min(0.7*min(%s; %s); %s) = min(%s; %s)", Mm(16),
                                Mm(10), Mm(10), Mm(16), Mm(7), Mm(16)));
    EXPECT_EQ(Max.Name2Html.rfind("min(0.7*min(t{2}; t{p}); " + MmHtml(16), 0), 0u);

    // The names follow the thicknesses: t2 is the first of the two.
    PN90.ElementThickness = 20;
    PN90.SpliceWelds->Throat = 3;
    EXPECT_EQ(Checked(PN90), (TKeys{{25, 2}}));
    EXPECT_EQ(PN90.Messages->List.front()->Value2, 4);
    EXPECT_NE(PN90.Messages->List.front()->Name2.find(Format("max(%s; %s)", Mm(20), Mm(10))), std::string::npos);
}

// The front joint reads its own weld: a fillet weld by the throat rule (4, 5), a butt weld
// against the plate thickness (6, 7).
TEST_F(RavimokGeometry, PN90FrontWeldRules)
{
    PN90.JointType = jtFront;
    PN90.SpliceWelds->Throat = 1; // a splice weld far too thin: not this joint's weld
    struct TCase
    {
        uint8_t Kind;
        double Throat;
        TKeys Expected;
    };
    const TCase Cases[] = {
        {0, 5, {}},
        {0, 1.5, {{25, 4}}},
        {0, 8, {{25, 5}}},
        {1, 10, {}},
        {1, 9, {{25, 6}}},
        {1, 11, {{25, 7}}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(Case.Kind) << " " << Case.Throat);
        PN90.FrontWeld->SetWeldType(Case.Kind);
        PN90.FrontWeld->Throat = Case.Throat;
        EXPECT_EQ(Checked(PN90), Case.Expected);
        EXPECT_EQ(PN90.SpliceWelds->Kind, 0) << "the splice welds keep their type";
        if (!Case.Expected.empty() && Case.Kind == 1)
        {
            const TError& E = *PN90.Messages->List.front();
            EXPECT_EQ(E.Name1, "a{w}");
            EXPECT_EQ(E.Name2, "t{p}");
            EXPECT_EQ(E.Value1, Case.Throat);
            EXPECT_EQ(E.Value2, 10);
            EXPECT_EQ(E.Relation, Case.Throat < 10 ? relLess : relGreater);
            EXPECT_EQ(E.Kind, 2);
        }
    }
}

TEST_F(RavimokGeometry, PN90BoltRules)
{
    // a1 29 < 1.5*20.
    PN90.Bolts->EndDistance = 29;
    EXPECT_EQ(Checked(PN90), (TKeys{{26, 1}}));
    const TError& A1 = *PN90.Messages->List.front();
    EXPECT_EQ(A1.Name1, "a{1}");
    EXPECT_EQ(A1.Name2, "1.5*d = 1.5*" + Mm(20));
    EXPECT_EQ(A1.Name2Html, "1.5*d = 1.5*" + MmHtml(20));
    EXPECT_EQ(A1.Value2, 30);
    EXPECT_EQ(A1.Kind, 1);
    EXPECT_EQ(A1.Quantity, qLength);
    PN90.Bolts->EndDistance = 35;

    // One row: a12 = h_p - a1 = 95 and no row spacing; shown with d 64 (1.5d = 96).
    PN90.Bolts->SetRows(1);
    PN90.Bolts->RowSpacing = 1;
    EXPECT_EQ(Checked(PN90), (TKeys{{25, 1}}));
    PN90.Bolts->Bolt->SetDiameter(64);
    Checked(PN90);
    ASSERT_NE(FindMessage(PN90, 26, 3), nullptr);
    EXPECT_EQ(FindMessage(PN90, 26, 3)->Value1, 95);
    EXPECT_EQ(FindMessage(PN90, 26, 3)->Name1, "a{12}");
    EXPECT_EQ(FindMessage(PN90, 26, 2), nullptr);
    PN90.Bolts->Bolt->SetDiameter(20);
    PN90.Bolts->SetRows(2);
    PN90.Bolts->RowSpacing = 60;

    // One column: what is left of the lap is l_s - a2 = 35 >= 30; with d 24 (36) it is flagged.
    EXPECT_EQ(Checked(PN90), TKeys{});
    PN90.Bolts->Bolt->SetDiameter(24);
    Checked(PN90);
    ASSERT_NE(FindMessage(PN90, 26, 6), nullptr);
    EXPECT_EQ(FindMessage(PN90, 26, 6)->Value1, 35);
    EXPECT_EQ(FindMessage(PN90, 26, 5), nullptr);
    PN90.Bolts->Bolt->SetDiameter(20);

    // Two columns at a3 40 < 2.5*20, with a lap long enough for them.
    PN90.Bolts->SetCols(2);
    PN90.Bolts->ColumnSpacing = 40;
    PN90.SpliceLength = 120;
    EXPECT_EQ(Checked(PN90), (TKeys{{26, 5}}));
    EXPECT_EQ(PN90.Messages->List.front()->Name2, "2.5*" + Mm(20));
    PN90.Bolts->SetCols(1);
    PN90.SpliceLength = 70;

    // Both end distances across the lap carry the same name "a{2}" (4 and 6).
    PN90.Bolts->EdgeDistance = 25;
    PN90.SpliceLength = 50;
    EXPECT_EQ(Checked(PN90), (TKeys{{26, 4}, {26, 6}}));
    EXPECT_EQ(PN90.Messages->List[0]->Name1, "a{2}");
    EXPECT_EQ(PN90.Messages->List[1]->Name1, "a{2}");
    PN90.Bolts->EdgeDistance = 35;
    PN90.SpliceLength = 70;

    // The grip: one plate t_p + t2, two plates t2 + 2 t_p, against 5d = 100 (kind 3).
    PN90.ElementThickness = 95;
    EXPECT_EQ(Checked(PN90), (TKeys{{26, 7}}));
    const TError& Grip = *PN90.Messages->List.front();
    EXPECT_EQ(Grip.Kind, 3);
    EXPECT_EQ(Grip.Value1, 105);
    EXPECT_EQ(Grip.Relation, relGreater);
    EXPECT_EQ(Grip.Name1, "@St=t{p}+t{2}=" + Mm(10) + "+" + Mm(95));
    EXPECT_EQ(Grip.Name2, "5*" + Mm(20));
    PN90.OneSided = false;
    PN90.ElementThickness = 85;
    EXPECT_EQ(Checked(PN90), (TKeys{{26, 8}}));
    EXPECT_EQ(PN90.Messages->List.front()->Name1, "@St=t{2}+2*t{p}=" + Mm(85) + "+2*" + Mm(10));
    EXPECT_EQ(PN90.Messages->List.front()->Value1, 105);
    EXPECT_EQ(PN90.Messages->List.front()->Kind, 3);
}

// A count of 0 (which no file can hold: reading refuses it) counts as -1 space, never as 65535.
TEST_F(RavimokGeometry, ACountOfZeroIsNoWrappedWord)
{
    for (TRavimok* J : Joints())
    {
        J->Bolts->Rows = 0;
        J->Bolts->Bolt->SetDiameter(140);
        J->CheckGeometry();
        const int Category = J == &PN90 ? 26 : 27;
        ASSERT_NE(FindMessage(*J, Category, 3), nullptr) << ::testing::PrintToString(MessageKeys(*J));
        // h_p - ((0 - 1) * 60 + 35) = 155.
        EXPECT_EQ(FindMessage(*J, Category, 3)->Value1, 155);
        EXPECT_EQ(FindMessage(*J, 25, 1)->Value1, 0);
    }
}

// EN 1993-1-8 with two columns and l_s 150: across the force p2 needs 2.4*d0 = 52.8 (the old
// 2.2*d0 = 48.4 let 50 pass); the edge distance 1.2*d0 = 26.4.
TEST_F(RavimokGeometry, EC3BoltRules)
{
    EC3.Bolts->SetCols(2);
    EC3.SpliceLength = 150;
    EXPECT_EQ(Checked(EC3), TKeys{});

    EC3.Bolts->ColumnSpacing = 50;
    EXPECT_EQ(Checked(EC3), (TKeys{{27, 5}}));
    const TError& P2 = *EC3.Messages->List.front();
    EXPECT_EQ(P2.Name1, "p{2}");
    EXPECT_EQ(P2.Name2, "2.4*d{0} = 2.4*" + Mm(22));
    EXPECT_EQ(P2.Name2Html, "2.4*d{0} = 2.4*" + MmHtml(22));
    EXPECT_DOUBLE_EQ(P2.Value2, 52.8);
    EXPECT_EQ(P2.Kind, 1);
    EC3.Bolts->ColumnSpacing = 60;

    EC3.Bolts->EdgeDistance = 25;
    EXPECT_EQ(Checked(EC3), (TKeys{{27, 4}}));
    EXPECT_EQ(EC3.Messages->List.front()->Name2, "1.2*d{0} = 1.2*" + Mm(22));
    EXPECT_DOUBLE_EQ(EC3.Messages->List.front()->Value2, 26.4);

    // The remaining edge distance in the element carries "e{2}" as index 4 does.
    EC3.Bolts->SetCols(1);
    EC3.SpliceLength = 50;
    EXPECT_EQ(Checked(EC3), (TKeys{{27, 4}, {27, 6}}));
    EXPECT_EQ(EC3.Messages->List[0]->Name1, "e{2}");
    EXPECT_EQ(EC3.Messages->List[1]->Name1, "e{2}");
    EXPECT_EQ(EC3.Messages->List[1]->Value1, 25);
    EC3.Bolts->EdgeDistance = 35;
    EC3.SpliceLength = 70;

    // e1, p1 (2.2*d0 along the force) and e12.
    EC3.Bolts->EndDistance = 26;
    EC3.Bolts->RowSpacing = 48;
    EXPECT_EQ(Checked(EC3), (TKeys{{27, 1}, {27, 2}}));
    EXPECT_EQ(EC3.Messages->List[1]->Name2, "2.2*d{0} = 2.2*" + Mm(22));
    EC3.Bolts->EndDistance = 35;
    EC3.Bolts->RowSpacing = 70;
    EXPECT_EQ(Checked(EC3), (TKeys{{27, 3}})); // e12 = 130 - 105 = 25
}

// Under EN 1993-1-8 no weld is checked: a welded splice and a front joint get no message, not
// even with throats far outside the PN-90 limits or a single bolt in the unused group.
TEST_F(RavimokGeometry, EC3ChecksNoWeld)
{
    EC3.Bolts->SetRows(1);
    EC3.Bolts->SetCols(1);
    EC3.Bolts->EndDistance = 1;
    EC3.Fastening = fsWelded;
    EC3.SpliceWelds->Throat = 50;
    EXPECT_EQ(Checked(EC3), TKeys{});
    EC3.Fastening = fsBolted;
    EC3.JointType = jtFront;
    for (uint8_t Kind : {0, 1})
    {
        EC3.FrontWeld->SetWeldType(Kind);
        EC3.FrontWeld->Throat = 0.5;
        EXPECT_EQ(Checked(EC3), TKeys{});
    }
}

// Every message the rules raise has its texts in both languages and a drawn picture.
TEST_F(RavimokGeometry, EveryMessageHasTextsAndAPicture)
{
    const auto Polish = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    const auto English = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    const auto Pictures = LoadResourceLibrary("ErrBmp.dll", ProgramFolder());
    const std::pair<int, int> Runs[] = {{25, 7}, {26, 8}, {27, 6}};
    std::set<std::vector<uint8_t>> Seen;
    for (const auto& [Category, Count] : Runs)
        for (int No = 1; No <= Count; ++No)
        {
            SCOPED_TRACE(testing::Message() << Category << "/" << No);
            const TMessageIds Ids = MessageIds(uint8_t(Category), uint16_t(No));
            EXPECT_FALSE(Polish->String(Ids.TextId).value_or("").empty());
            EXPECT_FALSE(English->String(Ids.TextId).value_or("").empty());
            const auto Bmp = Pictures->Picture(Ids.PictureId);
            ASSERT_TRUE(Bmp && Bmp->size() > 54 && (*Bmp)[0] == 'B' && (*Bmp)[1] == 'M') << Ids.PictureId;
            EXPECT_TRUE(Seen.insert(*Bmp).second) << "a picture of its own";
        }
}

// The EN 1993-1-8 bolt spacings of the beam-to-girder/column connection: which messages each
// branch raises and in which order, the values and names they carry, and the strict relation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Global.h"
#include "ModelFixture.h"
#include "ResourceLibrary.h"

namespace {

using TMsgs = std::vector<TMessageKey>;

// Only the messages of the EN groups (girder 8, column flange 11, column web 14).
TMsgs ListedEC3(const TConnection& C)
{
    TMsgs Result;
    for (const TMessageKey& M : MessageKeys(C))
        if (M.first == 8 || M.first == 11 || M.first == 14)
            Result.push_back(M);
    return Result;
}

const TError* Find(const TConnection& C, int Group, int No)
{
    for (const auto& E : C.Messages->List)
        if (E->Category == Group && MessageNumber(*E) == No)
            return E.get();
    return nullptr;
}

void SetDiameter(TBeamToGirderColumn& C, double D)
{
    for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(), C.StiffenerBolts.get()})
        G->Bolt->SetDiameter(D);
}

class CheckGeometryEC3 : public TModelFixture
{
};

struct TCase
{
    const char* Name;
    std::function<void(TBeamToGirderColumnEC3&)> Setup;
    TMsgs Expected;
};

void CheckAll(TBeamToGirderColumnEC3& C)
{
    C.UpdateGeometry();
    C.CheckGeometry();
}

} // namespace

// Defaults: girder web (kind 1), two L80x80x10 of length 130, beam IPE270 (tw 6.6), support
// IPE360 (b 170), gap 20, angle groups 2 x 1 at p 60 with e1 = e2 = 35. M20: d0 22, so
// 1.2*d0 = 26.4, 2.2*d0 = 48.4; M18: d0 20, 1.2*d0 = 24, 2.2*d0 = 44, t_a + 1.2*d0 = 34.
TEST_F(CheckGeometryEC3, MessagesInOrder)
{
    const TCase Cases[] = {
        // Block A: e12 = 130 - (60 + 35) = 35 >= 26.4, e22 = 80 - 35 = 45 >= 36.4: silent.
        // Block B likewise, but 39: 80 - 20 - 35 = 25 < 26.4.
        {"kind 1 angles, M20", [](auto& C) { SetDiameter(C, 20); }, {{8, 39}}},
        // e1 20 < 26.4 (1, 9); e12 = 130 - (60 + 20) = 50; p 40 < 48.4 (2, 10); 39 as above.
        {"kind 1 angles, short end distance and pitch",
         [](auto& C) {
             SetDiameter(C, 20);
             for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get()})
             {
                 G->EndDistance = 20;
                 G->RowSpacing = 40;
             }
         },
         {{8, 1}, {8, 2}, {8, 9}, {8, 10}, {8, 39}}},
        // One row and one column with spacings far too small: no p, p{2} rows at all.
        {"kind 1 angles, one bolt",
         [](auto& C) {
             SetDiameter(C, 20);
             for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get()})
             {
                 G->SetRows(1);
                 G->SetCols(1);
                 G->RowSpacing = 5;
                 G->ColumnSpacing = 5;
             }
         },
         {{8, 39}}},
        // Two columns at 30 < 48.4 (5, 13); e22 = 80 - (30 + 35) = 15 < 36.4 (6, 14);
        // 39: 80 - 20 - 65 = -5 (negative, reported like any other).
        {"kind 1 angles, two columns",
         [](auto& C) {
             SetDiameter(C, 20);
             for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get()})
             {
                 G->SetCols(2);
                 G->ColumnSpacing = 30;
             }
         },
         {{8, 5}, {8, 6}, {8, 13}, {8, 14}, {8, 39}}},
        {"kind 1 angles welded to the support: block A silent",
         [](auto& C) {
             SetDiameter(C, 20);
             C.AngleSupportBolts->EndDistance = 1;
             C.AngleSupportWelded = true;
         },
         {{8, 39}}},
        {"kind 1 angles welded to both", [](auto& C) {
             SetDiameter(C, 20);
             C.AngleSupportWelded = true;
             C.AngleBeamWelded = true;
         },
         {}},
        // Fin plate 80 x 130: e22 = 80 - 35 = 45; 39: 80 - 20 - 35 = 25 < 26.4.
        {"kind 1 bolted fin plate",
         [](auto& C) {
             SetDiameter(C, 20);
             C.ConnectionType = 0;
         },
         {{8, 39}}},
        {"kind 1 welded fin plate",
         [](auto& C) {
             SetDiameter(C, 20);
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBolts->EndDistance = 1;
         },
         {}},
        // Stiffener 3 rows at 90, e2 = 10 < 26.4 (39); 34: 20 + 10 = 30 passes.
        {"kind 1 bolted stiffener, short edge distance",
         [](auto& C) {
             SetDiameter(C, 20);
             C.ConnectionType = 2;
             C.StiffenerBolts->EdgeDistance = 10;
         },
         {{8, 39}}},
        {"kind 1 welded stiffener",
         [](auto& C) {
             SetDiameter(C, 20);
             C.ConnectionType = 2;
             C.StiffenerWelded = true;
             C.StiffenerBolts->EdgeDistance = 1;
         },
         {}},
        // Block F, M18: 1: (170 - 6.6)/2 - 80 + 35 = 36.7; 7: 80 - 46 = 34, not < 34.
        {"kind 3 angles, e22 exactly at the limit",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 46;
         },
         {}},
        {"kind 3 angles, e22 half a millimetre short",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 46.5;
         },
         {{11, 7}}},
        // 1: 81.7 - 80 + 10 = 11.7 < 24 and e2 10 < 24 (5).
        {"kind 3 angles, small edge distance",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 10;
         },
         {{11, 1}, {11, 5}}},
        {"kind 3 angles welded to the column",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 1;
             C.AngleSupportWelded = true;
         },
         {}},
        // Block E: e22 = 80 - 35 = 45; 32: 80 - 20 - 35 = 25 < 26.4.
        {"kind 3 bolted fin plate",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 20);
             C.ConnectionType = 0;
         },
         {{11, 32}}},
        {"kind 3 welded fin plate",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 20);
             C.ConnectionType = 0;
             C.PlateWelded = true;
         },
         {}},
        // Block G, M18, e2 46.5: 1: 81.7 - 46.5 = 35.2 passes; 7: 33.5 < 34.
        {"kind 4 angles, e22 short",
         [](auto& C) {
             C.SupportPosition = spColumnWeb;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 46.5;
         },
         {{14, 7}}},
        // 1: 81.7 - (60 + 35) = -13.3 < 24; p2 60 passes 44.
        {"kind 4 angles, two columns",
         [](auto& C) {
             C.SupportPosition = spColumnWeb;
             SetDiameter(C, 18);
             C.AngleSupportBolts->SetCols(2);
             C.AngleSupportBolts->ColumnSpacing = 60;
         },
         {{14, 1}, {14, 7}}},
        {"kind 4 angles welded to the column",
         [](auto& C) {
             C.SupportPosition = spColumnWeb;
             SetDiameter(C, 18);
             C.AngleSupportBolts->EdgeDistance = 46.5;
             C.AngleSupportWelded = true;
         },
         {}},
        {"kind 4 bolted fin plate: nothing of this code",
         [](auto& C) {
             C.SupportPosition = spColumnWeb;
             SetDiameter(C, 30);
             C.ConnectionType = 0;
         },
         {}},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Name);
        TBeamToGirderColumnEC3 C;
        T.Setup(C);
        CheckAll(C);
        EXPECT_EQ(ListedEC3(C), T.Expected);
    }
}

// The base rules run first and stay in the list.
TEST_F(CheckGeometryEC3, BaseMessagesComeFirst)
{
    TBeamToGirderColumnEC3 C;
    C.SupportPosition = spColumnFlange;
    C.Support->SetFlangeWidth(150); // 150 < 6.6 + 2*80: base message 9/1
    SetDiameter(C, 18);
    C.AngleSupportBolts->EdgeDistance = 46.5;
    CheckAll(C);
    const TMsgs Expected{{9, 1}, {11, 7}};
    EXPECT_EQ(MessageKeys(C), Expected);
}

// The numbers and names a message carries; the limit name takes t_a, then d0.
TEST_F(CheckGeometryEC3, MessageCarriesValuesAndNames)
{
    TBeamToGirderColumnEC3 C;
    C.SupportPosition = spColumnFlange;
    SetDiameter(C, 18);
    C.AngleSupportBolts->EdgeDistance = 46.5;
    CheckAll(C);
    const TError* E = Find(C, 11, 7);
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(E->TextId, 807);
    EXPECT_EQ(E->PictureId, 1207);
    EXPECT_EQ(E->Relation, relLess);
    EXPECT_EQ(E->Kind, 1);
    EXPECT_EQ(E->Quantity, qLength);
    EXPECT_DOUBLE_EQ(E->Value1, 33.5); // 80 - 46.5
    EXPECT_DOUBLE_EQ(E->Value2, 34.0); // 10 + 1.2*20
    EXPECT_EQ(E->Name1, "e{22}");
    EXPECT_EQ(E->Name1Html, "e{22}");
    EXPECT_EQ(E->Name2, "t{fa}+1.2*d{0}=10.00[mm]+1.2*20.00[mm]");

    // Block A's twin takes d0 first: 1.2*22 + 10 = 36.4 > 80 - (30 + 35) = 15.
    TBeamToGirderColumnEC3 G;
    SetDiameter(G, 20);
    G.AngleSupportBolts->SetCols(2);
    G.AngleSupportBolts->ColumnSpacing = 30;
    CheckAll(G);
    const TError* A6 = Find(G, 8, 6);
    ASSERT_NE(A6, nullptr);
    EXPECT_EQ(A6->TextId, 655);
    EXPECT_EQ(A6->PictureId, 956);
    EXPECT_DOUBLE_EQ(A6->Value1, 15.0);
    EXPECT_DOUBLE_EQ(A6->Value2, 36.4);
    EXPECT_EQ(A6->Name2, "1.2*d{0}+t{fa}=1.2*22.00[mm]+10.00[mm]");
    const TError* A5 = Find(G, 8, 5);
    ASSERT_NE(A5, nullptr);
    EXPECT_EQ(A5->Name1, "p{2}");
    EXPECT_EQ(A5->Name2, "2.4*22.00[mm]"); // across the force p2 >= 2.4*d0 (p1 keeps 2.2*d0)
    EXPECT_DOUBLE_EQ(A5->Value2, 52.8);
}

// Spacing across the force against 2.4*d0, along it against 2.2*d0 (d0 22: 52.8 and 48.4): a
// p2 of 2.3*d0 = 50.6 now raises the message in every block that checks p2, while a p1 of
// 50.6 stays silent; exactly 2.4*d0 is no message (the relation is strict).
TEST_F(CheckGeometryEC3, SpacingAcrossTheForce)
{
    struct TCase
    {
        const char* Name;
        uint8_t Position, Type;
        uint8_t Category, Message; // of the p2 message
        TBoltsGroup* (*Group)(TBeamToGirderColumnEC3&);
    };
    const TCase Cases[] = {
        {"girder, support angles", spGirderWeb, 1, 8, 5, [](auto& C) { return C.AngleSupportBolts.get(); }},
        {"girder, beam angles", spGirderWeb, 1, 8, 13, [](auto& C) { return C.AngleBeamBolts.get(); }},
        {"girder, fin plate", spGirderWeb, 0, 8, 21, [](auto& C) { return C.PlateBolts.get(); }},
        {"girder, stiffener", spGirderWeb, 2, 8, 33, [](auto& C) { return C.StiffenerBolts.get(); }},
        {"column flange, fin plate", spColumnFlange, 0, 11, 22, [](auto& C) { return C.PlateBolts.get(); }},
        {"column flange, angles", spColumnFlange, 1, 11, 6, [](auto& C) { return C.AngleSupportBolts.get(); }},
        {"column web, angles", spColumnWeb, 1, 14, 6, [](auto& C) { return C.AngleSupportBolts.get(); }},
    };
    for (const auto& Case : Cases)
        for (const double Factor : {2.3, 2.4})
        {
            SCOPED_TRACE(std::string(Case.Name) + (Factor == 2.3 ? " at 2.3 d0" : " at 2.4 d0"));
            TBeamToGirderColumnEC3 C;
            C.SupportPosition = Case.Position;
            C.ConnectionType = Case.Type;
            SetDiameter(C, 20);
            TBoltsGroup& G = *Case.Group(C);
            G.SetCols(2);
            G.SetRows(2);
            G.ColumnSpacing = Factor * 22;
            G.RowSpacing = 2.3 * 22;
            CheckAll(C);
            const TError* E = Find(C, Case.Category, Case.Message);
            if (Factor == 2.3)
            {
                ASSERT_NE(E, nullptr);
                EXPECT_DOUBLE_EQ(E->Value2, 52.8);
                EXPECT_EQ(E->Name2, "2.4*22.00[mm]");
            }
            else
                EXPECT_EQ(E, nullptr);
            // p1 = 50.6 >= 48.4: no row-spacing message.
            EXPECT_EQ(Find(C, Case.Category, uint8_t(Case.Message - 3)), nullptr);
        }
}

// The column web's mark-up limit spells d0 without braces; the plain one keeps them.
TEST_F(CheckGeometryEC3, ColumnWebMarkupName)
{
    TBeamToGirderColumnEC3 C;
    C.SupportPosition = spColumnWeb;
    SetDiameter(C, 18);
    C.AngleSupportBolts->EdgeDistance = 46.5;
    CheckAll(C);
    const TError* E = Find(C, 14, 7);
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(E->PictureId, 1507);
    EXPECT_EQ(E->Name2.rfind("t{fa}+1.2*d{0}=", 0), 0u) << E->Name2;
    EXPECT_EQ(E->Name2Html.rfind("t{fa}+1.2*d0=", 0), 0u) << E->Name2Html;
}

// Message 32 of the column flange has a text of its own (not 832 of the shared run) and
// picture 1232; both tables hold the text and the library the picture.
TEST_F(CheckGeometryEC3, FinPlateMessage32HasIds)
{
    TBeamToGirderColumnEC3 C;
    C.SupportPosition = spColumnFlange;
    C.ConnectionType = 0;
    SetDiameter(C, 20);
    CheckAll(C);
    ASSERT_EQ(C.Messages->List.size(), 1u);
    const TError& E = *C.Messages->List.front();
    EXPECT_EQ(E.Category, 11);
    EXPECT_EQ(E.TextId, 9181);
    EXPECT_EQ(E.PictureId, 1232);
    EXPECT_DOUBLE_EQ(E.Value1, 25.0); // 80 - 20 - 35
    EXPECT_DOUBLE_EQ(E.Value2, 26.4); // 1.2*22
    const std::pair<const char*, const char*> Texts[] = {
        {"VedoStrPL.dll", "Odległość śrub blachy od końca belki jest za mała"},
        {"VedoStrEN.dll", "Distance of the fin-plate bolts from the beam end is too small"}};
    for (const auto& [Library, Expected] : Texts)
    {
        SCOPED_TRACE(Library);
        const auto Text = LoadResourceLibrary(Library, ProgramFolder())->String(E.TextId);
        ASSERT_TRUE(Text);
        EXPECT_EQ(*Text, Expected);
    }
    EXPECT_TRUE(LoadResourceLibrary("ErrBmp.dll", ProgramFolder())->Picture(E.PictureId));
}

// A second run starts from an empty list.
TEST_F(CheckGeometryEC3, RerunReplacesMessages)
{
    TBeamToGirderColumnEC3 C;
    SetDiameter(C, 20);
    CheckAll(C);
    CheckAll(C);
    EXPECT_EQ(ListedEC3(C), (TMsgs{{8, 39}}));
}

// The PN-90 detailing rules of the beam-to-girder/column connection: which messages each
// branch raises and in which order, the values and names they carry, and the mended rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Global.h"
#include "ModelFixture.h"
#include "ResourceLibrary.h"

namespace {

using TMsgs = std::vector<TMessageKey>;

TMsgs Listed(const TConnection& C) { return MessageKeys(C); }

// Only the messages of the PN-90 groups.
TMsgs ListedPN90(const TConnection& C)
{
    TMsgs Result;
    for (const TMessageKey& M : Listed(C))
        if (M.first == mgGirderPN90 || M.first == mgColumnFlangePN90 || M.first == mgColumnWebPN90)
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

// Every bolt group of the connection gets diameter D.
void SetDiameter(TBeamToGirderColumn& C, double D)
{
    for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(), C.StiffenerBolts.get()})
        G->Bolt->SetDiameter(D);
}

void SetCols(TBeamToGirderColumn& C, uint16_t K)
{
    for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(), C.StiffenerBolts.get()})
        G->SetCols(K);
}

// Every weld of the connection gets throat A.
void SetThroats(TBeamToGirderColumn& C, double A)
{
    for (TFilletWeld* W : {C.AngleSupportWeld.get(), C.AngleBeamWeld.get(), C.StiffenerWeld.get(),
                           C.PlateSupportWeld.get(), C.PlateBeamWeld.get()})
        W->Throat = A;
}

class CheckGeometryPN90 : public TModelFixture
{
};

struct TCase
{
    const char* Name;
    std::function<void(TBeamToGirderColumnPN90&)> Setup;
    TMsgs Expected;
};

// The main window's order: the derived geometry, then the check.
TMsgs RunAll(const TCase& T)
{
    TBeamToGirderColumnPN90 C;
    T.Setup(C);
    C.UpdateGeometry();
    C.CheckGeometry();
    return Listed(C);
}

// The whole check (base and PN-90 rules) on the reference fixtures. Defaults: IPE270
// support and beam (h 270, b 135, tw 6.6, tf 10.2, R 15), L80x80x10 angles of length 130 at
// d_a 70, gap 20, bolts d 10 with w 2, k 1, a1 = a2 = 35.
TEST_F(CheckGeometryPN90, WholeCheckListsTheMessagesInOrder)
{
    const TCase Cases[] = {
        // Base 9/1: b 135 < 6.6 + 2*80; nothing of PN-90 with d 10.
        {"angles on a column flange", [](auto& C) { C.SupportPosition = spColumnFlange; }, {{9, 1}}},
        // d 20: 10/1 (135 - 6.6)/2 - 80 + 35 = 19.2 < 30; 10/32 80 - 20 - 35 = 25 < 30.
        {"angles on a column flange, d 20",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             SetDiameter(C, 20);
         },
         {{9, 1}, {10, 1}, {10, 32}}},
        // 13/1 (135 - 6.6)/2 - 35 = 29.2 < 30 (kept as designed); the beam legs in group 10.
        {"angles on a column web, d 20",
         [](auto& C) {
             C.SupportPosition = spColumnWeb;
             SetDiameter(C, 20);
         },
         {{13, 1}, {10, 32}}},
        // One bolt: only the bolt count. Row and column spacings far too small do not count with
        // one row and one column (S2 and S5 skipped).
        {"fin plate with one bolt on a column flange",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.PlateBolts->SetRows(1);
             C.PlateBolts->SetCols(1);
             C.PlateBolts->RowSpacing = 10;
             C.PlateBolts->ColumnSpacing = 10;
         },
         {{9, 8}}},
        // Fin plate t 6 with a fillet weld a 5 on the column flange: 5 > min(0.7*6, 16) = 4.2.
        {"fin plate too thin for its support weld",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.Plate->SetPlateThickness(6);
             C.PlateSupportWeld->Throat = 5;
             C.PlateBeamWeld->Throat = 4;
         },
         {{10, 27}}},
        // Welded to the beam web: only throat rules. a 1 < min(0.2*10, 10) = 2 on the beam web
        // weld; a 12 > min(0.7*10, 16) = 7 on the support weld.
        {"welded fin plate, fillet welds",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBeamWeld->Throat = 1;
             C.PlateSupportWeld->Throat = 12;
         },
         {{10, 24}, {10, 27}}},
        {"welded fin plate, butt weld as thick as the plate",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBeamWeld->Throat = 4;
             C.PlateSupportWeld->SetWeldType(1);
             C.PlateSupportWeld->Throat = 10;
         },
         {}},
        {"welded fin plate, butt weld thinner than the plate",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBeamWeld->Throat = 4;
             C.PlateSupportWeld->SetWeldType(1);
             C.PlateSupportWeld->Throat = 8;
         },
         {{10, 28}}},
        {"welded fin plate, butt weld thicker than the plate",
         [](auto& C) {
             C.SupportPosition = spColumnFlange;
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBeamWeld->Throat = 4;
             C.PlateSupportWeld->SetWeldType(1);
             C.PlateSupportWeld->Throat = 12;
         },
         {{10, 29}}},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Name);
        EXPECT_EQ(RunAll(T), T.Expected);
    }
}

// The PN-90 rules alone, each branch with every rule violated: the bolts d 100 (1.5d = 150,
// 2.5d = 250) fail every spacing rule, two rows and two columns bring in S2 and S5, and the
// throat 0.5 fails every lower throat limit. The order is the order of the rules.
TEST_F(CheckGeometryPN90, EveryBranchRaisesItsNumbersInOrder)
{
    auto Bolted = [](uint8_t Code, uint8_t Position) {
        return [=](TBeamToGirderColumnPN90& C) {
            C.ConnectionType = Code;
            C.SupportPosition = Position;
            SetDiameter(C, 100);
            SetCols(C, 2);
            SetThroats(C, 0.5); // the fin plate's support weld is checked also when bolted
        };
    };
    auto Welded = [](uint8_t Code, uint8_t Position, bool Butt) {
        return [=](TBeamToGirderColumnPN90& C) {
            C.ConnectionType = Code;
            C.SupportPosition = Position;
            C.PlateWelded = C.AngleSupportWelded = C.AngleBeamWelded = C.StiffenerWelded = true;
            SetThroats(C, 0.5);
            if (Butt)
                C.PlateSupportWeld->SetWeldType(1);
        };
    };
    auto Numbers = [](int Group, std::initializer_list<int> Nos) {
        TMsgs R;
        for (int N : Nos)
            R.emplace_back(Group, N);
        return R;
    };
    auto Join = [](std::initializer_list<TMsgs> Parts) {
        TMsgs R;
        for (const TMsgs& P : Parts)
            R.insert(R.end(), P.begin(), P.end());
        return R;
    };

    const TCase Cases[] = {
        {"fin plate, girder, bolted", Bolted(0, spGirderWeb), Numbers(7, {17, 18, 19, 20, 21, 22, 39, 23})},
        {"fin plate, girder, welded, butt", Welded(0, spGirderWeb, true), Numbers(7, {27, 25})},
        {"fin plate, girder, welded, fillet", Welded(0, spGirderWeb, false), Numbers(7, {27, 23})},
        {"fin plate, column flange, bolted", Bolted(0, spColumnFlange),
         Numbers(10, {18, 19, 20, 21, 22, 23, 30, 31, 32, 26})},
        {"fin plate, column flange, welded, butt", Welded(0, spColumnFlange, true), Numbers(10, {24, 28})},
        {"fin plate, column web, bolted", Bolted(0, spColumnWeb), {}},
        {"fin plate, column web, welded", Welded(0, spColumnWeb, false), {}},
        {"angles, girder, bolted", Bolted(1, spGirderWeb),
         Numbers(7, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 39})},
        {"angles, girder, welded", Welded(1, spGirderWeb, false), Numbers(7, {7, 15})},
        {"angles, column flange, bolted", Bolted(1, spColumnFlange),
         Numbers(10, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 30, 31, 32})},
        {"angles, column flange, welded", Welded(1, spColumnFlange, false), Numbers(10, {8, 16})},
        {"angles, column web, bolted", Bolted(1, spColumnWeb),
         Join({Numbers(13, {1, 2, 3, 4, 5, 6, 7}), Numbers(10, {10, 11, 12, 13, 14, 15, 30, 31, 32})})},
        {"angles, column web, welded", Welded(1, spColumnWeb, false), Join({Numbers(13, {8}), Numbers(10, {16})})},
        {"girder stiffener, bolted", Bolted(2, spGirderWeb), Numbers(7, {29, 30, 31, 32, 33, 34, 39})},
        {"girder stiffener, welded", Welded(2, spGirderWeb, false), Numbers(7, {35})},
        // No PN-90 rule for the stiffener with its own end offsets and the cover-plate codes.
        {"code 3", Bolted(3, spGirderWeb), {}},
        {"code 10", Bolted(10, spColumnFlange), {}},
        {"code 11", Bolted(11, spColumnFlange), {}},
        {"code 11, welded", Welded(11, spColumnFlange, false), {}},
        {"code 6", Bolted(6, spGirderWeb), {}},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Name);
        TBeamToGirderColumnPN90 C;
        T.Setup(C);
        C.UpdateGeometry();
        C.Messages->ClearMessages();
        CheckGeometryPN90Rules(C);
        EXPECT_EQ(Listed(C), T.Expected);
    }
}

// Clamping lengths: bolts d 1 (5d = 5) in one column fail only the grip rules.
TEST_F(CheckGeometryPN90, ClampingLengths)
{
    auto Thin = [](uint8_t Code, uint8_t Position, bool Single) {
        return [=](TBeamToGirderColumnPN90& C) {
            C.ConnectionType = Code;
            C.SupportPosition = Position;
            C.SinglePlate = C.SingleAngle = Single;
            SetDiameter(C, 1);
            SetCols(C, 1);
            SetThroats(C, 4); // within the limits of every weld here
        };
    };
    const TCase Cases[] = {
        {"fin plate pair", Thin(0, spGirderWeb, false), {{7, 42}}},
        {"single fin plate", Thin(0, spGirderWeb, true), {{7, 43}}},
        // Group 7 in every position.
        {"fin plate pair on a column flange", Thin(0, spColumnFlange, false), {{7, 42}}},
        {"fin plate pair on a column web", Thin(0, spColumnWeb, false), {{7, 42}}},
        // The beam legs first, then the support legs' grip through the girder web.
        {"angles on a girder", Thin(1, spGirderWeb, false), {{7, 41}, {7, 40}}},
        {"angles on a column flange", Thin(1, spColumnFlange, false), {{7, 41}}},
        {"girder stiffener", Thin(2, spGirderWeb, false), {{7, 44}}},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(T.Name);
        TBeamToGirderColumnPN90 C;
        T.Setup(C);
        C.UpdateGeometry();
        C.CheckGeometry();
        EXPECT_EQ(ListedPN90(C), T.Expected);
    }
}

// A single angle is clamped once: IPE270 beam (tw 6.6), angles t 18, M8 (5d = 40): the pair
// 6.6 + 2*18 = 42.6 > 40, the single angle 6.6 + 18 = 24.6.
TEST_F(CheckGeometryPN90, SingleAngleIsClampedOnce)
{
    for (const bool Single : {false, true})
    {
        SCOPED_TRACE(Single);
        TBeamToGirderColumnPN90 C;
        C.SupportPosition = spColumnFlange;
        C.SingleAngle = Single;
        C.Angle->SetFlangeThickness(18);
        SetDiameter(C, 8);
        C.UpdateGeometry();
        C.CheckGeometry();
        const TError* E = Find(C, 7, 41);
        if (Single)
        {
            EXPECT_EQ(E, nullptr);
            continue;
        }
        ASSERT_NE(E, nullptr);
        EXPECT_NEAR(E->Value1, 42.6, 1e-12);
        EXPECT_DOUBLE_EQ(E->Value2, 40);
        EXPECT_EQ(E->Kind, 3);
        EXPECT_EQ(E->Relation, relGreater);
    }

    // The single angle's names, when it does exceed (M4: 5d = 20).
    TBeamToGirderColumnPN90 C;
    C.SingleAngle = true;
    C.Angle->SetFlangeThickness(18);
    SetDiameter(C, 4);
    C.UpdateGeometry();
    C.CheckGeometry();
    const TError* E = Find(C, 7, 41);
    ASSERT_NE(E, nullptr);
    EXPECT_NEAR(E->Value1, 24.6, 1e-12);
    auto H = [](double V) { return Units->FormatWithUnitHtml(qLength, V); };
    EXPECT_EQ(E->Name1, "@St=t{wb}+t{fa}");
    EXPECT_EQ(E->Name1Html, "@St=t{wb}+t{fa}=" + H(6.6) + "+" + H(18));
    EXPECT_EQ(E->Name2, "5*4.00[mm]");
    EXPECT_EQ(E->Name2Html, "5*" + H(4));
}

// Exact names of two messages: the grip through the girder web (named after the girder web,
// not the beam's) and the row against the beam flange, on the screen and in the report.
TEST_F(CheckGeometryPN90, NamesCarryTheValuesInUnits)
{
    auto H = [](double V) { return Units->FormatWithUnitHtml(qLength, V); };
    {
        TBeamToGirderColumnPN90 C; // position 1
        SetDiameter(C, 1);
        SetCols(C, 1);
        C.UpdateGeometry();
        C.CheckGeometry();
        const TError* E = Find(C, 7, 40);
        ASSERT_NE(E, nullptr);
        EXPECT_NEAR(E->Value1, 16.6, 1e-12); // 6.6 + 10
        EXPECT_EQ(E->Name1, "@St=t{wg}+t{fa}");
        EXPECT_EQ(E->Name1Html, "@St=t{wg}+t{fa}=" + H(6.6) + "+" + H(10));
        EXPECT_EQ(E->GetScreenText(), "@St=t{wg}+t{fa}=16.60[mm]  >  5*1.00[mm]=5.00[mm]");
    }
    {
        // d_a 0 on a column flange: 0 + 35 < 10.2 + 1.5*30 = 55.2.
        TBeamToGirderColumnPN90 C;
        C.SupportPosition = spColumnFlange;
        C.AngleOffset = 0;
        C.AngleBeamBolts->Bolt->SetDiameter(30);
        C.UpdateGeometry();
        C.CheckGeometry();
        const TError* E = Find(C, 10, 30);
        ASSERT_NE(E, nullptr);
        EXPECT_DOUBLE_EQ(E->Value1, 35);
        EXPECT_NEAR(E->Value2, 55.2, 1e-12);
        EXPECT_EQ(E->Kind, 1);
        EXPECT_EQ(E->Name1, "d{a}+a{1}=0.00[mm]+35.00[mm]");
        EXPECT_EQ(E->Name2, "t{fb}+1.5*d=10.20[mm]+1.5*30.00[mm]");
        EXPECT_EQ(E->Name2Html, "t{fb}+1.5*d=" + H(10.2) + "+1.5*" + H(30));
        // S6 of the beam legs on a column: the angle's thickness is kept clear as well.
        const TError* S6 = Find(C, 10, 15);
        ASSERT_NE(S6, nullptr); // 80 - 35 = 45 < 10 + 45
        EXPECT_EQ(S6->Name2, "t{fa}+1.5*d=10.00[mm]+1.5*30.00[mm]");
    }
}

// AngleArm 1 on an unequal angle L100x50x8: the support legs are tested against b (50), the
// beam legs against h (100); AngleArm 0 the reverse. Column flange, d 10 (tf_a + 1.5d = 23).
TEST_F(CheckGeometryPN90, AngleArmChoosesTheLegs)
{
    struct TArmCase
    {
        uint8_t Arm;
        TMsgs Expected;
    };
    // Arm 1: support S6 50 - 35 = 15 < 23 (10/7); 10/1 64.2 - 50 + 35 = 49.2 and the beam leg's
    // 100 - 35 = 65 and 100 - 20 - 35 = 45 pass.
    // Arm 0: 10/1 64.2 - 100 + 35 = -0.8 < 15; beam S6 50 - 35 = 15 < 23; 50 - 20 - 35 = -5 < 15.
    const TArmCase Cases[] = {{1, {{10, 7}}}, {0, {{10, 1}, {10, 15}, {10, 32}}}};
    for (const TArmCase& T : Cases)
    {
        SCOPED_TRACE(int(T.Arm));
        TBeamToGirderColumnPN90 C;
        C.SupportPosition = spColumnFlange;
        C.AngleArm = T.Arm;
        C.Angle->SetHeight(100);
        C.Angle->SetFlangeWidth(50);
        C.Angle->SetFlangeThickness(8);
        C.UpdateGeometry();
        C.CheckGeometry();
        EXPECT_EQ(ListedPN90(C), T.Expected);
    }
}

// The girder stiffener's first row is measured from the stiffener's own top edge, under the
// girder's upper flange: notch zeroed, BeamLevel 0, d 20 (1.5d = 30), IPE270 girder tf 10.2.
TEST_F(CheckGeometryPN90, StiffenerRowsFromItsOwnEdges)
{
    struct TStiffCase
    {
        double A1;
        TMsgs Expected;
    };
    // a1 30: 30 - 10.2 = 19.8 < 30 (measured from the girder top it was 30, silent).
    // a1 41: 30.8 passes. a1 200, three rows at 90: bottom 249.6 - (189.8 + 180) < 30 as well.
    const TStiffCase Cases[] = {{30, {{7, 29}}}, {41, {}}, {200, {{7, 31}}}};
    for (const TStiffCase& T : Cases)
    {
        SCOPED_TRACE(T.A1);
        TBeamToGirderColumnPN90 C;
        C.ConnectionType = 2;
        C.Notch->TopDepth = C.Notch->BottomDepth = C.Notch->CutLength = 0;
        C.BeamLevel = 0;
        C.StiffenerBolts->EndDistance = T.A1;
        C.StiffenerBolts->Bolt->SetDiameter(20);
        C.UpdateGeometry();
        C.CheckGeometry();
        EXPECT_EQ(ListedPN90(C), T.Expected);
        if (const TError* E = Find(C, 7, 29))
        {
            EXPECT_NEAR(E->Value1, 19.8, 1e-12);
        }
        if (const TError* E = Find(C, 7, 31))
        {
            EXPECT_NEAR(E->Value1, 249.6 - (200 - 10.2 + 2 * 90), 1e-9);
        }
    }
}

// Every (group, number) the base and the PN-90 rules of this connection can raise.
std::set<TMessageKey> RaisedByTheRules()
{
    std::set<TMessageKey> Keys;
    auto Run = [&](int Group, int From, int To) {
        for (int N = From; N <= To; ++N)
            Keys.emplace(Group, N);
    };
    Run(6, 1, 1);
    Run(6, 4, 13);
    Run(7, 1, 36);
    Run(7, 39, 44);
    Run(9, 1, 8);
    Run(10, 1, 32);
    Run(13, 1, 9);
    return Keys;
}

// The picture is a real drawing: a BMP whose pixels are not all of one colour.
bool IsDrawnBitmap(const std::vector<uint8_t>& Bmp)
{
    if (Bmp.size() < 54 || Bmp[0] != 'B' || Bmp[1] != 'M')
        return false;
    const uint32_t Offset = Bmp[10] | Bmp[11] << 8 | Bmp[12] << 16 | uint32_t(Bmp[13]) << 24;
    if (Offset >= Bmp.size())
        return false;
    return std::set<uint8_t>(Bmp.begin() + Offset, Bmp.end()).size() > 2;
}

// Each message has a Polish and an English text and a drawn picture; the fixtures of the
// branch test reach exactly the listed messages, so none is left without its picture.
TEST_F(CheckGeometryPN90, EveryRaisedMessageHasTextsAndAPicture)
{
    const auto Polish = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    const auto English = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    const auto Pictures = LoadResourceLibrary("ErrBmp.dll", ProgramFolder());
    for (const TMessageKey& Key : RaisedByTheRules())
    {
        SCOPED_TRACE(testing::Message() << Key.first << "/" << Key.second);
        const TMessageIds Ids = MessageIds(uint8_t(Key.first), uint16_t(Key.second));
        ASSERT_NE(Ids.TextId, 0);
        const auto Pl = Polish->String(Ids.TextId);
        const auto En = English->String(Ids.TextId);
        ASSERT_TRUE(Pl && En);
        EXPECT_FALSE(Pl->empty());
        EXPECT_FALSE(En->empty());
        const auto Picture = Pictures->Picture(Ids.PictureId);
        ASSERT_TRUE(Picture);
        EXPECT_TRUE(IsDrawnBitmap(*Picture));
    }
    // The grip of a single angle is not "two angles" any more.
    EXPECT_EQ(English->String(MessageIds(7, 41).TextId), "Bolt grip length (beam web and angles) is too large");
}

// Every message the PN-90 rules raise has a text and a picture id; a second check replaces
// the first one's messages instead of adding to them.
TEST_F(CheckGeometryPN90, MessagesHaveIdsAndDoNotAccumulate)
{
    TBeamToGirderColumnPN90 C;
    C.SupportPosition = spColumnFlange;
    SetDiameter(C, 100);
    C.UpdateGeometry();
    C.CheckGeometry();
    const size_t First = C.Messages->List.size();
    ASSERT_GT(First, 10u);
    for (const auto& E : C.Messages->List)
    {
        EXPECT_NE(E->TextId, 0);
        EXPECT_NE(E->PictureId, 0);
        // A blocking message has ids of its own, outside the numbered runs.
        if (!E->Blocking)
        {
            EXPECT_NE(MessageNumber(*E), 0);
        }
    }
    C.CheckGeometry();
    EXPECT_EQ(C.Messages->List.size(), First);
}

} // namespace

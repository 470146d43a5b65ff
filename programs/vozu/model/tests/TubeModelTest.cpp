// The tube joint: its defaults, the brace slots, the member queries, the overlap ratio, the
// result record and the moduli of the tube sections.
#include <cmath>
#include <string>

#include "TubeFixture.h"
#include "TubeSections.h"
#include "Unit.h"

class TubeModel : public TGlobalsFixture
{
};

TEST_F(TubeModel, ANewJointIsTheDefaultKJoint)
{
    TTubeEC3 J;
    EXPECT_EQ(J.JointType, jtK);
    EXPECT_EQ(J.LeadParameter, lpEccentricity);
    EXPECT_EQ(J.SupportPosition, 8);
    EXPECT_EQ(J.Category, 0);
    EXPECT_EQ(J.NodeNumber, -1);
    // e0 0, x = 75/tan 45° − 90/(2 sin 45°) = 75 − 63.6396 = 11.3604 on each side.
    EXPECT_DOUBLE_EQ(J.Eccentricity, 0);
    EXPECT_NEAR(J.Gap1, 11.3604, 5e-5);
    EXPECT_NEAR(J.Gap2, 11.3604, 5e-5);
    EXPECT_NEAR(J.Gap, 22.7208, 5e-5);
    EXPECT_EQ(J.Angles, (std::array<double, 3>{45, 45, 90}));
    EXPECT_DOUBLE_EQ(J.GammaM0, 1.0);
    EXPECT_DOUBLE_EQ(J.GammaM1, 1.0);
    EXPECT_DOUBLE_EQ(J.GammaM2, 1.25);
    EXPECT_DOUBLE_EQ(J.GammaM3, 1.25);
    EXPECT_DOUBLE_EQ(J.GammaM3ser, 1.1);
    EXPECT_DOUBLE_EQ(J.GammaM5, 1.0);
    EXPECT_DOUBLE_EQ(J.StiffenerWeld, 4.0);
    EXPECT_EQ(J.StiffenerThickness, (std::array<double, 3>{10, 10, 10}));

    EXPECT_EQ(J.Chord->Name, "R150x100x4");
    EXPECT_EQ(J.Chord->Series, 48);
    EXPECT_EQ(J.Chord->Family, sfRectangularTube);
    EXPECT_DOUBLE_EQ(J.Chord->Height, 150);
    EXPECT_DOUBLE_EQ(J.Chord->FlangeWidth, 100);
    EXPECT_DOUBLE_EQ(J.Chord->WebThickness, 4);
    EXPECT_DOUBLE_EQ(J.Chord->ToeRadius, 8);
    for (const auto& B : J.Braces) {
        EXPECT_EQ(B->Name, "R90x50x5");
        EXPECT_DOUBLE_EQ(B->FlangeThickness, 5);
        EXPECT_DOUBLE_EQ(B->RootRadius, 5);
        EXPECT_DOUBLE_EQ(B->ToeRadius, 10);
    }
    EXPECT_DOUBLE_EQ(J.HorizontalPlate->Length, 350);
    EXPECT_DOUBLE_EQ(J.HorizontalPlate->Height, 90);
    EXPECT_DOUBLE_EQ(J.VerticalPlate->Height, 110);
    EXPECT_DOUBLE_EQ(J.CrossPlate->Length, 90);
    EXPECT_DOUBLE_EQ(J.CrossPlate->Height, 70);
    EXPECT_DOUBLE_EQ(J.CrossPlate->Thickness, 10);

    // One record, of the code class (the sanitizer run of this test shows that nothing leaks).
    ASSERT_NE(J.Results, nullptr);
    EXPECT_NE(dynamic_cast<TResultsTubeEC3*>(J.Results.get()), nullptr);
    ASSERT_NE(dynamic_cast<TTubeLoads*>(J.Loads.get()), nullptr);
    EXPECT_EQ(J.Materials().size(), 7u);
    EXPECT_NE(dynamic_cast<TTubeEC3*>(J.Create().get()), nullptr);
}

TEST_F(TubeModel, BraceSlotsOfEveryJointType)
{
    // {type, count, slots in index order}
    struct TCase
    {
        uint8_t Type;
        std::vector<std::pair<int, int>> SlotsAndNumbers;
    };
    const TCase Cases[] = {
        {jtK, {{0, 2}, {1, 1}}},
        {jtN, {{0, 2}, {2, 3}}},
        {jtX, {{0, 2}, {1, 1}}},
        {jtY, {{0, 2}}},
        {jtT, {{2, 3}}},
        {jtKWithPost, {{0, 2}, {1, 1}, {2, 3}}},
        {jtSingle, {}},
        {7, {}},
        {255, {}},
    };
    for (const TCase& C : Cases) {
        std::vector<std::pair<int, int>> Seen;
        ForEachBrace(C.Type, [&](uint8_t Slot, uint8_t Number) { Seen.emplace_back(Slot, Number); });
        EXPECT_EQ(Seen, C.SlotsAndNumbers) << int(C.Type);
        EXPECT_EQ(BraceCount(C.Type), C.SlotsAndNumbers.size()) << int(C.Type);
    }
}

TEST_F(TubeModel, RectangularMembersCountOnlyInTheSlotsOfTheType)
{
    TTubeEC3 J;
    SetRHS(*J.Chord, 150, 150, 6);
    for (auto& B : J.Braces)
        SetRHS(*B, 80, 80, 5);
    for (uint8_t Type : {jtK, jtN, jtX, jtY, jtT})
    {
        J.JointType = Type;
        EXPECT_FALSE(J.HasRectangularMember()) << int(Type);
    }

    SetRHS(*J.Braces[0], 90, 50, 5); // brace 2: used by K, N, X and Y, not by T
    J.JointType = jtT;
    EXPECT_FALSE(J.HasRectangularMember());
    for (uint8_t Type : {jtK, jtN, jtX, jtY})
    {
        J.JointType = Type;
        EXPECT_TRUE(J.HasRectangularMember()) << int(Type);
    }
    SetRHS(*J.Braces[0], 80, 80, 5);
    SetRHS(*J.Chord, 150, 100, 6);
    J.JointType = jtT;
    EXPECT_TRUE(J.HasRectangularMember());

    EXPECT_FALSE(J.IsCircularBrace(1));
    SetCHS(*J.Braces[1], 88.9, 4);
    EXPECT_TRUE(J.IsCircularBrace(1));
}

TEST_F(TubeModel, OverlapRatioByTheOverlappingBrace)
{
    Units = std::make_unique<TUnit>();
    TTubeEC3 J;
    J.Gap = -20;
    J.Brace1Overlaps = true;
    TTubeVariable V;
    // 100 · 20 / (90 / sin 45°) = 2000 / 127.2792 = 15.7135.
    EXPECT_NEAR(J.OverlapRatio(&V), 15.7135, 5e-5);
    EXPECT_NEAR(V.Value, 15.7135, 5e-5);
    const std::string Brace1H = "@l{ov} = 100.00*[-g/(h{1}/sin(@q{1}))] = 100.00*[20.00";
    EXPECT_EQ(V.Text.rfind(Brace1H, 0), 0u) << V.Text;
    EXPECT_NE(V.Text.find("45.00"), std::string::npos) << V.Text;
    EXPECT_EQ(V.Text.substr(V.Text.size() - 8), " = 15.71") << V.Text;

    // Both flagged: brace 2's test comes second and wins; the same numbers, its own text.
    J.Brace2Overlaps = true;
    J.OverlapRatio(&V);
    EXPECT_EQ(V.Text.rfind("@l{ov} = 100.00*[-g/(h{2}/sin(@q{2}))]", 0), 0u) << V.Text;

    // A round overlapping brace: the d text. Brace 1, d 88.9 at 45°: 2000/125.7236 = 15.9079.
    J.Brace2Overlaps = false;
    SetCHS(*J.Braces[1], 88.9, 4);
    EXPECT_NEAR(J.OverlapRatio(&V), 15.9079, 5e-5);
    EXPECT_EQ(V.Text.rfind("@l{ov} = 100.00*[-g/(d{1}/sin(@q{1}))]", 0), 0u) << V.Text;

    // N: always brace 2 on the post, with −g2.
    J.JointType = jtN;
    J.Brace1Overlaps = false;
    J.Gap2 = -30; // 100 · 30 / 127.2792 = 23.5702
    EXPECT_NEAR(J.OverlapRatio(&V), 23.5702, 5e-5);
    EXPECT_EQ(V.Text.rfind("@l{ov} = 100.00*[-g{2}/(h{2}/sin(@q{2}))] = 100.00*[30.00", 0), 0u) << V.Text;

    // No flag, and X, Y, T: none applies and the variable is left alone.
    J.JointType = jtK;
    TTubeVariable Untouched;
    EXPECT_EQ(J.OverlapRatio(&Untouched), -1.0);
    EXPECT_TRUE(Untouched.Text.empty());
    for (uint8_t Type : {jtX, jtY, jtT})
    {
        J.JointType = Type;
        J.Brace1Overlaps = J.Brace2Overlaps = true;
        EXPECT_EQ(J.OverlapRatio(), -1.0) << int(Type);
    }
}

TEST_F(TubeModel, ClearEmptiesEveryVariableOfTheRecord)
{
    TResultsTubeEC3 R;
    R.AddRatio(0.5);
    R.SumZ.Value = 3;
    R.PunchingNDone = 2;
    R.BraceNEd = {1, 2, 3};
    R.M02Ed = 7;
    int Count = 0;
    R.ForEachVariable([&](TTubeVariable& V) {
        V.Value = ++Count;
        V.Text = "x";
        V.Computed = true;
        V.SetReference("7.2");
        V.Condition.IsSet = true;
        V.Condition.Relation = 3;
        V.Condition.Left.Value = 1;
        V.Condition.Right.Text = "d{0}";
    });
    EXPECT_EQ(Count, 9 + 31 * 3);
    R.InteractionN[1] = "PunchingN";

    R.Clear();
    EXPECT_TRUE(R.Ratios.empty());
    EXPECT_EQ(R.SumZ.Value, 0);
    EXPECT_EQ(R.PunchingNDone, 0);
    EXPECT_EQ(R.BraceNEd, (std::array<double, 3>{}));
    EXPECT_EQ(R.M02Ed, 0);
    EXPECT_TRUE(R.InteractionN[1].empty());
    R.ForEachVariable([](TTubeVariable& V) {
        EXPECT_FALSE(V.Computed);
        EXPECT_EQ(V.Value, 0);
        EXPECT_TRUE(V.Text.empty());
        EXPECT_TRUE(V.Reference().empty());
        EXPECT_FALSE(V.Condition.IsSet);
        EXPECT_EQ(V.Condition.Relation, 0);
        EXPECT_EQ(V.Condition.Left.Value, 0);
        EXPECT_TRUE(V.Condition.Right.Text.empty());
    });
    EXPECT_THROW(R.Beta[0].SetReference(std::string(256, '7')), std::invalid_argument);
}

TEST_F(TubeModel, ModuliOfTheTubeSections)
{
    TProfileEC3 P;
    // Round tube d 100, t 5: (100³ − 90³)/6 = 45166.67 mm³, from the wall tf whatever tw says.
    SetCHS(P, 100, 5);
    EXPECT_NEAR(PlasticModulus(P), 45166.67, 0.005);
    P.SetWebThickness(7);
    EXPECT_NEAR(PlasticModulus(P), 45166.67, 0.005);
    EXPECT_NEAR(PlasticModulusInPlane(P, 1), 45166.67, 0.005); // a round tube has no turn

    // 150 × 100 × 4: (100·150² − 92·142²)/4 = 98728 mm³.
    SetRHS(P, 150, 100, 4);
    EXPECT_NEAR(PlasticModulus(P), 98728, 1e-9);
    // Elastic, square corners: Iy = (100·150³ − 92·142³)/12 = 6173125.33 mm⁴, / 75 = 82308.3;
    // turned, Iz = (150·100³ − 142·92³)/12 = 3285525.33 mm⁴, / 50 = 65710.5.
    EXPECT_NEAR(ElasticModulusInPlane(P, 0), 82308.3, 0.05);
    EXPECT_NEAR(ElasticModulusInPlane(P, 1), 65710.5, 0.05);

    // 90 × 50 × 5: (50·90² − 40·80²)/4 = 37250; turned (90·50² − 80·40²)/4 = 24250 mm³.
    SetRHS(P, 90, 50, 5);
    EXPECT_NEAR(PlasticModulus(P), 37250, 1e-9);
    EXPECT_NEAR(PlasticModulusInPlane(P, 0), 37250, 1e-9);
    EXPECT_NEAR(PlasticModulusInPlane(P, 1), 24250, 1e-9);
    P.SetWebThickness(3); // the rectangular formula reads tf only
    EXPECT_NEAR(PlasticModulus(P), 37250, 1e-9);

    // A square tube is the same either way.
    SetRHS(P, 80, 80, 5);
    EXPECT_DOUBLE_EQ(PlasticModulusInPlane(P, 1), PlasticModulusInPlane(P, 0));
    EXPECT_DOUBLE_EQ(ElasticModulusInPlane(P, 1), ElasticModulusInPlane(P, 0));

    // The welded box reads tf for its faces, as the rolled tube (pinned): 37250 with tw 3.
    SetRHS(P, 90, 50, 5);
    P.SetSeries(49);
    P.SetWebThickness(3);
    EXPECT_NEAR(PlasticModulus(P), 37250, 1e-9);
    EXPECT_DOUBLE_EQ(P.WallThickness(), 3);

    // Sections without a formula have none.
    P.SetSeries(2);
    EXPECT_EQ(PlasticModulus(P), 0);
    EXPECT_EQ(PlasticModulusInPlane(P, 1), 0);
}

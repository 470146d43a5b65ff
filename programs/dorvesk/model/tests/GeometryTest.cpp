// The derived plate height, the symmetric copy and the detailing rules of the beam-to-beam
// joint. The default PN-90 joint: two IPE 270 (h 270, tw 6.6, tf 10.2), Ep1 70, Ep2 20, end
// plate 360 x 135 x 20, bolts d 10 of class 4.6 (R_m 400), a1 40, three rows of two spaced
// 80 and 180, w1 70; throats aw 5, af 7.
#include <cmath>
#include <functional>
#include <utility>

#include "Beam2BeamFixture.h"
#include "Bolt.h"

namespace {

class Beam2BeamGeometry : public TBeam2BeamFixture
{
};

using TRaised = std::vector<std::pair<int, int>>;

// (category, message number) of every message, in order.
TRaised Numbered(TBeam2Beam& J)
{
    J.CheckGeometry();
    TRaised List;
    for (const auto& E : J.Messages->List) {
        // The message number is not kept; the ids of the group give it back.
        for (uint16_t No = 1; No <= MessageCount(E->Category); ++No)
            if (MessageIds(E->Category, No) == TMessageIds{E->TextId, E->PictureId}) {
                List.emplace_back(E->Category, No);
                break;
            }
    }
    return List;
}

TEST_F(Beam2BeamGeometry, PlateHeightFollowsTheLeftBeam)
{
    struct TCase
    {
        const char* Name;
        double Angle;
        uint8_t LeftUpper, RightUpper, LeftLower;
        double Height;
    };
    // h/cos a + Ep1 + Ep2 = 270 + 90 at 0; 540 + 90 at 60 degrees; plus the left elements only.
    const TCase Cases[] = {
        {"level", 0, feNone, feNone, feNone, 360},
        {"60 degrees", 60, feNone, feNone, feNone, 630},
        {"left upper bracket 150", 60, feBracket, feNone, feNone, 780},
        {"right upper bracket", 60, feNone, feBracket, feNone, 630},
        {"left lower stiffener 50", 60, feNone, feNone, feStiffener, 680},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBeam2BeamPN90 J;
        J.SetAngle(0, Case.Angle);
        J.UpperFlangeElements = {Case.LeftUpper, Case.RightUpper};
        J.LowerFlangeElements[0] = Case.LeftLower;
        J.LowerStiffeners[0]->SetPlateHeight(50);
        J.UpdatePlateHeight();
        EXPECT_NEAR(J.EndPlate->Height, Case.Height, 1e-9);
    }
}

TEST_F(Beam2BeamGeometry, SymmetricCopiesTheWholeLeftSide)
{
    TBeam2BeamPN90 J;
    J.Welds[0]->aw = 6;
    J.SetSymmetric(true); // already on: nothing is copied
    EXPECT_EQ(J.Welds[1]->aw, 5);

    J.SetSymmetric(false);
    // The left upper bracket cut from an HEA 200 (h 190, b 200, tw 6.5, tf 10, r 18) of S 355.
    TBracket& B = *J.UpperBrackets[0];
    B.SetBracketType(0);
    TProfile& S = *B.Section;
    S.SetSeries(10);
    S.SetHeight(190);
    S.SetFlangeWidth(200);
    S.SetWebThickness(6.5);
    S.SetFlangeThickness(10);
    S.SetRootRadius(18);
    S.Name = "HEA200";
    S.Material->SetGrade(4);
    B.SetPlateHeight(120);
    B.SetTf(12);
    J.LowerBrackets[0]->SetBf(140);
    J.LowerBrackets[0]->SetCut(25);
    J.Welds[0]->awbwl = 4;
    J.SetAngle(0, 8);
    J.Beams[0]->SetHeight(300);
    J.Beams[0]->FlangeThickness2 = 12;
    J.UpperStiffeners[0]->SetPlateThickness(14);
    J.UpperFlangeElements[0] = feBracket;
    J.LowerFlangeElements[0] = feStiffener;
    EXPECT_EQ(J.UpperBrackets[1]->Section->Name, "IPE270");

    J.SetSymmetric(true);
    const TProfile& R = *J.UpperBrackets[1]->Section;
    EXPECT_EQ(R.Name, "HEA200");
    EXPECT_EQ(R.Series, 10);
    EXPECT_EQ(R.Height, 190);
    EXPECT_EQ(R.FlangeWidth, 200);
    EXPECT_EQ(R.WebThickness, 6.5);
    EXPECT_EQ(R.RootRadius, 18);
    EXPECT_EQ(R.Material->Grade, 4);
    EXPECT_EQ(R.Material->GradeName, "S 355");
    EXPECT_EQ(J.UpperBrackets[1]->Height, 120);
    EXPECT_EQ(J.UpperBrackets[1]->tf, 12);
    EXPECT_EQ(J.LowerBrackets[1]->bf, 140);
    EXPECT_EQ(J.LowerBrackets[1]->c, 25);
    EXPECT_EQ(J.Welds[1]->awbwl, 4);
    EXPECT_EQ(J.Welds[1]->aw, 6);
    EXPECT_EQ(J.Angles[1], 8);
    EXPECT_EQ(J.Beams[1]->Height, 300);
    EXPECT_EQ(J.Beams[1]->FlangeThickness2, 12);
    EXPECT_EQ(J.UpperStiffeners[1]->Thickness, 14);
    EXPECT_EQ(J.UpperStiffeners[1]->Material->Thickness, 14);
    EXPECT_EQ(J.UpperFlangeElements[1], feBracket);
    EXPECT_EQ(J.LowerFlangeElements[1], feStiffener);
    // The copy is a copy: the parts stay the right side's own.
    EXPECT_NE(J.UpperBrackets[1]->Section.get(), J.UpperBrackets[0]->Section.get());
}

void M20(TBeam2Beam& J, double Rm)
{
    J.Bolts->Bolt->SetDiameter(20);
    CodeClass<TBoltPN90>(J.Bolts->Bolt).Rm = Rm;
}

// Each row changes the default PN-90 joint; the list is every (category, number) in order,
// worked out by hand. Left beam first, then the right one; per beam the rows against the
// flanges, the bolts to the web and stiffeners, then the welds.
TEST_F(Beam2BeamGeometry, DetailingRules)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeam2Beam&)> Change;
        TRaised Expected;
    };
    const TRaised Welds = {{21, 5}, {21, 6}}; // aw 5 > min(0.7 * 6.6, 16) = 4.62 on both beams
    const std::vector<TCase> Cases = {
        {"default", [](TBeam2Beam&) {}, Welds},
        // 9 < 7 * sqrt 2 = 9.899; the rows move 61 up and stay clear of the flanges.
        {"Ep1 9", [](TBeam2Beam& J) { J.Ep1 = 9; }, {{18, 21}, {21, 5}, {21, 6}}},
        {"Ep1 9 over a left stiffener",
         [](TBeam2Beam& J) {
             J.Ep1 = 9;
             J.UpperFlangeElements[0] = feStiffener;
         },
         Welds},
        {"Ep2 9", [](TBeam2Beam& J) { J.Ep2 = 9; }, {{18, 22}, {21, 5}, {21, 6}}},
        // t_min = 20 * 0.8^(1/3) = 18.566 > 15; the third row y = 40 is y - T = 29.8 < 1.5 d
        // = 30 from the lower flange on both beams; on the 15 mm plate aw_max is still 4.62.
        {"M20 R_m 800 on a 15 mm plate",
         [](TBeam2Beam& J) {
             M20(J, 800);
             J.EndPlate->SetPlateThickness(15);
         },
         {{22, 1}, {22, 12}, {21, 5}, {22, 13}, {21, 6}}},
        {"M20 R_m 800 on a 20 mm plate", [](TBeam2Beam& J) { M20(J, 800); },
         {{22, 12}, {21, 5}, {22, 13}, {21, 6}}},
        // 8.8 takes R_m 830 at d 20: t_min = 18.796 > 18.7.
        {"M20 8.8 on an 18.7 mm plate",
         [](TBeam2Beam& J) {
             J.Bolts->Bolt->SetDiameter(20);
             J.Bolts->Bolt->SetBoltClass(BoltClass88PN90);
             J.EndPlate->SetPlateThickness(18.7);
         },
         {{22, 1}, {22, 12}, {21, 5}, {22, 13}, {21, 6}}},
        // Four rows: 60, 40, 30 against 2.5 d = 50 give one message for 40; the second row
        // y = 240 lies 19.8 below the upper flange.
        {"spacings 60, 40, 30 with d 20",
         [](TBeam2Beam& J) {
             M20(J, 400);
             J.Bolts->SetRowCount(4);
             J.Bolts->RowSpacings.SetItem(0, 60);
             J.Bolts->RowSpacings.SetItem(1, 40);
             J.Bolts->RowSpacings.SetItem(2, 30);
         },
         {{22, 4}, {22, 10}, {21, 5}, {22, 11}, {21, 6}}},
        // (100 - 6.6) / 2 = 46.7 >= 30 to the web; the side edge (135 - 100) / 2 = 17.5 < 30.
        {"w1 100 with d 20",
         [](TBeam2Beam& J) {
             M20(J, 400);
             J.Bolts->W1 = 100;
         },
         {{22, 5}, {22, 12}, {21, 5}, {22, 13}, {21, 6}}},
        // A row of four: the side edge is (135 - 70) / 2 - w2 = 2.5 < 15.
        {"a row of four", [](TBeam2Beam& J) { J.Bolts->BoltsInRow.SetItem(0, 4); }, {{22, 5}, {21, 5}, {21, 6}}},
        {"w2 20 in a row of four",
         [](TBeam2Beam& J) {
             J.Bolts->BoltsInRow.SetItem(0, 4);
             J.Bolts->W2 = 20;
         },
         {{22, 5}, {22, 7}, {21, 5}, {21, 6}}},
        // 3 < min(0.2 * 20, 10) = 4 on the left beam; the right keeps its 5 > 4.62.
        {"aw 3 on the left", [](TBeam2Beam& J) { J.Welds[0]->aw = 3; }, {{21, 3}, {21, 6}}},
        {"aw 17 on the left", [](TBeam2Beam& J) { J.Welds[0]->aw = 17; }, Welds},
        // Rows 50 and 2 and 2 apart: y = 250, 248, 246 all lie within 15 below the upper
        // flange (259.8 - y): one message per beam; the spacing 2 < 25 once.
        {"three rows under the upper flange",
         [](TBeam2Beam& J) {
             J.Bolts->SetRowCount(4);
             J.Bolts->RowSpacings.SetItem(0, 50);
             J.Bolts->RowSpacings.SetItem(1, 2);
             J.Bolts->RowSpacings.SetItem(2, 2);
         },
         {{22, 4}, {22, 10}, {21, 5}, {22, 11}, {21, 6}}},
        // A left upper bracket 10 high moves the rows of both beams 10 up: the second row comes
        // within 29.8 of the upper flange, the third leaves the lower one (39.8).
        {"d 20 under a left bracket 10 high",
         [](TBeam2Beam& J) {
             M20(J, 400);
             J.UpperFlangeElements[0] = feBracket;
             J.UpperBrackets[0]->SetPlateHeight(10);
         },
         {{22, 10}, {21, 5}, {22, 11}, {21, 6}}},
        {"d 20 under a right bracket 10 high",
         [](TBeam2Beam& J) {
             M20(J, 400);
             J.UpperFlangeElements[1] = feBracket;
             J.UpperBrackets[1]->SetPlateHeight(10);
         },
         {{22, 12}, {21, 5}, {22, 13}, {21, 6}}},
        // One row on a plate 50 high: a11 = 50 - 40 = 10, no spacing; the row at y = 300 is 30
        // above the beam.
        {"a single row on a 50 mm plate",
         [](TBeam2Beam& J) {
             J.Bolts->SetRowCount(1);
             J.EndPlate->SetPlateHeight(50);
         },
         {{22, 3}, {21, 5}, {21, 6}}},
        // A right upper stiffener 60 thick: the bolts are (70 - 60) / 2 = 5 from it, and its
        // weld 5 is below min(0.2 * 60, 10) = 10.
        {"a thick right upper stiffener",
         [](TBeam2Beam& J) {
             J.UpperFlangeElements[1] = feStiffener;
             J.UpperStiffeners[1]->SetPlateThickness(60);
         },
         {{21, 5}, {22, 19}, {21, 6}, {21, 12}}},
        {"welded, with broken bolt rules",
         [](TBeam2Beam& J) {
             J.JointKind = jkWelded;
             J.Ep1 = 9;
             M20(J, 800);
             J.EndPlate->SetPlateThickness(15);
         },
         Welds},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBeam2BeamPN90 J;
        Case.Change(J);
        EXPECT_EQ(Numbered(J), Case.Expected);
    }
}

TEST_F(Beam2BeamGeometry, EnChecksOnlyTheProjections)
{
    TBeam2BeamEC3 J;
    EXPECT_TRUE(Numbered(J).empty());
    J.Ep1 = 9;
    J.Welds[1]->aw = 17;
    J.Bolts->Bolt->SetDiameter(20);
    EXPECT_EQ(Numbered(J), (TRaised{{18, 21}}));
}

// The texts show the formula with the numbers; the upper throat limit is min(0.7 t_min, 16).
TEST_F(Beam2BeamGeometry, MessageTexts)
{
    TBeam2BeamPN90 J;
    J.Welds[0]->aw = 17;
    J.Welds[1]->aw = 2.5;
    J.Ep1 = 9;
    M20(J, 800);
    J.EndPlate->SetPlateThickness(15);
    J.CheckGeometry();
    auto Text = [&](int Category, uint16_t No) {
        for (const auto& E : J.Messages->List)
            if (E->Category == Category && MessageIds(E->Category, No) == TMessageIds{E->TextId, E->PictureId})
                return std::make_pair(E->GetScreenText(), E->GetReportText());
        return std::make_pair(std::string("missing"), std::string("missing"));
    };
    EXPECT_EQ(Text(18, 21).first, "e{p1}=9.00[mm]  <  a{f}*@Ö2 = 7.00[mm]*@Ö2=9.90[mm]");
    EXPECT_EQ(Text(22, 1).first, "t{p}=15.00[mm]  <  t{min} = d * {^3}@Ö[R{m}/1000] = 20.00[mm] * "
                                 "{^3}@Ö[800.00[MPa]/1000]=18.57[mm]");
    EXPECT_NE(Text(22, 1).second.find("800.00"), std::string::npos);
    // Ep1 9 puts the second row at y = 239, 20.8 below the upper flange.
    EXPECT_EQ(Text(22, 10).first, "a=20.80[mm]  <  1.5*d = 1.5*20.00[mm]=30.00[mm]");
    EXPECT_EQ(Text(21, 5).first, "a{w}=17.00[mm]  >  min(0.7*min(t{wb}; t{p}); 16.00[mm]) = "
                                 "min(0.7*min(6.60[mm]; 15.00[mm]); 16.00[mm]) = min(4.62[mm]; 16.00[mm])=4.62[mm]");
    EXPECT_EQ(Text(21, 4).first, "a{w}=2.50[mm]  <  min(0.2*max(t{wb}; t{p}); 10.00[mm]) = "
                                 "min(0.2*max(6.60[mm]; 15.00[mm]); 10.00[mm]) = min(3.00[mm]; 10.00[mm])=3.00[mm]");
}

} // namespace

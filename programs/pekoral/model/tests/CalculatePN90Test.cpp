// The PN-90 calculation of the truss-bar joint against hand-computed numbers (tolerance 1e-3
// relative), and its detailing messages.
#include "PekoralFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{

void ExpectRel(double Actual, double Expected, const char* What)
{
    EXPECT_NEAR(Actual, Expected, std::fabs(Expected) * 1e-3) << What;
}

// (category, text, picture) of the PN-90 messages.
struct TMsg
{
    uint16_t TextId, PictureId;
    bool operator==(const TMsg&) const = default;
};

std::vector<TMsg> PN90Messages(const TPekoral& C)
{
    std::vector<TMsg> List;
    for (const auto& E : C.Messages->List)
        if (E->Category == mgPekoralPN90)
            List.push_back({E->TextId, E->PictureId});
    return List;
}

const TError* Message(const TPekoral& C, uint16_t PictureId)
{
    for (const auto& E : C.Messages->List)
        if (E->PictureId == PictureId)
            return E.get();
    return nullptr;
}

TPekoralPN90& Calculated(TPekoralPN90& C)
{
    C.UpdateGeometry();
    C.Calculate();
    return C;
}

} // namespace

using PekoralPN90Calculation = TPekoralFixture;

TEST_F(PekoralPN90Calculation, DefaultJointBoltsAndRatios)
{
    TPekoralPN90 C;
    // L80x80x10 in position 0: z_h = 23.361; the bolts lie at x = 120 + (80 - 23.361 - 35),
    // y = 60 + 35 + i*60; the last one is 35 below the top edge.
    const auto Points = C.BarBoltPositions();
    ASSERT_EQ(Points.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(Points[i].X, 141.639, 1e-3);
        EXPECT_NEAR(Points[i].Y, 95 + 60 * i, 1e-9);
    }
    Calculated(C);
    const TResultsPekoralPN90& R = *C.Results;
    EXPECT_NEAR(R.BoltsBar().MinA1Element2(), 35, 1e-9);
    EXPECT_EQ(R.BoltsBar().NameId1, 112);
    EXPECT_EQ(R.BoltsBar().PictureId1, 285);
    EXPECT_EQ(R.BoltsPlate().NameId2, 113);
    // Bar bolts, block tearing, bar tension, gusset bolts, the gusset's net section.
    ASSERT_EQ(R.Ratios.size(), 5u);
    EXPECT_EQ(R.Ratios[0], R.BoltsBar().Ratio);
    EXPECT_EQ(R.Ratios[1], R.BlockTearing().Ratio);
    EXPECT_EQ(R.Ratios[2], R.ResultsBar().Ratio);
    EXPECT_EQ(R.Ratios[3], R.BoltsPlate().Ratio);
    EXPECT_EQ(R.Ratios[4], R.NetSection().MaxRatio());
    for (double Ratio : R.Ratios)
        EXPECT_TRUE(std::isfinite(Ratio) && Ratio > 0);
    EXPECT_EQ(R.Nd, 25000);
    EXPECT_NEAR(R.NdSin, 25000, 1e-9);
    // The gusset's section along the chord (l_p 250, t_p 15) loses the holes of all four
    // columns, not the one of its single row.
    const double d0 = C.PlateBolts->Bolt->HoleDiameter();
    EXPECT_NEAR(R.NetSection().A_vn, 250 * 15 - 4 * d0 * 15, 1e-9);
}

// The bolt forces follow each group's own axes: the bar's rows run along the bar, the gusset's
// up the plate.
TEST_F(PekoralPN90Calculation, BoltForcesAlongEachGroupsRows)
{
    for (double Nd : {25000.0, -25000.0})
    {
        TPekoralPN90 C;
        C.Loads->Nd = Nd;
        Calculated(C);
        const TResultsPekoralPN90& R = *C.Results;
        // Gusset, 1 x 4, a3 60, a2 = a1 = 35: P (125, 35), the axis x = 120, e = 5,
        // M = 125 000; sum x^2 = 2*(30^2 + 90^2) = 18 000. The force across the chord runs
        // along the rows: S = 25000/4 + 125000*90/18000 = 6250 + 625 (the transposed call
        // gave sqrt(6250^2 + 625^2) = 6281).
        ExpectRel(R.BoltsPlate().e_0, 5, "gusset e");
        ExpectRel(R.BoltsPlate().S, 6875, "gusset S");
        // Bar, 3 x 1, a 60: e = 21.639, M = 540 983; sum z^2 = 7200. The bar force runs along
        // the rows: S = sqrt((540983*60/7200)^2 + (25000/3)^2) = 9474.6 (transposed: 12 841.5).
        ExpectRel(R.BoltsBar().e_0, 21.639, "bar e");
        ExpectRel(std::fabs(R.BoltsBar().M_0), 540983, "bar M");
        ExpectRel(R.BoltsBar().S, 9474.6, "bar S");
    }
}

TEST_F(PekoralPN90Calculation, OneLegTensionDeductsTheHolesOfOneSection)
{
    struct TCase
    {
        const char* What;
        uint8_t Series;
        double h, b, tw, tf, r, r1;
        uint8_t JointKind;
        uint16_t Cols;
        double d;
        double A1, A2, A, NR;
    };
    // f_d 215. L80x80x10 (A 1510.73), M20 (d0 22): A1 = (80 - 22)*10 = 580,
    // A = 580 + 700*1740/2440 = 1079.2, N_Rd = 232.0 kN (one hole per row, as before, gave
    // A1 140, N_Rd 86.5 kN). Two columns: A1 = (80 - 44)*10 = 360. Welded: A1 = 800.
    // C200 (h 200, b 75, tw 8.5, tf 11.5), 2 columns of M16 (d0 18): A1 = (200 - 36)*8.5 = 1394,
    // A2 = 2*66.5*11.5 = 1529.5, A = 1394 + 1529.5*4182/5711.5 = 2513.9, N_Rd = 540.5 kN.
    const TCase Cases[] = {
        {"L80x80x10, 3 x 1 M20", 27, 80, 80, 10, 10, 10, 5, jkBolts, 1, 20, 580, 700, 1079.2, 232.0e3},
        {"L80x80x10, 3 x 2 M20", 27, 80, 80, 10, 10, 10, 5, jkBolts, 2, 20, 360, 700, NAN, NAN},
        {"L80x80x10 welded", 27, 80, 80, 10, 10, 10, 5, jkWelds, 1, 20, 800, 700, NAN, NAN},
        {"C200, 2 columns M16", 33, 200, 75, 8.5, 11.5, 11.5, 6, jkBolts, 2, 16, 1394, 1529.5, 2513.9, 540.5e3},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.What);
        TPekoralPN90 C;
        TProfile& S = *C.Diagonal->Profile;
        SetSection(S, K.Series, K.h, K.b, K.tw, K.tf, K.r, K.r1);
        S.Name = K.Series == 33 ? "C200" : "";
        C.BarBolts->SetCols(K.Cols);
        C.BarBolts->Bolt->SetDiameter(K.d);
        TResultsBarPN90 R;
        CheckOneLegTension(0, K.JointKind, R, S, *C.BarBolts, 25000);
        ExpectRel(R.A1, K.A1, "A1");
        ExpectRel(R.A2, K.A2, "A2");
        if (!std::isnan(K.A))
        {
            ExpectRel(R.A, K.A, "A");
            ExpectRel(R.NR, K.NR, "N_Rd");
            ExpectRel(R.Ratio, 25000 / K.NR, "ratio");
        }
        EXPECT_EQ(R.Holes, K.JointKind == jkBolts ? K.Cols : 0);
    }
    // Holes wider than the leg leave nothing: +infinity, not a finite or negative ratio.
    TPekoralPN90 C;
    C.BarBolts->SetCols(4);
    C.BarBolts->Bolt->SetDiameter(20);
    TResultsBarPN90 R;
    CheckOneLegTension(0, jkBolts, R, *C.Diagonal->Profile, *C.BarBolts, 25000);
    EXPECT_EQ(R.Ratio, std::numeric_limits<double>::infinity());
}

TEST_F(PekoralPN90Calculation, ChordThicknessAndHeightTerm)
{
    // A flat chord 20 thick bears twice what the frozen 10 mm gave with the same material
    // (f_d of the 20 mm band).
    {
        TPekoralPN90 C;
        C.MainElement->Kind = 1;
        C.MainElement->Plate->SetPlateThickness(20);
        Calculated(C);
        const auto& B = C.Results->BoltsPlate();
        const auto& G = dynamic_cast<const TBoltsGroupPN90&>(*C.PlateBolts);
        const double Fd = dynamic_cast<const TSteelMaterialPN90&>(*C.MainElement->Plate->Material).Fd;
        EXPECT_EQ(Fd, 205);
        ExpectRel(B.S_Rb2, 2 * G.BearingResistance(B.Alpha_b2, Fd, 10), "chord bearing");
    }

    // An L100x65x8 chord lying on its 65 leg, m 40: a{1{2}} = 65 - 40 + 35 = 60 (h gave 95).
    TPekoralPN90 Angle;
    SetSection(*Angle.MainElement->Profile, 28, 100, 65, 8, 8, 10, 5);
    Angle.MainElement->Position = 2;
    Angle.MainElement->Offset = 40;
    EXPECT_NEAR(Angle.ChordFarEnd(), 60, 1e-9);

    // An I chord with a bolted gusset: h_c - m + a1 = 190 - 100 + 35 (the old rule left 0).
    TPekoralPN90 I;
    SetSection(*I.MainElement->Profile, 10, 190, 200, 6.5, 10, 18);
    Calculated(I);
    bool Found = false;
    for (const TNamedDistance& D : I.Results->BoltsPlate().A1List2)
        if (D.Name == "a{1{2}}")
        {
            Found = true;
            EXPECT_NEAR(D.Value, 125, 1e-9);
        }
    EXPECT_TRUE(Found);
}

TEST_F(PekoralPN90Calculation, WeldedAngleAndCompressedHollowBar)
{
    // A welded L100x100x10 (series 29) takes the angle rows: A1 = 100*10 = 1000,
    // A2 = 90*10 = 900, A = 1000 + 900*3000/3900; the rolled angle without fillets gives the same.
    double Ratio[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        TPekoralPN90 C;
        C.BarJointKind = jkWelds;
        SetSection(*C.Diagonal->Profile, i == 0 ? 29 : 27, 100, 100, 10, 10);
        Calculated(C);
        Ratio[i] = C.Results->ResultsBar().Ratio;
        ExpectRel(C.Results->ResultsBar().A, 1000 + 900 * 3000 / 3900.0, "A");
    }
    EXPECT_TRUE(std::isfinite(Ratio[0]) && Ratio[0] > 0);
    EXPECT_EQ(Ratio[0], Ratio[1]);

    // RO88.9x4 under -100 kN: the same positive ratio as under +100 kN.
    double Hollow[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        TPekoralPN90 C;
        C.BarJointKind = jkWelds;
        SetSection(*C.Diagonal->Profile, 45, 88.9, 88.9, 4, 4);
        C.Loads->Nd = i == 0 ? 100000 : -100000;
        Calculated(C);
        Hollow[i] = C.Results->ResultsBar().Ratio;
    }
    EXPECT_GT(Hollow[1], 0);
    EXPECT_EQ(Hollow[0], Hollow[1]);
}

TEST_F(PekoralPN90Calculation, KeptPoints)
{
    // Full pin: e and both moments stored, the check run without a moment (S = 25000/3).
    {
        TPekoralPN90 C;
        C.BarBolts->IsFullPinned = true;
        Calculated(C);
        const auto& B = C.Results->BoltsBar();
        ExpectRel(B.e_0, 21.639, "e");
        ExpectRel(B.M_0, 25000 * 21.639, "M_d");
        ExpectRel(B.M_0_ser, 5000 * 21.639, "M_k");
        ExpectRel(B.S, 25000 / 3.0, "S");
    }
    // Category C: the gusset bolts' characteristic check takes M_d (its moment share on the
    // corner bolt 125000*90/18000 = 625), category B takes M_k (125).
    for (uint8_t Category : {1, 2})
    {
        TPekoralPN90 C;
        C.Category = Category;
        Calculated(C);
        ExpectRel(std::fabs(C.Results->BoltsPlate().S_Mz_ser), Category == 2 ? 625 : 125, "moment share");
    }
    // Series 28 takes L_c/2: L100x50x8 in position 0, e = 50 - 35 = 15.
    {
        TPekoralPN90 C;
        SetSection(*C.Diagonal->Profile, 28, 100, 50, 8, 8, 8, 4);
        Calculated(C);
        EXPECT_NEAR(C.Results->BoltsBar().e_0, 15, 1e-9);
    }
    // A double angle records no tension, even after a single-angle run of the same joint.
    {
        TPekoralPN90 C;
        Calculated(C);
        EXPECT_GT(C.Results->ResultsBar().Ratio, 0);
        SetSection(*C.Diagonal->Profile, 30, 80, 80, 10, 10, 10, 5);
        Calculated(C);
        EXPECT_EQ(C.Results->ResultsBar(), TResultsBarPN90{});
        EXPECT_EQ(C.Results->Ratios.at(2), 0);
    }
}

TEST_F(PekoralPN90Calculation, GussetWeldBranches)
{
    // A single weld line on an I chord: the line's ratio, then the second record's.
    TPekoralPN90 I;
    I.PlateJointKind = jkWelds;
    SetSection(*I.MainElement->Profile, 10, 190, 200, 6.5, 10, 18);
    Calculated(I);
    ASSERT_EQ(I.Results->Ratios.size(), 5u);
    EXPECT_EQ(I.Results->Ratios[3], I.Results->WeldsPlate1().Ratio);
    EXPECT_EQ(I.Results->WeldsPlate1().Method, TWeldCheckMethod::LineDirectional);
    EXPECT_EQ(I.Results->Ratios[4], I.Results->WeldsPlate2().Ratio);

    // A flat chord: one weld group.
    TPekoralPN90 Flat;
    Flat.PlateJointKind = jkWelds;
    Flat.MainElement->Kind = 1;
    Calculated(Flat);
    ASSERT_EQ(Flat.Results->Ratios.size(), 4u);
    EXPECT_EQ(Flat.Results->WeldsPlate1().Method, TWeldCheckMethod::Group);
    EXPECT_EQ(Flat.Results->Ratios[3], Flat.Results->WeldsPlate1().Ratio);
}

TEST_F(PekoralPN90Calculation, RefusedInputClearsTheResultsAndNamesTheField)
{
    struct TCase
    {
        const char* Field;
        void (*Spoil)(TPekoralPN90&);
    };
    const TCase Cases[] = {
        {"Plate.Length", [](TPekoralPN90& C) { C.Plate->Length = 0; }},
        {"BarBolts.Rows", [](TPekoralPN90& C) { C.BarBolts->Rows = 0; }},
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Field);
        TPekoralPN90 C;
        Calculated(C);
        ASSERT_FALSE(C.Results->Ratios.empty());
        K.Spoil(C);
        const auto Problems = C.CalculationInputProblems();
        ASSERT_FALSE(Problems.empty());
        EXPECT_EQ(Problems.front().Field, K.Field);
        EXPECT_THROW(C.Calculate(), TCalculationInputError);
        EXPECT_TRUE(*C.Results == TResultsPekoralPN90());
    }
}

using PekoralPN90Messages = TPekoralUnitsFixture;

TEST_F(PekoralPN90Messages, DetailingMessages)
{
    // A welded channel, a = 2, t_w = t_p = 10: message 10, limit max(2.5, min(10, 2)) = 2.5.
    {
        TPekoralPN90 C;
        C.BarJointKind = jkWelds;
        SetSection(*C.Diagonal->Profile, 38, 200, 75, 10, 11.5);
        C.Plate->SetPlateThickness(10);
        C.BarWelds->Throat = 2;
        C.CheckGeometry();
        const TError* E = Message(C, 160);
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->TextId, 460);
        EXPECT_EQ(E->Value2, 2.5);
        EXPECT_EQ(E->Kind, 2);
        EXPECT_EQ(E->Name2, "max[2.5; min(10; 0.2*max(tw;tp))] = max[2.5; min(10; 0.2*max(10.00[mm];10.00[mm]))]");
        EXPECT_EQ(E->Name2Html, "max[2.5; min(10; 0.2*max(t{w};t{p}))] = max[2.5; min(10; 0.2*max(" +
                                    Units->FormatWithUnitHtml(qLength, 10) + ";" +
                                    Units->FormatWithUnitHtml(qLength, 10) + "))]");
    }
    // A fillet gusset weld a = 3.5 on a flat chord 20 thick (t_p 15): message 52, limit 4.0.
    {
        TPekoralPN90 C;
        C.PlateJointKind = jkWelds;
        C.MainElement->Kind = 1;
        C.MainElement->Plate->SetPlateThickness(20);
        C.PlateWeld->Throat = 3.5;
        C.UpdateGeometry();
        C.CheckGeometry();
        const TError* E = Message(C, 202);
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->TextId, 457);
        EXPECT_DOUBLE_EQ(E->Value2, 4.0);
        EXPECT_EQ(E->Name1, "amp");
        EXPECT_EQ(E->Name1Html, "a{mp}");
        EXPECT_EQ(E->Name2, "max[2.5; min(10; 0.2*max(tpm;tp))] = max[2.5; min(10; 0.2*max(20.00[mm];15.00[mm]))]");
        EXPECT_EQ(E->Name2Html, "max[2.5; min(10; 0.2*max(t{pm};t{p}))] = max[2.5; min(10; 0.2*max(" +
                                    Units->FormatWithUnitHtml(qLength, 20) + ";" +
                                    Units->FormatWithUnitHtml(qLength, 15) + "))]");
        // A double-angle bar raises no message 52 (kept).
        SetSection(*C.Diagonal->Profile, 30, 80, 80, 10, 10, 10, 5);
        C.CheckGeometry();
        EXPECT_EQ(Message(C, 202), nullptr);
    }
    // A butt weld thinner than the gusset: message 54.
    {
        TPekoralPN90 C;
        C.PlateJointKind = jkWelds;
        C.PlateWeld->SetWeldType(1);
        C.PlateWeld->Throat = 10;
        C.CheckGeometry();
        const TError* E = Message(C, 204);
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->Value2, 15);
        EXPECT_EQ(E->Name2, "tp = 15.00[mm]");
    }
    // Gusset bolts with every distance too small, in the order 11, 12, 15, 13, 14, 15.
    {
        TPekoralPN90 C;
        C.BarJointKind = jkWelds; // a welded angle raises nothing of its own
        TBoltsGroup& G = *C.PlateBolts;
        G.Bolt->SetDiameter(20);
        G.SetRows(2);
        G.SetCols(2);
        G.EndDistance = G.EdgeDistance = 10;
        G.RowSpacing = G.ColumnSpacing = 20;
        C.Plate->SetPlateHeight(45);
        C.Plate->SetPlateLength(45);
        C.CheckGeometry();
        EXPECT_EQ(PN90Messages(C),
                  (std::vector<TMsg>{{456, 161}, {457, 162}, {460, 165}, {458, 163}, {459, 164}, {460, 165}}));
        // One row has no row spacing to check.
        G.SetRows(1);
        C.CheckGeometry();
        EXPECT_EQ(PN90Messages(C), (std::vector<TMsg>{{456, 161}, {458, 163}, {459, 164}, {460, 165}}));
        G.SetRows(2);
        // The same bolts on the bar, welded, raise no bolt message.
        C.BarBolts->Bolt->SetDiameter(30);
        C.PlateJointKind = jkWelds;
        C.CheckGeometry();
        EXPECT_TRUE(PN90Messages(C).empty());
    }
    // A bolted angle in position 1 with its bolts crowded: the set 6 to 10, the fifth with the
    // root radius: 80 - 10 - 35 = 35 < 1.5*20 + 10 = 40.
    {
        TPekoralPN90 C;
        C.Diagonal->Position = 1;
        C.BarBolts->Bolt->SetDiameter(20);
        C.CheckGeometry();
        const TError* E = Message(C, 160);
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->Name1, "ar");
        EXPECT_EQ(E->Name2, "1.5*20.00[mm] + 10.00[mm]");
    }
}

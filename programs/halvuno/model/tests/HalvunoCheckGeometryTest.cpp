// The detailing rules of each code: the PN-90 plate thickness, bolt distances and fillet
// throats, and the EN 1993-1-8 bolt distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "JointFixture.h"

namespace {

class HalvunoCheckGeometry : public TJointFixture {};

// The rigid joint of the calculation tests with every rule met: IPE 300 (b 135 here, so that
// the plate is not narrower) on an HEB 300 whose web is 10 mm, plate 135 x 20, three rows of
// M20 at a1 40, spacings 80/180, w1 70, aw 4.5 (between 0.2·20 = 4 and 0.7·7.1 = 4.97), af 7.
template <class TJoint> void MakeJoint(TJoint& J)
{
    J.Beam->SetHeight(300);
    J.Beam->SetFlangeWidth(135);
    J.Beam->SetWebThickness(7.1);
    J.Beam->SetFlangeThickness(10.7);
    J.Column->SetHeight(300);
    J.Column->SetFlangeWidth(300);
    J.Column->SetWebThickness(10);
    J.Column->SetFlangeThickness(19);
    J.Plate->SetPlateLength(135);
    J.Plate->SetPlateThickness(20);
    J.ep1 = 70;
    J.ep2 = 20;
    J.Bolts->Bolt->SetDiameter(20);
    J.Bolts->SetRowCount(3);
    J.Bolts->A1 = 40;
    J.Bolts->W1 = 70;
    J.Bolts->RowSpacings.SetItem(0, 80);
    J.Bolts->RowSpacings.SetItem(1, 180);
    J.Welds->aw = 4.5;
    J.Welds->af = 7;
    J.UpdatePlateHeight();
}

void SetSpacings(THalvuno& J, std::vector<double> Spacings)
{
    J.Bolts->SetRowCount(static_cast<uint16_t>(Spacings.size() + 1));
    for (size_t i = 0; i < Spacings.size(); ++i)
        J.Bolts->RowSpacings.SetItem(static_cast<int32_t>(i), Spacings[i]);
    J.UpdatePlateHeight();
}

// "table/number" of every message in order.
std::vector<std::string> Messages(const THalvuno& J)
{
    std::vector<std::string> List;
    for (const auto& E : J.Messages->List)
        List.push_back(std::to_string(E->Category) + "/" +
                       std::to_string(E->TextId - (E->Category == mgHalvuno ? 1700 : 1750)));
    return List;
}

const TError& Find(const THalvuno& J, const std::string& Which)
{
    const std::vector<std::string> List = Messages(J);
    const auto At = std::find(List.begin(), List.end(), Which);
    if (At == List.end())
        throw std::logic_error(Which + " not raised");
    return *J.Messages->List[static_cast<size_t>(At - List.begin())];
}

TEST_F(HalvunoCheckGeometry, PN90Rules)
{
    using V = std::vector<std::string>;
    const struct
    {
        const char* Case;
        std::function<void(THalvunoPN90&)> Change;
        V Expected;
    } Cases[] = {
        {"every rule met", [](THalvunoPN90&) {}, {}},
        // t_min = 20·(800/1000)^(1/3) = 18.566: 20 mm is enough, 16 mm is not.
        {"Rm 800, tp 20", [](THalvunoPN90& j) { static_cast<TBoltPN90&>(*j.Bolts->Bolt).Rm = 800; }, {}},
        {"Rm 800, tp 16",
         [](THalvunoPN90& j) {
             static_cast<TBoltPN90&>(*j.Bolts->Bolt).Rm = 800;
             j.Plate->SetPlateThickness(16);
         },
         {"18/4"}},
        // Rows at x = 330, 250, 202: both spacings of 40 and 45 are below 50, one message;
        // the second row 290 lies 0.7 mm into the upper flange's zone (8).
        {"two spacings below 2.5·d", [](THalvunoPN90& j) { SetSpacings(j, {40, 45}); }, {"19/3", "19/8"}},
        // Rows at x = 280, 270 near the upper flange and 30, 20 near the lower one (ep1 20):
        // each zone reports its first row only.
        {"rows between the flanges",
         [](THalvunoPN90& j) {
             j.ep1 = 20;
             SetSpacings(j, {10, 240, 10});
         },
         {"19/3", "19/8", "19/9"}},
        // Against the column flange t_fc 19: aw 3 < min(0.2·19, 10) = 3.8 (6), af 14 >
        // min(0.7·10.7, 16) = 7.49 (12), awsu 2 < 3.8 (14), awsl 20 > 7 (20); no bolt rule.
        {"welded",
         [](THalvunoPN90& j) {
             j.TypeConnection = 1;
             j.Bolts->A1 = 0;
             j.Welds->aw = 3;
             j.Welds->af = 14;
             j.ElementFlangeUpper = j.ElementFlangeLower = 1;
             j.Welds->awsu = 2;
             j.Welds->awsl = 20;
         },
         {"18/6", "18/12", "18/14", "18/20"}},
        {"a lower stiffener only",
         [](THalvunoPN90& j) {
             j.ElementFlangeLower = 1;
             j.Welds->awsu = 1;
             j.Welds->awsl = 1;
             j.UpdatePlateHeight();
         },
         {"18/17"}},
        {"one row", [](THalvunoPN90& j) { SetSpacings(j, {}); }, {}},
        // A web of 12 mm, a plate 145 x 20 and w1 72 keep the distances; aw 16 lies above
        // min(0.7·12, 16) = 8.4 (the old max(8.4, 16) = 16 let it pass).
        {"throat above the upper limit",
         [](THalvunoPN90& j) {
             j.Beam->SetWebThickness(12);
             j.Plate->SetPlateLength(145);
             j.Bolts->W1 = 72;
             j.Welds->aw = 16;
         },
         {"18/7"}},
        {"throat below the lower limit",
         [](THalvunoPN90& j) {
             j.Beam->SetWebThickness(12);
             j.Plate->SetPlateLength(145);
             j.Bolts->W1 = 72;
             j.Welds->aw = 3;
         },
         {"18/5"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        THalvunoPN90 J;
        MakeJoint(J);
        Case.Change(J);
        J.CheckGeometry();
        EXPECT_EQ(Messages(J), Case.Expected);
    }

    THalvunoPN90 J;
    MakeJoint(J);
    static_cast<TBoltPN90&>(*J.Bolts->Bolt).Rm = 800;
    J.Plate->SetPlateThickness(16);
    J.CheckGeometry();
    const TError& Plate = Find(J, "18/4");
    EXPECT_NEAR(Plate.Value2, 18.566, 5e-4);
    EXPECT_EQ(Plate.Name1, "t{p}");
    EXPECT_EQ(Plate.Name2, "t{min} = d * {^3}@Ö[R{m}/1000] = 20.00[mm] * {^3}@Ö[800.00[MPa]/1000]");
    EXPECT_EQ(Plate.PictureId, 1904);

    MakeJoint(J);
    SetSpacings(J, {40, 45});
    J.CheckGeometry();
    const TError& Spacing = Find(J, "19/3");
    EXPECT_EQ(Spacing.Value1, 40);
    EXPECT_EQ(Spacing.Value2, 50);
    EXPECT_EQ(Spacing.Name1, "a`{i}");
    EXPECT_EQ(Spacing.Name2, "2.5*d = 2.5*20.00[mm]");
    EXPECT_EQ(Spacing.PictureId, 2003);
    EXPECT_EQ(Find(J, "19/8").Name2, "1.5*d = 1.5*20.00[mm]");

    MakeJoint(J);
    J.Beam->SetWebThickness(12);
    J.Plate->SetPlateLength(145);
    J.Bolts->W1 = 72;
    J.Welds->aw = 16;
    J.CheckGeometry();
    const TError& Throat = Find(J, "18/7");
    EXPECT_NEAR(Throat.Value2, 8.4, 1e-12);
    EXPECT_EQ(Throat.Relation, relGreater);
    EXPECT_NE(Throat.Name2.find("min(0.7*min(t{wb}; t{p}); 16.00[mm])"), std::string::npos) << Throat.Name2;
}

TEST_F(HalvunoCheckGeometry, EN1993Rules)
{
    using V = std::vector<std::string>;
    const struct
    {
        const char* Case;
        std::function<void(THalvunoEC3&)> Change;
        V Expected;
    } Cases[] = {
        {"every rule met", [](THalvunoEC3&) {}, {}},
        // d0 22: 2.2·d0 = 48.4.
        {"spacing 48", [](THalvunoEC3& j) { SetSpacings(j, {80, 48}); }, {"20/3"}},
        {"spacing 50", [](THalvunoEC3& j) { SetSpacings(j, {80, 50}); }, {}},
        // T 10: the first row at x = 295 lies on the upper flange (H − T ≤ x ≤ H).
        {"a row 5 mm below the upper outer face",
         [](THalvunoEC3& j) {
             j.Beam->SetFlangeThickness(10);
             j.ep1 = 35;
             SetSpacings(j, {80, 150});
         },
         {}},
        // Rows at x = 25.7 and 20.7: 15 and 10 mm above the lower flange's inner face, both
        // below 1.2·d0 = 26.4; one message 9 (and the 5 mm spacing's message 3).
        {"rows near the lower flange", [](THalvunoEC3& j) { SetSpacings(j, {80, 224.3, 5}); }, {"20/3", "20/9"}},
        {"welded",
         [](THalvunoEC3& j) {
             j.TypeConnection = 1;
             j.Bolts->A1 = 0;
             j.Welds->aw = 1;
         },
         {}},
        // w1 50 < 2.4·d0 = 52.8 (the old 2.2·d0 = 48.4 let it pass); the bolts then also lie
        // 21.45 mm from the beam web and 20 mm from the column web.
        {"w1 50", [](THalvunoEC3& j) { j.Bolts->W1 = 50; }, {"20/5", "20/11", "20/17"}},
        {"rows of four with w2 50",
         [](THalvunoEC3& j) {
             j.Bolts->W1 = 60;
             j.Column->SetWebThickness(7);
             j.Plate->SetPlateLength(300);
             j.Bolts->BoltsInRow.SetItem(0, 4);
             j.Bolts->W2 = 50;
         },
         {"20/6"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        THalvunoEC3 J;
        MakeJoint(J);
        Case.Change(J);
        J.CheckGeometry();
        EXPECT_EQ(Messages(J), Case.Expected);
    }

    THalvunoEC3 J;
    MakeJoint(J);
    J.Bolts->W1 = 50;
    J.CheckGeometry();
    const TError& W1 = Find(J, "20/5");
    EXPECT_NEAR(W1.Value2, 52.8, 1e-12);
    EXPECT_EQ(W1.Name2, "2.4*d{0} = 2.4*22.00[mm]");
    EXPECT_EQ(W1.PictureId, 2105);
    EXPECT_EQ(Find(J, "20/11").Name2, "1.2*d{0} = 1.2*22.00[mm]");
    EXPECT_EQ(Find(J, "20/11").Name1, "e");

    MakeJoint(J);
    SetSpacings(J, {80, 48});
    J.CheckGeometry();
    EXPECT_EQ(Find(J, "20/3").Name1, "p{i}");
    EXPECT_EQ(Find(J, "20/3").Name2, "2.2*d{0} = 2.2*22.00[mm]");

    // The factor reaches the server at once, before any calculation.
    J.SetGammaM2(1.5);
    double Value = 0;
    vcom::Check(J.Server->get_gammaM2(&Value), "gammaM2");
    EXPECT_EQ(Value, 1.5);
}

} // namespace

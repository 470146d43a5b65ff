// The code-independent detailing rules of the girder web (group 6) and the column flange
// (group 9), called directly so that the PN-90 rules do not mix in.
#include "ModelFixture.h"

#include <algorithm>
#include <functional>

namespace
{

struct TMessagesCase
{
    const char* Name;
    std::function<std::unique_ptr<TBeamToGirderColumn>()> Make;
    std::function<void(TBeamToGirderColumn&)> Set;
    std::vector<TMessageKey> Expected;
};

std::unique_ptr<TBeamToGirderColumn> PN90() { return std::make_unique<TBeamToGirderColumnPN90>(); }
std::unique_ptr<TBeamToGirderColumn> EC3() { return std::make_unique<TBeamToGirderColumnEC3>(); }

std::vector<TMessageKey> BaseMessages(TBeamToGirderColumn& C)
{
    C.UpdateGeometry();
    C.TBeamToGirderColumn::CheckGeometry();
    return MessageKeys(C);
}

class QuorlinMessagesBase : public TModelFixture
{
};

} // namespace

TEST_F(QuorlinMessagesBase, Table)
{
    const TMessagesCase Cases[] = {
        // 135 < 6.6 + 2*80.
        {"PN-90 defaults at position 3", PN90, [](TBeamToGirderColumn& C) { C.SupportPosition = 3; }, {{9, 1}}},
        // 170 >= 166.6.
        {"EN 1993-1-8 defaults at position 3", EC3, [](TBeamToGirderColumn& C) { C.SupportPosition = 3; }, {}},
        // The same test counts two angles for a single one, and the long arm lays b on the flange:
        // 6.6 + 2*50 = 106.6 <= 135.
        {"single angle, long arm on the flange",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.SingleAngle = true;
             C.AngleArm = 1;
             C.Angle->SetFlangeWidth(50);
         },
         {}},
        {"bolted fin plate with one bolt at position 3",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.ConnectionType = 0;
             C.PlateBolts->SetRows(1);
         },
         {{9, 8}}},
        {"welded fin plate with one bolt at position 3: no bolt count",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.PlateBolts->SetRows(1);
         },
         {}},
        // d_p 5 < 25.2; 270 - (5 + 250) = 15 < 25.2; 250 > 219.6; the bolt count comes first.
        {"fin plate out of place at position 3",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.ConnectionType = 0;
             C.PlateBolts->SetRows(1);
             C.PlateOffset = 5;
             C.Plate->SetPlateHeight(250);
         },
         {{9, 8}, {9, 5}, {9, 6}, {9, 7}}},
        {"the same at position 1",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 0;
             C.PlateBolts->SetRows(1);
             C.PlateOffset = 5;
             C.Plate->SetPlateHeight(250);
         },
         {{6, 7}, {6, 8}, {6, 9}, {6, 13}, {6, 11}}},
        // d_a 5 < 25.2; 270 - 235 = 35 >= 25.2; 160 > 219.6 no; one bolt on the beam legs.
        {"angles at position 3",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.Support->SetFlangeWidth(300);
             C.AngleOffset = 5;
             C.AngleLength = 230;
             C.AngleBeamBolts->SetRows(1);
         },
         {{9, 2}, {9, 4}, {9, 8}}},
        // l_a 230 > 219.6 of the support (rule 1) and of the beam (rule 6); 270 - 300 < 25.2.
        {"angles at position 1",
         PN90,
         [](TBeamToGirderColumn& C) { C.AngleLength = 230; },
         {{6, 1}, {6, 5}, {6, 6}, {6, 11}}},
        // Position 4 has no rules of its own here.
        {"angles at position 4", PN90,
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 4;
             C.AngleLength = 300;
         },
         {}},
        // Only the fin plate (0) and the web angles (1) have rules; the notch rules still run.
        {"code 10 at position 1", PN90,
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 10;
             C.PlateOffset = 0;
         },
         {{6, 11}}},
        {"code 11 at position 3", PN90,
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 11;
             C.SupportPosition = 3;
         },
         {}},
        // Notch rule 1 once the flange overhang (135 - 6.6)/2 = 64.2 exceeds s = 62; half the
        // flange less the whole web, 60.9, skipped it. c1 5 < 10.2, c2 0 < 0 + 270 - 259.8.
        {"notch, s 62 on an IPE270 girder",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.Gap = 62;
             C.Notch->TopDepth = 5;
         },
         {{6, 10}, {6, 11}}},
        {"notch, s 65 is over the overhang",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.Gap = 65;
             C.Notch->TopDepth = 5;
         },
         {}},
        // A wide girder: (300 - 6.6)/2 = 146.7 > 70 + 20, so the notch must reach past the
        // flange: l 70 < 126.7.
        {"notch too short for a wide girder",
         PN90,
         [](TBeamToGirderColumn& C) { C.Support->SetFlangeWidth(300); },
         {{6, 11}, {6, 12}}},
        // Inside the clear web depth no notch length is needed: the beam top 10.2 below the
        // girder top (= tf) puts its bottom at 280.2, above the lower flange at 300 - 10.2.
        {"beam inside the clear web depth",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.Support->SetFlangeWidth(300);
             C.Support->SetHeight(300);
             C.BeamLevel = 10.2;
         },
         {}},
        // No depth: the notch has no length and no length rule applies.
        {"no notch",
         PN90,
         [](TBeamToGirderColumn& C) {
             C.Support->SetFlangeWidth(300);
             C.Notch->TopDepth = 0;
             C.Notch->BottomDepth = 0;
             C.BeamLevel = 20;
         },
         {{6, 11}}},
    };
    for (const TMessagesCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Case.Make();
        Case.Set(*C);
        EXPECT_EQ(BaseMessages(*C), Case.Expected);
    }
}

TEST_F(QuorlinMessagesBase, BoltedFinPlateWithOneBoltAtPosition1ContainsTheBoltCount)
{
    TBeamToGirderColumnPN90 C;
    C.ConnectionType = 0;
    C.PlateBolts->SetRows(1);
    const auto Keys = BaseMessages(C);
    EXPECT_NE(std::find(Keys.begin(), Keys.end(), TMessageKey{6, 13}), Keys.end());
}

TEST_F(QuorlinMessagesBase, CheckGeometryStartsAfresh)
{
    TBeamToGirderColumnPN90 C;
    C.SupportPosition = 3;
    BaseMessages(C);
    BaseMessages(C);
    EXPECT_EQ(MessageKeys(C), (std::vector<TMessageKey>{{9, 1}}));
}

// The support-length rule shows the support's own h, tf and R and compares the values it shows.
TEST_F(QuorlinMessagesBase, NamesOfTheAngleLengthRule)
{
    TBeamToGirderColumnPN90 C;
    C.Support->SetHeight(300);
    C.Support->SetRootRadius(18);
    C.AngleLength = 250;
    BaseMessages(C);
    ASSERT_FALSE(C.Messages->List.empty());
    const TError& E = *C.Messages->List.front();
    EXPECT_EQ(MessageNumber(E), 1);
    EXPECT_EQ(E.Name1, "l{a}");
    EXPECT_EQ(E.Name2, "h-2*(t{f}+R) = " + Units->FormatWithUnit(qLength, 300) + "-2*(" +
                           Units->FormatWithUnit(qLength, 10.2) + "+" + Units->FormatWithUnit(qLength, 18) + ")");
    EXPECT_EQ(E.Name2, "h-2*(t{f}+R) = 300.00[mm]-2*(10.20[mm]+18.00[mm])");
    EXPECT_EQ(E.Name2Html.rfind("h-2*(t{f}+R) = ", 0), 0u);
    EXPECT_NE(E.Name2Html.find(Units->FormatWithUnitHtml(qLength, 300)), std::string::npos);
    EXPECT_DOUBLE_EQ(E.Value1, 250);
    EXPECT_DOUBLE_EQ(E.Value2, 300 - 2 * 10.2 - 2 * 18); // 243.6
    EXPECT_EQ(E.Kind, 3);
    EXPECT_EQ(E.Quantity, qLength);
    EXPECT_EQ(E.Relation, relGreater);
}

// The column-flange rules name d_a and the angle length apart on the screen and in the report.
TEST_F(QuorlinMessagesBase, ScreenAndReportNamesDiffer)
{
    TBeamToGirderColumnPN90 C;
    C.SupportPosition = 3;
    C.Support->SetFlangeWidth(300);
    C.AngleOffset = 5;
    C.AngleLength = 260; // 270 - 265 = 5 < 25.2 and 260 > 219.6
    BaseMessages(C);
    ASSERT_EQ(MessageKeys(C), (std::vector<TMessageKey>{{9, 2}, {9, 3}, {9, 4}}));
    const TError& Offset = *C.Messages->List[0];
    EXPECT_EQ(Offset.Name1, "da");
    EXPECT_EQ(Offset.Name1Html, "d{a}");
    EXPECT_EQ(Offset.Name2, "t{fb}+R{b} = 10.20[mm]+15.00[mm]");
    const TError& Bottom = *C.Messages->List[1];
    EXPECT_EQ(Bottom.Name1, "h{b}-d{a}-l{a} = 270.00[mm]-5.00[mm]-260.00[mm]");
    EXPECT_EQ(Bottom.Name1Html.rfind("h{b}-d{a}-la = ", 0), 0u);
    EXPECT_EQ(Bottom.Name1Html, "h{b}-d{a}-la = " + Units->FormatWithUnitHtml(qLength, 270) + "-" +
                                    Units->FormatWithUnitHtml(qLength, 5) + "-" +
                                    Units->FormatWithUnitHtml(qLength, 260));
}

// The derived geometry. The beam and the support are IPE270 (tw 6.6, tf 10.2) unless a case
// changes them; the angles L80x80x10 with a1 = a2 = 35 on both legs.
#include "ModelFixture.h"

#include <functional>

namespace
{

struct TGeometryCase
{
    const char* Name;
    std::function<void(TBeamToGirderColumn&)> Set;
    std::function<void(const TBeamToGirderColumn&)> Check;
};

void Near(double Actual, double Expected, const char* What) { EXPECT_NEAR(Actual, Expected, 1e-9) << What; }

} // namespace

TEST(QuorlinUpdateGeometry, Table)
{
    const TGeometryCase Cases[] = {
        {"angles, both legs bolted, position 1", [](TBeamToGirderColumn&) {},
         [](const TBeamToGirderColumn& C) {
             Near(C.SupportBoltsEccentricity, 48.3, "SupportBoltsEccentricity"); // 3.3 + 80 - 35
             Near(C.Eccentricity, 48.3, "Eccentricity");                         // 80 - 35 + 3.3
             Near(C.FirstRowLevel, 105, "FirstRowLevel");                        // 70 + 35
         }},
        {"angles, position 3", [](TBeamToGirderColumn& C) { C.SupportPosition = 3; },
         [](const TBeamToGirderColumn& C) { Near(C.Eccentricity, 50.1, "Eccentricity"); }}, // 45 + 5.1
        {"angles, position 4", [](TBeamToGirderColumn& C) { C.SupportPosition = 4; },
         [](const TBeamToGirderColumn& C) { Near(C.Eccentricity, 48.3, "Eccentricity"); }},
        {"AngleArm 1 on an L100x50x8, position 3",
         [](TBeamToGirderColumn& C) {
             C.SupportPosition = 3;
             C.AngleArm = 1;
             C.Angle->SetHeight(100);
             C.Angle->SetFlangeWidth(50);
             C.Angle->SetFlangeThickness(8);
             C.Angle->SetWebThickness(8);
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.Eccentricity, 70.1, "Eccentricity");                         // 100 - 35 + 5.1
             Near(C.SupportBoltsEccentricity, 18.3, "SupportBoltsEccentricity"); // 3.3 + 50 - 35
         }},
        {"two bolt columns on each leg",
         [](TBeamToGirderColumn& C) {
             C.AngleSupportBolts->SetCols(2);
             C.AngleSupportBolts->ColumnSpacing = 20;
             C.AngleBeamBolts->SetCols(2);
             C.AngleBeamBolts->ColumnSpacing = 30;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.SupportBoltsEccentricity, 38.3, "SupportBoltsEccentricity"); // 3.3 + 80 - (10 + 35)
             Near(C.Eccentricity, 33.3, "Eccentricity");                         // 80 - (15 + 35) + 3.3
         }},
        {"welded angle legs",
         [](TBeamToGirderColumn& C) {
             C.AngleSupportWelded = true;
             C.AngleBeamWelded = true;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.AngleSupportWeld->FlangeWidth, 80, "support weld b");
             Near(C.AngleSupportWeld->Length, 130, "support weld l");
             // Group centroid at x = 80 with a 5: (80^2*5 + 5*130*(2.5 + 80)) / (2*80*5 + 130*5)
             // = 85625 / 1450.
             Near(C.SupportWeldsEccentricity, 3.3 + 80 - 85625.0 / 1450, "SupportWeldsEccentricity");
             Near(C.AngleBeamWeld->FlangeWidth, 60, "beam weld b"); // 80 - 20
             Near(C.AngleBeamWeld->Length, 130, "beam weld l");
             // At x = 60: (60^2*5 + 5*130*62.5) / (2*60*5 + 650) = 58625 / 1250; + s + tw/2.
             Near(C.Eccentricity, 58625.0 / 1250 + 20 + 3.3, "Eccentricity");
             Near(C.FirstRowLevel, 70, "FirstRowLevel untouched");
         }},
        {"bolted fin plate, position 3",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 0;
             C.SupportPosition = 3;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.Eccentricity, 50.1, "Eccentricity"); // 80 - 35 + 5.1
             Near(C.FirstRowLevel, 105, "FirstRowLevel");
             Near(C.PlateSupportWeld->Length, 130, "PlateSupportWeld length");
         }},
        {"welded fin plate",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 0;
             C.PlateWelded = true;
             C.Plate->SetPlateHeight(150);
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.PlateBeamWeld->FlangeWidth, 60, "PlateBeamWeld b"); // 80 - 20
             Near(C.PlateBeamWeld->Length, 150, "PlateBeamWeld l");
             Near(C.PlateSupportWeld->Length, 150, "PlateSupportWeld l");
             Near(C.Eccentricity, 3.3, "Eccentricity");
         }},
        {"type 10",
         [](TBeamToGirderColumn& C) { C.ConnectionType = 10; },
         [](const TBeamToGirderColumn& C) {
             Near(C.UpperCoverSupportWeld->Length, 120, "upper"); // min(135, 120)
             Near(C.LowerCoverSupportWeld->Length, 120, "lower");
         }},
        {"type 11 on a narrow lower flange",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 11;
             C.Beam->FlangeWidth2 = 100;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.UpperCoverSupportWeld->Length, 120, "upper");
             Near(C.LowerCoverSupportWeld->Length, 100, "lower"); // min(100, 120)
         }},
        {"code 6, position 3",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 6;
             C.SupportPosition = 3;
             C.Eccentricity = 99;
         },
         [](const TBeamToGirderColumn& C) { Near(C.Eccentricity, 5.1, "Eccentricity"); }},
        {"bolted girder stiffener",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 2;
             C.Support->SetHeight(300);
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.Stiffener->Height, 279.6, "Stiffener height"); // 300 - 2*10.2
             Near(C.Eccentricity, 53.3, "Eccentricity");          // 20 + 30 + 3.3
             Near(C.FirstRowLevel, 55, "FirstRowLevel");          // c1 20 + a1 35
         }},
        {"welded girder stiffener without a notch",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 2;
             C.StiffenerWelded = true;
             C.Notch->CutLength = 0;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.StiffenerWeld->Length, 270, "weld l"); // a notch without length cuts nothing
             Near(C.StiffenerWeld->FlangeWidth, 60, "weld b"); // 80 - 20
         }},
        {"welded stiffener of code 3",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 3;
             C.StiffenerWelded = true;
             C.Stiffener->Snip1 = 15;
             C.Stiffener->Snip2 = 25;
         },
         [](const TBeamToGirderColumn& C) {
             Near(C.StiffenerWeld->Length, 249.6 - 40, "weld l");
             Near(C.Stiffener->Height, 249.6, "height kept");
         }},
        {"bolted stiffener of code 3 with two columns",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 3;
             C.StiffenerBolts->SetCols(2);
         },
         [](const TBeamToGirderColumn& C) { Near(C.Eccentricity, 20 + 30 + 30 + 3.3, "Eccentricity"); }},
    };
    for (const TGeometryCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TBeamToGirderColumnPN90 C;
        Case.Set(C);
        C.UpdateGeometry();
        Case.Check(C);
    }
}

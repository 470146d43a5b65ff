#include "RigidScenes.h"

#include "RigidJoint3D.h"

namespace rigidscene {

namespace d3 = ui::draw3d;

bool Tapered(const TProfile& P) { return P.IsRolled() && (P.Series == 0 || P.Series == 1); }

d3::TDrawElement* AddCutBeam(ui::glview::TOpenGLForm& Form, const TProfile& P, double Length, double Angle)
{
    if (Tapered(P))
        return d3::AddIRolledCut(Form, P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness,
                                 P.FlangeThickness2, P.RootRadius, P.ToeRadius, Length, Angle);
    if (P.IsRolled())
        return d3::AddIRolledWebCut(Form, P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness,
                                    P.FlangeThickness2, P.RootRadius, Length, Angle);
    return d3::AddIWeldedCut(Form, P.Height, P.WebThickness, P.FlangeWidth, P.FlangeThickness, P.FlangeThickness2,
                             Length, Angle);
}

d3::TDrawElement* AddBracket(ui::glview::TOpenGLForm& Form, const TBracket& B, double Angle)
{
    if (B.BracketType == 0 && B.Section->IsRolled())
        return d3::AddBracketRolledWeb(Form, B.Length, B.Height, B.bf, B.Thickness, B.tf, B.Section->RootRadius, B.c,
                                       Angle);
    return d3::AddBracketWelded(Form, B.Length, B.Height, B.bf, B.Thickness, B.tf, B.c, Angle);
}

double BracketRoot(const TBracket& B) { return B.BracketType == 0 ? B.Section->RootRadius : 0; }

std::vector<std::array<double, 2>> BoltPositions(const THalvunoBolts& G, double PlateHeight)
{
    std::vector<std::array<double, 2>> Out;
    double Z = PlateHeight / 2 - G.A1;
    for (int32_t I = 0; I < int32_t(G.Rows) && I < G.BoltsInRow.Count(); ++I) {
        if (I > 0) Z -= G.RowSpacings.GetItem(I - 1);
        Out.push_back({G.W1 / 2, Z});
        Out.push_back({-G.W1 / 2, Z});
        if (G.BoltsInRow.GetItem(I) == 4) {
            Out.push_back({G.W1 / 2 + G.W2, Z});
            Out.push_back({-(G.W1 / 2 + G.W2), Z});
        }
    }
    return Out;
}

} // namespace rigidscene

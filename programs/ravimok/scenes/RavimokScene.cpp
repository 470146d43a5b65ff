#include "RavimokScene.h"

#include <cmath>

#include "DrawElement.h"
#include "DrawParts3D.h"

using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;

namespace ravimok {

namespace {

void At(TDrawElement* E, double X, double Y, double Z, double AX = 0, double AY = 0, double AZ = 0)
{
    E->SetPosition(X, Y, Z);
    if (AX != 0 || AY != 0 || AZ != 0) E->SetRotation(AX, AY, AZ);
}

void SpliceWelds(TOpenGLForm& Form, const TRavimok& J, double hp, double t2)
{
    const double a = J.SpliceWelds->Throat, ls = J.SpliceLength;
    At(Form.AddWeld(a, ls), 0, -t2 / 2, hp / 2);
    At(Form.AddWeld(a, ls), 0, -t2 / 2, -hp / 2, 90, 0, 0);
    At(Form.AddWeld(a, hp), 0, -t2 / 2, -hp / 2, 0, -90, 0);
    if (J.OneSided) return;
    At(Form.AddWeld(a, ls), 0, t2 / 2, hp / 2, -90, 0, 0);
    At(Form.AddWeld(a, ls), 0, t2 / 2, -hp / 2, -180, 0, 0);
    At(Form.AddWeld(a, hp), 0, t2 / 2, -hp / 2, 90, 180, 90);
}

void SpliceBolts(TOpenGLForm& Form, const TRavimok& J, double hp, double tp, double t2, double Grip)
{
    const TBoltsGroup& G = *J.Bolts;
    const TBolt& B = *G.Bolt;
    const double k = B.HeadHeight;
    // Unsigned counts: a group of no rows or no columns adds no bolt.
    for (unsigned i = 0; i < G.Rows; ++i)
        for (unsigned j = 0; j < G.Cols; ++j)
            Form.AddBolt3D(B.Diameter, k, B.WidthAcrossCorners, Grip, G.EdgeDistance + j * G.ColumnSpacing,
                           -(t2 / 2 + tp + k), hp / 2 - G.EndDistance - i * G.RowSpacing)
                ->SetRotation(90, 0, 0);
}

void FrontWelds(TOpenGLForm& Form, const TRavimok& J, double hp, double tp, double t2)
{
    const TFilletWeld& W = *J.FrontWeld;
    const double a = W.Throat;
    if (W.Kind == 1) {
        // A butt weld drawn as the triangle of legs a_w, a little longer and set 0.5 off the
        // plate so that its faces do not fight with the plate's.
        const double Throat = a * std::sqrt(2.0) / 2, L = hp + 1;
        At(Form.AddWeld(Throat, L), 0, -t2 / 2 + 0.5, hp / 2 + 0.5, 0, 90, 0);
        At(Form.AddWeld(Throat, L), 0, -t2 / 2 - tp - 0.5, -hp / 2 - 0.5, -90, 90, -90);
        if (J.OneSided) return;
        At(Form.AddWeld(Throat, L), 0, t2 / 2 + tp + 0.5, hp / 2 + 0.5, 0, 90, 0);
        At(Form.AddWeld(Throat, L), 0, t2 / 2 - 0.5, -hp / 2 - 0.5, -90, 90, -90);
    } else if (W.Kind == 0) {
        At(Form.AddWeld(a, hp), 0, -t2 / 2 - tp, hp / 2, 0, 90, 0);
        if (!J.OneSided) {
            At(Form.AddWeld(a, hp), 0, t2 / 2 + tp, -hp / 2, -90, 90, -90);
            if (!J.OnlyExternalWelds) At(Form.AddWeld(a, hp), 0, t2 / 2, hp / 2, 0, 90, 0);
        }
        if (!J.OnlyExternalWelds) At(Form.AddWeld(a, hp), 0, -t2 / 2, -hp / 2, -90, 90, -90);
    }
}

} // namespace

void BuildRavimokModel(TOpenGLForm& Form, const TRavimok& J)
{
    RequireFiniteDrawnSizes(J);
    const double lp = J.Plate->Length, hp = J.Plate->Height, tp = J.Plate->Thickness;
    const double t2 = J.ElementThickness, ls = J.SpliceLength;

    // The plates keep these places in a front joint too, beside the element's middle plane.
    At(Form.AddPlate(lp, hp, tp), 0, -(t2 + tp) / 2, -hp / 2);
    if (!J.OneSided) At(Form.AddPlate(lp, hp, tp), 0, (t2 + tp) / 2, -hp / 2);
    const double Grip = J.OneSided ? tp + t2 : 2 * tp + t2;

    TDrawElement* Element = Form.AddPlate(ls + 100, hp + 200, t2);
    if (J.JointType == jtSplice) {
        At(Element, -100, 0, -(hp + 200) / 2);
        if (J.Fastening == fsWelded)
            SpliceWelds(Form, J, hp, t2);
        else if (J.Fastening == fsBolted)
            SpliceBolts(Form, J, hp, tp, t2, Grip);
    } else if (J.JointType == jtFront) {
        At(Element, -t2 / 2, -(ls + 100) / 2, -(hp + 200) / 2, 0, 0, 90);
        FrontWelds(Form, J, hp, tp, t2);
    }
}

} // namespace ravimok

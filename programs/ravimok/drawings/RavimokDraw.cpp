#include "RavimokDraw.h"

#include <algorithm>

#include "DrawColors.h"
#include "SheetParts.h"
#include "ViewForm.h"

using ui::draw2d::AddBoltEnd;
using ui::draw2d::AddHorizontalChain;
using ui::draw2d::AddSideBolt;
using ui::draw2d::AddVerticalChain;
using ui::draw2d::BoltLabel;
using ui::draw2d::ColChainFromLeft;
using ui::draw2d::HasBolts;
using ui::draw2d::MainColor;
using ui::draw2d::PlatesColor;
using ui::draw2d::RowChain;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::WeldsColor;

namespace ravimok {

namespace {

// The break marks of a rectangle's edges, 0 for a plain edge.
struct TBreaks
{
    double Lower = 0, Right = 0, Upper = 0, Left = 0;
};

// Walks from A to B along an axis-parallel edge; a mark of size M in its middle jogs M to
// the left of the walk, crosses diagonally to M on the right and steps back onto the edge.
void Edge(TPath& P, double AX, double AY, double BX, double BY, double M)
{
    if (M > 0) {
        const double CX = (AX + BX) / 2, CY = (AY + BY) / 2;
        const double UX = BX > AX ? 1 : BX < AX ? -1 : 0, UY = BY > AY ? 1 : BY < AY ? -1 : 0;
        const double NX = -UY, NY = UX; // the walk turned to the left
        P.Add(CX - M * UX, CY - M * UY);
        P.Add(CX - M * UX + M * NX, CY - M * UY + M * NY);
        P.Add(CX + M * UX - M * NX, CY + M * UY - M * NY);
        P.Add(CX + M * UX, CY + M * UY);
    }
    P.Add(BX, BY);
}

// The closed contour X1 .. X2 x Y1 .. Y2 from its lower-left corner, anticlockwise.
TPath Broken(double X1, double X2, double Y1, double Y2, const TBreaks& B)
{
    TPath P;
    P.Add(X1, Y1);
    Edge(P, X1, Y1, X2, Y1, B.Lower);
    Edge(P, X2, Y1, X2, Y2, B.Right);
    Edge(P, X2, Y2, X1, Y2, B.Upper);
    Edge(P, X1, Y2, X1, Y1, B.Left);
    return P;
}

double Throat(const TRavimok& J)
{
    return J.IsFront() ? J.FrontWeld->Throat : J.SpliceWelds->Throat;
}

bool ButtFront(const TRavimok& J) { return J.FrontWeld->Kind == 1; }

// The clamp of a bolt: the plate or plates and the element.
double Grip(const TRavimok& J)
{
    const double tp = J.Plate->Thickness, t2 = J.ElementThickness;
    return J.OneSided ? tp + t2 : 2 * tp + t2;
}

void FrontView(const TPass& Pass, const TRavimok& J, double X0, double Y0)
{
    Sheet& Form = Pass.Form;
    const double lp = J.Plate->Length, hp = J.Plate->Height, ls = J.SpliceLength, t2 = J.ElementThickness;
    const double W = ElementWidth(J), Y1 = Y0 + 50, aw = Throat(J);
    double X1;
    if (J.IsFront()) {
        const double m = EdgeBreak(J);
        Pass.Shape(Broken(X0, X0 + t2, Y0, Y0 + W, {.Lower = m, .Upper = m}), MainColor());
        X1 = X0 + t2;
    } else {
        Pass.Shape(Broken(X0, X0 + SpliceElementLength(J), Y0, Y0 + W, {.Lower = 10, .Upper = 10, .Left = 10}),
                   MainColor());
        X1 = X0 + 50;
    }
    const double X4 = X1 + lp + 100;
    Pass.Rect(X1, X1 + lp, Y1, Y1 + hp, PlatesColor());
    Pass.Rect(X4, X4 + lp, Y1, Y1 + hp, PlatesColor());
    if (!Pass.Fill) {
        Form.AddDimension(X4, Y1 + hp + 50, X4 + lp, Y1 + hp + 50);
        Form.AddDimension(X4 + lp + 25, Y1, X4 + lp + 25, Y1 + hp);
    }

    if (J.IsBoltedSplice()) {
        const TBoltsGroup* G = J.Bolts.get();
        // No group of no rows or columns reaches here from a file; one made in memory draws
        // no bolt, chain or label rather than wrap its counts.
        if (Pass.Fill || !HasBolts(G)) return;
        const double e1 = G->EndDistance, e2 = G->EdgeDistance, p1 = G->RowSpacing, p2 = G->ColumnSpacing;
        for (unsigned i = 0; i < G->Rows; ++i)
            for (unsigned j = 0; j < G->Cols; ++j) {
                const double Y = Y1 + hp - e1 - i * p1;
                AddBoltEnd(Form, *G, X1 + e2 + j * p2, Y);
                AddBoltEnd(Form, *G, X4 + e2 + j * p2, Y);
            }
        AddVerticalChain(Form, X4 - 25, RowChain(Y1 + hp, *G, Y1));
        AddHorizontalChain(Form, Y1 + hp + 25, ColChainFromLeft(X4, *G, X4 + lp));
        Form.AddLeaderWithText(1, BoltLabel(*G->Bolt), X4 + e2, Y1 + hp - e1 - (G->Rows - 1) * p1, X4 + e2, Y1 - 50);
    } else if (J.IsWeldedSplice()) {
        for (double X : {X1, X4}) {
            Pass.Rect(X - aw, X, Y1, Y1 + hp, WeldsColor());
            Pass.Rect(X, X + ls, Y1 - aw, Y1, WeldsColor());
            Pass.Rect(X, X + ls, Y1 + hp, Y1 + hp + aw, WeldsColor());
        }
        if (!Pass.Fill) Form.AddLeaderFillet(1, X4 + ls / 2, Y1 + hp + aw / 2, aw);
    } else if (J.IsFront()) {
        for (double X : {X1, X4})
            Pass.Rect(X, X + aw, Y1, Y1 + hp, WeldsColor());
        if (Pass.Fill) return;
        if (J.FrontWeld->Kind == 0)
            Form.AddLeaderFillet(0, X4 + aw / 2, Y1 + hp / 2, aw);
        else if (J.FrontWeld->Kind == 1)
            Form.AddLeaderButt(0, X4 + aw / 2, Y1 + hp / 2, aw);
    }
}

void SideView(const TPass& Pass, const TRavimok& J, double X0, double Y0)
{
    Sheet& Form = Pass.Form;
    const double hp = J.Plate->Height, tp = J.Plate->Thickness, t2 = J.ElementThickness, W = ElementWidth(J);
    if (J.IsFront()) {
        const double f = FrontFaceWidth(J);
        Pass.Shape(Broken(X0, X0 + f, Y0 - W / 2, Y0 + W / 2, {10, 10, 10, 10}), MainColor());
        for (double X : FrontPlateOffsets(J))
            Pass.Rect(X0 + X, X0 + X + tp, Y0 - hp / 2, Y0 + hp / 2, PlatesColor());
        return;
    }
    if (!Pass.Fill && J.IsBoltedSplice() && HasBolts(J.Bolts.get())) {
        const TBoltsGroup& G = *J.Bolts;
        const double X = J.OneSided ? X0 + t2 / 2 : X0 + t2 / 2 + tp;
        for (unsigned i = 0; i < G.Rows; ++i)
            AddSideBolt(Form, G, 0, X, Y0 + hp / 2 - G.EndDistance - i * G.RowSpacing, Grip(J));
    }
    const double m = EdgeBreak(J);
    Pass.Shape(Broken(X0 - t2 / 2, X0 + t2 / 2, Y0 - W / 2, Y0 + W / 2, {.Lower = m, .Upper = m}), MainColor());
    Pass.Rect(X0 - t2 / 2 - tp, X0 - t2 / 2, Y0 - hp / 2, Y0 + hp / 2, PlatesColor());
    if (!J.OneSided) Pass.Rect(X0 + t2 / 2, X0 + t2 / 2 + tp, Y0 - hp / 2, Y0 + hp / 2, PlatesColor());
}

void PlanView(const TPass& Pass, const TRavimok& J, double X0, double Y0)
{
    Sheet& Form = Pass.Form;
    const double lp = J.Plate->Length, tp = J.Plate->Thickness, t2 = J.ElementThickness, ls = J.SpliceLength;
    const double m = EdgeBreak(J);
    if (J.IsFront()) {
        const double f = FrontFaceWidth(J);
        Pass.Shape(Broken(X0, X0 + t2, Y0, Y0 + f, {.Lower = m, .Upper = m}), MainColor());
        for (double Y : FrontPlateOffsets(J))
            Pass.Rect(X0 + t2, X0 + t2 + lp, Y0 + Y, Y0 + Y + tp, PlatesColor());
        return;
    }
    if (!Pass.Fill && J.IsBoltedSplice() && HasBolts(J.Bolts.get())) {
        const TBoltsGroup& G = *J.Bolts;
        for (unsigned j = 0; j < G.Cols; ++j)
            AddSideBolt(Form, G, 2, X0 + G.EdgeDistance + j * G.ColumnSpacing, Y0, Grip(J));
    }
    Pass.Rect(X0, X0 + lp, Y0, Y0 + tp, PlatesColor());
    Pass.Shape(Broken(X0 - 50, X0 + ls, Y0 + tp, Y0 + tp + t2, {.Left = m}), MainColor());
    if (!J.OneSided) Pass.Rect(X0, X0 + lp, Y0 + tp + t2, Y0 + 2 * tp + t2, PlatesColor());
}

} // namespace

double ElementWidth(const TRavimok& J) { return J.Plate->Height + 100; }

double SpliceElementLength(const TRavimok& J) { return J.SpliceLength + 50; }

double EdgeBreak(const TRavimok& J) { return std::min(J.ElementThickness / 4, 10.0); }

double FrontFaceWidth(const TRavimok& J)
{
    const double tp = J.Plate->Thickness, aw = J.FrontWeld->Throat;
    if (ButtFront(J)) return J.OneSided ? tp + 100 : 3 * tp + 100;
    return J.OneSided ? tp + 100 + 2 * aw : 2 * tp + 100 + 4 * aw;
}

std::vector<double> FrontPlateOffsets(const TRavimok& J)
{
    const double tp = J.Plate->Thickness, Mid = FrontFaceWidth(J) / 2;
    if (J.OneSided) return {Mid - tp / 2};
    const double Gap = ButtFront(J) ? tp : 2 * J.FrontWeld->Throat;
    return {Mid - Gap / 2 - tp, Mid + Gap / 2};
}

double SideX(const TRavimok& J)
{
    const double lp = J.Plate->Length, t2 = J.ElementThickness;
    return J.IsFront() ? t2 + 2 * lp + 200 : 2 * lp + 250 + t2 / 2 + J.Plate->Thickness;
}

double SideY(const TRavimok& J) { return J.Plate->Height / 2 + 50; }

double PlanX(const TRavimok& J) { return J.IsFront() ? 0 : 50; }

double PlanY(const TRavimok& J) { return J.Plate->Height + 150; }

void DrawFrontView(Sheet& Form, const TRavimok& J, double X0, double Y0) { FrontView({Form, false}, J, X0, Y0); }
void FillFrontView(Sheet& Form, const TRavimok& J, double X0, double Y0) { FrontView({Form, true}, J, X0, Y0); }
void DrawSideView(Sheet& Form, const TRavimok& J, double X0, double Y0) { SideView({Form, false}, J, X0, Y0); }
void FillSideView(Sheet& Form, const TRavimok& J, double X0, double Y0) { SideView({Form, true}, J, X0, Y0); }
void DrawPlanView(Sheet& Form, const TRavimok& J, double X0, double Y0) { PlanView({Form, false}, J, X0, Y0); }
void FillPlanView(Sheet& Form, const TRavimok& J, double X0, double Y0) { PlanView({Form, true}, J, X0, Y0); }

void DrawConnection(Sheet& Form, const TRavimok& J)
{
    RequireFiniteDrawnSizes(J);
    if (DrawColors->IsSolid) {
        FillFrontView(Form, J, 0, 0);
        FillSideView(Form, J, SideX(J), SideY(J));
        FillPlanView(Form, J, PlanX(J), PlanY(J));
    }
    DrawFrontView(Form, J, 0, 0);
    DrawSideView(Form, J, SideX(J), SideY(J));
    DrawPlanView(Form, J, PlanX(J), PlanY(J));

    // The title keeps the sheets' placing from x = 0 though the marks reach x = -10.
    ui::draw2d::AddFrameAndTitle(Form, 15, 15, 10, J.CategoryText());
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TRavimok& J) { DrawConnection(Form.Drawing(), J); }

ui::draw2d::SheetComposer ConnectionComposer(const TRavimok& J)
{
    return [&J](Sheet& Form) { DrawConnection(Form, J); };
}

} // namespace ravimok

#include "PreviewScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvuno {

namespace {

// 1 - cos 30°: where the 30° and 60° points of a root fillet lie.
const double K = 1 - std::sqrt(3.0) / 2;

double Cos(double Angle) { return std::cos(Angle * std::numbers::pi / 180); }

} // namespace

double TEntityPolygon::GetMaxX() const
{
    double M = -1e8;
    for (const TVertex3D& V : Vertices) M = std::max(M, V.X);
    return M;
}

double TEntityPolygon::GetMaxY() const
{
    double M = -1e8;
    for (const TVertex3D& V : Vertices) M = std::max(M, V.Y);
    return M;
}

double TEntityPolygon::GetMinX() const
{
    double M = 1e8;
    for (const TVertex3D& V : Vertices) M = std::min(M, V.X);
    return M;
}

double TEntityPolygon::GetMinY() const
{
    double M = 1e8;
    for (const TVertex3D& V : Vertices) M = std::min(M, V.Y);
    return M;
}

void TEntityPolygon::Draw(TEntityRenderer& Renderer) const
{
    if (Fill)
        Renderer.FillPolygon(Vertices, FillColor);
    Renderer.LineLoop(Vertices, EdgeColor);
}

void TEntityPolygon::Translate(double dX, double dY, double dZ)
{
    for (TVertex3D& V : Vertices)
        V.Translate(dX, dY, dZ);
}

TEntityPolygon* TPreviewScene::AddPolygon()
{
    auto Polygon = std::make_unique<TEntityPolygon>();
    TEntityPolygon* Result = Polygon.get();
    Entities.push_back(std::move(Polygon));
    return Result;
}

TExtents TPreviewScene::GetExtents() const
{
    TExtents E;
    for (const auto& Entity : Entities) {
        E.MinX = std::min(E.MinX, Entity->GetMinX());
        E.MinY = std::min(E.MinY, Entity->GetMinY());
        E.MaxX = std::max(E.MaxX, Entity->GetMaxX());
        E.MaxY = std::max(E.MaxY, Entity->GetMaxY());
    }
    return E;
}

TEntityPolygon* TPreviewScene::AddRectangle(double X1, double Y1, double X2, double Y2)
{
    TEntityPolygon* P = AddPolygon();
    P->AddVertex(X1, Y1);
    P->AddVertex(X1, Y2);
    P->AddVertex(X2, Y2);
    P->AddVertex(X2, Y1);
    P->SetEdgeColor(255, 0, 0);
    P->SetFillColor(0, 255, 0);
    P->Fill = false;
    return P;
}

TEntityPolygon* TPreviewScene::AddWeldedISection(double h, double tw, double bf, double tf, double Angle)
{
    const double c = Cos(Angle);
    TEntityPolygon* P = AddPolygon();
    const double Bottom = -(h / 2) / c, LowerFace = (-h / 2 + tf) / c;
    const double UpperFace = (h / 2 - tf) / c, Top = (h / 2) / c;
    for (const auto& [X, Y] : {std::pair{-bf / 2, Bottom}, {-bf / 2, LowerFace}, {-tw / 2, LowerFace},
                               {-tw / 2, UpperFace}, {-bf / 2, UpperFace}, {-bf / 2, Top}, {bf / 2, Top},
                               {bf / 2, UpperFace}, {tw / 2, UpperFace}, {tw / 2, LowerFace}, {bf / 2, LowerFace},
                               {bf / 2, Bottom}})
        P->AddVertex(X, Y);
    return P;
}

TEntityPolygon* TPreviewScene::AddRolledISection(double h, double tw, double bf, double tf, double r, double Angle)
{
    const double c = Cos(Angle);
    const double f = -h / 2 + tf, g = h / 2 - tf;
    TEntityPolygon* P = AddPolygon();
    for (const auto& [X, Y] : {
             std::pair{bf / 2, -(h / 2) / c}, {bf / 2, f / c}, {tw / 2 + r, f / c}, {tw / 2 + r / 2, (f + K * r) / c},
             {tw / 2 + K * r, (f + r / 2) / c}, {tw / 2, (f + r) / c}, {tw / 2, (g - r) / c},
             {tw / 2 + K * r, (g - r / 2) / c}, {tw / 2 + r / 2, (g - K * r) / c}, {tw / 2 + r, g / c},
             {bf / 2, g / c}, {bf / 2, (h / 2) / c},
             {-bf / 2, (h / 2) / c}, {-bf / 2, g / c}, {-tw / 2 - r, g / c}, {-tw / 2 - r / 2, (g - K * r) / c},
             {-tw / 2 - K * r, (g - r / 2) / c}, {-tw / 2, (g - r) / c}, {-tw / 2, (f + r) / c},
             {-tw / 2 - K * r, (f + r / 2) / c}, {-tw / 2 - r / 2, (f + K * r) / c}, {-tw / 2 - r, f / c},
             {-bf / 2, f / c}, {-bf / 2, -(h / 2) / c}})
        P->AddVertex(X, Y);
    return P;
}

TEntityPolygon* TPreviewScene::AddUpperBracketSection(double H, double tw, double bf, double tf, double r,
                                                      double Angle)
{
    const double c = Cos(Angle);
    TEntityPolygon* P = AddPolygon();
    for (const auto& [X, Y] : {
             std::pair{-tw / 2, 0.0}, {-tw / 2, H - (tf + r) / c}, {-tw / 2 - K * r, H - (tf + r / 2) / c},
             {-tw / 2 - r / 2, H - (tf + K * r) / c}, {-tw / 2 - r, H - tf / c}, {-bf / 2, H - tf / c},
             {-bf / 2, H}, {bf / 2, H}, {bf / 2, H - tf / c}, {tw / 2 + r, H - tf / c},
             {tw / 2 + r / 2, H - (tf + K * r) / c}, {tw / 2 + K * r, H - (tf + r / 2) / c},
             {tw / 2, H - (tf + r) / c}, {tw / 2, 0.0}})
        P->AddVertex(X, Y);
    return P;
}

TEntityPolygon* TPreviewScene::AddLowerBracketSection(double H, double tw, double bf, double tf, double r,
                                                      double Angle)
{
    const double c = Cos(Angle);
    TEntityPolygon* P = AddPolygon();
    for (const auto& [X, Y] : {
             std::pair{bf / 2, 0.0}, {bf / 2, tf / c}, {tw / 2 + r, tf / c}, {tw / 2 + r / 2, (tf + K * r) / c},
             {tw / 2 + K * r, (tf + r / 2) / c}, {tw / 2, (tf + r) / c}, {tw / 2, H}, {-tw / 2, H},
             {-tw / 2, (tf + r) / c}, {-tw / 2 - K * r, (tf + r / 2) / c}, {-tw / 2 - r / 2, (tf + K * r) / c},
             {-tw / 2 - r, tf / c}, {-bf / 2, tf / c}, {-bf / 2, 0.0}})
        P->AddVertex(X, Y);
    return P;
}

TViewWindow TPreviewScene::FitView(int Width, int Height) const
{
    const double W = Width > 0 ? Width : 1;
    const double H = Height > 0 ? Height : 1;
    TExtents E = GetExtents();
    if (E.MinX > E.MaxX || E.MinY > E.MaxY)
        E = {-1, -1, 1, 1};
    // A zero extent is opened about its coordinate, enough that the widening about the
    // origin below still holds it.
    auto Open = [](double& Min, double& Max) {
        if (Max - Min > 0)
            return;
        const double Half = std::max(1.0, std::abs(Min) / 10);
        Min -= Half;
        Max += Half;
    };
    Open(E.MinX, E.MaxX);
    Open(E.MinY, E.MaxY);
    const double dx = std::abs(E.MaxX - E.MinX), dy = std::abs(E.MaxY - E.MinY);
    const double x0 = 1.1 * E.MinX, x1 = 1.1 * E.MaxX, y0 = 1.1 * E.MinY, y1 = 1.1 * E.MaxY;
    TViewWindow V;
    if (dx / W >= dy / H) {
        const double s = (H / dy) * (dx / W);
        V.Left = x0;
        V.Right = x1;
        V.Bottom = y0 * s;
        V.Top = y1 * s;
    } else {
        const double s = (W / dx) * (dy / H);
        V.Left = x0 * s;
        V.Right = x1 * s;
        V.Bottom = y0;
        V.Top = y1;
    }
    return V;
}

void TPreviewScene::Render(TEntityRenderer& Renderer) const
{
    for (const auto& Entity : Entities)
        Entity->Draw(Renderer);
}

} // namespace halvuno

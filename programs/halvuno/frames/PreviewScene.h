// The bolt-layout preview's drawing, free of any window: flat coloured polygons in the plane
// z = 0 (millimetres, x across the end plate, y up), in drawing order, and the orthographic
// window that shows all of them with one millimetre as many pixels across as up. The control
// (OpenGLControl.h) draws the list through OpenGL or a painter; the tests read it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace halvuno {

struct TVertex3D
{
    double X = 0;
    double Y = 0;
    double Z = 0;

    void Translate(double dX, double dY, double dZ)
    {
        X += dX;
        Y += dY;
        Z += dZ;
    }
};

struct TRgb
{
    uint8_t R = 255;
    uint8_t G = 255;
    uint8_t B = 255;
    bool operator==(const TRgb&) const = default;
};

// What an entity draws with: a filled polygon and a closed outline of width 1.
class TEntityRenderer
{
public:
    virtual ~TEntityRenderer() = default;
    virtual void FillPolygon(const std::vector<TVertex3D>& Vertices, TRgb Colour) = 0;
    virtual void LineLoop(const std::vector<TVertex3D>& Vertices, TRgb Colour) = 0;
};

class TEntity
{
public:
    virtual ~TEntity() = default;
    TRgb EdgeColor;
    TRgb FillColor;
    bool Fill = false;

    void SetEdgeColor(uint8_t R, uint8_t G, uint8_t B) { EdgeColor = {R, G, B}; }
    void SetFillColor(uint8_t R, uint8_t G, uint8_t B) { FillColor = {R, G, B}; }

    virtual double GetMaxX() const = 0;
    virtual double GetMaxY() const = 0;
    virtual double GetMinX() const = 0;
    virtual double GetMinY() const = 0;
    virtual void Draw(TEntityRenderer& Renderer) const = 0;
    virtual void Translate(double dX, double dY, double dZ) = 0;
};

// A closed polygon, from the last vertex back to the first.
class TEntityPolygon : public TEntity
{
public:
    std::vector<TVertex3D> Vertices;

    void AddVertex(double X, double Y, double Z = 0) { Vertices.push_back({X, Y, Z}); }
    const TVertex3D& Vertex(size_t Index) const { return Vertices.at(Index); }

    // From -1e8 (largest) and 1e8 (smallest): an empty polygon reports those.
    double GetMaxX() const override;
    double GetMaxY() const override;
    double GetMinX() const override;
    double GetMinY() const override;
    // The fill first when it is on, then the outline in the edge colour.
    void Draw(TEntityRenderer& Renderer) const override;
    void Translate(double dX, double dY, double dZ) override;
};

// The orthographic window of a view.
struct TViewWindow
{
    double Left = -1;
    double Right = 1;
    double Bottom = -1;
    double Top = 1;
    double Near = -1;
    double Far = 1;
};

struct TExtents
{
    double MinX = 1e8;
    double MinY = 1e8;
    double MaxX = -1e8;
    double MaxY = -1e8;
};

class TPreviewScene
{
public:
    void ClearEntities() { Entities.clear(); }
    TEntityPolygon* AddPolygon();
    TEntity* EntityAt(size_t Index) const { return Entities.at(Index).get(); }
    size_t Count() const { return Entities.size(); }
    // From 1e8 / -1e8, widened by every entity.
    TExtents GetExtents() const;

    // (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y1); red edge, green fill, the fill off.
    TEntityPolygon* AddRectangle(double X1, double Y1, double X2, double Y2);
    // The cut of a member sloped by Angle (degrees) with the plane of the plate: every vertical
    // offset along it is divided by cos(Angle). Symmetric about x = 0; root fillets as three
    // chords through their points at 30 and 60 degrees.
    TEntityPolygon* AddWeldedISection(double h, double tw, double bf, double tf, double Angle);
    TEntityPolygon* AddRolledISection(double h, double tw, double bf, double tf, double r, double Angle);
    // A T standing on y = 0 with its flange on top, up to y = H; and its mirror image, the
    // flange from y = 0 and the web up to y = H.
    TEntityPolygon* AddUpperBracketSection(double H, double tw, double bf, double tf, double r, double Angle);
    TEntityPolygon* AddLowerBracketSection(double H, double tw, double bf, double tf, double r, double Angle);

    // The window that shows every entity in a control of Width x Height pixels (0 counts as
    // 1): the extents widened by 10 % about the origin, then the narrower direction widened
    // so that both scale alike. An empty list shows the unit square; an extent of zero width
    // or height is opened by a tenth of its coordinate (at least 1 mm), so a degenerate
    // polygon is still shown and nothing is divided by zero.
    TViewWindow FitView(int Width, int Height) const;

    // Every entity in list order: later ones paint over earlier ones.
    void Render(TEntityRenderer& Renderer) const;

private:
    std::vector<std::unique_ptr<TEntity>> Entities;
};

} // namespace halvuno

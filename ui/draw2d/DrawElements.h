// The elements of a 2D drawing: world geometry in millimetres (y up), extents for fitting the
// drawing, and a Draw that maps the points through the sheet's settings onto a canvas. Pixel
// offsets of symbols, ticks and texts are fixed in pixels, not in world units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DrawSettings.h"

namespace ui::draw2d {

class TDrawElement
{
public:
    TDrawElement(TColor Color, uint8_t Style, const TDrawSettings& Settings)
        : Color(Color), Settings(&Settings), Style(Style)
    {
    }
    virtual ~TDrawElement() = default;

    virtual double GetMinX() const = 0;
    virtual double GetMaxX() const = 0;
    virtual double GetMinY() const = 0;
    virtual double GetMaxY() const = 0;
    virtual void Draw(Canvas& C) const = 0;

    TColor Color;
    const TDrawSettings* Settings; // the sheet's; not owned
    uint8_t Style;
    bool Highlighted = false; // nothing sets it yet; kept for hit-test highlighting

protected:
    TPoint Map(double X, double Y) const { return {Settings->ToScreenX(X), Settings->ToScreenY(Y)}; }
};

class TDrawLine : public TDrawElement
{
public:
    TDrawLine(TColor Color, double X1, double Y1, double X2, double Y2, const TDrawSettings& Settings, uint8_t Style);
    double GetMinX() const override;
    double GetMaxX() const override;
    double GetMinY() const override;
    double GetMaxY() const override;
    void Draw(Canvas& C) const override;
    double X1, Y1, X2, Y2;
};

class TDrawCircle : public TDrawElement
{
public:
    TDrawCircle(TColor Color, double X, double Y, double Diameter, TColor FillColor, const TDrawSettings& Settings);
    double GetMinX() const override { return X - Diameter / 2; }
    double GetMaxX() const override { return X + Diameter / 2; }
    double GetMinY() const override { return Y - Diameter / 2; }
    double GetMaxY() const override { return Y + Diameter / 2; }
    void Draw(Canvas& C) const override;
    double X, Y, Diameter;
    TColor FillColor;
};

// The points (Xs[i], Ys[i]); both arrays have the same length.
class TDrawPoints : public TDrawElement
{
public:
    TDrawPoints(std::vector<double> Xs, std::vector<double> Ys, TColor Color, const TDrawSettings& Settings,
                uint8_t Style);
    double GetMinX() const override;
    double GetMaxX() const override;
    double GetMinY() const override;
    double GetMaxY() const override;
    std::vector<double> Xs, Ys;

protected:
    std::vector<TPoint> Mapped() const;
};

// Filled and outlined in Color.
class TDrawPolygon : public TDrawPoints
{
public:
    TDrawPolygon(std::vector<double> Xs, std::vector<double> Ys, TColor Color, const TDrawSettings& Settings);
    void Draw(Canvas& C) const override;
};

class TDrawPolyline : public TDrawPoints
{
public:
    TDrawPolyline(std::vector<double> Xs, std::vector<double> Ys, TColor Color, const TDrawSettings& Settings,
                  uint8_t Style);
    void Draw(Canvas& C) const override;
};

// A text with its top-left corner at (X, Y).
class TDrawText : public TDrawElement
{
public:
    TDrawText(std::string Text, double X, double Y, TColor Color, const TDrawSettings& Settings);
    double GetMinX() const override { return X - 3; }
    double GetMaxX() const override { return X + 3; }
    double GetMinY() const override { return Y - 3; }
    double GetMaxY() const override { return Y + 3; }
    void Draw(Canvas& C) const override;
    std::string Text;
    double X, Y;
};

// A text in a filled frame whose top-left corner is (X, Y).
class TDrawRectText : public TDrawElement
{
public:
    TDrawRectText(std::string Text, double X, double Y, TColor Color, TColor FillColor, const TDrawSettings& Settings);
    double GetMinX() const override { return X; }
    double GetMaxX() const override { return X; }
    double GetMinY() const override { return Y; }
    double GetMaxY() const override { return Y; }
    void Draw(Canvas& C) const override;
    std::string Text;
    double X, Y;
    TColor FillColor;
};

// A weld leader from (X, Y) up to a knee, the weld symbol and the value on a reference line
// to the left (Side 0) or to the right (Side 1).
class TDrawLeader : public TDrawElement
{
public:
    TDrawLeader(uint8_t Side, double X, double Y, double Value, const TDrawSettings& Settings);
    double GetMinX() const override { return X; }
    double GetMaxX() const override { return X; }
    double GetMinY() const override { return Y; }
    double GetMaxY() const override { return Y; }
    void Draw(Canvas& C) const override;
    // The knee of the leader, in pixels.
    TPoint Knee() const;
    uint8_t Side;
    double X, Y;

protected:
    double Value;
    // The symbol, drawn with the text width Tw and the knee K.
    virtual void DrawSymbol(Canvas& C, TPoint K, int Tw) const = 0;
};

class TDrawLeaderFillet : public TDrawLeader
{
public:
    TDrawLeaderFillet(uint8_t Side, double X, double Y, double Throat, const TDrawSettings& Settings);
    double Throat() const { return Value; }

protected:
    void DrawSymbol(Canvas& C, TPoint K, int Tw) const override;
};

class TDrawLeaderButt : public TDrawLeader
{
public:
    TDrawLeaderButt(uint8_t Side, double X, double Y, double Value, const TDrawSettings& Settings);
    double GetValue() const { return Value; }

protected:
    void DrawSymbol(Canvas& C, TPoint K, int Tw) const override;
};

// A leader from (X0, Y0) to (X1, Y1) with a shelf carrying Text: 25 mm to the left for
// Side 0, 50 mm to the right for Side 1, lengthened on screen by the text's width.
class TDrawLeaderWithText : public TDrawElement
{
public:
    TDrawLeaderWithText(uint8_t Side, double X0, double Y0, double X1, double Y1, std::string Text,
                        const TDrawSettings& Settings);
    double GetMinX() const override;
    double GetMaxX() const override;
    double GetMinY() const override;
    double GetMaxY() const override;
    void Draw(Canvas& C) const override;
    uint8_t Side;
    std::string Text;
    double X0, Y0, X1, Y1, X2, Y2;
};

// A bolt in side view: head and nut w wide and k high, a shank of diameter d, Grip the
// clamped thickness; (X, Y) is the centre of the head's bearing face. Orientation 0: axis
// along x, head on the +x side; 1: axis along y, head up; 2: axis along y, head down.
class TDrawBolt : public TDrawElement
{
public:
    TDrawBolt(uint8_t Orientation, double X, double Y, double d, double k, double w, double Grip,
              const TDrawSettings& Settings, TColor Color, TColor FillColor);
    double GetMinX() const override;
    double GetMaxX() const override;
    double GetMinY() const override;
    double GetMaxY() const override;
    void Draw(Canvas& C) const override;

    struct TRect
    {
        double X1, Y1, X2, Y2;
    };
    // Head, shank and nut in world coordinates; none for an unknown orientation. The shank
    // runs k beyond the nut, outside the extents.
    std::vector<TRect> Parts() const;

    double d, k, w, Grip;
    uint8_t Orientation;
    TColor FillColor;
    double X, Y;
};

// A horizontal or vertical linear dimension with its length in millimetres; an oblique one
// draws nothing. Drawn in Color (the dimension colour of the colour settings).
class TDrawDimension : public TDrawElement
{
public:
    TDrawDimension(const TDrawSettings& Settings, double X1, double Y1, double X2, double Y2, TColor Color);
    double GetMinX() const override;
    double GetMaxX() const override;
    double GetMinY() const override;
    double GetMaxY() const override;
    void Draw(Canvas& C) const override;
    bool IsHorizontal() const;
    bool IsVertical() const;
    double X1, X2, Y1, Y2;
};

} // namespace ui::draw2d

// The surface the 2D elements draw on. It keeps pen, brush and font across elements the way
// the drawing elements expect of a device context: what one element leaves behind is what
// the next one finds, unless it sets it itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QFont>

class QPainter;

namespace ui::draw2d {

// $00BBGGRR, as the colour settings hold them.
using TColor = int32_t;

struct TPoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Pen styles by their stored numbers.
enum TPenStyle : uint8_t { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5 };

enum class TBrushStyle : uint8_t { Solid, Clear };

struct TPen
{
    TColor Color = 0;
    uint8_t Style = psSolid;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush
{
    TColor Color = 0xFFFFFF;
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont
{
    std::string Name = "Tahoma";
    TColor Color = 0;
    friend bool operator==(const TFont&, const TFont&) = default;
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Giving a clear brush a colour makes it solid again, as a brush of the class library
    // does; elements that fill after a leader rely on it.
    void SetBrushColor(TColor Color)
    {
        Brush.Color = Color;
        if (Brush.Style == TBrushStyle::Clear)
            Brush.Style = TBrushStyle::Solid;
    }

    void MoveTo(int X, int Y) { PenPos = {X, Y}; }
    void LineTo(int X, int Y)
    {
        Line(PenPos, {X, Y});
        PenPos = {X, Y};
    }

    // Outlined with the pen and filled with the brush; the right and bottom edges
    // (X2, Y2) lie outside. Corners in any order.
    virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
    virtual void Ellipse(int X1, int Y1, int X2, int Y2) = 0;
    // Closed, outlined and filled (alternate filling).
    virtual void Polygon(const std::vector<TPoint>& Points) = 0;
    virtual void Polyline(const std::vector<TPoint>& Points) = 0;
    // (X, Y) is the top-left corner of the text cell; a solid brush fills the cell behind
    // the text, a clear one leaves the background. Texts are UTF-8.
    virtual void TextOut(int X, int Y, const std::string& Text) = 0;
    // The text turned by Angle degrees counter-clockwise about (X, Y), the top-left corner
    // of its cell.
    virtual void TextOutRotated(int Angle, int X, int Y, const std::string& Text) = 0;
    virtual int TextWidth(const std::string& Text) = 0;
    virtual int TextHeight(const std::string& Text) = 0;

protected:
    virtual void Line(TPoint From, TPoint To) = 0;

private:
    TPoint PenPos;
};

// The drawing font by family: an 11-pixel font (8 points at 96 dpi), so a picture does not
// depend on the screen, falling back to a sans-serif face where Family is missing.
QFont DrawingFont(const std::string& Family = "Tahoma");

// A canvas over a painter: without antialiasing, cosmetic pens.
class PainterCanvas : public Canvas
{
public:
    explicit PainterCanvas(QPainter& Painter);

    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(const std::vector<TPoint>& Points) override;
    void Polyline(const std::vector<TPoint>& Points) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void TextOutRotated(int Angle, int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override;
    int TextHeight(const std::string& Text) override;

protected:
    void Line(TPoint From, TPoint To) override;

private:
    void ApplyPenAndBrush();
    const QFont& CurrentFont();

    QPainter& P;
    std::map<std::string, QFont> Fonts;
};

// A canvas that records what is drawn, with the state in force, for tests. Text metrics
// come from the test: by default 6 pixels per code point and 13 pixels high.
class RecordingCanvas : public Canvas
{
public:
    enum class TKind { Line, Rectangle, Ellipse, Polygon, Polyline, Text, RotatedText };
    struct TPrimitive
    {
        TKind Kind;
        std::vector<TPoint> Points; // end points, corners, vertices, or the text's anchor
        std::string Text;
        int Angle = 0;
        TPen Pen;
        TBrush Brush;
        TFont Font;
    };

    std::function<int(const std::string&)> WidthOf;
    std::function<int(const std::string&)> HeightOf;
    std::vector<TPrimitive> Primitives;

    RecordingCanvas();

    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(const std::vector<TPoint>& Points) override;
    void Polyline(const std::vector<TPoint>& Points) override;
    void TextOut(int X, int Y, const std::string& Text) override;
    void TextOutRotated(int Angle, int X, int Y, const std::string& Text) override;
    int TextWidth(const std::string& Text) override { return WidthOf(Text); }
    int TextHeight(const std::string& Text) override { return HeightOf(Text); }

protected:
    void Line(TPoint From, TPoint To) override;

private:
    void Record(TKind Kind, std::vector<TPoint> Points, std::string Text = {}, int Angle = 0);
};

// The number of code points of a UTF-8 text.
int CodePoints(const std::string& Text);

} // namespace ui::draw2d

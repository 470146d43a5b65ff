// The world extents of a 2D drawing and the window size it is fitted into: world points in
// millimetres (y up) map to pixels (y down) with one uniform scale.
#pragma once

namespace ui::draw2d {

class TDrawSettings
{
public:
    TDrawSettings(int Width, int Height) { Reset(Width, Height); }

    // Stores the size and empties the extents; the first element added replaces them.
    void Reset(int Width, int Height);

    void SetMinX(double Value) { MinX = Value; }
    void SetMaxX(double Value) { MaxX = Value; }
    void SetMinY(double Value) { MinY = Value; }
    void SetMaxY(double Value) { MaxY = Value; }

    // No element has grown the extents since the last Reset.
    bool IsEmpty() const { return MinX > MaxX || MinY > MaxY; }

    // The drawing fills the constraining direction exactly and is centred in the other; a
    // zero span in one direction takes the scale of the other, zero spans in both scale 1:1
    // about the centre. The results are always finite.
    int ToScreenX(double X) const;
    int ToScreenY(double Y) const;

    // Empty extents; MinX starts lower than the others, so a drawing lying wholly beyond
    // x = 1e7 keeps MinX at 1e7.
    static constexpr double EmptyMinX = 1e7;
    static constexpr double EmptyMinY = 1e8;
    static constexpr double EmptyMax = -1e8;

    double MinX = EmptyMinX;
    double MaxY = EmptyMax;
    double MaxX = EmptyMax;
    double MinY = EmptyMinY;
    int Height = 0;
    int Width = 0;
    double PixelWidth = 0;
    double PixelHeight = 0;

private:
    struct TMapping
    {
        bool WidthConstrains;
        double Scale;
    };
    TMapping Mapping() const;
};

// Round to the nearest integer, ties to even, held inside the range a painter copes with.
int RoundToPixel(double Value);

} // namespace ui::draw2d

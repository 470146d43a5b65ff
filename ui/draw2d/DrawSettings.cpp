#include "DrawSettings.h"

#include <algorithm>
#include <cmath>

namespace ui::draw2d {

namespace {
// Far outside any window, yet safe for the painter's integer arithmetic.
constexpr double PixelLimit = 1 << 28;
} // namespace

int RoundToPixel(double Value)
{
    if (std::isnan(Value))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(Value, -PixelLimit, PixelLimit)));
}

void TDrawSettings::Reset(int NewWidth, int NewHeight)
{
    Width = NewWidth;
    Height = NewHeight;
    PixelWidth = NewWidth;
    PixelHeight = NewHeight;
    MinX = EmptyMinX;
    MinY = EmptyMinY;
    MaxX = EmptyMax;
    MaxY = EmptyMax;
}

TDrawSettings::TMapping TDrawSettings::Mapping() const
{
    const double SpanX = MaxX - MinX;
    const double SpanY = MaxY - MinY;
    const bool HasX = SpanX > 0 && std::isfinite(SpanX);
    const bool HasY = SpanY > 0 && std::isfinite(SpanY);
    if (HasX && HasY) {
        const double Sx = PixelWidth / SpanX;
        const double Sy = PixelHeight / SpanY;
        if (Sx < Sy)
            return {true, Sx};
        return {false, Sy};
    }
    if (HasX)
        return {true, PixelWidth / SpanX};
    if (HasY)
        return {false, PixelHeight / SpanY};
    // A single point, or nothing at all: 1 pixel per millimetre about the centre.
    return {false, 1.0};
}

int TDrawSettings::ToScreenX(double X) const
{
    const TMapping M = Mapping();
    if (IsEmpty())
        return RoundToPixel(PixelWidth / 2);
    if (M.WidthConstrains)
        return RoundToPixel((X - MinX) * M.Scale);
    return RoundToPixel((X - (MinX + MaxX) / 2) * M.Scale + PixelWidth / 2);
}

int TDrawSettings::ToScreenY(double Y) const
{
    const TMapping M = Mapping();
    if (IsEmpty())
        return RoundToPixel(PixelHeight / 2);
    if (M.WidthConstrains)
        return RoundToPixel(PixelHeight / 2 - (Y - (MinY + MaxY) / 2) * M.Scale);
    if (MaxY - MinY > 0)
        return RoundToPixel(PixelHeight - (Y - MinY) * M.Scale);
    return RoundToPixel(PixelHeight / 2 - (Y - (MinY + MaxY) / 2) * M.Scale);
}

} // namespace ui::draw2d

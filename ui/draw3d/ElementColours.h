// The colours of an element from the view's colour set, where the adders take them.
#pragma once

#include <cstdint>

#include "DrawColors.h"
#include "DrawElement.h"

namespace ui::draw3d {

// A colour of the set ($00BBGGRR: red in the low byte) as bytes.
inline TRGB ColourBytes(int32_t Colour)
{
    return {static_cast<uint8_t>(Colour & 0xFF), static_cast<uint8_t>((Colour >> 8) & 0xFF),
            static_cast<uint8_t>((Colour >> 16) & 0xFF)};
}

inline void PaintIn(TDrawElement& Element, int32_t Fill, int32_t Border)
{
    Element.FillColor = ColourBytes(Fill);
    Element.BorderColor = ColourBytes(Border);
}

inline void PaintAsProfile(TDrawElement& Element, const TDrawColors3D& Colors)
{
    PaintIn(Element, Colors.ProfilesColor, Colors.ProfilesBorderColor);
}

inline void PaintAsPlate(TDrawElement& Element, const TDrawColors3D& Colors)
{
    PaintIn(Element, Colors.PlatesColor, Colors.PlatesBorderColor);
}

inline void PaintAsWeld(TDrawElement& Element, const TDrawColors3D& Colors)
{
    PaintIn(Element, Colors.WeldsColor, Colors.WeldsBorderColor);
}

} // namespace ui::draw3d

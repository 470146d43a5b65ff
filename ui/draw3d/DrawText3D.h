// A label in the 3D view: the outline glyphs of its text, 10 mm per em, always grey.
#pragma once

#include <string>

#include "DrawElement.h"

namespace ui::draw3d {

class TDrawText3D : public TDrawElement
{
public:
    // Text is UTF-8; Font (may be null, then no glyph draws) must outlive every Draw.
    TDrawText3D(std::string AText, GlyphSource* AFont);

    std::string Text;
    GlyphSource* Font;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    // One glyph per code point (an invalid UTF-8 byte becomes U+FFFD); ignores the switches,
    // the element colours and Alpha.
    void Draw(GLSink& Sink) const override;
};

} // namespace ui::draw3d

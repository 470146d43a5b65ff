#include "DrawText3D.h"

#include <utility>

#include "Cp1250.h"

namespace ui::draw3d {

TDrawText3D::TDrawText3D(std::string AText, GlyphSource* AFont) : Text(std::move(AText)), Font(AFont) {}

void TDrawText3D::SetPosition(double AX, double AY, double AZ) { StorePosition(AX, AY, AZ); }

void TDrawText3D::SetRotation(double AAngleX, double AAngleY, double AAngleZ)
{
    StoreRotation(AAngleX, AAngleY, AAngleZ);
}

void TDrawText3D::Draw(GLSink& Sink) const
{
    Sink.PushMatrix();
    Sink.Translate(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z));
    Sink.Color3ub(161, 161, 161);
    Sink.Rotate(AngleX, 1, 0, 0);
    Sink.Rotate(AngleY, 0, 1, 0);
    Sink.Rotate(AngleZ, 0, 0, 1);
    Sink.Scale(10, 10, 10);
    for (const char32_t CodePoint : Utf8ToCodePoints(Text))
        Sink.Glyph(Font, CodePoint);
    Sink.PopMatrix();
}

} // namespace ui::draw3d

// Forwards the stream to OpenGL 1.1 immediate mode. Use it only while a compatibility-profile
// context is current (inside the 3D window's paint).
#pragma once

#include "GLSink.h"

namespace ui::draw3d {

class ImmediateSink : public GLSink
{
public:
    void Begin(GLMode Mode) override;
    void End() override;
    void Vertex(double X, double Y, double Z) override;
    void Normal(double X, double Y, double Z) override;
    void Color3ub(uint8_t R, uint8_t G, uint8_t B) override;
    void Color4f(float R, float G, float B, float A) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(double X, double Y, double Z) override;
    void Rotate(double Angle, double X, double Y, double Z) override;
    void Scale(double X, double Y, double Z) override;
    void FrontFaceCCW() override;
    void Glyph(GlyphSource* Source, char32_t CodePoint) override;
};

} // namespace ui::draw3d

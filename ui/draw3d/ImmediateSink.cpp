#include "ImmediateSink.h"

#include <GL/gl.h>

namespace ui::draw3d {

static_assert(static_cast<GLenum>(GLMode::Lines) == GL_LINES);
static_assert(static_cast<GLenum>(GLMode::LineLoop) == GL_LINE_LOOP);
static_assert(static_cast<GLenum>(GLMode::Triangles) == GL_TRIANGLES);
static_assert(static_cast<GLenum>(GLMode::TriangleStrip) == GL_TRIANGLE_STRIP);
static_assert(static_cast<GLenum>(GLMode::TriangleFan) == GL_TRIANGLE_FAN);
static_assert(static_cast<GLenum>(GLMode::QuadStrip) == GL_QUAD_STRIP);

void ImmediateSink::Begin(GLMode Mode) { glBegin(static_cast<GLenum>(Mode)); }
void ImmediateSink::End() { glEnd(); }
void ImmediateSink::Vertex(double X, double Y, double Z) { glVertex3d(X, Y, Z); }
void ImmediateSink::Normal(double X, double Y, double Z) { glNormal3d(X, Y, Z); }
void ImmediateSink::Color3ub(uint8_t R, uint8_t G, uint8_t B) { glColor3ub(R, G, B); }
void ImmediateSink::Color4f(float R, float G, float B, float A) { glColor4f(R, G, B, A); }
void ImmediateSink::PushMatrix() { glPushMatrix(); }
void ImmediateSink::PopMatrix() { glPopMatrix(); }
void ImmediateSink::Translate(double X, double Y, double Z) { glTranslated(X, Y, Z); }
void ImmediateSink::Rotate(double Angle, double X, double Y, double Z) { glRotated(Angle, X, Y, Z); }
void ImmediateSink::Scale(double X, double Y, double Z) { glScaled(X, Y, Z); }
void ImmediateSink::FrontFaceCCW() { glFrontFace(GL_CCW); }

void ImmediateSink::Glyph(GlyphSource* Source, char32_t CodePoint)
{
    if (Source) Source->CallGlyph(CodePoint);
}

} // namespace ui::draw3d

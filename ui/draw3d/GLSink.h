// The seam between the 3D geometry and OpenGL. Every element and helper draws through a
// GLSink: ImmediateSink forwards to the fixed-function calls of OpenGL 1.1 in the current
// context, RecordingSink keeps the stream so the geometry is checked without any context.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui::draw3d {

// The primitive kinds the elements use; the values are OpenGL's own.
enum class GLMode : uint32_t {
    Lines = 0x0001,
    LineLoop = 0x0002,
    Triangles = 0x0004,
    TriangleStrip = 0x0005,
    TriangleFan = 0x0006,
    QuadStrip = 0x0008,
};

// What draws the glyph of one code point in the current matrix and advances by its width.
// The 3D window's outline-font cache implements it; a code point it lacks draws nothing.
class GlyphSource
{
public:
    virtual ~GlyphSource() = default;
    virtual void CallGlyph(char32_t CodePoint) = 0;
};

class GLSink
{
public:
    virtual ~GLSink() = default;

    virtual void Begin(GLMode Mode) = 0;
    virtual void End() = 0;
    virtual void Vertex(double X, double Y, double Z) = 0;
    virtual void Normal(double X, double Y, double Z) = 0;
    virtual void Color3ub(uint8_t R, uint8_t G, uint8_t B) = 0;
    virtual void Color4f(float R, float G, float B, float A) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(double X, double Y, double Z) = 0;
    virtual void Rotate(double Angle, double X, double Y, double Z) = 0;
    virtual void Scale(double X, double Y, double Z) = 0;
    // Front faces wind counter-clockwise.
    virtual void FrontFaceCCW() = 0;
    // Source may be null (a text not bound to a font): nothing is drawn then.
    virtual void Glyph(GlyphSource* Source, char32_t CodePoint) = 0;
};

// Keeps every call in order; Batches() replays them as OpenGL would hold its state.
class RecordingSink : public GLSink
{
public:
    enum class Op {
        Begin,
        End,
        Vertex,
        Normal,
        Color3ub,
        Color4f,
        PushMatrix,
        PopMatrix,
        Translate,
        Rotate,
        Scale,
        FrontFaceCCW,
        Glyph
    };

    struct Call {
        Op Kind;
        std::array<double, 4> Args{}; // the numbers of the call, in argument order
        GLMode Mode{};                // Begin only
        char32_t CodePoint = 0;       // Glyph only
    };

    using Vec3 = std::array<double, 3>;
    using Rgba = std::array<double, 4>; // components 0..1; a Color3ub colour has alpha 1

    // One Begin ... End with the state in force at each vertex.
    struct Batch {
        GLMode Mode{};
        std::vector<Vec3> Vertices;
        std::vector<Vec3> Normals;      // the current normal at each vertex
        std::vector<std::size_t> NormalSets; // vertex index each Normal call inside the batch preceded
        Rgba Colour{};                  // the current colour at Begin
        bool Opaque = true;             // the colour came from Color3ub
    };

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

    std::vector<Batch> Batches() const;
    std::size_t Count(Op Kind) const;
    void Clear() { Calls.clear(); }

    std::vector<Call> Calls;

private:
    void Add(Op Kind, double A = 0, double B = 0, double C = 0, double D = 0);
};

} // namespace ui::draw3d

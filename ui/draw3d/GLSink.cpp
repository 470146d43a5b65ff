#include "GLSink.h"

#include <algorithm>

namespace ui::draw3d {

void RecordingSink::Add(Op Kind, double A, double B, double C, double D)
{
    Call Entry{Kind};
    Entry.Args = {A, B, C, D};
    Calls.push_back(Entry);
}

void RecordingSink::Begin(GLMode Mode)
{
    Add(Op::Begin);
    Calls.back().Mode = Mode;
}

void RecordingSink::End() { Add(Op::End); }
void RecordingSink::Vertex(double X, double Y, double Z) { Add(Op::Vertex, X, Y, Z); }
void RecordingSink::Normal(double X, double Y, double Z) { Add(Op::Normal, X, Y, Z); }
void RecordingSink::Color3ub(uint8_t R, uint8_t G, uint8_t B) { Add(Op::Color3ub, R, G, B, 255); }
void RecordingSink::Color4f(float R, float G, float B, float A) { Add(Op::Color4f, R, G, B, A); }
void RecordingSink::PushMatrix() { Add(Op::PushMatrix); }
void RecordingSink::PopMatrix() { Add(Op::PopMatrix); }
void RecordingSink::Translate(double X, double Y, double Z) { Add(Op::Translate, X, Y, Z); }
void RecordingSink::Rotate(double Angle, double X, double Y, double Z) { Add(Op::Rotate, Angle, X, Y, Z); }
void RecordingSink::Scale(double X, double Y, double Z) { Add(Op::Scale, X, Y, Z); }
void RecordingSink::FrontFaceCCW() { Add(Op::FrontFaceCCW); }

void RecordingSink::Glyph(GlyphSource*, char32_t CodePoint)
{
    Add(Op::Glyph);
    Calls.back().CodePoint = CodePoint;
}

size_t RecordingSink::Count(Op Kind) const
{
    return static_cast<size_t>(
        std::count_if(Calls.begin(), Calls.end(), [Kind](const Call& Entry) { return Entry.Kind == Kind; }));
}

std::vector<RecordingSink::Batch> RecordingSink::Batches() const
{
    // OpenGL starts with the normal (0, 0, 1) and the colour white.
    Vec3 CurrentNormal{0, 0, 1};
    Rgba CurrentColour{1, 1, 1, 1};
    bool CurrentOpaque = true;
    std::vector<Batch> Out;
    Batch* Open = nullptr;
    for (const Call& Entry : Calls) {
        switch (Entry.Kind) {
        case Op::Begin:
            Out.push_back(Batch{Entry.Mode, {}, {}, {}, CurrentColour, CurrentOpaque});
            Open = &Out.back();
            break;
        case Op::End:
            Open = nullptr;
            break;
        case Op::Vertex:
            if (Open) {
                Open->Vertices.push_back({Entry.Args[0], Entry.Args[1], Entry.Args[2]});
                Open->Normals.push_back(CurrentNormal);
            }
            break;
        case Op::Normal:
            CurrentNormal = {Entry.Args[0], Entry.Args[1], Entry.Args[2]};
            if (Open) Open->NormalSets.push_back(Open->Vertices.size());
            break;
        case Op::Color3ub:
            CurrentColour = {Entry.Args[0] / 255, Entry.Args[1] / 255, Entry.Args[2] / 255, 1};
            CurrentOpaque = true;
            break;
        case Op::Color4f:
            CurrentColour = {Entry.Args[0], Entry.Args[1], Entry.Args[2], Entry.Args[3]};
            CurrentOpaque = false;
            break;
        default:
            break;
        }
    }
    return Out;
}

} // namespace ui::draw3d

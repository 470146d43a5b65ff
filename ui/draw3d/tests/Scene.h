// Test helpers: replays a recorded stream through the model-view matrix, as OpenGL would,
// so a test can ask where a vertex ends up in the model.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "GLSink.h"

namespace ui::draw3d::test {

using Vec3 = RecordingSink::Vec3;

struct WorldBatch {
    GLMode Mode;
    std::vector<Vec3> Vertices; // after the matrix in force at each vertex
};

inline std::vector<WorldBatch> WorldBatches(const RecordingSink& Sink)
{
    using M = std::array<double, 16>; // row-major 4x4
    auto Mul = [](const M& A, const M& B) {
        M C{};
        for (int R = 0; R < 4; ++R)
            for (int K = 0; K < 4; ++K)
                for (int Col = 0; Col < 4; ++Col)
                    C[R * 4 + Col] += A[R * 4 + K] * B[K * 4 + Col];
        return C;
    };
    const M Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<M> Stack{Identity};
    std::vector<WorldBatch> Out;
    for (const auto& Call : Sink.Calls) {
        const auto& A = Call.Args;
        switch (Call.Kind) {
        case RecordingSink::Op::PushMatrix:
            Stack.push_back(Stack.back());
            break;
        case RecordingSink::Op::PopMatrix:
            Stack.pop_back();
            break;
        case RecordingSink::Op::Translate:
            Stack.back() = Mul(Stack.back(), M{1, 0, 0, A[0], 0, 1, 0, A[1], 0, 0, 1, A[2], 0, 0, 0, 1});
            break;
        case RecordingSink::Op::Scale:
            Stack.back() = Mul(Stack.back(), M{A[0], 0, 0, 0, 0, A[1], 0, 0, 0, 0, A[2], 0, 0, 0, 0, 1});
            break;
        case RecordingSink::Op::Rotate: {
            // Only the axis rotations the elements use.
            const double T = A[0] * std::numbers::pi / 180, C = std::cos(T), S = std::sin(T);
            M R = Identity;
            if (A[1] == 1) R = {1, 0, 0, 0, 0, C, -S, 0, 0, S, C, 0, 0, 0, 0, 1};
            if (A[2] == 1) R = {C, 0, S, 0, 0, 1, 0, 0, -S, 0, C, 0, 0, 0, 0, 1};
            if (A[3] == 1) R = {C, -S, 0, 0, S, C, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            Stack.back() = Mul(Stack.back(), R);
            break;
        }
        case RecordingSink::Op::Begin:
            Out.push_back({Call.Mode, {}});
            break;
        case RecordingSink::Op::Vertex: {
            const M& T = Stack.back();
            Vec3 V{};
            for (int R = 0; R < 3; ++R)
                V[R] = T[R * 4] * A[0] + T[R * 4 + 1] * A[1] + T[R * 4 + 2] * A[2] + T[R * 4 + 3];
            Out.back().Vertices.push_back(V);
            break;
        }
        default:
            break;
        }
    }
    return Out;
}

} // namespace ui::draw3d::test

#include "OutlineFont.h"

#include <GL/gl.h>

#include <QFont>
#include <QOpenGLContext>
#include <QPainterPath>
#include <cmath>

namespace ui::glview {

std::vector<TContour> PathContours(const QPainterPath& Path, double Scale)
{
    std::vector<TContour> Out;
    for (const QPolygonF& Polygon : Path.toSubpathPolygons()) {
        TContour C;
        C.reserve(static_cast<size_t>(Polygon.size()));
        for (const QPointF& P : Polygon)
            C.push_back({P.x() / Scale, -P.y() / Scale});
        if (C.size() >= 3) Out.push_back(std::move(C));
    }
    return Out;
}

const QRawFont& TOutlineFont::RawFont()
{
    if (!Font) {
        QFont Face;
        Face.setFamilies({"Arial", "Liberation Sans"});
        Face.setStyleHint(QFont::SansSerif);
        Face.setPixelSize(PixelSize);
        Face.setWeight(QFont::Normal);
        Font = QRawFont::fromFont(Face);
    }
    return *Font;
}

const TGlyphMesh& TOutlineFont::Mesh(char32_t CodePoint)
{
    auto Found = Meshes.find(CodePoint);
    if (Found != Meshes.end()) return Found->second;

    TGlyphMesh Mesh;
    const QRawFont& Raw = RawFont();
    if (Raw.isValid() && Raw.supportsCharacter(static_cast<uint>(CodePoint))) {
        const char32_t Text[1] = {CodePoint};
        const QList<quint32> Indexes = Raw.glyphIndexesForString(QString::fromUcs4(Text, 1));
        if (Indexes.size() == 1 && Indexes[0] != 0) {
            Mesh.Present = true;
            Mesh.Contours = PathContours(Raw.pathForGlyph(Indexes[0]), PixelSize);
            Mesh.Triangles = TriangulateNested(Mesh.Contours);
            const QList<QPointF> Advances = Raw.advancesForGlyphIndexes(Indexes);
            if (!Advances.isEmpty()) Mesh.Advance = Advances[0].x() / PixelSize;
        }
    }
    return Meshes.emplace(CodePoint, std::move(Mesh)).first->second;
}

namespace {

// Outer contours and holes wind opposite ways in a glyph; the solid lies to the left of each
// contour when the glyph's total signed area is positive, so the wall normal points right.
void CompileGlyph(const TGlyphMesh& Mesh)
{
    glBegin(GL_TRIANGLES);
    glNormal3d(0, 0, 1);
    for (const TTriangle& T : Mesh.Triangles)
        for (const TVec2& P : T)
            glVertex3d(P.X, P.Y, 0);
    glNormal3d(0, 0, -1);
    for (const TTriangle& T : Mesh.Triangles)
        for (int k = 2; k >= 0; --k)
            glVertex3d(T[k].X, T[k].Y, -TOutlineFont::Depth);
    glEnd();

    double Total = 0;
    for (const TContour& C : Mesh.Contours)
        Total += SignedArea(C);
    const double Side = Total >= 0 ? 1 : -1;
    glBegin(GL_QUADS);
    for (const TContour& C : Mesh.Contours)
        for (size_t i = 0; i < C.size(); ++i) {
            const TVec2& A = C[i];
            const TVec2& B = C[(i + 1) % C.size()];
            const double DX = B.X - A.X, DY = B.Y - A.Y;
            const double L = std::hypot(DX, DY);
            if (L == 0) continue;
            glNormal3d(Side * DY / L, -Side * DX / L, 0);
            glVertex3d(A.X, A.Y, 0);
            glVertex3d(A.X, A.Y, -TOutlineFont::Depth);
            glVertex3d(B.X, B.Y, -TOutlineFont::Depth);
            glVertex3d(B.X, B.Y, 0);
        }
    glEnd();
    glTranslated(Mesh.Advance, 0, 0);
}

} // namespace

void TOutlineFont::CallGlyph(char32_t CodePoint)
{
    if (!QOpenGLContext::currentContext()) return;
    auto Found = Lists.find(CodePoint);
    if (Found == Lists.end()) {
        const TGlyphMesh& Glyph = Mesh(CodePoint);
        unsigned List = 0;
        if (Glyph.Present) {
            List = glGenLists(1);
            if (List != 0) {
                glNewList(List, GL_COMPILE);
                CompileGlyph(Glyph);
                glEndList();
            }
        }
        Found = Lists.emplace(CodePoint, List).first;
    }
    if (Found->second != 0) glCallList(Found->second);
}

void TOutlineFont::ReleaseLists()
{
    if (QOpenGLContext::currentContext())
        for (const auto& [CodePoint, List] : Lists)
            if (List != 0) glDeleteLists(List, 1);
    Lists.clear();
}

} // namespace ui::glview

// The outline font of the 3D labels: filled glyphs one unit (one em) high with a thin extrusion,
// taken from the glyph paths of a sans-serif face and triangulated by our own ear clipping.
// The geometry is built without GL; the display lists (one per code point) are compiled
// lazily in the context current at the first draw and must be released in that context.
#pragma once

#include <QRawFont>
#include <map>
#include <optional>
#include <vector>

#include "GLSink.h"
#include "Triangulate.h"

namespace ui::glview {

struct TGlyphMesh {
    bool Present = false;            // the font has the character
    std::vector<TTriangle> Triangles; // the front face at z = 0, counter-clockwise
    std::vector<TContour> Contours;   // the flattened outline, for the side walls
    double Advance = 0;               // in ems
};

class TOutlineFont : public draw3d::GlyphSource
{
public:
    // The pixel size the paths are taken at; they are divided by it.
    static constexpr int PixelSize = 72;
    static constexpr double Depth = 0.1;

    TOutlineFont() = default;
    ~TOutlineFont() override = default;
    TOutlineFont(const TOutlineFont&) = delete;
    TOutlineFont& operator=(const TOutlineFont&) = delete;

    // "Arial", else "Liberation Sans", else the sans-serif face the system resolves; loaded on
    // first use (needs a QGuiApplication).
    const QRawFont& RawFont();
    // The geometry of one code point, built once.
    const TGlyphMesh& Mesh(char32_t CodePoint);

    // Calls (compiling first) the display list of the code point in the current context:
    // the glyph, then a translation by its advance. Without a current context, or for a
    // character the font lacks, nothing happens.
    void CallGlyph(char32_t CodePoint) override;
    // Deletes every display list; call with the context that compiled them current. The next
    // draw compiles them again (a new context).
    void ReleaseLists();
    size_t ListCount() const { return Lists.size(); }

private:
    std::optional<QRawFont> Font;
    std::map<char32_t, TGlyphMesh> Meshes;
    std::map<char32_t, unsigned> Lists; // 0: nothing to draw
};

// The contours of a painter path flattened, y turned upwards and divided by Scale.
std::vector<TContour> PathContours(const class QPainterPath& Path, double Scale);

} // namespace ui::glview

// The picture generator: every picture is one small function in a file of its own under
// pictures/<folder>/<name>.cpp, drawn with QPainter into <output>/<folder>/<name>.png.
//
//   VEDO_PICTURE("VedoBmp/646", 20, 20)
//   {
//       Painter.drawEllipse(...);
//   }
//
// The name must be the file's own path below pictures/ without ".cpp": the build expects
// the picture there. The image starts white; Painter draws with antialiasing.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>

namespace painter {

using TPaint = void (*)(QPainter& Painter, QSize Size);

bool RegisterPicture(const char* Name, QSize Size, TPaint Paint);

// A question mark drawn from strokes (no font needed) in the square Box, in Colour.
void DrawQuestionMark(QPainter& Painter, const QRectF& Box, const QColor& Colour);

} // namespace painter

#define VEDO_PICTURE_JOIN2(A, B) A##B
#define VEDO_PICTURE_JOIN(A, B) VEDO_PICTURE_JOIN2(A, B)
// The build compiles several picture files in one unit: the names come from a counter that
// is unique in the unit, not from the line, which two files may share.
#define VEDO_PICTURE(Name, Width, Height) VEDO_PICTURE_NUMBERED(Name, Width, Height, __COUNTER__)
#define VEDO_PICTURE_NUMBERED(Name, Width, Height, Number)                                          \
    static void VEDO_PICTURE_JOIN(PaintPicture, Number)(QPainter & Painter, QSize Size);            \
    [[maybe_unused]] static const bool VEDO_PICTURE_JOIN(PictureRegistered, Number) =              \
        ::painter::RegisterPicture(Name, QSize(Width, Height), VEDO_PICTURE_JOIN(PaintPicture, Number)); \
    static void VEDO_PICTURE_JOIN(PaintPicture, Number)([[maybe_unused]] QPainter & Painter,       \
                                                        [[maybe_unused]] QSize Size)

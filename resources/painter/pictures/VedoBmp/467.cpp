// The section editor's drawing of the equal-leg angles.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/467", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Angle, 100, 100, 10, 10, 12});
}

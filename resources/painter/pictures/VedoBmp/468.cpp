// The section editor's drawing of the unequal-leg angles.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/468", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Angle, 150, 100, 10, 10, 12});
}

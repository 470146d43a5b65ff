// The section editor's drawing of the user's angles.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/469", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Angle, 100, 100, 10, 10, 0});
}

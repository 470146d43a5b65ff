// The section editor's drawing of the T sections cut from I sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/464", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::T, 135, 135, 6.6, 10.2, 15});
}

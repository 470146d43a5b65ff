// The section editor's drawing of the T sections cut from wide H sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/465", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::T, 100, 200, 9, 15, 18});
}

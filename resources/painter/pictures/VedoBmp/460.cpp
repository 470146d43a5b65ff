// The section editor's drawing of the rolled I sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/460", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::I, 270, 135, 6.6, 10.2, 15});
}

// The section editor's drawing of the welded I sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/462", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::I, 300, 200, 10, 20, 0});
}

// The section editor's drawing of the wide-flange H sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/461", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::I, 200, 200, 9, 15, 18});
}

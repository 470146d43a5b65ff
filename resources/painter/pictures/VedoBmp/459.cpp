// The section editor's drawing of the I sections with sloped flanges.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/459", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::I, 200, 90, 7.5, 11.3, 7.5});
}

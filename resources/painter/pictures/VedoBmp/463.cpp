// The section editor's drawing of the rolled T sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/463", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::T, 100, 100, 11, 11, 11});
}

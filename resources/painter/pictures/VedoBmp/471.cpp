// The section editor's drawing of the light channels.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/471", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Channel, 200, 76, 5.2, 9, 9});
}

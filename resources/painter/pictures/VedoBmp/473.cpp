// The section editor's drawing of the user's channels.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/473", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Channel, 200, 80, 8, 12, 0});
}

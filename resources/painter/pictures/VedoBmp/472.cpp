// The section editor's drawing of the parallel-flange channels.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/472", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Channel, 200, 80, 6, 11, 13});
}

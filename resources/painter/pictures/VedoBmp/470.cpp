// The section editor's drawing of the channels with sloped flanges.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/470", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::Channel, 200, 75, 8.5, 11.5, 11.5});
}

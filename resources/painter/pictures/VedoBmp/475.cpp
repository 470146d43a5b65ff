// The section editor's drawing of the round hollow sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/475", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::RoundTube, 100, 100, 5, 5, 0});
}

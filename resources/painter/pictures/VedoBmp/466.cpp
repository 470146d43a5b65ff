// The section editor's drawing of the welded T sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/466", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::T, 150, 150, 10, 15, 0});
}

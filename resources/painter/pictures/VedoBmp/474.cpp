// The section editor's drawing of the rectangular hollow sections.
#include "EditorSketch.h"

VEDO_PICTURE("VedoBmp/474", 101, 101)
{
    sketch::DrawEditorPicture(Painter, Size, {sketch::TKind::RectangularTube, 200, 100, 8, 8, 8});
}

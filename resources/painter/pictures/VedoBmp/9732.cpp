// Zintora's application icon while the plate is bolted to the column web.
#include "ColumnJointIcon.h"

VEDO_PICTURE("VedoBmp/9732", 32, 32)
{
    columnjointicon::Draw(Painter, Size, columnjointicon::TFace::Web);
}

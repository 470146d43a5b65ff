// Zintora's application icon while the plate is bolted to the column flange.
#include "ColumnJointIcon.h"

VEDO_PICTURE("VedoBmp/9731", 32, 32)
{
    columnjointicon::Draw(Painter, Size, columnjointicon::TFace::Flange);
}

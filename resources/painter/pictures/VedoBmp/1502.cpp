// Dorvesk's About picture: two beams meeting end to end at their bolted end plates.
#include "BeamBeamLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1502", 200, 150)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    beamloads::DrawJoint(Painter, Size, false);
}

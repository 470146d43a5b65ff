// Whether this machine can show an OpenGL view at all, for the 3D window and for any preview
// that wants to draw in 3D: the surface format every view asks for, and a trial context.
#pragma once

#include <QSurfaceFormat>

namespace ui::glview {

// OpenGL (not ES), the compatibility profile (the views draw in immediate mode) and a 24-bit
// depth buffer.
QSurfaceFormat ViewFormat();

// A GL widget on a platform that cannot make a context at all takes the whole window down
// when it is drawn: this makes one context of ViewFormat, once per process, and says whether it
// came up. The offscreen platform is refused without a try. Needs a QGuiApplication.
bool CanMakeContext();

} // namespace ui::glview

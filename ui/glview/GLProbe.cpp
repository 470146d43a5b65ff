#include "GLProbe.h"

#include <QGuiApplication>
#include <QOpenGLContext>

namespace ui::glview {

QSurfaceFormat ViewFormat()
{
    QSurfaceFormat Format;
    Format.setRenderableType(QSurfaceFormat::OpenGL);
    Format.setProfile(QSurfaceFormat::CompatibilityProfile);
    Format.setDepthBufferSize(24);
    return Format;
}

bool CanMakeContext()
{
    if (QGuiApplication::platformName() == "offscreen") return false;
    // The display does not change under a running program: one trial context serves every
    // window (it costs milliseconds).
    static const bool Made = [] {
        QOpenGLContext Probe;
        Probe.setFormat(ViewFormat());
        return Probe.create() && Probe.isValid();
    }();
    return Made;
}

} // namespace ui::glview

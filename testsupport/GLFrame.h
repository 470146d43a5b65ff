// One real frame of a 3D window, for the render smoke tests of the scenes: shown, exposed and
// read back from its framebuffer under a display (the xcb platform inside xvfb-run).
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <string>

#include "OpenGLForm.h"

namespace scenetest {

// The frame as RGB32; a null image with the reason to skip when no GL is to be had (no
// display, a window never exposed, no context, an unreadable framebuffer).
inline QImage GrabFrame(ui::glview::TOpenGLForm& Form, std::string& Skip)
{
    if (QGuiApplication::platformName() == "offscreen") {
        Skip = "no display: the offscreen platform has no OpenGL window";
        return {};
    }
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
        Skip = "the window was never exposed";
        return {};
    }
    QCoreApplication::processEvents();
    if (!Form.GLArea || !Form.GLArea->ContextValid()) {
        Skip = "no OpenGL context could be made";
        return {};
    }
    const QImage Image = Form.GLArea->grabFramebuffer();
    if (Image.isNull()) {
        Skip = "the framebuffer could not be read";
        return {};
    }
    return Image.convertToFormat(QImage::Format_RGB32);
}

} // namespace scenetest

// TOpenGLControl: the small preview that draws a TPreviewScene in the window FitView gives.
// On a platform that can make an OpenGL context it draws through a compatibility-profile GL
// widget (filled polygons and line loops in list order, no depth test, no lighting); on the
// offscreen platform, or when no context comes up, it paints the same polygons through the
// same projection with QPainter.
#pragma once

#include <QColor>
#include <QWidget>

#include "PreviewScene.h"

class QOpenGLWidget;

namespace halvuno {

class TPreviewGLWidget;

class TOpenGLControl : public QWidget
{
    Q_OBJECT
public:
    explicit TOpenGLControl(QWidget* Parent = nullptr);
    ~TOpenGLControl() override;

    // The entity list; its owner rebuilds it, then calls FitView and Repaint.
    TPreviewScene Scene;
    // The background.
    QColor Color = Qt::white;

    // The window for the control's present size, kept for drawing.
    void FitView();
    const TViewWindow& View() const { return FView; }
    // Another GL window took the current context: this one's is made current again (nothing
    // for the painter).
    void MakeCurrent();
    void Repaint();

    // The GL widget drawing the preview; null on the painter path.
    QOpenGLWidget* GLWidget() const;
    // What the painter path shows (also the GL path's fallback), as an image of the size.
    QImage PaintedImage() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TPreviewGLWidget;
    void PaintScene(QPainter& Painter, QSize Size) const;
    void FallBackToPainter();

    TViewWindow FView;
    TPreviewGLWidget* GL = nullptr;
};

} // namespace halvuno

#include "OpenGLControl.h"

#include <GL/gl.h>

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPolygonF>
#include <QResizeEvent>

#include "GLProbe.h"
#include "Services.h"

namespace halvuno {

namespace {

// The painter's way of drawing: window millimetres to pixels.
class TPainterRenderer : public TEntityRenderer
{
public:
    TPainterRenderer(QPainter& APainter, const TViewWindow& AView, QSize ASize)
        : Painter(APainter), View(AView), Size(ASize)
    {
    }
    void FillPolygon(const std::vector<TVertex3D>& Vertices, TRgb C) override
    {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(C.R, C.G, C.B));
        Painter.drawPolygon(Map(Vertices));
    }
    void LineLoop(const std::vector<TVertex3D>& Vertices, TRgb C) override
    {
        Painter.setPen(QPen(QColor(C.R, C.G, C.B), 1));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolygon(Map(Vertices));
    }

private:
    QPolygonF Map(const std::vector<TVertex3D>& Vertices) const
    {
        QPolygonF Points;
        const double W = View.Right - View.Left, H = View.Top - View.Bottom;
        for (const TVertex3D& V : Vertices)
            Points << QPointF((V.X - View.Left) / W * Size.width(), (View.Top - V.Y) / H * Size.height());
        return Points;
    }
    QPainter& Painter;
    const TViewWindow& View;
    QSize Size;
};

class TGLRenderer : public TEntityRenderer
{
public:
    void FillPolygon(const std::vector<TVertex3D>& Vertices, TRgb C) override
    {
        glColor3ub(C.R, C.G, C.B);
        glBegin(GL_POLYGON);
        for (const TVertex3D& V : Vertices)
            glVertex3d(V.X, V.Y, V.Z);
        glEnd();
    }
    void LineLoop(const std::vector<TVertex3D>& Vertices, TRgb C) override
    {
        glLineWidth(1);
        glColor3ub(C.R, C.G, C.B);
        glBegin(GL_LINE_LOOP);
        for (const TVertex3D& V : Vertices)
            glVertex3d(V.X, V.Y, V.Z);
        glEnd();
    }
};

} // namespace

class TPreviewGLWidget : public QOpenGLWidget
{
public:
    explicit TPreviewGLWidget(TOpenGLControl& AOwner) : QOpenGLWidget(&AOwner), Owner(AOwner)
    {
        setFormat(ui::glview::ViewFormat());
    }
    bool Valid = false;

protected:
    void initializeGL() override
    {
        QOpenGLContext* Context = context();
        Valid = Context && Context->isValid() && glGetString(GL_VERSION) != nullptr;
        if (!Valid) {
            ui::CurrentServices().Warning("the bolt-layout preview has no OpenGL context; it is painted instead");
            QMetaObject::invokeMethod(&Owner, [this] { Owner.FallBackToPainter(); }, Qt::QueuedConnection);
            return;
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
    }
    void paintGL() override
    {
        if (!Valid)
            return;
        const qreal Ratio = devicePixelRatioF();
        glViewport(0, 0, GLsizei(std::max(1, width()) * Ratio), GLsizei(std::max(1, height()) * Ratio));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const TViewWindow& V = Owner.FView;
        glOrtho(V.Left, V.Right, V.Bottom, V.Top, V.Near, V.Far);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(float(Owner.Color.redF()), float(Owner.Color.greenF()), float(Owner.Color.blueF()), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        TGLRenderer Renderer;
        Owner.Scene.Render(Renderer);
    }

private:
    TOpenGLControl& Owner;
};

TOpenGLControl::TOpenGLControl(QWidget* Parent) : QWidget(Parent)
{
    setFixedSize(111, 337);
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && ui::glview::CanMakeContext())
        GL = new TPreviewGLWidget(*this);
    FitView();
}

TOpenGLControl::~TOpenGLControl() = default;

QOpenGLWidget* TOpenGLControl::GLWidget() const
{
    return GL;
}

void TOpenGLControl::FitView()
{
    FView = Scene.FitView(width(), height());
}

void TOpenGLControl::MakeCurrent()
{
    if (GL)
        GL->makeCurrent();
}

void TOpenGLControl::Repaint()
{
    if (GL)
        GL->update();
    update();
}

void TOpenGLControl::FallBackToPainter()
{
    delete GL;
    GL = nullptr;
    update();
}

QImage TOpenGLControl::PaintedImage() const
{
    QImage Image(size(), QImage::Format_RGB32);
    QPainter Painter(&Image);
    PaintScene(Painter, size());
    return Image;
}

void TOpenGLControl::PaintScene(QPainter& Painter, QSize Size) const
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), Color);
    TPainterRenderer Renderer(Painter, FView, Size);
    Scene.Render(Renderer);
}

void TOpenGLControl::paintEvent(QPaintEvent*)
{
    if (GL)
        return;
    QPainter Painter(this);
    PaintScene(Painter, size());
}

void TOpenGLControl::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (GL)
        GL->setGeometry(rect());
    FitView();
    Repaint();
}

} // namespace halvuno

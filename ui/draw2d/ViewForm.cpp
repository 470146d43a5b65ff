#include "ViewForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include "DialogStrings.h"

namespace ui::draw2d {

TViewForm::TViewForm(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      View(784, 451)
{
    setWindowTitle(LoadDialogString(17));
    resize(784, 451);
    setCursor(Qt::PointingHandCursor);
    setFont(DrawingFont());
    // The whole client area is painted every time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Frame(QPoint(0, 0), size());
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }
    View.Settings.Reset(width(), height());
}

void TViewForm::Redraw(const SheetComposer& Compose)
{
    View.ClearElements();
    View.Settings.Reset(width(), height());
    try {
        if (Compose)
            Compose(View);
    } catch (...) {
        // A half-built sheet would be drawn as if it were the joint: drop it, so the window
        // shows nothing until a composer runs through.
        View.ClearElements();
        View.Settings.Reset(width(), height());
        update();
        throw;
    }
    update();
}

void TViewForm::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    View.Render(Painter, width(), height());
}

void TViewForm::resizeEvent(QResizeEvent* Event)
{
    View.Settings.Height = Event->size().height();
    View.Settings.Width = Event->size().width();
    View.Settings.PixelWidth = View.Settings.Width;
    View.Settings.PixelHeight = View.Settings.Height;
    update();
}

void TViewForm::mousePressEvent(QMouseEvent* Event) { Event->accept(); }
void TViewForm::mouseReleaseEvent(QMouseEvent* Event) { Event->accept(); }

void TViewForm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

} // namespace ui::draw2d

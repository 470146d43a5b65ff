#include "HintWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "Services.h"

namespace ui {

namespace {

constexpr int PictureLeft = 2;
constexpr int PictureTop = 1;
constexpr int PictureWidth = 14;
constexpr int PictureHeight = 15;
// Room for the picture at the left of the text, and one pixel more at the top.
constexpr int TextLeft = 20;
constexpr int TextTop = 1;
// The margins the text rectangle of a hint always had around its measured text.
constexpr int MarginWidth = 6;
constexpr int MarginHeight = 2;

// The provider lives as a child of its widget, so it goes when the widget goes.
class THintProvider : public QObject
{
public:
    THintProvider(QWidget* Widget, std::function<QString()> Function)
        : QObject(Widget)
        , Provider(std::move(Function))
    {
    }
    std::function<QString()> Provider;
};

THintProvider* ProviderOf(const QWidget* Widget)
{
    for (QObject* Child : Widget->children())
        if (auto* Provider = dynamic_cast<THintProvider*>(Child))
            return Provider;
    return nullptr;
}

// The widget whose hint counts for Widget: itself or its nearest parent in the same window
// that has a provider or a tool tip. Text receives the hint.
QWidget* HintSource(QWidget* Widget, QString& Text)
{
    for (QWidget* Current = Widget; Current; Current = Current->parentWidget()) {
        if (THintProvider* Provider = ProviderOf(Current)) {
            Text = Provider->Provider();
            return Current;
        }
        if (!Current->toolTip().isEmpty()) {
            Text = Current->toolTip();
            return Current;
        }
        if (Current->isWindow())
            break;
    }
    return nullptr;
}

const QPixmap& HelpPicture()
{
    static const QPixmap Picture = [] {
        QPixmap Loaded(THintBox::PicturePath());
        if (Loaded.isNull())
            CurrentServices().Warning(QStringLiteral("The hint picture %1 is missing.").arg(THintBox::PicturePath()));
        else if (Loaded.width() != PictureWidth || Loaded.height() != PictureHeight)
            Loaded = Loaded.scaled(PictureWidth, PictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Loaded;
    }();
    return Picture;
}

// Stands in for a missing picture: a blue disc with a question mark, drawn in place.
void DrawPicturePlaceholder(QPainter& Painter)
{
    const QRect Area(PictureLeft, PictureTop, PictureWidth, PictureHeight);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0, 0, 160));
    Painter.drawEllipse(QRect(Area.left(), Area.top() + 1, PictureWidth, PictureWidth));
    Painter.setPen(Qt::white);
    QFont Mark = Painter.font();
    Mark.setPixelSize(11);
    Mark.setBold(true);
    Painter.setFont(Mark);
    Painter.drawText(Area, Qt::AlignCenter, QStringLiteral("?"));
    Painter.restore();
}

TglHintWindow* TheInstance = nullptr;

} // namespace

QRect PlaceHint(const QRect& Rect, const QRect& Screen)
{
    const int Width = Rect.width() + TextLeft;
    const int Height = Rect.height() + 1;
    int Left = Rect.left();
    int Top = Rect.top();
    if (Top + Height > Screen.top() + Screen.height())
        Top = Screen.top() + Screen.height() - Height;
    if (Left + Width > Screen.left() + Screen.width())
        Left = Screen.left() + Screen.width() - Width;
    if (Left < Screen.left())
        Left = Screen.left();
    return {Left, Top, Width, Height};
}

void SetHintProvider(QWidget* Widget, std::function<QString()> Provider)
{
    if (!Widget)
        return;
    delete ProviderOf(Widget);
    if (!Provider)
        return;
    new THintProvider(Widget, std::move(Provider));
    Widget->setMouseTracking(true);
}

THintBox::THintBox(QWidget* Parent)
    : QWidget(Parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont HintFont(QStringLiteral("Arial"), 8, QFont::Bold);
    HintFont.setStyleHint(QFont::SansSerif);
    setFont(HintFont);
}

QRect THintBox::HintTextRect(const QString& Hint, int MaxWidth) const
{
    // An empty hint still measures one line, so the box keeps a height.
    const QString Measured = Hint.isEmpty() ? QStringLiteral(" ") : Hint;
    const QRect Text = QFontMetrics(font()).boundingRect(QRect(0, 0, MaxWidth, 0),
                                                         Qt::AlignLeft | Qt::TextWordWrap, Measured);
    return {0, 0, Text.width() + MarginWidth, Text.height() + MarginHeight};
}

void THintBox::ActivateHint(const QRect& Rect, const QString& Hint, const QRect& Screen)
{
    FHint = Hint;
    setGeometry(PlaceHint(Rect, Screen));
    if (!isVisible())
        show();
    update();
}

bool THintBox::event(QEvent* Event)
{
    // A hint never keeps the activation: should it get it, it goes.
    if (Event->type() == QEvent::WindowActivate)
        hide();
    return QWidget::event(Event);
}

void THintBox::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.setPen(Qt::black);
    Painter.setBrush(Qt::white);
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPixmap& Picture = HelpPicture();
    if (Picture.isNull())
        DrawPicturePlaceholder(Painter);
    else
        Painter.drawPixmap(PictureLeft, PictureTop, Picture);
    Painter.setPen(Qt::black);
    Painter.setFont(font());
    Painter.drawText(rect().adjusted(TextLeft, TextTop, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FHint);
}

TglHintWindow::TglHintWindow(QObject* Parent)
    : QObject(Parent)
    , FBox(new THintBox)
{
    FHideTimer.setSingleShot(true);
    connect(&FHideTimer, &QTimer::timeout, this, &TglHintWindow::HideHint);
}

TglHintWindow::~TglHintWindow()
{
    delete FBox;
    if (TheInstance == this)
        TheInstance = nullptr;
}

TglHintWindow& TglHintWindow::Install()
{
    if (!TheInstance) {
        TheInstance = new TglHintWindow(qApp);
        qApp->installEventFilter(TheInstance);
    }
    return *TheInstance;
}

TglHintWindow* TglHintWindow::Instance()
{
    return TheInstance;
}

bool TglHintWindow::ShowHintFor(QWidget* Widget, const QPoint& GlobalPos)
{
    QString Text;
    if (!Widget || !HintSource(Widget, Text) || Text.isEmpty()) {
        HideHint();
        return false;
    }
    Show(Widget, Text, GlobalPos);
    return true;
}

void TglHintWindow::Show(QWidget* Widget, const QString& Text, const QPoint& GlobalPos)
{
    if (Text.isEmpty()) {
        HideHint();
        return;
    }
    QScreen* Screen = QGuiApplication::screenAt(GlobalPos);
    if (!Screen)
        Screen = Widget->screen();
    const QRect ScreenRect = Screen ? Screen->geometry() : QRect(0, 0, 640, 480);
    const QRect TextRect = FBox->HintTextRect(Text, ScreenRect.width()).translated(GlobalPos + QPoint(0, CursorMargin));
    FHinted = Widget;
    FBox->ActivateHint(TextRect, Text, ScreenRect);
    FHideTimer.start(HidePauseMs);
}

void TglHintWindow::HideHint()
{
    FHideTimer.stop();
    FHinted = nullptr;
    if (FBox)
        FBox->hide();
}

bool TglHintWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::ToolTip: {
        auto* Widget = qobject_cast<QWidget*>(Watched);
        if (!Widget || Widget == FBox)
            break;
        QString Text;
        if (!HintSource(Widget, Text)) {
            // Nothing of ours here; an item view may still show its own item tips.
            HideHint();
            break;
        }
        // The hint is asked for once per request: a provider may count or compute.
        Show(Widget, Text, static_cast<QHelpEvent*>(Event)->globalPos());
        return true;
    }
    case QEvent::MouseMove: {
        if (!FHinted || !FBox->isVisible())
            break;
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        const QPoint GlobalPos = Mouse->globalPosition().toPoint();
        if (!FHinted->rect().contains(FHinted->mapFromGlobal(GlobalPos))) {
            HideHint();
        } else if (Watched == FHinted && Mouse->buttons() == Qt::NoButton) {
            // A hint computed from the mouse position follows it while it shows.
            QString Text;
            HintSource(FHinted, Text);
            if (Text != FBox->Hint())
                Show(FHinted, Text, GlobalPos);
        }
        break;
    }
    case QEvent::Leave:
        if (Watched == FHinted)
            HideHint();
        break;
    case QEvent::WindowDeactivate:
        if (FHinted && Watched == FHinted->window())
            HideHint();
        break;
    case QEvent::ApplicationDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (FBox && FBox->isVisible())
            HideHint();
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace ui

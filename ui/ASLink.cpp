#include "ASLink.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "Services.h"

namespace ui {

QString URLPrefix(TURLType Type)
{
    switch (Type) {
    case utFile: return QStringLiteral("file://");
    case utFtp: return QStringLiteral("ftp://");
    case utGopher: return QStringLiteral("gopher://");
    case utHttp: return QStringLiteral("http://");
    case utHttps: return QStringLiteral("https://");
    case utMailto: return QStringLiteral("mailto:");
    case utNews: return QStringLiteral("news:");
    case utTelnet: return QStringLiteral("telnet:");
    case utWais: return QStringLiteral("wais:");
    }
    return {};
}

std::optional<QUrl> LinkAddress(const QString& Caption, TURLType Type, bool TypeAdd, bool Enabled)
{
    if (!Enabled || Caption.isEmpty())
        return std::nullopt;
    const QString Address = TypeAdd ? URLPrefix(Type) + Caption : Caption;
    // The tolerant reading only percent-encodes what a URL cannot hold (a blank in a path);
    // the encoded result must then stand as a strict URL on its own.
    const QUrl Tolerant(Address, QUrl::TolerantMode);
    if (!Tolerant.isValid())
        return std::nullopt;
    const QUrl Url(QString::fromLatin1(Tolerant.toEncoded()), QUrl::StrictMode);
    if (!Url.isValid())
        return std::nullopt;
    const QString Scheme = Url.scheme();
    if (Scheme == u"http" || Scheme == u"https") {
        if (Url.host().isEmpty())
            return std::nullopt;
    } else if (Scheme == u"mailto") {
        if (Url.path().isEmpty())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return Url;
}

std::pair<QRect, QRect> ShadowRects(const QRect& Rect, TShadowPosition Position, int Size)
{
    switch (Position) {
    case spLeftTop: return {Rect.translated(Size, Size), Rect};
    case spLeftBottom: return {Rect.translated(Size, 0), Rect.translated(0, Size)};
    case spRightBottom: return {Rect, Rect.translated(Size, Size)};
    case spRightTop: return {Rect.translated(0, Size), Rect.translated(Size, 0)};
    }
    return {Rect, Rect};
}

TASLink::TASLink(QWidget* Parent)
    : QWidget(Parent)
{
    resize(65, 17);
    setCursor(Qt::PointingHandCursor);
    connect(qApp, &QApplication::focusChanged, this, [this] { FocusChanged(); });
}

void TASLink::SetCaption(const QString& Caption)
{
    if (Caption == FCaption)
        return;
    FCaption = Caption;
    UpdateShortcut();
    update();
    AdjustBounds();
}

void TASLink::SetAlignment(Qt::Alignment Alignment)
{
    Alignment &= Qt::AlignHorizontal_Mask;
    if (Alignment == FAlignment)
        return;
    FAlignment = Alignment;
    update();
}

void TASLink::SetAutoSize(bool AutoSize)
{
    if (AutoSize == FAutoSize)
        return;
    FAutoSize = AutoSize;
    AdjustBounds();
}

void TASLink::SetFocusControl(QWidget* Control)
{
    if (Control == FFocusControl)
        return;
    FFocusControl = Control;
    if (Control)
        // The pointer clears itself; the label drops its mark and its accelerator.
        connect(Control, &QObject::destroyed, this, [this] {
            FFocusControlFocused = false;
            UpdateShortcut();
            update();
        });
    FFocusControlFocused = Control && Control->hasFocus();
    UpdateShortcut();
    if (FShowFocus)
        update();
}

void TASLink::SetLayout(TTextLayout Layout)
{
    if (Layout == FLayout)
        return;
    FLayout = Layout;
    update();
}

QColor TASLink::ShadowColor() const
{
    return FShadowColor.isValid() ? FShadowColor : palette().color(QPalette::Light);
}

void TASLink::SetShadowColor(const QColor& Color)
{
    if (Color == FShadowColor)
        return;
    FShadowColor = Color;
    update();
}

void TASLink::SetShadowSize(int Size)
{
    Size = std::clamp(Size, 0, 255);
    if (Size == FShadowSize)
        return;
    FShadowSize = Size;
    AdjustBounds();
    update();
}

void TASLink::SetShadowPos(TShadowPosition Position)
{
    if (Position == FShadowPos)
        return;
    FShadowPos = Position;
    update();
}

void TASLink::SetShowAccelChar(bool Show)
{
    if (Show == FShowAccelChar)
        return;
    FShowAccelChar = Show;
    UpdateShortcut();
    update();
}

void TASLink::SetShowFocus(bool Show)
{
    if (Show == FShowFocus)
        return;
    FShowFocus = Show;
    update();
}

void TASLink::SetTransparent(bool Transparent)
{
    if (Transparent == FTransparent)
        return;
    FTransparent = Transparent;
    update();
}

void TASLink::SetWordWrap(bool WordWrap)
{
    if (WordWrap == FWordWrap)
        return;
    FWordWrap = WordWrap;
    AdjustBounds();
}

QColor TASLink::Color() const
{
    return FColor.isValid() ? FColor : palette().color(QPalette::Window);
}

void TASLink::SetColor(const QColor& Color)
{
    if (Color == FColor)
        return;
    FColor = Color;
    update();
}

QColor TASLink::FontColor() const
{
    return FFontColor.isValid() ? FFontColor : palette().color(QPalette::WindowText);
}

void TASLink::SetFontColor(const QColor& Color)
{
    if (Color == FFontColor)
        return;
    FFontColor = Color;
    update();
}

bool TASLink::OpenURL()
{
    const std::optional<QUrl> Url = LinkAddress(FCaption, FURLType, FURLTypeAdd, FURLEnabled);
    if (!Url)
        return false;
    return CurrentServices().OpenUrl(*Url);
}

int TASLink::TextFlags() const
{
    int Flags = Qt::TextExpandTabs | Qt::AlignTop | static_cast<int>(FAlignment);
    if (FWordWrap)
        Flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        Flags |= Qt::TextShowMnemonic;
    return Flags;
}

QRect TASLink::MeasureText(const QRect& Rect) const
{
    // An empty caption (or a lone accelerator mark) still measures one line.
    QString Text = FCaption;
    if (Text.isEmpty() || (FShowAccelChar && Text == u"&"))
        Text += u' ';
    // Measured from the left of Rect whatever the alignment, as wide as the text needs.
    const int Flags = (TextFlags() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    QRect Measured = QFontMetrics(font()).boundingRect(Rect, Flags, Text);
    Measured.moveTopLeft(Rect.topLeft());
    const auto [TextRect, ShadowRect] = ShadowRects(Measured, FShadowPos, FShadowSize);
    return TextRect.united(ShadowRect);
}

void TASLink::DrawText(QPainter& Painter, const QRect& Rect) const
{
    QColor Text = FontColor();
    QColor Shadow = ShadowColor();
    TShadowPosition Position = FShadowPos;
    int Size = FShadowSize;
    if (!isEnabled()) {
        Text = palette().color(QPalette::Disabled, QPalette::Text);
        Shadow = palette().color(QPalette::Light);
        if (Size == 0) {
            // A disabled label without a shadow still gets the engraved look.
            Size = 1;
            Position = spRightBottom;
        }
    }
    const auto [TextRect, ShadowRect] = ShadowRects(Rect, Position, Size);
    Painter.setFont(font());
    Painter.setPen(Shadow);
    Painter.drawText(ShadowRect, TextFlags(), FCaption);
    Painter.setPen(Text);
    Painter.drawText(TextRect, TextFlags(), FCaption);
}

void TASLink::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (!FTransparent)
        Painter.fillRect(rect(), Color());
    QRect Area = rect().adjusted(1, 0, -1, 0);
    if (FLayout != tlTop) {
        const QRect Measured = MeasureText(Area);
        const int Space = height() - (Measured.top() + Measured.height());
        Area = rect();
        Area.translate(0, FLayout == tlBottom ? Space : Space / 2);
    }
    DrawText(Painter, Area);
    if (FShowFocus && FFocusControlFocused) {
        QStyleOptionFocusRect Option;
        Option.initFrom(this);
        Option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
    }
}

QSize TASLink::sizeHint() const
{
    // Measured inside the client area narrowed by a pixel at each side, then widened back.
    const QRect Measured = MeasureText(QRect(0, 0, width(), height()).adjusted(1, 0, -1, 0));
    return {Measured.left() + Measured.width() + 1, Measured.top() + Measured.height()};
}

void TASLink::AdjustBounds()
{
    updateGeometry();
    if (!FAutoSize)
        return;
    const QSize Size = sizeHint();
    // A right-aligned label keeps its right edge.
    if (FAlignment & Qt::AlignRight)
        move(x() + width() - Size.width(), y());
    resize(Size);
}

void TASLink::UpdateShortcut()
{
    if (FShortcutId != 0) {
        releaseShortcut(FShortcutId);
        FShortcutId = 0;
    }
    if (!FFocusControl || !FShowAccelChar)
        return;
    const QKeySequence Mnemonic = QKeySequence::mnemonic(FCaption);
    if (!Mnemonic.isEmpty())
        FShortcutId = grabShortcut(Mnemonic);
}

void TASLink::FocusChanged()
{
    const bool Focused = FFocusControl && FFocusControl->hasFocus();
    if (Focused == FFocusControlFocused)
        return;
    FFocusControlFocused = Focused;
    if (FShowFocus)
        update();
}

void TASLink::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !rect().contains(Event->position().toPoint()))
        return;
    emit clicked();
    OpenURL();
    update();
}

void TASLink::enterEvent(QEnterEvent* Event)
{
    FSavedFontColor = FFontColor;
    FFontColor = FLinkColor;
    update();
    QWidget::enterEvent(Event);
}

void TASLink::leaveEvent(QEvent* Event)
{
    FFontColor = FSavedFontColor;
    update();
    QWidget::leaveEvent(Event);
}

void TASLink::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange)
        AdjustBounds();
    QWidget::changeEvent(Event);
}

bool TASLink::event(QEvent* Event)
{
    if (Event->type() == QEvent::Shortcut) {
        auto* Shortcut = static_cast<QShortcutEvent*>(Event);
        if (Shortcut->shortcutId() == FShortcutId && FFocusControl && isEnabled()) {
            if (FFocusControl->isEnabled() && FFocusControl->focusPolicy() != Qt::NoFocus)
                FFocusControl->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::event(Event);
}

} // namespace ui

#include "IndexLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace ui {

namespace {

void AppendSegment(std::vector<TCaptionSegment>& Segments, const QString& Text, bool Subscript)
{
    if (Text.isEmpty())
        return;
    if (!Segments.empty() && Segments.back().Subscript == Subscript)
        Segments.back().Text += Text;
    else
        Segments.push_back({Text, Subscript});
}

// The dark skins (1 to 3) write labels in white; any other style counts as the light one.
bool IsDarkSkin(int Style)
{
    return Style >= 1 && Style <= 3;
}

} // namespace

std::vector<TCaptionSegment> SplitIndexCaption(const QString& Caption)
{
    std::vector<TCaptionSegment> Segments;
    QString Current;
    bool InSubscript = false;
    for (const QChar Ch : Caption) {
        if (!InSubscript && Ch == u'{') {
            AppendSegment(Segments, Current, false);
            Current.clear();
            InSubscript = true;
        } else if (Ch == u'}') {
            // Closes a subscript; outside one it is simply dropped.
            AppendSegment(Segments, Current, InSubscript);
            Current.clear();
            InSubscript = false;
        } else {
            Current += Ch;
        }
    }
    AppendSegment(Segments, Current, InSubscript);
    return Segments;
}

TIndexLabel::TIndexLabel(QWidget* Parent)
    : QWidget(Parent)
{
    SetCaption(QStringLiteral("b{fc} ="));
    resize(50, height());
}

void TIndexLabel::SetCaption(const QString& Caption)
{
    if (Caption == FCaption)
        return;
    FCaption = Caption;
    AdjustBounds();
    update();
}

void TIndexLabel::SetSkinStyle(int Style)
{
    if (Style == FSkinStyle)
        return;
    FSkinStyle = Style;
    update();
}

void TIndexLabel::SetAutoSize(bool AutoSize)
{
    if (AutoSize == FAutoSize)
        return;
    FAutoSize = AutoSize;
    AdjustBounds();
}

void TIndexLabel::SetTransparent(bool Transparent)
{
    if (Transparent == FTransparent)
        return;
    FTransparent = Transparent;
    update();
}

QColor TIndexLabel::Color() const
{
    return FColor.isValid() ? FColor : palette().color(QPalette::Window);
}

void TIndexLabel::SetColor(const QColor& Color)
{
    if (Color == FColor)
        return;
    FColor = Color;
    update();
}

QColor TIndexLabel::TextColor() const
{
    return IsDarkSkin(FSkinStyle) ? QColor(Qt::white) : palette().color(QPalette::WindowText);
}

int TIndexLabel::SubscriptDrop() const
{
    // The default rounding mode sends halves to the even neighbour: 11 px gives 6, 13 px 6.
    return static_cast<int>(std::nearbyint(QFontInfo(font()).pixelSize() / 2.0));
}

std::vector<TIndexLabel::TPlacedSegment> TIndexLabel::PlaceSegments() const
{
    std::vector<TPlacedSegment> Placed;
    const QFontMetrics Metrics(font());
    const int Drop = SubscriptDrop();
    int X = 0;
    for (const TCaptionSegment& Segment : SplitIndexCaption(FCaption)) {
        Placed.push_back({Segment.Text, Segment.Subscript, X, Segment.Subscript ? Drop : 0});
        X += Metrics.horizontalAdvance(Segment.Text);
    }
    return Placed;
}

QSize TIndexLabel::sizeHint() const
{
    // The whole caption, braces included, measured as plain text: a little wider than what
    // is drawn, and one subscript drop taller.
    const QRect Measured = QFontMetrics(font()).boundingRect(QRect(), Qt::TextExpandTabs, FCaption);
    return {Measured.width(), Measured.height() + SubscriptDrop()};
}

void TIndexLabel::AdjustBounds()
{
    updateGeometry();
    if (FAutoSize)
        resize(sizeHint());
}

void TIndexLabel::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange)
        AdjustBounds();
    QWidget::changeEvent(Event);
}

void TIndexLabel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (!FTransparent)
        Painter.fillRect(rect(), Color());
    Painter.setFont(font());
    const bool Disabled = !isEnabled();
    const QColor Highlight = palette().color(QPalette::Light);
    const QColor Shadow = palette().color(QPalette::Dark);
    const QColor Text = TextColor();
    for (const TPlacedSegment& Segment : PlaceSegments()) {
        // Each segment gets the client rectangle moved to its corner, top-aligned and not
        // forced onto one line.
        const QRect Area = rect().translated(Segment.X, Segment.Y);
        const int Flags = Qt::AlignLeft | Qt::AlignTop;
        if (Disabled) {
            Painter.setPen(Highlight);
            Painter.drawText(Area.translated(1, 1), Flags, Segment.Text);
            Painter.setPen(Shadow);
        } else {
            Painter.setPen(Text);
        }
        Painter.drawText(Area, Flags, Segment.Text);
    }
}

TIndexLabel* NewIndexLabel(QWidget* Parent, const QString& Caption)
{
    auto* Label = new TIndexLabel(Parent);
    Label->SetCaption(Caption);
    return Label;
}

} // namespace ui

// The label of every input quantity. Its caption uses the suite's short mark-up for
// subscripts, "l{p} =" or "{M3,ser} =", and its text colour follows the skin style.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

struct TCaptionSegment
{
    QString Text;
    bool Subscript = false;
    bool operator==(const TCaptionSegment&) const = default;
};

// Cuts a caption into plain and subscript segments: '{' opens a subscript that runs to the
// next '}' or to the end, a '}' outside a subscript is dropped, braces are never part of a
// segment. Empty segments are left out and neighbours of the same kind are joined, so a
// stray '}' leaves the text around it as one plain segment.
std::vector<TCaptionSegment> SplitIndexCaption(const QString& Caption);

class TIndexLabel : public QWidget
{
    Q_OBJECT

public:
    // A segment as painted: its top-left corner in the label.
    struct TPlacedSegment
    {
        QString Text;
        bool Subscript = false;
        int X = 0;
        int Y = 0;
    };

    explicit TIndexLabel(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Caption);

    int SkinStyle() const { return FSkinStyle; }
    // Stores a changed style and repaints; the same style again does nothing.
    void SetSkinStyle(int Style);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AutoSize);

    // A transparent label leaves its background to the parent; otherwise it fills Color.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Transparent);
    // The fill colour; without one set, the window colour of the palette (the parent's).
    QColor Color() const;
    void SetColor(const QColor& Color);

    // The text colour of the current style: the palette's window text for the light skin,
    // white for the dark ones.
    QColor TextColor() const;
    // How far a subscript is lowered: half the font's pixel size, ties to the even neighbour.
    int SubscriptDrop() const;
    // Where each segment of the caption is painted.
    std::vector<TPlacedSegment> PlaceSegments() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void AdjustBounds();

    QString FCaption;
    int FSkinStyle = 0;
    bool FAutoSize = true;
    bool FTransparent = false;
    QColor FColor;
};

// A label of a frame with its index caption ("l{s} =").
TIndexLabel* NewIndexLabel(QWidget* Parent, const QString& Caption);

} // namespace ui

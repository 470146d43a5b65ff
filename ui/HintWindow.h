// The hint window of the whole application: a white box with a black frame, a small help
// picture at the left and bold text. An application event filter answers the tool-tip
// events with it instead of Qt's own tool tip.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class QScreen;

namespace ui {

// The box of a hint whose text needs Rect (already at its place on the screen): 20 pixels
// wider for the picture and one higher, pushed back onto Screen at the right and the
// bottom, and never left of the screen's left edge (a box wider than the screen starts
// there).
QRect PlaceHint(const QRect& Rect, const QRect& Screen);

// Hints computed when they are asked for (the programs change them as the mouse moves over
// a drawing). An empty function removes the provider; a provider answering "" shows no hint.
// The widget gets mouse tracking so that a hint on show follows the mouse.
void SetHintProvider(QWidget* Widget, std::function<QString()> Provider);

// The floating box itself: frameless, on top, never activated.
class THintBox : public QWidget
{
    Q_OBJECT

public:
    explicit THintBox(QWidget* Parent = nullptr);

    // Shows Hint in the box for the text rectangle Rect, placed on Screen by PlaceHint. An
    // empty hint shows the box with the picture only.
    void ActivateHint(const QRect& Rect, const QString& Hint, const QRect& Screen);
    QString Hint() const { return FHint; }
    // The text rectangle of Hint at the origin, as wide as it needs up to MaxWidth.
    QRect HintTextRect(const QString& Hint, int MaxWidth) const;

    // Where the picture comes from: the program's own resources.
    static QString PicturePath() { return QStringLiteral(":/ui/help_hint.png"); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    QString FHint;
};

class TglHintWindow : public QObject
{
    Q_OBJECT

public:
    // How long a hint stays when the mouse rests, as the programs always had it.
    static constexpr int HidePauseMs = 2500;
    // Below the mouse pointer, clear of the cursor.
    static constexpr int CursorMargin = 20;

    // Installs the one hint window of the application (again: the same one).
    static TglHintWindow& Install();
    // The installed hint window, or null.
    static TglHintWindow* Instance();

    ~TglHintWindow() override;

    THintBox& Box() { return *FBox; }
    // Shows the hint of Widget (or of the nearest parent that has one) for the mouse at
    // GlobalPos; false, with the box hidden, when none of them has a hint.
    bool ShowHintFor(QWidget* Widget, const QPoint& GlobalPos);
    void HideHint();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    explicit TglHintWindow(QObject* Parent);
    void Show(QWidget* Widget, const QString& Text, const QPoint& GlobalPos);

    // The box is a top-level window; it belongs to the filter, not to a widget tree.
    QPointer<THintBox> FBox;
    QPointer<QWidget> FHinted;
    QTimer FHideTimer;
};

} // namespace ui

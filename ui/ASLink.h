// A label with an optional drop shadow that takes the link colour under the mouse and, when
// clicked, opens its caption as an address. Only web and mail addresses leave the program,
// and only through the services' URL opener.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>
#include <utility>

namespace ui {

enum TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };
enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// The scheme prefix put before a caption: "http://", "mailto:" ...
QString URLPrefix(TURLType Type);
// The address a link with these settings opens, or nothing: an empty caption, a link that
// is switched off, an address that is not a valid URL, or any scheme but http, https and
// mailto (a web address needs a host, a mail address a recipient). Spaces and other
// characters a URL cannot hold are percent-encoded; nothing is cut.
std::optional<QUrl> LinkAddress(const QString& Caption, TURLType Type, bool TypeAdd, bool Enabled);
// The text and the shadow rectangles of a shadowed text drawn in Rect.
std::pair<QRect, QRect> ShadowRects(const QRect& Rect, TShadowPosition Position, int Size);

class TASLink : public QWidget
{
    Q_OBJECT

public:
    using enum TURLType;
    using enum TShadowPosition;
    using enum TTextLayout;

    explicit TASLink(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Caption);
    // Qt's spelling of the same, for code that treats the link as a label.
    QString text() const { return FCaption; }
    void setText(const QString& Text) { SetCaption(Text); }

    // Horizontal alignment only: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Alignment);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AutoSize);
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Control);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Layout);
    // Without a colour set, the palette's light colour (the raised edge of a button).
    QColor ShadowColor() const;
    void SetShadowColor(const QColor& Color);
    int ShadowSize() const { return FShadowSize; }
    void SetShadowSize(int Size);
    TShadowPosition ShadowPos() const { return FShadowPos; }
    void SetShadowPos(TShadowPosition Position);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Show);
    // With it on, a dotted frame marks the label while its FocusControl holds the focus.
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Show);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Transparent);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool WordWrap);
    // The background of a label that is not transparent; without one, the window colour.
    QColor Color() const;
    void SetColor(const QColor& Color);
    // The text colour; without one set, the palette's window text.
    QColor FontColor() const;
    void SetFontColor(const QColor& Color);

    QColor LinkColor() const { return FLinkColor; }
    void SetLinkColor(const QColor& Color) { FLinkColor = Color; }
    bool URLEnabled() const { return FURLEnabled; }
    void SetURLEnabled(bool Enabled) { FURLEnabled = Enabled; }
    bool URLTypeAdd() const { return FURLTypeAdd; }
    void SetURLTypeAdd(bool Add) { FURLTypeAdd = Add; }
    TURLType URLType() const { return FURLType; }
    void SetURLType(TURLType Type) { FURLType = Type; }

    // Hands the address of the caption to the URL opener; false when there is none to open
    // or the opener cannot.
    bool OpenURL();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A click on the label, also when it opens nothing.
    void clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    int TextFlags() const;
    // The rectangle the caption takes when drawn from Rect, shadow included.
    QRect MeasureText(const QRect& Rect) const;
    void DrawText(QPainter& Painter, const QRect& Rect) const;
    void AdjustBounds();
    void UpdateShortcut();
    void FocusChanged();

    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FAutoSize = true;
    QPointer<QWidget> FFocusControl;
    bool FFocusControlFocused = false;
    TTextLayout FLayout = tlTop;
    QColor FShadowColor;
    int FShadowSize = 1;
    TShadowPosition FShadowPos = spLeftTop;
    bool FShowAccelChar = true;
    bool FShowFocus = false;
    bool FTransparent = true;
    bool FWordWrap = false;
    QColor FColor;
    QColor FFontColor;
    QColor FSavedFontColor;
    QColor FLinkColor = Qt::blue;
    bool FURLEnabled = true;
    bool FURLTypeAdd = true;
    TURLType FURLType = utMailto;
    int FShortcutId = 0;
};

} // namespace ui

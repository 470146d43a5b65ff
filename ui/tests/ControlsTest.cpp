// The suite's own small controls: the subscript label, the hint window and the link label.
#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

#include "ASLink.h"
#include "HintWindow.h"
#include "IndexLabel.h"
#include "Services.h"

using namespace ui;

namespace {

// Records what a control hands to the desktop; nothing here ever blocks.
class TRecordingServices : public Services
{
public:
    void Information(QWidget*, const QString&, const QString& Text) override { Messages << Text; }
    bool Question(QWidget*, const QString&, const QString&) override { return false; }
    int Exec(QDialog&) override { return 0; }
    bool OpenHelp(QWidget*, const QString&, int, int) override { return false; }
    bool OpenUrl(const QUrl& Url) override
    {
        Urls.push_back(Url);
        return OpenResult;
    }
    void Warning(const QString& Text) override { Warnings << Text; }

    std::vector<QUrl> Urls;
    QStringList Messages;
    QStringList Warnings;
    bool OpenResult = true;
};

// Plain pixels only: every text pixel has exactly its pen's colour.
QFont CrispFont(int PixelSize)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(PixelSize);
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
}

QImage Render(QWidget& Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of exactly one colour; empty when there are none.
QRect PixelsOf(const QImage& Image, const QColor& Color)
{
    QRect Box;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixelColor(X, Y) == Color)
                Box = Box.united(QRect(X, Y, 1, 1));
    return Box;
}

// ---- TIndexLabel ----

TEST(IndexLabel, SplitsCaptionIntoPlainAndSubscriptSegments)
{
    struct TCase
    {
        const char* Caption;
        std::vector<TCaptionSegment> Expected;
    };
    const TCase Cases[] = {
        {"l{p} =", {{"l", false}, {"p", true}, {" =", false}}},
        {"{M3,ser} =", {{"M3,ser", true}, {" =", false}}},
        {"b{fc} =", {{"b", false}, {"fc", true}, {" =", false}}},
        // An unclosed subscript runs to the end.
        {"a{b", {{"a", false}, {"b", true}}},
        // A stray closing brace is dropped; the text around it stays one plain run.
        {"a}b", {{"ab", false}}},
        // Inside a subscript an opening brace is an ordinary character.
        {"a{b{c}d", {{"a", false}, {"b{c", true}, {"d", false}}},
        {"{}x", {{"x", false}}},
        {"", {}},
        {"N{Ed}/N{Rd}", {{"N", false}, {"Ed", true}, {"/N", false}, {"Rd", true}}},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(SplitIndexCaption(QString::fromUtf8(Case.Caption)), Case.Expected) << Case.Caption;
}

TEST(IndexLabel, PlacesSegmentsAtRunningWidthWithHalfPixelSizeDrop)
{
    // Half the pixel size, ties to the even neighbour: 4.5 -> 4, 5.5 -> 6, 6.5 -> 6.
    const struct
    {
        int PixelSize;
        int Drop;
    } Cases[] = {{9, 4}, {10, 5}, {11, 6}, {13, 6}, {16, 8}};
    for (const auto& Case : Cases) {
        TIndexLabel Label;
        Label.setFont(CrispFont(Case.PixelSize));
        Label.SetCaption(QStringLiteral("l{p} ="));
        ASSERT_EQ(QFontInfo(Label.font()).pixelSize(), Case.PixelSize);
        EXPECT_EQ(Label.SubscriptDrop(), Case.Drop) << Case.PixelSize;

        const QFontMetrics Metrics(Label.font());
        const auto Placed = Label.PlaceSegments();
        ASSERT_EQ(Placed.size(), 3u);
        EXPECT_EQ(Placed[0].X, 0);
        EXPECT_EQ(Placed[0].Y, 0);
        EXPECT_EQ(Placed[1].X, Metrics.horizontalAdvance(QStringLiteral("l")));
        EXPECT_EQ(Placed[1].Y, Case.Drop);
        EXPECT_EQ(Placed[2].X, Metrics.horizontalAdvance(QStringLiteral("l")) + Metrics.horizontalAdvance(QStringLiteral("p")));
        EXPECT_EQ(Placed[2].Y, 0);

        // Auto-size: the caption with its braces as plain text, plus the drop.
        const QRect Whole = Metrics.boundingRect(QRect(), Qt::TextExpandTabs, QStringLiteral("l{p} ="));
        EXPECT_EQ(Label.size(), QSize(Whole.width(), Whole.height() + Case.Drop)) << Case.PixelSize;
    }
}

TEST(IndexLabel, CreatedWithDefaultCaptionAndWidth)
{
    TIndexLabel Label;
    EXPECT_EQ(Label.Caption(), QStringLiteral("b{fc} ="));
    EXPECT_EQ(Label.width(), 50);
    EXPECT_TRUE(Label.AutoSize());
    EXPECT_EQ(Label.SkinStyle(), 0);
}

TEST(IndexLabel, PaintsInSkinColourAndEngravedWhenDisabled)
{
    const QColor Fill(128, 128, 128), WindowText(200, 0, 0), Light(0, 200, 0), Dark(0, 0, 200), White(Qt::white);
    const struct
    {
        int Style;
        bool Enabled;
        std::vector<QColor> Present;
        std::vector<QColor> Absent;
    } Cases[] = {
        {0, true, {WindowText}, {White, Light, Dark}},
        {1, true, {White}, {WindowText}},
        {2, true, {White}, {WindowText}},
        {3, true, {White}, {WindowText}},
        // Unknown styles count as the light skin.
        {7, true, {WindowText}, {White}},
        {-1, true, {WindowText}, {White}},
        // Disabled: a highlight copy one pixel right and down, the shadow colour on top.
        {0, false, {Light, Dark}, {WindowText, White}},
        {1, false, {Light, Dark}, {WindowText, White}},
    };
    for (const auto& Case : Cases) {
        TIndexLabel Label;
        QPalette Palette = Label.palette();
        Palette.setColor(QPalette::WindowText, WindowText);
        Palette.setColor(QPalette::Light, Light);
        Palette.setColor(QPalette::Dark, Dark);
        Label.setPalette(Palette);
        Label.setFont(CrispFont(16));
        Label.SetColor(Fill);
        Label.SetCaption(QStringLiteral("M{Ed} ="));
        Label.SetSkinStyle(Case.Style);
        Label.setEnabled(Case.Enabled);
        const QImage Image = Render(Label);
        EXPECT_EQ(Image.pixelColor(Image.width() - 1, 0), Fill);
        for (const QColor& Color : Case.Present)
            EXPECT_FALSE(PixelsOf(Image, Color).isEmpty()) << Case.Style << " " << Case.Enabled << " " << qPrintable(Color.name());
        for (const QColor& Color : Case.Absent)
            EXPECT_TRUE(PixelsOf(Image, Color).isEmpty()) << Case.Style << " " << Case.Enabled << " " << qPrintable(Color.name());
    }
}

TEST(IndexLabel, SubscriptIsDrawnLowered)
{
    const QColor Ink(200, 0, 0);
    auto InkTop = [&](const QString& Caption) {
        TIndexLabel Label;
        QPalette Palette = Label.palette();
        Palette.setColor(QPalette::WindowText, Ink);
        Label.setPalette(Palette);
        Label.setFont(CrispFont(16));
        Label.SetCaption(Caption);
        return PixelsOf(Render(Label), Ink).top();
    };
    TIndexLabel Probe;
    Probe.setFont(CrispFont(16));
    EXPECT_EQ(InkTop(QStringLiteral("{H}")), InkTop(QStringLiteral("H")) + Probe.SubscriptDrop());
    // A brace would reach above the capital: it is never drawn.
    EXPECT_EQ(InkTop(QStringLiteral("H}")), InkTop(QStringLiteral("H")));
}

class TCountingLabel : public TIndexLabel
{
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        ++Paints;
        TIndexLabel::paintEvent(Event);
    }
};

TEST(IndexLabel, RepaintsOnlyWhenTheStyleChanges)
{
    TCountingLabel Label;
    Label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Label));
    QCoreApplication::processEvents();
    Label.Paints = 0;

    Label.SetSkinStyle(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Label.Paints, 1);
    EXPECT_EQ(Label.TextColor(), QColor(Qt::white));

    Label.SetSkinStyle(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Label.Paints, 1);

    Label.SetSkinStyle(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Label.Paints, 2);
    EXPECT_EQ(Label.TextColor(), Label.palette().color(QPalette::WindowText));
}

// ---- TglHintWindow ----

TEST(HintWindow, PlaceHintKeepsTheBoxOnTheScreen)
{
    const QRect Screen(0, 0, 800, 600);
    const QRect Second(800, 0, 800, 600);
    const struct
    {
        const char* Name;
        QRect Text;
        QRect Screen;
        QRect Expected;
    } Cases[] = {
        // 20 wider for the picture, 1 higher; nothing else when it fits.
        {"inside", {100, 100, 50, 20}, Screen, {100, 100, 70, 21}},
        // Right and bottom edges exactly on the screen's edges still fit.
        {"touching", {730, 579, 50, 20}, Screen, {730, 579, 70, 21}},
        // Pushed up by 611 - 600 and left by 850 - 800.
        {"bottom right", {780, 590, 50, 20}, Screen, {730, 579, 70, 21}},
        // 920 wide on an 800 screen: starts at the left edge.
        {"wider than the screen", {300, 100, 900, 20}, Screen, {0, 100, 920, 21}},
        {"left of the screen", {-30, 100, 50, 20}, Screen, {0, 100, 70, 21}},
        {"second screen, bottom right", {1590, 590, 50, 20}, Second, {1530, 579, 70, 21}},
        {"second screen, wider", {1000, 10, 900, 20}, Second, {800, 10, 920, 21}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PlaceHint(Case.Text, Case.Screen), Case.Expected) << Case.Name;
}

class HintWindowDrive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Hint = &TglHintWindow::Install();
        Hint->HideHint();
        Window.resize(300, 200);
        Child = new QWidget(&Window);
        Child->setGeometry(10, 10, 100, 50);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    void TearDown() override { Hint->HideHint(); }

    // A tool-tip request for Target at its local point (20, 20).
    bool AskHint(QWidget* Target)
    {
        const QPoint Local(20, 20);
        QHelpEvent Event(QEvent::ToolTip, Local, Target->mapToGlobal(Local));
        return QApplication::sendEvent(Target, &Event);
    }

    QRect ExpectedBox(QWidget* Target, const QString& Text)
    {
        const QPoint Global = Target->mapToGlobal(QPoint(20, 20));
        const QRect ScreenRect = Target->screen()->geometry();
        const QRect TextRect = Hint->Box().HintTextRect(Text, ScreenRect.width())
                                   .translated(Global + QPoint(0, TglHintWindow::CursorMargin));
        return PlaceHint(TextRect, ScreenRect);
    }

    TRecordingServices Recorder;
    ScopedServices Scope{Recorder};
    TglHintWindow* Hint = nullptr;
    QWidget Window;
    QWidget* Child = nullptr;
};

TEST_F(HintWindowDrive, ShowsOwnBoxWithTheNearestHint)
{
    const QString Text = QStringLiteral("Nośność śruby na ścinanie");
    Window.setToolTip(Text);
    EXPECT_TRUE(AskHint(Child));
    ASSERT_TRUE(Hint->Box().isVisible());
    EXPECT_EQ(Hint->Box().Hint(), Text);
    EXPECT_EQ(Hint->Box().geometry(), ExpectedBox(Child, Text));

    // Any click puts it away.
    QTest::mouseClick(&Window, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FALSE(Hint->Box().isVisible());

    // The child's own hint wins over the window's.
    Child->setToolTip(QStringLiteral("e{1}"));
    AskHint(Child);
    EXPECT_EQ(Hint->Box().Hint(), QStringLiteral("e{1}"));
}

TEST_F(HintWindowDrive, WithoutAnyHintNothingShows)
{
    AskHint(Child);
    EXPECT_FALSE(Hint->Box().isVisible());
}

TEST_F(HintWindowDrive, ProviderIsAskedEachTime)
{
    int Asked = 0;
    SetHintProvider(Child, [&] { return QString::number(++Asked); });
    Window.setToolTip(QStringLiteral("window"));
    AskHint(Child);
    EXPECT_EQ(Hint->Box().Hint(), QStringLiteral("1"));
    AskHint(Child);
    EXPECT_EQ(Hint->Box().Hint(), QStringLiteral("2"));

    // A provider answering nothing shows nothing, and the window's hint does not step in.
    SetHintProvider(Child, [] { return QString(); });
    EXPECT_TRUE(AskHint(Child));
    EXPECT_FALSE(Hint->Box().isVisible());

    // Removed: the window's hint again.
    SetHintProvider(Child, {});
    AskHint(Child);
    EXPECT_EQ(Hint->Box().Hint(), QStringLiteral("window"));
}

TEST_F(HintWindowDrive, ComputedHintFollowsTheMouse)
{
    QString Current = QStringLiteral("x = 10 mm");
    SetHintProvider(Child, [&] { return Current; });
    AskHint(Child);
    ASSERT_EQ(Hint->Box().Hint(), Current);

    // The drawing under the mouse changed: the hint on show is asked again on the move.
    Current = QStringLiteral("x = 12 mm");
    QTest::mouseMove(Child, QPoint(30, 30));
    EXPECT_TRUE(Hint->Box().isVisible());
    EXPECT_EQ(Hint->Box().Hint(), Current);

    // Out of the hinted widget: gone.
    QTest::mouseMove(&Window, QPoint(250, 150));
    EXPECT_FALSE(Hint->Box().isVisible());
}

TEST_F(HintWindowDrive, EmptyHintShowsBoxAndPicture)
{
    THintBox& Box = Hint->Box();
    const QRect Screen(0, 0, 800, 600);
    const QRect Text = Box.HintTextRect(QString(), Screen.width()).translated(100, 100);
    Box.ActivateHint(Text, QString(), Screen);
    ASSERT_TRUE(Box.isVisible());
    EXPECT_EQ(Box.size(), Text.size() + QSize(20, 1));
    const QImage Image = Render(Box);
    // Black frame, white inside, something drawn where the picture goes.
    EXPECT_EQ(Image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(Image.pixelColor(Image.width() - 1, Image.height() - 1), QColor(Qt::black));
    EXPECT_EQ(Image.pixelColor(Image.width() - 3, Image.height() / 2), QColor(Qt::white));
    bool Drawn = false;
    for (int Y = 0; Y < 15; ++Y)
        for (int X = 0; X < 14; ++X)
            Drawn = Drawn || Image.pixelColor(2 + X, 1 + Y) != QColor(Qt::white);
    EXPECT_TRUE(Drawn);
}

TEST_F(HintWindowDrive, HidesWhenActivatedOrWhenTheApplicationIsLeft)
{
    Window.setToolTip(QStringLiteral("h"));
    AskHint(Child);
    ASSERT_TRUE(Hint->Box().isVisible());
    QEvent Activate(QEvent::WindowActivate);
    QApplication::sendEvent(&Hint->Box(), &Activate);
    EXPECT_FALSE(Hint->Box().isVisible());

    AskHint(Child);
    ASSERT_TRUE(Hint->Box().isVisible());
    QEvent Deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &Deactivate);
    EXPECT_FALSE(Hint->Box().isVisible());
}

// ---- TASLink ----

TEST(ASLink, OpensOnlyAllowListedAddresses)
{
    const QString Long = QStringLiteral("example.org/") + QString(120, u'a');
    const struct
    {
        TURLType Type;
        bool TypeAdd;
        bool Enabled;
        QString Caption;
        std::optional<QString> Url;
    } Cases[] = {
        {utHttp, true, true, QStringLiteral("example.org"), QStringLiteral("http://example.org")},
        {utHttps, true, true, QStringLiteral("example.org/x?a=1"), QStringLiteral("https://example.org/x?a=1")},
        {utMailto, true, true, QStringLiteral("biuro@example.org"), QStringLiteral("mailto:biuro@example.org")},
        // The bare caption; a blank is percent-encoded, not refused.
        {utMailto, false, true, QStringLiteral("https://example.org/a b"), QStringLiteral("https://example.org/a%20b")},
        {utHttp, false, true, QStringLiteral("HTTP://Example.org"), QStringLiteral("http://example.org")},
        // Longer than the old 79-character buffers: handed whole.
        {utHttp, true, true, Long, QStringLiteral("http://") + Long},
        // Schemes that never leave the program.
        {utFile, true, true, QStringLiteral("etc"), std::nullopt},
        {utFtp, true, true, QStringLiteral("example.org"), std::nullopt},
        {utTelnet, true, true, QStringLiteral("example.org"), std::nullopt},
        {utHttp, false, true, QStringLiteral("javascript:alert(1)"), std::nullopt},
        {utHttp, false, true, QStringLiteral("/etc/passwd"), std::nullopt},
        {utHttp, false, true, QStringLiteral("file:///etc/passwd"), std::nullopt},
        // Not a URL, or one without a host or recipient.
        {utHttp, true, true, QStringLiteral("exa mple.org"), std::nullopt},
        {utHttp, true, true, QStringLiteral("[::1"), std::nullopt},
        {utHttp, true, true, QStringLiteral("/path"), std::nullopt},
        {utMailto, false, true, QStringLiteral("mailto:"), std::nullopt},
        // Switched off or nothing to open.
        {utHttp, true, false, QStringLiteral("example.org"), std::nullopt},
        {utHttp, true, true, QString(), std::nullopt},
    };
    for (const auto& Case : Cases) {
        TRecordingServices Recorder;
        ScopedServices Scope(Recorder);
        TASLink Link;
        Link.SetURLType(Case.Type);
        Link.SetURLTypeAdd(Case.TypeAdd);
        Link.SetURLEnabled(Case.Enabled);
        Link.SetCaption(Case.Caption);
        EXPECT_EQ(Link.OpenURL(), Case.Url.has_value()) << qPrintable(Case.Caption);
        if (Case.Url) {
            ASSERT_EQ(Recorder.Urls.size(), 1u) << qPrintable(Case.Caption);
            EXPECT_EQ(QString::fromLatin1(Recorder.Urls[0].toEncoded()), *Case.Url);
        } else {
            EXPECT_TRUE(Recorder.Urls.empty()) << qPrintable(Case.Caption);
        }
    }
}

TEST(ASLink, OpenURLReportsTheOpenersAnswer)
{
    TRecordingServices Recorder;
    Recorder.OpenResult = false;
    ScopedServices Scope(Recorder);
    TASLink Link;
    Link.SetURLType(utHttp);
    Link.SetCaption(QStringLiteral("example.org"));
    EXPECT_FALSE(Link.OpenURL());
    EXPECT_EQ(Recorder.Urls.size(), 1u);
}

TEST(ASLink, CreatedAsAHandCursorLinkOfSixtyFiveBySeventeen)
{
    TASLink Link;
    EXPECT_EQ(Link.size(), QSize(65, 17));
    EXPECT_EQ(Link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Link.Transparent());
    EXPECT_EQ(Link.URLType(), TASLink::utMailto);
    EXPECT_TRUE(Link.URLEnabled());
    EXPECT_TRUE(Link.URLTypeAdd());
    EXPECT_EQ(Link.LinkColor(), QColor(Qt::blue));
    EXPECT_EQ(Link.ShadowSize(), 1);
    EXPECT_EQ(Link.ShadowPos(), spLeftTop);
}

TEST(ASLink, ClickFiresOnClickThenOpens)
{
    for (const bool Enabled : {true, false}) {
        TRecordingServices Recorder;
        ScopedServices Scope(Recorder);
        TASLink Link;
        Link.SetURLType(utHttp);
        Link.SetURLEnabled(Enabled);
        Link.SetCaption(QStringLiteral("example.org"));
        int Clicks = 0;
        QObject::connect(&Link, &TASLink::clicked, [&] {
            ++Clicks;
            EXPECT_TRUE(Recorder.Urls.empty()) << "OnClick comes before the address is opened";
        });
        Link.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Link));
        QTest::mouseClick(&Link, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(Clicks, 1);
        EXPECT_EQ(Recorder.Urls.size(), Enabled ? 1u : 0u);
        // A right click is no click.
        QTest::mouseClick(&Link, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(Clicks, 1);
    }
}

TEST(ASLink, TakesLinkColourUnderTheMouse)
{
    TASLink Link;
    Link.SetFontColor(QColor(10, 20, 30));
    Link.SetLinkColor(QColor(200, 0, 0));
    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&Link, &Enter);
    EXPECT_EQ(Link.FontColor(), QColor(200, 0, 0));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(&Link, &Leave);
    EXPECT_EQ(Link.FontColor(), QColor(10, 20, 30));
}

TEST(ASLink, AutoSizeMeasuresAtLeastOneLine)
{
    TASLink Link;
    Link.setFont(CrispFont(13));
    Link.SetCaption(QStringLiteral("A"));
    const int OneLine = Link.height();
    // The text as drawn from the top left, plus the one-pixel shadow; the width one pixel
    // more either side.
    const auto Measured = [&](const QString& Text) {
        return QFontMetrics(Link.font()).boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, Text).size();
    };
    EXPECT_EQ(OneLine, Measured(QStringLiteral("A")).height() + 1);
    EXPECT_EQ(Link.width(), Measured(QStringLiteral("A")).width() + 1 + 2);

    for (const char* Caption : {"", "&"}) {
        Link.SetCaption(QString::fromUtf8(Caption));
        EXPECT_EQ(Link.height(), OneLine) << Caption;
        EXPECT_GT(Link.width(), 2) << Caption;
    }
    // Without accelerators '&' is an ordinary character.
    Link.SetShowAccelChar(false);
    Link.SetCaption(QStringLiteral("&&"));
    EXPECT_EQ(Link.width(), Measured(QStringLiteral("&&")).width() + 1 + 2);
    Link.SetCaption(QStringLiteral("&"));
    EXPECT_EQ(Link.width(), Measured(QStringLiteral("&")).width() + 1 + 2);
}

TEST(ASLink, RightAlignedAutoSizeKeepsTheRightEdge)
{
    QWidget Parent;
    TASLink Link(&Parent);
    Link.setGeometry(100, 10, 65, 17);
    Link.SetAlignment(Qt::AlignRight);
    Link.SetCaption(QStringLiteral("a much longer caption than before"));
    EXPECT_EQ(Link.x() + Link.width(), 165);
    Link.SetAlignment(Qt::AlignLeft);
    const int Left = Link.x();
    Link.SetCaption(QStringLiteral("short"));
    EXPECT_EQ(Link.x(), Left);
}

TEST(ASLink, DrawsTheShadowWhereItsPositionSays)
{
    const QColor Ink(0, 0, 0), ShadowInk(220, 0, 0), Grey(100, 100, 100), Back(Qt::white);
    const struct
    {
        TShadowPosition Position;
        int Size;
        bool Enabled;
        QPoint Offset; // of the shadow against the text
    } Cases[] = {
        {spLeftTop, 2, true, {-2, -2}},
        {spLeftBottom, 2, true, {-2, 2}},
        {spRightBottom, 2, true, {2, 2}},
        {spRightTop, 2, true, {2, -2}},
        {spRightBottom, 3, true, {3, 3}},
        // Disabled without a shadow: grey text with a one-pixel highlight at the bottom right.
        {spLeftTop, 0, false, {1, 1}},
    };
    for (const auto& Case : Cases) {
        TASLink Link;
        QPalette Palette = Link.palette();
        Palette.setColor(QPalette::Disabled, QPalette::Text, Grey);
        Palette.setColor(QPalette::Light, ShadowInk);
        Link.setPalette(Palette);
        Link.setFont(CrispFont(16));
        Link.SetTransparent(false);
        Link.SetColor(Back);
        Link.SetFontColor(Ink);
        Link.SetShadowColor(ShadowInk);
        Link.SetShadowPos(Case.Position);
        Link.SetShadowSize(Case.Size);
        Link.SetCaption(QStringLiteral("HW"));
        Link.setEnabled(Case.Enabled);
        const QImage Image = Render(Link);
        const QRect Text = PixelsOf(Image, Case.Enabled ? Ink : Grey);
        const QRect Shadow = PixelsOf(Image, ShadowInk);
        ASSERT_FALSE(Text.isEmpty());
        ASSERT_FALSE(Shadow.isEmpty());
        const QRect Both = Text.united(Shadow);
        const QPoint Offset = Case.Offset;
        EXPECT_EQ(Both.left(), Text.left() + std::min(Offset.x(), 0)) << Case.Position;
        EXPECT_EQ(Both.right(), Text.right() + std::max(Offset.x(), 0)) << Case.Position;
        EXPECT_EQ(Both.top(), Text.top() + std::min(Offset.y(), 0)) << Case.Position;
        EXPECT_EQ(Both.bottom(), Text.bottom() + std::max(Offset.y(), 0)) << Case.Position;
    }
}

TEST(ASLink, LayoutMovesTheTextDown)
{
    auto InkTop = [](TTextLayout Layout) {
        TASLink Link;
        Link.setFont(CrispFont(13));
        Link.SetFontColor(QColor(0, 0, 0));
        Link.SetShadowSize(0);
        Link.SetAutoSize(false);
        Link.SetCaption(QStringLiteral("H"));
        Link.resize(60, 60);
        Link.SetLayout(Layout);
        return PixelsOf(Render(Link), QColor(0, 0, 0)).top();
    };
    // The free space under one line of text: 60 minus its measured height.
    const int Space = 60 - QFontMetrics(CrispFont(13)).boundingRect(QRect(0, 0, 60, 60), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("H")).height();
    const int Top = InkTop(tlTop);
    EXPECT_EQ(InkTop(tlBottom), Top + Space);
    EXPECT_EQ(InkTop(tlCenter), Top + Space / 2);
}

TEST(ASLink, AcceleratorFocusesTheFocusControl)
{
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Other = new QLineEdit(&Window);
    auto* Link = new TASLink(&Window);
    auto* Edit = new QLineEdit(&Window);
    Layout->addWidget(Other);
    Layout->addWidget(Link);
    Layout->addWidget(Edit);
    Link->SetCaption(QStringLiteral("&Nazwa"));
    Link->SetFocusControl(Edit);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Other->setFocus();
    QTest::keyClick(&Window, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Edit->hasFocus());

    // The control freed: the label lets go of it.
    delete Edit;
    EXPECT_EQ(Link->FocusControl(), nullptr);
    QTest::keyClick(&Window, Qt::Key_N, Qt::AltModifier);
}

} // namespace

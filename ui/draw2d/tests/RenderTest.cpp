#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "Draw2dFixture.h"
#include "Stream.h"
#include "ViewForm.h"

using namespace ui::draw2d;
namespace fs = std::filesystem;

namespace {

using TRender = draw2dtest::TDrawFixture;
using TReportPicture = draw2dtest::TDrawFixture;
using TViewWindow = draw2dtest::TDrawFixture;

QRgb Rgb(TColor Color)
{
    return qRgb(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

QRgb PixelAt(const QImage& Image, int X, int Y)
{
    return Image.pixel(X, Y) | 0xFF000000u;
}

QImage ReadBack(const fs::path& Path)
{
    return QImage(QFile::decodeName(QByteArray::fromStdString(Path.string())), "BMP");
}

} // namespace

TEST_F(TRender, BackgroundFillAndDimensionPixels)
{
    DrawColors->DimensionsColor = RGB(200, 0, 0);
    Sheet S;
    S.SetBackgroundColor(RGB(10, 20, 30));
    S.AddPolygon({0, 100, 100, 0}, {0, 0, 100, 100}, RGB(0, 200, 0));
    // 200 x 100: the height constrains (1 px/mm), the square spans columns 50..150.
    const QImage Image = S.RenderImage(200, 100);
    ASSERT_EQ(Image.size(), QSize(200, 100));
    EXPECT_EQ(PixelAt(Image, 10, 50), Rgb(RGB(10, 20, 30)));
    EXPECT_EQ(PixelAt(Image, 199, 99), Rgb(RGB(10, 20, 30)));
    EXPECT_EQ(PixelAt(Image, 100, 50), Rgb(RGB(0, 200, 0)));

    // A dimension alone spans no height: the width's scale (2 px/mm), its line on row 50.
    Sheet D;
    D.AddDimension(0, 0, 100, 0);
    const QImage Line = D.RenderImage(200, 100);
    EXPECT_EQ(PixelAt(Line, 20, 50), Rgb(RGB(200, 0, 0)));
    EXPECT_EQ(PixelAt(Line, 20, 60), Rgb(0xFFFFFF));
}

TEST_F(TRender, RenderPaintsTheBackgroundThenTheElementsWithTheGreyPen)
{
    Sheet S;
    RecordingCanvas Empty;
    S.AddRectText(0, 0, 10, 10, "no extents yet");
    S.Render(Empty, 300, 200);
    // Nothing to scale by: the background only.
    ASSERT_EQ(Empty.Primitives.size(), 1u);
    EXPECT_EQ(Empty.Primitives[0].Kind, RecordingCanvas::TKind::Rectangle);
    EXPECT_EQ(Empty.Primitives[0].Points, (std::vector<TPoint>{{0, 0}, {300, 200}}));
    EXPECT_EQ(Empty.Primitives[0].Pen.Color, 0xFFFFFF);
    EXPECT_EQ(Empty.Primitives[0].Brush, (TBrush{0xFFFFFF, TBrushStyle::Solid}));

    S.AddBolt(0, 100, 0, 16, 10, 24, 20);
    RecordingCanvas C;
    S.Render(C, 300, 200);
    EXPECT_EQ(S.Settings.PixelWidth, 300);
    EXPECT_EQ(S.Settings.PixelHeight, 200);
    // The background, the framed text (frame and text), the bolt (three fills, three outlines).
    ASSERT_EQ(C.Primitives.size(), 1u + 2u + 6u);
    EXPECT_EQ(C.Primitives[1].Kind, RecordingCanvas::TKind::Rectangle);
    EXPECT_EQ(C.Primitives[3].Kind, RecordingCanvas::TKind::Rectangle);
    EXPECT_EQ(C.Primitives[3].Pen.Color, RGB(85, 85, 85));
}

TEST_F(TRender, TextsAreMeasuredAsUtf8InThePixelSizedFont)
{
    QImage Image(100, 100, QImage::Format_RGB32);
    QPainter Painter(&Image);
    PainterCanvas C(Painter);
    const QFont Font = DrawingFont();
    EXPECT_EQ(Font.pixelSize(), 11);
    const QFontMetrics Metrics(Font, &Image);
    EXPECT_EQ(C.TextWidth("Żółć"), Metrics.horizontalAdvance(QString::fromUtf8("Żółć")));
    EXPECT_EQ(C.TextHeight("Żółć"), Metrics.height());
    EXPECT_GT(C.TextWidth("Żółć"), 0);
}

TEST_F(TReportPicture, SheetAloneWritesTheBitmapWithoutAnyWindow)
{
    const auto WindowsBefore = QApplication::topLevelWidgets().size();
    Sheet S(120, 80);
    draw2dtest::ComposeFixture(S);
    EXPECT_EQ(S.Count(), 11);
    const fs::path Path = S.SaveBitmap("Quorlin");
    EXPECT_EQ(Path, NotesDir / "QuorlinDraw.bmp");
    EXPECT_EQ(QApplication::topLevelWidgets().size(), WindowsBefore);

    const QImage Picture = ReadBack(Path);
    ASSERT_FALSE(Picture.isNull());
    EXPECT_EQ(Picture.size(), QSize(670, 400));
    EXPECT_EQ(PixelAt(Picture, 0, 0), Rgb(0xFFFFFF));
    // Inside the end plate, between the bolts, at the picture's own scale.
    EXPECT_EQ(PixelAt(Picture, S.Settings.ToScreenX(207.5), S.Settings.ToScreenY(150)),
              Rgb(DrawColors->PlatesColor));
    // The profile's web.
    EXPECT_EQ(PixelAt(Picture, S.Settings.ToScreenX(75), S.Settings.ToScreenY(60)),
              Rgb(DrawColors->ProfilesColor));
}

// The report picture is written with a palette when it can be, and reads back pixel for pixel
// as the 24-bit rendering: 4 bits a pixel for the fixture's handful of colours, 8 bits for a
// sheet of 40 colours, and 24 bits still for one of 300 (no palette takes them).
TEST_F(TReportPicture, TheIndexedPictureReadsBackPixelForPixel)
{
    auto Squares = [](int Count) {
        return [Count](Sheet& S) {
            for (int I = 0; I < Count; ++I) {
                const double X = (I % 20) * 10.0, Y = (I / 20) * 10.0;
                S.AddPolygon({X, X + 10, X + 10, X}, {Y, Y, Y + 10, Y + 10}, RGB(I % 256, 40 + I / 256 * 100, 90));
            }
        };
    };
    const struct
    {
        const char* Name;
        std::function<void(Sheet&)> Compose;
        int Bits;
    } Cases[] = {
        {"the fixture", [](Sheet& S) { draw2dtest::ComposeFixture(S); }, 4},
        {"40 colours", Squares(40), 8},
        {"300 colours", Squares(300), 24},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Sheet S(120, 80);
        Case.Compose(S);
        const fs::path Path = S.SaveBitmap("Quorlin");
        std::ifstream In(Path, std::ios::binary);
        const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
        ASSERT_GT(Bytes.size(), 54u);
        EXPECT_EQ(Bytes.substr(0, 2), "BM");
        EXPECT_EQ(static_cast<uint8_t>(Bytes[28]) | static_cast<uint8_t>(Bytes[29]) << 8, Case.Bits);
        // The file's own size field, and rows padded to four bytes.
        const auto Le32 = [&Bytes](size_t At) {
            uint32_t Value = 0;
            for (int I = 3; I >= 0; --I)
                Value = Value << 8 | static_cast<uint8_t>(Bytes[At + static_cast<size_t>(I)]);
            return Value;
        };
        EXPECT_EQ(Le32(2), Bytes.size());
        if (Case.Bits == 4) {
            EXPECT_EQ(Bytes.size() - Le32(10), 336u * 400u);
        }

        const QImage Picture = ReadBack(Path).convertToFormat(QImage::Format_RGB32);
        const QImage Rendered = S.RenderImage(670, 400).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(Picture.size(), QSize(670, 400));
        int Different = 0;
        for (int Y = 0; Y < 400; ++Y)
            for (int X = 0; X < 670; ++X)
                Different += PixelAt(Picture, X, Y) != PixelAt(Rendered, X, Y);
        EXPECT_EQ(Different, 0);
    }
}

TEST_F(TReportPicture, FolderIsJoinedNotPasted)
{
    for (const std::string Folder : {"slash/", "plain"}) {
        NotesDir = fs::path(this->Folder.path().toStdString()) / Folder;
        Sheet S;
        S.AddLine(0, psSolid, 0, 0, 10, 10);
        const fs::path Path = S.SaveBitmap("Quorlin");
        EXPECT_TRUE(fs::exists(Path)) << Path;
        EXPECT_EQ(Path.filename(), "QuorlinDraw.bmp");
    }
    EXPECT_FALSE(fs::exists(fs::path(Folder.path().toStdString()) / "plainQuorlinDraw.bmp"));
}

TEST_F(TReportPicture, UnwritableFolderRaisesAnErrorNamingThePathAndLeavesNoPicture)
{
    const fs::path Base = Folder.path().toStdString();
    std::ofstream(Base / "file").put('x');
    fs::create_directories(Base / "locked");
    fs::permissions(Base / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct TCase
    {
        const char* Name;
        fs::path Folder;
        bool NeedsUnprivileged; // the super-user writes into read-only folders
    };
    const TCase Cases[] = {
        {"not set", fs::path(), false},
        {"cannot be made", Base / "file" / "notes", false},
        {"read-only", Base / "locked", true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        if (C.NeedsUnprivileged && geteuid() == 0)
            continue;
        NotesDir = C.Folder;
        Sheet S;
        S.AddLine(0, psSolid, 0, 0, 10, 10);
        try {
            S.SaveBitmap("Quorlin");
            ADD_FAILURE() << "saved";
        } catch (const FileStreamError& Error) {
            const std::string Message = Error.what();
            EXPECT_NE(Message.find((C.Folder / "QuorlinDraw.bmp").string()), std::string::npos) << Message;
        }
        if (!C.Folder.empty()) {
            EXPECT_FALSE(fs::exists(C.Folder / "QuorlinDraw.bmp"));
        }
    }
    fs::permissions(Base / "locked", fs::perms::owner_all);
    Sheet S;
    EXPECT_THROW(S.SaveBitmap("../Quorlin"), std::invalid_argument);
}

TEST_F(TViewWindow, OpensCentredWithItsCaptionAndTheHandCursor)
{
    auto Library = std::make_unique<TMemoryLibrary>("VedoDlgEN");
    Library->Strings[17] = "Drawing";
    ui::DialogLibrary = std::move(Library);
    DrawColors->BackgroundColor = RGB(240, 240, 200);
    TViewForm Form;
    EXPECT_EQ(Form.windowTitle(), QString("Drawing"));
    EXPECT_EQ(Form.size(), QSize(784, 451));
    EXPECT_EQ(Form.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Form.isWindow());
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Form.Count(), 0);
    EXPECT_EQ(Form.BackgroundColor(), RGB(240, 240, 200));
}

TEST_F(TViewWindow, RedrawRunsTheComposerAtTheClientSizeAndPaintsAsTheSheetRenders)
{
    TViewForm Form;
    Form.resize(500, 300);
    Form.show();
    QApplication::processEvents();
    Form.Redraw(draw2dtest::ComposeFixture);
    EXPECT_EQ(Form.Settings().Width, 500);
    EXPECT_EQ(Form.Settings().Height, 300);
    Form.Redraw(draw2dtest::ComposeFixture);
    EXPECT_EQ(Form.Count(), 22);
    EXPECT_EQ(Form.Drawing().Elements().size(), 11u);

    // The same composer on a sheet of the same size gives the same pixels.
    Sheet Alone(500, 300);
    draw2dtest::ComposeFixture(Alone);
    const QImage Expected = Alone.RenderImage(500, 300);
    const QImage Shown = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Shown.size(), Expected.size());
    EXPECT_TRUE(Shown == Expected);
    EXPECT_EQ(PixelAt(Shown, Alone.Settings.ToScreenX(207.5), Alone.Settings.ToScreenY(150)),
              Rgb(DrawColors->PlatesColor));
}

TEST_F(TViewWindow, ResizeFeedsTheMappingAndTheReportPictureKeepsItsOwnSize)
{
    TViewForm Form;
    Form.show();
    Form.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(Form.Settings().Width, 300);
    EXPECT_EQ(Form.Settings().Height, 200);
    EXPECT_EQ(Form.Settings().PixelWidth, 300);
    EXPECT_EQ(Form.Settings().PixelHeight, 200);

    Form.Redraw(draw2dtest::ComposeFixture);
    const QImage Picture = ReadBack(Form.SaveBitmap("Quorlin"));
    EXPECT_EQ(Picture.size(), QSize(670, 400));
    EXPECT_EQ(Form.size(), QSize(300, 200));
}

TEST_F(TViewWindow, AComposerErrorReachesTheCaller)
{
    TViewForm Form;
    EXPECT_THROW(Form.Redraw([](Sheet& S) { S.AddBolt(3, 0, 0, 16, 10, 24, 20); }), std::invalid_argument);
    EXPECT_EQ(Form.Count(), 0);
}

// A composer that throws halfway leaves no part of its sheet behind, whatever was shown
// before: the window paints the background only.
TEST_F(TViewWindow, AComposerErrorDropsTheHalfBuiltSheet)
{
    const std::vector<std::pair<const char*, std::function<void(Sheet&)>>> Throwers{
        {"after the fixture", [](Sheet& S) { draw2dtest::ComposeFixture(S); throw std::runtime_error("lookup"); }},
        {"after one line", [](Sheet& S) { S.AddLine(0, 0, 0, 0, 100, 100); S.AddBolt(3, 0, 0, 16, 10, 24, 20); }},
    };
    for (const auto& [Name, Thrower] : Throwers) {
        SCOPED_TRACE(Name);
        TViewForm Form;
        Form.resize(500, 300);
        Form.show();
        QApplication::processEvents();
        Form.Redraw(draw2dtest::ComposeFixture);
        ASSERT_FALSE(Form.Drawing().Elements().empty());
        EXPECT_ANY_THROW(Form.Redraw(Thrower));
        EXPECT_TRUE(Form.Drawing().Elements().empty());
        EXPECT_TRUE(Form.Settings().IsEmpty());
        const QImage Shown = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Shown == Sheet(500, 300).RenderImage(500, 300));
    }
}

namespace {

// The box around every pixel that differs from white.
QRect InkedBox(const QImage& Image)
{
    QRect Box;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (PixelAt(Image, X, Y) != qRgb(255, 255, 255))
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

} // namespace

TEST_F(TRender, PainterCanvasKeepsTheDeviceContextConventions)
{
    struct TCase
    {
        const char* Name;
        std::function<QRect(PainterCanvas&)> Draw; // draws and gives the box it may ink
        bool Exact;                                // the box is inked edge to edge
    };
    const TCase Cases[] = {
        // Right and bottom edges lie outside: (10, 10)-(20, 15) covers columns 10..19, rows 10..14.
        {"rectangle",
         [](PainterCanvas& C) {
             C.Pen.Color = 0;
             C.Rectangle(20, 15, 10, 10);
             return QRect(10, 10, 10, 5);
         },
         true},
        // A thin line leaves out its end point: (10, 5) to (30, 5) inks columns 10..29.
        {"line",
         [](PainterCanvas& C) {
             C.MoveTo(10, 5);
             C.LineTo(30, 5);
             return QRect(10, 5, 20, 1);
         },
         true},
        {"ellipse",
         [](PainterCanvas& C) {
             C.Pen.Color = 0;
             C.Ellipse(10, 10, 30, 20);
             return QRect(10, 10, 20, 10);
         },
         true},
        // The text cell hangs below its top-left corner, never above it.
        {"text",
         [](PainterCanvas& C) {
             C.TextOut(10, 20, "Żg");
             return QRect(10, 20, C.TextWidth("Żg"), C.TextHeight("Żg"));
         },
         false},
        // Turned counter-clockwise about its corner: the text runs upwards from (40, 60) and
        // its cell lies to the right of x = 40.
        {"rotated text",
         [](PainterCanvas& C) {
             C.TextOutRotated(90, 40, 60, "100");
             const int W = C.TextWidth("100"), H = C.TextHeight("100");
             return QRect(40, 60 - W, H, W + 1);
         },
         false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        QImage Image(100, 100, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QRect Allowed;
        {
            QPainter Painter(&Image);
            PainterCanvas Canvas(Painter);
            Canvas.Brush.Style = TBrushStyle::Clear;
            Allowed = C.Draw(Canvas);
        }
        const QRect Inked = InkedBox(Image);
        ASSERT_FALSE(Inked.isEmpty());
        if (C.Exact) {
            EXPECT_EQ(Inked, Allowed);
        } else {
            EXPECT_TRUE(Allowed.contains(Inked)) << Inked.x() << "," << Inked.y() << " " << Inked.width() << "x"
                                                 << Inked.height();
        }
    }
}

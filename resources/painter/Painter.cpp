// Build tool: draws every registered picture into the output folder.
//
//   vedo_painter OUTPUT_FOLDER
//
// Runs under QT_QPA_PLATFORM=offscreen. Any fault stops the build with a message.
#include "Painter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace painter {

namespace {

struct TEntry
{
    QSize Size;
    TPaint Paint;
};

std::map<std::string, TEntry>& Registry()
{
    static std::map<std::string, TEntry> Pictures;
    return Pictures;
}

} // namespace

bool RegisterPicture(const char* Name, QSize Size, TPaint Paint)
{
    if (!Registry().emplace(Name, TEntry{Size, Paint}).second)
    {
        std::fprintf(stderr, "vedo_painter: the picture %s is defined twice\n", Name);
        std::exit(1);
    }
    return true;
}

void DrawQuestionMark(QPainter& Painter, const QRectF& Box, const QColor& Colour)
{
    const qreal W = Box.width();
    const qreal X = Box.left();
    const qreal Y = Box.top();
    QPen Pen(Colour, W * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.save();
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    QPainterPath Hook;
    const QRectF Arc(X + W * 0.25, Y + W * 0.1, W * 0.5, W * 0.42);
    Hook.arcMoveTo(Arc, 160);
    Hook.arcTo(Arc, 160, -250);
    Hook.lineTo(X + W * 0.5, Y + W * 0.64);
    Painter.drawPath(Hook);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    Painter.drawEllipse(QPointF(X + W * 0.5, Y + W * 0.84), W * 0.1, W * 0.1);
    Painter.restore();
}

} // namespace painter

int main(int argc, char** argv)
{
    QGuiApplication Application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vedo_painter OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    for (const auto& [Name, Entry] : painter::Registry())
    {
        const QString Path = Output.filePath(QString::fromStdString(Name) + ".png");
        if (!QDir().mkpath(QFileInfo(Path).absolutePath()))
        {
            std::fprintf(stderr, "vedo_painter: cannot create the folder of %s\n", qPrintable(Path));
            return 1;
        }
        QImage Image(Entry.Size, QImage::Format_RGB32);
        Image.fill(Qt::white);
        {
            QPainter Painter(&Image);
            Painter.setRenderHint(QPainter::Antialiasing);
            Entry.Paint(Painter, Entry.Size);
        }
        if (!Image.save(Path, "PNG"))
        {
            std::fprintf(stderr, "vedo_painter: cannot write %s\n", qPrintable(Path));
            return 1;
        }
    }
    return 0;
}

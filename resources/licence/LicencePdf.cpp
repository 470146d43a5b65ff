// Writes "License.pdf" from the plain licence text at build time, so that the document the help
// menu opens is made from a text in the source tree and always matches it. Paragraphs are
// separated by blank lines; a paragraph whose line starts with no digit is set as a heading.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <licence.txt> <License.pdf>\n", argv[0]);
        return 2;
    }
    QFile Source(QString::fromLocal8Bit(argv[1]));
    if (!Source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString Text = QString::fromUtf8(Source.readAll());
    QStringList Paragraphs;
    for (const QString& Block : Text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QString Paragraph = Block.simplified();
        if (!Paragraph.isEmpty())
            Paragraphs << Paragraph;
    }

    const QString Target = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter Writer(Target);
        Writer.setPageSize(QPageSize(QPageSize::A4));
        Writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        Writer.setResolution(300);
        Writer.setTitle(QStringLiteral("Vedo - License"));
        Writer.setCreator(QStringLiteral("Vedo"));
        QPainter Painter(&Writer);
        if (!Painter.isActive()) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        const QRect Page = Painter.viewport();
        QFont Body(QStringLiteral("DejaVu Sans"), 10);
        QFont Heading(Body);
        Heading.setBold(true);
        Heading.setPointSize(12);
        int Y = 0;
        for (int Index = 0; Index < Paragraphs.size(); ++Index) {
            const QString& Paragraph = Paragraphs[Index];
            const bool IsHeading = !Paragraph.front().isDigit();
            Painter.setFont(IsHeading ? Heading : Body);
            const QRect Bounds = Painter.boundingRect(QRect(0, 0, Page.width(), Page.height()),
                                                      Qt::TextWordWrap, Paragraph);
            if (Y > 0 && Y + Bounds.height() > Page.height()) {
                Writer.newPage();
                Y = 0;
            }
            Painter.drawText(QRect(0, Y, Page.width(), Bounds.height()), Qt::TextWordWrap, Paragraph);
            Y += Bounds.height() + Painter.fontMetrics().height() / 2;
        }
    }
    QFile Result(Target);
    if (!Result.exists() || Result.size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

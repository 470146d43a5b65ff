// The pages of the PDF the real LibreOffice makes from a report: white paper (the hatched
// background is for the screen), every chapter title on the page of the table it heads, and the
// page number in the footer. Skipped only where soffice is not installed.
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <string>

#include "HtmlResultsForm.h"
#include "PDFForm.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::TWindowFixture;

namespace {

class PrintedPages : public TWindowFixture
{
};

QStringList Lines(const QString& Text)
{
    QStringList Result;
    for (const QString& Line : Text.split(QRegularExpression("[\r\n\u2029\u2028]+"), Qt::SkipEmptyParts))
        if (!Line.trimmed().isEmpty())
            Result << Line.trimmed();
    return Result;
}

} // namespace

TEST_F(PrintedPages, WhitePaperTitlesWithTheirTablesAndPageNumbers)
{
    const QString Soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (Soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed: the LibreOffice export is not tested here";
    // A dark page background: on paper any of it would show.
    dynamic_cast<TMemoryLibrary&>(*BitmapLib).Pictures[1269] = windowtest::BmpBytes(QColor(0x40, 0x40, 0x40));
    {
        // Chapters of uneven length, so that titles fall at every height of a page.
        THTMLNote Note("VedoBmp");
        for (int Chapter = 1; Chapter <= 24; ++Chapter)
        {
            Note.AddChapter("Rozdział " + std::to_string(Chapter));
            for (int Row = 0; Row < 1 + Chapter % 5; ++Row)
                Note.AddTableRow("Wiersz " + std::to_string(Chapter) + "." + std::to_string(Row), "a", "1", "mm", "");
        }
        Note.EndDocument();
    }
    THtmlResultsForm Form;
    ASSERT_TRUE(Form.NoteLoaded());
    Form.Soffice = Soffice;
    Form.ToPDFSpeedButton->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << Fake.Boxes[0].Text.toStdString();

    QPdfDocument Document;
    ASSERT_EQ(Document.load(NotePdf()), QPdfDocument::Error::None);
    ASSERT_GE(Document.pageCount(), 2);
    for (int Page = 0; Page < Document.pageCount(); ++Page)
    {
        const QStringList Text = Lines(Document.getAllText(Page).text());
        ASSERT_GE(Text.size(), 2) << "page " << Page + 1;
        // The footer: the page's own number, last on the page.
        EXPECT_EQ(Text.back(), QString::number(Page + 1)) << Text.join(" | ").toStdString();
        // The line above the footer is never a title whose table went to the next page.
        EXPECT_FALSE(Text[Text.size() - 2].startsWith(QStringLiteral("Rozdział"))) << Text.join(" | ").toStdString();

        // White paper: no pixel of the margins is darker than the paper.
        QImage Picture(420, 594, QImage::Format_RGB32);
        Picture.fill(Qt::white);
        {
            const QImage Rendered = Document.render(Page, Picture.size());
            ASSERT_FALSE(Rendered.isNull());
            QPainter(&Picture).drawImage(0, 0, Rendered);
        }
        for (const QPoint At : {QPoint(4, 4), QPoint(415, 4), QPoint(4, 300), QPoint(415, 589), QPoint(210, 589)})
            EXPECT_GT(qGray(Picture.pixel(At)), 240) << "page " << Page + 1 << " at " << At.x() << "," << At.y();
    }
}

// The splice report of fixture R opens in the report window with every chapter and its
// pictures, in both codes.
#include <QTextBrowser>
#include <QTextDocument>

#include "HtmlResultsForm.h"
#include "MendritNote.h"
#include "SpliceFixtureR.h"
#include "WindowFixture.h"

using namespace reportwindow;

namespace {

class MendritReportWindow : public windowtest::TWindowFixture
{
protected:
    // Writes the report as the main window does (no drawing in this test) and opens it.
    void Open(TMendritNote& Note, const std::vector<QString>& Chapters, const std::vector<int>& Pictures)
    {
        Note.DrawingFileName.clear();
        Note.WriteHeader();
        Note.WriteData();
        Note.WriteWarnings();
        Note.WriteLoads();
        Note.WriteResults();
        Note.SaveNote();
        THtmlResultsForm Form;
        ASSERT_TRUE(Form.NoteLoaded());
        const QString Text = Form.WebBrowser->toPlainText();
        for (const QString& Chapter : Chapters)
            EXPECT_TRUE(Text.contains(Chapter)) << Chapter.toStdString();
        for (const int Id : Pictures)
        {
            SCOPED_TRACE(Id);
            const QUrl Url(QStringLiteral("./imgVedoBmp_%1.bmp").arg(Id));
            const QImage Image =
                windowtest::ImageOf(Form.WebBrowser->document()->resource(QTextDocument::ImageResource, Url));
            ASSERT_FALSE(Image.isNull());
            EXPECT_GT(Image.width(), 50);
        }
    }
};

TEST_F(MendritReportWindow, FixtureRReportsOpenWithEveryChapter)
{
    NoteStringsLib = LoadResourceLibrary("VedoStrEN", ProgramFolder());
    BitmapLib = LoadResourceLibrary("VedoBmp", ProgramFolder());
    ASSERT_TRUE(NoteStringsLib && BitmapLib);
    const std::vector<QString> Common = {
        QStringLiteral("Beam splice"),
        QStringLiteral("Bolted joint of the web cover plate to the beam web"),
        QStringLiteral("Bolted joint of the upper cover plate to the beam flange"),
        QStringLiteral("Bolted joint of the lower cover plate to the beam flange"),
        QStringLiteral("Block tearing"),
        QStringLiteral("Right beam")};
    {
        auto S = SpliceFixtureR<TMendritPN90>();
        S->Category = 1;
        S->UpdateGeometry();
        S->CheckGeometry();
        S->Calculate();
        TMendritNotePN90 Note(*S, false, false, false);
        std::vector<QString> Chapters = Common;
        Chapters.push_back(QStringLiteral("Net sections at the bolt holes"));
        Open(Note, Chapters, {548, 627, 628, 707, 709, 711, 260, 345, 264, 268});
    }
    {
        auto S = SpliceFixtureR<TMendritEC3>();
        S->UpdateGeometry();
        S->CheckGeometry();
        S->Calculate();
        TMendritNoteEC3 Note(*S, false, false, false);
        std::vector<QString> Chapters = Common;
        Chapters.push_back(QStringLiteral("Section of the flange cover plate"));
        Chapters.push_back(QStringLiteral("Tension resistance, EN 1993-1-1 6.2.3"));
        Open(Note, Chapters, {548, 629, 261, 346, 265, 269});
    }
}

} // namespace

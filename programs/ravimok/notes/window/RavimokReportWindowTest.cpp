// A bolted splice report written by the plate-joint report opens in the report window with its
// texts and its pictures.
#include <QTextBrowser>
#include <QTextDocument>

#include "HtmlResultsForm.h"
#include "RavimokNote.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::ImageOf;

namespace {

class RavimokReportWindow : public windowtest::TWindowFixture
{
};

} // namespace

TEST_F(RavimokReportWindow, ABoltedSpliceReportOpensWithItsPictures)
{
    NoteStringsLib = LoadResourceLibrary("VedoStrEN", ProgramFolder());
    BitmapLib = LoadResourceLibrary("VedoBmp", ProgramFolder());
    ASSERT_TRUE(NoteStringsLib && BitmapLib);
    TRavimokPN90 Joint;
    Joint.Bolts->Bolt->SetDiameter(20);
    Joint.UpdateGeometry();
    Joint.CheckGeometry();
    Joint.Calculate();
    TRavimokNotePN90 Note(Joint, false, false, false);
    Note.DrawingFileName.clear(); // no drawing window in this test
    Note.WriteHeader();
    Note.WriteData();
    Note.WriteWarnings();
    Note.WriteLoads();
    Note.WriteResults();
    Note.SaveNote();

    THtmlResultsForm Form;
    ASSERT_TRUE(Form.NoteLoaded());
    const QString Text = Form.WebBrowser->toPlainText();
    EXPECT_TRUE(Text.contains(QStringLiteral("Plate-to-plate joint"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Net sections at the bolt holes")));
    for (const int Id : {1219, 380, 1228, 1239})
    {
        SCOPED_TRACE(Id);
        const QUrl Url(QStringLiteral("./imgVedoBmp_%1.bmp").arg(Id));
        const QImage Image = ImageOf(Form.WebBrowser->document()->resource(QTextDocument::ImageResource, Url));
        ASSERT_FALSE(Image.isNull());
        EXPECT_GT(Image.width(), 50);
    }
}

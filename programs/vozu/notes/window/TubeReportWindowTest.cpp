// The report of joint B (RHS T joint) opens in the report window with the drawing the program
// saved beside it and the pictures of the report.
#include <QTextBrowser>
#include <QTextDocument>

#include "DrawColors.h"
#include "HtmlResultsForm.h"
#include "MainForm.h"
#include "TubeDraw.h"
#include "TubeFixture.h"
#include "TubeNote.h"
#include "ViewForm.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::ImageOf;

namespace {

class TubeReportWindow : public windowtest::TWindowFixture
{
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        DrawColors = std::make_unique<TDrawColors>(); // the drawing's colours, as the program loads them
    }
    void TearDown() override
    {
        DrawColors.reset();
        TWindowFixture::TearDown();
    }
};

} // namespace

TEST_F(TubeReportWindow, JointBOpensWithItsDrawingAndPictures)
{
    NoteStringsLib = LoadResourceLibrary("VedoStrEN", ProgramFolder());
    BitmapLib = LoadResourceLibrary("VedoBmp", ProgramFolder());
    ASSERT_TRUE(NoteStringsLib && BitmapLib);
    TTubeEC3 Joint;
    JointB(Joint);
    Joint.Calculate();
    TTubeNoteEC3 Note(Joint, false, false, false);
    std::filesystem::create_directories(NotesDir);
    ui::SaveDrawingBitmap(
        [](ui::draw2d::TViewForm& View, TConnection& C) { vozu::DrawConnection(View, static_cast<TTubeEC3&>(C)); }, Joint,
        NotesDir / Note.DrawingFileName);
    Note.WriteHeader();
    Note.WriteDrawing();
    Note.WriteData();
    Note.WriteWarnings();
    Note.WriteLoads();
    Note.WriteResults();
    Note.SaveNote();

    THtmlResultsForm Form;
    ASSERT_TRUE(Form.NoteLoaded());
    const QString Text = Form.WebBrowser->toPlainText();
    EXPECT_TRUE(Text.contains(QStringLiteral("Truss joint of hollow sections"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Chord side wall failure")));
    EXPECT_TRUE(Text.contains(QStringLiteral("Transition between chord face and side wall failure")));
    for (const QString& Source : {QStringLiteral("./TubeDraw.bmp"), QStringLiteral("./imgVedoBmp_863.bmp"),
                                  QStringLiteral("./imgVedoBmp_901.bmp")})
    {
        SCOPED_TRACE(Source.toStdString());
        const QImage Image = ImageOf(Form.WebBrowser->document()->resource(QTextDocument::ImageResource, QUrl(Source)));
        ASSERT_FALSE(Image.isNull());
        EXPECT_GT(Image.width(), 50);
    }
}

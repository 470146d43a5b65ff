// The report's drawing picture: rendered at 670 x 400 from a view that is never shown, under
// the name the report refers to, without touching the report folder of the program.
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>

#include "MainForm.h"
#include "Stream.h"
#include "Connection.h"
#include "Loads.h"
#include "UiFixture.h"
#include "ViewForm.h"

namespace fs = std::filesystem;
using uitest::TUiFixture;

namespace {

class TSaveDrawingTest : public TUiFixture
{
};

// A connection with nothing in it: the drawing below does not read it.
class TEmptyConnection : public TConnection
{
public:
    TEmptyConnection() : TConnection(std::make_unique<TLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TEmptyConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override {}
};

// Draws one black diagonal; records whether the view was ever visible.
struct TDrawRecord
{
    int Calls = 0;
    bool Shown = false;
    ui::TDrawJoint Draw()
    {
        return [this](ui::draw2d::TViewForm& View, TConnection&) {
            ++Calls;
            Shown = Shown || View.isVisible();
            View.AddLine(0, 0, 0, 0, 100, 100);
        };
    }
};

} // namespace

TEST_F(TSaveDrawingTest, WritesA670By400BitmapUnderItsName)
{
    QTemporaryDir Temp;
    const fs::path Folder = fs::path(Temp.path().toStdString()) / "notes";
    NotesDir = "/elsewhere";
    TDrawRecord Record;
    TEmptyConnection Connection;
    ui::SaveDrawingBitmap(Record.Draw(), Connection, Folder / "QuorlinDraw.bmp");
    EXPECT_EQ(Record.Calls, 1);
    EXPECT_FALSE(Record.Shown);
    const QImage Picture(QString::fromStdString((Folder / "QuorlinDraw.bmp").string()), "BMP");
    EXPECT_EQ(Picture.size(), QSize(670, 400));
    EXPECT_EQ(NotesDir, fs::path("/elsewhere")); // the program's report folder stays
    NotesDir.clear();
}

TEST_F(TSaveDrawingTest, RefusesOtherNamesAndUnwritableFolders)
{
    QTemporaryDir Temp;
    const fs::path Folder(Temp.path().toStdString());
    TDrawRecord Record;
    TEmptyConnection Connection;
    for (const char* Name : {"Draw.bmp", "Quorlin.bmp", "QuorlinDraw.png"})
    {
        SCOPED_TRACE(Name);
        EXPECT_THROW(ui::SaveDrawingBitmap(Record.Draw(), Connection, Folder / Name), std::invalid_argument);
    }
    EXPECT_EQ(Record.Calls, 0);
    // A folder that cannot be created: below a plain file.
    std::FILE* Plain = std::fopen((Folder / "file").c_str(), "w");
    ASSERT_NE(Plain, nullptr);
    std::fclose(Plain);
    EXPECT_THROW(ui::SaveDrawingBitmap(Record.Draw(), Connection, Folder / "file" / "QuorlinDraw.bmp"), FileStreamError);
    EXPECT_TRUE(NotesDir.empty());
}

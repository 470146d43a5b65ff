#include <QImage>
#include <filesystem>

#include "DrawingFixture.h"
#include "Global.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

class QuorlinPicture : public TDrawingFixture
{
};

// The report picture of the worked joint: 670 x 400, background in the corners (margins
// keep the drawing off the edge). The middle of the column band (185, 235) shows the column's
// fill with IsSolid and the background without. No golden image: fonts differ between
// machines.
TEST_F(QuorlinPicture, SavesTheSheetAsReportBitmap)
{
    const auto Folder = std::filesystem::temp_directory_path() / "quorlin_picture_test";
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    NotesDir = Folder;
    C->Support->Name = "IPE270";
    C->Beam->Name = "IPE270";
    for (bool Solid : {true, false}) {
        SCOPED_TRACE(Solid);
        DrawColors->IsSolid = Solid;
        S = std::make_unique<Sheet>(670, 400);
        DrawConnection(*S, *C);
        const auto Path = S->SaveBitmap("Quorlin");
        EXPECT_EQ(Path, Folder / "QuorlinDraw.bmp");
        const QImage Image = ExpectReportBitmap(Path);
        ASSERT_FALSE(Image.isNull());
        // MainColor 0x000002 is red 2 in the blue-green-red order.
        const QColor Middle = Image.pixelColor(S->Settings.ToScreenX(185), S->Settings.ToScreenY(235));
        EXPECT_EQ(Middle, Solid ? QColor(2, 0, 0) : QColor(255, 255, 255));
    }
    std::filesystem::remove_all(Folder);
}

} // namespace

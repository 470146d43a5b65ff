// Every picture the beam-connection reports refer to is in the real picture module: each
// connection the two programs make is calculated and its full and short report written with
// the built VedoBmp and VedoStrPL modules, and every "has no picture" warning is collected.
#include "NoteTestFixture.h"

#include <filesystem>
#include <functional>

#include "BeamToGirderColumnNoteEC3.h"
#include "BeamToGirderColumnNotePN90.h"

namespace
{

class QuorlinReportPictures : public TNoteTestFixture
{
protected:
    void SetUp() override
    {
        TNoteTestFixture::SetUp();
        // The tests run in the program folder, where the modules are built.
        const std::filesystem::path Folder = std::filesystem::current_path();
        NoteStringsLib = LoadResourceModule(Folder / "VedoStrPL.so");
        BitmapLib = LoadResourceModule(Folder / "VedoBmp.so");
    }

    // Calculates one variant and writes its full and short report; a refused input writes none.
    template <class TCode, class TReport> void WriteReports(TCode& C)
    {
        try {
            C.CheckGeometry();
            C.Calculate();
        } catch (const TCalculationInputError&) {
            return;
        }
        ++Written;
        for (bool Short : {false, true}) {
            TReport Report(C, Short, Short, Short);
            WholePage(Report);
        }
    }

    // Every connection of both programs in the given code: the column flange and web with
    // the fin plate and the angles, alone and with the cover plates; the girder web with the
    // fin plate, the angles and the stiffener; one and two elements, bolted and welded parts,
    // both load categories; an I, a channel and a T beam (the beam web pictures follow its
    // shape).
    template <class TCode, class TReport> void WriteEveryConnection()
    {
        struct TKind
        {
            uint8_t Position;
            std::vector<uint8_t> Types;
        };
        const TKind Kinds[] = {{spColumnFlange, {0, 1, 10, 11}}, {spColumnWeb, {0, 1, 10, 11}}, {spGirderWeb, {0, 1, 2}}};
        for (const TKind& Kind : Kinds)
            for (uint8_t Type : Kind.Types)
                for (int Variant = 0; Variant < 24; ++Variant) {
                    const bool Welded = Variant & 1, Single = Variant & 2, CategoryB = Variant & 4;
                    const uint8_t Family = Variant < 8 ? sfIH : Variant < 16 ? sfChannel : sfT;
                    auto C = MakeConnection<TCode>(Type, Kind.Position, 10, 100, Type >= 10 ? 20 : 0,
                                                   [&](TCode& X) {
                                                       X.Category = CategoryB ? 1 : 0;
                                                       X.SingleAngle = X.SinglePlate = Single;
                                                       X.PlateWelded = X.StiffenerWelded = Welded;
                                                       X.AngleBeamWelded = X.AngleSupportWelded = Welded;
                                                       X.UpperCoverWelded = X.LowerCoverWelded = Welded;
                                                       X.Beam->Family = Family;
                                                       if (Family == sfT) { // a T 135 cut from the IPE270
                                                           X.Beam->Height = 135;
                                                           X.Beam->FlangeWidth2 = X.Beam->FlangeThickness2 = 0;
                                                       }
                                                   });
                    WriteReports<TCode, TReport>(*C);
                }
    }

    int Written = 0;
};

TEST_F(QuorlinReportPictures, EveryPN90ReportHasItsPictures)
{
    WriteEveryConnection<TBeamToGirderColumnPN90, TStrevanColumnNotePN90>();
    // 176 of the 264 variants calculate here (204 in the EN code); a fixture whose input were
    // refused would write no report and prove nothing.
    EXPECT_GE(Written, 150);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingPictureIds(Warnings);
}

TEST_F(QuorlinReportPictures, EveryEC3ReportHasItsPictures)
{
    WriteEveryConnection<TBeamToGirderColumnEC3, TStrevanColumnNoteEC3>();
    EXPECT_GE(Written, 150);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingPictureIds(Warnings);
}

} // namespace

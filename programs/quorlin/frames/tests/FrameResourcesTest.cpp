// Every dialog string and picture the main frame, the element frames and the catalogue of
// typical angles use is in the built modules: each string in both languages, each picture
// with something drawn on it. The picture ids come from the frames' own lookups, walked over
// every family, position and switch, so a table entry without its picture is caught.
#include <QImage>
#include <gtest/gtest.h>
#include <set>

#include "BeamToColumnFrame.h"
#include "FramePictures.h"
#include "TypConnAnglesForm.h"
#include "UiFixture.h"

using namespace quorlin;

namespace {

std::set<uint16_t> FramePictureIds()
{
    std::set<uint16_t> Ids = {
        204, 205,           // column side
        375, 376,           // the gap
        372, 373, 670, 671, // angle legs
        379, 708, 710,      // plate dimensions: fin plate, upper and lower cover plate
        381, 382, 383, 384, // distances from the beam top
        2041, 2055, 2056, 2049, // cover-plate joint
        2059, 652, 1214,
    };
    const auto Add = [&](const std::optional<TJointPictures>& P) {
        if (P)
            Ids.insert({P->PN90, P->EC3, P->Welds});
    };
    for (uint8_t Position : {1, 3, 4})
        for (uint8_t Beam = 0; Beam < 6; ++Beam)
            for (uint8_t Support = 0; Support < 6; ++Support)
                for (bool Single : {false, true}) {
                    Add(AngleColumnSupportPictures(Position, Beam, Single));
                    Add(AngleColumnBeamPictures(Position, Beam));
                    Add(PlateColumnBeamPictures(Position, Beam, Support));
                    for (uint8_t Channel : {0, 1, 2}) {
                        Add(AngleGirderBeamPictures(Beam, Support, Channel));
                        Add(AngleGirderSupportPictures(Beam, Single, Support, Channel));
                        for (uint8_t Kind : {0, 1})
                            for (bool External : {false, true})
                                if (auto Id = PlateSupportWeldPicture(Position, Single, Kind, Support, Channel,
                                                                      External))
                                    Ids.insert(*Id);
                    }
                    for (uint8_t Cover : {0, 1})
                        for (uint8_t Kind : {0, 1})
                            if (auto Id = CoverWeldPicture(Cover, Kind, Position, Support))
                                Ids.insert(*Id);
                }
    for (int I = 0; I < 3; ++I)
        Ids.insert({StiffenersPicture(I), StiffenersItemPicture(I)});
    // The element list: one icon per entry from the base of its side and families.
    for (uint8_t Side : {0, 1})
        for (uint8_t Beam = 0; Beam < 6; ++Beam)
            for (uint8_t Column = 0; Column < 6; ++Column)
                if (const uint16_t Base = ElementPictureBase(Side, Beam, Column))
                    for (size_t I = 0; I < ElementEntries(Column, Beam).size(); ++I)
                        Ids.insert(uint16_t(Base + I));
    for (const TTypicalCode& Code : TypicalCodes())
        Ids.insert(Code.Picture);
    return Ids;
}

class FrameResources : public uitest::TUiFixture
{
};

TEST_F(FrameResources, EveryStringInBothLanguages)
{
    const uint16_t Ids[] = {36, 37,  38,  39,  42,  43,  45,  46,  47,  48,  50,  51,  52,    53,    56,    57,   58,
                            59,  61,  64,  74,  75,  98,  103, 108, 111, 121, 122, 123,   124,   126,   145,  146,
                            164, 286, 60022, 60170, 60171, 60172, 60173};
    const auto Pl = Module("VedoDlgPL");
    const auto En = Module("VedoDlgEN");
    ASSERT_TRUE(Pl && En);
    for (uint16_t Id : Ids) {
        EXPECT_FALSE(Pl->String(Id).value_or("").empty()) << "PL " << Id;
        EXPECT_FALSE(En->String(Id).value_or("").empty()) << "EN " << Id;
    }
}

TEST_F(FrameResources, EveryPictureIsDrawn)
{
    BitmapLib = Module("VedoBmp");
    ASSERT_TRUE(BitmapLib);
    const std::set<uint16_t> Ids = FramePictureIds();
    // Sanity of the walk itself: the list icons, the 29 codes and both stiffener sets.
    EXPECT_TRUE(Ids.count(218) && Ids.count(231) && Ids.count(2004) && Ids.count(839) && Ids.count(2065));
    for (uint16_t Id : Ids)
        ExpectPictureDrawn(Id);
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join('\n').toStdString();
}

} // namespace

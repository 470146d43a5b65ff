#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Loads.h"
#include "Stream.h"

namespace {

// The defaults of a new TBeamLoads in their one layout. 5000 = 1.220703125 * 2^12 is
// 0x40B3880000000000, 10000 one exponent higher is 0x40C3880000000000; empty names are a
// zero length word.
const std::vector<uint8_t> BeamLoadsDefaults = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xB3, 0x40, // Nd 5000
    0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xB3, 0x40, // Nk 5000
    0x00, 0x00,                                     // NdCaseName ""
    0x00, 0x00,                                     // NkCaseName ""
    0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xC3, 0x40, // Vd 10000
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // Md 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xC3, 0x40, // Vk 10000
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // Mk 0
};

TBeamLoads SampleLoads()
{
    TBeamLoads L;
    L.Nd = 120500.5;
    L.Nk = 90000;
    L.NdCaseName = "Obciążenie stałe";
    L.NkCaseName = "Śnieg i wiatr";
    L.Vd = -35000.25;
    L.Md = 4.5e7;
    L.Vk = 26000;
    L.Mk = -3.25e7;
    return L;
}

void ExpectSameLoads(const TBeamLoads& A, const TBeamLoads& B)
{
    EXPECT_EQ(A.Nd, B.Nd);
    EXPECT_EQ(A.Nk, B.Nk);
    EXPECT_EQ(A.NdCaseName, B.NdCaseName);
    EXPECT_EQ(A.NkCaseName, B.NkCaseName);
    EXPECT_EQ(A.Vd, B.Vd);
    EXPECT_EQ(A.Md, B.Md);
    EXPECT_EQ(A.Vk, B.Vk);
    EXPECT_EQ(A.Mk, B.Mk);
}

} // namespace

TEST(Loads, DefaultsInTheOneLayout)
{
    TBeamLoads L;
    TMemoryStream Saved;
    L.Archive(1, Saved);
    EXPECT_EQ(Saved.Bytes(), BeamLoadsDefaults);

    // The transfer layout is the same bytes.
    TMemoryStream Transfer;
    L.WriteTo(Transfer);
    EXPECT_EQ(Transfer.Bytes(), BeamLoadsDefaults);

    // The plain loads are the head of it.
    TLoads Axial;
    TMemoryStream Head;
    Axial.Archive(1, Head);
    EXPECT_EQ(Head.Bytes(), std::vector<uint8_t>(BeamLoadsDefaults.begin(), BeamLoadsDefaults.begin() + 20));
}

TEST(Loads, WriteToThenReadFromIntoANewObject)
{
    const TBeamLoads Source = SampleLoads();
    TBeamLoads Copy = Source;
    TMemoryStream Stream;
    Copy.WriteTo(Stream);

    // Through the factory, as the code switch creates the object of the other code.
    const std::unique_ptr<TLoads> Fresh = Source.Create();
    auto* Beam = dynamic_cast<TBeamLoads*>(Fresh.get());
    ASSERT_NE(Beam, nullptr);
    EXPECT_EQ(Beam->Vd, 10000); // the factory gives defaults, not a copy
    EXPECT_TRUE(Beam->NdCaseName.empty());

    Stream.Seek(0);
    Fresh->ReadFrom(Stream);
    EXPECT_EQ(Stream.Remaining(), 0u);
    ExpectSameLoads(*Beam, Source);

    // The versioned layout carries the same.
    TMemoryStream Saved;
    Copy.Archive(1, Saved);
    Saved.Seek(0);
    TBeamLoads Loaded;
    Loaded.Archive(0, Saved);
    ExpectSameLoads(Loaded, Source);
}

TEST(Loads, OtherModesMoveNoByte)
{
    TBeamLoads L = SampleLoads();
    TMemoryStream Empty;
    L.Archive(2, Empty);
    EXPECT_EQ(Empty.Size(), 0u);

    // Reading in Mode 2 from a full stream neither moves it nor changes a field.
    TMemoryStream Full(BeamLoadsDefaults);
    L.Archive(2, Full);
    L.Archive(255, Full);
    EXPECT_EQ(Full.Position(), 0u);
    ExpectSameLoads(L, SampleLoads());
}

TEST(Loads, AStreamCutShortThrows)
{
    struct TCase
    {
        size_t Length;
        const char* Field;
    };
    // Offsets in the layout: Nd 0, Nk 8, the names 16 and 18, Vd 20, Md 28, Vk 36, Mk 44.
    const TCase Cases[] = {
        {0, "TLoads.Nd"},          {15, "TLoads.Nk"},      {17, "TLoads.NdCaseName"},
        {19, "TLoads.NkCaseName"}, {20, "TBeamLoads.Vd"},  {43, "TBeamLoads.Vk"},
        {51, "TBeamLoads.Mk"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Length);
        for (bool Transfer : {false, true}) {
            TMemoryStream Cut(std::vector<uint8_t>(BeamLoadsDefaults.begin(),
                                                   BeamLoadsDefaults.begin() + static_cast<long>(Case.Length)));
            TBeamLoads L;
            try {
                if (Transfer)
                    L.ReadFrom(Cut);
                else
                    L.Archive(0, Cut);
                ADD_FAILURE() << "no StreamReadError";
            } catch (const StreamReadError& E) {
                EXPECT_EQ(E.Field, Case.Field);
            }
        }
    }

    // A case name whose length runs past the end.
    std::vector<uint8_t> Bytes(BeamLoadsDefaults.begin(), BeamLoadsDefaults.begin() + 16);
    Bytes.insert(Bytes.end(), {0x10, 0x00, 'a', 'b'});
    TMemoryStream Stream(Bytes);
    TLoads L;
    EXPECT_THROW(L.ReadFrom(Stream), StreamReadError);
}

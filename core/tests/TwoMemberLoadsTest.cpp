// The loads of a shear connection and of a joint of two members: their one layout, the member
// table, and reading that fails whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "GlobalsFixture.h"
#include "Loads.h"
#include "ProjectFile.h"
#include "Stream.h"
#include "TestConnection.h"

namespace {

// A new TMendritLoads: the TBeamLoads part, then the left member. 5000 is 0x40B3880000000000,
// 10000 0x40C3880000000000 (one exponent higher); an empty name is its zero length word.
const std::vector<uint8_t> MendritDefaults = Hex(
    "00 00 00 00 00 88 B3 40  00 00 00 00 00 88 B3 40 " // Nd 5000, Nk 5000
    "00 00  00 00 "                                     // the two case names, empty
    "00 00 00 00 00 88 C3 40  00 00 00 00 00 00 00 00 " // Vd 10000, Md 0
    "00 00 00 00 00 88 C3 40  00 00 00 00 00 00 00 00 " // Vk 10000, Mk 0
    "00 00 00 00 00 88 B3 40  00 00 00 00 00 88 C3 40 " // NdL 5000, VdL 10000
    "00 00 00 00 00 00 00 00  00 00 00 00 00 88 B3 40 " // MdL 0, NkL 5000
    "00 00 00 00 00 88 C3 40  00 00 00 00 00 00 00 00"  // VkL 10000, MkL 0
);

// Twelve distinct Doubles and two Polish names in Windows-1250 (Ł A3, Ą A5, ą B9, ż BF,
// ł B3). Each x.5 has a one-byte mantissa head: 1.5 is 0x3FF8000000000000, 2.5
// 0x4004000000000000, ..., 12.5 0x4029000000000000.
const std::vector<uint8_t> MendritDistinct = Hex(
    "00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 04 40 " // Nd 1.5, Nk 2.5
    "11 00 4B 6F 6D 62 69 6E 61 63 6A 61 20 A3 A5 43 5A 4E 41 " // "Kombinacja ŁĄCZNA", 17 bytes
    "10 00 4F 62 63 69 B9 BF 65 6E 69 65 20 73 74 61 B3 65 "    // "Obciążenie stałe", 16 bytes
    "00 00 00 00 00 00 0C 40  00 00 00 00 00 00 12 40 " // Vd 3.5, Md 4.5
    "00 00 00 00 00 00 16 40  00 00 00 00 00 00 1A 40 " // Vk 5.5, Mk 6.5
    "00 00 00 00 00 00 1E 40  00 00 00 00 00 00 21 40 " // NdL 7.5, VdL 8.5
    "00 00 00 00 00 00 23 40  00 00 00 00 00 00 25 40 " // MdL 9.5, NkL 10.5
    "00 00 00 00 00 00 27 40  00 00 00 00 00 00 29 40"  // VkL 11.5, MkL 12.5
);

TMendritLoads Distinct()
{
    TMendritLoads L;
    L.Nd = 1.5;
    L.Nk = 2.5;
    L.NdCaseName = "Kombinacja ŁĄCZNA";
    L.NkCaseName = "Obciążenie stałe";
    L.Vd = 3.5;
    L.Md = 4.5;
    L.Vk = 5.5;
    L.Mk = 6.5;
    L.NdL = 7.5;
    L.VdL = 8.5;
    L.MdL = 9.5;
    L.NkL = 10.5;
    L.VkL = 11.5;
    L.MkL = 12.5;
    return L;
}

// All fourteen fields: twelve Doubles and the two names.
void ExpectSame(const TMendritLoads& A, const TMendritLoads& B)
{
    EXPECT_EQ(A.Nd, B.Nd);
    EXPECT_EQ(A.Nk, B.Nk);
    EXPECT_EQ(A.NdCaseName, B.NdCaseName);
    EXPECT_EQ(A.NkCaseName, B.NkCaseName);
    EXPECT_EQ(A.Vd, B.Vd);
    EXPECT_EQ(A.Md, B.Md);
    EXPECT_EQ(A.Vk, B.Vk);
    EXPECT_EQ(A.Mk, B.Mk);
    EXPECT_EQ(A.NdL, B.NdL);
    EXPECT_EQ(A.VdL, B.VdL);
    EXPECT_EQ(A.MdL, B.MdL);
    EXPECT_EQ(A.NkL, B.NkL);
    EXPECT_EQ(A.VkL, B.VkL);
    EXPECT_EQ(A.MkL, B.MkL);
}

void Read(TArchive& Target, const std::vector<uint8_t>& Bytes, bool Transfer, const std::string& Name = "memory")
{
    TMemoryStream Stream(Bytes, Name);
    if (Transfer)
        Target.ReadFrom(Stream);
    else
        Target.Archive(0, Stream);
    EXPECT_EQ(Stream.Remaining(), 0u);
}

class TwoMemberLoads : public TGlobalsFixture
{
};

} // namespace

TEST_F(TwoMemberLoads, DefaultsInTheOneLayout)
{
    TMendritLoads Mendrit;
    EXPECT_EQ(Saved(Mendrit).size(), 100u);
    EXPECT_EQ(Saved(Mendrit), MendritDefaults);
    EXPECT_EQ(Transferred(Mendrit), MendritDefaults);

    // 50000 is 0x40E86A0000000000, 30000 0x40DD4C0000000000.
    const std::vector<uint8_t> ShearDefaults = Hex("00 00 00 00 00 88 B3 40  00 00 00 00 00 88 B3 40  00 00  00 00 "
                                                   "00 00 00 00 00 6A E8 40  00 00 00 00 00 4C DD 40");
    TShearLoads Shear;
    EXPECT_EQ(Saved(Shear), ShearDefaults);
    EXPECT_EQ(Transferred(Shear), ShearDefaults);

    // Any other mode moves no byte and changes nothing.
    TMemoryStream Full(MendritDistinct);
    Mendrit.Archive(2, Full);
    Shear.Archive(255, Full);
    EXPECT_EQ(Full.Position(), 0u);
    ExpectSame(Mendrit, TMendritLoads{});
    EXPECT_EQ(Shear.Vd, 50000);
}

// Every field at its own offset in both layouts, and back into a fresh object in its place.
TEST_F(TwoMemberLoads, FieldOrder)
{
    TMendritLoads Source = Distinct();
    EXPECT_EQ(Saved(Source), MendritDistinct);
    EXPECT_EQ(Transferred(Source), MendritDistinct);

    for (bool Transfer : {false, true}) {
        SCOPED_TRACE(Transfer ? "ReadFrom" : "Archive");
        // Through the factory, as the project-file service and the code switch create it.
        const std::unique_ptr<TLoads> Fresh = TMendritLoads{}.Create();
        auto* Loaded = dynamic_cast<TMendritLoads*>(Fresh.get());
        ASSERT_NE(Loaded, nullptr);
        Read(*Loaded, MendritDistinct, Transfer);
        ExpectSame(*Loaded, Source);
    }

    // The shear loads: Vd and Vk after the inherited fields.
    TShearLoads Shear;
    Shear.Nd = -1.5;
    Shear.Nk = 2.5;
    Shear.NdCaseName = "Ł";
    Shear.Vd = -3.5;
    Shear.Vk = 4.5;
    const std::vector<uint8_t> ShearBytes = Hex("00 00 00 00 00 00 F8 BF  00 00 00 00 00 00 04 40  01 00 A3  00 00 "
                                                "00 00 00 00 00 00 0C C0  00 00 00 00 00 00 12 40");
    EXPECT_EQ(Saved(Shear), ShearBytes);
    EXPECT_EQ(Transferred(Shear), ShearBytes);
    for (bool Transfer : {false, true}) {
        const std::unique_ptr<TLoads> Fresh = TShearLoads{}.Create();
        auto* Loaded = dynamic_cast<TShearLoads*>(Fresh.get());
        ASSERT_NE(Loaded, nullptr);
        Read(*Loaded, ShearBytes, Transfer);
        EXPECT_EQ(Loaded->Nd, -1.5); // signs are kept
        EXPECT_EQ(Loaded->Nk, 2.5);
        EXPECT_EQ(Loaded->NdCaseName, "Ł");
        EXPECT_EQ(Loaded->NkCaseName, "");
        EXPECT_EQ(Loaded->Vd, -3.5);
        EXPECT_EQ(Loaded->Vk, 4.5);
    }
}

TEST_F(TwoMemberLoads, MemberTable)
{
    TMendritLoads L;
    const TMemberForces Equal{{5000, 10000, 0}, {5000, 10000, 0}};
    EXPECT_EQ(L.MemberForces(0), Equal);
    EXPECT_EQ(L.MemberForces(1), Equal);

    // Member 0 is the L fields, member 1 the inherited ones; signs are stored as given.
    L.SetMemberDesign(0, -1, 2, -3);
    EXPECT_EQ(L.NdL, -1);
    EXPECT_EQ(L.VdL, 2);
    EXPECT_EQ(L.MdL, -3);
    EXPECT_EQ(L.MemberForces(0), (TMemberForces{{-1, 2, -3}, {5000, 10000, 0}}));
    EXPECT_EQ(L.MemberForces(1), Equal);

    L.SetMemberCharacteristic(0, 4, -5, 6);
    L.SetMemberDesign(1, 7, 8, -9);
    L.SetMemberCharacteristic(1, -10, 11, 12);
    EXPECT_EQ(L.NkL, 4);
    EXPECT_EQ(L.VkL, -5);
    EXPECT_EQ(L.MkL, 6);
    EXPECT_EQ(L.Nd, 7);
    EXPECT_EQ(L.Vd, 8);
    EXPECT_EQ(L.Md, -9);
    EXPECT_EQ(L.Nk, -10);
    EXPECT_EQ(L.Vk, 11);
    EXPECT_EQ(L.Mk, 12);
    EXPECT_EQ(L.MemberForces(0), (TMemberForces{{-1, 2, -3}, {4, -5, 6}}));
    EXPECT_EQ(L.MemberForces(1), (TMemberForces{{7, 8, -9}, {-10, 11, 12}}));

    const TMendritLoads Before = L;
    for (int Member : {-1, 2}) {
        EXPECT_THROW(L.MemberForces(Member), std::out_of_range);
        EXPECT_THROW(L.SetMemberDesign(Member, 0, 0, 0), std::out_of_range);
        EXPECT_THROW(L.SetMemberCharacteristic(Member, 0, 0, 0), std::out_of_range);
    }
    ExpectSame(L, Before);
}

// A part cut at every length names the field the cut falls into and leaves the object whole.
TEST_F(TwoMemberLoads, CutShortAtEveryLength)
{
    struct TField
    {
        size_t End; // first byte after the field
        const char* Name;
    };
    const TField Fields[] = {
        {8, "TLoads.Nd"},          {16, "TLoads.Nk"},         {18, "TLoads.NdCaseName"},
        {20, "TLoads.NkCaseName"}, {28, "TBeamLoads.Vd"},     {36, "TBeamLoads.Md"},
        {44, "TBeamLoads.Vk"},     {52, "TBeamLoads.Mk"},     {60, "TMendritLoads.NdL"},
        {68, "TMendritLoads.VdL"}, {76, "TMendritLoads.MdL"}, {84, "TMendritLoads.NkL"},
        {92, "TMendritLoads.VkL"}, {100, "TMendritLoads.MkL"},
    };
    for (size_t Length = 0; Length < MendritDefaults.size(); ++Length) {
        SCOPED_TRACE(Length);
        size_t Start = 0;
        const TField* Expected = nullptr;
        for (const TField& F : Fields) {
            if (Length < F.End) {
                Expected = &F;
                break;
            }
            Start = F.End;
        }
        ASSERT_NE(Expected, nullptr);
        const std::vector<uint8_t> Cut(MendritDefaults.begin(), MendritDefaults.begin() + static_cast<long>(Length));
        for (bool Transfer : {false, true}) {
            TMendritLoads Target = Distinct();
            TMemoryStream Stream(Cut, "splice.prj");
            try {
                if (Transfer)
                    Target.ReadFrom(Stream);
                else
                    Target.Archive(0, Stream);
                ADD_FAILURE() << "no StreamReadError";
            } catch (const StreamReadError& E) {
                EXPECT_EQ(E.Field, Expected->Name);
                EXPECT_EQ(E.Offset, Start);
                EXPECT_EQ(E.StreamName, "splice.prj");
            }
            ExpectSame(Target, Distinct());
        }
    }

    // The shear loads fail whole as well.
    TShearLoads Shear;
    Shear.Vd = 1;
    TShearLoads Defaults;
    const std::vector<uint8_t> Full = Saved(Defaults);
    TMemoryStream Stream(std::vector<uint8_t>(Full.begin(), Full.end() - 1));
    try {
        Shear.Archive(0, Stream);
        ADD_FAILURE() << "no StreamReadError";
    } catch (const StreamReadError& E) {
        EXPECT_EQ(E.Field, "TShearLoads.Vk");
        EXPECT_EQ(E.Offset, 28u);
    }
    EXPECT_EQ(Shear.Vd, 1);
}

// Impossible values name the stream, the offset and the field, and change nothing.
TEST_F(TwoMemberLoads, ImpossibleValues)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    struct TCase
    {
        size_t Offset;
        double Value;
        const char* Field;
    };
    const TCase Cases[] = {
        {0, Inf, "TLoads.Nd"},
        {44, -Inf, "TBeamLoads.Mk"},
        {52, NaN, "TMendritLoads.NdL"},
        {76, -Inf, "TMendritLoads.NkL"},
        {92, Inf, "TMendritLoads.MkL"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        std::vector<uint8_t> Bytes = MendritDefaults;
        TMemoryStream Patch;
        WriteDouble(Patch, Case.Value);
        std::copy(Patch.Bytes().begin(), Patch.Bytes().end(), Bytes.begin() + static_cast<long>(Case.Offset));
        for (bool Transfer : {false, true}) {
            TMendritLoads Target = Distinct();
            try {
                Read(Target, Bytes, Transfer, "splice.prj");
                ADD_FAILURE() << "no StreamReadError";
            } catch (const StreamReadError& E) {
                EXPECT_EQ(E.StreamName, "splice.prj");
                EXPECT_EQ(E.Offset, Case.Offset);
                EXPECT_EQ(E.Field, Case.Field);
            }
            ExpectSame(Target, Distinct());
        }
    }

    // A name whose length runs past the end of the part.
    std::vector<uint8_t> Bytes = MendritDefaults;
    Bytes[18] = 0xFF;
    TMendritLoads Target = Distinct();
    try {
        Read(Target, Bytes, false, "splice.prj");
        ADD_FAILURE() << "no StreamReadError";
    } catch (const StreamReadError& E) {
        EXPECT_EQ(E.Offset, 18u);
        EXPECT_EQ(E.Field, "TLoads.NkCaseName");
    }
    ExpectSame(Target, Distinct());
}

// The design-code switch carries both members' forces and the names into the other code's
// connection.
TEST_F(TwoMemberLoads, CarriedThroughTheCodeTransfer)
{
    const auto TwoMembers = [](std::unique_ptr<TConnection> Connection) {
        Connection->Loads = std::make_unique<TMendritLoads>();
        return Connection;
    };
    std::unique_ptr<TConnection> Pn = TwoMembers(std::make_unique<TTestConnectionPN90>());
    static_cast<TMendritLoads&>(*Pn->Loads) = Distinct();
    const std::unique_ptr<TConnection> Ec =
        TransferConnection(*Pn, [&] { return TwoMembers(std::make_unique<TTestConnectionEC3>()); });
    auto* Carried = dynamic_cast<TMendritLoads*>(Ec->Loads.get());
    ASSERT_NE(Carried, nullptr);
    ExpectSame(*Carried, Distinct());
}

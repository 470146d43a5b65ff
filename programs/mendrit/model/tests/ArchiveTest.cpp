// The splice in the project file and across a design-code switch: the defaults of both codes,
// golden bytes, strict reading with the other code's fallback, and the in-memory transfer.
#include <cmath>
#include <cstring>

#include "SpliceFixture.h"

namespace {

class SpliceArchive : public TSpliceFixture
{
};

void ExpectDefaults(TMendrit& C)
{
    EXPECT_EQ(C.SupportPosition, spSplice);
    EXPECT_EQ(C.Category, 0);
    EXPECT_EQ(C.NodeNumber, -1);
    EXPECT_NE(dynamic_cast<TMendritLoads*>(C.Loads.get()), nullptr);
    EXPECT_TRUE(C.FlangePlates);
    EXPECT_FALSE(C.OneSidedWebPlate);
    EXPECT_EQ(C.Gap, 10);
    EXPECT_EQ(C.Level, 0);
    EXPECT_EQ(C.WebPlateOffset, 70);
    EXPECT_EQ(C.UpperPlateOffset, 0);
    EXPECT_EQ(C.LowerPlateOffset, 0);
    EXPECT_FALSE(C.WebPlateCentred || C.UpperPlateCentred || C.LowerPlateCentred || C.ReservedFlag);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(C.Beams[i]->Name, "IPE270");
        EXPECT_EQ(C.WebBolts[i]->Rows, 2);
        EXPECT_EQ(C.WebBolts[i]->Cols, 2);
        EXPECT_EQ(C.WebBolts[i]->EdgeDistance, 35);
        EXPECT_EQ(C.WebBolts[i]->ColumnSpacing, 60);
        for (auto* B : {C.UpperBolts[i].get(), C.LowerBolts[i].get()}) {
            EXPECT_EQ(B->Rows, 2);
            EXPECT_EQ(B->Cols, 1);
            EXPECT_EQ(B->EdgeDistance, 70);
            EXPECT_EQ(B->ColumnSpacing, 30);
            EXPECT_FALSE(B->IsEqualSpacingV);
        }
        for (auto* W : {C.WebWelds[i].get(), C.UpperWelds[i].get(), C.LowerWelds[i].get()})
            EXPECT_FALSE(W->IsSingle);
        EXPECT_EQ(C.WebJoint[i], jtBolted);
        EXPECT_EQ(C.UpperJoint[i], jtBolted);
        EXPECT_EQ(C.LowerJoint[i], jtBolted);
        EXPECT_TRUE(C.HasBoltedJoint(i));
        EXPECT_FALSE(C.HasWeldedJoint(i));
    }
    for (TPlate* P : {C.WebPlate.get(), C.UpperPlate.get(), C.LowerPlate.get()}) {
        EXPECT_EQ(P->Length, 270);
        EXPECT_EQ(P->Height, 130);
        EXPECT_EQ(P->Thickness, 10);
        // The material takes the plate's thickness band, not the 7.1 mm of a new material.
        EXPECT_EQ(P->Material->Thickness, 10);
    }
    EXPECT_EQ(C.Materials().size(), 5u);
}

TEST_F(SpliceArchive, DefaultsPN90)
{
    TMendritPN90 C;
    ExpectDefaults(C);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NO_THROW(CodeClass<TProfilePN90>(C.Beams[i]));
        EXPECT_NO_THROW(CodeClass<TBoltsGroupPN90>(C.WebBolts[i]));
        EXPECT_NO_THROW(CodeClass<TFilletWeldPN90>(C.LowerWelds[i]));
    }
    EXPECT_NO_THROW(CodeClass<TPlatePN90>(C.UpperPlate));
    EXPECT_THROW(CodeClass<TPlateEC3>(C.UpperPlate), std::logic_error);
    ASSERT_NE(C.Calc, nullptr);
    ASSERT_NE(C.Results, nullptr);
}

TEST_F(SpliceArchive, DefaultsEC3)
{
    TMendritEC3 C;
    ExpectDefaults(C);
    EXPECT_NO_THROW(CodeClass<TProfileEC3>(C.Beams[1]));
    EXPECT_NO_THROW(CodeClass<TBoltsGroupEC3>(C.UpperBolts[1]));
    EXPECT_NO_THROW(CodeClass<TFilletWeldsEC3>(C.WebWelds[0]));
    EXPECT_NO_THROW(CodeClass<TPlateEC3>(C.LowerPlate));
    EXPECT_EQ(C.GammaM0, 1.0);
    EXPECT_EQ(C.GammaM1, 1.0);
    EXPECT_EQ(C.GammaM2, 1.25);
    EXPECT_EQ(C.GammaM3, 1.25);
    EXPECT_EQ(C.GammaM3ser, 1.1);
    ASSERT_NE(C.Calc, nullptr);
    ASSERT_NE(C.Results, nullptr);
}

TEST_F(SpliceArchive, GammaKReachesEveryMaterial)
{
    TMendritPN90 C;
    const std::vector<TSteelMaterial*> Materials = C.Materials();
    const std::vector<TSteelMaterial*> Expected = {C.Beams[0]->Material.get(), C.Beams[1]->Material.get(),
                                                   C.WebPlate->Material.get(), C.UpperPlate->Material.get(),
                                                   C.LowerPlate->Material.get()};
    EXPECT_EQ(Materials, Expected);
}

// A default project of each code as SaveProject writes it, against its reviewed listing:
// the head of 149 bytes, then the connection part (PN-90 1600 bytes, EN 1596 with the 40
// factor bytes: its section, bolt group and plate layouts differ in length from PN-90's).
TEST_F(SpliceArchive, GoldenBytes)
{
    struct TCase
    {
        const char* Listing;
        TConnectionFactory Make;
        size_t Size;
    };
    for (const TCase& Case : {TCase{"DefaultMendritPN90.hex", MakePN90, 1749},
                              TCase{"DefaultMendritEC3.hex", MakeEC3, 1745}}) {
        SCOPED_TRACE(Case.Listing);
        const TBytes Golden = JoinListing(SpliceListing(Case.Listing));
        ASSERT_EQ(Golden.size(), Case.Size);
        std::unique_ptr<TConnection> C = Case.Make();
        EXPECT_EQ(Saved(*C).size(), Case.Size - 149);
        const TBytes Bytes = SavedProject(*C);
        EXPECT_EQ(Bytes, Golden);

        // Reopened under its own code it is not carried over and saves the same bytes.
        TLoadedProject Loaded = LoadProject(Write(Golden), Case.Make, Case.Make);
        EXPECT_FALSE(Loaded.CarriedOver);
        EXPECT_EQ(SavedProject(*Loaded.Connection), Golden);
    }
}

// Every own field set away from its default survives a save and an open of either code.
void SetEveryField(TMendrit& C)
{
    C.Category = 1;
    C.NodeNumber = 42;
    C.FlangePlates = false;
    C.OneSidedWebPlate = true;
    C.Gap = 12.5;
    C.Level = 3.25;
    C.WebPlateCentred = true;
    C.UpperPlateCentred = true;
    C.LowerPlateCentred = true;
    C.ReservedFlag = true;
    C.WebPlateOffset = 61;
    C.UpperPlateOffset = 4;
    C.LowerPlateOffset = 6;
    C.WebJoint = {1, 0};
    C.UpperJoint = {0, 1};
    C.LowerJoint = {1, 1};
    C.WebBolts[1]->SetRows(3);
    C.UpperBolts[0]->EdgeDistance = 55;
    C.LowerWelds[1]->Throat = 7;
    C.Beams[1]->SetHeight(300);
    C.WebPlate->SetPlateLength(250);
    C.SpliceLoads().SetMemberDesign(1, 1e4, 2e4, 3e6);
}

TEST_F(SpliceArchive, EveryFieldRoundTrips)
{
    for (const TConnectionFactory& Make : {TConnectionFactory(MakePN90), TConnectionFactory(MakeEC3)}) {
        std::unique_ptr<TConnection> C = Make();
        SetEveryField(static_cast<TMendrit&>(*C));
        const TBytes Bytes = SavedProject(*C);
        TLoadedProject Loaded = LoadProject(Write(Bytes), Make, Make);
        EXPECT_EQ(Transferred(*Loaded.Connection), Transferred(*C));
        EXPECT_EQ(SavedProject(*Loaded.Connection), Bytes);
    }
}

TEST_F(SpliceArchive, FactorsAreStoredByTheEnClass)
{
    TMendritEC3 C;
    C.GammaM0 = 1.05;
    C.GammaM1 = 1.1;
    C.GammaM2 = 1.3;
    C.GammaM3 = 1.35;
    C.GammaM3ser = 1.2;
    TLoadedProject Loaded = LoadProject(Write(SavedProject(C)), MakeEC3, MakePN90);
    auto& Back = static_cast<TMendritEC3&>(*Loaded.Connection);
    EXPECT_EQ(Back.GammaM0, 1.05);
    EXPECT_EQ(Back.GammaM1, 1.1);
    EXPECT_EQ(Back.GammaM2, 1.3);
    EXPECT_EQ(Back.GammaM3, 1.35);
    EXPECT_EQ(Back.GammaM3ser, 1.2);
}

// Reading is strict: a file cut anywhere, or with one byte too many, opens under neither code,
// and nothing the program holds changes.
TEST_F(SpliceArchive, TruncationAndTrailingBytes)
{
    TMendritPN90 Open;
    SetEveryField(Open);
    const TBytes Before = Transferred(Open);
    const TBytes Golden = JoinListing(SpliceListing("DefaultMendritPN90.hex"));
    for (size_t Length = 0; Length <= Golden.size(); ++Length) {
        TBytes Bytes(Golden.begin(), Golden.begin() + std::ptrdiff_t(Length));
        if (Length == Golden.size())
            Bytes.push_back(0);
        SCOPED_TRACE(Bytes.size());
        const auto Path = Write(Bytes);
        EXPECT_ANY_THROW(LoadProject(Path, MakePN90, MakeEC3));
        EXPECT_ANY_THROW(LoadProject(Path, MakeEC3, MakePN90));
    }
    EXPECT_EQ(Transferred(Open), Before);
    // A cut inside the connection names both attempts.
    try {
        LoadProject(Write(TBytes(Golden.begin(), Golden.end() - 1)), MakePN90, MakeEC3);
        FAIL();
    } catch (const ProjectFileError& E) {
        EXPECT_EQ(E.Active.Field, "TMendrit.LowerJoint[1]");
        EXPECT_FALSE(E.Other.Reason.empty());
    }
}

// Impossible values are refused with the field's name and offset, under both codes.
TEST_F(SpliceArchive, StrictValues)
{
    const std::vector<TListingLine> Listing = SpliceListing("DefaultMendritPN90.hex");
    struct TCase
    {
        const char* Field;
        uint8_t Byte;
    };
    for (const TCase& Case : {TCase{"TConnection.Category", 3}, TCase{"TMendrit.WebJoint[0]", 2},
                              TCase{"TMendrit.LowerJoint[1]", 7}, TCase{"TMendrit.FlangePlates", 2},
                              TCase{"TMendrit.ReservedFlag", 0xff}}) {
        SCOPED_TRACE(Case.Field);
        std::vector<TListingLine> Lines = Listing;
        uint64_t Offset = 0;
        for (TListingLine& L : Lines)
            if (L.Field == Case.Field) {
                L.Bytes = {Case.Byte};
                Offset = L.Offset;
            }
        ASSERT_NE(Offset, 0u);
        try {
            LoadProject(Write(JoinListing(Lines)), MakePN90, MakeEC3);
            FAIL();
        } catch (const ProjectFileError& E) {
            EXPECT_EQ(E.Active.Field, Case.Field);
            EXPECT_EQ(E.Active.Offset, Offset);
            // The EN layout has stopped earlier: its bolts are longer than PN-90's.
            EXPECT_FALSE(E.Other.Reason.empty());
        }
    }
    // A non-finite Double.
    std::vector<TListingLine> Lines = Listing;
    for (TListingLine& L : Lines)
        if (L.Field == "TMendrit.Gap") {
            const double NaN = std::nan("");
            std::memcpy(L.Bytes.data(), &NaN, 8);
        }
    try {
        LoadProject(Write(JoinListing(Lines)), MakePN90, MakeEC3);
        FAIL();
    } catch (const ProjectFileError& E) {
        EXPECT_EQ(E.Active.Field, "TMendrit.Gap");
    }
}

// A file written under the other code opens through the transfer: every common field, and
// the EN object keeps its constructor factors, whatever the open connection had.
TEST_F(SpliceArchive, FileOfTheOtherCode)
{
    TMendritPN90 Pn;
    SetEveryField(Pn);
    TMendritEC3 OpenEn;
    OpenEn.GammaM2 = 1.5;
    TLoadedProject Loaded = LoadProject(Write(SavedProject(Pn)), [&] { return OpenEn.Create(); }, MakePN90);
    EXPECT_TRUE(Loaded.CarriedOver);
    auto* En = dynamic_cast<TMendritEC3*>(Loaded.Connection.get());
    ASSERT_NE(En, nullptr);
    EXPECT_EQ(Transferred(*En), Transferred(Pn));
    EXPECT_EQ(En->GammaM2, 1.25);
    EXPECT_EQ(En->GammaM3ser, 1.1);

    // An EN file under PN-90 leaves the 40 factor bytes behind, so it too is carried over.
    TMendritEC3 EnFile;
    SetEveryField(EnFile);
    EnFile.GammaM0 = 1.1;
    const TBytes EnBytes = SavedProject(EnFile);
    TLoadedProject Back = LoadProject(Write(EnBytes), MakePN90, MakeEC3);
    EXPECT_TRUE(Back.CarriedOver);
    ASSERT_NE(dynamic_cast<TMendritPN90*>(Back.Connection.get()), nullptr);
    EXPECT_EQ(Transferred(*Back.Connection), Transferred(EnFile));
    // Without the 40 factor bytes the PN-90 layout is 44 bytes longer (sections +2*16, bolt
    // groups -6*6, plates +3*16).
    EXPECT_EQ(SavedProject(*Back.Connection).size(), EnBytes.size() - 40 + 44);
}

// PN-90 -> EN -> PN-90 restores every field, ReservedFlag included; the EN object in
// between has its constructor factors.
TEST_F(SpliceArchive, TransferBothWays)
{
    TMendritPN90 Start;
    SetEveryField(Start);
    std::unique_ptr<TConnection> En = TransferConnection(Start, MakeEC3);
    auto& EnSplice = dynamic_cast<TMendritEC3&>(*En);
    EXPECT_TRUE(EnSplice.ReservedFlag);
    EXPECT_EQ(EnSplice.GammaM0, 1.0);
    EXPECT_EQ(EnSplice.GammaM2, 1.25);
    EnSplice.GammaM2 = 1.4; // does not travel
    std::unique_ptr<TConnection> Back = TransferConnection(*En, MakePN90);
    EXPECT_EQ(Transferred(*Back), Transferred(Start));
    EXPECT_EQ(Saved(*Back), Saved(Start));
    EXPECT_TRUE(dynamic_cast<TMendritPN90&>(*Back).ReservedFlag);
}

} // namespace

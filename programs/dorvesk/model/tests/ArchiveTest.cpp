// The beam-to-beam joint in the project file: defaults, golden bytes, older files, strict
// reading with the other code's fallback, and the design-code transfer.
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

#include "Beam2BeamFixture.h"

namespace {

class Beam2BeamArchive : public TBeam2BeamFixture
{
};

std::vector<TListingLine> Listing(const char* Name) { return ReadListingFile(Beam2BeamData(Name)); }

TBytes Le(double Value)
{
    TBytes B(8);
    std::memcpy(B.data(), &Value, 8);
    return B;
}

// The listing prefixes the fields of a part with the part ("LowerBrackets[1].TBracket.c",
// "Bolts.THalvunoBolts.Rows"); the reader names the part's own field.
std::string ReaderField(const std::string& Field)
{
    const size_t Side = Field.find("].");
    if (Side != std::string::npos)
        return Field.substr(Side + 2);
    for (const char* Part : {"Bolts.", "EndPlate."})
        if (Field.rfind(Part, 0) == 0)
            return Field.substr(std::strlen(Part));
    return Field;
}

// Lines with their field replaced (or, with an empty value, removed).
TBytes Patched(std::vector<TListingLine> Lines, const std::map<std::string, TBytes>& Patches)
{
    std::vector<TListingLine> Out;
    for (TListingLine& L : Lines) {
        const auto P = Patches.find(L.Field);
        if (P == Patches.end()) {
            Out.push_back(L);
        } else if (!P->second.empty()) {
            L.Bytes = P->second;
            Out.push_back(L);
        }
    }
    return JoinListing(Out);
}

void ExpectCommonDefaults(TBeam2Beam& C)
{
    EXPECT_EQ(C.Category, 3);
    EXPECT_EQ(C.SupportPosition, spBeamToBeam);
    EXPECT_EQ(C.NodeNumber, -1);
    EXPECT_EQ(C.JointKind, jkBolted);
    EXPECT_TRUE(C.Symmetric);
    EXPECT_EQ(C.Ep1, 70);
    EXPECT_EQ(C.Ep2, 20);
    EXPECT_EQ(C.Calculator(), nullptr);
    const TMendritLoads& L = C.JointLoads();
    EXPECT_EQ(L.Md, 1e7);
    EXPECT_EQ(L.Mk, 1e7);
    EXPECT_EQ(L.MdL, 1e7);
    EXPECT_EQ(L.MkL, 1e7);
    EXPECT_EQ(L.Nd, 5000);
    EXPECT_EQ(L.VdL, 10000);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(C.Angles[i], 0);
        EXPECT_EQ(C.UpperFlangeElements[i], feNone);
        EXPECT_EQ(C.LowerFlangeElements[i], feNone);
        EXPECT_EQ(C.Beams[i]->Name, "IPE270");
        EXPECT_EQ(C.Welds[i]->aw, 5);
        EXPECT_EQ(C.Welds[i]->af, 7);
        EXPECT_EQ(C.UpperBrackets[i]->Position, 0);
        EXPECT_EQ(C.LowerBrackets[i]->Position, 1);
    }
    EXPECT_EQ(C.Bolts->Rows, 3);
    EXPECT_EQ(C.EndPlate->Length, 135);
    EXPECT_EQ(C.EndPlate->Thickness, 20);
    EXPECT_EQ(C.EndPlate->Material->Thickness, 20);
    // Sections, four stiffeners, four brackets with their sections, the end plate.
    EXPECT_EQ(C.Materials().size(), 2u * (1 + 2 + 4) + 1);
}

TEST_F(Beam2BeamArchive, DefaultsPN90)
{
    TBeam2BeamPN90 C;
    ExpectCommonDefaults(C);
    EXPECT_EQ(C.EndPlate->Height, 360);
    EXPECT_NO_THROW(CodeClass<TPlatePN90>(C.EndPlate));
    EXPECT_NO_THROW(CodeClass<THalvunoBoltsPN90>(C.Bolts));
    EXPECT_NE(dynamic_cast<TResultsBeam2BeamPN90*>(C.Results.get()), nullptr);
    EXPECT_TRUE(C.AutoDistributionFactors);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NO_THROW(CodeClass<TProfilePN90>(C.Beams[i]));
        EXPECT_NO_THROW(CodeClass<TBracketPN90>(C.UpperBrackets[i]));
        EXPECT_NO_THROW(CodeClass<TStiffFlangeBeamPN90>(C.LowerStiffeners[i]));
        for (TBracket* B : {C.UpperBrackets[i].get(), C.LowerBrackets[i].get()}) {
            EXPECT_EQ(B->Length, 250);
            EXPECT_EQ(B->Height, 150);
        }
        EXPECT_EQ(C.DistributionFactors[i]->omegar1M, 1);
        EXPECT_EQ(C.DistributionFactors[i]->omegarN_Central, 1);
    }
}

TEST_F(Beam2BeamArchive, DefaultsEC3)
{
    TBeam2BeamEC3 C;
    ExpectCommonDefaults(C);
    EXPECT_EQ(C.EndPlate->Height, 350);
    EXPECT_NO_THROW(CodeClass<TPlateEC3>(C.EndPlate));
    EXPECT_NO_THROW(CodeClass<THalvunoBoltsEC3>(C.Bolts));
    EXPECT_EQ(dynamic_cast<TResultsBeam2BeamPN90*>(C.Results.get()), nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NO_THROW(CodeClass<TProfileEC3>(C.Beams[i]));
        EXPECT_NO_THROW(CodeClass<TBracketEC3>(C.LowerBrackets[i]));
        for (TStiffFlangeBeam* S : {C.UpperStiffeners[i].get(), C.LowerStiffeners[i].get()}) {
            EXPECT_EQ(S->Length, 100);
            EXPECT_EQ(S->Height, 50);
        }
    }
    // Set by the constructor, so that no way of making the joint reports gamma_M2 = 0.
    EXPECT_EQ(C.GammaM0, 1.0);
    EXPECT_EQ(C.GammaM1, 1.0);
    EXPECT_EQ(C.GammaM2, 1.25);
    EXPECT_EQ(C.GammaM3, 1.25);
    EXPECT_EQ(C.GammaM3ser, 1.1);
}

// The calculator comes from the factory; one that throws leaves no joint behind.
TEST_F(Beam2BeamArchive, CalculatorFactory)
{
    struct TCounting : TBeam2BeamCalculator
    {
        int* Steps;
        explicit TCounting(int* S) : Steps(S) {}
        void UpdateGeometry(TBeam2Beam&) override { *Steps += 1; }
        void SendLoads(TBeam2Beam&) override { *Steps += 10; }
        void Calculate(TBeam2Beam& J) override
        {
            *Steps += 100;
            J.Results->AddRatio(0.5);
        }
    };
    int Steps = 0;
    TBeam2BeamPN90 C([&] { return std::make_unique<TCounting>(&Steps); });
    ASSERT_NE(C.Calculator(), nullptr);
    C.Results->AddRatio(2);
    C.UpdateGeometry();
    C.SendLoads();
    C.Calculate();
    EXPECT_EQ(Steps, 111);
    EXPECT_EQ(C.Results->Ratios, std::vector<double>{0.5});
    // The copy a code switch makes has its own calculator.
    std::unique_ptr<TConnection> Copy = C.Create();
    EXPECT_NE(static_cast<TBeam2Beam&>(*Copy).Calculator(), nullptr);
    EXPECT_NE(static_cast<TBeam2Beam&>(*Copy).Calculator(), C.Calculator());

    EXPECT_THROW(TBeam2BeamEC3([]() -> std::unique_ptr<TBeam2BeamCalculator> {
                     throw std::runtime_error("the server is not registered");
                 }),
                 std::runtime_error);
    // Without a calculator the plate height is still derived; no step reaches a server.
    TBeam2BeamEC3 Alone;
    Alone.Ep1 = 80;
    EXPECT_THROW(Alone.UpdateGeometry(), std::logic_error);
    EXPECT_EQ(Alone.EndPlate->Height, 370);
    EXPECT_THROW(Alone.SendLoads(), std::logic_error);
    Alone.Results->AddRatio(1);
    try {
        Alone.Calculate();
        ADD_FAILURE() << "no error without a server";
    } catch (const std::logic_error& E) {
        EXPECT_NE(std::string(E.what()).find("no calculation server"), std::string::npos) << E.what();
    }
    EXPECT_TRUE(Alone.Results->Ratios.empty());
}

// A default project of each code as SaveProject writes it, against its reviewed listing: the
// head of 149 bytes, then the connection part. PN-90 2380 bytes: the TConnection part with
// the two-member loads 106, per side section 148, welds 65, stiffeners 2 x 88, brackets 2 x 253;
// bolt rows 141, end plate 80, own fields 38, the tail 1 + 2 x 112. EN 1961 bytes: section 132,
// stiffeners 72, brackets 221, bolts 147, plate 64, the tail 40.
TEST_F(Beam2BeamArchive, GoldenBytes)
{
    struct TCase
    {
        const char* Listing;
        TConnectionFactory Make;
        size_t Size;
    };
    for (const TCase& Case : {TCase{"DefaultDorveskPN90.hex", MakePN90, 2529},
                              TCase{"DefaultDorveskEC3.hex", MakeEC3, 2110}}) {
        SCOPED_TRACE(Case.Listing);
        const TBytes Golden = JoinListing(Listing(Case.Listing));
        ASSERT_EQ(Golden.size(), Case.Size);
        std::unique_ptr<TConnection> C = Case.Make();
        EXPECT_EQ(SavedProject(*C), Golden);
        TLoadedProject Loaded = LoadProject(Write(Golden), Case.Make, Case.Make);
        EXPECT_FALSE(Loaded.CarriedOver);
        EXPECT_EQ(SavedProject(*Loaded.Connection), Golden);
    }
}

// A file of version 13 has no brackets: the bolt rows follow side 1's lower stiffener and
// the brackets keep what the constructor gave them.
TEST_F(Beam2BeamArchive, VersionThirteenHasNoBrackets)
{
    std::map<std::string, TBytes> Patches = {
        {"FileVersion", {13, 0}},
        {"TConnection.NodeNumber", {}},
        {"TDrawColors.BoltsColor", {}},
        {"Bolts.THalvunoBolts.EqualSpacing", {}},
        {"Bolts.THalvunoBolts.A1", Le(55)},
    };
    const std::vector<TListingLine> Lines = Listing("DefaultDorveskPN90.hex");
    for (const TListingLine& L : Lines)
        if (L.Field.find("Brackets[") != std::string::npos)
            Patches[L.Field] = {};
    TLoadedProject Loaded = LoadProject(Write(Patched(Lines, Patches)), MakePN90, MakeEC3);
    EXPECT_FALSE(Loaded.CarriedOver);
    auto& J = static_cast<TBeam2BeamPN90&>(*Loaded.Connection);
    EXPECT_EQ(J.Bolts->A1, 55);
    for (int i = 0; i < 2; ++i)
        for (TBracket* B : {J.UpperBrackets[i].get(), J.LowerBrackets[i].get()}) {
            EXPECT_EQ(B->Length, 250);
            EXPECT_EQ(B->Height, 150);
        }
}

// Every own field away from its default, and some of every part.
void SetEveryField(TBeam2Beam& C)
{
    C.Category = 5;
    C.NodeNumber = 17;
    C.JointKind = jkWelded;
    C.Symmetric = false;
    C.UpperFlangeElements = {feBracket, feStiffener};
    C.LowerFlangeElements = {feStiffener, feBracket};
    C.SetAngle(0, 12.5);
    C.SetAngle(1, -7.25);
    C.Ep1 = 61;
    C.Ep2 = 23;
    C.JointLoads().SetMemberDesign(0, 1e4, 2e4, 3e7);
    C.JointLoads().SetMemberCharacteristic(1, 4e3, 5e3, 6e6);
    C.Beams[1]->SetHeight(300);
    C.Welds[0]->awsl = 6.5;
    C.Welds[1]->WeldsType = 1;
    C.UpperStiffeners[1]->SetCut(15);
    C.LowerStiffeners[0]->SetPlateThickness(14);
    C.UpperBrackets[0]->SetTf(11);
    C.LowerBrackets[1]->SetBracketType(1);
    C.LowerBrackets[1]->Section->SetHeight(240);
    C.Bolts->SetRowCount(4);
    C.Bolts->W1 = 90;
    C.EndPlate->SetPlateLength(160);
}

TEST_F(Beam2BeamArchive, EveryFieldRoundTrips)
{
    for (const TConnectionFactory& Make : {TConnectionFactory(MakePN90), TConnectionFactory(MakeEC3)}) {
        std::unique_ptr<TConnection> C = Make();
        SetEveryField(static_cast<TBeam2Beam&>(*C));
        if (auto* P = dynamic_cast<TBeam2BeamPN90*>(C.get())) {
            P->AutoDistributionFactors = false;
            P->DistributionFactors[1]->omegat3M = 0.75;
        }
        if (auto* E = dynamic_cast<TBeam2BeamEC3*>(C.get()))
            E->GammaM2 = 1.3;
        const TBytes Bytes = SavedProject(*C);
        TLoadedProject Loaded = LoadProject(Write(Bytes), Make, Make);
        EXPECT_FALSE(Loaded.CarriedOver);
        // Saved before the transfer: writing the transfer layout derives a PN-90 steel's R_e
        // from its f_d (the 20 mm plate's 225 in place of the stored 235).
        EXPECT_EQ(SavedProject(*Loaded.Connection), Bytes);
        EXPECT_EQ(Transferred(*Loaded.Connection), Transferred(*C));
    }
}

// A file of the other code opens through the transfer: every common field; the EN class keeps
// its constructor factors, the PN-90 class its factor sets at 1 and the automatic switch on.
TEST_F(Beam2BeamArchive, OtherCodeFileIsCarriedOver)
{
    TBeam2BeamPN90 P;
    SetEveryField(P);
    P.AutoDistributionFactors = false;
    P.DistributionFactors[0]->omegar2M = 0.5;
    TLoadedProject AsEN = LoadProject(Write(SavedProject(P)), MakeEC3, MakePN90);
    EXPECT_TRUE(AsEN.CarriedOver);
    auto& E = dynamic_cast<TBeam2BeamEC3&>(*AsEN.Connection);
    EXPECT_EQ(Transferred(*TransferConnection(E, MakePN90)), Transferred(P));
    EXPECT_EQ(E.GammaM2, 1.25);
    EXPECT_EQ(E.GammaM3ser, 1.1);

    TBeam2BeamEC3 Source;
    SetEveryField(Source);
    TLoadedProject AsPN = LoadProject(Write(SavedProject(Source)), MakePN90, MakeEC3);
    EXPECT_TRUE(AsPN.CarriedOver);
    auto& Back = dynamic_cast<TBeam2BeamPN90&>(*AsPN.Connection);
    EXPECT_EQ(Transferred(Back), Transferred(*TransferConnection(Source, MakePN90)));
    EXPECT_TRUE(Back.AutoDistributionFactors);
    EXPECT_EQ(Back.DistributionFactors[0]->omegar2M, 1);
}

// The factor sets and the automatic switch do not cross a design-code switch: PN-90 -> EN ->
// PN-90 gives them back at 1 and on, with every common field equal.
TEST_F(Beam2BeamArchive, CodeSwitchKeepsCommonFieldsOnly)
{
    TBeam2BeamPN90 P;
    SetEveryField(P);
    P.AutoDistributionFactors = false;
    for (auto& F : P.DistributionFactors)
        F->omegat1M = F->omegarN_External = 0.8;
    std::unique_ptr<TConnection> E = TransferConnection(P, MakeEC3);
    ASSERT_NE(dynamic_cast<TBeam2BeamEC3*>(E.get()), nullptr);
    std::unique_ptr<TConnection> Back = TransferConnection(*E, MakePN90);
    auto& B = dynamic_cast<TBeam2BeamPN90&>(*Back);
    EXPECT_EQ(Transferred(B), Transferred(P));
    EXPECT_TRUE(B.AutoDistributionFactors);
    for (auto& F : B.DistributionFactors) {
        EXPECT_EQ(F->omegat1M, 1);
        EXPECT_EQ(F->omegarN_External, 1);
    }
}

// A file cut at any length, or one byte longer, opens under neither code.
TEST_F(Beam2BeamArchive, TruncationAndTrailingBytes)
{
    for (const char* Name : {"DefaultDorveskPN90.hex", "DefaultDorveskEC3.hex"}) {
        const TBytes Golden = JoinListing(Listing(Name));
        for (size_t Length = 0; Length <= Golden.size(); ++Length) {
            TBytes Bytes(Golden.begin(), Golden.begin() + std::ptrdiff_t(Length));
            if (Length == Golden.size())
                Bytes.push_back(0);
            SCOPED_TRACE(Bytes.size());
            const auto Path = Write(Bytes);
            EXPECT_THROW(LoadProject(Path, MakePN90, MakeEC3), ProjectFileError);
            EXPECT_THROW(LoadProject(Path, MakeEC3, MakePN90), ProjectFileError);
        }
    }
}

// Impossible values are refused at their offset with the field's name.
TEST_F(Beam2BeamArchive, StrictValues)
{
    const std::vector<TListingLine> Lines = Listing("DefaultDorveskPN90.hex");
    const double NaN = std::nan("");
    struct TCase
    {
        const char* Field;
        TBytes Bytes;
    };
    const TCase Cases[] = {
        {"TConnection.Category", {2}},
        {"TConnection.Category", {6}},
        {"TBeam2Beam.JointKind", {2}},
        {"TBeam2Beam.Symmetric", {7}},
        {"TBeam2Beam.UpperFlangeElements[0]", {3}},
        {"TBeam2Beam.LowerFlangeElements[1]", {0xff}},
        {"LowerBrackets[1].TBracket.BracketType", {2}},
        {"TBeam2Beam.Angles[0]", Le(90)},
        {"TBeam2Beam.Angles[1]", Le(-95)},
        {"TBeam2Beam.Ep1", Le(NaN)},
        {"TBeam2BeamPN90.AutoDistributionFactors", {2}},
        {"Bolts.THalvunoBolts.Rows", {0, 0}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        uint64_t Offset = 0;
        for (const TListingLine& L : Lines)
            if (L.Field == Case.Field)
                Offset = L.Offset;
        ASSERT_NE(Offset, 0u);
        try {
            LoadProject(Write(Patched(Lines, {{Case.Field, Case.Bytes}})), MakePN90, MakeEC3);
            FAIL();
        } catch (const ProjectFileError& E) {
            EXPECT_EQ(E.Active.Field, ReaderField(Case.Field));
            EXPECT_EQ(E.Active.Offset, Offset);
        }
    }
}

TEST_F(Beam2BeamArchive, AnglesAreBounded)
{
    TBeam2BeamPN90 C;
    C.SetAngle(0, 30);
    EXPECT_THROW(C.SetAngle(0, 90), std::invalid_argument);
    EXPECT_THROW(C.SetAngle(1, -95), std::invalid_argument);
    EXPECT_THROW(C.SetAngle(0, std::nan("")), std::invalid_argument);
    EXPECT_THROW(C.SetAngle(2, 10), std::out_of_range);
    EXPECT_EQ(C.Angles[0], 30);
    EXPECT_EQ(C.Angles[1], 0);
    C.SetAngle(1, -89.5);
    EXPECT_EQ(C.Angles[1], -89.5);
}

} // namespace

// Writes the annotated listings of the default projects into the test data, for review when a
// layout changes on purpose: run the disabled test by name. Each field's offset and name come
// from the reader itself (a file cut inside a field names it), so the listing shows what the
// reader expects, not what the writer believes.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>

#include "Beam2BeamFixture.h"

namespace {

class Beam2BeamListing : public TBeam2BeamFixture
{
};

// The part each byte of the connection belongs to, from the parts' own layouts.
std::map<uint64_t, std::string> PartStarts(TBeam2Beam& J, uint64_t Head)
{
    std::map<uint64_t, std::string> Starts;
    uint64_t At = Head;
    auto Part = [&](const std::string& Name, size_t Size) {
        Starts[At] = Name;
        At += Size;
    };
    Part("", 6 + Saved(*J.Loads).size());
    for (int i = 0; i < 2; ++i) {
        const std::string S = "[" + std::to_string(i) + "].";
        Part("Beams" + S, Saved(*J.Beams[i]).size());
        Part("Welds" + S, Saved(*J.Welds[i]).size());
        Part("UpperStiffeners" + S, Saved(*J.UpperStiffeners[i]).size());
        Part("LowerStiffeners" + S, Saved(*J.LowerStiffeners[i]).size());
        Part("UpperBrackets" + S, Saved(*J.UpperBrackets[i]).size());
        Part("LowerBrackets" + S, Saved(*J.LowerBrackets[i]).size());
    }
    Part("Bolts.", Saved(*J.Bolts).size());
    Part("EndPlate.", Saved(*J.EndPlate).size());
    Part("", 2 + 20 + 16);
    if (auto* P = dynamic_cast<TBeam2BeamPN90*>(&J)) {
        Part("", 1);
        Part("DistributionFactors[0].", Saved(*P->DistributionFactors[0]).size());
        Part("DistributionFactors[1].", Saved(*P->DistributionFactors[1]).size());
    }
    return Starts;
}

std::string Value(const TBytes& B)
{
    char Text[64];
    switch (B.size()) {
    case 1: return std::to_string(B[0]);
    case 2: return std::to_string(B[0] | B[1] << 8);
    case 4: {
        int32_t V;
        std::memcpy(&V, B.data(), 4);
        return std::to_string(V);
    }
    case 8: {
        double V;
        std::memcpy(&V, B.data(), 8);
        std::snprintf(Text, sizeof Text, "%.10g", V);
        return Text;
    }
    default: return "\"" + std::string(B.begin() + 2, B.end()) + "\"";
    }
}

void WriteListing(TBeam2BeamFixture& F, const TBytes& Bytes, TBeam2Beam& J, const TConnectionFactory& Make,
                  const char* Name, const char* Title)
{
    // Offset -> field, from every cut of the file.
    std::map<uint64_t, std::string> Fields;
    for (size_t Length = 0; Length < Bytes.size(); ++Length) {
        try {
            LoadProject(F.Write(TBytes(Bytes.begin(), Bytes.begin() + std::ptrdiff_t(Length))), Make, Make);
        } catch (const ProjectFileError& E) {
            Fields.emplace(E.Active.Offset, E.Active.Field);
        }
    }
    const std::map<uint64_t, std::string> Parts = PartStarts(J, 149);
    std::FILE* Out = std::fopen(Beam2BeamData(Name).c_str(), "w");
    ASSERT_NE(Out, nullptr);
    std::fprintf(Out, "%s", Title);
    std::string Prefix;
    for (auto It = Fields.begin(); It != Fields.end(); ++It) {
        const uint64_t Start = It->first;
        const uint64_t End = std::next(It) == Fields.end() ? Bytes.size() : std::next(It)->first;
        auto P = Parts.upper_bound(Start);
        if (Start >= 149 && P != Parts.begin())
            Prefix = std::prev(P)->second;
        // The rows are read as one unit after W2: W2, then the bolts of each row, then the
        // spacings, one line each.
        std::vector<std::pair<std::string, uint64_t>> Lines = {{It->second, End - Start}};
        if (It->second == "THalvunoBolts.W2") {
            Lines = {{"THalvunoBolts.W2", 8}};
            for (int r = 0; r < J.Bolts->Rows; ++r)
                Lines.push_back({"THalvunoBolts.BoltsInRow[" + std::to_string(r) + "]", 4});
            for (int r = 0; r + 1 < J.Bolts->Rows; ++r)
                Lines.push_back({"THalvunoBolts.RowSpacings[" + std::to_string(r) + "]", 8});
        }
        uint64_t At = Start;
        for (const auto& [FieldName, Size] : Lines) {
            const TBytes Field(Bytes.begin() + std::ptrdiff_t(At), Bytes.begin() + std::ptrdiff_t(At + Size));
            std::string Hex;
            for (uint8_t b : Field) {
                char H[4];
                std::snprintf(H, sizeof H, "%02x ", b);
                Hex += H;
            }
            std::fprintf(Out, "%04" PRIu64 "  %-44s %-26s # %s\n", At, (Prefix + FieldName).c_str(), Hex.c_str(),
                         Value(Field).c_str());
            At += Size;
        }
    }
    std::fclose(Out);
}

TEST_F(Beam2BeamListing, DISABLED_WriteDefaultListings)
{
    TBeam2BeamPN90 P;
    WriteListing(*this, SavedProject(P), P, MakePN90, "DefaultDorveskPN90.hex",
                 "# A new PN-90 beam-to-beam project (TBeam2BeamPN90 with new TUnit, TNotePreferences and\n"
                 "# TDrawColors objects), as SaveProject writes it.\n"
                 "# One field per line: decimal offset, field, its bytes in hex, and after '#' the value.\n"
                 "# Parts of a side are prefixed by their field and side (0 left, 1 right).\n");
    TBeam2BeamEC3 E;
    WriteListing(*this, SavedProject(E), E, MakeEC3, "DefaultDorveskEC3.hex",
                 "# A new EN 1993-1-8 beam-to-beam project (TBeam2BeamEC3 with new TUnit, TNotePreferences\n"
                 "# and TDrawColors objects), as SaveProject writes it.\n"
                 "# One field per line: decimal offset, field, its bytes in hex, and after '#' the value.\n"
                 "# Parts of a side are prefixed by their field and side (0 left, 1 right).\n");
}

} // namespace

// The refusal of a calculation: its texts come from the user-interface language's report
// strings (the built modules, both languages), its labels are the frames' labels in plain
// text, and the section check holds the same rules for every code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CheckInput.h"
#include "GlobalsFixture.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace {

class CheckInputTest : public TGlobalsFixture
{
protected:
    static std::unique_ptr<TResourceLibrary> Module(const char* Name)
    {
        return LoadResourceLibrary(Name, ProgramFolder());
    }
};

// A bare section of the given dimensions (no material is read by the section check).
struct TBareProfile : TProfile
{
    std::unique_ptr<TProfile> Create() const override { return std::make_unique<TBareProfile>(); }
    uint8_t SectionClass() const override { return 1; }
};

TEST_F(CheckInputTest, PlainSymbolsOfTheFrameLabels)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"e{1}", "e₁"},  {"e{12}", "e₁₂"}, {"a{2}", "a₂"},   {"t{f}", "t_f"},     {"b{f}", "b_f"},
        {"h{p}", "hₚ"},  {"a{pb}", "a_pb"}, {"@g{M0}", "γ_M0"}, {"R", "R"},        {"d{0}", "d₀"},
        {"t{f2}", "t_f2"}, {"", ""},
    };
    for (const auto& [Markup, Plain] : Cases)
        EXPECT_EQ(PlainSymbol(Markup), Plain) << Markup;
}

// The main window shows the refusal, so it follows the user-interface language even when the
// report is written in the other one; a value carries its unit.
TEST_F(CheckInputTest, RefusalTextsFollowTheUserInterfaceLanguage)
{
    Units = std::make_unique<TUnit>();
    const TCalculationInputProblem Hole{"PlateBolts.EndDistance", 0, inputtext::HoleLeaves, 17, "e{1}", qLength};
    const TCalculationInputProblem Rows{"PlateBolts.Rows", 0, inputtext::CountRange, 107, "", qCount, 49};
    struct TCase
    {
        const char* Work;
        const char* Report;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"VedoStrEN", "VedoStrPL",
         "The connection cannot be calculated:\n"
         "Plate, e₁ = 0.00[mm]: the hole leaves the part (closer than d₀/2 to its edge)\n"
         "Bolts of the plate in the beam web, Number of bolt rows = 0: must lie between 1 and 100"},
        {"VedoStrPL", "VedoStrEN",
         "Nie można obliczyć połączenia:\n"
         "Blacha, e₁ = 0.00[mm]: otwór wychodzi poza element (bliżej niż d₀/2 od krawędzi)\n"
         "Śruby blachy w środniku belki, Liczba rzędów śrub = 0: musi leżeć między 1 a 100"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Work);
        WorkStringsLib = Module(Case.Work);
        NoteStringsLib = Module(Case.Report);
        const TCalculationInputError Error({Hole, Rows});
        EXPECT_EQ(std::string(Error.what()), Case.Expected);
        EXPECT_EQ(Error.Problems.size(), 2u);
    }
}

// Without a string module (a model test) the model's field still names the value.
TEST_F(CheckInputTest, WithoutStringsTheModelFieldIsNamed)
{
    const TCalculationInputError Error({{"Beam.FlangeThickness", -1, inputtext::NotPositive, 13, "t{f}", qCount}});
    EXPECT_EQ(std::string(Error.what()), "The connection cannot be calculated:\nt_f = -1: Beam.FlangeThickness");
    // A refusal that no form field stands for says its reason only.
    WorkStringsLib = Module("VedoStrEN");
    const TCalculationInputError Internal({{"CheckMomentBolts.DistX1", -54.9999, inputtext::ElementCheck, 0, "", 0}});
    EXPECT_EQ(std::string(Internal.what()), "The connection cannot be calculated:\na bolt or a weld lies outside "
                                             "its part; check the bolt distances and the dimensions of the parts");
}

// One section check for both codes: every dimension at -1 and 0 (IPE270 otherwise: h 270,
// b 135, tw 6.6, tf 10.2, R 15); the root radius may be 0; a height that is not above both
// flanges (20 <= 10.2 + 10.2) is refused as such.
TEST_F(CheckInputTest, SectionCheckRefusesEveryDimensionAtMinusOneAndZero)
{
    struct TCase
    {
        const char* Field;
        double TProfile::*Member;
        double Value;
        uint16_t Reason; // 0: accepted
    };
    const TCase Cases[] = {
        {"Height", &TProfile::Height, -1, inputtext::NotPositive},
        {"Height", &TProfile::Height, 0, inputtext::NotPositive},
        {"Height", &TProfile::Height, 20, inputtext::NotAboveFlanges},
        {"WebThickness", &TProfile::WebThickness, -1, inputtext::NotPositive},
        {"WebThickness", &TProfile::WebThickness, 0, inputtext::NotPositive},
        {"FlangeWidth", &TProfile::FlangeWidth, -1, inputtext::NotPositive},
        {"FlangeWidth", &TProfile::FlangeWidth, 0, inputtext::NotPositive},
        {"FlangeThickness", &TProfile::FlangeThickness, -1, inputtext::NotPositive},
        {"FlangeThickness", &TProfile::FlangeThickness, 0, inputtext::NotPositive},
        {"FlangeThickness2", &TProfile::FlangeThickness2, -1, inputtext::NotPositive},
        {"FlangeThickness2", &TProfile::FlangeThickness2, 0, inputtext::NotPositive},
        {"RootRadius", &TProfile::RootRadius, -1, inputtext::Negative},
        {"RootRadius", &TProfile::RootRadius, 0, 0},
        {"RootRadius", &TProfile::RootRadius, std::numeric_limits<double>::quiet_NaN(), inputtext::NotFinite},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Field) + " = " + std::to_string(Case.Value));
        TBareProfile S;
        S.*Case.Member = Case.Value;
        TInputProblems P;
        P.Part(15, "Support");
        P.Section(S, false);
        if (!Case.Reason)
        {
            EXPECT_TRUE(P.List.empty());
            continue;
        }
        ASSERT_FALSE(P.List.empty());
        EXPECT_EQ(P.List.front().Field, std::string("Support.") + Case.Field);
        EXPECT_EQ(P.List.front().ReasonId, Case.Reason);
        EXPECT_EQ(P.List.front().PartId, 15);
    }
}

} // namespace

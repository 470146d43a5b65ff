// The conversions of the force import, each against a table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Conversions.h"

using namespace analysis;

TEST(Conversions, IsCodeSteel)
{
    struct TCase
    {
        const char* Name;
        const char* Second;
        bool Expected;
    };
    const TCase Cases[] = {
        {"S 355", "", false},          {"S 355", "steel", false},       {"S 355", "fd", true},
        {"S 235", "given fd here", true}, {"S 460", "fd", true},        {"S 185", "fd", true},
        {"S 275QS", "fd", true},       {"S 500", "fd", false},          {"S355", "fd", false},
        {"STAL St3S", "", true},       {"STAL St3S", "anything", true}, {"STAL", "", true},
        {"STAL 18G2AV", "", true},     {"STAL R45", "fd", true},        {"stal", "", false},
        {"STAL st3s", "", false},      {"STAL St3S ", "", false},       {"S 355", "FD", false},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(IsCodeSteel(Case.Name, Case.Second), Case.Expected) << Case.Name << " / " << Case.Second;
}

TEST(Conversions, MapAnalysisSection)
{
    struct TCase
    {
        const char* AnalysisName;
        int Type;
        int Series;
        const char* Name;
    };
    const TCase Cases[] = {
        {"HEB 300", 12, 8, "HEB300"},
        {"IPEO 200", 22, 5, "IPEo200"},
        {"IPEV 400", 23, 6, "IPEv400"},
        {"IPE 400", 23, 4, "IPE400"},
        {"HLM 1000", 14, 20, "HL1000M"},
        {"IPBP 300x20", 30, 18, "IPBS-300-20p"},
        {"UPN 200", 40, 255, ""},
        {"HLA 920", 10, 20, "HL920A"},
        {"IKS 300x20", 30, 15, "IKS-300-20"},
        {"HEA 300", 10, 10, "HEA300"},
        {"HLAA 1000", 11, 20, "HL1000AA"},
        {"HEAA 300", 11, 12, "HEAA300"},
        {"HEM 300", 14, 13, "HEM300"},
        {"IPE 300", 20, 2, "IPE300"},
        {"IPE 300", 22, 5, "IPE300"},   // a family of three characters keeps them
        {"IPEX 300", 24, 6, "IPEv300"},
        {"PE 300", 25, 0, "I300"},
        {"HEBS 300", 30, 9, "HEBS300"},
        {"IKSH 400x30", 30, 16, "IKSH-400-30"},
        {"HEA 300", 30, 255, ""},       // the family decides within a type
        {"UPN 200", 10, 255, ""},
        {"300", 20, 2, "300"},          // no blank: no family, the whole name is the size
        {"hea 300", 10, 255, ""},
    };
    for (const TCase& Case : Cases)
    {
        uint8_t Series = 0;
        std::string Name = "old";
        MapAnalysisSection(Case.AnalysisName, Case.Type, Series, Name);
        EXPECT_EQ(Series, Case.Series) << Case.AnalysisName << " / " << Case.Type;
        EXPECT_EQ(Name, Case.Name) << Case.AnalysisName << " / " << Case.Type;
    }
}

TEST(Conversions, AreParallel)
{
    struct TCase
    {
        Vector3 A, B;
        bool Expected;
    };
    const TCase Cases[] = {
        {{1, 0, 0}, {1, 0, 0}, true},
        {{1, 0, 0}, {-1, 0, 0}, true},        // opposite vectors count as parallel
        {{1, 0, 0}, {1, 0.0002, 0}, false},
        {{1, 0, 0}, {1, 0.00009, 0}, true},
        {{0, 0, 1}, {0, 1, 0}, false},
        {{0, 1, 0}, {0.00005, -1, 0.00005}, true},
        {{0, 0, 1}, {0.0002, 0, 1}, false},   // the y component of the product
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(AreParallel(Case.A, Case.B), Case.Expected)
            << Case.A.X << " " << Case.A.Y << " " << Case.A.Z << " / " << Case.B.X << " " << Case.B.Y << " " << Case.B.Z;
}

TEST(Conversions, AngleBetween)
{
    EXPECT_EQ(AngleBetween({0, 0, 1}, {0, 0, -1}), 180.0);
    EXPECT_EQ(AngleBetween({1, 1, 0}, {2, 2, 0}), 0.0);
    EXPECT_NEAR(AngleBetween({1, 0, 0}, {0, 1, 0}), 90.0, 1e-12);
    EXPECT_NEAR(AngleBetween({1, 0, 0}, {1, 1, 0}), 45.0, 1e-12);
    // The quotient of these parallel vectors rounds to 1.0000000000000002: an unclamped
    // arccos gives NaN.
    const double Third = 3.0 * 0.1;
    EXPECT_EQ(AngleBetween({0.1, 0.1, 0.1}, {Third, Third, Third}), 0.0);
    EXPECT_EQ(AngleBetween({-0.1, -0.1, -0.1}, {Third, Third, Third}), 180.0);
    EXPECT_THROW(AngleBetween({0, 0, 0}, {1, 0, 0}), std::invalid_argument);
    EXPECT_THROW(AngleBetween({1, 0, 0}, {0, 0, 0}), std::invalid_argument);
}

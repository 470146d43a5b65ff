// Every ratio the calculation counts in the connection's largest ratio is printed, in the short
// and in the full form, and no check is printed that the calculation did not count: over both
// codes, the three categories, with and without an axial force, with and without flange welds.
// A ratio of the record is the largest of a few rows where one check prints its parts (bearing
// per direction next to the resultant, the two weld checks, the PN-90 tension and its
// interaction); those parts are the only rows allowed beside the record's own.
#include "LumavetNoteFixture.h"

#include <set>

namespace
{

class LumavetRatioCoverage : public TLumavetNoteFixture
{
protected:
    template <class TCode, class TReport> void CheckEveryVariant(const std::set<std::string>& Parts)
    {
        int Variants = 0;
        for (const uint8_t Category : {0, 1, 2})
            for (const double N : {0.0, 5e3})
                for (const bool FlangeWelds : {false, true})
                    for (const bool Short : {false, true}) {
                        SCOPED_TRACE(std::to_string(Category) + " N " + std::to_string(N) + (FlangeWelds ? " fw" : "") +
                                     (Short ? " short" : " full"));
                        auto C = Calculated<TCode>(ctGirderWeb, Category, [&](TCode& X) {
                            X.ShearLoads().Nd = X.ShearLoads().Nk = N;
                            X.ShearWelds->FlangeWelds = FlangeWelds;
                            X.Ep1 = X.Ep2 = FlangeWelds ? 5 : 30;
                        });
                        ++Variants;
                        TCheckRows Rows;
                        Results<TReport>(*C, Short, Rows);
                        const std::vector<double>& Ratios = C->Results->Ratios;
                        ASSERT_FALSE(Ratios.empty());
                        // Each counted ratio is a printed row's.
                        for (size_t I = 0; I < Ratios.size(); ++I) {
                            const bool Printed = std::any_of(Rows.Rows.begin(), Rows.Rows.end(),
                                                             [&](const auto& R) { return R.Ratio == Ratios[I]; });
                            EXPECT_TRUE(Printed) << "ratio " << I << " = " << Ratios[I] << " is not printed";
                        }
                        // Each printed row is a counted ratio or a part of one.
                        for (const auto& Row : Rows.Rows) {
                            const bool Counted = std::find(Ratios.begin(), Ratios.end(), Row.Ratio) != Ratios.end();
                            EXPECT_TRUE(Counted || Parts.count(Row.Text)) << Row.Text << " = " << Row.Ratio;
                            EXPECT_LE(Row.Ratio, C->Results->MaxRatio());
                        }
                    }
        EXPECT_EQ(Variants, 24);
    }
};

} // namespace

TEST_F(LumavetRatioCoverage, PN90)
{
    CheckEveryVariant<TLumavetColumnPN90, TLumavetColumnNotePN90>(
        {"S{t} @Ł S{Rt}", "(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} @Ł 1", "|@s{@^}| @Ł f{d}",
         "@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{d}", "@c*@Ö[3*(@t{II}{^2})] @Ł f{d}"});
}

TEST_F(LumavetRatioCoverage, EC3)
{
    CheckEveryVariant<TLumavetColumnEC3, TLumavetColumnNoteEC3>(
        {"|F{x,Ed}| @Ł F{x,Rd}", "|F{z,Ed}| @Ł F{z,Rd}", "|F{x,Ed,ser}| @Ł F{x,Rd}", "|F{z,Ed,ser}| @Ł F{z,Rd}",
         "|F{x,Ed,ser}| @Ł F{x,Rd,ser}", "|F{z,Ed,ser}| @Ł F{z,Rd,ser}", "F{Ed} @Ł F{Rd}", "F{Ed,ser} @Ł F{s,Rd,ser}",
         "|@s{@^}| @Ł 0.9*f{u}/@g{M2}", "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})",
         "@Ö[3*(@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})"});
}

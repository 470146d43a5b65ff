// Every ratio the calculation counts in the connection's largest ratio is printed, in the short
// and in the full form, and no check is printed that the calculation did not count: over both
// codes, the three categories, with and without an axial force, with and without flange welds.
// A ratio of the record is the largest of the rows where one check prints its parts (bearing
// per direction next to the resultant, the two weld checks, the PN-90 tension and its
// interaction): those consecutive rows make one printed ratio, and the printed ratios are
// exactly the record's list. The report prints them in its sections' order, the list holds
// them in the calculation's, so the two are compared as lists sorted alike.
#include "LumavetNoteFixture.h"

#include <algorithm>
#include <map>

namespace
{

class LumavetRatioCoverage : public TLumavetNoteFixture
{
protected:
    // Rows whose text maps to the same part name, one after the other, are one check.
    template <class TCode, class TReport> void CheckEveryVariant(const std::map<std::string, std::string>& Parts)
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
                        std::vector<double> Printed;
                        std::string Last;
                        for (const auto& Row : Rows.Rows) {
                            const auto Part = Parts.find(Row.Text);
                            const std::string Key = Part == Parts.end() ? Row.Text : Part->second;
                            if (!Printed.empty() && Key == Last && Part != Parts.end())
                                Printed.back() = std::max(Printed.back(), Row.Ratio);
                            else
                                Printed.push_back(Row.Ratio);
                            Last = Key;
                        }
                        std::vector<double> Counted = C->Results->Ratios;
                        ASSERT_FALSE(Counted.empty());
                        std::sort(Printed.begin(), Printed.end());
                        std::sort(Counted.begin(), Counted.end());
                        EXPECT_EQ(Printed, Counted);
                    }
        EXPECT_EQ(Variants, 24);
    }
};

} // namespace

TEST_F(LumavetRatioCoverage, PN90)
{
    CheckEveryVariant<TLumavetColumnPN90, TLumavetColumnNotePN90>(
        {{"S{t} @Ł S{Rt}", "tension"},
         {"(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} @Ł 1", "tension"},
         {"|@s{@^}| @Ł f{d}", "welds"},
         {"@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{d}", "welds"},
         {"@c*@Ö[3*(@t{II}{^2})] @Ł f{d}", "welds"}});
}

TEST_F(LumavetRatioCoverage, EC3)
{
    CheckEveryVariant<TLumavetColumnEC3, TLumavetColumnNoteEC3>(
        {{"|F{x,Ed}| @Ł F{x,Rd}", "bolts"},
         {"|F{z,Ed}| @Ł F{z,Rd}", "bolts"},
         {"F{Ed} @Ł F{Rd}", "bolts"},
         {"|F{x,Ed,ser}| @Ł F{x,Rd}", "slip"},
         {"|F{z,Ed,ser}| @Ł F{z,Rd}", "slip"},
         {"|F{x,Ed,ser}| @Ł F{x,Rd,ser}", "slip"},
         {"|F{z,Ed,ser}| @Ł F{z,Rd,ser}", "slip"},
         {"F{Ed,ser} @Ł F{s,Rd,ser}", "slip"},
         {"|@s{@^}| @Ł 0.9*f{u}/@g{M2}", "welds"},
         {"@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})", "welds"},
         {"@Ö[3*(@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})", "welds"}});
}

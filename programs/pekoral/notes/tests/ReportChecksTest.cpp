// Over every kind of truss-bar joint, both codes and both variants of the results: each ratio
// the calculation records is printed by a check row, and the reports written with the built
// string and picture modules find every picture and hold no placeholder text.
#include "PekoralNoteFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace
{

// One joint of the set: a name and the edit from the default joint.
template <class TJoint> struct TVariant
{
    const char* Name;
    std::function<void(TJoint&)> Edit;
};

// A section by its dimensions, with a name so that no report looks it up in a catalogue.
void Named(TProfile& P, const char* Name, uint8_t Series, double h, double b, double tw, double tf, double r = 0,
           double r1 = 0)
{
    SetSection(P, Series, h, b, tw, tf, r, r1);
    P.Name = Name;
}

template <class TJoint> std::vector<TVariant<TJoint>> Variants()
{
    auto Channel = [](TJoint& J) { Named(*J.Diagonal->Profile, "UPE200", 36, 200, 80, 6, 11, 13); };
    auto Hollow = [](TJoint& J) {
        J.BarJointKind = jkWelds;
        Named(*J.Diagonal->Profile, "RK100x5", 47, 100, 100, 5, 5);
    };
    auto IChord = [](TJoint& J) { Named(*J.MainElement->Profile, "HEA200", 10, 190, 200, 6.5, 10, 18); };
    return {
        {"default angle", [](TJoint&) {}},
        {"angle in position 3, category B", [](TJoint& J) { J.Diagonal->Position = 3; J.Category = 1; }},
        {"pinned groups", [](TJoint& J) { J.BarBolts->IsFullPinned = J.PlateBolts->IsFullPinned = true; }},
        {"double angle", [](TJoint& J) { Named(*J.Diagonal->Profile, "2L80x10", 30, 80, 80, 10, 10, 10, 5); }},
        {"welded angle", [](TJoint& J) { J.BarJointKind = jkWelds; }},
        {"bolted channel", Channel},
        {"double channel", [](TJoint& J) { Named(*J.Diagonal->Profile, "UPE200", 42, 200, 80, 6, 11, 13); }},
        {"welded hollow bar", Hollow},
        {"welded hollow bar, category B",
         [Hollow](TJoint& J) {
             Hollow(J);
             J.Category = 1;
         }},
        {"fillet weld on a flat chord",
         [](TJoint& J) {
             J.PlateJointKind = jkWelds;
             J.MainElement->Kind = 1;
         }},
        {"single fillet weld on an I chord",
         [IChord](TJoint& J) {
             J.PlateJointKind = jkWelds;
             IChord(J);
         }},
        {"fillet welds on an angle chord", [](TJoint& J) { J.PlateJointKind = jkWelds; }},
        {"butt weld on an I chord",
         [IChord](TJoint& J) {
             J.PlateJointKind = jkWelds;
             J.PlateWeld->Kind = 1;
             IChord(J);
         }},
        {"channel chord, category B", [](TJoint& J) {
             Named(*J.MainElement->Profile, "UPE200", 36, 200, 80, 6, 11, 13);
             J.Category = 1;
         }},
    };
}

class PekoralReportChecks : public TPekoralNoteFixture
{
protected:
    // Each ratio of the list is the ratio of a check row; the title's ratio is the largest row.
    template <class TJoint, class TReport> void ExpectEveryRatioPrinted()
    {
        for (const auto& V : Variants<TJoint>())
            for (const bool Short : {false, true})
            {
                SCOPED_TRACE(std::string(V.Name) + (Short ? ", short" : ", full"));
                TJoint J;
                V.Edit(J);
                Calculated(J);
                const std::vector<double>& Ratios = J.Results->Ratios;
                ASSERT_FALSE(Ratios.empty());
                TReport N(J, false, false, Short);
                TChapterChecks Checks(N.Note);
                WholePage(N);
                std::vector<double> Printed;
                for (const auto& Row : Checks.Rows)
                    Printed.push_back(Row.Ratio);
                for (size_t i = 0; i < Ratios.size(); ++i)
                {
                    // A double section's tension has no check of its own and records 0 (kept).
                    if (Ratios[i] == 0)
                        continue;
                    EXPECT_NE(std::find(Printed.begin(), Printed.end(), Ratios[i]), Printed.end())
                        << "ratio " << i << " = " << Ratios[i] << " is printed by no check row";
                }
                ASSERT_FALSE(Printed.empty());
                EXPECT_EQ(*std::max_element(Printed.begin(), Printed.end()),
                          *std::max_element(Ratios.begin(), Ratios.end()));
            }
    }
};

// The real modules: the tests run in the program folder, where they are built.
class PekoralReportModules : public TPekoralNoteFixture
{
protected:
    void SetUp() override
    {
        TPekoralNoteFixture::SetUp();
        BitmapLib = LoadResourceModule(std::filesystem::current_path() / "VedoBmp.so");
    }

    template <class TJoint, class TReport> std::string AllReports(const char* Language)
    {
        NoteStringsLib = LoadResourceModule(std::filesystem::current_path() / Language);
        std::string Pages;
        for (const auto& V : Variants<TJoint>())
            for (const bool Short : {false, true})
            {
                TJoint J;
                V.Edit(J);
                Calculated(J);
                TReport N(J, Short, Short, Short);
                Pages += WholePage(N);
                N.SaveNote();
            }
        return Pages;
    }
};

} // namespace

TEST_F(PekoralReportChecks, Pn90PrintsEveryRecordedRatio)
{
    ExpectEveryRatioPrinted<TPekoralPN90, TPekoralNotePN90>();
}

TEST_F(PekoralReportChecks, En1993PrintsEveryRecordedRatio)
{
    ExpectEveryRatioPrinted<TPekoralEC3, TPekoralNoteEC3>();
}

// The butt weld is checked into two records alike and printed once (kept).
TEST_F(PekoralReportChecks, EnButtWeldIsPrintedOnce)
{
    TPekoralEC3 J;
    J.PlateJointKind = jkWelds;
    J.PlateWeld->Kind = 1;
    Named(*J.MainElement->Profile, "HEA200", 10, 190, 200, 6.5, 10, 18);
    Calculated(J);
    EXPECT_EQ(J.Results->WeldsPlate1().Ratio, J.Results->WeldsPlate2().Ratio);
    TPekoralNoteEC3 N(J, false, false, false);
    const std::string Page = WholePage(N);
    EXPECT_EQ(Count(Page, "<i>" + Id(137) + "</i>"), 1u);
    EXPECT_FALSE(Has(Page, "<i>" + Id(207) + "</i>")) << "no gusset net-section chapter by EN 1993-1-8";
}

// Every picture of every report is in the built module, and neither language shows a
// placeholder or an untranslated literal.
TEST_F(PekoralReportModules, EveryPictureAndNoPlaceholder)
{
    for (const char* Language : {"VedoStrPL.so", "VedoStrEN.so"})
    {
        SCOPED_TRACE(Language);
        const std::string Pages = AllReports<TPekoralPN90, TPekoralNotePN90>(Language) +
                                  AllReports<TPekoralEC3, TPekoralNoteEC3>(Language);
        for (const char* Placeholder : {"!!!", "nosnosc", "Pole przekroju netto !", "Ze wzoru"})
            EXPECT_FALSE(Has(Pages, Placeholder)) << Placeholder;
        if (std::string(Language) != "VedoStrEN.so")
            continue;
        for (const char* Text : {"Net area", "Design ultimate resistance of the net section",
                                 "Design plastic resistance of the gross section",
                                 "By the formula for the welds of a tee joint",
                                 "Tension resistance of the member (EN 1993-1-1, 6.2.3)"})
            EXPECT_TRUE(Has(Pages, Text)) << Text;
    }
    EXPECT_TRUE(Warnings.empty()) << Warnings.front();
    EXPECT_TRUE(std::filesystem::exists(NotesDir / "Note.html"));
}

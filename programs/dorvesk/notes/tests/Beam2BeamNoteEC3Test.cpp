// The EN 1993-1-8 report of the beam-to-beam joint over the scripted server results: the loads
// table, the weld part of each side for both joint kinds, the title of a check that left the
// bolts unchecked, the partial factor the weld lines print.
#include <cmath>

#include "Beam2BeamNoteEC3.h"
#include "BeamBeamClient.h"
#include "DorveskNoteFixture.h"
#include "IdStrings.h"
#include "SteelMaterial.h"
#include "SymbolMarkup.h"

namespace dorvesk::test {
namespace {

class Beam2BeamNoteEC3 : public TReportFixture
{
protected:
    std::unique_ptr<TBeam2BeamNoteEC3> Report(bool Short = false)
    {
        Fake.AddRef();
        return std::make_unique<TBeam2BeamNoteEC3>(
            Joint, vcom::ComPtr<usterna::ISeRiResultsBeamBeamEC3>::Attach(&Fake), Short, Short, Short);
    }
    TBeam2BeamEC3 Joint;
    TScriptedResultsEC3 Fake;
};

struct TChecks : TCheckObserver
{
    std::vector<double> Rights;
    void OnCheck(const std::string&, uint8_t, double, double Right, double, bool, bool) override
    {
        Rights.push_back(Right);
    }
};

TEST_F(Beam2BeamNoteEC3, LoadsShowTheLeftBeamUnderB1)
{
    Joint.JointLoads().SetMemberDesign(0, 11000, 12000, 13e6);
    Joint.JointLoads().SetMemberDesign(1, 21000, 22000, 23e6);
    auto R = Report();
    const std::string Page = Appended(R->Note, [&] { R->WriteLoads(); });
    EXPECT_TRUE(
        InOrder(Page, {"<h2>[27]</h2>", "<br>", "<table width=\"100%\">", "<tr>",
                       "<td width=\"8%\">" + MarkupToHtml("N{b1,Ed} =") + "</td>",
                       "<td width=\"15%\">11.00</td>", "<td width=\"57%\" align=\"center\" rowspan=\"6\" >",
                       Picture(637), MarkupToHtml("M{b1,Ed} ="), "13.00", MarkupToHtml("N{b2,Ed} ="), "21.00",
                       MarkupToHtml("M{b2,Ed} ="), "23.00", "</table>"}))
        << Page;
    // No label column, no title, no break after the table.
    EXPECT_FALSE(Has(Page, "width=\"20%\""));
    EXPECT_FALSE(Has(Page, Id(256)));
    EXPECT_EQ(R->Note.Lines.back(), "</table>");
}

// The server checks only the welds in this code: both joint kinds write the same results; the
// short variant keeps the heading, the chapter, the breaks and the short tables.
TEST_F(Beam2BeamNoteEC3, BothKindsWriteTheWeldPartOnly)
{
    Joint.JointLoads().SetMemberDesign(0, 1000, 2000, 3e6);
    Fake.Script.Points[1] = {{5, 5, 1, 1.0}, {0, 0, 1, 2.0}, {5, 0, 0, 3.0}};
    Fake.Script.Points[2] = {{0, 0, 1, 1.0}};
    std::string Pages[2];
    for (uint8_t Kind : {jkBolted, jkWelded}) {
        Joint.JointKind = Kind;
        auto R = Report();
        Pages[Kind] = Appended(R->Note, [&] { R->WriteResults(); });
    }
    EXPECT_EQ(Pages[0], Pages[1]);
    const std::string& Page = Pages[0];
    EXPECT_EQ(Joined(Outline(Page, {28, 217, 218, 320, 312, 305, 254, 255})), "H28 H217 C320 H218 C320");
    EXPECT_TRUE(InOrder(Page, {Id(59), MarkupToHtml("N{b1,Ed}"), Id(218), Id(320)}));
    // The points the server left without stress are skipped: two of the left side's, none of the right.
    EXPECT_TRUE(InOrder(Page, {Id(218), MarkupToHtml("N{b2,Ed}")}));
    const std::string Right = FromLineOf(Page, Id(218));
    EXPECT_EQ(Count(Page.substr(0, Page.size() - Right.size()), Id(378)), 2u);
    EXPECT_EQ(Count(Right, Id(378)), 0u);

    auto Short = Report(true);
    const std::string ShortPage = Appended(Short->Note, [&] { Short->WriteResults(); });
    EXPECT_EQ(Joined(Outline(ShortPage, {28, 217, 218, 320})), "H28 H217 C320 H218 C320");
    EXPECT_FALSE(Has(ShortPage, Id(59)));
    EXPECT_FALSE(Has(ShortPage, Id(54)));
}

// With the joint's γM2 at 1.3 the weld checks still use the server's 1.25: 0.9·f_u,min/1.25.
TEST_F(Beam2BeamNoteEC3, WeldLinesPrintTheFactorTheServerUsed)
{
    Joint.GammaM2 = 1.3;
    Joint.JointLoads().SetMemberDesign(0, 1000, 2000, 3e6);
    Fake.Script.Points[1] = {{5, 5, 1, 1.0}};
    Fake.Script.Values["Point.Sigma_I_"] = 10;
    Fake.Script.Values["Point.SqrtSigma"] = 10;
    Fake.Script.Values["Betaw"] = 0.8;
    const double fu = std::min(static_cast<TSteelMaterialEC3&>(*Joint.Beams[0]->Material).Fu,
                               static_cast<TSteelMaterialEC3&>(*Joint.EndPlate->Material).Fu);
    for (bool Short : {false, true}) {
        auto R = Report(Short);
        TChecks Seen;
        R->Note.CheckObserver = &Seen;
        R->WriteResults();
        ASSERT_FALSE(Seen.Rights.empty());
        EXPECT_DOUBLE_EQ(Seen.Rights[0], 0.9 * fu / 1.25);
        for (double Right : Seen.Rights) {
            EXPECT_NE(Right, 0.9 * fu / 1.3);
            EXPECT_NE(Right, fu / (0.8 * 1.3));
        }
    }
}

// A bolted joint's EN check leaves the bolts and the end plate unchecked: the incomplete verdict
// names them and no pass picture shows; a welded joint is judged by its ratio.
TEST_F(Beam2BeamNoteEC3, TitleOfABoltedJointIsIncomplete)
{
    struct TStrings : TIdStrings
    {
        std::optional<std::string> String(uint32_t Id) const override
        {
            return Id == 9820 ? std::optional<std::string>("EN check incomplete, not computed: %s")
                              : TIdStrings::String(Id);
        }
    };
    NoteStringsLib = std::make_unique<TStrings>();
    Joint.Results->AddRatio(0.5);
    Joint.Results->SetMissingComponents(dorvesk::UncheckedBoltedComponentsEC3());
    {
        auto R = Report();
        const std::string Page = Appended(R->Note, [&] { R->WriteHeader(); });
        EXPECT_TRUE(Has(Page, Picture(9820)));
        EXPECT_FALSE(Has(Page, Picture(643)));
        EXPECT_TRUE(Has(Page, "bolts; end plate")) << Page;
        EXPECT_TRUE(Has(Page, "EN 1993-1-8:2006"));
    }
    Joint.JointKind = jkWelded;
    Joint.Results->SetMissingComponents({});
    auto R = Report();
    const std::string Page = Appended(R->Note, [&] { R->WriteHeader(); });
    EXPECT_TRUE(Has(Page, Picture(643)));
    EXPECT_TRUE(Has(Page, Picture(1506)));
    EXPECT_FALSE(Has(Page, Picture(9820)));
}

TEST_F(Beam2BeamNoteEC3, FailingReadNamesTheMember)
{
    for (const char* Member : {"WeldsSide", "Points", "e0w"}) {
        SCOPED_TRACE(Member);
        Fake.Script.Failing = Member;
        Fake.Script.Points[1] = {{1, 1, 1, 1}};
        {
            auto R = Report();
            const size_t Before = R->Note.Lines.size();
            try {
                R->WriteResults();
                ADD_FAILURE() << "no error";
            } catch (const vcom::ComError& E) {
                EXPECT_TRUE(Has(E.what(), Member)) << E.what();
            }
            // The side's heading is not written before its values are read.
            EXPECT_FALSE(Has(PageText(R->Note).substr(0), Id(217)));
            (void)Before;
        }
        EXPECT_EQ(Fake.Script.References, 0);
    }
}

} // namespace
} // namespace dorvesk::test

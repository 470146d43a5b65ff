// The reports of the default joint written from the real calculation server, registered into a
// registry of the test's own, as the main window writes them: every section, then the page saved.
#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Beam2BeamNoteEC3.h"
#include "Beam2BeamNotePN90.h"
#include "BeamBeamClient.h"
#include "ReportFixture.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

namespace {

class DorveskServerReport : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        Baseline = vcom::LiveObjects();
    }
    void TearDown() override
    {
        EXPECT_EQ(vcom::LiveObjects(), Baseline) << "server objects left alive";
        TReportFixture::TearDown();
    }
    // 50 kN of shear and 10 kNm on both beams, design and characteristic; sent and calculated.
    static void Calculated(TBeam2Beam& J)
    {
        TMendritLoads& L = J.JointLoads();
        L.NdL = L.Nd = L.NkL = L.Nk = 0;
        L.VdL = L.Vd = L.VkL = L.Vk = 50'000;
        L.MdL = L.Md = L.MkL = L.Mk = 10'000'000;
        J.UpdateGeometry();
        J.CheckGeometry();
        J.SendLoads();
        J.Calculate();
    }
    static std::string Saved()
    {
        std::ifstream In(NotesDir / "Note.html", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    long Baseline = 0;
};

TEST_F(DorveskServerReport, PN90ReportOfTheDefaultJoint)
{
    for (uint8_t Kind : {jkBolted, jkWelded}) {
        SCOPED_TRACE(int(Kind));
        TBeam2BeamPN90 J(dorvesk::ServerCalculatorFactory());
        J.JointKind = Kind;
        Calculated(J);
        const double Ratio = J.Results->MaxRatio();
        ASSERT_TRUE(std::isfinite(Ratio));
        {
            TBeam2BeamNotePN90 Report(J, false, false, false);
            const std::string Page = WholePage(Report);
            Report.SaveNote();
            EXPECT_TRUE(InOrder(Page, {Id(303), "PN-90/B-03200", Id(25), Id(24), Id(27), Id(256), Id(28),
                                       Id(217), Id(320), Id(218), Id(320)}));
            EXPECT_TRUE(Has(Page, RatioText(Ratio)));
            EXPECT_EQ(Has(Page, Id(312)), Kind == jkBolted);
            // Both sides print weld points of the server's.
            EXPECT_GE(Count(Page, Id(378)), 2u);
        }
        EXPECT_TRUE(Has(Saved(), "Dorvesk v. 0.9.9.2"));
    }
}

TEST_F(DorveskServerReport, EC3ReportOfTheDefaultJoint)
{
    for (uint8_t Kind : {jkBolted, jkWelded}) {
        SCOPED_TRACE(int(Kind));
        TBeam2BeamEC3 J(dorvesk::ServerCalculatorFactory());
        J.JointKind = Kind;
        Calculated(J);
        {
            TBeam2BeamNoteEC3 Report(J, false, false, false);
            const std::string Page = WholePage(Report);
            Report.SaveNote();
            EXPECT_TRUE(InOrder(Page, {Id(303), "EN 1993-1-8:2006", Id(25), Id(27), Picture(637), Id(28),
                                       Id(217), Id(320), Id(218), Id(320)}));
            EXPECT_FALSE(Has(Page, Id(256)));
            // The bolted joint's check is incomplete; the welded one is judged by its ratio.
            EXPECT_EQ(Has(Page, Picture(9820)), Kind == jkBolted);
        }
        EXPECT_TRUE(Has(Saved(), "Dorvesk v. 0.9.9.2"));
    }
}

} // namespace

// The client through the COM-like layer: a registry without the class, and the real server
// module registered into a registry of the test's own.
#include <cmath>
#include <thread>

#include "BeamBeamClient.h"
#include "GlobalsFixture.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

using namespace dorvesk;

namespace {

// Creation fails with the layer's error naming the ProgID and the registry file; no joint.
TEST(DorveskServer, UnregisteredClassNamesProgIdAndRegistry)
{
    vcom::test::TempRegistry Registry;
    Registry.Write("");
    try {
        TBeam2BeamPN90 J(ServerCalculatorFactory());
        ADD_FAILURE() << "a joint without its server";
    } catch (const vcom::ComError& E) {
        EXPECT_EQ(E.Result(), vcom::REGDB_E_CLASSNOTREG);
        EXPECT_NE(std::string(E.what()).find("Usterna.SeRiBeamBeam"), std::string::npos) << E.what();
        EXPECT_NE(std::string(E.what()).find(Registry.File.string()), std::string::npos) << E.what();
    }
}

class DorveskRealServer : public usterna::testing::ServerTest
{
protected:
    static void Forces(TBeam2Beam& J, double Factor)
    {
        TMendritLoads& L = J.JointLoads();
        L.NdL = L.Nd = L.NkL = L.Nk = 0;
        L.VdL = L.Vd = L.VkL = L.Vk = 50'000 * Factor;         // 50 kN
        L.MdL = L.Md = L.MkL = L.Mk = 10'000'000 * Factor;     // 10 kNm
    }
    static double Run(TBeam2Beam& J)
    {
        J.UpdateGeometry();
        J.CheckGeometry();
        J.SendLoads();
        J.Calculate();
        return J.Results->MaxRatio();
    }
};

// The default PN-90 joint: one finite ratio, the server's own, growing with the forces.
TEST_F(DorveskRealServer, PN90RatioIsTheServersMaxRatio)
{
    TBeam2BeamPN90 J(ServerCalculatorFactory());
    Forces(J, 1);
    const double Ratio = Run(J);
    ASSERT_EQ(J.Results->Ratios.size(), 1u);
    EXPECT_TRUE(std::isfinite(Ratio));
    EXPECT_GT(Ratio, 0);
    auto* Server = static_cast<TBeamBeamClient*>(J.Calculator())->Server();
    vcom::ComPtr<usterna::ISeRiBeamBeamResultsPN90> Results;
    vcom::Check(Server->get_ResultsPN90(Results.Put()), "ResultsPN90");
    double Own = 0;
    vcom::Check(Results->get_MaxRatio(&Own), "MaxRatio");
    Results.Reset();
    EXPECT_DOUBLE_EQ(Ratio, Own);
    Forces(J, 2);
    EXPECT_GT(Run(J), Ratio);
}

// The default EN joint: one finite weld ratio, recorded as incomplete for a bolted joint.
TEST_F(DorveskRealServer, EC3GivesOneWeldRatio)
{
    TBeam2BeamEC3 J(ServerCalculatorFactory());
    Forces(J, 1);
    const double Ratio = Run(J);
    ASSERT_EQ(J.Results->Ratios.size(), 1u);
    EXPECT_TRUE(std::isfinite(Ratio));
    EXPECT_GT(Ratio, 0);
    EXPECT_FALSE(J.Results->IsComplete());
    Forces(J, 2);
    EXPECT_GT(Run(J), Ratio);
    J.JointKind = jkWelded;
    Run(J);
    EXPECT_TRUE(J.Results->IsComplete());
}

// The server belongs to the thread that created it.
TEST_F(DorveskRealServer, CallFromAnotherThreadIsRefused)
{
    TBeam2BeamEC3 J(ServerCalculatorFactory());
    vcom::HRESULT Result = vcom::S_OK;
    std::thread Other([&] {
        try {
            J.UpdateGeometry();
        } catch (const vcom::ComError& E) {
            Result = E.Result();
        }
    });
    Other.join();
    EXPECT_EQ(Result, vcom::RPC_E_WRONG_THREAD);
}

} // namespace

// The Halvuno joint the scene tests start from: HEB 300 column, IPE 300 beam, the end plate
// 135 x 390 x 20 after UpdatePlateHeight, three rows of two bolts at a1 40 with spacings 80 and
// 180, w1 70, both column-web stiffeners; the real calculation server registered into a
// registry of the test's own (the joint creates its server object with itself).
#pragma once

#include <dlfcn.h>

#include "HalvunoScenes.h"
#include "SceneProbe.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

namespace scenetest {

inline void SetSection(TProfile& P, const char* Name, uint8_t Series, double H, double B, double Tw, double Tf,
                       double R, double R1 = 0)
{
    P.Name = Name;
    P.Series = Series;
    P.Height = H;
    P.FlangeWidth = P.FlangeWidth2 = B;
    P.WebThickness = Tw;
    P.FlangeThickness = P.FlangeThickness2 = Tf;
    P.RootRadius = R;
    P.ToeRadius = R1;
}

class THalvunoSceneFixture : public TSceneProbeFixture
{
protected:
    void SetUp() override
    {
        TSceneProbeFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        J = std::make_unique<THalvunoPN90>();
        SetSection(*J->Column, "HEB300", 8, 300, 300, 11, 19, 27);
        SetSection(*J->Beam, "IPE300", 2, 300, 150, 7.1, 10.7, 15);
        J->BracketUp->Section->Name = "IPE270";
        J->BracketLow->Section->Name = "IPE270";
        J->UpdatePlateHeight();
    }
    void TearDown() override
    {
        Form.reset();
        J.reset();
        TSceneProbeFixture::TearDown();
    }

    // The joint's new plate height, then the scene of its column position.
    void Build()
    {
        J->UpdatePlateHeight();
        if (J->ColumnPosition == 1)
            halvuno::BuildWebModel(*Form, *J);
        else
            halvuno::BuildFlangeModel(*Form, *J);
    }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    std::unique_ptr<THalvunoPN90> J;
};

} // namespace scenetest

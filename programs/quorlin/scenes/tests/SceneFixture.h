// The Quorlin joint the scene tests start from, over the shared 3D probe.
#pragma once

#include <memory>

#include "BeamToGirderColumn.h"
#include "ColumnScenes.h"
#include "SceneProbe.h"

namespace scenetest {

// A PN-90 connection with its defaults (IPE270 column and beam, St3SX), a fin-plate type 0
// on the column flange, and an empty form holding the test colours.
class TSceneFixture : public TSceneProbeFixture
{
protected:
    void SetUp() override
    {
        TSceneProbeFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
        C->SupportPosition = spColumnFlange;
        C->ConnectionType = 0;
    }
    void TearDown() override
    {
        Form.reset();
        C.reset();
        TSceneProbeFixture::TearDown();
    }

    std::unique_ptr<TBeamToGirderColumnPN90> C;
};

} // namespace scenetest

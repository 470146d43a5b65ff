// The Quorlin joint the scene tests start from, over the shared 3D probe.
#pragma once

#include "BeamToGirderColumn.h"
#include "ColumnScenes.h"
#include "SceneProbe.h"

namespace scenetest {

// A PN-90 connection with its defaults (IPE270 column and beam, St3SX), a fin-plate type 0
// on the column flange, and an empty form holding the test colours.
class TSceneFixture : public TSceneConnectionFixture<TBeamToGirderColumnPN90>
{
protected:
    void SetUp() override
    {
        TSceneConnectionFixture::SetUp();
        C->SupportPosition = spColumnFlange;
        C->ConnectionType = 0;
    }
};

} // namespace scenetest

// The open path of Quorlin under systematic damage to its shipped sample.
#include "MutationTest.h"
#include "QuorlinProfile.h"

TEST(QuorlinOpenMutations, NoDamagedSampleCrashesChangesTheProjectOrFailsToSaveAgain)
{
    ExpectEveryMutationOpensSafely(quorlin::QuorlinProfile(), std::filesystem::path(QUORLIN_SAMPLES_DIR) /
                                                                   "FinPlateOnColumnFlangeEC3.qrn");
}

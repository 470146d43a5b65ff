// The open path of Strevan under systematic damage to the shipped sample, which Strevan opens
// as a joint on a column flange.
#include "MutationTest.h"
#include "QuorlinProfile.h"
#include "StrevanProfile.h"

TEST(StrevanOpenMutations, NoDamagedSampleCrashesChangesTheProjectOrFailsToSaveAgain)
{
    ExpectEveryMutationOpensSafely(strevan::StrevanProfile(), ProgramFolder() / quorlin::SampleFileName);
}

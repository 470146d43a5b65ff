// The load cases an import reads and the largest ratio of the connection under each: the
// lists the main window keeps and an import fills afresh.
#pragma once

#include "Loads.h"
#include "Vectors.h"

// The ultimate and serviceability cases and, entry for entry, the largest ratio of the
// connection under each.
struct TCaseLists
{
    TCasesLoads UlsCases;
    TCasesLoads SlsCases;
    TVectorDouble UlsRatios;
    TVectorDouble SlsRatios;
};

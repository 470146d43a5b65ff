// The calculation behind the typical web-angle catalogue (used by the build-time generator
// and by its tests).
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BeamToGirderColumn.h"
#include "Global.h"

namespace typconn
{

constexpr size_t kCodeCount = 29;

// One row of the Angles table.
struct TAngleCode
{
    std::string Code;
    double hwi = 0;
    int Rows = 0;
    int BeamColumns = 0;
    int Diameter = 0;
    std::string BoltClass;
    double ax0 = 0, ax1 = 0, az0 = 0, az1 = 0, eu = 0;
    std::string AngleName;
    int AngleArm = 0; // 1: the long leg of an unequal angle on the beam web
};

struct TBeamList
{
    uint8_t Series = 0;
    std::string File;               // "IPE.txt"
    std::vector<std::string> Names; // catalogue names in file order
};

// Units present, as the programs have them at start.
void PrepareGlobals();

// Writes the six beam lists of the dialog into Folder from the shipped catalogue and returns
// the names read. A series without a catalogue file gets no list (and no rows).
std::vector<TBeamList> WriteBeamLists(const std::filesystem::path& Folder);

// Every row of Angles, by ID.
std::vector<TAngleCode> ReadAngles(sqlite3* Db);

// The connection of a code on a beam: a pair of angles bolted on both legs, category A,
// column flange of a reference HEB300 of the same grade, angles centred, V in kN.
std::unique_ptr<TBeamToGirderColumnPN90> MakeConnection(const TAngleCode& Code, uint8_t Series,
                                                        const std::string& Beam, const std::string& Grade,
                                                        double VkN);

// MaxRatio of the connection under V (kN); throws when the ratio is not finite.
double RatioAt(const TAngleCode& Code, uint8_t Series, const std::string& Beam, const std::string& Grade,
               double VkN);

// The largest V (kN, rounded down to 0.1) with MaxRatio <= 1; nothing when the code does not
// fit the beam (any geometry message).
std::optional<double> Resistance(const TAngleCode& Code, uint8_t Series, const std::string& Beam,
                                 const std::string& Grade);

} // namespace typconn

// What tells one connection program from another to the main session: its name and texts,
// its project files, which connections it accepts, how a new connection starts, and the
// objects of each design code (the connection class and the report class). The session
// itself knows only TConnection; whatever it needs of a program's model comes through the
// hooks below, so the same session serves every program with a beam-type connection.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ConnectionNote.h"
#include "ProjectFile.h"

class TConnection;
class TProfile;

// The design codes, as the settings file and the code dialog number them.
constexpr uint8_t CodePN90 = 0;
constexpr uint8_t CodeEC3 = 1;

// The partial factors of both codes as the code dialog shows and returns them.
struct TPartialFactors
{
    double GammaK = 1.25; // PN-90 (the global GammaK)
    double GammaM0 = 1.0; // EN 1993-1-8 (fields of the connection)
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    double GammaM5 = 1.0; // shown by the dialog; no program keeps it

    bool operator==(const TPartialFactors&) const = default;
};

// The three report switches handed to a report class.
struct TReportVariants
{
    bool ShortData = false;
    bool ShortWarnings = false;
    bool ShortResults = false;
};

// A new report object for a connection of the code's class.
using TReportFactory = std::function<std::unique_ptr<TConnectionNote>(TConnection&, const TReportVariants&)>;

// The objects of one design code.
struct TCodeClasses
{
    TConnectionFactory NewConnection;
    TReportFactory NewReport;
};

struct TProgramProfile
{
    std::string Name = "Quorlin";           // the closing question's title, the drawing's name
    std::string VersionText = " v. 0.9.9.28";
    uint16_t CaptionStringId = 4;           // the dialog string that begins every caption
    std::string Suffix = "qrn";             // project files, without the dot
    uint16_t FilterStringId = 144;          // filter = dialog string + " Quorlin (*.qrn)"
    std::string FilterTail = " Quorlin (*.qrn)";

    // What a project of this program may hold; anything else is refused on open.
    std::set<uint8_t> AcceptedKinds = {3, 4};          // TConnection::SupportPosition
    std::set<uint8_t> AcceptedTypes = {0, 1, 10, 11};  // the connecting element
    // A support position of another program's projects and the dialog string that names the
    // program to open it with.
    std::map<uint8_t, uint16_t> KindMessages = {{1, 9206}};

    // Index CodePN90 and CodeEC3.
    std::array<TCodeClasses, 2> Codes;

    // The report's drawing: SaveDrawing writes this file into the report folder, and the
    // report refers to it by its bare name.
    std::string DrawingFileName = "QuorlinDraw.bmp";

    // The About box: its title string and its picture.
    uint16_t AboutTitleId = 195;
    uint16_t AboutPictureId = 436;
    // Help: the contents page, and the page of the window's help button by the connecting
    // element (an element not listed takes the first entry's page).
    int ContentsHelpContext = 700;
    std::map<uint8_t, int> HelpContexts = {{0, 602}, {1, 701}, {10, 602}, {11, 701}};

    // --- hooks into the program's model (all optional; a missing one does the default) ----

    // Sets a connection just created by the factory to the program's start state (support
    // position, notch and the like). Default: SupportPosition := first accepted kind.
    std::function<void(TConnection&)> ApplyStartState;
    // The connecting element's code of the connection, for the accepted types and the default
    // file name. Default: nothing, which skips the type check.
    std::function<std::optional<uint8_t>(const TConnection&)> ElementType;
    // The support and the beam, for the default file name. Default: none (empty names).
    std::function<std::pair<TProfile*, TProfile*>(TConnection&)> Members;
    // Reads and writes the EN 1993-1-8 factors of a connection of that class; ReadFactors
    // gives nothing for a connection that has none.
    std::function<std::optional<TPartialFactors>(const TConnection&)> ReadFactors;
    std::function<void(TConnection&, const TPartialFactors&)> WriteFactors;
    // Checks the input before a calculation; the texts of every refused field, empty when
    // the connection can be calculated. Default: nothing is refused here.
    std::function<std::vector<std::string>(const TConnection&)> ValidateForCalculation;
    // The largest utilisation ratio after Calculate. Default: NaN (fails).
    std::function<double(const TConnection&)> MaxRatio;
    // Empties the results after a calculation threw, so no stale results remain.
    std::function<void(TConnection&)> ClearResults;
    // The pictures of the loads dialog for a design code and a support position: {design,
    // characteristic}. Default: PN-90 575/576 (position 3), 579/580 (position 4); EN 577/578
    // and 581/582; any other position takes the flange pictures.
    std::function<std::pair<uint16_t, uint16_t>(uint8_t Code, uint8_t Kind)> LoadPictures;

    // Whether the caption names the design code after a project's file name too; without it
    // a caption with a file name ends at the quoted name.
    bool CodeNameAfterFile = true;
    // The connecting elements whose text ends the default file name; any other ends it at "_".
    std::set<uint8_t> NamedElementTypes = {0, 1, 2, 10, 11};
    // Whether the report and the languages dialog take their menu item's dialog string (34,
    // 120) as caption; without it they keep the preferences dialog's own.
    bool CaptionSettingsDialogs = false;
};

// The load pictures described at TProgramProfile::LoadPictures.
std::pair<uint16_t, uint16_t> DefaultLoadPictures(uint8_t Code, uint8_t Kind);

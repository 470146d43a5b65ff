// What tells one connection program from another to the main session: its name and texts,
// its project files, which connections it accepts, how a new connection starts, and the
// objects of each design code (the connection class and the report class). The session
// itself knows only TConnection; whatever it needs of a program's model comes through the
// hooks below, so the same session serves every program with a beam-type connection.
#pragma once

#include <array>
#include <exception>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CheckInput.h"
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

// The forces of the loads dialog (N, N·mm): the six of the beam, and of a joint of two members
// (TMendritLoads) the six of the left member beside them; the inherited six are the right one.
struct TLoadValues
{
    double Nd = 0, Vd = 0, Md = 0, Nk = 0, Vk = 0, Mk = 0;
    double NdL = 0, VdL = 0, MdL = 0, NkL = 0, VkL = 0, MkL = 0;
    bool operator==(const TLoadValues&) const = default;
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
    // Whether the calculation recorded no ratio at all (its MaxRatio is then +infinity and the
    // status dialog says that nothing was checked). Default: something was checked.
    std::function<bool(const TConnection&)> CheckedNothing;
    // Empties the results after a calculation threw, so no stale results remain.
    std::function<void(TConnection&)> ClearResults;
    // The pictures of the loads dialog for a design code and a connection: {design,
    // characteristic}. Default: by the support position, PN-90 575/576 (position 3), 579/580
    // (position 4); EN 577/578 and 581/582; any other position takes the flange pictures.
    std::function<std::pair<uint16_t, uint16_t>(uint8_t Code, const TConnection&)> LoadPictures;

    // The connecting elements whose text ends the default file name; any other ends it at "_".
    std::set<uint8_t> NamedElementTypes = {0, 1, 2, 10, 11};
    // Whether the report and the languages dialog take their menu item's dialog string
    // (ReportDialogCaptionId, LanguagesDialogCaptionId) as caption; without it they keep the
    // preferences dialog's own.
    bool CaptionSettingsDialogs = false;
    uint16_t ReportDialogCaptionId = 34;
    uint16_t LanguagesDialogCaptionId = 120;
    // With CaptionSettingsDialogs, the drawing-colours dialog's caption string; 0 keeps the
    // preferences dialog's own.
    uint16_t ColoursDialogCaptionId = 0;
    // Whether the report page offers the report folder; a program that keeps a fixed folder
    // hides the choice.
    bool ReportFolderChoice = true;
    // Whether a language change recaptions the licence item of the help menu; without it the
    // item keeps its designed caption in every language.
    bool RecaptionLicenceItem = true;

    // --- what the programs after the first two need; every default is the behaviour above ---

    // The connection categories a project may hold (TConnection::Category); any other is
    // refused on open. The rigid joints have the preloaded categories 3 to 5.
    std::set<uint8_t> AcceptedCategories = {0, 1, 2};
    // A program that works by one design code only: start-up takes it whatever "Vedo.ini"
    // says and leaves the file's Code as it was, a project in the other code's layout is
    // refused, and the code dialog offers no other code.
    std::optional<uint8_t> FixedCode;
    // A program that starts every run in one design code whatever "Vedo.ini" says, yet lets
    // the user switch; the code in use is still written back at exit.
    std::optional<uint8_t> StartCode;
    // A program that never writes the design code back: the settings written at exit leave the
    // file's Calculate section as it was (none when it had none), whatever code is in use.
    bool LeaveSettingsCode = false;
    // The message when the start-up cannot make the connection (a calculation server that is
    // not registered, say), from what the factory threw. Default: the error's own text.
    std::function<std::string(const std::exception&)> NoConnectionMessage;
    // The dialog string the window shows in its status line while it has no connection; 0
    // shows none.
    uint16_t NoConnectionStatusId = 0;
    // Whether the menu Open derives the geometry of the project read (UpdateGeometry).
    bool UpdateGeometryOnOpen = true;
    // Whether the geometry command derives the geometry before it checks it, and how: by
    // DeriveForGeometry when set, else by the connection's UpdateGeometry (a program whose
    // UpdateGeometry sends the input to its server derives only what the check reads).
    bool GeometryCommandUpdates = true;
    std::function<void(TConnection&)> DeriveForGeometry;
    // After a project is read, before it replaces the open one: derives what the program
    // keeps beside the file (a node geometry, say). A text refuses the file for that reason.
    std::function<std::optional<std::string>(TConnection&)> AfterOpen;
    // The steps of a calculation: UpdateGeometry, CheckGeometry when CheckGeometryOnCalculate,
    // SendLoads when SendLoadsOnCalculate (the programs that calculate in the server), then
    // Calculate.
    bool CheckGeometryOnCalculate = true;
    bool SendLoadsOnCalculate = false;
    // The forces the loads dialog shows and takes back, for a load class of the program's
    // own. Default: N of TLoads, V and M of TBeamLoads.
    std::function<TLoadValues(const TConnection&)> ReadLoads;
    std::function<void(TConnection&, const TLoadValues&)> WriteLoads;
    // A check that could not be computed: the reason, shown by the status dialog instead of a
    // verdict. Default: every calculation is complete.
    std::function<std::optional<std::string>(const TConnection&)> IncompleteReason;
    // The default file name without folder or suffix. Default: "support+beam_element".
    std::function<std::string(TConnection&)> FileNameFor;
    // The caption's first string, the report's drawing file and the About box (title string,
    // picture) for the connection; each default is the fixed field above.
    std::function<uint16_t(const TConnection&)> CaptionIdFor;
    std::function<std::string(const TConnection&)> DrawingFileFor;
    std::function<std::pair<uint16_t, uint16_t>(const TConnection&)> AboutFor;
    // The fixed text that begins the caption, in every language, once the design code was
    // switched in the session; before the first switch the caption string. Default: none.
    std::optional<std::string> SwitchedCaptionTitle;
    // The text of a refusal of the program's model in the work language (a model that names
    // its refusals by a dialog string, say). Default: the exception's own text.
    std::function<std::string(const std::exception&)> ErrorText;
    // The open dialog's filter when a program opens more than it saves (dialog string and
    // tail); 0 takes the save filter.
    uint16_t OpenFilterStringId = 0;
    std::string OpenFilterTail;
};

// Ids of strings, pictures and help pages are shared by every program: the modules hold one
// text and the help index one page per id. Where a later program's design gives a taken id
// another text or page, that program takes an id of its own (at 9000 and above, in the
// block of the work that adds it) and its profile names that id.

// ReadFactors and WriteFactors for an EN 1993-1-8 class TEC3 that keeps the five factors as
// its fields GammaM0 .. GammaM3ser; a connection of another class has none.
template <class TEC3> void SetFieldFactorHooks(TProgramProfile& Profile)
{
    Profile.ReadFactors = [](const TConnection& Connection) -> std::optional<TPartialFactors> {
        const auto* EC3 = dynamic_cast<const TEC3*>(&Connection);
        if (!EC3)
            return std::nullopt;
        TPartialFactors F;
        F.GammaM0 = EC3->GammaM0;
        F.GammaM1 = EC3->GammaM1;
        F.GammaM2 = EC3->GammaM2;
        F.GammaM3 = EC3->GammaM3;
        F.GammaM3ser = EC3->GammaM3ser;
        return F;
    };
    Profile.WriteFactors = [](TConnection& Connection, const TPartialFactors& F) {
        auto* EC3 = dynamic_cast<TEC3*>(&Connection);
        if (!EC3)
            return;
        EC3->GammaM0 = F.GammaM0;
        EC3->GammaM1 = F.GammaM1;
        EC3->GammaM2 = F.GammaM2;
        EC3->GammaM3 = F.GammaM3;
        EC3->GammaM3ser = F.GammaM3ser;
    };
}

// ValidateForCalculation for code classes that list the input they cannot calculate
// (CalculationInputProblems): one text, the heading and a line per refused field, of the first
// class the connection is of; a connection of none of them is not refused here.
template <class... TCodes> void SetInputProblemsHook(TProgramProfile& Profile)
{
    Profile.ValidateForCalculation = [](const TConnection& Connection) {
        std::vector<std::string> Texts;
        const auto Check = [&](const auto* Typed) {
            if (Typed && Texts.empty())
                if (const auto Problems = Typed->CalculationInputProblems(); !Problems.empty())
                    Texts.push_back(ProblemsText(Problems));
        };
        (Check(dynamic_cast<const TCodes*>(&Connection)), ...);
        return Texts;
    };
}

// The report factory of a code whose joint class is TJoint and report class TNote (constructed
// with the joint and the three switches): the report refers to DrawingFile; a connection of
// another class throws std::logic_error with Refusal.
template <class TJoint, class TNote> TReportFactory NoteFactory(const std::string& DrawingFile, const char* Refusal)
{
    return [DrawingFile, Refusal](TConnection& Connection, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        auto* Joint = dynamic_cast<TJoint*>(&Connection);
        if (!Joint)
            throw std::logic_error(Refusal);
        auto Note = std::make_unique<TNote>(*Joint, V.ShortData, V.ShortWarnings, V.ShortResults);
        Note->DrawingFileName = DrawingFile;
        return Note;
    };
}

// The load pictures described at TProgramProfile::LoadPictures.
std::pair<uint16_t, uint16_t> DefaultLoadPictures(uint8_t Code, uint8_t Kind);

// The design codes a profile offers: its fixed code, or both.
std::vector<uint8_t> OfferedCodes(const TProgramProfile& Profile);

// What is wrong with a profile as the programs' code uses it (a code it offers without
// classes, an accepted kind the connection class refuses, a fixed code out of range): one
// text per fault, empty for a consistent profile.
std::vector<std::string> ProfileProblems(const TProgramProfile& Profile);

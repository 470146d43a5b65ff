// The base of every program's calculation report. It owns the HTML writer, names the report's
// sections as virtual operations in a fixed order, and writes the tables that several programs
// print alike: project information, a member, a cross-section, a plate, a bolt group and the
// lines of the design forces.
//
// A program derives its report class, overrides the sections (each override of WriteData,
// WriteWarnings, WriteLoads and WriteResults first calls the one here, which writes the
// section's heading) and the main window calls them in this order: WriteProjectInfo,
// WriteHeader, WriteDrawing, WriteData, WriteWarnings, WriteLoads, WriteResults, SaveNote.
//
// User text (project information, the logo's name, section, grade and bolt names) is escaped;
// report strings and formula literals carry HTML on purpose and pass as they are. A picture
// id of 0 leaves its cell empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HTMLNote.h"

class TBolt;
class TBoltsGroup;
class TError;
class TGeometryMessages;
class TPlate;
class TProfile;
class TSteelMaterial;

// The relation sign of a warning (TRelation) in the report's mark-up, as the full warning
// sentence writes it, spaced: " @> ", " @ł ", " @< ", " @Ł " ("@Ł" and "@ł" are the Symbol
// characters less-or-equal and greater-or-equal); "" for any other value.
const char* RelationMarkup(uint8_t Relation);

// The ratio a report's title table shows for a connection's ratios: the largest when every
// check was computed; when some could not be (NaN) and none of the others failed, "not
// computed" (NaN, the incomplete verdict); a failed check fails the title either way.
double TitleRatio(const std::vector<double>& Ratios);

// The first rows of a bolt's data: its class (or a user bolt's name), its two strengths by the
// names of its code unless Short, its diameter.
void WriteBoltClassRows(THTMLNote& Note, const TBolt& Bolt, bool Short);

class TConnectionNote
{
public:
    // Stores the three flags; Note is created with the picture library "VedoBmp" and so
    // writes the document head at once.
    TConnectionNote(bool AShortData, bool AShortWarnings, bool AShortResults);
    virtual ~TConnectionNote();
    TConnectionNote(const TConnectionNote&) = delete;
    TConnectionNote& operator=(const TConnectionNote&) = delete;

    // The section operations, in the order of their slots.

    // The force lines from values (N, mm): each block is left out when its name is empty,
    // the eccentricity block when EccTextId is 0.
    virtual void WriteForces(const std::string& NName, const std::string& VName, double N, double V, double M,
                             double e0, const std::string& MName, uint16_t EccTextId);
    // The same four blocks from ready-made formula texts; the eccentricity from its value.
    virtual void WriteForceLines(const std::string& NLine, const std::string& VLine, const std::string& MLine,
                                 double e0, uint16_t EccTextId);
    // The program's title block (AddTitleTable).
    virtual void WriteHeader() = 0;
    // The program's drawing picture (AddImage).
    virtual void WriteDrawing() = 0;
    virtual void WriteData();
    virtual void WriteWarnings();
    virtual void WriteLoads();
    virtual void WriteResults();
    // The bolt's class, strengths and sizes and the group's rows, columns and distances; with
    // ShortData only the class and the diameter.
    virtual void WriteBoltData(const TBoltsGroup& Group);

    // The geometry warnings of a connection, for a program's WriteWarnings: without any only
    // a break; else the section's heading, a row per warning (its picture, its text, its
    // condition) and a break.
    void WriteWarningList(const TGeometryMessages& Messages);
    // The condition line of one warning: both values and the relation sign when
    // ShortWarnings is set, else the full sentence.
    std::string WarningCondition(const TError& Error) const;

    // Empties the lines and writes the head again, so the same object can write the report
    // once more (the anchors stay; the bytes come out the same).
    void RestartDocument();
    // Saves the page as "Note.html" in the report folder.
    void SaveNote();

    void WriteProjectInfo();
    // FindCatalogueName may resolve and store the section's name, hence the non-const profile.
    void WriteElementTable(const std::string& Title, TProfile& Profile);
    void WriteElementTableRes(uint16_t TitleId, TProfile& Profile);
    // Suffix tells the members apart in the formulas ("b" beam, "c" column): every symbol
    // carries it as its subscript.
    void WriteSectionTable(const std::string& Title, const std::string& Suffix, TProfile& Profile);
    void WriteSectionTableRes(uint16_t TitleId, const std::string& Suffix, TProfile& Profile);
    // Picture 387 is the stiffener with its corner cut c: the plate must then be a TStiff,
    // else std::invalid_argument and nothing is appended.
    void WritePlateTable(uint16_t TitleId, const TPlate& Plate, const std::string& Suffix, uint16_t PictureId);

    // A part of which only the thickness counts (a joined plate): the same bordered table as
    // WritePlateTable with one dimension, "t" with Suffix as subscript, and the material rows.
    void WriteThicknessTable(uint16_t TitleId, double Thickness, const std::string& Suffix,
                             TSteelMaterial& Material, uint16_t PictureId);
    // The forces of a beam inclined at Angle (degrees) resolved into its axes, each switched
    // line after its label (note strings 54, 55, 68): N0 = N·cos + V·sin, V0 = −N·sin + V·cos,
    // M0 = M. Index names the load case in the symbols ("d", "k"), AngleSymbol the angle ("@a").
    void WriteAxisForces(const std::string& Index, const std::string& AngleSymbol, double N, double V, double M,
                         double Angle, bool WriteN, bool WriteV, bool WriteM);
    // Heading 272 and the EN 1993-1-8 partial factors as data rows: gamma_M0 and gamma_M2, and
    // for a connection category other than A (index 0) gamma_M3 and gamma_M3,ser.
    void WritePartialFactors(double GammaM0, double GammaM2, double GammaM3, double GammaM3ser, uint8_t Category);
    // The three-row table of a load case: report texts 54, 55, 56, the symbols (formula
    // mark-up), the values and their units, and the picture spanning the rows.
    void WriteLoadsTable(const char* NSymbol, const char* VSymbol, const char* MSymbol, double N, double V, double M,
                         uint16_t PictureId);
    // The same table of a connection in shear without a moment: the rows of texts 54 and 55.
    void WriteLoadsTable(const char* NSymbol, const char* VSymbol, double N, double V, uint16_t PictureId);
    // The one-row table of an axial force alone: report text 54, the symbol, the value, its
    // unit and the picture.
    void WriteAxialLoadTable(const char* NSymbol, double N, uint16_t PictureId);

    // The dimensioned cross-section picture of a series; 0 (no picture) from series 73 on.
    static uint16_t DimensionedSectionBitmapId(uint8_t Series);
    // The small section icon of a series; 0 for the series that have none (7, 20, 36, 37,
    // 51, 52 and above 72).
    static uint16_t SectionIconBitmapId(uint8_t Series);

    THTMLNote Note;
    bool ShortData = false;
    bool ShortWarnings = false;
    bool ShortResults = false;

protected:
    // One row of a loads table; with PictureRows above 0 the row opens the picture cell that
    // spans that many rows.
    void AddLoadsRow(uint16_t TextId, const char* Symbol, uint8_t Quantity, double Value, uint16_t PictureId,
                     int PictureRows);
    // The material label row and the grade row with the strengths of either code, for a
    // program's own bordered table: closes the open row, leaves the last one open.
    void AddMaterialRows(TSteelMaterial& Material);
};

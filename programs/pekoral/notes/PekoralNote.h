// The calculation report of the truss-bar joint ("Note.html"): the sections both design codes
// write alike -- the title block, the drawing, the input data with the gusset-plate table, the
// geometry warnings and the force lines that lead into the checks. TPekoralNotePN90 and
// TPekoralNoteEC3 add the loads and the chapters of their code. The report computes nothing:
// every force, moment and ratio it prints is one the calculation stored or passed to a check.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ConnectionNote.h"
#include "NoteEC3.h"
#include "NotePN90.h"
#include "Numbers.h"
#include "Pekoral.h"

class TPekoralNote : public TConnectionNote
{
public:
    // The joint and its result record are kept, not owned: both outlive the report. The
    // switches come in the order of every report: data, warnings, results.
    TPekoralNote(TPekoral& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    // The drawing sheet the main window saved beside the page.
    void WriteDrawing() override;
    void WriteData() override;
    // The joint's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The gusset plate: its picture, the outline's dimensions and its material.
    void WriteGussetTable();

    // The title block with the bar's picture; none for a bar the pictures do not cover.
    void WriteHeader() override;

    // The bar's picture of the title block: angles by their position, channels, hollow
    // sections; 0 for any other series.
    uint16_t TitlePicture() const;

    virtual std::string CodeName() const = 0;

    static constexpr const char* DrawingFile = "./PekoralDraw.bmp";
    static constexpr const char* ProgramText = "Pekoral v. 0.9.9.28";

protected:
    // The subscript of the design force: "d" (PN-90) or "Ed" (EN 1993-1-8).
    virtual std::string Design() const = 0;
    // "N{d}" or "N{Ed}"; "N{k}" for the characteristic level.
    std::string ForceName(bool Characteristic) const;

    // The forces on the bar's bolts: the bar force along the rows and, unless the group is
    // pinned, its eccentricity e0 and moment M = N*e0 (the record's e_0 and M_0 or M_0_ser).
    void WriteBarBoltForceLines(bool Characteristic, double e0, double M);
    // The forces on the gusset's bolts: N along the chord (N cos alpha), V across it
    // (N sin alpha) and, unless pinned, e0 and M = N*e0.
    void WriteGussetBoltForceLines(bool Characteristic, double e0, double M);
    // The forces on the bar's welds: N (halved for a double section), e and M = N*e.
    void WriteBarWeldForceLines(double e, double M);
    // The forces on a gusset weld with the share k the calculation gave it (1 or 0.5): N across
    // the chord, V along it, e and M = k*N*e.
    void WriteGussetWeldForceLines(double k, double e, double M);
    // The share of the bar force each bar weld carries, as the calculation divided it.
    double BarWeldForce() const;

    // The code's formula writers of a bolt chapter, in the order they are printed.
    struct TBoltWriters
    {
        std::function<void()> Short, ShortService, Resistances, Check, ServiceCheck;
    };
    // A bolt group's chapter. Short: the short check of the ultimate state and, in category B,
    // of the serviceability state. Full: the bolt's resistances, then for each state the
    // forces on the bolts (the gusset's force lines with Gusset, else the bar's; e0 and the
    // moment of that state as the record holds them) and the check.
    void WriteBoltChapter(uint16_t Title, bool Gusset, double e0, double M, double MSer, const TBoltWriters& Writers);

    // One formula line: Pattern's first "%s" takes the symbols, the others the values, each
    // formatted with its unit before it gets here.
    template <class... TArgs> void Formula(const std::string& Symbols, const char* Pattern, const TArgs&... Args)
    {
        Note.AddFormula(Format(Pattern, Symbols, Args...));
    }
    static std::string F(uint8_t Quantity, double Value);

    TPekoral& Joint;
    TResultsPekoral& Results;
};

class TPekoralNotePN90 : public TPekoralNote
{
public:
    TPekoralNotePN90(TPekoralPN90& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "PN-90/B-03200"; }
    // The design and, in category B, the characteristic bar force with the loads picture.
    void WriteLoads() override;
    void WriteResults() override;

    // The tension of an angle or channel fastened by one leg: the connected and outstanding
    // areas, the effective area and the resistance, as the calculation stored them.
    void WriteOneLegTension(const TResultsBarPN90& Record, double Nd);
    // A hollow bar: the gross area.
    void WriteBarTension(const TResultsBarPN90& Record, double Nd);
    void WriteBarTensionShort(const TResultsBarPN90& Record, double Nd);

    TNotePN90 Writer;

protected:
    std::string Design() const override { return "d"; }

private:
    // The chapter of the bar's bolts (element 1 the bar, 2 the gusset) or of the gusset's
    // (element 1 the gusset, 2 the chord), with the forces the calculation gave its check:
    // N across the bolt columns and V along the rows, design and characteristic.
    void WriteBolts(bool Gusset, const TResultsBoltsBendingPN90& B, const TBoltsGroupPN90& G, double fd1, double fd2,
                    double t1, double t2, double N, double V, double NSer, double VSer);
    void WriteGussetNetSection();
    void WriteGussetWelds();
    // The one-row loads table of one level.
    void WriteLoadsRow(bool Characteristic);

    TPekoralPN90& PN90;
    TResultsPekoralPN90& R;
};

class TPekoralNoteEC3 : public TPekoralNote
{
public:
    TPekoralNoteEC3(TPekoralEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "EN 1993-1-8: 2006"; }
    // N_Ed and, in category B, N_k as data rows.
    void WriteLoads() override;
    void WriteResults() override;

    // An angle on one leg: the one-bolt rule or beta with its clamp, the net area, N_u,Rd and
    // N_pl,Rd with their checks.
    void WriteOneLegTension(double NEd);
    // A channel, double channel or hollow bar: N_pl,Rd, and for a bolted bar the net section.
    void WriteMemberTension(double NEd);
    // Both resistances as result rows with their checks.
    void WriteTensionShort(double NEd);

    TNoteEC3 Writer;

protected:
    std::string Design() const override { return "Ed"; }

private:
    // As the PN-90 report's, with the ultimate strengths.
    void WriteBolts(bool Gusset, const TResultsBoltsBendingEC3& B, const TBoltsGroupEC3& G, double fu1, double fu2,
                    double t1, double t2, double N, double V, double NSer, double VSer);
    void WriteGussetWelds();
    void WritePlasticTension(double NEd);
    void WriteNetTensionCheck(double NEd);

    TPekoralEC3& EC3;
    TResultsPekoralEC3& R;
};

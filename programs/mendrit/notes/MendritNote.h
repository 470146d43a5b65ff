// The calculation report of the splice ("Note.html"): the title block, the drawing, the two
// sections, the cover plates with the bolt data and weld throats of each member, the geometry
// warnings, and through the code classes the loads of both members and every check of both
// members in full or short form. The report computes no resistance: it prints the forces the
// calculation handed to each check, derived from the member forces in the record the same
// way, and passes the same numbers with the stored results to the formula writers.
#pragma once

#include <cstdint>
#include <string>

#include "ConnectionNote.h"
#include "Mendrit.h"
#include "NoteEC3.h"
#include "NotePN90.h"

// Member 1's text of a formula text written for member 0: the member letter of every load
// subscript turns from L to P ("N{dL}" -> "N{dP}", "M{kL}" -> "M{kP}", "N{EdL}" -> "N{EdP}");
// every other symbol stays.
std::string MemberText(const std::string& Text, int Member);

class TMendritNote : public TConnectionNote
{
public:
    // The splice and its record are kept, not owned: both outlive the report.
    TMendritNote(TMendrit& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults);

    // The program, title 3, picture 548, the verdict of the ratio list and the code.
    void WriteHeader() override;
    // "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    // The two sections, the web plate and (with flange plates) the flange plates, per member
    // the bolt data of each bolted plate and the throats of the welded ones; EN 1993-1-8 adds
    // gamma_M0 and gamma_M2.
    void WriteData() override;
    // The splice's geometry messages; a break also when there is none.
    void WriteWarnings() override;
    // Heading 28, then per member its heading, its weld chapters and its bolted chapters.
    void WriteResults() override;

    virtual std::string CodeName() const = 0;

    // The drawing bitmap the program saves beside the page.
    std::string DrawingFileName = "MendritDraw.bmp";
    static constexpr const char* ProgramText = "Mendrit v. 0.9.9.28";

protected:
    // The subscript of the design loads: "d" (PN-90) or "Ed" (EN 1993-1-8).
    virtual std::string Design() const = 0;
    // The chapters of one member: the welds of the web plate and of a flange plate, and all
    // the chapters of its bolted joints.
    virtual void WriteWebWeldChapter(int Member) = 0;
    virtual void WriteFlangeWeldChapter(int Member, bool Upper) = 0;
    virtual void WriteBoltedChapters(int Member) = 0;

    // A force line of the member's load: "N{0} = " Factor "N{dL}" Divisor, then the whole load
    // (when a factor or divisor applies) and the part the element takes: Factor "" or "0.5*",
    // Divisor "", "/3" or "/6".
    std::string ForceLine(char Load, int Member, bool Characteristic, const std::string& Factor,
                          const std::string& Divisor, double Whole, double Part) const;
    // "M{0} = M{w}+V{0}*e{0}" (WebShare) or "M{0} = M{dL}+V{0}*e{0}", "0.5*" in front for one of
    // two plates, with M, V0, e0 and the moment M0 the check received.
    std::string MomentLine(int Member, bool Characteristic, bool WebShare, bool Half, double M, double V0, double e0,
                           double M0) const;

    // Heading 27, then per category the tables of both members' loads: the bold title of the
    // case (String, the case name escaped) and the six rows with Picture.
    void WriteLoadsTables(uint16_t DesignPicture, uint16_t CharacteristicPicture, bool BreakAfterDesign);

    // The lines the chapters share, written at once under their label (405, 406, 407): the
    // web's second moment, its share of the moment and the flanges' share.
    void WriteWebInertiaLine(int Member);
    void WriteWebMomentLine(int Member, bool Characteristic);
    // Spaced: "M{f} = M{kL} - M{w}", the form the EN lower bolt chapter prints.
    void WriteFlangeMomentLine(int Member, bool Characteristic, bool Spaced = false);
    // The axial force of a flange plate, M_f/h + N/3 above and N/3 - M_f/h below, as the
    // calculation forms it.
    double FlangeForce(int Member, bool Upper, bool Characteristic) const;
    // Its force line.
    std::string FlangeForceLine(int Member, bool Upper, bool Characteristic) const;
    // A load symbol of the member: Load 'N', 'V' or 'M', design or characteristic ("N{dL}").
    std::string LoadSymbol(int Member, char Load, bool Characteristic) const;
    // The bolt count of a flange group: bolts on both sides of the web of an I or H section.
    uint16_t FlangeBoltCount(int Member, const TBoltsGroup& Group) const;
    // The holes across a flange plate the net section counts.
    uint16_t FlangePlateHoles(int Member, const TBoltsGroup& Group) const;
    // The share of one web plate: 1 for a one-sided plate, else 0.5.
    double PlateShare() const { return Splice.OneSidedWebPlate ? 1.0 : 0.5; }

    TMendrit& Splice;
    TResultsMendrit& Results;
};

class TMendritNotePN90 : public TMendritNote
{
public:
    TMendritNotePN90(TMendritPN90& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "PN-90/B-03200"; }
    // Heading 27, the design loads of both members (picture 627) and in category B the
    // characteristic ones (628).
    void WriteLoads() override;

    TNotePN90 FormulaNote;

protected:
    std::string Design() const override { return "d"; }
    // Called once before each formula writer that takes forces, with what it is handed.
    virtual void WriterCalled(const TNotePN90Call& /*Call*/) {}

    void WriteWebWeldChapter(int Member) override;
    void WriteFlangeWeldChapter(int Member, bool Upper) override;
    // The bolts of the web and flange plates, the net sections and the block tearing.
    void WriteBoltedChapters(int Member) override;

private:
    void WriteWebBoltChapter(int Member);
    void WriteFlangeBoltChapter(int Member, bool Upper);
    void WriteNetSectionChapter(int Member);
    void WriteFlangeNetSection(int Member, bool Upper);
    void WriteBlockTearingChapter(int Member);

    TMendritPN90& PN90;
    TResultsMendritPN90& PN90Results;
};

class TMendritNoteEC3 : public TMendritNote
{
public:
    TMendritNoteEC3(TMendritEC3& ASplice, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "EN 1993-1-8:2006"; }
    // Heading 27, the design loads of both members (picture 629) and in category B the
    // characteristic ones (630) directly after them.
    void WriteLoads() override;

    TNoteEC3 FormulaNote;

protected:
    std::string Design() const override { return "Ed"; }
    // Called once before each formula writer that takes forces, with what it is handed.
    virtual void WriterCalled(const TNoteWriterCall& /*Call*/) {}

    void WriteWebWeldChapter(int Member) override;
    void WriteFlangeWeldChapter(int Member, bool Upper) override;
    // The bolts of the web and flange plates, the flange plates' sections and the block
    // tearing.
    void WriteBoltedChapters(int Member) override;

private:
    void WriteWebBoltChapter(int Member);
    void WriteFlangeBoltChapter(int Member, bool Upper);
    void WriteFlangePlateChapter(int Member, bool Upper);
    void WriteBlockTearingChapter(int Member);

    TMendritEC3& EC3;
    TResultsMendritEC3& EC3Results;
};

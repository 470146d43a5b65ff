// The EN 1993-1-8 calculation report of the beam connection: the loads and a results section
// that reprints every check the calculation stored, chapter by chapter -- the welds, the bolt
// groups, the block tearing and the plates in shear and bending at their bolts. The report
// computes no resistance: per joint it derives the forces the calculation handed to that
// check, prints them as formula lines and passes the same numbers, with the stored results,
// to one formula writer.
#pragma once

#include <cstdint>
#include <string>

#include "BeamToGirderColumnNote.h"
#include "NoteEC3.h"

class TBoltsGroupEC3;
class TFilletWeld;

class TStrevanColumnNoteEC3 : public TStrevanColumnNote
{
public:
    // Connection must be a TBeamToGirderColumnEC3 (std::invalid_argument otherwise).
    TStrevanColumnNoteEC3(TBeamToGirderColumn& AConnection, bool AShortData, bool AShortWarnings,
                          bool AShortResults);

    // Heading 27, the design loads table and, in category B, the characteristic one.
    void WriteLoads() override;
    // Heading 28, the checks that were not made, then the weld chapters, the bolt chapters,
    // the block-tearing chapter and the chapter of the plates in shear and bending at their
    // bolts.
    void WriteResults() override;

    TNoteEC3 NoteEC3;

protected:
    // Called once before each formula writer that takes forces, with its arguments. Does nothing.
    virtual void WriterCalled(const TNoteWriterCall& /*Call*/) {}

private:
    // The working values of the results section, kept from chapter to chapter: the
    // beam-side weld check prints the lines its chapter built.
    double N0 = 0, V0 = 0, M0 = 0, e0 = 0;
    std::string NLine, VLine, MLine;
    double ElementFu = 0;

    TBeamToGirderColumnEC3& EC3() const;
    TResultsBeamToGirderEC3& EC3Results() const;

    void WriteUncheckedList();

    // Weld chapters.
    void WriteAngleWelds();
    void WriteStiffenerWeld();
    void WritePlateWelds();
    void WriteBeamWeldCheck();
    void WriteCoverWelds(bool Upper);
    // Bolt chapters and block tearing.
    void WriteBoltChapters();
    void WriteSupportBolts();
    void WriteBeamBolts(const TBoltsGroupEC3& Group, double t);
    void WriteCoverBolts(bool Upper);
    void WriteBlockTearing();
    void WriteTearingCheck(uint16_t HeadingId, const TBoltsGroupEC3& Group,
                           const TResultsProfileOnBlockTearingEC3& Record, double V, const std::string& Line,
                           double fy, double fu, double t, int ElementFlag);
    // Bold 57 "Forces on the element" and the shear line of an element check.
    void WriteElementForce(const std::string& Line);
    // The connecting element and the beam web at their bolts in shear and bending.
    void WritePlateChecks();
    void WritePlateCheck(uint16_t HeadingId, const TResultsProfileWithHolesEC3& Record, const std::string& Line,
                         const char* hSymbol, const char* tSymbol, double fy, double fu, bool NetShearOnly);

    // The full form's frame of a chapter: bold BoldId, a break, the force lines, a break.
    void WriteForceFrame(uint16_t BoldId, double Ecc, uint16_t EccTextId);
};

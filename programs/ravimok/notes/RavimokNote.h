// The calculation report of the plate joint ("Note.html"): the title block, the drawing, the
// plate and element tables with the fastening data, the geometry warnings, the loads and the
// element checks of the joint type. TRavimokNotePN90 and TRavimokNoteEC3 print the checks of
// their code through their formula writer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ConnectionNote.h"
#include "NoteEC3.h"
#include "NotePN90.h"
#include "Ravimok.h"

class TRavimokNote : public TConnectionNote
{
public:
    // The joint and its record are kept, not owned: both outlive the report.
    TRavimokNote(TRavimok& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    // Title 293, picture 1219 (splice) or 1220 (front), the verdict of the ratio list, the code.
    void WriteHeader() override;
    // "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    // The plate, the joined element and the fastening (bolts, splice welds or the front weld).
    void WriteData() override;
    // The joint's geometry messages; a break also when there is none.
    void WriteWarnings() override;
    // The characteristic loads (category B only), then the design loads.
    void WriteLoads() override;
    // The chapters of the joint type.
    void WriteResults() override;

    virtual std::string CodeName() const = 0;

    // The drawing bitmap the program saves beside the page.
    std::string DrawingFileName = "RavimokDraw.bmp";
    static constexpr const char* ProgramText = "Ravimok v. 0.9.9.5";

protected:
    // The subscript of the design values: "d" (PN-90) or "Ed" (EN 1993-1-8).
    virtual std::string Design() const = 0;
    // The first picture of the code's loads tables (the design loads on a splice joint); the
    // others follow it: characteristic +1, front joint characteristic +4 and design +5.
    virtual uint16_t LoadsPictures() const = 0;
    uint16_t LoadsPicture(bool Characteristic) const;
    virtual void WriteBoltChapter() = 0;
    virtual void WriteSpliceWeldCheck(const TWeldForces& F) = 0;
    virtual void WriteFrontWeldCheck(const TWeldForces& F) = 0;

    // The force lines in the report's mark-up. Factor is the share the calculation gave the
    // element (1, 0.5 or 0.25); Nd, Vd the full design forces, N0, V0 the element's.
    std::string NLine(double Factor, double Nd, double N0) const;
    std::string VLine(double Factor, double Vd, double V0) const;
    // The bolt group's moment line, design or characteristic (M is Md or Mk).
    std::string BoltMomentLine(bool Characteristic, double M, double V0, double e0, double M0) const;
    // The net section's and a weld's moment lines.
    std::string NetMomentLine(double Factor, double Md, double V0, double e0, double M0) const;
    std::string WeldMomentLine(double Factor, double Md, double V0, double e0, double M0) const;
    // The bolt group's force lines: without the moment line and with e0 = 0 (no text) under full
    // pin. Design or characteristic.
    void WriteBoltForceLines(bool Characteristic, double e0, double M0);
    // The net section's force lines with the plate's share k.
    void WriteNetForceLines(double k, double e0, double Mb);
    // Bold 59, a break, the weld's force lines, a break.
    void WriteWeldForceFrame(const TWeldForces& F, uint16_t EccTextId);

    TRavimok& Joint;
    TResultsRavimok& Results;
};

class TRavimokNotePN90 : public TRavimokNote
{
public:
    TRavimokNotePN90(TRavimokPN90& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "PN-90/B-03200"; }

    TNotePN90 Writer;

protected:
    std::string Design() const override { return "d"; }
    uint16_t LoadsPictures() const override;
    void WriteBoltChapter() override;
    void WriteSpliceWeldCheck(const TWeldForces& F) override;
    void WriteFrontWeldCheck(const TWeldForces& F) override;

private:
    void WriteNetSectionChapter();
    TRavimokPN90& PN90;
};

class TRavimokNoteEC3 : public TRavimokNote
{
public:
    TRavimokNoteEC3(TRavimokEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "EN 1993-1-8:2006"; }

    TNoteEC3 Writer;

protected:
    std::string Design() const override { return "Ed"; }
    uint16_t LoadsPictures() const override;
    void WriteBoltChapter() override;
    void WriteSpliceWeldCheck(const TWeldForces& F) override;
    void WriteFrontWeldCheck(const TWeldForces& F) override;

private:
    TRavimokEC3& EC3;
};

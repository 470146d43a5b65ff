// Steel grades of the members and plates: the grade index, the element thickness that picks
// the strength band, Young's modulus, and the strengths of each design code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Archive.h"

// The PN-90 material partial factor; it turns the EN yield strengths into PN-90 design
// strengths. Edited in the preferences; 1.25 at start.
extern double GammaK;

// The PN-90 yield point that belongs to a design strength: the one step table used wherever
// Re is derived from fd (Fd + 20 up to 225, + 40 up to 275, + 55 up to 290, + 50 up to 305,
// + 80 up to 310, + 70 above). Not monotonic: 310 gives 390, 311 gives 381.
double YieldPointFromFd(double Fd);

// Grades 0-27 are the PN-90 grades, 28-42 the EN grades; 43 and above a grade the user typed.
constexpr uint8_t FirstEnGrade = 28;
constexpr uint8_t GradeCount = 43;

class TSteelMaterial : public TArchive
{
public:
    std::string Description;      // never stored, never read by any operation
    double E = 205000;            // Young's modulus, MPa
    double Thickness = 7.1;       // mm; selects the strength band
    std::string GradeName = "St3SX";
    uint8_t Grade = 9;

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TSteelMaterial> Create() const;

    // Stores T when it differs (code classes: always stores, then re-apply the grade table).
    // A non-finite T throws std::invalid_argument.
    virtual void SetThickness(double T);
    // Does nothing here and in the EN class; the PN-90 class stores and re-applies the table.
    virtual void SetGradeName(const std::string& Name);
    void SetDescription(const std::string& Text) { Description = Text; }
    // Nothing when Index equals Grade; otherwise stores it, re-applies the table through
    // SetThickness(Thickness), and sets E to 205000 (0-27) or 210000 (28-42). User grades keep E.
    void SetGrade(uint8_t Index);
    // Re-derives what depends on GammaK after it changed (PN-90 class, EN grades only).
    virtual void ReapplyGammaK() {}

    // E, Thickness, Grade, GradeName; the transfer layout is the same.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

class TSteelMaterialPN90 : public TSteelMaterial
{
public:
    double Fd = 215;                   // design strength
    double Rm = 375;                   // tensile strength
    double Re = 235;                   // yield point
    double Fdv = 215 / 1.7320508075688772; // shear design strength; stored, never recomputed

    std::unique_ptr<TSteelMaterial> Create() const override;
    void SetThickness(double T) override;
    void SetGradeName(const std::string& Name) override;
    void ReapplyGammaK() override;

    // Name and Rm of the grade, and Fd of the band of T (PN-90 grades) or Re of the band and
    // Fd = Re / GammaK (EN grades). A user grade changes nothing.
    void ApplyGradeTable(double T);
    // PN-90 grades first derive Re from Fd; the stored Re for the others.
    double GetRe();
    // Sets Re from a given design strength; nothing else. The next GetRe wins for grades < 28.
    void SetReFromFd(double Fd);

    // Versioned: base, Fd, Fdv, Re, Rm. Transfer: base, Re (as GetRe gives it), Rm.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};

class TSteelMaterialEC3 : public TSteelMaterial
{
public:
    double Fy = 235;
    double Fu = 375;

    std::unique_ptr<TSteelMaterial> Create() const override;
    void SetThickness(double T) override;

    // Name and Fu of the grade; Fy = ReFromFd(fd of the band) for PN-90 grades, the band's Re
    // for EN grades. A user grade changes nothing.
    void ApplyGradeTable(double T);
    static double ReFromFd(double Fd) { return YieldPointFromFd(Fd); }

    // Versioned: base, Fy, Fu. Transfer: the same.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};

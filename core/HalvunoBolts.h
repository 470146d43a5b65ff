// The bolts of an end plate as horizontal rows: the number of rows, the bolts of each row
// (two, or four in two pairs), the vertical spacings between neighbouring rows, the
// horizontal spacings within a row, the edge distance of the outer rows and the one bolt that
// all rows share. Lengths in mm.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Archive.h"
#include "Bolt.h"
#include "Vectors.h"

// Invariant: Rows >= 1, BoltsInRow holds Rows items (each 2 or 4) and RowSpacings Rows - 1.
// Only the code classes can be made: they create the bolt of their code.
class THalvunoBolts : public TArchive
{
public:
    double A1 = 40;          // distance of the outer rows from the plate edge
    uint16_t SpareWord = 0;  // stored, used by nobody
    uint16_t Rows = 3;
    double W1 = 70;          // between the two inner bolts of a row
    double W2 = 30;          // from an inner to an outer bolt in a row of four
    bool EqualSpacing = false; // the input frame keeps the row spacings equal
    std::unique_ptr<TBolt> Bolt;
    TVectorDouble RowSpacings;  // between row i and row i + 1
    TVectorInteger BoltsInRow;  // 2 or 4

    // A fresh object of the same class with its defaults and a new bolt of its code.
    virtual std::unique_ptr<THalvunoBolts> Create() const = 0;

    // Whether the two lists agree with Rows (and every count is 2 or 4).
    bool IsConsistent() const;

    // Nothing when Count equals Rows. Fewer rows drop the last entries of both lists; more
    // rows append rows of 2 bolts with spacings of 60. Count 0 throws std::invalid_argument,
    // an object that breaks the invariant std::logic_error.
    void SetRowCount(uint16_t Count);
    // The smallest row spacing; 0 without spacings (one row).
    double MinSpacing() const;

    // Versioned: Bolt.Archive; Rows, SpareWord (Words); A1, W1, W2 (Doubles); Rows counts
    // (Integers); Rows - 1 spacings (Doubles); EqualSpacing (Byte, read when FileVersion
    // >= 20, else kept). Saving an object that breaks the invariant throws std::logic_error
    // before a byte is written. Loading refuses Rows 0, a Rows whose lists cannot fit in the
    // bytes left and a count other than 2 or 4 (StreamReadError); the rows' fields change
    // only when all of them were read.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // Transfer: Bolt.WriteTo, then the versioned fields in the same order without the gate,
    // so that the receiving object learns the row count before the lists.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit THalvunoBolts(std::unique_ptr<TBolt> ABolt);

private:
    void CheckConsistent(const char* Operation) const;
    void ArchiveRows(uint8_t Mode, TStream& Stream, bool Gated);
};

class THalvunoBoltsPN90 : public THalvunoBolts
{
public:
    // Factors of the rows' resistances, all 1 in a new object; never stored.
    std::array<std::array<double, 4>, 4> Factors;

    THalvunoBoltsPN90();
    std::unique_ptr<THalvunoBolts> Create() const override;
};

class THalvunoBoltsEC3 : public THalvunoBolts
{
public:
    THalvunoBoltsEC3();
    std::unique_ptr<THalvunoBolts> Create() const override;
};

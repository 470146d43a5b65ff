#include "HalvunoBolts.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A row added by SetRowCount: two bolts, 60 mm below the row before it.
constexpr int32_t NewRowBolts = 2;
constexpr double NewRowSpacing = 60;

// The bytes of the two lists of a layout with this many rows.
uint64_t ListBytes(uint16_t Rows)
{
    return uint64_t{Rows} * 4 + (uint64_t{Rows} - 1) * 8;
}

} // namespace

THalvunoBolts::THalvunoBolts(std::unique_ptr<TBolt> ABolt) : Bolt(std::move(ABolt))
{
    RowSpacings.ClearItems();
    RowSpacings.AddItem(80);
    RowSpacings.AddItem(180);
    BoltsInRow.ClearItems();
    for (int i = 0; i < Rows; ++i)
        BoltsInRow.AddItem(2);
}

bool THalvunoBolts::IsConsistent() const
{
    if (Rows < 1 || BoltsInRow.Count() != Rows || RowSpacings.Count() != Rows - 1)
        return false;
    for (int32_t i = 0; i < BoltsInRow.Count(); ++i)
    {
        const int32_t Count = BoltsInRow.GetItem(i);
        if (Count != 2 && Count != 4)
            return false;
    }
    return true;
}

void THalvunoBolts::CheckConsistent(const char* Operation) const
{
    if (!IsConsistent())
        throw std::logic_error(std::string(Operation) + ": " + std::to_string(Rows) + " rows with " +
                               std::to_string(BoltsInRow.Count()) + " bolt counts and " +
                               std::to_string(RowSpacings.Count()) +
                               " spacings (the rows need one spacing fewer, and 2 or 4 bolts each)");
}

void THalvunoBolts::SetRowCount(uint16_t Count)
{
    if (Count == 0)
        throw std::invalid_argument("THalvunoBolts.SetRowCount: an end plate needs at least one row");
    if (Count == Rows)
        return;
    CheckConsistent("THalvunoBolts.SetRowCount");
    if (Count < Rows)
    {
        for (int i = 0; i < Rows - Count; ++i)
        {
            RowSpacings.DeleteItem(RowSpacings.Count() - 1);
            BoltsInRow.DeleteItem(BoltsInRow.Count() - 1);
        }
    }
    else
    {
        for (int i = 0; i < Count - Rows; ++i)
        {
            BoltsInRow.AddItem(NewRowBolts);
            RowSpacings.AddItem(NewRowSpacing);
        }
    }
    Rows = Count;
}

double THalvunoBolts::MinSpacing() const
{
    if (RowSpacings.Count() == 0)
        return 0;
    double Min = RowSpacings.GetItem(0);
    for (int32_t i = 1; i < RowSpacings.Count(); ++i)
        Min = std::min(Min, RowSpacings.GetItem(i));
    return Min;
}

void THalvunoBolts::ArchiveRows(uint8_t Mode, TStream& Stream, bool Gated)
{
    if (Mode == 1)
    {
        WriteWord(Stream, Rows);
        WriteWord(Stream, SpareWord);
        WriteDouble(Stream, A1);
        WriteDouble(Stream, W1);
        WriteDouble(Stream, W2);
        for (int32_t i = 0; i < BoltsInRow.Count(); ++i)
            WriteInt(Stream, BoltsInRow.GetItem(i));
        for (int32_t i = 0; i < RowSpacings.Count(); ++i)
            WriteDouble(Stream, RowSpacings.GetItem(i));
        WriteBool(Stream, EqualSpacing);
        return;
    }
    if (Mode != 0)
        return;

    // Read everything first, so that a file that breaks off leaves the rows as they were and
    // never with lists that disagree with Rows.
    const uint64_t RowsOffset = Stream.Position();
    const uint16_t NewRows = ReadWord(Stream, "THalvunoBolts.Rows");
    if (NewRows == 0)
        throw StreamReadError(Stream.Name(), RowsOffset, "THalvunoBolts.Rows",
                              "an end plate has at least one row of bolts");
    const uint16_t NewSpareWord = ReadWord(Stream, "THalvunoBolts.SpareWord");
    const double NewA1 = ReadDouble(Stream, "THalvunoBolts.A1");
    const double NewW1 = ReadDouble(Stream, "THalvunoBolts.W1");
    const double NewW2 = ReadDouble(Stream, "THalvunoBolts.W2");
    // The lists of a damaged row count would not fit the bytes left: refused before any
    // allocation.
    if (ListBytes(NewRows) > Stream.Remaining())
        throw StreamReadError(Stream.Name(), RowsOffset, "THalvunoBolts.Rows",
                              std::to_string(NewRows) + " rows need " + std::to_string(ListBytes(NewRows)) +
                                  " bytes of bolt counts and spacings, " + std::to_string(Stream.Remaining()) +
                                  " are left");
    std::vector<int32_t> Counts;
    Counts.reserve(NewRows);
    for (int i = 0; i < NewRows; ++i)
    {
        const uint64_t Offset = Stream.Position();
        const int32_t Count = ReadInt(Stream, "THalvunoBolts.BoltsInRow");
        if (Count != 2 && Count != 4)
            throw StreamReadError(Stream.Name(), Offset, "THalvunoBolts.BoltsInRow",
                                  "a row holds 2 or 4 bolts, not " + std::to_string(Count));
        Counts.push_back(Count);
    }
    std::vector<double> Spacings;
    Spacings.reserve(NewRows - 1);
    for (int i = 0; i < NewRows - 1; ++i)
        Spacings.push_back(ReadDouble(Stream, "THalvunoBolts.RowSpacings"));
    bool NewEqualSpacing = EqualSpacing;
    // Files before version 20 keep the value the object had.
    if (!Gated || FileVersion >= 20)
        NewEqualSpacing = ReadBool(Stream, "THalvunoBolts.EqualSpacing");

    Rows = NewRows;
    SpareWord = NewSpareWord;
    A1 = NewA1;
    W1 = NewW1;
    W2 = NewW2;
    BoltsInRow.ClearItems();
    for (const int32_t Count : Counts)
        BoltsInRow.AddItem(Count);
    RowSpacings.ClearItems();
    for (const double Spacing : Spacings)
        RowSpacings.AddItem(Spacing);
    EqualSpacing = NewEqualSpacing;
}

void THalvunoBolts::Archive(uint8_t Mode, TStream& Stream)
{
    // A broken object is refused before its bolt reaches the stream.
    if (Mode == 1)
        CheckConsistent("THalvunoBolts.Archive");
    Bolt->Archive(Mode, Stream);
    ArchiveRows(Mode, Stream, true);
}

void THalvunoBolts::WriteTo(TStream& Stream)
{
    CheckConsistent("THalvunoBolts.WriteTo");
    Bolt->WriteTo(Stream);
    ArchiveRows(1, Stream, false);
}

void THalvunoBolts::ReadFrom(TStream& Stream)
{
    Bolt->ReadFrom(Stream);
    ArchiveRows(0, Stream, false);
}

// --- Code classes -----------------------------------------------------------------------

namespace {

template <typename TCodeBolt>
std::unique_ptr<TBolt> NewRowBolt()
{
    auto Bolt = std::make_unique<TCodeBolt>();
    Bolt->SetDiameter(10);
    return Bolt;
}

} // namespace

THalvunoBoltsPN90::THalvunoBoltsPN90() : THalvunoBolts(NewRowBolt<TBoltPN90>())
{
    for (auto& Row : Factors)
        Row.fill(1.0);
}

std::unique_ptr<THalvunoBolts> THalvunoBoltsPN90::Create() const
{
    return std::make_unique<THalvunoBoltsPN90>();
}

THalvunoBoltsEC3::THalvunoBoltsEC3() : THalvunoBolts(NewRowBolt<TBoltEC3>()) {}

std::unique_ptr<THalvunoBolts> THalvunoBoltsEC3::Create() const
{
    return std::make_unique<THalvunoBoltsEC3>();
}

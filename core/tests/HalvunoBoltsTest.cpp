#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Archive.h"
#include "Bolt.h"
#include "HalvunoBolts.h"
#include "Stream.h"

namespace {

// Spells a byte layout field by field.
class TLayout
{
public:
    TLayout& D(double Value)
    {
        WriteDouble(S, Value);
        return *this;
    }
    TLayout& W(uint16_t Value)
    {
        WriteWord(S, Value);
        return *this;
    }
    TLayout& I(int32_t Value)
    {
        WriteInt(S, Value);
        return *this;
    }
    TLayout& B(uint8_t Value)
    {
        WriteByte(S, Value);
        return *this;
    }
    TLayout& Str(const std::string& Value)
    {
        WriteString(S, Value, "test");
        return *this;
    }
    TLayout& Raw(const std::vector<uint8_t>& Bytes)
    {
        if (!Bytes.empty()) S.Write(Bytes.data(), Bytes.size());
        return *this;
    }
    std::vector<uint8_t> Bytes() const { return S.Bytes(); }

private:
    TMemoryStream S;
};

std::vector<uint8_t> Versioned(THalvunoBolts& Rows)
{
    TMemoryStream Out;
    Rows.Archive(1, Out);
    return Out.Bytes();
}

std::vector<uint8_t> Transfer(THalvunoBolts& Rows)
{
    TMemoryStream Out;
    Rows.WriteTo(Out);
    return Out.Bytes();
}

// The versioned bytes of the bolt of a new PN-90 end plate.
std::vector<uint8_t> NewBoltBytes()
{
    TBoltPN90 Bolt;
    Bolt.SetDiameter(10);
    TMemoryStream Out;
    Bolt.Archive(1, Out);
    return Out.Bytes();
}

std::vector<int32_t> Counts(const THalvunoBolts& R)
{
    std::vector<int32_t> Items;
    for (int32_t i = 0; i < R.BoltsInRow.Count(); ++i)
        Items.push_back(R.BoltsInRow.GetItem(i));
    return Items;
}

std::vector<double> Spacings(const THalvunoBolts& R)
{
    std::vector<double> Items;
    for (int32_t i = 0; i < R.RowSpacings.Count(); ++i)
        Items.push_back(R.RowSpacings.GetItem(i));
    return Items;
}

TEST(HalvunoBolts, NewObjectsOfBothCodes)
{
    THalvunoBoltsPN90 Pn;
    EXPECT_EQ(Pn.Rows, 3);
    EXPECT_EQ(Pn.A1, 40);
    EXPECT_EQ(Pn.W1, 70);
    EXPECT_EQ(Pn.W2, 30);
    EXPECT_FALSE(Pn.EqualSpacing);
    EXPECT_EQ(Counts(Pn), (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(Spacings(Pn), (std::vector<double>{80, 180}));
    EXPECT_TRUE(Pn.IsConsistent());
    EXPECT_DOUBLE_EQ(Pn.MinSpacing(), 80);
    for (const auto& Row : Pn.Factors)
        for (double F : Row)
            EXPECT_EQ(F, 1.0);
    ASSERT_NE(dynamic_cast<TBoltPN90*>(Pn.Bolt.get()), nullptr);
    EXPECT_EQ(Pn.Bolt->Diameter, 10);

    THalvunoBoltsEC3 En;
    ASSERT_NE(dynamic_cast<TBoltEC3*>(En.Bolt.get()), nullptr);
    EXPECT_EQ(En.Bolt->Diameter, 10);

    Pn.SetRowCount(5);
    const std::unique_ptr<THalvunoBolts> FreshPn = Pn.Create();
    ASSERT_NE(dynamic_cast<THalvunoBoltsPN90*>(FreshPn.get()), nullptr);
    EXPECT_EQ(FreshPn->Rows, 3);
    EXPECT_EQ(Versioned(*FreshPn), Versioned(*THalvunoBoltsPN90().Create()));
    const std::unique_ptr<THalvunoBolts> FreshEn = En.Create();
    EXPECT_NE(dynamic_cast<THalvunoBoltsEC3*>(FreshEn.get()), nullptr);
    EXPECT_NE(dynamic_cast<TBoltEC3*>(FreshEn->Bolt.get()), nullptr);
}

TEST(HalvunoBolts, GoldenBytesOfANewPN90EndPlate)
{
    const std::vector<uint8_t> Expected =
        TLayout()
            // The bolt: d, As, k, e, s; SpareByte, ClassIndex 1, ShearPart; "4.6"; the hole
            // coefficient (Value, Method); the slip coefficient (Value, Method, SpareByte2,
            // SpareByte1); Rm, Re.
            .D(10).D(58).D(6.4).D(17.77).D(16)
            .B(0).B(1).B(0)
            .Str("4.6")
            .D(1.0).B(0)
            .D(1.0).B(0).B(0).B(0)
            .D(400).D(240)
            // Rows, SpareWord; A1, W1, W2; the counts; the spacings; EqualSpacing.
            .W(3).W(0)
            .D(40).D(70).D(30)
            .I(2).I(2).I(2)
            .D(80).D(180)
            .B(0)
            .Bytes();
    ASSERT_EQ(Expected.size(), 84u + 57u);
    THalvunoBoltsPN90 Rows;
    EXPECT_EQ(Versioned(Rows), Expected);
    // The row fields as raw bytes, in case the field writers drift.
    const std::vector<uint8_t> Tail(Expected.begin() + 84, Expected.begin() + 88);
    EXPECT_EQ(Tail, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00}));

    // The transfer layout carries the same row fields in the same order after the bolt's
    // transfer layout: the row count comes before the lists.
    TMemoryStream BoltTransfer;
    Rows.Bolt->WriteTo(BoltTransfer);
    const std::vector<uint8_t> ExpectedTransfer =
        TLayout().Raw(BoltTransfer.Bytes()).Raw(std::vector<uint8_t>(Expected.begin() + 84, Expected.end())).Bytes();
    EXPECT_EQ(Transfer(Rows), ExpectedTransfer);

    TMemoryStream Nothing;
    Rows.Archive(2, Nothing);
    EXPECT_EQ(Nothing.Size(), 0u);
}

TEST(HalvunoBolts, LoadTakesTheRowCountOfTheFile)
{
    // Four rows over an object with three: four counts and three spacings, whatever it held.
    const std::vector<uint8_t> File = TLayout()
                                          .Raw(NewBoltBytes())
                                          .W(4).W(7)
                                          .D(45).D(90).D(35)
                                          .I(2).I(4).I(4).I(2)
                                          .D(100).D(75).D(120)
                                          .B(1)
                                          .Bytes();
    THalvunoBoltsPN90 Rows;
    TMemoryStream In(File);
    Rows.Archive(0, In);
    EXPECT_EQ(In.Remaining(), 0u);
    EXPECT_EQ(Rows.Rows, 4);
    EXPECT_EQ(Rows.SpareWord, 7);
    EXPECT_EQ(Rows.A1, 45);
    EXPECT_EQ(Rows.W1, 90);
    EXPECT_EQ(Rows.W2, 35);
    EXPECT_EQ(Counts(Rows), (std::vector<int32_t>{2, 4, 4, 2}));
    EXPECT_EQ(Spacings(Rows), (std::vector<double>{100, 75, 120}));
    EXPECT_TRUE(Rows.EqualSpacing);
    EXPECT_DOUBLE_EQ(Rows.MinSpacing(), 75);
    EXPECT_EQ(Versioned(Rows), File);
}

TEST(HalvunoBolts, OneAndFiveRowsInBothLayoutsAndAcrossCodes)
{
    for (const uint16_t Count : {uint16_t{1}, uint16_t{5}})
    {
        SCOPED_TRACE(Count);
        THalvunoBoltsPN90 Pn;
        Pn.SetRowCount(Count);
        Pn.BoltsInRow.SetItem(Count - 1, 4);
        Pn.A1 = 55;
        Pn.EqualSpacing = true;
        Pn.Bolt->SetDiameter(20);
        Pn.Bolt->SetBoltClass(7);

        // One row writes one count and no spacing: 4 bytes of lists; five rows 5*4 + 4*8.
        const size_t BoltBytes = Versioned(*THalvunoBoltsPN90().Create()).size() - 57;
        EXPECT_EQ(Versioned(Pn).size(), BoltBytes + 4 + 24 + (Count * 4 + (Count - 1) * 8) + 1);

        // A project file read back into a new object of the same code.
        THalvunoBoltsPN90 Loaded;
        TMemoryStream File(Versioned(Pn));
        Loaded.Archive(0, File);
        EXPECT_EQ(File.Remaining(), 0u);
        EXPECT_EQ(Versioned(Loaded), Versioned(Pn));

        // A code change: the new object has three rows and still takes all of them.
        THalvunoBoltsEC3 En;
        TMemoryStream Out(Transfer(Pn));
        En.ReadFrom(Out);
        EXPECT_EQ(Out.Remaining(), 0u);
        EXPECT_EQ(En.Rows, Count);
        EXPECT_EQ(Counts(En), Counts(Pn));
        EXPECT_EQ(Spacings(En), Spacings(Pn));
        EXPECT_EQ(En.A1, 55);
        EXPECT_TRUE(En.EqualSpacing);
        EXPECT_EQ(En.Bolt->Diameter, 20);
        EXPECT_EQ(En.Bolt->TensileStrength(), 830); // Rm of the PN-90 8.8 above d = 16 -> fub
        EXPECT_TRUE(En.IsConsistent());

        // And back: the transfer bytes are kept.
        THalvunoBoltsPN90 Back;
        TMemoryStream Again(Transfer(En));
        Back.ReadFrom(Again);
        EXPECT_EQ(Transfer(Back), Transfer(Pn));
    }
}

TEST(HalvunoBolts, EqualSpacingIsReadFromVersion20On)
{
    THalvunoBoltsPN90 Source;
    std::vector<uint8_t> File = Versioned(Source); // EqualSpacing 00 at the end
    for (const uint16_t Version : {uint16_t{19}, uint16_t{20}})
    {
        SCOPED_TRACE(Version);
        TFileVersionScope Scope;
        FileVersion = Version;
        std::vector<uint8_t> Bytes = File;
        if (Version < 20) Bytes.pop_back();
        THalvunoBoltsPN90 Rows;
        Rows.EqualSpacing = true;
        TMemoryStream In(Bytes);
        Rows.Archive(0, In);
        EXPECT_EQ(In.Remaining(), 0u);
        EXPECT_EQ(Rows.EqualSpacing, Version < 20);
    }
}

TEST(HalvunoBolts, SetRowCountAndMinSpacing)
{
    THalvunoBoltsPN90 Rows;
    Rows.BoltsInRow.SetItem(1, 4);
    Rows.SetRowCount(5);
    EXPECT_EQ(Rows.Rows, 5);
    EXPECT_EQ(Counts(Rows), (std::vector<int32_t>{2, 4, 2, 2, 2}));
    EXPECT_EQ(Spacings(Rows), (std::vector<double>{80, 180, 60, 60}));
    EXPECT_DOUBLE_EQ(Rows.MinSpacing(), 60);

    // Back to three: the last two entries go, whatever they hold.
    Rows.BoltsInRow.SetItem(4, 4);
    Rows.RowSpacings.SetItem(3, 10);
    Rows.SetRowCount(3);
    EXPECT_EQ(Counts(Rows), (std::vector<int32_t>{2, 4, 2}));
    EXPECT_EQ(Spacings(Rows), (std::vector<double>{80, 180}));

    Rows.SetRowCount(3);
    EXPECT_EQ(Counts(Rows).size(), 3u);

    Rows.SetRowCount(1);
    EXPECT_EQ(Counts(Rows), (std::vector<int32_t>{2}));
    EXPECT_TRUE(Spacings(Rows).empty());
    EXPECT_EQ(Rows.MinSpacing(), 0);
    Rows.SetRowCount(2);
    EXPECT_EQ(Spacings(Rows), (std::vector<double>{60}));

    EXPECT_THROW(Rows.SetRowCount(0), std::invalid_argument);
    EXPECT_EQ(Rows.Rows, 2);
}

TEST(HalvunoBolts, AnInconsistentObjectIsNeverWritten)
{
    struct Case
    {
        const char* Name;
        void (*Break)(THalvunoBolts&);
    };
    const Case Cases[] = {
        {"a count too many", [](THalvunoBolts& R) { R.BoltsInRow.AddItem(2); }},
        {"a spacing too few", [](THalvunoBolts& R) { R.RowSpacings.DeleteItem(0); }},
        {"Rows behind the lists", [](THalvunoBolts& R) { R.Rows = 4; }},
        {"Rows 0", [](THalvunoBolts& R) { R.Rows = 0; }},
        {"a row of three", [](THalvunoBolts& R) { R.BoltsInRow.SetItem(0, 3); }},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        THalvunoBoltsPN90 Rows;
        C.Break(Rows);
        EXPECT_FALSE(Rows.IsConsistent());
        TMemoryStream Out;
        EXPECT_THROW(Rows.Archive(1, Out), std::logic_error);
        EXPECT_THROW(Rows.WriteTo(Out), std::logic_error);
        EXPECT_EQ(Out.Size(), 0u); // not even the bolt
        EXPECT_THROW(Rows.SetRowCount(6), std::logic_error);
    }
}

TEST(HalvunoBolts, DamagedFilesAreRefusedAndLeaveTheRowsAlone)
{
    const std::vector<uint8_t> Bolt = NewBoltBytes();
    const size_t RowsAt = Bolt.size();
    struct Case
    {
        const char* Name;
        std::vector<uint8_t> File;
        const char* Field;
        size_t Offset;
    };
    const Case Cases[] = {
        {"a row of three bolts",
         TLayout().Raw(Bolt).W(2).W(0).D(40).D(70).D(30).I(2).I(3).D(80).B(0).Bytes(),
         "THalvunoBolts.BoltsInRow", RowsAt + 28 + 4},
        {"no rows", TLayout().Raw(Bolt).W(0).W(0).D(40).D(70).D(30).B(0).Bytes(), "THalvunoBolts.Rows", RowsAt},
        // 40000 rows would need 40000*4 + 39999*8 bytes; the file holds a few.
        {"40000 rows in a short file",
         TLayout().Raw(Bolt).W(40000).W(0).D(40).D(70).D(30).I(2).I(2).D(80).B(0).Bytes(), "THalvunoBolts.Rows",
         RowsAt},
        {"a spacing of infinity",
         TLayout().Raw(Bolt).W(2).W(0).D(40).D(70).D(30).I(2).I(2).D(1.0 / 0.0).B(0).Bytes(),
         "THalvunoBolts.RowSpacings", RowsAt + 28 + 8},
        {"EqualSpacing 2", TLayout().Raw(Bolt).W(1).W(0).D(40).D(70).D(30).I(4).B(2).Bytes(),
         "THalvunoBolts.EqualSpacing", RowsAt + 28 + 4},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        THalvunoBoltsPN90 Rows;
        Rows.SetRowCount(4);
        const std::vector<uint8_t> Before = Versioned(Rows);
        TMemoryStream In(C.File);
        try
        {
            Rows.Archive(0, In);
            ADD_FAILURE() << "accepted";
        }
        catch (const StreamReadError& E)
        {
            EXPECT_EQ(E.Field, C.Field);
            EXPECT_EQ(E.Offset, C.Offset);
        }
        EXPECT_EQ(Versioned(Rows), Before);
        // The transfer reader applies the same checks.
        std::vector<uint8_t> TransferFile = C.File;
        TMemoryStream BoltTransfer;
        Rows.Bolt->WriteTo(BoltTransfer);
        TransferFile.erase(TransferFile.begin(), TransferFile.begin() + static_cast<long>(RowsAt));
        TransferFile.insert(TransferFile.begin(), BoltTransfer.Bytes().begin(), BoltTransfer.Bytes().end());
        TMemoryStream TransferIn(TransferFile);
        EXPECT_THROW(Rows.ReadFrom(TransferIn), StreamReadError);
        EXPECT_TRUE(Rows.IsConsistent());
        EXPECT_EQ(Rows.Rows, 4);
    }

    // Every cut of a good file fails, and the rows stay consistent.
    const std::vector<uint8_t> Good = Versioned(*THalvunoBoltsPN90().Create());
    for (size_t Cut = 0; Cut < Good.size(); ++Cut)
    {
        THalvunoBoltsPN90 Rows;
        Rows.SetRowCount(2);
        TMemoryStream In(std::vector<uint8_t>(Good.begin(), Good.begin() + static_cast<long>(Cut)));
        EXPECT_THROW(Rows.Archive(0, In), StreamReadError) << Cut;
        EXPECT_TRUE(Rows.IsConsistent()) << Cut;
        EXPECT_EQ(Rows.Rows, 2) << Cut;
    }
}

} // namespace

#include "CatalogueRows.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>

#include "Numbers.h"
#include "SectionOutline.h"
#include "SectionTables.h"

namespace
{

std::string Dim(double Value) { return FloatToStr(Value); }

// Columns 7 to 12 from the outline, mm converted to cm units.
TShippedRow WithProperties(TShippedRow Row, const TSectionOutline& Outline)
{
    const TSectionProperties P = Outline.Properties();
    Row.Area = P.Area / 1e2;
    Row.Mass = Row.Area * MassPerCm2;
    Row.InertiaY = P.InertiaY / 1e4;
    Row.InertiaZ = P.InertiaZ / 1e4;
    Row.ModulusY = P.ModulusY / 1e3;
    Row.ModulusZ = P.ModulusZ / 1e3;
    return Row;
}

TShippedRow Dimensions(std::string Name, double H, double B, double Tw, double Tf, double R, double R1)
{
    TShippedRow Row;
    Row.Name = std::move(Name);
    Row.H = H;
    Row.B = B;
    Row.Tw = Tw;
    Row.Tf = Tf;
    Row.R = R;
    Row.R1 = R1;
    return Row;
}

// A rolled I or H series, its welded twin (the same plates without fillets) and its halves
// (cut at mid-height, the upper flange kept).
struct TIFamily
{
    TShippedFile Rolled, Welded, Halves;
};

std::string SizeText(const TParallelFlangeRow& T) { return std::to_string(T.Size); }
std::string SizeText(const TDesignatedRow& T) { return T.Designation; }

template <class TRow>
TIFamily ParallelFlangeI(std::string_view Prefix, std::span<const TRow> Table, int Series, const char* File,
                         int WeldedSeries, const char* WeldedFile, int HalfSeries, const char* HalfFile)
{
    TIFamily F{{Series, File, {}}, {WeldedSeries, WeldedFile ? WeldedFile : "", {}}, {HalfSeries, HalfFile, {}}};
    for (const TRow& T : Table)
    {
        const std::string Size = SizeText(T);
        const std::string Name = std::string(Prefix) + Size;
        CheckIDimensions(File, F.Rolled.Rows.size() + 1, Name, T.H, T.B, T.Tw, T.Tf, T.R);
        const TSectionOutline Outline = IOutline(T.H, T.B, T.Tw, T.Tf, T.R);
        F.Rolled.Rows.push_back(WithProperties(Dimensions(Name, T.H, T.B, T.Tw, T.Tf, T.R, 0), Outline));
        if (WeldedFile)
            F.Welded.Rows.push_back(WithProperties(Dimensions(std::string(Prefix) + "S" + Size, T.H, T.B, T.Tw, T.Tf, 0, 0),
                                                   IOutline(T.H, T.B, T.Tw, T.Tf, 0)));
        F.Halves.Rows.push_back(WithProperties(Dimensions("1/2" + Name, T.H / 2, T.B, T.Tw, T.Tf, T.R, 0),
                                               Outline.KeepAbove(T.H / 2)));
    }
    return F;
}

// A rolled series without a welded twin, and its halves.
void AddRolledWithHalves(std::vector<TShippedFile>& Files, std::string_view Prefix,
                         std::span<const TDesignatedRow> Table, int Series, const char* File, int HalfSeries,
                         const char* HalfFile)
{
    TIFamily F = ParallelFlangeI(Prefix, Table, Series, File, 0, nullptr, HalfSeries, HalfFile);
    Files.push_back(std::move(F.Rolled));
    Files.push_back(std::move(F.Halves));
}

void AddHeFamily(std::vector<TShippedFile>& Files, std::string_view Prefix, std::span<const TParallelFlangeRow> Table,
                 int Series, const char* File, int WeldedSeries, const char* WeldedFile, int HalfSeries,
                 const char* HalfFile)
{
    TIFamily F = ParallelFlangeI(Prefix, Table, Series, File, WeldedSeries, WeldedFile, HalfSeries, HalfFile);
    Files.push_back(std::move(F.Rolled));
    Files.push_back(std::move(F.Welded));
    Files.push_back(std::move(F.Halves));
}

std::string AngleName(const TAngleRow& T)
{
    return "L" + Dim(T.H) + "x" + Dim(T.B) + "x" + Dim(T.T);
}

TShippedFile Angles(int Series, const char* File, std::span<const TAngleRow> Table)
{
    TShippedFile F{Series, File, {}};
    for (const TAngleRow& T : Table)
    {
        const double R1 = T.R / 2;
        F.Rows.push_back(WithProperties(Dimensions(AngleName(T), T.H, T.B, T.T, T.T, T.R, R1),
                                        AngleOutline(T.H, T.B, T.T, T.R, R1)));
    }
    return F;
}

TShippedFile RectangularHollow(int Series, const char* File, const char* Prefix, std::span<const THollowRow> Table)
{
    TShippedFile F{Series, File, {}};
    for (const THollowRow& T : Table)
    {
        // Hot-finished corners: inner radius t, outer 1.5 t.
        const double Ri = T.T, Ro = 1.5 * T.T;
        const std::string Name = std::string(Prefix) + Dim(T.H) + "x" + Dim(T.B) + "x" + Dim(T.T);
        F.Rows.push_back(WithProperties(Dimensions(Name, T.H, T.B, T.T, T.T, Ri, Ro),
                                        RectangularHollowOutline(T.H, T.B, T.T, Ri, Ro)));
    }
    return F;
}

void RefuseDuplicates(const TShippedFile& File)
{
    std::set<std::string> Names;
    for (const TShippedRow& Row : File.Rows)
        if (!Names.insert(Row.Name).second)
            throw std::runtime_error("catalogue " + File.FileName + ": the name " + Row.Name + " twice");
}

} // namespace

void CheckIDimensions(const std::string& File, size_t Row, const std::string& Name, double H, double B, double Tw,
                      double Tf, double R)
{
    auto Refuse = [&](int Column, const std::string& Reason)
    {
        throw std::runtime_error("catalogue " + File + ", row " + std::to_string(Row) + " (" + Name + "), column " +
                                 std::to_string(Column) + ": " + Reason);
    };
    const double Values[] = {H, B, Tw, Tf, R};
    for (int Column = 1; Column <= 5; ++Column)
    {
        const double V = Values[Column - 1];
        if (!std::isfinite(V) || V < 0 || (Column < 5 && V == 0)) Refuse(Column, "not a positive length");
    }
    if (2 * Tf >= H) Refuse(4, "the flanges fill the height");
    if (Tw + 2 * R >= B) Refuse(Tw >= B ? 3 : 5, "the web and its root radii are as wide as the flange");
    if (2 * (Tf + R) >= H) Refuse(5, "the root radii leave no straight web");
}

std::vector<TShippedFile> ShippedCatalogue()
{
    std::vector<TShippedFile> Files;

    // Tapered I beams and their halves.
    {
        TShippedFile Rolled{0, "I.txt", {}}, Halves{53, "1-2I.txt", {}};
        for (const TTaperedFlangeRow& T : IpnTable())
        {
            const std::string Name = "I" + std::to_string(T.Size);
            const TSectionOutline Outline = IOutline(T.H, T.B, T.Tw, T.Tf, T.R, T.R1, T.Slope, T.B / 4);
            Rolled.Rows.push_back(WithProperties(Dimensions(Name, T.H, T.B, T.Tw, T.Tf, T.R, T.R1), Outline));
            Halves.Rows.push_back(WithProperties(Dimensions("1/2" + Name, T.H / 2, T.B, T.Tw, T.Tf, T.R, T.R1),
                                                 Outline.KeepAbove(T.H / 2)));
        }
        Files.push_back(std::move(Rolled));
        Files.push_back(std::move(Halves));
    }

    {
        TIFamily Ipe = ParallelFlangeI("IPE", IpeTable(), 2, "IPE.txt", 0, nullptr, 55, "1-2IPE.txt");
        Files.push_back(std::move(Ipe.Rolled));
        Files.push_back(std::move(Ipe.Halves));
    }
    AddRolledWithHalves(Files, "IPEA", IpeATable(), 3, "IPEA.txt", 56, "1-2IPEA.txt");
    AddRolledWithHalves(Files, "IPEo", IpeOTable(), 5, "IPEo.txt", 58, "1-2IPEo.txt");
    AddRolledWithHalves(Files, "IPEv", IpeVTable(), 6, "IPEv.txt", 59, "1-2IPEv.txt");
    AddRolledWithHalves(Files, "IPE750", Ipe750Table(), 7, "IPE750.txt", 60, "1-2IPE750.txt");
    AddRolledWithHalves(Files, "HEAA", HeaaTable(), 12, "HEAA.txt", 63, "1-2HEAA.txt");
    AddRolledWithHalves(Files, "HL", HlTable(), 20, "HL.txt", 66, "1-2HL.txt");
    AddRolledWithHalves(Files, "HE", HeByMassTable(), 21, "HE.txt", 67, "1-2HE.txt");
    AddRolledWithHalves(Files, "HD", HdTable(), 22, "HD.txt", 68, "1-2HD.txt");
    AddRolledWithHalves(Files, "HP", HpTable(), 23, "HP.txt", 69, "1-2HP.txt");
    AddRolledWithHalves(Files, "HEC", HecTable(), 24, "HEC.txt", 70, "1-2HEC.txt");
    AddHeFamily(Files, "HEB", HebTable(), 8, "HEB.txt", 9, "HEBS.txt", 61, "1-2HEB.txt");
    AddHeFamily(Files, "HEA", HeaTable(), 10, "HEA.txt", 11, "HEAS.txt", 62, "1-2HEA.txt");
    AddHeFamily(Files, "HEM", HemTable(), 13, "HEM.txt", 14, "HEMS.txt", 64, "1-2HEM.txt");

    {
        TShippedFile F{33, "[.txt", {}};
        for (const TTaperedFlangeRow& T : UpnTable())
        {
            const double TfAt = T.H <= 300 ? T.B / 2 : (T.B + T.Tw) / 2;  // from the back
            F.Rows.push_back(WithProperties(Dimensions("C" + std::to_string(T.Size), T.H, T.B, T.Tw, T.Tf, T.R, T.R1),
                                            ChannelOutline(T.H, T.B, T.Tw, T.Tf, T.R, T.R1, T.Slope, TfAt)));
        }
        Files.push_back(std::move(F));
    }
    {
        TShippedFile F{36, "[UPE.txt", {}};
        for (const TParallelFlangeRow& T : UpeTable())
            F.Rows.push_back(WithProperties(Dimensions("UPE" + std::to_string(T.Size), T.H, T.B, T.Tw, T.Tf, T.R, 0),
                                            ChannelOutline(T.H, T.B, T.Tw, T.Tf, T.R)));
        Files.push_back(std::move(F));
    }

    Files.push_back(Angles(27, "LR.txt", EqualAngleTable()));
    Files.push_back(Angles(28, "LN.txt", UnequalAngleTable()));

    {
        TShippedFile F{45, "RO.txt", {}};
        for (const THollowRow& T : CircularHollowTable())
            F.Rows.push_back(WithProperties(Dimensions("RO" + Dim(T.H) + "x" + Dim(T.T), T.H, T.H, T.T, T.T, 0, 0),
                                            CircularHollowOutline(T.H, T.T)));
        Files.push_back(std::move(F));
    }
    Files.push_back(RectangularHollow(47, "RK.txt", "RK", SquareHollowTable()));
    Files.push_back(RectangularHollow(48, "RP.txt", "RP", RectangularHollowTable()));

    {
        // Published area and mass only; the second moments stay empty ("0").
        TShippedFile F{51, "TN.txt", {}};
        for (const TTeeRow& T : TeeTable())
        {
            TShippedRow Row = Dimensions("TN" + std::to_string(T.Size), T.H, T.H, T.T, T.T, T.T, T.T / 2);
            Row.Area = T.AreaCm2;
            Row.Mass = T.MassKgPerM;
            F.Rows.push_back(std::move(Row));
        }
        Files.push_back(std::move(F));
    }

    for (const TShippedFile& File : Files) RefuseDuplicates(File);
    return Files;
}

std::string SignificantDigits(double Value, int Digits)
{
    if (!std::isfinite(Value)) throw std::invalid_argument("SignificantDigits: not a finite value");
    if (Value == 0) return "0";
    int Exponent = static_cast<int>(std::floor(std::log10(std::abs(Value))));
    for (int Pass = 0; Pass < 2; ++Pass)
    {
        const int Decimals = Digits - 1 - Exponent;
        std::string Text;
        double Rounded;
        if (Decimals >= 0)
        {
            Text = FormatFixed(Value, Decimals);
            Rounded = ParseDouble(Text);
        }
        else
        {
            // Round to a multiple of 10^-Decimals and write its zeros as digits.
            const double Scale = std::pow(10.0, -Decimals);
            Text = FormatFixed(Value / Scale, 0);
            Rounded = ParseDouble(Text) * Scale;
            if (Text != "0" && Text != "-0") Text += std::string(static_cast<size_t>(-Decimals), '0');
        }
        // 9.9996 rounds to 10.000: one digit too many, so count from the next power of ten.
        if (std::abs(Rounded) >= std::pow(10.0, Exponent + 1) && Pass == 0)
        {
            ++Exponent;
            continue;
        }
        return Text;
    }
    return FormatFixed(Value, 0);  // not reached
}

std::string CatalogueLine(const TShippedRow& Row)
{
    std::string Line = Row.Name;
    for (double V : {Row.H, Row.B, Row.Tw, Row.Tf, Row.R, Row.R1}) Line += "," + Dim(V);
    for (double V : {Row.Area, Row.Mass, Row.InertiaY, Row.InertiaZ, Row.ModulusY, Row.ModulusZ})
        Line += "," + SignificantDigits(V);
    return Line;
}

std::string CatalogueText(const TShippedFile& File)
{
    std::string Text;
    for (const TShippedRow& Row : File.Rows) Text += CatalogueLine(Row) + "\n";
    return Text;
}

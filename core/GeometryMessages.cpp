#include "GeometryMessages.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "Numbers.h"
#include "Unit.h"

namespace {

// A run of consecutive messages of one category. The text id grows by TextStep and the
// picture id by PictureStep per message; a run with Pictures takes its picture ids from
// that list instead.
struct TIdRun
{
    uint8_t Category;
    uint16_t Count;
    uint16_t Text;
    uint16_t Picture;
    uint8_t TextStep = 1;
    uint8_t PictureStep = 1;
    std::span<const uint16_t> Pictures = {};
};

// Categories whose pictures do not keep step with their texts: most pictures serve two
// neighbouring messages.
constexpr std::array<uint16_t, 22> Category18Pictures = {
    1901, 1902, 1903, 1904, 1905, 1905, 1906, 1906, 1907, 1907, 1908,
    1908, 1909, 1909, 1910, 1910, 1911, 1911, 1912, 1912, 1913, 1914};
constexpr std::array<uint16_t, 18> Category21Pictures = {
    1901, 1901, 1905, 1905, 1906, 1906, 1907, 1907, 1908,
    1908, 1909, 1909, 1910, 1910, 1911, 1911, 1912, 1912};
constexpr std::array<uint16_t, 14> Category22Pictures = {
    2007, 2007, 2008, 2008, 2009, 2009, 2010, 2010, 2011, 2011, 2012, 2012, 2013, 2013};

// Categories 1 to 3 repeat one short run of texts, each repetition with pictures of its own.
constexpr TIdRun IdRuns[] = {
    {0, 4, 450, 101},

    {1, 5, 456, 151},
    {1, 5, 456, 156},
    {1, 5, 456, 161},
    {1, 5, 456, 166},
    {1, 4, 456, 171},
    {1, 4, 456, 175},
    {1, 2, 456, 179},
    {1, 4, 456, 181},
    {1, 1, 456, 185},
    {1, 4, 456, 186},
    {1, 1, 456, 190},
    {1, 2, 456, 191},
    {1, 2, 456, 193},
    {1, 2, 456, 195},
    {1, 2, 456, 197},
    {1, 2, 456, 199},
    {1, 2, 456, 201},
    {1, 2, 456, 203},
    {1, 1, 456, 205},

    {2, 4, 456, 221},
    {2, 4, 456, 225},
    {2, 4, 456, 229},
    {2, 4, 456, 233},
    {2, 4, 456, 237},
    {2, 4, 456, 241},
    {2, 4, 456, 245},
    {2, 2, 456, 249},
    {2, 4, 456, 251},
    {2, 1, 456, 255},

    {3, 4, 550, 261},
    {3, 4, 550, 265},
    {3, 4, 550, 269},
    {3, 4, 550, 273},
    {3, 4, 550, 277},

    // Messages without a text or a picture of their own.
    {4, 3, 0, 0, 0, 0},
    {5, 3, 0, 0, 0, 0},

    {6, 13, 600, 801},
    {7, 44, 650, 851},
    {8, 44, 650, 951},
    {9, 8, 750, 1051},
    {9, 5, 758, 1109},
    {10, 32, 801, 1101},
    {11, 28, 801, 1201},
    // Nothing raises 29 to 31. Message 32, the EN fin-plate bolts against the beam end, has a
    // text of its own instead of 832 of the run the other column categories share.
    {11, 3, 0, 0, 0, 0},
    {11, 1, 9181, 1232},
    // The texts of category 9's first two messages, no pictures.
    {12, 2, 750, 0, 1, 0},
    {13, 9, 801, 1401},
    {14, 20, 801, 1501},
    {15, 9, 1301, 1601},
    {15, 11, 1410, 1610},
    {16, 20, 1401, 1701},
    {17, 20, 1401, 1801},
    {18, 22, 1701, 0, 1, 0, Category18Pictures},
    {19, 17, 1751, 2001},
    {20, 17, 1751, 2101},
    {21, 18, 1801, 0, 1, 0, Category21Pictures},
    {22, 1, 1704, 2601},
    {22, 6, 1751, 2001},
    {22, 14, 1851, 0, 1, 0, Category22Pictures},
    {23, 2, 1751, 1901},
    {24, 30, 1501, 2201},
    {25, 9, 1601, 3001},
    {26, 8, 1601, 3011},
    {27, 8, 1601, 3021},
    {28, 2, 1601, 3021},
    {29, 6, 550, 3101},
    // The grip of a channel girder turned outward; the other programs have no such message.
    {29, 1, 555, 9480},
    {30, 4, 550, 3111},
    {31, 2, 550, 3151, 1, 0},
    {32, 1, 801, 3161},
    {32, 1, 551, 3162},
    {33, 1, 801, 3171},
    {33, 1, 551, 3171},
    {34, 1, 1702, 3121},
    {35, 1, 1766, 3131},
    {35, 1, 1767, 3132},
    {35, 1, 552, 3133},
    {36, 2, 1766, 3141},
    {37, 5, 1751, 3051},
    {37, 1, 1761, 3056},
    {37, 2, 1758, 3057},
    {38, 1, 1751, 3071},
    // Here the pitch is message 2 and the lower end distance message 3: each keeps its text.
    {38, 1, 1753, 3072},
    {38, 1, 1752, 3073},
    {38, 2, 1754, 3074},
    {38, 1, 1761, 3076},
    {38, 2, 1758, 3077},
    // The scope of the hollow-section joints: one text and one picture for every general rule.
    {39, 10, 9583, 9584, 0, 0},
    // The range of validity on a round chord.
    {39, 10, 9591, 9592, 0, 0},
    // The range of validity on a rectangular chord.
    {39, 20, 9601, 9602, 0, 0},
    // The range of validity on an I or H chord.
    {39, 10, 9611, 9612, 0, 0},
};

// A picture list must cover its run exactly.
constexpr bool PictureListsFit()
{
    for (const TIdRun& Run : IdRuns)
        if (!Run.Pictures.empty() && Run.Pictures.size() != Run.Count) return false;
    return true;
}
static_assert(PictureListsFit());

const char* ScreenRelation(uint8_t Relation)
{
    switch (Relation) {
    case relGreater: return " > ";
    case relGreaterEqual: return " @ł ";
    case relLess: return " < ";
    case relLessEqual: return " @Ł ";
    default: return "";
    }
}

const char* ReportRelation(uint8_t Relation)
{
    switch (Relation) {
    case relGreater: return " @> ";
    case relGreaterEqual: return " @ł ";
    case relLess: return " @< ";
    case relLessEqual: return " @Ł ";
    default: return "";
    }
}

// Prefix, then Pattern with its "%s" taking Values in turn (a "%s" past the values stands).
std::string FillLengths(std::string_view Prefix, std::string_view Pattern, const double* Values, size_t Count,
                        bool Html)
{
    std::string Text(Prefix);
    size_t Next = 0;
    for (size_t I = 0; I < Pattern.size(); ++I) {
        if (Pattern[I] == '%' && I + 1 < Pattern.size() && Pattern[I + 1] == 's' && Next < Count) {
            if (Units)
                Text += Html ? Units->FormatWithUnitHtml(qLength, Values[Next]) : Units->FormatWithUnit(qLength, Values[Next]);
            ++Next;
            ++I;
        } else {
            Text += Pattern[I];
        }
    }
    return Text;
}

const TUnit& RequireUnits()
{
    if (!Units) throw std::logic_error("geometry message text: the units of measure are not set");
    return *Units;
}

} // namespace

bool RelationHolds(uint8_t Relation, double Value1, double Value2)
{
    switch (Relation) {
    case relGreater: return Value1 > Value2;
    case relGreaterEqual: return Value1 >= Value2;
    case relLess: return Value1 < Value2;
    case relLessEqual: return Value1 <= Value2;
    default: return false;
    }
}

TMessageName::TMessageName(std::string_view Pattern, std::initializer_list<double> Values)
    : TMessageName(Pattern, Pattern, Values)
{
}

TMessageName::TMessageName(std::string_view ScreenPattern, std::string_view ReportPattern,
                           std::initializer_list<double> List)
    : Screen(ScreenPattern), Report(ReportPattern), Count(List.size())
{
    if (List.size() > Values.size()) throw std::logic_error("a message name takes at most three values");
    std::copy(List.begin(), List.end(), Values.begin());
}

std::string TMessageName::ScreenText() const { return FillLengths(Prefix, Screen, Values.data(), Count, false); }

std::string TMessageName::ReportText() const { return FillLengths(Prefix, Report, Values.data(), Count, true); }

TMessageIds MessageIds(uint8_t Category, uint16_t MsgNo)
{
    if (MsgNo == 0) return {};
    unsigned N = MsgNo; // position within the current run, from 1
    for (const TIdRun& Run : IdRuns) {
        if (Run.Category != Category) continue;
        if (N <= Run.Count) {
            const unsigned K = N - 1;
            const uint16_t Text = static_cast<uint16_t>(Run.Text + K * Run.TextStep);
            const uint16_t Picture =
                !Run.Pictures.empty() ? Run.Pictures[K] : static_cast<uint16_t>(Run.Picture + K * Run.PictureStep);
            return {Text, Picture};
        }
        N -= Run.Count;
    }
    return {};
}

uint16_t MessageCount(uint8_t Category)
{
    uint16_t Count = 0;
    for (const TIdRun& Run : IdRuns)
        if (Run.Category == Category) Count = static_cast<uint16_t>(Count + Run.Count);
    return Count;
}

std::string TError::GetScreenText() const
{
    const TUnit& U = RequireUnits();
    return Format("%s=%s %s %s=%s", Name1, U.FormatWithUnit(Quantity, Value1), ScreenRelation(Relation), Name2,
                  U.FormatWithUnit(Quantity, Value2));
}

std::string TError::GetReportText() const
{
    const TUnit& U = RequireUnits();
    return Format("%s=%s %s %s=%s", Name1Html, U.FormatWithUnitHtml(Quantity, Value1), ReportRelation(Relation),
                  Name2Html, U.FormatWithUnitHtml(Quantity, Value2));
}

bool TGeometryMessages::AddMessage(const TMessageArgs& Args)
{
    if (!RelationHolds(Args.Relation, Args.Value1, Args.Value2)) return false;
    auto Error = std::make_unique<TError>();
    Error->Category = Args.Category;
    Error->Kind = Args.Kind;
    Error->Value1 = Args.Value1;
    Error->Name1 = Args.Name1;
    Error->Value2 = Args.Value2;
    Error->Name2 = Args.Name2;
    Error->Quantity = Args.Quantity;
    const TMessageIds Ids = MessageIds(Args.Category, Args.MsgNo);
    Error->TextId = Args.TextId ? Args.TextId : Ids.TextId;
    Error->PictureId = Args.PictureId ? Args.PictureId : Ids.PictureId;
    Error->Blocking = Args.Blocking;
    Error->Relation = Args.Relation;
    Error->Name2Html = Args.Name2Html;
    Error->Name1Html = Args.Name1Html;
    List.push_back(std::move(Error));
    return true;
}

bool TGeometryMessages::AddMessage(TMessageArgs Args, const TMessageName& Name1, const TMessageName& Name2)
{
    if (!RelationHolds(Args.Relation, Args.Value1, Args.Value2)) return false;
    Args.Name1 = Name1.ScreenText();
    Args.Name2 = Name2.ScreenText();
    Args.Name1Html = Name1.ReportText();
    Args.Name2Html = Name2.ReportText();
    return AddMessage(Args);
}

bool TGeometryMessages::HasBlocking() const
{
    for (const auto& Message : List)
        if (Message->Blocking) return true;
    return false;
}

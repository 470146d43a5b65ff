#include "Tube.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Catalogue.h"
#include "Numbers.h"
#include "TubeSections.h"
#include "Unit.h"

uint8_t BraceCount(uint8_t JointType)
{
    switch (JointType) {
    case jtK:
    case jtN:
    case jtX:
        return 2;
    case jtY:
    case jtT:
        return 1;
    case jtKWithPost:
        return 3;
    default:
        return 0;
    }
}

uint8_t BraceSlot(uint8_t JointType, int Index)
{
    if (Index == 0)
        return JointType == jtT ? 2 : 0;
    if (Index == 1)
        return JointType == jtN ? 2 : 1;
    return 2;
}

uint8_t BraceNumber(uint8_t Slot)
{
    static constexpr uint8_t Numbers[3] = {2, 1, 3};
    return Slot < 3 ? Numbers[Slot] : 0;
}

// ---------------------------------------------------------------------------------------------

TTube::TTube() : TConnection(std::make_unique<TTubeLoads>())
{
    SupportPosition = spTubeJoint;
    Category = 0;
}

namespace
{
void RequireFinite(double Value, const char* What)
{
    if (!std::isfinite(Value))
        throw std::invalid_argument(std::string(What) + " is not a finite number");
}

void RequirePosition(uint8_t Value)
{
    if (Value > 1)
        throw std::invalid_argument("a section position is 0 or 1");
}

void RequireAngle(double Value)
{
    if (!(Value > 0 && Value < 180))
        throw TTubeGeometryError(msgAngleOutOfRange, "a brace angle lies outside (0, 180) degrees");
}

[[noreturn]] void Undetermined()
{
    throw TTubeGeometryError(msgNodeUndetermined,
                             "these angles cannot fix the node under this leading parameter");
}

constexpr double Degree = std::numbers::pi / 180;
// Below these the node is parallel to a brace: the rule would divide by almost nothing.
constexpr double MinCotangentSum = 1e-6;
constexpr double MinCosine = 1e-6;
} // namespace

template <class T> void TTube::SetAndDerive(T& Field, T Value)
{
    if (Field == Value)
        return;
    const T Old = Field;
    Field = Value;
    try {
        DeriveGeometry();
    }
    catch (...) {
        Field = Old;
        throw;
    }
}

void TTube::SetEccentricity(double Value)
{
    RequireFinite(Value, "the eccentricity");
    SetAndDerive(Eccentricity, Value);
}

void TTube::SetGap(double Value)
{
    RequireFinite(Value, "the gap");
    SetAndDerive(Gap, Value);
}

void TTube::SetGap1(double Value)
{
    RequireFinite(Value, "the gap g1");
    SetAndDerive(Gap1, Value);
}

void TTube::SetGap2(double Value)
{
    RequireFinite(Value, "the gap g2");
    SetAndDerive(Gap2, Value);
}

void TTube::SetAngle1(double Value)
{
    RequireAngle(Value);
    SetAndDerive(Angles[1], Value);
}

void TTube::SetAngle2(double Value)
{
    RequireAngle(Value);
    SetAndDerive(Angles[0], Value);
}

void TTube::SetChordPosition(uint8_t Value)
{
    RequirePosition(Value);
    SetAndDerive(ChordPosition, Value);
}

void TTube::SetBrace1Position(uint8_t Value)
{
    RequirePosition(Value);
    SetAndDerive(Brace1Position, Value);
}

void TTube::SetBrace2Position(uint8_t Value)
{
    RequirePosition(Value);
    SetAndDerive(Brace2Position, Value);
}

void TTube::SetPostPosition(uint8_t Value)
{
    RequirePosition(Value);
    SetAndDerive(PostPosition, Value);
}

void TTube::SetLeadParameter(uint8_t Value)
{
    if (Value > MaxLeadParameter)
        throw std::invalid_argument("a leading parameter is 0 to 5");
    LeadParameter = Value;
}

// ---------------------------------------------------------------------------------------------

bool TTube::IsCircularBrace(uint8_t Slot) const
{
    return Slot < 3 && Braces[Slot]->Family == sfRoundTube;
}

bool TTube::HasRectangularMember() const
{
    auto Rectangular = [](const TProfile& P) { return std::fabs(P.Height - P.FlangeWidth) > 1e-12; };
    bool Found = Rectangular(*Chord);
    ForEachBrace(JointType, [&](uint8_t Slot, uint8_t) { Found = Found || Rectangular(*Braces[Slot]); });
    return Found;
}

uint8_t TTube::BracePosition(uint8_t Slot) const
{
    switch (Slot) {
    case 0: return Brace2Position;
    case 1: return Brace1Position;
    default: return PostPosition;
    }
}

double TTube::ChordDepth() const
{
    return InPlaneDepth(*Chord, ChordPosition);
}

double TTube::BraceDepth(uint8_t Slot) const
{
    return InPlaneDepth(*Braces[Slot], BracePosition(Slot));
}

double TTube::OverlapRatio(TTubeVariable* Variable) const
{
    // The overlapping brace's slot, and the gap it overlaps.
    int Slot = -1;
    double Overlap = 0;
    const char* Pattern = nullptr;
    if (JointType == jtK) {
        if (Brace1Overlaps)
            Slot = 1;
        if (Brace2Overlaps)
            Slot = 0;
        Overlap = -Gap;
    }
    else if (JointType == jtN) {
        Slot = 0;
        Overlap = -Gap2;
    }
    if (Slot < 0)
        return -1.0;

    const bool Circular = IsCircularBrace(static_cast<uint8_t>(Slot));
    if (JointType == jtN)
        Pattern = Circular ? "@l{ov} = %s*[-g{2}/(d{2}/sin(@q{2}))] = %s*[%s/(%s/sin(%s))] = %s"
                           : "@l{ov} = %s*[-g{2}/(h{2}/sin(@q{2}))] = %s*[%s/(%s/sin(%s))] = %s";
    else if (Slot == 1)
        Pattern = Circular ? "@l{ov} = %s*[-g/(d{1}/sin(@q{1}))] = %s*[%s/(%s/sin(%s))] = %s"
                           : "@l{ov} = %s*[-g/(h{1}/sin(@q{1}))] = %s*[%s/(%s/sin(%s))] = %s";
    else
        Pattern = Circular ? "@l{ov} = %s*[-g/(d{2}/sin(@q{2}))] = %s*[%s/(%s/sin(%s))] = %s"
                           : "@l{ov} = %s*[-g/(h{2}/sin(@q{2}))] = %s*[%s/(%s/sin(%s))] = %s";

    const uint8_t S = static_cast<uint8_t>(Slot);
    const double Depth = BraceDepth(S);
    const double Theta = Angles[S];
    const double Ratio = 100 * Overlap / (Depth / std::sin(Theta * Degree));
    if (Variable) {
        Variable->Value = Ratio;
        if (Units) {
            auto F = [](uint8_t Q, double V) { return Units->FormatWithUnitHtml(Q, V); };
            Variable->Text = Format(Pattern, F(qRatio, 100), F(qRatio, 100), F(qLength, Overlap),
                                    F(qLength, Depth), F(qAngle, Theta), F(qRatio, Ratio));
        }
        else
            Variable->Text.clear();
    }
    return Ratio;
}

// ---------------------------------------------------------------------------------------------

void TTube::DeriveGeometry()
{
    const bool K = JointType == jtK;
    const bool N = JointType == jtN;
    const bool Five = JointType == jtKWithPost;
    // X, Y, T and 6 place their braces from h0/(2 tan θ): nothing of the node is derived.
    if (!K && !N && !Five)
        return;

    const double h0 = ChordDepth();
    const double h1 = BraceDepth(1);
    const double h2 = BraceDepth(0);
    const double h3 = BraceDepth(2);
    const double tp = HorizontalReinforcement ? HorizontalPlate->Thickness : 0;
    // An angle the derivation needs, in radians; a stored one outside (0°, 180°) is refused.
    auto Theta = [&](uint8_t Slot) {
        RequireAngle(Angles[Slot]);
        return Angles[Slot] * Degree;
    };

    double e0 = Eccentricity, g = Gap, g1 = Gap1, g2 = Gap2;
    // From the node's projection on the face the braces stand on to the toe of a brace.
    auto x = [&](uint8_t Slot, double h) {
        const double t = Theta(Slot);
        return (h0 / 2 + e0 + tp) / std::tan(t) - h / (2 * std::sin(t));
    };
    auto RuleA = [&] {
        const double t1 = Theta(1), t2 = Theta(0);
        const double CotSum = std::cos(t1) / std::sin(t1) + std::cos(t2) / std::sin(t2);
        if (std::fabs(CotSum) < MinCotangentSum)
            Undetermined();
        e0 = (g + h1 / (2 * std::sin(t1)) + h2 / (2 * std::sin(t2))) / CotSum - h0 / 2 - tp;
    };
    auto RuleB = [&] {
        const double t1 = Theta(1);
        if (std::fabs(std::cos(t1)) < MinCosine)
            Undetermined();
        e0 = (g1 + h1 / (2 * std::sin(t1)) + h3 / 2) * std::tan(t1) - h0 / 2 - tp;
    };
    auto RuleC = [&] {
        const double t2 = Theta(0);
        if (std::fabs(std::cos(t2)) < MinCosine)
            Undetermined();
        e0 = (g2 + h2 / (2 * std::sin(t2)) + h3 / 2) * std::tan(t2) - h0 / 2 - tp;
    };
    auto KGaps = [&] {
        g1 = x(1, h1);
        g2 = x(0, h2);
    };
    auto PostGaps = [&] {
        g1 = x(1, h1) - h3 / 2;
        g2 = x(0, h2) - h3 / 2;
    };

    switch (LeadParameter) {
    case lpEccentricity:
        if (K) {
            KGaps();
            g = g1 + g2;
        }
        else if (N)
            g2 = x(0, h2) - h3 / 2;
        else
            PostGaps();
        break;
    case lpGap:
        RuleA();
        KGaps();
        break;
    case lpGap1:
        RuleB();
        g2 = x(0, h2) - h3 / 2;
        break;
    case lpGap2:
        if (N)
            RuleC();
        else if (Five) {
            RuleC();
            g1 = x(1, h1) - h3 / 2;
        }
        break;
    case lpAngle1:
    case lpAngle2:
        if (K) {
            RuleA();
            KGaps();
        }
        else if (Five)
            PostGaps();
        else if (LeadParameter == lpAngle2)
            RuleC();
        break;
    default:
        break;
    }

    for (double V : {e0, g, g1, g2})
        if (!std::isfinite(V))
            Undetermined();
    Eccentricity = e0;
    Gap = g;
    Gap1 = g1;
    Gap2 = g2;
}

void TTube::CheckGeometry()
{
    TConnection::CheckGeometry();
    for (const TMessageArgs& Args : ScopeProblems())
        Messages->AddMessage(Args);
}

std::vector<TSteelMaterial*> TTube::Materials()
{
    std::vector<TSteelMaterial*> List{Chord->Material.get()};
    for (const auto& B : Braces)
        List.push_back(B->Material.get());
    for (TPlate* P : {HorizontalPlate.get(), VerticalPlate.get(), CrossPlate.get()})
        List.push_back(P->Material.get());
    return List;
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<TTube> TTube::Fresh() const
{
    std::unique_ptr<TConnection> Made = Create();
    auto* Tube = dynamic_cast<TTube*>(Made.get());
    if (!Tube)
        throw std::logic_error("a tube joint creates a connection of another class");
    Made.release();
    return std::unique_ptr<TTube>(Tube);
}

void TTube::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    TConnection::Archive(Mode, Stream);
    const bool After6 = Mode != 0 || FileVersion > 6;
    const bool After8 = Mode != 0 || FileVersion > 8;

    Chord->Archive(Mode, Stream);
    for (auto& B : Braces)
        B->Archive(Mode, Stream);
    HorizontalPlate->Archive(Mode, Stream);
    VerticalPlate->Archive(Mode, Stream);
    if (After8)
        CrossPlate->Archive(Mode, Stream);
    for (int Slot = 0; Slot < 3; ++Slot) {
        ArchiveDouble(Mode, Stream, Angles[Slot], "TTube.Angles");
        ArchiveDouble(Mode, Stream, StiffenerThickness[Slot], "TTube.StiffenerThickness");
        ArchiveBool(Mode, Stream, StiffenerExists[Slot], "TTube.StiffenerExists");
    }
    if (After6)
        ArchiveDouble(Mode, Stream, StiffenerWeld, "TTube.StiffenerWeld");
    ArchiveRangedByte(Mode, Stream, LeadParameter, "TTube.LeadParameter", 0, MaxLeadParameter);
    ArchiveBool(Mode, Stream, Brace1Overlaps, "TTube.Brace1Overlaps");
    ArchiveBool(Mode, Stream, Brace2Overlaps, "TTube.Brace2Overlaps");
    ArchiveDouble(Mode, Stream, Eccentricity, "TTube.Eccentricity");
    ArchiveDouble(Mode, Stream, Gap1, "TTube.Gap1");
    ArchiveDouble(Mode, Stream, Gap2, "TTube.Gap2");
    ArchiveDouble(Mode, Stream, Gap, "TTube.Gap");
    ArchiveRangedByte(Mode, Stream, JointType, "TTube.JointType", 0, MaxJointType);
    ArchiveTwoValued(Mode, Stream, PostPosition, "TTube.PostPosition");
    ArchiveTwoValued(Mode, Stream, ChordPosition, "TTube.ChordPosition");
    ArchiveTwoValued(Mode, Stream, Brace1Position, "TTube.Brace1Position");
    ArchiveTwoValued(Mode, Stream, Brace2Position, "TTube.Brace2Position");
    ArchiveBool(Mode, Stream, HorizontalReinforcement, "TTube.HorizontalReinforcement");
    ArchiveBool(Mode, Stream, VerticalReinforcement, "TTube.VerticalReinforcement");
    if (After8)
        ArchiveBool(Mode, Stream, ToCrossPlate, "TTube.ToCrossPlate");
    ArchiveCodeFields(Mode, Stream);
}

void TTube::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0) {
        ArchiveFields(Mode, Stream);
        return;
    }
    // Into a fresh joint first, so a file that fails part way changes nothing here.
    std::unique_ptr<TTube> Read = Fresh();
    Read->ArchiveFields(0, Stream);
    TakeStoredFields(*Read, false);
}

void TTube::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    Chord->WriteTo(Stream);
    HorizontalPlate->WriteTo(Stream);
    VerticalPlate->WriteTo(Stream);
    for (int Slot = 0; Slot < 3; ++Slot) {
        Braces[Slot]->WriteTo(Stream);
        WriteDouble(Stream, Angles[Slot]);
        WriteDouble(Stream, StiffenerThickness[Slot]);
        WriteBool(Stream, StiffenerExists[Slot]);
    }
    WriteDouble(Stream, StiffenerWeld);
    WriteByte(Stream, LeadParameter);
    WriteBool(Stream, Brace1Overlaps);
    WriteBool(Stream, Brace2Overlaps);
    for (double V : {Eccentricity, Gap1, Gap2, Gap})
        WriteDouble(Stream, V);
    for (uint8_t V : {JointType, PostPosition, ChordPosition, Brace1Position, Brace2Position})
        WriteByte(Stream, V);
    WriteBool(Stream, HorizontalReinforcement);
    WriteBool(Stream, VerticalReinforcement);
}

void TTube::ReadFrom(TStream& Stream)
{
    std::unique_ptr<TTube> R = Fresh();
    R->TConnection::ReadFrom(Stream);
    R->Chord->ReadFrom(Stream);
    R->HorizontalPlate->ReadFrom(Stream);
    R->VerticalPlate->ReadFrom(Stream);
    for (int Slot = 0; Slot < 3; ++Slot) {
        R->Braces[Slot]->ReadFrom(Stream);
        R->Angles[Slot] = ReadDouble(Stream, "TTube.Angles");
        R->StiffenerThickness[Slot] = ReadDouble(Stream, "TTube.StiffenerThickness");
        R->StiffenerExists[Slot] = ReadBool(Stream, "TTube.StiffenerExists");
    }
    R->StiffenerWeld = ReadDouble(Stream, "TTube.StiffenerWeld");
    R->LeadParameter = ReadRangedByte(Stream, "TTube.LeadParameter", 0, MaxLeadParameter);
    R->Brace1Overlaps = ReadBool(Stream, "TTube.Brace1Overlaps");
    R->Brace2Overlaps = ReadBool(Stream, "TTube.Brace2Overlaps");
    R->Eccentricity = ReadDouble(Stream, "TTube.Eccentricity");
    R->Gap1 = ReadDouble(Stream, "TTube.Gap1");
    R->Gap2 = ReadDouble(Stream, "TTube.Gap2");
    R->Gap = ReadDouble(Stream, "TTube.Gap");
    R->JointType = ReadRangedByte(Stream, "TTube.JointType", 0, MaxJointType);
    R->PostPosition = ReadTwoValued(Stream, "TTube.PostPosition");
    R->ChordPosition = ReadTwoValued(Stream, "TTube.ChordPosition");
    R->Brace1Position = ReadTwoValued(Stream, "TTube.Brace1Position");
    R->Brace2Position = ReadTwoValued(Stream, "TTube.Brace2Position");
    R->HorizontalReinforcement = ReadBool(Stream, "TTube.HorizontalReinforcement");
    R->VerticalReinforcement = ReadBool(Stream, "TTube.VerticalReinforcement");
    TakeStoredFields(*R, true);
}

void TTube::TakeStoredFields(TTube& From, bool Transfer)
{
    Category = From.Category;
    SupportPosition = From.SupportPosition;
    NodeNumber = From.NodeNumber;
    std::swap(Loads, From.Loads);
    JointType = From.JointType;
    LeadParameter = From.LeadParameter;
    Angles = From.Angles;
    Brace1Overlaps = From.Brace1Overlaps;
    Brace2Overlaps = From.Brace2Overlaps;
    Eccentricity = From.Eccentricity;
    Gap1 = From.Gap1;
    Gap2 = From.Gap2;
    Gap = From.Gap;
    PostPosition = From.PostPosition;
    ChordPosition = From.ChordPosition;
    Brace1Position = From.Brace1Position;
    Brace2Position = From.Brace2Position;
    StiffenerThickness = From.StiffenerThickness;
    StiffenerExists = From.StiffenerExists;
    StiffenerWeld = From.StiffenerWeld;
    HorizontalReinforcement = From.HorizontalReinforcement;
    VerticalReinforcement = From.VerticalReinforcement;
    std::swap(Chord, From.Chord);
    std::swap(Braces, From.Braces);
    std::swap(HorizontalPlate, From.HorizontalPlate);
    std::swap(VerticalPlate, From.VerticalPlate);
    if (!Transfer) {
        std::swap(CrossPlate, From.CrossPlate);
        ToCrossPlate = From.ToCrossPlate;
        GammaM5 = From.GammaM5;
    }
}

// ---------------------------------------------------------------------------------------------

namespace
{
void SetTube(TProfile& P, const char* Name, double h, double b, double t, double r, double r1)
{
    P.SetSeries(48);
    P.Name = Name;
    P.SetHeight(h);
    P.SetFlangeWidth(b);
    P.SetFlangeThickness(t);
    P.SetWebThickness(t);
    P.SetRootRadius(r);
    P.SetToeRadius(r1);
}

std::unique_ptr<TPlate> MakePlate(double Length, double Height, double Thickness)
{
    auto P = std::make_unique<TPlateEC3>();
    P->SetPlateLength(Length);
    P->SetPlateHeight(Height);
    P->SetPlateThickness(Thickness);
    return P;
}
} // namespace

TTubeEC3::TTubeEC3()
{
    Results = CreateResults();
    Chord = std::make_unique<TProfileEC3>();
    SetTube(*Chord, "R150x100x4", 150, 100, 4, 4, 8);
    for (auto& B : Braces) {
        B = std::make_unique<TProfileEC3>();
        SetTube(*B, "R90x50x5", 90, 50, 5, 5, 10);
    }
    HorizontalPlate = MakePlate(350, 90, 10);
    VerticalPlate = MakePlate(350, 110, 10);
    CrossPlate = MakePlate(90, 70, 10);
    SetEccentricity(0);
}

std::unique_ptr<TConnection> TTubeEC3::Create() const
{
    return std::make_unique<TTubeEC3>();
}

std::unique_ptr<TResultsTube> TTubeEC3::CreateResults() const
{
    return std::make_unique<TResultsTubeEC3>();
}

void TTubeEC3::TakeStoredFields(TTube& From, bool Transfer)
{
    TTube::TakeStoredFields(From, Transfer);
    if (Transfer)
        return;
    auto& F = static_cast<TTubeEC3&>(From);
    GammaM0 = F.GammaM0;
    GammaM1 = F.GammaM1;
    GammaM2 = F.GammaM2;
}

void TTubeEC3::ArchiveCodeFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, GammaM0, "TTubeEC3.GammaM0");
    ArchiveDouble(Mode, Stream, GammaM1, "TTubeEC3.GammaM1");
    ArchiveDouble(Mode, Stream, GammaM2, "TTubeEC3.GammaM2");
    ArchiveDouble(Mode, Stream, GammaM5, "TTubeEC3.GammaM5");
}

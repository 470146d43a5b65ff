#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>

namespace usterna::calc {

namespace {

std::string Text(double Value)
{
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%g", Value);
    return Buffer;
}

[[noreturn]] void Refuse(const std::string& What, double Value)
{
    throw std::invalid_argument(What + " = " + Text(Value));
}

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

// ε² = 215/fd, computed as √(215/fd) squared as the reports print it.
double EpsilonSquared(double fd, const char* Name)
{
    if (!(fd > 0))
        Refuse(Name, fd);
    const double Epsilon = std::sqrt(215 / fd);
    return Epsilon * Epsilon;
}

double CosBracket(const BeamInput& Beam, const BracketInput& Bracket, double Sign, const char* Name)
{
    if (!(Bracket.lb > 0))
        Refuse(std::string(Name) + ".lb", Bracket.lb);
    const double Alpha = Radians(Beam.Angle);
    return std::cos(std::atan((Bracket.hb + Sign * std::sin(Alpha) * Bracket.lb) / (CosAngle(Beam) * Bracket.lb)));
}

bool HasRowOfFour(const BoltsInput& Bolts)
{
    return std::find(Bolts.BoltsInRow.begin(), Bolts.BoltsInRow.end(), 4) != Bolts.BoltsInRow.end();
}

// (lp − w1 − 2·w2)/2 with a row of four, else (lp − w1)/2.
double OuterBoltToPlateEdge(double lp, const BoltsInput& Bolts)
{
    return HasRowOfFour(Bolts) ? (lp - Bolts.w1 - 2 * Bolts.w2) / 2 : (lp - Bolts.w1) / 2;
}

void RequireRows(const BoltsInput& Bolts)
{
    if (Bolts.Rows < 0)
        Refuse("Rows", Bolts.Rows);
    if (Bolts.BoltsInRow.size() < static_cast<size_t>(Bolts.Rows))
        throw std::invalid_argument("Rows = " + std::to_string(Bolts.Rows) + " but bolts are given for " +
                                    std::to_string(Bolts.BoltsInRow.size()) + " rows");
    if (Bolts.Rows > 1 && Bolts.Spacings.size() < static_cast<size_t>(Bolts.Rows - 1))
        throw std::invalid_argument("Rows = " + std::to_string(Bolts.Rows) + " but " +
                                    std::to_string(Bolts.Spacings.size()) + " spacings are given");
}

} // namespace

double CosAngle(const BeamInput& Beam)
{
    const double C = std::cos(Radians(Beam.Angle));
    if (!(std::abs(C) > 1e-12))
        Refuse("cos of the beam angle " + Text(Beam.Angle), C);
    return C;
}

double CosBracketUp(const BeamInput& Beam, const BracketInput& Up) { return CosBracket(Beam, Up, -1, "BracketUp"); }
double CosBracketLow(const BeamInput& Beam, const BracketInput& Low) { return CosBracket(Beam, Low, +1, "BracketLow"); }

void FlangeWidth(FlangeKind Kind, bool Stiffened, double N, double M, const FlangeContext& Joint,
                 const ResultsSection& Section, ResultsFlangeBeamPN90& Out)
{
    if (!(Section.A > 0))
        Refuse("the section area A", Section.A);
    if (!(Section.Iy > 0))
        Refuse("the section's second moment Iy", Section.Iy);
    const BeamInput& Beam = Joint.Beam;
    const double C = CosAngle(Beam);
    const double Below = Joint.ElementFlangeLower == ELEMENT_BRACKET ? Joint.BracketLow.hb : 0;
    double Height = 0, fd = 0, b = 0;
    const char* Strength = "Beam.fdb";
    switch (Kind) {
    case FlangeKind::BeamUpper:
        Height = (Beam.hb - Beam.tfb / 2) / C + Below;
        fd = Beam.fdb;
        b = Beam.bfb;
        break;
    case FlangeKind::BeamLower:
        Height = Beam.tfb / (2 * C) + Below;
        fd = Beam.fdb;
        b = Beam.bfb;
        break;
    case FlangeKind::BracketUpper:
        Height = Beam.hb / C + Below + Joint.BracketUp.hb - Joint.BracketUp.tfb / (2 * CosBracketUp(Beam, Joint.BracketUp));
        fd = Joint.BracketUp.fdb;
        b = Joint.BracketUp.bfb;
        Strength = "BracketUp.fdb";
        break;
    case FlangeKind::BracketLower:
        Height = Joint.BracketLow.tfb / (2 * CosBracketLow(Beam, Joint.BracketLow));
        fd = Joint.BracketLow.fdb;
        b = Joint.BracketLow.bfb;
        Strength = "BracketLow.fdb";
        break;
    default:
        throw std::invalid_argument("flange kind " + std::to_string(static_cast<int>(Kind)));
    }
    const double E2 = EpsilonSquared(fd, Strength);
    Out.zi = Height - Section.z0;
    Out.Sigma = M * Out.zi / Section.Iy + N / Section.A;
    Out.bet = 7 * E2 * Joint.Column.tfc + 2 * Joint.Column.twc;
    Out.bec = 10 * E2 * Joint.Column.tfc + 2 * Joint.Column.twc;
    if (Stiffened) {
        Out.be = b;
    } else {
        // A flange without stress counts as in tension.
        const double E = std::max(0.7 * b, Out.Sigma >= 0 ? Out.bet : Out.bec);
        Out.be = std::min(b, E);
    }
}

void ColumnWeb(WebSide Side, double N, double M, double af, const ColumnInput& Column, const BeamInput& Beam,
               ResultsWebColumnPN90& Out)
{
    const double Z = (Beam.hb - Beam.tfb) / CosAngle(Beam);
    if (!(Z > 0))
        Refuse("the lever arm of the beam flanges (hb - tfb)/cos", Z);
    if (!(Column.fdc > 0))
        Refuse("Column.fdc", Column.fdc);
    Out.Pf = Side == WebSide::Upper ? 0.5 * N + M / Z : 0.5 * N - M / Z;
    Out.c = Beam.tfb + 2 * af / std::sqrt(2.0);
    if (Out.Pf > 0) {
        Out.PRf = (Out.c * (Column.twc + 2 * Column.rc) + 7 * Column.tfc * Column.tfc) * Column.fdc;
        if (!(Out.PRf > 0))
            Refuse("the column web's tension resistance PRf", Out.PRf);
        Out.ratPRf = Out.Pf / Out.PRf;
    } else {
        Out.c0 = Out.c + 5 * (Column.tfc + Column.rc);
        // The column's own stress is not sent to the server: half the design strength stands
        // for it, so η_c is 1.0.
        Out.Sigmac = 0.5 * Column.fdc;
        Out.nc = 1.25 - 0.5 * Out.Sigmac / Column.fdc;
        Out.PRw = Out.nc * Column.twc * Column.fdc * Out.c0;
        if (!(Out.PRw > 0))
            Refuse("the column web's crushing resistance PRw", Out.PRw);
        Out.ratPRw = std::abs(Out.Pf) / Out.PRw;
    }
}

void PlateEdgeDistances(double hp, double lp, const BoltsInput& Bolts, ResultsBoltsPN90& Out)
{
    Out.a11p = Bolts.a1;
    Out.a12p = hp - (Bolts.a1 + std::accumulate(Bolts.Spacings.begin(), Bolts.Spacings.end(), 0.0));
    Out.a21p = Out.a22p = OuterBoltToPlateEdge(lp, Bolts);
}

void ColumnEdgeDistance(double lp, const BoltsInput& Bolts, const ColumnInput& Column,
                        SERI_COLUMN_POSITION Position, ResultsBoltsPN90& Out)
{
    double E = 0;
    if (Position == COLUMN_FLANGE)
        E = Column.bfc;
    else if (Position == COLUMN_WEB)
        E = Column.hc;
    else
        return;
    Out.a21 = OuterBoltToPlateEdge(lp, Bolts) + (E - lp) / 2;
}

void RowLayout(double M, double ep1, double /*ep2*/, const RowContext& Joint, ResultsBoltsPN90& Out,
               std::vector<BoltRowPN90>& Rows)
{
    const BeamInput& Beam = Joint.Beam;
    const BoltsInput& Bolts = Joint.Bolts;
    RequireRows(Bolts);
    const size_t First = Rows.size();
    const int Count = Bolts.Rows;
    Rows.resize(First + static_cast<size_t>(Count));

    const double Cos = CosAngle(Beam);
    const double B = Beam.hb / Cos;
    const double h = Beam.tfb / (2 * Cos);
    double C = B, D = B, A = B;
    switch (Joint.ElementUpper) {
    case ELEMENT_NONE:
    case ELEMENT_STIFFENER:
        C = B - h;
        D = B;
        A = B - h;
        break;
    case ELEMENT_BRACKET:
        C = B + Joint.BracketUp.hb - 0.5 * Joint.BracketUp.tfb / CosBracketUp(Beam, Joint.BracketUp);
        D = B + Joint.BracketUp.hb;
        A = C;
        break;
    default:
        break;
    }
    switch (Joint.ElementLower) {
    case ELEMENT_NONE:
    case ELEMENT_STIFFENER:
        C -= h;
        D -= h;
        break;
    case ELEMENT_BRACKET: {
        const double V = Joint.BracketLow.hb - 0.5 * Joint.BracketLow.tfb / CosBracketLow(Beam, Joint.BracketLow);
        C += V;
        D += V;
        A += Joint.BracketLow.hb;
        break;
    }
    default:
        break;
    }
    Out.h0 = C;

    // The sweep from the tension edge: downwards for M ≥ 0, upwards for M < 0. Step k
    // (k = 1 … Count − 1) subtracts the spacing Gap(k).
    const bool Positive = M >= 0;
    auto Gap = [&](int K) { return Bolts.Spacings[static_cast<size_t>(Positive ? K - 1 : Count - 1 - K)]; };
    const double H = Positive ? D : A;
    double Z = 0;
    if (Positive) {
        Z = D + ep1 - Bolts.a1;
    } else {
        Z = A - B - ep1 + Bolts.a1;
        for (int I = 0; I + 1 < Count; ++I)
            Z += Bolts.Spacings[static_cast<size_t>(I)];
    }
    bool InnerMet = false;
    for (int K = 0; K < Count; ++K) {
        if (K > 0)
            Z -= Gap(K);
        BoltRowPN90& Row = Rows[First + static_cast<size_t>(K)];
        Row.z = Z;
        Row.zred = Z - Beam.hb / 6;
        if (K == 0) {
            Row.Position = Z > H ? ROW_EXTERNAL : ROW_INTERNAL;
            InnerMet = Row.Position == ROW_INTERNAL;
        } else if (Z > H || Z < 0) {
            Row.Position = ROW_EXTERNAL;
        } else if (Z > 0 && Z < H) {
            if (!InnerMet) {
                Row.Position = ROW_INTERNAL;
                InnerMet = true;
            } else {
                const bool Last = K == Count - 1;
                Row.Position = Last || Z - Gap(K + 1) < 0 ? ROW_INTERNAL : ROW_CENTRAL;
            }
        }
        // A row exactly at H or at the compression centre keeps ROW_NONE.
    }
}

namespace {

struct MomentFactors
{
    double Row[3][2]; // ωt, ωr of row results 0, 1, 2
};

// The factor table of end-plate joints by whether the tension-edge row lies outside the
// beam, the bolts in that row and the bolt diameter.
MomentFactors MomentTable(bool E0, int N1, double d, bool Stiffened, int Rows, double Beta)
{
    if (E0 && N1 == 2) {
        const double First = Stiffened ? 0.9 : (Rows == 1 ? 1 / Beta : 0.8);
        return {{{First, 0.7}, {1.0, 1.0}, {0.8, 0.8}}};
    }
    if (E0 && N1 == 4) {
        // The stiffened value is a sum, as the reports have always printed it.
        const double First = Stiffened ? 0.7 + 0.1 : 0.7;
        if (d <= 20)
            return {{{First, 0.6}, {0.9, 0.8}, {0.8, 0.8}}};
        return {{{First, 0.6}, {0.8, 0.7}, {0.8, 0.7}}};
    }
    if (N1 == 2)
        return {{{1.0, 0.9}, {0.8, 0.6}, {0.6, 0.6}}};
    if (N1 == 4) {
        if (d <= 20)
            return {{{0.9, 0.8}, {0.8, 0.6}, {0.6, 0.5}}};
        return {{{0.8, 0.7}, {0.8, 0.6}, {0.6, 0.5}}};
    }
    return {};
}

} // namespace

void DistributionFactors(bool Stiffened, double M, double Beta, const BoltsInput& Bolts,
                         const FactorsInput& Factors, std::vector<BoltRowPN90>& Rows)
{
    RequireRows(Bolts);
    const int Count = Bolts.Rows;
    if (Rows.size() < static_cast<size_t>(Count))
        throw std::invalid_argument("Rows = " + std::to_string(Count) + " but " + std::to_string(Rows.size()) +
                                    " rows are laid out");
    if (Count == 0)
        return;
    const bool Positive = M >= 0;
    for (int I = 0; I < Count; ++I)
        Rows[static_cast<size_t>(I)].m =
            static_cast<int16_t>(Bolts.BoltsInRow[static_cast<size_t>(Positive ? I : Count - 1 - I)]);

    // The table is chosen by the row nearest the tension edge, whichever side that is.
    const int N1 = Rows[0].m;
    const bool E0 = Rows[0].Position == ROW_EXTERNAL;

    if (Factors.CalcAutomatic) {
        double ExternalT = 0.7, ExternalR = 0.6;
        if (Stiffened) {
            ExternalT = ExternalR = 1;
        } else if (E0) {
            if (!(Beta > 0))
                Refuse("Beta", Beta);
            ExternalT = std::min(0.7, 1 / Beta);
            ExternalR = std::min(0.6, 1 / Beta);
        }
        const MomentFactors Table = MomentTable(E0, N1, Bolts.d, Stiffened, Count, Beta);
        for (int I = 0; I < Count; ++I) {
            BoltRowPN90& Row = Rows[static_cast<size_t>(I)];
            switch (Row.Position) {
            case ROW_EXTERNAL:
                Row.omegatN = ExternalT;
                Row.omegarN = ExternalR;
                break;
            case ROW_INTERNAL:
                Row.omegatN = Row.omegarN = 1;
                break;
            case ROW_CENTRAL:
                Row.omegatN = Row.omegarN = 0.8;
                break;
            default:
                break;
            }
            Row.omegatM = I < 3 ? Table.Row[I][0] : 0;
            Row.omegarM = I < 3 ? Table.Row[I][1] : 0;
        }
        return;
    }
    for (int I = 0; I < Count; ++I) {
        BoltRowPN90& Row = Rows[static_cast<size_t>(I)];
        switch (Row.Position) {
        case ROW_EXTERNAL:
            Row.omegatM = Factors.omegat1M;
            Row.omegarM = Factors.omegar1M;
            Row.omegatN = Factors.omegatN_External;
            Row.omegarN = Factors.omegarN_External;
            break;
        case ROW_INTERNAL:
            Row.omegatM = Factors.omegat2M;
            Row.omegarM = Factors.omegar2M;
            Row.omegatN = Factors.omegatN_Internal;
            Row.omegarN = Factors.omegarN_Internal;
            break;
        case ROW_CENTRAL:
            Row.omegatM = E0 ? Factors.omegat3M : Factors.omegat4M;
            Row.omegarM = E0 ? Factors.omegar3M : Factors.omegar4M;
            Row.omegatN = Factors.omegatN_Central;
            Row.omegarN = Factors.omegarN_Central;
            break;
        default:
            break;
        }
    }
}

} // namespace usterna::calc

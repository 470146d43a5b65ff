#include <cmath>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <stdexcept>

#include "Catalogue.h"
#include "TypConnGen.h"
#include "Unit.h"

namespace typconn
{

namespace
{

struct TListFile
{
    uint8_t Series;
    const char* File;
    bool Header;
};

// The dialog's reading rule: a header line in every list but IPEo and IPEv.
constexpr TListFile ListFiles[] = {{2, "IPE.txt", true},   {5, "IPEo.txt", false}, {6, "IPEv.txt", false},
                                   {8, "HEB.txt", true},   {10, "HEA.txt", true},  {13, "HEM.txt", true}};

std::string Column(sqlite3_stmt* S, int I)
{
    const unsigned char* Text = sqlite3_column_text(S, I);
    return Text ? reinterpret_cast<const char*>(Text) : "";
}

} // namespace

void PrepareGlobals()
{
    if (!Units)
        Units = std::make_unique<TUnit>();
}

std::vector<TBeamList> WriteBeamLists(const std::filesystem::path& Folder)
{
    std::filesystem::create_directories(Folder);
    std::vector<TBeamList> Lists;
    for (const auto& L : ListFiles)
    {
        if (!CatalogueExists(L.Series))
            continue;
        const TCatalogue Catalogue = TCatalogue::LoadSeries(L.Series);
        TBeamList List{L.Series, L.File, {}};
        std::ofstream Out(Folder / L.File, std::ios::binary | std::ios::trunc);
        if (L.Header)
            Out << "name,h,b,tw,tf\n";
        for (const auto& Row : Catalogue.Rows())
        {
            const std::string& Name = Row.Fields.at(0);
            Out << Name << ',' << Catalogue.Number(Row, 1) << ',' << Catalogue.Number(Row, 2) << ','
                << Catalogue.Number(Row, 3) << ',' << Catalogue.Number(Row, 4) << '\n';
            List.Names.push_back(Name);
        }
        if (!Out)
            throw std::runtime_error("cannot write " + (Folder / L.File).string());
        Lists.push_back(std::move(List));
    }
    return Lists;
}

std::vector<TAngleCode> ReadAngles(sqlite3* Db)
{
    sqlite3_stmt* S = nullptr;
    if (sqlite3_prepare_v2(Db,
                           "SELECT Code, hwi, Rows, BeamColumns, Diameter, BoltClass, ax0, ax1, az0, az1, eu, "
                           "AngleName, AngleArm FROM Angles ORDER BY ID",
                           -1, &S, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("Angles: ") + sqlite3_errmsg(Db));
    std::vector<TAngleCode> Codes;
    while (sqlite3_step(S) == SQLITE_ROW)
    {
        TAngleCode C;
        C.Code = Column(S, 0);
        C.hwi = sqlite3_column_double(S, 1);
        C.Rows = sqlite3_column_int(S, 2);
        C.BeamColumns = sqlite3_column_int(S, 3);
        C.Diameter = sqlite3_column_int(S, 4);
        C.BoltClass = Column(S, 5);
        C.ax0 = sqlite3_column_double(S, 6);
        C.ax1 = sqlite3_column_double(S, 7);
        C.az0 = sqlite3_column_double(S, 8);
        C.az1 = sqlite3_column_double(S, 9);
        C.eu = sqlite3_column_double(S, 10);
        C.AngleName = Column(S, 11);
        C.AngleArm = sqlite3_column_int(S, 12);
        Codes.push_back(std::move(C));
    }
    sqlite3_finalize(S);
    return Codes;
}

std::unique_ptr<TBeamToGirderColumnPN90> MakeConnection(const TAngleCode& Code, uint8_t Series,
                                                        const std::string& Beam, const std::string& Grade,
                                                        double VkN)
{
    auto C = std::make_unique<TBeamToGirderColumnPN90>();
    C->ConnectionType = 1;
    C->SingleAngle = false;
    C->Category = 0;
    C->SupportPosition = spColumnFlange;
    C->Notch->TopDepth = C->Notch->BottomDepth = C->Notch->CutLength = 0;

    C->Support->SetSeries(8);
    if (!C->Support->SetByCatalogueName("HEB300"))
        throw std::runtime_error("the reference column HEB300 is not in the catalogue");
    C->Beam->SetSeries(Series);
    if (!C->Beam->SetByCatalogueName(Beam))
        throw std::runtime_error("the beam " + Beam + " is not in the catalogue");
    // Equal angles first, then unequal ones.
    C->Angle->SetSeries(27);
    bool Found = C->Angle->SetByCatalogueName(Code.AngleName);
    if (!Found)
    {
        C->Angle->SetSeries(28);
        Found = C->Angle->SetByCatalogueName(Code.AngleName);
    }
    C->AngleArm = uint8_t(Code.AngleArm);
    if (!Found)
        throw std::runtime_error("the angle " + Code.AngleName + " of " + Code.Code + " is not in the catalogue");
    const std::string PnGrade = Grade == "S355" ? "S 355" : "S 235";
    for (TSteelMaterial* M : C->Materials())
        M->SetGradeName(PnGrade);

    const uint8_t ClassIndex = Code.BoltClass == "10.9" ? 8 : 1; // PN-90 classes 4.6 and 10.9
    C->AngleLength = Code.hwi;
    C->AngleOffset = (C->Beam->Height - Code.hwi) / 2; // centred on the beam web
    for (TBoltsGroup* G : {C->AngleSupportBolts.get(), C->AngleBeamBolts.get()})
    {
        G->Bolt->SetBoltClass(ClassIndex);
        G->Bolt->SetDiameter(Code.Diameter);
        G->Bolt->StressArea();
        G->SetRows(uint16_t(Code.Rows));
        G->EndDistance = Code.az0;
        G->RowSpacing = Code.Rows > 1 ? Code.az1 : G->RowSpacing;
    }
    C->AngleBeamBolts->SetCols(uint16_t(Code.BeamColumns));
    C->AngleBeamBolts->EdgeDistance = Code.ax0;
    if (Code.BeamColumns > 1)
        C->AngleBeamBolts->ColumnSpacing = Code.ax1;
    C->AngleSupportBolts->SetCols(1);
    C->AngleSupportBolts->EdgeDistance = Code.eu;

    auto& L = static_cast<TBeamLoads&>(*C->Loads);
    L.Nd = L.Nk = 0;
    L.Md = L.Mk = 0;
    L.Vd = L.Vk = VkN * 1e3;
    C->UpdateGeometry();
    return C;
}

double RatioAt(const TAngleCode& Code, uint8_t Series, const std::string& Beam, const std::string& Grade, double VkN)
{
    auto C = MakeConnection(Code, Series, Beam, Grade, VkN);
    C->Calculate();
    const double R = C->Results->MaxRatio();
    if (!std::isfinite(R))
        throw std::runtime_error("the ratio of " + Code.Code + " on " + Beam + " is not finite");
    return R;
}

std::optional<double> Resistance(const TAngleCode& Code, uint8_t Series, const std::string& Beam,
                                 const std::string& Grade)
{
    {
        auto C = MakeConnection(Code, Series, Beam, Grade, 1);
        C->CheckGeometry();
        if (!C->Messages->List.empty())
        {
            // TYPCONN_DEBUG=1 names the rules a code breaks, for tuning the geometry.
            if (std::getenv("TYPCONN_DEBUG"))
                for (const auto& E : C->Messages->List)
                    std::cerr << Code.Code << " " << Beam << ": group " << int(E->Category) << " text "
                              << E->TextId << " " << E->Name1 << "=" << E->Value1 << " " << E->Name2 << "="
                              << E->Value2 << "\n";
            return std::nullopt;
        }
    }
    auto Passes = [&](double V) { return RatioAt(Code, Series, Beam, Grade, V) <= 1; };
    double Lo = 0, Hi = 100;
    while (Passes(Hi))
    {
        Lo = Hi;
        Hi *= 2;
        if (Hi > 1e6)
            throw std::runtime_error("no limit of the shear found for " + Code.Code + " on " + Beam);
    }
    while (Hi - Lo > 0.01)
    {
        const double Mid = (Lo + Hi) / 2;
        (Passes(Mid) ? Lo : Hi) = Mid;
    }
    double F = std::floor(Lo * 10 + 1e-9) / 10;
    while (Passes(F + 0.1))
        F += 0.1;
    while (F > 0 && !Passes(F))
        F -= 0.1;
    if (!(F > 0))
        return std::nullopt;
    return std::round(F * 10) / 10;
}

} // namespace typconn

// The connection object of the two shear-connection programs: a simply supported beam joined
// to a support, which is a column (flange or web) in Quorlin and a girder in Strevan, by a fin
// plate, web angles, a girder stiffener or cover plates. It owns every member, connecting
// element, bolt group and weld of the joint, keeps the user's choices, derives the dependent
// geometry, runs the detailing rules that do not depend on the design code and is stored in
// the project file. Lengths in mm, forces in N, moments in N*mm, stresses in MPa.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BeamCalcEC3.h"
#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "CheckInput.h"
#include "Connection.h"
#include "HalvunoBolts.h"
#include "Plate.h"
#include "Profile.h"
#include "Results.h"
#include "ResultsBeamToGirderEC3.h"
#include "Weld.h"

class TVanstEC3;

// What connects the beam web to the support. Every operation dispatches on these groups.
enum class TConnectionGroup : uint8_t
{
    Plate,     // codes 0, 4, 5, 10: a fin plate welded to the support
    Angle,     // codes 1, 8, 9, 11: web angles
    Stiffener, // codes 2, 3: a girder stiffener
    None,      // codes 6, 7 and 12 on
};

// The group of a connection-type code; the one place that knows the table.
TConnectionGroup ConnectionGroup(uint8_t Code);

// Support positions of this model (TConnection::SupportPosition).
constexpr uint8_t spGirderWeb = 1;   // Strevan; the constructor's default
constexpr uint8_t spColumnFlange = 3; // Quorlin
constexpr uint8_t spColumnWeb = 4;   // Quorlin

// Message groups of the detailing rules (TMessageArgs::Category).
constexpr uint8_t mgGirderBase = 6;      // girder web, code-independent rules
constexpr uint8_t mgGirderPN90 = 7;      // girder web, PN-90 rules
constexpr uint8_t mgColumnFlangeBase = 9; // column flange, code-independent rules
constexpr uint8_t mgColumnFlangePN90 = 10;
constexpr uint8_t mgColumnWebPN90 = 13;

class TBeamToGirderColumn : public TConnection
{
public:
    // --- the user's choices and the derived values, in declaration order ---------------------
    bool SingleAngle = false;     // one angle instead of a pair
    uint8_t ConnectionType = 1;   // see ConnectionGroup
    uint8_t AngleArm = 0;         // 0: the angle's h on the support, b on the beam web; 1: reversed
    bool SinglePlate = false;     // one fin plate instead of a pair
    double AngleLength = 130;     // l_a, along the beam web
    double FirstRowLevel = 70;    // derived: beam top to the first bolt row on the beam web
    double Gap = 20;              // s, clear gap between the beam end and the support face
    double BeamLevel = 0;         // Strevan: beam top below the girder top
    double AngleOffset = 70;      // d_a, beam top to the top of the angles (signed)
    double PlateOffset = 70;      // d_p, beam top to the top of the fin plate
    std::unique_ptr<TCutBeam> Notch; // c1 20, c2 0, l 70
    uint8_t ChannelPosition = 0;  // Strevan: channel web inside (0) or outside (1); NOT stored
    double SupportBoltsEccentricity = 0; // derived: beam web axis to the support bolt line
    double SupportWeldsEccentricity = 0; // derived: beam web axis to the support weld centroid
    bool UpperWebStiffener = false;
    bool LowerWebStiffener = false;
    uint8_t WebReinforcement = 0; // 0 none, 1 stiffeners
    bool OnlyExternalWelds = false; // the fin plate's support weld on its outer faces only
    double Eccentricity = 0;      // derived: support reference plane to the beam-side fastener centre

    // --- the parts, created in the classes of the design code ---------------------------------
    std::unique_ptr<TProfile> Support;
    std::unique_ptr<TProfile> Beam;
    std::unique_ptr<TProfile> Angle;
    std::unique_ptr<TProfile> ExtraSection1; // stored; nothing reads them
    std::unique_ptr<TProfile> ExtraSection2;
    std::unique_ptr<TProfile> ExtraSection3;
    std::unique_ptr<TProfile> ExtraSection4;
    bool StiffenerWelded = false;    // the stiffener is welded (true) or bolted to the beam web
    bool PlateWelded = false;        // the fin plate is welded (true) or bolted to the beam web
    bool AngleSupportWelded = false; // the angle legs on the support are welded
    bool AngleBeamWelded = false;    // the angle legs on the beam web are welded
    bool ExtraWelded1 = false;       // switches of the codes 4, 5, 8, 9; not stored
    bool ExtraWelded2 = false;
    bool ExtraWelded3 = false;
    bool ExtraWelded4 = false;
    bool UpperCoverWelded = false;   // the cover plate is welded (true) or bolted to the beam flange
    bool LowerCoverWelded = false;
    bool ExtraFlag = false;          // stored; nothing reads it
    std::unique_ptr<TStiff> Stiffener;  // the girder stiffener of codes 2 and 3
    std::unique_ptr<TPlate> Plate;      // fin plate: Length across, Height along the beam depth
    std::unique_ptr<TPlate> ExtraPlate; // stored; nothing reads it
    std::unique_ptr<TPlate> UpperCoverPlate; // Length along the beam, Height across the flange
    std::unique_ptr<TPlate> LowerCoverPlate;
    std::unique_ptr<TPlate> UpperWebStiffenerPlate; // column-web stiffeners
    std::unique_ptr<TPlate> LowerWebStiffenerPlate;
    std::unique_ptr<THalvunoBolts> RowBolts; // stored; nothing reads it
    std::unique_ptr<TBoltsGroup> AngleSupportBolts;
    std::unique_ptr<TBoltsGroup> AngleBeamBolts;
    std::unique_ptr<TBoltsGroup> PlateBolts;
    std::unique_ptr<TBoltsGroup> StiffenerBolts;
    std::array<std::unique_ptr<TBoltsGroup>, 8> ExtraBolts; // ExtraBolts1..8; stored, not read
    std::unique_ptr<TBoltsGroup> UpperCoverBolts;
    std::unique_ptr<TBoltsGroup> LowerCoverBolts;
    std::unique_ptr<TFilletWeld> AngleSupportWeld;
    std::unique_ptr<TFilletWeld> AngleBeamWeld;
    std::unique_ptr<TFilletWeld> StiffenerWeld;
    std::unique_ptr<TFilletWeld> PlateSupportWeld; // Kind 0 fillet welds, 1 butt weld
    std::unique_ptr<TFilletWeld> PlateBeamWeld;
    std::array<std::unique_ptr<TFilletWeld>, 8> ExtraWelds; // ExtraWelds1..8; stored, not read
    std::unique_ptr<TFilletWeld> UpperCoverSupportWeld; // Kind 0 fillet welds, 1 butt weld
    std::unique_ptr<TFilletWeld> LowerCoverSupportWeld;
    std::unique_ptr<TFilletWeld> UpperCoverBeamWeld;
    std::unique_ptr<TFilletWeld> LowerCoverBeamWeld;

    ~TBeamToGirderColumn() override;

    TConnectionGroup Group() const { return ConnectionGroup(ConnectionType); }

    // Project stream: the TConnection part, the nine choice bytes, the nine lengths, the six
    // switches of files after version 7, then the parts (the four cover and web-stiffener
    // plates also only after version 7). Reading is strict: a Boolean other than 0/1, an
    // AngleArm or WebReinforcement outside {0, 1}, a SupportPosition outside {1, 3, 4} and a
    // non-finite Double raise StreamReadError naming the field. Any other Mode than 0 and 1
    // touches no own field but is passed to the parts.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The transfer layout of a design-code change: the same fields without gates, AngleArm
    // after SinglePlate, ChannelPosition after the switches, each part by its own transfer
    // layout.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // Clears the messages, then the code-independent rules of the girder web (position 1) and
    // of the column flange (position 3).
    void CheckGeometry() override;
    void Calculate() override = 0;
    // The derived geometry: eccentricities, first bolt row, derived weld lengths.
    void UpdateGeometry() override;
    virtual void ExtraStep1() {}
    virtual void ExtraStep2() {}
    virtual void ExtraStep3() {}

    std::vector<TSteelMaterial*> Materials() override;

    // The result record of the code class, in its base class (filled by Calculate).
    virtual TResultsBeamToGirderColumn& BaseResults() const = 0;

    // True when any part of the chosen type is bolted / welded.
    bool HasBoltedParts() const;
    bool HasWeldedParts() const;
    // 0 for the codes 4, 6, 8; 1 for 5, 7, 9; otherwise Default.
    int SideIndex(int Default) const;
    // a2 of the beam-side bolt group less the gap (the stiffener's a2 without it); 0 for none.
    double BeamSideEdgeOffset() const;
    // The smaller horizontal edge distance of the beam-side bolt group inside its element.
    double ElementEdgeDistance() const;

    // Geometry no calculation can work with, in the fields of the chosen element: a bolt hole
    // closer than d0/2 to an edge of its part or overlapping its neighbour, and a fillet throat
    // above the thickness of the thinner part it joins. Under EN 1993-1-8 (EN) also every distance that
    // would make k1 or alpha_b negative (e < 1.7/2.8*d0, p < 1.7/1.4*d0). Empty when none.
    std::vector<TCalculationInputProblem> GeometryInputProblems(bool EN) const;
    // The same problems as geometry messages that block the calculation (CheckGeometry).
    void AddBlockingGeometryMessages(bool EN);

    // The angle leg on the support (h for AngleArm 0, b for 1) and on the beam web.
    double SupportLeg() const { return AngleArm == 1 ? Angle->FlangeWidth : Angle->Height; }
    double BeamLeg() const { return AngleArm == 1 ? Angle->Height : Angle->FlangeWidth; }

    // The names of the messages carry values in the chosen units (empty without Units).
    static std::string ScreenValue(uint8_t Quantity, double Value);
    static std::string ReportValue(uint8_t Quantity, double Value);

protected:
    // Creates the notch and the beam loads; the code class creates the parts and then calls
    // InitParts.
    TBeamToGirderColumn();
    // The defaults of the parts, once all of them exist; also the stiffener height, the
    // stiffener weld and the web-stiffener plates from the support.
    void InitParts();

private:
    void CheckGirderWebRules();
    void CheckColumnFlangeRules();
    void CheckNotchRules();
};

// The PN-90/B-03200 class: sections IPE270, parts in the PN-90 classes.
class TBeamToGirderColumnPN90 : public TBeamToGirderColumn
{
public:
    std::unique_ptr<TResultsBeamToGirderColumnPN90> Results;
    std::unique_ptr<TBeamCalcPN90> BeamCalc; // the element checks of the calculation

    TBeamToGirderColumnPN90();
    ~TBeamToGirderColumnPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsBeamToGirderColumn& BaseResults() const override { return *Results; }

    // The base rules, then the PN-90 detailing rules (CheckGeometryPN90Rules).
    void CheckGeometry() override;
    // Validates the input (CalculationInputProblems), then checks the web connection, the
    // cover plates, the beam web at its bolts, the notched end and the column web, filling
    // Results and its ratio list. Refused input clears the results and throws
    // TCalculationInputError; the connection itself is never changed.
    void Calculate() override;
    // Every field of the elements the chosen code uses that makes a check meaningless; empty
    // when the connection can be calculated.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

    // Area and elastic modulus (extreme fibre) of the beam end cut by TopCut and BottomCut.
    void NotchedSectionProperties(const TProfile& ABeam, double& A, double TopCut, double BottomCut,
                                  double& W) const;
    // The notched end under N, V and M; true when |N| is above 1e-14.
    bool CheckNotchedEnd(const TProfile& ABeam, TResultsProfileWithCutsPN90& R, double N, double V, double M,
                         double TopCut, double BottomCut) const;
    // Plastic modulus of three stacked rectangles (top plate, web, bottom plate).
    double PlasticModulus(double TopWidth, double TopThickness, double BottomWidth, double BottomThickness,
                          double WebHeight, double WebThickness) const;
    // The column web (the support section) under a flange force P.
    void CheckColumnWeb(TResultsProfileWebPN90& R, double P, double PlateThickness, double WeldThroat) const;
    void ExtraStep1() override { TBeamToGirderColumn::ExtraStep1(); }
    void ExtraStep2() override { TBeamToGirderColumn::ExtraStep2(); }
    void ExtraStep3() override { TBeamToGirderColumn::ExtraStep3(); }

private:
    // The two stages of Calculate, run one after the other with nothing between them: the
    // preparation and the web connection (CalculatePN90.cpp), then the cover plates, the beam
    // web, the notched end and the column web (CalculatePN90Covers.cpp).
    void CalculateWebConnection();
    void CalculateCoversAndEnd();
};

// HOOK: the PN-90 detailing rules of the girder (group 7), the column flange (group 10) and
// the column web (group 13), defined in CheckGeometryPN90.cpp. Called by
// TBeamToGirderColumnPN90::CheckGeometry after the base rules, on messages already holding
// them; it only adds.
void CheckGeometryPN90Rules(TBeamToGirderColumnPN90& Connection);

// The EN 1993-1-8 class: support IPE360, angle L80x80x10, parts in the EC3 classes, the five
// partial factors and the Wendoral section object it owns.
class TBeamToGirderColumnEC3 : public TBeamToGirderColumn
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    // Owned; never null (the constructor refuses a null one). Declared before the record that
    // holds its results, so it is freed after it.
    std::unique_ptr<TVanstEC3> Wendoral;
    std::unique_ptr<TResultsBeamToGirderEC3> Results;
    std::unique_ptr<TBeamCalcEC3> BeamCalc; // the element checks of the calculation

    // Takes the section object of InitWendoralObj. Throws std::runtime_error when the library
    // hands out none (SectionObject null).
    TBeamToGirderColumnEC3();
    explicit TBeamToGirderColumnEC3(TVanstEC3* SectionObject);
    ~TBeamToGirderColumnEC3() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsBeamToGirderColumn& BaseResults() const override { return *Results; }

    // The base layout, then the five factors. Reading refuses a factor that is cut short,
    // not finite or not positive.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The base rules, then the EN 1993-1-8 bolt spacings (CheckGeometryEC3Rules).
    void CheckGeometry() override;
    // The base geometry, then the factors and the beam's h, b, tf, tw, R to Wendoral (whose
    // Calculate is never called).
    void UpdateGeometry() override;
    // Checks the connection by EN 1993-1-8 (CalculateEC3.cpp); input that cannot be calculated is refused first.
    void Calculate() override;
    void ExtraStep1() override { TBeamToGirderColumn::ExtraStep1(); }
    void ExtraStep2() override { TBeamToGirderColumn::ExtraStep2(); }
    void ExtraStep3() override { TBeamToGirderColumn::ExtraStep3(); }
};

// HOOK: the EN 1993-1-8 bolt spacings of the girder (group 8), the column flange (group 11)
// and the column web (group 14), defined in CheckGeometryEC3.cpp. Called by
// TBeamToGirderColumnEC3::CheckGeometry after the base rules; it only adds.
void CheckGeometryEC3Rules(TBeamToGirderColumnEC3& Connection);

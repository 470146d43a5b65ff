// The report sections that the rigid end-plate joints print alike, whatever the design code:
// the bolt data of the end plate, the table of a haunch bracket and the picture of a weld
// check point. The code classes add their checks. It writes into a report it does not own.
#pragma once

#include <cstdint>
#include <string>

class TBracket;
class THTMLNote;
class THalvunoBolts;

class TSemiRigidNote
{
public:
    explicit TSemiRigidNote(THTMLNote& AHtml) : Html(AHtml) {}
    virtual ~TSemiRigidNote() = default;
    TSemiRigidNote(const TSemiRigidNote&) = delete;
    TSemiRigidNote& operator=(const TSemiRigidNote&) = delete;

    // The bolt's class (or a user bolt's name), its strengths unless Short, its diameter;
    // then, unless Short, the hole, the areas, the rows and their distances, the bolts of
    // each row and the row spacings.
    void WriteBoltsData(bool Short, THalvunoBolts& Bolts);
    // The bracket's dimensions and steel in a bordered table of seven columns under note
    // string TitleId, with picture PictureId; Suffix tells the brackets apart ("bu", "bl").
    void WriteBracketTable(uint16_t TitleId, uint16_t PictureId, const std::string& Suffix, const TBracket& Bracket);
    // The picture of a weld check point (the server's position 0-9) of a joint with these
    // flange elements (0 none, 1 stiffener, 2 bracket); 0 for a point the server never makes.
    static uint16_t WeldPointPicture(uint8_t UpperElement, uint8_t LowerElement, int Position);
    // The weld-interaction root of a point in the report's mark-up, of the stresses present
    // (above 1e-11 in magnitude): "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})]" with all three.
    static std::string InteractionExpression(double SigmaPerp, double TauPerp, double TauParallel);
    // The bending stress of a weld point at z from the centroid with the sign the server gives
    // it, M·z/I: "@s{M} = M{0}/W{w}" above the centroid, "@s{M} = -M{0}/W{w}" below it, and
    // the bare value on the centroid, which has no modulus.
    static std::string BendingStressLine(double z, double M0, double Ww, double SigmaM);

    THTMLNote& Html;
};

#include "RavimokNote.h"

TRavimokNotePN90::TRavimokNotePN90(TRavimokPN90& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TRavimokNote(AJoint, AShortData, AShortWarnings, AShortResults), Writer(Note), PN90(AJoint)
{
}

uint16_t TRavimokNotePN90::LoadsPictures() const
{
    return 1239;
}

void TRavimokNotePN90::WriteBoltChapter()
{
    const TResultsBoltsBendingPN90& R = PN90.Results->BoltsResults();
    const auto& Group = PlateJointPart<TBoltsGroupPN90>(PN90.Bolts);
    // What the calculation handed the check: the thicknesses, strengths and moments.
    const TMomentBoltsPN90Input In = PN90.MomentBoltsInput();
    const uint8_t Category = PN90.Category;
    Note.AddChapterRes(294);
    if (ShortResults)
    {
        Note.AddHeading(3, 254);
        Writer.WriteMomentBoltsCheckShort(Category, R);
        if (Category == 1)
        {
            Note.AddHeading(3, 255);
            Writer.WriteMomentBoltsServiceCheckShort(R);
        }
    }
    else
    {
        Writer.WriteBoltResistances(Category, Group, In.fd1, In.fd2, In.t1, In.t2, R, false);
        Note.AddBreak();
        Note.AddHeading(3, 254);
        Note.AddBreak();
        Note.AddBoldTextRes(58);
        WriteBoltForceLines(false, R.e_0, R.M_0);
        Note.AddBreak();
        Writer.WriteMomentBoltsCheck(Category, Group, In.N, In.V, In.M, R);
        if (Category == 1)
        {
            Note.AddHeading(3, 255);
            Note.AddBoldTextRes(58);
            WriteBoltForceLines(true, R.e_0, R.M_0_ser);
            Note.AddBreak();
            Writer.WriteMomentBoltsServiceCheck(Group, R, In.NSer, In.VSer, In.MSer);
        }
    }
    WriteNetSectionChapter();
}

void TRavimokNotePN90::WriteNetSectionChapter()
{
    const TResultsProfileWithHolesPN90& Net = PN90.Results->NetSectionResults();
    const TNetSectionPN90Input In = PN90.NetSectionInput();
    Note.AddBreak();
    Note.AddChapterRes(204);
    Note.AddBreak();
    Note.AddHeading(3, 17);
    if (ShortResults)
    {
        Writer.WriteNetSectionCheckShort(Net, In.fd);
        return;
    }
    const double k = PN90.OneSided ? 1 : 0.5;
    Note.AddBoldTextRes(57);
    WriteNetForceLines(k, PN90.Results->BoltsResults().e_0, PN90.Results->BoltsResults().M_0);
    Note.AddBreak();
    Writer.WriteNetSectionCheck(PN90.Bolts->Rows, PlateJointPart<TSteelMaterialPN90>(PN90.Plate->Material), In.N, In.V,
                                In.M, In.H, In.t, PN90.Bolts->Bolt->HoleDiameter(), Net);
}

void TRavimokNotePN90::WriteSpliceWeldCheck(const TWeldForces& F)
{
    const TResultsWeldsFilletPN90& R = PN90.Results->SpliceWeldResults();
    const double fd = PN90.WeldStrength();
    if (ShortResults)
        Writer.WriteWeldGroupStressCheckShort(R, fd);
    else
        Writer.WriteWeldGroupStressCheck(R, F.N, F.V, fd);
}

void TRavimokNotePN90::WriteFrontWeldCheck(const TWeldForces& F)
{
    const TResultsWeldsFilletPN90& R = PN90.Results->FrontWeldResults();
    const TFilletWeld& W = *PN90.FrontWeld;
    const double fd = PN90.WeldStrength();
    if (W.Kind == 0)
    {
        if (ShortResults)
            Writer.WriteFilletWeldsDirectionalCheckShort(R, F.N, F.V, F.M, fd);
        else
            Writer.WriteFilletWeldsDirectionalCheck(W, R, F.N, F.V, fd);
    }
    else if (ShortResults)
        Writer.WriteFilletWeldsCheckShort(R, F.N, F.V, F.M, fd);
    else
        Writer.WriteFilletWeldsCheck(W, R, F.N, F.V, F.M, fd);
}

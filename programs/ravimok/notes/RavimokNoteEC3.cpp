#include "RavimokNote.h"

TRavimokNoteEC3::TRavimokNoteEC3(TRavimokEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TRavimokNote(AJoint, AShortData, AShortWarnings, AShortResults), Writer(Note), EC3(AJoint)
{
}

uint16_t TRavimokNoteEC3::LoadsPictures() const
{
    return 1247;
}

void TRavimokNoteEC3::WriteBoltChapter()
{
    const TResultsBoltsBendingEC3& R = EC3.Results->BoltsResults();
    const auto& Group = PlateJointPart<TBoltsGroupEC3>(EC3.Bolts);
    // What the calculation handed the check, the plates' bearing thickness t_p included.
    const TMomentBoltsEC3Input In = EC3.MomentBoltsInput();
    const uint8_t Category = EC3.Category;
    Note.AddChapterRes(294);
    if (ShortResults)
    {
        Note.AddHeading(3, 254);
        Writer.WriteMomentBoltsCheckShort(R, Category);
        if (Category == 1)
        {
            Note.AddHeading(3, 255);
            Writer.WriteMomentBoltsServiceCheckShort(R);
        }
        return;
    }
    Writer.WriteBoltResistances(Group, R, In.fu1, In.fu2, In.t1, In.t2, In.GammaM2, false);
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();
    Note.AddBoldTextRes(58);
    WriteBoltForceLines(false, R.e_0, R.M_0);
    Note.AddBreak();
    Writer.WriteMomentBoltsCheck(Category, Group, In.N, In.V, In.M, In.GammaM3, R);
    if (Category == 1)
    {
        Note.AddHeading(3, 255);
        Note.AddBoldTextRes(58);
        WriteBoltForceLines(true, R.e_0, R.M_0_ser);
        Note.AddBreak();
        Writer.WriteMomentBoltsServiceCheck(Group, R, In.NSer, In.VSer, In.MSer, In.GammaM3ser);
    }
}

void TRavimokNoteEC3::WriteSpliceWeldCheck(const TWeldForces& F)
{
    const TResultsWeldsFilletEC3& R = EC3.Results->SpliceWeldResults();
    const TWeldStrengthEC3 S = EC3.WeldStrength();
    if (ShortResults)
        Writer.WriteWeldGroupStressCheckShort(R, S.fu, S.GammaM2);
    else
        Writer.WriteWeldGroupStressCheck(R, F.N, F.V, S.fu, S.GammaM2);
}

void TRavimokNoteEC3::WriteFrontWeldCheck(const TWeldForces& F)
{
    const TResultsWeldsFilletEC3& R = EC3.Results->FrontWeldResults();
    const TFilletWeld& W = *EC3.FrontWeld;
    const TWeldStrengthEC3 S = EC3.WeldStrength();
    if (W.Kind == 0)
    {
        if (ShortResults)
            Writer.WriteFilletWeldsDirectionalCheckShort(R, S.fu, S.GammaM2);
        else
            Writer.WriteFilletWeldsDirectionalCheck(W, R, F.N, F.V, S.fu, S.GammaM2);
    }
    else if (ShortResults)
        Writer.WriteFilletWeldsCheckShort(R, S.fu, S.GammaM2);
    else
        Writer.WriteFilletWeldsCheck(W, R, F.N, F.V, S.fu, S.GammaM2);
}

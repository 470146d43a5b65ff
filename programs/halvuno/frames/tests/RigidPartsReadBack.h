// The read-back rows of the frames both rigid-joint programs build their pages of: the bolt
// rows with their grids, a flange stiffener and a bracket, each against the model part it
// shows (the tables of the programs' main windows take them).
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <string>

#include "FlangeElementFrames.h"
#include "FormReadBack.h"
#include "HalvunoBolts.h"
#include "HalvunoBoltsFrame.h"
#include "JointParts.h"

namespace rigidtest {

// The bolt-rows page: rows, distances, the bolts-in-a-row list (four when any row has four)
// and the bolt.
inline void BoltRows(formtest::TReadBack& T, halvuno::THalvunoBoltsFrame& B, const THalvunoBolts& Bolts)
{
    T.Edit(B.RowsNumEdit, "rows", Bolts.Rows);
    T.Edit(B.a1NumEdit, "a1", Bolts.A1);
    T.Edit(B.w1NumEdit, "w1", Bolts.W1);
    T.Edit(B.w2NumEdit, "w2", Bolts.W2);
    bool Four = false;
    for (int R = 0; R < Bolts.BoltsInRow.Count(); ++R)
        Four = Four || Bolts.BoltsInRow.GetItem(R) == 4;
    T.ComboIndex(B.ColsComboBox, "bolts in a row", Four ? 1 : 0);
    T.Bolt(*B.DiameterClassBoltFrame, "bolt", *Bolts.Bolt);
}

// The grids of the bolt rows: the bolts in each row and the spacings below it.
inline void CheckBoltGrids(const halvuno::THalvunoBoltsFrame& B, const THalvunoBolts& Bolts)
{
    for (int R = 0; R < Bolts.BoltsInRow.Count(); ++R)
        EXPECT_EQ(B.NumberStringGrid->item(R, 1)->text().toInt(), Bolts.BoltsInRow.GetItem(R)) << "row " << R;
    for (int R = 0; R < Bolts.RowSpacings.Count(); ++R)
        EXPECT_DOUBLE_EQ(B.SpacingVStringGrid->item(R, 1)->text().toDouble(), Bolts.RowSpacings.GetItem(R))
            << "spacing " << R;
}

inline void Stiffener(formtest::TReadBack& T, halvuno::TStiffenerFrame& F, const std::string& Name,
                      const TStiffFlangeBeam& Model)
{
    T.Plate(F, Name, Model);
    T.Edit(F.CutNumEdit, Name + ".c", Model.c);
}

inline void Bracket(formtest::TReadBack& T, halvuno::TBracketFrame& F, const std::string& Name, const TBracket& Model)
{
    T.Plate(F, Name, Model);
    T.ComboIndex(F.TypeComboBox, Name + ".type", Model.BracketType == 1 ? 1 : 0);
    T.Edit(F.bfNumEdit, Name + ".bf", Model.bf);
    T.Edit(F.tfNumEdit, Name + ".tf", Model.tf);
    T.Edit(F.CutNumEdit, Name + ".c", Model.c);
}

} // namespace rigidtest

// Reading an input frame back against its model: a table pairs every numeric edit and list of
// the frame with the value of the model it shows. Check fails on a field that shows another
// value and on an edit or list of the frame that the table does not name, so a field added
// later without being shown is caught as well. LeaveEveryField enters and leaves every edit
// as a Tab does, typing nothing.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QComboBox>
#include <QFocusEvent>
#include <QSet>
#include <QString>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "DiameterClassBoltFrame.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Numbers.h"
#include "Plate.h"
#include "PlateFrame.h"
#include "SteelMaterial.h"
#include "Weld.h"

namespace formtest {

class TReadBack
{
public:
    void Edit(ui::TNumEdit* Field, const std::string& Name, double Model)
    {
        Edits.push_back({Field, Name, Model});
        Named.insert(Field);
    }
    void Combo(QComboBox* List, const std::string& Name, const QString& Model)
    {
        Combos.push_back({List, Name, Model, -1});
        Named.insert(List);
    }
    void ComboIndex(QComboBox* List, const std::string& Name, int Model)
    {
        Combos.push_back({List, Name, QString(), Model});
        Named.insert(List);
    }
    // A control the frame has that shows no value of the model (say so here, with why).
    void NotBound(QWidget* Control) { Named.insert(Control); }

    void Material(ui::TMaterialUserFrame& Frame, const std::string& Name, const TSteelMaterial& Model)
    {
        const QString Grade = QString::fromStdString(Model.GradeName);
        const int Standard = ui::GradeListPN90().contains(Grade) ? 0 : ui::GradeListEC3().contains(Grade) ? 1 : 2;
        ComboIndex(Frame.TypeMaterialComboBox, Name + ".standard", Standard);
        if (Standard < 2)
            Combo(Frame.MaterialComboBox, Name + ".grade", Grade);
        else
            NotBound(Frame.MaterialComboBox); // hidden; the button shows the user grade
    }

    void Plate(ui::TPlateFrame& Frame, const std::string& Name, const TPlate& Model)
    {
        Edit(Frame.LengthNumEdit, Name + ".l", Model.Length);
        Edit(Frame.HeightNumEdit, Name + ".h", Model.Height);
        Edit(Frame.ThickNumEdit, Name + ".t", Model.Thickness);
        Material(*Frame.MaterialUserFrame, Name, *Model.Material);
    }

    void Bolts(ui::TBoltsWeldsFrame& Frame, const std::string& Name, const TBoltsGroup& Group, const TFilletWeld& Weld)
    {
        Edit(Frame.RowsNumEdit, Name + ".rows", Group.Rows);
        Edit(Frame.ColsNumEdit, Name + ".columns", Group.Cols);
        Edit(Frame.aNumEdit, Name + ".p1", Group.RowSpacing);
        Edit(Frame.a1NumEdit, Name + ".e1", Group.EndDistance);
        Edit(Frame.a2NumEdit, Name + ".e2", Group.EdgeDistance);
        Edit(Frame.a3NumEdit, Name + ".p2", Group.ColumnSpacing);
        Edit(Frame.aWeldsNumEdit, Name + ".a", Weld.Throat);
        Bolt(*Frame.DiameterClassBoltFrame, Name, *Group.Bolt);
    }

    // The bolt's standard, class, diameter and shear plane.
    void Bolt(ui::TDiameterClassBoltFrame& B, const std::string& Name, const TBolt& Bolt)
    {
        const int Standard = ui::BoltStandardItem(Bolt.ClassIndex);
        ComboIndex(B.TypeBoltsComboBox, Name + ".standard", Standard);
        if (Standard < 2)
        {
            Combo(B.BoltsClassComboBox, Name + ".class", QString::fromStdString(Bolt.Name));
            Combo(B.DiameterComboBox, Name + ".d", QString::fromStdString(FloatToStr(Bolt.Diameter)));
        }
        else
        {
            NotBound(B.BoltsClassComboBox); // hidden for a user bolt
            NotBound(B.DiameterComboBox);
        }
        ComboIndex(B.ShearPartComboBox, Name + ".shear plane", Bolt.ShearPart);
    }

    // Every named field shows its model value, and every edit and list below Root is named.
    void Check(QWidget& Root, const std::string& Project) const
    {
        SCOPED_TRACE(Project);
        for (const TEditRow& Row : Edits)
        {
            const std::optional<double> Shown = ui::ReadNumText(Row.Field->NumType, Row.Field->text());
            const bool Same = Shown && std::fabs(*Shown - Row.Model) <= 1e-9 * std::max(1.0, std::fabs(Row.Model));
            EXPECT_TRUE(Same) << Row.Name << " shows \"" << Row.Field->text().toStdString() << "\", the model holds "
                              << FloatToStr(Row.Model);
        }
        for (const TComboRow& Row : Combos)
        {
            if (Row.Index >= 0)
            {
                EXPECT_EQ(Row.List->currentIndex(), Row.Index) << Row.Name;
            }
            else
            {
                EXPECT_EQ(Row.List->currentText().toStdString(), Row.Model.toStdString()) << Row.Name;
            }
        }
        for (QWidget* Control : Root.findChildren<QWidget*>())
        {
            if (!qobject_cast<ui::TNumEdit*>(Control) && !qobject_cast<QComboBox*>(Control))
                continue;
            EXPECT_TRUE(Named.contains(Control))
                    << "not in the table: " << Control->metaObject()->className() << " "
                    << Control->objectName().toStdString() << " under "
                    << (Control->parentWidget() ? Control->parentWidget()->metaObject()->className() : "");
        }
    }

    size_t EditCount() const { return Edits.size(); }

private:
    struct TEditRow
    {
        ui::TNumEdit* Field;
        std::string Name;
        double Model;
    };
    struct TComboRow
    {
        QComboBox* List;
        std::string Name;
        QString Model;
        int Index;
    };
    std::vector<TEditRow> Edits;
    std::vector<TComboRow> Combos;
    QSet<QWidget*> Named;
};

// Where two file images first differ ("same" when they do not), to say where a byte changed
// without printing the whole file.
inline std::string FirstDifference(const std::string& A, const std::string& B)
{
    const size_t Common = std::min(A.size(), B.size());
    for (size_t I = 0; I < Common; ++I)
        if (A[I] != B[I])
            return "offset " + std::to_string(I);
    return A.size() == B.size() ? "same" : "sizes " + std::to_string(A.size()) + " and " + std::to_string(B.size());
}

int LeaveEveryField(QWidget& Root);

// The drive of one opened project: Frame read back against Table, every field left without
// typing, the project saved again by Save; the file must keep the bytes it had (Before).
inline void ReadBackLeaveAndSave(QWidget& Frame, const TReadBack& Table, const std::string& Project,
                                 const std::string& Before, const std::function<std::string()>& Save)
{
    Table.Check(Frame, Project);
    EXPECT_GE(LeaveEveryField(Frame), int(Table.EditCount()));
    EXPECT_EQ(FirstDifference(Save(), Before), "same") << Project << ": leaving the fields wrote into the model";
}

// The projects a drive opens, each with the design code it was saved under.
using TSavedProjects = std::vector<std::pair<uint8_t, std::filesystem::path>>;

// What a main window offers the drive over its saved projects.
struct TProjectDrive
{
    // Opens File through the window's Open command; the file the window holds then, and the
    // window's messages for a failure.
    std::function<std::filesystem::path(const std::filesystem::path& File)> Open;
    std::function<std::string()> Messages;
    // The window's Save command.
    std::function<void()> Save;
    // The table of the frame for the connection now open.
    std::function<TReadBack()> Table;
    // A program's own checks after each project; may be empty.
    std::function<void()> After;
};

inline std::string FileBytes(const std::filesystem::path& File)
{
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Every project of Code: opened, read back, left field by field and saved with its bytes kept.
inline void DriveSavedProjects(QWidget& Frame, const TSavedProjects& Projects, uint8_t Code, const TProjectDrive& Drive)
{
    int Driven = 0;
    for (const auto& [ProjectCode, File] : Projects)
    {
        if (ProjectCode != Code)
            continue;
        ++Driven;
        const std::string Before = FileBytes(File);
        ASSERT_EQ(Drive.Open(File), File) << Drive.Messages();
        ReadBackLeaveAndSave(Frame, Drive.Table(), File.filename().string(), Before, [&Drive, Path = File] {
            Drive.Save();
            return FileBytes(Path);
        });
        if (Drive.After)
            Drive.After();
    }
    EXPECT_GT(Driven, 0) << "no saved project of design code " << int(Code);
}

// Enters and leaves every numeric edit below Root as the Tab key does, typing nothing: the
// focus events themselves, so that the fields of hidden pages are left as well.
inline int LeaveEveryField(QWidget& Root)
{
    int Left = 0;
    for (ui::TNumEdit* Edit : Root.findChildren<ui::TNumEdit*>())
    {
        QFocusEvent In(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Edit, &In);
        QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Edit, &Out);
        ++Left;
    }
    QApplication::processEvents(); // any posted message
    return Left;
}

// The texts that Root shows with a letter only Polish has: of its visible labels, index
// labels, buttons, group titles and tab captions, each as "kind: text". An English window
// has none.
inline std::vector<std::string> PolishTexts(QWidget& Root)
{
    const QString Polish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    std::vector<std::string> Found;
    auto Check = [&](QWidget* Control, const QString& Text, const char* Kind) {
        if (!Control->isVisibleTo(&Root))
            return;
        for (const QChar C : Text)
            if (Polish.contains(C))
            {
                Found.push_back(std::string(Kind) + ": " + Text.toStdString());
                return;
            }
    };
    for (QLabel* L : Root.findChildren<QLabel*>())
        Check(L, L->text(), "label");
    for (ui::TIndexLabel* L : Root.findChildren<ui::TIndexLabel*>())
        Check(L, L->Caption(), "index label");
    for (QAbstractButton* B : Root.findChildren<QAbstractButton*>())
        Check(B, B->text(), "button");
    for (QGroupBox* G : Root.findChildren<QGroupBox*>())
        Check(G, G->title(), "group");
    for (QTabBar* T : Root.findChildren<QTabBar*>())
        for (int I = 0; I < T->count(); ++I)
            Check(T, T->tabText(I), "tab");
    return Found;
}

} // namespace formtest

// The fixture of the joint's report tests: the shared report-test state ("[id]" strings, every
// picture, the writer's warnings collected) and the real calculation server registered into a
// registry of the test's own, so that the joints are calculated as the program calculates them;
// no server object may be left alive at the end.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HalvunoHandJoint.h"
#include "HalvunoNote.h"
#include "ReportFixture.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

// The joint's inputs and loads sent and the calculation of its code run, as the main window does.
template <class TJoint> void Calculated(TJoint& J)
{
    J.UpdateGeometry();
    J.SendLoads();
    J.Calculate();
}

// Every variant of the hand-worked joint in the code -- bolted and welded, at the column flange
// and at the column web, with every pair of flange elements -- made, changed further by
// Prepare(J, Type, Position, Upper, Lower) and calculated; Each(J) for every one whose input the
// calculation accepts (a refused input is left out). Returns how many were accepted.
template <class TJoint, class TPrepare, class TEach> int ForEveryHandJointVariant(TPrepare Prepare, TEach Each)
{
    int Accepted = 0;
    for (uint8_t Type : {0, 1})
        for (uint8_t Position : {0, 1})
            for (uint8_t Upper : {0, 1, 2})
                for (uint8_t Lower : {0, 1, 2}) {
                    TJoint J;
                    MakeHandJoint(J);
                    J.TypeConnection = Type;
                    J.ColumnPosition = Position;
                    J.ElementFlangeUpper = Upper;
                    J.ElementFlangeLower = Lower;
                    Prepare(J, Type, Position, Upper, Lower);
                    try {
                        J.CheckGeometry();
                        Calculated(J);
                    } catch (const TCalculationInputError&) {
                        continue;
                    }
                    ++Accepted;
                    Each(J);
                }
    return Accepted;
}

// "[id]" for every id but those given a text of their own.
class TIdStringsWith : public TIdStrings
{
public:
    explicit TIdStringsWith(std::map<uint32_t, std::string> AOwn) : Own(std::move(AOwn)) {}
    std::optional<std::string> String(uint32_t Id) const override
    {
        const auto It = Own.find(Id);
        return It != Own.end() ? It->second : TIdStrings::String(Id);
    }

private:
    std::map<uint32_t, std::string> Own;
};

// Every picture but the ones left out.
class TAllPicturesBut : public TAllPictures
{
public:
    TAllPicturesBut(std::string AName, std::set<uint32_t> AMissing)
        : TAllPictures(std::move(AName)), Missing(std::move(AMissing))
    {
    }
    std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const override
    {
        return Missing.count(Id) ? std::nullopt : TAllPictures::Picture(Id);
    }

private:
    std::set<uint32_t> Missing;
};

// The base sections over the section writer both codes share.
class TBaseNote : public THalvunoNote
{
public:
    TBaseNote(THalvuno& J, bool Short = false, bool ShortWarnings = false)
        : TBaseNote(J, Short, ShortWarnings, Short)
    {
    }
    TBaseNote(THalvuno& J, bool Short, bool ShortWarnings, bool ShortResults)
        : THalvunoNote(J, Short, ShortWarnings, ShortResults)
    {
        SectionWriter = std::make_unique<TSemiRigidNote>(Note);
    }
};

class THalvunoNoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        Baseline = vcom::LiveObjects();
    }
    void TearDown() override
    {
        EXPECT_EQ(vcom::LiveObjects(), Baseline) << "server objects left alive";
        TReportFixture::TearDown();
    }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    long Baseline = 0;
};

// The lines a report appended while Action ran.
template <typename TAction> std::vector<std::string> AppendedLines(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    return std::vector<std::string>(Note.Lines.begin() + static_cast<std::ptrdiff_t>(Before),
                                    Note.Lines.end());
}

inline std::string JoinedLines(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

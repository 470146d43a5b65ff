// Helpers of the truss-bar report tests: the shared report-test state with the section
// catalogues of this program's folder, the report's sections as the main window writes them,
// and an observer that sees every check row with the chapter it stands in.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "GeometryMessages.h"
#include "ReportFixture.h"
#include "PekoralFixture.h"
#include "PekoralNote.h"

class TPekoralNoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        ExeDir = PEKORAL_BIN_DIR;
    }
};

// One geometry message, as a check of the joint would add it.
inline void AddWarning(TPekoral& J)
{
    auto E = std::make_unique<TError>();
    E->TextId = 40;
    E->PictureId = 700;
    E->Value1 = 30;
    E->Value2 = 40;
    E->Name1 = "e{1}";
    E->Name2 = "e{1min}";
    E->Quantity = qLength;
    E->Relation = 2;
    J.Messages->List.push_back(std::move(E));
}

// The common part alone: the code classes add the loads and the results.
class TCommonNote : public TPekoralNote
{
public:
    using TPekoralNote::TPekoralNote;
    std::string CodeName() const override { return "code"; }

protected:
    std::string Design() const override { return "d"; }
};

// The lines a section appends to the page.
template <class F> std::string Section(TPekoralNote& Note, F&& Write)
{
    const size_t From = Note.Note.Lines.size();
    Write();
    std::string Text;
    for (size_t i = From; i < Note.Note.Lines.size(); ++i)
        Text += Note.Note.Lines[i] + "\n";
    return Text;
}

// The joint calculated, as the main window calls it.
template <class TJoint> TJoint& Calculated(TJoint& J)
{
    J.UpdateGeometry();
    J.CheckGeometry();
    J.Calculate();
    return J;
}

// Each check row with the number of the chapter it was written in.
class TChapterChecks : public TCheckObserver
{
public:
    explicit TChapterChecks(THTMLNote& ANote) : Note(ANote) { Note.CheckObserver = this; }
    ~TChapterChecks() override { Note.CheckObserver = nullptr; }
    void OnCheck(const std::string& Text, uint8_t, double, double, double Ratio, bool, bool) override
    {
        Rows.push_back({Note.ChapterCount, Text, Ratio});
    }
    struct TRow
    {
        int Chapter;
        std::string Text;
        double Ratio;
    };
    std::vector<TRow> Rows;
    THTMLNote& Note;
};

// The markup of a formula line as the page holds it, and the value in its unit.
inline std::string Html(const std::string& Markup) { return MarkupToHtml(Markup); }
inline std::string U(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

// The chapter whose title is report string Title: up to the next chapter's title.
inline std::string Chapter(const std::string& Page, int Title)
{
    const size_t At = Page.find("<i>" + Id(Title) + "</i>");
    if (At == std::string::npos)
        return {};
    const size_t End = Page.find("page-break-after:avoid", At);
    return Page.substr(At, End == std::string::npos ? std::string::npos : End - At);
}

// The text of the formula line that starts with Symbols: from there to the end of its line.
inline std::string LineOf(const std::string& Page, const std::string& Symbols)
{
    const size_t At = Page.find(Html(Symbols));
    if (At == std::string::npos)
        return {};
    return Page.substr(At, Page.find('\n', At) - At);
}

// True when the line that starts with Symbols ends in " = " and Value: the value it states.
inline ::testing::AssertionResult States(const std::string& Page, const std::string& Symbols, uint8_t Quantity,
                                         double Value)
{
    const std::string Line = LineOf(Page, Symbols);
    if (Line.empty())
        return ::testing::AssertionFailure() << "no line " << Html(Symbols);
    const std::string Tail = Html(" = " + Units->FormatWithUnitHtml(Quantity, Value));
    const size_t At = Line.rfind(Html(" = "));
    if (At == std::string::npos || Line.compare(At, Tail.size(), Tail) != 0)
        return ::testing::AssertionFailure() << Line << " does not end in " << Tail;
    return ::testing::AssertionSuccess();
}

// Helpers of the beam-plate report tests, on the report fixture of every program (clean state,
// "[id]" strings, every picture, a report folder of its own): calculated connections of both
// codes, the page as text, and an observer that keeps every check row with its ratio.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LumavetColumnNoteEC3.h"
#include "LumavetColumnNotePN90.h"
#include "ReportFixture.h"
#include "Numbers.h"

// Every check row the report wrote, in page order.
class TCheckRows : public TCheckObserver
{
public:
    struct TRow
    {
        std::string Text;
        double Left, Right, Ratio;
        bool AbsLeft;
    };
    std::vector<TRow> Rows;
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double Ratio, bool AbsLeft,
                 bool) override
    {
        Rows.push_back({Text, Left, Right, Ratio, AbsLeft});
    }
    const TRow* Find(const std::string& Text) const
    {
        for (const TRow& R : Rows)
            if (R.Text == Text) return &R;
        return nullptr;
    }
    bool Has(const std::string& Text) const { return Find(Text) != nullptr; }
};

class TLumavetNoteFixture : public TReportFixture
{
protected:
    // A connection of the code class with the given type and category, edited, then derived
    // and calculated as the program does.
    template <class TCode>
    static std::unique_ptr<TCode> Calculated(uint8_t Type, uint8_t Category,
                                             const std::function<void(TCode&)>& Edit = {})
    {
        auto C = std::make_unique<TCode>();
        C->SupportPosition = Type;
        C->Category = Category;
        if (Edit) Edit(*C);
        C->UpdateGeometry();
        C->CheckGeometry();
        C->Calculate();
        return C;
    }

    // The results section alone, with every check row observed.
    template <class TReport, class TCode> static std::string Results(TCode& C, bool Short, TCheckRows& Rows)
    {
        TReport R(C, Short, Short, Short);
        const size_t Start = R.Note.Lines.size();
        R.Note.CheckObserver = &Rows;
        R.WriteResults();
        std::string Text;
        for (size_t I = Start; I < R.Note.Lines.size(); ++I)
            Text += R.Note.Lines[I] + "\n";
        return Text;
    }

    static std::string F(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }
    // A formula line as the page holds it.
    static std::string Html(const std::string& Markup) { return MarkupToHtml(Markup); }
    static bool HasLine(const std::string& Text, const std::string& Markup)
    {
        return Text.find("\n" + MarkupToHtml(Markup) + "\n") != std::string::npos;
    }

    // A rolled HEB200: h 200, b 200, tw 9, tf 15, r 18.
    static void SetHEB200(TProfile& P)
    {
        P.Height = 200;
        P.FlangeWidth = P.FlangeWidth2 = 200;
        P.WebThickness = 9;
        P.FlangeThickness = P.FlangeThickness2 = 15;
        P.RootRadius = 18;
    }
};

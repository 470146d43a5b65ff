// TImportFrame: the base of the small frames with which a program takes its design forces
// from the structural-analysis model. "Dane" asks for the model file and reads the members
// the user selected into the connection; "Oblicz" reads the forces of every load case and
// combination, calculates the connection under each and opens the combinations dialog. Each
// program derives its own frame and fills in the two reading operations.
//
// Both buttons are transactions: a descendant reads into fresh objects and the base puts
// them in place only when everything was read, so a refused selection or a failed call
// leaves the connection, the window's lists and the report object as they were.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Analysis.h"
#include "Conversions.h"
#include "ImportLists.h"
#include "VedoFrame.h"

class QFrame;
class QLabel;
class QPushButton;
class TConnection;
class TConnectionNote;

namespace ui {

// What a descendant's ReadSelection decided: a refusal, whose text the base shows as it
// stands, or the change of the connection, which the base runs once every check passed.
class TSelectionRead
{
public:
    static TSelectionRead Refuse(std::string Message);
    static TSelectionRead Accept(std::function<void()> Commit);

    bool Refused() const { return IsRefusal; }
    const std::string& Refusal() const { return Message; }
    const std::function<void()>& Commit() const { return Change; }

private:
    bool IsRefusal = false;
    std::string Message;
    std::function<void()> Change;
};

class TImportFrame : public TVedoFrame
{
    Q_OBJECT
public:
    // Lists: the window's case lists and ratio vectors, which "Oblicz" replaces. SettingsFile:
    // where the chosen model file is remembered. Factory: the analysis program over a model
    // file, made at the first "Dane" of each file.
    TImportFrame(QWidget* Parent, TCaseLists& Lists, std::filesystem::path SettingsFile,
                 analysis::AnalysisFactory Factory);
    ~TImportFrame() override;

    // The connection the import writes into (not owned); at start and after a code change.
    // Another connection drops the report object, which was made over the old one.
    void SetConnection(TConnection& AConnection);
    TConnection* Connection() const { return FConnection; }
    // The report object of the last "Oblicz" (owned); null before.
    TConnectionNote* Report() const { return FReport.get(); }
    // The model of the last successful "Dane"; empty before.
    const std::filesystem::path& ModelFile() const { return FModelFile; }

    // "Dane": the model file from the picker, the results check, then ReadSelection. A file
    // that is not chosen, no longer exists or does not read: one message and nothing changes.
    // A model without current results disables "Oblicz"; a successful selection enables it.
    void DataBitBtnClick();
    // "Oblicz": the results check ("Rezultaty nieaktualne"), UpdateGeometry and CheckGeometry
    // of the connection, ReadCaseForces into fresh lists, which then replace the window's;
    // then ShowCombinations.
    void CalculateBitBtnClick();

    // Runs after a successful "Oblicz": the combinations dialog over the window's lists and
    // Report().
    std::function<void(TImportFrame& Frame)> ShowCombinations;

    // The conversions the descendants use.
    static bool IsCodeSteel(const std::string& Name, const std::string& SecondText)
    {
        return analysis::IsCodeSteel(Name, SecondText);
    }
    static bool AreParallel(const analysis::Vector3& A, const analysis::Vector3& B)
    {
        return analysis::AreParallel(A, B);
    }
    static double AngleBetween(const analysis::Vector3& A, const analysis::Vector3& B)
    {
        return analysis::AngleBetween(A, B);
    }
    static void MapAnalysisSection(const std::string& AnalysisName, int AnalysisType, uint8_t& Series,
                                   std::string& Name)
    {
        analysis::MapAnalysisSection(AnalysisName, AnalysisType, Series, Name);
    }

    QFrame* MainPanel = nullptr;
    QLabel* MainImage = nullptr;
    QPushButton* DataBitBtn = nullptr;
    QPushButton* CalculateBitBtn = nullptr;

    // The two captions are the same in both languages: ApplyLanguage is the inherited one.

protected:
    // Reads the selected members and decides. Nothing may change before the commit runs.
    // The base accepts with nothing to change.
    virtual TSelectionRead ReadSelection(analysis::IAnalysisProject& Project);
    // Fills Fresh (empty on entry) with the cases and their ratios and returns the report
    // object, or throws; the user's loads are the descendant's to restore. The base reads
    // nothing and makes no report.
    virtual std::unique_ptr<TConnectionNote> ReadCaseForces(analysis::IAnalysisProject& Project, TCaseLists& Fresh);

private:
    void ReadData();
    void Calculate();
    // The project of Application in its current state; nothing (and message 10301) when its
    // model cannot be read.
    analysis::IAnalysisProject* OpenProject(analysis::IAnalysisApplication& Application);
    void RememberModelFile(const std::filesystem::path& File);

    TConnection* FConnection = nullptr;
    std::unique_ptr<TConnectionNote> FReport;
    TCaseLists& Lists;
    std::filesystem::path SettingsFile;
    analysis::AnalysisFactory Factory;
    std::unique_ptr<analysis::IAnalysisApplication> Application;
    std::filesystem::path FModelFile;
};

} // namespace ui

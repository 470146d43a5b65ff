#include "MendritImportFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <memory>
#include <stdexcept>

#include "DialogStrings.h"
#include "Global.h"
#include "Mendrit.h"
#include "MendritFrame.h"
#include "MendritNote.h"
#include "MendritPlateFrame.h"
#include "NotePreferences.h"
#include "Numbers.h"
#include "Services.h"

namespace mendrit {

namespace {

std::string MessageText(const TImportMessage& Message)
{
    if (Message.StringId == 0)
        return Message.Text;
    return FormatArgs(ui::LoadDialogStringUtf8(Message.StringId), Message.Args);
}

} // namespace

TMendritImportFrame::TMendritImportFrame(QWidget* Parent, TCaseLists& Lists, std::filesystem::path SettingsFile,
                                         analysis::AnalysisFactory Factory, TMendritFrame* AInputFrame)
    : TImportFrame(Parent, Lists, std::move(SettingsFile), std::move(Factory)), InputFrame(AInputFrame)
{
    setObjectName("MendritImportFrame");
}

TMendrit* TMendritImportFrame::Splice() const
{
    return dynamic_cast<TMendrit*>(Connection());
}

ui::TSelectionRead TMendritImportFrame::ReadSelection(analysis::IAnalysisProject& Project)
{
    TMendrit* S = Splice();
    if (!S)
        return ui::TSelectionRead::Refuse("no splice to import into");
    auto Read = std::make_shared<TSelectionImport>(ReadSpliceSelection(Project, *S));
    if (Read->Refused)
        return ui::TSelectionRead::Refuse(MessageText(Read->Refusal));
    return ui::TSelectionRead::Accept([this, S, Read] {
        const bool Fits = CommitSelection(*Read, *S);
        FBars = Read->Bars;
        if (InputFrame) {
            // The new sections: the frame binds them, shows the bars and the node, and the web
            // page's centring box centres the plate and spaces the rows.
            InputFrame->SetSplice(S);
            InputFrame->ShowConnection();
            InputFrame->ShowImportedBars(FBars.LeftBar, FBars.RightBar, FBars.Node);
            QCheckBox* Centring = InputFrame->WebPlateFrame->CentralCheckBox;
            Centring->setChecked(true);
            InputFrame->WebPlateFrame->CentralCheckBoxClick();
        }
        if (!Fits)
            ui::CurrentServices().Information(this, ui::ApplicationCaption(), ui::LoadDialogString(dsWebTooShallow));
    });
}

std::unique_ptr<TConnectionNote> TMendritImportFrame::ReadCaseForces(analysis::IAnalysisProject& Project,
                                                                     TCaseLists& Fresh)
{
    TMendrit* S = Splice();
    if (!S)
        throw std::logic_error("no splice to import into");
    if (const auto Refusal = ReadSpliceCaseForces(Project, *S, FBars, Fresh))
        throw std::runtime_error(*Refusal);
    const bool ShortData = NotePreferences && NotePreferences->DataType == 1;
    const bool ShortWarnings = NotePreferences && NotePreferences->WarningsType == 1;
    const bool ShortResults = NotePreferences && NotePreferences->ResultsType == 1;
    std::unique_ptr<TMendritNote> Note;
    if (auto* PN90 = dynamic_cast<TMendritPN90*>(S))
        Note = std::make_unique<TMendritNotePN90>(*PN90, ShortData, ShortWarnings, ShortResults);
    else
        Note = std::make_unique<TMendritNoteEC3>(dynamic_cast<TMendritEC3&>(*S), ShortData, ShortWarnings,
                                                 ShortResults);
    Note->DrawingFileName = DrawingFileName;
    return Note;
}

} // namespace mendrit

// TMainForm: the main window of a connection program. It holds the input frame on top and
// the command buttons and menus below, and it is the session's way to the user: it answers
// the session's prompts with the loads, status, file and message dialogs, binds the input
// frame, shows the report and renders the report's drawing. Every rule lives in the
// session; the window only wires widgets to it. A program gives its profile, its input frame
// and its joint drawing.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainSession.h"

class QAction;
class QCloseEvent;
class QLabel;
class QPushButton;

namespace ui {

class TASLink;
class TConnectionFrame;
namespace draw2d {
class TViewForm;
}

// Fills a view window with the joint drawing of a connection.
using TDrawJoint = std::function<void(draw2d::TViewForm& View, TConnection& Connection)>;

// What a program adds to the shared window.
struct TWindowParts
{
    // The input frame, a child of Parent; the window places it at the top, 690 x 550.
    std::function<TConnectionFrame*(QWidget* Parent)> NewFrame;
    TDrawJoint DrawConnection;
};

// Renders the joint drawing of Connection at 670 x 400 into File, a BMP named
// "<name>Draw.bmp": a view window without owner is filled and rendered into an image, never
// shown. Throws FileStreamError when the picture cannot be written.
void SaveDrawingBitmap(const TDrawJoint& Draw, TConnection& Connection, const std::filesystem::path& File);

class TMainForm : public QMainWindow,
                  private TSessionPrompts,
                  private TReportViewer,
                  private TSessionMessages,
                  private TFrameBinder,
                  private TDrawingSeam
{
    Q_OBJECT
public:
    TMainForm(TProgramProfile Profile, TWindowParts Parts, TSessionOptions Options = {});
    ~TMainForm() override;

    // The session's start-up (settings, modules, connection, the command line), then the
    // version text and the glyphs. 1 when a resource module is missing (the message is shown).
    int StartUp(const std::vector<std::string>& Arguments);
    // Removes the input frame, writes the settings and frees the session's objects; runs once.
    void ShutDown();

    TMainSession& Session() { return *FSession; }
    TConnectionFrame* Frame() const { return FFrame; }

    // The closing question; true (and the application asked to quit) when answered Yes.
    bool AskToQuit();
    // Whether the closing question was answered Yes.
    bool Quitting() const { return FQuitting; }

    // The window's client size (below the menu bar).
    static constexpr int ClientWidth = 691;
    static constexpr int ClientHeight = 603;

    QWidget* Client = nullptr;
    TASLink* LinkLabel = nullptr;
    QLabel* VersionStaticText = nullptr;
    QPushButton* OpenGLBitBtn = nullptr;
    QPushButton* DrawBitBtn = nullptr;
    QPushButton* GeometryBitBtn = nullptr;
    QPushButton* CalculateBitBtn = nullptr;
    QPushButton* CancelBitBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QAction* OpenItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* SaveAsItem = nullptr;
    QAction* ExitItem = nullptr;
    QAction* CodeItem = nullptr;

    // The commands.
    void CalculateBitBtnClick();
    void GeometryBitBtnClick();
    void OpenItemClick();
    void SaveItemClick();
    void SaveAsItemClick();
    void CodeItemClick();
    void HelpBitBtnClick();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    // TSessionPrompts
    std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) override;
    void ShowStatus(double MaxRatio, const std::function<void()>& WriteReport) override;
    std::optional<std::filesystem::path> AskOpenFile() override;
    std::optional<std::filesystem::path> AskSaveFile(const std::string& Proposed) override;
    void ShowGeometryMessages(const TGeometryMessages& Messages) override;
    // TReportViewer
    void ShowReport(const std::filesystem::path& NoteFile) override;
    // TSessionMessages
    void Error(const std::string& Text) override;
    void Notice(const std::string& Text) override;
    void Warning(const std::string& Text) override;
    // TFrameBinder
    void SetConnection(TConnection& Connection) override;
    void ShowConnection() override;
    void SetCode(uint8_t Code) override;
    void SetSkinStyle(uint8_t Style) override;
    void CommitEdit() override;
    void SetCaption(const std::string& Caption) override;
    // TDrawingSeam
    void SaveDrawing(TConnection& Connection, const std::filesystem::path& File) override;

    // A command run so that nothing it throws leaves the event loop.
    void Command(const std::function<void()>& Fn);
    QString FileFilter() const;

    TWindowParts FParts;
    std::unique_ptr<TMainSession> FSession;
    TConnectionFrame* FFrame = nullptr;
    // The status dialog while it is open: the report window it shows belongs to it.
    QPointer<QWidget> FStatusDialog;
    bool FQuitting = false;
    bool FShutDown = false;
};

} // namespace ui

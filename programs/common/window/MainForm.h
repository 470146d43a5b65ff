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
class QMenu;
class QPushButton;
struct TProjectInfo;

namespace ui {

class TASLink;
class TConnectionFrame;
namespace draw2d {
class TViewForm;
}
namespace glview {
class TOpenGLForm;
}

// Fills a view window with the joint drawing of a connection.
using TDrawJoint = std::function<void(draw2d::TViewForm& View, TConnection& Connection)>;
// Fills the 3D window with the model of a connection (nothing for a connection it has none of).
using TBuildModel = std::function<void(glview::TOpenGLForm& Form, TConnection& Connection)>;

// What a program adds to the shared window.
struct TWindowParts
{
    // The input frame, a child of Parent; the window places it at the top, 690 x 550.
    std::function<TConnectionFrame*(QWidget* Parent)> NewFrame;
    TDrawJoint DrawConnection;
    // The 3D model; without it the 3D view opens empty.
    TBuildModel BuildModel;
    // The geometry-message dialog; without it a plain list of the messages.
    std::function<void(QWidget* Parent, const TGeometryMessages& Messages)> ShowGeometryMessages;
    // The project-information dialog over Info (true when Info changed); without it the
    // command is not in the menu.
    std::function<bool(QWidget* Parent, TProjectInfo& Info, const std::filesystem::path& NotesDir, int Language,
                       int SkinStyle)>
        EditProjectInfo;
    // The loads dialog for the connection: the forces confirmed, nothing when cancelled.
    // Without it the beam loads dialog (TBeamLoadsForm).
    std::function<std::optional<TLoadValues>(QWidget* Parent, const TLoadsRequest& Request, TConnection& Connection,
                                             int SkinStyle)>
        AskLoads;
    // A second frame of the program (the force import) bound to the connection after every
    // start, open and code change, as the input frame is.
    std::function<void(TConnection& Connection)> BindSecondFrame;
    // After the 3D window closed, and after the drawing colours changed.
    std::function<void(TConnection& Connection)> AfterModelClosed;
    std::function<void()> AfterColoursChanged;
};

// Renders the joint drawing of Connection at 670 x 400 into File, a BMP named
// "<name>Draw.bmp": a view window without owner is filled and rendered into an image, never
// shown. Throws FileStreamError when the picture cannot be written.
void SaveDrawingBitmap(const TDrawJoint& Draw, TConnection& Connection, const std::filesystem::path& File);

class TLoadsForm;

// Runs a loads dialog over the request: the forces, the category, the pictures and the
// subscript filled in, the skin set; the forces confirmed, nothing when cancelled. The forces
// the dialog has no field for come back as the request gave them.
std::optional<TLoadValues> RunLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request, int SkinStyle);
// The same over a loads object of the dialog's own class (a TShearLoads for a dialog of the
// shear forces): the dialog reads and fills that object.
std::optional<TLoadValues> RunLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request, int SkinStyle, TLoads& Loads);
// Runs a loads dialog over the connection's own loads object (a load class with more forces
// than the six of the request, a tube joint's braces say): filled from it with the request's
// category and pictures and IndexText, stored into it after OK; the six forces as the
// connection then holds them, nothing when cancelled (the loads unchanged).
std::optional<TLoadValues> RunConnectionLoadsForm(TLoadsForm& Form, const TLoadsRequest& Request,
                                                  TConnection& Connection, const QString& IndexText, int SkinStyle);
// The loads dialog of a joint that carries only an axial force (TLoadsForm, N_d and N_k), as
// TWindowParts::AskLoads takes it.
std::optional<TLoadValues> AskAxialLoads(QWidget* Parent, const TLoadsRequest& Request, TConnection& Connection,
                                         int SkinStyle);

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

    // Whether the joint commands work: without a connection (its class could not be made)
    // they are disabled.
    void EnableJointCommands(bool Enabled);
    // The status text of a window without a connection, in the work language; hidden otherwise.
    void ShowNoConnectionText();
    // The help context of the help button: the frame's own page, else the program's table.
    int HelpButtonContext() const;

    // A program whose frame does not fit the designed client: the client becomes Width x
    // Height, the frame FrameWidth x FrameHeight at the top left, the buttons keep their place
    // at the right and bottom edges, the link and the version text theirs at the left.
    void ResizeClient(int Width, int Height, int FrameWidth, int FrameHeight);

    // The closing question, or for a project with unsaved changes the question to save them;
    // true (and the application asked to quit) when answered Yes, Save (and saved) or Discard.
    bool AskToQuit();
    // Whether the closing question was answered Yes.
    bool Quitting() const { return FQuitting; }

    // The window's client size (below the menu bar); the frame's element pages are 230 pixels
    // wider than designed, so that every text shows whole.
    static constexpr int ClientWidth = 921;
    static constexpr int ClientHeight = 603;

    QWidget* Client = nullptr;
    TASLink* LinkLabel = nullptr;
    QLabel* VersionStaticText = nullptr;
    // Where the frame would stand: why the window has no connection (the profile's status text).
    QLabel* NoConnectionLabel = nullptr;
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
    QAction* NoteItem = nullptr;
    QAction* DrawColorsItem = nullptr;
    QAction* LanguagesItem = nullptr;
    QAction* ProjectInfoName = nullptr;
    QAction* WindowsItem = nullptr;
    QAction* CarbonItem = nullptr;
    QAction* CharcoalDarkSlate = nullptr;
    QAction* CobaltXEMedia = nullptr;
    QAction* SpistresciItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* LicenseItem = nullptr;
    QMenu* FileItem = nullptr;
    QMenu* PreferencesItem = nullptr;
    QMenu* SkinsItem = nullptr;
    QMenu* HelpItem = nullptr;
    // The modeless drawing window, made by the first drawing command; closing only hides it.
    draw2d::TViewForm* DrawForm = nullptr;

    // The commands.
    void CalculateBitBtnClick();
    void GeometryBitBtnClick();
    void OpenItemClick();
    void SaveItemClick();
    void SaveAsItemClick();
    void CodeItemClick();
    void HelpBitBtnClick();
    void NoteItemClick();
    void DrawColorsItemClick();
    void LanguagesItemClick();
    void ProjectInfoNameClick();
    void AboutItemClick();
    void LicenseItemClick();
    void SpistresciItemClick();
    void DrawBitBtnClick();
    void OpenGLBitBtnClick();
    // The skin items by their tag; other tags do nothing.
    void WindowsItemClick(int Tag);
    // Clears the drawing window, sizes it to its client area, draws the connection, repaints.
    void RedrawDrawForm();
    // Writes the report's drawing into the report folder and puts it on the clipboard.
    void CopyDrawing();

protected:
    void closeEvent(QCloseEvent* Event) override;
    // Enter and Return move on (and redraw an open drawing window); a lower-case d copies the
    // drawing. Watches every key pressed in this window.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // TSessionPrompts
    std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) override;
    void ShowStatus(double MaxRatio, bool CheckedNothing, const std::function<void()>& WriteReport) override;
    void ShowIncomplete(const std::string& Reason, const std::function<void()>& WriteReport) override;
    std::optional<std::filesystem::path> AskOpenFile() override;
    std::optional<std::filesystem::path> AskSaveFile(const std::string& Proposed) override;
    void ShowGeometryMessages(const TGeometryMessages& Messages) override;
    TSaveChangesAnswer AskSaveChanges(const TSaveChangesQuestion& Question) override;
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
    void ApplyLanguage(uint8_t Language) override;
    // TDrawingSeam
    void SaveDrawing(TConnection& Connection, const std::filesystem::path& File) override;

    // A command run so that nothing it throws leaves the event loop.
    void Command(const std::function<void()>& Fn);
    // One look at the unsaved-changes state once the current event has been handled.
    void ScheduleModifiedCheck();
    QString FileFilter(bool ForOpen) const;
    // The icons of the menu (picture tag + 782 of the bitmap library).
    void SetMenuIcons();
    // The plain list of the geometry messages (a program without its own dialog).
    void ShowMessageList(const TGeometryMessages& Messages);

    TWindowParts FParts;
    std::unique_ptr<TMainSession> FSession;
    TConnectionFrame* FFrame = nullptr;
    // The status dialog while it is open: the report window it shows belongs to it.
    QPointer<QWidget> FStatusDialog;
    bool FQuitting = false;
    bool FStarted = false;
    bool FShutDown = false;
    bool FCheckPending = false;
};

} // namespace ui

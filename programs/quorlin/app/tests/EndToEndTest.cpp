// Quorlin end to end: the real main window with its session, frame, dialogs and report, under
// the offscreen platform with a temporary home, settings file and report folder. Every modal
// dialog runs through the recording services, whose script plays the user.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BeamToColumnFrame.h"
#include "BeamToGirderColumn.h"
#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "GlobalsFixture.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "AboutForm.h"
#include "BeamToColumnFrame.h"
#include "QuorlinReadBack.h"
#include "NotePreferences.h"
#include "NumEdit.h"
#include "Unit.h"
#include "OpenGLForm.h"
#include "PrefColors.h"
#include "PrefPages.h"
#include "ProjectInfoForm.h"
#include "VerifGeometryForm.h"
#include "ViewForm.h"
#include "PreferencesForm.h"
#include "QuorlinProfile.h"
#include "StatusForm.h"
#include "HtmlResultsForm.h"
#include "UiFixture.h"

namespace fs = std::filesystem;
using uitest::TUiFixture;
using ui::LoadDialogString;
using ui::LoadDialogStringUtf8;

namespace {

// The 23 keys of the settings file, in the order they are written.
const std::vector<std::string> SettingsKeys = {
    "Work", "Note", "Code", "IsProjectInfo", "IsDraw", "IsData", "IsWarnings", "IsLoads", "IsResults",
    "DataType", "WarningsType", "ResultsType", "ProfilesColor", "PlatesColor", "BoltsColor", "WeldsColor",
    "ProfilesBorderColor", "PlatesBorderColor", "BoltsBorderColor", "WeldsBorderColor", "BackgroundColor",
    "BordersColor", "SkinStyle"};

class TQuorlinEndToEnd : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }

    void Start(const std::vector<std::string>& Arguments)
    {
        ui::TWindowParts Parts = quorlin::QuorlinWindowParts();
        // The real drawing, counted.
        Parts.DrawConnection = [this, Draw = Parts.DrawConnection](ui::draw2d::TViewForm& View, TConnection& C) {
            ++Drawings;
            Draw(View, C);
        };
        Form = std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), std::move(Parts), Options);
        ASSERT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
    }

    // The user at every modal dialog.
    int Play(QDialog& Dialog)
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Loads = qobject_cast<ui::TBeamLoadsForm*>(&Dialog))
        {
            ++LoadsShown;
            return uitest::TypeLoads(*Loads, TypedNd, TypedVd);
        }
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            ++StatusShown;
            Status->NoteBitBtn->click();
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            ReportFromStatus += qobject_cast<ui::TStatusForm*>(Results->parentWidget()) ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog))
        {
            FileDialogs << Files->objectName();
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TBeamToGirderColumn& Joint() { return dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection()); }

    QString BoxTexts() const
    {
        QString All;
        for (const auto& Box : Fake.Boxes)
            All += Box.Text + "\n";
        return All;
    }

    const char* TypedNd = "10";
    const char* TypedVd = "60";
    int LoadsShown = 0;
    int StatusShown = 0;
    int ReportShown = 0;
    int ReportFromStatus = 0;
    QStringList FileDialogs;
    fs::path NextFile;
    int Drawings = 0;
};

// Counts the Enter keys that reach a control.
class TEnterCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress)
        {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            Count += Key == Qt::Key_Return || Key == Qt::Key_Enter ? 1 : 0;
        }
        return false;
    }
};

} // namespace

TEST_F(TQuorlinEndToEnd, CalculateReportSaveOpenSaveAndQuit)
{
    // Starts under EN 1993-1-8 with every report section on.
    std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=1\n";
    Start({});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    EXPECT_EQ(Form->Session().Code(), CodeEC3);
    EXPECT_EQ(Form->VersionStaticText->text(), " v. 0.9.9.28");
    EXPECT_TRUE(Form->windowTitle().endsWith("  EN 1993-1-8:2006")) << Form->windowTitle().toStdString();

    // Small forces pass: the report shows at once.
    TypedNd = "1";
    TypedVd = "5";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsShown, 1);
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    auto& Joint = dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection());
    EXPECT_LE(Form->Session().Profile().MaxRatio(Joint), 1.0);
    EXPECT_EQ(StatusShown, 0);
    EXPECT_EQ(ReportShown, 1);
    EXPECT_EQ(ReportFromStatus, 0);

    // Large forces fail: the status dialog, whose report button still writes and shows it.
    TypedNd = "10";
    TypedVd = "60";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsShown, 2);
    const auto& Loads = dynamic_cast<const TBeamLoads&>(*Joint.Loads);
    EXPECT_EQ(Loads.Nd, 10000.0); // 10 kN typed
    EXPECT_EQ(Loads.Vd, 60000.0); // 60 kN typed
    EXPECT_GT(Form->Session().Profile().MaxRatio(Joint), 1.0);
    EXPECT_EQ(StatusShown, 1);
    EXPECT_EQ(ReportShown, 2);
    EXPECT_EQ(ReportFromStatus, 1);

    const fs::path Notes = Root / "notes";
    const std::string Raw = formtest::FileBytes(Notes / "Note.html");
    ASSERT_FALSE(Raw.empty());
    const QString Note = QStringDecoder("ISO-8859-2").decode(QByteArray::fromStdString(Raw));
    const QString Title = "Quorlin v. 0.9.9.28";
    const QString Picture = "./QuorlinDraw.bmp";
    qsizetype At = Note.indexOf(Title);
    EXPECT_GE(At, 0);
    for (const QString& Next : {Picture, QString::fromStdString(LoadNoteString(25)),
                                QString::fromStdString(LoadNoteString(27)), QString::fromStdString(LoadNoteString(28))})
    {
        ASSERT_FALSE(Next.isEmpty());
        const qsizetype Found = Note.indexOf(Next, At + 1);
        EXPECT_GT(Found, At) << Next.toStdString();
        At = std::max(At, Found);
    }
    const QImage Drawing(QString::fromStdString((Notes / "QuorlinDraw.bmp").string()), "BMP");
    EXPECT_EQ(Drawing.size(), QSize(670, 400));
    EXPECT_EQ(formtest::FileBytes(Notes / "QuorlinDraw.bmp").substr(0, 2), "BM");

    // Save (no current file: the dialog proposes a name), Open, Save again.
    const fs::path Project = Root / "joint.qrn";
    NextFile = Project;
    Form->SaveItem->trigger();
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts().toStdString();
    const std::string First = formtest::FileBytes(Project);
    EXPECT_EQ(Form->windowTitle().toStdString(),
              LoadDialogStringUtf8(4) + "  \"joint.qrn\"  EN 1993-1-8:2006");
    NextFile = Project;
    Form->OpenItem->trigger();
    Form->SaveItem->trigger(); // to the current file, without a dialog
    EXPECT_EQ(FileDialogs, QStringList({"SaveDialog", "OpenDialog"}));
    EXPECT_EQ(formtest::FileBytes(Project), First);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();

    // Quitting: the question first; Yes writes the 23 keys.
    Fake.Answer = true;
    EXPECT_TRUE(Form->AskToQuit());
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Quorlin");
    EXPECT_EQ(Fake.Questions[0].Text, LoadDialogString(148));
    Form->ShutDown();
    std::ifstream Ini(Root / "Vedo.ini");
    std::vector<std::string> Keys;
    for (std::string Line; std::getline(Ini, Line);)
        if (const auto Eq = Line.find('='); Eq != std::string::npos)
            Keys.push_back(Line.substr(0, Eq));
    // The file held [Calculate] before, so that section keeps its place; each key once.
    std::sort(Keys.begin(), Keys.end());
    std::vector<std::string> Expected = SettingsKeys;
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Keys, Expected);
}

TEST_F(TQuorlinEndToEnd, SampleOpensAndResavesByteForByte)
{
    const fs::path Sample = fs::path(QUORLIN_SAMPLES_DIR) / fs::path(quorlin::SampleFileName).filename();
    ASSERT_TRUE(fs::exists(Sample));
    const fs::path Copy = Root / Sample.filename();
    fs::copy_file(Sample, Copy);
    // The sample is an EN 1993-1-8 project: under that code it opens without a conversion.
    std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=1\n";
    Start({Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    auto& Joint = dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection());
    EXPECT_EQ(Joint.SupportPosition, spColumnFlange);
    EXPECT_EQ(Joint.ConnectionType, 0); // a fin plate
    EXPECT_EQ(Form->Session().DefaultFileName(), "HEB200+IPE270_" + LoadDialogStringUtf8(58));
    EXPECT_NE(dynamic_cast<TBeamToGirderColumnEC3*>(&Joint), nullptr);
    EXPECT_EQ(Form->Session().CurrentFile(), Copy);
    // An EN 1993-1-8 project in EN materials: S 235 throughout, bolts of class 8.8 of the EN
    // list; the fin plate 130 x 10 with M10 bolts in two rows.
    for (TSteelMaterial* Material : Joint.Materials())
    {
        EXPECT_EQ(Material->Grade, FirstEnGrade);
        EXPECT_EQ(Material->GradeName, "S 235");
    }
    const TBolt& Bolt = *Joint.PlateBolts->Bolt;
    EXPECT_GE(Bolt.ClassIndex, FirstEnBoltClass);
    EXPECT_EQ(Bolt.Name, "8.8");
    EXPECT_EQ(Bolt.TensileStrength(), 800.0);
    EXPECT_EQ(Bolt.Diameter, 10.0);
    EXPECT_EQ(Joint.PlateBolts->Rows, 2);
    EXPECT_EQ(Joint.Plate->Height, 130.0);
    EXPECT_EQ(Joint.Plate->Thickness, 10.0);
    Form->SaveItem->trigger();
    EXPECT_TRUE(FileDialogs.isEmpty());
    EXPECT_EQ(formtest::FileBytes(Copy), formtest::FileBytes(Sample));
}

TEST_F(TQuorlinEndToEnd, CloseAsksAndNoKeepsTheWindow)
{
    Start({});
    struct TCase
    {
        const char* Name;
        std::function<void(ui::TMainForm&)> Act;
    };
    const TCase Cases[] = {
        {"window close", [](ui::TMainForm& F) { F.close(); }},
        {"close button", [](ui::TMainForm& F) { F.CancelBitBtn->click(); }},
        {"Esc", [](ui::TMainForm& F) {
             QApplication::setActiveWindow(&F);
             QTest::keyClick(&F, Qt::Key_Escape);
         }},
        {"File/Exit", [](ui::TMainForm& F) { F.ExitItem->trigger(); }},
    };
    Fake.Answer = false;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Fake.Questions.clear();
        Case.Act(*Form);
        EXPECT_EQ(Fake.Questions.size(), 1u);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_FALSE(Form->Quitting());
    }
    EXPECT_EQ(Form->ExitItem->shortcut(), QKeySequence("Alt+X"));
    Fake.Answer = true;
    Form->close();
    EXPECT_TRUE(Form->Quitting());
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(TQuorlinEndToEnd, CodeDialogSwitchesAndGeometryListsTheMessages)
{
    Start({});
    ASSERT_EQ(Form->Session().Code(), CodePN90);
    TConnection* Before = &Form->Session().Connection();

    // The code page: EN 1993-1-8 with its own gamma M2, then OK.
    int CodeDialogs = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        ++CodeDialogs;
        ui::TCodeFrame& Page = *Preferences->CodeFrame;
        EXPECT_EQ(Page.Code, CodePN90);
        EXPECT_EQ(Page.Gammak, 1.25);
        Page.CodeComboBox->setCurrentIndex(1);
        Page.CodeComboBoxChange(); // a change from code runs no handler
        Page.GammaM2 = 1.3;
        return int(QDialog::Accepted);
    };
    Form->CodeItem->trigger();
    ASSERT_EQ(CodeDialogs, 1);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    EXPECT_EQ(Form->Session().Code(), CodeEC3);
    auto* EC3 = dynamic_cast<TBeamToGirderColumnEC3*>(&Form->Session().Connection());
    ASSERT_NE(EC3, nullptr);
    EXPECT_NE(static_cast<TConnection*>(EC3), Before);
    EXPECT_EQ(EC3->GammaM2, 1.3);
    EXPECT_EQ(Form->Frame()->Code, CodeEC3); // the frame follows
    // The new project is another one now: an unsaved change.
    EXPECT_TRUE(Form->windowTitle().endsWith("  EN 1993-1-8:2006 *")) << Form->windowTitle().toStdString();

    // The geometry command shows what the check found in the message dialog, one row a message.
    int Rows = -1;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* Messages = qobject_cast<ui::TVerifGeometryForm*>(&Dialog))
            Rows = Messages->Rows().RowCount();
        return int(QDialog::Rejected);
    };
    Joint().Gap = 0.5; // far below any fit rule: at least one message
    Form->GeometryBitBtn->click();
    EXPECT_EQ(Rows, static_cast<int>(Joint().Messages->List.size()));
    EXPECT_GT(Rows, 0);
}

TEST_F(TQuorlinEndToEnd, EnterMovesOnAndRedrawsOnlyAnOpenDrawing)
{
    Start({});
    QApplication::setActiveWindow(Form.get());
    auto Edits = Form->Frame()->findChildren<ui::TNumEdit*>();
    Edits.erase(std::remove_if(Edits.begin(), Edits.end(), [](ui::TNumEdit* E) { return !E->isVisible() || !E->isEnabled(); }),
                Edits.end());
    ASSERT_FALSE(Edits.isEmpty());
    ui::TNumEdit* Edit = Edits.front();
    TEnterCounter Received;
    Edit->installEventFilter(&Received);
    auto PressEnter = [&] {
        // The drawing window, once shown, takes the activation: the main window gets it back.
        QApplication::processEvents();
        QApplication::setActiveWindow(Form.get());
        Edit->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), Edit);
        QTest::keyClick(Edit, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), Edit); // moved on
    };

    struct TStep
    {
        const char* Name;
        std::function<void()> Before;
        int Drawn;    // drawings made by the key
        int Received; // Enter keys the control got
    };
    const TStep Steps[] = {
        {"never opened", [] {}, 0, 0},
        {"showing", [&] { Form->DrawBitBtn->click(); }, 1, 0},
        {"opened and closed", [&] { Form->DrawForm->close(); }, 0, 1},
    };
    for (const TStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        Step.Before();
        const int Drawn = Drawings;
        const int Got = Received.Count;
        PressEnter();
        EXPECT_EQ(Drawings - Drawn, Step.Drawn);
        EXPECT_EQ(Received.Count - Got, Step.Received);
    }
    ASSERT_NE(Form->DrawForm, nullptr);
    EXPECT_FALSE(Form->DrawForm->isVisible());
    // The drawing command shows the one window again, drawn anew.
    ui::draw2d::TViewForm* Made = Form->DrawForm;
    const int Drawn = Drawings;
    Form->DrawBitBtn->click();
    EXPECT_EQ(Form->DrawForm, Made);
    EXPECT_TRUE(Made->isVisible());
    EXPECT_EQ(Drawings, Drawn + 1);
    EXPECT_GT(Made->Count(), 0);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
}

TEST_F(TQuorlinEndToEnd, LowerCaseDCopiesTheDrawing)
{
    Start({});
    QApplication::setActiveWindow(Form.get());
    const fs::path Picture = Root / "notes" / "QuorlinDraw.bmp";
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(QApplication::focusWidget(), 'D'); // the capital: nothing
    EXPECT_FALSE(fs::exists(Picture));
    EXPECT_EQ(QApplication::focusWidget(), Form->CalculateBitBtn);

    QTest::keyClick(QApplication::focusWidget(), 'd');
    EXPECT_TRUE(fs::exists(Picture));
    EXPECT_EQ(QImage(QString::fromStdString(Picture.string()), "BMP").size(), QSize(670, 400));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_EQ(QApplication::focusWidget(), Form->DrawBitBtn);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();

    // The drawing window, which the help names with the key, copies its picture as well.
    QGuiApplication::clipboard()->clear();
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    QApplication::setActiveWindow(Form->DrawForm);
    Form->DrawForm->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Form->DrawForm);
    QTest::keyClick(Form->DrawForm, 'd');
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    Form->DrawForm->hide();
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();

    // A report folder that cannot take the picture: message 9214.
    fs::remove_all(Root / "notes");
    std::ofstream(Root / "notes") << "a file";
    QTest::keyClick(QApplication::focusWidget(), 'd');
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Picture.string()))) << Fake.Boxes[0].Text.toStdString();
    EXPECT_TRUE(Fake.Boxes[0].Text.startsWith(LoadDialogString(9214).left(10))) << Fake.Boxes[0].Text.toStdString();
}

// F1 opens the help context of the window it is pressed in, from the pages of the work language.
TEST_F(TQuorlinEndToEnd, F1OpensTheWindowsHelpInTheWorkLanguage)
{
    Start({});
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ui::HelpFile.endsWith("help/pl/index.html")) << ui::HelpFile.toStdString();
    Joint().ConnectionType = 1;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 701);
    EXPECT_EQ(Fake.HelpCalls[0].File, ui::HelpFile);

    ASSERT_TRUE(Form->Session().SetLanguage(1));
    EXPECT_TRUE(ui::HelpFile.endsWith("help/en/index.html")) << ui::HelpFile.toStdString();
    // A dialog's own context: the report preferences.
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        Dialog.setFocus();
        QApplication::processEvents();
        QTest::keyClick(&Dialog, Qt::Key_F1);
        return int(QDialog::Rejected);
    };
    Form->DrawColorsItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 2u);
    EXPECT_EQ(Fake.HelpCalls[1].Context, 182);
    EXPECT_TRUE(Fake.HelpCalls[1].File.endsWith("help/en/index.html"));
}

TEST_F(TQuorlinEndToEnd, LanguageAndColoursReachTheWindow)
{
    Start({});
    ASSERT_EQ(Form->Session().WorkLanguage(), 0);
    EXPECT_EQ(Form->DrawBitBtn->text(), "Rysunek");

    // The languages page: English for the program, the report stays Polish.
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        Preferences->LanguagesFrame->WorkEnglishRadioButton->setChecked(true);
        return int(QDialog::Accepted);
    };
    Form->LanguagesItem->trigger();
    ASSERT_EQ(Form->Session().WorkLanguage(), 1);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    EXPECT_EQ(Form->DrawBitBtn->text(), "Drawing");
    EXPECT_EQ(Form->GeometryBitBtn->text(), "Geometry");
    EXPECT_EQ(Form->CalculateBitBtn->text(), LoadDialogString(18));
    EXPECT_EQ(Form->CancelBitBtn->text(), "Close");
    EXPECT_EQ(Form->OpenGLBitBtn->text(), "3D view");
    EXPECT_EQ(Form->FileItem->title(), LoadDialogString(27));
    EXPECT_EQ(Form->HelpItem->title(), "Help");
    EXPECT_EQ(Form->AboutItem->text(), "About...");
    EXPECT_EQ(Form->SkinsItem->title(), "Skins");
    EXPECT_EQ(Form->DrawColorsItem->text(), "Drawing colours...");
    EXPECT_EQ(Form->CobaltXEMedia->text(), "CobaltXEMedia");
    EXPECT_EQ(Form->Frame()->Language, 1);
    EXPECT_EQ(Form->windowTitle().toStdString(), LoadDialogStringUtf8(4) + "  PN-90/B-03200");
    EXPECT_EQ(Form->Session().Preferences().Language, 0);

    // A new background colour reaches the open drawing window, which is drawn again.
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    const int Drawn = Drawings;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        Preferences->ColorsFrame->BackgroundColor = 0x123456;
        Preferences->Colors3DFrame->BackgroundColor = 0x654321;
        return int(QDialog::Accepted);
    };
    Form->DrawColorsItem->trigger();
    EXPECT_EQ(Form->Session().Colors().BackgroundColor, 0x123456);
    EXPECT_EQ(Form->Session().Colors3D().BackgroundColor, 0x654321);
    EXPECT_EQ(Form->DrawForm->BackgroundColor(), 0x123456);
    EXPECT_EQ(Drawings, Drawn + 1);
}

TEST_F(TQuorlinEndToEnd, ReportPreferencesApplyAtOk)
{
    Start({});
    const fs::path Other = Root / "other";
    int ForceIndex = -1;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        ui::TNoteFrame& Page = *Preferences->NoteFrame;
        EXPECT_TRUE(Page.isVisible());
        Page.NotesDir = Other; // as the folder field leaves it: no trailing separator
        Page.IsLoads = false;
        Page.Language = 1;     // the page's copy; the report language is not its to change
        Page.UnitsFrame->UpDowns[ui::urInteria]->setValue(4);
        QComboBox* Force = Page.UnitsFrame->ComboBoxes[ui::urForce];
        ForceIndex = Force->count() - 1;
        EXPECT_NE(Force->currentIndex(), ForceIndex);
        Force->setCurrentIndex(ForceIndex);
        return int(QDialog::Accepted);
    };
    Form->NoteItem->trigger();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    EXPECT_EQ(NotesDir, Other / "");
    EXPECT_TRUE(fs::is_directory(Other));
    const TNotePreferences& Preferences = Form->Session().Preferences();
    EXPECT_FALSE(Preferences.IsLoads);
    EXPECT_EQ(Preferences.Language, 0);
    const TUnit& Units = Form->Session().UnitsObject();
    EXPECT_EQ(Units.InertiaDecimals, 4);
    EXPECT_EQ(Units.SectionDecimals, 4);
    EXPECT_EQ(Units.ForceUnit, ForceIndex);

    // The drawing of the next report lands inside the new folder.
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QTest::keyClick(Form->CalculateBitBtn, 'd');
    EXPECT_TRUE(fs::exists(Other / "QuorlinDraw.bmp"));
}

TEST_F(TQuorlinEndToEnd, MenuHelpAboutLicenceSkinsAnd3D)
{
    Start({});
    // Icons where the menu has a picture, none for Code and Save as; the shortcuts.
    for (QAction* Item : {Form->OpenItem, Form->SaveItem, Form->ExitItem, Form->NoteItem, Form->DrawColorsItem,
                          Form->LanguagesItem, Form->ProjectInfoName, Form->SpistresciItem, Form->AboutItem,
                          Form->LicenseItem})
        EXPECT_FALSE(Item->icon().isNull()) << Item->objectName().toStdString();
    EXPECT_TRUE(Form->CodeItem->icon().isNull());
    EXPECT_TRUE(Form->SaveAsItem->icon().isNull());
    EXPECT_FALSE(Form->SkinsItem->menuAction()->icon().isNull());
    EXPECT_EQ(Form->OpenItem->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(Form->SaveItem->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join("\n").toStdString();

    // Help: the element's page and the contents.
    Joint().ConnectionType = 0;
    Form->HelpBitBtn->click();
    Joint().ConnectionType = 11;
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 3u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 602);
    EXPECT_EQ(Fake.HelpCalls[1].Context, 701);
    EXPECT_EQ(Fake.HelpCalls[2].Context, 700);
    EXPECT_EQ(Fake.HelpCalls[2].Command, ui::HH_HELP_CONTEXT);

    // About, the licence and the project information each run their dialog once.
    QStringList Shown;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* About = qobject_cast<ui::TAboutForm*>(&Dialog))
            Shown << "About " + About->TittleLabel->text();
        else if (qobject_cast<ui::TProjectInfoForm*>(&Dialog))
            Shown << "ProjectInfo";
        else
            Shown << Dialog.metaObject()->className();
        return int(QDialog::Rejected);
    };
    Form->AboutItem->trigger();
    Form->LicenseItem->trigger();
    Form->ProjectInfoName->trigger();
    EXPECT_EQ(Shown, QStringList({"About " + LoadDialogString(195), "reportwindow::TPDFForm", "ProjectInfo"}));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
    // Without the licence file: 9212 with its path, and no window.
    const fs::path Folder = ExeDir;
    ExeDir = Root;
    Form->LicenseItem->trigger();
    ExeDir = Folder;
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString((Root / "License.pdf").string())));
    EXPECT_EQ(Shown.size(), 3);

    // Skins by their tag.
    Form->CharcoalDarkSlate->trigger();
    EXPECT_EQ(Form->Session().SkinStyle(), 2);
    EXPECT_EQ(Form->Frame()->SkinStyle, 2);
    Form->WindowsItemClick(4);
    EXPECT_EQ(Form->Session().SkinStyle(), 2);
    Form->WindowsItem->trigger();
    EXPECT_EQ(Form->Session().SkinStyle(), 0);

    // The 3D view needs GL, which the offscreen platform has not: message 9213, no window.
    Fake.Boxes.clear();
    Form->OpenGLBitBtn->click();
    EXPECT_EQ(Shown.size(), 3);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("offscreen")) << Fake.Boxes[0].Text.toStdString();
}

TEST_F(TQuorlinEndToEnd, The3DModelFollowsTheSupportPosition)
{
    Start({});
    int Flange = 0, Web = 0;
    quorlin::TSceneBuilders Builders;
    Builders.Flange = [&](ui::glview::TOpenGLForm&, const TBeamToGirderColumn&) { ++Flange; };
    Builders.Web = [&](ui::glview::TOpenGLForm&, const TBeamToGirderColumn&) { ++Web; };
    struct TCase
    {
        uint8_t Kind;
        int Built, Flange, Web;
    };
    const TCase Cases[] = {{spColumnFlange, 3, 1, 0}, {spColumnWeb, 4, 1, 1}, {1, 0, 1, 1}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Kind));
        Joint().SupportPosition = Case.Kind;
        ui::glview::TOpenGLForm View; // no GL widget on this platform
        EXPECT_EQ(quorlin::BuildModel(View, Joint(), Builders), Case.Built);
        EXPECT_EQ(Flange, Case.Flange);
        EXPECT_EQ(Web, Case.Web);
        EXPECT_EQ(View.ElementCount(), 0u);
    }
    // The real scenes fill the view; another position leaves it empty.
    for (uint8_t Kind : {spColumnFlange, spColumnWeb, uint8_t(1)})
    {
        SCOPED_TRACE(int(Kind));
        Joint().SupportPosition = Kind;
        ui::glview::TOpenGLForm View;
        quorlin::BuildModel(View, Joint(), quorlin::TSceneBuilders());
        EXPECT_EQ(View.ElementCount() > 0, Kind != 1);
    }
}

TEST_F(TQuorlinEndToEnd, MissingModuleStopsTheStart)
{
    // A program folder without the resource modules.
    Options.ProgramFolder = Root / "empty";
    fs::create_directories(Options.ProgramFolder);
    Form = std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), quorlin::QuorlinWindowParts(), Options);
    EXPECT_EQ(Form->StartUp({}), 1);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Options.ProgramFolder.string())))
        << Fake.Boxes[0].Text.toStdString();
    Form->ShutDown(); // nothing was started: no settings file is written
    EXPECT_FALSE(fs::exists(Root / "Vedo.ini"));
}

// Writes the shipped sample with the program's own save: an EN 1993-1-8 fin plate joining the
// default beam to the flange of an HEB200 column, with the default loads, every section and
// plate in S 235 and every bolt of property class 8.8, both as EN 1993-1-8 lists them. Delete
// the old sample first (the save dialog would ask before replacing it), then run by hand
//   quorlin_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TQuorlinEndToEnd, DISABLED_WriteSample)
{
    std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=1\n";
    Start({});
    auto& Joint = dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection());
    Joint.ConnectionType = 0;
    Joint.Support->SetSeries(8); // the HEB catalogue
    ASSERT_TRUE(Joint.Support->SetByCatalogueName("HEB200"));
    for (TSteelMaterial* Material : Joint.Materials())
    {
        Material->SetGrade(FirstEnGrade);
        ASSERT_EQ(Material->GradeName, "S 235");
    }
    uint8_t Class88 = FirstEnBoltClass;
    while (Class88 < BoltClassCount && std::string(BoltClasses[Class88].Name) != "8.8")
        ++Class88;
    ASSERT_LT(Class88, BoltClassCount);
    std::vector<TBoltsGroup*> Groups = {Joint.AngleSupportBolts.get(), Joint.AngleBeamBolts.get(),
                                        Joint.PlateBolts.get(),        Joint.StiffenerBolts.get(),
                                        Joint.UpperCoverBolts.get(),   Joint.LowerCoverBolts.get()};
    for (const auto& Group : Joint.ExtraBolts)
        Groups.push_back(Group.get());
    for (TBoltsGroup* Group : Groups)
        Group->Bolt->SetBoltClass(Class88);
    Joint.RowBolts->Bolt->SetBoltClass(Class88);
    ASSERT_EQ(Joint.PlateBolts->Bolt->Name, "8.8");
    Joint.UpdateGeometry();
    Form->Frame()->ShowConnection();
    const fs::path Sample = fs::path(QUORLIN_SAMPLES_DIR) / fs::path(quorlin::SampleFileName).filename();
    NextFile = Sample;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
}

namespace {

// Values of no default anywhere, so that a field still showing its built-in text (or the
// value of the project shown before) cannot pass for the model's.
void MakeDistinct(TBeamToGirderColumn& C, uint8_t Type, int Salt)
{
    const double S = Salt;
    C.ConnectionType = Type;
    C.SupportPosition = Type == 1 && Salt % 2 ? spColumnWeb : spColumnFlange;
    C.Category = uint8_t(Salt % 3);
    C.Gap = 13.5 + S;
    C.Plate->SetPlateHeight(155 + S);
    C.Plate->SetPlateLength(95 + S);
    C.Plate->SetPlateThickness(11 + S);
    C.PlateOffset = 47.25 + S;
    C.PlateSupportWeld->Throat = 6.5;
    C.AngleLength = 165 + S;
    C.AngleOffset = -3.5 - S; // the offset of the angles is signed
    C.UpperCoverPlate->SetPlateThickness(13 + S);
    C.UpperCoverPlate->SetPlateLength(210 + S);
    C.LowerCoverPlate->SetPlateThickness(14 + S);
    C.LowerCoverPlate->SetPlateHeight(125 + S);
    C.UpperCoverSupportWeld->Throat = 7.5;
    C.LowerCoverSupportWeld->Throat = 8.5;
    C.UpperWebStiffenerPlate->SetPlateThickness(9 + S);
    C.LowerWebStiffenerPlate->SetPlateThickness(12 + S);
    C.WebReinforcement = Type == 10 ? 1 : 0;
    C.UpperWebStiffener = Type == 10;
    C.LowerWebStiffener = false;
    int Group = 0;
    for (TBoltsGroup* Bolts : {C.PlateBolts.get(), C.AngleSupportBolts.get(), C.AngleBeamBolts.get(),
                               C.UpperCoverBolts.get(), C.LowerCoverBolts.get()})
    {
        ++Group;
        Bolts->SetRows(uint16_t(3 + Group % 2));
        Bolts->SetCols(uint16_t(1 + Group % 2));
        Bolts->EndDistance = 41.5 + Group;
        Bolts->EdgeDistance = 38 + Group;
        Bolts->RowSpacing = 66.25 + Group;
        Bolts->ColumnSpacing = 71 + Group;
        Bolts->IsEqualSpacingV = Group % 2 == 0;
        Bolts->Bolt->SetDiameter(Group % 2 ? 16 : 20);
        Bolts->Bolt->ShearPart = uint8_t(Group % 2);
    }
    for (TFilletWeld* Weld : {C.PlateBeamWeld.get(), C.AngleSupportWeld.get(), C.AngleBeamWeld.get(),
                              C.UpperCoverBeamWeld.get(), C.LowerCoverBeamWeld.get()})
        Weld->Throat = 4.5 + S;
    C.AngleBeamWelded = Salt % 2 == 1;
    // A new thickness puts a PN-90 plate into another strength band; its yield point is
    // derived from the band when it is read, as the grade frame does when it shows it.
    for (TSteelMaterial* Material : C.Materials())
        if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material))
            PN90->GetRe();
}

// Every edit and list of Quorlin's main frame with the model value it shows.
formtest::TReadBack QuorlinTable(quorlin::TBeamToColumnFrame& F, const TBeamToGirderColumn& C)
{
    formtest::TReadBack Table;
    Table.Edit(F.SpaceNumEdit, "s", C.Gap);
    Table.ComboIndex(F.CategoryComboBox, "category", C.Category % 3);
    Table.ComboIndex(F.ColumnWebComboBox, "column web", C.WebReinforcement);
    formtest::FinPlate(Table, *F.ToPlateFrame, C);
    formtest::Angles(Table, *F.ToAnglesFrame, C);
    formtest::Bracket(Table, *F.BracketUpFrame, C, true);
    formtest::Bracket(Table, *F.BracketDownFrame, C, false);
    formtest::WebStiffeners(Table, *F.ColumnWebStiffFrame, C);
    return Table;
}

} // namespace

// Each project the window opens -- the shipped sample and a saved project of each connecting
// element under each code -- shows in every field of every page what the model holds, and
// leaving every field without typing leaves the saved bytes as they were.
TEST_F(TQuorlinEndToEnd, EveryPageShowsTheOpenedProjectAndTabbingWritesNothing)
{
    // The projects, saved by the program itself.
    std::vector<std::pair<uint8_t, fs::path>> Projects;
    {
        const fs::path Sample = fs::path(QUORLIN_SAMPLES_DIR) / fs::path(quorlin::SampleFileName).filename();
        Projects.push_back({CodeEC3, Root / Sample.filename()});
        fs::copy_file(Sample, Projects.back().second);
    }
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n";
        Start({});
        for (uint8_t Type : {0, 1, 10, 11})
        {
            MakeDistinct(Joint(), Type, ++Salt);
            Joint().UpdateGeometry();
            const fs::path File = Root / ("joint" + std::to_string(Salt) + ".qrn");
            NextFile = File;
            Form->SaveAsItem->trigger();
            ASSERT_TRUE(fs::exists(File)) << BoxTexts().toStdString();
            Projects.push_back({Code, File});
        }
        Form->ShutDown();
        Form.reset();
    }

    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n";
        Start({});
        auto* Frame = dynamic_cast<quorlin::TBeamToColumnFrame*>(Form->Frame());
        ASSERT_NE(Frame, nullptr);
        QuorlinTable(*Frame, Joint()).Check(*Frame, "the new project");
        formtest::TProjectDrive Drive;
        Drive.Open = [&](const fs::path& File) {
            NextFile = File;
            Form->OpenItem->trigger();
            return Form->Session().CurrentFile();
        };
        Drive.Messages = [&] { return std::string(BoxTexts().toStdString()); };
        Drive.Save = [&] { Form->SaveItem->trigger(); };
        Drive.Table = [&] { return QuorlinTable(*Frame, Joint()); };
        formtest::DriveSavedProjects(*Frame, Projects, Code, Drive);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
        Form->ShutDown();
        Form.reset();
    }

    // A code switch shows the converted project.
    std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=0\n";
    Start({Projects[1].second.string()});
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        Preferences->CodeFrame->CodeComboBox->setCurrentIndex(1);
        Preferences->CodeFrame->CodeComboBoxChange();
        return int(QDialog::Accepted);
    };
    Form->CodeItem->trigger();
    ASSERT_EQ(Form->Session().Code(), CodeEC3);
    auto* Frame = dynamic_cast<quorlin::TBeamToColumnFrame*>(Form->Frame());
    QuorlinTable(*Frame, Joint()).Check(*Frame, "after the switch to EN 1993-1-8");
    EXPECT_EQ(Frame->ToPlateFrame->BoltsWeldsFrame->Code, CodeEC3);
    EXPECT_EQ(Frame->BracketDownFrame->BoltsWeldsFrame->Code, CodeEC3);
}

// Edits are never lost: a project with changes shows it in the caption, and quitting or
// opening another project asks to save them first; an unchanged one keeps the closing question.
TEST_F(TQuorlinEndToEnd, QuitAndOpenAskBeforeEditsAreLost)
{
    const fs::path Project = Root / "joint.qrn";
    const fs::path Other = Root / "other.qrn";
    Start({});
    Joint().Gap = 44;
    NextFile = Other;
    Form->SaveAsItem->trigger();
    Joint().Gap = 20;
    NextFile = Project;
    Form->SaveAsItem->trigger();
    ASSERT_TRUE(fs::exists(Project) && fs::exists(Other)) << BoxTexts().toStdString();
    const std::string Saved = formtest::FileBytes(Project);
    const QString Clean = Form->windowTitle();
    EXPECT_FALSE(Clean.endsWith("*")) << Clean.toStdString();

    // The project on the command line, the gap typed as a user types it and the field left.
    auto OpenAndEdit = [&] {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        std::ofstream(Project, std::ios::binary) << Saved;
        Fake.SaveQuestions.clear();
        Fake.Questions.clear();
        FileDialogs.clear();
        Start({Project.string()});
        ASSERT_EQ(Form->windowTitle(), Clean);
        QApplication::setActiveWindow(Form.get());
        auto* Frame = dynamic_cast<quorlin::TBeamToColumnFrame*>(Form->Frame());
        ASSERT_NE(Frame, nullptr);
        ui::TNumEdit* Gap = Frame->SpaceNumEdit;
        Gap->setFocus();
        Gap->selectAll();
        QTest::keyClicks(Gap, "25");
        QTest::keyClick(Gap, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(Joint().Gap, 25.0);
        ASSERT_EQ(Form->windowTitle(), Clean + " *");
    };
    // What the project file holds after the command, read by the program itself.
    auto GapInFile = [&] {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        Start({Project.string()});
        return Joint().Gap;
    };

    struct TCase
    {
        const char* Name;
        ui::Services::SaveChoice Answer;
        bool Quits;
        double SavedGap;
    };
    const TCase Cases[] = {
        {"Cancel", ui::Services::SaveChoice::Cancel, false, 20},
        {"Save", ui::Services::SaveChoice::Save, true, 25},
        {"Discard", ui::Services::SaveChoice::Discard, true, 20},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string("quit, ") + Case.Name);
        OpenAndEdit();
        Fake.SaveAnswer = Case.Answer;
        Form->CancelBitBtn->click();
        ASSERT_EQ(Fake.SaveQuestions.size(), 1u);
        EXPECT_TRUE(Fake.Questions.empty()); // instead of the closing question, not after it
        EXPECT_EQ(Fake.SaveQuestions[0].Caption, "Quorlin");
        EXPECT_EQ(Fake.SaveQuestions[0].Text, QString::fromUtf8("Zapisać zmiany w pliku \"joint.qrn\"?"));
        EXPECT_EQ(Fake.SaveQuestions[0].Buttons, QStringList({"Zapisz", "Nie zapisuj", "Anuluj"}));
        EXPECT_EQ(Form->Quitting(), Case.Quits);
        if (!Case.Quits)
        {
            EXPECT_TRUE(Form->isVisible());
            EXPECT_EQ(Joint().Gap, 25.0); // the edit is kept
            EXPECT_EQ(Form->windowTitle(), Clean + " *");
        }
        EXPECT_TRUE(FileDialogs.isEmpty());
        EXPECT_EQ(formtest::FileBytes(Project) == Saved, Case.SavedGap == 20);
        EXPECT_EQ(GapInFile(), Case.SavedGap);
    }
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string("open, ") + Case.Name);
        OpenAndEdit();
        Fake.SaveAnswer = Case.Answer;
        NextFile = Other;
        Form->OpenItem->trigger();
        ASSERT_EQ(Fake.SaveQuestions.size(), 1u);
        // Cancel: not even the open dialog; otherwise the other project is the one shown.
        EXPECT_EQ(FileDialogs, Case.Quits ? QStringList({"OpenDialog"}) : QStringList());
        EXPECT_EQ(Joint().Gap, Case.Quits ? 44.0 : 25.0);
        EXPECT_EQ(Form->Session().CurrentFile(), Case.Quits ? Other : Project);
        EXPECT_EQ(Form->windowTitle().endsWith(" *"), !Case.Quits) << Form->windowTitle().toStdString();
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts().toStdString();
        NextFile.clear();
        EXPECT_EQ(GapInFile(), Case.SavedGap);
    }

    // English: the question and its buttons in the work language.
    OpenAndEdit();
    ASSERT_TRUE(Form->Session().SetLanguage(1));
    Fake.SaveAnswer = ui::Services::SaveChoice::Cancel;
    Form->ExitItem->trigger();
    ASSERT_EQ(Fake.SaveQuestions.size(), 1u);
    EXPECT_EQ(Fake.SaveQuestions[0].Text, "Save changes to \"joint.qrn\"?");
    EXPECT_EQ(Fake.SaveQuestions[0].Buttons, QStringList({"Save", "Discard", "Cancel"}));
    EXPECT_FALSE(Form->Quitting());
}

TEST_F(TQuorlinEndToEnd, ADamagedFileGetsOneErrorSentenceAndItsDetail)
{
    const fs::path Sample = fs::path(QUORLIN_SAMPLES_DIR) / fs::path(quorlin::SampleFileName).filename();
    const std::string Good = formtest::FileBytes(Sample);
    ASSERT_GT(Good.size(), 600u);
    const fs::path Damaged = Root / "damaged.qrn";
    std::ofstream(Damaged, std::ios::binary) << Good.substr(0, 101); // cut inside the units
    for (uint8_t Language : {0, 1})
    {
        SCOPED_TRACE(int(Language));
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        Fake.Boxes.clear();
        Start({});
        if (Language == 1)
        {
            ASSERT_TRUE(Form->Session().SetLanguage(1));
        }
        TConnection* Before = &Form->Session().Connection();
        NextFile = Damaged;
        Form->OpenItem->trigger();
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes[0].IsError);
        const QStringList Lines = Fake.Boxes[0].Text.split('\n');
        ASSERT_EQ(Lines.size(), 2) << Fake.Boxes[0].Text.toStdString();
        const QString Name = QString::fromStdString(Damaged.string());
        EXPECT_EQ(Lines[0].toStdString(),
                  (Language == 0 ? QString::fromUtf8("Plik %1 jest uszkodzony albo nie jest projektem programu Quorlin.")
                                 : QString("The file %1 is damaged or is not a Quorlin project."))
                      .arg(Name)
                      .toStdString());
        EXPECT_EQ(Lines[1].toStdString(), Language == 0 ? "Pozycja w pliku 94, pole TUnit.Spare15Factor."
                                                        : "Offset 94, field TUnit.Spare15Factor.");
        EXPECT_EQ(&Form->Session().Connection(), Before); // the project stays
        EXPECT_TRUE(Form->Session().CurrentFile().empty());
    }
}

TEST_F(TQuorlinEndToEnd, EscapeClosesTheDrawingWindowOnly)
{
    Start({});
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    ASSERT_TRUE(Form->DrawForm->isVisible());
    QApplication::setActiveWindow(Form->DrawForm);
    QTest::keyClick(Form->DrawForm, Qt::Key_Escape);
    EXPECT_FALSE(Form->DrawForm->isVisible());
    EXPECT_TRUE(Fake.Questions.empty()); // the main window was not asked to close
    EXPECT_TRUE(Form->isVisible());
}

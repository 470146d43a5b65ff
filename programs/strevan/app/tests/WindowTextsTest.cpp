// Every window of both programs, in both work languages: each visible text belongs to the work
// language (no Polish word in the English window, no English button of Qt's own dialogs in the
// Polish one) and each label, radio button, check box and combo shows its whole text at the
// default font. Strevan's tests link Quorlin's program library too, so both main windows are
// walked here, with every frame page, every dialog their commands open and the dialogs the
// frames' buttons open.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BeamToColumnFrame.h"
#include "ConnectionFrame.h"
#include "LoadsForm.h"
#include "MainWindowFixture.h"
#include "MainForm.h"
#include "NumEdit.h"
#include "QuorlinProfile.h"
#include "StatusForm.h"
#include "StrevanProfile.h"
#include "UiFixture.h"
#include "ViewForm.h"

namespace fs = std::filesystem;

namespace {

// Letters and words that only a Polish text has. The words are whole words of the programs'
// Polish texts that carry no Polish letter.
const QString PolishLetters = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
const QStringList PolishWords = {
    "Klasa", "Profil", "Baza", "Rozstaw", "Przegub", "Tylko", "Widok", "Zamknij", "Anuluj", "Kolory", "Preferencje",
    "Norma", "Nazwa", "Wymiary", "Rysunek", "Obliczenia", "Geometria", "Plik", "Zapisz", "Ustawienia", "Pomoc",
    "Licencja", "Notka", "Belka", "Blachy", "Spoiny", "Dane", "Wyniki", "Typ", "Otwory", "Wersja", "Rzut",
    "Gwintowana", "Nienagwintowana", "Prostokatny", "Przestawiony", "Uzytkownik", "Jezyki", "Wyjscie", "Biuro",
    "Inwestor", "Adres", "Do", "Polski", "Angielski", "Pozycja", "Kategoria", "Parametry", "Kod", "Projekt",
    "Obciazenia", "Bezposrednio", "Ciagly", "Skrocony", "Pelny", "Tak", "Nie", "Otworz", "Jednostki", "Raport"};
// What Qt's own dialogs and boxes say in English when no translation is installed.
const QStringList QtEnglish = {"Cancel", "Yes", "No", "Close", "Apply", "Help", "Open", "Save", "Discard", "Reset",
                               "Abort", "Retry", "Ignore", "Choose", "Look in:", "File name:", "Files of type:",
                               "Yes to All", "No to All", "Save All", "Restore Defaults", "Back", "Forward",
                               "Parent Directory", "Create New Folder", "List View", "Detail View"};

QString Plain(QString Text)
{
    Text.remove(QRegularExpression("&(?!&)"));
    return Text.trimmed();
}

class TWalker
{
public:
    int Language = 0;
    QStringList Problems;
    std::set<QString> Windows;

    void Walk(QWidget& Top, const QString& Where)
    {
        Windows.insert(Top.metaObject()->className());
        CheckText(Where + " (title)", Top.windowTitle());
        QList<QWidget*> All = Top.findChildren<QWidget*>();
        All.prepend(&Top);
        for (QWidget* W : All)
        {
            if (W != &Top && !W->isVisibleTo(&Top))
                continue;
            if (W != &Top && W->isWindow())
                continue; // a window of its own is walked when it opens
            const QString Name = Where + "/" + (W->objectName().isEmpty() ? W->metaObject()->className() : W->objectName());
            if (auto* Label = qobject_cast<QLabel*>(W))
                Walk(*Label, Name);
            else if (auto* Button = qobject_cast<QAbstractButton*>(W))
                Walk(*Button, Name);
            else if (auto* Combo = qobject_cast<QComboBox*>(W))
                Walk(*Combo, Name);
            else if (auto* Group = qobject_cast<QGroupBox*>(W))
                CheckText(Name, Group->title());
            else if (auto* Tabs = qobject_cast<QTabBar*>(W))
                for (int I = 0; I < Tabs->count(); ++I)
                    CheckText(Name + " tab", Tabs->tabText(I));
            else if (auto* List = qobject_cast<QListWidget*>(W))
                for (int I = 0; I < List->count(); ++I)
                    CheckText(Name + " item", List->item(I)->text());
            else if (auto* Table = qobject_cast<QTableView*>(W); Table && Table->model())
                for (int I = 0; I < Table->model()->columnCount(); ++I)
                    if (!Table->isColumnHidden(I))
                        CheckText(Name + " column", Table->model()->headerData(I, Qt::Horizontal).toString());
        }
        for (QMenu* Menu : Top.findChildren<QMenu*>())
        {
            CheckText(Where + " menu", Menu->title());
            for (QAction* Item : Menu->actions())
                CheckText(Where + " menu item " + Item->objectName(), Item->text());
        }
    }

    void CheckText(const QString& Where, const QString& Raw)
    {
        const QString Text = Plain(Raw);
        if (Text.isEmpty())
            return;
        if (Language == 1)
        {
            static const QRegularExpression Words("\\b(" + PolishWords.join('|') + ")\\b",
                                                  QRegularExpression::UseUnicodePropertiesOption);
            bool Polish = Words.match(Text).hasMatch();
            for (const QChar Letter : PolishLetters)
                Polish = Polish || Text.contains(Letter);
            if (Polish)
                Problems << Where + ": Polish text in the English window: \"" + Text + "\"";
        }
        else if (QtEnglish.contains(Text))
            Problems << Where + ": English text in the Polish window: \"" + Text + "\"";
    }

private:
    // The text's width against the room the control gives it, and one line of text in height.
    void Fits(const QString& Where, const QWidget& W, const QString& Text, int Needed, int Available)
    {
        if (Needed > Available)
            Problems << QString("%1: \"%2\" needs %3 px, the control shows %4 px").arg(Where, Text).arg(Needed).arg(Available);
        if (W.height() < W.fontMetrics().height())
            Problems << QString("%1: \"%2\" needs %3 px in height, the control has %4 px")
                            .arg(Where, Text)
                            .arg(W.fontMetrics().height())
                            .arg(W.height());
    }

    static int Widest(const QFontMetrics& Metrics, const QString& Text)
    {
        int Width = 0;
        for (const QString& Line : Text.split('\n'))
            Width = std::max(Width, Metrics.horizontalAdvance(Line));
        return Width;
    }

    void Walk(QLabel& Label, const QString& Where)
    {
        const QString Text = Label.text();
        if (Text.isEmpty() || Qt::mightBeRichText(Text))
            return;
        CheckText(Where, Text);
        if (Label.wordWrap())
            return;
        const int Indent = Label.indent() > 0 ? Label.indent() : 0;
        const int Available = Label.contentsRect().width() - 2 * Label.margin() - Indent;
        Fits(Where, Label, Text, Widest(Label.fontMetrics(), Plain(Text)), Available);
    }

    void Walk(QAbstractButton& Button, const QString& Where)
    {
        CheckText(Where, Button.text());
        if (Language == 0)
            CheckText(Where + " (hint)", Button.toolTip());
        const bool Check = qobject_cast<QCheckBox*>(&Button);
        const bool Radio = qobject_cast<QRadioButton*>(&Button);
        if ((!Check && !Radio) || Button.text().isEmpty())
            return;
        QStyleOptionButton Option;
        Option.initFrom(&Button);
        Option.text = Button.text();
        Option.icon = Button.icon();
        Option.iconSize = Button.iconSize();
        const QRect Contents =
            Button.style()->subElementRect(Check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &Option, &Button);
        int Needed = Widest(Button.fontMetrics(), Plain(Button.text()));
        if (!Button.icon().isNull())
            Needed += Button.iconSize().width() + 4;
        Fits(Where, Button, Button.text(), Needed, Contents.width());
    }

    void Walk(QComboBox& Combo, const QString& Where)
    {
        QStyleOptionComboBox Option;
        Option.initFrom(&Combo);
        Option.editable = Combo.isEditable();
        Option.frame = Combo.hasFrame();
        const QRect Field = Combo.style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, &Combo);
        for (int I = 0; I < Combo.count(); ++I)
        {
            const QString Text = Combo.itemText(I);
            CheckText(Where + " item", Text);
            int Needed = Combo.fontMetrics().horizontalAdvance(Text);
            if (!Combo.itemIcon(I).isNull())
                Needed += Combo.iconSize().width() + 4;
            Fits(Where + " item", Combo, Text, Needed, Field.width());
        }
    }
};

// The home and the XDG folders inside the test's folder: the section and bolt dialogs open the
// user database there.
class TEveryWindow : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
        // The walk changes the project; opening another one leaves the changes.
        Fake.SaveAnswer = ui::Services::SaveChoice::Discard;
    }
    // The user at every modal dialog: the walk, then the way on to the dialogs it opens.
    int Play(QDialog& Dialog)
    {
        const QString Name = Program + " " + Dialog.metaObject()->className();
        if (auto* Loads = qobject_cast<ui::TBeamLoadsForm*>(&Dialog))
        {
            Walker.Walk(Dialog, Name);
            // Forces that fail: the status window comes, and the report from it.
            QApplication::setActiveWindow(&Dialog);
            return uitest::TypeLoads(*Loads, "10", "900");
        }
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            Walker.Walk(Dialog, Name);
            Status->NoteBitBtn->click();
            return int(QDialog::Rejected);
        }
        // Every page of a dialog with pages.
        const QList<QTabWidget*> Pages = Dialog.findChildren<QTabWidget*>();
        if (Pages.isEmpty())
            Walker.Walk(Dialog, Name);
        for (QTabWidget* Tabs : Pages)
            for (int I = 0; I < Tabs->count(); ++I)
            {
                Tabs->setCurrentIndex(I);
                Walker.Walk(Dialog, Name + " page " + QString::number(I));
            }
        return int(QDialog::Rejected);
    }

    void Start(bool Strevan, int Language, int Code)
    {
        Program = Strevan ? "Strevan" : "Quorlin";
        std::ofstream(Root / "Vedo.ini") << "[Lang]\nWork=" << Language << "\n[Calculate]\nCode=" << Code << "\n";
        Form = Strevan ? strevan::NewMainForm(Options)
                       : std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), quorlin::QuorlinWindowParts(), Options);
        ASSERT_EQ(Form->StartUp({}), 0);
        Form->show();
        QApplication::processEvents();
    }

    // Every element of the list, every support position and every tab of the frame.
    void WalkPages(const QString& Where)
    {
        ui::TConnectionFrame* Frame = Form->Frame();
        ASSERT_NE(Frame, nullptr);
        auto* Elements = Frame->findChild<QListWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(Elements, nullptr);
        QList<QRadioButton*> Positions;
        if (auto* Quorlin = dynamic_cast<quorlin::TBeamToColumnFrame*>(Frame))
            Positions << Quorlin->ToFlangeRadioButton << Quorlin->ToWebRadioButton;
        if (Positions.isEmpty())
            Positions << nullptr;
        for (QRadioButton* Position : Positions)
        {
            if (Position)
                Position->click();
            for (int Row = 0; Row < Elements->count(); ++Row)
            {
                if (Elements->item(Row)->isHidden())
                    continue;
                Elements->setCurrentRow(Row);
                emit Elements->itemClicked(Elements->item(Row));
                QApplication::processEvents();
                const QString Page = Where + " element " + QString::number(Row) +
                                     (Position ? " position " + QString::number(Positions.indexOf(Position)) : QString());
                QList<QTabBar*> Tabs;
                for (QTabBar* Bar : Frame->findChildren<QTabBar*>())
                    if (Bar->isVisibleTo(Frame))
                        Tabs << Bar;
                if (Tabs.isEmpty())
                    Walker.Walk(*Form, Page);
                for (QTabBar* Bar : Tabs)
                    for (int I = 0; I < Bar->count(); ++I)
                    {
                        Bar->setCurrentIndex(I);
                        QApplication::processEvents();
                        Walker.Walk(*Form, Page + " tab " + QString::number(I));
                    }
                // The dialogs that the frame's buttons open.
                for (QAbstractButton* Button : Frame->findChildren<QAbstractButton*>())
                    if (Button->isVisibleTo(Frame) && Button->isEnabled() &&
                        (qobject_cast<QPushButton*>(Button) || qobject_cast<QToolButton*>(Button)))
                        Button->click();
            }
        }
    }

    // The window's own commands and the dialogs they open.
    void WalkCommands()
    {
        for (QAction* Item : {Form->NoteItem, Form->DrawColorsItem, Form->LanguagesItem, Form->CodeItem,
                              Form->ProjectInfoName, Form->AboutItem, Form->LicenseItem, Form->OpenItem})
            if (Item->isVisible())
                Item->trigger();
        Form->GeometryBitBtn->click();
        Form->CalculateBitBtn->click();
        Form->DrawBitBtn->click();
        ASSERT_NE(Form->DrawForm, nullptr);
        Walker.Walk(*Form->DrawForm, Program + " drawing");
        Form->DrawForm->hide();
        // A question box of Qt's own buttons, as the programs ask it.
        QMessageBox Box(QMessageBox::Warning, "Quorlin", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        Form.get());
        Walker.Walk(Box, Program + " question");
        // The question before changes are lost, in the work language too.
        for (const uitest::TSaveQuestion& Asked : Fake.SaveQuestions)
        {
            Walker.CheckText(Program + " save question", Asked.Text);
            for (const QString& Button : Asked.Buttons)
                Walker.CheckText(Program + " save question", Button);
        }
        Fake.SaveQuestions.clear();
    }

    void WalkEverything(const QString& Where)
    {
        for (const uint8_t Code : {CodePN90, CodeEC3})
        {
            ASSERT_TRUE(Form->Session().SwitchCode(Code) || Form->Session().Code() == Code);
            const QString Page = Program + " " + Where + (Code == CodeEC3 ? " EC3" : " PN90");
            WalkPages(Page);
            WalkCommands();
        }
    }

    QString BoxTexts() const
    {
        QString All;
        for (const auto& Box : Fake.Boxes)
            All += "\n" + Box.Text;
        return All;
    }

    QString Program;
    TWalker Walker;
};

} // namespace

TEST_F(TEveryWindow, EveryWindowOfBothProgramsSpeaksItsLanguageAndShowsItsTextsWhole)
{
    for (const bool Strevan : {false, true})
    {
        // Polish from the start, English switched live, and Polish again; then English from the start.
        Start(Strevan, 0, CodePN90);
        Walker.Language = 0;
        WalkEverything("PL");
        ASSERT_TRUE(Form->Session().SetLanguage(1));
        Walker.Language = 1;
        WalkEverything("EN live");
        ASSERT_TRUE(Form->Session().SetLanguage(0));
        Walker.Language = 0;
        WalkEverything("PL again");
        Form->ShutDown();
        Form.reset();
        Start(Strevan, 1, CodeEC3);
        Walker.Language = 1;
        WalkEverything("EN");
        Form->ShutDown();
        Form.reset();
    }
    // Every kind of window was reached.
    for (const char* Kind : {"ui::TMainForm", "ui::TPreferencesForm", "ui::TBeamLoadsForm", "ui::TStatusForm",
                             "ui::TVerifGeometryForm", "ui::TProjectInfoForm", "quorlin::TTypConnAnglesForm",
                             "reportwindow::THtmlResultsForm", "reportwindow::TPDFForm", "ui::draw2d::TViewForm",
                             "ui::TAboutForm", "ui::TJointEditProfileForm", "QFileDialog", "QMessageBox"})
        EXPECT_TRUE(Walker.Windows.count(Kind)) << Kind << " was never walked" << BoxTexts().toStdString();
    Walker.Problems.removeDuplicates();
    EXPECT_TRUE(Walker.Problems.isEmpty()) << Walker.Problems.size() << " problems:\n"
                                           << Walker.Problems.join('\n').toStdString();
}

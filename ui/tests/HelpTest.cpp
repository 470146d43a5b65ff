// Context help: the default opener on a help folder of the test's own, and the shipped one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>

#include "HtmlHelp.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

void WriteFile(const QString& Path, const QString& Text)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Text.toUtf8());
}

} // namespace

class THelpTest : public TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Index = Folder.filePath("index.html");
        WriteFile(Index, "<html><head><title>Start</title></head><body>start</body></html>");
        WriteFile(Folder.filePath("contexts.tsv"), "# context, page, title\n"
                                                   "181\tpreferences.html\tUstawienia raportu\n"
                                                   "182\tmissing.html\tKolory\n");
        WriteFile(Folder.filePath("preferences.html"), "<html><body><p>Ustawienia</p></body></html>");
        Fake.UseDesktopHelp = true;
    }
    void TearDown() override
    {
        delete HelpWindow();
        TUiFixture::TearDown();
    }
    static QString Shown()
    {
        auto* Browser = HelpWindow()->findChild<QTextBrowser*>();
        return Browser ? Browser->source().toLocalFile() : QString();
    }

    QTemporaryDir Folder;
    QString Index;
};

TEST_F(THelpTest, ListedContextShowsItsPageAndTitle)
{
    QWidget Caller;
    EXPECT_EQ(ShowHtmlHelp(&Caller, Index, 15, 181), 1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->windowTitle(), "Ustawienia raportu");
    EXPECT_EQ(Shown(), QFileInfo(Folder.filePath("preferences.html")).absoluteFilePath());
    EXPECT_EQ(HelpWindow()->parentWidget(), &Caller);
    EXPECT_TRUE(Fake.Boxes.empty());

    // Context 0 is the start page, in the same window.
    QDialog* First = HelpWindow();
    EXPECT_EQ(ShowHtmlHelp(&Caller, Index, 15, 0), 1);
    EXPECT_EQ(HelpWindow(), First);
    EXPECT_EQ(HelpWindow()->windowTitle(), "Start");
}

TEST_F(THelpTest, MissingContextPageOrIndexGivesOneMessage)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    struct TCase
    {
        const char* Name;
        bool OwnIndex;
        int Context;
        const char* Message;
    };
    const TCase Cases[] = {
        {"unlisted context", true, 999, "Brak strony pomocy dla tematu 999."},
        {"listed page missing", true, 182, "Brak strony pomocy dla tematu 182."},
        {"no index", false, 181, "Brak strony pomocy dla tematu 181."},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Fake.Boxes.clear();
        const QString File = C.OwnIndex ? Index : Folder.filePath("nowhere/index.html");
        EXPECT_EQ(ShowHtmlHelp(nullptr, File, 15, C.Context), 0);
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text, C.Message);
    }
}

TEST_F(THelpTest, OnlyTheContextCommandOpens)
{
    EXPECT_EQ(ShowHtmlHelp(nullptr, Index, 1, 181), 0);
    EXPECT_EQ(HelpWindow(), nullptr);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(THelpTest, WindowFollowsTheCallersTopLevel)
{
    auto* Caller = new QWidget;
    auto* Child = new QWidget(Caller);
    ASSERT_EQ(ShowHtmlHelp(Child, Index, 15, 181), 1);
    EXPECT_EQ(HelpWindow()->parentWidget(), Caller);
    EXPECT_TRUE(HelpWindow()->isWindow());
    QWidget Other;
    ASSERT_EQ(ShowHtmlHelp(&Other, Index, 15, 181), 1);
    EXPECT_EQ(HelpWindow()->parentWidget(), &Other);
    delete Caller;
    ASSERT_NE(HelpWindow(), nullptr);
    // When its parent goes, the window goes with it and the next call makes a new one.
    QWidget* Third = new QWidget;
    ASSERT_EQ(ShowHtmlHelp(Third, Index, 15, 181), 1);
    delete Third;
    EXPECT_EQ(HelpWindow(), nullptr);
    ASSERT_EQ(ShowHtmlHelp(&Other, Index, 15, 181), 1);
    EXPECT_NE(HelpWindow(), nullptr);
}

TEST_F(THelpTest, ShippedStartPageOpens)
{
    const QString Shipped = DefaultHelpFile();
    ASSERT_TRUE(QFileInfo::exists(Shipped)) << Shipped.toStdString();
    EXPECT_EQ(ShowHtmlHelp(nullptr, Shipped, 15, 0), 1);
    EXPECT_EQ(HelpWindow()->windowTitle(), "Vedo - pomoc");
    EXPECT_EQ(ShowHtmlHelp(nullptr, DefaultHelpFile(1), 15, 0), 1);
    EXPECT_EQ(HelpWindow()->windowTitle(), "Vedo - help");
}

// One set of pages a language, each page in its language only, the same contexts in both, and
// the fin plate under its own name (the end plate is another element).
TEST_F(THelpTest, ShippedPagesSpeakOneLanguageEach)
{
    const QString Letters = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const auto Read = [](const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
        return QString::fromUtf8(File.readAll());
    };
    QStringList Contexts[2];
    for (const int Language : {0, 1})
    {
        const QDir Folder = QFileInfo(DefaultHelpFile(Language)).dir();
        for (const QString& Line : Read(Folder.filePath("contexts.tsv")).split('\n', Qt::SkipEmptyParts))
        {
            if (Line.startsWith('#'))
                continue;
            const QStringList Fields = Line.split('\t');
            ASSERT_EQ(Fields.size(), 3) << Line.toStdString();
            Contexts[Language] << Fields[0];
            const QString Page = Read(Folder.filePath(Fields[1]));
            const QString Where = Folder.dirName() + "/" + Fields[1];
            EXPECT_TRUE(Page.contains(Language == 0 ? "<html lang=\"pl\">" : "<html lang=\"en\">")) << Where.toStdString();
            EXPECT_FALSE(Page.contains("lang=\"en\"") && Language == 0) << Where.toStdString();
            EXPECT_FALSE(Page.contains("<hr>")) << Where.toStdString();
            if (Language == 1)
                for (const QChar Letter : Letters)
                    EXPECT_FALSE(Page.contains(Letter)) << Where.toStdString() << ": " << QString(Letter).toStdString();
            else if (Fields[0].startsWith('6') || Fields[0].startsWith('7'))
            {
                // The fin-plate programs' pages name their plate as a fin plate; an end plate
                // is another program's joint.
                EXPECT_FALSE(Page.contains(QString::fromUtf8("blacha czołowa"), Qt::CaseInsensitive)) << Where.toStdString();
                EXPECT_FALSE(Page.contains(QString::fromUtf8("blachą czołową"), Qt::CaseInsensitive)) << Where.toStdString();
            }
        }
    }
    EXPECT_EQ(Contexts[0], Contexts[1]);
    EXPECT_TRUE(Contexts[0].contains("602"));
    ASSERT_EQ(ShowHtmlHelp(nullptr, DefaultHelpFile(0), 15, 602), 1);
    EXPECT_EQ(HelpWindow()->windowTitle(), QString::fromUtf8("Połączenie blachą"));
    ASSERT_EQ(ShowHtmlHelp(nullptr, DefaultHelpFile(1), 15, 602), 1);
    EXPECT_EQ(HelpWindow()->windowTitle(), "Fin plate connection");
}

TEST_F(THelpTest, LinksStayInTheHelpOrGoToTheUrlOpener)
{
    WriteFile(Folder.filePath("other.html"), "<html><head><title>Inna</title></head><body>x</body></html>");
    ASSERT_EQ(ShowHtmlHelp(nullptr, Index, 15, 181), 1);
    auto* Browser = HelpWindow()->findChild<QTextBrowser*>();
    ASSERT_NE(Browser, nullptr);
    emit Browser->anchorClicked(QUrl("other.html"));
    EXPECT_EQ(HelpWindow()->windowTitle(), "Inna");
    for (const char* Refused : {"javascript:alert(1)", "ftp://example.org/a", "file:///etc/hostname", "../x.html"})
        emit Browser->anchorClicked(QUrl(Refused));
    EXPECT_EQ(HelpWindow()->windowTitle(), "Inna");
    EXPECT_TRUE(Fake.Urls.empty());
    emit Browser->anchorClicked(QUrl("https://example.org/a"));
    emit Browser->anchorClicked(QUrl("mailto:office@example.org"));
    ASSERT_EQ(Fake.Urls.size(), 2u);
    EXPECT_EQ(Fake.Urls[0], QUrl("https://example.org/a"));
}

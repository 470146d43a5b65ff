#include "HtmlHelp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "DialogStrings.h"
#include "Global.h"
#include "Services.h"

namespace ui {

QString HelpFile;

QString DefaultHelpFile(int Language)
{
    const char* Folder = Language == 1 ? "en" : "pl";
    return QDir(QString::fromStdString((ProgramFolder() / "help" / Folder).string())).filePath("index.html");
}

int ShowHtmlHelp(QWidget* Window, const QString& FileName, int Command, int Data)
{
    return CurrentServices().OpenHelp(Window, FileName, Command, Data) ? 1 : 0;
}

namespace {

// The help window: a browser whose own links stay inside the help folder; everything else
// goes to the desktop through the services' URL opener, and only for web and mail addresses.
class THelpWindow : public QDialog
{
public:
    explicit THelpWindow(QWidget* Parent) : QDialog(Parent, Qt::Window)
    {
        setObjectName("HelpWindow");
        resize(720, 560);
        Browser = new QTextBrowser(this);
        Browser->setObjectName("HelpBrowser");
        Browser->setOpenLinks(false);
        Browser->setOpenExternalLinks(false);
        auto* Layout = new QVBoxLayout(this);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->addWidget(Browser);
        connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& Url) { Follow(Url); });
    }

    void ShowPage(const QString& Path, const QString& Title)
    {
        Browser->setSource(QUrl::fromLocalFile(Path));
        setWindowTitle(Title.isEmpty() ? Browser->documentTitle() : Title);
    }

private:
    void Follow(const QUrl& Url)
    {
        const QUrl Target = Browser->source().resolved(Url);
        if (Target.isLocalFile())
        {
            // Pages of the help folder only.
            const QString Folder = QFileInfo(Browser->source().toLocalFile()).absolutePath() + '/';
            const QString Path = QFileInfo(Target.toLocalFile()).absoluteFilePath();
            if (Path.startsWith(Folder) && QFileInfo(Path).isFile())
            {
                Browser->setSource(Target);
                setWindowTitle(Browser->documentTitle());
            }
            return;
        }
        const QString Scheme = Target.scheme().toLower();
        if (Target.isValid() && (Scheme == "http" || Scheme == "https" || Scheme == "mailto"))
            CurrentServices().OpenUrl(Target);
    }

    QTextBrowser* Browser = nullptr;
};

QPointer<THelpWindow> Instance;

struct TPage
{
    QString Path;
    QString Title;
};

// The page and title that the index beside FileName lists for Context.
std::optional<TPage> FindPage(const QString& FileName, int Context)
{
    const QFileInfo Index(FileName);
    if (!Index.isFile())
        return std::nullopt;
    if (Context == 0)
        return TPage{Index.absoluteFilePath(), QString()};
    QFile Contexts(Index.dir().filePath("contexts.tsv"));
    if (!Contexts.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream In(&Contexts);
    In.setEncoding(QStringConverter::Utf8);
    while (!In.atEnd())
    {
        const QString Line = In.readLine();
        if (Line.trimmed().isEmpty() || Line.startsWith('#'))
            continue;
        const QStringList Fields = Line.split('\t');
        if (Fields.size() < 2)
            continue;
        bool Ok = false;
        if (Fields[0].trimmed().toInt(&Ok) != Context || !Ok)
            continue;
        const QString Page = Index.dir().filePath(Fields[1].trimmed());
        if (!QFileInfo(Page).isFile())
            return std::nullopt;
        return TPage{QFileInfo(Page).absoluteFilePath(), Fields.size() > 2 ? Fields[2].trimmed() : QString()};
    }
    return std::nullopt;
}

} // namespace

bool ShowHelpPage(QWidget* Window, const QString& FileName, int Command, int Context)
{
    if (Command != HH_HELP_CONTEXT)
        return false;
    const auto Page = FindPage(FileName, Context);
    if (!Page)
    {
        QString Text = LoadDialogString(60003);
        if (Text.isEmpty())
            Text = "Help topic %d.";
        CurrentServices().Information(Window, ApplicationCaption(), Text.replace("%d", QString::number(Context)));
        return false;
    }
    // A modal dialog blocks every window but its own children: the help window belongs to the
    // caller's top-level window, and goes with it.
    QWidget* Top = Window ? Window->window() : nullptr;
    if (!Instance)
        Instance = new THelpWindow(Top);
    else if (Instance->parentWidget() != Top)
        Instance->setParent(Top, Qt::Window);
    Instance->ShowPage(Page->Path, Page->Title);
    Instance->show();
    Instance->raise();
    Instance->activateWindow();
    return true;
}

void AddHelpKey(QWidget& Window, QAbstractButton& HelpButton)
{
    auto* Key = new QShortcut(QKeySequence(Qt::Key_F1), &Window);
    Key->setObjectName("HelpKey");
    Key->setContext(Qt::WindowShortcut);
    QObject::connect(Key, &QShortcut::activated, &HelpButton, &QAbstractButton::click);
}

QDialog* HelpWindow()
{
    return Instance.data();
}

} // namespace ui

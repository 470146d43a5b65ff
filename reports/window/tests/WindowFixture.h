// The report-window tests: the recording services (with process starts recorded too), the
// English dialog strings, a report folder of their own whose name holds a blank, "#" and a
// Polish letter, and a report written by the report writer into it.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "HTMLNote.h"
#include "PdfExport.h"
#include "ResourceLibrary.h"
#include "UiFixture.h"
#include "Unit.h"

namespace windowtest {

struct TStart
{
    QString Program;
    QStringList Arguments;
};

class TWindowServices : public uitest::TRecordingServices
{
public:
    bool StartDetached(const QString& Program, const QStringList& Arguments) override
    {
        Starts.push_back({Program, Arguments});
        return StartAnswer;
    }
    std::vector<TStart> Starts;
    bool StartAnswer = true;
};

// A picture as the bytes of a BMP file.
inline std::vector<uint8_t> BmpBytes(const QColor& Colour, QSize Size = QSize(8, 8))
{
    QImage Image(Size, QImage::Format_RGB32);
    Image.fill(Colour);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "BMP");
    return std::vector<uint8_t>(Bytes.begin(), Bytes.end());
}

// A one-page PDF written by Qt itself.
inline void WritePdf(const QString& Path)
{
    QPdfWriter Writer(Path);
    Writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter Painter(&Writer);
    Painter.drawText(QPointF(100, 100), QStringLiteral("Vedo"));
}

// A picture the page's document holds, whichever form the browser loaded it in.
inline QImage ImageOf(const QVariant& Resource)
{
    QImage Image = Resource.value<QImage>();
    if (Image.isNull())
        Image = Resource.value<QPixmap>().toImage();
    if (Image.isNull())
        Image = QImage::fromData(Resource.toByteArray());
    return Image;
}

inline void WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// Records what the PDF exports started and every signal they sent while it lives.
struct TExportRecorder
{
    struct TSignal
    {
        qint64 Target;
        int Signal;
    };
    TExportRecorder()
    {
        reportwindow::WatchPdfExports({
            [this](const reportwindow::TOfficeCommand& Command, qint64 Pid) { Started.push_back({Command, Pid}); },
            [this](qint64 Target, int Signal) { Signals.push_back({Target, Signal}); },
        });
    }
    ~TExportRecorder() { reportwindow::WatchPdfExports({}); }
    TExportRecorder(const TExportRecorder&) = delete;
    TExportRecorder& operator=(const TExportRecorder&) = delete;

    std::vector<std::pair<reportwindow::TOfficeCommand, qint64>> Started;
    std::vector<TSignal> Signals;
};

class TWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        ui::DialogLibrary.reset();
        ui::HelpFile.clear();
        Scope = std::make_unique<ui::ScopedServices>(Fake);
        ASSERT_TRUE(Root.isValid());
        Folder = QDir(Root.path()).filePath(QStringLiteral("Raport #1 ś"));
        ASSERT_TRUE(QDir().mkpath(Folder));
        NotesDir = std::filesystem::path(QFile::encodeName(Folder).toStdString());
        Units = std::make_unique<TUnit>();
        ui::DialogLibrary = LoadResourceLibrary("VedoDlgEN", ProgramFolder());
        ASSERT_TRUE(ui::DialogLibrary);

        // The report's pictures in memory, the glyphs of the window from the built module.
        auto Pictures = std::make_unique<TMemoryLibrary>("VedoBmp.so");
        Pictures->Pictures[1269] = BmpBytes(Qt::white);
        Pictures->Pictures[389] = BmpBytes(QColor(0x20, 0x40, 0xC0));
        if (const auto Module = LoadResourceLibrary("VedoBmp", ProgramFolder()))
            for (const uint32_t Id : {9100u, 9101u, 9102u, 9103u, 9104u, 646u})
                if (const auto Bytes = Module->Picture(Id))
                    Pictures->Pictures[Id] = *Bytes;
        BitmapLib = std::move(Pictures);
        SetReportWarningHandler([](const std::string&) {});
    }

    void TearDown() override
    {
        SetReportWarningHandler(nullptr);
        ResetPictureWarnings();
        Scope.reset();
        ui::DialogLibrary.reset();
        ui::HelpFile.clear();
        TGlobalsFixture::ResetGlobals();
    }

    // A report with Polish letters, a tau formula and one failed (red) check row.
    void WriteNote()
    {
        THTMLNote Note("VedoBmp");
        Note.AddBoldText("Siła ściągająca");
        Note.AddBreak();
        Note.AddFormula("@t{Ed} = 85.2 MPa");
        Note.AddCheckRow("Siła ściągająca N{Ed}", "@t{Ed} = 312 > 235", "1.33", 1);
        Note.EndDocument();
    }

    QString NoteHtml() const { return QDir(Folder).filePath(QStringLiteral("Note.html")); }
    QString NotePdf() const { return QDir(Folder).filePath(QStringLiteral("Note.pdf")); }

    // An executable shell script standing in for the office program.
    QString FakeOffice(const QString& Name, const QByteArray& Body)
    {
        const QString Path = QDir(Root.path()).filePath(Name);
        WriteBytes(Path, "#!/bin/sh\n" + Body);
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return Path;
    }

    TWindowServices Fake;
    std::unique_ptr<ui::ScopedServices> Scope;
    QTemporaryDir Root;
    QString Folder;
};

} // namespace windowtest

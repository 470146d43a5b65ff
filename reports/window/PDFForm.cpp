#include "PDFForm.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>

#include "Services.h"
#include "WindowStrings.h"

namespace reportwindow {

QString PdfLoadReason(int Error)
{
    switch (static_cast<QPdfDocument::Error>(Error))
    {
    case QPdfDocument::Error::FileNotFound:
        return DialogText(sPdfNotFound);
    case QPdfDocument::Error::IncorrectPassword:
        return DialogText(sPdfPassword);
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return DialogText(sPdfSecurity);
    default:
        return DialogText(sPdfInvalid);
    }
}

TPDFForm::TPDFForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setWindowTitle(QStringLiteral("PDF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // The base keeps its dialogs at the size of their contents; this one is sizeable.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    OKBitBtn->hide();
    // A viewer has nothing to cancel: its one button closes it.
    ApplyLanguage(0);

    Document = new QPdfDocument(this);
    AcroPDF = new QPdfView(ClientPanel);
    AcroPDF->setObjectName(QStringLiteral("AcroPDF"));
    AcroPDF->setDocument(Document);
    AcroPDF->setPageMode(QPdfView::PageMode::MultiPage);
    AcroPDF->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* Client = new QVBoxLayout(ClientPanel);
    Client->setContentsMargins(0, 0, 0, 0);
    Client->addWidget(AcroPDF);
    resize(950, 790);
}

void TPDFForm::ApplyLanguage(int /*Language*/)
{
    CancelBitBtn->setText(DialogText(dsClose));
}

bool TPDFForm::LoadPdf(const QString& FileName)
{
    const QPdfDocument::Error Status = Document->load(FileName);
    if (Status == QPdfDocument::Error::None && Document->pageCount() > 0)
        return true;
    // A file that "loads" without a page is no document either.
    const int Reason = Status == QPdfDocument::Error::None ? static_cast<int>(QPdfDocument::Error::InvalidFileFormat)
                                                           : static_cast<int>(Status);
    Document->close();
    ui::CurrentServices().Information(
        this, ui::ApplicationCaption(),
        DialogText(sPdfUnreadable, {QDir::toNativeSeparators(FileName), PdfLoadReason(Reason)}));
    return false;
}

} // namespace reportwindow

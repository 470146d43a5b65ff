// TPDFForm: shows one PDF file, every page in a column fitted to the width, in a sizeable
// dialog of the suite. The report window shows the exported report in it, the main window
// the licence.
#pragma once

#include <QString>

#include "VedoBaseForm.h"

class QPdfDocument;
class QPdfView;

namespace reportwindow {

class TPDFForm : public ui::TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TPDFForm(QWidget* Parent = nullptr);

    // The close button's caption ("Zamknij"/"Close") in the work language.
    void ApplyLanguage(int Language) override;

    // Loads FileName into the view. A missing file, one that is not a PDF, one behind a
    // password or with an unsupported security scheme: one message naming the file, and
    // false; the opener then does not show the window.
    bool LoadPdf(const QString& FileName);

    QPdfDocument* Document = nullptr;
    QPdfView* AcroPDF = nullptr;
};

// The reason text of a load status of QPdfDocument.
QString PdfLoadReason(int Error);

} // namespace reportwindow

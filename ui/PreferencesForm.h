// TPreferencesForm: one dialog for the report preferences with the units, the design code with
// its partial factors, the languages and the drawing colours. The opener fills exactly one
// page, shows the dialog and, after OK, reads the page's working copy back; nothing is applied
// while the dialog is open.
#pragma once

#include <cstdint>

#include "VedoBaseForm.h"

class QStackedWidget;
class QTabWidget;
class TDrawColors;
class TDrawColors3D;

namespace ui {

class TCodeFrame;
class TColors3DFrame;
class TColorsFrame;
class TLanguagesFrame;
class TNoteFrame;

class TPreferencesForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TPreferencesForm(QWidget* Parent = nullptr);

    // The colour pages; caption 17, help 182.
    void ShowDrawColors(const TDrawColors& Colors, const TDrawColors3D& Colors3D);
    // The code page for a connection calculated by EN 1993-1-8; caption 32.
    void ShowCodeFactors(uint8_t Code, double GammaM0, double GammaM1, double GammaM2, double GammaM3,
                         double GammaM3ser, double GammaM5);
    // The code page under PN-90/B-03200; caption 32.
    void ShowCodeFactorPN90(uint8_t Code, double Gamma);
    // Brings a page to the front (the report page or the languages page after the opener
    // filled it).
    void BringToFront(QWidget* Page);

    QStackedWidget* Pages = nullptr;
    TLanguagesFrame* LanguagesFrame = nullptr;
    TNoteFrame* NoteFrame = nullptr;
    TCodeFrame* CodeFrame = nullptr;
    QTabWidget* ColorsPageControl = nullptr;
    TColorsFrame* ColorsFrame = nullptr;
    TColors3DFrame* Colors3DFrame = nullptr;
};

} // namespace ui

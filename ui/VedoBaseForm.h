// TVedoBaseForm: the base of the suite's dialogs. Below its client area a bottom panel holds
// the maker's web link, OK, Cancel and the Help button; the dialog carries the help context
// and the skin style its opener gives it.
#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace ui {

class TASLink;

class TVedoBaseForm : public QDialog
{
    Q_OBJECT
public:
    explicit TVedoBaseForm(QWidget* Parent = nullptr);

    // The help page the Help button opens; 0: none.
    int HelpContextId = 0;
    // A skin style (Skins.h).
    int SkinStyle = 0;

    // The base captions Cancel (dialog string 103); descendants caption their own controls
    // and call the base.
    virtual void ApplyLanguage(int Language);
    // Stores the style and passes it to every label and frame of the dialog.
    virtual void SetSkinStyle(int Style);

    // OK or Enter: the focused number or text field is left first, so what was typed counts;
    // when that fails (or a field's last exit failed) the dialog stays open.
    void accept() override;

    // Where descendants place their controls.
    QWidget* ClientPanel = nullptr;
    QFrame* BottomPanel = nullptr;
    TASLink* wwwLink = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QPushButton* OKBitBtn = nullptr;
    QPushButton* CancelBitBtn = nullptr;

protected:
    // Opens the help page of HelpContextId when it is not 0; a dialog with its own fixed
    // page overrides this.
    virtual void HelpBitBtnClick();
};

} // namespace ui

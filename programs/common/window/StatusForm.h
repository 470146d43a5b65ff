// TStatusForm: what the calculate command shows instead of the report when some check is
// exceeded (or could not be computed). Its headline says the connection is not correct, a
// line gives the largest ratio, and its Note button still writes and shows the whole report,
// as often as it is pressed.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace ui {

class TASLink;

class TStatusForm : public QDialog
{
    Q_OBJECT
public:
    // The help page of the dialog.
    static constexpr int HelpContext = 101;

    explicit TStatusForm(QWidget* Parent = nullptr);

    // WriteReport writes the report (document begun again, every switched-on section and the
    // results, "Note.html" saved) and shows it; the dialog keeps it for its Note button, and
    // the report window it opens belongs to this dialog. MaxRatio is the largest ratio;
    // CheckedNothing: the calculation applied no check, and the ratio line says so.
    void SetStatus(std::function<void()> WriteReport, double MaxRatio, bool CheckedNothing = false);
    // A calculation with a check that could not be computed: the headline says it is
    // incomplete (string 9410), the line gives the reason (9411), no verdict picture.
    void SetIncomplete(std::function<void()> WriteReport, const QString& Reason);

    // The text of the ratio line: "<string 127> = <ratio in the units' ratio decimals>", the
    // text of string 9201 instead of a ratio that is not a finite number, and string 9389
    // ("Nothing was checked") when CheckedNothing.
    static QString RatioText(double MaxRatio, bool CheckedNothing = false);

    QLabel* WrongConnectionLabel = nullptr;
    QLabel* RatioLabel = nullptr;
    QLabel* StatusImage = nullptr;
    QPushButton* NoteBitBtn = nullptr;
    QPushButton* CloseBitBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    TASLink* ASLink1 = nullptr;

    // Writes and shows the report; the dialog stays open.
    void NoteBitBtnClick();
    void HelpBitBtnClick();

private:
    std::function<void()> FWriteReport;
};

} // namespace ui

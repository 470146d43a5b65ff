// The status dialog of an exceeded check: its texts, the ratio line, the repeatable Note
// button with its report window, Esc and the help page.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

#include "StatusForm.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TStatusFormTest : public TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        Units.reset();
        TUiFixture::TearDown();
    }
};

} // namespace

TEST_F(TStatusFormTest, RatioLineAndCaptions)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    BitmapLib = Module("VedoBmp");
    struct TCase
    {
        double Ratio;
        QString Value;
    };
    const double Inf = std::numeric_limits<double>::infinity();
    // The units' ratio decimals are 2 by default, so 1.0001 shows as 1.00.
    const TCase Cases[] = {{1.0001, "1.00"}, {1.257, "1.26"}, {Inf, LoadDialogString(9201)},
                           {std::nan(""), LoadDialogString(9201)}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Ratio);
        TStatusForm Form;
        Form.SetStatus([] {}, Case.Ratio);
        EXPECT_EQ(Form.RatioLabel->text(), LoadDialogString(127) + " = " + Case.Value);
    }
    EXPECT_FALSE(LoadDialogString(9201).isEmpty());
    TStatusForm Form;
    Form.SetStatus([] {}, 2);
    EXPECT_EQ(Form.size(), QSize(347, 118));
    EXPECT_EQ(Form.WrongConnectionLabel->text(), LoadDialogString(128));
    EXPECT_TRUE(Form.WrongConnectionLabel->font().bold());
    EXPECT_EQ(Form.NoteBitBtn->text(), LoadDialogString(82));
    EXPECT_EQ(Form.CloseBitBtn->text(), LoadDialogString(129));
    EXPECT_FALSE(Form.StatusImage->pixmap().isNull()); // picture 644
    EXPECT_FALSE(Form.NoteBitBtn->icon().isNull());    // glyph 787
    EXPECT_FALSE(Form.HelpBitBtn->icon().isNull());    // glyph 646
    EXPECT_TRUE(Fake.Warnings.isEmpty());
}

// A calculation that checked nothing says so in place of a ratio, in the window's language.
TEST_F(TStatusFormTest, NothingCheckedInBothLanguages)
{
    const double Inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, const char*> Cases[] = {
        {"VedoDlgEN", "Nothing was checked: no check applies to this connection."},
        {"VedoDlgPL", "Niczego nie sprawdzono: żadne sprawdzenie nie dotyczy tego połączenia."}};
    for (const auto& [Library, Text] : Cases)
    {
        SCOPED_TRACE(Library);
        ui::DialogLibrary = Module(Library);
        TStatusForm Form;
        Form.SetStatus([] {}, Inf, true);
        EXPECT_EQ(Form.RatioLabel->text(), QString::fromUtf8(Text));
        Form.SetStatus([] {}, Inf, false);
        EXPECT_EQ(Form.RatioLabel->text(), LoadDialogString(127) + " = " + LoadDialogString(9201));
    }
}

// A long reason wraps: the whole text stands inside the dialog, above its buttons.
TEST_F(TStatusFormTest, ALongIncompleteReasonShowsWhole)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    TStatusForm Form;
    const int Designed = Form.height();
    Form.SetIncomplete([] {}, QString::fromUtf8("Sprawdzenie wg EN 1993-1-8 niepełne: nie obliczono: strefa rozciągana "
                                                "połączenia śrubowego; połączenie ze środnikiem słupa"));
    const QRect Text = Form.RatioLabel->geometry();
    EXPECT_GE(Text.height(), Form.RatioLabel->heightForWidth(Text.width()));
    EXPECT_LE(Text.bottom(), Form.NoteBitBtn->y());
    EXPECT_LE(Form.NoteBitBtn->geometry().bottom(), Form.height());
    EXPECT_GT(Form.height(), Designed);
}

TEST_F(TStatusFormTest, NoteButtonWritesTheReportEveryTime)
{
    TStatusForm Form;
    int Written = 0;
    Form.SetStatus([&] { ++Written; }, 1.5);
    Form.show();
    Form.NoteBitBtn->click();
    Form.NoteBitBtn->click();
    EXPECT_EQ(Written, 2);
    EXPECT_TRUE(Form.isVisible()); // the dialog stays open
}

TEST_F(TStatusFormTest, EscClosesAndHelpOpensPage101)
{
    ui::HelpFile = "/opt/vedo/help/index.html";
    TStatusForm Form;
    Form.SetStatus([] {}, 1.5);
    Form.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Window, &Form);
    EXPECT_EQ(Fake.HelpCalls[0].Command, 15);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 101);

    Fake.ExecScript = [](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        QTest::keyClick(&Dialog, Qt::Key_Escape);
        return Dialog.result();
    };
    EXPECT_EQ(CurrentServices().Exec(Form), QDialog::Rejected);
    EXPECT_FALSE(Form.isVisible());
}

// Drives of the input frames and dialogs shared by the programs' tests: leaving a numeric field
// as the focus change does, typing over a field, a dialog run as a command runs it, and a
// section editor that answers with a given section.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <functional>

#include "MainFrameParts.h"
#include "NumEdit.h"
#include "RecordingServices.h"
#include "SectionBrowserForm.h"

namespace uitest {

// Types Text into Edit and leaves it; false after a refusal.
inline bool Leave(ui::TNumEdit* Edit, const QString& Text)
{
    Edit->setText(Text);
    return Edit->Commit();
}

// Types Text over the field's whole text, as a tab into the field leaves it selected.
inline void TypeOver(ui::TNumEdit* Field, const char* Text)
{
    Field->setFocus();
    Field->selectAll();
    QTest::keyClicks(Field, Text);
}

// Runs Form modally through the recording services, as a command shows it, with Script run
// while it is shown and active; the dialog's result.
inline int RunModal(TRecordingServices& Fake, QDialog& Form, const std::function<void()>& Script)
{
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        Script();
        return Dialog.result();
    };
    return ui::CurrentServices().Exec(Form);
}

// A modal-run script for the section editor: it gives back Section (both flanges alike) and
// is accepted.
inline std::function<int(QDialog&)> AcceptSection(const ui::TEditedSection& Section)
{
    return [Section](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
        Form.SectionName = Section.Name;
        Form.Series = Section.Series;
        Form.H = Section.H;
        Form.Tw = Section.Tw;
        Form.Bf = Form.Bf2 = Section.Bf;
        Form.Tf = Form.Tf2 = Section.Tf;
        Form.R = Section.R;
        Form.R1 = Section.R1;
        return int(QDialog::Accepted);
    };
}

} // namespace uitest

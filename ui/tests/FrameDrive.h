// Drives of the input frames shared by the programs' frame tests: leaving a numeric field as
// the focus change does, and a section editor that answers with a given section.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "MainFrameParts.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"

namespace uitest {

// Types Text into Edit and leaves it; false after a refusal.
inline bool Leave(ui::TNumEdit* Edit, const QString& Text)
{
    Edit->setText(Text);
    return Edit->Commit();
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

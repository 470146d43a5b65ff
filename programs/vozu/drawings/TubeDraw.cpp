// The sheet of the tube joint: fills, outlines and the invisible margin.
#include "TubeDraw.h"

#include "DrawColors.h"
#include "SheetParts.h"
#include "ViewForm.h"

namespace vozu {

void DrawConnection(Sheet& Form, const TTubeEC3& Joint)
{
    if (DrawColors->IsSolid)
        FillFrontView(Form, Joint, SheetX0, SheetY0);
    DrawFrontView(Form, Joint, SheetX0, SheetY0);
    ui::draw2d::AddMargins(Form, SheetMargin, SheetMargin);
}

void DrawConnection(ui::draw2d::TViewForm& Form, const TTubeEC3& Joint) { DrawConnection(Form.Drawing(), Joint); }

ui::draw2d::SheetComposer ConnectionComposer(const TTubeEC3& Joint)
{
    return [&Joint](Sheet& Form) { DrawConnection(Form, Joint); };
}

} // namespace vozu

// Temporary stand-ins for Mendrit's drawing sheet and 3D model until the splice drawings and
// the splice scene land: the window calls these through its parts, and the real ones take
// their place there. They show only what the window needs to be tried by hand.
#pragma once

class TMendrit;

namespace ui::draw2d {
class TViewForm;
}
namespace ui::glview {
class TOpenGLForm;
}

namespace mendrit::standin {

// Temporary: the two beams in elevation (outlines) and the three cover plates as rectangles,
// in millimetres, member 0 on the left.
void DrawConnection(ui::draw2d::TViewForm& View, TMendrit& Splice);
// Temporary: the two beams as I members meeting at the gap.
void BuildSpliceModel(ui::glview::TOpenGLForm& Form, TMendrit& Splice);

} // namespace mendrit::standin

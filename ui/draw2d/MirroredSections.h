// Two section outlines beside the sheet's own helpers, for views that see a channel from
// its web side and a T standing on its flange: the channel with its web on the left and its
// flanges pointing right, and the T upside down. (X, Y) is the lower-left corner of the
// section's box; coordinates in sheet millimetres. Fill helpers add a polygon in Color,
// Draw helpers a solid polyline; each returns the sheet's Count. A size or coordinate that
// is not finite throws std::invalid_argument naming the helper, and nothing is added.
#pragma once

#include <vector>

#include "Sheet.h"

namespace ui::draw2d {

class TViewForm;

struct TSectionPoints
{
    std::vector<double> Xs, Ys;
};

// The 13 points of the channel seen with its web on the left, closed (the mirror image of
// DrawChannelSection about x = X + B/2, listed from the web's bottom corner upwards).
TSectionPoints ChannelSectionInPoints(double X, double Y, double H, double B, double Tf, double Tw, double R,
                                      double R1);
// The 14 points of the T with its flange along the bottom of the box: DrawTSection's points
// mirrored by y -> 2Y + H - y, in the same order, without the closing point.
TSectionPoints TSectionFlippedPoints(double X, double Y, double H, double B, double Tf, double Tw, double R);

int FillChannelSectionIn(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1);
int DrawChannelSectionIn(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1);
// R1 is not used (the T's toes are square).
int FillTSectionFlipped(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1);
int DrawTSectionFlipped(Sheet& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1);

// The same on a drawing window's sheet.
int FillChannelSectionIn(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1);
int DrawChannelSectionIn(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                         double R, double R1);
int FillTSectionFlipped(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1);
int DrawTSectionFlipped(TViewForm& Form, TColor Color, double X, double Y, double H, double B, double Tf, double Tw,
                        double R, double R1);

} // namespace ui::draw2d

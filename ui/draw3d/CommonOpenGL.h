// Small shapes along +x from the origin, drawn in the current colour (the caller sets it).
#pragma once

#include "GLSink.h"

namespace ui::draw3d {

struct TVector3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Divides V by its length; a zero vector stays zero.
void NormalizeVector(TVector3D& V);

// Base and mantle as two triangle fans of 8 facets; no normals.
void DrawCone(GLSink& Sink, double Diameter, double Length);
// The mantle as 72 triangles with a normal per vertex; the ends stay open.
void DrawCylinder(GLSink& Sink, double Diameter, double Length);
// A shaft over 0.8 of the length and a cone over the rest.
void DrawArrow(GLSink& Sink, double ShaftDiameter, double HeadDiameter, double Length);

} // namespace ui::draw3d

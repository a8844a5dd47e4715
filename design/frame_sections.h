#pragma once
// The frame model's sections and strengths: what the frame's builder
// (stages/frame_builder.h) takes from the design side, handed to it by
// the stage; a frame built without them has no sections. The design
// reckons them here: the principal angles of columns and of panels seen as
// columns, the section properties of polygons and of T-, L- and
// rectangular beams, and the concrete strengths of the settings handed
// in, which must outlive the sections.
#include <functional>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;

struct TevFrameSections {
  std::function<double(const TEV_COLUMN_ENTITY&)> columnPrincipalAngle;
  // That of the column a column-like panel stands for in a story of the
  // given height.
  std::function<double(const TEV_BEAM_ENTITY&, double storyHeight)> panelPrincipalAngle;
  // I1 (about the axis along the angle), I2, A of a polygon.
  std::function<void(const std::vector<GeoPoint2>&, double angle, double* i1, double* i2, double* area)> polygon;
  // I1 and A of a beam's T-, L- or rectangular section.
  std::function<void(const TEV_BEAM_ENTITY&, double bw, double span, double h, double* i1, double* area)> beam;
  // fck (kgf/cm²) of the column, beam and panel concrete.
  std::function<double()> columnFck, beamFck, panelFck;
};

TevFrameSections TevDesignFrameSections(const TevStructSettings& settings);

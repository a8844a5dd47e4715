// The door or window in 3D: the faces sections are cut from and the quad
// of the 3D window, each with the lines of the symbol's section or
// elevation drawing.
#include <cmath>

#include "core/color_index.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "elements/dio_entity.h"
#include "elements/wall_entity.h"
#include "model/dio_symbol_cache.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "output/face_model.h"
#include "output/render_scene.h"

namespace {

// The length is stored even when the points coincide within GEO_EPS. The direction is then zero,
// so whatever is laid along it collapses onto the vertical through the start point.
GeoPoint2 DioUnit(const GeoPoint2& from, const GeoPoint2& to, double* length) {
  *length = std::hypot(to.x - from.x, to.y - from.y);
  if (*length <= GEO_EPS) return {0, 0};
  return {(to.x - from.x) / *length, (to.y - from.y) / *length};
}

// The drawing's lines laid on a vertical face from its foot point `start`
// along u: x scaled so that the drawing's largest x spans `across`, y so
// that its largest y spans `high`, standing on `low`.
void DioLayLines(const TevDioDrawing& drawing, const GeoPoint2& start, const GeoPoint2& u, double across,
                 double low, double high, std::vector<GeoSegment3>& out) {
  // The two scales are independent, so the drawing is stretched to fit: with a largest x of 2 laid
  // across 1.5, kx is 0.75 and a point at x = 1 lands 0.75 along u. The base elevation is not
  // added here; callers include it in low.
  double kx = across / drawing.extent.x1, ky = high / drawing.extent.y1;
  auto at = [&](const GeoPoint2& p) {
    return GeoPoint3{start.x + p.x * kx * u.x, start.y + p.x * kx * u.y, low + p.y * ky};
  };
  for (const GeoSegment2& r : drawing.records) out.push_back({at(r.p1), at(r.p2)});
}

// The margin grows with b: against b = 2 it is 3e-7. Depths closer than that are nearer neither
// way round, and BuildMesh then picks no side.
bool DioNearer(double a, double b) { return a < b - (1e-7 + 1e-7 * std::fabs(b)); }

}  // namespace

// Adds the section cut first, then the two sides along the wall as undisplayed faces, and lays the
// elevation on the side of smaller depth. Without a symbol the object is begun but gets no faces.
void TEV_DIO_ENTITY::BuildMesh(TEV_FACE_MODEL& model) {
  TEV_WALL_ENTITY* wall = HostWall();
  if (!model.switches.walls || !wall) return;
  model.baseElevation += wall->elevation;  // the collector restores it
  model.BeginObject();
  const TevDioDefinition* symbol = TevGetDioDefinition(symbolFile);
  if (!symbol) return;
  AddSectionCut(model, *symbol);
  std::array<GeoPoint2, 4> d = OwnCorners();
  double head = threshold + height;
  TevFaceModelFace* left = model.AddQuad(d[0], d[3], threshold, head);
  TevFaceModelFace* right = model.AddQuad(d[1], d[2], threshold, head);
  for (TevFaceModelFace* face : {left, right}) face->display = false, face->kind = TEV_FACE_KIND_OPENING_SIDE;
  double depthLeft = TevSectionPointDepth(model, d[0].x + d[3].x, d[0].y + d[3].y);
  double depthRight = TevSectionPointDepth(model, d[1].x + d[2].x, d[1].y + d[2].y);
  TevFaceModelFace* face = nullptr;
  GeoPoint2 start{};
  if (DioNearer(depthLeft, depthRight)) face = left, start = d[0];
  else if (DioNearer(depthRight, depthLeft)) face = right, start = d[1];
  // Equal depths leave both sides in the model but without elevation lines.
  if (!face) return;
  double length;
  // Both sides run from the opening's start to its end, so the left one's direction serves the
  // right one too.
  GeoPoint2 u = DioUnit(d[0], d[3], &length);
  DioLayLines(symbol->drawings[TEV_DIO_ELEVATION], start, u, width, threshold + model.baseElevation, height,
              face->extraLines);
}

// Crosses each segment of the section line with the two sides along the wall. The first crossing
// becomes a and each later one overwrites b, so more than two crossings still give one cut, from
// first to last.
void TEV_DIO_ENTITY::AddSectionCut(TEV_FACE_MODEL& model, const TevDioDefinition& symbol) {
  std::array<GeoPoint2, 4> d = OwnCorners();
  const GeoSegment2 sides[2] = {{d[0], d[3]}, {d[1], d[2]}};
  GeoPoint2 a{}, b{};
  int found = 0;
  const std::vector<GeoPoint2>& line = model.sectionLine;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    for (const GeoSegment2& side : sides) {
      GeoPoint2 at;
      if (!GeoCrossSegments({line[i], line[i + 1]}, side, &at)) continue;
      (found++ == 0 ? a : b) = at;
    }
  // A single crossing, as when the section line ends inside the opening, gives no cut.
  if (found < 2) return;
  TevFaceModelFace* cut = model.AddQuad(a, b, threshold, threshold + height);
  cut->display = false;
  cut->kind = TEV_FACE_KIND_OPENING_CUT;
  double length;
  GeoPoint2 u = DioUnit(a, b, &length);
  // Laid over the distance between the crossings, not the thickness: a line crossing a 0.2 thick
  // opening at 45 degrees stretches the section drawing to about 0.283.
  DioLayLines(symbol.drawings[TEV_DIO_SECTION], a, u, length, threshold + model.baseElevation, height,
              cut->extraLines);
}

void TEV_DIO_ENTITY::Render3D(TevRenderScene& scene) {
  TEV_WALL_ENTITY* wall = HostWall();
  if (!drawing || !drawing->LayerOn(layer) || !wall) return;
  if ((scene.onlySelected && !Selected()) || std::fabs(wall->thickness) <= 1e-7) return;
  TevRenderGroup* group = TevRenderNewGroup(scene);
  scene.baseElevation += wall->elevation;  // the collector restores it
  GeoPoint2 p0{X[0], Y[0]}, p1{X[1], Y[1]};
  double head = threshold + height;
  TevRenderFace* quad = TevRenderAddQuad("", p0, p1, threshold, head, scene, color);
  TevRenderPicture& picture = group->EditPicture();
  picture.name = symbolFile;
  picture.origin =
      quad && !quad->vertices.empty() ? quad->vertices[0] : GeoPoint3{p0.x, p0.y, threshold + scene.baseElevation};
  // The picture spans the opening once; an opening of no width or height
  // has no picture axis that way rather than an infinite one.
  double length;
  GeoPoint2 u = DioUnit(p0, p1, &length);
  // u already has unit length, so dividing again gives one over the length: for an opening 2 wide,
  // 2 * 0.5 = 1 picture across.
  picture.u = length > GEO_EPS ? GeoVector3{u.x / length, u.y / length, 0} : GeoVector3{0, 0, 0};
  picture.v = std::fabs(height) > GEO_EPS ? GeoVector3{0, 0, 1 / height} : GeoVector3{0, 0, 0};
  if (wall->typeCode == TEV_TYPE_WALL) picture.openGlPicture = scene.GetTexture(wall->texture);
  group->transparent = true;
  group->pictureLoaded = false;
  group->closed = false;  // one sheet
  // Called after the base elevation is raised, because the lines' heights include it.
  AddElevationLines(scene);
}

void TEV_DIO_ENTITY::AddElevationLines(TevRenderScene& scene) {
  if (scene.renderKind == TEV_RENDER_RAY_CAST) return;
  if (scene.renderKind == TEV_RENDER_OPENGL && scene.openGlStyle == 2) return;
  const TevDioDefinition* symbol = TevGetDioDefinition(symbolFile);
  TevRenderGroup* group = scene.CurrentGroup();
  if (!symbol || !group) return;
  double length;
  GeoPoint2 u = DioUnit({X[0], Y[0]}, {X[1], Y[1]}, &length);
  std::vector<GeoSegment3>& lines = group->EditLines();
  // The group's lines are replaced, not added to.
  lines.clear();
  DioLayLines(symbol->drawings[TEV_DIO_ELEVATION], {X[0], Y[0]}, u, length, threshold + scene.baseElevation,
              height, lines);
  TevColorIndexToRgb(color, &group->lineRed, &group->lineGreen, &group->lineBlue);
}

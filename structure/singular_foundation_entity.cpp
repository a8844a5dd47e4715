// The single footing: construction, settings, its column and the frame,
// eccentricities, inner frame, corners, texts and overhangs derived from it.
#include "structure/singular_foundation_entity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "structure/column_entity.h"

namespace {

using FootingF = TevSingleFootingSettings;

constexpr int kFootingLayer = 44700;      // "TEK. TEMEL"
constexpr int kFootingNameLayer = 44701;  // "TEK. TEMEL ADI"
constexpr int kFootingSizeLayer = 44702;  // "TEK. TEMEL BOYUTU"
constexpr double kFootingTolerance = 1e-7;
constexpr int kFootingInfoOrigin = 12160;
constexpr int kFootingInfoSideHeight = 12230;
constexpr int kFootingInfoColumnHeight = 12240;

// An absolute part plus a part that grows with the value: 1e-7 for 0 and about 2.01e-5 for 200.
// Comparisons thus still work at zero and do not drown in rounding for large sizes.
double FootingTolerance(double value) { return kFootingTolerance + kFootingTolerance * std::fabs(value); }

// A negative angle undoes the turn, which is how world points are brought into the column's axes
// throughout this code.
GeoPoint2 FootingTurned(double angle, const GeoPoint2& centre, const GeoPoint2& p) {
  GeoPoint2 out;
  GeoRotatePoint2(angle, centre, p, &out);
  return out;
}

}  // namespace

// Finds the column's extent along its own axes by turning each point back about the column's
// origin. The result is still placed round that origin, not relative to it. On false the box is
// left unwritten, so callers must test the result.
bool TevColumnLocalBox(const TEV_COLUMN_ENTITY& column, double box[4]) {
  // A column a file brought without points has no section: the start
  // values would make a footing of astronomic size.
  if (column.PointCount() == 0) return false;
  // The limits start inside out, so the first point replaces all four.
  double left = TEV_FAR_AWAY, bottom = TEV_FAR_AWAY, right = -TEV_FAR_AWAY, top = -TEV_FAR_AWAY;
  for (int i = 0; i < column.PointCount(); ++i) {
    GeoPoint2 p = FootingTurned(-column.planAngle, column.origin, {column.X[i], column.Y[i]});
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  box[TEV_BOX_LEFT] = left, box[TEV_BOX_BOTTOM] = bottom;
  box[TEV_BOX_RIGHT] = right, box[TEV_BOX_TOP] = top;
  return true;
}

// Sets up the state a footing needs before any settings or name apply. Clone starts here too, so
// anything added to this constructor also runs for copies. Without an owner there is no layer
// table, and the layer lookups are skipped.
TEV_SINGULAR_FOUNDATION_ENTITY::TEV_SINGULAR_FOUNDATION_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 1) {
  // The base class's list pointer is aimed at this object's own storage, so each footing has to
  // set it for itself.
  outline = &outlinePieces_.list;
  InitType(TEV_TYPE_SINGLE_FOOTING);
  TevInitLogFont(&nameFont);
  TevInitLogFont(&sizeFont);
  results.ClearResults();
  rebar.Init();
  notAllowedWorkingMode = TEV_MODE_FORMWORK;
  if (!owner) return;
  const TevLayerTable& layers = owner->Layers();
  layer = layers.FindByStringId(kFootingLayer);
  nameLayer = layers.FindByStringId(kFootingNameLayer);
  sizeLayer = layers.FindByStringId(kFootingSizeLayer);
}

TEV_SINGULAR_FOUNDATION_ENTITY::TEV_SINGULAR_FOUNDATION_ENTITY(TevDrawing* owner)
    : TEV_SINGULAR_FOUNDATION_ENTITY(owner, Bare{}) {
  ApplyCurrentSettings();
  // The number comes from the drawing's counter, so a count of 3 gives the name T3; a footing
  // without a drawing gets no name here.
  if (owner) SetEntityId("T" + std::to_string(owner->NamingCounter(TEV_NAME_SINGLE_FOOTING)));
}

TEV_SINGULAR_FOUNDATION_ENTITY::~TEV_SINGULAR_FOUNDATION_ENTITY() = default;

// -- settings: COLOR and ELEVATION are common fields; the list gives the rest

void TEV_SINGULAR_FOUNDATION_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevGS().SingleFooting();
  // The rule and position are the placing's, not the settings'.
  int32_t keptPlacement = placement, keptPosition = position;
  color = s.Int(FootingF::Color);
  elevation = s.Double(FootingF::Elevation);
  TevSettingsFieldApply apply(s);
  // The field list may overwrite placement and position as well, so their saved values have to be
  // put back after this call, not before.
  Fields(*this, apply);
  placement = keptPlacement, position = keptPosition;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevGS().SingleFooting();
  s.SetInt(FootingF::Color, color);
  s.SetDouble(FootingF::Elevation, elevation);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

// -- the column

TEV_COLUMN_ENTITY* TEV_SINGULAR_FOUNDATION_ENTITY::Column() const {
  TEV_ENTITY* parent = GetParent(0);
  // The type is checked before the cast, so a missing parent or one of another kind gives null,
  // which callers treat as having no column.
  return parent && parent->typeCode == TEV_TYPE_COLUMN ? static_cast<TEV_COLUMN_ENTITY*>(parent) : nullptr;
}

TEV_SINGULAR_FOUNDATION_ENTITY* TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(const TEV_COLUMN_ENTITY& column) {
  for (int i = 0; i < static_cast<int>(column.children.size()); ++i) {
    TEV_ENTITY* child = column.GetChild(i);
    // The first child of the right type wins; null means that the column has no footing.
    if (child && child->typeCode == TEV_TYPE_SINGLE_FOOTING) return static_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(child);
  }
  return nullptr;
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::PlaceUnder(TEV_COLUMN_ENTITY* column) {
  double box[4];
  // Tested before anything is changed, so a null column or one without points leaves the old
  // parent and geometry in place.
  if (!column || !TevColumnLocalBox(*column, box)) return false;
  ClearParents();
  AddParent(column, false);
  // The order matters: the eccentricity needs the column box, the inner frame needs the
  // eccentricity, the texts need the corners, and the outline needs both corners and inner frame.
  TakeColumnFrame(*column);
  ComputeEccentricity();
  ComputeInnerFrame();
  RelinkNodes();
  PlaceTexts();
  BuildFootingOutline();
  return true;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Added) return;
  // The column's child entry is made on arrival and taken out again in DetachFromNodes; FootingOf
  // finds the footing through this entry.
  if (TEV_COLUMN_ENTITY* column = Column()) column->AddChild(this);
}

void TEV_SINGULAR_FOUNDATION_ENTITY::DetachFromNodes() {
  if (TEV_COLUMN_ENTITY* column = Column()) column->RemoveChild(this);
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::TakeColumnFrame(const TEV_COLUMN_ENTITY& column) {
  double box[4];
  if (!TevColumnLocalBox(column, box)) return false;
  planAngle = column.planAngle;
  columnOrigin = column.origin;
  std::copy(box, box + 4, columnBox);
  // The upper-left corner of the column box is the reference point from which deltaX and deltaY
  // are measured.
  boxCorner = {columnBox[TEV_BOX_LEFT], columnBox[TEV_BOX_TOP]};
  return true;
}

// -- placement

bool TEV_SINGULAR_FOUNDATION_ENTITY::IsLargerThan(double widthLimit, double heightLimit) const {
  // Both sides have to exceed their limits by more than the tolerance; a footing equal to the
  // limit in one direction is not larger.
  return width - FootingTolerance(width) > widthLimit && height - FootingTolerance(height) > heightLimit;
}

// Gives the distance from the footing's left edge to the column box's left edge, and from top to
// top. For a 200 by 150 footing and a 50 by 30 column, 150 and 120 are left over, so centring
// gives 75 and 60.
bool TEV_SINGULAR_FOUNDATION_ENTITY::EccentricityFor(int32_t rule, int32_t where, double sizeX, double sizeY,
                                                     double cx, double cy, double sx, double sy, double* dx,
                                                     double* dy) {
  const double fullX = sizeX - cx, fullY = sizeY - cy;
  const double halfX = fullX * 0.5, halfY = fullY * 0.5;
  if (rule == TEV_FOOTING_CENTRED) {
    *dx = halfX, *dy = halfY;
    return true;
  }
  if (where < 0 || where > 3) return false;
  struct Pair { double x, y; };
  // One row for each rule after the centred one. In the first and third rows the positions run
  // upper-left, upper-right, lower-right, lower-left; in the second they are the middles of the
  // left, top, right and bottom edges. With offsets 20 and 10 and the sizes above, position 2 of
  // the third row gives 130 and 110.
  Pair table[3][4] = {
      {{0, 0}, {fullX, 0}, {fullX, fullY}, {0, fullY}},
      {{0, halfY}, {halfX, 0}, {fullX, halfY}, {halfX, fullY}},
      {{sx, sy}, {fullX - sx, sy}, {fullX - sx, fullY - sy}, {sx, fullY - sy}},
  };
  // Must come before the row is picked with rule - 1. On false both outputs keep their former
  // values.
  if (rule < TEV_FOOTING_AT_CORNER || rule > TEV_FOOTING_FROM_SETTINGS) return false;
  *dx = table[rule - 1][where].x;
  *dy = table[rule - 1][where].y;
  return true;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::ComputeEccentricity() {
  TevByteView s = TevGS().SingleFooting();
  // The result is not tested: an unknown rule or position keeps the former deltas, and the corners
  // are then computed from those.
  EccentricityFor(placement, position, width, height, ColumnBoxX(), ColumnBoxY(), s.Double(FootingF::OffsetX),
                  s.Double(FootingF::OffsetY), &deltaX, &deltaY);
  RelinkNodes();
}

// -- derived geometry

void TEV_SINGULAR_FOUNDATION_ENTITY::EnsureFourCorners() {
  // Only adds what is lacking, so points that already exist are reused by SetPoint.
  if (PointCount() < 4) AddPoints(4 - PointCount());
}

void TEV_SINGULAR_FOUNDATION_ENTITY::RelinkNodes() {
  EnsureFourCorners();
  TevNormalizeAngle(&planAngle);
  // Worked out in the column's axes with y upwards, then turned into the drawing. With boxCorner
  // (-25, 15), deltas 75 and 60 and size 200 by 150, corner 0 is (-100, 75) and corner 2 is (100,
  // -75).
  const GeoPoint2 c0{boxCorner.x - deltaX, boxCorner.y + deltaY};
  const GeoPoint2 corners[4] = {c0, {c0.x + width, c0.y}, {c0.x + width, c0.y - height}, {c0.x, c0.y - height}};
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 p = FootingTurned(planAngle, columnOrigin, corners[i]);
    SetPoint(i, p.x, p.y, 0);
  }
  ComputeExtents();
}

void TEV_SINGULAR_FOUNDATION_ENTITY::ComputeInnerFrame() {
  const double cx = ColumnBoxX(), cy = ColumnBoxY();
  leftLine = rightLine = topLine = bottomLine = 0;
  innerUL = boxCorner;
  innerUR = {boxCorner.x + cx, boxCorner.y};
  innerLR = {boxCorner.x + cx, boxCorner.y - cy};
  innerLL = {boxCorner.x, boxCorner.y - cy};
  // With drawInner off the offset is 0: the frame stays on the column box, and the flags tell only
  // whether the footing reaches past the column on each side.
  const double off = drawInner ? innerOffset : 0;
  const double beyond = off + FootingTolerance(off);
  // A side moves outwards only where the overhang is greater than the offset; otherwise it stays
  // on the column face with its flag 0. With offset 5 and deltaX 75 the left side moves from -25
  // to -30.
  if (deltaX > beyond) leftLine = 1, innerUL.x -= off, innerLL.x -= off;
  if (width - deltaX - cx > beyond) rightLine = 1, innerUR.x += off, innerLR.x += off;
  if (deltaY > beyond) topLine = 1, innerUL.y += off, innerUR.y += off;
  if (height - deltaY - cy > beyond) bottomLine = 1, innerLL.y -= off, innerLR.y -= off;
  // The turn comes last because the shifts above are along the column's axes.
  for (GeoPoint2* p : {&innerUL, &innerUR, &innerLR, &innerLL}) *p = FootingTurned(planAngle, columnOrigin, *p);
}

void TEV_SINGULAR_FOUNDATION_ENTITY::PlaceTexts() {
  if (PointCount() < 4) return;
  // Picks the highest corner as a and the next highest as b; within the tolerance the lower number
  // wins, so rounding does not make the texts jump on a level edge.
  int a = 0;
  for (int i = 1; i < 4; ++i)
    if (Y[i] > Y[a] + kFootingTolerance) a = i;
  int b = -1;
  for (int i = 0; i < 4; ++i)
    if (i != a && (b < 0 || Y[i] > Y[b] + kFootingTolerance)) b = i;
  // Makes b the left one of the two. For level corners 0 at x = -100 and 1 at x = 100, a and b
  // change places, so the name goes by corner 0 and the size by corner 1.
  if (X[b] > X[a] + kFootingTolerance) std::swap(a, b);
  namePosition = {X[b] - nameOffset.x, Y[b] + nameOffset.y};
  sizePosition = {X[a] + sizeOffset.x, Y[a] + sizeOffset.y};
}

std::string TEV_SINGULAR_FOUNDATION_ENTITY::SizeText() const {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d", TevLabelCentimetres(width), TevLabelCentimetres(height),
                TevLabelCentimetres(heightAtColumn));
  return text;
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::Sloped() const {
  return std::fabs(heightAtSide - heightAtColumn) > FootingTolerance(heightAtColumn);
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::InnerSideShown(int side) const {
  // A side also needs one of the two sides that meet it: the left line, for example, is shown only
  // if the top or the bottom one is set.
  if (!drawInner) return false;
  switch (side) {
    case 0: return leftLine && (topLine || bottomLine);
    case 1: return rightLine && (topLine || bottomLine);
    case 2: return topLine && (leftLine || rightLine);
    case 3: return bottomLine && (leftLine || rightLine);
    default: return false;
  }
}

bool TEV_SINGULAR_FOUNDATION_ENTITY::CornerLineFlags(int corner) const {
  // Both sides meeting at the corner must stand clear of the column. drawInner is not asked, so
  // without an inner frame the corner lines can run to the column box itself.
  switch (corner) {
    case 0: return leftLine && topLine;
    case 1: return rightLine && topLine;
    case 2: return rightLine && bottomLine;
    case 3: return leftLine && bottomLine;
    default: return false;
  }
}

// -- overhangs, in the column's axes

void TEV_SINGULAR_FOUNDATION_ENTITY::GetOverhangs(GeoPoint2 outer[2], GeoPoint2 inner[2]) const {
  // Corners 3 and 1 are the lower-left and upper-right ones, so once turned back into the column's
  // axes these two pairs hold all limits: index 0 the low ones, index 1 the high ones.
  outer[0] = FootingTurned(-planAngle, columnOrigin, Corner(3));
  outer[1] = FootingTurned(-planAngle, columnOrigin, Corner(1));
  inner[0] = FootingTurned(-planAngle, columnOrigin, innerLL);
  inner[1] = FootingTurned(-planAngle, columnOrigin, innerUR);
}

double TEV_SINGULAR_FOUNDATION_ENTITY::GetOverhangXPos() const {
  GeoPoint2 outer[2], inner[2];
  GetOverhangs(outer, inner);
  // Measured from the inner frame, not from the column face: an outer edge at 100 and an inner one
  // at 30 give 70.
  return outer[1].x - inner[1].x;
}

double TEV_SINGULAR_FOUNDATION_ENTITY::GetOverhangXNeg() const {
  GeoPoint2 outer[2], inner[2];
  GetOverhangs(outer, inner);
  // On the low side the outer edge has the smaller coordinate, so the subtraction is reversed to
  // keep the overhang positive.
  return inner[0].x - outer[0].x;
}

double TEV_SINGULAR_FOUNDATION_ENTITY::GetOverhangYPos() const {
  GeoPoint2 outer[2], inner[2];
  GetOverhangs(outer, inner);
  return outer[1].y - inner[1].y;
}

double TEV_SINGULAR_FOUNDATION_ENTITY::GetOverhangYNeg() const {
  GeoPoint2 outer[2], inner[2];
  GetOverhangs(outer, inner);
  return inner[0].y - outer[0].y;
}

// -- regeneration

void TEV_SINGULAR_FOUNDATION_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Own) return;
  TEV_COLUMN_ENTITY* column = Column();
  if (!column) return;
  // Check first: a column without points leaves the footing as it was.
  double box[4];
  if (!TevColumnLocalBox(*column, box)) return;
  TakeColumnFrame(*column);
  // By now the column's frame has been taken over, but the corners, texts and outline stay as they
  // were when a rectangular column is not smaller than the footing in both directions.
  if (column->columnType == TEV_COLUMN_RECTANGULAR && !IsLargerThan(column->xLength, column->yLength)) return;
  // Footings placed by the settings' offsets keep their stored deltas, since a new computation
  // would read the present settings and could move them.
  if (placement != TEV_FOOTING_FROM_SETTINGS) ComputeEccentricity();
  ComputeInnerFrame();
  // Needed even after ComputeEccentricity, which may have been skipped; the texts and the outline
  // read the corners set here.
  RelinkNodes();
  PlaceTexts();
  BuildFootingOutline();
}

void TEV_SINGULAR_FOUNDATION_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  for (GeoPoint2* p : {&innerUL, &innerUR, &innerLR, &innerLL}) *p = map.Apply(*p);
  // The old origin is kept because the box is carried over as its distance from the old origin,
  // applied to the new one.
  const GeoPoint2 was = columnOrigin;
  columnOrigin = map.Apply(columnOrigin);
  planAngle = map.ApplyToAngle(planAngle);
  GeoPoint2 low{columnBox[TEV_BOX_LEFT], columnBox[TEV_BOX_BOTTOM]};
  GeoPoint2 high{columnBox[TEV_BOX_RIGHT], columnBox[TEV_BOX_TOP]};
  if (map.Turns()) {
    // In the column's axes the box keeps its place from the origin: a turn
    // of the world is no turn there, a mirror flips it across the x axis.
    const double k = map.Scale(), flip = map.Mirrors() ? -k : k;
    // Scales the distance from the origin and reverses y for a mirror. With the origin at 0 and
    // scale 1, a mirrored box from -10 to 20 becomes 10 and -20; the swap below restores low and
    // high as -20 and 10, and boxCorner.y becomes 10.
    auto local = [&](const GeoPoint2& p) {
      return GeoPoint2{columnOrigin.x + k * (p.x - was.x), columnOrigin.y + flip * (p.y - was.y)};
    };
    low = local(low), high = local(high);
    boxCorner = local(boxCorner);
    // Mirrored, the box's top is where its bottom went.
    if (low.y > high.y) std::swap(low.y, high.y), boxCorner.y = high.y;
  } else {
    // Without a turn the axes keep their directions, so the map can be applied to the box corners
    // directly.
    low = map.Apply(low), high = map.Apply(high);
    boxCorner = map.Apply(boxCorner);
  }
  columnBox[TEV_BOX_LEFT] = low.x, columnBox[TEV_BOX_BOTTOM] = low.y;
  columnBox[TEV_BOX_RIGHT] = high.x, columnBox[TEV_BOX_TOP] = high.y;
  PlaceTexts();
}

TEV_ENTITY* TEV_SINGULAR_FOUNDATION_ENTITY::Clone() const {
  // The bare constructor keeps a copy from using up a name number or taking on the current
  // settings.
  auto* copy = new TEV_SINGULAR_FOUNDATION_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The two text layers are carried over by hand, next to the common part and the field list.
  copy->nameLayer = nameLayer, copy->sizeLayer = sizeLayer;
  return copy;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, kFootingInfoOrigin, columnOrigin.x, columnOrigin.y);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, kFootingInfoSideHeight, heightAtSide);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, kFootingInfoColumnHeight, heightAtColumn);
  TevEditAppendLine(text, line);
}

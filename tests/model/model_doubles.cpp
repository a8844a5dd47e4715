/*
 * Gives the model tests entities simple enough to predict, and receivers that store calls instead
 * of acting on them. The member follows its nodes and reports joins without cutting any outline,
 * while the view, host and prompt recorder keep what reaches them for later comparison. Prompt
 * sink and node switches are global state, so their helpers take the old value on construction and
 * restore it on destruction. The builders at the end place members on shared nodes and turn
 * segment lists into comparable values.
 */
#include "tests/model/model_doubles.h"

#include "core/angles.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"

namespace {

// Corners run from (x - h, y - h) along the x axis first; h is half the side, so h = 1 gives a
// square 2 wide.
std::vector<GeoPoint2> Square(double x, double y, double h) {
  return {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
}

}  // namespace

// -- member

TestMember::TestMember(TevDrawing* drawing, int code, int sub)
    : TEV_ENTITY(drawing, 2), subtype(sub), second(ListCreate()) {
  // The outline lives inside this object, in pieces; only the second list is created and freed by
  // hand.
  outline = &pieces.list;
  InitType(code);
  AddNodeSlots(2);
}

// The segments are freed first, while the list that leads to them still exists.
TestMember::~TestMember() {
  TevListFreeSegments(second);
  ListDestroy(second);
}

// The copy gets its own, empty second list from the constructor, but shares the joins vector, so
// calls on both land in the same record.
TEV_ENTITY* TestMember::Clone() const {
  auto* copy = new TestMember(drawing, typeCode, subtype);
  CopyCommonTo(copy);
  copy->hasSecond = hasSecond;
  copy->joins = joins;
  for (int end = 0; end < 2; ++end)
    for (int axis = 0; axis < 2; ++axis) copy->offsets[end][axis] = offsets[end][axis];
  return copy;
}

// An end without a node keeps its point. The angle comes last because it is computed from both
// updated points.
void TestMember::UpdateFromNodes() {
  ++updates;
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) SetPointXY(i, node->x, node->y);
  SetPlanAngle(TevLineAngle(X[0], Y[0], X[1], Y[1]));
}

bool TestMember::GetCurve(TevCurve* curve) { return TevSegmentCurve(*this, TevCurve::Role::Reference, curve); }

// Stores handles rather than pointers, so a recorded call can be compared by value. With no vector
// set, the call is dropped.
void TestMember::JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE*, int outline) {
  if (joins) joins->push_back({handle, other->handle, thisFace, otherFace, outline});
}

bool TestMember::PlasterStrip(int side, GeoPoint2 (&corners)[4]) const {
  // Side 1 along the right face, side 2 along the left one.
  double left = side == 1 ? -(thickness - delta) : delta + plasterThickness;
  // With thickness 1, delta 0.5 and plaster 0.02, left is -0.5 for side 1, the right face itself,
  // and 0.52 for side 2, the plaster's outer edge beyond the left face.
  double xs[4], ys[4];
  TevThickLineCorners(X[0], Y[0], X[1], Y[1], plasterThickness, left, xs, ys);
  for (int i = 0; i < 4; ++i) corners[i] = {xs[i], ys[i]};
  return true;
}

void TestMember::GetEndOffset(int end, double* dx, double* dy) const {
  *dx = offsets[end][0];
  *dy = offsets[end][1];
}

void TestMember::SetEndOffset(int end, double dx, double dy) {
  offsets[end][0] = dx;
  offsets[end][1] = dy;
}

// -- column

TestColumn::TestColumn(TevDrawing* drawing, double x, double y, double h, double p)
    : TEV_ENTITY(drawing, 0), plaster(ListCreate()), ring(Square(x, y, h + p)) {
  InitType(TEV_TYPE_COLUMN);
  // The entity starts with no points; each pass adds one and fills the last slot. The ring was
  // built from h + p, so h = 1 and p = 0.1 put its corners 1.1 from the centre.
  for (const GeoPoint2& corner : Square(x, y, h)) {
    AddPoints(1);
    SetPointXY(PointCount() - 1, corner.x, corner.y);
  }
}

TestColumn::~TestColumn() {
  TevListFreeSegments(plaster);
  ListDestroy(plaster);
}

// -- slab

TestSlab::TestSlab(TevDrawing* drawing, int32_t workType, int32_t ref, int32_t base)
    : TEV_ENTITY(drawing, 0), work(workType), refNode(ref), baseNode(base) {
  InitType(TEV_TYPE_SLAB);
}

// Two separate tests, because both references may name the same node and must then both change.
void TestSlab::ReplaceNodeReference(int32_t from, int32_t to) {
  if (refNode == from) refNode = to;
  if (baseNode == from) baseNode = to;
}

// -- view and host

void RecordingView::WorldToScreen(double x, double y, double* sx, double* sy) const {
  *sx = x;
  *sy = y;
}

// The array holds x, y pairs, hence 2 * points numbers. They are copied together with the current
// pen, so later pen changes leave earlier entries as they were.
void RecordingView::DrawScreenPolyline(const int* xy, int points) {
  polylines.push_back({pen, std::vector<int>(xy, xy + 2 * points)});
}

void RecordingHost::Regenerate(TevDrawing&) { events.push_back("regenerate"); }

// The reference changes the drawing's own counter. Any mode other than architectural switches to
// architectural.
void RecordingHost::ToggleWorkingMode(TevDrawing& drawing) {
  int& mode = drawing.Counters().workingMode;
  mode = mode == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
  events.push_back("mode " + std::to_string(mode));
}

// -- prompts and switches

PromptRecorder::PromptRecorder()
    : previous_(TevSetPromptSink([this](const std::string& text) { texts.push_back(text); })) {}

// The installed sink captures this object, so it must be replaced before the object goes. Nested
// recorders have to end in reverse order for the right sink to return.
PromptRecorder::~PromptRecorder() { TevSetPromptSink(previous_); }

SavedNodeFollows::SavedNodeFollows() {
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind)
    saved_[kind] = TevNodeFollows(kind);
}

SavedNodeFollows::~SavedNodeFollows() {
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind)
    TevSetNodeFollows(kind, saved_[kind]);
}

// Saves nothing itself; an instance made beforehand must be alive to put the switches back.
void SavedNodeFollows::SetAll(bool on) {
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) TevSetNodeFollows(kind, on);
}

// -- building blocks

TestMember* AddMember(TevDrawing& drawing, int code, double x0, double y0, double x1, double y1) {
  auto* member = new TestMember(&drawing, code);
  member->SetPointXY(0, x0, y0);
  member->SetPointXY(1, x1, y1);
  member->thickness = 1;
  member->delta = 0.5;
  member->SetPlanAngle(TevLineAngle(x0, y0, x1, y1));
  member->AssignHandle();
  drawing.AddEntity(member);
  TEV_NODE* start = drawing.FindOrAddNode(x0, y0);
  TEV_NODE* end = drawing.FindOrAddNode(x1, y1);
  // Nodes are looked up by position, so members that meet at a point share one node, and the
  // member names them by number.
  member->nodeIds = {start->number, end->number};
  start->Attach(member);
  end->Attach(member);
  return member;
}

std::vector<int32_t> ListedHandles(const TEV_NODE& node, int list) {
  return node.HandlesCopy(list);
}

void PrintTo(const Piece& piece, std::ostream* out) {
  *out << "(" << piece.x1 << ", " << piece.y1 << ")-(" << piece.x2 << ", " << piece.y2 << ") side "
       << piece.side;
}

// The side travels in the segment's colour field, where AddPiece puts it. The values are copied
// out, so the result does not depend on the list afterwards.
std::vector<Piece> PiecesOf(TevList* list) {
  std::vector<Piece> pieces;
  for (TevListNode* n = list->head; n; n = n->next) {
    auto* r = static_cast<TevSegmentRecord*>(n->item);
    pieces.push_back({r->x1, r->y1, r->x2, r->y2, r->colour});
  }
  return pieces;
}

void AddPiece(TevList* list, const Piece& piece) {
  TevListAddSegment(list, piece.x1, piece.y1, piece.x2, piece.y2, piece.side);
}

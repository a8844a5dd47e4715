#include "elements/slab_edge_mode.h"

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/member_end_offsets.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/member_draw_edit.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_SEDGE_CMD_MULTI = 1109,
  TEV_SEDGE_CMD_SLAB = 1212,
  TEV_SEDGE_CMD_SLAB_HOLE = 1052,
  TEV_SEDGE_CMD_SLAB_SETTINGS = 1019,
  TEV_SEDGE_CURSOR = 24040,
};

enum : int {
  TEV_SEDGE_STR_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_SEDGE_STR_FIRST = 23030,        // "Döşeme kenarının ilk noktasını belirleyin."
  TEV_SEDGE_STR_SECOND = 23040,       // "Döşeme kenarının ikinci noktasını belirleyin."
};

// Walls, beams and continuous foundations, whose class serves the slab
// edges, keep their end offsets apart; a slab edge's are zero.
TevMemberEndOffsets* SlabEdgeEnds(TEV_ENTITY& edge) { return dynamic_cast<TevMemberEndOffsets*>(&edge); }

bool SlabEdgeSamePoint(const GeoPoint2& a, const GeoPoint2& b) {
  return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y);
}

}  // namespace

TEV_DRAW_SLABEDGE::TEV_DRAW_SLABEDGE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_SEDGE_CURSOR;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_SLABEDGE::~TEV_DRAW_SLABEDGE() = default;

void TEV_DRAW_SLABEDGE::AddModeButtons() {
  for (int command : {TEV_SEDGE_CMD_MULTI, TEV_SEDGE_CMD_SLAB, TEV_SEDGE_CMD_SLAB_HOLE, TEV_SEDGE_CMD_SLAB_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_SLABEDGE::Begin() {
  bool formwork = View()->Drawing().WorkingMode() == TEV_MODE_FORMWORK;
  edgeType_ = TevModeWord(2, name) == "FOUND" ? TEV_TYPE_RAFT_EDGE
              : formwork                      ? TEV_TYPE_BEAM_SLAB_EDGE
                                              : TEV_TYPE_WALL_SLAB_EDGE;
  continuous_ = TevModeWord(1, name) == "MULTI";
  edge_.reset();
  edit_->Open();
  TevShowPrompt(TEV_SEDGE_STR_FIRST);
}

void TEV_DRAW_SLABEDGE::FirstPoint() {
  last_ = current;
  edge_.reset(TevNewMember(edgeType_, &View()->Drawing()));
  TevMemberEndOffsets* ends = edge_ ? SlabEdgeEnds(*edge_) : nullptr;
  // A program built without the kind makes none: there is nothing to draw.
  if (!ends) {
    edge_.reset();
    return;
  }
  edge_->AssignHandle();
  edge_->SetPointXY(0, current.x, current.y);
  edge_->SetPointXY(1, current.x, current.y);
  TevAttachMemberEnd(*edge_, *ends, 0);
  pointCount = 1;
  ShowFeedback();
  TevShowPrompt(TEV_SEDGE_STR_SECOND);
}

void TEV_DRAW_SLABEDGE::Track() {
  if (!edge_) return;
  EraseFeedback();
  edge_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

void TEV_DRAW_SLABEDGE::NextPoint() {
  if (!edge_) return;
  if (SlabEdgeSamePoint(current, last_)) {
    TevShowPrompt(TEV_SEDGE_STR_SAME_POINTS);
    return;
  }
  EraseFeedback();
  last_ = current;
  edge_->SetPointXY(1, current.x, current.y);
  // An edge over a member already there is refused without a word; the
  // edge stays open for another click.
  if (TevFindDrawnDuplicate(*edge_, View()->Drawing())) {
    ShowFeedback();
    return;
  }
  AddEdge();
  if (continuous_) {
    SnapPoint(false);
    finished = false;
    FirstPoint();
  }
}

// The edge, the members the clicks snapped onto split at their nodes, as
// one undo step.
void TEV_DRAW_SLABEDGE::AddEdge() {
  edit_->SplitSnapped();
  TevMemberEndOffsets& ends = *SlabEdgeEnds(*edge_);
  TevAttachMemberEnd(*edge_, ends, 1);
  TevNormalizeMemberDirection(*edge_, ends);
  edge_->ComputeExtents();
  edit_->Edit().Add(edge_.release());
  edit_->Settle();
  finished = true;
  pointCount = 0;
}

void TEV_DRAW_SLABEDGE::Cancel() {
  EraseFeedback();
  edge_.reset();
  // The nodes the clicks made, the first end's among them, go with the edit.
  edit_->Drop();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_SLABEDGE::DrawFeedback() {
  if (!edge_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  edge_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

// feedbackHidden tells whether the feedback is off the screen, so the base
// draws it again after a repaint wiped it.
void TevRegisterSlabEdgeMode() {
  TevRegisterModeClass("TEV_DRAW_SLABEDGE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_SLABEDGE>(&window, keyword);
  });
}

#pragma once
// Drawing slab edges with the mouse: free edges that close a slab's chain of
// members where the building has none. "SEDGE SINGLE" draws one edge from
// two clicks, "SEDGE MULTI" a chain of edges each starting where the last
// ended, until cancelled. In the architectural plan the edge is a wall of
// kind 25, in the formwork plan a beam of kind 26, and with "FOUND" a
// continuous foundation of kind 39, each made by its kind's record with its
// class's defaults. Members a click snapped onto are split at the node; each
// edge with its splits is one undo step.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TevMemberDrawEdit;

class TEV_DRAW_SLABEDGE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_SLABEDGE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_SLABEDGE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // 25, 26 or 39, chosen by Begin.
  int EdgeType() const { return edgeType_; }
  bool Continuous() const { return continuous_; }
  // The edge in the rubber band, or null.
  const TEV_ENTITY* PendingEdge() const { return edge_.get(); }

 private:
  void AddEdge();

  // The edit of the next edge, open from before its first click.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_ENTITY> edge_;
  GeoPoint2 last_{0, 0};  // the last point fixed by a click
  int edgeType_ = 0;
  bool continuous_ = false;
};

// Registers the slab-edge mode with the mode factory (commands 1108, 1109,
// 1267 and 1268).
void TevRegisterSlabEdgeMode();

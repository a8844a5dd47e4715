#pragma once
// Drawing a slab with one click inside an area closed by members ("SLAB",
// "FOUNDATION_SLAB" for a raft, "SLAB SETTINGS" with the settings dialog
// first). The click finds the nearest member and walks the closed chain of
// members round it; the chain becomes the new slab's parents. A second
// click places the slab's label (structural slab) or its room label
// (architectural slab), then the name is typed; Enter or a third click
// records the slab, with its room label, as one undo step. In the
// architectural plan a wall that another wall stops on is first split at
// that end, in the same step, so a room closes at the meeting.
//
// The slab joins the drawing at the first click, so that the chain and the
// outline are built on it as on any slab; until the commit it is only
// linked one way (the members do not list it yet), and Cancel takes it and
// its room label out again without a trace.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/slab_trace.h"
#include "view/base_mode.h"

class TEV_SARCHI_TEXT_ENTITY;
class TEV_SLAB_ENTITY;
class TevEditTransaction;

// The stages of the mode.
enum : int {
  TEV_SLAB_DRAW_IDLE = 0,
  TEV_SLAB_DRAW_PLACING = 1,  // the label follows the mouse
  TEV_SLAB_DRAW_NAMING = 2,   // the label is placed, the name is typed
};

// The characters a slab's name may have when typed.
constexpr size_t TEV_SLAB_TYPED_NAME_CHARS = 5;

class TEV_DRAW_SLAB final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_SLAB(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_SLAB() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  bool AcceptsEntity(const TEV_ENTITY& entity) const override;

  // The slab settings dialog in the formwork plan or for a raft, the room
  // settings dialog otherwise; the mode goes on as "SLAB".
  void RunSettingsDialog();

  bool Raft() const { return raft_; }
  bool Structural() const { return structural_; }
  int Stage() const { return stage_; }
  // The slab and the room label in the making, or null.
  TEV_SLAB_ENTITY* PendingSlab() const { return slab_; }
  TEV_SARCHI_TEXT_ENTITY* PendingRoomLabel() const { return label_; }
  // The handles of the members the last trace backed out of.
  const std::vector<int32_t>& Excluded() const { return excluded_; }

 private:
  // False when an existing slab under the point stops the click.
  bool ExistingSlabAllows(const GeoPoint2& point);
  void StartSlab();
  // Splits each wall at the free ends of other walls that stop on its body,
  // so that the rooms either side of the meeting are closed at a node;
  // true when it split any.
  bool SplitWallsAtTees();
  // The chain round the first point; false when it failed (cancelled).
  bool TraceChain(TEV_ENTITY* start);
  void StartRoomLabel();
  void PlaceLabel();
  void Commit();
  void TypeName(int ch);
  void TypeRoomName(int ch);
  void ToggleLayout();
  // Draws the slab with its name in the background colour.
  void EraseSlabName();
  void ShowNamePrompt();
  void Finish();

  std::unique_ptr<TevEditTransaction> edit_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
  TEV_SARCHI_TEXT_ENTITY* label_ = nullptr;
  std::vector<int32_t> excluded_;
  TevSlabBounds bounds_;
  GeoPoint2 first_{0, 0};
  bool raft_ = false;
  bool structural_ = false;
  int stage_ = TEV_SLAB_DRAW_IDLE;
};

// Registers the slab drawing mode with the mode factory (commands 1212,
// 1085 and 1019).
void TevRegisterSlabDrawMode();

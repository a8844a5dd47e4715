#pragma once
// Command 1091: moves one end of a wall, beam, panel, tie beam or
// continuous foundation to a new point. The first click picks the member
// and the end nearer to it (the second on a tie); the end then follows the
// cursor, the space bar stepping which face the reference line runs along,
// and the second click attaches it to the node there: a column's node when
// the point lies in a column, else the node found or made at the point. A
// member of the same type the click snapped onto is split there. One undo
// step; a cancel puts the member back as it was.
//
// Which kinds have movable ends is asked of their records (those that keep
// end offsets) and of the member itself (its joins side).
#include <memory>
#include <string>
#include <vector>

#include "tools/tool_prompts.h"
#include "view/base_mode.h"

class TevEditTransaction;

enum : int {
  TEV_CMD_END_EDIT = 1091,
  TEV_END_EDIT_CURSOR = 24280,
  TEV_STR_PICK_END_EDIT = 20340,     // "Uç editi yapılacak objeyi seçin."
  TEV_STR_BAD_END_EDIT = 20350,      // "Hatalı obje, yeniden seçin !"
  TEV_STR_END_POINTS_EQUAL = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_NEW_END_POINT = 23220,     // "Objenin yeni uç noktasını belirleyin."
  TEV_STR_MEMBER_HAS_SLABS = 22230,  // "Bu objeye bağlı döşeme(ler) var !"
};

// The stored type codes of the kinds whose member ends the mode moves.
std::vector<int> TevEndEditTypeCodes();
// Whether the entity is such a member standing on both its end nodes.
bool TevEndEditable(TEV_ENTITY& entity);

class TEV_END_EDIT : public TEV_BASE_MODE {
 public:
  TEV_END_EDIT(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_END_EDIT() override;

  void Begin() override;
  // Picks the member and its end; the end follows the cursor from now on.
  void FirstPoint() override;
  void Track() override;
  // The new end, unless refused; the end then keeps following the cursor.
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;
  // The member being edited is never picked.
  TEV_ENTITY* PickEntityUnderCursor() override;

  TEV_ENTITY* Member() const { return member_; }
  int MovingEnd() const { return end_; }
  // 0 other, 1 on the upper face, 2 on the lower, 3 in the middle.
  int Alignment() const { return alignment_; }

 private:
  void SwitchAlignment();
  // Splits the members of the type the click snapped onto at the node.
  void SplitSnapped(TEV_NODE& node);
  void Commit(TEV_NODE& node);

  TEV_ENTITY* member_ = nullptr;
  int end_ = 0;
  int alignment_ = 0;
  double savedOffset_ = 0;
  GeoPoint2 savedEnd_{0, 0};
  bool feedbackDrawn_ = false;
  std::unique_ptr<TevEditTransaction> edit_;
};

void TevRegisterEndEditMode();

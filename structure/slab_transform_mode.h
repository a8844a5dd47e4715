#pragma once
// Turning structural slabs and rafts into ribbed or waffle slabs. The user
// toggles slabs with left clicks (slabs selected before count too) and ends
// the choice with a right click; then gives the rib direction, once for
// ribs and twice for a waffle, by clicking a beam or a continuous
// foundation (whose axis the ribs then follow) or two points. The slabs
// take the rib or waffle values of the slab settings, their rib counts and
// rib lines, as one undo step that puts them back as the choice ended.
#include <memory>
#include <string>
#include <vector>

#include "view/base_mode.h"

class TEV_SLAB_ENTITY;
class TevEditTransaction;

class TEV_SLAB_TRANSFORM_MODE final : public TEV_BASE_MODE {
 public:
  TEV_SLAB_TRANSFORM_MODE(CTevGraphWindow* view, const std::string& keyword);
  // Copies taken for a conversion that never came are freed here.
  ~TEV_SLAB_TRANSFORM_MODE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;

  // 1 ribbed, 2 waffle.
  int Kind() const { return kind_; }
  bool Choosing() const { return choosing_; }
  // The reference lines given so far.
  int LineIndex() const { return lineIndex_; }
  const std::vector<TEV_SLAB_ENTITY*>& Slabs() const { return slabs_; }
  size_t CopyCount() const { return copies_.size(); }

 private:
  // The right click that ends the choice.
  void EndChoice();
  // A click while a reference is wanted: a member, or a free line's start.
  void TakeReference();
  // The second point of a free line, or the conversion after a member.
  void GiveDirection();
  // The slab as it was when the choice ended goes into the edit.
  void NoteAsChosen(TevEditTransaction& edit, TEV_SLAB_ENTITY& slab, size_t index);
  void Record(TevEditTransaction& edit);

  int kind_ = 1;
  std::vector<TEV_SLAB_ENTITY*> slabs_;
  std::vector<std::unique_ptr<TEV_ENTITY>> copies_;  // one per slab, as chosen
  int lineIndex_ = 0;
  bool freeLine_ = false;
  GeoPoint2 start_{0, 0};
  GeoPoint2 rubberEnd_{0, 0};
  bool choosing_ = false;
};

// Registers the mode with the mode factory (commands 1158 and 1159).
void TevRegisterSlabTransformMode();

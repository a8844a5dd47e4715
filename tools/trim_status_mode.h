#pragma once
// Command 1324 ("TRIMSTAT"): each click switches, for the wall, beam or
// continuous foundation end nearest the click, whether that end is trimmed
// (TEV_OPT_LTRIM at its first node, TEV_OPT_RTRIM at its second): a
// trimmed end keeps out of the joins at its node. The members asked are
// those whose kind joins at nodes (model/member_joins.h). Each switch is
// one undo step ("Uç edit geri alındı."), regenerated around the member's
// nodes, so the joins there are built again, the drawing counts as
// changed and the switch is saved. A right click ends the mode.
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TEV_ENTITY;

enum : int {
  TEV_CMD_TRIM_STATUS = 1324,
  TEV_TRIM_STATUS_CURSOR = 24280,
  TEV_STR_UNDO_TRIM_STATUS = 3120,
  TEV_STR_PICK_TRIM_STATUS_MEMBER = 24610,  // "Trim algoritmasının değiştirileceği objeyi seçin."
  TEV_STR_NO_TRIM_STATUS_MEMBER = 24620,    // "Hatalı obje veya obje bulunamadı !"
  TEV_STR_TRIM_STATUS_CHANGED = 24630,      // "Trim algoritması değiştirildi."
};

class TEV_CHANGE_OBJECT_TRIM_STATUS : public TEV_BASE_MODE {
 public:
  TEV_CHANGE_OBJECT_TRIM_STATUS(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  // Switches the end nearest the click; 24620 with no member there.
  void FirstPoint() override;
  void RightButton() override { finished = true; }
  void Cancel() override;

  // The member within the window's pick aperture of the point, shown and
  // on a layer that is on, whose kind joins at nodes: the nearest, the
  // later of two at one distance; null for none.
  static TEV_ENTITY* FindMember(const GeoPoint2& point, CTevGraphWindow& window);
};

// Makes command 1324 start the mode.
void TevRegisterTrimStatusMode();

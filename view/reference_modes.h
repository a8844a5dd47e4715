#pragma once
// The modes that set how the running command's points are given: an angle
// reference (perpendicular or parallel to an entity or to two points),
// which stays on until given again, replaced or cancelled; and the origin
// of the local coordinates, given between two points of a command without
// disturbing the locks the command had.
#include "view/base_mode.h"
#include "view/input_locks.h"

enum : int {
  TEV_LOCAL_POINT_CURSOR = 24390,
  TEV_CMD_LOCAL_POINT = 1124,
  TEV_STR_PICK_REFERENCE = 20550,        // "Referans alınacak objeyi seçin."
  TEV_STR_REFERENCE_SECOND = 20560,      // "Referans aksın 2. noktasını verin."
  TEV_STR_LOCAL_ORIGIN = 23270,          // "Lokal koordinat sisteminin orijin noktasını belirleyin."
};

class TEV_GET_REFERENCE : public TEV_BASE_MODE {
 public:
  TEV_GET_REFERENCE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  // Locks the angle along the segment (plus 90 degrees for the
  // perpendicular reference) and shows it in the input bar.
  void ApplyReference(const GeoSegment2& segment);

  bool perpendicular = false;
};

class TEV_DEFINE_LOCAL_PNT : public TEV_BASE_MODE {
 public:
  TEV_DEFINE_LOCAL_PNT(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Cancel() override;

 private:
  void RestoreInput();

  // The window's input state while the origin is given.
  TevInputLocks saved_;
  double savedAxisAngle_ = 0;
};

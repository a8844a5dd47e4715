#pragma once
// Placing a library object ("LIBRARY", or "LIBRARY SETTINGS" with the
// library settings dialog first): the object built from the current
// settings follows the cursor; Space moves the insertion point through the
// nine reference points of the object's rectangle; a first click sets it
// down and links it to the slab under the cursor (it then follows the
// slab); Enter switches turning with the cursor on and off; a second click
// records it in one undo step. A right click at any step leaves nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TEV_LIBRARY_ENTITY;
class TevEditTransaction;

enum : int {
  TEV_CMD_LIBRARY = 1073,
  TEV_CMD_LIBRARY_SETTINGS = 1080,
  TEV_STR_LIBRARY_PLACE = 22050,     // "Kütüphanenin yerleştirileceği noktayı belirleyin."
  TEV_STR_LIBRARY_BAD_FILE = 21200,  // "Hatalı kütüphane dosyası !"
};

class TEV_DRAW_LIBRARY final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_LIBRARY(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_LIBRARY() override;

  void Begin() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;
  void AddModeButtons() override;

  // The object being placed (not in the drawing yet), or null.
  TEV_LIBRARY_ENTITY* Pending() const { return object_.get(); }
  bool Turning() const { return turning_; }
  int ReferenceKind() const { return referenceKind_; }

 private:
  // Sets the object down at the click: its host, its link, the node made
  // for it, all inside the edit.
  void SetDown();
  void Commit();
  // The object's geometry taken back to the reference point of the kind
  // it has, then moved to that of the next kind.
  void NextReferenceKind();

  std::unique_ptr<TEV_LIBRARY_ENTITY> object_;
  std::unique_ptr<TevEditTransaction> edit_;
  double lastAngle_ = 180;
  bool turning_ = false;
  int enterCount_ = 0;
  int referenceKind_ = 0;
  GeoPoint2 reference_{0, 0};  // point 0 once linked
  GeoPoint2 base_{0, 0};       // the last cursor point placing, the click turning
  GeoPoint2 lineEnd_{0, 0};    // the turning line's cursor end
};

// Registers the mode with the mode factory (commands 1073 and 1080).
void TevRegisterLibraryDrawMode();

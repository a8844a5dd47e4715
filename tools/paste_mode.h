#pragma once
// Commands 1141 PASTE, 1143 PASTE FILE and 1123 PASTE CONTOUR: put the
// program's copy buffer (model/copy_buffer.h) into the window's drawing,
// after reading a block file into it for PASTE FILE, or make the copied
// contour the window's contour polygon. With the setting to take
// coordinates while placing on, a first click starts a drag and the
// copies (or the contour) follow the cursor until the second click places
// them, the copy's base point on the cursor; off, the entities land with
// the base point on the drawing's origin once the user confirms, and the
// contour where it was copied.
//
// Each paste is one undo step (the copies joined with what stands there,
// those refused as duplicates left out; the step is recorded even when
// every copy was refused), the contour's one step of the drawing's state.
// The buffer is not used up.
#include <string>
#include <vector>

#include "view/base_mode.h"

enum : int {
  TEV_CMD_PASTE = 1141,
  TEV_CMD_PASTE_FILE = 1143,
  TEV_CMD_PASTE_CONTOUR = 1123,
  TEV_STR_UNDO_PASTE = 3220,           // "Blok yerleştirme geri alındı."
  TEV_STR_STORY_COPY_ONLY = 20260,     // story copies go into story windows only
  TEV_STR_NOTHING_TO_PASTE = 20270,    // "Bellekte kopyalanacak birşey yok."
  TEV_STR_ARE_YOU_SURE = 20240,        // "Emin misiniz ?"
  TEV_STR_GIVE_DISPLACEMENT = 20540,   // "Öteleme için x ve y koordinatlarını verin."
  TEV_STR_BLOCK_LOAD_TITLE = 20950,
};

class TEV_PASTE_MODE : public TEV_BASE_MODE {
 public:
  TEV_PASTE_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_PASTE_MODE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  // The second click: the copies (or the contour) are placed.
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;

 private:
  void BeginEntities();
  void BeginContour();
  // Puts the buffer in with its base point at the point, as one step.
  void PasteAt(const GeoPoint2& point);
  void SetContour(const std::vector<GeoPoint2>& contour);
  void DropDragged();
  void EraseFeedbackIfDrawn();

  bool contour_ = false;
  bool feedbackDrawn_ = false;
  GeoPoint2 base_{0, 0}, target_{0, 0}, lastTracked_{0, 0};
  std::vector<TEV_ENTITY*> dragged_;  // owned: clones of the buffer's entities
  std::vector<GeoPoint2> contourPoints_;
};

// Makes the three commands start the mode.
void TevRegisterPasteMode();

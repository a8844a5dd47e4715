#pragma once
// The library settings (template 10240, "Kütüphane Ayarları"): the groups
// of the KTP folder in a list, the chosen group's objects six at a time as
// turning previews with a scroll bar, the chosen object in a larger
// preview that four arrow buttons turn while they are held, and the sizes
// it will be placed with, its elevation, angle, colour, texture and the
// closed-object flag. It edits the library settings record; the drawing
// mode opens it for its settings command and the object edit for a placed
// object. The group files are read each time it opens, the previews'
// objects each time a page is filled; nothing of it is cached.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "annotation/library_groups.h"
#include "annotation/library_preview_button.h"
#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/tev_button.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_LIBRARY_SETTINGS = 10240;
enum : int {
  TEV_IDC_LIBRARY_GROUPS = 10024,
  TEV_IDC_LIBRARY_SIZE_X = 10004,
  TEV_IDC_LIBRARY_SIZE_Y = 10005,
  TEV_IDC_LIBRARY_SIZE_Z = 10003,
  TEV_IDC_LIBRARY_OWN_X = 10009,
  TEV_IDC_LIBRARY_OWN_Y = 10008,
  TEV_IDC_LIBRARY_OWN_Z = 10007,
  TEV_IDC_LIBRARY_ELEVATION = 10011,
  TEV_IDC_LIBRARY_COLOR = 10002,
  TEV_IDC_LIBRARY_ANGLE = 10030,
  TEV_IDC_LIBRARY_CLOSED = 10013,
  TEV_IDC_LIBRARY_SELECTED = 10022,
  TEV_IDC_LIBRARY_TEXTURE = 10014,
  TEV_IDC_LIBRARY_NAME = 10023,
  TEV_IDC_LIBRARY_PAGE_FIRST = 10016,  // to 10021, in reading order
  TEV_IDC_LIBRARY_SCROLL = 10015,
  TEV_IDC_LIBRARY_UP = 10026,
  TEV_IDC_LIBRARY_DOWN = 10028,
  TEV_IDC_LIBRARY_LEFT = 10029,
  TEV_IDC_LIBRARY_RIGHT = 10027,
};
constexpr int TEV_LIBRARY_PAGE = 6;
constexpr int TEV_LIBRARY_TIMER = 5000;
constexpr int TEV_LIBRARY_TIMER_MS = 100;

class CTevLibrarySettingsDialog : public CTevDialog {
 public:
  // Reads the group table (messages for refused files come here).
  explicit CTevLibrarySettingsDialog(TevWindowHandle parent);
  ~CTevLibrarySettingsDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnVScroll(TevDialogWindow& window, int code, int pos, int id) override;
  void OnTimer(TevDialogWindow& window, int id) override;
  // Without a chosen object it ends as a cancel; else the sizes become
  // scale factors of the object's own sizes.
  void OnOK(TevDialogWindow& window) override;
  void OnCancel(TevDialogWindow& window) override;

  // The index of the first group whose file name, resp. title, is the
  // text exactly; 0 for none.
  int FindGroupByFile(const std::string& name) const;
  int FindGroupByTitle(const std::string& title) const;

  const std::vector<TevLibraryGroup>& Groups() const { return groups_; }
  int Group() const { return group_; }
  int FirstItem() const { return first_; }
  int SelectedItem() const { return selected_; }
  CTevLibraryPreviewButton& Preview(int k) { return previews_[k]; }
  CTevLibraryPreviewButton& SelectedPreview() { return large_; }
  int ArrowDirection() const { return direction_; }

 protected:
  void DoDataExchange(bool save) override;

 private:
  int ItemCount() const;
  void ShowSelection(TevDialogWindow& window, bool settingsScale);
  void FillPreviews();
  void HighlightPreview(int k);
  void OnGroupSelChange(TevDialogWindow& window);
  void OnPreviewClicked(TevDialogWindow& window, int k);
  void SetScrollForGroup(TevDialogWindow& window);

  std::vector<TevLibraryGroup> groups_;
  int group_ = 0, first_ = 0, selected_ = 0;
  int direction_ = 0;
  bool pressed_ = false;
  int32_t lastColor_ = -1;
  uint8_t closed_ = 0;
  std::array<CTevLibraryPreviewButton, TEV_LIBRARY_PAGE> previews_;
  CTevLibraryPreviewButton large_;
  std::array<CTevButton, 4> arrows_;
  std::array<CTevEdit, 5> edits_;
  CTevColorButton colour_;
  CTevTextureButton texture_;
};

// Runs the dialog over the library settings; true after OK. The library
// object kind's settings dialog.
bool TevRunLibrarySettingsDialog(TevWindowHandle parent);

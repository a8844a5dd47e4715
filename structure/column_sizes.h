#pragma once
// The sizes of the selected rectangular columns, changed at once on one
// story or on every open story at the same plan positions. Each side takes
// a new size, or a change with + or -, in centimetres; the long-side entry
// goes to each column's longer side. A column grows only towards its
// enabled sides, so a face stuck to a wall or an edge stays in place.
#include <string>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;
class TEV_COLUMN_ENTITY;

constexpr int TEV_DLG_COLUMN_LENGTH = 13540;
enum : int {
  TEV_IDC_COLUMN_LONG_SIDE = 10000,
  TEV_IDC_COLUMN_SHORT_SIDE = 10010,
  TEV_IDC_COLUMN_SWAP = 10020,
  TEV_IDC_COLUMN_ALL_STORIES = 10030,
};
enum : int {
  TEV_CMD_COLUMN_SIZES = 1285,
  TEV_STR_NO_SELECTED_COLUMN = 23890,  // "Seçili kolon bulunamadı."
  TEV_STR_BAD_ENTRY = 23900,           // "Hatalı giriş !"
  TEV_STR_COLUMN_SIZE_UNDO = 3860,     // "Kolon boy edit geri alındı."
};

// How an entry changes a size.
enum class TevSizeMode { Set, Add, Subtract };

struct TevSizeEntry {
  TevSizeMode mode = TevSizeMode::Set;
  double value = 0;  // metres
  bool readable = true;  // false when the text after the sign is no number
};

// "+10" adds 0.1, "-10" subtracts it, "40" sets 0.4, "12,5" sets 0.125; an
// empty text sets 0.
TevSizeEntry TevReadSizeEntry(const std::string& text);

class CTevColumnLengthDialog : public CTevDialog {
 public:
  explicit CTevColumnLengthDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // Ticking the swap box disables both entries (the sides are exchanged,
  // not sized); clearing it enables them again.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  std::string longSide = "+0";
  std::string shortSide = "+0";
  bool swap = false;
  bool allStories = false;

 private:
  void EnableEntries(TevDialogWindow& window);

  CTevEdit longEdit_, shortEdit_;
  // The box's state as the clicks left it.
  bool swapTicked_ = false;
};

// The side rules: the new size (when above 1e-7 and no larger than the
// analyses take) is taken and the section moves so that only the enabled
// sides grow.
void TevApplyColumnXSize(TEV_COLUMN_ENTITY& column, double xLength);
void TevApplyColumnYSize(TEV_COLUMN_ENTITY& column, double yLength);

// The command on the window's selected columns; one undo step per story
// changed.
void TevEditSelectedColumnSizes(CTevGraphWindow& window);

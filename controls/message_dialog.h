#pragma once
// The information box of a long computation: up to three lines of text in
// a box 520 pixels wide that grows by 21 pixels per line. The task makes
// it, shows it modeless, sets its lines as it goes and deletes it at its
// end.
#include <array>
#include <string>

#include "core/tev_dialog.h"
#include "platform/owner_draw.h"

constexpr int TEV_DLG_MESSAGE = 13290;
constexpr int TEV_IDC_MESSAGE_AREA = 100;  // the owner-drawn client area

class CTevMessageDialog final : public CTevDialog, private TevOwnerDraw {
 public:
  static constexpr int kMaxLines = 3;
  static constexpr int kLineHeight = 21;
  static constexpr int kWidth = 520;
  static constexpr size_t kLineChars = 99;

  // lineCount: 1 to 3 (clamped).
  CTevMessageDialog(TevWindowHandle parent, int lineCount);
  ~CTevMessageDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  // Sets line 0, 1 or 2 (at most 99 characters kept) and repaints it.
  void SetLine(int line, const std::string& text);
  void SetLineId(int line, int stringId);
  void SetTitleId(int stringId);
  const std::string& Line(int line) const { return lines_.at(line); }
  int LineCount() const { return lineCount_; }
  // The line's rectangle in client pixels.
  static TevRect LineRect(int line);

 private:
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

  int lineCount_;
  std::array<std::string, kMaxLines> lines_;
};

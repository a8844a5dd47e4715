#pragma once
// Placing a text and typing it into the drawing ("TEXT"; "TEXT SETTINGS"
// runs the text defaults first): the insertion point, then the direction,
// then the characters at a caret. Enter starts a new line; Enter on an
// empty last line keeps the text as one undo step. Before the first
// character a click switches sizing by mouse on or off: the height then
// follows the cursor's distance from the insertion point. A right click
// discards the text.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_TEXT_ENTITY;
class TevEditTransaction;

class TEV_DRAW_TEXT final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_TEXT(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_TEXT() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The text being placed or typed, or null.
  const TEV_TEXT_ENTITY* PendingText() const;
  bool SizingByMouse() const { return sizing_; }

 private:
  void Place();
  void Backspace();
  void Enter();
  void Finish();
  void DrawText();
  void ShowSquare(bool show);

  // The text before the second click; afterwards the drawing holds it and
  // placed_ points at it.
  std::unique_ptr<TEV_TEXT_ENTITY> text_;
  TEV_TEXT_ENTITY* placed_ = nullptr;
  // Open from the second click: the text's creation, committed by the
  // finishing Enter, cancelled by a right click.
  std::unique_ptr<TevEditTransaction> edit_;
  GeoPoint2 first_{0, 0};
  bool sizing_ = false;
  bool showSquare_ = false;
  double height_ = 0;
};

// Registers the text drawing, text change and text import modes (commands
// 1012, 1018, 1036 and 1306).
void TevRegisterTextModes();

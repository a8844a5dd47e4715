#pragma once
// Placing a single footing under a column. A click on a column shows the
// footing under it, sized from the settings and placed by the command's
// rule; Space swaps its sides, 'S' steps the column round its corners or
// edges, the settings bar's boxes resize it. The next click shows its name
// for typing (none in fast drawing), and the last click or Enter adds it
// as the column's child in one undo step; the mode then ends. "SETTINGS"
// runs the footing settings dialog first.
#include <memory>
#include <string>

#include "view/base_mode.h"

class CTevTextGadget;
class TEV_COLUMN_ENTITY;
class TEV_SINGULAR_FOUNDATION_ENTITY;

// The steps of one footing.
enum : int {
  TEV_FOOTING_STEP_COLUMN = 1,  // waiting for a column
  TEV_FOOTING_STEP_SHOWN = 2,   // the footing shown under it
  TEV_FOOTING_STEP_NAME = 3,    // its name typed in place
};

// The settings-bar size boxes, in centimetres.
enum : int { TEV_FOOTING_BAR_SIZE_X = 15005, TEV_FOOTING_BAR_SIZE_Y = 15006 };

class TEV_DRAW_SINGULAR_FOUNDATION final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_SINGULAR_FOUNDATION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_SINGULAR_FOUNDATION() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void FillSettingsBar() override;
  void OnCommand(int command) override;

  // The footing being placed, or null.
  TEV_SINGULAR_FOUNDATION_ENTITY* PendingFooting() const { return footing_.get(); }
  int Step() const { return step_; }
  int Placement() const { return placement_; }
  int Position() const { return position_; }

 private:
  bool ShowUnder(TEV_COLUMN_ENTITY& column);
  void Recompute();
  void ShowName();
  void Commit();
  void TypeName(int ch);
  void ShowNamePrompt();
  void ResizeFromBar(int box);
  double BoxWidth() const;
  double BoxHeight() const;

  std::unique_ptr<TEV_SINGULAR_FOUNDATION_ENTITY> footing_;  // until it joins the drawing
  TEV_COLUMN_ENTITY* column_ = nullptr;
  double columnBox_[4] = {0, 0, 0, 0};  // left, bottom, right, top in the column's axes
  std::shared_ptr<CTevTextGadget> xLabel_, yLabel_;
  int step_ = TEV_FOOTING_STEP_COLUMN;
  int placement_ = 3;
  int position_ = 0;
  bool nameEdited_ = false;
};

// Registers the mode with the mode factory (commands 1135 to 1139).
void TevRegisterSingularFoundationMode();

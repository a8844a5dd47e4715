#pragma once
// Placing one column with the mouse. The first click stands the column on
// a node, lined up with the node's defining entities; the second fixes its
// orientation (Enter lets the mouse turn it, Space mirrors it) or, for a
// circular column, its radius; then its name may be typed, and the third
// click or Enter records it as one undo step and the mode ends. Rectangular
// columns take their sizes from the settings bar. "SETTINGS" and "PEDIT"
// run the column settings dialog or the polygon column editor first.
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class CTevTextGadget;
class TEV_COLUMN_ENTITY;
class TevEditTransaction;

// Where the clicked node lies on a rectangular column.
enum : int {
  TEV_COLUMN_PLACE_SETTINGS = 0,  // the offsets of the settings
  TEV_COLUMN_PLACE_LEFTMID = 1,
  TEV_COLUMN_PLACE_LEFTTOP = 2,
  TEV_COLUMN_PLACE_CENTER = 3,
};

// The steps of one column.
enum : int {
  TEV_COLUMN_STAGE_NODE = 0,    // waiting for the first click
  TEV_COLUMN_STAGE_TURN = 1,    // orientation, or the radius of a circle
  TEV_COLUMN_STAGE_NAME = 2,    // the name typed in place
};

// The settings-bar size boxes.
enum : int { TEV_COLUMN_BAR_SIZE_X = 15001, TEV_COLUMN_BAR_SIZE_Y = 15002 };

class TEV_DRAW_COLUMN final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_COLUMN(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_COLUMN() override;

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

  // The column being placed, or null.
  TEV_COLUMN_ENTITY* PendingColumn() const { return column_; }
  int Stage() const { return stage_; }
  int Placement() const { return placement_; }
  bool Polygon() const { return polygon_; }
  bool Circle() const { return circle_; }
  bool TurnsWithMouse() const { return turnWithMouse_; }
  double Radius() const { return radius_; }

 private:
  void StartColumn();
  void StartCircle();
  // The edit of the column and the column itself, standing on the node at
  // the clicked point; false when that node has a column already.
  bool MakeColumn(int32_t columnType);
  void TakeSizes();
  void LineUpWithNode();
  void TurnWithMouse();
  void Mirror();
  void SecondClick();
  void MakeCircle();
  void Finish();
  void TypeName(int ch);
  void ShowNamePrompt();
  void ResizeFromBar(int box);
  void RunSettingsFirst(const std::string& kind);

  std::unique_ptr<TevEditTransaction> edit_;
  std::unique_ptr<TEV_COLUMN_ENTITY> unplaced_;  // until it joins the drawing
  TEV_COLUMN_ENTITY* column_ = nullptr;
  std::shared_ptr<CTevTextGadget> xLabel_, yLabel_;
  GeoPoint2 centre_{0, 0};
  double radius_ = 0;
  int stage_ = TEV_COLUMN_STAGE_NODE;
  int placement_ = TEV_COLUMN_PLACE_SETTINGS;
  bool polygon_ = false;
  bool circle_ = false;
  bool turnWithMouse_ = false;
  bool nameEdited_ = false;
};

// Registers the mode with the mode factory (commands 1215, 1074, 1075, 1076,
// 1049, 1048, 1057 and 1050).
void TevRegisterColumnDrawMode();

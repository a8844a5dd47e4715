#pragma once
// Placing a door or window ("DIO", or "DIO SETTINGS" with the settings
// dialog first): a click on a wall chooses the host and, by the third of
// the wall it falls in, where the distance is measured from; the opening
// is shown at once from the current settings. Space moves it across the
// wall, the settings-bar buttons flip its label and symbol, and a second
// click records it in one undo step. The mode then ends.
#include <cstdint>
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TEV_DIO_ENTITY;
class TEV_WALL_ENTITY;
class TevEditTransaction;

// The settings-bar commands of the mode.
enum : int {
  TEV_CMD_DIO_FLIP_LABEL = 1222,
  TEV_CMD_DIO_FLIP_ACROSS = 1223,
  TEV_CMD_DIO_FLIP_ALONG = 1224,
};

class TEV_DRAW_DIO final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_DIO(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_DIO() override;

  void Begin() override;
  void FirstPoint() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void FillSettingsBar() override;
  void OnCommand(int command) override;

  // The door or window being placed (in the drawing already), or null.
  TEV_DIO_ENTITY* PendingDio() const { return dio_; }

 private:
  TEV_WALL_ENTITY* WallAt(const GeoPoint2& point) const;
  void Place(TEV_WALL_ENTITY& wall);
  // Moves the opening across the wall or flips it: placement and symbol
  // again, not the wall's cut.
  void Replace();

  std::unique_ptr<TevEditTransaction> edit_;
  TEV_DIO_ENTITY* dio_ = nullptr;  // the drawing owns it once added
};

// The DISTANCEFROM a click at p on the wall from s to e chooses: the
// start, end or middle third; previous when p lies on a third's border.
int32_t TevDioDistanceFromClick(const GeoPoint2& s, const GeoPoint2& e, const GeoPoint2& p, int32_t previous);

// Registers the mode with the mode factory (commands 1053 and 1054).
void TevRegisterDioMode();

#pragma once
// The detail sheets' host on the main frame: each sheet a new general
// drawing window the frame shows, zoomed through its view history, and a
// modeless status dialog while the blocks are laid out.
#include <memory>
#include <string>
#include <vector>

#include "annotation/detail_sheets.h"

class CTevGraphWindow;
class CTevStatusDialog;
class TevModeFrame;

class TevFrameSheetHost final : public TevSheetHost {
 public:
  // frame: where the sheets open; null opens none.
  explicit TevFrameSheetHost(TevModeFrame* frame);
  ~TevFrameSheetHost() override;

  TevDrawing* OpenSheet(const std::string& title) override;
  void ZoomSheet(TevDrawing& sheet, const GeoBox& box) override;
  void BeginProgress(int textId, int range) override;
  void StepProgress() override;
  void EndProgress() override;

  // The sheet windows opened, in order.
  const std::vector<CTevGraphWindow*>& Windows() const { return windows_; }

 private:
  TevModeFrame* frame_;
  std::vector<CTevGraphWindow*> windows_;
  std::unique_ptr<CTevStatusDialog> status_;
};

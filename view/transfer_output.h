#pragma once
// The 2D transfer's output: what the drawing draws becomes entities of
// another drawing through a line target (view/line_target.h), each line,
// arc and circle in the layer and pen colour selected, line entities, arcs
// and circles in the current line type (an empty name for none), hatches as
// hatches, texts as the first line of their text. Screen pixels go nowhere;
// entities that hold back what only a screen or a page should show ask
// Transferring().
#include <string>

#include "core/dxf_entities.h"
#include "view/drawing_output.h"

class CTevGraphWindow;
class TevLineTarget;

enum : int {
  TEV_STR_TRANSFER_PROGRESS = 22820,  // "Çizim 2 Boyuta aktarılıyor."
};

class TevTransferOutput final : public TevDrawingOutput {
 public:
  TevTransferOutput(TevDrawing& drawing, TevLineTarget& target);

  // A plain line of no length makes nothing.
  void DrawWorldLine(double x1, double y1, double x2, double y2) override;
  void DrawEntityLine(double x1, double y1, double x2, double y2) override;
  // Nothing for a radius of 1e-7 or less, nor for an arc without sweep.
  void DrawWorldCircle(double cx, double cy, double r) override;
  void DrawWorldArc(const GeoArc& arc) override;
  void DrawEntityArc(const GeoArc& arc) override;
  void DrawEntityCircle(double cx, double cy, double r) override;
  void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) override;
  void OutputHatchRegion(const GeoPoint2* points, const int* counts, int loops, const TevHatchFill& fill) override;
  void OutputText(const TevTextRecord& record) override;
  // The target copies the entity when it keeps whole entities.
  bool AddEntityCopy(const TEV_ENTITY& entity) override;
  void DrawScreenPolyline(const int*, int) override {}
  bool Transferring() const override { return true; }

 private:
  // The current line type's name; empty for none.
  std::string EntityLineTypeName() const;

  TevLineTarget& target_;
};

// The window's command: a new general drawing "<title> - 2D" gets the
// drawing as entities, with a progress bar; the drawing's own view comes
// back after. Said not ready while no transfer target is installed.
void TevTransferTo2D(CTevGraphWindow& window);
// The steps of the transfer's progress bar: one before every tenth entity,
// the first included, and never none.
int TevTransferProgressSteps(int entityCount);

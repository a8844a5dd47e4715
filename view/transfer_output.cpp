/*
 * Passes what a drawing draws on to a line target, which makes entities of another drawing from
 * it, and runs the whole transfer for a window. TevTransferTo2D opens the new drawing, obtains a
 * target for it and lets each source entity draw itself into a TevTransferOutput. Each call then
 * reaches the target with the layer and pen colour current at that moment. Plain shapes go out as
 * continuous and without degenerate ones, while entity shapes carry the current line type and are
 * passed on unfiltered.
 */
#include "view/transfer_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "controls/status_dialog.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_frame.h"
#include "view/text_record.h"
#include "view/transfer_target.h"

TevTransferOutput::TevTransferOutput(TevDrawing& drawing, TevLineTarget& target)
    : TevDrawingOutput(drawing), target_(target) {}

std::string TevTransferOutput::EntityLineTypeName() const {
  const DxfLineType* type = LineType();
  return type ? type->name : std::string();
}

void TevTransferOutput::DrawWorldLine(double x1, double y1, double x2, double y2) {
  if (NoLength(x1, y1, x2, y2)) return;
  target_.AddLine(DrawLayer(), PenColor(), kContinuous, {x1, y1}, {x2, y2});
}

void TevTransferOutput::DrawEntityLine(double x1, double y1, double x2, double y2) {
  target_.AddLine(DrawLayer(), PenColor(), EntityLineTypeName(), {x1, y1}, {x2, y2});
}

void TevTransferOutput::DrawWorldArc(const GeoArc& arc) {
  if (NoArc(arc)) return;
  target_.AddArc(DrawLayer(), PenColor(), kContinuous, arc);
}

void TevTransferOutput::DrawWorldCircle(double cx, double cy, double r) {
  if (NoRadius(r)) return;
  target_.AddCircle(DrawLayer(), PenColor(), kContinuous, {cx, cy}, r);
}

void TevTransferOutput::DrawEntityArc(const GeoArc& arc) {
  target_.AddArc(DrawLayer(), PenColor(), EntityLineTypeName(), arc);
}

void TevTransferOutput::DrawEntityCircle(double cx, double cy, double r) {
  target_.AddCircle(DrawLayer(), PenColor(), EntityLineTypeName(), {cx, cy}, r);
}

// Fewer than three points enclose no area and are dropped. The points are copied into a vector, so
// the target does not work on the caller's array.
void TevTransferOutput::OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) {
  if (count < 3) return;
  target_.AddHatch(fill, std::vector<GeoPoint2>(points, points + count));
}

// The loops lie end to end in points, the outer one first. With counts of 4 and 3, points 0 to 3
// are the outline and 4 to 6 a hole.
void TevTransferOutput::OutputHatchRegion(const GeoPoint2* points, const int* counts, int loops,
                                          const TevHatchFill& fill) {
  if (loops < 1 || counts[0] < 3) return;
  std::vector<GeoPoint2> outer(points, points + counts[0]);
  std::vector<std::vector<GeoPoint2>> holes;
  points += counts[0];
  for (int i = 1; i < loops; ++i) {
    holes.emplace_back(points, points + counts[i]);
    points += counts[i];
  }
  target_.AddHatchRegion(fill, outer, holes);
}

void TevTransferOutput::OutputText(const TevTextRecord& record) {
  if (!record.text) return;
  TevTextRecord copy = record;
  if (std::fabs(copy.offset) > 1e-7) TevApplyTextOffset(&copy);
  // The target gets its own copy of the first line; the caller's text
  // stays as it was.
  std::string line(record.text, std::strcspn(record.text, "\r"));
  // The record's pointer is cleared so that the text can reach the target only through the
  // separate string.
  copy.text = nullptr;
  target_.AddText(DrawLayer(), copy, line);
}

bool TevTransferOutput::AddEntityCopy(const TEV_ENTITY& entity) { return target_.AddEntityCopy(entity); }

void TevTransferTo2D(CTevGraphWindow& window) {
  const TevTransferTargetMaker& makeTarget = TevTransferTarget();
  TevModeFrame* frame = window.Modes().Frame();
  // Both conditions are checked before the new drawing is opened, so a transfer that cannot run
  // leaves no empty drawing behind.
  if (!frame || !makeTarget) {
    TevReportCommandNotReady();
    return;
  }
  TevWaitCursor wait;
  CTevGraphWindow* target = frame->OpenGeneralDrawing(window.Title() + " - 2D");
  if (!target) return;
  std::unique_ptr<TevLineTarget> lines = makeTarget(target->Drawing());
  TevDrawing& drawing = window.Drawing();
  // The transfer output holds only a reference to the target, so the target is declared first and
  // destroyed after it.
  TevTransferOutput transfer(drawing, *lines);
  transfer.Follow(window.Screen());
  target->Aids().showNodes = 0;
  {
    CTevStatusDialog status(TevUI().MainWindow());
    status.CreateModeless();
    status.SetTextId(TEV_STR_TRANSFER_PROGRESS);
    // The entities are gathered first because the progress bar needs their number before the first
    // one is drawn.
    std::vector<TEV_ENTITY*> entities;
    for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) entities.push_back(entity);
    status.stepsInPhase = TevTransferProgressSteps(static_cast<int>(entities.size()));
    status.SetPosition(0);
    for (size_t i = 0; i < entities.size(); ++i) {
      if (i % 10 == 0) status.Step(1);
      entities[i]->Draw(transfer);
    }
  }
  // Done once after all entities are in, with the progress dialog already gone at the end of its
  // block.
  target->Document().Regenerate(target->Drawing());
}

// Rounds up to match the steps taken at entities 0, 10, 20 and so on: 25 entities give 3. An empty
// drawing still gives 1.
int TevTransferProgressSteps(int entityCount) { return std::max(1, (entityCount + 9) / 10); }

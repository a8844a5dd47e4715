/*
 * Keeps the state the outputs of a drawing have in common and answers their questions about pixels
 * through a mapping. Selecting a line type also writes its dash pattern into the view of the
 * document, which the outputs of that drawing share.
 */
#include "view/drawing_output.h"

#include <algorithm>
#include <cmath>

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "view/view_transform.h"

namespace {

// One place is kept free for the closing half dash.
constexpr int kMaxPatternDashes = VIEW_MAX_DASHES - 1;

// Falls back to index 0 when no entry has the name.
int FindLineTypeIndex(const ViewState& view, const std::string& name) {
  for (int i = 0; i < view.lineTypeCount && i < VIEW_MAX_LINE_TYPES; ++i) {
    const DxfLineType* entry = view.lineTypes[static_cast<size_t>(i)];
    if (entry && entry->name == name) return i;
  }
  return 0;
}

// A negative length is a gap, as in DXF line types; zero counts as drawn.
ViewDash Dash(double length) { return {std::fabs(length), length >= 0}; }

const TevViewTransform& DefaultMapping() {
  static const TevViewTransform mapping;
  return mapping;
}

}  // namespace

TevDrawingOutput::TevDrawingOutput(TevDrawing& drawing) : drawing_(drawing), mapping_(&DefaultMapping()) {}

// Copies pointers, not values: the screen and its mapping must outlive this output, and a line
// type selected through either one becomes current for both.
void TevDrawingOutput::Follow(TevDrawingOutput& screen) {
  SetLook(screen.Look());
  mapping_ = screen.mapping_;
  lineType_ = screen.lineType_;
}

bool TevDrawingOutput::DrawLayerOff() const { return layer_ != -1 && !drawing_.LayerOn(layer_); }

void TevDrawingOutput::SelectLineType(const DxfLineType* lineType) {
  // The type already current is skipped, as its pattern has been laid out before.
  if (!lineType || lineType == *lineType_) return;
  *lineType_ = lineType;
  DxfDocument* document = drawing_.Document();
  if (!document || !document->view) return;
  ViewDashPattern& dash = document->view->dash;
  dash.lineTypeIndex = FindLineTypeIndex(*document->view, lineType->name);
  dash.length = lineType->totalLength;
  dash.count = 0;
  const std::vector<double>& e = lineType->elements;
  if (e.empty()) return;
  // The pattern starts and ends with half the first dash, so that a line
  // laid in whole patterns begins and ends alike.
  int taken = std::min(static_cast<int>(e.size()), kMaxPatternDashes);
  // Elements 0.5 and -0.25 become 0.25 drawn, 0.25 gap, 0.25 drawn, a count of 3.
  dash.dashes[0] = Dash(e[0] / 2);
  for (int i = 1; i < taken; ++i) dash.dashes[static_cast<size_t>(i)] = Dash(e[static_cast<size_t>(i)]);
  dash.dashes[static_cast<size_t>(taken)] = Dash(e[0] / 2);
  dash.count = taken + 1;
}

void TevDrawingOutput::WorldToScreen(double x, double y, double* sx, double* sy) const {
  mapping_->WorldToScreen(x, y, sx, sy);
}

int TevDrawingOutput::ClientWidth() const { return mapping_->ClientWidth(); }

int TevDrawingOutput::ClientHeight() const { return mapping_->ClientHeight(); }


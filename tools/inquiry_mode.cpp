#include "tools/inquiry_mode.h"

#include <cmath>
#include <memory>

#include "core/angles.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/plan_measures.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/node.h"
#include "model/user_policy.h"
#include "platform/user_interface.h"
#include "tools/polygon_feedback.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

std::string InquiryNumber(double value) { return TevFormatTrimmed(value, "%f"); }

}  // namespace

std::string TevAreaReport(const std::vector<GeoPoint2>& polygon) {
  std::vector<GeoPoint2> ring = polygon;
  ring.push_back(polygon.front());
  const double perimeter = TevPolygonPerimeter(polygon.data(), static_cast<int>(polygon.size()));
  const double area = std::fabs(GeoPolygonArea(ring.data(), static_cast<int>(ring.size())));
  std::string text;
  TevLoadStringId(text, TEV_STR_INQUIRY_AREA);
  text += InquiryNumber(area);
  TevAppendStringId(text, TEV_STR_INQUIRY_PERIMETER);
  return text + InquiryNumber(perimeter);
}

std::string TevDistanceReport(const GeoPoint2& a, const GeoPoint2& b) {
  std::string text;
  TevLoadStringId(text, TEV_STR_INQUIRY_LENGTH);
  text += InquiryNumber(GeoDistance2(a, b));
  TevAppendStringId(text, TEV_STR_INQUIRY_ANGLE);
  text += InquiryNumber(TevLineAngle(a.x, a.y, b.x, b.y));
  TevAppendStringId(text, TEV_STR_INQUIRY_DX);
  text += InquiryNumber(b.x - a.x);
  TevAppendStringId(text, TEV_STR_INQUIRY_DY);
  return text + InquiryNumber(b.y - a.y);
}

TEV_INQUIRY_MODE::TEV_INQUIRY_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_INQUIRY_CURSOR;
  objectSnapsAllowed = true;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  localUndoAvailable = true;
  area_ = TevModeWord(1, keyword) != "DISTANCE";
  commandId = area_ ? TEV_CMD_INQUIRY_AREA : TEV_CMD_INQUIRY_DISTANCE;
}

void TEV_INQUIRY_MODE::Begin() {
  points_.clear();
  pointCount = 0;
  TevShowPrompt(area_ ? TEV_STR_INQUIRY_AREA_POINTS : TEV_STR_INQUIRY_FIRST_POINT);
}

void TEV_INQUIRY_MODE::FirstPoint() {
  feedbackDrawn_ = false;
  points_ = {current};
  cursor_ = current;
  pointCount = 1;
  TevDrawing& drawing = View()->Drawing();
  if (!madeNode_ && !drawing.FindNodeAt(current.x, current.y)) madeNode_ = drawing.FindOrAddNode(current.x, current.y);
  TevShowPrompt(area_ ? TEV_STR_INQUIRY_AREA_CLOSE : TEV_STR_INQUIRY_SECOND_POINT);
}

void TEV_INQUIRY_MODE::Track() {
  if (pointCount == 0) return;
  HideFeedback();
  cursor_ = current;
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = true;
}

void TEV_INQUIRY_MODE::NextPoint() {
  if (pointCount == 0) return;
  if (!area_) {
    HideFeedback();
    const GeoPoint2 first = points_.front();
    points_.clear();
    pointCount = 0;
    ReportDistance(first, current);
    Finish();
    return;
  }
  const bool closing = GeoPointsEqual2(current, points_.front());
  if (!closing && points_.size() >= TEV_INQUIRY_MAX_POINTS - 1) {
    TevShowPrompt(TEV_STR_INQUIRY_AREA_FULL);
    return;  // the polygon stays, to be closed or ended
  }
  HideFeedback();
  if (closing) {
    ReportArea();
    Finish();
    return;
  }
  points_.push_back(current);
  cursor_ = current;
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = true;
}

void TEV_INQUIRY_MODE::Cancel() {
  HideFeedback();
  ReportArea();
  TEV_BASE_MODE::Cancel();
  Finish();
}

void TEV_INQUIRY_MODE::Finish() {
  points_.clear();
  pointCount = 0;
  finished = true;
  if (madeNode_ && madeNode_->IsOrphan() && View()->Drawing().RemoveNode(madeNode_)) delete madeNode_;
  madeNode_ = nullptr;
}

void TEV_INQUIRY_MODE::ReportArea() {
  if (!area_ || points_.size() < 3) return;
  View()->UserPolicy().Tell({0, TevAreaReport(points_), TevNoticeKind::kInformation});
}

void TEV_INQUIRY_MODE::ReportDistance(const GeoPoint2& a, const GeoPoint2& b) {
  View()->UserPolicy().Tell({0, TevDistanceReport(a, b), TevNoticeKind::kInformation});
}

void TEV_INQUIRY_MODE::LocalUndo() {
  if (pointCount == 0) return;
  HideFeedback();
  if (points_.size() < 2) {
    points_.clear();
    pointCount = 0;
    return;
  }
  points_.pop_back();
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = true;
}

void TEV_INQUIRY_MODE::HideFeedback() {
  if (!feedbackDrawn_) return;
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
}

void TEV_INQUIRY_MODE::DrawFeedback() {
  if (area_) {
    TevDrawPolygonFeedback(View()->Screen(), points_, cursor_);
  } else if (!points_.empty()) {
    View()->Screen().BeginDraw();
    DrawInvertedLine(points_.front(), cursor_);
    View()->Screen().EndDraw();
  }
}

void TEV_INQUIRY_MODE::RedrawFeedback() {
  if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

void TevRegisterInquiryMode() {
  TevRegisterModeClass("TEV_INQUIRY_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_INQUIRY_MODE>(&window, keyword);
  });
}

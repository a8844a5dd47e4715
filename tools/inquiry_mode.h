#pragma once
// Commands 1225 ("INQ AREA") and 1226 ("INQ DISTANCE"): measure the drawing
// and tell the result through the window's user policy (a message box on the
// desktop), changing nothing and recording no step. The
// area takes a polygon point by point, closed by a click on its first
// point or ended by a right click (the closing side is added), and reports
// its area and perimeter when it has at least three points. The distance
// takes two points and reports length, direction angle and the coordinate
// differences. F9 takes back the last point.
//
// A node is made at the first point, so node capture closes the polygon
// exactly; the inquiry takes it away again when nothing uses it. Nodes the
// drawing held before stay: taking them out of the drawing outside any undo
// step would leave the steps that know them wrong.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TEV_NODE;

enum : int {
  TEV_CMD_INQUIRY_AREA = 1225,
  TEV_CMD_INQUIRY_DISTANCE = 1226,
  TEV_INQUIRY_CURSOR = 24100,
  TEV_INQUIRY_MAX_POINTS = 100,  // with the closing copy of the first point
  TEV_STR_INQUIRY_AREA_POINTS = 22800,  // "Alanı ölçülecek poligonun noktalarını girin."
  TEV_STR_INQUIRY_AREA_CLOSE = 22810,   // "Bitirmek için sağ tuşa basın veya poligonu bağlayın."
  TEV_STR_INQUIRY_FIRST_POINT = 21870,  // "İlk noktayı verin."
  TEV_STR_INQUIRY_SECOND_POINT = 21880, // "İkinci noktayı verin."
  TEV_STR_INQUIRY_LENGTH = 23950,       // "Uzunluk = "
  TEV_STR_INQUIRY_ANGLE = 23960,        // "\nYatayla Yapılan Açı = "
  TEV_STR_INQUIRY_DX = 23970,           // "\nDX = "
  TEV_STR_INQUIRY_DY = 23980,           // "\nDY = "
  TEV_STR_INQUIRY_AREA = 23990,         // "Alan = "
  TEV_STR_INQUIRY_PERIMETER = 24000,    // "\nÇevre = "
  TEV_STR_INQUIRY_AREA_FULL = 24010,    // "Poligon en fazla 99 nokta alır: ..."
};

class TEV_INQUIRY_MODE : public TEV_BASE_MODE {
 public:
  TEV_INQUIRY_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  // The area of what was clicked so far (three points at least), then the end.
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;
  void LocalUndo() override;

  bool Area() const { return area_; }
  const std::vector<GeoPoint2>& Points() const { return points_; }

 private:
  void HideFeedback();
  void ReportArea();
  void ReportDistance(const GeoPoint2& a, const GeoPoint2& b);
  void Finish();

  bool area_ = true;
  std::vector<GeoPoint2> points_;
  GeoPoint2 cursor_{0, 0};
  bool feedbackDrawn_ = false;
  TEV_NODE* madeNode_ = nullptr;  // the node this inquiry made, until it goes
};

// The reports' texts, from the string table and the numbers.
std::string TevAreaReport(const std::vector<GeoPoint2>& polygon);
std::string TevDistanceReport(const GeoPoint2& a, const GeoPoint2& b);

void TevRegisterInquiryMode();

/*
 * Turns the solved displacements of one footing's plate into a picture, a mouse readout and an
 * exchange text. The constructor takes the matrix over and maps the plate and column corners to
 * view coordinates; after that NodeValue alone reads the matrix, so colours, range, readout and
 * export follow the current case. Scale and ToScreen lead from view points to pixels, and NodeAt
 * leads back. The range belongs to one case and has to be reckoned again when the case changes,
 * before the next painting.
 */
#include "analysis/footing_disp_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/export_text.h"
#include "analysis/matrix.h"
#include "analysis/singular_foundation_analyzer.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/run_program.h"
#include "model/structural_settings.h"
#include "structure/singular_foundation_entity.h"

namespace footing_disp_view {

constexpr uint32_t kBlack = TevSlabForceRgb(0, 0, 0);
constexpr uint32_t kButtonFace = TevSlabForceRgb(224, 224, 224);

// Cuts toward zero, so -0.5 and 0.5 both give 0; the value must fit an int.
int Trunc(double v) { return static_cast<int>(v); }

}  // namespace footing_disp_view

namespace fdv = footing_disp_view;

TevFootingDispView::TevFootingDispView(TEV_SINGULAR_FOUNDATION_ANALYZER& a)
    : nx(a.nx), ny(a.ny), dx(a.dx), dy(a.dy), values_(a.TakeDisplacements()) {
  if (a.footing) name_ = a.footing->entityId.str();
  ks_ = a.SoilModulus();
  // Footing axes to view coordinates: the plate's minimum corner to the
  // origin, stretched so that nx + 1 cells span the plate, half a cell back.
  auto vx = [&](double x) { return (x - a.x3) * (nx + 1) / nx - dx / 2; };
  // With nx = 4, dx = 1 and a plate from 0 to 4, the edges map to -0.5 and 4.5: nodes 0 to 4 then
  // lie in the middle of their cells.
  auto vy = [&](double y) { return (y - a.y3) * (ny + 1) / ny - dy / 2; };
  inner_[0] = vx(a.x1), inner_[1] = vy(a.y1), inner_[2] = vx(a.x2), inner_[3] = vy(a.y2);
  plate_[0] = vx(a.x3), plate_[1] = vy(a.y3), plate_[2] = vx(a.x4), plate_[3] = vy(a.y4);
  // Needs values_, nx and ny in place; Paint scales its colours by the result.
  ComputeRange();
}

TevFootingDispView::~TevFootingDispView() = default;

std::string TevFootingDispView::Title() const {
  std::string title;
  TevFormatStringId(title, TEV_STR_FOOTING_DISP_TITLE, name_.c_str());
  return title;
}

void TevFootingDispView::NextCase() {
  case_ = case_ >= 6 ? 1 : case_ + 1;
  hasReadout_ = false;  // it was of the case left
  ComputeRange();
}

std::string TevFootingDispView::CaseName() const {
  std::string text;
  // Cases 1 to 4 are earthquakes and carry their number; 5 is the dead and 6 the live load.
  if (case_ <= 4)
    TevFormatStringId(text, TEV_STR_FOOTING_DISP_QUAKE, case_);
  else
    TevLoadStringId(text, case_ == 5 ? TEV_STR_FOOTING_DISP_DEAD : TEV_STR_FOOTING_DISP_LIVE);
  return text;
}

double TevFootingDispView::NodeValue(int i, int j) const {
  // A node outside the mesh, or a view without a matrix, counts as 0, so the callers' loops need
  // no test.
  if (!values_ || i < 0 || j < 0 || i > nx || j > ny) return 0;
  // Each node has three rows, counted from 1, and nodes run along x first: with nx = 4, node (2,
  // 1) is number 7 and its settlement stands in row 22.
  return *values_->At(3 * (j * (nx + 1) + i) + 1, case_);
}

void TevFootingDispView::ComputeRange() {
  // The smallest keeps its sign while the largest is a magnitude: values -3 and 2 give -3 and 3.
  smallest_ = 1.7e200, largest_ = -1.7e200;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      const double v = NodeValue(i, j);
      smallest_ = std::min(smallest_, v);
      largest_ = std::max(largest_, std::fabs(v));
    }
}

uint32_t TevFootingDispView::Colour(double v, double m) {
  // Written as a negation so that an m that is not a number gives black too.
  if (!(m > 0)) return fdv::kBlack;
  if (v > 0) return TevSlabForceRgb(0, static_cast<uint32_t>(std::min(255.0, 255 * v / m)), 0);
  // Red grows twice as fast as green and is full at half the magnitude: with m = 1, -0.5 gives 255
  // where 0.5 gives green 127. A value of 0 comes here and gives black.
  return TevSlabForceRgb(static_cast<uint32_t>(std::min(510 * std::fabs(v) / m, 255.0)), 0, 0);
}

void TevFootingDispView::SetClientSize(int width, int height) { width_ = width, height_ = height; }

double TevFootingDispView::Scale() const {
  if (!(dx > 0) || !(dy > 0)) return 0;
  // One scale for both directions keeps the proportions. At 425 x 320 with a mesh 5 wide and 4
  // high, 345 / 5 = 69 and 240 / 4 = 60, so 60; a window under 80 pixels gives 0.
  return std::max(0.0, std::min((width_ - 80) / ((nx + 1) * dx), (height_ - 80) / ((ny + 1) * dy)));
}

void TevFootingDispView::ToScreen(double x, double y, int* px, int* py) const {
  // Client y grows downward, so y is subtracted; the mesh starts 10 pixels from the left and its
  // middle lies 17 pixels below half the height.
  const double scale = Scale();
  *px = fdv::Trunc((x + dx / 2) * scale + 10);
  *py = fdv::Trunc(height_ / 2 - scale * (y + dy / 2 - (ny + 1) * dy / 2) + 17);
}

bool TevFootingDispView::NodeAt(int mx, int my, int* i, int* j) const {
  if (!painted_) return false;
  int px0 = 0, py0 = 0;
  ToScreen(plate_[0], plate_[1], &px0, &py0);
  const int u = mx - px0, w = py0 - my;
  // Tested before the division, which cuts toward zero: -5 / 12 would be 0 and hit the first node.
  if (u < 0 || w < 0) return false;
  const int cw = fdv::Trunc(Scale() * dx), ch = fdv::Trunc(Scale() * dy);
  if (cw <= 0 || ch <= 0) return false;
  const int ci = u / cw, cj = w / ch;
  if (ci > nx || cj > ny) return false;
  *i = ci, *j = cj;
  return true;
}

bool TevFootingDispView::MouseMove(int mx, int my) {
  int i = 0, j = 0;
  // A miss keeps the earlier readout.
  if (!NodeAt(mx, my, &i, &j)) return false;
  readout_ = NodeValue(i, j);
  hasReadout_ = true;
  return true;
}

bool TevFootingDispView::On3DButton(int mx, int my) {
  return mx >= TEV_FOOTING_3D_LEFT && mx < TEV_FOOTING_3D_RIGHT && my >= TEV_FOOTING_3D_TOP &&
         my < TEV_FOOTING_3D_BOTTOM;
}

TevSlabForcePicture TevFootingDispView::Paint() {
  // Set before the size test, so an empty client area counts as painted too.
  painted_ = true;
  if (width_ <= 0 || height_ <= 0) return {};
  TevSlabForcePicture image{width_, height_,
                            std::vector<uint32_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                                                  TEV_SLAB_FORCES_BACKGROUND)};
  const double scale = Scale();
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      int px = 0, py = 0;
      ToScreen(i * dx, j * dy, &px, &py);
      TevFillPictureBox(image, fdv::Trunc(px - scale * dx / 2), fdv::Trunc(py - scale * dy / 2),
                        fdv::Trunc(px + scale * dx / 2 + 1), fdv::Trunc(py + scale * dy / 2 + 1),
                        Colour(NodeValue(i, j), largest_));
    }
  auto line = [&](double x0, double y0, double x1, double y1) {
    int a = 0, b = 0, c = 0, d = 0;
    ToScreen(x0, y0, &a, &b);
    ToScreen(x1, y1, &c, &d);
    TevPictureThickLine(image, a, b, c, d, fdv::kBlack);
  };
  // Drawn after the cells, which would otherwise cover the outlines.
  for (const double* r : {inner_, plate_}) {
    line(r[0], r[1], r[2], r[1]);
    line(r[2], r[1], r[2], r[3]);
    line(r[2], r[3], r[0], r[3]);
    line(r[0], r[3], r[0], r[1]);
  }
  line(inner_[0], inner_[1], plate_[0], plate_[1]);
  line(inner_[2], inner_[1], plate_[2], plate_[1]);
  line(inner_[2], inner_[3], plate_[2], plate_[3]);
  line(inner_[0], inner_[3], plate_[0], plate_[3]);
  // The legend: six greens from full, then reds growing from black.
  for (int k = 0; k < 12; ++k) {
    // Green runs from 255 at k = 0 down to 42 at k = 5, red from 0 at k = 6 up to 212 at k = 11.
    const uint32_t colour = k < 6 ? TevSlabForceRgb(0, static_cast<uint32_t>((6 - k) * 255 / 6), 0)
                                  : TevSlabForceRgb(static_cast<uint32_t>((k - 6) * 255 / 6), 0, 0);
    TevFillPictureBox(image, width_ - 29, 10 + 10 * k, width_ - 9, 20 + 10 * k, colour);
  }
  // The "3D" button's face; the window writes its word.
  TevFillPictureBox(image, TEV_FOOTING_3D_LEFT, TEV_FOOTING_3D_TOP, TEV_FOOTING_3D_RIGHT, TEV_FOOTING_3D_BOTTOM,
                    fdv::kBlack);
  // Set in by one pixel, so the black box stays visible as a border.
  TevFillPictureBox(image, TEV_FOOTING_3D_LEFT + 1, TEV_FOOTING_3D_TOP + 1, TEV_FOOTING_3D_RIGHT - 1,
                    TEV_FOOTING_3D_BOTTOM - 1, fdv::kButtonFace);
  return image;
}

std::string TevFootingDispView::ExchangeText() const {
  std::string out = "tevNORVA OXL 98 - " + Title() + " - " + CaseName() + "\n";
  out += TevFormatC("%d\n", nx);
  out += TevFormatC("%d\n", ny);
  const double w = std::fabs(plate_[2] - plate_[0]), h = std::fabs(plate_[3] - plate_[1]);
  out += TevFormatReal("%f\n", w);
  out += TevFormatReal("%f\n", h);
  // Both corners went through the same stretch, so it cancels: a column from 1 to 3 on a plate
  // from 0 to 8 gives 0.25.
  out += TevFormatReal("%f\n", w > 0 ? ((inner_[0] + inner_[2]) / 2 - plate_[0]) / w : 0);
  out += TevFormatReal("%f\n", h > 0 ? ((inner_[1] + inner_[3]) / 2 - plate_[1]) / h : 0);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) out += TevFormatReal("%f\n", 100 * NodeValue(i, j));
  return out;
}

bool TevFootingDispView::On3D(const std::string& folder) {
  if (!TevWriteTextFile(folder + "/" + TEV_FOOTING_VIEWER_FILE, ExchangeText())) return false;
  TevRunProgram(TEV_FOOTING_VIEWER_PROGRAM, std::string(TEV_FOOTING_VIEWER_WORD) + " " + TEV_FOOTING_VIEWER_FILE);
  return true;
}

std::unique_ptr<TevFootingDispView> TevFootingDisplacements(TEV_SINGULAR_FOUNDATION_ANALYZER& analyzer) {
  // The displacements have to exist before the view is made, as its constructor takes them.
  if (!analyzer.ShowDisplacements()) return nullptr;
  return std::make_unique<TevFootingDispView>(analyzer);
}

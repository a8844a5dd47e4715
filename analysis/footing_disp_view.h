#pragma once
// What the footing displacement window shows, without a window: the
// settlements of one single footing's plate analysis as one cell per mesh
// node, green for settling and red for lifting (or resting) nodes, scaled
// to the case's largest magnitude, with the plate outline, the column
// footprint and the lines between their corners in black, the legend's
// boxes and the "3D" button's face. Space steps through load cases 1 to 6;
// the node under the mouse gives its settlement and soil stress. The
// window writes the texts over the picture.
//
// A case whose values are all 0 has no magnitude to scale by: every cell
// is painted black, the legend's colour of 0, and nothing is divided.
//
// The "3D" button writes the exchange file of the footing viewer (a title
// line, nx, ny, the plate's sides, the column's relative centre, then
// 100 x the settlement of every node but the last row and column) into the
// program directory and starts the viewer on it. The viewer's program, the
// file's name and the launch word are fixed here, never taken from the
// file or the model; the file is written even when the viewer cannot be
// started (which is told with text 23300).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/slab_force_view.h"

class TEV_MATRIX;
class TEV_SINGULAR_FOUNDATION_ANALYZER;

constexpr int TEV_STR_FOOTING_DISP_TITLE = 22330;   // "%s Deplasmanları"
constexpr int TEV_STR_FOOTING_DISP_QUAKE = 22340;   // "%d. Deprem Yüklemesi"
constexpr int TEV_STR_FOOTING_DISP_DEAD = 22350;    // "Sabit Yükler"
constexpr int TEV_STR_FOOTING_DISP_LIVE = 22360;    // "Hareketli Yükler"
constexpr int TEV_STR_FOOTING_DISP_SETTLE = 22370;  // "Çökme = %f  "
constexpr int TEV_STR_FOOTING_DISP_STRESS = 22430;  // "Zemin Gerilmesi = %f   "
constexpr int TEV_STR_NO_SELECTED_FOOTING = 22320;  // "Seçili tekil temel bulunamadı."

// The "3D" button's id and its place in the client area.
constexpr int TEV_ID_FOOTING_DISP_3D = 1257;
constexpr int TEV_FOOTING_3D_LEFT = 180, TEV_FOOTING_3D_TOP = 0, TEV_FOOTING_3D_RIGHT = 210,
              TEV_FOOTING_3D_BOTTOM = 20;

// The footing viewer: its program in the program directory, its exchange
// file there and the word it expects before the file's name.
constexpr const char* TEV_FOOTING_VIEWER_PROGRAM = "\\temel3d";
constexpr const char* TEV_FOOTING_VIEWER_FILE = "temel.3d";
constexpr const char* TEV_FOOTING_VIEWER_WORD = "TEMELDISP";

class TevFootingDispView {
 public:
  // Takes the analyzer's solved matrix.
  explicit TevFootingDispView(TEV_SINGULAR_FOUNDATION_ANALYZER& analyzer);
  ~TevFootingDispView();

  const std::string& FootingName() const { return name_; }
  // "%s Deplasmanları" with the footing's name.
  std::string Title() const;
  int LoadCase() const { return case_; }
  // The next of cases 1..6, from 6 back to 1; the range follows and the
  // readout of the case left goes.
  void NextCase();
  std::string CaseName() const;
  // The settlement of node (i, j) in the current case.
  double NodeValue(int i, int j) const;
  void ComputeRange();
  double Smallest() const { return smallest_; }
  double Largest() const { return largest_; }
  // The colour of a value against the largest magnitude m; black when m is
  // not above 0.
  static uint32_t Colour(double v, double m);

  void SetClientSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  double Scale() const;
  // Client pixel of a view point.
  void ToScreen(double x, double y, int* px, int* py) const;
  // The node under a client pixel; false (outputs untouched) before the
  // first paint, left of or below the plate, beyond its last node or when
  // a cell measures no pixel.
  bool NodeAt(int mx, int my, int* i, int* j) const;
  // The mouse at a client pixel: the node under it becomes the readout.
  bool MouseMove(int mx, int my);
  bool HasReadout() const { return hasReadout_; }
  double ReadoutSettlement() const { return readout_; }
  double ReadoutStress() const { return readout_ * ks_; }
  static bool On3DButton(int mx, int my);
  // The picture of the client area; marks the view as painted.
  TevSlabForcePicture Paint();
  bool Painted() const { return painted_; }

  // The exchange file's text.
  std::string ExchangeText() const;
  // Writes the exchange file into the folder and starts the viewer; false
  // when the file could not be written (nothing started).
  bool On3D(const std::string& folder);

  int nx = 0, ny = 0;
  double dx = 0, dy = 0;

 private:
  std::unique_ptr<TEV_MATRIX> values_;
  std::string name_;
  double ks_ = 0;
  int case_ = 5;
  double smallest_ = 0, largest_ = 0;
  int width_ = 425, height_ = 320;
  double inner_[4] = {0, 0, 0, 0};  // x1, y1, x2, y2 in view coordinates
  double plate_[4] = {0, 0, 0, 0};  // x3, y3, x4, y4
  bool painted_ = false;
  bool hasReadout_ = false;
  double readout_ = 0;
};

// The view of a footing's analysis; null when it cannot be analysed.
std::unique_ptr<TevFootingDispView> TevFootingDisplacements(TEV_SINGULAR_FOUNDATION_ANALYZER& analyzer);

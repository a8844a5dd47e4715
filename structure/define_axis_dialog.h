#pragma once
// One axis made from typed values in the first row of a table: parallel
// to a named axis at a distance, or from its type and points. The name
// proposed is the window's next automatic one, the axis to offset from
// the last one made in the window. A made axis is one undo step and the
// window regenerates, so it is stretched, lengthened and crossed at once;
// a refused entry keeps the dialog open with its values.
#include "controls/table.h"
#include "core/geometry2d.h"
#include "core/tev_dialog.h"
#include "structure/column_sizes.h"  // TEV_STR_BAD_ENTRY

class CTevGraphWindow;
class TEV_AXIS_ENTITY;

constexpr int TEV_DLG_DEFINE_AXIS = 13670;
constexpr int TEV_IDC_DEFINE_AXIS_TABLE = 10000;

// The columns of the table's layout "TURDEFAX".
enum : int {
  TEV_DEFAXIS_NAME,         // "ADI"
  TEV_DEFAXIS_OFFSET_FROM,  // "ÖTELE"
  TEV_DEFAXIS_DELTA,        // "DELTA"
  TEV_DEFAXIS_TYPE,         // "TİPİ": 1 horizontal, 2 vertical, 3 rising, 4 falling
  TEV_DEFAXIS_X1,
  TEV_DEFAXIS_Y1,
  TEV_DEFAXIS_X2,
  TEV_DEFAXIS_Y2,
};

class CTevDefineAxisDialog : public CTevDialog {
 public:
  CTevDefineAxisDialog(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Makes the axis and closes; a refused entry shows 23900 and stays.
  void OnOK(TevDialogWindow& window) override;

  CTevTable& Table() { return table_; }

 private:
  // The focus goes to OK once the cell left was the last the chosen way needs.
  void OnTableNotify(TevDialogWindow& window);
  bool CreateAxis();
  bool OffsetPoints(const TEV_AXIS_ENTITY& reference, GeoPoint2* p0, GeoPoint2* p1) const;
  bool TypedPoints(GeoPoint2* p0, GeoPoint2* p1) const;
  bool MakeAxis(const GeoPoint2& p0, const GeoPoint2& p1);

  CTevGraphWindow& graph_;
  CTevTable table_;
  bool ready_ = false;
};

// Command 1319: the dialog for the window.
void TevDefineAxisByTable(CTevGraphWindow& window);

#pragma once
// Command 1125: rows of copies of the window's selection. The dialog asks
// for a count and an X and a Y spacing, read either as the step between
// consecutive copies or as the offset of the last copy divided evenly;
// the values stay in the drawing-aid settings for the next opening. The
// selected entities stay where they are, with their handles; copy k lies
// k steps away. The copies go through TevEntityTransfer
// (model/entity_transfer.h) as a paste does, each set with its own fresh
// handles; a copy whose kind finds a duplicate where it lands is skipped.
// The whole row is one undo step, recorded even when every copy was
// skipped.
#include <cstdint>
#include <vector>

#include "controls/number_edit.h"
#include "core/geometry2d.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;
class TEV_ENTITY;
class TevDrawing;

enum : int {
  TEV_CMD_ARRAY = 1125,
  TEV_DLG_ARRAY = 10000,
  TEV_IDC_ARRAY_COUNT = 11458,
  TEV_IDC_ARRAY_PER_COPY = 11459,
  TEV_IDC_ARRAY_TO_LAST = 11460,
  TEV_IDC_ARRAY_X = 11462,
  TEV_IDC_ARRAY_Y = 11463,
  TEV_IDC_ARRAY_PER_COPY_PICTURE = 12001,  // pictures of the two spacing types
  TEV_IDC_ARRAY_TO_LAST_PICTURE = 12002,
  TEV_STR_ARRAY_BAD_COUNT = 20150,    // "Çoğaltma Sayısı Hatalı."
  TEV_STR_ARRAY_BAD_SPACING = 20160,  // "Çoğaltma Aralıkları Hatalı."
  TEV_STR_UNDO_ARRAY = 3200,
};

// The step between consecutive copies: the spacings themselves, or, read
// as the offset of the last copy, divided by the count.
GeoPoint2 TevArrayStep(int32_t count, double x, double y, bool perCopy);

// The selected entities and every entity reachable through their child
// links, in the drawing's list order: what each copy is made of.
std::vector<const TEV_ENTITY*> TevArraySources(const TevDrawing& drawing, const std::vector<TEV_ENTITY*>& selected);

// count copies of the sources, copy k moved by k * step, as one step of
// the drawing with the undo text 3200.
void TevMakeArray(TevDrawing& drawing, const std::vector<const TEV_ENTITY*>& sources, int32_t count,
                  const GeoPoint2& step);

class CTevArrayDialog : public CTevDialog {
 public:
  CTevArrayDialog(TevWindowHandle parent, CTevGraphWindow& window, unsigned templateId = TEV_DLG_ARRAY);

  void OnInitDialog(TevDialogWindow& window) override;
  // A count not above 0 (20150) or both spacings 0 (20160) keep the
  // dialog open; else the values are stored and the row is made.
  void OnOK(TevDialogWindow& window) override;

 protected:
  CTevGraphWindow& Graph() const { return graph_; }

 private:
  CTevGraphWindow& graph_;
  CTevEdit count_, x_, y_;
};

// Makes command 1125 open the dialog over the window.
void TevRegisterArrayCommand();

/*
 * Places the stairs on a new drawing in one edit, with the shared stair settings changed for the
 * placing and put back before the story is regenerated. The layers are made ahead of the stairs,
 * and the undo history is emptied once the edit is committed.
 */
#include "bench/drawing/stair_grid.h"

#include <string>

#include "model/drawing.h"
#include "model/layer_table.h"
#include "platform/program_resources.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "stairs_roofs/stair_placement.h"
#include "stairs_roofs/stairs_roofs_kinds.h"

std::unique_ptr<TevDrawing> TevBenchStairGrid(int stairs) {
  static const bool registered = (TevRegisterStairsRoofsKinds(), true);
  (void)registered;
  // A full copy, because the view below writes into the shared settings themselves.
  TevGeneralSettings saved = TevGS();
  TevByteView s = TevGS().Stair();
  s.SetInt(TevStairSettings::Type, 1);
  s.SetFlag(TevStairSettings::StoryLanding, false);
  s.SetDouble(TevStairSettings::TypeDimensions + 8, 20 * 0.29);  // 20 treads of the ideal 0.29
  // The stair's own layers by their names, as a story has them.
  std::string error;
  TevLoadProgramResources(&error);
  auto drawing = std::make_unique<TevDrawing>();
  TevCreateDefaultLayers(drawing->Layers());
  {
    TevEditTransaction edit(*drawing);
    // Stairs stand 3 apart in x and 8 in y: number 27 goes to (6, 8).
    for (int i = 0; i < stairs; ++i) TevPlaceStair(edit, {{(i % 25) * 3.0, (i / 25) * 8.0}});
    edit.Commit();
  }
  drawing->UndoList().Clear();
  TevGS() = saved;
  TevRegenerateStory(*drawing);
  return drawing;
}

#pragma once
// The fast copy of a story's drawing into other stories, at the same
// coordinates: each target receives one undo step of its own (undo text
// 3900), made through TevEntityTransfer (model/entity_transfer.h) as a
// paste is, so copies join what stands in the target and a copy whose
// kind finds a duplicate there is skipped. The options erase the target's
// old entities first, leave out what the project's working mode hides,
// and give the target the source's contour polygon. The dialog
// (tools/fast_copy_dialog.h) lends each target's window for its copy.
#include <vector>

class TEV_ENTITY;
class TevDrawing;

struct TevFastCopyOptions {
  bool eraseOld = true;
  // Only the entities of the current working mode: the source's hidden
  // ones are left out, and an erase keeps the target's hidden ones
  // (single footings go all the same).
  bool modeOnly = true;
  bool contour = true;
};

// What is copied of the source, in its list order.
std::vector<const TEV_ENTITY*> TevFastCopySources(const TevDrawing& source, bool modeOnly);

// Copies the sources (of source) into target as one step of target.
void TevFastCopyInto(TevDrawing& target, TevDrawing& source, const std::vector<const TEV_ENTITY*>& sources,
                     const TevFastCopyOptions& options);

#pragma once
// What the tests of edits compare: the drawing's nodes and entity list as
// the binary file holds them (the selection left out, which the file does
// not keep), and each member's outline as its regeneration leaves it.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/list.h"
#include "core/segment_record.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/member_joins.h"
#include "model/node.h"
#include "model/selection.h"
#include "tests/support/temp_folder.h"

inline std::string TevDrawingBytes(TevDrawing& drawing) {
  // The file writes the selection as a flag: it is taken off while writing.
  std::vector<TEV_ENTITY*> selected = drawing.Selection().InListOrder();
  drawing.Selection().Clear(false);
  std::vector<std::pair<TEV_ENTITY*, int32_t>> flags;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    flags.emplace_back(e, e->stateFlags);
    e->stateFlags &= ~TEV_STATE_SELECTED;
  }
  TevTempFolder folder;
  std::string path = folder / "drawing.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    bool ok = out.WriteInt(ListCount(drawing.Nodes()));
    for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) ok = ok && static_cast<TEV_NODE*>(n->item)->Write(out);
    ok = ok && TevWriteEntityList(drawing.Entities(), out);
    if (!ok || !out.Close()) return "unwritable";
  }
  for (auto& [e, f] : flags) e->stateFlags = f;
  for (TEV_ENTITY* e : selected) drawing.Selection().Add(e, false);
  return TevTempFolder::Read(path);
}

// A member's outline pieces (both lists), as a set: their order and
// direction draw the same.
using TevOutlineSet = std::vector<TevSegmentRecord>;

inline TevOutlineSet TevOutlineOf(TEV_ENTITY& member) {
  TevOutlineSet set;
  for (bool second : {false, true}) {
    TevList* pieces = TEV_NODE::MemberOutlineList(&member, second);
    for (TevListNode* n = pieces ? pieces->head : nullptr; n; n = n->next) {
      TevSegmentRecord r = *static_cast<const TevSegmentRecord*>(n->item);
      if (std::tie(r.x2, r.y2) < std::tie(r.x1, r.y1)) std::swap(r.x1, r.x2), std::swap(r.y1, r.y2);
      r.flag += second ? 1000 : 0;
      set.push_back(r);
    }
  }
  std::sort(set.begin(), set.end(), [](const TevSegmentRecord& a, const TevSegmentRecord& b) {
    return std::tie(a.flag, a.colour, a.x1, a.y1, a.x2, a.y2) < std::tie(b.flag, b.colour, b.x1, b.y1, b.x2, b.y2);
  });
  return set;
}

// Every joined member's outline by handle, written out for a readable failure.
inline std::map<int32_t, std::string> TevOutlines(TevDrawing& drawing) {
  std::map<int32_t, std::string> out;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    if (!dynamic_cast<TevJoinableMember*>(e)) continue;
    std::string text;
    for (const TevSegmentRecord& r : TevOutlineOf(*e))
      text += std::to_string(r.flag) + ":" + std::to_string(r.colour) + " " + std::to_string(r.x1) + "," +
              std::to_string(r.y1) + " " + std::to_string(r.x2) + "," + std::to_string(r.y2) + "; ";
    out[e->handle] = text;
  }
  return out;
}

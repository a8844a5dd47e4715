/*
 * Reads and writes a drawing as one fixed sequence of fields, with no tags to find a field by. A
 * read gathers everything in Front, Back and a copy of the aids, and Apply moves it into the
 * drawing once the whole file has proved good. The writer sends the same sequence straight from
 * the drawing and gives the file up at the first failure. Links between entities are not mended by
 * the read: the caller runs TevRepairLinksAfterLoad afterwards.
 */
#include "view/drawing_file.h"

#include <memory>
#include <vector>

#include "core/dxf_document.h"
#include "core/list.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/layer_table.h"
#include "model/node.h"
#include "view/message_box_policy.h"

namespace {

// Least bytes of a node record: number, two defining handles, flags,
// position, selected byte.
constexpr size_t kMinNodeBytes = 4 * 4 + 8 * 2 + 1;

// The line goes into the file header for reading and writing alike; a kind other than general
// counts as a story.
const char* KindLine(int kind) {
  return kind == TEV_DRAWING_FILE_GENERAL ? TEV_KIND_GENERAL_DRAWING : TEV_KIND_STORY;
}

// Everything of the file before the nodes and entities, read aside first.
struct Front {
  int32_t ortho = 0, lockToGrid = 0;
  GeoPoint3 extentsMax, extentsMin;
  GeoPoint2 limitsMax, limitsMin;
  std::vector<GeoPoint2> contour;
  TevBorderMargins margins;
  int32_t counters[TEV_NAME_COUNTER_COUNT] = {};
  TevLayerTable layers;
  std::string title;
};

// The buffer has one char more than the longest name, for the closing null. The writer cuts names
// to TEV_AXIS_NAME_CHARS, so what it writes fits here. A failed read leaves text alone.
bool ReadAxisName(TEV_FILE& file, std::string& text) {
  char field[TEV_AXIS_NAME_CHARS + 1] = {};
  if (!file.ReadStringInto(field, sizeof field)) return false;
  text = field;
  return true;
}

// The order of the reads is the file format: a field moved, added or dropped here needs the same
// change in TevWriteDrawingFile, or what follows is read from the wrong place. Note gridY before
// gridX, and the naming counters in two groups. Each chain stops at its first failed read, so a is
// left half filled on failure; the caller passes a copy for that reason.
bool ReadFront(TEV_FILE& f, Front& front, TevDrawingAids& a) {
  int32_t contourCount = 0;
  // Grid on and show nodes stand in the file twice. The first of each is read only to step over
  // it, and the later one counts.
  uint8_t ignored = 0;
  bool ok = f.ReadInt(front.ortho) && f.ReadInt(front.lockToGrid) &&
            f.ReadPoint3(front.extentsMax) && f.ReadPoint3(front.extentsMin) &&
            f.ReadPoint2(front.limitsMax) && f.ReadPoint2(front.limitsMin) &&
            f.ReadByte(ignored) &&  // grid on, read again below
            f.ReadByte(a.lockToNodes) && f.ReadByte(a.advancedCapture) &&
            f.ReadByte(ignored) &&  // show nodes, read again below
            f.ReadInt(a.pickAperture) && f.ReadByte(a.axisBorderShown) &&
            f.ReadByte(a.contourShown) && f.ReadCount(contourCount, 16);
  if (!ok) return false;
  // The count passed the check against the bytes left, at 16 bytes for a point of two doubles, but
  // a large file could still hold too many. Fail marks the file, so that the caller's report has a
  // failure to tell.
  if (contourCount > TEV_CONTOUR_MAX_POINTS) {
    f.Fail();
    return false;
  }
  // Sized only after both checks, so a damaged count cannot ask for a huge block of memory.
  front.contour.resize(static_cast<size_t>(contourCount));
  for (GeoPoint2& p : front.contour)
    if (!f.ReadPoint2(p)) return false;
  TevBorderMargins& m = front.margins;
  int32_t* c = front.counters;
  return f.ReadDouble(m.left) && f.ReadDouble(m.right) && f.ReadDouble(m.top) &&
         f.ReadDouble(m.bottom) && f.ReadByte(a.gridOn) && f.ReadDouble(a.gridY) &&
         f.ReadDouble(a.gridX) && f.ReadInt(c[TEV_NAME_COLUMN]) && f.ReadInt(c[TEV_NAME_WINDOW]) &&
         f.ReadInt(c[TEV_NAME_SINGLE_FOOTING]) && f.ReadByte(a.showNodes) &&
         f.ReadInt(a.nodeRadius) && f.ReadInt(a.nodeColor) && f.ReadDouble(a.nodeJumpFactor) &&
         f.ReadByte(a.fastCopyTarget) && f.ReadByte(a.drawColumnAxes) &&
         f.ReadInt(a.columnAxisColor) && f.ReadInt(a.backgroundColor) &&
         f.ReadInt(a.selectionColor) && f.ReadInt(a.gridColor) && f.ReadInt(a.borderColor) &&
         f.ReadInt(a.nextAxisNumber) && ReadAxisName(f, a.axisLetters) &&
         ReadAxisName(f, a.axisSuffix) && f.ReadByte(a.axesLettered) &&
         f.ReadByte(a.appendSuffix) && f.ReadInt(c[TEV_NAME_BEAM]) && f.ReadInt(c[TEV_NAME_PANEL]) &&
         f.ReadInt(c[TEV_NAME_FOUNDATION]) && f.ReadInt(c[TEV_NAME_TIE_BEAM]) &&
         f.ReadInt(c[TEV_NAME_SLAB]) && f.ReadInt(c[TEV_NAME_RAFT]) &&
         f.ReadDouble(a.axisSpacing) && f.ReadRecord32(a.lastAxisLine) &&
         TevLoadLayerTable(front.layers, f) && f.ReadString(front.title);
}

// Nodes and entities read aside; freed unless handed over.
struct Back {
  // Owns the nodes and entities until Apply takes them. When a read breaks off halfway, the
  // destructor frees what had been read; after Apply both containers are empty and only the list
  // itself is destroyed.
  std::vector<TEV_NODE*> nodes;
  TevList* entities = ListCreate();
  ~Back() {
    for (TEV_NODE* node : nodes) delete node;
    while (ListCount(entities) > 0)
      delete static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
    ListDestroy(entities);
  }
};

bool ReadBack(TEV_FILE& file, TevDrawing& drawing, Back& back) {
  int32_t nodeCount = 0;
  // The least record size bounds the count by the rest of the file: it is 33 bytes, so with 330
  // bytes left a count above 10 cannot be true.
  if (!file.ReadCount(nodeCount, kMinNodeBytes)) return false;
  for (int32_t i = 0; i < nodeCount; ++i) {
    TEV_NODE* node = TEV_NODE::Read(file, &drawing);
    if (!node) return false;
    // From here the node belongs to back, so a later failure frees it too.
    back.nodes.push_back(node);
  }
  return TevReadEntityList(back.entities, file, &drawing);
}

// Runs only after a complete read, since Clear throws away the old drawing and there is no way
// back. It empties front and back by moving from them, so neither can be used again.
void Apply(Front& front, Back& back, TevDrawing& drawing) {
  drawing.Clear();
  DxfHeader* h = drawing.Document()->header;
  h->orthoMode = front.ortho;
  h->snapMode = front.lockToGrid;
  h->extentsMax = front.extentsMax;
  h->extentsMin = front.extentsMin;
  h->limitsMax = front.limitsMax;
  h->limitsMin = front.limitsMin;
  drawing.Contour() = std::move(front.contour);
  drawing.BorderMargins() = front.margins;
  drawing.UpdateBorderRectangle();
  for (int k = 0; k < TEV_NAME_COUNTER_COUNT; ++k) drawing.SetNamingCounter(k, front.counters[k]);
  drawing.Layers() = std::move(front.layers);
  // Through the drawing, so its indexes take the nodes as they come.
  for (TEV_NODE* node : back.nodes)
    if (!drawing.AddNode(node)) delete node;
  // The drawing owns the nodes it accepted and the refused ones are deleted, so the pointers must
  // go before the destructor of Back would delete them a second time.
  back.nodes.clear();
  // Each entity leaves the list before the drawing gets it, so it never has two owners.
  while (ListCount(back.entities) > 0)
    drawing.AddEntity(static_cast<TEV_ENTITY*>(ListRemove(back.entities, TEV_LIST_HEAD, TEV_LIST_HEAD)));
}

// A story file's open drops the links to entities its drawing does not
// hold (TevRepairLinksAfterLoad): such a file would not read back as it
// was written, so it is refused, naming the entity and the handle.
bool RefuseUnlinked(TevDrawing& drawing, TEV_FILE& file) {
  // Looks up each parent and child handle in the drawing and stops at the first that finds
  // nothing. The failure is set on the file, so the writer's usual path abandons it and reports
  // the text.
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    const auto* entity = static_cast<TEV_ENTITY*>(n->item);
    for (const TevEntityHandles* handles : {&entity->parents, &entity->children})
      for (int32_t handle : *handles)
        if (!drawing.GetEntityById(handle)) {
          file.Fail(TEV_STR_FILE_ENTITY_UNLINKED,
                    TevEntityRefusalText(TEV_STR_FILE_ENTITY_UNLINKED, file.Name(), *entity, handle));
          return true;
        }
  }
  return false;
}

}  // namespace

bool TevReadDrawingFile(const std::string& path, int kind, TevDrawing& drawing,
                        TevDrawingAids& aids, std::string& title, bool report) {
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(KindLine(kind)), report ? &TevMessageBoxes() : nullptr);
  auto front = std::make_unique<Front>();
  // Starts from the window's aids, so a setting the file does not hold keeps its present value
  // when the copy is assigned back.
  TevDrawingAids read = aids;
  Back back;
  bool ok = !file.Failed() && ReadFront(file, *front, read) && ReadBack(file, drawing, back);
  // The file's own state is asked as well as the result, so a failure it recorded along the way
  // also stops the drawing from being touched.
  if (!ok || file.Failed()) {
    if (report) file.ReportFailure(TevMessageBoxes());
    return false;
  }
  Apply(*front, back, drawing);
  aids = read;
  title = front->title;
  return true;
}

// Mirrors ReadFront and ReadBack field by field, the two doubled flags included.
bool TevWriteDrawingFile(const std::string& path, int kind, TevDrawing& drawing,
                         const TevDrawingAids& a, const std::string& title, TevUserPolicy* report,
                         TevSaveGroup* group) {
  TEV_FILE f(path, TEV_FILE_WRITE, TevFileHeader(KindLine(kind)), report);
  const DxfHeader* h = drawing.Document()->header;
  const TevBorderMargins& m = drawing.BorderMargins();
  auto c = [&drawing](int which) { return drawing.NamingCounter(which); };
  bool ok = !f.Failed() && f.WriteInt(h->orthoMode) && f.WriteInt(h->snapMode) &&
            f.WritePoint3(h->extentsMax) && f.WritePoint3(h->extentsMin) &&
            f.WritePoint2(h->limitsMax) && f.WritePoint2(h->limitsMin) && f.WriteByte(a.gridOn) &&
            f.WriteByte(a.lockToNodes) && f.WriteByte(a.advancedCapture) &&
            f.WriteByte(a.showNodes) && f.WriteInt(a.pickAperture) &&
            f.WriteByte(a.axisBorderShown) && f.WriteByte(a.contourShown) &&
            f.WriteInt(static_cast<int32_t>(drawing.Contour().size()));
  // After a failure the loop runs on without writing, because ok is tested first; the chain after
  // it is skipped the same way.
  for (const GeoPoint2& p : drawing.Contour()) ok = ok && f.WritePoint2(p);
  ok = ok && f.WriteDouble(m.left) && f.WriteDouble(m.right) && f.WriteDouble(m.top) &&
       f.WriteDouble(m.bottom) && f.WriteByte(a.gridOn) && f.WriteDouble(a.gridY) &&
       f.WriteDouble(a.gridX) && f.WriteInt(c(TEV_NAME_COLUMN)) && f.WriteInt(c(TEV_NAME_WINDOW)) &&
       f.WriteInt(c(TEV_NAME_SINGLE_FOOTING)) && f.WriteByte(a.showNodes) &&
       f.WriteInt(a.nodeRadius) && f.WriteInt(a.nodeColor) && f.WriteDouble(a.nodeJumpFactor) &&
       f.WriteByte(a.fastCopyTarget) && f.WriteByte(a.drawColumnAxes) &&
       f.WriteInt(a.columnAxisColor) && f.WriteInt(a.backgroundColor) &&
       f.WriteInt(a.selectionColor) && f.WriteInt(a.gridColor) && f.WriteInt(a.borderColor) &&
       f.WriteInt(a.nextAxisNumber) && f.WriteString(a.axisLetters.substr(0, TEV_AXIS_NAME_CHARS)) &&
       f.WriteString(a.axisSuffix.substr(0, TEV_AXIS_NAME_CHARS)) && f.WriteByte(a.axesLettered) &&
       f.WriteByte(a.appendSuffix) && f.WriteInt(c(TEV_NAME_BEAM)) && f.WriteInt(c(TEV_NAME_PANEL)) &&
       f.WriteInt(c(TEV_NAME_FOUNDATION)) && f.WriteInt(c(TEV_NAME_TIE_BEAM)) &&
       f.WriteInt(c(TEV_NAME_SLAB)) && f.WriteInt(c(TEV_NAME_RAFT)) &&
       f.WriteDouble(a.axisSpacing) && f.WriteRecord32(a.lastAxisLine) &&
       TevSaveLayerTable(drawing.Layers(), f) && f.WriteString(title) &&
       f.WriteInt(ListCount(drawing.Nodes()));
  for (TevListNode* n = drawing.Nodes()->head; ok && n; n = n->next)
    ok = static_cast<TEV_NODE*>(n->item)->Write(f);
  // The link check applies to stories only and runs before the first entity is written; a general
  // drawing is written with its links as they are.
  ok = ok && !(kind == TEV_DRAWING_FILE_STORY && RefuseUnlinked(drawing, f)) &&
       TevWriteEntityList(drawing.Entities(), f);
  if (!ok || f.Failed()) {
    // The target has not been replaced yet, so giving up the temporary file leaves the old one as
    // it was.
    f.Abandon();
    if (report) f.ReportFailure(*report);
    return false;
  }
  // Closing can fail too, so success is known only after it. With a group, the file is not in
  // place yet when this returns true.
  if (!(group ? f.CloseInto(*group) : f.Close())) {
    if (report) f.ReportFailure(*report);
    return false;
  }
  return true;
}

// Works in two passes over the entities. Rebuilding starts only when each entity has been purged,
// so it cannot come upon a dead handle in an entity further down the list.
void TevRepairLinksAfterLoad(TevDrawing& drawing) {
  // Links to what the file no longer holds are dropped before anything
  // follows them.
  TevList* entities = drawing.Entities();
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->PurgeMissing();
  for (TevListNode* n = entities->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    entity->PurgeMissingNodes();
    entity->PurgeChildren(entities);
    entity->PurgeParents(entities);
  }
  for (TevListNode* n = entities->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    entity->RebuildChildren();
    entity->RebuildParents();
  }
}

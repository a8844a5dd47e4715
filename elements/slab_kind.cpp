// The record of the slab kind: floor slabs and rafts, and how the
// structural model sees them.
#include "elements/slab_entity.h"
#include "elements/slab_settings_dialog.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/structural_kind.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

int SlabStructuralKind(const TevStructSettings&, const TEV_ENTITY& e) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&e);
  if (!slab) return TEV_TYPE_SLAB;
  if (slab->IsRaft()) return TEV_TYPE_RAFT;
  if (slab->constructionType == TEV_SLAB_RIBBED) return TEV_STRUCT_RIBBED_SLAB;
  if (slab->constructionType == TEV_SLAB_WAFFLE) return TEV_STRUCT_WAFFLE_SLAB;
  return TEV_TYPE_SLAB;
}

// An architectural slab is edited as its room; structural slabs, rafts
// and a mode's defaults (no slab) have their own dialog.
bool SlabIsRoom(const TEV_ENTITY* entity) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(entity);
  return slab && !slab->IsStructural();
}

bool SlabSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
  if (SlabIsRoom(entity)) return TevRunKindSettingsDialog(TEV_TYPE_ROOM_LABEL, parent, name, entity, drawing);
  CTevSlabSettingsDialog dialog(parent, drawing, name);
  return dialog.RunModal() == TEV_IDOK;
}

// The room label of a slab (an architectural one has it): the last of its
// children that is one; null for none.
TEV_ENTITY* SlabRoomLabel(const TEV_ENTITY& slab) {
  TEV_ENTITY* label = nullptr;
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i)
    if (TEV_ENTITY* child = slab.GetChild(i); child && TevEntityKind(*child) == TEV_TYPE_ROOM_LABEL) label = child;
  return label;
}

// The room's name is the slab's identifier; its label shows it as its room
// name, so after OK the label takes it on.
bool SlabRoomObjectEdit(TEV_ENTITY& slab, TevWindowHandle parent) {
  TEV_ENTITY* label = SlabRoomLabel(slab);
  if (label) label->StoreAsCurrentSettings();
  slab.StoreAsCurrentSettings();
  std::string name = slab.entityId;
  if (!SlabSettingsDialog(parent, &name, &slab, slab.drawing)) return false;
  slab.SetEntityId(name);
  slab.ApplyCurrentSettings();
  if (!label) return true;
  const TevKindRecord* kind = TevKindOf(*label);
  if (kind && kind->setRoomName) kind->setRoomName(*label, slab.entityId);
  label->ApplyCurrentSettings();
  return true;
}

bool SlabObjectEdit(TEV_ENTITY& entity, TevWindowHandle parent) {
  if (SlabIsRoom(&entity)) return SlabRoomObjectEdit(entity, parent);
  return TevEditWithKindDialog(entity, parent);
}

}  // namespace

void TevRegisterSlabEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SLAB_ENTITY";
  kind.codes = {
      {.kind = TEV_TYPE_SLAB, .typeCode = TEV_TYPE_SLAB, .subtype = TEV_SLAB_FLOOR, .recordName = "SLAB",
       .pickGroup = 3, .namePrefix = "D", .nameCounter = TEV_NAME_SLAB, .onAdd = TevSamePlace::Own,
       .holdsParents = true, .namingSeries = TevNamingSeries::OwnType},
      {.kind = TEV_TYPE_RAFT, .typeCode = TEV_TYPE_SLAB, .subtype = TEV_SLAB_RAFT, .recordName = "FOUNDSLAB",
       .pickGroup = 3, .namePrefix = "RD", .nameCounter = TEV_NAME_RAFT, .onAdd = TevSamePlace::Own,
       .holdsParents = true, .namingSeries = TevNamingSeries::OwnType},
  };
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code) {
    auto* slab = new TEV_SLAB_ENTITY(drawing, code.subtype == TEV_SLAB_RAFT ? TEV_SLAB_RAFT : TEV_SLAB_FLOOR);
    slab->ReadGpd(gpd);
    drawing->AddEntity(slab);
    return static_cast<TEV_ENTITY*>(slab);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_ENTITY::MakeFilled(drawing, code.subtype));
  };
  kind.classify = SlabStructuralKind;
  kind.settingsDialog = SlabSettingsDialog;
  kind.objectEdit = SlabObjectEdit;
  kind.objectEditAlso = [](const TEV_ENTITY& entity) {
    TEV_ENTITY* label = SlabIsRoom(&entity) ? SlabRoomLabel(entity) : nullptr;
    return label ? std::vector<TEV_ENTITY*>{label} : std::vector<TEV_ENTITY*>{};
  };
  // Its room label shows the slab's identifier as the room's name, so a
  // renamed slab renames its label (architectural or not).
  kind.nameShownBy = SlabRoomLabel;
  TevMoveSettingsThrough<TEV_SLAB_ENTITY>(kind);
  kind.sameAs = TevSameAsThrough<TEV_SLAB_ENTITY>();
  TevRegisterEntityKind(std::move(kind));
}

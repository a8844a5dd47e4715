// The record of the room label kind: binary files only, its mode and the
// room settings dialog.
#include "elements/place_dialog.h"
#include "elements/room_label_entity.h"
#include "elements/room_label_mode.h"
#include "elements/slab_entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

namespace {

// A room label edits its room: the name it shows is its slab's identifier
// too, so after OK the slab takes on the name and the slab's settings.
bool RoomLabelObjectEdit(TEV_ENTITY& entity, TevWindowHandle parent) {
  auto& label = static_cast<TEV_SARCHI_TEXT_ENTITY&>(entity);
  TEV_SLAB_ENTITY* slab = label.Slab();
  label.StoreAsCurrentSettings();
  if (slab) slab->StoreAsCurrentSettings();
  std::string name = label.roomName;
  if (!TevRunPlaceDialog(parent, &name)) return false;
  label.SetRoomName(name);
  label.ApplyCurrentSettings();
  if (!slab) return true;
  slab->ApplyCurrentSettings();
  slab->SetEntityId(label.roomName);  // cut to an identifier
  return true;
}

}  // namespace

void TevRegisterRoomLabelEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SARCHI_TEXT_ENTITY";
  // Placed freely: a slab refuses a second label in the mode, not here.
  kind.codes = {{.kind = TEV_TYPE_ROOM_LABEL, .typeCode = TEV_TYPE_ROOM_LABEL, .pickGroup = 6, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SARCHI_TEXT_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_SARCHI_TEXT_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = [](TevWindowHandle parent, std::string* name, TEV_ENTITY*, TevDrawing*) {
    return TevRunPlaceDialog(parent, name);
  };
  kind.objectEdit = RoomLabelObjectEdit;
  kind.objectEditAlso = [](const TEV_ENTITY& entity) {
    TEV_SLAB_ENTITY* slab = static_cast<const TEV_SARCHI_TEXT_ENTITY&>(entity).Slab();
    return slab ? std::vector<TEV_ENTITY*>{slab} : std::vector<TEV_ENTITY*>{};
  };
  kind.setRoomName = [](TEV_ENTITY& entity, const std::string& name) {
    static_cast<TEV_SARCHI_TEXT_ENTITY&>(entity).SetRoomName(name);
  };
  kind.registerModes = TevRegisterRoomLabelMode;
  TevMoveSettingsThrough<TEV_SARCHI_TEXT_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}

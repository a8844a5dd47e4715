#include "tools/find_entity_mode.h"

#include <algorithm>
#include <memory>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/user_policy.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"
#include "view/zoom_to_entity.h"

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

bool TevSameEntityName(std::string_view name, std::string_view upperText) {
  if (name.size() != upperText.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (AsciiUpper(name[i]) != upperText[i]) return false;
  return true;
}

TEV_ENTITY* TevFindNextNamed(const TevDrawing& drawing, std::string_view upperText, int32_t afterHandle) {
  // One walk: the first of the name, for the wrap, and the first after the
  // entity of the handle.
  const TEV_ENTITY* after = afterHandle ? drawing.GetEntityById(afterHandle) : nullptr;
  bool passed = after == nullptr;
  TEV_ENTITY* first = nullptr;
  for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) {
    if (TevSameEntityName(entity->entityId.view(), upperText)) {
      if (passed) return entity;
      if (!first) first = entity;
    }
    if (entity == after) passed = true;
  }
  return first;
}

CTevFindEntityDialog::CTevFindEntityDialog(CTevGraphWindow& window, TEV_BASE_MODE& owner)
    : CTevDialog(TevUI().MainWindow(), TEV_DLG_FIND_ENTITY), window_(window), owner_(owner) {}

void CTevFindEntityDialog::OnInitDialog(TevDialogWindow& window) {
  // Not the centring of the program's dialogs: the place it was left at,
  // kept on the screen.
  const TevByteView aids = TevGS().DrawingAids();
  TevRect rect = window.WindowRect();
  const TevRect screen = window.ScreenRect();
  const int width = rect.Width(), height = rect.Height();
  const int left = std::clamp(aids.Int(TevDrawingAidsSettings::FindLeft), screen.left,
                              std::max(screen.left, screen.right - width));
  const int top = std::clamp(aids.Int(TevDrawingAidsSettings::FindTop), screen.top,
                             std::max(screen.top, screen.bottom - height));
  window.MoveWindow({left, top, left + width, top + height});
  window.LimitText(TEV_IDC_FIND_NAME, TEV_FIND_NAME_LIMIT);
  found_ = 0;
}

void CTevFindEntityDialog::OnCancel(TevDialogWindow& window) {
  TevByteView aids = TevGS().DrawingAids();
  const TevRect rect = window.WindowRect();
  aids.SetInt(TevDrawingAidsSettings::FindLeft, rect.left);
  aids.SetInt(TevDrawingAidsSettings::FindTop, rect.top);
  owner_.finished = true;
  // The mode goes when the scope closes, and this dialog with it: nothing
  // of it is touched after.
  TevModeStack::HandlerScope scope(window_.Modes());
  window_.Modes().EndFinished();
}

void CTevFindEntityDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_FIND_NAME && notification == TEV_EN_CHANGE) {
    found_ = 0;
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_FIND_NEXT) {
    FindNext(window);
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_FIND_SELECT) {
    ToggleSelection(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

std::string CTevFindEntityDialog::NameText(TevDialogWindow& window) const {
  std::string text = window.ItemText(TEV_IDC_FIND_NAME);
  if (text.size() > TEV_FIND_NAME_LIMIT) {
    size_t end = TEV_FIND_NAME_LIMIT;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a letter
    text.resize(end);
  }
  TevUpperCase(text);
  return text;
}

void CTevFindEntityDialog::FindNext(TevDialogWindow& window) {
  TEV_ENTITY* entity = TevFindNextNamed(window_.Drawing(), NameText(window), found_);
  if (!entity) {
    window_.UserPolicy().Tell({TEV_STR_FIND_NOTHING, "", TevNoticeKind::kInformation});
    return;
  }
  found_ = entity->handle;
  TevZoomToEntity(*entity, false, true);
}

void CTevFindEntityDialog::ToggleSelection(TevDialogWindow& window) {
  TEV_ENTITY* entity = found_ ? window_.Drawing().GetEntityById(found_) : nullptr;
  if (!entity || !TevSameEntityName(entity->entityId.view(), NameText(window))) return;
  window_.Screen().BeginDraw();
  if (entity->Selected()) entity->Deselect(true);
  else entity->Select();
  window_.Screen().EndDraw();
}

TEV_FIND_ENTITY::TEV_FIND_ENTITY(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_FIND_ENTITY_CURSOR;
  commandId = TEV_CMD_FIND_ENTITY;
}

TEV_FIND_ENTITY::~TEV_FIND_ENTITY() {
  if (!dialog_) return;
  if (TevDialogWindow* window = dialog_->Window(); window && !window->Ended()) window->EndDialog(TEV_IDCANCEL);
  delete dialog_;
  dialog_ = nullptr;
}

void TEV_FIND_ENTITY::Begin() {
  dialog_ = new CTevFindEntityDialog(*View(), *this);
  if (!dialog_->CreateModeless()) finished = true;
}

void TEV_FIND_ENTITY::RightButton() { finished = true; }

void TEV_FIND_ENTITY::Cancel() {
  TEV_BASE_MODE::Cancel();
  finished = true;
}

void TevRegisterFindEntityMode() {
  TevRegisterModeClass("TEV_FIND_ENTITY", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_FIND_ENTITY>(&window, keyword);
  });
}

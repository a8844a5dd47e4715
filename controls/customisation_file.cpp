#include "controls/customisation_file.h"

#include "core/profile_file.h"
#include "core/program_directory.h"
#include "platform/resource_script.h"

std::string TevCustomisationPath() {
  return TevProgramDirectory() + "\\" + TEV_CUSTOMISATION_FILE;
}

std::string TevCustomItemKey(int position) {
  return TEV_CUSTOM_NAME_KEY + std::to_string(position);
}

const std::vector<TevMenuItem>& TevCommandCatalogue() {
  static const std::vector<TevMenuItem> none;
  const TevMenu* menu = TevRes().FindMenu(TEV_MENU_COMMAND_LIST);
  if (!menu || menu->items.empty() || !menu->items.front().popup) return none;
  return menu->items.front().items;
}

std::vector<TEV_GADGET> TevUserToolbarEntries(const std::string& path) {
  TevProfileFile file;
  file.Load(path);
  std::string active = file.GetString(TEV_CUSTOM_ACTIVE_TOOLBAR, TEV_CUSTOM_NAME_KEY);
  std::vector<TEV_GADGET> entries;
  if (!active.empty() && active.rfind(TEV_CUSTOM_TOOLBAR_PREFIX, 0) == 0) {
    const std::vector<TevMenuItem>& catalogue = TevCommandCatalogue();
    for (int position = 0; position < TEV_CUSTOM_ENTRIES; ++position) {
      std::string value = file.GetString(active, TevCustomItemKey(position));
      if (value.empty()) break;
      if (value == TEV_CUSTOM_SEPARATOR) {
        entries.push_back({0, TEV_GADGET_SEPARATOR, TEV_CUSTOM_SEPARATOR_WIDTH});
        continue;
      }
      for (const TevMenuItem& item : catalogue) {
        if (item.separator || item.popup || item.text != value) continue;
        entries.push_back({item.command, TEV_GADGET_BUTTON, item.command - 1000});
        break;
      }
    }
  }
  if (entries.empty())
    entries.push_back({TEV_CMD_OPEN_PROJECT, TEV_GADGET_BUTTON, TEV_CMD_OPEN_PROJECT - 1000});
  return entries;
}

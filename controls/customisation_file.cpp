/*
 * Turns the active definition of the customisation file into toolbar entries or menu items. Both
 * public readers go through ActiveValues, which follows the name in the active section to the
 * definition's own section and returns its texts. They then use FindCommand to match each text
 * with a command from the resources. The two differ in how they treat an empty value and an empty
 * result.
 */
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
  // Static, because the function returns a reference and the empty list must outlive the call.
  static const std::vector<TevMenuItem> none;
  const TevMenu* menu = TevRes().FindMenu(TEV_MENU_COMMAND_LIST);
  if (!menu || menu->items.empty() || !menu->items.front().popup) return none;
  return menu->items.front().items;
}

namespace {

// The values of the active definition of a kind, in order: nothing when
// the name in the active section lacks the kind's prefix. An empty value
// ends the list when stopAtEmpty is set and is skipped otherwise.
std::vector<std::string> ActiveValues(const std::string& path, const char* activeSection,
                                      const char* prefix, bool stopAtEmpty) {
  TevProfileFile file;
  file.Load(path);
  std::string active = file.GetString(activeSection, TEV_CUSTOM_NAME_KEY);
  std::vector<std::string> values;
  // Searching backwards from position 0 matches only at the start: with the prefix "MENU", "MENU2"
  // passes and "MYMENU" does not.
  if (active.empty() || active.rfind(prefix, 0) != 0) return values;
  for (int position = 0; position < TEV_CUSTOM_ENTRIES; ++position) {
    std::string value = file.GetString(active, TevCustomItemKey(position));
    if (value.empty() && stopAtEmpty) break;
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

// The catalogue's command whose text equals value exactly, or null.
const TevMenuItem* FindCommand(const std::string& value) {
  // The first match wins when two commands share a text. The pointer refers into the catalogue, so
  // both readers copy what they need from it.
  for (const TevMenuItem& item : TevCommandCatalogue())
    if (!item.separator && !item.popup && item.text == value) return &item;
  return nullptr;
}

}  // namespace

std::vector<TEV_GADGET> TevUserToolbarEntries(const std::string& path) {
  std::vector<TEV_GADGET> entries;
  for (const std::string& value :
       ActiveValues(path, TEV_CUSTOM_ACTIVE_TOOLBAR, TEV_CUSTOM_TOOLBAR_PREFIX, true)) {
    // The third field is a width for a separator, but the command number less 1000 for a button:
    // command 1068 gives 68.
    if (value == TEV_CUSTOM_SEPARATOR)
      entries.push_back({0, TEV_GADGET_SEPARATOR, TEV_CUSTOM_SEPARATOR_WIDTH});
    else if (const TevMenuItem* item = FindCommand(value))
      entries.push_back({item->command, TEV_GADGET_BUTTON, item->command - 1000});
  }
  // A missing name, a wrong prefix and texts that match no command all end here, so the caller
  // gets at least one entry.
  if (entries.empty())
    entries.push_back({TEV_CMD_OPEN_PROJECT, TEV_GADGET_BUTTON, TEV_CMD_OPEN_PROJECT - 1000});
  return entries;
}

std::vector<TevMenuItem> TevUserMenuItems(const std::string& path) {
  std::vector<TevMenuItem> items;
  for (const std::string& value :
       ActiveValues(path, TEV_CUSTOM_ACTIVE_MENU, TEV_CUSTOM_MENU_PREFIX, false)) {
    if (value == TEV_CUSTOM_SEPARATOR) {
      TevMenuItem separator;
      separator.separator = true;
      items.push_back(separator);
    } else if (const TevMenuItem* item = FindCommand(value)) {
      items.push_back(*item);
    }
  }
  return items;
}

/*
 * Answers lookups by resource number with pointers into the maps of a TevResources, null when
 * nothing matches, and holds the one set the program shares.
 */
#include "platform/resource_script.h"

#include <utility>

namespace {

template <typename Map>
const typename Map::mapped_type* FindIn(const Map& map, int id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

TevResources& Installed() {
  static TevResources resources;
  return resources;
}

}  // namespace

// Returns the first match in tab order, so for an id several controls share, such as -1, the later
// ones are not reached.
const TevDialogControl* TevDialogTemplate::FindControl(int controlId) const {
  for (const TevDialogControl& control : controls)
    if (control.id == controlId) return &control;
  return nullptr;
}

const std::string* TevResources::FindString(int id) const { return FindIn(strings_, id); }

std::string TevResources::String(int id) const {
  const std::string* text = FindString(id);
  return text ? *text : std::string();
}

const TevMenu* TevResources::FindMenu(int id) const { return FindIn(menus_, id); }

const TevAcceleratorTable* TevResources::FindAccelerators(int id) const {
  return FindIn(accelerators_, id);
}

const TevToolbarResource* TevResources::FindToolbar(int id) const {
  return FindIn(toolbars_, id);
}

const TevDialogTemplate* TevResources::FindDialog(int id) const { return FindIn(dialogs_, id); }

const TevFileResource* TevResources::FindFile(const std::string& type, int id) const {
  auto it = files_.find({type, id});
  return it == files_.end() ? nullptr : &it->second;
}

const TevResources& TevRes() { return Installed(); }

// The old set's contents are replaced, so pointers and references got from its lookups must not be
// used after this call.
void TevSetResources(TevResources resources) { Installed() = std::move(resources); }

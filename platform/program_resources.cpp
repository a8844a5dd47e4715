#include "platform/program_resources.h"

#include "platform/resource_script.h"
#include "resources/embedded_resources.h"

bool TevLoadProgramResources(std::string* error) {
  TevResources resources;
  for (const TevResourceScript& script : TevEmbeddedResourceScripts())
    if (!resources.AddScript(script.text, script.name, error)) return false;
  TevSetResources(std::move(resources));
  return true;
}

#include "platform/program_resources.h"

#include "platform/resource_script.h"
#include "resources/embedded_resources.h"

bool TevLoadProgramResources(std::string* error) {
  // Built aside and set only when every script reads.
  TevResources resources;
  for (const TevResourceScript& script : TevEmbeddedResourceScripts())
    if (!resources.AppendScript(script.text, script.name, error)) return false;
  TevSetResources(std::move(resources));
  return true;
}

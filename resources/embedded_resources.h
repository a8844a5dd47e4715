#pragma once
// The resource scripts of the program, compiled in at build time.
#include <span>
#include <string_view>

struct TevResourceScript {
  const char* name;       // file name of the script, for messages
  std::string_view text;  // its UTF-8 text
};

std::span<const TevResourceScript> TevEmbeddedResourceScripts();

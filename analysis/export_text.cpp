#include "analysis/export_text.h"

#include "core/number_text.h"
#include "core/replace_file.h"

std::string TevFormatReal(const char* pattern, double value) {
  std::string text = TevFormatC(pattern, value);
  // A value that rounds to zero is written unsigned: round-off below the
  // last decimal must not show as "-0.000000".
  if (text.find_first_of("123456789") == std::string::npos) {
    const size_t minus = text.find('-');
    if (minus != std::string::npos) text.erase(minus, 1);
  }
  return text;
}

bool TevWriteTextFile(const std::string& path, const std::string& text) {
  TevReplaceFile file;
  if (!file.Begin(path)) return false;
  file.Write(text.data(), text.size());
  return file.Commit();
}

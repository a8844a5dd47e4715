/*
 * Fetches texts by number through TevRes() and shows them in boxes or builds strings from them.
 * The message box functions all end in TevMessageBoxTextEx, which adds the caption. The
 * upper-casing functions work in place on bytes and need no string table.
 */
#include "core/messages.h"

#include <cstdarg>
#include <cstdio>

#include "platform/resource_script.h"

int TevMessageBoxId(int textId, unsigned style) {
  return TevMessageBoxIdEx(TevUI().MainWindow(), textId, style);
}

int TevMessageBoxIdEx(TevWindowHandle owner, int textId, unsigned style) {
  return TevMessageBoxTextEx(owner, TevRes().String(textId), style);
}

int TevMessageBoxText(const std::string& text, unsigned style) {
  return TevMessageBoxTextEx(TevUI().MainWindow(), text, style);
}

int TevMessageBoxTextEx(TevWindowHandle owner, const std::string& text, unsigned style) {
  return TevUI().MessageBox(owner, text, TevRes().String(TEV_STR_PRODUCT_TITLE), style);
}

std::string& TevLoadStringId(std::string& dest, int id) {
  dest = TevRes().String(id);
  return dest;
}

std::string& TevAppendStringId(std::string& dest, int id) {
  dest += TevRes().String(id);
  return dest;
}

// The pattern is only known at run time, so the caller must pass values that match its conversions
// in type and order.
int TevFormatStringId(std::string& dest, int id, ...) {
  dest.clear();
  const std::string* pattern = TevRes().FindString(id);
  if (!pattern || pattern->empty()) return 0;

  va_list args;
  va_start(args, id);
  va_list measure;
  // vsnprintf uses up the list it is given, so the measuring pass gets a copy and args stays fresh
  // for the writing pass.
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, pattern->c_str(), measure);
  va_end(measure);
  if (length > 0) {
    dest.resize(static_cast<size_t>(length));
    std::vsnprintf(dest.data(), dest.size() + 1, pattern->c_str(), args);
  }
  va_end(args);
  return length > 0 ? length : 0;
}

void TevUpperCase(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
}

void TevUpperCase(char* text) {
  if (!text) return;
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
}

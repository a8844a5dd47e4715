#pragma once
// What a DXF writer puts on a stream, read back from a temporary file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

template <class Write>
std::string CaptureDxf(Write write) {
  std::FILE* file = std::tmpfile();
  if (!file) {
    ADD_FAILURE() << "no temporary file";
    return {};
  }
  write(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

/*
 * Tests a name against a short refusal list; the explicit length 4 keeps the NUL in the searched
 * set.
 */
#include "core/plain_file_name.h"

bool TevIsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

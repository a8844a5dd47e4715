/*
 * Builds the full path of a program in the program directory, splits its argument text into words
 * and starts it there, telling the user when the start fails.
 */
#include "core/run_program.h"

#include "core/messages.h"
#include "core/native_path.h"
#include "core/program_directory.h"
#include "platform/process_launcher.h"

// Runs of separators count as one and those at either end add no word: " a  b " gives "a" and "b",
// and a blank text gives an empty list.
std::vector<std::string> TevSplitArguments(const std::string& text) {
  std::vector<std::string> words;
  size_t pos = 0;
  while ((pos = text.find_first_not_of(" \t", pos)) != std::string::npos) {
    size_t end = text.find_first_of(" \t", pos);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

bool TevRunProgram(const std::string& program, const std::string& arguments) {
  std::string directory = TevResolvePath(TevProgramDirectory());
  // Callers name the program with a leading separator; add one only when missing.
  bool separated = !program.empty() && (program[0] == '\\' || program[0] == '/');
  std::string path = TevResolvePath(TevProgramDirectory() + (separated ? "" : "/") + program);
  if (TevLauncher().Start(path, TevSplitArguments(arguments), directory)) return true;

  std::string text;
  TevFormatStringId(text, TEV_STR_PROGRAM_NOT_STARTED, program.c_str());
  TevMessageBoxText(text, TEV_MB_ICONINFORMATION);
  return false;
}

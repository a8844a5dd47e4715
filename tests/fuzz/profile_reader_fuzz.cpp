// Feeds arbitrary bytes to the profile-file reader: the lines are looked up
// by section and key names taken from the input itself, values are set and
// the lines read again. Nothing may crash or read out of bounds; a value
// set must read back as set (without its line breaks, cut to 255
// characters), and setting never loses a section. The input is also a file
// on disk, read through its path as the program reads its files: it must
// give the same lines, and a value written into it must read back.
//
// Needs: tev_core (and through it tev_platform).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/profile_file.h"
#include "core/utf8_text.h"

namespace {

// The first two lines of the input name a section and a key, the third a
// value; the whole input is the file.
std::string_view Line(std::string_view text, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string ProfileFuzzPath() {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-profile-fuzz-" + std::to_string(getpid()) + ".ini";
}

// The process's file, removed when the process ends.
struct ProfileFuzzScratch {
  std::string path = ProfileFuzzPath();
  ~ProfileFuzzScratch() { std::remove(path.c_str()); }
};

// The input as a file; false when it cannot be made.
bool ProfileFuzzWrite(const std::string& path, std::string_view input) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(input.data(), 1, input.size(), out) == input.size();
  return std::fclose(out) == 0 && written;
}

std::string Trimmed(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  TevProfileFile file;
  file.Parse(input);
  std::string section(Line(input, 0)), key(Line(input, 1)), value(Line(input, 2));
  file.GetString(section, key);
  file.GetInt(section, key, 0);
  size_t sections = file.SectionNames().size();

  static const ProfileFuzzScratch scratch;
  const std::string& path = scratch.path;
  bool onDisk = ProfileFuzzWrite(path, input);
  if (onDisk) {
    TevProfileFile disk;
    if (!disk.Load(path) || disk.Lines() != file.Lines()) std::abort();
    if (TevGetProfileString(path, section, key) != file.GetString(section, key)) std::abort();
  }

  // Names that the format can hold: no brackets, equals signs or line
  // breaks, nothing at either end that reading would trim.
  auto usable = [](const std::string& name) {
    return !name.empty() && name.find_first_of("[]=\r\n;") == std::string::npos &&
           name == Trimmed(name);
  };
  if (!usable(section) || !usable(key)) return 0;
  file.SetString(section, key, value);
  std::string expected = value;
  for (char& c : expected)
    if (c == '\r') c = ' ';
  expected = Trimmed(expected);
  if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"')
    expected = expected.substr(1, expected.size() - 2);
  if (file.GetString(section, key, "", 1u << 20) != expected) std::abort();
  if (file.SectionNames().size() < sections) std::abort();

  std::string written;
  for (const std::string& line : file.Lines()) written += line + "\n";
  TevProfileFile again;
  again.Parse(written);
  if (again.GetString(section, key) != file.GetString(section, key)) std::abort();

  if (onDisk) {
    if (!TevWriteProfileString(path, section, key, value)) std::abort();
    if (TevGetProfileString(path, section, key) != file.GetString(section, key)) std::abort();
    if (TevGetProfileSectionNames(path).size() < sections) std::abort();
  }
  return 0;
}

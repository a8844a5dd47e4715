#pragma once
// Profile files: the program's small text files of "[section]" lines and
// "key=value" lines below them (the menu customisation "custnrv.ini", the
// texture definitions "textures.ini"). One reader and one writer for the
// whole program. Sections and keys match without regard to ASCII case;
// lines the reader does not understand are kept as they are when the file
// is written again, and a write goes to a temporary file that replaces the
// file only when it was written whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longest file the reader takes, in bytes; a longer one is refused whole.
constexpr long TEV_PROFILE_MAX_BYTES = 4 * 1024 * 1024;
// Longest value a plain read gives back, in characters.
constexpr size_t TEV_PROFILE_VALUE_CHARS = 255;

class TevProfileFile {
 public:
  // Reads the file (a native path or one with backslashes). A missing file
  // reads as empty and succeeds. An unreadable or oversized file, or a
  // folder, fails with a message in error and leaves this object empty.
  bool Load(const std::string& path, std::string* error = nullptr);
  // Takes the lines of a file's content (LF or CR LF line ends), replacing
  // what was held.
  void Parse(std::string_view content);
  // Writes every line back through a temporary file; false (with a
  // message) when any step failed, the old file then untouched.
  bool Save(const std::string& path, std::string* error = nullptr) const;

  // The value of key in section, its blanks and a pair of enclosing double
  // quotes removed, at most maxChars characters; fallback when missing.
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& fallback = std::string(),
                        size_t maxChars = TEV_PROFILE_VALUE_CHARS) const;
  // The value read as a decimal integer with an optional sign (leading
  // blanks skipped, reading stops at the first other character); fallback
  // when the key is missing, holds no number or the number does not fit.
  int GetInt(const std::string& section, const std::string& key, int fallback) const;
  bool HasKey(const std::string& section, const std::string& key) const;
  // Section names in file order, each once (the first spelling).
  std::vector<std::string> SectionNames() const;
  // The keys of a section in file order, each once (the first spelling).
  std::vector<std::string> KeyNames(const std::string& section) const;

  // Sets the key's value, adding the key at the end of its section and the
  // section at the end of the file when missing. Line breaks in the value
  // are replaced by blanks, so a value never makes lines of its own.
  void SetString(const std::string& section, const std::string& key, const std::string& value);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  // Index of the section's heading line, or lines_.size().
  size_t FindSection(const std::string& section) const;
  // Index of the key's line in the section starting after heading, or npos.
  size_t FindKey(size_t heading, const std::string& key) const;
  // One past the last line of the section whose heading is at heading.
  size_t SectionEnd(size_t heading) const;

  std::vector<std::string> lines_;
};

// The program-wide calls: each reads the file anew, as the desktop's
// profile functions did. A file that cannot be read reads as empty.
std::string TevGetProfileString(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& fallback = std::string(),
                                size_t maxChars = TEV_PROFILE_VALUE_CHARS);
int TevGetProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int fallback);
std::vector<std::string> TevGetProfileSectionNames(const std::string& path);
// Reads the file, sets the value and writes it back. A file that exists
// but cannot be read is never replaced: the write then fails.
bool TevWriteProfileString(const std::string& path, const std::string& section,
                           const std::string& key, const std::string& value,
                           std::string* error = nullptr);

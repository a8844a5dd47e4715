/*
 * Holds a profile file as a plain list of lines and scans that list anew for each lookup, with no
 * index beside it. Load fills the list through Parse, the getters find their line through
 * FindSection, SectionEnd and FindKey, and SetString replaces or inserts single lines, so comments
 * and unknown lines survive until Save writes the list out. The free functions at the end build a
 * fresh object per call, so nothing is cached between them and a write is a load, one edit and a
 * save.
 */
#include "core/profile_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <unordered_set>

#include "core/file_utils.h"
#include "core/native_path.h"
#include "core/replace_file.h"
#include "core/utf8_text.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  // Blank text has to leave here: substr would throw with npos as its start. Past this point the
  // second search must find a character too.
  if (begin == std::string_view::npos) return std::string_view();
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// The name of a "[name]" line, or false for any other line.
bool Heading(std::string_view line, std::string* name) {
  std::string_view text = Trimmed(line);
  if (text.size() < 2 || text.front() != '[') return false;
  // The first closing bracket ends the name and the rest of the line is ignored: "[ a ] x" gives
  // "a". "[]" is a heading too, with an empty name.
  size_t close = text.find(']');
  if (close == std::string_view::npos) return false;
  *name = Trimmed(text.substr(1, close - 1));
  return true;
}

// Splits a "key=value" line at its first equals sign.
bool KeyLine(const std::string& line, std::string* key, std::string* value) {
  // Only the first equals sign splits, so "a = b=c" gives the key "a" and the value "b=c".
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  *key = Trimmed(std::string_view(line).substr(0, equals));
  if (value) *value = Trimmed(std::string_view(line).substr(equals + 1));
  // A line starting with a semicolon is a comment even when it holds an equals sign. The outputs
  // are already overwritten by then, so callers may use them only after true.
  return !key->empty() && key->front() != ';';
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Names in the order first met, each once in its first spelling: names
// that differ only in ASCII case are one name. A set of the folded names
// tells a repeat at once, however many came before.
struct FirstSpellings {
  std::vector<std::string> list;
  std::unordered_set<std::string> folded;

  void Add(const std::string& name) {
    std::string key = name;
    for (char& c : key) c = TevFoldCase(c);
    // insert reports true only for a folded name not seen before, so the list keeps the first
    // spelling.
    if (folded.insert(std::move(key)).second) list.push_back(name);
  }
};

// unique_ptr calls its deleter only for a non-null pointer, so fclose is not reached when fopen
// failed.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool TevProfileFile::Load(const std::string& path, std::string* error) {
  // Cleared before the first check, so each early return leaves the object empty, not with the
  // lines of an earlier load.
  lines_.clear();
  std::string native = TevResolvePath(path);
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;  // no file yet: empty
    SetError(error, "Dosya okunamıyor: " + native);
    return false;
  }
  // Checked before opening, because fopen can succeed on a folder when reading.
  if (!S_ISREG(info.st_mode)) {
    SetError(error, "Dosya değil: " + native);
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(native.c_str(), "rb"));
  if (!file) {
    SetError(error, "Dosya açılamıyor: " + native);
    return false;
  }
  long length = TevFileLength(file.get());
  // The limit is tested before the buffer is allocated, so an oversized file costs no memory.
  if (length < 0 || length > TEV_PROFILE_MAX_BYTES) {
    SetError(error, "Dosya çok büyük ya da okunamıyor: " + native);
    return false;
  }
  std::string content(static_cast<size_t>(length), '\0');
  // A short read fails the whole load; nothing of a partial content reaches Parse.
  if (length > 0 && std::fread(content.data(), 1, content.size(), file.get()) != content.size()) {
    SetError(error, "Dosya okunamıyor: " + native);
    return false;
  }
  Parse(content);
  return true;
}

void TevProfileFile::Parse(std::string_view content) {
  lines_.clear();
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    // The last line may lack its line end: "a\nb" and "a\nb\n" both give two lines. Start then
    // moves past the size and ends the loop.
    if (end == std::string_view::npos) end = content.size();
    std::string line(content.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

bool TevProfileFile::Save(const std::string& path, std::string* error) const {
  std::string native = TevResolvePath(path);
  TevReplaceFile out;
  if (!out.Begin(native)) {
    SetError(error, "Dosya yazılamıyor: " + native);
    return false;
  }
  for (const std::string& line : lines_) {
    // Results are not looked at here: out remembers its first failure, and Close(true) then
    // refuses to commit. Each line gets a plain LF, so CR LF files change their line ends when
    // saved.
    out.Write(line.data(), line.size());
    out.Write("\n", 1);
  }
  if (!out.Close(true)) {
    std::string detail = out.FailureDetail();
    SetError(error, "Dosya yazılamıyor: " + native + (detail.empty() ? "" : " " + detail));
    return false;
  }
  return true;
}

// The first matching heading wins; keys below a repeated heading of the same name are not found by
// the lookups.
size_t TevProfileFile::FindSection(const std::string& section) const {
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (Heading(lines_[i], &name) && TevEqualNoCase(name, section)) return i;
  return lines_.size();
}

size_t TevProfileFile::SectionEnd(size_t heading) const {
  std::string name;
  // Starts below the heading itself, which would otherwise end the section at once.
  size_t i = heading + 1;
  while (i < lines_.size() && !Heading(lines_[i], &name)) ++i;
  return i;
}

// Of keys that repeat within the section the first one counts, for reading and for SetString
// alike.
size_t TevProfileFile::FindKey(size_t heading, const std::string& key) const {
  std::string name;
  for (size_t i = heading + 1, end = SectionEnd(heading); i < end; ++i)
    if (KeyLine(lines_[i], &name, nullptr) && TevEqualNoCase(name, key)) return i;
  return std::string::npos;
}

bool TevProfileFile::HasKey(const std::string& section, const std::string& key) const {
  size_t heading = FindSection(section);
  return heading < lines_.size() && FindKey(heading, key) != std::string::npos;
}

std::string TevProfileFile::GetString(const std::string& section, const std::string& key,
                                      const std::string& fallback, size_t maxChars) const {
  size_t heading = FindSection(section);
  size_t line = heading < lines_.size() ? FindKey(heading, key) : std::string::npos;
  std::string name, value = fallback;
  if (line != std::string::npos) {
    KeyLine(lines_[line], &name, &value);
    // The size test keeps a lone quote as a value. Blanks inside the quotes survive, since
    // trimming came before.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
  }
  // The fallback passes through the same cut, so it too can come back shortened.
  return TevUtf8Truncate(value, maxChars);
}

int TevProfileFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
  if (!HasKey(section, key)) return fallback;
  std::string text = GetString(section, key);
  const char* begin = text.c_str();
  // from_chars accepts a minus sign but no plus sign.
  if (*begin == '+') ++begin;
  int value = 0;
  auto [end, fault] = std::from_chars(begin, text.c_str() + text.size(), value);
  // "12mm" gives 12, while "mm" and a number too large for int give the fallback.
  if (fault != std::errc() || end == begin) return fallback;
  return value;
}

std::vector<std::string> TevProfileFile::SectionNames() const {
  FirstSpellings names;
  std::string name;
  for (const std::string& line : lines_)
    if (Heading(line, &name)) names.Add(name);
  return names.list;
}

std::vector<std::string> TevProfileFile::KeyNames(const std::string& section) const {
  FirstSpellings names;
  size_t heading = FindSection(section);
  if (heading >= lines_.size()) return names.list;
  std::string name;
  for (size_t i = heading + 1, end = SectionEnd(heading); i < end; ++i)
    if (KeyLine(lines_[i], &name, nullptr)) names.Add(name);
  return names.list;
}

void TevProfileFile::SetString(const std::string& section, const std::string& key,
                               const std::string& value) {
  // Each break character becomes one blank, so a CR LF pair leaves two.
  std::string plain = value;
  for (char& c : plain)
    if (c == '\n' || c == '\r') c = ' ';
  std::string line = key + "=" + plain;
  size_t heading = FindSection(section);
  if (heading == lines_.size()) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
    return;
  }
  size_t found = FindKey(heading, key);
  if (found != std::string::npos) {
    // The whole line is rebuilt, so the caller's spelling of the key replaces the old one, and
    // blanks around the equals sign go.
    lines_[found] = line;
    return;
  }
  // After the section's last non-blank line, so blank lines that part it
  // from the next section stay between them.
  size_t at = SectionEnd(heading);
  while (at > heading + 1 && Trimmed(lines_[at - 1]).empty()) --at;
  // With a heading at 0, a key at 1, a blank line at 2 and the next heading at 3, the new line
  // goes in at 2. An empty section takes it right below its heading.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

std::string TevGetProfileString(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& fallback,
                                size_t maxChars) {
  TevProfileFile file;
  file.Load(path);
  return file.GetString(section, key, fallback, maxChars);
}

int TevGetProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int fallback) {
  TevProfileFile file;
  file.Load(path);
  return file.GetInt(section, key, fallback);
}

std::vector<std::string> TevGetProfileSectionNames(const std::string& path) {
  TevProfileFile file;
  file.Load(path);
  return file.SectionNames();
}

bool TevWriteProfileString(const std::string& path, const std::string& section,
                           const std::string& key, const std::string& value, std::string* error) {
  TevProfileFile file;
  // A missing file counts as loaded, so a first write goes on to create it.
  if (!file.Load(path, error)) return false;
  file.SetString(section, key, value);
  return file.Save(path, error);
}

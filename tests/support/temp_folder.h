#pragma once
// A fresh folder under the test's temporary directory, removed with all it
// holds when the object goes.
#include <filesystem>
#include <string>

class TevTempFolder {
 public:
  TevTempFolder();
  ~TevTempFolder();
  TevTempFolder(const TevTempFolder&) = delete;
  TevTempFolder& operator=(const TevTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path of an entry, as a string ("a/b.txt" gives <folder>/a/b.txt).
  std::string operator/(const std::string& relative) const;

  // Writes a file (making its folders) with exactly these bytes; returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const;
  // The whole content of a file; empty when it cannot be read.
  static std::string Read(const std::string& path);
  // Waits up to ten seconds for a file that another process makes; true
  // when it appeared.
  static bool WaitFor(const std::string& path);

 private:
  std::filesystem::path path_;
};

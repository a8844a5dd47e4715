#pragma once
// Writing a file without ever destroying the good copy: the new content goes
// to a temporary file beside the target, which replaces the target only
// after every write, the sync and the close succeeded.
#include <cstdio>
#include <string>

class TevReplaceFile {
 public:
  TevReplaceFile() = default;
  ~TevReplaceFile() { Abandon(); }
  TevReplaceFile(const TevReplaceFile&) = delete;
  TevReplaceFile& operator=(const TevReplaceFile&) = delete;

  // Opens the temporary file for target (a native path); null on failure.
  std::FILE* Begin(const std::string& target);
  // Flushes, syncs and closes the temporary file and puts it in place of
  // the target, keeping the target's permissions. False when any step
  // failed; the target is then unchanged and the temporary file gone.
  bool Commit();
  // Drops the temporary file; the target stays as it was.
  void Abandon();

  std::FILE* Stream() const { return stream_; }

 private:
  std::FILE* stream_ = nullptr;
  std::string temporary_;
  std::string target_;
};

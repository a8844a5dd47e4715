#pragma once
// The folder of a benchmark run's files, under TEV_BENCH_DIR or else the
// system's temporary folder, named after the program and the process;
// removed at the end of the run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::filesystem::path& TevBenchFolder(const char* prefix = "tevnorva-bench-") {
  struct Folder {
    explicit Folder(const char* prefix) {
      const char* chosen = std::getenv("TEV_BENCH_DIR");
      path = (chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) /
             (prefix + std::to_string(::getpid()));
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
  };
  static Folder folder(prefix);
  return folder.path;
}

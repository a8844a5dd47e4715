#include "tests/app/shipped_symbols.h"

void TevCopyShippedSymbols(const std::filesystem::path& programDirectory) {
  std::filesystem::create_directories(programDirectory / "WINDOW");
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEV_BUILD_DIR) / "WINDOW"))
    std::filesystem::copy_file(entry.path(), programDirectory / "WINDOW" / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

/*
 * Readies a test's surroundings: one function copies the built symbol files into its program
 * directory, the other writes wall and door values into the general settings, and neither depends
 * on the other.
 */
#include "tests/app/shipped_symbols.h"

#include "model/general_settings.h"
#include "model/program_settings.h"

void TevCopyShippedSymbols(const std::filesystem::path& programDirectory) {
  std::filesystem::create_directories(programDirectory / "WINDOW");
  // Overwriting lets the copy be repeated into the same directory; without it copy_file fails on a
  // name already there.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEV_BUILD_DIR) / "WINDOW"))
    std::filesystem::copy_file(entry.path(), programDirectory / "WINDOW" / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

void TevSetShippedRoomSettings() {
  TevByteView wall = TevGS().Wall();
  wall.SetDouble(TevWallSettings::Thickness, 0.2);
  wall.SetDouble(TevWallSettings::Offset, 0.1);
  TevByteView dio = TevGS().Dio();
  dio.SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "kapi.dio");
  dio.SetDouble(TevDioSettings::Width, 0.9);
  dio.SetDouble(TevDioSettings::Height, 2.1);
  dio.SetDouble(TevDioSettings::SillHeight, 0);
  dio.SetFlag(TevDioSettings::FitToWall, true);
}

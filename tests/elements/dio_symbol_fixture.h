#pragma once
// Doors and windows with symbol files: a program directory of the test's
// own whose WINDOW folder the test fills, and a symbol cache installed on it.
#include <array>
#include <string>
#include <vector>

#include "core/program_directory.h"
#include "model/dio_symbol_cache.h"
#include "tests/elements/dio_fixture.h"
#include "tests/support/dio_file_bytes.h"
#include "tests/support/temp_folder.h"

class DioSymbolFixture : public DioFixture {
 protected:
  void SetUp() override {
    DioFixture::SetUp();
    savedDirectory_ = TevProgramDirectory();
    TevSetProgramDirectory(dir_.Path().string());
    previous_ = TevSetDioSymbols(&cache_);
  }
  void TearDown() override {
    TevSetDioSymbols(previous_);
    TevSetProgramDirectory(savedDirectory_);
    DioFixture::TearDown();
  }

  // A drawing of the records with the extents record {max x, max y, min x,
  // min y}.
  static TevDioDrawingBytes Drawing(std::array<double, 4> extent, std::vector<std::array<double, 4>> records) {
    TevDioDrawingBytes drawing;
    drawing.extent = extent;
    drawing.records = std::move(records);
    return drawing;
  }

  // Writes the symbol file into the WINDOW folder.
  void Symbol(const std::string& name, const TevDioDrawingBytes& plan, const TevDioDrawingBytes& section,
              const TevDioDrawingBytes& elevation) {
    TevDioFileBytes file;
    file.drawings[0] = plan, file.drawings[1] = section, file.drawings[2] = elevation;
    dir_.Write("WINDOW/" + name, file.Bytes());
  }

  TevTempFolder dir_;
  TevDioSymbolCache cache_;

 private:
  std::string savedDirectory_;
  TevDioSymbolCache* previous_ = nullptr;
};

#pragma once
// A program directory of the test's own whose WINDOW folder the test fills
// with symbol files, and a symbol cache installed for the model while the
// object lives; both are put back as they were afterwards. Header-only: the
// test program links the model.
#include <string>

#include "core/program_directory.h"
#include "model/dio_symbol_cache.h"
#include "tests/support/dio_file_bytes.h"
#include "tests/support/temp_folder.h"

class TevDioSymbolFolder {
 public:
  TevDioSymbolFolder()
      : savedDirectory_(TevProgramDirectory()), previous_(TevSetDioSymbols(&cache_)) {
    TevSetProgramDirectory(folder_.Path().string());
  }
  ~TevDioSymbolFolder() {
    TevSetDioSymbols(previous_);
    TevSetProgramDirectory(savedDirectory_);
  }
  TevDioSymbolFolder(const TevDioSymbolFolder&) = delete;
  TevDioSymbolFolder& operator=(const TevDioSymbolFolder&) = delete;

  // Writes a file into the program directory ("WINDOW/pen2.dio"); its path.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    return folder_.Write(relative, bytes);
  }
  const TevTempFolder& Folder() const { return folder_; }
  TevDioSymbolCache& Cache() { return cache_; }

 private:
  TevTempFolder folder_;
  TevDioSymbolCache cache_;
  std::string savedDirectory_;
  TevDioSymbolCache* previous_;
};

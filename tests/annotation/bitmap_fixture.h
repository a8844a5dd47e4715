#pragma once
// Pictures for the bitmap tests: BMP files written into a folder of the
// test's own, the bitmap settings put back to their defaults afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_folder.h"

class TevBitmapPictures {
 public:
  // The dialog templates and texts, as the program has them.
  TevBitmapPictures() {
    std::string error;
    EXPECT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  ~TevBitmapPictures() { TevSettingsBitmapDefaults(TevGS().Bitmap()); }

  // A 24-bit picture of width x height pixels, all of one colour; its path.
  std::string Picture(const std::string& name, int width, int height, uint32_t rgb = 0x3060C0) const {
    TevBmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = TevPackBmpRows(width, height, 24, std::vector<uint32_t>(size_t(width) * height, rgb));
    std::vector<uint8_t> bytes = TevBuildBmp(spec);
    return pictures_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // A run-length picture of a few bytes declaring width x height pixels
  // (two rows ended at once, then the end of the picture).
  std::string RunLengthPicture(const std::string& name, int width, int height) const {
    TevBmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = 8;
    spec.compression = 1;
    spec.coloursUsed = 2;
    spec.palette = {0xFFFFFF, 0x000000};
    spec.pixels = {0, 0, 0, 0, 0, 1};
    std::vector<uint8_t> bytes = TevBuildBmp(spec);
    return pictures_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // The settings of new bitmaps.
  static void Settings(double width, double height, const std::string& path) {
    TevByteView s = TevGS().Bitmap();
    s.SetDouble(TevBitmapSettings::Width, width);
    s.SetDouble(TevBitmapSettings::Height, height);
    s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize, path);
  }

  TevTempFolder pictures_;
};

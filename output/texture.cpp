/*
 * Turns a bitmap file into pixels that can be sampled and gives it a size in metres. Load resolves
 * the name, reads the picture and only then looks up its definition; FromBitmapFile stops after
 * the picture and keeps the default size. Both return an object even when reading fails, so
 * callers check the failed flag rather than null. Sample relies on the layout ReadPicture leaves:
 * bottom row first, 8-bit indexes or blue, green, red triples.
 */
#include "output/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "controls/texture_select_dialog.h"
#include "core/dib.h"
#include "core/native_path.h"
#include "core/plain_file_name.h"
#include "core/profile_file.h"
#include "core/program_directory.h"

TevTextureSize TevTextureSizeFromValue(const std::string& value) {
  TevTextureSize result;
  size_t comma = value.find(',');
  if (comma != std::string::npos) {
    // As the old readers did: the number's leading part, 0 when none.
    std::string number = value.substr(comma + 1);
    result.size = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(result.size)) result.size = 0;
  }
  // Zero, which is also what a missing or non-finite number has become, turns into 1 before the
  // transparent offset is taken off. "z,10002.5" gives 2.5 with the flag set, while exactly 10000
  // stays an ordinary size.
  if (std::fabs(result.size) <= 1e-7) result.size = 1;
  if (result.size > TEV_TEXTURE_TRANSPARENT_SIZE) {
    result.transparentKind = true;
    result.size -= TEV_TEXTURE_TRANSPARENT_SIZE;
  }
  return result;
}

std::string TevTextureFilePath(const std::string& folder, const std::string& name) {
  if (!TevIsPlainFileName(name) || !TevIsPlainFileName(folder)) return {};
  return TevResolvePath(TevProgramDirectory() + "\\" + folder + "\\" + name);
}

bool TevTexture::ReadPicture(const std::string& path) {
  // Set first, so each early return below leaves the texture marked as failed.
  failed = true;
  std::vector<uint8_t> packed = TEV_DIB::LoadFile(path);
  if (packed.empty()) return false;
  TevDibLayout layout;
  if (TevReadDibLayout(packed, layout) != 0) return false;
  if ((layout.bitCount != 8 && layout.bitCount != 24) || layout.compression != TEV_BI_RGB) return false;
  // Checked before the rows are copied, so a truncated file cannot make those copies read past the
  // end of packed.
  if (layout.pixelOffset + layout.stride * static_cast<size_t>(layout.height) > packed.size()) return false;
  width = layout.width;
  height = layout.height;
  stride = static_cast<int>(layout.stride);
  trueColour = layout.bitCount == 24;
  palette.fill(0);
  if (!trueColour) {
    // The palette has room for 256 entries of 4 bytes. Indexes beyond the file's table keep their
    // zeros and sample as black.
    size_t entries = std::min<size_t>(static_cast<size_t>(layout.colourCount), 256);
    for (size_t i = 0; i < entries; ++i)
      std::memcpy(&palette[4 * i], &packed[layout.colourTableOffset + i * layout.colourEntrySize], 3);
  }
  pixels.resize(layout.stride * static_cast<size_t>(height));
  // A top-down file 4 rows high fills row 0 from source row 3.
  for (int row = 0; row < height; ++row) {
    // Kept bottom row first whatever order the file used.
    int source = layout.topDown ? height - 1 - row : row;
    std::memcpy(&pixels[static_cast<size_t>(row) * layout.stride],
                &packed[layout.pixelOffset + static_cast<size_t>(source) * layout.stride], layout.stride);
  }
  failed = false;
  return true;
}

std::unique_ptr<TevTexture> TevTexture::FromBitmapFile(const std::string& path) {
  auto texture = std::make_unique<TevTexture>();
  texture->name = path;
  texture->ReadPicture(path);
  return texture;
}

std::unique_ptr<TevTexture> TevTexture::Load(const std::string& name, const std::string& folder) {
  auto texture = std::make_unique<TevTexture>();
  texture->name = name;
  std::string path = TevTextureFilePath(folder, name);
  if (path.empty() || !texture->ReadPicture(path)) return texture;
  TevTextureSize size = TevTextureSizeFromValue(
      TevGetProfileString(TevTextureDefinitionPath(), TEV_TEXTURE_SECTION, name, "z,1"));
  texture->transparentKind = size.transparentKind;
  texture->sizeU = size.size;
  // A picture 200 wide and 100 high with size 3 covers 3 by 1.5 metres, keeping its proportions.
  texture->sizeV = static_cast<double>(texture->height) / texture->width * size.size;
  return texture;
}

int TevTexture::Sample(int column, int row, double* red, double* green, double* blue) const {
  *red = *green = *blue = 0;
  if (failed || width <= 0 || height <= 0) return TEV_TEXEL_TRUE_COLOUR;
  // Column 0 is skipped as it always was, but a picture one pixel wide has
  // no column 1.
  column = std::clamp(column, std::min(1, width - 1), width - 1);
  row = std::clamp(row, 0, height - 1);
  size_t at = static_cast<size_t>(row) * static_cast<size_t>(stride);
  if (trueColour) {
    at += static_cast<size_t>(column) * 3;
    *blue = pixels[at], *green = pixels[at + 1], *red = pixels[at + 2];
    return TEV_TEXEL_TRUE_COLOUR;
  }
  int index = pixels[at + static_cast<size_t>(column)];
  *blue = palette[4 * index], *green = palette[4 * index + 1], *red = palette[4 * index + 2];
  return index;
}

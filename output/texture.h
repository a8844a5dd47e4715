#pragma once
// A picture laid on faces of the 3D views: an 8- or 24-bit BMP of the
// TEXTURES or WINDOW folder (or any file, for a sky), kept with its rows as
// the file stores them, bottom row first, and the metres one copy of it
// covers, from "textures.ini". Render scenes bind faces to textures by name
// and never own them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sample's code for a true-colour texel (and for a failed texture): never
// one of the palette indexes callers look for.
constexpr int TEV_TEXEL_TRUE_COLOUR = 222;
// A definition's size above this marks a texture whose palette index 3 is
// a hole; the size is then the rest.
constexpr double TEV_TEXTURE_TRANSPARENT_SIZE = 10000;

// The size of one copy read from a definition's value ("description,size").
struct TevTextureSize {
  double size = 1;
  bool transparentKind = false;
};
TevTextureSize TevTextureSizeFromValue(const std::string& value);

struct TevTexture {
  // The name it was asked for, or the path of a picture loaded from a file.
  std::string name;
  // Some texels are holes: rays test the texel before they stop.
  bool transparentKind = false;
  bool failed = true;  // a failed texture is never sampled
  int width = 0;
  int height = 0;
  bool trueColour = false;  // 24 bits; otherwise 8 bits through the palette
  int stride = 0;           // bytes per stored row, a multiple of 4
  // Width over height before the OpenGL view made the picture square.
  double scale = 1;
  std::array<uint8_t, 1024> palette{};  // blue, green, red, reserved
  std::vector<uint8_t> pixels;          // rows bottom first, each stride bytes
  double sizeU = 1;  // metres one copy covers across its width
  double sizeV = 1;  // size u x height / width

  // The picture name in the folder ("TEXTURES" or "WINDOW") of the program
  // directory, found without regard to case, with its size from the
  // definition file. A name that is not a bare file name, or a picture that
  // does not read, gives a failed texture.
  static std::unique_ptr<TevTexture> Load(const std::string& name, const std::string& folder);
  // The picture at path: size 1 m both ways, ordinary kind; failed when it
  // does not read.
  static std::unique_ptr<TevTexture> FromBitmapFile(const std::string& path);

  // The texel's colour (0 to 255) and its code: the palette index of an
  // 8-bit picture, TEV_TEXEL_TRUE_COLOUR otherwise. Column 0 is never read
  // (column 1 instead) unless the picture is one pixel wide; a failed
  // texture gives black.
  int Sample(int column, int row, double* red, double* green, double* blue) const;

 private:
  bool ReadPicture(const std::string& path);
};

// The path of a picture in a folder of the program directory, resolved
// without regard to case; empty for a name that is not a bare file name.
std::string TevTextureFilePath(const std::string& folder, const std::string& name);

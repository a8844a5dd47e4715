// Texture pictures as the 3D views read them: the size rules of the
// definition file, the 8- and 24-bit readers, the texel lookup and the
// program-wide cache of the OpenGL views.
#include "output/texture.h"

#include <gtest/gtest.h>

#include "core/program_directory.h"
#include "output/texture_cache.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_folder.h"

namespace texture_test {

// A program directory of the test's own, put back afterwards.
class ProgramFolder {
 public:
  // folder_ is declared before saved_, so it is built first and destroyed last. The destructor
  // body therefore puts the old directory back while the folder object still exists; keep that
  // member order.
  ProgramFolder() : saved_(TevProgramDirectory()) { TevSetProgramDirectory(folder_.Path().string()); }
  ~ProgramFolder() { TevSetProgramDirectory(saved_); }
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    // Built from a pair of iterators, so the zero bytes a bitmap is full of are kept. A C string
    // would end at the first one.
    return folder_.Write(relative, std::string(bytes.begin(), bytes.end()));
  }
  std::string WriteText(const std::string& relative, const std::string& text) const {
    return folder_.Write(relative, text);
  }

 private:
  TevTempFolder folder_;
  std::string saved_;
};

// A 24-bit picture given top row first as 0xRRGGBB.
std::vector<uint8_t> TrueColourBmp(int width, int height, const std::vector<uint32_t>& rgb, bool topDown = false) {
  TevBmpSpec spec;
  spec.width = width;
  // A negative height is how the bitmap format marks rows stored top first. The packing below gets
  // the plain height and the same flag, and the two must agree or the picture comes out upside
  // down.
  spec.height = topDown ? -height : height;
  spec.bitCount = 24;
  spec.pixels = TevPackBmpRows(width, height, 24, rgb, topDown);
  return TevBuildBmp(spec);
}

std::vector<uint8_t> PaletteBmp(int width, int height, const std::vector<uint32_t>& indexes,
                                const std::vector<uint32_t>& palette) {
  TevBmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitCount = 8;
  spec.palette = palette;
  // A count of 0 would mean the full 256 colours of an 8-bit picture, while the tests here pass
  // palettes of four.
  spec.coloursUsed = static_cast<uint32_t>(palette.size());
  spec.pixels = TevPackBmpRows(width, height, 8, indexes);
  return TevBuildBmp(spec);
}

}  // namespace texture_test

using namespace texture_test;

// A value is a name, a comma and a size. Above 10000 the size marks the transparent kind and loses
// 10000: 10001.5 gives 1.5, while 10000 itself stays an ordinary size. A negative size is kept;
// zero, text, a missing number or one as tiny as 0.00000001 gives 1.
TEST(TextureTest, SizeRulesOfTheDefinitionValue) {
  struct Case {
    const char* value;
    double size;
    bool transparent;
  } cases[] = {
      {"Tugla,2.5", 2.5, false},     {"Cit,10001.5", 1.5, true},   {"Ters,-2", -2, false},
      {"Sifir,0", 1, false},         {"Yazi,abc", 1, false},       {"abc", 1, false},
      {"z,1", 1, false},             {"Sinir,10000", 10000, false}, {"Az,0.00000001", 1, false},
  };
  for (const Case& c : cases) {
    TevTextureSize size = TevTextureSizeFromValue(c.value);
    EXPECT_DOUBLE_EQ(size.size, c.size) << c.value;
    EXPECT_EQ(size.transparentKind, c.transparent) << c.value;
  }
}

TEST(TextureTest, LoadsFromTheTexturesFolderWithItsDefinition) {
  ProgramFolder folder;
  folder.Write("TEXTURES/tugla.bmp", TrueColourBmp(4, 2, std::vector<uint32_t>(8, 0x102030)));
  // The key is in capitals, the file in small letters and the request below mixed, so both the
  // file and its definition have to be found whatever the case.
  folder.WriteText("textures.ini", "[tevNorva Texture Definitions]\nTUGLA.BMP=Tuğla,2\ncit.bmp=Çit,10001.5\n");
  // Asked in another case than the file's: found all the same.
  std::unique_ptr<TevTexture> texture = TevTexture::Load("Tugla.BMP", "TEXTURES");
  ASSERT_FALSE(texture->failed);
  EXPECT_EQ(texture->width, 4);
  EXPECT_EQ(texture->height, 2);
  // Four pixels of three bytes make 12, already a multiple of four, so the row needs no padding.
  EXPECT_EQ(texture->stride, 12);
  EXPECT_TRUE(texture->trueColour);
  EXPECT_DOUBLE_EQ(texture->sizeU, 2);
  EXPECT_DOUBLE_EQ(texture->sizeV, 1) << "2 / 4 of 2 m: the picture keeps its proportions";
  EXPECT_FALSE(texture->transparentKind);

  folder.Write("TEXTURES/cit.bmp", TrueColourBmp(2, 2, std::vector<uint32_t>(4, 0)));
  std::unique_ptr<TevTexture> fence = TevTexture::Load("cit.bmp", "TEXTURES");
  EXPECT_TRUE(fence->transparentKind);
  // The definition says 10001.5, so 10000 is taken off and the kind above is set.
  EXPECT_DOUBLE_EQ(fence->sizeU, 1.5);
}

TEST(TextureTest, WithoutADefinitionFileOneCopyIsOneMetre) {
  ProgramFolder folder;
  folder.Write("TEXTURES/tas.bmp", TrueColourBmp(2, 4, std::vector<uint32_t>(8, 0)));
  std::unique_ptr<TevTexture> texture = TevTexture::Load("tas.bmp", "TEXTURES");
  ASSERT_FALSE(texture->failed);
  EXPECT_DOUBLE_EQ(texture->sizeU, 1);
  // The width is the one metre. The height follows from the proportions: 4 / 2 of 1 m is 2 m.
  EXPECT_DOUBLE_EQ(texture->sizeV, 2);
}

TEST(TextureTest, RefusesWhatIsNotAPlainPictureOfEightOrTwentyFourBits) {
  ProgramFolder folder;
  for (uint16_t bits : {16, 32}) {
    TevBmpSpec spec;
    spec.bitCount = bits;
    // Two full rows of two pixels, 4 bytes a row at 16 bits and 8 at 32, so the depth and not a
    // short file is what gets refused.
    spec.pixels = std::vector<uint8_t>(TevBmpStride(2, bits) * 2, 0);
    folder.Write("TEXTURES/deep" + std::to_string(bits) + ".bmp", TevBuildBmp(spec));
    EXPECT_TRUE(TevTexture::Load("deep" + std::to_string(bits) + ".bmp", "TEXTURES")->failed) << bits;
  }
  TevBmpSpec runs;
  runs.bitCount = 8;
  // Eight bits alone would be accepted. Compression 1 is the format's run-length coding, and that
  // is what makes this picture unreadable here.
  runs.compression = 1;
  runs.palette = {0, 0xFFFFFF};
  runs.pixels = {2, 1, 0, 0, 2, 0, 0, 1};
  folder.Write("TEXTURES/rle.bmp", TevBuildBmp(runs));
  EXPECT_TRUE(TevTexture::Load("rle.bmp", "TEXTURES")->failed) << "run-length pictures are not read";
  folder.WriteText("TEXTURES/text.bmp", "not a picture");
  EXPECT_TRUE(TevTexture::Load("text.bmp", "TEXTURES")->failed);
  EXPECT_TRUE(TevTexture::Load("missing.bmp", "TEXTURES")->failed);

  // A picture whose pixels lie after a gap is read from where its header says.
  TevBmpSpec gap;
  gap.width = 1, gap.height = 1;
  gap.pixels = TevPackBmpRows(1, 1, 24, {0xABCDEF});
  // Eight bytes stand between the headers and the pixels. A reader that took the pixels straight
  // after the headers would sample the gap instead of 0xABCDEF.
  gap.gapBeforePixels = 8;
  folder.Write("TEXTURES/gap.bmp", TevBuildBmp(gap));
  std::unique_ptr<TevTexture> spaced = TevTexture::Load("gap.bmp", "TEXTURES");
  ASSERT_FALSE(spaced->failed);
  double r, g, b;
  spaced->Sample(0, 0, &r, &g, &b);
  EXPECT_EQ(r, 0xAB);
  EXPECT_EQ(b, 0xEF);
}

TEST(TextureTest, NamesFromFilesStayInsideTheirFolder) {
  ProgramFolder folder;
  // A readable picture really lies one level above TEXTURES, so the failure of "../outside.bmp"
  // shows the name being refused, not a file being missed.
  folder.Write("outside.bmp", TrueColourBmp(2, 2, std::vector<uint32_t>(4, 0)));
  folder.Write("TEXTURES/inside.bmp", TrueColourBmp(2, 2, std::vector<uint32_t>(4, 0)));
  for (const char* name : {"../outside.bmp", "..\\outside.bmp", "sub/inside.bmp", "..", ""})
    EXPECT_TRUE(TevTexture::Load(name, "TEXTURES")->failed) << name;
  // The control: a plain name in the same folder loads, so the failures above come from the names.
  EXPECT_FALSE(TevTexture::Load("inside.bmp", "TEXTURES")->failed);
}

TEST(TextureTest, SamplesTexelsByColumnAndRowFromTheBottom) {
  ProgramFolder folder;
  // Top row first: the bottom row (row 0) is 0x010203, 0x040506, 0x070809.
  std::string path = folder.Write("sky.bmp", TrueColourBmp(3, 2, {0xAA0000, 0x00BB00, 0x0000CC,  //
                                                                     0x010203, 0x040506, 0x070809}));
  std::unique_ptr<TevTexture> texture = TevTexture::FromBitmapFile(path);
  ASSERT_FALSE(texture->failed);
  // Read by path and not by folder and name, the texture carries the whole path as its name, and
  // with no definition one copy is 1 wide.
  EXPECT_EQ(texture->name, path);
  EXPECT_DOUBLE_EQ(texture->sizeU, 1);
  double r, g, b;
  // Column 2 of the bottom row is 0x070809, hence 7, 8 and 9. The return value tells a true colour
  // texel from a palette index.
  EXPECT_EQ(texture->Sample(2, 0, &r, &g, &b), TEV_TEXEL_TRUE_COLOUR);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(g, 8);
  EXPECT_EQ(b, 9);
  texture->Sample(1, 1, &r, &g, &b);
  EXPECT_EQ(g, 0xBB);
  // The texel really at column 0 is 0xAA0000 with no green at all, so 0xBB can only come from its
  // right neighbour.
  texture->Sample(0, 1, &r, &g, &b);
  EXPECT_EQ(g, 0xBB) << "column 0 is read as column 1";

  // Top-down files are kept bottom row first as well.
  std::string down = folder.Write("down.bmp", TrueColourBmp(1, 2, {0x112233, 0x445566}, true));
  std::unique_ptr<TevTexture> flipped = TevTexture::FromBitmapFile(down);
  // The file stores 0x112233 first as its top row, so row 0 must be 0x445566. The picture is one
  // pixel wide, so column 0 is read as itself.
  flipped->Sample(0, 0, &r, &g, &b);
  EXPECT_EQ(r, 0x44) << "row 0 is the bottom row";
}

TEST(TextureTest, PaletteTexelsGiveTheirIndexAndAOnePixelWidePictureItsOnlyColumn) {
  ProgramFolder folder;
  std::string path = folder.Write("p.bmp", PaletteBmp(2, 1, {3, 1}, {0, 0xFF0000, 0x00FF00, 0x123456}));
  std::unique_ptr<TevTexture> texture = TevTexture::FromBitmapFile(path);
  ASSERT_FALSE(texture->failed);
  EXPECT_FALSE(texture->trueColour);
  double r, g, b;
  // The pixel at column 1 holds index 1, which is returned, and palette entry 1, 0xFF0000, gives
  // the colour.
  EXPECT_EQ(texture->Sample(1, 0, &r, &g, &b), 1);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);

  std::string narrow = folder.Write("n.bmp", PaletteBmp(1, 2, {3, 2}, {0, 0xFF0000, 0x00FF00, 0x123456}));
  std::unique_ptr<TevTexture> thin = TevTexture::FromBitmapFile(narrow);
  // Row 1 is the top one, with index 3 and colour 0x123456. Reading column 0 as column 1, as wider
  // pictures do, would land in the row's padding.
  EXPECT_EQ(thin->Sample(0, 1, &r, &g, &b), 3) << "the one column, never a byte past the row";
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(b, 0x56);

  std::unique_ptr<TevTexture> failed = TevTexture::FromBitmapFile(folder.WriteText("x.bmp", "BM"));
  ASSERT_TRUE(failed->failed);
  // Set to 9 first, so the zero sum below proves that a failed texture still writes all three
  // colours instead of leaving them as they were.
  r = g = b = 9;
  EXPECT_EQ(failed->Sample(1, 0, &r, &g, &b), TEV_TEXEL_TRUE_COLOUR);
  EXPECT_EQ(r + g + b, 0);
}

TEST(TextureTest, TheCacheKeepsWhatReadAndForgetsWhatFailed) {
  ProgramFolder folder;
  TevTextureCache cache;
  // Installed program-wide because TevClearTextureCache below takes no cache and works on the
  // installed one. The previous cache goes back at the end, before this local one is destroyed.
  TevTextureCache* previous = TevSetTextureCache(&cache);
  folder.Write("TEXTURES/a.bmp", TrueColourBmp(2, 2, std::vector<uint32_t>(4, 0)));
  int loads = 0;
  auto load = [&](const std::string& name) {
    // The name is captured by value, since the parameter is gone by the time the cache calls the
    // loader. The counter is captured by reference, so all loaders add to the same one.
    return [&loads, name] {
      ++loads;
      return TevTexture::Load(name, "TEXTURES");
    };
  };
  TevTexture* a = cache.Get("a", load("a.bmp"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.Get("a", load("a.bmp")), a);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(cache.Holds(a));
  EXPECT_EQ(cache.Get("b", load("b.bmp")), nullptr);
  EXPECT_EQ(cache.Get("b", load("b.bmp")), nullptr);
  // One read for "a", whose second request was served from the cache, and two for "b".
  EXPECT_EQ(loads, 3) << "a failed read is tried again";
  EXPECT_EQ(cache.Count(), 1u);
  // From here on the pointer a must not be followed: the loaders hand their textures over, and the
  // cache has just let go of them.
  TevClearTextureCache();
  EXPECT_EQ(cache.Count(), 0u);
  TevSetTextureCache(previous);
}

// The bitmap as a drawing keeps it: only its size and path stored, the
// picture read again from the path when the bitmap is read, cloned or
// placed; a missing file drawing nothing while the rectangle is still
// picked; pictures declaring too many pixels and paths too long for their
// fields refused rather than read or cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "annotation/annotation_kinds.h"
#include "annotation/bitmap_entity.h"
#include "annotation/line_entity.h"
#include "core/dib.h"
#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "tests/annotation/bitmap_fixture.h"
#include "tests/support/keyword_story.h"

namespace bitmap_entity_test {

class BitmapEntityTest : public ::testing::Test, public TevBitmapPictures {
 protected:
  BitmapEntityTest() { TevRegisterAnnotationKinds(); }

  // A bitmap of the settings set down at (x, y), its picture read.
  TEV_BITMAP_ENTITY* Place(double x, double y) {
    auto* bitmap = new TEV_BITMAP_ENTITY(&drawing_);
    bitmap->AssignHandle();
    bitmap->SetPointXY(0, x, y);
    drawing_.AddEntity(bitmap);
    bitmap->OnAdded();
    return bitmap;
  }
  // The drawing's entities written to a story file and read into another.
  bool RoundTrip(TevDrawing& into) {
    std::string path = pictures_ / "story.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      if (!TevWriteEntityList(drawing_.Entities(), out) || !out.Close()) return false;
    }
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    return TevReadEntityList(into.Entities(), in, &into);
  }
  static std::vector<TEV_BITMAP_ENTITY*> Bitmaps(TevDrawing& drawing) {
    std::vector<TEV_BITMAP_ENTITY*> out;
    for (TEV_BITMAP_ENTITY* e : TevEntitiesOf<TEV_BITMAP_ENTITY>(drawing.Entities())) out.push_back(e);
    return out;
  }

  TevDrawing drawing_;
};

TEST_F(BitmapEntityTest, ANewBitmapTakesTheSettingsAndItsPictureOnlyWhenPlaced) {
  std::string file = Picture("plan.bmp", 4, 2);
  Settings(5, 2.5, file);
  TEV_BITMAP_ENTITY fresh(&drawing_);
  EXPECT_EQ(fresh.typeCode, TEV_TYPE_BITMAP);
  EXPECT_DOUBLE_EQ(fresh.width, 5);
  EXPECT_DOUBLE_EQ(fresh.height, 2.5);
  EXPECT_EQ(fresh.path, file);
  EXPECT_EQ(fresh.Picture(), nullptr) << "no picture before it is placed";
  TEV_BITMAP_ENTITY* placed = Place(1, 2);
  ASSERT_NE(placed->Picture(), nullptr);
  EXPECT_EQ(placed->Picture()->Width(), 4);
  EXPECT_DOUBLE_EQ(placed->box.x1, 1);
  EXPECT_DOUBLE_EQ(placed->box.y1, 2);
  EXPECT_DOUBLE_EQ(placed->box.x2, 6);
  EXPECT_DOUBLE_EQ(placed->box.y2, 4.5);
}

TEST_F(BitmapEntityTest, TheStoryFileKeepsSizeAndPathAndReadsThePictureAgainWhileTheKeywordFileLeavesItOut) {
  std::string file = Picture("plan.bmp", 6, 3);
  Settings(3, 1.5, file);
  Place(2, 1);
  // The picture changes on disk: the story read later shows the new one.
  Picture("plan.bmp", 8, 2);
  TevDrawing other;
  ASSERT_TRUE(RoundTrip(other));
  ASSERT_EQ(Bitmaps(other).size(), 1u);
  TEV_BITMAP_ENTITY* back = Bitmaps(other)[0];
  EXPECT_DOUBLE_EQ(back->width, 3);
  EXPECT_DOUBLE_EQ(back->height, 1.5);
  EXPECT_EQ(back->path, file);
  EXPECT_DOUBLE_EQ(back->X[0], 2);
  ASSERT_NE(back->Picture(), nullptr);
  EXPECT_EQ(back->Picture()->Width(), 8) << "read from the file as it is now";

  TevAddLineEntity(drawing_, {0, 0}, {1, 1});
  TevDrawing keyword;
  ASSERT_TRUE(TevKeywordStoryRoundTrip(drawing_, pictures_ / "story.gpd", keyword));
  EXPECT_TRUE(Bitmaps(keyword).empty()) << "the keyword file has no bitmap record";
  EXPECT_EQ(TevCountOf<TEV_LINE_ENTITY>(keyword), 1);
}

TEST_F(BitmapEntityTest, AMissingFileDrawsNothingButTheRectangleIsPickedAndThePathKept) {
  std::string file = pictures_ / "later.bmp";
  Settings(4, 2, file);
  TEV_BITMAP_ENTITY* bitmap = Place(10, 10);
  EXPECT_EQ(bitmap->Picture(), nullptr);
  EXPECT_EQ(bitmap->PictureFailure(), TEV_STR_DIB_CANNOT_OPEN);
  EXPECT_TRUE(bitmap->HitTest({12, 11}, 0.01)) << "inside, far from every side";
  EXPECT_DOUBLE_EQ(bitmap->DistanceTo({12, 11}), 0);
  EXPECT_DOUBLE_EQ(bitmap->DistanceTo({16, 11}), 2) << "to the right side";
  EXPECT_FALSE(bitmap->HitTest({15, 11}, 0.01));
  GeoSegment2 crossing[4] = {{{13, 9}, {13, 13}}, {{13, 13}, {20, 13}}, {{20, 13}, {20, 9}}, {{20, 9}, {13, 9}}};
  EXPECT_TRUE(bitmap->IntersectsPolygon(crossing)) << "a selection window over its right part";
  GeoSegment2 inside[4] = {{{11, 10.5}, {11, 11.5}}, {{11, 11.5}, {12, 11.5}}, {{12, 11.5}, {12, 10.5}},
                           {{12, 10.5}, {11, 10.5}}};
  EXPECT_FALSE(bitmap->IntersectsPolygon(inside)) << "crossing no side";

  TevDrawing other;
  ASSERT_TRUE(RoundTrip(other));
  ASSERT_EQ(Bitmaps(other).size(), 1u);
  EXPECT_EQ(Bitmaps(other)[0]->path, file) << "the path stays for a later reading";
  Picture("later.bmp", 2, 2);
  bitmap->RelinkNodes();
  EXPECT_NE(bitmap->Picture(), nullptr) << "once the file is there the picture shows";
}

TEST_F(BitmapEntityTest, TheCaseOfThePathNeedNotMatchTheFile) {
  std::string file = Picture("Plan.BMP", 3, 3);
  Settings(1, 1, (pictures_.Path() / "PLAN.bmp").string());
  EXPECT_NE(Place(0, 0)->Picture(), nullptr);
}

TEST_F(BitmapEntityTest, ACloneReadsItsOwnPictureAndOutlivesItsSource) {
  Settings(2, 1, Picture("plan.bmp", 4, 2));
  auto* source = Place(0, 0);
  std::unique_ptr<TEV_ENTITY> copy(source->Clone());
  auto* clone = dynamic_cast<TEV_BITMAP_ENTITY*>(copy.get());
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone->Picture(), nullptr);
  EXPECT_NE(clone->Picture(), source->Picture()) << "a picture of its own";
  drawing_.RemoveEntity(source);
  delete source;
  EXPECT_EQ(clone->Picture()->Width(), 4);
  EXPECT_EQ(clone->Picture()->Height(), 2);
}

// A run-length file of a few dozen bytes may declare tens of millions of
// pixels, whose decoding takes seconds: refused before any pixel is made.
TEST_F(BitmapEntityTest, APictureDeclaringMorePixelsThanTheLimitIsRefused) {
  struct Case {
    int width, height;
    bool shown;
  };
  const Case cases[] = {
      {24700000, 2, false},  // the limit many times over
      {4097, 4096, false},   // just over 2^24
      {4096, 4096, true},    // just at it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    std::string file = RunLengthPicture("big.bmp", c.width, c.height);
    EXPECT_LT(std::filesystem::file_size(file), 100u);
    int failure = -1;
    std::unique_ptr<TEV_DIB> picture = TevLoadBitmapPicture(file, &failure);
    EXPECT_EQ(picture != nullptr, c.shown);
    EXPECT_EQ(failure, c.shown ? 0 : TEV_STR_DIB_TOO_LARGE);
  }
  std::string reason;
  EXPECT_EQ(TevLoadStringId(reason, TEV_STR_DIB_TOO_LARGE), "Resim çok büyük.");
}

// A path is never cut into another path: too long for the file's field the
// record is refused; too long for the settings' field the settings get none
// and the bitmap keeps its own through an edit.
TEST_F(BitmapEntityTest, APathLongerThanItsFieldIsRefusedNeverCut) {
  auto* fits = new TEV_BITMAP_ENTITY(&drawing_);
  fits->AssignHandle();
  fits->path = std::string(1999, 'a');
  drawing_.AddEntity(fits);
  TevDrawing other;
  ASSERT_TRUE(RoundTrip(other));
  ASSERT_EQ(Bitmaps(other).size(), 1u);
  EXPECT_EQ(Bitmaps(other)[0]->path, fits->path) << "1999 characters fit the file's field";

  fits->path = std::string(2000, 'a');
  TevDrawing refused;
  EXPECT_FALSE(RoundTrip(refused)) << "2000 characters do not: the file is refused";

  const std::string longPath = "/" + std::string(1700, 'b') + ".bmp";
  fits->path = longPath;
  Settings(1, 1, "/eski.bmp");
  fits->StoreAsCurrentSettings();
  TevByteView s = TevGS().Bitmap();
  EXPECT_EQ(s.Text(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize), "")
      << "not the first 1599 characters of it";
  s.SetDouble(TevBitmapSettings::Width, 7);
  fits->ApplyCurrentSettings();
  EXPECT_EQ(fits->path, longPath) << "no path chosen: its own stays";
  EXPECT_DOUBLE_EQ(fits->width, 7);
  s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize, "/yeni.bmp");
  fits->ApplyCurrentSettings();
  EXPECT_EQ(fits->path, "/yeni.bmp") << "a path chosen replaces it";
}

}  // namespace bitmap_entity_test

// A save never writes a record its own reader refuses. For each kind whose
// reader refuses values, an entity holding such a value (a position or
// size of no number, a count its operations cannot work with) is not
// written: the entity list's writer fails the file with a message naming
// the entity, and the file keeps the bytes of the older save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "core/list.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "platform/program_resources.h"
#include "annotation/block_entity.h"
#include "annotation/steel_entity.h"
#include "scene/camera_path_entity.h"
#include "scene/light_source_entity.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "tests/support/temp_folder.h"

namespace {

// Ordered comparisons with NaN are false, so a check that fails only on values below or above a
// limit lets it through. Infinity is caught by such a limit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the table: kind chooses the entity to make, spoil damages it after a sound save, and
// kindName is compared letter by letter with the name in the failure message.
struct RefusedCase {
  const char* what;
  int kind;
  const char* kindName;  // the kind's name on screen
  std::function<void(TEV_ENTITY&)> spoil;
};

template <class Kind>
std::function<void(TEV_ENTITY&)> As(std::function<void(Kind&)> spoil) {
  // Captures the typed function by value, so the result stays usable after the argument is gone.
  // The cast to a reference throws std::bad_cast when a row's kind and its type do not match.
  return [spoil](TEV_ENTITY& e) { spoil(dynamic_cast<Kind&>(e)); };
}

using Stair = TEV_STAIR_ENTITY;
using Roof = TEV_ROOF_ENTITY;
using Plane = TEV_ROOF_PLANE_ENTITY;
using Path = TEV_CAMERA_PATH_ENTITY;
using Light = TEV_LIGHT_SOURCE_ENTITY;
using Steel = TEV_STEEL_ENTITY;

// Not each row uses a non-finite number: a zero tread, an unknown stair type or missing points are
// refused as well. The roof plane loses all but two of its points, one fewer than an area needs.
const RefusedCase kCases[] = {
    {"stair point of no number", TEV_TYPE_STAIR, "MERDİVEN", As<Stair>([](Stair& s) { s.X[0] = kNaN; })},
    {"stair rise of no number", TEV_TYPE_STAIR, "MERDİVEN", As<Stair>([](Stair& s) { s.rise = kInf; })},
    {"stair without a going", TEV_TYPE_STAIR, "MERDİVEN", As<Stair>([](Stair& s) { s.tread = 0; })},
    {"stair of no known type", TEV_TYPE_STAIR, "MERDİVEN", As<Stair>([](Stair& s) { s.stairType = 9; })},
    {"spiral of more steps than a stair lays out", TEV_TYPE_STAIR, "MERDİVEN", As<Stair>([](Stair& s) {
       // These values are all finite, so checking each field for a finite number would pass them.
       // What is refused is the step count they lead to.
       s.stairType = TEV_STAIR_SPIRAL;
       s.spiralAngle = 270;
       s.spiralInnerRadius = 1e300;
     })},
    {"roof edge slope of no number", TEV_TYPE_ROOF, "ÇATI", As<Roof>([](Roof& r) { r.AddEdge(0, 0, 4, 0, kNaN); })},
    {"roof eave corner at infinity", TEV_TYPE_ROOF, "ÇATI", As<Roof>([](Roof& r) { r.AddEdge(0, 0, kInf, 0, 30); })},
    {"roof plane angle of no number", TEV_TYPE_ROOF_PLANE, "ÇATI YÜZEYİ", As<Plane>([](Plane& p) { p.SetAngle(kNaN); })},
    {"roof plane without a corner", TEV_TYPE_ROOF_PLANE, "ÇATI YÜZEYİ",
     As<Plane>([](Plane& p) { p.RemovePoints(p.PointCount() - 2); })},
    {"camera key of no number", TEV_TYPE_CAMERA_PATH, "KAMERA YOLU", As<Path>([](Path& p) {
       // The braces leave no field of the key indeterminate, so the NaN put into y is what the
       // reader refuses.
       TevCameraKey key{};
       key.y = kNaN;
       p.AddKey(key);
     })},
    {"light intensity of no number", TEV_TYPE_LIGHT, "IŞIK / KAMERA", As<Light>([](Light& l) { l.SetIntensity(kNaN); })},
    {"light at infinity", TEV_TYPE_LIGHT, "IŞIK / KAMERA", As<Light>([](Light& l) { l.SetPosition({-kInf, 0}); })},
    {"bar mark on a segment it lacks", TEV_TYPE_STEEL, "DONATI", As<Steel>([](Steel& b) {
       // A bar of n points has at most n segments, numbered 0 to n - 1, so index n names none.
       // Only a comparison with the bar's own point count shows it.
       b.markFlag = 1;
       b.mark.label.segment = b.PointCount();
     })},
    {"block of two insertion points", TEV_TYPE_BLOCK, "BLOK", [](TEV_ENTITY& e) { e.AddPoints(1); }},
    {"dimension short of its four points", TEV_TYPE_INNER_DIMENSION, "İÇ ÖLÇÜ", [](TEV_ENTITY& e) { e.RemovePoints(1); }},
    {"free dimension short of its four points", TEV_TYPE_FREE_DIMENSION, "SERBEST ÖLÇÜ",
     [](TEV_ENTITY& e) { e.RemovePoints(1); }},
};

class RefusedRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // Runs even when an ASSERT has left the test early, so entities still in the list are freed
  // here. The drawing they were made for is a fixture member and still exists.
  void TearDown() override {
    while (ListCount(list_) > 0) delete static_cast<TEV_ENTITY*>(ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD));
    ListDestroy(list_);
  }

  // The kind's filled entity, named, alone in the list.
  TEV_ENTITY* Filled(int kind) {
    // A record may serve several kinds, so the code whose kind matches is looked up and handed to
    // the maker. Null means that the kind is not registered, has no maker or has no matching code;
    // the tests assert on that.
    const TevKindRecord* record = TevKindServing(kind);
    if (!record || !record->makeFilled) return nullptr;
    for (const TevKindCode& code : record->codes)
      if (code.kind == kind) {
        TEV_ENTITY* e = record->makeFilled(&drawing_, code);
        e->SetEntityId("Ö7");
        e->AssignHandle();
        // The entity goes into the fixture's own list, not the drawing's. Whoever takes it out of
        // the list deletes it.
        ListInsert(list_, TEV_LIST_TAIL, e);
        return e;
      }
    return nullptr;
  }

  // The list saved as the file at path; false when the save failed.
  bool Save(const std::string& path) {
    TEV_FILE file(path, TEV_FILE_WRITE, nullptr);
    bool written = TevWriteEntityList(list_, file);
    // Close is called even after a failed write, and a failure of either makes the save fail. Only
    // then is the notice told to policy_.
    bool closed = file.Close();
    if (!written || !closed) file.ReportFailure(policy_);
    return written && closed;
  }

  // Whether the kind's reader takes back the entity's record as its own
  // writer makes it, the list's check left out.
  bool ReaderTakes(TEV_ENTITY& e, const std::string& path) {
    {
      // The inner scope closes and destroys the writer before the same path is opened for reading.
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      e.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    TevDrawing other;
    TEV_ENTITY* back = TevKindOf(e)->load(in, &other, e.typeCode);
    // A refusal may show as a null entity or as a failed file, so both are asked. An entity handed
    // back along with a failure is still deleted.
    bool taken = back && !in.Failed();
    delete back;
    return taken;
  }

  TevTempFolder folder_;
  TevDrawing drawing_;
  TevList* list_ = ListCreate();
  TevFixedAnswers policy_;
};

}  // namespace

TEST_F(RefusedRecordsTest, ARecordItsReaderRefusesIsNotSavedAndTheOlderFileStays) {
  const std::string path = folder_ / "drawing.bin";
  for (const RefusedCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TEV_ENTITY* e = Filled(c.kind);
    ASSERT_NE(e, nullptr);
    // Shows that the filled entity passes before it is spoiled, so a later refusal comes from the
    // spoiled value. It also lays down the older file for the comparison.
    ASSERT_TRUE(Save(path)) << "the sound entity is saved";
    const std::string older = TevTempFolder::Read(path);

    c.spoil(*e);
    // Tests the case itself: if the reader took the value, a refused save would prove nothing. The
    // record goes to a file of its own, so the older save is not touched.
    ASSERT_FALSE(ReaderTakes(*e, folder_ / "raw.bin")) << "the case holds a value the reader refuses";
    EXPECT_FALSE(Save(path));
    EXPECT_EQ(TevTempFolder::Read(path), older) << "the older save keeps its bytes";
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(policy_.Notices().empty());
    EXPECT_EQ(policy_.Notices().back().kind, TevNoticeKind::kError);
    EXPECT_EQ(policy_.Notices().back().text,
              "Dosya " + path + "\nyazılmadı: " + c.kindName +
                  " Ö7 okunamayacak bir değer (sonsuz ya da sayı olmayan bir konum ya da boyut) taşıyor.\n"
                  "Dosyanın eski hali olduğu gibi bırakıldı.");
    // The list must be empty for the next row; a spoiled entity left in it would make that row's
    // sound save fail.
    delete static_cast<TEV_ENTITY*>(ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD));
  }
}

// An entity without an identifier is named by its handle.
TEST_F(RefusedRecordsTest, AnUnnamedEntityIsNamedByItsHandle) {
  TEV_ENTITY* e = Filled(TEV_TYPE_ROOF);
  ASSERT_NE(e, nullptr);
  // Takes away the name Filled gave, leaving the handle it assigned as the only way to name the
  // entity.
  e->SetEntityId("");
  dynamic_cast<Roof&>(*e).AddEdge(0, 0, 4, 0, kNaN);
  const std::string path = folder_ / "drawing.bin";
  // There was no sound save before this one, so a failure must not leave even an empty file
  // behind.
  EXPECT_FALSE(Save(path));
  EXPECT_FALSE(std::filesystem::exists(path)) << "no file where there was none";
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].text,
            "Dosya " + path + "\nyazılmadı: ÇATI #" + std::to_string(e->handle) +
                " okunamayacak bir değer (sonsuz ya da sayı olmayan bir konum ya da boyut) taşıyor.\n"
                "Dosyanın eski hali olduğu gibi bırakıldı.");
}

// A block writes its sub-entities through the same list: one its reader
// refuses keeps the whole save out, naming the sub-entity.
TEST_F(RefusedRecordsTest, ABlockHoldingARefusedRecordIsNotSaved) {
  auto* block = dynamic_cast<TEV_BLOCK_ENTITY*>(Filled(TEV_TYPE_BLOCK));
  ASSERT_NE(block, nullptr);
  const std::string path = folder_ / "drawing.bin";
  ASSERT_TRUE(Save(path));
  const std::string older = TevTempFolder::Read(path);
  // Made directly and not through Filled, which would put the plane into the list as an entity of
  // its own beside the block.
  auto* plane = dynamic_cast<Plane*>(TevKindServing(TEV_TYPE_ROOF_PLANE)->makeFilled(
      &drawing_, TevKindServing(TEV_TYPE_ROOF_PLANE)->codes.front()));
  ASSERT_NE(plane, nullptr);
  // Differs from the block's Ö7, so the message shows which of the two entities is being named.
  plane->SetEntityId("Ç2");
  plane->SetAngle(kNaN);
  // From here on the plane is left to the block; the test frees only the block, in TearDown.
  block->AddSubEntity(plane);
  EXPECT_FALSE(Save(path));
  EXPECT_EQ(TevTempFolder::Read(path), older);
  ASSERT_FALSE(policy_.Notices().empty());
  EXPECT_EQ(policy_.Notices().back().text,
            "Dosya " + path +
                "\nyazılmadı: ÇATI YÜZEYİ Ç2 okunamayacak bir değer (sonsuz ya da sayı olmayan bir konum ya da boyut) "
                "taşıyor.\nDosyanın eski hali olduğu gibi bırakıldı.");
}

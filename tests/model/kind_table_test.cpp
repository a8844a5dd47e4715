// Every registered kind, with every stored field set unlike its default:
// a clone writes the same binary record, and both records read back into
// an entity that writes them again byte for byte. A kind joins the table
// by registering a filled maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "tests/support/temp_folder.h"

namespace {

struct KindCase {
  const TevKindRecord* record;
  TevKindCode code;
};

// Gives one case per code, so a record with several codes is tested once under each of them.
// Records without makeFilled are passed over.
std::vector<KindCase> FilledKinds() {
  std::vector<KindCase> out;
  for (const TevKindRecord* record : TevEntityKinds())
    if (record->makeFilled)
      for (const TevKindCode& code : record->codes) out.push_back({record, code});
  return out;
}

// The folder and both drawings last for one whole test, not one case: drawing_ gathers the filled
// entity of each case in the loop, and each case writes over the files of the case before it.
class KindTable : public ::testing::Test {
 protected:
  // The kind's filled entity, its common part set unlike the defaults too,
  // joined to the drawing as a read would join it.
  TEV_ENTITY* Filled(const KindCase& c) {
    TEV_ENTITY* e = c.record->makeFilled(&drawing_, c.code);
    if (!e) return nullptr;
    e->color = 11;
    e->SetEntityId("Ö12");
    e->elevation = -0.35;
    // Thickness and delta are shifted rather than set, so what the maker chose for them still
    // shows in the record.
    e->thickness = e->thickness + 0.125;
    e->delta = e->delta + 0.0625;
    e->planAngle = 33.5;
    // Each point gets its own place: point 0 goes to (1.5, -0.75, 0), point 2 to (5.5, 1.25, 0.5).
    // Swapped or dropped points would therefore change the record.
    for (int i = 0; i < e->PointCount(); ++i) e->SetPoint(i, 1.5 + 2 * i, -0.75 + i, 0.25 * i);
    e->AssignHandle();
    drawing_.AddEntity(e);
    e->OnAdded();
    return e;
  }

  // Passing only the first file to Write selects the binary form. The inner block ends the
  // writer's life before the bytes are read back, and the file stays in folder_ for ReadBinary.
  std::string Binary(TEV_ENTITY& e, const std::string& name) {
    std::string path = folder_ / name;
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      e.Write(&out, nullptr);
      EXPECT_FALSE(out.Failed());
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // Needs a file that Binary wrote under the same name. The entity is loaded into other_, not the
  // drawing its original belongs to, and the caller deletes it.
  TEV_ENTITY* ReadBinary(const KindCase& c, const std::string& name) {
    TEV_FILE in(folder_ / name, TEV_FILE_READ, nullptr);
    TEV_ENTITY* e = c.record->load(in, &other_, c.code.typeCode);
    EXPECT_TRUE(e && !in.Failed());
    return e;
  }

  // The keyword counterpart of Binary, chosen by passing only the second file. An empty DUMMY
  // record closes the file; the reading test still expects a count of one entity.
  std::string Keyword(TEV_ENTITY& e, const std::string& name) {
    std::string path = folder_ / name;
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      e.Write(nullptr, &out);
      out.WriteBegin("DUMMY");
      out.WriteEnd("DUMMY");
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTempFolder folder_;
  TevDrawing drawing_;
  TevDrawing other_;
};

TEST_F(KindTable, EveryKindCodeOfTheProgramIsInTheTable) {
  std::vector<int> kinds;
  for (const KindCase& c : FilledKinds()) kinds.push_back(c.code.kind);
  // Order does not matter here, and a kind in the table but not in this list passes. EXPECT lets
  // one run name all the kinds that lack a filled maker.
  for (int kind : {2, 25, 4, 5, 17, 15, 26, 7, 16, 13, 8, 12, 39, 29, 18, 6, 3, 20, 21, 22, 27, 28, 19, 34, 36})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "kind " << kind << " offers no filled entity";
}

TEST_F(KindTable, ACloneWritesTheSameBinaryRecord) {
  for (const KindCase& c : FilledKinds()) {
    SCOPED_TRACE(c.record->className + " kind " + std::to_string(c.code.kind));
    TEV_ENTITY* e = Filled(c);
    ASSERT_NE(e, nullptr);
    TEV_ENTITY* copy = e->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Binary(*copy, "clone.bin"), Binary(*e, "original.bin"));
    delete copy;
  }
}

TEST_F(KindTable, TheBinaryRecordReadsBackIntoTheSameRecord) {
  for (const KindCase& c : FilledKinds()) {
    SCOPED_TRACE(c.record->className + " kind " + std::to_string(c.code.kind));
    TEV_ENTITY* e = Filled(c);
    ASSERT_NE(e, nullptr);
    std::string first = Binary(*e, "first.bin");
    TEV_ENTITY* back = ReadBinary(c, "first.bin");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->typeCode, c.code.typeCode);
    EXPECT_EQ(back->Subtype(), e->Subtype());
    EXPECT_EQ(Binary(*back, "second.bin"), first);
    delete back;
  }
}

TEST_F(KindTable, TheKeywordRecordReadsBackIntoTheSameRecord) {
  for (const KindCase& c : FilledKinds()) {
    // A code without a record name has no keyword record to look for, so it is left to the binary
    // tests.
    if (!c.code.recordName) continue;
    SCOPED_TRACE(c.record->className + " kind " + std::to_string(c.code.kind));
    TEV_ENTITY* e = Filled(c);
    ASSERT_NE(e, nullptr);
    std::string first = Keyword(*e, "first.gpd");
    EXPECT_NE(first.find(std::string("@BEGIN ") + c.code.recordName + "\r\n"), std::string::npos);
    GPD_FILE in(folder_ / "first.gpd", GPD_FILE_READ);
    // A new drawing for each case makes the count exactly 1 and puts the entity read at the head
    // of the list.
    TevDrawing again;
    ASSERT_EQ(TevReadGpdEntities(in, &again), 1);
    auto* back = static_cast<TEV_ENTITY*>(again.Entities()->head->item);
    EXPECT_EQ(TevEntityKind(*back), c.code.kind);
    EXPECT_EQ(Keyword(*back, "second.gpd"), first);
  }
}

}  // namespace

/*
 * Pins down the layer table: its default layers, names made fit for DXF, lookups, on and off
 * switching, the binary record and the DXF entry. The fixture loads the program resources and then
 * builds the default table, which the tests copy before changing anything. Small helpers spell out
 * the binary records byte by byte, so saving is compared with hand-made bytes and loading is fed
 * both good and damaged ones. Many tests address default layers by index, so they depend on the
 * order that the first test fixes.
 */
#include "model/layer_table.h"

#include <gtest/gtest.h>

#include "model/binary_file.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::string;

// A string record as the files hold it.
Bytes Str(const Bytes& text) {
  // The stored length counts the closing NUL. "AKS" gives a 0 byte for a text that is present, the
  // length 4 in four bytes, the three letters and a NUL: nine bytes in all. The length counts
  // bytes, not characters.
  uint32_t n = static_cast<uint32_t>(text.size() + 1);
  Bytes length{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
  return Bytes(1, '\0') + length + text + Bytes(1, '\0');
}
// A text that is absent is this single byte, with no length or letters after it. A main layer's
// parent is stored this way.
const Bytes kAbsent = "\x01";
// Lowest byte first. The cast to unsigned keeps the bit pattern of a negative number, so Int(-1)
// gives four 0xFF bytes.
Bytes Int(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  return Bytes{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

class LayerTableTest : public ::testing::Test {
 protected:
  // The resources must be loaded before the default layers are made. A failed ASSERT here ends
  // SetUp and keeps the test body from running on an empty table.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    TevCreateDefaultLayers(defaults_);
  }

  // Always writes layers.bin, which RoundTrip opens again after calling this. The file is closed
  // before its bytes are read.
  std::string Save(const TevLayerTable& table) {
    std::string path = folder_ / "layers.bin";
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevSaveLayerTable(table, out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  TevTempFolder folder_;
  TevScriptedUserInterface ui_;
  TevLayerTable defaults_;
};

TEST_F(LayerTableTest, DefaultTable) {
  // Rows stand in table order, and an empty parent marks a main layer. Each space, dot or slash
  // becomes its own underscore, so "KAPI / PENCERE" has three in a row.
  struct Row {
    const char* name;
    const char* dxf;
    const char* parent;
  } rows[] = {
      {"0", "0", ""},
      {"AKS", "AKS", ""},
      {"KOLON", "KOLON", ""},
      {"KOLON TARAMASI", "KOLON_TARAMASI", "KOLON"},
      {"DÖŞEME", "DOSEME", ""},
      {"RADYE DÖŞEME", "RADYE_DOSEME", ""},
      {"KİRİŞ", "KIRIS", ""},
      {"TEK. TEMEL", "TEK__TEMEL", ""},
      {"KİRİŞ TARAMASI", "KIRIS_TARAMASI", "KİRİŞ"},
      {"BAĞ KIRIŞİ", "BAG_KIRISI", ""},
      {"DUVAR", "DUVAR", ""},
      {"DUVAR TARAMASI", "DUVAR_TARAMASI", "DUVAR"},
      {"KAPI / PENCERE", "KAPI___PENCERE", ""},
      {"PERDE", "PERDE", ""},
      {"ÇATI", "CATI", ""},
      {"ÖLÇÜ", "OLCU", ""},
      {"SÜREKLİ TEMEL", "SUREKLI_TEMEL", ""},
      {"KÜTÜPHANE", "KUTUPHANE", ""},
      {"AKS DAİRESİ", "AKS_DAIRESI", "AKS"},
      {"AKS DAİRE YAZI", "AKS_DAIRE_YAZI", "AKS"},
      {"AKS MESAFE YAZI", "AKS_MESAFE_YAZI", "AKS"},
      {"AKS İÇ ÇİZGİ", "AKS_IC_CIZGI", "AKS"},
      {"KOLON ADI", "KOLON_ADI", "KOLON"},
      {"KOLON BOYUTU", "KOLON_BOYUTU", "KOLON"},
      {"DÖŞEME ADI", "DOSEME_ADI", "DÖŞEME"},
      {"DÖŞEME ÇİZGİSİ", "DOSEME_CIZGISI", "DÖŞEME"},
      {"RADYE DÖŞEMESİ İSMİ", "RADYE_DOSEMESI_ISMI", "RADYE DÖŞEME"},
      {"RADYE DÖŞEMESI ÇİZGİSİ", "RADYE_DOSEMESI_CIZGISI", "RADYE DÖŞEME"},
      {"DÖŞEME PARAMETRELERİ", "DOSEME_PARAMETRELERI", "DÖŞEME"},
      {"RADYE DÖŞEMESI PARAMETRELERİ", "RADYE_DOSEMESI_PARAMETRELERI", "RADYE DÖŞEME"},
      {"DÖŞEME DAİRESİ", "DOSEME_DAIRESI", "DÖŞEME"},
      {"RADYE DÖŞEMESİ DAİRESİ", "RADYE_DOSEMESI_DAIRESI", "RADYE DÖŞEME"},
      {"DÖŞEME BOŞLUĞU", "DOSEME_BOSLUGU", "DÖŞEME"},
      {"KİRİŞ ADI", "KIRIS_ADI", "KİRİŞ"},
      {"KİRİŞ BOYUTU", "KIRIS_BOYUTU", "KİRİŞ"},
      {"TEK. TEMEL ADI", "TEK__TEMEL_ADI", "TEK. TEMEL"},
      {"TEK. TEMEL BOYUTU", "TEK__TEMEL_BOYUTU", "TEK. TEMEL"},
      {"BAĞ KİRİŞ İSMİ", "BAG_KIRIS_ISMI", "BAĞ KIRIŞİ"},
      {"BAĞ KİRİŞ BOYUTU", "BAG_KIRIS_BOYUTU", "BAĞ KIRIŞİ"},
      {"DUVAR SIVASI", "DUVAR_SIVASI", "DUVAR"},
      {"K./P. ETİKET ÇİZGİSİ", "K__P__ETIKET_CIZGISI", "KAPI / PENCERE"},
      {"K./P. ETİKET DAİRESİ", "K__P__ETIKET_DAIRESI", "KAPI / PENCERE"},
      {"PERDE ADI", "PERDE_ADI", "PERDE"},
      {"PERDE BOYUTU", "PERDE_BOYUTU", "PERDE"},
      {"SÜREKLİ TEMEL AMPATMANI", "SUREKLI_TEMEL_AMPATMANI", "SÜREKLİ TEMEL"},
      {"SÜREKLİ TEMEL ADI", "SUREKLI_TEMEL_ADI", "SÜREKLİ TEMEL"},
      {"SÜREKLİ TEMEL BOYUTU", "SUREKLI_TEMEL_BOYUTU", "SÜREKLİ TEMEL"},
      {"KESİT KOT", "KESIT_KOT", ""},
      {"KOT", "KOT", ""},
      {"TARAMA", "TARAMA", "DÖŞEME"},
      {"MERDİVEN", "MERDIVEN", ""},
      {"MERDİVEN KENARI", "MERDIVEN_KENARI", "MERDİVEN"},
      {"MERDİVEN YURUME HATTI", "MERDIVEN_YURUME_HATTI", "MERDİVEN"},
      {"MERDİVEN BASAMAK NUMARASI", "MERDIVEN_BASAMAK_NUMARASI", "MERDİVEN"},
      {"MERDİVEN KORKULUĞU", "MERDIVEN_KORKULUGU", "MERDİVEN"},
      {"MAHAL", "MAHAL", ""},
      {"MAHAL ADI", "MAHAL_ADI", "MAHAL"},
      {"MAHAL METREKARESİ", "MAHAL_METREKARESI", "MAHAL"},
      {"KOLON SIVASI", "KOLON_SIVASI", "KOLON"},
  };
  // The loop below uses one index for both the table and these rows, so a new default layer needs
  // a row at the same position and a new number here.
  ASSERT_EQ(std::size(rows), 59u);
  ASSERT_EQ(defaults_.Count(), TEV_DEFAULT_LAYER_COUNT);
  for (int i = 0; i < defaults_.Count(); ++i) {
    const TevLayer& layer = *defaults_.At(i);
    SCOPED_TRACE(testing::Message() << "layer " << i);
    EXPECT_EQ(layer.name, rows[i].name);
    EXPECT_EQ(layer.dxfName, rows[i].dxf);
    EXPECT_EQ(layer.parent, rows[i].parent);
    EXPECT_EQ(layer.on, 1);
    if (!layer.IsMain()) {
      // Layers nest one level deep: a parent must itself be a main layer. An unknown parent name
      // would find layer 0, which is a main layer too, so it is the comparison of parents above
      // that catches a wrong name.
      EXPECT_TRUE(defaults_.At(defaults_.FindByName(layer.parent))->IsMain());
    }
  }
  int mains = 0;
  for (const TevLayer& layer : defaults_.Layers()) mains += layer.IsMain();
  EXPECT_EQ(mains, 19);
}

// Needs no resources or default table, hence no fixture. Letter case is kept: "Şaşı" becomes
// "Sasi", with the dotless ı turned into a plain i.
TEST(LayerDxfName, TurkishLettersAndSeparators) {
  struct Case {
    const char* name;
    const char* dxf;
  } cases[] = {
      {"KOLON TARAMASI", "KOLON_TARAMASI"},
      {"K./P. ETİKET ÇİZGİSİ", "K__P__ETIKET_CIZGISI"},
      {"MERDİVEN YURUME HATTI", "MERDIVEN_YURUME_HATTI"},
      {"Şaşı", "Sasi"},
      {"çğıöşü ÇĞİÖŞÜ", "cgiosu_CGIOSU"},
      {"é-x", "é-x"},  // other characters are kept
      {"", ""},
  };
  for (const Case& c : cases) {
    TevLayer layer;
    TevLayerSetName(layer, c.name);
    EXPECT_EQ(layer.dxfName, c.dxf) << c.name;
  }
}

TEST_F(LayerTableTest, LookupsAndSwitching) {
  EXPECT_EQ(defaults_.FindByName("KOLON"), 2);
  EXPECT_EQ(defaults_.FindByName("MAHAL ADI"), 56);
  // Since a miss gives 0 as well, the result alone does not tell a caller whether the name was
  // found.
  EXPECT_EQ(defaults_.FindByName("YOK BÖYLE"), 0) << "an unknown name gives the layer \"0\"";
  EXPECT_EQ(defaults_.FindByStringId(43300), 6);
  EXPECT_EQ(defaults_.FindByStringId(99999), 0);

  TevLayerTable table = defaults_;
  TevLayer twin;
  TevLayerSetName(twin, "KOLON");
  // Equal names are accepted. The twin goes to the end, and the search from the front still stops
  // at index 2.
  ASSERT_TRUE(table.Add(twin));
  EXPECT_EQ(table.FindByName("KOLON"), 2) << "the first of equal names";

  // Layer 3 is a sub-layer of layer 2; switching it off leaves its parent on.
  table.SetOn(3, false);
  EXPECT_FALSE(table.IsOn(3));
  EXPECT_TRUE(table.IsOn(2));
  EXPECT_TRUE(table.IsOn(-1)) << "a stray index hides nothing";
  EXPECT_TRUE(table.IsOn(table.Count()));
  table.SetOn(1000, false);  // ignored
  table.SetAllOn(false);
  EXPECT_FALSE(table.IsOn(0));
  table.SetAllOn(true);
  EXPECT_TRUE(table.IsOn(3));

  while (table.Count() < TEV_LAYER_CAPACITY) ASSERT_TRUE(table.Add(twin));
  // The loop before this fills the table with more twins, so the refusal comes from the capacity
  // and not from the repeated name.
  EXPECT_FALSE(table.Add(twin)) << "the table holds 65 layers at most";
}

TEST_F(LayerTableTest, CopyAndInit) {
  TevLayer source = *defaults_.At(3);
  source.on = 0;
  TevLayer target;
  TevLayerCopy(source, target);
  EXPECT_EQ(target, source);
  TevLayerSetName(target, "YENİ");
  EXPECT_EQ(source.name, "KOLON TARAMASI") << "copies own their texts";
  TevLayerInit(target);
  // Init must clear what the copy brought in, including the parent and the off state, until the
  // layer equals a newly made one.
  EXPECT_EQ(target, TevLayer());
  EXPECT_TRUE(target.IsOn());
  EXPECT_TRUE(target.name.empty() && target.dxfName.empty() && target.IsMain());
}

TEST_F(LayerTableTest, RecordLayout) {
  TevLayerTable table;
  TevLayer aks = *defaults_.At(1);
  TevLayer sub = *defaults_.At(18);
  sub.on = 0;
  table.Add(aks);
  table.Add(sub);
  // A count, then for each layer its name, its parent and one on byte. The DXF name is not stored.
  // The last byte is built with Bytes(1, '\0') because a "\0" literal would be taken as an empty
  // string.
  EXPECT_EQ(Save(table), Int(2) + Str("AKS") + kAbsent + "\x01" + Str("AKS DAİRESİ") + Str("AKS") +
                             Bytes(1, '\0'));
}

TEST_F(LayerTableTest, RoundTrip) {
  TevLayerTable table = defaults_;
  // One main layer (5) and one sub-layer (33) are switched off, so the on byte is tested with an
  // absent parent and with a present one.
  table.SetOn(5, false);
  table.SetOn(33, false);
  Save(table);
  TevLayerTable read;
  TEV_FILE in(folder_ / "layers.bin", TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevLoadLayerTable(read, in));
  EXPECT_EQ(read, table) << "the DXF names are made again";
  // Nothing may be left over: the loader has to stop exactly at the end of the last record.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(LayerTableTest, NullParentReadsAsMainLayer) {
  TEV_FILE in(folder_.Write("l.bin", Str("ÇATI") + kAbsent + "\x01"), TEV_FILE_READ, nullptr);
  // Starts as a sub-layer of KOLON, so an absent parent has to clear the old one rather than leave
  // it. TevLoadLayers reads a single record, with no count in front.
  TevLayer layer = *defaults_.At(3);
  ASSERT_TRUE(TevLoadLayers(layer, in));
  EXPECT_EQ(layer.name, "ÇATI");
  EXPECT_EQ(layer.dxfName, "CATI");
  EXPECT_TRUE(layer.IsMain());
  EXPECT_TRUE(layer.IsOn());
}

TEST_F(LayerTableTest, LongestNamesLoad) {
  Bytes longest;
  // Each ş takes two bytes in UTF-8, so the name is 510 bytes long and is stored with length 511.
  // It loads because the limit of 255 counts characters.
  for (int i = 0; i < 255; ++i) longest += "ş";
  Bytes records;
  for (int i = 0; i < TEV_LAYER_CAPACITY; ++i) records += Str(longest) + Str("0") + Bytes(1, '\0');
  TEV_FILE in(folder_.Write("l.bin", Int(TEV_LAYER_CAPACITY) + records), TEV_FILE_READ, nullptr);
  TevLayerTable table;
  ASSERT_TRUE(TevLoadLayerTable(table, in));
  EXPECT_EQ(table.Count(), 65);
  EXPECT_EQ(table.At(64)->name, longest);
  EXPECT_FALSE(table.IsOn(64));
}

TEST_F(LayerTableTest, BadRecordsFailAndChangeNothing) {
  const Bytes good = Str("KOLON") + kAbsent + "\x01";
  // 256 one-byte letters here and 256 two-byte letters below: both are one character over the
  // limit.
  Bytes tooLong(256, 'A');
  Bytes tooManyChars;
  for (int i = 0; i < 256; ++i) tooManyChars += "ş";
  Bytes sixtySix;
  // All 66 records are really there, so the count fails for exceeding the capacity and not because
  // the data runs out.
  for (int i = 0; i < 66; ++i) sixtySix += good;
  // Each case breaks one thing. "count beyond the file" promises three records and holds two;
  // "name without its NUL" gives length 2 for "ab", so the place of the NUL holds a letter. A
  // count of zero is refused as well.
  struct Case {
    const char* what;
    Bytes content;
  } cases[] = {
      {"negative count", Int(-1) + good},
      {"count zero", Int(0)},
      {"count above the capacity", Int(66) + sixtySix},
      {"count beyond the file", Int(3) + good + good},
      {"absurd count", Int(0x7FFFFFFF) + good},
      {"name over 255 characters", Int(1) + Str(tooLong) + kAbsent + "\x01"},
      {"name over 255 characters in Turkish", Int(1) + Str(tooManyChars) + kAbsent + "\x01"},
      {"parent over 255 characters", Int(1) + Str("A") + Str(tooLong) + "\x01"},
      {"name with a line break", Int(1) + Str("A\nLINE") + kAbsent + "\x01"},
      {"negative name length", Int(1) + Bytes(1, '\0') + Int(-4) + "abc" + kAbsent + "\x01"},
      {"name length beyond the file",
       Int(1) + Bytes(1, '\0') + Int(200) + "abc" + kAbsent + "\x01"},
      {"name without its NUL", Int(1) + Bytes(1, '\0') + Int(2) + "ab" + kAbsent + "\x01"},
      {"on byte missing", Int(2) + good + Str("X") + kAbsent},
      {"cut inside the second record", Int(2) + good + Bytes(1, '\0') + Int(5)},
      {"cut inside the count", Bytes("\x02\0", 2)},
  };
  for (const Case& c : cases) {
    TEV_FILE in(folder_.Write("bad.bin", c.content), TEV_FILE_READ, nullptr);
    // Starting from the full default table makes a partly applied load visible: records read
    // before the bad one must not reach the table.
    TevLayerTable table = defaults_;
    EXPECT_FALSE(TevLoadLayerTable(table, in)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(table, defaults_) << c.what;
  }

  TEV_FILE in(folder_.Write("bad1.bin", Str(tooLong) + kAbsent + "\x01"), TEV_FILE_READ, nullptr);
  TevLayer layer = *defaults_.At(2);
  EXPECT_FALSE(TevLoadLayers(layer, in));
  EXPECT_EQ(layer, *defaults_.At(2)) << "a single record that fails leaves its layer alone";
}

TEST_F(LayerTableTest, DxfLayerEntry) {
  TevLayer layer = *defaults_.At(3);
  // Holds the layer by reference, so a later call writes the layer as it is by then. The buffer
  // has room for 255 bytes, more than the entry needs.
  auto written = [&] {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(TevDxfWriteLayer(layer, f), 0);
    std::rewind(f);
    char buffer[256] = {};
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    return Bytes(buffer, n);
  };
  EXPECT_EQ(written(), "0\nLAYER\n70\n  0\n2\nKOLON_TARAMASI\n62\n  4\n6\nCONTINUOUS\n");
  layer.on = 0;
  // An off layer is written with its colour number negated, the DXF way of marking it: 4 becomes
  // -4, still three characters wide.
  EXPECT_EQ(written(), "0\nLAYER\n70\n  0\n2\nKOLON_TARAMASI\n62\n -4\n6\nCONTINUOUS\n");
  EXPECT_EQ(TevDxfWriteLayer(layer, nullptr), 1);
}

}  // namespace

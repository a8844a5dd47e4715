// The story and general-drawing file: a round trip byte for byte, the
// field order where it matters, and files that must be refused whole,
// leaving the window as it was, with a message that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/dxf_document.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/view_mapping.h"
#include "model/binary_file.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/layer_table.h"
#include "model/node.h"
#include "platform/user_interface.h"
#include "tests/view/view_test_support.h"
#include "view/drawing_file.h"
#include "view/message_box_policy.h"

namespace {

std::string Int(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  return std::string{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

std::string Double(double v) {
  auto u = std::bit_cast<uint64_t>(v);
  return Int(static_cast<int32_t>(u)) + Int(static_cast<int32_t>(u >> 32));
}

class DrawingFileTest : public ViewTest {
 protected:
  // A drawing with something in every part of the file.
  void Fill(CTevGraphWindow& w) {
    AddLine(1, 2, 3, 4);
    AddLine(3, 4, 8, -1);
    TevDrawingAids& a = w.Aids();
    a.gridOn = 1;
    a.gridX = 0.25;
    a.gridY = 0.5;
    a.pickAperture = 7;
    a.axisLetters = "BC";
    a.axisSuffix = "'";
    a.nextAxisNumber = 12;
    a.lastAxisLine = {{1, 2}, {3, 4}};
    a.selectionColor = 33;
    drawing_.Contour() = {{0, 0}, {12, 0}, {12, 9}, {5, 14}, {0, 9}};
    drawing_.BorderMargins().top = 2.5;
    drawing_.SetNamingCounter(TEV_NAME_BEAM, 17);
    drawing_.Layers().SetOn(4, false);
    DxfSetLimits(drawing_.Document(), {-4, -5}, {26, 21});
  }

  std::string Save(CTevGraphWindow& w, const std::string& name) {
    std::string path = folder_ / name;
    EXPECT_TRUE(w.Document().Save(path, true));
    return TevTempFolder::Read(path);
  }

  // Loads bytes into a fresh story window of a drawing of its own.
  bool Load(const std::string& bytes, TevDrawing& into, CTevGraphWindow** made = nullptr) {
    std::string path = folder_.Write("in.001", bytes);
    window2_ = std::make_unique<CTevGraphWindow>(into, nullptr);
    if (made) *made = window2_.get();
    return window2_->Document().Load(path);
  }

  // A drawing that lives as long as the test's windows.
  TevDrawing& Fresh() { return *drawings_.emplace_back(std::make_unique<TevDrawing>()); }

  std::vector<std::unique_ptr<TevDrawing>> drawings_;  // before the window, which goes first
  std::unique_ptr<CTevGraphWindow> window2_;
};

}  // namespace

TEST_F(DrawingFileTest, AFileReadAndWrittenAgainIsTheSameFile) {
  CTevGraphWindow& w = Window();
  Fill(w);
  std::string first = Save(w, "a.000");
  ASSERT_GT(first.size(), 200u);
  EXPECT_EQ(first.compare(0, 32, "TEV KARDEVON PLESTRAM STORY FILE"), 0);

  TevDrawing& copy = Fresh();
  CTevGraphWindow* loaded = nullptr;
  ASSERT_TRUE(Load(first, copy, &loaded));
  EXPECT_EQ(ListCount(copy.Entities()), 2);
  EXPECT_EQ(ListCount(copy.Nodes()), 3);
  EXPECT_EQ(loaded->Aids().axisLetters, "BC");
  EXPECT_EQ(loaded->Aids().pickAperture, 7);
  EXPECT_EQ(loaded->Screen().SelectionColor(), 33) << "the window shows what it read";
  EXPECT_EQ(copy.NamingCounter(TEV_NAME_BEAM), 17);
  EXPECT_FALSE(copy.Layers().IsOn(4));
  EXPECT_EQ(copy.Contour().size(), 5u);
  EXPECT_EQ(loaded->Viewport().Transform().ZoomStack()[0].x2, 26) << "the view starts at the limits read";
  std::string second = Save(*loaded, "b.000");
  EXPECT_EQ(second, first);
}

TEST_F(DrawingFileTest, TheSecondGridAndNodeBytesAreTheOnesKept) {
  CTevGraphWindow& w = Window();
  Fill(w);
  w.Aids().showNodes = 0;
  std::string bytes = Save(w, "a.000");
  size_t front = TevFileHeader(TEV_KIND_STORY).size() + 1 + 4 + 4 + 48 + 32;
  bytes[front] = 0;      // field 7: grid on (17 holds 1)
  bytes[front + 3] = 1;  // field 10: show nodes (20 holds 0)
  TevDrawing& copy = Fresh();
  CTevGraphWindow* loaded = nullptr;
  ASSERT_TRUE(Load(bytes, copy, &loaded));
  EXPECT_EQ(loaded->Aids().gridOn, 1);
  EXPECT_EQ(loaded->Aids().showNodes, 0);
}

TEST_F(DrawingFileTest, EveryCutShortFileIsRefusedWhole) {
  CTevGraphWindow& w = Window();
  Fill(w);
  std::string bytes = Save(w, "a.000");
  TevDrawing& copy = Fresh();
  size_t header = TevFileHeader(TEV_KIND_STORY).size() + 1;
  for (size_t length = header; length < bytes.size(); length += 7) {
    ui_.ExpectBox(TEV_IDOK);
    CTevGraphWindow* loaded = nullptr;
    EXPECT_FALSE(Load(bytes.substr(0, length), copy, &loaded)) << length;
    EXPECT_EQ(ListCount(copy.Entities()), 0) << length;
    EXPECT_EQ(ListCount(copy.Nodes()), 0) << length;
    EXPECT_EQ(copy.Contour().size(), 4u) << "nothing half read, " << length;
    EXPECT_EQ(loaded->Aids().pickAperture, TevDefaultDrawingAids().pickAperture) << length;
  }
  std::string text;
  TevFormatStringId(text, TEV_STR_FILE_DAMAGED, (folder_ / "in.001").c_str());
  EXPECT_EQ(ui_.Boxes().back().text, text);
}

TEST_F(DrawingFileTest, CountsBeyondTheirLimitsAreRefused) {
  CTevGraphWindow& w = Window();
  Fill(w);
  std::string good = Save(w, "a.000");
  size_t front = TevFileHeader(TEV_KIND_STORY).size() + 1;
  size_t contourCount = front + 88 + 4 + 4 + 2;  // after the flags, extents, limits, bytes and aperture
  // The layer count follows the axis line; find it by its value.
  std::string layers = Int(drawing_.Layers().Count());
  size_t layerCount = good.find(layers + std::string(1, '\0'), contourCount + 4 + 5 * 16);
  ASSERT_NE(layerCount, std::string::npos);
  struct Case { const char* what; size_t at; std::string value; };
  for (const Case& c : {Case{"contour beyond the file", contourCount, Int(1 << 30)},
                        Case{"negative contour", contourCount, Int(-1)},
                        Case{"66 layers", layerCount, Int(TEV_LAYER_CAPACITY + 1)},
                        Case{"no layers", layerCount, Int(0)}}) {
    std::string bad = good;
    bad.replace(c.at, 4, c.value);
    ui_.ExpectBox(TEV_IDOK);
    TevDrawing& copy = Fresh();
    EXPECT_FALSE(Load(bad, copy)) << c.what;
    EXPECT_EQ(ListCount(copy.Entities()), 0) << c.what;
  }
}

TEST_F(DrawingFileTest, AxisNamesLongerThanTheirFieldsAreRefused) {
  CTevGraphWindow& w = Window();
  Fill(w);
  w.Aids().axisLetters = "ABCDEFGHIJKLMNOPQRS";  // 19: the most a field holds
  std::string good = Save(w, "a.000");
  TevDrawing& fits = Fresh();
  ASSERT_TRUE(Load(good, fits));
  // Make the stored letters 20 characters long.
  std::string stored = std::string(1, '\0') + Int(20) + "ABCDEFGHIJKLMNOPQRS";
  size_t at = good.find(stored);
  ASSERT_NE(at, std::string::npos);
  std::string bad = good;
  bad.replace(at, stored.size(), std::string(1, '\0') + Int(21) + "ABCDEFGHIJKLMNOPQRST");
  ui_.ExpectBox(TEV_IDOK);
  TevDrawing& copy = Fresh();
  EXPECT_FALSE(Load(bad, copy));
}

TEST_F(DrawingFileTest, AFileOfTheOtherKindIsRefusedAsUnreadable) {
  CTevGraphWindow general;
  general.Drawing().Contour().clear();
  std::string path = folder_ / "a.gcm";
  ASSERT_TRUE(general.Document().Save(path, true));
  ui_.ExpectBox(TEV_IDOK);
  TevDrawing& copy = Fresh();
  EXPECT_FALSE(Load(TevTempFolder::Read(path), copy));
  std::string text;
  TevFormatStringId(text, TEV_STR_FILE_UNREADABLE, (folder_ / "in.001").c_str());
  EXPECT_EQ(ui_.Boxes().back().text, text);
}

// An entity of a kind the program does not read has no length to step
// over: the file is refused whole, with a message that names the entry's
// place in the list and in the file and its type code, and the window
// keeps what it held.
TEST_F(DrawingFileTest, AnEntityOfAnUnknownKindIsNamedAndTheFileRefused) {
  CTevGraphWindow& w = Window();
  Fill(w);
  std::string good = Save(w, "a.000");
  // The second line's entry: its type code, then two points, (3, 4, 0) first.
  const std::string entry = Int(TEV_TYPE_LINE) + Int(2) + Double(3) + Double(4) + Double(0);
  const size_t at = good.find(entry);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(good.find(entry, at + 1), std::string::npos);
  for (int32_t code : {47, -1, 1 << 20}) {
    SCOPED_TRACE(code);
    std::string bad = good;
    bad.replace(at, 4, Int(code));
    TevDrawing& held = Fresh();
    AddLine(held, 0, 0, 5, 5);
    ui_.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(Load(bad, held));
    std::string text;
    TevFormatStringId(text, TEV_STR_FILE_UNKNOWN_KIND, (folder_ / "in.001").c_str(), 2,
                      static_cast<unsigned long long>(at), code);
    ASSERT_FALSE(ui_.Boxes().empty());
    EXPECT_EQ(ui_.Boxes().back().text, text);
    EXPECT_NE(text.find("2. "), std::string::npos) << text;
    EXPECT_NE(text.find("(" + std::to_string(code) + ")"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(at)), std::string::npos) << text;
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, TEV_MB_ICONINFORMATION);
    EXPECT_EQ(ListCount(held.Entities()), 1) << "nothing half read";
    EXPECT_EQ(ListCount(held.Nodes()), 2);
    EXPECT_EQ(static_cast<TEV_ENTITY*>(held.Entities()->head->item)->X[1], 5);
  }
}

TEST_F(DrawingFileTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  CTevGraphWindow& w = Window();
  Fill(w);
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(w.Document().Save(folder_ / "missing/a.000", true));
  std::string text;
  TevFormatStringId(text, TEV_STR_FILE_NOT_WRITTEN, (folder_ / "missing/a.000").c_str());
  EXPECT_EQ(ui_.Boxes().back().text, text);

  std::string taken = folder_ / "taken.000";
  std::filesystem::create_directory(taken);
  EXPECT_FALSE(w.Document().Save(taken, false)) << "silent when asked: the story reports it";
  EXPECT_TRUE(std::filesystem::is_directory(taken));
}

// A node at no number would make a file no open takes back: the save is
// refused with a message naming the node, and the older file keeps its
// bytes. A node far off but at a number is saved and opened again.
TEST_F(DrawingFileTest, ANodeOfNoNumberIsNotSavedAndTheOlderFileStays) {
  CTevGraphWindow& w = Window();
  Fill(w);
  const std::string path = folder_ / "a.000";
  auto* far = static_cast<TEV_NODE*>(drawing_.Nodes()->head->item);
  far->x = 1e300;
  const std::string older = Save(w, "a.000");
  TevDrawing& copy = Fresh();
  ASSERT_TRUE(Load(older, copy));
  EXPECT_EQ(static_cast<TEV_NODE*>(copy.Nodes()->head->item)->x, 1e300);

  auto* bad = static_cast<TEV_NODE*>(drawing_.Nodes()->tail->item);
  const double y = bad->y;
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(v);
    bad->y = v;
    ui_.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(w.Document().Save(path, true));
    ASSERT_FALSE(ui_.Boxes().empty());
    EXPECT_EQ(ui_.Boxes().back().text, "Dosya " + path + "\nyazılmadı: " + std::to_string(bad->number) +
                                           " numaralı düğümün konumu okunamayacak bir değer (sonsuz ya da sayı "
                                           "olmayan) taşıyor.\nDosyanın eski hali olduğu gibi bırakıldı.");
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, TEV_MB_ICONERROR);
    EXPECT_EQ(TevTempFolder::Read(path), older);
  }
  bad->y = y;
  EXPECT_EQ(Save(w, "a.000"), older);
}

// A story file's open drops the links to entities its drawing does not
// hold: a drawing linked to such a handle, as parent or as child, is not
// saved, the one box naming the entity and the handle, and the older file
// keeps its bytes. The mended drawing saves as before.
TEST_F(DrawingFileTest, ALinkToAnEntityTheDrawingDoesNotHoldIsNotSavedAndTheOlderFileStays) {
  CTevGraphWindow& w = Window();
  Fill(w);
  const std::string path = folder_ / "a.000";
  const std::string older = Save(w, "a.000");
  auto* line = static_cast<TEV_ENTITY*>(drawing_.Entities()->tail->item);
  const int32_t missing = 9999;
  ASSERT_EQ(drawing_.GetEntityById(missing), nullptr);
  for (TevEntityHandles TEV_ENTITY::*links : {&TEV_ENTITY::parents, &TEV_ENTITY::children}) {
    (line->*links).push_back(missing);
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(w.Document().Save(path, true));
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
    EXPECT_EQ(ui_.Boxes().back().text, "Dosya " + path + "\nyazılmadı: ÇİZGİ #" + std::to_string(line->handle) +
                                           ", çizimde olmayan bir objeye (#9999) bağlı.\nDosyanın eski hali "
                                           "olduğu gibi bırakıldı.");
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, TEV_MB_ICONERROR);
    EXPECT_EQ(TevTempFolder::Read(path), older);
    (line->*links).clear();
  }
  EXPECT_EQ(Save(w, "a.000"), older);
}

TEST_F(DrawingFileTest, ANodeMarkBeyondAnyScreenIsShownAtMostAThousandPixelsAndKeptAsRead) {
  for (int32_t radius : {-2147483647, 2000000000, 7}) {
    CTevGraphWindow& w = Window();
    w.Aids().nodeRadius = radius;  // as a damaged file or a typed preference may hold it
    std::string bytes = Save(w, "a.000");
    TevDrawing& copy = Fresh();
    CTevGraphWindow* loaded = nullptr;
    ASSERT_TRUE(Load(bytes, copy, &loaded));
    EXPECT_EQ(loaded->Screen().NodeRadius(), std::clamp(radius, 0, 1000)) << radius;
    EXPECT_EQ(Save(*loaded, "b.000"), bytes) << "the file keeps the bytes it read";
  }
}

TEST_F(DrawingFileTest, AGeneralDrawingKeepsItsTitle) {
  CTevGraphWindow general;
  std::string path = folder_ / "sheet.gcm";
  ASSERT_TRUE(TevWriteDrawingFile(path, TEV_DRAWING_FILE_GENERAL, general.Drawing(), general.Aids(),
                                  "Temel Detayı", &TevMessageBoxes()));
  CTevGraphWindow reader;
  ASSERT_TRUE(reader.Document().Load(path));
  EXPECT_EQ(reader.Document().DrawingTitle(), "Temel Detayı");
  EXPECT_EQ(reader.Title(), "Temel Detayı [" + path + "]");
}

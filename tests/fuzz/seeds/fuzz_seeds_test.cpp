// The fuzz targets' seeds, written by the program's own writers: stories
// of every kind as story files, general drawings, node and entity lists
// and keyword files, projects, settings files, pen files, polygon column
// definitions, customisation files, texture lists and save journals; the
// pictures, which the program only reads, by the tests' picture builder;
// the library groups and texts to import, which other programs write, by
// hand; and the symbols, styles and objects the story entries draw, from
// their readers' seeds. Beside each, copies cut short
// ("cut-") and with a count no file could hold ("bad-"). With
// TEV_UPDATE_FUZZ_SEEDS=1 the seeds are written into tests/fuzz/corpus,
// otherwise into a temporary folder; either way every seed must read with
// its reader when it is whole and be refused when it is damaged, and so
// must every seed committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "annotation/hatch_style.h"
#include "annotation/library_groups.h"
#include "annotation/text_import_mode.h"
#include "controls/texture_select_dialog.h"
#include "controls/customisation_file.h"
#include "core/dib.h"
#include "core/profile_file.h"
#include "core/program_directory.h"
#include "core/replace_file.h"
#include "core/save_journal.h"
#include "model/binary_file.h"
#include "model/block_file.h"
#include "model/copy_buffer.h"
#include "model/dio_definition.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/fixed_answers.h"
#include "model/library_data.h"
#include "model/gpd_project_file.h"
#include "model/pen_file.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/stored_settings.h"
#include "output/texture.h"
#include "shell/settings_file.h"
#include "structure/polygon_column_file.h"
#include "structure/structural_import.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/seeds/seed_stories.h"
#include "tests/support/byte_builder.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_folder.h"
#include "view/drawing_file.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// -- what each target's reader accepts

bool ReadsNodesAndEntities(const std::string& path) {
  TevDrawing drawing;
  std::vector<TEV_NODE*> nodes;
  TevList* entities = ListCreate();
  bool read = TevFuzzReadNodesAndEntities(path, drawing, nodes, entities);
  for (TEV_NODE* node : nodes) delete node;
  while (ListCount(entities) > 0)
    delete static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
  ListDestroy(entities);
  return read;
}

bool ReadsSettings(const std::string& path) {
  TevFuzzKeepSettings keep;
  std::string folder;
  return TevReadSettingsFile(path, false, &folder);
}

bool ReadsDrawing(const std::string& path) {
  for (int kind : {TEV_DRAWING_FILE_STORY, TEV_DRAWING_FILE_GENERAL}) {
    TevDrawing drawing;
    TevDrawingAids aids;
    std::string title;
    if (TevReadDrawingFile(path, kind, drawing, aids, title, false)) return true;
  }
  return false;
}

bool ReadsKeywordFile(const std::string& path) {
  TevProject project("");
  TevFixedAnswers policy;
  return TevLoadGpdFile(path, project, policy);
}

bool ReadsProject(const std::string& path) {
  TevProject project("");
  TevFixedAnswers policy;
  TevStoredSettings aside;
  return project.Load(path, policy, &aside);
}

bool ReadsPolygonColumn(const std::string& path) {
  fs::path p(path);
  TevPolygonColumnDefinition definition;
  return p.extension() == ".POL" &&
         TevReadPolygonColumnFile((p.parent_path() / p.stem()).string(), definition, nullptr);
}

bool ReadsProfile(const std::string& path) {
  TevProfileFile file;
  return file.Load(path);
}

bool ReadsBlockFile(const std::string& path) {
  TevCopyBuffer buffer;
  TevFixedAnswers policy;
  return TevReadBlockFile(buffer, path, policy);
}

// A structural seed: the five files one after the other, cut at 0x1E, as
// the structural import target takes them. Reads when its numbers pass the
// check and the import makes its stories.
bool ImportsStructuralFiles(const std::string& path) {
  TevTempFolder folder;
  std::string input = TevTempFolder::Read(path);
  std::string_view rest(input);
  for (const char* name : {kTevStoriesFile, kTevAxesFile, kTevColumnsFile, kTevPolygonsFile, kTevBeamsFile}) {
    size_t cut = rest.find('\x1E');
    folder.Write(name, std::string(rest.substr(0, cut)));
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
  }
  TevStoryWindows windows;
  TevProject project("");
  TevFixedAnswers policy;
  TevStructuralImport import(project, folder.Path().string(), policy);
  if (!TevCheckStructuralFiles(import)) return false;
  TevImportStructuralFiles(import);
  return project.StoryCount() > 1 && policy.Notices().empty();
}

bool ReadsDioSymbol(const std::string& path) { return TevReadDioFile(path, "seed.dio") != nullptr; }

bool ReadsHatchStyle(const std::string& path) {
  std::string text = TevTempFolder::Read(path);
  TevHatchStyle style;
  style.Parse(text.data(), text.size());
  return !style.lines.empty();
}

bool ReadsLibraryObject(const std::string& path) { return TevLibraryData().Load(path); }

// A group file reads when its head lines are right, as the library
// settings read it from the KTP folder.
bool ReadsLibraryGroup(const std::string& path) {
  TevTempFolder program;
  program.Write("KTP/SEED.KTP", TevTempFolder::Read(path));
  TevFuzzProgramFolder folder(program.Path().string());
  return TevCountLibraryGroupItems("SEED.KTP") >= 0;
}

// A texture list reads when it defines a texture, as the texture
// selection reads "textures.ini" from the program directory.
bool ReadsTextureList(const std::string& path) {
  TevTempFolder program;
  program.Write(TEV_TEXTURE_FILE, TevTempFolder::Read(path));
  TevFuzzProgramFolder folder(program.Path().string());
  return !TevReadTextureDefinitions().empty();
}

using Reader = std::function<bool(const std::string& path)>;

// Every target with seeds, by its corpus folder.
const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"binary_reader", [](const std::string& p) { return ReadsNodesAndEntities(p) || ReadsSettings(p); }},
      {"block_file", ReadsBlockFile},
      {"bmp_reader", [](const std::string& p) { return !TEV_DIB(p).Failed(); }},
      {"customisation_file", ReadsProfile},
      {"dio_reader", ReadsDioSymbol},
      {"dio_story", ReadsDioSymbol},
      {"drawing_file", ReadsDrawing},
      {"hatch_story", ReadsHatchStyle},
      {"library_group", ReadsLibraryGroup},
      {"library_story", ReadsLibraryObject},
      {"save_recovery",
       [](const std::string& p) {
         std::vector<TevSaveJournalEntry> entries;
         return TevDecodeSaveJournal(TevTempFolder::Read(p), &entries);
       }},
      {"text_import",
       [](const std::string& p) {
         std::string text;
         return TevReadImportedText(p, true, &text);
       }},
      {"texture_list", ReadsTextureList},
      {"hatch_style", ReadsHatchStyle},
      {"library_object", ReadsLibraryObject},
      {"gpd_reader", ReadsKeywordFile},
      {"pen_file",
       [](const std::string& p) {
         TevPenTable pens;
         return TevReadPenFile(p, &pens) == TevPenFileResult::Ok;
       }},
      {"polygon_column", ReadsPolygonColumn},
      {"profile_reader", ReadsProfile},
      {"project_file", ReadsProject},
      {"settings_file", ReadsSettings},
      {"texture_reader", [](const std::string& p) { return !TevTexture::FromBitmapFile(p)->failed; }},
      {"structural_import", ImportsStructuralFiles},
  };
  return readers;
}

bool Damaged(const fs::path& seed) {
  std::string name = seed.filename().string();
  return name.rfind("cut-", 0) == 0 || name.rfind("bad-", 0) == 0;
}

// -- byte surgery on a written seed

Bytes Le32(int32_t value) {
  auto u = static_cast<uint32_t>(value);
  return Bytes{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

// The bytes with the int at offset replaced.
Bytes WithInt(Bytes bytes, size_t offset, int32_t value) {
  EXPECT_LE(offset + 4, bytes.size());
  if (offset + 4 <= bytes.size()) bytes.replace(offset, 4, Le32(value));
  return bytes;
}

// Where the text of a string record ends (after its NUL).
size_t AfterText(const Bytes& bytes, const std::string& text) {
  size_t at = bytes.find(text + '\0');
  EXPECT_NE(at, Bytes::npos) << text;
  return at == Bytes::npos ? 0 : at + text.size() + 1;
}

// Where the length of a string record lies (before its text).
size_t LengthOf(const Bytes& bytes, const std::string& text) {
  size_t at = bytes.find(text + '\0');
  EXPECT_NE(at, Bytes::npos) << text;
  return at == Bytes::npos || at < 4 ? 0 : at - 4;
}

class SeedWriter {
 public:
  explicit SeedWriter(fs::path corpus) : corpus_(std::move(corpus)) {}

  std::string Path(const std::string& target, const std::string& name) const {
    fs::create_directories(corpus_ / target);
    return (corpus_ / target / name).string();
  }
  void Put(const std::string& target, const std::string& name, const Bytes& bytes) const {
    TevWriteBytes(Path(target, name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  Bytes Get(const std::string& target, const std::string& name) const {
    return TevTempFolder::Read(Path(target, name));
  }
  // Copies cut at a few places: after the first bytes, halfway, and one
  // byte short.
  void Cuts(const std::string& target, const std::string& name, size_t first) const {
    Bytes whole = Get(target, name);
    for (size_t length : {first, whole.size() / 2, whole.size() - 1})
      if (length < whole.size()) Put(target, "cut-" + std::to_string(length) + "-" + name, whole.substr(0, length));
  }

 private:
  fs::path corpus_;
};

// The nodes and entities of a drawing as the binary reader's seeds hold
// them: the node count, the nodes, the entity list.
void WriteNodesAndEntities(TevDrawing& drawing, const std::string& path, bool withNodes) {
  TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
  out.WriteInt(withNodes ? ListCount(drawing.Nodes()) : 0);
  if (withNodes)
    for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->Write(out);
  TevWriteEntityList(drawing.Entities(), out);
  EXPECT_TRUE(out.Close());
}

// Each seed story as the ground story of a project of its own, drawn and
// regenerated in its window and written as a story file, a node and
// entity list and a keyword file; and the sketch as a general drawing.
void WriteStories(const SeedWriter& seeds) {
  const struct {
    const char* name;
    std::function<void(TevDrawing&)> build;
  } stories[] = {
      {"room", TevSeedRoomStory},
      {"frame", TevSeedFrameStory},
      {"foundation", TevSeedFoundationStory},
      {"lights", TevSeedLightStory},
      {"stairs", TevSeedStairStory},
      {"roofs", TevSeedRoofStory},
      {"every_kind_1", [](TevDrawing& d) { TevSeedEveryKindStory(d, 0); }},
      {"every_kind_2", [](TevDrawing& d) { TevSeedEveryKindStory(d, 1); }},
      {"every_kind_3", [](TevDrawing& d) { TevSeedEveryKindStory(d, 2); }},
  };
  for (const auto& s : stories) {
    TevStoryWindows windows;
    TevProject project("SEEDNAME");
    TevStory& story = *project.GetStory(0);
    story.SetName("SEEDGROUND");
    ASSERT_TRUE(story.OpenWindow(false));
    CTevGraphWindow& window = *windows.WindowOf(story);
    s.build(window.Drawing());
    window.Document().Regenerate(window.Drawing());
    std::string name = s.name;
    ASSERT_TRUE(window.Document().Save(seeds.Path("drawing_file", name + ".000"), false));
    WriteNodesAndEntities(window.Drawing(), seeds.Path("binary_reader", name + ".bin"), true);
    TevFixedAnswers policy;
    ASSERT_TRUE(TevSaveGpdFile(project, seeds.Path("gpd_reader", name + ".gpd"), policy));
  }
  CTevGraphWindow sketch;
  TevSeedSketch(sketch.Drawing());
  sketch.Document().Regenerate(sketch.Drawing());
  ASSERT_TRUE(sketch.Document().Save(seeds.Path("drawing_file", "sketch.gcm"), false));
}

// Projects of three stories (their drawings live in files of their own):
// a new one, one with every value of its records set, and that one in the
// formwork plan with a section and modal results.
void WriteProjects(const SeedWriter& seeds) {
  TevFixedAnswers policy;
  TevProject fresh("");
  ASSERT_TRUE(fresh.Save(seeds.Path("project_file", "new.prj"), false, policy));
  TevProject project("SEEDNAME");
  project.InsertStory(0)->SetName("1. KAT");
  project.InsertStory(project.StoryCount())->SetName("BODRUM");
  project.UpdateElevations();
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory& story = *project.GetStory(i);
    for (int p = 0; p < TEV_STORY_PARAMETERS; ++p) story.parameters[p] = 10 * i + p + 0.5;
    story.codeText = "Z" + std::to_string(i);
    story.modalX.Resize(i);
  }
  project.SetInfo(TEV_INFO_PROVINCE, "İstanbul");
  project.constructionArea = 320.5;
  ASSERT_TRUE(project.Save(seeds.Path("project_file", "stories.prj"), false, policy));
  TevStoryWindows windows;
  project.SetFormworkMode();
  project.sections.resize(1);
  project.sections[0].points = {{0, 0}, {5, 0}, {5, 4}};
  project.modalX.Resize(2);
  project.modalX.period = {0.5, 0.25};
  ASSERT_TRUE(project.Save(seeds.Path("project_file", "formwork.prj"), false, policy));
}

void DamageStories(const SeedWriter& seeds) {
  seeds.Cuts("drawing_file", "room.000", 100);
  Bytes story = seeds.Get("drawing_file", "room.000");
  seeds.Put("drawing_file", "bad-nodes-room.000", WithInt(story, AfterText(story, "SEEDGROUND"), 0x7FFFFFFF));

  seeds.Cuts("binary_reader", "frame.bin", 40);
  Bytes list = seeds.Get("binary_reader", "frame.bin");
  seeds.Put("binary_reader", "bad-nodes-frame.bin", WithInt(list, 0, 0x7FFFFFFF));
  // Without nodes the entity count comes right after the node count.
  TevDrawing drawing;
  TevSeedFrameStory(drawing);
  WriteNodesAndEntities(drawing, seeds.Path("binary_reader", "frame-entities.bin"), false);
  Bytes entities = seeds.Get("binary_reader", "frame-entities.bin");
  seeds.Put("binary_reader", "bad-entities-frame.bin", WithInt(entities, 4, -1));
  // The first lamp of the lights' story (a point light at (3, 1.5)) made a
  // kind no symbol draws.
  Bytes lights = seeds.Get("binary_reader", "lights.bin");
  size_t lampKind = lights.find(TevByteBuilder().Int(1).Double(3).Double(1.5).str());
  ASSERT_NE(lampKind, Bytes::npos);
  seeds.Put("binary_reader", "bad-kind-lights.bin", WithInt(lights, lampKind, 9));

  // The end of the file ends a keyword record, so a story cut anywhere
  // reads; the cuts fall before the story record begins.
  Bytes keywords = seeds.Get("gpd_reader", "room.gpd");
  size_t storyRecord = keywords.find("@BEGIN STORY");
  ASSERT_NE(storyRecord, Bytes::npos);
  for (size_t length : {size_t{30}, storyRecord})
    seeds.Put("gpd_reader", "cut-" + std::to_string(length) + "-room.gpd", keywords.substr(0, length));
  size_t count = keywords.find("STORY_COUNT=");
  ASSERT_NE(count, Bytes::npos);
  seeds.Put("gpd_reader", "bad-count-room.gpd", keywords.substr(0, count) + "STORY_COUNT=99999" +
                                               keywords.substr(keywords.find('\n', count)));

  Bytes project = seeds.Get("project_file", "stories.prj");
  size_t afterName = AfterText(project, "SEEDNAME");
  // In the settings blocks, in the stories' records, and one byte short.
  for (size_t length : {size_t{200}, afterName + 400, project.size() - 1})
    seeds.Put("project_file", "cut-" + std::to_string(length) + "-stories.prj", project.substr(0, length));
  seeds.Put("project_file", "bad-base.prj", WithInt(project, afterName, 7));
  seeds.Put("project_file", "bad-stories.prj", WithInt(project, afterName + 4, 0x7FFFFFFF));
}

// Every entity of the room, the frame, the stairs, the roofs, the lights
// and the stories of every kind copied by a base point as block files, and copies cut short, with a count beyond the file and with an
// unknown type code.
void WriteBlockFiles(const SeedWriter& seeds) {
  const struct {
    const char* name;
    void (*build)(TevDrawing&);
  } stories[] = {{"room", TevSeedRoomStory},
                 {"frame", TevSeedFrameStory},
                 {"stairs", TevSeedStairStory},
                 {"roofs", TevSeedRoofStory},
                 {"lights", TevSeedLightStory},
                 {"every_kind_1", [](TevDrawing& d) { TevSeedEveryKindStory(d, 0); }},
                 {"every_kind_2", [](TevDrawing& d) { TevSeedEveryKindStory(d, 1); }},
                 {"every_kind_3", [](TevDrawing& d) { TevSeedEveryKindStory(d, 2); }}};
  for (const auto& [name, build] : stories) {
    CTevGraphWindow window;
    build(window.Drawing());
    window.Document().Regenerate(window.Drawing());
    std::vector<TEV_ENTITY*> all;
    for (TevListNode* n = window.Drawing().Entities()->head; n; n = n->next)
      all.push_back(static_cast<TEV_ENTITY*>(n->item));
    TevCopyBuffer buffer;
    buffer.Copy(window.Drawing(), all, {1, 2});
    TevFixedAnswers policy;
    ASSERT_TRUE(TevWriteBlockFile(buffer, seeds.Path("block_file", std::string(name) + ".blk"), policy));
  }
  seeds.Cuts("block_file", "room.blk", 80);
  Bytes room = seeds.Get("block_file", "room.blk");
  size_t count = TevFileHeader(TEV_KIND_BLOCK).size() + 1;
  seeds.Put("block_file", "bad-count-room.blk", WithInt(room, count, 0x7FFFFFFF));
  seeds.Put("block_file", "bad-code-room.blk", WithInt(room, count + 4, 9999));
}

void WriteSettingsFiles(const SeedWriter& seeds) {
  TevFuzzKeepSettings keep;
  ASSERT_TRUE(TevWriteSettingsFile(seeds.Path("settings_file", "default.set"), ""));
  TevGS().Wall().SetDouble(TevWallSettings::Thickness, 0.3);
  TevPens().SetWidth(7, 0.35);
  ASSERT_TRUE(TevWriteSettingsFile(seeds.Path("settings_file", "changed.set"), "SEEDFOLDER/projeler"));
  seeds.Cuts("settings_file", "changed.set", 100);
  Bytes settings = seeds.Get("settings_file", "changed.set");
  seeds.Put("settings_file", "bad-folder.set", WithInt(settings, LengthOf(settings, "SEEDFOLDER/projeler"), 400));
}

void WritePenFiles(const SeedWriter& seeds) {
  TevPenTable pens;
  ASSERT_TRUE(TevWritePenFile(seeds.Path("pen_file", "default.klm"), pens));
  for (int colour = 0; colour < TevPenTable::kCount; colour += 7) pens.SetWidth(colour, 0.05 * (colour % 40));
  ASSERT_TRUE(TevWritePenFile(seeds.Path("pen_file", "widths.klm"), pens));
  Bytes file = seeds.Get("pen_file", "widths.klm");
  seeds.Put("pen_file", "cut-short.klm", file.substr(0, file.size() - 8));
  seeds.Put("pen_file", "bad-long.klm", file + '\0');
  seeds.Put("pen_file", "bad-header.klm", "X" + file.substr(1));
  Bytes nan = file;
  uint64_t bits = std::bit_cast<uint64_t>(std::nan(""));
  for (int i = 0; i < 8; ++i) nan[sizeof TEV_PEN_FILE_HEADER + 8 * 3 + i] = static_cast<char>(bits >> (8 * i));
  seeds.Put("pen_file", "bad-nan.klm", nan);
}

void WritePolygonColumns(const SeedWriter& seeds) {
  auto write = [&](const std::string& name, TevPolygonColumnDefinition d) {
    std::string path = seeds.Path("polygon_column", name + ".POL");
    ASSERT_TRUE(TevWritePolygonColumnFile(path.substr(0, path.size() - 4), d));
  };
  TevPolygonColumnDefinition l;
  l.displayName = "SEEDL köşe";
  l.points = {{0, 0}, {0.6, 0}, {0.6, 0.25}, {0.25, 0.25}, {0.25, 0.6}, {0, 0.6}};
  write("L", l);
  TevPolygonColumnDefinition minor = l;
  minor.displayName = "ikinci eksen";
  minor.minorAxisFrame = minor.gridLock = true;
  minor.gridShown = true;
  minor.gridX = 0.05;
  minor.minorAxisAngle = 30;
  write("MINOR", minor);
  TevPolygonColumnDefinition two;
  two.displayName = "iki nokta";
  two.points = {{0, 0}, {1, 1}};
  write("TWO", two);
  Bytes file = seeds.Get("polygon_column", "L.POL");
  seeds.Put("polygon_column", "cut-L.POL", file.substr(0, file.size() - 20));
  size_t afterName = AfterText(file, l.displayName);
  seeds.Put("polygon_column", "bad-count.POL", WithInt(file, afterName + 3 + 3 * 8, 0x40000000));
  seeds.Put("polygon_column", "bad-name.POL", WithInt(file, LengthOf(file, l.displayName), 150));
}

// Definitions as the customisation dialog saves them: the entries of a
// definition, then the definition in use.
void WriteCustomisationFiles(const SeedWriter& seeds) {
  const std::vector<TevMenuItem>& catalogue = TevCommandCatalogue();
  ASSERT_GE(catalogue.size(), 6u);
  auto define = [&](const std::string& path, const std::string& name, const char* active, size_t first) {
    for (int position = 0; position < 5; ++position) {
      std::string value = position == 2 ? TEV_CUSTOM_SEPARATOR : catalogue[first + position].text;
      ASSERT_TRUE(TevWriteProfileString(path, name, TevCustomItemKey(position), value));
    }
    ASSERT_TRUE(TevWriteProfileString(path, active, TEV_CUSTOM_NAME_KEY, name));
  };
  std::string toolbar = seeds.Path("customisation_file", "toolbar.ini");
  std::string both = seeds.Path("customisation_file", "both.ini");
  fs::remove(toolbar);
  fs::remove(both);
  define(toolbar, "TOOLBARyapı", TEV_CUSTOM_ACTIVE_TOOLBAR, 0);
  define(both, "MENUçizim", TEV_CUSTOM_ACTIVE_MENU, 1);
  define(both, "TOOLBARbir", TEV_CUSTOM_ACTIVE_TOOLBAR, 0);
  define(both, "TOOLBARiki", TEV_CUSTOM_ACTIVE_TOOLBAR, 1);
}

// The story entries draw the symbols, styles and objects their readers'
// seeds hold.
void CopyReaderSeeds(const SeedWriter& seeds) {
  const std::pair<const char*, const char*> shared[] = {
      {"dio_reader", "dio_story"}, {"hatch_style", "hatch_story"}, {"library_object", "library_story"}};
  for (const auto& [reader, story] : shared)
    for (const auto& entry : fs::directory_iterator(fs::path(TEV_FUZZ_CORPUS) / reader))
      seeds.Put(story, entry.path().filename().string(), TevTempFolder::Read(entry.path().string()));
}

// Group files as the library keeps them: the head lines, then object file
// names parted by blanks and line ends (one without a title, one with a
// name too long for an object); and with either head line wrong.
void WriteLibraryGroups(const SeedWriter& seeds) {
  seeds.Put("library_group", "mobilya.ktp",
            "[TANIMLAMA]\r\nMobilya\r\n[ELEMANLAR]\r\nMASA.IDK tabure.idk\r\nSEMBOL.IDK\r\n");
  seeds.Put("library_group", "untitled.ktp",
            "[TANIMLAMA]\n\n[ELEMANLAR]\nmasa.idk\n" + std::string(120, 'X') + ".IDK\tsembol.idk");
  seeds.Put("library_group", "bad-definition.ktp", "TANIMLAMA\r\nMobilya\r\n[ELEMANLAR]\r\nMASA.IDK\r\n");
  seeds.Put("library_group", "bad-items.ktp", "[TANIMLAMA]\r\nMobilya\r\nELEMANLAR\r\nMASA.IDK\r\n");
}

// Text files as other programs write them: UTF-8 with CR LF, the DOS
// Turkish page with a tab and no last line end, and a line longer than a
// line is read in.
void WriteImportTexts(const SeedWriter& seeds) {
  seeds.Put("text_import", "utf8.txt", "Şişli\tÇarşı\r\nİzmir\r\n");
  seeds.Put("text_import", "dos.txt", "G\x81ne\x9Fli A\xA7\x61\x87\t\x98\x80\n\x99\xA7\x81n");
  seeds.Put("text_import", "long.txt", std::string(1500, 'a') + "\n\n" + std::string(40, 'b') + "\n");
}

// Texture lists as the texture selection writes them, one with a texture
// whose palette index 3 is a hole; and one whose definitions are all
// refused (a size of zero, a name too long).
void WriteTextureLists(const SeedWriter& seeds) {
  const std::string list = seeds.Path("texture_list", "textures.ini");
  const std::string none = seeds.Path("texture_list", "bad-definitions.ini");
  fs::remove(list);
  fs::remove(none);
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"TUGLA.BMP", "Tuğla duvar,0.6"}, {"siva.bmp", "Sıva,1"}, {"cit.bmp", "Çit,10001.5"}})
    ASSERT_TRUE(TevWriteProfileString(list, TEV_TEXTURE_SECTION, name, value));
  ASSERT_TRUE(TevWriteProfileString(none, TEV_TEXTURE_SECTION, "TUGLA.BMP", "Tuğla,0"));
  ASSERT_TRUE(TevWriteProfileString(none, TEV_TEXTURE_SECTION, "uzun-bir-doku-adi.bmp", "Uzun,1"));
}

// Journals of the project "ev.prj" as a commit writes them: the drawings'
// renames, a removal, the project file last; the project file alone; and
// copies cut short and with the checksum changed.
void WriteSaveJournals(const SeedWriter& seeds) {
  auto temporary = [](const std::string& target) {
    return fs::path(TevSaveLeftoverPrefix(target)).filename().string() + "Seed01";
  };
  const std::string journal = TevEncodeSaveJournal({{"ev.000", temporary("ev.000")},
                                                    {"ev.001", temporary("ev.001")},
                                                    {"ev.002", ""},
                                                    {"ev.prj", temporary("ev.prj")}});
  seeds.Put("save_recovery", "ev.prj.journal", journal);
  seeds.Put("save_recovery", "project.journal", TevEncodeSaveJournal({{"ev.prj", temporary("ev.prj")}}));
  Bytes bad = journal;
  bad.back() = static_cast<char>(bad.back() ^ 1);
  seeds.Put("save_recovery", "bad-checksum.journal", bad);
  seeds.Cuts("save_recovery", "ev.prj.journal", 20);
}

TevBmpSpec PictureSpec(int width, int height, int bits, uint32_t compression = TEV_BI_RGB) {
  TevBmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitCount = static_cast<uint16_t>(bits);
  spec.compression = compression;
  return spec;
}

// Pixel rows of a small test pattern.
std::vector<uint8_t> PictureRows(int width, int height, int bits, bool topDown = false) {
  std::vector<uint32_t> values(static_cast<size_t>(width * height));
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = bits <= 8 ? static_cast<uint32_t>(i % (bits == 1 ? 2 : 4)) : 0x102030u * static_cast<uint32_t>(i);
  return TevPackBmpRows(width, height, bits, values, topDown);
}

// One picture of each form the reader takes.
void WritePictures(const SeedWriter& seeds) {
  auto picture = [&](const std::string& name, const TevBmpSpec& spec) {
    std::vector<uint8_t> bytes = TevBuildBmp(spec);
    seeds.Put("bmp_reader", name, Bytes(bytes.begin(), bytes.end()));
  };
  for (int bits : {1, 4, 8}) {
    TevBmpSpec s = PictureSpec(5, 3, bits);
    s.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    if (bits == 1) s.palette.resize(2);
    s.coloursUsed = static_cast<uint32_t>(s.palette.size());
    s.pixels = PictureRows(5, 3, bits);
    picture("indexed" + std::to_string(bits) + ".bmp", s);
  }
  for (int bits : {16, 24, 32}) {
    TevBmpSpec s = PictureSpec(4, 3, bits);
    s.pixels = PictureRows(4, 3, bits);
    picture("rgb" + std::to_string(bits) + ".bmp", s);
  }
  TevBmpSpec down = PictureSpec(3, -2, 24);
  down.pixels = PictureRows(3, 2, 24, true);
  picture("top-down.bmp", down);
  TevBmpSpec core = PictureSpec(3, 2, 1);
  core.headerSize = 12;
  core.palette = {0x112233, 0x445566};  // a core header's table is always whole
  core.pixels = PictureRows(3, 2, 1);
  picture("core.bmp", core);
  TevBmpSpec fields = PictureSpec(2, 2, 16, TEV_BI_BITFIELDS);
  fields.masks = {0xF800, 0x07E0, 0x001F};
  fields.pixels = PictureRows(2, 2, 16);
  picture("bitfields.bmp", fields);
  TevBmpSpec v5 = fields;
  v5.headerSize = 124;
  picture("v5.bmp", v5);
  TevBmpSpec rle8 = PictureSpec(4, 2, 8, TEV_BI_RLE8);
  rle8.palette = {0x000000, 0xFF0000, 0x00FF00};
  rle8.coloursUsed = 3;
  rle8.pixels = {4, 1, 0, 0, 2, 2, 0, 2, 1, 0, 0, 1};  // a run, end of line, a run and a skip, end of picture
  picture("rle8.bmp", rle8);
  TevBmpSpec rle4 = PictureSpec(4, 1, 4, TEV_BI_RLE4);
  rle4.palette = {0x000000, 0xFFFFFF};
  rle4.coloursUsed = 2;
  rle4.pixels = {4, 0x10, 0, 1};
  picture("rle4.bmp", rle4);
  Bytes whole = seeds.Get("bmp_reader", "rgb24.bmp");
  seeds.Put("bmp_reader", "cut-rgb24.bmp", whole.substr(0, whole.size() - 5));
  seeds.Put("bmp_reader", "bad-width.bmp", WithInt(whole, 18, 0x7FFFFFF));
}

// The pictures textures are: 8 and 24 bits, either row order, one pixel
// wide, and cut short.
void WriteTextures(const SeedWriter& seeds) {
  auto texture = [&](const std::string& name, const TevBmpSpec& spec) {
    std::vector<uint8_t> bytes = TevBuildBmp(spec);
    seeds.Put("texture_reader", name, Bytes(bytes.begin(), bytes.end()));
  };
  TevBmpSpec palette = PictureSpec(5, 3, 8);
  palette.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  palette.coloursUsed = 4;
  palette.pixels = PictureRows(5, 3, 8);
  texture("indexed8.bmp", palette);
  TevBmpSpec narrow = PictureSpec(1, 4, 8);
  narrow.palette = {0x000000, 0x123456, 0x00FF00, 0xABCDEF};
  narrow.coloursUsed = 4;
  narrow.pixels = PictureRows(1, 4, 8);
  texture("narrow8.bmp", narrow);
  TevBmpSpec rgb = PictureSpec(4, 3, 24);
  rgb.pixels = PictureRows(4, 3, 24);
  texture("rgb24.bmp", rgb);
  TevBmpSpec down = PictureSpec(3, -2, 24);
  down.pixels = PictureRows(3, 2, 24, true);
  texture("top-down.bmp", down);
  TevBmpSpec deep = PictureSpec(4, 3, 32);
  deep.pixels = PictureRows(4, 3, 32);
  texture("bad-rgb32.bmp", deep);
  Bytes whole = seeds.Get("texture_reader", "rgb24.bmp");
  seeds.Put("texture_reader", "cut-rgb24.bmp", whole.substr(0, whole.size() - 5));
}

// Two stories with axes, a rectangular, a circular and a polygon column,
// beams between columns, on a beam and on axes; and the same with a story
// number beyond the int range.
void WriteStructuralFiles(const SeedWriter& seeds) {
  const std::string files[] = {
      "3\r\n6\r\n",
      "A,,,1,,0,0,0,0\r\nB,,,1,,0,5,0,0\r\n1,,,2,,0,0,0,0\r\n2,,,2,,6,0,0,0\r\nC,A,2.5\r\nD,,,2,,3\r\n",
      "S1,40,40,,1,,,,0,0,,A,1,20,20\r\nS2,0,50,,1,,,,0,0,,A,2,25,25\r\nS3,0,0,,1,,,,0,0,,B,1,0,0\r\n"
      "S4,40,60,,2,,,,10,5,,B,2,20,30,+,,+\r\n",
      "S3,1,0,0\r\nS3,1,40,0\r\nS3,1,0,40\r\n",
      "K1,A,0,25,50,S1,S2,-50,,-30,,750" + std::string(53, ',') + "1\r\n"
      "K2,D,0,25,50,*A,K3,-50,,-50" + std::string(55, ',') + "1\r\n"
      "K3,B,0,25,50,*1,*2,-50,,-50" + std::string(55, ',') + "1\r\n"
      "P12,C,0,0,50,*1,*2,-50,,-50" + std::string(55, ',') + "1.5\r\n",
  };
  std::string frame;
  for (const std::string& file : files) frame += (frame.empty() ? "" : "\x1E") + file;
  seeds.Put("structural_import", "frame.txt", frame);
  std::string bad = frame;
  bad.replace(bad.find(",,1,,,,0,0,,A,1,"), 16, ",,99999999999,,,,0,0,,A,1,");
  seeds.Put("structural_import", "bad-number.txt", bad);
}

class FuzzSeeds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TevFuzzInstallProgram(); }

  // Each seed of the folder's targets reads when whole and is refused when
  // damaged.
  static void ExpectReaders(const fs::path& corpus) {
    TevFuzzQuietUI quiet;
    for (const auto& [target, reads] : Readers()) {
      if (!fs::is_directory(corpus / target)) continue;
      for (const auto& entry : fs::directory_iterator(corpus / target)) {
        bool damaged = Damaged(entry.path());
        EXPECT_EQ(reads(entry.path().string()), !damaged)
            << entry.path() << (damaged ? " is damaged and must be refused" : " must read");
      }
    }
  }

  TevTempFolder folder_;
};

TEST_F(FuzzSeeds, WrittenSeedsReadWholeAndAreRefusedDamaged) {
  const char* update = std::getenv("TEV_UPDATE_FUZZ_SEEDS");
  fs::path corpus = update && std::string(update) == "1" ? fs::path(TEV_FUZZ_CORPUS) : folder_.Path();
  SeedWriter seeds(corpus);
  WriteStories(seeds);
  WriteProjects(seeds);
  DamageStories(seeds);
  WriteBlockFiles(seeds);
  WriteSettingsFiles(seeds);
  WritePenFiles(seeds);
  WritePolygonColumns(seeds);
  WriteCustomisationFiles(seeds);
  WritePictures(seeds);
  WriteTextures(seeds);
  WriteStructuralFiles(seeds);
  CopyReaderSeeds(seeds);
  WriteLibraryGroups(seeds);
  WriteImportTexts(seeds);
  WriteTextureLists(seeds);
  WriteSaveJournals(seeds);
  ExpectReaders(corpus);
}

TEST_F(FuzzSeeds, CommittedSeedsReadWholeAndAreRefusedDamaged) {
  ExpectReaders(TEV_FUZZ_CORPUS);
  for (const auto& [target, reads] : Readers())
    EXPECT_TRUE(fs::is_directory(fs::path(TEV_FUZZ_CORPUS) / target)) << target << " has no seeds";
}

}  // namespace

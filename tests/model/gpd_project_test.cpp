// A whole project in the keyword file: the record sequence, value-for-value
// round trips in any locale, and files that must be refused without
// changing the project.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "model/binary_file.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/gpd_file.h"
#include "model/gpd_project_file.h"
#include "model/gpd_story_drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/model/project_test_support.h"

namespace {

// The counters record of a drawing whose counters were never touched.
const std::string kFreshCounters =
    "@BEGIN COUNTERS\r\nCOLUMN_COUNTER=1\r\nWINDOW_COUNTER=1\r\nSFOUND_COUNTER=1\r\n"
    "CONBEAM_COUNTER=1\r\nBEAM_COUNTER=1\r\nPANEL_COUNTER=1\r\nFOUND_COUNTER=1\r\n"
    "SLAB_COUNTER=1\r\nFOUNDSLAB_COUNTER=1\r\n@END COUNTERS\r\n";
// An empty record that closes a story's group; the writer puts it after the last entity, and
// Group() does the same.
const std::string kEndOfStory = "@BEGIN DUMMY\r\n@END DUMMY\r\n";

// Runs the body with the process locale taken from a Turkish environment,
// then puts everything back.
class TurkishEnvironment {
 public:
  // The current name is copied into a string at once, since the buffer setlocale returns may be
  // overwritten by the later calls here.
  TurkishEnvironment() : previous_(std::setlocale(LC_ALL, nullptr)) {
    const char* env = std::getenv("LC_ALL");
    // Copied before setenv below, which may invalidate the pointer from getenv. hadEnv_ keeps an
    // unset variable apart from an empty one.
    if (env) previousEnv_ = env;
    hadEnv_ = env != nullptr;
    // Two spellings of one locale, as systems list it differently. setlocale with "" reads the
    // environment, where LC_ALL outranks the other locale variables. When both names fail the
    // process locale is unchanged, but LC_ALL still holds the second name until the destructor
    // runs.
    for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8"}) {
      setenv("LC_ALL", name, 1);
      if (std::setlocale(LC_ALL, "")) {
        active_ = true;
        break;
      }
    }
  }
  ~TurkishEnvironment() {
    // Setting an empty value is not the same as removing the variable, so one that was absent is
    // removed again.
    if (hadEnv_) setenv("LC_ALL", previousEnv_.c_str(), 1);
    else unsetenv("LC_ALL");
    std::setlocale(LC_ALL, previous_.c_str());
  }
  bool Active() const { return active_; }

 private:
  std::string previous_, previousEnv_;
  bool hadEnv_ = false;
  bool active_ = false;
};

// Fixture for the keyword file tests. Fill() builds a rich project, Save() returns the bytes
// written, Values() turns a project into text so two can be compared with ==, and Header() and
// Group() put together small files by hand.
class GpdProjectTest : public ProjectTestBase {
 protected:
  // Three stories, lines in two of them, texts that need escaping, changed
  // naming counters and doubles without a short binary form.
  void Fill(TevProject& project) {
    project.SetName("Çamlıca Evi");
    TevStory* top = project.InsertStory(0);
    // Stories are indexed from the top down. A new project has one, so inserting at 0 puts this
    // above it, and inserting at 2 then appends the basement: top 0, ground 1, basement 2.
    top->SetName("1. KAT");
    top->SetHeight(3.15);
    TevStory* basement = project.InsertStory(2);
    // The line feed and the backslash both need escaping: written raw, the line feed would end the
    // STORY_NAME line early.
    basement->SetName("BODRUM\nALT KAT\\2");
    basement->SetHeight(2.45);
    project.UpdateElevations();
    // All three are opened because Values() prints more for an open drawing than for none, and the
    // reader opens every story. A failed ASSERT here leaves only Fill(), not the test that called
    // it.
    for (int i : {0, 1, 2}) ASSERT_TRUE(project.GetStory(i)->LoadDrawing());
    TevDrawing& first = *top->Drawing();
    AddLine(first, 0.1, 0.2, 10.5, -3.25);
    AddLine(first, -1e-3, 123456.789, 0.3, 0.7);
    first.SetNamingCounter(TEV_NAME_BEAM, 17);
    // Zero is the value the writer leaves out, and a missing counter reads as 0, so this one makes
    // the round trip without a line of its own.
    first.SetNamingCounter(TEV_NAME_RAFT, 0);
    AddLine(*basement->Drawing(), 2, 2, 4, 4);
  }

  std::string Save(TevProject& project, const std::string& name) {
    std::string path = folder_ / name;
    EXPECT_TRUE(TevSaveGpdFile(project, path, policy_));
    return TevTempFolder::Read(path);
  }

  // The values the keyword file carries, as one comparable text.
  static std::string Values(const TevProject& project) {
    // Covers names, numbers, elevations, heights, naming counters, and the entities' kinds,
    // handles and points. The next handle and the modified flag are not part of it, so tests check
    // those separately.
    std::string out = project.Name() + "|" + std::to_string(project.StoryCount()) + "|" +
                      std::to_string(project.BaseStoryIndex()) + "\n";
    for (int i = 0; i < project.StoryCount(); ++i) {
      const TevStory& story = *project.GetStory(i);
      out += story.Name() + "|" + std::to_string(story.Number()) + "|" +
             GpdDoubleText(story.Elevation()) + "|" + GpdDoubleText(story.Height()) + "\n";
      const TevDrawing* drawing = story.Drawing();
      // An unopened story gives just its first line, so it compares unequal to one holding an open
      // but empty drawing.
      if (!drawing) continue;
      for (int c = 0; c < TEV_NAME_COUNTER_COUNT; ++c) out += std::to_string(drawing->NamingCounter(c)) + " ";
      for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
        auto* e = static_cast<TEV_ENTITY*>(n->item);
        out += "\n  " + std::to_string(e->typeCode) + " #" + std::to_string(e->handle);
        for (int p = 0; p < e->PointCount(); ++p)
          out += " " + GpdDoubleText(e->X[p]) + "," + GpdDoubleText(e->Y[p]);
      }
      out += "\n";
    }
    return out;
  }

  // Loads text that must be refused: one message with that text number,
  // and the project as it was.
  void ExpectRefused(const std::string& text, int textId, const std::string& what) {
    std::string path = folder_.Write("bad.gpd", text);
    TevProject project("ESKİ");
    std::string before = Values(project);
    // Counted before the load, so that ExpectMessage() looks at what this load added and not at
    // earlier notices.
    size_t boxes = policy_.Notices().size();
    EXPECT_FALSE(TevLoadGpdFile(path, project, policy_)) << what;
    ExpectMessage(boxes, textId, path);
    EXPECT_EQ(Values(project), before) << what;
    // A successful load leaves the project modified, so a flag still clear shows the refusal came
    // before any of that.
    EXPECT_FALSE(project.Modified()) << what;
  }

  // Count and base are written as given, even when they contradict the groups that follow; the
  // refusal cases depend on this. Text in more goes inside the PROJECT record and must bring its
  // own line ends.
  std::string Header(int count, int base, const std::string& more = "") {
    return "GPD2\r\n@BEGIN PROJECT\r\nPROJECT_NAME=P\r\nSTORY_COUNT=" + std::to_string(count) +
           "\r\nBASE_STORY=" + std::to_string(base) + "\r\n" + more + "@END PROJECT\r\n";
  }
  // Keeps the writer's order: story, counters, entities, then the closing record. Entities must be
  // whole records with their line ends.
  static std::string Group(const std::string& name, const std::string& entities = "") {
    return "@BEGIN STORY\r\nSTORY_NAME=" + name + "\r\n@END STORY\r\n" + kFreshCounters + entities +
           kEndOfStory;
  }
};

TEST_F(GpdProjectTest, RecordSequenceOfANewProject) {
  TevProject project("EV");
  // The height 2.8 has no exact binary form, so the text is the nearest double to 20 decimals,
  // enough to read the same double back. No BASE_STORY or ELEVATION line is expected for this
  // single story.
  EXPECT_EQ(Save(project, "ev.gpd"),
            "GPD2\r\n@BEGIN PROJECT\r\nPROJECT_NAME=EV\r\nSTORY_COUNT=1\r\nNEXT_HANDLE=1\r\n"
            "@END PROJECT\r\n@BEGIN STORY\r\nSTORY_NAME=ZEMİN KAT\r\nHEIGHT=2.79999999999999982236\r\n@END STORY\r\n" +
                kFreshCounters + kEndOfStory);
  EXPECT_FALSE(project.GetStory(0)->HasDrawing()) << "opened for the write only";
}

TEST_F(GpdProjectTest, ProjectRoundTripsValueForValue) {
  TevProject project("");
  Fill(project);
  std::string text = Save(project, "ev.gpd");
  // In the file this is a backslash and an n, then two backslashes; the C++ literal doubles each
  // of them once more.
  EXPECT_NE(text.find("STORY_NAME=BODRUM\\nALT KAT\\\\2\r\n"), std::string::npos);
  // The top story comes first in the file, and FOUNDSLAB_COUNTER would be the last line of its
  // counters. The search is therefore cut at that record's end: the other stories still have the
  // counter at 1 and would match.
  size_t counters = text.find("BEAM_COUNTER=17\r\n");
  ASSERT_NE(counters, std::string::npos);
  std::string rest = text.substr(counters, text.find("@END COUNTERS", counters) - counters);
  EXPECT_EQ(rest.find("FOUNDSLAB_COUNTER"), std::string::npos) << "a zero counter is left out";

  TevProject loaded("");
  ASSERT_TRUE(TevLoadGpdFile(folder_ / "ev.gpd", loaded, policy_));
  EXPECT_EQ(Values(loaded), Values(project));
  EXPECT_EQ(loaded.GetStory(2)->Name(), "BODRUM\nALT KAT\\2");
  // Values() leaves this out, and a lower value after loading could hand out a handle already in
  // use.
  EXPECT_EQ(loaded.Counters().nextHandle, project.Counters().nextHandle);
  EXPECT_TRUE(loaded.Modified());
  for (int i = 0; i < loaded.StoryCount(); ++i) {
    ASSERT_TRUE(loaded.GetStory(i)->HasDrawing()) << "the reader opens every story";
    // Compares addresses, not values: every drawing must draw handles from the project's one
    // counter. A private copy would hold equal numbers now and give the same handle twice later.
    EXPECT_EQ(&loaded.GetStory(i)->Drawing()->Counters(), &loaded.Counters());
  }
  // Saving what was loaded must give the same bytes, which also catches differences Values() does
  // not print.
  EXPECT_EQ(Save(loaded, "again.gpd"), text);
}

TEST_F(GpdProjectTest, TurkishLocaleChangesNothing) {
  TevProject project("");
  Fill(project);
  std::string text = Save(project, "c.gpd");
  std::string values = Values(project);
  TevProject loaded("");
  {
    // Turkish number formatting uses a decimal comma, which would spoil any double written or read
    // through the locale. The block ends the object's life before the last comparison, so both
    // Values() texts are made in the original locale; a skip restores it too.
    TurkishEnvironment turkish;
    if (!turkish.Active()) GTEST_SKIP() << "no Turkish locale installed";
    EXPECT_EQ(Save(project, "tr.gpd"), text);
    ASSERT_TRUE(TevLoadGpdFile(folder_ / "tr.gpd", loaded, policy_));
    EXPECT_EQ(Save(loaded, "tr-again.gpd"), text);
  }
  EXPECT_EQ(Values(loaded), values);
}

TEST_F(GpdProjectTest, BareLineFeedsAndAMissingEndRead) {
  // Line feeds alone, and a file cut inside the last story's last entity.
  std::string text =
      "GPD2\n@BEGIN PROJECT\nPROJECT_NAME=P\nSTORY_COUNT=2\nBASE_STORY=1\n@END PROJECT\n"
      "@BEGIN STORY\nSTORY_NAME=ÜST\nELEVATION=2.8\nHEIGHT=3\n@END STORY\n@BEGIN COUNTERS\n"
      "SLAB_COUNTER=4\n@END COUNTERS\n@BEGIN DUMMY\n@END DUMMY\n"
      "@BEGIN STORY\nSTORY_NAME=ZEMİN\nHEIGHT=2.8\n@END STORY\n@BEGIN COUNTERS\n@END COUNTERS\n"
      "@BEGIN LINE\nHANDLE=3\nPCOUNT=2\nX1=5";
  TevProject project("");
  ASSERT_TRUE(TevLoadGpdFile(folder_.Write("lf.gpd", text), project, policy_));
  ASSERT_EQ(project.StoryCount(), 2);
  EXPECT_EQ(project.GetStory(0)->Name(), "ÜST");
  // Numbers count up from the ground story: BASE_STORY=1 makes index 1 the ground, so index 0
  // above it is number 1.
  EXPECT_EQ(project.GetStory(0)->Number(), 1);
  EXPECT_EQ(project.GetStory(0)->Height(), 3.0);
  EXPECT_EQ(project.GetStory(0)->Drawing()->NamingCounter(TEV_NAME_SLAB), 4);
  EXPECT_EQ(project.GetStory(0)->Drawing()->NamingCounter(TEV_NAME_COLUMN), 0) << "missing reads 0";
  TevDrawing* ground = project.GetStory(1)->Drawing();
  ASSERT_EQ(ListCount(ground->Entities()), 1);
  auto* line = static_cast<TEV_ENTITY*>(ground->Entities()->head->item);
  // The file stops after "X1=5" with no line end and no @END LINE, yet the value is kept. Points
  // count from 0, so X1 belongs to the second one.
  EXPECT_EQ(line->X[1], 5.0);
}

TEST_F(GpdProjectTest, HandlesEndUpUniqueAndTheCounterBeyondThem) {
  std::string entities =
      "@BEGIN LINE\r\nPCOUNT=2\r\nX1=1\r\n@END LINE\r\n"
      "@BEGIN LATERKIND\r\nHANDLE=90\r\n@END LATERKIND\r\n"  // a kind this program does not read
      "@BEGIN LINE\r\nHANDLE=50\r\nPCOUNT=2\r\nX1=2\r\n@END LINE\r\n"
      "@BEGIN LINE\r\nHANDLE=50\r\nPCOUNT=2\r\nX1=3\r\n@END LINE\r\n";
  TevProject project("");
  ASSERT_TRUE(TevLoadGpdFile(folder_.Write("h.gpd", Header(1, 0, "NEXT_HANDLE=7\r\n") +
                                                    Group("Z", entities)),
                             project, policy_));
  TevDrawing* drawing = project.GetStory(0)->Drawing();
  ASSERT_EQ(ListCount(drawing->Entities()), 3) << "the unknown record is skipped";
  // A set drops duplicates, so three members for the three entities counted above also prove the
  // handles unique.
  std::set<int32_t> handles;
  for (TevListNode* n = drawing->Entities()->head; n; n = n->next)
    handles.insert(static_cast<TEV_ENTITY*>(n->item)->handle);
  // The line without a handle takes the next free one as it is read, the
  // file's next handle; the second holder of 50 the next free one then.
  EXPECT_EQ(handles, (std::set<int32_t>{7, 50, 51}));
  // Traced: the first line takes 7, the first 50 lifts the counter to 51, the duplicate takes 51,
  // leaving 52. The skipped record's handle 90 does not count, or this would be at least 91.
  EXPECT_EQ(project.Counters().nextHandle, 52);
  EXPECT_EQ(project.FindEntityByHandle(50)->X[1], 2.0) << "the first holder keeps its handle";
  EXPECT_EQ(project.FindEntityByHandle(51)->X[1], 3.0);
}

TEST_F(GpdProjectTest, AStoryGroupWithoutEntitiesIsAnEmptyDrawing) {
  TevProject project("");
  ASSERT_TRUE(TevLoadGpdFile(folder_.Write("e.gpd", Header(1, 0) + Group("Z")), project, policy_));
  EXPECT_EQ(ListCount(project.GetStory(0)->Drawing()->Entities()), 0);
  EXPECT_EQ(project.Counters().nextHandle, 1) << "a missing NEXT_HANDLE still starts at 1";
}

TEST_F(GpdProjectTest, TheWindowsShowEveryStoryOnceTheFileHasRead) {
  RecordingWindows windows;
  TevProject project("");
  ASSERT_TRUE(TevLoadGpdFile(folder_.Write("w.gpd", Header(2, 0) + Group("A") + Group("B")), project, policy_));
  // The whole list is compared, so order and number matter: each story is opened, then read,
  // before the next one, and nothing is announced twice.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"open A", "read A", "open B", "read B"}));
}

TEST_F(GpdProjectTest, BadFilesAreRefusedAndChangeNothing) {
  // A wrong or absent first line gives the unreadable message; once "GPD2" is accepted, anything
  // wrong after it gives the damaged one. Valid ground indexes run from 0 to count - 1, so 2 of 2
  // is already past the end.
  struct Case {
    const char* what;
    std::string text;
    int textId;
  } cases[] = {
      {"empty file", "", TEV_STR_FILE_UNREADABLE},
      {"another first line", "GPD1\r\n" + Group("A"), TEV_STR_FILE_UNREADABLE},
      {"a binary project file", "TEV KARDEVON PLESTRAM PROJECT FILE\r\n", TEV_STR_FILE_UNREADABLE},
      {"nothing after the first line", "GPD2\r\n", TEV_STR_FILE_DAMAGED},
      {"no story count", "GPD2\r\n@BEGIN PROJECT\r\n@END PROJECT\r\n" + Group("A"), TEV_STR_FILE_DAMAGED},
      {"negative story count", Header(-2, 0) + Group("A"), TEV_STR_FILE_DAMAGED},
      {"negative ground story", Header(1, -1) + Group("A"), TEV_STR_FILE_DAMAGED},
      {"ground story past the last", Header(2, 2) + Group("A") + Group("B"), TEV_STR_FILE_DAMAGED},
      {"fewer groups than stories", Header(3, 0) + Group("A") + Group("B"), TEV_STR_FILE_DAMAGED},
      {"a count no file can hold", Header(2147483647, 0) + Group("A"), TEV_STR_FILE_DAMAGED},
  };
  for (const Case& c : cases) ExpectRefused(c.text, c.textId, c.what);

  // ExpectRefused() writes its file first, so a path with no file is tried by hand. It gives the
  // damaged message, unlike an empty file.
  std::string missing = folder_ / "missing.gpd";
  TevProject project("ESKİ");
  size_t boxes = policy_.Notices().size();
  EXPECT_FALSE(TevLoadGpdFile(missing, project, policy_));
  ExpectMessage(boxes, TEV_STR_FILE_DAMAGED, missing);
}

TEST_F(GpdProjectTest, TheKeywordFileCarriesNoSections) {
  TevProject project("EV");
  // Gives the project something to lose, so that the empty list after loading means the sections
  // were not carried.
  project.sections.resize(2);
  Save(project, "s.gpd");
  TevProject loaded("");
  ASSERT_TRUE(TevLoadGpdFile(folder_ / "s.gpd", loaded, policy_));
  EXPECT_TRUE(loaded.sections.empty());
}

TEST_F(GpdProjectTest, AStoryWhoseDrawingCannotBeReadKeepsTheOldFile) {
  TevProject project("EV");
  project.SetFilePath(folder_ / "ev.prj");
  project.MakeStoryFileNames();
  // The story is not open, so the save has to read its drawing from this file, and fails there.
  folder_.Write("ev.000", "a drawing this program cannot read without its format");
  std::string target = folder_.Write("ev.gpd", "old");
  size_t boxes = policy_.Notices().size();
  EXPECT_FALSE(TevSaveGpdFile(project, target, policy_));
  ExpectMessage(boxes, TEV_STR_FILE_NOT_WRITTEN, target);
  EXPECT_EQ(TevTempFolder::Read(target), "old");
}

}  // namespace

// A keyword save of a drawing holding NaN or an infinity, whatever the
// kind, is refused as the binary save refuses it: one message naming the
// entity, and the older file keeps its bytes (the file would otherwise
// read back another number). A finite value beyond the file's bound keeps
// its clamp.
TEST_F(GpdProjectTest, ANumberTheFileWouldChangeIsNotSavedAndTheOlderFileStays) {
  // Every record name of the keyword file with the kind's name on screen.
  const std::map<std::string, std::string> kinds = {
      {"WALL", "DUVAR"},          {"TEXT", "YAZI"},          {"COLUMN", "KOLON"},
      {"BEAM", "KİRİŞ"},          {"AXIS", "AKS"},           {"SLAB", "DÖŞEME"},
      {"LINE", "ÇİZGİ"},          {"ARC", "YAY"},            {"CIRCLE", "ÇEMBER"},
      {"FOUNDATION", "S. TEMEL"}, {"SHOLE", "DÖŞEME BOŞLUĞU"}, {"CONBEAM", "BAĞ KİRİŞİ"},
      {"FOUNDSLAB", "RADYE DÖŞEME"}, {"PANEL", "PANEL"},     {"DIO", "KAPI / PENCERE"},
      {"ROOF", "ÇATI"},           {"WALLSEDGE", "NRV. DÖŞ. KENARI"}, {"BEAMSEDGE", "STA. DÖŞ. KENARI"},
      {"SFOUND", "TEK. TEMEL"},   {"ROOFPLANE", "ÇATI YÜZEYİ"}, {"LOAD", "DÖŞEME YÜKÜ"},
      {"FOUNDSEDGE", "RADYE DÖŞ. KENARI"},
  };
  // Each place is one way to spoil an entity. The lambdas capture nothing, so they convert to
  // plain function pointers.
  const struct {
    const char* what;
    bool point;  // needs a point
    void (*spoil)(TEV_ENTITY&, double);
  } places[] = {
      {"elevation", false, [](TEV_ENTITY& e, double v) { e.elevation = v; }},
      {"first point", true, [](TEV_ENTITY& e, double v) { e.X[0] = v; }},
  };
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  TevProject project("EV");
  ASSERT_TRUE(project.GetStory(0)->LoadDrawing());
  TevDrawing& drawing = *project.GetStory(0)->Drawing();
  const std::string path = folder_ / "ev.gpd";
  std::set<std::string> seen;
  for (const TevKindRecord* record : TevEntityKinds()) {
    if (!record->makeFilled) continue;
    for (const TevKindCode& code : record->codes) {
      const char* name = GPD_FILE::EntityTypeName(code.kind);
      // The order matters: a null name must be caught before the lookup, and insert comes last so
      // that seen holds only names from the table. A record name several codes share is tried
      // once. A new kind has to be added to kinds to be tried here.
      if (!name || !kinds.count(name) || !seen.insert(name).second) continue;
      SCOPED_TRACE(name);
      TEV_ENTITY* e = record->makeFilled(&drawing, code);
      ASSERT_NE(e, nullptr);
      e->SetEntityId("Ö7");
      e->AssignHandle();
      // The drawing now lists the entity, but the test still deletes it at the end of the round.
      drawing.AddEntity(e);
      for (const auto& place : places) {
        if (place.point && e->PointCount() == 0) continue;
        const double x = e->PointCount() > 0 ? e->X[0] : 0, elevation = e->elevation;
        for (double v : values) {
          SCOPED_TRACE(std::string(place.what) + " " + std::to_string(v));
          // Saved anew each round while the entity is sound, so the older file is a good one that
          // the refused save must leave byte for byte.
          ASSERT_TRUE(TevSaveGpdFile(project, path, policy_)) << "the sound entity is saved";
          const std::string older = TevTempFolder::Read(path);
          place.spoil(*e, v);
          size_t notices = policy_.Notices().size();
          EXPECT_FALSE(TevSaveGpdFile(project, path, policy_));
          EXPECT_EQ(TevTempFolder::Read(path), older);
          // Fatal, because the checks below read the last notice and would otherwise judge an
          // older one.
          ASSERT_EQ(policy_.Notices().size(), notices + 1);
          EXPECT_EQ(policy_.Notices().back().kind, TevNoticeKind::kError);
          EXPECT_EQ(policy_.Notices().back().text,
                    "Dosya " + path + "\nyazılmadı: " + kinds.at(name) +
                        " Ö7 okunamayacak bir değer (sonsuz ya da sayı olmayan bir konum ya da boyut) taşıyor.\n"
                        "Dosyanın eski hali olduğu gibi bırakıldı.");
          // Both values are put back whichever was spoiled, or the next round's first save would
          // be refused.
          e->elevation = elevation;
          if (e->PointCount() > 0) e->X[0] = x;
        }
      }
      // Beyond the bound but a number: written as the bound, read back so.
      e->elevation = 1e60;
      ASSERT_TRUE(TevSaveGpdFile(project, path, policy_));
      char bound[80];
      // 3e50 in full has 51 digits; with the 14 characters around it and the terminator that is 66
      // of the 80 bytes. The line ends on both sides make the match a whole line.
      std::snprintf(bound, sizeof bound, "\r\nELEVATION=%.0f\r\n", 3e50);
      EXPECT_NE(TevTempFolder::Read(path).find(bound), std::string::npos);
      // Taken out of the list before it is deleted, which leaves the drawing empty for the next
      // kind.
      drawing.RemoveEntity(e);
      delete e;
    }
  }
  std::set<std::string> all;
  for (const auto& [name, shown] : kinds) all.insert(name);
  // Fails when a kind in the table was never reached, for instance because its record has no
  // makeFilled, so the loop cannot pass by skipping.
  EXPECT_EQ(seen, all) << "every kind the keyword file carries";
}

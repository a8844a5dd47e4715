// The binary project file: its layout byte by byte, round trips, the
// settings blocks it carries, the story files it names, and files that
// must be refused without changing anything.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <map>

#include "model/binary_file.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/model/project_test_support.h"

namespace {

using Bytes = std::string;

// Least significant byte first, whatever the machine's own order. The cast to unsigned keeps the
// shifts from dragging the sign along; -5 becomes FB FF FF FF.
Bytes IntBytes(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  return Bytes{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}
// The low half goes before the high one, so the eight bytes are little-endian too: 0.5, whose bits
// are 3FE0000000000000, gives six zero bytes, then E0 and 3F.
Bytes Dbl(double v) {
  auto u = std::bit_cast<uint64_t>(v);
  return IntBytes(static_cast<int32_t>(u)) + IntBytes(static_cast<int32_t>(u >> 32));
}
Bytes Byte(int v) { return Bytes(1, char(v)); }
// A string record: present flag, length with the NUL, the text, the NUL.
Bytes StrBytes(const Bytes& text) { return Byte(0) + IntBytes(int32_t(text.size() + 1)) + text + Byte(0); }
Bytes Raw(const uint8_t* data, size_t size) { return Bytes(reinterpret_cast<const char*>(data), size); }

// Shared ground for the tests: building projects with known contents, saving them into the
// temporary folder, and loading bytes that were damaged on purpose. Index 0 is the top story, so
// inserting at 0 adds a floor above and inserting past the ground story adds a basement.
class ProjectFileTest : public ProjectTestBase {
 protected:
  // The project at old.prj over a basement, whose drawing is open, with
  // "ground" and "basement" in the two story files.
  void AtOldPathWithAnOpenBasement(TevProject& project) {
    project.InsertStory(1)->SetName("BODRUM");
    project.SetFilePath(folder_ / "old.prj");
    // The names are built from the project's path and each story's number, so the path has to be
    // set first; numbers 0 and -1 give old.000 and old.N01.
    project.MakeStoryFileNames();
    folder_.Write("old.000", "ground");
    folder_.Write("old.N01", "basement");
    ASSERT_TRUE(project.GetStory(1)->LoadDrawing());
  }
  // Three stories with every kind of value set, two sections and modal data.
  static void Fill(TevProject& project) {
    project.SetName("Örnek Konut");
    TevStory* top = project.InsertStory(0);
    top->SetName("1. KAT");
    top->SetHeight(3.05);
    // The story the project began with has moved to index 1, so index 2 puts this one beneath it.
    // The numbers from the top are then 1, 0 and -1.
    TevStory* basement = project.InsertStory(2);
    basement->SetName("BODRUM");
    project.UpdateElevations();
    for (int i = 0; i < project.StoryCount(); ++i) {
      TevStory& story = *project.GetStory(i);
      // Story and slot can both be read off the value, as in 203.5 for parameter 3 of story 2, so
      // a record written for the wrong story or slot would differ.
      for (int p = 0; p < TEV_STORY_PARAMETERS; ++p) story.parameters[p] = 100 * i + p + 0.5;
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < TEV_STORY_LOAD_CASES; ++c) story.loadCaseValues[a][c] = a * 1000 + c + i;
      story.codeText = "Z" + std::to_string(i);
      story.flag = static_cast<uint8_t>(i);
      story.factors[i] = 0.25 * i;
      story.flagBytes[i] = 1;
      // The stories carry 0, 1 and 2 modes, so an empty modal record is saved and loaded beside
      // filled ones.
      story.modalX.Resize(i);
      for (int k = 0; k < i; ++k) story.modalX.storyForce[k] = 7.5 * k;
      story.modalX.equivalentStaticForce = 40 + i;
      story.modalY.combinedModalForce = 50 + i;
    }
    project.Counters().nextHandle = 57;
    project.Counters().nextNodeNumber = 12;
    project.SetInfo(TEV_INFO_PROVINCE, "İstanbul");
    project.SetInfo(TEV_INFO_BUILDING_TYPE, "Betonarme");
    project.constructionArea = 320.5;
    project.baseArea = 110.25;
    project.floorsArea = 210;
    project.totalStories = 3;
    project.storiesAboveGround = 2;
    project.sections.resize(2);
    project.sections[0].points = {{0, 0}, {5, 0}, {5, 4}};
    project.sections[0].settings.View().SetText(TevSectionSettings::Name, TevSectionSettings::NameSize, "A-A");
    project.sections[1].points = {{1, 1}, {2, 1}};
    project.sections[1].settings.Data()[0] = 0xAB;  // reserved bytes travel too
    project.modalX.Resize(3);
    project.modalX.period = {0.5, 0.25, 0.125};
    project.modalY.Resize(1);
    project.analysisMethod = 2;
    project.designSettings = {0, 1};
    project.analysisFlags = {1, 0, 1};
  }

  // Saves with the story-drawings flag off and returns the bytes on disk, so no story-file format
  // has to be installed. The check is an EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::string SaveTo(TevProject& project, const std::string& name) {
    std::string path = folder_ / name;
    EXPECT_TRUE(project.Save(path, false, policy_));
    return TevTempFolder::Read(path);
  }

  // Loads bytes that must be refused: one message, the program-wide
  // settings untouched, the project failed and without stories.
  void ExpectRefused(const Bytes& bytes, const std::string& what) {
    std::string path = folder_.Write("bad.prj", bytes);
    TevGeneralSettings general = TevGS();
    TevStructSettings structural = TevSS();
    TevPenTable pens = TevPens();
    size_t before = policy_.Notices().size();
    // A new project has one story, so a count of 0 afterwards shows that the refused load emptied
    // it.
    TevProject project("EV");
    EXPECT_FALSE(project.Load(path, policy_)) << what;
    EXPECT_TRUE(project.LoadFailed()) << what;
    EXPECT_EQ(project.StoryCount(), 0) << what;
    EXPECT_EQ(policy_.Notices().size(), before + 1) << what;
    EXPECT_TRUE(TevGS() == general) << what;
    EXPECT_TRUE(TevSS() == structural) << what;
    EXPECT_TRUE(TevPens() == pens) << what;
  }

  // Where the project's own data begins: after the header, one further byte, both settings blocks
  // and the pen widths. The tests below add record sizes to it to reach a single field.
  static size_t BlocksEnd() {
    return TevFileHeader(TEV_KIND_PROJECT).size() + 1 + TevGeneralSettings::kSize +
           TEV_STRUCT_SETTINGS_SIZE + TevPenTable::kBytes;
  }
};

// Builds the expected file by hand from the field order and sizes, then compares it with what Save
// wrote. A change of order, width or byte order fails here, even one that Save and Load make
// together and a round trip would miss.
TEST_F(ProjectFileTest, LayoutIsPinnedByteForByte) {
  TevProject project("EV");
  project.InsertStory(0)->SetName("ÜST");
  project.GetStory(0)->parameters[3] = 1.5;
  project.GetStory(0)->loadCaseValues[1][0] = 2.5;  // second array, first load case
  project.GetStory(0)->loadCaseValues[0][1] = 3.5;  // first array, second load case
  project.GetStory(1)->modalY.Resize(1);
  project.GetStory(1)->modalY.shape[0] = 0.75;
  project.GetStory(1)->modalY.combinedModalForce = 9;
  project.Counters().nextHandle = 8;
  project.Counters().nextNodeNumber = 5;
  project.SetFormworkMode();
  project.SetInfo(TEV_INFO_PARCEL, "12");
  project.baseArea = 4;
  project.totalStories = 2;
  project.sections.resize(1);
  project.sections[0].points = {{1, 2}};
  project.modalX.Resize(1);
  project.modalX.eigenvalue[0] = 6;
  project.analysisMethod = 0;
  project.designSettings = {3, 4};
  project.analysisFlags = {5, 6, 7};
  // These go to the program-wide settings, not to the project, yet come out again as the 13 and 14
  // that follow the areas and story totals.
  TevByteView light = TevGS().Light();
  light.SetInt(TevLightSettings::NextNumber, 13);
  light.SetInt(TevLightSettings::SecondCounter, 14);

  Bytes expected = TevFileHeader(TEV_KIND_PROJECT) + Byte(0);
  expected += Raw(TevGS().Data(), TevGeneralSettings::kSize);
  expected += Raw(TevSS().Data(), TEV_STRUCT_SETTINGS_SIZE);
  for (int colour = 0; colour < TevPenTable::kCount; ++colour) expected += Dbl(TevPens().Width(colour));
  // After the name come the ground story's index, 1 because a story was put above it, the story
  // count 2, the working mode, and the next handle and node number.
  expected += StrBytes("EV") + IntBytes(1) + IntBytes(2) + IntBytes(1) + IntBytes(8) + IntBytes(5);
  for (const char* text : {"", "", "", "", "12", "", ""}) expected += StrBytes(text);
  expected += Dbl(0) + Dbl(4) + Dbl(0) + IntBytes(2) + IntBytes(1) + IntBytes(13) + IntBytes(14);
  // The section count, then for the single section its point count, the point (1, 2) and the 680
  // raw bytes of its settings.
  expected += IntBytes(1) + IntBytes(1) + Dbl(1) + Dbl(2) + Raw(project.sections[0].settings.Data(), 680);
  auto story = [](const TevStory& s, const Bytes& modalY) {
    Bytes b = StrBytes(s.Name()) + Dbl(s.Elevation()) + Dbl(s.Height()) + IntBytes(s.Number());
    for (double p : s.parameters) b += Dbl(p);
    // The file runs through the load cases outside and the three arrays inside, the reverse of the
    // array in memory: element [a][c] is double number 3 * c + a, counted from 0. So [1][0] comes
    // second and [0][1] fourth.
    for (int c = 0; c < TEV_STORY_LOAD_CASES; ++c)
      for (int a = 0; a < 3; ++a) b += Dbl(s.loadCaseValues[a][c]);
    // What a new story holds in the fields this test leaves alone: an empty text, a byte of 1,
    // four doubles of 1 and six zero bytes.
    b += StrBytes("") + Byte(1) + Dbl(1) + Dbl(1) + Dbl(1) + Dbl(1) + Bytes(6, '\0');
    // A modal record without modes is not empty: the count 0 is still followed by two doubles.
    return b + IntBytes(0) + Dbl(0) + Dbl(0) + modalY;
  };
  expected += story(*project.GetStory(0), IntBytes(0) + Dbl(0) + Dbl(0));
  // One mode adds seven doubles between the count and the two closing ones. shape is the fifth,
  // and combinedModalForce is the last of all.
  expected += story(*project.GetStory(1),
                    IntBytes(1) + Dbl(0) + Dbl(0) + Dbl(0) + Dbl(0) + Dbl(0.75) + Dbl(0) + Dbl(0) + Dbl(0) + Dbl(9));
  // The project's own modal records have five doubles for each mode and no closing pair, so the
  // empty modalY is only its count.
  expected += IntBytes(1) + Dbl(0) + Dbl(0) + Dbl(6) + Dbl(0) + Dbl(0) + IntBytes(0);
  expected += IntBytes(0) + IntBytes(3) + IntBytes(4) + Byte(5) + Byte(6) + Byte(7);

  Bytes written = SaveTo(project, "ev.prj");
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < written.size(); ++i)
    ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
  // The parameters and the load cases sit where the table puts them.
  size_t story0 = written.find(StrBytes("ÜST"));
  // The 20 bytes skipped after the name are elevation, height and number (8 + 8 + 4). Parameter 3
  // is then 24 bytes further.
  EXPECT_EQ(written.substr(story0 + StrBytes("ÜST").size() + 20 + 3 * 8, 8), Dbl(1.5));
  // The 21 parameters come before the load cases, so offset 8 beyond them is the second double
  // and, below, 24 is the fourth.
  EXPECT_EQ(written.substr(story0 + StrBytes("ÜST").size() + 20 + 21 * 8 + 8, 8), Dbl(2.5));
  EXPECT_EQ(written.substr(story0 + StrBytes("ÜST").size() + 20 + 21 * 8 + 24, 8), Dbl(3.5));
}

TEST_F(ProjectFileTest, ProjectWithSeveralStoriesRoundTripsByteForByte) {
  TevProject project("");
  Fill(project);
  TevGS().Light().SetInt(TevLightSettings::NextNumber, 4);
  TevPens().SetWidth(7, 0.35);
  Bytes first = SaveTo(project, "ev.prj");

  TevProject loaded("");
  ASSERT_TRUE(loaded.Load(folder_ / "ev.prj", policy_));
  EXPECT_FALSE(loaded.LoadFailed());
  EXPECT_EQ(loaded.Name(), "Örnek Konut");
  EXPECT_EQ(loaded.FilePath(), folder_ / "ev.prj");
  ASSERT_EQ(loaded.StoryCount(), 3);
  EXPECT_EQ(loaded.BaseStoryIndex(), 1);
  EXPECT_EQ(loaded.GetStory(0)->Name(), "1. KAT");
  EXPECT_EQ(loaded.GetStory(0)->Height(), 3.05);
  EXPECT_EQ(loaded.GetStory(2)->Number(), -1);
  // The project file stores no story file names; this one is made from the load path and the
  // number -1.
  EXPECT_EQ(loaded.GetStory(2)->FileName(), folder_ / "ev.N01");
  EXPECT_EQ(loaded.GetStory(2)->modalX.storyForce[1], 7.5);
  EXPECT_EQ(loaded.GetStory(2)->Project(), &loaded);
  EXPECT_EQ(loaded.Info(TEV_INFO_PROVINCE), "İstanbul");
  EXPECT_EQ(loaded.sections, project.sections);
  EXPECT_EQ(loaded.modalX.period[2], 0.125);
  EXPECT_EQ(loaded.analysisFlags, project.analysisFlags);
  EXPECT_FALSE(loaded.Modified());

  // Equal bytes from a second save cover every stored field, including those not checked one by
  // one above.
  EXPECT_EQ(SaveTo(loaded, "again.prj"), first);
}

TEST_F(ProjectFileTest, LoadingReplacesTheProgramWideSettings) {
  TevProject project("EV");
  TevPens().SetWidth(3, 0.7);
  TevGS().Light().SetInt(TevLightSettings::SecondCounter, 9);
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetInt(TevMaterials::kSeismicZone, 2);
  SaveTo(project, "ev.prj");
  TevGeneralSettings general = TevGS();
  TevStructSettings structural = TevSS();

  // Without this reset the settings would match even if Load had ignored the blocks.
  TevPens().Reset();
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load(folder_ / "ev.prj", policy_));
  EXPECT_EQ(TevPens().Width(3), 0.7);
  EXPECT_TRUE(TevGS() == general);
  EXPECT_TRUE(TevSS() == structural);
}

TEST_F(ProjectFileTest, CountersCarryOnAfterLoading) {
  TevProject project("EV");
  project.Counters().nextHandle = 57;
  project.Counters().nextNodeNumber = 12;
  SaveTo(project, "ev.prj");
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load(folder_ / "ev.prj", policy_));
  ASSERT_TRUE(loaded.GetStory(0)->LoadDrawing());
  // Adding a line takes the next handle and node number from the loaded counters, so numbers used
  // before the save are not given out twice.
  TEV_LINE_ENTITY* line = AddLine(*loaded.GetStory(0)->Drawing(), 0, 0, 2, 0);
  EXPECT_EQ(line->handle, 57);
  EXPECT_EQ(line->nodeIds[0], 12);
}

TEST_F(ProjectFileTest, AFileOfAnotherKindIsRefused) {
  std::string path = folder_ / "ev.000";
  {
    TEV_FILE story(path, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_STORY), nullptr);
    story.WriteBytes(Bytes(20000, '\0').data(), 20000);
    ASSERT_TRUE(story.Close());
  }
  size_t before = policy_.Notices().size();
  TevProject project("EV");
  EXPECT_FALSE(project.Load(path, policy_));
  EXPECT_TRUE(project.LoadFailed());
  EXPECT_EQ(project.StoryCount(), 0);
  ExpectMessage(before, TEV_STR_FILE_UNREADABLE, path);
}

TEST_F(ProjectFileTest, DamagedFieldsAreRefusedCleanly) {
  TevProject project("EV");
  project.InsertStory(0);
  project.InsertStory(2);
  project.sections.resize(1);
  project.sections[0].points = {{0, 0}, {1, 0}};
  Bytes good = SaveTo(project, "good.prj");
  const size_t b = BlocksEnd();
  // "EV" takes 8 bytes as a string record (flag 1, length 4, text 2, NUL 1); five 4-byte numbers
  // follow it.
  const size_t name = b, base = b + 8, count = b + 12, mode = b + 16, handle = b + 20, node = b + 24;
  // Past those 28 bytes lie seven empty texts of 6 bytes, three areas, two story totals and two
  // counters, so the section count is at b + 110.
  const size_t sections = b + 28 + 7 * 6 + 3 * 8 + 2 * 4 + 2 * 4;
  ASSERT_EQ(good.substr(sections, 4), IntBytes(1));
  // Each case overwrites one field in place and leaves the file's length alone. name + 1 skips the
  // flag to reach the length, where 2 instead of 3 makes the record end on the V. The point count
  // 0x10000000 times 16 bytes a point is 2 to the power 32, which 32-bit arithmetic would wrap to
  // 0.
  struct Case {
    const char* what;
    size_t offset;
    Bytes value;
  } cases[] = {
      {"negative ground story", base, IntBytes(-1)},
      {"ground story past the last", base, IntBytes(3)},
      {"no stories", count, IntBytes(0)},
      {"negative story count", count, IntBytes(-1)},
      {"more stories than the file holds", count, IntBytes(4)},
      {"huge story count", count, IntBytes(0x7FFFFFFF)},
      {"unknown working mode", mode, IntBytes(2)},
      {"handle counter at zero", handle, IntBytes(0)},
      {"negative node counter", node, IntBytes(-5)},
      {"name longer than the file", name + 1, IntBytes(0x7FFFFFFF)},
      {"name without its NUL", name + 1, IntBytes(2)},
      {"negative section count", sections, IntBytes(-1)},
      {"huge section count", sections, IntBytes(0x40000000)},
      {"section with more points than the file holds", sections + 4, IntBytes(0x10000000)},
      {"section line of one point", sections + 4, IntBytes(1)},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    bad.replace(c.offset, c.value.size(), c.value);
    ExpectRefused(bad, c.what);
  }
  ExpectRefused(good + Byte(0), "a byte after the last record");
}

TEST_F(ProjectFileTest, EveryTruncationIsRefusedCleanly) {
  TevProject project("");
  Fill(project);
  Bytes good = SaveTo(project, "good.prj");
  // Every cut in the project's own data; a sample across the blocks.
  for (size_t size = 0; size < good.size(); size += size < BlocksEnd() ? 997 : 1)
    ExpectRefused(good.substr(0, size), "cut at " + std::to_string(size));
}

TEST_F(ProjectFileTest, StoryNumbersThatDisagreeWithTheirPlaceArePutRight) {
  TevProject project("EV");
  project.InsertStory(0);
  Bytes good = SaveTo(project, "ev.prj");
  // The top story's record follows the section count (0).
  size_t number = BlocksEnd() + 28 + 7 * 6 + 3 * 8 + 4 * 4 + 4 + StrBytes("").size() + 16;
  ASSERT_EQ(good.substr(number, 4), IntBytes(1));
  // The top story is one above the ground, so its place says 1, whatever number the record holds.
  // The file name follows the corrected number.
  good.replace(number, 4, IntBytes(5));
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load(folder_.Write("odd.prj", good), policy_));
  EXPECT_EQ(loaded.GetStory(0)->Number(), 1);
  EXPECT_EQ(loaded.GetStory(0)->FileName(), folder_ / "odd.001");
}

TEST_F(ProjectFileTest, AFailedSaveIsReportedAndKeepsTheProjectModified) {
  TevProject project("EV");
  project.InsertStory(0);
  ASSERT_TRUE(project.Modified());
  std::string path = folder_ / "no/such/folder/ev.prj";
  size_t before = policy_.Notices().size();
  EXPECT_FALSE(project.Save(path, true, policy_));
  ExpectMessage(before, TEV_STR_FILE_NOT_WRITTEN, path);
  EXPECT_TRUE(project.Modified());
  EXPECT_TRUE(project.FilePath().empty()) << "still unnamed";

  EXPECT_TRUE(project.Save(folder_ / "ev.prj", true, policy_));
  EXPECT_FALSE(project.Modified());
}

TEST_F(ProjectFileTest, AnOpenStoryWhoseDrawingCannotBeWrittenFailsTheSave) {
  TevProject project("EV");
  project.SetFilePath(folder_ / "ev.prj");
  project.SetModified(true);
  // The drawing opens without a file, but with no FakeStoryFiles in this test there is nothing to
  // write it with.
  ASSERT_TRUE(project.GetStory(0)->LoadDrawing());
  size_t before = policy_.Notices().size();
  EXPECT_FALSE(project.Save(folder_ / "ev.prj", true, policy_)) << "no story-file format installed";
  ExpectMessage(before, TEV_STR_FILE_NOT_WRITTEN, folder_ / "ev.000");
  EXPECT_TRUE(project.Modified());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ev.prj"))
      << "no project file names a drawing that was not written";
}

TEST_F(ProjectFileTest, SavingUnderANewNameCarriesTheStoryFiles) {
  FakeStoryFiles files;
  TevProject project("EV");
  ASSERT_NO_FATAL_FAILURE(AtOldPathWithAnOpenBasement(project));
  files.loaded.clear();

  project.SetFilePath(folder_ / "new.prj");
  ASSERT_TRUE(project.Save(folder_ / "new.prj", true, policy_));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "new.000"), "ground") << "the closed story's file is copied";
  EXPECT_EQ(files.saved, std::vector<std::string>{folder_ / "new.N01"}) << "the open one writes its drawing";
  // The fake writes the story's name as its file's content, so BODRUM instead of the old text
  // "basement" shows that the open drawing was written rather than the file copied.
  EXPECT_EQ(TevTempFolder::Read(folder_ / "new.N01"), "BODRUM");
  EXPECT_EQ(project.GetStory(0)->FileName(), folder_ / "new.000");

  // Without the story-drawings flag only the project file is written.
  project.SetFilePath(folder_ / "third.prj");
  // The project is already at third.prj when it is saved, so this is no move and the false flag
  // keeps the stories out.
  ASSERT_TRUE(project.Save(folder_ / "third.prj", false, policy_));
  EXPECT_TRUE(TevTempFolder::Read(folder_ / "third.000").empty());
  EXPECT_EQ(files.saved.size(), 1u);
}

// A project that has a path, saved to another, moves there with its
// stories whatever the story-drawings flag says: the open story's drawing
// is written and the closed one's file carried beside the new project
// file, and the files it leaves keep their bytes. A save that fails
// leaves it where it was.
TEST_F(ProjectFileTest, SavedToAnotherPathTheProjectMovesThereWithItsStories) {
  FakeStoryFiles files;
  TevProject project("EV");
  ASSERT_NO_FATAL_FAILURE(AtOldPathWithAnOpenBasement(project));
  // The second case starts where the first one left the project, so the rows must stay in this
  // order.
  const struct {
    const char* from;
    const char* to;
    bool storyDrawings;
  } cases[] = {{"old", "new", true}, {"new", "third", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    // Only files that exist are remembered; in the first round old.prj was never saved and is
    // passed over.
    std::map<std::string, std::string> left;
    for (const char* extension : {".prj", ".000", ".N01"})
      if (std::filesystem::exists(folder_ / (std::string(c.from) + extension)))
        left[extension] = TevTempFolder::Read(folder_ / (std::string(c.from) + extension));
    const std::string to = folder_ / (std::string(c.to) + ".prj");
    ASSERT_TRUE(project.Save(to, c.storyDrawings, policy_));
    EXPECT_EQ(project.FilePath(), to);
    EXPECT_EQ(TevTempFolder::Read(folder_ / (std::string(c.to) + ".000")), "ground") << "the closed story's file";
    EXPECT_EQ(TevTempFolder::Read(folder_ / (std::string(c.to) + ".N01")), "BODRUM") << "the open story's drawing";
    EXPECT_EQ(project.GetStory(0)->FileName(), folder_ / (std::string(c.to) + ".000"));
    EXPECT_EQ(project.GetStory(1)->FileName(), folder_ / (std::string(c.to) + ".N01"));
    for (const auto& [extension, bytes] : left)
      EXPECT_EQ(TevTempFolder::Read(folder_ / (std::string(c.from) + extension)), bytes) << extension;
    TevProject opened("");
    ASSERT_TRUE(opened.Load(to, policy_));
    EXPECT_EQ(opened.GetStory(1)->Name(), "BODRUM");
  }

  size_t before = policy_.Notices().size();
  EXPECT_FALSE(project.Save(folder_ / "no/such/ev.prj", true, policy_));
  // The first file it could not write is named.
  ExpectMessage(before, TEV_STR_FILE_NOT_WRITTEN, folder_ / "no/such/ev.000");
  EXPECT_EQ(project.FilePath(), folder_ / "third.prj") << "still where it was";
  EXPECT_EQ(project.GetStory(0)->FileName(), folder_ / "third.000");
}

TEST_F(ProjectFileTest, AnUnnamedProjectTakesThePathItIsSavedTo) {
  TevProject project("EV");
  ASSERT_TRUE(project.GetStory(0)->FileName().empty());
  ASSERT_TRUE(project.Save(folder_ / "ev.prj", false, policy_));
  EXPECT_EQ(project.FilePath(), folder_ / "ev.prj");
  EXPECT_EQ(project.GetStory(0)->FileName(), folder_ / "ev.000");
}

TEST_F(ProjectFileTest, SavesFollowLinksAndRefuseReadOnlyFiles) {
  namespace fs = std::filesystem;
  // Both files of a project: the binary one and the keyword one.
  struct Kind {
    const char* name;
    bool (*save)(TevProject&, const std::string&, TevUserPolicy&);
  } kinds[] = {
      {"ev.prj", [](TevProject& p, const std::string& path, TevUserPolicy& policy) { return p.Save(path, false, policy); }},
      {"ev.gpd", [](TevProject& p, const std::string& path, TevUserPolicy& policy) { return TevSaveGpdFile(p, path, policy); }},
  };
  fs::create_directory(folder_.Path() / "real");
  for (const Kind& kind : kinds) {
    std::string real = folder_.Write(std::string("real/") + kind.name, "old");
    fs::path link = folder_.Path() / kind.name;
    fs::create_symlink(real, link);
    TevProject project("EV");
    EXPECT_TRUE(kind.save(project, link.string(), policy_)) << kind.name;
    EXPECT_TRUE(fs::is_symlink(link)) << kind.name << ": the link stays";
    EXPECT_NE(TevTempFolder::Read(real), "old") << kind.name << ": the real file is saved";

    // The first save replaced the contents, so the old text is put back before the file is made
    // read-only.
    folder_.Write(std::string("real/") + kind.name, "old");
    fs::permissions(real, fs::perms::owner_read);
    size_t before = policy_.Notices().size();
    EXPECT_FALSE(kind.save(project, real, policy_)) << kind.name;
    ExpectMessage(before, TEV_STR_FILE_NOT_WRITTEN, real);
    EXPECT_EQ(TevTempFolder::Read(real), "old") << kind.name;
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  }
  // The two entries are ev.prj and ev.gpd; a temporary left by either the good or the failed save
  // would make a third.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path() / "real"), fs::directory_iterator()), 2)
      << "no temporary file is left behind";
}

}  // namespace

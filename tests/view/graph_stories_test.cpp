// The drawing window's neighbouring stories lent for a use with no window
// made for them, its undo history dropped without losing the question on
// close, and its story's keyword record, read whatever its counters record
// is called and whether or not it ends.
#include <gtest/gtest.h>

#include "core/list.h"
#include "model/gpd_file.h"
#include "model/gpd_story_drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "tests/view/view_test_support.h"
#include "view/story_windows.h"

namespace {

class GraphStoriesTest : public ViewTest {
 protected:
  // Three stories, top first: "2. KAT", "1. KAT", the ground story; only
  // the middle one open.
  GraphStoriesTest() : project_("Ev") {
    // Each insertion at 0 pushes the earlier stories down: "1. KAT" starts at index 0 and moves to
    // 1 when "2. KAT" arrives, leaving the ground story at 2.
    project_.InsertStory(0)->SetName("1. KAT");
    project_.InsertStory(0)->SetName("2. KAT");
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(Story(1).OpenWindow(false));
  }
  TevStory& Story(int index) { return *project_.GetStory(index); }
  // Dereferences the window without a check, so it holds only while story 1 is open, as the
  // constructor leaves it.
  CTevGraphWindow& Middle() { return *windows_.WindowOf(Story(1)); }

  // Declared before the project and therefore destroyed after it: the windows object is still
  // there while the project and its stories go.
  TevStoryWindows windows_;
  TevProject project_;
};

}  // namespace

// Lending has three parts: the neighbour's drawing is there during the callback, the callback runs
// exactly once, and afterwards neither the drawing nor a window remains. The count of 1 is the
// middle story's own window.
TEST_F(GraphStoriesTest, TheHostLendsANeighboursDrawingForOneUse) {
  TevDrawingHost& host = Middle().Document();
  struct Case {
    const char* name;
    TevNeighbourStory which;
    int index;
  };
  // Seen from the middle story at index 1, above is index 0 and below is index 2.
  for (Case c : {Case{"above", TevNeighbourStory::kAbove, 0}, Case{"below", TevNeighbourStory::kBelow, 2}}) {
    SCOPED_TRACE(c.name);
    int uses = 0;
    EXPECT_TRUE(host.UseNeighbourStory(c.which, [&](TevDrawing& drawing) {
      ++uses;
      EXPECT_EQ(&drawing, Story(c.index).Drawing()) << "open while in use";
    }));
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(Story(c.index).HasDrawing()) << "dropped again after use";
    EXPECT_EQ(windows_.Count(), 1) << "no window for the neighbour";
  }
  // The top story needs a window of its own before it can be asked for a neighbour. A refusal must
  // return false and leave the callback uncalled.
  ASSERT_TRUE(Story(0).OpenWindow(false));
  bool used = false;
  EXPECT_FALSE(static_cast<TevDrawingHost&>(windows_.WindowOf(Story(0))->Document())
                   .UseNeighbourStory(TevNeighbourStory::kAbove, [&](TevDrawing&) { used = true; }));
  EXPECT_FALSE(used) << "nothing above the top story";
}

// With all three stories open, a refusal cannot come from a drawing that is merely not loaded. The
// general window belongs to no story, so both directions fail there.
TEST_F(GraphStoriesTest, NoNeighbourPastTheEndsOrForAGeneralDrawing) {
  ASSERT_TRUE(Story(0).OpenWindow(false));
  ASSERT_TRUE(Story(2).OpenWindow(false));
  CTevGraphWindow general;
  struct Case {
    const char* name;
    TevWindowDocument& document;
    TevNeighbourStory which;
  };
  for (const Case& c : {Case{"above the top", windows_.WindowOf(Story(0))->Document(), TevNeighbourStory::kAbove},
                        Case{"below the lowest", windows_.WindowOf(Story(2))->Document(), TevNeighbourStory::kBelow},
                        Case{"general above", general.Document(), TevNeighbourStory::kAbove},
                        Case{"general below", general.Document(), TevNeighbourStory::kBelow}}) {
    SCOPED_TRACE(c.name);
    bool used = false;
    EXPECT_FALSE(c.document.UseNeighbourStory(c.which, [&](TevDrawing&) { used = true; }));
    EXPECT_FALSE(used);
  }
}

// A neighbour the user has open is lent as it is: the use changes nothing
// about it, and a neighbour written into is kept for the project's save.
TEST_F(GraphStoriesTest, AUsedNeighbourStaysWhenShownOrWrittenInto) {
  ASSERT_TRUE(Story(0).OpenWindow(false));
  TevDrawing* shown = Story(0).Drawing();
  // The callback does nothing, so the same drawing pointer and a window still present show that
  // the lending itself neither reloads nor closes an open neighbour.
  EXPECT_TRUE(Middle().Document().UseNeighbourStory(TevNeighbourStory::kAbove, [](TevDrawing&) {}));
  EXPECT_EQ(Story(0).Drawing(), shown);
  EXPECT_NE(windows_.WindowOf(Story(0)), nullptr);

  // No entity is added: noting results in the undo list is enough for the drawing to count as
  // written into and to stay loaded after the use.
  EXPECT_TRUE(Middle().Document().UseNeighbourStory(TevNeighbourStory::kBelow,
                                                    [](TevDrawing& below) { below.UndoList().NoteResults(); }));
  ASSERT_TRUE(Story(2).HasDrawing()) << "the writing would be lost";
  EXPECT_EQ(windows_.WindowOf(Story(2)), nullptr) << "kept unseen";
}

// Clear empties the list of steps but must not touch the answer to whether the drawing differs
// from its save. The first case ends with no steps and still modified, the second with no steps
// and unmodified.
TEST_F(GraphStoriesTest, ClearingTheUndoHistoryKeepsWhetherTheDrawingChanged) {
  struct Case {
    const char* name;
    bool savedAfterZoom;
    bool modified;
  };
  for (Case c : {Case{"changed since the save", false, true}, Case{"saved", true, false}}) {
    SCOPED_TRACE(c.name);
    CTevGraphWindow& w = Middle();
    // Both cases share one window and the first leaves it modified, so each starts from a fresh
    // save mark.
    w.Drawing().UndoList().MarkSaved();
    // The last argument records the zoom as an undo step, which gives Clear something to drop and
    // makes the drawing count as modified.
    ASSERT_TRUE(w.Viewport().ZoomWindow(1, 1, 5, 4, true));
    if (c.savedAfterZoom) w.Drawing().UndoList().MarkSaved();
    w.Drawing().UndoList().Clear();
    EXPECT_EQ(w.Drawing().UndoList().Size(), 0);
    EXPECT_EQ(w.Drawing().UndoList().IsModified(), c.modified);
  }
}

TEST_F(GraphStoriesTest, TheKeywordRecordOfTheStoryGoesBackWhole) {
  CTevGraphWindow& w = Middle();
  AddLine(w.Drawing(), 0, 0, 4, 3);
  AddLine(w.Drawing(), 4, 3, 9, 3);
  // Two counters far apart with different values, so that a value read back into the wrong counter
  // shows up.
  w.Drawing().SetNamingCounter(0, 7);
  w.Drawing().SetNamingCounter(8, 3);
  std::string path = folder_ / "ev.gpd";
  {
    // The writer lives in its own block and is closed, with the result checked, before the same
    // path is opened for reading.
    GPD_FILE out(path, GPD_FILE_WRITE);
    TevWriteGpdStoryDrawing(out, w.Drawing());
    ASSERT_TRUE(out.Close());
  }
  ASSERT_TRUE(Story(0).OpenWindow(false));
  CTevGraphWindow& other = *windows_.WindowOf(Story(0));
  GPD_FILE in(path, GPD_FILE_READ);
  // The reader returns the number of entities it read, here the two lines; the list count below
  // confirms that they reached the drawing.
  EXPECT_EQ(TevReadGpdStoryDrawing(in, other.Drawing()), 2);
  EXPECT_EQ(ListCount(other.Drawing().Entities()), 2);
  EXPECT_EQ(other.Drawing().NamingCounter(0), 7);
  EXPECT_EQ(other.Drawing().NamingCounter(8), 3);
  // Counter 4 was never set, so it is compared with the source drawing's value instead of a fixed
  // number.
  EXPECT_EQ(other.Drawing().NamingCounter(4), w.Drawing().NamingCounter(4));
}

// The story is written once and its text then altered for each case. The type word of the counters
// record is changed in all of them, so the counters must be recognised by something other than
// that word.
TEST_F(GraphStoriesTest, TheKeywordRecordIsReadWhateverItsCountersRecordAndEnd) {
  CTevGraphWindow& w = Middle();
  AddLine(w.Drawing(), 0, 0, 4, 3);
  AddLine(w.Drawing(), 4, 3, 9, 3);
  w.Drawing().SetNamingCounter(4, 12);  // BEAM_COUNTER
  w.Drawing().SetNamingCounter(7, 5);   // SLAB_COUNTER
  std::string path = folder_ / "ev.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    TevWriteGpdStoryDrawing(out, w.Drawing());
    ASSERT_TRUE(out.Close());
  }
  const std::string written = TevTempFolder::Read(path);
  // Replaces the first occurrence only. A missing text fails the test and comes back unchanged, so
  // a change in the written format cannot silently turn a case into a test of the unaltered file.
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::string renamed = replace(replace(written, "@BEGIN COUNTERS", "@BEGIN SAYAC"), "@END COUNTERS", "@END SAYAC");
  struct Case {
    const char* name;
    std::string text;
    int slabCounter;
    const char* nextRecord;  // what is left after the story; "" at the end
  };
  for (const Case& c : {
           Case{"another type word", renamed, 5, ""},
           Case{"a missing key reads as 0", replace(renamed, "SLAB_COUNTER=5\r\n", ""), 0, ""},
           Case{"no DUMMY: entities to the end", replace(renamed, "@BEGIN DUMMY\r\n@END DUMMY\r\n", ""), 5, ""},
           Case{"the next story stays unread", renamed + "@BEGIN STORY\r\n@END STORY\r\n", 5, "STORY"},
       }) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file; the comparison makes sure that the path opened below is
    // the one just written.
    ASSERT_EQ(folder_.Write("ev.gpd", c.text), path);
    TevStory& below = Story(2);
    ASSERT_TRUE(below.LoadDrawing());
    TevDrawing& other = *below.Drawing();
    GPD_FILE in(path, GPD_FILE_READ);
    EXPECT_EQ(TevReadGpdStoryDrawing(in, other), 2);
    EXPECT_EQ(ListCount(other.Entities()), 2);
    EXPECT_EQ(other.NamingCounter(4), 12);
    EXPECT_EQ(other.NamingCounter(7), c.slabCounter);
    // An empty nextRecord begins with the terminating zero, so ReadRecord is expected to fail
    // there: the story was read up to the end of the file.
    EXPECT_EQ(in.ReadRecord(), *c.nextRecord != 0);
    if (*c.nextRecord) {
      EXPECT_EQ(in.RecordType(), c.nextRecord);
    }
    // The story drops its drawing so that the next case loads it anew; lines left over from this
    // case would spoil the count of two.
    below.DropDrawing();
  }
}

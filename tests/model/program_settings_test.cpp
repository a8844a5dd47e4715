/*
 * Checks how reads of the program's structural settings are counted and how a drawing is lent
 * others. TevWatchProgramSettings runs its first argument and calls its second once for each
 * TevSS() read made meanwhile, stopping even when the work throws. TevDrawingSettingsLoan makes a
 * drawing answer with other settings until the loan leaves scope, then with the ones before it.
 */
#include "model/program_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/drawing.h"
#include "model/structural_settings.h"

namespace {

// Reads of the program's structural settings counted while work runs.
int ReadsDuring(const std::function<void()>& work) {
  int reads = 0;
  TevWatchProgramSettings(work, [&reads] { ++reads; });
  return reads;
}

TEST(ProgramSettingsWatch, CountsTheReadsOfItsWorkOnly) {
  const std::function<void()> readTwice = [] {
    (void)TevSS();
    (void)TevSS();
  };
  EXPECT_EQ(ReadsDuring(readTwice), 2);
  EXPECT_EQ(ReadsDuring([] {}), 0);
  // No watch outlives its call: a read after it counts nowhere.
  int outside = 0;
  TevWatchProgramSettings([] {}, [&outside] { ++outside; });
  (void)TevSS();
  EXPECT_EQ(outside, 0);
}

TEST(ProgramSettingsWatch, EndsWhenItsWorkThrows) {
  int reads = 0;
  EXPECT_THROW(TevWatchProgramSettings([] { throw std::runtime_error("stop"); }, [&reads] { ++reads; }),
               std::runtime_error);
  (void)TevSS();
  EXPECT_EQ(reads, 0);
}

TEST(ProgramSettingsWatch, NestsAndDoesNotWatchItself) {
  int outer = 0, inner = 0;
  // The innermost watch takes the read: the one in the nested work counts for inner alone, the one
  // after it for outer again, and the callback's own read for neither, which gives 1 and 1.
  TevWatchProgramSettings(
      [&] {
        TevWatchProgramSettings([] { (void)TevSS(); }, [&inner] { ++inner; });
        (void)TevSS();
      },
      // The watch may look at the block itself without counting again.
      [&outer] {
        (void)TevSS();
        ++outer;
      });
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
}

TEST(DrawingSettingsLoan, TheEntitiesComputeWithTheSettingsLentAndThenWithThoseBefore) {
  TevDrawing drawing;
  TevStructSettings run, inner;
  EXPECT_EQ(&drawing.StructuralSettings(), &TevSS());
  {
    TevDrawingSettingsLoan loan(drawing, run);
    // Zero reads means the drawing answers from the loan without falling back on TevSS().
    EXPECT_EQ(ReadsDuring([&] { EXPECT_EQ(&drawing.StructuralSettings(), &run); }), 0);
    {
      TevDrawingSettingsLoan again(drawing, inner);
      EXPECT_EQ(&drawing.StructuralSettings(), &inner);
    }
    EXPECT_EQ(&drawing.StructuralSettings(), &run);
  }
  EXPECT_EQ(&drawing.StructuralSettings(), &TevSS());
}

}  // namespace

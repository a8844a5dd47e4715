// The detail drawings run on a context: the foundation beams' blocks of a
// story, with the beam left out for want of bars told by name through the
// context's policy and never in a box of its own; the settings read are
// the context's.
#include "stages/detail_stages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "design/foundation_details.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "structure/foundation_entity.h"
#include "tests/structure/placed_members.h"
#include "tests/structure/story_fixture.h"

namespace detail_stages_test {

class DetailStages : public StoryFixture {
 protected:
  TEV_FOUNDATION_ENTITY* Strip(double y, const char* name) {
    TEV_FOUNDATION_ENTITY* f = TevPlaceStripFoundation(Drawing(), 0, y, 5, y, 1.0);
    f->SetEntityId(name);
    return f;
  }

  TevFixedAnswers policy_;
  TevSilentProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, policy_, progress_, drawings_, TevSS()};
};

TEST_F(DetailStages, TheFoundationDetailsTellTheBeamsLeftOutThroughTheContext) {
  // Two strips on four columns, bars given to the first only.
  for (double y : {0.0, 6.0})
    for (double x : {0.0, 5.0}) Column(x, y);
  TEV_FOUNDATION_ENTITY* designed = Strip(0, "TK1");
  Strip(6, "TK2");
  Regenerate();
  TevGiveFoundationBars(*designed);
  TevDrawing work;
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks = TevRunFoundationDetails(context_, Story(1), work);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->entityId.str(), "TK1");
  EXPECT_TRUE(ui_.Boxes().empty());
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].textId, TEV_STR_FOUNDATION_DETAILS_NO_BARS);
  EXPECT_EQ(policy_.Notices()[0].kind, TevNoticeKind::kWarning);
  EXPECT_NE(policy_.Notices()[0].text.find("TK2"), std::string::npos) << policy_.Notices()[0].text;
}

}  // namespace detail_stages_test

// The slab's analysis entry in the load stage: each slab runs the analysis
// of its construction on a 6 x 4 box of beams, and the loads it hands to
// the beams say which ran (a plate's reactions along the edges, a rib
// grid's at the rib ends); an architectural slab hands nothing.
#include "stages/slab_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "elements/slab_entity.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "tests/design/rib_slab_fixture.h"

namespace slab_analysis_test {

using Outcome = TevSlabAnalysisOutcome;

class SlabAnalysis : public RibSlab {};

TEST_F(SlabAnalysis, EachSlabRunsTheAnalysisOfItsConstruction) {
  struct Case {
    const char* what;
    int32_t subtype, workType, construction;
    Outcome outcome;
  } cases[] = {
      {"architectural slab", TEV_SLAB_FLOOR, 0, TEV_SLAB_PLAIN, Outcome::Nothing},
      {"architectural ribbed slab", TEV_SLAB_FLOOR, 0, TEV_SLAB_RIBBED, Outcome::Nothing},
      {"structural plain slab", TEV_SLAB_FLOOR, 1, TEV_SLAB_PLAIN, Outcome::Plate},
      // A raft always carries, drawn in the architectural plan as it is.
      {"raft of the architectural plan", TEV_SLAB_RAFT, 0, TEV_SLAB_PLAIN, Outcome::Plate},
      {"ribbed slab", TEV_SLAB_FLOOR, 1, TEV_SLAB_RIBBED, Outcome::RibGrid},
      {"waffle slab", TEV_SLAB_FLOOR, 1, TEV_SLAB_WAFFLE, Outcome::RibGrid},
  };
  TevFixedAnswers policy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drawing().Clear();
    std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
    TEV_SLAB_ENTITY* slab = Slab(c.construction, 0, 0, 6, 4, beams);
    slab->subtype = c.subtype;
    slab->workType = c.workType;
    EXPECT_EQ(TevAnalyseSlab(TevSS(), policy, *slab), c.outcome);
    // The dead load a slab of 24 m² hands its beams: its 500 kg/m² (12 t)
    // as a plate, and its ribs' weight besides as a grid; nothing for an
    // architectural one.
    double dead = 0;
    for (TEV_ENTITY* beam : beams) dead += LoadOn(beam, slab->handle, 0);
    const double given = 0.001 * kRibDead * 24;
    switch (c.outcome) {
      case Outcome::Nothing: EXPECT_EQ(dead, 0); break;
      case Outcome::Plate: EXPECT_NEAR(dead, given, 1e-6 * given); break;  // loads kept in single precision
      case Outcome::RibGrid: EXPECT_GT(dead, given * 1.01); break;
      case Outcome::Failed: ADD_FAILURE() << "no slab here fails"; break;
    }
  }
}

}  // namespace slab_analysis_test

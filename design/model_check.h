#pragma once
// The model check every analysis starts with: whether the project can be
// analysed at all. On the first failing check it tells why (an information
// notice through the context's policy) and refuses; it changes nothing but
// the selection, where it puts the members it names so the user sees them.
// Checks, in order:
//   1. every story has a column whose top is not free, or a panel (24550);
//   2. no column reaches above the column standing on its node in the story
//      above (24560), no panel above the panel on its two points (24570);
//   3. the input check below, whole.
#include "core/typed_number.h"

struct TevAnalysisContext;
class TevStory;

constexpr int TEV_STR_NO_SUPPORTING_MEMBER = 24550;
constexpr int TEV_STR_OVERLAPPING_COLUMNS = 24560;
constexpr int TEV_STR_OVERLAPPING_PANELS = 24570;
constexpr int TEV_STR_BEAM_ENDS_ON_ONE_NODE = 24740;  // "%s-%s": member and story names
constexpr int TEV_STR_ZERO_CLEAR_SPAN = 24750;
constexpr int TEV_STR_ZERO_SECTION = 29980;

constexpr int TEV_STR_NO_STORIES = 29961;
constexpr int TEV_STR_BAD_STORY_HEIGHT = 29962;     // "%s": the story's name
constexpr int TEV_STR_BAD_COORDINATES = 29963;      // "%s-%s": member and story names
constexpr int TEV_STR_BAD_SIZES = 29964;
constexpr int TEV_STR_ZERO_HEIGHT = 29965;
constexpr int TEV_STR_UNSUPPORTED_SLAB = 29966;
constexpr int TEV_STR_BAD_SOIL_MODULUS = 29967;
constexpr int TEV_STR_BAD_SLAB_THICKNESS = 29968;    // "%s-%s": slab and story names
constexpr int TEV_STR_UNKNOWN_CONCRETE = 29969;      // "%d", "%d": the slot and the class it holds
constexpr int TEV_STR_UNKNOWN_STEEL = 29976;         // "%d", "%d": the slot and the class it holds
constexpr int TEV_STR_BAD_SPECTRUM_PERIODS = 29977;  // "%d": the soil class

// Plan coordinates beyond the drawing's range (m) are refused: a farther
// point only overflows what the analyses square.
constexpr double TEV_MODEL_COORDINATE_LIMIT = TEV_DRAWING_RANGE;
// TEV_MODEL_SIZE_LIMIT (core/typed_number.h): sections, levels and heights
// beyond it are refused.

bool TevCheckProjectAnalysable(TevAnalysisContext& context);

// Whether what the analyses read can be analysed at all, of one story or
// of the whole project when none is given: what a file or a table can hold
// and no analysis can use (their stiffnesses divide by lengths, their loops
// walk lengths). The model check ends with it, and a stage run without the
// model check runs it on its own. On the first step that finds offenders
// it names and selects every one of them (the soil excepted, which one
// setting holds), as the model check does, and refuses. Steps, in order:
//   1. the project has a story (whole project only; TEV_STR_NO_STORIES);
//   2. every story's height is a number above 1e-7 within the size limit
//      (TEV_STR_BAD_STORY_HEIGHT);
//   3. no beam has both ends on one node (24740);
//   4. no beam, continuous foundation or tie beam axis is of zero length
//      (24750);
//   5. every member the analyses read (walls, columns, beams, panels, tie
//      beams, foundations, footings, structural slabs, their holes and
//      edges, loads) has its points and nodes at finite coordinates within
//      the coordinate limit (TEV_STR_BAD_COORDINATES);
//   6. no beam, panel or column has a zero width, height or side, no single
//      footing a zero plan size or depth (TEV_STR_ZERO_SECTION);
//   7. their sections, offsets and levels are finite and within the size
//      limit (TEV_STR_BAD_SIZES);
//   8. no column stands 1e-7 high or less (TEV_STR_ZERO_HEIGHT);
//   9. every structural floor slab has a beam or a continuous foundation
//      among its supports to take its load (TEV_STR_UNSUPPORTED_SLAB);
//  10. every structural slab is thicker than 1e-7 (TEV_STR_BAD_SLAB_THICKNESS;
//      step 7 holds it within the size limit);
//  11. with a member on the soil (continuous foundation, single footing,
//      raft), the soil modulus of the settings is a number above zero
//      (TEV_STR_BAD_SOIL_MODULUS, naming the first such member);
//  12. every concrete and steel class the design reads is one whose
//      strengths the material tables give (TEV_STR_UNKNOWN_CONCRETE,
//      TEV_STR_UNKNOWN_STEEL, naming the first such setting);
//  13. with a soil class outside 1 to 4, the two spectrum periods it takes
//      from the settings are numbers above zero (TEV_STR_BAD_SPECTRUM_PERIODS).
// The seismic zone and the mode count are never refused: a zone outside
// the table takes the last coefficient, a mode count below 1 is taken as 1.
bool TevCheckAnalysisInput(TevAnalysisContext& context, TevStory* only = nullptr);

#pragma once
// The model check every analysis starts with: whether the project can be
// analysed at all. On the first failing check it tells why (an information
// notice through the context's policy) and refuses; it changes nothing but
// the selection, where it puts the members it names so the user sees them.
// Checks, in order:
//   1. every story has a column whose top is not free, or a panel (24550);
//   2. no column reaches above the column standing on its node in the story
//      above (24560), no panel above the panel on its two points (24570);
//   3. no beam has both ends on one node (24740, per beam, all stories);
//   4. when 3 found none: no beam axis is of zero length (24750, likewise);
//   5. when 4 found none: no beam, panel or column has a zero width, height
//      or side, no single footing a zero plan size or depth
//      (TEV_STR_ZERO_SECTION), which a file or a table can hold and
//      the frame's stiffness would divide by.
struct TevAnalysisContext;

constexpr int TEV_STR_NO_SUPPORTING_MEMBER = 24550;
constexpr int TEV_STR_OVERLAPPING_COLUMNS = 24560;
constexpr int TEV_STR_OVERLAPPING_PANELS = 24570;
constexpr int TEV_STR_BEAM_ENDS_ON_ONE_NODE = 24740;  // "%s-%s": member and story names
constexpr int TEV_STR_ZERO_CLEAR_SPAN = 24750;
constexpr int TEV_STR_ZERO_SECTION = 29980;

bool TevCheckProjectAnalysable(TevAnalysisContext& context);

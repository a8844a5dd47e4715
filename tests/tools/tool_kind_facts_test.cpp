// What the tools ask of the kinds' records, code by code, against the
// commands' own lists: the naming in series (command 1296) names columns,
// beams with their panels, axes, slabs and rafts, continuous foundations,
// tie beams and single footings, columns and panels in one series, and
// names beams, panels, tie beams and continuous foundations along their
// chains; a fast copy's erase takes single footings even where the working
// mode hides them. Every other code of the program answers no to each.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/entity_kind.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

namespace {

TEST(ToolKindFacts, EveryCodeAnswersTheNamingAndTheFastCopyAsTheirListsSay) {
  struct Facts {
    TevNamingSeries series = TevNamingSeries::None;
    TevChain chain = TevChain::None;
    bool erasedWhenHidden = false;
  };
  using S = TevNamingSeries;
  using C = TevChain;
  const std::map<int, Facts> listed = {
      {TEV_TYPE_COLUMN, {S::Columns, C::None}},
      {TEV_TYPE_PANEL, {S::Columns, C::Members}},
      {TEV_TYPE_BEAM, {S::OwnType, C::Members}},
      {TEV_TYPE_TIE_BEAM, {S::OwnType, C::Members}},
      {TEV_TYPE_FOUNDATION, {S::OwnType, C::Foundations}},
      {TEV_TYPE_AXIS, {S::OwnType, C::None}},
      {TEV_TYPE_SLAB, {S::OwnType, C::None}},
      {TEV_TYPE_RAFT, {S::OwnType, C::None}},
      {TEV_TYPE_SINGLE_FOOTING, {S::OwnType, C::None, true}},
  };
  std::set<int> seen;
  for (const TevKindRecord* kind : TevEntityKinds())
    for (const TevKindCode& code : kind->codes) {
      auto found = listed.find(code.kind);
      const Facts expected = found == listed.end() ? Facts{} : found->second;
      if (found != listed.end()) seen.insert(code.kind);
      EXPECT_EQ(code.namingSeries, expected.series) << kind->className << ", kind " << code.kind;
      EXPECT_EQ(code.namingChain, expected.chain) << kind->className << ", kind " << code.kind;
      EXPECT_EQ(code.erasedWhenHidden, expected.erasedWhenHidden) << kind->className << ", kind " << code.kind;
    }
  EXPECT_EQ(seen.size(), listed.size()) << "a listed kind is not registered";
}

}  // namespace

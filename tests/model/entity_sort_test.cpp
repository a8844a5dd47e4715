/*
 * Checks how entities are sorted by name: names with digits first, by their first number, then the
 * rest by bytes, with chained beams and foundations kept together behind their leader. The fixture
 * owns the entities and passes the sorts plain pointers to them. Chain links are kept in two maps
 * that a callback reads, so a test makes its entities before it describes its chains.
 */
#include "model/entity_sort.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/entity.h"

namespace {

class NamedEntity : public TEV_ENTITY {
 public:
  explicit NamedEntity(const std::string& name) : TEV_ENTITY(nullptr, 0) { SetEntityId(name); }
  TEV_ENTITY* Clone() const override { return new NamedEntity(entityId); }
};

class SortTest : public ::testing::Test {
 protected:
  // Makes the entities in this order and returns them as the array to sort.
  std::vector<TEV_ENTITY*> Make(std::initializer_list<const char*> names) {
    std::vector<TEV_ENTITY*> out;
    for (const char* name : names) {
      owned_.push_back(std::make_unique<NamedEntity>(name));
      // A name made twice points to its latest entity here, while owned_ keeps both alive.
      byName_[name] = owned_.back().get();
      out.push_back(owned_.back().get());
    }
    return out;
  }
  static std::vector<std::string> Names(const std::vector<TEV_ENTITY*>& entities) {
    std::vector<std::string> names;
    for (const TEV_ENTITY* e : entities) names.push_back(e->entityId);
    return names;
  }
  // Chains of names, each listed from its first member.
  TevChainNeighbour Chains(std::vector<std::vector<const char*>> chains) {
    for (const auto& chain : chains)
      for (size_t i = 0; i < chain.size(); ++i) {
        // Looking up a name that was not made would enter a null entity, so the chain's names have
        // to go through Make first.
        if (i > 0) before_[byName_[chain[i]]] = byName_[chain[i - 1]];
        if (i + 1 < chain.size()) after_[byName_[chain[i]]] = byName_[chain[i + 1]];
      }
    // End 0 asks for the member before, any other end for the one after, and null marks the end of
    // a chain. The callback reads the fixture's maps when called, so it must not outlive the test.
    return [this](int end, TEV_ENTITY* member) -> TEV_ENTITY* {
      auto& links = end == 0 ? before_ : after_;
      auto found = links.find(member);
      return found == links.end() ? nullptr : found->second;
    };
  }

  std::vector<std::unique_ptr<NamedEntity>> owned_;
  std::map<std::string, TEV_ENTITY*> byName_;
  std::map<TEV_ENTITY*, TEV_ENTITY*> before_, after_;
};

TEST_F(SortTest, NumberedNamesFirstThenTheRestByBytes) {
  auto entities = Make({"PERDE", "K3", "BALKON", "K1"});
  TevSortByName(entities);
  EXPECT_EQ(Names(entities), (std::vector<std::string>{"K1", "K3", "BALKON", "PERDE"}));
}

TEST_F(SortTest, ByNumberNotByText) {
  struct Case {
    std::vector<const char*> in;
    std::vector<std::string> out;
  } cases[] = {
      {{"S10", "S9", "S100", "S2"}, {"S2", "S9", "S10", "S100"}},
      {{"K2a5", "BK1", "K0"}, {"K0", "BK1", "K2a5"}},        // the first run of digits counts
      {{"Ü", "Z", "a", "A"}, {"A", "Z", "a", "Ü"}},          // bytes: capitals, small, then UTF-8
      {{"", "K1", "B"}, {"K1", "", "B"}},                    // an empty name sorts first of the rest
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::vector<TEV_ENTITY*> entities;
    // Make takes an initializer list, which a vector cannot become, so the names go in one at a
    // time.
    for (const char* name : c.in) entities.push_back(Make({name})[0]);
    TevSortByName(entities);
    EXPECT_EQ(Names(entities), c.out);
  }
}

TEST_F(SortTest, BeamChainsStayTogetherBehindTheirFirst) {
  // Chains K5-K1-PA, K2-K7 and a lone K3; the table lists them scattered.
  auto beams = Make({"K1", "K7", "PA", "K3", "K2", "K5"});
  TevChainNeighbour chains = Chains({{"K5", "K1", "PA"}, {"K2", "K7"}});
  TevSortBeamsByName(beams, chains);
  // A chain takes the place of its leader: K2, K3 and K5 are ordered by number, and K1 follows K5
  // despite its lower number.
  EXPECT_EQ(Names(beams), (std::vector<std::string>{"K2", "K7", "K3", "K5", "K1", "PA"}));
}

TEST_F(SortTest, FoundationChainsAmongUnnumberedNames) {
  auto foundations = Make({"TB", "TA2", "TC", "TA1", "X"});
  TevChainNeighbour chains = Chains({{"TC", "TB"}, {"TA1", "TA2"}});
  TevSortFoundationsByName(foundations, chains);
  EXPECT_EQ(Names(foundations), (std::vector<std::string>{"TA1", "TA2", "TC", "TB", "X"}));
}

TEST_F(SortTest, MemberWhosePredecessorIsNotSortedLeadsItsPart) {
  // Only the tail of the chain K1-K2-K3 is in the table: K2 leads it.
  Make({"K1"});
  auto beams = Make({"K3", "K9", "K2"});
  TevChainNeighbour chains = Chains({{"K1", "K2", "K3"}});
  TevSortBeamsByName(beams, chains);
  EXPECT_EQ(Names(beams), (std::vector<std::string>{"K2", "K3", "K9"}));
}

TEST_F(SortTest, RingWithoutFirstMemberStaysBehind) {
  auto beams = Make({"K2", "K8", "K1"});
  // The repeated K1 closes the ring: K2 gets K1 before it and K1 gets K2, so neither can lead.
  TevChainNeighbour chains = Chains({{"K1", "K2", "K1"}});  // each comes before the other
  TevSortBeamsByName(beams, chains);
  ASSERT_EQ(beams.size(), 3u);
  EXPECT_EQ(beams[0]->entityId, "K8");
  std::vector<std::string> rest = {beams[1]->entityId, beams[2]->entityId};
  // The order within the ring is left open, so the two names are sorted before they are compared.
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (std::vector<std::string>{"K1", "K2"})) << "nothing lost";
}

}  // namespace

// Strengths of the concrete and steel classes, worked out by hand from the
// class tables: fcd = fck / 1.5, fctd = fctk / 1.5, fyd = fyk / 1.15 with
// the default factors.
#include "design/materials.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>
#include <vector>

#include "design/material_combos.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"

namespace {

// Checks material strengths against hand-worked numbers: first straight from a class number, then
// through the getters that read a class from the settings, and last the lists in which a class is
// picked. The fixture works on the program-wide settings returned by TevSS(): it copies them,
// builds the defaults, and puts the copy back after each test. Tests write class numbers and
// factors into the materials block, and the getters, given the same settings, must show the change
// at their next call. The list tests use an in-memory list instead of a window control.
class Materials : public ::testing::Test {
 protected:
  Materials() : saved_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~Materials() override { TevSS() = saved_; }
  // A view into the live settings, not a copy, so a write through this temporary is what the
  // getters read next.
  TevByteView Block() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  // Class numbers lie 4 bytes apart, one integer per slot: slot 1 is written at kConcreteColumns +
  // 4. The slot isn't range-checked here.
  void SetConcrete(int slot, int number) { Block().SetInt(TevMaterials::kConcreteColumns + 4 * slot, number); }
  void SetSteel(int slot, int number) { Block().SetInt(TevMaterials::kSteelClasses + 4 * slot, number); }

  TevStructSettings saved_;
};


TEST_F(Materials, ConcreteClassesGiveTheirStrengths) {
  struct Case {
    int number;
    double fck, fcd, k1fcd, fctd, k1;
  } cases[] = {
      {20, 200, 133.33333333333334, 113.33333333333333, 10.666666666666666, 0.85},
      {14, 140, 93.333333333333333, 79.333333333333333, 8.6666666666666667, 0.85},
      {25, 250, 166.66666666666667, 141.66666666666667, 12.0, 0.85},
      {30, 300, 200.0, 164.0, 12.666666666666667, 0.82},
      {40, 400, 266.66666666666667, 202.66666666666667, 14.666666666666667, 0.76},
      {50, 500, 333.33333333333333, 233.33333333333333, 16.666666666666667, 0.70},
      {17, 0, 0, 0, 0, 0},  // not a class
      {15, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
  };
  // Worked for C20: fck = 200, fcd = 200 / 1.5 = 133.33, k1fcd = 0.85 x 133.33 = 113.33, fctd = 16
  // / 1.5 = 10.67. k1 is 0.85 up to C25 and falls to 0.70 at C50. Numbers between classes, such as
  // 15 and 17, must give zeros, not the nearest class.
  for (const Case& c : cases) {
    TEV_CONCRETE_PROPS p;
    TevConcreteClassProps(TevSS(), c.number, &p);
    SCOPED_TRACE(c.number);
    TevExpectRelative(p.fck, c.fck, "fck");
    TevExpectRelative(p.fcd, c.fcd, "fcd");
    TevExpectRelative(p.k1fcd, c.k1fcd, "k1fcd");
    TevExpectRelative(p.fctd, c.fctd, "fctd");
    TevExpectRelative(p.k1, c.k1, "k1");
  }
}

TEST_F(Materials, SteelClassesGiveTheirStrengths) {
  struct Case {
    int number;
    double fyk, fyd;
  } cases[] = {
      {220, 2200, 1913.0434782608695}, {420, 4200, 3652.1739130434785}, {500, 5000, 4347.8260869565220},
      {221, 0, 0}, {0, 0, 0}, {-420, 0, 0},
  };
  // S420 gives 4200 / 1.15 = 3652.17. The row with -420 makes sure that the sign isn't dropped
  // when the class is looked up.
  for (const Case& c : cases) {
    TEV_STEEL_PROPS p;
    TevSteelClassProps(TevSS(), c.number, 20, &p);
    TevExpectRelative(p.fyk, c.fyk, "fyk");
    TevExpectRelative(p.fyd, c.fyd, "fyd");
  }
}

TEST_F(Materials, GettersReadTheirKindsSlotAtEveryCall) {
  // The defaults: beams C20 and S220; foundations and footings C16.
  TevExpectRelative(TevBeamConcreteFck(TevSS()), 200, "beam fck");
  TevExpectRelative(TevBeamConcreteFcd(TevSS()), 133.33333333333334, "beam fcd");
  TevExpectRelative(TevBeamSteelFyd(TevSS()), 1913.0434782608695, "beam fyd");
  TevExpectRelative(TevFoundationConcreteFck(TevSS()), 160, "foundation fck");
  TevExpectRelative(TevFootingConcreteFcd(TevSS()), 106.66666666666667, "footing fcd");

  // Each getter follows its own slot only.
  struct ConcreteGetter {
    int slot;
    double (*fck)(const TevStructSettings&);
  } concrete[] = {{0, TevColumnConcreteFck}, {1, TevBeamConcreteFck},  {2, TevFoundationConcreteFck},
                  {3, TevFootingConcreteFck}, {4, TevSlabConcreteFck}, {6, TevPanelConcreteFck}};
  // One slot at a time is set to C45, then every getter in the table is read: its own slot must
  // give 450, slots 2 and 3 their default 160, the others 200. A getter reading a neighbour's slot
  // fails here.
  for (const ConcreteGetter& g : concrete) {
    SetConcrete(g.slot, 45);
    for (const ConcreteGetter& other : concrete)
      EXPECT_EQ(other.fck(TevSS()), other.slot == g.slot ? 450 : (other.slot >= 2 && other.slot <= 3 ? 160 : 200))
          << "slot " << g.slot << " set, slot " << other.slot << " read";
    // Back to the defaults before the next slot; otherwise the slot just changed would still read
    // 450 when 200 or 160 is expected.
    TevMaterialSettingsInit(Block());
  }
  // The rib getters take a kind as second argument, so captureless lambdas fix it to fit the plain
  // function pointer: kind 1 must follow slot 5, kind 2 slot 6.
  struct SteelGetter {
    int slot;
    double (*fyk)(const TevStructSettings&);
  } steel[] = {{0, TevColumnSteelFyk},
               {1, TevBeamSteelFyk},
               {2, TevFoundationSteelFyk},
               {3, TevFootingSteelFyk},
               {4, TevSlabSteelFyk},
               {5, [](const TevStructSettings& s) { return TevRibSteelFyk(s, 1); }},
               {6, [](const TevStructSettings& s) { return TevRibSteelFyk(s, 2); }},
               {7, TevColumnStirrupSteelFyk},
               {11, TevFoundationStirrupSteelFyk},
               {13, TevPanelSteelFyk},
               {14, TevPanelStirrupSteelFyk}};
  for (const SteelGetter& g : steel) {
    SetSteel(g.slot, 500);
    for (const SteelGetter& other : steel)
      EXPECT_EQ(other.fyk(TevSS()), other.slot == g.slot ? 5000 : 2200) << "slot " << g.slot << " set, " << other.slot;
    TevMaterialSettingsInit(Block());
  }
  SetSteel(8, 420);
  TevExpectRelative(TevBeamStirrupSteelFyd(TevSS()), 3652.1739130434785, "beam stirrups");
  // Only kind 2 follows slot 10; kind 1 must stay at the default 2200 / 1.15 = 1913.04.
  SetSteel(10, 420);
  TevExpectRelative(TevRibStirrupSteelFyd(TevSS(), 2), 3652.1739130434785, "waffle stirrups");
  TevExpectRelative(TevRibStirrupSteelFyd(TevSS(), 1), 1913.0434782608695, "ribbed stirrups");
  // Kinds outside 1 and 2 give exactly zero.
  EXPECT_EQ(TevRibSteelFyd(TevSS(), 0), 0);
  EXPECT_EQ(TevRibStirrupSteelFyd(TevSS(), 3), 0);

  // A changed factor counts at the next call.
  Block().SetDouble(TevMaterials::kConcreteFactor, 2.0);
  // Expected by hand: 200 / 2 = 100, 16 / 2 = 8 and 2200 / 1 = 2200.
  Block().SetDouble(TevMaterials::kSteelFactor, 1.0);
  TevExpectRelative(TevBeamConcreteFcd(TevSS()), 100, "fcd with γc 2");
  TevExpectRelative(TevColumnConcreteFctd(TevSS()), 8, "fctd with γc 2");
  TevExpectRelative(TevBeamSteelFyd(TevSS()), 2200, "fyd with γs 1");

  // An unknown class in the block gives zeros, whatever the factors.
  SetConcrete(1, 17);
  SetSteel(1, 400);
  // With a zero factor, dividing a zero strength would give NaN, which never equals 0, so the
  // checks below also show that an unknown class yields a true zero.
  Block().SetDouble(TevMaterials::kConcreteFactor, 0.0);
  EXPECT_EQ(TevBeamConcreteFcd(TevSS()), 0);
  EXPECT_EQ(TevBeamConcreteK1(TevSS()), 0);
  EXPECT_EQ(TevBeamSteelFyd(TevSS()), 0);
}

// A list control in memory: its entries and the selected one.
class ListInMemory : public TevClassList {
 public:
  void AddString(const std::string& text) override { entries.push_back(text); }
  std::string Text() const override { return text; }
  // Picks the first entry that begins with the prefix, case-sensitively. Without a match the
  // earlier selection stays, which the unknown-class check relies on.
  bool SelectString(const std::string& prefix) override {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].compare(0, prefix.size(), prefix) == 0) {
        selected = static_cast<int>(i);
        return true;
      }
    return false;
  }

  std::vector<std::string> entries;
  std::string text;
  int selected = -1;
};

TEST_F(Materials, ClassListsFillReadAndSelect) {
  ListInMemory concrete;
  TevFillConcreteCombo(concrete);
  EXPECT_EQ(concrete.entries,
            (std::vector<std::string>{"C14", "C16", "C20", "C25", "C30", "C35", "C40", "C45", "C50"}));
  struct Read {
    const char* text;
    int number;
  } reads[] = {{"C35", 35}, {"C50", 50}, {"", 14}, {"C3", 14}, {"c20", 14}, {"C20 ", 14}, {"S420", 14}};
  // The whole text must match an entry: "C3", "c20" and "C20 " with its trailing space all fall
  // back to 14, as empty text does.
  for (const Read& r : reads) {
    concrete.text = r.text;
    EXPECT_EQ(TevReadConcreteCombo(concrete), r.number) << '"' << r.text << '"';
  }
  TevSelectConcreteCombo(concrete, 40);
  EXPECT_EQ(concrete.selected, 6);
  // Must follow the selection of 40: index 6 is left over from it.
  TevSelectConcreteCombo(concrete, 41);
  EXPECT_EQ(concrete.selected, 6) << "an unknown class selects nothing";

  ListInMemory steel;
  TevFillSteelCombo(steel);
  EXPECT_EQ(steel.entries, (std::vector<std::string>{"S220", "S420", "S500"}));
  steel.text = "S500";
  EXPECT_EQ(TevReadSteelCombo(steel), 500);
  steel.text = "BÇ III";
  EXPECT_EQ(TevReadSteelCombo(steel), 220);
  TevSelectSteelCombo(steel, 420);
  EXPECT_EQ(steel.selected, 1);
}

}  // namespace

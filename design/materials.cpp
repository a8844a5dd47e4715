/*
 * Holds the tables of concrete and steel classes and answers what strength a kind of member has
 * under the given settings. A getter picks a slot, the slot gives the class number stored in the
 * settings, the number finds a table row, and the row is divided by the safety factor for the
 * design values. Nothing is cached: each call goes through the whole path, so a changed class or
 * factor takes effect at the next call. A class number missing from the tables leads to zeros and
 * empty names, not to an error.
 */
#include "design/materials.h"

#include "model/structural_settings.h"

namespace {

// Strengths are in kgf/cm², before any safety factor.
struct ConcreteClass {
  int number;
  const char* name;
  double fck, fctk, k1;
};

// fck is ten times the class number. k1 stays at 0.85 up to C25 and then falls by 0.03 per class,
// down to 0.70 for C50.
constexpr ConcreteClass kConcrete[] = {
    {14, "C14", 140, 13, 0.85}, {16, "C16", 160, 14, 0.85}, {20, "C20", 200, 16, 0.85},
    {25, "C25", 250, 18, 0.85}, {30, "C30", 300, 19, 0.82}, {35, "C35", 350, 21, 0.79},
    {40, "C40", 400, 22, 0.76}, {45, "C45", 450, 23, 0.73}, {50, "C50", 500, 25, 0.70},
};

struct SteelClass {
  int number;
  const char* name;
  double fyk;
};

// As with concrete, fyk is ten times the class number.
constexpr SteelClass kSteel[] = {{220, "S220", 2200}, {420, "S420", 4200}, {500, "S500", 5000}};

const ConcreteClass* FindConcrete(int number) {
  for (const ConcreteClass& c : kConcrete)
    if (c.number == number) return &c;
  return nullptr;
}

const SteelClass* FindSteel(int number) {
  for (const SteelClass& s : kSteel)
    if (s.number == number) return &s;
  return nullptr;
}

// The factors and the class numbers are both read through this view.
const TevByteView MaterialSettings(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

TEV_CONCRETE_PROPS Concrete(const TevStructSettings& settings, TevConcreteSlot slot) {
  TEV_CONCRETE_PROPS props;
  TevConcreteClassProps(settings, TevConcreteClassOf(settings, slot), &props);
  return props;
}

TEV_STEEL_PROPS Steel(const TevStructSettings& settings, TevSteelSlot slot, TevConcreteSlot concrete) {
  TEV_STEEL_PROPS props;
  TevSteelClassProps(settings, TevSteelClassOf(settings, slot), TevConcreteClassOf(settings, concrete), &props);
  return props;
}

// The rib's slot by its kind; false for a kind that is neither.
bool RibSlot(int ribKind, TevSteelSlot ribbed, TevSteelSlot waffle, TevSteelSlot* slot) {
  // The slot is written only for kinds 1 and 2, so callers have to test the result before using
  // it.
  if (ribKind == 1) *slot = ribbed;
  else if (ribKind == 2) *slot = waffle;
  else return false;
  return true;
}

}  // namespace

// For C20 and a factor of 1.5, fcd is 133.3, fctd 10.7 and k1fcd 113.3. A known class needs a
// nonzero factor in the settings.
void TevConcreteClassProps(const TevStructSettings& settings, int classNumber, TEV_CONCRETE_PROPS* props) {
  const ConcreteClass* c = FindConcrete(classNumber);
  const double gammaC = MaterialSettings(settings).Double(TevMaterials::kConcreteFactor);
  props->fck = c ? c->fck : 0;
  props->fctk = c ? c->fctk : 0;
  props->k1 = c ? c->k1 : 0;
  // An unknown class keeps its zeros whatever the factor holds.
  props->fcd = c ? props->fck / gammaC : 0;
  props->fctd = c ? props->fctk / gammaC : 0;
  props->k1fcd = props->k1 * props->fcd;
}

// Both values follow from the steel class and the steel factor; the concrete class has no
// influence. S420 with a factor of 1.15 gives an fyd of about 3652.
void TevSteelClassProps(const TevStructSettings& settings, int steelClass, int, TEV_STEEL_PROPS* props) {
  const SteelClass* s = FindSteel(steelClass);
  props->fyk = s ? s->fyk : 0;
  props->fyd = s ? s->fyk / MaterialSettings(settings).Double(TevMaterials::kSteelFactor) : 0;
}

// The name is a constant string that the caller must not free, and it is never null.
const char* TevConcreteClassName(int classNumber) {
  const ConcreteClass* c = FindConcrete(classNumber);
  return c ? c->name : "";
}

const char* TevSteelClassName(int classNumber) {
  const SteelClass* s = FindSteel(classNumber);
  return s ? s->name : "";
}

// The classes lie one after another as 4-byte integers, so slot 2 is read 8 bytes past the first.
// The order of the slot enum therefore has to match the stored layout. The number is returned as
// stored, without checking that the tables know it.
int TevConcreteClassOf(const TevStructSettings& settings, TevConcreteSlot slot) {
  return MaterialSettings(settings).Int(TevMaterials::kConcreteColumns + 4 * slot);
}

// Laid out like the concrete classes, but counted from its own starting offset.
int TevSteelClassOf(const TevStructSettings& settings, TevSteelSlot slot) {
  return MaterialSettings(settings).Int(TevMaterials::kSteelClasses + 4 * slot);
}

// The concrete getters differ only in slot and field. Of the fields they return, fcd and fctd
// depend on the safety factor, while fck and k1 come straight from the table.
double TevColumnConcreteFck(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_COLUMNS).fck; }
double TevColumnConcreteFcd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_COLUMNS).fcd; }
double TevColumnConcreteFctd(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_COLUMNS).fctd;
}
double TevColumnConcreteK1(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_COLUMNS).k1; }
double TevBeamConcreteFck(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_BEAMS).fck; }
double TevBeamConcreteFcd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_BEAMS).fcd; }
double TevBeamConcreteFctd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_BEAMS).fctd; }
double TevBeamConcreteK1(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_BEAMS).k1; }
double TevFoundationConcreteFck(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOUNDATIONS).fck;
}
double TevFoundationConcreteFcd(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOUNDATIONS).fcd;
}
double TevFoundationConcreteFctd(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOUNDATIONS).fctd;
}
// Footings have a slot of their own, so their class can differ from that of the continuous
// foundations.
double TevFootingConcreteFck(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOOTINGS).fck;
}
double TevFootingConcreteFcd(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOOTINGS).fcd;
}
double TevFootingConcreteFctd(const TevStructSettings& settings) {
  return Concrete(settings, TEV_CONCRETE_FOOTINGS).fctd;
}
double TevSlabConcreteFck(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_SLABS).fck; }
double TevSlabConcreteFcd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_SLABS).fcd; }
double TevSlabConcreteFctd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_SLABS).fctd; }
double TevPanelConcreteFck(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_PANELS).fck; }
double TevPanelConcreteFcd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_PANELS).fcd; }
double TevPanelConcreteFctd(const TevStructSettings& settings) { return Concrete(settings, TEV_CONCRETE_PANELS).fctd; }

// In the steel getters the characteristic value comes straight from the table and the design value
// is divided by the steel factor. The concrete slot passed along does not change either.
double TevColumnSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_COLUMN_BARS, TEV_CONCRETE_COLUMNS).fyk;
}
double TevColumnSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_COLUMN_BARS, TEV_CONCRETE_COLUMNS).fyd;
}
double TevBeamSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_BEAM_BARS, TEV_CONCRETE_BEAMS).fyk;
}
double TevBeamSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_BEAM_BARS, TEV_CONCRETE_BEAMS).fyd;
}
double TevFoundationSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOUNDATION_BARS, TEV_CONCRETE_FOUNDATIONS).fyk;
}
double TevFoundationSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOUNDATION_BARS, TEV_CONCRETE_FOUNDATIONS).fyd;
}
double TevFootingSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOOTING_BARS, TEV_CONCRETE_FOOTINGS).fyk;
}
double TevFootingSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOOTING_BARS, TEV_CONCRETE_FOOTINGS).fyd;
}
double TevSlabSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_SLAB_BARS, TEV_CONCRETE_SLABS).fyk;
}
double TevSlabSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_SLAB_BARS, TEV_CONCRETE_SLABS).fyd;
}

// Kind 1 reads the ribbed slab's slot and kind 2 the waffle slab's. Any other kind returns 0
// before the unset slot could be used.
double TevRibSteelFyk(const TevStructSettings& settings, int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_BARS, TEV_STEEL_WAFFLE_RIB_BARS, &slot)) return 0;
  return Steel(settings, slot, TEV_CONCRETE_SLABS).fyk;
}

double TevRibSteelFyd(const TevStructSettings& settings, int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_BARS, TEV_STEEL_WAFFLE_RIB_BARS, &slot)) return 0;
  return Steel(settings, slot, TEV_CONCRETE_SLABS).fyd;
}

// Ties have a separate slot from the main bars, so a column may combine S420 bars with S220 ties.
double TevColumnStirrupSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_COLUMN_TIES, TEV_CONCRETE_COLUMNS).fyk;
}
double TevColumnStirrupSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_COLUMN_TIES, TEV_CONCRETE_COLUMNS).fyd;
}
double TevBeamStirrupSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_BEAM_STIRRUPS, TEV_CONCRETE_BEAMS).fyd;
}

// The same choice by kind, but between the two stirrup slots, so rib stirrups may be of another
// class than the rib bars. A kind that is neither gives 0.
double TevRibStirrupSteelFyd(const TevStructSettings& settings, int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_STIRRUPS, TEV_STEEL_WAFFLE_RIB_STIRRUPS, &slot)) return 0;
  return Steel(settings, slot, TEV_CONCRETE_BEAMS).fyd;
}

double TevFoundationStirrupSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOUNDATION_STIRRUPS, TEV_CONCRETE_FOUNDATIONS).fyk;
}
double TevFoundationStirrupSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_FOUNDATION_STIRRUPS, TEV_CONCRETE_FOUNDATIONS).fyd;
}
double TevPanelSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_PANEL_BARS, TEV_CONCRETE_PANELS).fyk;
}
// The design value that belongs with TevPanelSteelFyk: both read the panel bars' slot.
double TevPanelMainSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_PANEL_BARS, TEV_CONCRETE_PANELS).fyd;
}
double TevPanelStirrupSteelFyk(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_PANEL_TIES, TEV_CONCRETE_PANELS).fyk;
}
// Reads the slot of the panel ties, like TevPanelStirrupSteelFyk. For the design strength of the
// panel bars, use TevPanelMainSteelFyd; the two differ as soon as bars and ties are of different
// classes.
double TevPanelSteelFyd(const TevStructSettings& settings) {
  return Steel(settings, TEV_STEEL_PANEL_TIES, TEV_CONCRETE_PANELS).fyd;
}

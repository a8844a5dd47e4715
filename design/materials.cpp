#include "design/materials.h"

#include "model/program_settings.h"
#include "model/structural_settings.h"

namespace {

struct ConcreteClass {
  int number;
  const char* name;
  double fck, fctk, k1;
};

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

TevByteView MaterialSettings() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

TEV_CONCRETE_PROPS Concrete(TevConcreteSlot slot) {
  TEV_CONCRETE_PROPS props;
  TevConcreteClassProps(TevConcreteClassOf(slot), &props);
  return props;
}

TEV_STEEL_PROPS Steel(TevSteelSlot slot, TevConcreteSlot concrete) {
  TEV_STEEL_PROPS props;
  TevSteelClassProps(TevSteelClassOf(slot), TevConcreteClassOf(concrete), &props);
  return props;
}

// The rib's slot by its kind; false for a kind that is neither.
bool RibSlot(int ribKind, TevSteelSlot ribbed, TevSteelSlot waffle, TevSteelSlot* slot) {
  if (ribKind == 1) *slot = ribbed;
  else if (ribKind == 2) *slot = waffle;
  else return false;
  return true;
}

}  // namespace

void TevConcreteClassProps(int classNumber, TEV_CONCRETE_PROPS* props) {
  const ConcreteClass* c = FindConcrete(classNumber);
  const double gammaC = MaterialSettings().Double(TevMaterials::kConcreteFactor);
  props->fck = c ? c->fck : 0;
  props->fctk = c ? c->fctk : 0;
  props->k1 = c ? c->k1 : 0;
  // An unknown class keeps its zeros whatever the factor holds.
  props->fcd = c ? props->fck / gammaC : 0;
  props->fctd = c ? props->fctk / gammaC : 0;
  props->k1fcd = props->k1 * props->fcd;
}

void TevSteelClassProps(int steelClass, int, TEV_STEEL_PROPS* props) {
  const SteelClass* s = FindSteel(steelClass);
  props->fyk = s ? s->fyk : 0;
  props->fyd = s ? s->fyk / MaterialSettings().Double(TevMaterials::kSteelFactor) : 0;
}

const char* TevConcreteClassName(int classNumber) {
  const ConcreteClass* c = FindConcrete(classNumber);
  return c ? c->name : "";
}

const char* TevSteelClassName(int classNumber) {
  const SteelClass* s = FindSteel(classNumber);
  return s ? s->name : "";
}

int TevConcreteClassOf(TevConcreteSlot slot) { return MaterialSettings().Int(TevMaterials::kConcreteColumns + 4 * slot); }

int TevSteelClassOf(TevSteelSlot slot) { return MaterialSettings().Int(TevMaterials::kSteelClasses + 4 * slot); }

double TevColumnConcreteFck() { return Concrete(TEV_CONCRETE_COLUMNS).fck; }
double TevColumnConcreteFcd() { return Concrete(TEV_CONCRETE_COLUMNS).fcd; }
double TevColumnConcreteFctd() { return Concrete(TEV_CONCRETE_COLUMNS).fctd; }
double TevColumnConcreteK1() { return Concrete(TEV_CONCRETE_COLUMNS).k1; }
double TevBeamConcreteFck() { return Concrete(TEV_CONCRETE_BEAMS).fck; }
double TevBeamConcreteFcd() { return Concrete(TEV_CONCRETE_BEAMS).fcd; }
double TevBeamConcreteFctd() { return Concrete(TEV_CONCRETE_BEAMS).fctd; }
double TevBeamConcreteK1() { return Concrete(TEV_CONCRETE_BEAMS).k1; }
double TevFoundationConcreteFck() { return Concrete(TEV_CONCRETE_FOUNDATIONS).fck; }
double TevFoundationConcreteFcd() { return Concrete(TEV_CONCRETE_FOUNDATIONS).fcd; }
double TevFoundationConcreteFctd() { return Concrete(TEV_CONCRETE_FOUNDATIONS).fctd; }
double TevFootingConcreteFck() { return Concrete(TEV_CONCRETE_FOOTINGS).fck; }
double TevFootingConcreteFcd() { return Concrete(TEV_CONCRETE_FOOTINGS).fcd; }
double TevFootingConcreteFctd() { return Concrete(TEV_CONCRETE_FOOTINGS).fctd; }
double TevSlabConcreteFck() { return Concrete(TEV_CONCRETE_SLABS).fck; }
double TevSlabConcreteFcd() { return Concrete(TEV_CONCRETE_SLABS).fcd; }
double TevSlabConcreteFctd() { return Concrete(TEV_CONCRETE_SLABS).fctd; }
double TevPanelConcreteFck() { return Concrete(TEV_CONCRETE_PANELS).fck; }
double TevPanelConcreteFcd() { return Concrete(TEV_CONCRETE_PANELS).fcd; }
double TevPanelConcreteFctd() { return Concrete(TEV_CONCRETE_PANELS).fctd; }

double TevColumnSteelFyk() { return Steel(TEV_STEEL_COLUMN_BARS, TEV_CONCRETE_COLUMNS).fyk; }
double TevColumnSteelFyd() { return Steel(TEV_STEEL_COLUMN_BARS, TEV_CONCRETE_COLUMNS).fyd; }
double TevBeamSteelFyk() { return Steel(TEV_STEEL_BEAM_BARS, TEV_CONCRETE_BEAMS).fyk; }
double TevBeamSteelFyd() { return Steel(TEV_STEEL_BEAM_BARS, TEV_CONCRETE_BEAMS).fyd; }
double TevFoundationSteelFyk() { return Steel(TEV_STEEL_FOUNDATION_BARS, TEV_CONCRETE_FOUNDATIONS).fyk; }
double TevFoundationSteelFyd() { return Steel(TEV_STEEL_FOUNDATION_BARS, TEV_CONCRETE_FOUNDATIONS).fyd; }
double TevFootingSteelFyk() { return Steel(TEV_STEEL_FOOTING_BARS, TEV_CONCRETE_FOOTINGS).fyk; }
double TevFootingSteelFyd() { return Steel(TEV_STEEL_FOOTING_BARS, TEV_CONCRETE_FOOTINGS).fyd; }
double TevSlabSteelFyk() { return Steel(TEV_STEEL_SLAB_BARS, TEV_CONCRETE_SLABS).fyk; }
double TevSlabSteelFyd() { return Steel(TEV_STEEL_SLAB_BARS, TEV_CONCRETE_SLABS).fyd; }

double TevRibSteelFyk(int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_BARS, TEV_STEEL_WAFFLE_RIB_BARS, &slot)) return 0;
  return Steel(slot, TEV_CONCRETE_SLABS).fyk;
}

double TevRibSteelFyd(int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_BARS, TEV_STEEL_WAFFLE_RIB_BARS, &slot)) return 0;
  return Steel(slot, TEV_CONCRETE_SLABS).fyd;
}

double TevColumnStirrupSteelFyk() { return Steel(TEV_STEEL_COLUMN_TIES, TEV_CONCRETE_COLUMNS).fyk; }
double TevColumnStirrupSteelFyd() { return Steel(TEV_STEEL_COLUMN_TIES, TEV_CONCRETE_COLUMNS).fyd; }
double TevBeamStirrupSteelFyd() { return Steel(TEV_STEEL_BEAM_STIRRUPS, TEV_CONCRETE_BEAMS).fyd; }

double TevRibStirrupSteelFyd(int ribKind) {
  TevSteelSlot slot;
  if (!RibSlot(ribKind, TEV_STEEL_RIBBED_RIB_STIRRUPS, TEV_STEEL_WAFFLE_RIB_STIRRUPS, &slot)) return 0;
  return Steel(slot, TEV_CONCRETE_BEAMS).fyd;
}

double TevFoundationStirrupSteelFyk() {
  return Steel(TEV_STEEL_FOUNDATION_STIRRUPS, TEV_CONCRETE_FOUNDATIONS).fyk;
}
double TevFoundationStirrupSteelFyd() {
  return Steel(TEV_STEEL_FOUNDATION_STIRRUPS, TEV_CONCRETE_FOUNDATIONS).fyd;
}
double TevPanelSteelFyk() { return Steel(TEV_STEEL_PANEL_BARS, TEV_CONCRETE_PANELS).fyk; }
double TevPanelMainSteelFyd() { return Steel(TEV_STEEL_PANEL_BARS, TEV_CONCRETE_PANELS).fyd; }
double TevPanelStirrupSteelFyk() { return Steel(TEV_STEEL_PANEL_TIES, TEV_CONCRETE_PANELS).fyk; }
double TevPanelSteelFyd() { return Steel(TEV_STEEL_PANEL_TIES, TEV_CONCRETE_PANELS).fyd; }

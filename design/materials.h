#pragma once
// Material strengths of the design. A material is known by its class
// number only: concrete C14 ... C50 as 14 ... 50, reinforcing steel S220,
// S420 and S500 as 220, 420 and 500. The structural settings hold one
// concrete class per member kind, one steel class per member kind and bar
// use, and the two material factors; every getter reads them at the time
// of the call, so a changed setting counts at once. Stresses are kgf/cm².
//
// A class number outside the tables gives zero strengths everywhere;
// whoever divides by one checks it first.

// fck, fctk, fcd = fck / γc, k1 fcd, fctd = fctk / γc and k1, in this order.
struct TEV_CONCRETE_PROPS {
  double fck = 0;
  double fctk = 0;
  double fcd = 0;
  double k1fcd = 0;
  double fctd = 0;
  double k1 = 0;
};

// fyk and fyd = fyk / γs.
struct TEV_STEEL_PROPS {
  double fyk = 0;
  double fyd = 0;
};

// The plain (smooth) bar class.
constexpr int TEV_STEEL_PLAIN = 220;

void TevConcreteClassProps(int classNumber, TEV_CONCRETE_PROPS* props);
// The concrete class is the one of the same member kind; it does not change
// the result.
void TevSteelClassProps(int steelClass, int concreteClass, TEV_STEEL_PROPS* props);
// "C20", "S420"; empty for a number outside the tables.
const char* TevConcreteClassName(int classNumber);
const char* TevSteelClassName(int classNumber);

// The concrete slots of the materials sub-record and the member kinds they
// serve (slot 5 is read by no design).
enum TevConcreteSlot : int {
  TEV_CONCRETE_COLUMNS = 0,
  TEV_CONCRETE_BEAMS = 1,  // with the rib shear of ribbed and waffle slabs
  TEV_CONCRETE_FOUNDATIONS = 2,  // continuous foundations and tie beams
  TEV_CONCRETE_FOOTINGS = 3,
  TEV_CONCRETE_SLABS = 4,
  TEV_CONCRETE_PANELS = 6,
};
// The steel slots (slot 12 is read by no design).
enum TevSteelSlot : int {
  TEV_STEEL_COLUMN_BARS = 0,
  TEV_STEEL_BEAM_BARS = 1,
  TEV_STEEL_FOUNDATION_BARS = 2,
  TEV_STEEL_FOOTING_BARS = 3,
  TEV_STEEL_SLAB_BARS = 4,
  TEV_STEEL_RIBBED_RIB_BARS = 5,
  TEV_STEEL_WAFFLE_RIB_BARS = 6,
  TEV_STEEL_COLUMN_TIES = 7,
  TEV_STEEL_BEAM_STIRRUPS = 8,
  TEV_STEEL_RIBBED_RIB_STIRRUPS = 9,
  TEV_STEEL_WAFFLE_RIB_STIRRUPS = 10,
  TEV_STEEL_FOUNDATION_STIRRUPS = 11,
  TEV_STEEL_PANEL_BARS = 13,
  TEV_STEEL_PANEL_TIES = 14,
  TEV_STEEL_FOUNDATION_FLANGE_BARS = 15,  // read for the bar symbol only
};
// The class numbers the settings hold in a slot.
int TevConcreteClassOf(TevConcreteSlot slot);
int TevSteelClassOf(TevSteelSlot slot);

// -- one getter per member kind and property
double TevColumnConcreteFck();
double TevColumnConcreteFcd();
double TevColumnConcreteFctd();
double TevColumnConcreteK1();
double TevBeamConcreteFck();
double TevBeamConcreteFcd();
double TevBeamConcreteFctd();
double TevBeamConcreteK1();
double TevFoundationConcreteFck();
double TevFoundationConcreteFcd();
double TevFoundationConcreteFctd();
double TevFootingConcreteFck();
double TevFootingConcreteFcd();
double TevFootingConcreteFctd();
double TevSlabConcreteFck();
double TevSlabConcreteFcd();
double TevSlabConcreteFctd();
double TevPanelConcreteFck();
double TevPanelConcreteFcd();
double TevPanelConcreteFctd();

double TevColumnSteelFyk();
double TevColumnSteelFyd();
double TevBeamSteelFyk();
double TevBeamSteelFyd();
double TevFoundationSteelFyk();
double TevFoundationSteelFyd();
double TevFootingSteelFyk();
double TevFootingSteelFyd();
double TevSlabSteelFyk();
double TevSlabSteelFyd();
// Rib kind 1 ribbed, 2 waffle; 0 for any other kind.
double TevRibSteelFyk(int ribKind);
double TevRibSteelFyd(int ribKind);
double TevColumnStirrupSteelFyk();
double TevColumnStirrupSteelFyd();
double TevBeamStirrupSteelFyd();
double TevRibStirrupSteelFyd(int ribKind);
double TevFoundationStirrupSteelFyk();
double TevFoundationStirrupSteelFyd();
double TevPanelSteelFyk();      // panel longitudinal bars
double TevPanelMainSteelFyd();  // panel longitudinal bars
double TevPanelStirrupSteelFyk();
double TevPanelSteelFyd();      // panel transverse bars

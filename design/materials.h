#pragma once
// Material strengths of the design. A material is known by its class
// number only: concrete C14 ... C50 as 14 ... 50, reinforcing steel S220,
// S420 and S500 as 220, 420 and 500. The structural settings hold one
// concrete class per member kind, one steel class per member kind and bar
// use, and the two material factors; every getter reads them at the time
// of the call from the settings block it is handed. Stresses are kgf/cm².
//
// A class number outside the tables gives zero strengths everywhere;
// whoever divides by one checks it first.

#include "model/structural_settings.h"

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

void TevConcreteClassProps(const TevStructSettings& settings, int classNumber, TEV_CONCRETE_PROPS* props);
// The concrete class is the one of the same member kind; it does not change
// the result.
void TevSteelClassProps(const TevStructSettings& settings, int steelClass, int concreteClass, TEV_STEEL_PROPS* props);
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
int TevConcreteClassOf(const TevStructSettings& settings, TevConcreteSlot slot);
int TevSteelClassOf(const TevStructSettings& settings, TevSteelSlot slot);

// -- one getter per member kind and property
double TevColumnConcreteFck(const TevStructSettings& settings);
double TevColumnConcreteFcd(const TevStructSettings& settings);
double TevColumnConcreteFctd(const TevStructSettings& settings);
double TevColumnConcreteK1(const TevStructSettings& settings);
double TevBeamConcreteFck(const TevStructSettings& settings);
double TevBeamConcreteFcd(const TevStructSettings& settings);
double TevBeamConcreteFctd(const TevStructSettings& settings);
double TevBeamConcreteK1(const TevStructSettings& settings);
double TevFoundationConcreteFck(const TevStructSettings& settings);
double TevFoundationConcreteFcd(const TevStructSettings& settings);
double TevFoundationConcreteFctd(const TevStructSettings& settings);
double TevFootingConcreteFck(const TevStructSettings& settings);
double TevFootingConcreteFcd(const TevStructSettings& settings);
double TevFootingConcreteFctd(const TevStructSettings& settings);
double TevSlabConcreteFck(const TevStructSettings& settings);
double TevSlabConcreteFcd(const TevStructSettings& settings);
double TevSlabConcreteFctd(const TevStructSettings& settings);
double TevPanelConcreteFck(const TevStructSettings& settings);
double TevPanelConcreteFcd(const TevStructSettings& settings);
double TevPanelConcreteFctd(const TevStructSettings& settings);

double TevColumnSteelFyk(const TevStructSettings& settings);
double TevColumnSteelFyd(const TevStructSettings& settings);
double TevBeamSteelFyk(const TevStructSettings& settings);
double TevBeamSteelFyd(const TevStructSettings& settings);
double TevFoundationSteelFyk(const TevStructSettings& settings);
double TevFoundationSteelFyd(const TevStructSettings& settings);
double TevFootingSteelFyk(const TevStructSettings& settings);
double TevFootingSteelFyd(const TevStructSettings& settings);
double TevSlabSteelFyk(const TevStructSettings& settings);
double TevSlabSteelFyd(const TevStructSettings& settings);
// Rib kind 1 ribbed, 2 waffle; 0 for any other kind.
double TevRibSteelFyk(const TevStructSettings& settings, int ribKind);
double TevRibSteelFyd(const TevStructSettings& settings, int ribKind);
double TevColumnStirrupSteelFyk(const TevStructSettings& settings);
double TevColumnStirrupSteelFyd(const TevStructSettings& settings);
double TevBeamStirrupSteelFyd(const TevStructSettings& settings);
double TevRibStirrupSteelFyd(const TevStructSettings& settings, int ribKind);
double TevFoundationStirrupSteelFyk(const TevStructSettings& settings);
double TevFoundationStirrupSteelFyd(const TevStructSettings& settings);
double TevPanelSteelFyk(const TevStructSettings& settings);      // panel longitudinal bars
double TevPanelMainSteelFyd(const TevStructSettings& settings);  // panel longitudinal bars
double TevPanelStirrupSteelFyk(const TevStructSettings& settings);
double TevPanelSteelFyd(const TevStructSettings& settings);  // panel transverse bars

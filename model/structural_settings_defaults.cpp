// Default values of the structural settings block, one reset per sub-record.
#include "model/structural_settings.h"

// Writes all 192 bytes of the beam layout: the numbers fill 0 to 75, the flag is 76, and five sets
// of 23 bytes run from 77 to 191. The tie-beam and rib resets start from these values, so a change
// here reaches them too unless they overwrite the field.
void TevStructSettingsInitA(TevByteView v) {
  namespace F = TevBeamDesign;
  v.SetDouble(F::kDesign0, 3);
  v.SetDouble(F::kRatio8, 0.003);
  v.SetDouble(F::kRatio16, 0.0063);
  v.SetDouble(F::kDesign24, 0.6);
  v.SetDouble(F::kDesign32, 5);
  v.SetDouble(F::kDesign40, 10);
  v.SetDouble(F::kRatio48, 0.02);
  v.SetDouble(F::kDesign56, 0.4);
  v.SetDouble(F::kDesign64, 25);
  v.SetInt(F::kDesign72, 12);
  v.SetByte(F::kFlag76, 1);
  // Each call sets four bytes to 1 and the other 19 to 0; for the first set the ones are at 77 +
  // 12 = 89, 91, 93 and 95.
  for (size_t set : {F::kLongBars1, F::kLongBars2, F::kLongBars3, F::kLongBars4})
    TevSetDiameters(v, set, {12, 14, 16, 18});
  TevSetDiameters(v, F::kStirrups, {8, 10, 12});
}

void TevStructSettingsInitB(TevByteView v) {
  namespace F = TevBeamDesign;
  // Must come first: run later, it would put back 5 and 10 in the two doubles below and the
  // narrower bar sets.
  TevStructSettingsInitA(v);
  v.SetDouble(F::kDesign32, 10);
  v.SetDouble(F::kDesign40, 20);
  // Every diameter but 8 and 10.
  for (size_t set : {F::kLongBars1, F::kLongBars2, F::kLongBars3, F::kLongBars4})
    for (int d = 0; d <= TEV_MAX_BAR_DIAMETER; ++d) v.SetByte(set + d, d != 8 && d != 10);
  TevSetDiameters(v, F::kStirrups, {8, 10, 12});
}

// Serves two sub-records, so both slab sets start out equal. The bar set ends at 56 + 23 = 79, one
// byte short of the 80-byte record, and that last byte is not written.
void TevStructSettingsInitC(TevByteView v) {
  namespace F = TevSlabDesign;
  v.SetDouble(F::kDesign0, 1.5);
  v.SetDouble(F::kRatio8, 0.0025);
  v.SetDouble(F::kRatio16, 0.0025);
  v.SetDouble(F::kRatio24, 0.0025);
  v.SetDouble(F::kRatio32, 0.0005);
  v.SetInt(F::kDesign40, 10);
  v.SetInt(F::kDesign44, 20);
  v.SetDouble(F::kDesign48, 1.5);
  TevSetDiameters(v, F::kBars, {8, 10, 12, 14, 16, 18});
}

void TevStructSettingsInitD(TevByteView v) {
  namespace F = TevBeamDesign;
  // Supplies what the rib shares with the beam, such as kRatio8 at 0.003 and kDesign72 at 12. The
  // lines after it replace three doubles and add diameter 10 to the longitudinal sets, so they
  // have to follow it.
  TevStructSettingsInitA(v);
  v.SetDouble(F::kDesign0, 1.5);
  v.SetDouble(F::kDesign32, 10);
  v.SetDouble(F::kDesign40, 20);
  for (size_t set : {F::kLongBars1, F::kLongBars2, F::kLongBars3, F::kLongBars4})
    TevSetDiameters(v, set, {10, 12, 14, 16, 18});
  TevSetDiameters(v, F::kStirrups, {8, 10, 12});
}

// Also fills the first 120 bytes of the column and panel record, so a new default here shows up
// there unless TevStructSettingsInitG overrides it. The last set ends at 95 + 23 = 118, leaving
// two bytes unwritten.
void TevStructSettingsInitF(TevByteView v) {
  namespace F = TevColumnDesign;
  v.SetDouble(F::kDesign0, 2.5);
  v.SetDouble(F::kMinLongRatio, 0.01);
  v.SetDouble(F::kRatio16, 0.03);
  v.SetInt(F::kDesign24, 10);
  v.SetInt(F::kDesign28, 20);
  v.SetDouble(F::kDesign32, 0);
  v.SetDouble(F::kDesign40, 100);
  v.SetByte(F::kFlag48, 1);
  TevSetDiameters(v, F::kLongBars1, {16, 18});
  TevSetDiameters(v, F::kLongBars2, {16, 18});
  TevSetDiameters(v, F::kTransverseBars, {8, 10, 12, 14, 16, 18});
}

void TevStructSettingsInitG(TevByteView v) {
  namespace C = TevColumnDesign;
  namespace F = TevColumnPanelDesign;
  // The column defaults go in before the overrides: kMinLongRatio drops from 0.01 to 0.0025,
  // kDesign28 rises from 20 to 25, kDesign32 from 0 to 10, and kDesign40 falls from 100 to 25. The
  // other column fields and the three column bar sets keep their values.
  TevStructSettingsInitF(v);
  v.SetDouble(C::kMinLongRatio, 0.0025);
  v.SetInt(C::kDesign28, 25);
  v.SetDouble(C::kDesign32, 10);
  v.SetDouble(C::kDesign40, 25);
  v.SetDouble(F::kRatio120, 0.001);
  v.SetDouble(F::kRatio128, 0.0025);
  v.SetInt(F::kMinSlabThickness, 0);
  v.SetInt(F::kDesign140, 50);
  // A whole-number ratio: a column of 2.00 by 0.25 has 8 and counts as wall-like, one of 1.50 by
  // 0.25 has 6 and does not.
  v.SetInt(F::kWallLikeRatio, 7);
  TevSetDiameters(v, F::kBars1, {10, 12, 14, 16, 18});
  TevSetDiameters(v, F::kBars2, {14, 16, 18});
}

// Shares no layout with the beam reset, so each field is set here. The seven diameter sets stand
// 23 bytes apart from 96 to 234 and end at 257, within the 264 bytes of the record.
void TevStructSettingsInitH(TevByteView v) {
  namespace F = TevFoundationBeamDesign;
  v.SetDouble(F::kDesign0, 5);
  v.SetDouble(F::kRatio8, 0.003);
  v.SetDouble(F::kRatio16, 0.063);
  v.SetInt(F::kDesign24, 10);
  v.SetInt(F::kDesign28, 20);
  v.SetDouble(F::kDesign32, 0.08);
  v.SetDouble(F::kDesign40, 0.6);
  v.SetDouble(F::kDesign48, 0.4);
  v.SetDouble(F::kRatio56, 0.002);
  v.SetInt(F::kDesign64, 10);
  v.SetInt(F::kDesign68, 25);
  v.SetDouble(F::kDesign72, 20);
  v.SetInt(F::kDesign80, 6);
  v.SetInt(F::kDesign84, 1);
  v.SetDouble(F::kDesign88, 25);
  TevSetDiameters(v, F::kBars1, {12, 14, 16, 18});
  TevSetDiameters(v, F::kBars2, {16, 18});
  TevSetDiameters(v, F::kBars3, {16, 18});
  TevSetDiameters(v, F::kBars4, {10, 12, 14, 16, 18});
  TevSetDiameters(v, F::kBars5, {12, 14, 16, 18});
  TevSetDiameters(v, F::kStirrups, {8, 10, 12});
  TevSetDiameters(v, F::kBars7, {8, 10, 12, 14, 16, 18});
}

void TevStructSettingsInitI(TevByteView v) {
  namespace F = TevFootingDesign;
  v.SetDouble(F::kDesign0, 5);
  v.SetDouble(F::kRatio8, 0.002);
  v.SetInt(F::kDesign16, 25);
  v.SetInt(F::kDesign20, 10);
  v.SetByte(F::kFlag24, 1);
  v.SetByte(F::kFlag25, 1);
  // The set follows the two flag bytes directly, so sizes 16 and 18 are the bytes at 42 and 44.
  TevSetDiameters(v, F::kBars, {16, 18});
}

void TevMaterialSettingsInit(TevByteView v) {
  namespace F = TevMaterials;
  v.SetInt(F::kConcreteColumns, 20);
  v.SetInt(F::kConcreteBeams, 20);
  v.SetInt(F::kConcreteFoundations, 16);
  v.SetInt(F::kConcreteFootings, 16);
  v.SetInt(F::kConcreteSlabs, 20);
  v.SetInt(F::kConcreteOther, 16);
  v.SetInt(F::kConcretePanels, 20);
  // Four bytes per class: the first is at 28 and the last at 28 + 4 * 15 = 88. They end at 92, so
  // the four bytes before kMaterial96 stay untouched.
  for (int i = 0; i < F::kSteelClassCount; ++i) v.SetInt(F::kSteelClasses + 4 * i, 220);
  v.SetDouble(F::kMaterial96, 1);
  v.SetDouble(F::kMaterial104, 1);
  v.SetDouble(F::kMaterial112, 0.25);
  v.SetDouble(F::kSteelFactor, 1.15);
  v.SetDouble(F::kConcreteFactor, 1.5);
  v.SetDouble(F::kDeadLoadFactor, 1.4);
  v.SetDouble(F::kLiveLoadFactor, 1.6);
  v.SetDouble(F::kConcreteUnitWeight, 2.5);
  v.SetDouble(F::kMaterial160, 2.1);
  v.SetDouble(F::kWallUnitWeight, 1.3);
  v.SetDouble(F::kQuake176, 1);
  v.SetDouble(F::kQuake184, 8);
  v.SetDouble(F::kQuake192, 1);
  v.SetInt(F::kSeismicZone, 1);
  v.SetInt(F::kSoilClass, 4);
  v.SetDouble(F::kSpectrumPeriodA, 0.1);
  v.SetDouble(F::kSpectrumPeriodB, 0.3);
  v.SetInt(F::kModeCount, 4);
  v.SetDouble(F::kAnalysis232, 0.01);
  v.SetDouble(F::kAnalysis240, 2000);
  v.SetDouble(F::kClearBarSpacing, 0.025);
  v.SetInt(F::kDiameterDifference, 0);
  v.SetInt(F::kSupportBarCount, 4);
  v.SetByte(F::kAnalysisFlag264, 1);
  v.SetByte(F::kAnalysisFlag265, 1);
  // This length counts only while kBentBarRunSwitch is on, as it is by default below; with the
  // switch off the limit is half the chain.
  v.SetDouble(F::kLeastBentBarRun, 1);
  v.SetDouble(F::kAnalysis280, 20);
  // Four separate one-byte flags, of which only the last, at 291, starts on.
  const int flags288[] = {0, 0, 0, 1};
  for (int i = 0; i < 4; ++i) v.SetByte(F::kAnalysisFlags288 + i, flags288[i]);
  v.SetInt(F::kAnalysis292, 0);
  v.SetInt(F::kAnalysis296, 3);
  // Written as an int so that all four bytes from 300 to 303 become zero, not just the flag byte.
  v.SetInt(F::kDrawSlabMesh, 0);  // off, with its padding
  // Stories numbered 0 and up all lie above -1, so by default each of them takes the computed
  // story force.
  v.SetInt(F::kEquivalentLoadStoryLimit, -1);
  v.SetByte(F::kRunFlag308, 1);
  v.SetByte(F::kBentBarRunSwitch, 1);
}

// Fills the 176-byte record except bytes 115 to 119, the gap between the three flag bytes and the
// doubles that start at 120.
void TevStructSettingsInitK(TevByteView v) {
  namespace F = TevSheets;
  v.SetInt(F::kSheet0, 1);
  v.SetInt(F::kSheet4, 5);
  v.SetInt(F::kSheet8, 10);
  v.SetInt(F::kSheet12, 6);
  v.SetInt(F::kSheet16, 1);
  v.SetInt(F::kSheet20, 500);
  v.SetInt(F::kSheet24, 5);
  v.SetInt(F::kSheet28, 5);
  v.SetDouble(F::kWidth, 1189);
  v.SetDouble(F::kHeight, 841);
  v.SetDouble(F::kMargin, 20);
  v.SetDouble(F::kLayout56, 2);
  v.SetDouble(F::kLayout64, 2);
  v.SetDouble(F::kLayout72, 4);
  v.SetDouble(F::kLayout80, 2);
  v.SetDouble(F::kLayout88, 2);
  v.SetDouble(F::kLayout96, 5);
  v.SetDouble(F::kLayout104, 50);
  v.SetByte(F::kFlag112, 0);
  v.SetByte(F::kZeroMomentLengths, 1);
  v.SetByte(F::kFlag114, 0);
  // Doubles at 120, 128, 136 and 144; the next field, kSheet152, begins right where they end.
  for (int i = 0; i < F::kLayout120Count; ++i) v.SetDouble(F::kLayout120 + 8 * i, 1);
  v.SetInt(F::kSheet152, 1);
  v.SetInt(F::kSheet156, 500);
  v.SetDouble(F::kLayout160, 1);
  v.SetDouble(F::kLayout168, 1);
}

void TevStructSettingsInitL(TevByteView v) {
  namespace F = TevDesignTexts;
  // Clears bytes 0 to 25 and stops short of the flag at 26, which is set on its own.
  for (size_t i = 0; i < F::kFlag26; ++i) v.SetByte(i, 0);
  v.SetByte(F::kFlag26, 1);
  // Each field has room for 49 characters and the NUL. The default is one space rather than an
  // empty text, and the second field starts at 27 + 50 = 77.
  v.SetText(F::kText1, F::kTextSize, " ");
  v.SetText(F::kText2, F::kTextSize, " ");
}

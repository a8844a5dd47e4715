#pragma once
// The structural settings block: parameters of the reinforced-concrete
// design, the detail drawings and the earthquake loads. It is kept as the
// 1992 bytes it has in the project and settings files; readers take fields
// straight from their offsets below (many sit at odd offsets).
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "model/byte_block.h"

class TEV_FILE;

constexpr size_t TEV_STRUCT_SETTINGS_SIZE = 1992;
using TevStructSettings = TevByteBlock<TEV_STRUCT_SETTINGS_SIZE>;

// Where a sub-record sits in its block.
struct TevSubRecord {
  size_t offset;
  size_t size;
};

// The twelve sub-records, back to back in this order.
namespace TevStructSub {
constexpr TevSubRecord kBeam{0, 192};
constexpr TevSubRecord kTieBeam{192, 192};
constexpr TevSubRecord kSlab1{384, 80};
constexpr TevSubRecord kRib{464, 192};
constexpr TevSubRecord kSlab2{656, 80};
constexpr TevSubRecord kColumn{736, 120};
constexpr TevSubRecord kColumnPanel{856, 200};
constexpr TevSubRecord kFoundationBeam{1056, 264};
constexpr TevSubRecord kFooting{1320, 56};
constexpr TevSubRecord kMaterials{1376, 312};
constexpr TevSubRecord kSheets{1688, 176};
constexpr TevSubRecord kTexts{1864, 128};
constexpr TevSubRecord kAll[] = {kBeam,    kTieBeam,   kSlab1,       kRib,
                                 kSlab2,   kColumn,    kColumnPanel, kFoundationBeam,
                                 kFooting, kMaterials, kSheets,      kTexts};
}  // namespace TevStructSub

inline TevByteView TevStructSubView(TevStructSettings& block, TevSubRecord sub) {
  return block.Sub(sub.offset, sub.size);
}
inline const TevByteView TevStructSubView(const TevStructSettings& block, TevSubRecord sub) {
  return block.View().Sub(sub.offset, sub.size);
}

// Bar diameter sets: one byte per diameter in millimetres from 0 to 22,
// 1 when the diameter is allowed.
constexpr size_t TEV_DIAMETER_SET_SIZE = 23;
constexpr int TEV_MAX_BAR_DIAMETER = 22;
// Writes the whole set: the listed diameters allowed, every other forbidden.
void TevSetDiameters(TevByteView view, size_t offset, std::initializer_list<int> allowed);
bool TevDiameterAllowed(const TevByteView& view, size_t offset, int diameter);
std::vector<int> TevAllowedDiameters(const TevByteView& view, size_t offset);

// Field offsets inside each sub-record. Fields whose meaning belongs to the
// design and analysis routines are named by their kind and offset.

// Beam design; the tie-beam and rib sub-records share this layout.
namespace TevBeamDesign {
constexpr size_t kDesign0 = 0;     // double
constexpr size_t kRatio8 = 8;      // double
constexpr size_t kRatio16 = 16;    // double
constexpr size_t kDesign24 = 24;   // double
constexpr size_t kDesign32 = 32;   // double
constexpr size_t kDesign40 = 40;   // double
constexpr size_t kRatio48 = 48;    // double
constexpr size_t kDesign56 = 56;   // double
constexpr size_t kDesign64 = 64;   // double
constexpr size_t kDesign72 = 72;   // int
constexpr size_t kFlag76 = 76;     // byte
constexpr size_t kLongBars1 = 77;  // diameter set
constexpr size_t kLongBars2 = 100;
constexpr size_t kLongBars3 = 123;
constexpr size_t kLongBars4 = 146;
constexpr size_t kStirrups = 169;
}  // namespace TevBeamDesign

// Slab design, both sets.
namespace TevSlabDesign {
constexpr size_t kDesign0 = 0;    // double
constexpr size_t kRatio8 = 8;     // double
constexpr size_t kRatio16 = 16;   // double
constexpr size_t kRatio24 = 24;   // double
constexpr size_t kRatio32 = 32;   // double
constexpr size_t kDesign40 = 40;  // int
constexpr size_t kDesign44 = 44;  // int
constexpr size_t kDesign48 = 48;  // double
constexpr size_t kBars = 56;      // diameter set
}  // namespace TevSlabDesign

// Column design; the column and panel sub-record starts with this layout.
namespace TevColumnDesign {
constexpr size_t kDesign0 = 0;          // double
constexpr size_t kMinLongRatio = 8;     // double: minimum longitudinal reinforcement ratio
constexpr size_t kRatio16 = 16;         // double
constexpr size_t kDesign24 = 24;        // int
constexpr size_t kDesign28 = 28;        // int
constexpr size_t kDesign32 = 32;        // double
constexpr size_t kDesign40 = 40;        // double
constexpr size_t kFlag48 = 48;          // byte
constexpr size_t kLongBars1 = 49;       // diameter set
constexpr size_t kLongBars2 = 72;       // diameter set
constexpr size_t kTransverseBars = 95;  // diameter set
}  // namespace TevColumnDesign

// Column and panel design: the fields after the column layout.
namespace TevColumnPanelDesign {
constexpr size_t kRatio120 = 120;          // double
constexpr size_t kRatio128 = 128;          // double
constexpr size_t kMinSlabThickness = 136;  // int: parameter of the minimum slab thickness rule
constexpr size_t kDesign140 = 140;         // int
constexpr size_t kWallLikeRatio = 144;     // int: length/width above which a column is wall-like
constexpr size_t kBars1 = 148;             // diameter set
constexpr size_t kBars2 = 171;             // diameter set
}  // namespace TevColumnPanelDesign

// Foundation beam design (continuous foundations).
namespace TevFoundationBeamDesign {
constexpr size_t kDesign0 = 0;    // double
constexpr size_t kRatio8 = 8;     // double
constexpr size_t kRatio16 = 16;   // double
constexpr size_t kDesign24 = 24;  // int
constexpr size_t kDesign28 = 28;  // int
constexpr size_t kDesign32 = 32;  // double
constexpr size_t kDesign40 = 40;  // double
constexpr size_t kDesign48 = 48;  // double
constexpr size_t kRatio56 = 56;   // double
constexpr size_t kDesign64 = 64;  // int
constexpr size_t kDesign68 = 68;  // int
constexpr size_t kDesign72 = 72;  // double
constexpr size_t kDesign80 = 80;  // int
constexpr size_t kDesign84 = 84;  // int
constexpr size_t kDesign88 = 88;  // double
constexpr size_t kBars1 = 96;     // diameter sets from here on
constexpr size_t kBars2 = 119;
constexpr size_t kBars3 = 142;
constexpr size_t kBars4 = 165;
constexpr size_t kBars5 = 188;
constexpr size_t kStirrups = 211;
constexpr size_t kBars7 = 234;
}  // namespace TevFoundationBeamDesign

// Single footing design.
namespace TevFootingDesign {
constexpr size_t kDesign0 = 0;    // double
constexpr size_t kRatio8 = 8;     // double
constexpr size_t kDesign16 = 16;  // int
constexpr size_t kDesign20 = 20;  // int
constexpr size_t kFlag24 = 24;    // byte
constexpr size_t kFlag25 = 25;    // byte
constexpr size_t kBars = 26;      // diameter set
}  // namespace TevFootingDesign

// Materials, factors and earthquake parameters.
namespace TevMaterials {
// Concrete classes (compressive strength class, MPa), ints.
constexpr size_t kConcreteColumns = 0;
constexpr size_t kConcreteBeams = 4;
constexpr size_t kConcreteFoundations = 8;
constexpr size_t kConcreteFootings = 12;
constexpr size_t kConcreteSlabs = 16;
constexpr size_t kConcreteOther = 20;
constexpr size_t kConcretePanels = 24;
// Steel classes (yield strength class, MPa) of the main and transverse bars
// of the member kinds: kSteelClassCount ints.
constexpr size_t kSteelClasses = 28;
constexpr int kSteelClassCount = 16;
constexpr size_t kMaterial96 = 96;           // double
constexpr size_t kMaterial104 = 104;         // double
constexpr size_t kMaterial112 = 112;         // double
constexpr size_t kSteelFactor = 120;         // double
constexpr size_t kConcreteFactor = 128;      // double
constexpr size_t kDeadLoadFactor = 136;      // double
constexpr size_t kLiveLoadFactor = 144;      // double
constexpr size_t kConcreteUnitWeight = 152;  // double, tonnes per cubic metre
constexpr size_t kMaterial160 = 160;         // double
constexpr size_t kWallUnitWeight = 168;      // double, tonnes per cubic metre of infill walls
constexpr size_t kQuake176 = 176;            // double
constexpr size_t kQuake184 = 184;            // double
constexpr size_t kQuake192 = 192;            // double
constexpr size_t kSeismicZone = 200;         // int
constexpr size_t kSoilClass = 204;           // int
constexpr size_t kSpectrumPeriodA = 208;     // double
constexpr size_t kSpectrumPeriodB = 216;     // double
constexpr size_t kModeCount = 224;           // int: modes of the modal analysis
constexpr size_t kAnalysis232 = 232;         // double
constexpr size_t kAnalysis240 = 240;         // double
constexpr size_t kClearBarSpacing = 248;     // double: clear spacing of bars, m
constexpr size_t kDiameterDifference = 256;  // int: of two bar groups, 2 mm steps
constexpr size_t kSupportBarCount = 260;     // int: largest count of support extra bars
constexpr size_t kAnalysisFlag264 = 264;     // byte
constexpr size_t kAnalysisFlag265 = 265;     // byte
constexpr size_t kLeastBentBarRun = 272;     // double: least run of a bent-up bar, m
constexpr size_t kAnalysis280 = 280;         // double
constexpr size_t kAnalysisFlags288 = 288;    // four bytes
constexpr size_t kAnalysis292 = 292;         // int
constexpr size_t kAnalysis296 = 296;         // int
constexpr size_t kDrawSlabMesh = 300;        // byte (and padding): draw the slab analysis mesh
// int: stories above it take the computed story force of the equivalent
// earthquake load.
constexpr size_t kEquivalentLoadStoryLimit = 304;
constexpr size_t kRunFlag308 = 308;  // byte
// byte (block offset 1685): bent-up bars need a run above the least
// bent-bar run when on, above half the chain when off.
constexpr size_t kBentBarRunSwitch = 309;
}  // namespace TevMaterials

// Detail drawing sheets.
namespace TevSheets {
constexpr size_t kSheet0 = 0;  // ints from here to 28
constexpr size_t kSheet4 = 4;
constexpr size_t kSheet8 = 8;
constexpr size_t kSheet12 = 12;
constexpr size_t kSheet16 = 16;
constexpr size_t kSheet20 = 20;
constexpr size_t kSheet24 = 24;
constexpr size_t kSheet28 = 28;
constexpr size_t kWidth = 32;     // double, millimetres
constexpr size_t kHeight = 40;    // double, millimetres
constexpr size_t kMargin = 48;    // double
constexpr size_t kLayout56 = 56;  // doubles from here to 104
constexpr size_t kLayout64 = 64;
constexpr size_t kLayout72 = 72;
constexpr size_t kLayout80 = 80;
constexpr size_t kLayout88 = 88;
constexpr size_t kLayout96 = 96;
constexpr size_t kLayout104 = 104;
constexpr size_t kFlag112 = 112;  // bytes
constexpr size_t kZeroMomentLengths = 113;  // byte: support bar lengths from the zero-moment lengths
constexpr size_t kFlag114 = 114;
constexpr size_t kLayout120 = 120;  // four doubles
constexpr int kLayout120Count = 4;
constexpr size_t kSheet152 = 152;   // int
constexpr size_t kSheet156 = 156;   // int
constexpr size_t kLayout160 = 160;  // double
constexpr size_t kLayout168 = 168;  // double
}  // namespace TevSheets

// Texts of the design output.
namespace TevDesignTexts {
constexpr size_t kFlag26 = 26;    // byte; the 26 bytes before it are zero
constexpr size_t kText1 = 27;     // text field
constexpr size_t kText2 = 77;     // text field
constexpr size_t kTextSize = 50;  // bytes of each text field, NUL included
}  // namespace TevDesignTexts

// Resets, one per sub-record kind, each given the view of its sub-record.
// Each sets the fields it names and leaves the rest as it found them.
void TevStructSettingsInitA(TevByteView beam);
void TevStructSettingsInitB(TevByteView tieBeam);  // runs A first
void TevStructSettingsInitC(TevByteView slab);     // both slab sets
void TevStructSettingsInitD(TevByteView rib);      // runs A first
void TevStructSettingsInitF(TevByteView column);
void TevStructSettingsInitG(TevByteView columnPanel);  // runs F first
void TevStructSettingsInitH(TevByteView foundationBeam);
void TevStructSettingsInitI(TevByteView footing);
void TevMaterialSettingsInit(TevByteView materials);
void TevStructSettingsInitK(TevByteView sheets);
void TevStructSettingsInitL(TevByteView texts);

// Zero-fills the block and runs the twelve resets in block order.
void TevBuildStructSettings(TevStructSettings& block);

// Raw block, as stored after the general settings block. A read that fails
// leaves the block as it was (and the file failed).
bool TevLoadStructSettings(TevStructSettings& block, TEV_FILE& file);
bool TevSaveStructSettings(const TevStructSettings& block, TEV_FILE& file);

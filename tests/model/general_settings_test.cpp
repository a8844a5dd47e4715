/*
 * Checks the block of general settings, a run of 9176 bytes cut into 27 sub-records, against a
 * layout written out by hand. kPlaces gives the place and size of the sub-records and kFields
 * their fields with the defaults; AllFields completes the rows, and Covered turns them into a map
 * of the bytes that belong to a field. The tests hold the block against these tables: its tiling,
 * its defaults, its padding and what a reset writes. The last group saves a block to a file and
 * loads it back, whole and one byte short.
 */
#include "model/general_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Offsets of the sub-records in the block, written out here on their own so
// that a wrong constant in the code cannot hide behind itself.
constexpr size_t kAxis = 0, kColumn = 392, kBeam = 768, kPanel = 1144, kTieBeam = 1520, kLight = 1896,
                 kCamera = 2000, kRoof = 2104, kRoofPlane = 2208, kWall = 2264, kSlab = 2408, kStair = 2984,
                 kLibrary = 3552, kLevelMark = 3888, kDimension = 4032, kElevationMark = 4288, kDio = 4464,
                 kContinuousFoundation = 4704, kSingleFooting = 5064, kHatch = 5360, kLabel = 5560,
                 k3DView = 5656, kSection = 6192, kBitmap = 6872, kLoad = 8488, kDrawingAids = 8528,
                 kPrint = 9048;

struct Place {
  size_t offset;
  size_t size;
};
// The rows stand in block order, each starting where the one before ends: 0 + 392 = 392, 392 + 376
// = 768, and so on to 9048 + 128 = 9176. The index of a row is also the index of its accessor and
// of its entry in Records(), so the three lists must keep the same order.
constexpr Place kPlaces[] = {
    {kAxis, 392},         {kColumn, 376},      {kBeam, 376},
    {kPanel, 376},        {kTieBeam, 376},     {kLight, 104},
    {kCamera, 104},       {kRoof, 104},        {kRoofPlane, 56},
    {kWall, 144},         {kSlab, 576},        {kStair, 568},
    {kLibrary, 336},      {kLevelMark, 144},   {kDimension, 256},
    {kElevationMark, 176}, {kDio, 240},        {kContinuousFoundation, 360},
    {kSingleFooting, 296}, {kHatch, 200},      {kLabel, 96},
    {k3DView, 536},       {kSection, 680},     {kBitmap, 1616},
    {kLoad, 40},          {kDrawingAids, 520}, {kPrint, 128},
};

// The accessors of the block, in the same order.
using Accessor = TevByteView (TevGeneralSettings::*)();
// Pointers to member functions, called on a block by index. A sub-record inserted in kPlaces needs
// its accessor at the same index here, or the tiling test compares it with its neighbour's view.
const Accessor kAccessors[] = {
    &TevGeneralSettings::Axis,          &TevGeneralSettings::Column,
    &TevGeneralSettings::Beam,          &TevGeneralSettings::Panel,
    &TevGeneralSettings::TieBeam,       &TevGeneralSettings::Light,
    &TevGeneralSettings::Camera,        &TevGeneralSettings::Roof,
    &TevGeneralSettings::RoofPlane,     &TevGeneralSettings::Wall,
    &TevGeneralSettings::Slab,          &TevGeneralSettings::Stair,
    &TevGeneralSettings::Library,       &TevGeneralSettings::LevelMark,
    &TevGeneralSettings::Dimension,     &TevGeneralSettings::ElevationMark,
    &TevGeneralSettings::Dio,           &TevGeneralSettings::ContinuousFoundation,
    &TevGeneralSettings::SingleFooting, &TevGeneralSettings::Hatch,
    &TevGeneralSettings::Label,         &TevGeneralSettings::View3D,
    &TevGeneralSettings::Section,       &TevGeneralSettings::Bitmap,
    &TevGeneralSettings::Loads,         &TevGeneralSettings::DrawingAids,
    &TevGeneralSettings::Print,
};

// Decides how many bytes a field takes and how its default is compared. kZeros and kNotReset both
// read as zeros in a fresh block; the difference shows when a reset runs over stray bytes, which
// it clears in the first and leaves in the second.
enum Kind {
  kDouble,
  kInt,
  kByte,
  kFont,      // the default text font
  kText,      // text, then zeros to the end of its field
  kZeros,     // a run of bytes the reset clears
  kNotReset,  // a field no reset writes
};

// One value serves kDouble, kInt and kByte; a double holds every 32-bit integer exactly, so the
// later cast back loses nothing. text is set for kText rows alone. size matters only where the
// kind does not fix the width: kText, kZeros and kNotReset.
struct Field {
  size_t record;
  size_t offset;
  Kind kind;
  double value = 0;
  const char* text = nullptr;
  size_t size = 0;
};

// The default branch takes kText, kZeros and kNotReset, whose rows state their own size. A new
// kind of fixed width needs a case here, or rows that give no size would count as zero bytes and
// cover nothing.
size_t Width(const Field& f) {
  switch (f.kind) {
    case kDouble: return 8;
    case kInt: return 4;
    case kByte: return 1;
    case kFont: return TEV_LOGFONT_BYTES;
    default: return f.size;
  }
}

// Every field with its default, offsets within the sub-record. The beam rows
// hold for the panel and tie-beam sub-records too, the light rows for the
// camera, apart from kOverrides.
const Field kFields[] = {
    // Axis
    {kAxis, 0, kDouble, 0.2},
    {kAxis, 12, kFont},
    {kAxis, 76, kInt, 500},
    {kAxis, 84, kInt, 1},
    {kAxis, 95, kByte, 1},
    {kAxis, 103, kByte, 1},
    {kAxis, 104, kDouble, -0.2},
    {kAxis, 112, kDouble, 0},
    {kAxis, 120, kDouble, 0.2},
    {kAxis, 128, kDouble, 0},
    {kAxis, 143, kByte, 1},
    {kAxis, 148, kFont},
    {kAxis, 208, kDouble, 0.1},
    {kAxis, 216, kDouble, 0.15},
    {kAxis, 228, kInt, 500},
    {kAxis, 232, kText, 0, "HIDDEN2", 48},
    {kAxis, 280, kText, 0, "CONTINUOUS", 52},
    {kAxis, 332, kInt, 233},
    {kAxis, 340, kInt, 234},
    {kAxis, 351, kByte, 1},
    {kAxis, 359, kByte, 1},
    {kAxis, 367, kByte, 0},
    {kAxis, 375, kByte, 1},
    {kAxis, 376, kDouble, 0},
    {kAxis, 384, kDouble, 0},
    // Column
    {kColumn, 0, kDouble, 0},
    {kColumn, 8, kDouble, 0},
    {kColumn, 20, kInt, 176},
    {kColumn, 28, kFont},
    {kColumn, 88, kDouble, 0.125},
    {kColumn, 100, kInt, 500},
    {kColumn, 108, kFont},
    {kColumn, 168, kDouble, 0.125},
    {kColumn, 180, kInt, 500},
    {kColumn, 184, kDouble, 0.5},
    {kColumn, 192, kDouble, 0.25},
    {kColumn, 200, kDouble, 0},
    {kColumn, 208, kDouble, 0},
    {kColumn, 216, kDouble, 0.4},
    {kColumn, 224, kDouble, 0.05},
    {kColumn, 232, kDouble, 0.05},
    {kColumn, 240, kDouble, 0.05},
    {kColumn, 255, kByte, 1},
    {kColumn, 263, kByte, 0},
    {kColumn, 271, kByte, 0},
    {kColumn, 279, kByte, 1},
    {kColumn, 284, kInt, 25047},
    {kColumn, 292, kInt, 9},
    {kColumn, 300, kInt, 7},
    {kColumn, 304, kText, 0, "tev.pol", 24},
    {kColumn, 328, kText, 0, "", 23},
    {kColumn, 351, kByte, 0},
    {kColumn, 352, kDouble, 0.025},
    {kColumn, 364, kInt, 230},
    {kColumn, 372, kInt, 40},
    // Beam
    {kBeam, 0, kDouble, 0.25},
    {kBeam, 8, kDouble, 0},
    {kBeam, 16, kDouble, 0},
    {kBeam, 24, kDouble, 0.5},
    {kBeam, 36, kInt, 233},
    {kBeam, 44, kFont},
    {kBeam, 104, kDouble, 0.125},
    {kBeam, 116, kInt, 500},
    {kBeam, 124, kFont},
    {kBeam, 184, kDouble, 0.125},
    {kBeam, 196, kInt, 500},
    {kBeam, 200, kDouble, 0.02},
    {kBeam, 208, kDouble, 0.025},
    {kBeam, 216, kDouble, 0.02},
    {kBeam, 224, kDouble, 0.025},
    {kBeam, 239, kByte, 0},
    {kBeam, 247, kByte, 0},
    {kBeam, 255, kByte, 1},
    {kBeam, 260, kInt, 1},
    {kBeam, 268, kInt, 25004},
    {kBeam, 276, kInt, 3},
    {kBeam, 284, kInt, 7},
    {kBeam, 288, kDouble, 325},
    {kBeam, 296, kText, 0, "", 16},
    {kBeam, 312, kDouble, 45},
    {kBeam, 320, kDouble, 0.3},
    {kBeam, 328, kDouble, 0.5},
    {kBeam, 343, kByte, 0},
    {kBeam, 351, kByte, 0},
    {kBeam, 352, kDouble, 1},
    {kBeam, 360, kDouble, 1},
    {kBeam, 375, kByte, 0},
    // Light source and camera
    {kLight, 0, kDouble, 7},
    {kLight, 12, kInt, 1},
    {kLight, 20, kInt, 0},
    {kLight, 24, kDouble, 2.5},
    {kLight, 32, kDouble, 3.5},
    {kLight, 40, kDouble, 45},
    {kLight, 48, kDouble, 0},
    {kLight, 56, kDouble, 90},
    {kLight, 68, kInt, 7},
    {kLight, 76, kInt, 1},
    {kLight, 84, kInt, 500},
    {kLight, 88, kDouble, 0},
    {kLight, 103, kByte, 0},
    // Roof
    {kRoof, 0, kDouble, 2.8},
    {kRoof, 8, kDouble, 0.1},
    {kRoof, 20, kInt, 1},
    {kRoof, 24, kDouble, 0},
    {kRoof, 32, kDouble, 0.1},
    {kRoof, 40, kDouble, 0.1},
    {kRoof, 52, kInt, 5},
    {kRoof, 56, kDouble, 18.26},
    {kRoof, 64, kText, 0, "", 16},
    {kRoof, 80, kText, 0, "", 23},
    {kRoof, 103, kByte, 1},
    // Roof plane
    {kRoofPlane, 0, kDouble, 2.8},
    {kRoofPlane, 8, kDouble, 0.1},
    {kRoofPlane, 20, kInt, 1},
    {kRoofPlane, 31, kByte, 1},
    {kRoofPlane, 32, kDouble, 18.26},
    {kRoofPlane, 40, kText, 0, "", 16},
    // Wall
    {kWall, 0, kDouble, 0.2},
    {kWall, 8, kDouble, 0},
    {kWall, 16, kDouble, 0},
    {kWall, 24, kDouble, 1300},
    {kWall, 39, kByte, 1},
    {kWall, 40, kDouble, 0.025},
    {kWall, 48, kDouble, 2.3},
    {kWall, 60, kInt, 500},
    {kWall, 68, kInt, 230},
    {kWall, 76, kInt, 25047},
    {kWall, 84, kInt, 40},
    {kWall, 92, kInt, 41},
    {kWall, 96, kDouble, 0},
    {kWall, 104, kDouble, 0},
    {kWall, 112, kDouble, 0},
    {kWall, 120, kDouble, 0},
    {kWall, 128, kText, 0, "", 16},
    // Slab, raft slab and room label
    {kSlab, 4, kInt, 5},
    {kSlab, 12, kInt, 233},
    {kSlab, 16, kDouble, 0.12},
    {kSlab, 24, kDouble, 0},
    {kSlab, 32, kDouble, 0},
    {kSlab, 44, kFont},
    {kSlab, 104, kDouble, 0.2},
    {kSlab, 116, kInt, 500},
    {kSlab, 124, kFont},
    {kSlab, 184, kDouble, 0.15},
    {kSlab, 196, kInt, 500},
    {kSlab, 200, kDouble, 0.05},
    {kSlab, 212, kInt, 150},
    {kSlab, 220, kInt, 200},
    {kSlab, 228, kInt, 5},
    {kSlab, 236, kFont},
    {kSlab, 296, kDouble, 0.5},
    {kSlab, 308, kInt, 1},
    {kSlab, 316, kInt, 235},
    {kSlab, 320, kText, 0, "", 23},
    {kSlab, 343, kByte, 1},
    {kSlab, 344, kText, 0, "", 47},
    {kSlab, 391, kByte, 0},
    {kSlab, 392, kDouble, 0.6},
    {kSlab, 400, kDouble, 0.5},
    {kSlab, 408, kDouble, 0.1},
    {kSlab, 416, kDouble, 0.5},
    {kSlab, 424, kDouble, 0.6},
    {kSlab, 432, kDouble, 0.6},
    {kSlab, 440, kDouble, 0.5},
    {kSlab, 448, kDouble, 0.5},
    {kSlab, 456, kDouble, 0.1},
    {kSlab, 464, kDouble, 0.1},
    {kSlab, 472, kDouble, 0.5},
    {kSlab, 484, kInt, 28},
    {kSlab, 492, kInt, 28},
    {kSlab, 500, kInt, 3},
    {kSlab, 508, kInt, -1},
    {kSlab, 516, kInt, -3},
    {kSlab, 524, kInt, 3},
    {kSlab, 532, kInt, 1},
    {kSlab, 540, kInt, 1},
    {kSlab, 548, kInt, 1},
    {kSlab, 556, kInt, 1},
    {kSlab, 560, kDouble, 0.35},
    {kSlab, 575, kByte, 1},
    // Stair
    {kStair, 4, kInt, 1},
    {kStair, 8, kDouble, 0.1},
    {kStair, 16, kDouble, 3},
    {kStair, 24, kDouble, 3},
    {kStair, 32, kDouble, 0},
    {kStair, 40, kDouble, 0},
    {kStair, 48, kDouble, 0},
    {kStair, 56, kDouble, 0},
    {kStair, 64, kDouble, 0.1},
    {kStair, 72, kDouble, 20},
    {kStair, 80, kDouble, 45},
    {kStair, 88, kDouble, 0.19},
    {kStair, 96, kDouble, 0.63},
    {kStair, 104, kDouble, 0.12},
    {kStair, 112, kDouble, 0.46},
    {kStair, 120, kDouble, 30},
    {kStair, 128, kDouble, 0.17},
    {kStair, 136, kDouble, 0.29},
    {kStair, 144, kDouble, 0.3},
    {kStair, 152, kDouble, 0.3},
    {kStair, 167, kByte, 0},
    {kStair, 175, kByte, 0},
    {kStair, 180, kInt, 1},
    {kStair, 191, kByte, 1},
    {kStair, 199, kByte, 1},
    {kStair, 204, kInt, 1},
    {kStair, 212, kZeros, 0, nullptr, 20},
    {kStair, 239, kByte, 0},
    {kStair, 247, kByte, 0},
    {kStair, 248, kDouble, 1.2},
    {kStair, 256, kDouble, 5},
    {kStair, 264, kDouble, 1.7},
    {kStair, 272, kDouble, 2.5},
    {kStair, 280, kDouble, 1.6},
    {kStair, 288, kDouble, 0.4},
    {kStair, 296, kDouble, 1.7},
    {kStair, 304, kDouble, 2.5},
    {kStair, 312, kDouble, 1.6},
    {kStair, 320, kDouble, 0.4},
    {kStair, 328, kDouble, 0.6},
    {kStair, 336, kDouble, 0.6},
    {kStair, 344, kDouble, 0.6},
    {kStair, 356, kInt, 0},
    {kStair, 367, kByte, 1},
    {kStair, 368, kText, 0, "", 16},
    {kStair, 384, kText, 0, "", 16},
    {kStair, 400, kDouble, 0.04},
    {kStair, 408, kDouble, 0.7},
    {kStair, 423, kByte, 0},
    {kStair, 428, kFont},
    {kStair, 488, kDouble, 0.125},
    {kStair, 500, kInt, 1},
    {kStair, 504, kDouble, 0.1},
    {kStair, 512, kDouble, 0.02},
    {kStair, 520, kDouble, 270},
    {kStair, 528, kDouble, 1},
    {kStair, 536, kDouble, 0.2},
    {kStair, 548, kInt, 1},
    {kStair, 556, kInt, 5},
    {kStair, 564, kInt, 500},
    // Library object
    {kLibrary, 0, kDouble, 1},
    {kLibrary, 8, kDouble, 1},
    {kLibrary, 16, kDouble, 1},
    {kLibrary, 24, kDouble, 0},
    {kLibrary, 32, kDouble, 0},
    {kLibrary, 44, kInt, 0},
    {kLibrary, 52, kInt, 500},
    {kLibrary, 63, kByte, 0},
    {kLibrary, 64, kText, 0, "3DDOL1.IDK", 128},
    {kLibrary, 192, kText, 0, "3DMOBLY.KTP", 128},
    {kLibrary, 320, kText, 0, "", 16},
    // Level mark
    {kLevelMark, 4, kFont},
    {kLevelMark, 68, kInt, 200},
    {kLevelMark, 79, kByte, 0},
    {kLevelMark, 87, kByte, 1},
    {kLevelMark, 92, kInt, 0},
    {kLevelMark, 100, kInt, 200},
    {kLevelMark, 108, kInt, 1},
    {kLevelMark, 116, kInt, 500},
    {kLevelMark, 124, kInt, 1},
    {kLevelMark, 128, kDouble, 0},
    {kLevelMark, 136, kDouble, 0},
    // Dimension
    {kDimension, 4, kFont},
    {kDimension, 68, kInt, 9},
    {kDimension, 76, kInt, 233},
    {kDimension, 84, kInt, 233},
    {kDimension, 88, kDouble, 0.15},
    {kDimension, 96, kDouble, 0.075},
    {kDimension, 104, kDouble, 0.25},
    {kDimension, 112, kDouble, 0.1},
    {kDimension, 120, kDouble, 0.2},
    {kDimension, 132, kInt, 1},
    {kDimension, 140, kInt, 3},
    {kDimension, 148, kInt, 29016},
    {kDimension, 156, kInt, 2},
    {kDimension, 167, kByte, 1},
    {kDimension, 175, kByte, 1},
    {kDimension, 183, kByte, 1},
    {kDimension, 191, kByte, 1},
    {kDimension, 199, kByte, 1},
    {kDimension, 207, kByte, 1},
    {kDimension, 215, kByte, 0},
    {kDimension, 216, kDouble, 2},
    {kDimension, 224, kDouble, 0.4},
    {kDimension, 232, kDouble, 0.01},
    {kDimension, 240, kDouble, 300},
    {kDimension, 255, kByte, 1},
    // Section level mark
    {kElevationMark, 4, kFont},
    {kElevationMark, 64, kDouble, 200},
    {kElevationMark, 76, kInt, 5},
    {kElevationMark, 84, kInt, 5},
    {kElevationMark, 92, kInt, 5},
    {kElevationMark, 100, kInt, 5},
    {kElevationMark, 108, kInt, 1},
    {kElevationMark, 116, kInt, 1},
    {kElevationMark, 124, kInt, 1},
    {kElevationMark, 128, kDouble, 400},
    {kElevationMark, 136, kDouble, 2000},
    {kElevationMark, 144, kDouble, 200},
    {kElevationMark, 156, kInt, 2},
    {kElevationMark, 160, kDouble, 0.1},
    {kElevationMark, 168, kDouble, 0.1},
    // Door and window
    {kDio, 4, kInt, 2},
    {kDio, 8, kDouble, 0.5},
    {kDio, 20, kInt, 0},
    {kDio, 28, kInt, 0},
    {kDio, 36, kInt, 1},
    {kDio, 47, kByte, 0},
    {kDio, 48, kDouble, 1.5},
    {kDio, 56, kDouble, 1},
    {kDio, 64, kDouble, 0.1},
    {kDio, 72, kDouble, 0.5},
    {kDio, 80, kText, 0, "pen2.dio", 24},
    {kDio, 104, kDouble, 0.3},
    {kDio, 112, kDouble, 0.6},
    {kDio, 120, kDouble, 0.6},
    {kDio, 132, kInt, 235},
    {kDio, 143, kByte, 1},
    {kDio, 148, kFont},
    {kDio, 208, kDouble, 0.15},
    {kDio, 216, kDouble, 0.15},
    {kDio, 231, kByte, 1},
    {kDio, 232, kDouble, 0.05},
    // Continuous foundation
    {kContinuousFoundation, 0, kDouble, 0.3},
    {kContinuousFoundation, 8, kDouble, 0.4},
    {kContinuousFoundation, 16, kDouble, 0.4},
    {kContinuousFoundation, 24, kDouble, 0.4},
    {kContinuousFoundation, 32, kDouble, 0.4},
    {kContinuousFoundation, 40, kDouble, 0.6},
    {kContinuousFoundation, 48, kDouble, 0.4},
    {kContinuousFoundation, 56, kDouble, 0.4},
    {kContinuousFoundation, 64, kDouble, 0.8},
    {kContinuousFoundation, 76, kInt, 6},
    {kContinuousFoundation, 84, kInt, 235},
    {kContinuousFoundation, 92, kFont},
    {kContinuousFoundation, 160, kDouble, 0.125},
    {kContinuousFoundation, 172, kInt, 8},
    {kContinuousFoundation, 180, kFont},
    {kContinuousFoundation, 240, kDouble, 0.125},
    {kContinuousFoundation, 252, kInt, 8},
    {kContinuousFoundation, 256, kDouble, 0.6},
    {kContinuousFoundation, 264, kDouble, 0.025},
    {kContinuousFoundation, 272, kDouble, 0.6},
    {kContinuousFoundation, 280, kDouble, 0.025},
    {kContinuousFoundation, 295, kByte, 0},
    {kContinuousFoundation, 303, kByte, 0},
    {kContinuousFoundation, 311, kByte, 1},
    {kContinuousFoundation, 316, kInt, 1},
    {kContinuousFoundation, 320, kDouble, 0},
    {kContinuousFoundation, 328, kDouble, 60},
    {kContinuousFoundation, 336, kDouble, 0.375},
    {kContinuousFoundation, 344, kDouble, 0.5},
    {kContinuousFoundation, 359, kByte, 0},
    // Single footing
    {kSingleFooting, 4, kInt, 1},
    {kSingleFooting, 12, kFont},
    {kSingleFooting, 72, kDouble, 0.125},
    {kSingleFooting, 84, kInt, 9},
    {kSingleFooting, 92, kFont},
    {kSingleFooting, 152, kDouble, 0.125},
    {kSingleFooting, 164, kInt, 8},
    {kSingleFooting, 168, kDouble, 1.5},
    {kSingleFooting, 176, kDouble, 1.5},
    {kSingleFooting, 184, kDouble, 0},
    {kSingleFooting, 192, kDouble, 0},
    {kSingleFooting, 200, kDouble, 0.3},
    {kSingleFooting, 208, kDouble, 0.05},
    {kSingleFooting, 216, kDouble, 0},
    {kSingleFooting, 224, kDouble, 0.05},
    {kSingleFooting, 236, kInt, 235},
    {kSingleFooting, 244, kInt, 235},
    {kSingleFooting, 255, kByte, 1},
    {kSingleFooting, 256, kDouble, 0.05},
    {kSingleFooting, 264, kDouble, 0.4},
    {kSingleFooting, 272, kDouble, 0.3},
    {kSingleFooting, 280, kDouble, 0.05},
    {kSingleFooting, 288, kDouble, 0},
    // Hatch
    {kHatch, 0, kDouble, 90},
    {kHatch, 8, kDouble, 0.4},
    {kHatch, 16, kDouble, 0.4},
    {kHatch, 28, kInt, 134},
    {kHatch, 36, kInt, 7},
    {kHatch, 40, kDouble, 0},
    {kHatch, 48, kDouble, 1},
    {kHatch, 56, kText, 0, "HATCH.STY", 132},
    {kHatch, 188, kInt, 25005},
    {kHatch, 192, kDouble, 0},
    // Label
    {kLabel, 4, kFont},
    {kLabel, 64, kDouble, 0.35},
    {kLabel, 76, kInt, 5},
    {kLabel, 84, kInt, 5},
    {kLabel, 92, kInt, 4},
    // Load
    {kLoad, 0, kDouble, 500},
    {kLoad, 8, kDouble, 0},
    {kLoad, 16, kDouble, 1000},
    {kLoad, 24, kDouble, 0},
    {kLoad, 36, kInt, 1},
    // Bitmap
    {kBitmap, 0, kDouble, 3},
    {kBitmap, 8, kDouble, 2},
    {kBitmap, 16, kText, 0, "", 1600},
    // 3D view and rendering
    {k3DView, 0, kDouble, 10},
    {k3DView, 8, kDouble, -15},
    {k3DView, 16, kDouble, 2},
    {k3DView, 24, kDouble, 0},
    {k3DView, 32, kDouble, 0},
    {k3DView, 40, kDouble, 0},
    {k3DView, 55, kByte, 1},
    {k3DView, 63, kByte, 0},
    {k3DView, 71, kByte, 0},
    {k3DView, 79, kByte, 1},
    {k3DView, 87, kByte, 0},
    {k3DView, 88, kDouble, 5},
    {k3DView, 96, kDouble, 20},
    {k3DView, 104, kDouble, 300},
    {k3DView, 112, kDouble, 45},
    {k3DView, 124, kInt, 640},
    {k3DView, 132, kInt, 480},
    {k3DView, 140, kInt, 7},
    {k3DView, 144, kText, 0, "", 16},
    {k3DView, 164, kInt, 0},
    {k3DView, 172, kInt, 50},
    {k3DView, 180, kInt, 30},
    {k3DView, 191, kByte, 0},
    {k3DView, 192, kDouble, 0},
    {k3DView, 200, kText, 0, "", 260},  // 460 to 462 are reserved
    {k3DView, 463, kByte, 0},
    {k3DView, 471, kByte, 0},
    {k3DView, 472, kDouble, 0},
    {k3DView, 484, kInt, 2},
    {k3DView, 492, kInt, 0},
    {k3DView, 500, kInt, 2},
    {k3DView, 508, kInt, 7},
    {k3DView, 516, kInt, 1},
    {k3DView, 520, kDouble, 0.2},
    {k3DView, 528, kDouble, 200},
    // Section
    {kSection, 4, kFont},
    {kSection, 64, kText, 0, "", 56},
    {kSection, 120, kText, 0, "", 56},
    {kSection, 176, kDouble, 0.1},
    {kSection, 191, kByte, 1},
    {kSection, 199, kByte, 1},
    {kSection, 207, kByte, 1},
    {kSection, 215, kByte, 1},
    {kSection, 223, kByte, 1},
    {kSection, 231, kByte, 1},
    {kSection, 239, kByte, 1},
    {kSection, 247, kByte, 1},
    {kSection, 255, kByte, 1},
    {kSection, 256, kDouble, 0.1},
    {kSection, 271, kByte, 1},
    {kSection, 276, kInt, 1},
    {kSection, 284, kInt, 500},
    {kSection, 292, kInt, 1},
    {kSection, 296, kInt, 0},
    {kSection, 300, kInt, 0},
    {kSection, 308, kInt, 8},
    {kSection, 312, kDouble, 10},
    {kSection, 324, kInt, 1},
    {kSection, 332, kInt, 5},
    {kSection, 343, kByte, 1},
    {kSection, 351, kByte, 1},
    {kSection, 359, kByte, 1},
    {kSection, 360, kText, 0, "BK1.STY", 56},
    {kSection, 416, kText, 0, "DK1.STY", 56},
    {kSection, 472, kText, 0, "CK1.STY", 56},
    {kSection, 532, kInt, 500},
    {kSection, 540, kInt, 500},
    {kSection, 548, kInt, 500},
    {kSection, 559, kByte, 23},
    {kSection, 567, kByte, 23},
    {kSection, 575, kByte, 23},
    {kSection, 580, kInt, 25050},
    {kSection, 588, kInt, 25000},
    {kSection, 596, kInt, 25000},
    {kSection, 607, kByte, 0},
    {kSection, 612, kInt, 1},
    {kSection, 620, kInt, 5},
    {kSection, 628, kInt, 5},
    {kSection, 639, kByte, 1},
    {kSection, 640, kText, 0, "HIDDEN", 32},
    {kSection, 672, kDouble, 0.05},
    // Drawing aids, texts, lines and preferences
    {kDrawingAids, 4, kFont},
    {kDrawingAids, 64, kDouble, 0.5},
    {kDrawingAids, 79, kByte, 1},
    {kDrawingAids, 87, kByte, 1},
    {kDrawingAids, 92, kInt, 1},
    {kDrawingAids, 100, kInt, 1},
    {kDrawingAids, 111, kByte, 1},
    {kDrawingAids, 112, kDouble, 2},
    {kDrawingAids, 127, kByte, 1},
    {kDrawingAids, 132, kInt, 1},
    {kDrawingAids, 140, kInt, 7},
    {kDrawingAids, 148, kInt, 5},
    {kDrawingAids, 156, kInt, 28},
    {kDrawingAids, 164, kInt, 8},
    {kDrawingAids, 172, kInt, 5},
    {kDrawingAids, 180, kInt, 1},
    {kDrawingAids, 184, kText, 0, "CONTINUOUS", 39},
    {kDrawingAids, 223, kByte, 1},
    {kDrawingAids, 231, kByte, 0},
    {kDrawingAids, 236, kInt, 4},
    {kDrawingAids, 247, kByte, 1},
    {kDrawingAids, 248, kDouble, 0.2},
    {kDrawingAids, 263, kByte, 1},
    {kDrawingAids, 271, kByte, 1},
    {kDrawingAids, 279, kByte, 1},
    {kDrawingAids, 287, kByte, 1},
    {kDrawingAids, 295, kByte, 1},
    {kDrawingAids, 303, kByte, 1},
    {kDrawingAids, 308, kInt, 1},
    {kDrawingAids, 312, kDouble, 1},
    {kDrawingAids, 320, kDouble, 1},
    {kDrawingAids, 335, kByte, 1},
    {kDrawingAids, 336, kDouble, 0.5},
    {kDrawingAids, 351, kByte, 1},
    {kDrawingAids, 359, kByte, 1},
    {kDrawingAids, 367, kByte, 1},
    {kDrawingAids, 375, kByte, 1},
    {kDrawingAids, 383, kByte, 1},
    {kDrawingAids, 391, kByte, 1},
    {kDrawingAids, 399, kByte, 1},
    {kDrawingAids, 407, kByte, 1},
    {kDrawingAids, 408, kDouble, 0.25},
    {kDrawingAids, 416, kDouble, 0.25},
    {kDrawingAids, 424, kDouble, 0.25},
    {kDrawingAids, 436, kInt, 300},
    {kDrawingAids, 444, kInt, 300},
    {kDrawingAids, 452, kInt, 1},
    {kDrawingAids, 463, kByte, 1},
    {kDrawingAids, 471, kByte, 0},
    {kDrawingAids, 479, kByte, 1},
    {kDrawingAids, 487, kByte, 0},
    {kDrawingAids, 495, kByte, 1},
    {kDrawingAids, 503, kByte, 0},
    {kDrawingAids, 504, kDouble, 2},
    {kDrawingAids, 512, kDouble, 2},
    // Printing and plotting
    {kPrint, 7, kByte, 0},
    {kPrint, 12, kInt, 0},
    {kPrint, 16, kDouble, 0},
    {kPrint, 24, kDouble, 0},
    {kPrint, 32, kDouble, 0},
    {kPrint, 40, kDouble, 0},
    {kPrint, 48, kNotReset, 0, nullptr, 8},
    {kPrint, 56, kNotReset, 0, nullptr, 8},
    {kPrint, 64, kDouble, 1},
    {kPrint, 72, kDouble, 1},
    {kPrint, 80, kDouble, 100},
    {kPrint, 92, kInt, 2},
    {kPrint, 96, kDouble, 0},
    {kPrint, 104, kDouble, 0},
    {kPrint, 112, kDouble, 0},
    {kPrint, 120, kDouble, 0},

};

// Replaces the default of a field copied from another sub-record. Kind and width stay those of the
// copied row, so an integer such as 25047 is given as a double here too.
struct Override {
  size_t record;
  size_t offset;
  double value;
};
// For example the beam's 0.5 at 24 becomes 2.8 in the panel, and its 25004 at 268 becomes 25047 in
// the panel and 25000 in the tie beam. Copied rows without an entry keep the original value.
const Override kOverrides[] = {
    {kPanel, 24, 2.8},  {kPanel, 268, 25047}, {kPanel, 276, 500},
    {kPanel, 284, 7},   {kTieBeam, 268, 25000},
};

// The complete table, built anew on each call: the rows of kFields, a copy of each beam row for
// panel and tie beam, a copy of each light row for the camera, and then the overrides. The
// overrides come last because they search for the copies; one that matches no field changes
// nothing and raises no error.
std::vector<Field> AllFields() {
  std::vector<Field> fields;
  for (const Field& f : kFields) {
    fields.push_back(f);
    // The three branches need one common type, hence the empty vector for sub-records without a
    // copy. The loop keeps the temporary vector alive until it ends.
    for (size_t copy : f.record == kBeam ? std::vector<size_t>{kPanel, kTieBeam}
                       : f.record == kLight ? std::vector<size_t>{kCamera}
                                            : std::vector<size_t>{}) {
      // The copy differs from its source in the sub-record alone: the beam's field at 24, byte 768
      // + 24 = 792 of the block, stands for the panel at 1144 + 24 = 1168.
      fields.push_back(f);
      fields.back().record = copy;
    }
  }
  // Sub-record and offset must both match, since the same offset occurs in many sub-records.
  for (const Override& o : kOverrides)
    for (Field& f : fields)
      if (f.record == o.record && f.offset == o.offset) f.value = o.value;
  return fields;
}

std::string Where(const Field& f) {
  return "sub-record at " + std::to_string(f.record) + ", field at " + std::to_string(f.offset);
}

// Looks the sub-record up by its start. 0 means that no sub-record starts there, which the field
// table test rejects before it uses the size.
size_t RecordSize(size_t record) {
  for (const Place& p : kPlaces)
    if (p.offset == record) return p.size;
  return 0;
}

// Which bytes of the block the fields cover.
std::vector<bool> Covered(bool withNotReset) {
  // One flag per byte of the block. With kNotReset fields counted, what is left is padding;
  // without them, the flags mark just the bytes a reset is to write. A field covers no more than
  // its own width: after the integer at 84 of the axis and before the byte at 95, bytes 88 to 94
  // stay unflagged.
  std::vector<bool> covered(TevGeneralSettings::kSize, false);
  for (const Field& f : AllFields())
    if (withNotReset || f.kind != kNotReset)
      for (size_t i = 0; i < Width(f); ++i) covered[f.record + f.offset + i] = true;
  return covered;
}

// The default font as the block stores it, made with TevInitLogFont and SetFont. The comparison
// therefore shows that a font field holds the default font, while the byte layout of a font is
// taken as SetFont gives it.
std::string FontBytes() {
  TevByteBlock<TEV_LOGFONT_BYTES> block;
  TevLogFont font;
  TevInitLogFont(&font);
  block.View().SetFont(0, font);
  return std::string(reinterpret_cast<const char*>(block.Data()), TEV_LOGFONT_BYTES);
}

// Compares three descriptions of the layout with one another: Records(), the hand-written kPlaces
// and the views the accessors return.
TEST(GeneralSettings, SubRecordsTileTheBlock) {
  const auto& records = TevGeneralSettings::Records();
  // Fatal, because the loop uses the index from Records() on kPlaces and kAccessors as well.
  ASSERT_EQ(records.size(), std::size(kPlaces));
  TevGeneralSettings settings;
  size_t next = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(records[i].name);
    EXPECT_EQ(records[i].offset, kPlaces[i].offset);
    EXPECT_EQ(records[i].size, kPlaces[i].size);
    // next is the end of the sub-record before, so a gap and an overlap both fail here; after the
    // last one it must be the size of the whole block.
    EXPECT_EQ(kPlaces[i].offset, next);
    next = kPlaces[i].offset + kPlaces[i].size;
    TevByteView view = (settings.*kAccessors[i])();
    // The view has to point into the block itself. A view of a copy would hold the same bytes but
    // lose whatever is written through it.
    EXPECT_EQ(view.Data(), settings.Data() + kPlaces[i].offset);
    EXPECT_EQ(view.Size(), kPlaces[i].size);
  }
  EXPECT_EQ(next, 9176u);
  EXPECT_EQ(TevGeneralSettings::kSize, 9176u);
  // The object is the block and nothing more: a further data member or a virtual function would
  // make it larger.
  EXPECT_EQ(sizeof(TevGeneralSettings), 9176u);
}

TEST(GeneralSettings, FieldTableFitsItsSubRecords) {
  // For each byte, the index of the field that claimed it, or -1 while it is free.
  std::vector<int> owner(TevGeneralSettings::kSize, -1);
  std::vector<Field> fields = AllFields();
  for (size_t n = 0; n < fields.size(); ++n) {
    const Field& f = fields[n];
    // Both checks are fatal because the loop below indexes owner by the field's bytes: a row
    // reaching past its sub-record could run into the next one or, in the last, past the end of
    // the vector.
    ASSERT_GT(RecordSize(f.record), 0u) << Where(f);
    ASSERT_LE(f.offset + Width(f), RecordSize(f.record)) << Where(f);
    for (size_t i = 0; i < Width(f); ++i) {
      int& o = owner[f.record + f.offset + i];
      EXPECT_EQ(o, -1) << Where(f) << " overlaps another field";
      o = static_cast<int>(n);
    }
  }
}

TEST(GeneralSettings, DefaultsFieldByField) {
  // The expected doubles come from the same kind of decimal literals as the table shows, so they
  // are compared exactly, without a tolerance.
  const TevGeneralSettings settings;
  const TevByteView block = settings.View();
  const std::string font = FontBytes();
  for (const Field& f : AllFields()) {
    SCOPED_TRACE(Where(f));
    // Offsets in the table count from the start of the sub-record, those of the block's view from
    // the start of the block: the wall's field at 48 is byte 2264 + 48 = 2312.
    size_t at = f.record + f.offset;
    const char* bytes = reinterpret_cast<const char*>(settings.Data()) + at;
    switch (f.kind) {
      case kDouble: EXPECT_EQ(block.Double(at), f.value); break;
      case kInt: EXPECT_EQ(block.Int(at), static_cast<int32_t>(f.value)); break;
      case kByte: EXPECT_EQ(block.Byte(at), static_cast<uint8_t>(f.value)); break;
      case kFont: EXPECT_EQ(std::string(bytes, TEV_LOGFONT_BYTES), font); break;
      case kText: {
        // The whole field is compared, not just the text up to its first zero: HIDDEN2 in its
        // field of 48 bytes must be followed by 41 zeros.
        std::string expected(f.text);
        expected.resize(f.size, '\0');
        EXPECT_EQ(std::string(bytes, f.size), expected);
        break;
      }
      case kZeros:
      // No reset gives a kNotReset field a value, so it shows the zeros the block starts from; a
      // kZeros field has to be zero as well, so one comparison serves both.
      case kNotReset: EXPECT_EQ(std::string(bytes, f.size), std::string(f.size, '\0')); break;
    }
  }
}

TEST(GeneralSettings, PaddingStaysZero) {
  const TevGeneralSettings settings;
  // The kNotReset fields are counted as covered, since they belong to the layout and are not
  // padding.
  std::vector<bool> covered = Covered(true);
  for (size_t i = 0; i < TevGeneralSettings::kSize; ++i) {
    if (!covered[i]) {
      EXPECT_EQ(settings.Data()[i], 0) << "padding byte " << i;
    }
  }
}

// A reset writes every field it owns, zeros included, and nothing else: run
// over a sub-record full of stray bytes, it gives the fields their defaults
// and leaves the rest, the fields no reset owns included, as they were.
TEST(GeneralSettings, ResetsWriteTheirFieldsOnly) {
  const TevGeneralSettings defaults;
  // Without the kNotReset fields, so the 16 bytes at 48 to 63 of the print sub-record are expected
  // to keep the filler, as padding does.
  std::vector<bool> covered = Covered(false);
  for (const TevSettingsRecord& record : TevGeneralSettings::Records()) {
    SCOPED_TRACE(record.name);
    // The filler must not be zero, or a reset that leaves out a zero default would go unnoticed.
    // The scratch is a buffer of its own with the size of one sub-record, so the reset has to work
    // from offsets within the view it is given.
    std::vector<uint8_t> scratch(record.size, 0xEE);
    record.reset(TevByteView(scratch.data(), scratch.size()));
    for (size_t i = 0; i < record.size; ++i) {
      size_t at = record.offset + i;
      EXPECT_EQ(scratch[i], covered[at] ? defaults.Data()[at] : 0xEE) << "byte " << i;
    }
  }
}

TEST(GeneralSettings, ResetAllStartsFromZero) {
  TevGeneralSettings settings;
  // Overwrites padding and kNotReset fields too. The comparison with a fresh block therefore asks
  // more than the resets of the sub-records give, which leave those bytes alone: ResetAll has to
  // clear them as well.
  std::memset(settings.Data(), 0x5A, TevGeneralSettings::kSize);
  settings.ResetAll();
  EXPECT_TRUE(settings == TevGeneralSettings());
}

TEST(GeneralSettings, NamedFieldsReadTheirDefaults) {
  // Reads through the named offsets, so a name that points at a field with another default is
  // caught.
  TevGeneralSettings s;
  EXPECT_EQ(s.Wall().Double(TevWallSettings::Thickness), 0.2);
  EXPECT_EQ(s.Wall().Double(TevWallSettings::Height), 2.3);
  EXPECT_EQ(s.Wall().Double(TevWallSettings::PlasterThickness), 0.025);
  EXPECT_EQ(s.Dio().Double(TevDioSettings::Width), 1.5);
  EXPECT_EQ(s.Dio().Double(TevDioSettings::Height), 1.0);
  EXPECT_EQ(s.Dio().Text(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize), "pen2.dio");
  EXPECT_EQ(s.Slab().Double(TevSlabSettings::Thickness), 0.12);
  // Font turns the stored bytes back into a font, so this reads a default through the decoding and
  // not as raw bytes.
  EXPECT_EQ(s.Axis().Font(TevAxisSettings::LabelFont).weight, 400);
  // The numbers are offsets from the start of the block: 8615 is 8528 + 87 and 8751 is 8528 + 223,
  // both in the drawing aids; 2012 below is 2000 + 12 in the camera's sub-record.
  EXPECT_EQ(s.View().Byte(8615), s.DrawingAids().Byte(TevDrawingAidsSettings::BlockCoordinates));
  EXPECT_EQ(s.View().Byte(8751), s.DrawingAids().Byte(TevDrawingAidsSettings::FastDrawing));
  EXPECT_EQ(s.Light().Int(TevLightSettings::NextNumber), 1);
  EXPECT_EQ(s.View().Int(2012), 1) << "the camera's running number";
}

// The level and section mark fields by the names of what they hold, at
// the offsets the block has always had them.
TEST(GeneralSettings, MarkFieldsStandAtTheirOffsets) {
  // Hides the Field of the table above within this test; here it pairs a named offset with the
  // number expected.
  struct Field {
    size_t named, offset;
  };
  using L = TevLevelMarkSettings;
  using E = TevElevationMarkSettings;
  const Field fields[] = {
      {L::Frame, 79},       {L::SignStyle, 87},   {L::PlanAngle, 92},     {L::SymbolSize, 100},
      {L::Kind, 108},       {L::TextColor, 116},  {L::SymbolColor, 124},  {E::TextHeight, 64},
      {E::TextColor, 76},   {E::LineColor, 84},   {E::SymbolColor, 92},   {E::Kind, 100},
      {E::Proportion, 108}, {E::Direction, 116},  {E::FillStyle, 124},    {E::SymbolSize, 128},
      {E::MarkDistance, 136}, {E::Extension, 144},
  };
  for (const Field& f : fields) EXPECT_EQ(f.named, f.offset);
  TevGeneralSettings s;
  // The offset constant does not say how the field is stored, so the caller must pick the matching
  // reader: the symbol size is an integer in the level mark and a double in the elevation mark.
  EXPECT_EQ(s.LevelMark().Int(L::SymbolSize), 200) << "a circle 200 mm across";
  EXPECT_EQ(s.LevelMark().Int(L::PlanAngle), 0);
  EXPECT_EQ(s.ElevationMark().Double(E::MarkDistance), 2000);
  EXPECT_EQ(s.ElevationMark().Double(E::Extension), 200);
  EXPECT_EQ(s.ElevationMark().Double(E::SymbolSize), 400);
}

// A standalone copy of a sub-record, as the 3D window keeps, resets alike.
TEST(GeneralSettings, StandaloneSubRecordCopy) {
  // The comparison below runs over the whole sub-record, padding included. The reset does not
  // write the padding, so the copy has to start from the same zeros as the block.
  TevSettings3D copy;
  TevSettings3DViewDefaults(copy.View());
  TevGeneralSettings settings;
  EXPECT_EQ(std::memcmp(copy.Data(), settings.View3D().Data(), TevSettings3D::kSize), 0);
  EXPECT_EQ(copy.View().Int(TevSettings3D::ImageWidth), 640);
}

// Gives the file tests a scribbled block and a way to save it. The test framework makes a new
// fixture for each test, so each has its own folder object.
class GeneralSettingsFileTest : public ::testing::Test {
 protected:
  // A block whose padding holds odd values and some fields other values.
  static TevGeneralSettings Scribbled() {
    TevGeneralSettings s;
    std::vector<bool> covered = Covered(true);
    // The cast cuts the number to one byte and | 1 then sets the lowest bit, so no padding byte is
    // zero: at 89, 89 * 7 + 3 = 626 leaves 114, which becomes 115. A save or load that drops the
    // padding would show.
    for (size_t i = 0; i < TevGeneralSettings::kSize; ++i)
      if (!covered[i]) s.Data()[i] = static_cast<uint8_t>(i * 7 + 3) | 1;
    // Different from the default of 0.2, so the load test can tell that the value came out of the
    // file.
    s.Wall().SetDouble(TevWallSettings::Thickness, 0.3);
    // The text has a letter outside ASCII, so the byte comparison after saving and loading covers
    // such a character as well.
    s.Axis().SetText(TevAxisSettings::InnerLineType, TevAxisSettings::InnerLineTypeSize, "DAŞHED");
    s.Print().SetDouble(TevPrintSettings::OriginXPixels, 12.5);
    return s;
  }

  // Closes the file before it returns the path, so the caller reads the finished bytes. Writing
  // and closing are both checked, as buffered output may fail only at the close.
  std::string Save(const TevGeneralSettings& s) {
    std::string path = folder_ / "settings.bin";
    TEV_FILE file(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(s.Write(file));
    EXPECT_TRUE(file.Close());
    return path;
  }

  TevTempFolder folder_;
};

TEST_F(GeneralSettingsFileTest, SaveAndLoadKeepEveryByte) {
  const TevGeneralSettings saved = Scribbled();
  std::string path = Save(saved);
  std::string bytes = TevTempFolder::Read(path);
  ASSERT_EQ(bytes.size(), 9176u);
  // The file is the block byte for byte, with no header and no conversion of fields. The size is
  // asserted first because memcmp reads as many bytes from the saved block as the file has.
  EXPECT_EQ(std::memcmp(bytes.data(), saved.Data(), bytes.size()), 0);

  // A fresh block differs from the saved one, so equality below can only come from the load.
  TevGeneralSettings loaded;
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  EXPECT_TRUE(loaded.Read(file));
  EXPECT_FALSE(file.Failed());
  EXPECT_TRUE(loaded == saved);
  EXPECT_EQ(loaded.Wall().Double(TevWallSettings::Thickness), 0.3);
}

TEST_F(GeneralSettingsFileTest, TruncatedFileLeavesTheBlockUnchanged) {
  std::string bytes = TevTempFolder::Read(Save(Scribbled()));
  // 9175 of the 9176 bytes: the smallest possible cut, with every field but the last still whole.
  std::string path = folder_.Write("short.bin", bytes.substr(0, bytes.size() - 1));

  const TevGeneralSettings before;
  TevGeneralSettings settings;
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  EXPECT_FALSE(settings.Read(file));
  EXPECT_TRUE(file.Failed());
  // The bytes that could be read differ from the defaults, in the wall's thickness for one, so a
  // load that copied them into the block before noticing the early end would fail here.
  EXPECT_TRUE(settings == before);
}

}  // namespace

/*
 * Fills the settings block with defaults and moves it to and from files as raw bytes. A table
 * pairs each stretch of the block with the function that resets it, and ResetAll, which the
 * constructor runs too, walks that table. Reading and writing bypass the table and handle the
 * block as a whole.
 */
#include "model/general_settings.h"

#include "model/binary_file.h"

const std::array<TevSettingsRecord, TevGeneralSettings::kRecordCount>& TevGeneralSettings::Records() {
  using S = TevGeneralSettings;
  // Each offset is the previous offset plus the previous size: the panel starts at 768 + 376 =
  // 1144, and the print record ends at 9048 + 128 = 9176, which is kSize. Keep the rows equal to
  // kRecordCount: with fewer, the array would end in null reset pointers that ResetAll would call.
  static const std::array<TevSettingsRecord, kRecordCount> records = {{
      {"axis", S::kAxisOffset, TevAxisSettings::kSize, TevSettingsAxisDefaults},
      {"column", S::kColumnOffset, TevColumnSettings::kSize, TevSettingsColumnDefaults},
      {"beam", S::kBeamOffset, TevBeamSettings::kSize, TevSettingsBeamDefaults},
      {"panel", S::kPanelOffset, TevBeamSettings::kSize, TevSettingsPanelDefaults},
      {"tie beam", S::kTieBeamOffset, TevBeamSettings::kSize, TevSettingsTieBeamDefaults},
      {"light", S::kLightOffset, TevLightSettings::kSize, TevSettingsLightDefaults},
      {"camera", S::kCameraOffset, TevLightSettings::kSize, TevSettingsLightDefaults},
      {"roof", S::kRoofOffset, TevRoofSettings::kSize, TevSettingsRoofDefaults},
      {"roof plane", S::kRoofPlaneOffset, TevRoofPlaneSettings::kSize, TevSettingsRoofPlaneDefaults},
      {"wall", S::kWallOffset, TevWallSettings::kSize, TevSettingsWallDefaults},
      {"slab", S::kSlabOffset, TevSlabSettings::kSize, TevSettingsSlabDefaults},
      {"stair", S::kStairOffset, TevStairSettings::kSize, TevSettingsStairDefaults},
      {"library", S::kLibraryOffset, TevLibrarySettings::kSize, TevSettingsLibraryDefaults},
      {"level mark", S::kLevelMarkOffset, TevLevelMarkSettings::kSize, TevSettingsLevelMarkDefaults},
      {"dimension", S::kDimensionOffset, TevDimensionSettings::kSize, TevSettingsDimensionDefaults},
      {"elevation mark", S::kElevationMarkOffset, TevElevationMarkSettings::kSize,
       TevSettingsElevationMarkDefaults},
      {"door and window", S::kDioOffset, TevDioSettings::kSize, TevSettingsDioDefaults},
      {"continuous foundation", S::kContinuousFoundationOffset, TevContinuousFoundationSettings::kSize,
       TevSettingsContinuousFoundationDefaults},
      {"single footing", S::kSingleFootingOffset, TevSingleFootingSettings::kSize,
       TevSettingsSingleFootingDefaults},
      {"hatch", S::kHatchOffset, TevHatchSettings::kSize, TevSettingsHatchDefaults},
      {"label", S::kLabelOffset, TevLabelSettings::kSize, TevSettingsLabelDefaults},
      {"3D view", S::k3DViewOffset, TevSettings3D::kSize, TevSettings3DViewDefaults},
      {"section", S::kSectionOffset, TevSectionSettings::kSize, TevSettingsSectionDefaults},
      {"bitmap", S::kBitmapOffset, TevBitmapSettings::kSize, TevSettingsBitmapDefaults},
      {"load", S::kLoadOffset, TevLoadSettings::kSize, TevSettingsLoadDefaults},
      {"drawing aids", S::kDrawingAidsOffset, TevDrawingAidsSettings::kSize, TevSettingsDrawingAidsDefaults},
      {"print", S::kPrintOffset, TevPrintSettings::kSize, TevSettingsPrintDefaults},
  }};
  return records;
}

void TevGeneralSettings::ResetAll() {
  // Clearing has to come first, because the resets leave the bytes outside their fields alone; old
  // padding and the print origin in pixels would otherwise survive and be written to the next
  // file.
  block_.Clear();
  for (const TevSettingsRecord& record : Records()) record.reset(Record(record.offset, record.size));
}

bool TevGeneralSettings::Read(TEV_FILE& file) {
  // Read into a scratch block so a file cut short leaves the settings whole.
  TevByteBlock<kSize> read;
  if (!file.ReadBytes(read.Data(), kSize)) return false;
  // Replaces the padding along with the fields, so a later Write gives back the bytes that were
  // read.
  block_ = read;
  return true;
}

bool TevGeneralSettings::Write(TEV_FILE& file) const { return file.WriteBytes(block_.Data(), kSize); }

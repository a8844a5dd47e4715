/*
 * Keeps bar diameter sets inside the raw settings block, and builds, loads and saves that block as
 * one run of bytes. TevSetDiameters writes a set whole; TevAllowedDiameters reads it back by
 * asking TevDiameterAllowed about each size in turn. A build clears the block, then gives each
 * reset a view of its own sub-record, so the resets write straight into the block.
 */
#include "model/structural_settings.h"

#include "model/binary_file.h"

void TevSetDiameters(TevByteView view, size_t offset, std::initializer_list<int> allowed) {
  // Zeroing first replaces the old set: {10, 12} written over {8, 10} leaves 8 forbidden.
  for (int d = 0; d <= TEV_MAX_BAR_DIAMETER; ++d) view.SetByte(offset + d, 0);
  for (int d : allowed)
    if (d >= 0 && d <= TEV_MAX_BAR_DIAMETER) view.SetByte(offset + d, 1);
}

bool TevDiameterAllowed(const TevByteView& view, size_t offset, int diameter) {
  // Diameter 23 would read past the set: in a beam record 77 + 23 = 100, where the next set
  // starts.
  if (diameter < 0 || diameter > TEV_MAX_BAR_DIAMETER) return false;
  return view.Byte(offset + diameter) == 1;
}

std::vector<int> TevAllowedDiameters(const TevByteView& view, size_t offset) {
  std::vector<int> allowed;
  for (int d = 0; d <= TEV_MAX_BAR_DIAMETER; ++d)
    if (TevDiameterAllowed(view, offset, d)) allowed.push_back(d);
  return allowed;
}

void TevBuildStructSettings(TevStructSettings& block) {
  namespace S = TevStructSub;
  // Bytes that no reset writes, such as the gaps between fields, are zero only because of this
  // call.
  block.Clear();
  TevStructSettingsInitA(TevStructSubView(block, S::kBeam));
  TevStructSettingsInitB(TevStructSubView(block, S::kTieBeam));
  TevStructSettingsInitC(TevStructSubView(block, S::kSlab1));
  TevStructSettingsInitD(TevStructSubView(block, S::kRib));
  TevStructSettingsInitC(TevStructSubView(block, S::kSlab2));
  TevStructSettingsInitF(TevStructSubView(block, S::kColumn));
  TevStructSettingsInitG(TevStructSubView(block, S::kColumnPanel));
  TevStructSettingsInitH(TevStructSubView(block, S::kFoundationBeam));
  TevStructSettingsInitI(TevStructSubView(block, S::kFooting));
  TevMaterialSettingsInit(TevStructSubView(block, S::kMaterials));
  TevStructSettingsInitK(TevStructSubView(block, S::kSheets));
  TevStructSettingsInitL(TevStructSubView(block, S::kTexts));
}

bool TevLoadStructSettings(TevStructSettings& block, TEV_FILE& file) {
  // A block cut short fails before a byte is copied.
  return file.ReadBytes(block.Data(), TevStructSettings::kSize);
}

bool TevSaveStructSettings(const TevStructSettings& block, TEV_FILE& file) {
  return file.WriteBytes(block.Data(), TevStructSettings::kSize);
}

/*
 * Checks the wall record against four fixed values and rebuilds the greeting from its byte table.
 * The two functions share no state, so the check can run often without building the text.
 */
#include "shell/hidden_prompt.h"

#include <cmath>
#include <cstdint>

#include "model/general_settings.h"

namespace {

constexpr TevHiddenPromptTrigger kTrigger{0.1917, 2.917, 0.0917, 0.00917};
// An absolute margin: even the smallest trigger, 0.00917, must match to about seven digits. A NaN
// in the record compares false and never matches.
constexpr double kTolerance = 1e-9;

// Each byte XOR 0x5A and XOR seven times its place.
constexpr uint8_t kScrambled[] = {
    0x18, 0x28, 0x74, 0x3F, 0x34, 0x16, 0x17, 0x19, 0x03, 0x08, 0xD8, 0xA6, 0x2E, 0x72, 0x59,
    0x51, 0xEE, 0x9C, 0x56, 0xB3, 0xB7, 0xE9, 0xB9, 0x9A, 0x88, 0x94, 0x82, 0x8B, 0xFF, 0xE3,
    0xE9, 0xA3, 0xC9, 0xD8, 0xD8, 0xCE, 0xCB, 0x79, 0x3F, 0x27, 0x31, 0x30, 0x12, 0x59,
};

bool Near(double value, double trigger) { return std::fabs(value - trigger) <= kTolerance; }

}  // namespace

bool TevHiddenPromptWanted(const TevGeneralSettings& settings) {
  const TevByteView wall =
      settings.Record(TevGeneralSettings::kWallOffset, TevWallSettings::kSize);
  return Near(wall.Double(TevWallSettings::Thickness), kTrigger.thickness) &&
         Near(wall.Double(TevWallSettings::Height), kTrigger.height) &&
         Near(wall.Double(TevWallSettings::Offset), kTrigger.offset) &&
         Near(wall.Double(TevWallSettings::PlasterThickness), kTrigger.plaster);
}

std::string TevHiddenPromptText() {
  std::string text(sizeof kScrambled, '\0');
  // The place's part of the key stays within one byte: at place 37 it is 259, which the mask makes
  // 3.
  for (size_t i = 0; i < sizeof kScrambled; ++i)
    text[i] = static_cast<char>(kScrambled[i] ^ 0x5A ^ ((i * 7) & 0xFF));
  return text;
}

TevHiddenPromptTrigger TevHiddenPromptTriggerValues() { return kTrigger; }

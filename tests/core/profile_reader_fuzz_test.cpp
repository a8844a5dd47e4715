// Runs the profile reader's fuzz entry on fixed inputs in the regular
// suite: the seed files, their truncations, and random soups of the
// format's own pieces. Each must be read, set and read again without a
// fault (the entry aborts when a value does not read back as set).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

const char kSeed[] =
    "TOOLBARa\nITEMNAME1\n  \"Taşı\"  \n[ACTIVETOOLBAR]\r\nITEMNAME=TOOLBARa\r\n; yorum\r\n"
    "[TOOLBARa]\r\nITEMNAME0=Tek duvar\r\nITEMNAME1=SEPARATOR\r\n[toolbara]\r\nITEMNAME1=x\r\n";

TEST(ProfileReaderFuzz, SeedAndItsTruncations) {
  std::string seed = kSeed;
  for (size_t length = 0; length <= seed.size(); ++length) Feed(seed.substr(0, length));
}

TEST(ProfileReaderFuzz, RandomSoupsOfTheFormatsPieces) {
  const std::string pieces[] = {"[",  "]",        "=",        "\n",   "\r\n", "\r",
                                "  ", "\t",       "\"",       ";",    "S",    "K",
                                "Taşı", "\xC3",   "\xFF",     "99999999999999999999",
                                "-",  "[S]",      "K=v",      std::string(1, '\0')};
  std::mt19937 random(20261214);
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) input += pieces[random() % std::size(pieces)];
    Feed(input);
  }
}

}  // namespace

// Runs the fuzz entries of the file readers on fixed inputs in the regular
// suite: each target's seeds, copies of them cut short at regular steps and
// copies with bytes changed at random. Each must read or be refused
// without a fault; the entries trap when what was read does not save and
// read back, and the sanitizer build checks the rest. (The keyword, door
// and window, and profile entries run in the model, shell and core suites.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

#define TEV_FUZZ_ENTRY(name) extern "C" int TevFuzzEntry_##name(const uint8_t* data, size_t size);
TEV_FUZZ_ENTRY(binary_reader)
TEV_FUZZ_ENTRY(block_file)
TEV_FUZZ_ENTRY(bmp_reader)
TEV_FUZZ_ENTRY(customisation_file)
TEV_FUZZ_ENTRY(dio_story)
TEV_FUZZ_ENTRY(drawing_file)
TEV_FUZZ_ENTRY(hatch_story)
TEV_FUZZ_ENTRY(hatch_style)
TEV_FUZZ_ENTRY(library_group)
TEV_FUZZ_ENTRY(library_object)
TEV_FUZZ_ENTRY(library_story)
TEV_FUZZ_ENTRY(pen_file)
TEV_FUZZ_ENTRY(polygon_column)
TEV_FUZZ_ENTRY(project_file)
TEV_FUZZ_ENTRY(report_file)
TEV_FUZZ_ENTRY(save_recovery)
TEV_FUZZ_ENTRY(settings_file)
TEV_FUZZ_ENTRY(structural_import)
TEV_FUZZ_ENTRY(text_import)
TEV_FUZZ_ENTRY(texture_list)
TEV_FUZZ_ENTRY(texture_reader)
#undef TEV_FUZZ_ENTRY

namespace {

using Entry = int (*)(const uint8_t*, size_t);

struct EntryCase {
  const char* target;
  Entry entry;
};

const EntryCase kEntries[] = {
    {"binary_reader", TevFuzzEntry_binary_reader},   {"block_file", TevFuzzEntry_block_file},
    {"bmp_reader", TevFuzzEntry_bmp_reader},
    {"customisation_file", TevFuzzEntry_customisation_file}, {"drawing_file", TevFuzzEntry_drawing_file},
    {"hatch_style", TevFuzzEntry_hatch_style},       {"library_object", TevFuzzEntry_library_object},
    {"pen_file", TevFuzzEntry_pen_file},             {"polygon_column", TevFuzzEntry_polygon_column},
    {"project_file", TevFuzzEntry_project_file},     {"report_file", TevFuzzEntry_report_file},
    {"settings_file", TevFuzzEntry_settings_file},   {"structural_import", TevFuzzEntry_structural_import},
    {"texture_reader", TevFuzzEntry_texture_reader}, {"dio_story", TevFuzzEntry_dio_story},
    {"hatch_story", TevFuzzEntry_hatch_story},       {"library_group", TevFuzzEntry_library_group},
    {"library_story", TevFuzzEntry_library_story},   {"save_recovery", TevFuzzEntry_save_recovery},
    {"text_import", TevFuzzEntry_text_import},       {"texture_list", TevFuzzEntry_texture_list},
};

void Feed(Entry entry, const std::string& input) {
  entry(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> Seeds(const std::string& target) {
  std::vector<std::string> seeds;
  for (const auto& file : std::filesystem::directory_iterator(std::string(TEV_FUZZ_CORPUS) + "/" + target))
    seeds.push_back(TevTempFolder::Read(file.path().string()));
  return seeds;
}

class FuzzEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(FuzzEntries, SeedsTheirCutsAndDamagedCopiesReadOrAreRefused) {
  const EntryCase& c = GetParam();
  std::mt19937 random(5);
  std::vector<std::string> seeds = Seeds(c.target);
  ASSERT_FALSE(seeds.empty());
  for (const std::string& seed : seeds) {
    Feed(c.entry, seed);
    size_t step = std::max<size_t>(1, seed.size() / 40);
    for (size_t length = 0; length < seed.size(); length += step) Feed(c.entry, seed.substr(0, length));
    for (int copy = 0; copy < 30 && !seed.empty(); ++copy) {
      std::string damaged = seed;
      for (int flips = 0; flips < 4; ++flips) damaged[random() % damaged.size()] = static_cast<char>(random());
      Feed(c.entry, damaged);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.target); });

}  // namespace

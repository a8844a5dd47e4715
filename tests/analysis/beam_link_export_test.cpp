// "beam.lnk" of one beam for the beam program: a 4.9 m beam with two point
// loads and no slabs, byte for byte (own weight over 50 points at 0, 0.1,
// ... 4.9 m), the wall records when the wall loads are given on beams, the
// first selected beam found and the program started on the file, and the
// warning when no beam is selected.
#include "analysis/beam_link_export.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "core/program_directory.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"

namespace beam_link_export_test {

class BeamLink : public StoryFixture {
 protected:
  BeamLink() : saved_(TevSS()), directory_(TevProgramDirectory()) {
    TevSetProgramDirectory(folder_.Path().string());
    materials_.SetDouble(TevMaterials::kConcreteUnitWeight, 2.5);
    materials_.SetByte(TevMaterials::kAnalysisFlag264, 0);
  }
  ~BeamLink() override {
    TevSS() = saved_;
    TevSetProgramDirectory(directory_);
  }
  // 4.9 m, 0.25 x 0.5, DELTA 0.125, named K7, with a dead and a live load.
  TEV_BEAM_ENTITY* LoadedBeam() {
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 4.9, 0);
    beam->SetEntityId("K7");
    beam->pointLoads.push_back({1.5f, -5.0f, 11, 0, {0, 0, 0}});
    beam->pointLoads.push_back({3.25f, -2.5f, 0, 1, {0, 0, 0}});
    return beam;
  }
  std::string Header(const TEV_BEAM_ENTITY& beam, int records) {
    const std::string handle = std::to_string(beam.handle);
    return "K7 Yükleri\n (Sabit yukler)\n (Hareketli yukler)\n0.250000\n0.500000\n4.900000\n0.125000\n"
           "Kendi\n" + handle + "\nDuvar\n0\n--\n-1\n--\n-1\n" + std::to_string(records) + "\n"
           "11\n1.500000\n-5.000000\n0\n0\n3.250000\n-2.500000\n1\n";
  }
  // 50 records of source, position k x 4.9 / 49 and value.
  static std::string Spread(const std::string& source, const char* value) {
    std::string text;
    for (int k = 0; k < 50; ++k) text += source + "\n" + TevFormatC("%d.%d00000\n", k / 10, k % 10) + value + "\n0\n";
    return text;
  }
  TevTempFolder folder_;
  TevStructSettings saved_;
  std::string directory_;
  TevByteView materials_ = TevStructSubView(TevSS(), TevStructSub::kMaterials);
};

}  // namespace beam_link_export_test

using beam_link_export_test::BeamLink;

TEST_F(BeamLink, LoadsOfABeamByteForByte) {
  TEV_BEAM_ENTITY* beam = LoadedBeam();
  // Own weight: 2.5 t/m³ x 0.25 x 0.5 x 4.9 m / 50 = 0.030625 t a point.
  EXPECT_EQ(TevBeamLoadsText(TevSS(), *beam), Header(*beam, 52) + Spread(std::to_string(beam->handle), "0.030625"));
  // Wall loads given on beams: 500 kg/m x 4.9 m / 50 = 0.049 t a point more.
  materials_.SetByte(TevMaterials::kAnalysisFlag264, 1);
  beam->wallLoad = 500;
  EXPECT_EQ(TevBeamLoadsText(TevSS(), *beam),
            Header(*beam, 102) + Spread(std::to_string(beam->handle), "0.030625") + Spread("0", "0.049000"));
}

TEST_F(BeamLink, FirstSelectedBeamGoesToTheProgram) {
  Beam(0, 5, 3, 5);  // not selected
  TEV_BEAM_ENTITY* beam = LoadedBeam();
  beam->SetStateFlags(TEV_STATE_SELECTED, true);
  TevRecordingProcessLauncher launcher;
  TevFixedAnswers policy;
  ASSERT_TRUE(TevExportSelectedBeam(TevSS(), Drawing(), policy));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "beam.lnk"), Header(*beam, 52) + Spread(std::to_string(beam->handle), "0.030625"));
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"LINK", "beam.lnk"}));
  EXPECT_TRUE(policy.Notices().empty());
}

TEST_F(BeamLink, NoSelectedBeamIsWarned) {
  LoadedBeam();
  TevRecordingProcessLauncher launcher;
  TevFixedAnswers policy;
  EXPECT_FALSE(TevExportSelectedBeam(TevSS(), Drawing(), policy));
  ASSERT_EQ(policy.Notices().size(), 1u);
  EXPECT_EQ(policy.Notices()[0].textId, TEV_STR_NO_SELECTED_BEAM);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "beam.lnk"));
  EXPECT_TRUE(launcher.Calls().empty());
}

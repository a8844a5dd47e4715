#pragma once
// Results of the modal analysis that outlive it and travel in the project
// file: per story and direction the story's share of each mode, per project
// and direction the summary of the modes.
#include <cstdint>
#include <vector>

class TEV_FILE;

// One story, one direction. Stored as: mode count m; for each mode the seven
// values in field order; then the equivalent static force and the combined
// modal force (4 + 56 m + 16 bytes).
struct TEV_STORY_MODAL_RESULTS {
  int32_t modeCount = 0;
  double equivalentStaticForce = 0;  // t
  double combinedModalForce = 0;     // t
  std::vector<double> s;             // modal story coefficient of each mode
  std::vector<double> unreducedForce;
  std::vector<double> reducedAcceleration;
  std::vector<double> storyForce;    // t
  std::vector<double> shape;         // top story = 1
  std::vector<double> normalisedShape;
  std::vector<double> participationShape;

  void Clear();
  void Free();
  void Resize(int32_t modes);
  static void Copy(const TEV_STORY_MODAL_RESULTS& source, TEV_STORY_MODAL_RESULTS* destination);
  // Reads a stored record; on a bad count or a short file the record stays
  // as it was and the file is marked failed.
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

// One project, one direction. Stored as: mode count m; for each mode the
// five values in field order (4 + 40 m bytes).
struct TEV_MODAL_SUMMARY {
  int32_t modeCount = 0;
  std::vector<double> period;                // s
  std::vector<double> spectrumCoefficient;
  std::vector<double> eigenvalue;
  std::vector<double> sqrtGeneralisedMass;
  std::vector<double> participationFactor;

  void Clear();
  void Free();
  void Resize(int32_t modes);
  static void Copy(const TEV_MODAL_SUMMARY& source, TEV_MODAL_SUMMARY* destination);
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;
};

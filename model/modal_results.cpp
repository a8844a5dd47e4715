/*
 * Sizes, copies and streams two modal records, one for a story and one for the project, each
 * holding parallel vectors with one value per mode. Resize, Free, Read and Write gather pointers
 * to those vectors in a local array and pass it to shared templates. The order of that array is
 * the order of the values in the file, so Read and Write must list the vectors alike. Each Read
 * fills a temporary and moves it in only at the end, so a failed read leaves the record unchanged.
 */
#include "model/modal_results.h"

#include "model/binary_file.h"

namespace {

template <size_t N>
void ResizeColumns(std::vector<double>* const (&columns)[N], int32_t modes) {
  // assign overwrites old values too, so resizing to the same count still zeroes every mode.
  for (std::vector<double>* column : columns) column->assign(static_cast<size_t>(modes), 0.0);
}

template <size_t N>
bool ReadModes(TEV_FILE& file, std::vector<double>* const (&columns)[N], int32_t modes) {
  // The file runs mode by mode, not vector by vector: with two modes, all columns at k = 0 come
  // first, then all at k = 1. The columns must already hold that many modes.
  for (int32_t k = 0; k < modes; ++k)
    for (std::vector<double>* column : columns)
      if (!file.ReadDouble((*column)[static_cast<size_t>(k)])) return false;
  return true;
}

// Writes the count and the modes. A count that disagrees with the vectors
// would read past them: such a record is not written and fails the file.
template <size_t N>
bool WriteModes(TEV_FILE& file, const std::vector<double>* const (&columns)[N], int32_t modes) {
  // Every column is checked before the count goes out, so a mismatch leaves no partial record
  // behind.
  for (const std::vector<double>* column : columns)
    if (modes < 0 || column->size() < static_cast<size_t>(modes)) {
      file.Fail();
      return false;
    }
  if (!file.WriteInt(modes)) return false;
  for (int32_t k = 0; k < modes; ++k)
    for (const std::vector<double>* column : columns)
      if (!file.WriteDouble((*column)[static_cast<size_t>(k)])) return false;
  return true;
}

}  // namespace

// -- story record

void TEV_STORY_MODAL_RESULTS::Clear() { *this = TEV_STORY_MODAL_RESULTS{}; }

// Empties the vectors only; modeCount and the two force totals keep their values, unlike in Clear.
void TEV_STORY_MODAL_RESULTS::Free() {
  std::vector<double>* columns[] = {&s,     &unreducedForce,  &reducedAcceleration, &storyForce,
                                    &shape, &normalisedShape, &participationShape};
  ResizeColumns(columns, 0);
}

void TEV_STORY_MODAL_RESULTS::Resize(int32_t modes) {
  // A negative count cast to size_t would ask for an enormous vector.
  if (modes < 0) modes = 0;
  std::vector<double>* columns[] = {&s,     &unreducedForce,  &reducedAcceleration, &storyForce,
                                    &shape, &normalisedShape, &participationShape};
  ResizeColumns(columns, modes);
  modeCount = modes;
  // The totals belong to the modes just discarded, so they restart at 0 with them.
  equivalentStaticForce = combinedModalForce = 0;
}

void TEV_STORY_MODAL_RESULTS::Copy(const TEV_STORY_MODAL_RESULTS& source,
                                   TEV_STORY_MODAL_RESULTS* destination) {
  if (destination != &source) *destination = source;
}

bool TEV_STORY_MODAL_RESULTS::Read(TEV_FILE& file) {
  int32_t modes = 0;
  // Seven doubles per mode, one for each column listed below; a new column changes this factor as
  // well as the lists in Resize, Free and Write.
  if (!file.ReadCount(modes, 7 * sizeof(double))) return false;
  TEV_STORY_MODAL_RESULTS read;
  read.Resize(modes);
  std::vector<double>* columns[] = {&read.s,     &read.unreducedForce,  &read.reducedAcceleration,
                                    &read.storyForce, &read.shape, &read.normalisedShape,
                                    &read.participationShape};
  // The two totals follow the last mode, in the order Write puts them.
  if (!ReadModes(file, columns, modes) || !file.ReadDouble(read.equivalentStaticForce) ||
      !file.ReadDouble(read.combinedModalForce))
    return false;
  *this = std::move(read);
  return true;
}

bool TEV_STORY_MODAL_RESULTS::Write(TEV_FILE& file) const {
  const std::vector<double>* columns[] = {&s,     &unreducedForce,  &reducedAcceleration, &storyForce,
                                          &shape, &normalisedShape, &participationShape};
  return WriteModes(file, columns, modeCount) && file.WriteDouble(equivalentStaticForce) && file.WriteDouble(combinedModalForce);
}

// -- project summary

void TEV_MODAL_SUMMARY::Clear() { *this = TEV_MODAL_SUMMARY{}; }

void TEV_MODAL_SUMMARY::Free() {
  std::vector<double>* columns[] = {&period, &spectrumCoefficient, &eigenvalue,
                                    &sqrtGeneralisedMass, &participationFactor};
  ResizeColumns(columns, 0);
}

void TEV_MODAL_SUMMARY::Resize(int32_t modes) {
  if (modes < 0) modes = 0;
  std::vector<double>* columns[] = {&period, &spectrumCoefficient, &eigenvalue,
                                    &sqrtGeneralisedMass, &participationFactor};
  ResizeColumns(columns, modes);
  modeCount = modes;
}

void TEV_MODAL_SUMMARY::Copy(const TEV_MODAL_SUMMARY& source, TEV_MODAL_SUMMARY* destination) {
  if (destination != &source) *destination = source;
}

bool TEV_MODAL_SUMMARY::Read(TEV_FILE& file) {
  int32_t modes = 0;
  // Five doubles per mode here, matching the five columns; no totals follow them.
  if (!file.ReadCount(modes, 5 * sizeof(double))) return false;
  TEV_MODAL_SUMMARY read;
  read.Resize(modes);
  std::vector<double>* columns[] = {&read.period, &read.spectrumCoefficient, &read.eigenvalue,
                                    &read.sqrtGeneralisedMass, &read.participationFactor};
  if (!ReadModes(file, columns, modes)) return false;
  *this = std::move(read);
  return true;
}

bool TEV_MODAL_SUMMARY::Write(TEV_FILE& file) const {
  const std::vector<double>* columns[] = {&period, &spectrumCoefficient, &eigenvalue,
                                          &sqrtGeneralisedMass, &participationFactor};
  return WriteModes(file, columns, modeCount);
}

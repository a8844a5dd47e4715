/*
 * Turns a combination number into factors for G, Q and one lateral load case, tells which
 * combinations and load cases a project needs, and finds the combination that gives a member its
 * largest force. The ranges 2 to 17, 18 to 33 and 34 to 41 are written out in the factor lookup
 * and again in the usage tests, so a change to one must be made in the other. The search for the
 * governing force does not consult the usage tests: an absent lateral load enters it with whatever
 * its table columns hold.
 */
#include "analysis/load_combinations.h"

#include <cmath>

#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"

namespace {

bool Present(double value) { return std::fabs(value) > 1e-7; }

// The lateral case by the index rule: groups of four from combination 2,
// earthquake E1..E4 then wind W1..W4; earth pressure in pairs from 34.
int LateralCaseOf(int n) {
  if (n < 2) return 0;
  // Two combinations share each earth pressure case: 36 and 37 both give 10 + 1 = 11, which is H2.
  if (n >= 34 && n <= 41) return TevLoadCase::kH1 + (n - 34) / 2;
  int group = (n - 2) / 4;
  // Indices 4 and 5 belong to G and Q, so the wind groups skip over them: n = 18 gives group 4 and
  // index 6, W1. From n = 50 on the result passes the last load case, so n must be checked before
  // the result is used as an index.
  return group < 4 ? group : group + 2;
}

}  // namespace

TevCombinationFactors TevGetCombinationFactors(const TevStructSettings& settings, int n) {
  TevCombinationFactors f;
  f.lateralCase = LateralCaseOf(n);
  // The lateral factor stays 0 here, so the lateral case 0 returned with it adds nothing.
  if (n == 1) {
    const TevByteView materials = TevStructSubView(settings, TevStructSub::kMaterials);
    f.g = materials.Double(TevMaterials::kDeadLoadFactor);
    f.q = materials.Double(TevMaterials::kLiveLoadFactor);
  } else if (n >= 2 && n <= 17) {
    // G + Q + E, G + Q - E, 0.9G + E, 0.9G - E
    static constexpr double kG[] = {1, 1, 0.9, 0.9}, kQ[] = {1, 1, 0, 0}, kL[] = {1, -1, 1, -1};
    // For n = 7, k is 1 (G + Q - E) and the lateral case is 5 / 4 = 1, E2.
    int k = (n - 2) % 4;
    f.g = kG[k], f.q = kQ[k], f.lateral = kL[k];
  } else if (n >= 18 && n <= 33) {
    // G + 1.3Q + W, G + 1.3Q - W, 0.9G + 1.3W, 0.9G - 1.3W
    static constexpr double kG[] = {1, 1, 0.9, 0.9}, kQ[] = {1.3, 1.3, 0, 0}, kL[] = {1, -1, 1.3, -1.3};
    int k = (n - 18) % 4;
    f.g = kG[k], f.q = kQ[k], f.lateral = kL[k];
  } else if (n >= 34 && n <= 41) {
    // 1.4G + 1.6Q + 1.6H, 0.9G + H
    bool first = (n - 34) % 2 == 0;
    f.g = first ? 1.4 : 0.9, f.q = first ? 1.6 : 0, f.lateral = first ? 1.6 : 1;
  }
  return f;
}

void TevGetCombinationFactors(const TevStructSettings& settings, int n, double* g, double* q, double* lateral,
                              int* lateralCase) {
  TevCombinationFactors f = TevGetCombinationFactors(settings, n);
  *g = f.g, *q = f.q, *lateral = f.lateral, *lateralCase = f.lateralCase;
}

const char* TevLoadCaseName(int index) {
  static const char* const kNames[TEV_LOAD_CASES] = {"E1", "E2", "E3", "E4", "G",  "Q",  "W1",
                                                     "W2", "W3", "W4", "H1", "H2", "H3", "H4"};
  // The order of the names must follow the load case indices. The strings are static, so the
  // caller must not free them.
  return index >= 0 && index < TEV_LOAD_CASES ? kNames[index] : nullptr;
}

bool TevLateralPresence::AnyEarthPressure() const {
  return earthPressure[0] || earthPressure[1] || earthPressure[2] || earthPressure[3];
}

TevLateralPresence TevFindLateralLoads(const TevProject& project) {
  TevLateralPresence presence;
  // Flags are set and not cleared again, so one loaded story is enough for the whole project.
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (!story) continue;
    if (Present(story->EarthquakeForceX()) || Present(story->EarthquakeForceY())) presence.earthquake = true;
    if (Present(story->parameters[TevStoryParameter::kWindX]) ||
        Present(story->parameters[TevStoryParameter::kWindY]))
      presence.wind = true;
    for (int h = 0; h < 4; ++h)
      if (Present(story->parameters[TevStoryParameter::kEarthPressure + h])) presence.earthPressure[h] = true;
  }
  return presence;
}

bool TevIsCombinationUsed(const TevLateralPresence& presence, int n) {
  if (n >= 2 && n <= 17) return presence.earthquake;
  if (n >= 18 && n <= 33) return presence.wind;
  // One loaded earth pressure case switches on all eight combinations, so 36 counts as used even
  // when H1 alone is present. TevIsLoadCaseUsed tests each case by itself.
  if (n >= 34 && n <= 41) return presence.AnyEarthPressure();
  return true;
}

// Scans the stories on each call; a loop over combinations should find the presence once and use
// the other overload.
bool TevIsCombinationUsed(const TevProject& project, int n) {
  return TevIsCombinationUsed(TevFindLateralLoads(project), n);
}

bool TevIsLoadCaseUsed(const TevLateralPresence& presence, int number) {
  if (number >= 1 && number <= 4) return presence.earthquake;
  if (number == 5 || number == 6) return true;
  if (number >= 7 && number <= 10) return presence.wind;
  if (number >= 11 && number <= 14) return presence.earthPressure[number - 11];
  return false;
}

bool TevIsLoadCaseUsed(const TevProject& project, int number) {
  return TevIsLoadCaseUsed(TevFindLateralLoads(project), number);
}

double TevGoverningCombinationForce(const TevStructSettings& settings, const double endI[TEV_LOAD_CASES],
                                    const double endJ[TEV_LOAD_CASES], int* combination, int* end) {
  // The values compared are absolute, so this start lies below them and combination 1 at end i is
  // taken even when the forces are all zero.
  double largest = -1.7e200;
  const double* ends[2] = {endI, endJ};
  for (int e = 0; e < 2; ++e)
    for (int n = 1; n < TEV_COMBINATIONS; ++n) {
      TevCombinationFactors f = TevGetCombinationFactors(settings, n);
      const double* force = ends[e];
      // With G = 100, Q = 50 and H1 = 50, combination 34 gives 140 + 80 + 80 = 300 and combination
      // 35 gives 90 + 50 = 140.
      double value = std::fabs(f.g * force[TevLoadCase::kG] + f.q * force[TevLoadCase::kQ] +
                               f.lateral * force[f.lateralCase]);
      if (value > largest) {
        largest = value;
        *combination = n;
        *end = e;
      }
    }
  return std::fabs(largest);
}

double TevMemberDesignForce(const TevStructSettings& settings, const double endI[TEV_LOAD_CASES],
                            const double endJ[TEV_LOAD_CASES], int kind, int* combination, int* end) {
  if (kind < 0 || kind > 2) return 0;
  return TevGoverningCombinationForce(settings, endI, endJ, combination, end);
}

#pragma once
// The 14 load cases and the 42 load combinations of the structural
// results. A result table has one column per load case: 0 to 3 the
// earthquake cases E1 to E4, 4 the dead load G, 5 the live load Q, 6 to 9
// the wind cases W1 to W4, 10 to 13 the earth pressure cases H1 to H4. A
// combination adds G, Q and one lateral case with fixed factors; its name is
// text 10500 + n (combination 0 stands for none).
//
// Combinations 34 to 41 give each earth pressure case its own pair: 34/35
// H1, 36/37 H2, 38/39 H3, 40/41 H4, as their names say.
#include "model/structural_settings.h"
class TevProject;

constexpr int TEV_LOAD_CASES = 14;
constexpr int TEV_COMBINATIONS = 42;

namespace TevLoadCase {
constexpr int kE1 = 0;
constexpr int kG = 4;
constexpr int kQ = 5;
constexpr int kW1 = 6;
constexpr int kH1 = 10;
}  // namespace TevLoadCase

// The name of combination 0 ("Açıklık"); n's is this + n.
constexpr int TEV_STR_COMBINATION_NAMES = 10500;

struct TevCombinationFactors {
  double g = 0, q = 0, lateral = 0;
  int lateralCase = 0;
};

// The factors of combination n; all 0 outside 0..41 (the lateral case still
// follows the index rule, 0 below 2). Combination 1 takes its factors from
// the structural settings.
TevCombinationFactors TevGetCombinationFactors(const TevStructSettings& settings, int n);
void TevGetCombinationFactors(const TevStructSettings& settings, int n, double* g, double* q, double* lateral,
                              int* lateralCase);

// "E1" ... "H4"; null outside 0..13.
const char* TevLoadCaseName(int index);

// Which lateral loads some story of the project carries (|value| > 1e-7).
struct TevLateralPresence {
  bool earthquake = false, wind = false;
  bool earthPressure[4] = {false, false, false, false};
  bool AnyEarthPressure() const;
};
TevLateralPresence TevFindLateralLoads(const TevProject& project);

// Combination n applies to the project: 2..17 need an earthquake force,
// 18..33 a wind load, 34..41 an earth pressure; the rest always apply.
bool TevIsCombinationUsed(const TevLateralPresence& presence, int n);
bool TevIsCombinationUsed(const TevProject& project, int n);
// Load case number 1 to 14 (the index plus 1) applies to the project.
bool TevIsLoadCaseUsed(const TevLateralPresence& presence, int number);
bool TevIsLoadCaseUsed(const TevProject& project, int number);

// The governing combination of one force component of a member: over
// combinations 1 to 41, end i before end j, the largest
// |G F[4] + Q F[5] + lateral F[case]| (a strictly larger value wins, so
// ties keep the earlier combination and end i). Its absolute value; the
// combination and the end (0 i, 1 j) go out.
double TevGoverningCombinationForce(const TevStructSettings& settings, const double endI[TEV_LOAD_CASES],
                                    const double endJ[TEV_LOAD_CASES], int* combination, int* end);
// The same for member kinds 0, 1 and 2; 0 with the outputs untouched for
// any other kind.
double TevMemberDesignForce(const TevStructSettings& settings, const double endI[TEV_LOAD_CASES],
                            const double endJ[TEV_LOAD_CASES], int kind, int* combination, int* end);

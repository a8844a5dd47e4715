/*
 * Solves decks with ccx in a child process and reads numbers back from its print file.
 * TevRunCalculix writes the deck into a new folder, runs the program there, and collects the
 * results before deleting the folder. Its dat text goes to TevCalculixTable, and the displacement
 * rows found there can go on to TevCalculixEndCurvatures. A failed run comes back with ran false
 * and a message.
 */
#include "tests/support/calculix.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string, which is how a missing job.dat is
// noticed.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs "ccx -i job" inside `folder` (ccx leaves scratch files in its
// working folder); the exit status, or -1 when it could not start.
int RunCcx(const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // _exit rather than exit: the child is a copy of the test program and must not run its exit
    // handlers or flush its buffered output a second time.
    if (chdir(folder.c_str()) != 0) _exit(127);
    const std::string log = (folder / "ccx.log").string();
    // stderr is opened for appending so that it does not cut off what stdout has put into the same
    // log.
    if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(127);
    execlp("ccx", "ccx", "-i", "job", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  // A child ended by a signal has no exit status and counts as -1 too.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

std::string TevCalculixNumber(double value) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  // Nine decimals turn 100 into 100.000000000, but 1e-10 into zero; very small values need other
  // units in the deck.
  out.precision(9);
  out << value;
  return out.str();
}

TevCalculixRun TevRunCalculix(const std::string& deck) {
  TevCalculixRun run;
  std::string pattern = (std::filesystem::temp_directory_path() / "tev-ccx-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) {
    run.message = "no temporary folder";
    return run;
  }
  const std::filesystem::path folder = pattern;
  // The unnamed stream closes at the end of this statement, so the deck is completely written
  // before ccx starts.
  std::ofstream(folder / "job.inp", std::ios::binary) << deck;
  const int status = RunCcx(folder);
  run.dat = ReadWhole(folder / "job.dat");
  run.ran = status == 0 && !run.dat.empty();
  if (!run.ran) run.message = status == 127 ? "ccx could not be started" : ReadWhole(folder / "ccx.log");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return run;
}

std::map<int, std::vector<double>> TevCalculixTable(const std::string& dat, const std::string& heading,
                                                    int occurrence) {
  std::map<int, std::vector<double>> rows;
  std::istringstream in(dat);
  std::string line;
  bool inside = false;
  bool seen_row = false;
  while (std::getline(in, line)) {
    const size_t first = line.find_first_not_of(' ');
    if (!inside) {
      // The counter goes down only on a matching heading, because && stops earlier otherwise. With
      // occurrence 1 the first match fails and leaves 0, and the second one opens the table.
      inside = first != std::string::npos && line.compare(first, heading.size(), heading) == 0 && occurrence-- == 0;
      continue;
    }
    if (first == std::string::npos) {
      if (seen_row) break;  // the blank line closing the table
      continue;             // the blank line under the heading
    }
    std::istringstream numbers(line);
    int key = 0;
    // A line that does not start with a whole number, such as another heading, also ends the
    // table.
    if (!(numbers >> key)) break;
    std::vector<double>& row = rows[key];
    for (double value; numbers >> value;) row.push_back(value);
    seen_row = true;
  }
  return rows;
}

std::pair<double, double> TevCalculixEndCurvatures(const std::vector<int>& line,
                                                   const std::map<int, std::vector<double>>& displacements,
                                                   int component, double length) {
  // Normal equations of u(t) = c0 + c1 t + c2 t² + c3 t³, t from -1 (first
  // joint) to 1 (last).
  double a[4][5] = {};
  // At least four joints are needed; with fewer the cubic is not determined and the elimination
  // divides by a zero pivot.
  const size_t n = line.size();
  for (size_t k = 0; k < n; ++k) {
    const double t = 2.0 * static_cast<double>(k) / static_cast<double>(n - 1) - 1;
    const double powers[4] = {1, t, t * t, t * t * t};
    // A joint without a row, or a row without this component, throws out_of_range.
    const double u = displacements.at(line[k]).at(component);
    for (int r = 0; r < 4; ++r) {
      for (int q = 0; q < 4; ++q) a[r][q] += powers[r] * powers[q];
      a[r][4] += powers[r] * u;
    }
  }
  for (int p = 0; p < 4; ++p)
    for (int r = p + 1; r < 4; ++r) {
      // No row exchange is needed: with four or more distinct t the matrix is symmetric and
      // positive definite, so its pivots are positive.
      const double f = a[r][p] / a[p][p];
      for (int q = p; q < 5; ++q) a[r][q] -= f * a[p][q];
    }
  double c[4];
  for (int r = 3; r >= 0; --r) {
    c[r] = a[r][4];
    for (int q = r + 1; q < 4; ++q) c[r] -= a[r][q] * c[q];
    c[r] /= a[r][r];
  }
  // d²u/ds² = (2 / length)² (2 c2 + 6 c3 t).
  const double scale = 4 / (length * length);
  // The ends are t = -1 and t = 1. For u = t² over a length of 2 the scale is 1 and both ends give
  // 2; for u = t³ they give -6 and 6.
  return {scale * (2 * c[2] - 6 * c[3]), scale * (2 * c[2] + 6 * c[3])};
}

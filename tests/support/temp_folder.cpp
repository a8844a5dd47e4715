/*
 * Gives each instance a folder of its own, created empty, for tests that need real files.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

TevTempFolder::TevTempFolder() {
  static int counter = 0;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "tev-";
  if (test) name += std::string(test->test_suite_name()) + "-" + test->name() + "-";
  name += std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // Parameterised tests have a slash in their names, which would nest folders: "A/B-C/0-" becomes
  // "A_B-C_0-".
  for (char& c : name)
    if (c == '/') c = '_';
  path_ = fs::path(::testing::TempDir()) / name;
  // A later run can get the same process id, so leftovers under this name are cleared first.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TevTempFolder::~TevTempFolder() {
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

std::string TevTempFolder::operator/(const std::string& relative) const {
  return (path_ / relative).string();
}

std::string TevTempFolder::Write(const std::string& relative, const std::string& bytes) const {
  fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  EXPECT_TRUE(out.good()) << file;
  return file.string();
}

std::string TevTempFolder::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// True says only that the path exists; its maker may still be writing the content.
bool TevTempFolder::WaitFor(const std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

#pragma once
// The numbers of string-table texts that the program's code names, gathered
// from its sources: the id arguments of the functions that show or load a
// text, followed through literals, named constants (of the file, its
// header or any file that defines the name once), arrays, tables of
// structs, choices (a ? b : c) and sums. What it cannot follow, a variable
// or a number computed at run time, is reported, so that a caller can list
// where such ids come from and nothing goes unchecked silently.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/platform/source_tokens.h"

// A function that takes a text's number: its name (a class name for a
// constructor), the argument that holds the number (from 0), the file it
// is known in ("" for a name nothing else uses), and the numbers it shows
// relative to the one passed (a redo shows its undo text's number + 10).
struct TevTextFunction {
  std::string name;
  int argument = 0;
  std::string file;
  std::vector<int> offsets = {0};
};

// A text number the code names, and where.
struct TevTextIdUse {
  long long id = 0;
  std::string where;  // "file:line name"
};

// An id argument the scan cannot turn into numbers.
struct TevUnfollowedId {
  std::string file;
  int line = 0;
  std::string expression;  // its tokens joined by blanks
};

class TevTextIdScan {
 public:
  explicit TevTextIdScan(std::vector<TevTextFunction> functions);
  void AddFile(const std::string& name, std::string_view source);
  // Gathers; after every file is added.
  void Scan();

  const std::vector<TevTextIdUse>& Uses() const { return uses_; }
  const std::vector<TevUnfollowedId>& Unfollowed() const { return unfollowed_; }
  // The constants whose names begin with prefix (in file, when given), as
  // uses of their values.
  std::vector<TevTextIdUse> ConstantsNamed(const std::string& prefix, const std::string& file = "") const;
  // The value of the constant as the file sees it.
  std::optional<long long> Constant(const std::string& file, const std::string& name) const;

 private:
  using Tokens = std::vector<TevSourceToken>;
  struct Range {
    size_t begin = 0, end = 0;  // tokens of the file
  };
  struct File {
    Tokens tokens;
    std::map<std::string, Range> constants;  // name = expression
    std::map<std::string, Range> arrays;     // name[...] = { initialiser }
    std::map<std::string, std::string> variableTypes;  // of struct types
    std::map<std::string, Range> instances;             // a struct variable's { ... }
    std::map<std::string, std::vector<Range>> structElements;  // type -> { ... } of each instance
  };

  void GatherDefinitions(File& file);
  void GatherStructs(const File& file);
  void GatherInstances(File& file);
  void ScanCalls(const std::string& name, const File& file);
  // The numbers the tokens of the file may give; nothing when they cannot
  // be followed.
  std::optional<std::set<long long>> Resolve(const std::string& name, const File& file, Range r, int depth) const;
  std::optional<std::set<long long>> ResolveElement(const std::string& name, const File& file, Range r,
                                                    int depth) const;
  std::optional<std::set<long long>> ResolveField(const std::string& name, const File& file,
                                                  const std::string& variable, const std::string& field,
                                                  int depth) const;
  // The element's entry for the field at index (or named .field = ...).
  std::optional<Range> FieldOf(const File& file, Range element, const std::string& field, size_t index) const;
  std::optional<long long> ConstantValue(const std::string& name, const std::string& constant, int depth) const;
  std::vector<Range> Split(const File& file, Range r, const std::string& separator) const;
  size_t Closing(const File& file, size_t open) const;

  std::vector<TevTextFunction> functions_;
  std::map<std::string, File> files_;
  std::map<std::string, std::vector<std::string>> structFields_;
  std::map<std::string, std::set<std::string>> definedIn_;  // constant -> files
  std::vector<TevTextIdUse> uses_;
  std::vector<TevUnfollowedId> unfollowed_;
};

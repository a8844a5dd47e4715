/*
 * Works out which numeric ids are passed to a given list of functions by reading the sources as
 * tokens, without compiling them. AddFile has to come first for the whole set of files, since it
 * gathers the constants, arrays and struct layouts that other files may refer to; Scan then
 * records the struct variables and tables and follows the chosen argument of the calls. Resolve
 * turns an expression into the set of values it may have, calling itself through constants, arrays
 * and fields. An empty optional means that the expression could not be followed, and such calls
 * are listed apart rather than dropped.
 */
#include "tests/platform/text_id_scan.h"

#include <algorithm>
#include <cctype>

namespace {

// Ends definitions that lead back to themselves, such as A = B with B = A; Resolve gives up beyond
// this depth.
constexpr int kTextScanDepth = 24;

// A constant's name: upper-case letters, digits and '_' (TEV_STR_...), or
// k followed by a capital (kPrompts).
bool TextScanConstantName(const std::string& name) {
  if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) return true;
  bool letter = false;
  for (char c : name) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    letter = letter || std::isupper(static_cast<unsigned char>(c));
  }
  // The identifier check turns away numbers such as 0X1F, which have capitals and no lower-case
  // letter.
  return letter && TevIsIdentifier(name);
}

bool TextScanOpens(const std::string& t) { return t == "(" || t == "[" || t == "{"; }
bool TextScanCloses(const std::string& t) { return t == ")" || t == "]" || t == "}"; }

}  // namespace

TevTextIdScan::TevTextIdScan(std::vector<TevTextFunction> functions) : functions_(std::move(functions)) {}

void TevTextIdScan::AddFile(const std::string& name, std::string_view source) {
  File& file = files_[name];
  file.tokens = TevSourceTokens(source);
  // Has to run before the loop below, which reads file.constants to index the files that define
  // each name.
  GatherDefinitions(file);
  for (const auto& [constant, range] : file.constants) definedIn_[constant].insert(name);
  GatherStructs(file);
}

void TevTextIdScan::Scan() {
  uses_.clear();
  unfollowed_.clear();
  // ScanCalls may follow a field into another file's tables, so this pass finishes for all files
  // before any call is read.
  for (auto& [name, file] : files_) GatherInstances(file);
  for (const auto& [name, file] : files_) ScanCalls(name, file);
}

// Gives the index of the bracket that closes the one at open, counting the three kinds as one
// depth. An unclosed bracket gives the token count, so a caller that adds one has to test the
// index before reading a token.
size_t TevTextIdScan::Closing(const File& file, size_t open) const {
  int depth = 0;
  for (size_t i = open; i < file.tokens.size(); ++i) {
    if (TextScanOpens(file.tokens[i].text)) ++depth;
    if (TextScanCloses(file.tokens[i].text) && --depth == 0) return i;
  }
  return file.tokens.size();
}

// Cuts only at separators outside brackets: a, f(b, c) gives two pieces at ",". There is always at
// least one piece; an empty range or a trailing separator yields an empty one, which callers have
// to expect.
std::vector<TevTextIdScan::Range> TevTextIdScan::Split(const File& file, Range r, const std::string& separator) const {
  std::vector<Range> pieces;
  size_t start = r.begin;
  int depth = 0;
  for (size_t i = r.begin; i < r.end; ++i) {
    const std::string& t = file.tokens[i].text;
    if (TextScanOpens(t)) ++depth;
    if (TextScanCloses(t)) --depth;
    if (depth == 0 && t == separator) {
      pieces.push_back({start, i});
      start = i + 1;
    }
  }
  pieces.push_back({start, r.end});
  return pieces;
}

void TevTextIdScan::GatherDefinitions(File& file) {
  const Tokens& t = file.tokens;
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    const std::string& name = t[i].text;
    const std::string before = i > 0 ? t[i - 1].text : "";
    if (name == "define" && before == "#" && TevIsIdentifier(t[i + 1].text)) {
      size_t end = i + 2;
      while (end < t.size() && t[end].line == t[i].line) ++end;
      // A define without a body is not recorded, so the stored range has at least one token. A
      // later define of the same name replaces the earlier one.
      if (end > i + 2) file.constants[t[i + 1].text] = {i + 2, end};
      continue;
    }
    // After a point or an arrow the name is a member being set, as in .ID = 5, and not a
    // constant's definition.
    if (!TevIsIdentifier(name) || before == "." || before == "->") continue;
    if (TextScanConstantName(name) && t[i + 1].text == "=" && t[i + 2].text != "=") {
      size_t end = i + 2;
      int depth = 0;
      for (; end < t.size(); ++end) {
        const std::string& x = t[end].text;
        // A closing bracket at depth 0 belongs to the enclosing code, so in enum { A_ID = 3 } the
        // value is just 3.
        if (depth == 0 && (x == "," || x == ";" || TextScanCloses(x))) break;
        if (TextScanOpens(x)) ++depth;
        if (TextScanCloses(x)) --depth;
      }
      if (end > i + 2 && t[i + 2].text != "{") file.constants.emplace(name, Range{i + 2, end});
    }
    if (t[i + 1].text == "[" && before != "]" && before != ")") {
      // Steps over all dimensions, so the entries of t[2][3] = {...} are found after the last "]".
      // The stored range leaves out the outer braces.
      size_t j = i + 1;
      while (j < t.size() && t[j].text == "[") j = Closing(file, j) + 1;
      if (j < t.size() && t[j].text == "=") ++j;
      if (j < t.size() && t[j].text == "{") file.arrays.emplace(name, Range{j + 1, Closing(file, j)});
    }
  }
}

// Keeps the field names of a struct in declaration order, because FieldOf matches an initialiser
// without designators by position.
void TevTextIdScan::GatherStructs(const File& file) {
  const Tokens& t = file.tokens;
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    if ((t[i].text != "struct" && t[i].text != "class") || !TevIsIdentifier(t[i + 1].text)) continue;
    // A base list is stepped over on the way to the body; a ";" met first means a forward
    // declaration.
    size_t open = i + 2;
    while (open < t.size() && t[open].text != "{" && t[open].text != ";" && t[open].text != "(") ++open;
    if (open >= t.size() || t[open].text != "{") continue;
    Range body{open + 1, Closing(file, open)};
    std::vector<std::string> fields;
    for (Range piece : Split(file, body, ";")) {
      while (piece.begin + 1 < piece.end && t[piece.begin + 1].text == ":" &&
             (t[piece.begin].text == "public" || t[piece.begin].text == "private" || t[piece.begin].text == "protected"))
        piece.begin += 2;
      if (piece.begin >= piece.end) continue;
      const std::string& first = t[piece.begin].text;
      if (first == "using" || first == "enum" || first == "struct" || first == "class" || first == "static" ||
          first == "friend" || first == "template" || first == "typedef")
        continue;
      bool function = false;
      for (size_t k = piece.begin; k < piece.end; ++k) function = function || t[k].text == "(" || t[k].text == "}";
      if (function) continue;
      std::vector<Range> declarators = Split(file, piece, ",");
      for (size_t d = 0; d < declarators.size(); ++d) {
        // Stops before a default value or bit-field width. The first declarator also carries the
        // type, so its last identifier is the name, while later ones begin with theirs: int a = 1,
        // b; gives a and b.
        size_t end = declarators[d].begin;
        while (end < declarators[d].end && t[end].text != "=" && t[end].text != "{" && t[end].text != ":") ++end;
        std::string field;
        if (d == 0) {
          for (size_t k = declarators[d].begin; k < end; ++k)
            if (TevIsIdentifier(t[k].text)) field = t[k].text;
        } else if (end > declarators[d].begin) {
          field = t[declarators[d].begin].text;
        }
        if (!field.empty()) fields.push_back(field);
      }
    }
    auto [at, added] = structFields_.emplace(t[i + 1].text, fields);
    // The emptied entry stays in the map, so the type is still known, but ResolveField finds no
    // field in it and gives up.
    if (!added && at->second != fields) at->second.clear();  // two structs of one name: not followed
  }
}

void TevTextIdScan::GatherInstances(File& file) {
  const Tokens& t = file.tokens;
  for (size_t i = 0; i + 3 < t.size(); ++i) {
    const std::string& type = t[i].text;
    if (!structFields_.count(type) || (i > 0 && (t[i - 1].text == "struct" || t[i - 1].text == "class"))) continue;
    size_t v = i + 1;
    if (t[v].text == "&" || t[v].text == "*") ++v;
    if (!TevIsIdentifier(t[v].text)) continue;
    const std::string& variable = t[v].text;
    size_t j = v + 1;
    bool array = false;
    while (j < t.size() && t[j].text == "[") j = Closing(file, j) + 1, array = true;
    if (j < t.size() && t[j].text == "=" && j + 1 < t.size() && t[j + 1].text == "{") ++j;
    // Without "&" or "*" the variable is an object of its own and the braces hold its fields. A
    // reference or pointer only gets its type recorded below.
    if (j < t.size() && t[j].text == "{" && v == i + 1) {
      Range inside{j + 1, Closing(file, j)};
      if (!array) {
        // Kept under the type, for references that may stand for this object, and below under its
        // own name, for direct access.
        file.structElements[type].push_back(inside);
        file.variableTypes[variable] = type;
        file.instances[variable] = inside;
        continue;
      }
      // Each braced element becomes one row of the type's table, stored without its braces.
      for (Range element : Split(file, inside, ","))
        if (element.begin < element.end && t[element.begin].text == "{")
          file.structElements[type].push_back({element.begin + 1, Closing(file, element.begin)});
      continue;
    }
    // Names are kept per file, not per scope, so the last declaration of a name sets its type.
    file.variableTypes[variable] = type;
  }
}

void TevTextIdScan::ScanCalls(const std::string& name, const File& file) {
  const Tokens& t = file.tokens;
  for (const TevTextFunction& function : functions_) {
    if (!function.file.empty() && function.file != name) continue;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i].text != function.name) continue;
      size_t open = i + 1;
      if (t[open].text == ">" || (TevIsIdentifier(t[open].text) && i + 2 < t.size())) ++open;  // make_unique<T>(...), T x(...)
      // A "{" counts only with a token in between, as in T x{...}; right behind the name it could
      // open the body of a type.
      if (open >= t.size() || (t[open].text != "(" && !(t[open].text == "{" && open == i + 2))) continue;
      std::vector<Range> arguments = Split(file, {open + 1, Closing(file, open)}, ",");
      // A call with too few arguments is passed over and does not count as unfollowed.
      if (function.argument >= static_cast<int>(arguments.size())) continue;
      Range argument = arguments[static_cast<size_t>(function.argument)];
      if (argument.begin >= argument.end) continue;
      // A declaration names the parameter's type: "int id".
      bool declaration = t[argument.begin].text == "int" || t[argument.begin].text == "unsigned" ||
                         t[argument.begin].text == "const";
      // Two identifiers side by side are taken for a type and a parameter name.
      for (size_t k = argument.begin; k + 1 < argument.end; ++k)
        declaration = declaration || (TevIsIdentifier(t[k].text) && TevIsIdentifier(t[k + 1].text));
      if (declaration) continue;
      std::optional<std::set<long long>> ids = Resolve(name, file, argument, 0);
      if (!ids) {
        std::string expression;
        for (size_t k = argument.begin; k < argument.end; ++k) expression += (expression.empty() ? "" : " ") + t[k].text;
        unfollowed_.push_back({name, t[i].line, expression});
        continue;
      }
      // Each id is combined with each offset: ids 10 and 20 with offsets 0 and 1 give uses of 10,
      // 11, 20 and 21.
      for (long long id : *ids)
        for (int offset : function.offsets)
          uses_.push_back({id + offset, name + ":" + std::to_string(t[i].line) + " " + function.name});
    }
  }
}

std::optional<std::set<long long>> TevTextIdScan::Resolve(const std::string& name, const File& file, Range r,
                                                           int depth) const {
  const Tokens& t = file.tokens;
  if (depth > kTextScanDepth || r.begin >= r.end) return std::nullopt;
  // Unwrapped only when the pair encloses the whole range: (a) + (b) also starts with a
  // parenthesis, but that one closes early.
  if (t[r.begin].text == "(" && Closing(file, r.begin) == r.end - 1) return Resolve(name, file, {r.begin + 1, r.end - 1}, depth + 1);
  // a ? b : c gives b or c.
  int nesting = 0;
  for (size_t i = r.begin; i < r.end; ++i) {
    if (TextScanOpens(t[i].text)) i = Closing(file, i);
    if (i >= r.end) break;
    if (t[i].text != "?") continue;
    for (size_t c = i + 1; c < r.end; ++c) {
      if (TextScanOpens(t[c].text)) c = Closing(file, c);
      if (c >= r.end) break;
      if (t[c].text == "?") ++nesting;
      if (t[c].text != ":") continue;
      // In a ? b ? 1 : 2 : 3 the inner "?" raises nesting to 1, the first ":" takes it back to 0
      // and the second one splits, so the result is 1, 2 or 3. The condition is not evaluated.
      if (nesting-- > 0) continue;
      auto first = Resolve(name, file, {i + 1, c}, depth + 1);
      auto second = Resolve(name, file, {c + 1, r.end}, depth + 1);
      if (!first || !second) return std::nullopt;
      first->insert(second->begin(), second->end());
      return first;
    }
    return std::nullopt;
  }
  // Comes after the conditional because "+" binds tighter: c ? 1 : 2 + 3 gives 1 or 5. Each value
  // is added to each: {1, 2} + {10, 20} gives 11, 12, 21 and 22. A term with another operator,
  // such as "-", is not followed.
  std::vector<Range> terms = Split(file, r, "+");
  if (terms.size() > 1) {
    std::set<long long> sums = {0};
    for (Range term : terms) {
      auto values = Resolve(name, file, term, depth + 1);
      if (!values) return std::nullopt;
      std::set<long long> next;
      for (long long a : sums)
        for (long long b : *values) next.insert(a + b);
      sums = std::move(next);
    }
    return sums;
  }
  long long number = 0;
  if (r.end - r.begin == 1 && TevSourceNumber(t[r.begin].text, &number)) return std::set<long long>{number};
  // A constant, perhaps qualified: A::B::NAME.
  bool qualified = (r.end - r.begin) % 2 == 1;
  for (size_t i = r.begin; qualified && i < r.end; ++i)
    qualified = (i - r.begin) % 2 == 0 ? TevIsIdentifier(t[i].text) : t[i].text == "::";
  if (qualified) {
    // Only the last name is looked up; the qualifiers are not compared.
    std::optional<long long> value = ConstantValue(name, t[r.end - 1].text, depth + 1);
    if (value) return std::set<long long>{*value};
    return std::nullopt;
  }
  // An entry of an array: any of its entries.
  auto array = file.arrays.find(t[r.begin].text);
  if (array != file.arrays.end() && r.end - r.begin > 1 && t[r.begin + 1].text == "[") {
    size_t j = r.begin + 1;
    while (j < r.end && t[j].text == "[") j = Closing(file, j) + 1;
    // The index is ignored. With something after the last "]", as in rows[i].id, the expression is
    // not of this form.
    if (j == r.end) return ResolveElement(name, file, array->second, depth + 1);
  }
  // A field of a struct from a table: variable.field or variable->field.
  if (r.end - r.begin == 3 && (t[r.begin + 1].text == "." || t[r.begin + 1].text == "->") &&
      TevIsIdentifier(t[r.begin].text) &&
      TevIsIdentifier(t[r.begin + 2].text))
    return ResolveField(name, file, t[r.begin].text, t[r.begin + 2].text, depth + 1);
  return std::nullopt;
}

// Every entry of an initialiser, braces within it opened.
std::optional<std::set<long long>> TevTextIdScan::ResolveElement(const std::string& name, const File& file, Range r,
                                                                  int depth) const {
  std::set<long long> ids;
  for (Range piece : Split(file, r, ",")) {
    if (piece.begin >= piece.end) continue;
    std::optional<std::set<long long>> values;
    if (file.tokens[piece.begin].text == "{" && Closing(file, piece.begin) == piece.end - 1)
      values = ResolveElement(name, file, {piece.begin + 1, piece.end - 1}, depth + 1);
    else
      values = Resolve(name, file, piece, depth + 1);
    // One entry that cannot be followed gives up the whole initialiser, so a partial set never
    // passes for the full one.
    if (!values) return std::nullopt;
    ids.insert(values->begin(), values->end());
  }
  return ids;
}

std::optional<TevTextIdScan::Range> TevTextIdScan::FieldOf(const File& file, Range element, const std::string& field,
                                                           size_t index) const {
  std::vector<Range> pieces = Split(file, element, ",");
  for (Range piece : pieces)
    if (piece.end - piece.begin > 3 && file.tokens[piece.begin].text == "." &&
        file.tokens[piece.begin + 1].text == field && file.tokens[piece.begin + 2].text == "=")
      return Range{piece.begin + 3, piece.end};
  if (element.begin < element.end && file.tokens[element.begin].text == ".") return std::nullopt;  // left to its default
  // By position: with fields id and text, the element 1, 10 gives 10 for text at index 1.
  if (index < pieces.size()) return pieces[index];
  return std::nullopt;
}

std::optional<std::set<long long>> TevTextIdScan::ResolveField(const std::string& name, const File& file,
                                                                const std::string& variable, const std::string& field,
                                                                int depth) const {
  auto type = file.variableTypes.find(variable);
  if (type == file.variableTypes.end()) return std::nullopt;
  // The type is always present, as GatherInstances records only types it found in structFields_.
  const std::vector<std::string>& fields = structFields_.at(type->second);
  auto position = std::find(fields.begin(), fields.end(), field);
  if (position == fields.end()) return std::nullopt;
  size_t index = static_cast<size_t>(position - fields.begin());
  // A named instance gives its own field; a reference may stand for any.
  auto instance = file.instances.find(variable);
  if (instance != file.instances.end()) {
    std::optional<Range> chosen = FieldOf(file, instance->second, field, index);
    if (!chosen) return std::nullopt;
    return Resolve(name, file, *chosen, depth + 1);
  }
  std::set<long long> ids;
  bool found = false;
  for (const auto& [source, other] : files_) {
    auto elements = other.structElements.find(type->second);
    if (elements == other.structElements.end()) continue;
    for (Range element : elements->second) {
      std::optional<Range> chosen = FieldOf(other, element, field, index);
      // An element that leaves the field out is passed over, whereas a value that cannot be
      // followed gives up the whole lookup.
      if (!chosen) continue;
      // Read in the file that holds the table, since the constants in it are looked up from there.
      auto values = Resolve(source, other, *chosen, depth + 1);
      if (!values) return std::nullopt;
      ids.insert(values->begin(), values->end());
      found = true;
    }
  }
  if (!found) return std::nullopt;
  return ids;
}

std::optional<long long> TevTextIdScan::ConstantValue(const std::string& name, const std::string& constant,
                                                      int depth) const {
  auto valueIn = [&](const std::string& fileName) -> std::optional<long long> {
    auto file = files_.find(fileName);
    if (file == files_.end()) return std::nullopt;
    auto definition = file->second.constants.find(constant);
    if (definition == file->second.constants.end()) return std::nullopt;
    auto values = Resolve(fileName, file->second, definition->second, depth + 1);
    // A constant has exactly one value; a name defined as c ? 1 : 2 has two and gives nothing.
    if (!values || values->size() != 1) return std::nullopt;
    return *values->begin();
  };
  // The nearest definition wins: the file itself, then for menu.cpp its menu.h. One that cannot be
  // followed does not end the search.
  if (auto own = valueIn(name)) return own;
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
    if (auto header = valueIn(name.substr(0, name.size() - 4) + ".h")) return header;
  // Elsewhere: every file that defines the name must agree.
  auto places = definedIn_.find(constant);
  if (places == definedIn_.end()) return std::nullopt;
  std::optional<long long> agreed;
  for (const std::string& place : places->second) {
    if (place == name) continue;
    std::optional<long long> value = valueIn(place);
    // Values 5 and 5 agree on 5; 5 and 6, or one that cannot be followed, give nothing.
    if (!value || (agreed && *agreed != *value)) return std::nullopt;
    agreed = value;
  }
  return agreed;
}

// A file that was not added has no constants of its own, so the search goes straight on to the
// others.
std::optional<long long> TevTextIdScan::Constant(const std::string& file, const std::string& name) const {
  return ConstantValue(file, name, 0);
}

std::vector<TevTextIdUse> TevTextIdScan::ConstantsNamed(const std::string& prefix, const std::string& only) const {
  std::vector<TevTextIdUse> found;
  for (const auto& [name, file] : files_) {
    if (!only.empty() && name != only) continue;
    for (const auto& [constant, range] : file.constants) {
      if (constant.compare(0, prefix.size(), prefix) != 0) continue;
      std::optional<long long> value = ConstantValue(name, constant, 0);
      // -1 marks a value that could not be followed. The line is that of the value's first token,
      // which exists because empty definitions are not stored.
      found.push_back({value ? *value : -1, name + ":" + std::to_string(file.tokens[range.begin].line) + " " + constant});
    }
  }
  return found;
}

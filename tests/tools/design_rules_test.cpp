// The design rules of the code, read from the sources as tokens (comments
// and texts do not count, tests/platform/source_tokens.h). Each rule names
// the folders it reads, the files it leaves out, how a place that breaks it
// is found and what to do instead; a file that breaks one fails with the
// rule's name.
//
// A rule that holds only once work under way has landed lists today's
// places file by file, with their count. The list only shrinks: a file with
// fewer places than listed fails too, so that its count is lowered as the
// places go, and the file is taken off at none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/source_tokens.h"

namespace {

using Tokens = std::vector<TevSourceToken>;

// The folders of the program's own code (tests and benchmarks aside).
const std::vector<std::string> kProgramFolders = {
    "app",    "core",       "platform", "model",     "controls",     "analysis", "output", "view",
    "design", "annotation", "elements", "structure", "stairs_roofs", "scene",    "tools", "shell",
    "stages",
};
const std::vector<std::string> kKindAndToolFolders = {"annotation", "elements", "structure", "stairs_roofs",
                                                       "scene",      "tools"};

const std::string& TokenAt(const Tokens& t, size_t i) {
  static const std::string none;
  return i < t.size() ? t[i].text : none;
}

// The index of the bracket that closes the one opening at open ("(" or "{"),
// or the end.
size_t Closing(const Tokens& t, size_t open) {
  const std::string opening = t[open].text, closing = opening == "(" ? ")" : "}";
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (t[i].text == opening) ++depth;
    if (t[i].text == closing && --depth == 0) return i;
  }
  return t.size();
}

// The index of the bracket that opens the one closing at close, or close.
size_t Opening(const Tokens& t, size_t close) {
  const std::string closing = t[close].text, opening = closing == ")" ? "(" : "{";
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (t[i].text == closing) ++depth;
    if (t[i].text == opening && --depth == 0) return i;
  }
  return close;
}

// -- every entity class lists its fields

// Classes deriving TEV_ENTITY whose body declares no Fields list
// (model/entity_fields.h): the line of each class.
std::vector<int> ClassesWithoutFieldList(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    if (t[i].text != "class" || TokenAt(t, i - 1) == "enum" || !TevIsIdentifier(t[i + 1].text)) continue;
    size_t bases = i + 2 + (TokenAt(t, i + 2) == "final");
    if (TokenAt(t, bases) != ":") continue;  // no base list: a declaration or a template's parameter
    size_t head = bases;
    while (head < t.size() && t[head].text != "{" && t[head].text != ";") ++head;
    if (head == t.size() || t[head].text == ";") continue;
    bool entity = false;
    for (size_t b = bases; b < head; ++b) entity = entity || t[b].text == "TEV_ENTITY";
    if (!entity) continue;
    bool fields = false;
    for (size_t b = head, end = Closing(t, head); b < end; ++b)
      fields = fields || (t[b].text == "void" && TokenAt(t, b + 1) == "Fields" && TokenAt(t, b + 2) == "(");
    if (!fields) lines.push_back(t[i].line);
  }
  return lines;
}

// -- no dispatch on type codes

// A name that holds a type code or subtype (typeCode, typeCode_, Subtype,
// skipSubtype) or reports a kind.
bool NamesATypeCode(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("typecode") != std::string::npos || lower.find("subtype") != std::string::npos ||
         name == "TevEntityKind";
}

bool IsNumber(const std::string& token) {
  long long value = 0;
  return TevSourceNumber(token, &value);
}

// A number or a constant's name (TEV_..., kName).
bool IsConstant(const std::string& token) {
  if (IsNumber(token)) return true;
  if (!TevIsIdentifier(token)) return false;
  if (token.size() > 1 && token[0] == 'k' && std::isupper(static_cast<unsigned char>(token[1]))) return true;
  auto upper = [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  };
  return token.size() > 1 && std::all_of(token.begin(), token.end(), upper);
}

// The operand that ends just before i: its last name, or the name called
// when it ends in a call.
std::string OperandBefore(const Tokens& t, size_t i) {
  if (i == 0) return {};
  size_t last = i - 1;
  if (t[last].text == ")") {
    size_t open = Opening(t, last);
    return open > 0 ? t[open - 1].text : std::string();
  }
  return t[last].text;
}

// The operand that starts at i, a chain of names, members, scopes and calls:
// the name called last or its last name.
std::string OperandFrom(const Tokens& t, size_t i) {
  std::string last;
  while (i < t.size()) {
    const std::string& text = t[i].text;
    if (TevIsIdentifier(text) || IsNumber(text)) {
      last = text;
      ++i;
    } else if (text == "." || text == "->" || text == "::") {
      ++i;
    } else if (text == "(" && !last.empty()) {
      i = Closing(t, i) + 1;
    } else {
      break;
    }
  }
  return last;
}

// A named constant of a type code or subtype (TEV_TYPE_WALL,
// TEV_BEAM_SUBTYPE_PANEL, kPanelSubtype): whatever it is compared with or
// labels a case of holds a type code, however that is named.
bool IsTypeCodeConstant(const std::string& token) {
  return IsConstant(token) && !IsNumber(token) && (token.starts_with("TEV_TYPE_") || NamesATypeCode(token));
}

// Whether a case of the switch whose body opens at open is labelled with a
// type-code constant.
bool CasesOnTypeCodes(const Tokens& t, size_t open) {
  for (size_t b = open, end = Closing(t, open); b < end; ++b)
    if (t[b].text == "case" && IsTypeCodeConstant(OperandFrom(t, b + 1))) return true;
  return false;
}

// Comparisons of a type code or subtype with a number or a named constant,
// and of anything with a type-code constant, and switches on one or with
// cases of type-code constants: the kind's record answers instead.
std::vector<int> TypeCodeDispatch(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 0; i < t.size(); ++i) {
    bool found = false;
    if (t[i].text == "switch" && TokenAt(t, i + 1) == "(") {
      const size_t close = Closing(t, i + 1);
      for (size_t b = i + 2; b < close; ++b) found = found || NamesATypeCode(t[b].text);
      found = found || (TokenAt(t, close + 1) == "{" && CasesOnTypeCodes(t, close + 1));
    } else if (t[i].text == "==" || t[i].text == "!=") {
      const std::string left = OperandBefore(t, i), right = OperandFrom(t, i + 1);
      found = (NamesATypeCode(left) && IsConstant(right)) || (IsConstant(left) && NamesATypeCode(right)) ||
              IsTypeCodeConstant(left) || IsTypeCodeConstant(right);
    }
    if (found && (lines.empty() || lines.back() != t[i].line)) lines.push_back(t[i].line);
  }
  return lines;
}

// -- no cast to the drawing window

// Whether the bracket at i opens a C-style cast to the type named at
// named (a pointer or reference) rather than a parameter list: no function
// name before it, an operand after it.
bool CStyleCast(const Tokens& t, size_t i, size_t named) {
  if (t[i].text != "(" || (TokenAt(t, named + 1) != "*" && TokenAt(t, named + 1) != "&") ||
      TokenAt(t, named + 2) != ")")
    return false;
  const std::string before = i > 0 ? t[i - 1].text : std::string();
  if (TevIsIdentifier(before) && before != "return") return false;
  const std::string& after = TokenAt(t, named + 3);
  return (TevIsIdentifier(after) && after != "const") || after == "(" || after == "*" || after == "&";
}

// static_cast<CTevGraphWindow*>(...) and its kin, and (CTevGraphWindow*).
std::vector<int> WindowCasts(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    bool cast = t[i].text.ends_with("_cast") && TokenAt(t, i + 1) == "<";
    size_t named = cast ? i + 2 : i + 1;
    named += TokenAt(t, named) == "const";
    if ((cast || CStyleCast(t, i, named)) && TokenAt(t, named) == "CTevGraphWindow") lines.push_back(t[i].line);
  }
  return lines;
}

// -- entities draw into the output they are handed

// View() or SetView() called on a drawing: on an operand named after one
// (drawing, drawing_, Drawing(), target.drawing).
std::vector<int> DrawingViewCalls(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    if ((t[i].text != "View" && t[i].text != "SetView") || t[i + 1].text != "(") continue;
    if (t[i - 1].text != "." && t[i - 1].text != "->") continue;
    std::string operand;
    for (char c : OperandBefore(t, i - 1)) operand += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (operand.find("drawing") != std::string::npos) lines.push_back(t[i].line);
  }
  return lines;
}

// -- the change event tells the window and the shell

// The window's Repaint of a touched box (a control's own Repaint() takes
// none) and the frame's change flag.
std::vector<int> RepaintsAndNotices(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 0; i < t.size(); ++i) {
    bool repaint = t[i].text == "Repaint" && TokenAt(t, i + 1) == "(" && TokenAt(t, i + 2) != ")";
    if (repaint || t[i].text == "NotifyDrawingChanged") lines.push_back(t[i].line);
  }
  return lines;
}

// -- undo steps come from the transaction and the view history

// Push, Group and RecordStep called on an object: an undo list's ways in.
std::vector<int> UndoPushes(const Tokens& t) {
  std::vector<int> lines;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    const std::string& text = t[i].text;
    bool member = t[i - 1].text == "." || t[i - 1].text == "->";
    if (member && (text == "Push" || text == "Group" || text == "RecordStep") && t[i + 1].text == "(")
      lines.push_back(t[i].line);
  }
  return lines;
}

// -- the drawing window stays a short composition of its parts

// The window's header ends before this line, and its class declares fewer
// member functions than this.
constexpr int kWindowHeaderLines = 250;
constexpr int kWindowMethods = 80;

bool IsKeyword(const std::string& token) {
  static const std::set<std::string> keywords = {
      "alignas", "alignof", "auto",  "bool",   "char",   "decltype", "double",   "float",         "int",
      "long",    "noexcept", "return", "short", "signed", "sizeof",  "static_assert", "unsigned", "void"};
  return keywords.count(token) != 0;
}

// The index of the token that ends the declaration starting at i: its ";",
// or the "}" of the body or brace initializer that ends it.
size_t DeclarationEnd(const Tokens& t, size_t i, size_t end) {
  while (i < end) {
    if (t[i].text == ";") return i;
    if (t[i].text == "(") {
      i = Closing(t, i) + 1;
    } else if (t[i].text == "{") {
      size_t close = Closing(t, i);
      // A body ends its declaration; a brace initializer is followed by
      // the ";" that does.
      if (TokenAt(t, close + 1) != ";" && TokenAt(t, close + 1) != ",") return close;
      i = close + 1;
    } else {
      ++i;
    }
  }
  return end;
}

// The member functions the class body between open and close declares,
// constructors, the destructor and operators included, deleted ones too;
// nested classes, aliases, friends and fields (with what initializes them)
// do not count.
int MemberFunctions(const Tokens& t, size_t open, size_t close) {
  int count = 0;
  size_t i = open + 1;
  while (i < close) {
    const std::string& first = t[i].text;
    if ((first == "public" || first == "private" || first == "protected") && TokenAt(t, i + 1) == ":") {
      i += 2;
      continue;
    }
    size_t end = DeclarationEnd(t, i, close);
    bool skipped = first == "class" || first == "struct" || first == "enum" || first == "union" ||
                   first == "using" || first == "typedef" || first == "friend" || first == "static_assert";
    int angles = 0;
    for (size_t j = i; j < end && !skipped; ++j) {
      const std::string& text = t[j].text;
      if (text == "<") ++angles;
      if (text == ">" && angles > 0) --angles;
      if (angles > 0) continue;
      if (text == "=" || text == "{") break;  // a field's initializer
      if (text == "(" && j > i && (t[j - 1].text == "operator" ||
                                   (TevIsIdentifier(t[j - 1].text) && !IsKeyword(t[j - 1].text)))) {
        ++count;
        break;
      }
      if (text == "operator") {  // operator=, operator(), operator bool
        ++count;
        break;
      }
      if (text == "(") j = Closing(t, j);
    }
    i = end + 1;
  }
  return count;
}

// The definition of class name: the index of its "class" and of its body's
// "{", or none.
bool FindClass(const Tokens& t, const std::string& name, size_t* at, size_t* open) {
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].text != "class" || t[i + 1].text != name) continue;
    size_t head = i + 2;
    while (head < t.size() && t[head].text != "{" && t[head].text != ";") ++head;
    if (head == t.size() || t[head].text == ";") continue;  // a declaration only
    *at = i;
    *open = head;
    return true;
  }
  return false;
}

// In the file that defines CTevGraphWindow: the class's line when it
// declares too many member functions, and the first line of code at or
// beyond the header's limit.
std::vector<int> OversizedDrawingWindow(const Tokens& t) {
  size_t at = 0, open = 0;
  if (!FindClass(t, "CTevGraphWindow", &at, &open)) return {};
  std::vector<int> lines;
  if (MemberFunctions(t, open, Closing(t, open)) >= kWindowMethods) lines.push_back(t[at].line);
  for (const TevSourceToken& token : t)
    if (token.line >= kWindowHeaderLines) {
      lines.push_back(token.line);
      break;
    }
  return lines;
}

// -- a lean entity base

// The most virtual functions TEV_ENTITY declares, its destructor counted.
constexpr size_t kMostEntityVirtuals = 20;

// The lines of the virtual functions the body of class TEV_ENTITY declares
// beyond the first most (those of classes nested in it aside).
std::vector<int> EntityVirtualsBeyond(const Tokens& t, size_t most) {
  std::vector<int> lines;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].text != "class" || t[i + 1].text != "TEV_ENTITY") continue;
    size_t head = i + 2;
    while (head < t.size() && t[head].text != "{" && t[head].text != ";") ++head;
    if (head == t.size() || t[head].text == ";") continue;  // a declaration
    size_t seen = 0;
    int depth = 0;
    for (size_t b = head, end = Closing(t, head); b < end; ++b) {
      if (t[b].text == "{") ++depth;
      if (t[b].text == "}") --depth;
      if (depth == 1 && t[b].text == "virtual" && ++seen > most) lines.push_back(t[b].line);
    }
  }
  return lines;
}

std::vector<int> EntityVirtualsBeyondTheMost(const Tokens& t) { return EntityVirtualsBeyond(t, kMostEntityVirtuals); }

// -- no function-slot table in the structural folders

// What a caller could install hooks into for the whole process: a setter
// named TevInstall..., a static std::function, and a function-local static
// of a class type that is not const (a table of slots kept for the next
// call, or an object kept between two calls, as the modal analyzer was).
// A local static of a plain number (a dialog's remembered choice) is no
// table. The line of each.
bool IsPlainNumberType(const std::string& token) {
  static const std::set<std::string> numbers = {"bool",    "char",     "short",    "int",     "long",
                                                "float",   "double",   "unsigned", "signed",  "size_t",
                                                "int8_t",  "int16_t",  "int32_t",  "int64_t", "uint8_t",
                                                "uint16_t", "uint32_t", "uint64_t"};
  return numbers.count(token) > 0;
}

std::vector<int> FunctionSlotTables(const Tokens& t) {
  std::vector<int> lines;
  auto add = [&lines](int line) {
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  };
  // Whether each open brace opens (or lies in) a function's body: one after
  // a parameter list or its qualifiers, or inside such a body.
  std::vector<bool> inBody;
  for (size_t i = 0; i < t.size(); ++i) {
    const std::string& token = t[i].text;
    if (token == "{") {
      const std::string before = i > 0 ? t[i - 1].text : "";
      const bool body = before == ")" || before == "const" || before == "override" || before == "noexcept" ||
                        before == "mutable" || before == "final";
      inBody.push_back((!inBody.empty() && inBody.back()) || body);
    } else if (token == "}") {
      if (!inBody.empty()) inBody.pop_back();
    } else if (token.starts_with("TevInstall") && !token.starts_with("TevInstalled") && TokenAt(t, i + 1) == "(") {
      add(t[i].line);
    } else if (token == "static") {
      // The declaration's tokens up to its name's end.
      size_t end = i + 1;
      while (end < t.size() && t[end].text != ";" && t[end].text != "=" && t[end].text != "{" &&
             t[end].text != "(")
        ++end;
      bool slot = false;
      for (size_t k = i + 1; k + 2 < end; ++k)
        slot = slot || (t[k].text == "std" && t[k + 1].text == "::" && t[k + 2].text == "function");
      const std::string& first = TokenAt(t, i + 1);
      const bool local = !inBody.empty() && inBody.back();
      const bool constant = first == "const" || first == "constexpr" || first == "inline";
      const bool object = local && !constant && !IsPlainNumberType(first) &&
                          !(first == "std" && IsPlainNumberType(TokenAt(t, i + 3)));
      if (slot || object) add(t[i].line);
    }
  }
  return lines;
}

// -- the shell hands the program's settings to the analyses only through
// the context

// The program's settings block (TevSS()) handed straight to a call, the
// innermost bracket round it a call's: the line of each. Building the
// analysis context from it ({..., TevSS()}) is no such call.
std::vector<int> ProgramSettingsHandedToACall(const Tokens& t) {
  static const std::set<std::string> keywords = {"if", "while", "for", "switch", "return", "sizeof", "decltype"};
  std::vector<int> lines;
  std::vector<bool> call;  // per open bracket: a call's parentheses
  for (size_t i = 0; i < t.size(); ++i) {
    const std::string& token = t[i].text;
    if (token == "(" || token == "{" || token == "[") {
      const std::string& before = TokenAt(t, i - 1);
      call.push_back(token == "(" && i > 0 && TevIsIdentifier(before) && !keywords.count(before));
    } else if ((token == ")" || token == "}" || token == "]") && !call.empty()) {
      call.pop_back();
    } else if (token == "TevSS" && TokenAt(t, i + 1) == "(" && TokenAt(t, i + 2) == ")" && !call.empty() &&
               call.back() && (t[i - 1].text == "(" || t[i - 1].text == ",")) {
      lines.push_back(t[i].line);
    }
  }
  return lines;
}

struct DesignRule {
  const char* name;
  std::vector<std::string> folders;
  std::set<std::string> exempt;  // files the rule leaves out, with why beside them
  std::vector<int> (*find)(const Tokens&);
  const char* instead;
  std::map<std::string, int> allowed;  // today's places by file, until the work under way lands
};

std::vector<std::string> FoldersBut(std::set<std::string> left) {
  std::vector<std::string> folders;
  for (const std::string& folder : kProgramFolders)
    if (!left.count(folder)) folders.push_back(folder);
  return folders;
}

const std::vector<DesignRule>& Rules() {
  static const std::vector<DesignRule> rules = {
      {"every entity class lists its fields",
       kProgramFolders,
       {},
       ClassesWithoutFieldList,
       "declare the stored fields once in Fields(self, v) and derive the clone, both records and the settings "
       "from it (model/entity_fields.h)",
       {}},
      {"no dispatch on type codes in model/, view/ or tools/",
       {"model", "view", "tools"},
       // The registry maps codes to kinds (entity_kind_group.cpp gives the
       // pick group of a code no kind has registered). Its type-code names
       // are kept out of the rest of model/ and view/ by
       // tests/model/type_code_use_test.cpp, and name only the codes a mode
       // picks from in tools/; this rule finds the dispatch behind them,
       // numbers, other constants and switches.
       {"model/entity_types.h", "model/entity_types.cpp", "model/entity_registry.h", "model/entity_registry.cpp",
        "model/entity_kind.h", "model/entity_kind_group.h", "model/entity_kind_group.cpp"},
       TypeCodeDispatch,
       "ask the kind's record (model/entity_kind.h), or let the kind's own files choose",
       {}},
      {"no cast to the drawing window outside view/ and shell/",
       FoldersBut({"view", "shell"}),
       {},
       WindowCasts,
       "reach the window through TevDrawingView or TevDrawingHost, or through what view/ offers for it",
       {}},
      {"no view of the drawing in model/ or the kind and tool folders",
       {"model", "annotation", "elements", "structure", "stairs_roofs", "scene", "tools"},
       {},
       DrawingViewCalls,
       "draw into the TevDrawingView the caller hands to Draw; a mode hands View()->Output()",
       {}},
      {"no repaint or change notice in the kind and tool folders",
       kKindAndToolFolders,
       {},
       RepaintsAndNotices,
       "commit the edit: the drawing's change event repaints the window and tells the shell",
       {}},
      {"undo steps come only from the transaction and the view history",
       kProgramFolders,
       {"model/undo_list.h", "model/undo_list.cpp",  // the list itself
        "model/edit_transaction.cpp",                 // the transaction
        "view/viewport.cpp"},                         // the window's history (view steps)
       UndoPushes,
       "change the drawing through TevEditTransaction (model/edit_transaction.h); a view step goes through "
       "the window's history",
       {}},
      {"the drawing window stays a short composition of its parts",
       {"view"},
       {},
       OversizedDrawingWindow,
       "give the role to one of the window's parts (view/viewport.h, view/input_router.h, view/mode_stack.h, "
       "view/window_document.h, ...) or to a part of its own, and let callers reach it through the window",
       {}},
      {"no function-slot table in the structural folders",
       {"analysis", "design", "elements", "stages"},
       {},
       FunctionSlotTables,
       "call the analysis or design code directly, or hand the hooks in at construction as the foundation grid "
       "gets TevFoundationGridHooks (analysis/foundation_analyzer.h); keep an object between two calls in the "
       "caller that makes both",
       {}},
      {"the shell hands the analyses and the design the program's settings only through the context",
       {"shell"},
       {"shell/norva_app.cpp",      // builds the program's block
        "shell/settings_file.cpp"},  // saves it with the settings
       ProgramSettingsHandedToACall,
       "build the analysis context from the program's block and run the command through stages/ "
       "(stages/analysis_driver.h, stages/detail_stages.h), which hand the analyses the context's settings",
       {}},
      {"TEV_ENTITY declares at most 20 virtual functions",
       {"model"},
       {},
       EntityVirtualsBeyondTheMost,
       "make it a plain function over one that is virtual, a function of the kind's record "
       "(model/entity_kind.h) or part of an interface only the kinds that need it derive from "
       "(model/entity_on_nodes.h); a new way to carry an entity is a GeoAffine2",
       {}},
  };
  return rules;
}

// -- the finders on small sources

struct FinderCase {
  const char* source;
  std::vector<int> lines;
};

void ExpectFinds(std::vector<int> (*find)(const Tokens&), const std::vector<FinderCase>& cases) {
  for (const FinderCase& c : cases) EXPECT_EQ(find(TevSourceTokens(c.source)), c.lines) << c.source;
}

TEST(DesignRules, AnEntityClassWithoutItsFieldListIsFound) {
  ExpectFinds(ClassesWithoutFieldList,
              {
                  {"class A : public TEV_ENTITY {\n int x;\n};\n", {1}},
                  {"class B final : public TEV_ENTITY, public TevJoinColumn {\n"
                   " public:\n  template <class Self, class V>\n  static void Fields(Self& b, V& v) {}\n};\n",
                   {}},
                  {"class C\n    : public TevJoinableMember,\n      public TEV_ENTITY {\n  void Draw();\n};\n", {1}},
                  {"class TEV_ENTITY;\nclass D : public Other {};\nenum class E : int { a };\n", {}},
                  {"// class F : public TEV_ENTITY {};\nclass G : public TEV_ENTITY {  // Fields(\n};\n", {2}},
                  {"class H : public TEV_ENTITY {\n  struct In { void Fields(); };\n};\n", {}},
                  {"template <class T> void Own(TEV_ENTITY& e) {}\n", {}},
              });
}

TEST(DesignRules, DispatchOnATypeCodeIsFound) {
  ExpectFinds(TypeCodeDispatch,
              {
                  {"if (e->typeCode == TEV_TYPE_WALL) f();\n", {1}},
                  {"if (typeCode == 15) f();\n", {1}},
                  {"bool p = entity.Subtype() != kPanelSubtype;\n", {1}},
                  {"if (TEV_SETTINGS_TIE_BEAM_CODE == code.typeCode) f();\n", {1}},
                  {"x;\nswitch (entity->typeCode) {\n  case 5: break;\n}\n", {2}},
                  {"if (TevEntityKind(*e) == TEV_KIND_BEAM) f();\n", {1}},
                  // A type-code constant tells a type code whatever holds it.
                  {"if (kind_ == TEV_TYPE_COLUMN) f();\nbool p = marker != kOrderPanelSubtype;\n", {1, 2}},
                  {"if (Other(e) == TEV_BEAM_SUBTYPE_PANEL) f();\n", {1}},
                  {"bool F(int type) {\n  switch (type) {\n    case 3: return false;\n    case TEV_TYPE_BEAM:\n"
                   "      return true;\n  }\n}\n",
                   {2}},
                  // What a kind's record gives and comparisons of two codes
                  // are no dispatch.
                  {"if (other.typeCode != entity.typeCode) return;\n", {}},
                  {"if (TEV_NODE::ListIndexOf(e->typeCode) == TEV_NODE_COLUMNS) f();\n", {}},
                  {"if (e->typeCode == skipType) continue;\n", {}},
                  {"switch (entry.mode) { case 1: break; }\n", {}},
                  {"switch (chain) {\n  case TevChain::Members: return step;\n  default: break;\n}\n", {}},
                  // The codes a mode picks from are no dispatch.
                  {"Pick(current, {TEV_TYPE_LINE, TEV_TYPE_ARC});\nstd::vector<int> types{kind_};\n", {}},
                  {"// if (typeCode == 15)\nconst char* s = \"typeCode == 15\";\n", {}},
              });
}

TEST(DesignRules, ACastToTheDrawingWindowIsFound) {
  ExpectFinds(WindowCasts,
              {
                  {"auto* w = dynamic_cast<CTevGraphWindow*>(drawing->Host());\n", {1}},
                  {"auto& w = static_cast<const CTevGraphWindow&>(view);\n", {1}},
                  {"auto* w = (CTevGraphWindow*)view;\n", {1}},
                  {"void Run(CTevGraphWindow* window);\nCTevGraphWindow& w = *window;\n", {}},
                  {"auto* v = dynamic_cast<TevDrawingView*>(x);  // not CTevGraphWindow\n", {}},
                  {"return (const CTevGraphWindow*)(view);\n", {1}},
                  {"void Release(CTevGraphWindow*);\nstd::function<void(CTevGraphWindow&)> f;\n"
                   "void Run(CTevGraphWindow&) const;\nvoid (*g)(CTevGraphWindow*) = nullptr;\n",
                   {}},
              });
}

TEST(DesignRules, AViewOfTheDrawingIsFound) {
  ExpectFinds(DrawingViewCalls,
              {
                  {"TevDrawingView* v = drawing ? drawing->View() : nullptr;\n", {1}},
                  {"x;\nwindow.Drawing().View()->DrawWorldLine(0, 0, 1, 1);\n", {2}},
                  {"if (entity.drawing->View()) f();\ndrawing_.SetView(&view_);\n", {1, 2}},
                  {"if (target.Drawing()\n      .View()) f();\n", {2}},
                  // A mode's window, the settings' bytes and the words in
                  // comments and texts are no view of the drawing.
                  {"CTevGraphWindow* view = View();\nTevByteView s = edited.View();\n", {}},
                  {"mode->View()->Output();\nDrawing().Views();\n", {}},
                  {"// drawing->View()\nconst char* s = \"drawing->View()\";\n", {}},
              });
}

TEST(DesignRules, RepaintsAndChangeNoticesAreFound) {
  ExpectFinds(RepaintsAndNotices,
              {
                  {"View()->Repaint(touched);\n", {1}},
                  {"window.Repaint(edit.Commit());\n", {1}},
                  {"CTevGraphWindow::NotifyDrawingChanged();\n", {1}},
                  {"area_.Repaint();\nvoid Repaint();\n", {}},
                  {"// View()->Repaint(touched);\n", {}},
              });
}

TEST(DesignRules, UndoPushesAreFound) {
  ExpectFinds(UndoPushes,
              {
                  {"drawing.UndoList().Push(std::move(action));\n", {1}},
                  {"undo.Push(a);\nundo.Group(1);\n", {1, 2}},
                  {"list->RecordStep(std::move(step));\n", {1}},
                  {"Push(member, side);\nRecordStep(view, step);\n", {}},
              });
}

TEST(DesignRules, AFunctionSlotTableIsFound) {
  ExpectFinds(FunctionSlotTables,
              {
                  // The installed table of slots and its setter.
                  {"Stages& Installed() {\n  static Stages stages;\n  return stages;\n}\n", {2}},
                  {"Stages TevInstallStages(Stages stages);\n", {1}},
                  {"void f() {\n  TevInstallRoofHooks({});\n}\n", {2}},
                  {"static std::function<void()> hook;\n", {1}},
                  {"namespace {\nstd::vector<std::function<void()>>& Hooks() {\n  static std::vector<std::function<void()>> "
                   "h;\n  return h;\n}\n}\n",
                   {3}},
                  // An object kept from one call to the next.
                  {"bool Modal(int d) {\n  static std::unique_ptr<Analyzer> held;\n  return held->Run(d);\n}\n", {2}},
                  {"auto f = [](int d) {\n  static Analyzer kept(d);\n};\n", {2}},
                  // Constants, plain numbers, members and the hooks a
                  // constructor is handed are no table.
                  {"int Pick() {\n  static int32_t selected = 0;\n  return selected;\n}\n", {}},
                  {"void f() {\n  static const std::set<std::string> names = {\"a\"};\n  static constexpr int k = 2;\n}\n",
                   {}},
                  {"struct Hooks {\n  std::function<void()> design;\n  static int Count();\n};\n", {}},
                  {"class Grid {\n public:\n  static Grid Make();\n  explicit Grid(Hooks hooks);\n};\n", {}},
                  {"Grid::Grid(Hooks hooks) : hooks_(std::move(hooks)) {}\nbool TevInstalled();\n", {}},
                  {"// static std::function<void()> f; TevInstallX();\n", {}},
              });
}

TEST(DesignRules, TheProgramsSettingsHandedToACallAreFound) {
  ExpectFinds(ProgramSettingsHandedToACall,
              {
                  {"void f() {\n  TevExportSelectedBeam(TevSS(), drawing, policy);\n}\n", {2}},
                  {"Generator g(work,\n  TevSS());\n", {2}},
                  {"Open(views.Make(TevSS(), d));\n", {1}},
                  // The context built from it, a test of it, and a mention.
                  {"TevAnalysisContext context{project, policy, progress, drawings, TevSS()};\n", {}},
                  {"if (TevSS() == saved) return;\nconst auto& s = TevSS();\n", {}},
                  {"// TevRun(TevSS());\n", {}},
              });
}

TEST(DesignRules, TheWindowsMemberFunctionsAreCounted) {
  struct Case {
    const char* source;
    int count;
  };
  const Case cases[] = {
      {"class W {\n public:\n  W();\n  explicit W(int);\n  ~W() override;\n  W(const W&) = delete;\n"
       "  W& operator=(const W&) = delete;\n};\n",
       5},
      {"class W {\n  int A() const { return a_; }\n  const T& B() const { if (x) { y(); } return b_; }\n"
       "  static int C(int v);\n  template <class F> void D(F f);\n  std::vector<int> E() const;\n};\n",
       5},
      // Fields, whatever initializes them, are no functions.
      {"class W {\n  int a_ = f(1), b_ = 2;\n  T* p_ = &Make();\n  bool on_[2] = {false, g()};\n"
       "  GeoPoint2 at_{h(0), 0};\n  std::function<void(int)> run_;\n  void (*call_)(int) = nullptr;\n"
       "  static constexpr size_t kLimit = size_t{1} << 20;\n};\n",
       0},
      // Nested classes, aliases, friends and enums are not the class's.
      {"class W {\n  class Scope {\n   public:\n    explicit Scope(W& w);\n    ~Scope();\n  };\n"
       "  using Visit = std::function<void(int, double)>;\n  friend void Swap(W&, W&);\n"
       "  enum : int { kA, kB };\n  void Own(Visit visit);\n};\n",
       1},
      // An initializer list is no call; access labels are no declarations.
      {"class W {\n public:\n  W(int a) : a_(a), b_{Make(a)} {}\n private:\n  int a_, b_;\n};\n", 1},
  };
  for (const Case& c : cases) {
    Tokens t = TevSourceTokens(c.source);
    size_t at = 0, open = 0;
    ASSERT_TRUE(FindClass(t, "W", &at, &open)) << c.source;
    EXPECT_EQ(MemberFunctions(t, open, Closing(t, open)), c.count) << c.source;
  }
}

TEST(DesignRules, AnOversizedDrawingWindowIsFound) {
  std::string many = "class CTevGraphWindow;\nclass CTevGraphWindow final : public A, public B {\n";
  for (int i = 0; i < kWindowMethods; ++i) many += " void F" + std::to_string(i) + "();\n";
  many += "};\n";
  EXPECT_EQ(OversizedDrawingWindow(TevSourceTokens(many)), (std::vector<int>{2}));
  std::string fewer = "class CTevGraphWindow {\n";
  for (int i = 0; i + 1 < kWindowMethods; ++i) fewer += " void F" + std::to_string(i) + "();\n";
  fewer += "};\n";
  EXPECT_EQ(OversizedDrawingWindow(TevSourceTokens(fewer)), (std::vector<int>{}));
  // The header's code reaches the line of its limit, or stops just short.
  std::string tall = "class CTevGraphWindow {\n int a_;\n};\n" + std::string(kWindowHeaderLines - 5, '\n');
  EXPECT_EQ(OversizedDrawingWindow(TevSourceTokens(tall + "void F();\n")), (std::vector<int>{}));
  EXPECT_EQ(OversizedDrawingWindow(TevSourceTokens(tall + "\nvoid F();\n")),
            (std::vector<int>{kWindowHeaderLines}));
  EXPECT_EQ(OversizedDrawingWindow(TevSourceTokens("class Other {\n void F();\n};\n")), (std::vector<int>{}));
}

TEST(DesignRules, VirtualFunctionsOfTheEntityBaseBeyondTheMostAreFound) {
  auto virtuals = [](size_t n) {
    std::string body;
    for (size_t i = 0; i < n; ++i) body += "  virtual void F" + std::to_string(i) + "();\n";
    return body;
  };
  struct Case {
    std::string source;
    std::vector<int> lines;
  };
  const Case beyondThree[] = {
      {"class TEV_ENTITY : public TevPooled {\n public:\n" + virtuals(3) + "};\n", {}},
      {"class TEV_ENTITY {\n  virtual ~TEV_ENTITY();\n" + virtuals(3) + "};\n", {5}},
      {"class TEV_ENTITY : public TevPooled {\n" + virtuals(5) + "  void G();\n};\n", {5, 6}},
      // Forward declarations, comments, nested classes and the kinds'
      // overrides are not the base's virtual functions.
      {"class TEV_ENTITY;\n// virtual virtual virtual virtual\nclass TEV_ENTITY {\n" + virtuals(2) + "  struct In {\n" +
           virtuals(3) + "  };\n};\n",
       {}},
      {"class TEV_WALL_ENTITY : public TEV_ENTITY {\n" + virtuals(5) + "};\n", {}},
  };
  for (const Case& c : beyondThree) EXPECT_EQ(EntityVirtualsBeyond(TevSourceTokens(c.source), 3), c.lines) << c.source;
  // The rule's own limit: the 21st is found on the line after the 20th.
  auto entity = [&](size_t n) { return TevSourceTokens("class TEV_ENTITY {\n" + virtuals(n) + "};\n"); };
  EXPECT_EQ(EntityVirtualsBeyondTheMost(entity(kMostEntityVirtuals)), std::vector<int>{});
  EXPECT_EQ(EntityVirtualsBeyondTheMost(entity(kMostEntityVirtuals + 1)),
            std::vector<int>{static_cast<int>(kMostEntityVirtuals) + 2});
}

// -- the tree

// The lines of the places that break the rule, by file.
std::map<std::string, std::vector<int>> PlacesOf(const std::string& root, const DesignRule& rule) {
  std::map<std::string, std::vector<int>> places;
  for (const std::string& file : TevSourceFiles(root, rule.folders)) {
    if (rule.exempt.count(file)) continue;
    std::ifstream in(root + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<int> lines = rule.find(TevSourceTokens(text.str()));
    if (!lines.empty()) places[file] = lines;
  }
  return places;
}

TEST(DesignRules, TheCodeKeepsEveryRule) {
  const std::string root = TEV_SOURCE_DIR;
  ASSERT_TRUE(std::filesystem::is_regular_file(root + "/model/entity_fields.h")) << root;
  for (const DesignRule& rule : Rules()) {
    const std::map<std::string, std::vector<int>> places = PlacesOf(root, rule);
    std::string broken, miscounted;
    for (const auto& [file, lines] : places) {
      auto allowed = rule.allowed.find(file);
      int listed = allowed == rule.allowed.end() ? 0 : allowed->second;
      if (static_cast<int>(lines.size()) <= listed) continue;
      for (int line : lines) broken += "\n  " + file + ":" + std::to_string(line);
    }
    for (const auto& [file, listed] : rule.allowed) {
      auto found = places.find(file);
      int count = found == places.end() ? 0 : static_cast<int>(found->second.size());
      if (count < listed)
        miscounted += "\n  " + file + ": " + std::to_string(count) + " places, " + std::to_string(listed) + " listed";
    }
    EXPECT_EQ(broken, "") << "rule '" << rule.name << "' broken; " << rule.instead;
    EXPECT_EQ(miscounted, "") << "rule '" << rule.name << "': fewer places than its list says; lower the counts "
                              << "and take off the files with none";
  }
}

// A file a rule leaves out goes off its list when it is renamed or removed,
// or the list would come to leave out a later file of that name unseen (an
// allowed file that goes shows as fewer places than listed).
TEST(DesignRules, TheFilesARuleLeavesOutExist) {
  const std::string root = TEV_SOURCE_DIR;
  for (const DesignRule& rule : Rules())
    for (const std::string& file : rule.exempt)
      EXPECT_TRUE(std::filesystem::is_regular_file(root + "/" + file)) << rule.name << ": " << file;
}

// -- pictures stay out of the tree

// The picture files among the tree's files (names from the root, with '/')
// that lie outside the resources, the program's data folders and the test
// fixtures (the fuzz seeds and a test folder's pictures/). A screenshot a
// test takes goes to the build folder, where the test runs.
std::vector<std::string> PicturesOutOfPlace(const std::vector<std::string>& files) {
  static const std::set<std::string> pictures = {".png", ".bmp", ".jpg", ".jpeg", ".gif", ".ppm", ".tif", ".tiff"};
  std::vector<std::string> found;
  for (const std::string& file : files) {
    std::string extension = std::filesystem::path(file).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!pictures.count(extension)) continue;
    const bool fixture = file.starts_with("tests/") && (file.starts_with("tests/fuzz/corpus/") ||
                                                        file.find("/pictures/") != std::string::npos);
    if (!file.starts_with("resources/") && !file.starts_with("data/") && !fixture) found.push_back(file);
  }
  return found;
}

TEST(DesignRules, PicturesOutsideTheResourcesDataAndFixturesAreFound) {
  const std::vector<std::string> files = {
      "splash.png",                                  // a screenshot saved at the top
      "tests/app/main_frame.PNG",                    // beside a test
      "view/wall.bmp",                               // in the code
      "resources/toolbar.bmp",                       // the program's resources
      "data/WINDOW/pencere1.bmp",                    // its data
      "tests/fuzz/corpus/bmp_reader/seed.bmp",       // a fuzz seed
      "tests/stairs_roofs/pixels/pictures/a.png",    // a test's fixture
      "docs/ARCHITECTURE.md", "tests/app/png_test.cpp",
  };
  EXPECT_EQ(PicturesOutOfPlace(files),
            (std::vector<std::string>{"splash.png", "tests/app/main_frame.PNG", "view/wall.bmp"}));
}

TEST(DesignRules, TheTreeHoldsNoPictureOutOfPlace) {
  namespace fs = std::filesystem;
  const fs::path root = TEV_SOURCE_DIR;
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path().lexically_relative(root).generic_string());
  }
  std::string listed;
  for (const std::string& file : PicturesOutOfPlace(files)) listed += "\n  " + file;
  EXPECT_EQ(listed, "") << "pictures out of place; a test saves its screenshots where it runs, in the build folder";
}

}  // namespace

// -- the plain frame model knows no entity kind

// The project headers a file of the plain frame model includes that belong
// to the drawing and its kinds: the builder in stages/ reads the entities,
// the results writer writes them back, and the model in between holds
// nodes, members and numbers only (it can be built in code, as the
// CalculiX comparison does).
std::vector<std::string> KindHeadersIncluded(const std::string& source) {
  static const std::vector<std::string> kindFolders = {"structure/", "elements/", "annotation/", "stairs_roofs/",
                                                       "scene/", "view/", "tools/", "stages/", "design/"};
  static const std::set<std::string> modelHeaders = {"model/entity.h", "model/node.h", "model/drawing.h",
                                                     "model/member_chains.h", "model/structural_kind.h",
                                                     "model/entity_types.h", "model/story.h", "model/project.h"};
  std::vector<std::string> found;
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t open = line.find("#include \"");
    if (open == std::string::npos || line.find_first_not_of(" \t") != open) continue;
    const size_t start = open + 10, end = line.find('"', start);
    if (end == std::string::npos) continue;
    const std::string header = line.substr(start, end - start);
    bool kind = modelHeaders.count(header) > 0;
    for (const std::string& folder : kindFolders) kind = kind || header.starts_with(folder);
    if (kind) found.push_back(header);
  }
  return found;
}

TEST(DesignRules, AKindHeaderInThePlainFrameModelIsFound) {
  EXPECT_EQ(KindHeadersIncluded("#include <vector>\n#include \"analysis/band_solver.h\"\n#include \"core/geometry2d.h\"\n"
                                "// #include \"structure/beam_entity.h\"\n"),
            std::vector<std::string>{});
  EXPECT_EQ(KindHeadersIncluded("#include \"structure/beam_entity.h\"\n#include \"model/node.h\"\n"
                                "#include \"model/node_grid.h\"\n  #include \"design/frame_sections.h\"\n"),
            (std::vector<std::string>{"structure/beam_entity.h", "model/node.h", "design/frame_sections.h"}));
}

TEST(DesignRules, ThePlainFrameModelIncludesNoKindHeader) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(TEV_SOURCE_DIR) / "analysis";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("frame_")) continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(KindHeadersIncluded(text.str()), std::vector<std::string>{})
        << "analysis/" << name << ": build from the entities in stages/frame_builder.h, write into them in "
        << "stages/frame_results.h";
  }
  EXPECT_GT(files, 0) << folder;
}

#include "model/member_names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/story.h"
#include "model/structural_kind.h"

namespace {

const char* PrefixOf(const TevStructSettings& settings, const TEV_ENTITY& entity) {
  const TevKindRecord* kind = TevKindOf(entity);
  if (kind && kind->namePrefixOf) return kind->namePrefixOf(settings, entity);
  const TevKindCode* code = TevKindCodeOf(entity);
  return code ? code->namePrefix : nullptr;
}

std::string Upper(std::string text) {
  TevUpperCase(text);
  return text;
}

bool Ribbed(const TevStructSettings& settings, const TEV_ENTITY& entity) {
  return TevStructuralKind(settings, entity) == TEV_STRUCT_RIBBED_SLAB;
}

// The prefixes of the members the detail drawings label.
constexpr const char* kMemberPrefixes[] = {"K", "P", "BK", "TK", "T", "S"};

// The kind's own prefix when the kind is such a member (a wall-like
// column keeps "S" here), else null.
const char* MemberPrefixOf(const TEV_ENTITY& entity) {
  const TevKindCode* code = TevKindCodeOf(entity);
  if (!code || !code->namePrefix) return nullptr;
  for (const char* prefix : kMemberPrefixes)
    if (std::strcmp(prefix, code->namePrefix) == 0) return prefix;
  return nullptr;
}

// Whether the text is decimal digits and nothing else: no sign, space or
// letter before, between or after them.
bool DigitsOnly(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name built under the prefix when the upper-cased name begins with it
// (and, when asked, the rest of it is digits only).
bool BuildUnder(const TEV_ENTITY& entity, const char* prefix, const TevMemberNaming& naming, std::string* out,
                bool digitsOnly = false) {
  if (!prefix) return false;
  const std::string upper = Upper(entity.entityId);
  if (upper.rfind(prefix, 0) != 0) return false;
  if (digitsOnly && !DigitsOnly(std::string_view(upper).substr(std::strlen(prefix)))) return false;
  return TevFormatMemberName(upper, prefix, naming, out);
}

}  // namespace

TevMemberNaming TevStoryMemberNaming(const TevStory* story) {
  return {story ? story->codeText : std::string(), TEV_MEMBER_NAME_DIGITS};
}

bool TevFormatMemberName(const std::string& upperName, const std::string& prefix, const TevMemberNaming& naming,
                         std::string* out) {
  std::string number = upperName.substr(prefix.size());
  // Read as a long: a run of digits too long for an int still reads as
  // not 0.
  if (std::strtol(number.c_str(), nullptr, 10) == 0) return false;
  // Characters, not bytes: a letter such as "Ş" takes one place.
  int zeros = naming.digits - static_cast<int>(TevUtf8Length(number));
  if (zeros < 0) return false;
  *out = prefix + naming.storyLabel + std::string(zeros > 1 ? zeros - 1 : 0, '0') + number;
  return true;
}

std::string TevMemberDisplayName(const TevStructSettings& settings, const TEV_ENTITY& entity,
                                 const TevMemberNaming& naming) {
  std::string built;
  if (!BuildUnder(entity, PrefixOf(settings, entity), naming, &built)) return entity.entityId;
  if (Ribbed(settings, entity)) built[0] = 'N';
  return built;
}

std::string TevParseSectionName(const TEV_ENTITY& member, const TevMemberNaming& naming) {
  std::string built;
  // A label is built over a member number only: "K12A", "K 12" or "K-5"
  // are names of their own and stand as stored.
  return BuildUnder(member, MemberPrefixOf(member), naming, &built, true) ? built : member.entityId.str();
}

std::string TevStripDisplayName(const TevStructSettings& settings, const TEV_ENTITY& slab, int direction,
                                const TevMemberNaming& naming) {
  std::string upper = Upper(slab.entityId);
  bool named = upper.rfind("D", 0) == 0;
  std::string name = slab.entityId;
  if (named && TevFormatMemberName(upper, "D", naming, &name) && Ribbed(settings, slab)) name[0] = 'N';
  if (named && direction == 1) name += "A";
  return name;
}

#pragma once
// The names structural members are shown under in tables and reports: the
// kind's prefix, the story's label and the member's number padded with
// zeros to the member-number digit count, so that "K5" on the story
// labelled "1" with three digits reads "K105".
#include <string>

#include "model/structural_settings.h"

class TEV_ENTITY;
class TevStory;

// What a story and the settings give every name.
struct TevMemberNaming {
  std::string storyLabel;
  int digits = 0;
};

// Digits of a member's number in its names.
constexpr int TEV_MEMBER_NAME_DIGITS = 3;

// The naming of the members of the story: its code text as the label
// (empty without a story) and the digits above.
TevMemberNaming TevStoryMemberNaming(const TevStory* story);

// Builds prefix, label, zeros and number from a name (upper-cased, already
// known to begin with the prefix); false, nothing built, when the number
// part does not read as a number other than 0 or has more characters than
// the count. The zeros are the count less the number part's characters,
// less one (the label's place).
bool TevFormatMemberName(const std::string& upperName, const std::string& prefix, const TevMemberNaming& naming,
                         std::string* out);

// The display name of a member under the prefix its kind's record gives
// (TevKindCode::namePrefix, or the record's namePrefixOf): beam "K", panel
// "P", tie beam "BK", continuous foundation "TK", single footing "T",
// column "S" (a wall-like one "P"), raft "RD" or slab "D" (a ribbed slab's
// built name begins with "N"); a name that does not begin with its prefix,
// or another kind, stays as it is.
// The wall-like ratio is the settings'.
std::string TevMemberDisplayName(const TevStructSettings& settings, const TEV_ENTITY& entity,
                                 const TevMemberNaming& naming);

// The label of a member on its detail drawings and bar lists: the same
// steps under its kind's own prefix, beam "K", panel "P", tie beam "BK",
// continuous foundation "TK", single footing "T" or column "S" (a
// wall-like column too), built only when the rest of the name is digits
// alone ("TK1" on the story coded "1" reads "TK101"); any other kind, a
// rest with a sign, space or letter in it, and a name the steps leave, as
// it stands.
std::string TevParseSectionName(const TEV_ENTITY& member, const TevMemberNaming& naming);

// The display name of a strip of the slab: the slab's, tested with "D" and
// built with "N" for a ribbed slab and "D" otherwise; a slab named with "D"
// adds "A" for a strip of direction 1.
std::string TevStripDisplayName(const TevStructSettings& settings, const TEV_ENTITY& slab, int direction,
                                const TevMemberNaming& naming);

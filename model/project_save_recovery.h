#pragma once
// Before a project file is read, or saved over: a save of the project
// that a kill broke off in its commit is finished from its journal
// (core/save_recovery.h), and what saves killed before their commit left
// goes. Only the project's own files are touched: the project file and
// the story files named after it, in its folder.
#include <string>

class TevUserPolicy;

constexpr int TEV_STR_SAVE_FINISHED = 23293;      // "Yarım kalan kayıt tamamlandı: %s"
constexpr int TEV_STR_JOURNAL_REFUSED = 23294;    // the journal is not trusted; nothing touched
constexpr int TEV_STR_SAVE_NOT_FINISHED = 23295;  // a step of finishing failed

// True when the project's files are of one save now; a finished save is
// told to the policy as information. False, told as an error, when the
// journal cannot be trusted (no file touched) or a step of finishing
// failed (what is left stays for the next try): the project must then be
// neither read nor saved.
bool TevFinishProjectSave(const std::string& path, TevUserPolicy& policy);

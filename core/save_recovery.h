#pragma once
// Finishing a save group's commit that a kill or a power loss broke off,
// from its journal (core/save_journal.h), before any of its files is read
// or saved again: the renames whose temporaries remain are done in the
// journal's order (a missing temporary is a rename done already), the
// removals too while the main file's rename is still to come (they come
// just before it), the folder is synced and the journal removed. Done
// again after a kill in the middle, it takes up where it stopped.
//
// A journal is trusted only whole and only with names of the main file's
// own folder: a rename moves nothing but a temporary named as the save
// names its target's ones, onto a target the caller owns, and the last
// entry puts the main file itself in place. Anything else is refused
// before a file is touched. With no journal, or one finished, the
// temporaries of the caller's targets that saves killed before their
// commit left in the folder go too.
#include <functional>
#include <string>

struct TevSaveRecovery {
  enum Outcome {
    kNone,      // no commit was left half done (a journal with nothing left went)
    kFinished,  // the interrupted commit is done now and its journal gone
    kRefused,   // the journal cannot be trusted; nothing was touched
    kFailed,    // a step failed; what is left stays for another try
  };
  Outcome outcome = kNone;
  std::string journal;  // its path
  std::string detail;   // a failed step as TevSaveFailureText gives it
};

// For the main file at mainPath (links followed, as its save follows
// them). owns tells which file names of its folder the caller's saves
// write: only those are put in place, removed or cleared.
TevSaveRecovery TevFinishInterruptedSave(const std::string& mainPath,
                                         const std::function<bool(const std::string&)>& owns);

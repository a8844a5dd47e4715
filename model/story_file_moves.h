#pragma once
// Carrying the drawing files of closed stories to the names their numbers
// give when the project is written: after stories were added or deleted
// the numbers shift, and a file copied straight to its new name could
// overwrite the file another story still has to carry, or be left behind
// for a new story to take as its own. So every file that moves is first
// copied to a temporary name beside its target, and only when all copies
// are made are they renamed onto their targets; a target whose story has
// no drawing file is removed. The old files stay where they were, so the
// project file written before still finds its own.
class TevProject;
class TevUserPolicy;

// False (told to the policy, nothing moved, no story changed) when a copy failed;
// the project must then not be written. Open stories are left to write
// their own drawings.
bool TevCarryStoryFiles(TevProject& project, TevUserPolicy& policy);

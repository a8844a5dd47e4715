#pragma once
// Carrying the drawing files of stories whose drawing is not loaded to the
// names their numbers give when the project is written: after stories were
// added or deleted the numbers shift, and a file copied straight to its new
// name could overwrite the file another story still has to carry, or be left
// behind for a new story to take as its own. So the moves go in two phases:
// first every file that moves is copied into the project's save group,
// beside its target and not yet in place, and a target whose story has no
// drawing file is marked for removal; then the group's commit, with the
// project file, puts the copies in place. Until then the old files stay
// where they were, so a failed save leaves the project file written before
// with its own.
class TevProject;
class TevSaveGroup;
class TevUserPolicy;

// The first phase. False (told to the policy, nothing moved, no story
// changed) when a copy failed; the project must then not be written. Open
// stories are left to write their own drawings; the stories take their new
// file names once the save succeeded.
bool TevCarryStoryFiles(TevProject& project, TevSaveGroup& group, TevUserPolicy& policy);

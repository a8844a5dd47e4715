#pragma once
// Questions about the windows of a project's stories.
class TevProject;

// Every story is open in a window the user sees, not only loaded (lent to
// a computation): the state the structural commands work in. Without
// windows installed, every story's drawing loaded.
bool TevAllStoriesOpen(const TevProject& project);

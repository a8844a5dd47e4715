#pragma once
// Questions about the windows of a project's stories.
class TevProject;

// Every story has its window open, and none was opened only for use (for
// a computation, hidden): the state the structural commands work in.
bool TevAllStoriesOpen(const TevProject& project);

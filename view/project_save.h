#pragma once
// The save of a project with its story drawings: the file dialog for a
// project that has no path yet, the project file and every story's file,
// and the open drawings marked saved. Shared by the close question of a
// drawing window and the frame's save commands.
class TevProject;

// False when the dialog was cancelled (closeCancelled set) or the save
// failed (reported by the save; nothing marked saved). An automatic save
// writes a copy elsewhere and marks nothing saved.
bool TevSaveProjectWithStories(TevProject& project, bool* closeCancelled, bool automaticSave);

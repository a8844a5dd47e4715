#pragma once
// Whole keyword files of a project: the "GPD2" line, the project record and
// every story's records.
#include <string>

class TevProject;
class TevUserPolicy;

// Reads a keyword file into the project. A first line other than "GPD2" is
// refused with message 23290, a file that cannot be opened or whose records
// are bad with message 23291, told to the policy; the project is then left
// as it was.
bool TevLoadGpdFile(const std::string& path, TevProject& project, TevUserPolicy& policy);

// Writes the project to a keyword file, which replaces the file of that
// name only when everything was written; a failure is told (23292, or
// 23298 naming an entity holding a number the file cannot keep: NaN or an
// infinity).
// Unloaded stories are loaded, with no window, for the time of the call.
bool TevSaveGpdFile(TevProject& project, const std::string& path, TevUserPolicy& policy);

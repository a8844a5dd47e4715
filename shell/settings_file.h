#pragma once
// The settings file ("norva.set" in the program directory, or any "*.set"
// file of the settings commands): the working folder and the program-wide
// settings records (general settings block, structural settings block, pen
// table), written raw after the settings header.
#include <string>

constexpr const char* TEV_SETTINGS_FILE_NAME = "norva.set";
// The longest working folder the file holds (its field takes 260 bytes).
constexpr size_t TEV_WORKING_FOLDER_MAX = 259;

// Reads the file into the program-wide settings and *workingFolder. A file
// that is missing, has another header (reported with text 23290 when report
// is set), is cut short or holds a working folder longer than its field
// changes nothing and gives false.
bool TevReadSettingsFile(const std::string& path, bool report, std::string* workingFolder);

// Writes the file; false when it cannot be written (reported with text
// 23292 when report is set). A working folder longer than its field is
// written empty, since a cut path would name another folder.
bool TevWriteSettingsFile(const std::string& path, const std::string& workingFolder,
                          bool report = false);

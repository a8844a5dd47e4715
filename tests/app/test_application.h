#pragma once
// The desktop tests' application object and their pictures. Each test runs
// in a process of its own; a test whose name holds Screenshot runs on the real
// display when the test command gives one, every other one offscreen.
#include <string>

class QImage;

// Makes the process's application object when there is none yet.
void TevStartTestApplication();
// Ends it before the process exits: Qt's statics must not outlive it once
// windows were shown.
void TevEndTestApplication();

// Keeps the picture in the build folder under the name, for people to
// look at.
void TevSaveScreenshot(const QImage& image, const std::string& name);

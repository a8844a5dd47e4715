#pragma once
// Makes sure the toolkit's application object exists, for code that builds
// widgets outside the program's start-up (tests, tools). The program itself
// creates its own in TevRunProgram.
void TevEnsureQtApplication();

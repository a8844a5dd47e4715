#pragma once
// The program's start-up on the desktop: the application object of the
// toolkit, the C numeric locale, the resources and the platform services.
int TevRunProgram(int argc, char** argv);

#pragma once
// Mesa's software driver is unloaded with the display before the leak
// check runs at exit, so what it keeps has no module name a suppression
// could match. A desktop test that drew with OpenGL calls this, and the
// leak check of its process is skipped; each test runs in a process of its
// own, and the render code's own memory is leak-checked in the output tests.
void TevSkipLeakCheckAfterOpenGl();

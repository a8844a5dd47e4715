#pragma once
// The structural commands the drawing window serves itself: the column
// sizes (1285). The program registers them at start, beside the kinds.
void TevRegisterStructureCommands();

#pragma once
// The structural commands the drawing window serves itself: the column
// sizes (1285), and the one-shot axis border (1059) and axis table (1319).
// The program registers them at start, beside the kinds.
void TevRegisterStructureCommands();

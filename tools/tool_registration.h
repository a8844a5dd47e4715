#pragma once
// Puts the editing tools built into the program in place with the mode
// factory, as the kinds register their drawing modes; the table answers
// "not yet" for the tools still to come.
void TevRegisterTools();

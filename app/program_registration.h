#pragma once
// Everything the program registers before its first window: the entity
// kinds, the modes and commands of every folder, the tools and the object
// dialogs of the plain kinds, in the order the kinds need (the object
// dialogs go to the kinds already registered). Each registration may run
// again; the program's main and the tests that run the whole program call
// this one routine, so a new registration reaches them all.
void TevRegisterProgram();

#pragma once
// The kinds of the 3D scene drawn in a story's plan (lights and cameras)
// and their modes, registered as the program starts.
void TevRegisterSceneKinds();
void TevRegisterSceneModes();

#pragma once
// The kinds of the 3D scene drawn in a story's plan (lights, cameras and
// camera paths) and their modes, with the animation along a camera path,
// and the sections: the mode that draws their lines and the list of the
// stored ones, registered as the program starts.
void TevRegisterSceneKinds();
void TevRegisterSceneModes();

#pragma once
// The modes that run over the current command and give it back as it was:
// zoom, pan, the angle references, the local origin and the node
// selection. Their classes join the mode table here.
void TevRegisterTransparentModes();

/*
 * Runs the registration routines of the program's folders in a fixed order: the entity kinds
 * first, then the modes, then the structure commands and the tools, and the object dialogs last.
 */
#include "app/program_registration.h"

#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"
#include "scene/scene_kinds.h"
#include "shell/primitive_object_dialog.h"
#include "stairs_roofs/stairs_roofs_kinds.h"
#include "structure/structure_commands.h"
#include "structure/structure_kinds.h"
#include "tools/tool_registration.h"
#include "view/object_edit_mode.h"
#include "view/small_modes.h"
#include "view/transparent_modes.h"

void TevRegisterProgram() {
  TevRegisterAnnotationKinds();
  TevRegisterElementKinds();
  TevRegisterStructureKinds();
  TevRegisterSceneKinds();
  TevRegisterStairsRoofsKinds();
  TevRegisterElementModes();
  TevRegisterAnnotationModes();
  TevRegisterStructureModes();
  TevRegisterSceneModes();
  TevRegisterTransparentModes();
  TevRegisterSmallModes();
  TevRegisterObjectEditMode();
  TevRegisterStructureCommands();
  TevRegisterTools();
  // A new group of kinds must be registered above this call for its dialogs to find it.
  TevInstallPrimitiveObjectDialogs();
}

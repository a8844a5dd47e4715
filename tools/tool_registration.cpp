/*
 * Runs the registration functions of the editing tools one after another, so a caller needs one
 * call for all of them. Those for trim and trim status hand the mode factory a class name and a
 * lambda that builds the mode for a window and a keyword, so for them nothing is built until the
 * factory runs the lambda.
 */
#include "tools/tool_registration.h"

#include "tools/array_dialog.h"
#include "tools/break_mode.h"
#include "tools/chamfer_mode.h"
#include "tools/cloning_mode.h"
#include "tools/contour_mode.h"
#include "tools/copy_mode.h"
#include "tools/end_edit_mode.h"
#include "tools/erase_mode.h"
#include "tools/extend_mode.h"
#include "tools/fast_copy_dialog.h"
#include "tools/fillet_mode.h"
#include "tools/find_entity_mode.h"
#include "tools/general_explode_mode.h"
#include "tools/get_settings_mode.h"
#include "tools/inquiry_mode.h"
#include "tools/mirror_mode.h"
#include "tools/move_mode.h"
#include "tools/object_info_mode.h"
#include "tools/offset_mode.h"
#include "tools/order_name_mode.h"
#include "tools/paste_mode.h"
#include "tools/rotate_mode.h"
#include "tools/rotate_node_mode.h"
#include "tools/scale_mode.h"
#include "tools/stretch_node_mode.h"
#include "tools/trim_mode.h"
#include "tools/trim_status_mode.h"

// A further tool needs both its include above and its call here; with the include alone it
// compiles, but this function does not register it.
void TevRegisterTools() {
  TevRegisterMoveMode();
  TevRegisterRotateMode();
  TevRegisterEraseMode();
  TevRegisterContourMode();
  TevRegisterCloningMode();
  TevRegisterCopyMode();
  TevRegisterPasteMode();
  TevRegisterArrayCommand();
  TevRegisterFastCopyCommand();
  TevRegisterTrimMode();
  TevRegisterTrimStatusMode();
  TevRegisterExtendMode();
  TevRegisterBreakMode();
  TevRegisterFilletMode();
  TevRegisterChamferMode();
  TevRegisterEndEditMode();
  TevRegisterRotateNodeMode();
  TevRegisterStretchNodeMode();
  TevRegisterOrderNameMode();
  TevRegisterInquiryMode();
  TevRegisterGetSettingsMode();
  TevRegisterFindEntityMode();
  TevRegisterObjectInfoMode();
  TevRegisterGeneralExplodeMode();
  TevRegisterMirrorMode();
  TevRegisterScaleMode();
  TevRegisterOffsetMode();
}

#include "annotation/annotation_kinds.h"
#include "platform/qt/qt_program.h"

int main(int argc, char** argv) {
  TevRegisterAnnotationKinds();
  return TevRunProgram(argc, argv);
}

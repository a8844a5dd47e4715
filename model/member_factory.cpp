#include "model/member_factory.h"

#include <map>
#include <utility>

namespace {

std::map<int, TevMemberMaker>& Makers() {
  static std::map<int, TevMemberMaker> makers;
  return makers;
}

}  // namespace

void TevRegisterMemberMaker(int kind, TevMemberMaker maker) { Makers()[kind] = std::move(maker); }

TEV_ENTITY* TevNewMember(int kind, TevDrawing* drawing) {
  auto found = Makers().find(kind);
  return found == Makers().end() ? nullptr : found->second(drawing);
}

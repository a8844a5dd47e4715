#pragma once
// Changes the record of the kind serving a reported kind for the life of
// the object and puts the registry back as it was afterwards. A kind no
// record serves gets a bare record of its own for the while.
#include <functional>
#include <optional>
#include <string>

#include "model/entity_registry.h"

class TevScopedKind {
 public:
  TevScopedKind(int kind, const std::function<void(TevKindRecord&)>& change) {
    if (const TevKindRecord* found = TevKindServing(kind)) {
      saved_ = *found;
      name_ = found->className;
    } else {
      name_ = "scoped kind " + std::to_string(kind);
    }
    TevKindRecord record = saved_ ? *saved_ : TevKindRecord{};
    if (!saved_) {
      record.className = name_;
      record.codes = {{.kind = kind, .typeCode = kind}};
    }
    change(record);
    TevRegisterEntityKind(std::move(record));
  }
  ~TevScopedKind() {
    if (saved_) TevRegisterEntityKind(*saved_);
    else TevUnregisterEntityKind(name_);
  }
  TevScopedKind(const TevScopedKind&) = delete;
  TevScopedKind& operator=(const TevScopedKind&) = delete;

 private:
  std::optional<TevKindRecord> saved_;
  std::string name_;
};

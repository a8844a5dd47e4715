#pragma once
// An entity list of one record read back from bytes, for the record tests
// of the entity kinds: the entity read, or null when the read failed, in
// which case the file reports the failure and the list stays empty.
#include <gtest/gtest.h>

#include <string>

#include "core/list.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_folder.h"

// The whole list as it stands in the file.
template <typename Entity>
Entity* TevReadOneEntityList(TevTempFolder& folder, TevDrawing& into, const std::string& list) {
  TEV_FILE in(folder.Write("list.bin", list), TEV_FILE_READ, nullptr);
  if (!TevReadEntityList(into.Entities(), in, &into)) {
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(ListCount(into.Entities()), 0);
    return nullptr;
  }
  EXPECT_EQ(ListCount(into.Entities()), 1);
  return static_cast<Entity*>(into.Entities()->head->item);
}

// A list of one record of the type code, its bytes after the type.
template <typename Entity>
Entity* TevReadOneEntityRecord(TevTempFolder& folder, TevDrawing& into, int typeCode, const std::string& bytes) {
  return TevReadOneEntityList<Entity>(folder, into, TevByteBuilder().Int(1).Int(typeCode).Raw(bytes).str());
}

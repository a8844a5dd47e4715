#include "model/dio_definition.h"

#include <cstring>

#include "model/binary_file.h"

namespace {

constexpr char kDioHeader[] = "TevNorvai DIO File V1.00";  // 24 bytes, no NUL in the file
constexpr size_t kDioHeaderChecked = 20;
constexpr char kDioMarker[] = "SECTION";  // 7 bytes, no NUL in the file
constexpr size_t kDioRecordBytes = 32;

bool DioReadInt16(TEV_FILE& file, int& value) {
  uint8_t b[2];
  if (!file.ReadBytes(b, 2)) return false;
  value = static_cast<int16_t>(b[0] | b[1] << 8);
  return true;
}

bool DioReadMarker(TEV_FILE& file, size_t checked) {
  char marker[7];
  return file.ReadBytes(marker, sizeof marker) && std::memcmp(marker, kDioMarker, checked) == 0;
}

bool DioReadDrawing(TEV_FILE& file, TevDioDrawing& drawing) {
  int count = 0;
  if (!DioReadInt16(file, count) || !file.ReadBox(drawing.extent)) return false;
  if (count < 0 || static_cast<uint64_t>(count) > file.Remaining() / kDioRecordBytes) return false;
  drawing.records.resize(static_cast<size_t>(count));
  for (GeoSegment2& record : drawing.records)
    if (!file.ReadRecord32(record)) return false;
  return true;
}

}  // namespace

std::unique_ptr<TevDioDefinition> TevReadDioFile(const std::string& path,
                                                 const std::string& name) {
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  if (file.Failed()) return nullptr;
  char header[sizeof kDioHeader - 1];
  if (!file.ReadBytes(header, sizeof header) || std::memcmp(header, kDioHeader, kDioHeaderChecked) != 0)
    return nullptr;

  auto definition = std::make_unique<TevDioDefinition>();
  definition->name = name.substr(0, TEV_DIO_NAME_MAX);
  int length = 0;
  if (!DioReadInt16(file, length) || length < 0 || length > TEV_DIO_TITLE_MAX) return nullptr;
  std::string title(static_cast<size_t>(length) + 1, '\0');
  if (!file.ReadBytes(title.data(), title.size())) return nullptr;
  definition->title = title.substr(0, std::strlen(title.c_str()));

  const size_t checked[3] = {5, 5, 6};
  for (int i = 0; i < 3; ++i) {
    if (!DioReadMarker(file, checked[i]) || !DioReadDrawing(file, definition->drawings[i]))
      return nullptr;
  }
  return definition;
}

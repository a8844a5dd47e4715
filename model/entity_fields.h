#pragma once
// A kind's stored fields, listed once. Each kind has one template
//
//   template <class Self, class V> static void Fields(Self& self, V& v) {
//     v(self.weight, {.key = "WEIGHT", .setting = TevWallSettings::Weight});
//     v(self.texture, {.textBytes = TEV_WALL_TEXTURE_BYTES});
//     ...
//   }
//
// naming its fields in the order of its binary record (after the common
// record). The visitors below walk that list to write and read the binary
// record, to write and read the keyword record, to copy a clone's fields,
// to move values to and from the kind's settings record and to fill an
// instance for the kinds' table test. A field's description says where the
// records differ: whether it is in the binary record, its keyword key and
// rank, the bytes a text keeps, its place in the settings record.
//
// Values of a kind's own record types (result tables, reinforcement, loads)
// take part through a specialisation of TevFieldIO<T> beside the type:
//   static bool Read(TEV_FILE&, T&);  static bool Write(TEV_FILE&, const T&);
//   static void Fill(T&, int seed);   (a value unlike the default)
//   static constexpr size_t kMinBytes; (optional: the fewest bytes one takes)
// Values that both records and the settings keep by a name (line types)
// give instead
//   static std::string Name(const T&);  static T FromName(const std::string&);
//   static void Fill(T&, int seed);
// A std::vector is stored as its count, then its items (or as exactly
// TevField::items items without a count); a bool as a byte; a TevShortText
// (a text usually empty) as a std::string is.
// Fields of a type the keyword record does not hold (points, fonts, lists,
// own records) carry no key, and lists and own records no settings offset:
// the visitors pass them by.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "core/short_text.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/byte_block.h"
#include "model/gpd_file.h"

// Stored texts longer than this mean a damaged file, unless a field allows
// more (TevField::maxStoredBytes).
constexpr uint32_t TEV_FIELD_MAX_TEXT_BYTES = 4096;

// Where a field stands in the records. Fields are given with designated
// initialisers, so the order of these members is the order they are named in.
struct TevField {
  const char* key = nullptr;  // keyword key; null when the keyword record lacks it
  int keyRank = 0;            // keyword order where it differs from the list's (by rank, then list order)
  bool binary = true;         // in the binary record
  size_t textBytes = 0;       // texts: the bytes kept (a longer stored text is cut at a character)
  long setting = -1;          // offset in the kind's settings record; -1 for none
  size_t settingBytes = 0;    // texts: the size of their settings field
  bool copied = true;         // taken by a clone (false for what the clone rebuilds)
  long items = -1;            // lists: the items the binary record holds without a count; -1: a count, then the items
  uint32_t maxStoredBytes = TEV_FIELD_MAX_TEXT_BYTES;  // texts: the most a binary record may store
};

template <class T>
struct TevFieldIO;  // specialised beside a kind's own record types

// What a TevFieldIO<T> can derive from when T reads and writes itself.
template <class T>
struct TevSelfFieldIO {
  static bool Read(TEV_FILE& file, T& value) { return value.Read(file); }
  static bool Write(TEV_FILE& file, const T& value) { return value.Write(file); }
};

namespace tev_fields {

template <class T>
concept OwnRecord = requires(TEV_FILE& f, T& t, const T& c) {
  { TevFieldIO<T>::Read(f, t) } -> std::same_as<bool>;
  { TevFieldIO<T>::Write(f, c) } -> std::same_as<bool>;
};

// Lists of field values; a list that is a kind's own record type goes
// through its TevFieldIO instead.
template <class T>
concept PlainList = requires { typename T::value_type; } &&
                    std::is_same_v<T, std::vector<typename T::value_type, typename T::allocator_type>> &&
                    !OwnRecord<T>;

template <class T>
concept NamedValue = requires(const T& c, const std::string& name) {
  { TevFieldIO<T>::Name(c) } -> std::convertible_to<std::string>;
  { TevFieldIO<T>::FromName(name) } -> std::convertible_to<T>;
};

inline std::string KeptText(const std::string& text, size_t bytes) {
  return bytes ? text.substr(0, TevUtf8PrefixBytes(text, bytes)) : text;
}

template <class T>
inline constexpr bool kIsStdArray = false;
template <class T, size_t N>
inline constexpr bool kIsStdArray<std::array<T, N>> = true;

// The fewest bytes one stored value takes, which bounds a stored count by
// what is left of the file.
template <class T>
constexpr size_t StoredBytes() {
  if constexpr (std::is_arithmetic_v<T>) return sizeof(T);
  else if constexpr (std::is_same_v<T, GeoPoint2>) return 2 * sizeof(double);
  else if constexpr (kIsStdArray<T>) return std::tuple_size_v<T> * StoredBytes<typename T::value_type>();
  else if constexpr (requires { TevFieldIO<T>::kMinBytes; }) return TevFieldIO<T>::kMinBytes;
  else return 1;
}

}  // namespace tev_fields

// -- the binary record

class TevBinaryFieldWriter {
 public:
  explicit TevBinaryFieldWriter(TEV_FILE& file) : file_(file) {}
  bool Ok() const { return ok_ && !file_.Failed(); }

  template <class T>
  void operator()(const T& value, const TevField& field) {
    if (ok_ && field.binary) ok_ = Write(value);
  }
  // Exactly field.items values, T{} beyond the list's end, where the field
  // gives a number; else the count, then the items.
  template <tev_fields::PlainList L>
  void operator()(const L& list, const TevField& field) {
    if (!ok_ || !field.binary) return;
    if (field.items < 0) ok_ = file_.WriteInt(static_cast<int32_t>(list.size()));
    size_t count = field.items < 0 ? list.size() : static_cast<size_t>(field.items);
    for (size_t i = 0; ok_ && i < count; ++i) ok_ = Write(i < list.size() ? list[i] : typename L::value_type{});
  }

 private:
  bool Write(double v) { return file_.WriteDouble(v); }
  bool Write(int32_t v) { return file_.WriteInt(v); }
  bool Write(uint8_t v) { return file_.WriteByte(v); }
  bool Write(const std::string& v) { return file_.WriteString(v); }
  bool Write(const TevShortText& v) { return file_.WriteString(v.c_str()); }
  bool Write(const TevLogFont& v) { return file_.WriteLogFont(v); }
  bool Write(const GeoPoint2& v) { return file_.WriteDouble(v.x) && file_.WriteDouble(v.y); }
  template <class T, size_t N>
  bool Write(const std::array<T, N>& v) {
    for (const T& item : v)
      if (!Write(item)) return false;
    return true;
  }
  template <class T, size_t N>
  bool Write(const T (&v)[N]) {
    for (const T& item : v)
      if (!Write(item)) return false;
    return true;
  }
  template <tev_fields::OwnRecord T>
  bool Write(const T& v) { return TevFieldIO<T>::Write(file_, v); }
  template <std::same_as<bool> B>
  bool Write(B v) { return file_.WriteByte(v ? 1 : 0); }
  template <size_t N>
  bool Write(const std::array<uint8_t, N>& v) { return file_.WriteBytes(v.data(), N); }
  template <tev_fields::NamedValue T>
  bool Write(const T& v) { return file_.WriteString(std::string(TevFieldIO<T>::Name(v))); }

  TEV_FILE& file_;
  bool ok_ = true;
};

class TevBinaryFieldReader {
 public:
  explicit TevBinaryFieldReader(TEV_FILE& file) : file_(file) {}
  bool Ok() const { return ok_ && !file_.Failed(); }

  template <class T>
  void operator()(T& value, const TevField& field) {
    if (ok_ && field.binary) ok_ = Read(value, field);
  }

 private:
  bool Read(double& v, const TevField&) { return file_.ReadDouble(v); }
  bool Read(int32_t& v, const TevField&) { return file_.ReadInt(v); }
  bool Read(uint8_t& v, const TevField&) { return file_.ReadByte(v); }
  bool Read(std::string& v, const TevField& field) {
    if (!file_.ReadString(v, field.maxStoredBytes)) return false;
    if (field.textBytes) v.resize(TevUtf8PrefixBytes(v, field.textBytes));  // as KeptText keeps it
    return true;
  }
  bool Read(TevShortText& v, const TevField& field) {
    std::string text;
    if (!Read(text, field)) return false;
    v = text;
    return true;
  }
  bool Read(TevLogFont& v, const TevField&) { return file_.ReadLogFont(v); }
  bool Read(GeoPoint2& v, const TevField&) { return file_.ReadDouble(v.x) && file_.ReadDouble(v.y); }
  template <class T, size_t N>
  bool Read(std::array<T, N>& v, const TevField& field) {
    for (T& item : v)
      if (!Read(item, field)) return false;
    return true;
  }
  template <class T, size_t N>
  bool Read(T (&v)[N], const TevField& field) {
    for (T& item : v)
      if (!Read(item, field)) return false;
    return true;
  }
  template <tev_fields::OwnRecord T>
  bool Read(T& v, const TevField&) { return TevFieldIO<T>::Read(file_, v); }
  template <std::same_as<bool> B>
  bool Read(B& v, const TevField&) {
    uint8_t byte = 0;
    if (!file_.ReadByte(byte)) return false;
    v = byte != 0;
    return true;
  }
  template <size_t N>
  bool Read(std::array<uint8_t, N>& v, const TevField&) { return file_.ReadBytes(v.data(), N); }
  // field.items values where the field gives a number, else a stored
  // count bounded by what is left of the file. Read in place: a list that
  // cannot be read whole is left empty.
  template <tev_fields::PlainList L>
  bool Read(L& v, const TevField& field) {
    size_t count = static_cast<size_t>(field.items);
    if (field.items < 0) {
      int32_t stored = 0;
      if (!file_.ReadCount(stored, tev_fields::StoredBytes<typename L::value_type>())) return false;
      count = static_cast<size_t>(stored);
    }
    v.clear();
    v.resize(count);
    for (auto& item : v)
      if (!Read(item, field)) {
        v.clear();
        return false;
      }
    return true;
  }
  template <tev_fields::NamedValue T>
  bool Read(T& v, const TevField&) {
    std::string name = {};
    if (!file_.ReadString(name, TEV_FIELD_MAX_TEXT_BYTES)) return false;
    v = TevFieldIO<T>::FromName(name);
    return true;
  }

  TEV_FILE& file_;
  bool ok_ = true;
};

// -- the keyword record: only the fields with a key, by rank

namespace tev_fields {

// Whether a list's keyed fields come in the order of their ranks, so that
// they can be written as they are visited.
struct RankOrderCheck {
  template <class T>
  void operator()(const T&, const TevField& field) {
    if (!field.key) return;
    if (any && field.keyRank < last) sorted = false;
    last = field.keyRank;
    any = true;
  }
  int last = 0;
  bool any = false;
  bool sorted = true;
};

}  // namespace tev_fields

class TevGpdFieldWriter {
 public:
  // A direct writer writes each field as it is visited: for lists whose
  // keyed fields are in rank order already (tev_fields::RankOrderCheck).
  explicit TevGpdFieldWriter(GPD_FILE& gpd, bool direct = false) : gpd_(gpd), direct_(direct) {}

  template <class T>
  void operator()(const T& value, const TevField& field) {
    if (!field.key) return;
    if (direct_) {
      if constexpr (std::is_same_v<T, double>) gpd_.WriteDouble(field.key, value);
      else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, bool>)
        gpd_.WriteInt(field.key, value);
      else if constexpr (std::is_same_v<T, std::string>) gpd_.WriteString(field.key, value);
      else if constexpr (std::is_same_v<T, TevShortText>) gpd_.WriteString(field.key, value.view());
      else if constexpr (std::is_same_v<T, GeoPoint2>) gpd_.WritePoint2(field.key, value);
      else if constexpr (tev_fields::NamedValue<T>) gpd_.WriteString(field.key, TevFieldIO<T>::Name(value));
      return;
    }
    if constexpr (std::is_same_v<T, double>) pending_.push_back({field.keyRank, field.key, Kind::Double, value, 0, {}});
    else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>)
      pending_.push_back({field.keyRank, field.key, Kind::Int, 0, value, {}});
    else if constexpr (std::is_same_v<T, std::string>) pending_.push_back({field.keyRank, field.key, Kind::Text, 0, 0, &value});
    else if constexpr (std::is_same_v<T, TevShortText>)
      pending_.push_back({field.keyRank, field.key, Kind::Text, 0, 0, nullptr, nullptr, value.str()});
    else if constexpr (std::is_same_v<T, GeoPoint2>)
      pending_.push_back({field.keyRank, field.key, Kind::Point, 0, 0, {}, &value});
    else if constexpr (std::is_same_v<T, bool>) pending_.push_back({field.keyRank, field.key, Kind::Int, 0, value, {}});
    else if constexpr (tev_fields::NamedValue<T>)
      pending_.push_back({field.keyRank, field.key, Kind::Text, 0, 0, nullptr, nullptr, TevFieldIO<T>::Name(value)});
    // Other types (fonts, lists, own records) have no keyword form and no key.
  }

  // Writes what was gathered, in rank order (the list's order among equal
  // ranks).
  void Flush() {
    std::stable_sort(pending_.begin(), pending_.end(), [](const Item& a, const Item& b) { return a.rank < b.rank; });
    for (const Item& item : pending_) {
      if (item.kind == Kind::Double) gpd_.WriteDouble(item.key, item.d);
      else if (item.kind == Kind::Int) gpd_.WriteInt(item.key, item.i);
      else if (item.kind == Kind::Point) gpd_.WritePoint2(item.key, *item.point);
      else gpd_.WriteString(item.key, item.text ? *item.text : item.name);
    }
    pending_.clear();
  }

  // Writes what was gathered up to the rank and keeps the rest, so that a
  // kind can write keys of its own (node positions) at their place.
  void FlushThrough(int rank) {
    std::stable_sort(pending_.begin(), pending_.end(), [](const Item& a, const Item& b) { return a.rank < b.rank; });
    auto later = std::find_if(pending_.begin(), pending_.end(), [rank](const Item& item) { return item.rank > rank; });
    std::vector<Item> rest(later, pending_.end());
    pending_.erase(later, pending_.end());
    Flush();
    pending_ = std::move(rest);
  }

 private:
  enum class Kind { Double, Int, Text, Point };
  struct Item {
    int rank;
    const char* key;
    Kind kind;
    double d;
    int32_t i;
    const std::string* text;             // null for a named value or a short text: name
    const GeoPoint2* point = nullptr;  // the key names the X and Y keys
    std::string name = {};
  };
  GPD_FILE& gpd_;
  bool direct_;
  std::vector<Item> pending_;
};

class TevGpdFieldReader {
 public:
  explicit TevGpdFieldReader(const GPD_FILE& gpd) : gpd_(gpd) {}

  template <class T>
  void operator()(T& value, const TevField& field) {
    if (!field.key) return;
    if constexpr (std::is_same_v<T, double>) value = gpd_.GetDouble(field.key);
    else if constexpr (std::is_same_v<T, int32_t>) value = gpd_.GetInt(field.key);
    else if constexpr (std::is_same_v<T, uint8_t>) value = static_cast<uint8_t>(gpd_.GetInt(field.key));
    else if constexpr (std::is_same_v<T, std::string>) value = tev_fields::KeptText(gpd_.GetString(field.key), field.textBytes);
    else if constexpr (std::is_same_v<T, TevShortText>) value = tev_fields::KeptText(gpd_.GetString(field.key), field.textBytes);
    else if constexpr (std::is_same_v<T, GeoPoint2>) gpd_.GetPoint(field.key, &value);
    else if constexpr (std::is_same_v<T, bool>) value = gpd_.GetInt(field.key) != 0;
    else if constexpr (tev_fields::NamedValue<T>) value = TevFieldIO<T>::FromName(gpd_.GetString(field.key));
    // Other types have no keyword form (see the writer).
  }

 private:
  const GPD_FILE& gpd_;
};

// -- the settings record of the kind

class TevSettingsFieldStore {
 public:
  explicit TevSettingsFieldStore(TevByteView settings) : s_(settings) {}

  template <class T>
  void operator()(const T& value, const TevField& field) {
    if (field.setting < 0) return;
    size_t at = static_cast<size_t>(field.setting);
    if constexpr (std::is_same_v<T, double>) s_.SetDouble(at, value);
    else if constexpr (std::is_same_v<T, int32_t>) s_.SetInt(at, value);
    else if constexpr (std::is_same_v<T, uint8_t>) s_.SetByte(at, value);
    else if constexpr (std::is_same_v<T, std::string>) s_.SetText(at, field.settingBytes, value);
    else if constexpr (std::is_same_v<T, TevShortText>) s_.SetText(at, field.settingBytes, value.str());
    else if constexpr (std::is_same_v<T, TevLogFont>) s_.SetFont(at, value);
    else if constexpr (std::is_same_v<T, GeoPoint2>) s_.SetDouble(at, value.x), s_.SetDouble(at + 8, value.y);
    else if constexpr (std::is_same_v<T, bool>) s_.SetFlag(at, value);
    else if constexpr (tev_fields::NamedValue<T>) s_.SetText(at, field.settingBytes, TevFieldIO<T>::Name(value));
    // Other types (lists, own records) have no settings form and no offset.
  }

 private:
  TevByteView s_;
};

class TevSettingsFieldApply {
 public:
  explicit TevSettingsFieldApply(TevByteView settings) : s_(settings) {}

  template <class T>
  void operator()(T& value, const TevField& field) {
    if (field.setting < 0) return;
    size_t at = static_cast<size_t>(field.setting);
    if constexpr (std::is_same_v<T, double>) value = s_.Double(at);
    else if constexpr (std::is_same_v<T, int32_t>) value = s_.Int(at);
    else if constexpr (std::is_same_v<T, uint8_t>) value = s_.Byte(at);
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, TevShortText>)
      value = tev_fields::KeptText(s_.Text(at, field.settingBytes), field.textBytes);
    else if constexpr (std::is_same_v<T, TevLogFont>) value = s_.Font(at);
    else if constexpr (std::is_same_v<T, GeoPoint2>) value = {s_.Double(at), s_.Double(at + 8)};
    else if constexpr (std::is_same_v<T, bool>) value = s_.Flag(at);
    else if constexpr (tev_fields::NamedValue<T>) value = TevFieldIO<T>::FromName(s_.Text(at, field.settingBytes));
    // Other types have no settings form (see the store).
  }

 private:
  TevByteView s_;
};

// -- copies and test values

// Copies the listed fields (but those a clone rebuilds) of one entity of a
// kind into another of the same kind.
template <class Kind>
void TevCopyFields(const Kind& from, Kind& to) {
  std::vector<const void*> sources;
  auto gather = [&sources](const auto& value, const TevField&) { sources.push_back(&value); };
  Kind::Fields(from, gather);
  size_t next = 0;
  auto assign = [&sources, &next](auto& value, const TevField& field) {
    using T = std::remove_cvref_t<decltype(value)>;
    const auto& source = *static_cast<const T*>(sources[next++]);
    if (!field.copied) return;
    if constexpr (std::is_array_v<T>) std::copy(std::begin(source), std::end(source), std::begin(value));
    else value = source;
  };
  Kind::Fields(to, assign);
}

// Sets every listed field to a value unlike its default, different for
// each field (texts are cut to their kept bytes); for the kinds' table test.
class TevFieldFiller {
 public:
  template <class T>
  void operator()(T& value, const TevField& field) {
    ++seed_;
    Fill(value, field);
  }

 private:
  void Fill(double& v, const TevField&) { v = 0.25 + seed_; }
  void Fill(int32_t& v, const TevField&) { v = 100 + seed_; }
  void Fill(uint8_t& v, const TevField&) { v = static_cast<uint8_t>(1 + seed_ % 250); }
  void Fill(std::string& v, const TevField& field) {
    v = tev_fields::KeptText("f" + std::to_string(seed_) + "-değer", field.textBytes);
  }
  void Fill(TevShortText& v, const TevField& field) {
    std::string text;
    Fill(text, field);
    v = text;
  }
  void Fill(TevLogFont& v, const TevField&) {
    v.height = -seed_;
    v.weight = 700;
    v.italic = 1;
    TevSetFaceName(&v, "Yazı " + std::to_string(seed_));
  }
  void Fill(GeoPoint2& v, const TevField&) { v = {0.5 + seed_, -0.5 - seed_}; }
  template <class T, size_t N>
  void Fill(std::array<T, N>& v, const TevField& field) {
    for (T& item : v) ++seed_, Fill(item, field);
  }
  template <class T, size_t N>
  void Fill(T (&v)[N], const TevField& field) {
    for (T& item : v) ++seed_, Fill(item, field);
  }
  template <tev_fields::OwnRecord T>
  void Fill(T& v, const TevField&) { TevFieldIO<T>::Fill(v, seed_); }
  template <tev_fields::PlainList L>
  void Fill(L& v, const TevField& field) {
    v.resize(field.items < 0 ? 2 : static_cast<size_t>(field.items));
    for (auto& item : v) ++seed_, Fill(item, field);
  }
  template <std::same_as<bool> B>
  void Fill(B& v, const TevField&) { v = !v; }
  template <tev_fields::NamedValue T>
  void Fill(T& v, const TevField&) { TevFieldIO<T>::Fill(v, seed_); }

  int seed_ = 0;
};

// -- a kind's records through its list: the bodies every kind's record
// routines share

template <class Kind>
bool TevReadFields(Kind& entity, TEV_FILE& file) {
  TevBinaryFieldReader read(file);
  Kind::Fields(entity, read);
  return read.Ok();
}

template <class Kind>
bool TevWriteFields(const Kind& entity, TEV_FILE& file) {
  TevBinaryFieldWriter write(file);
  Kind::Fields(entity, write);
  return write.Ok();
}

template <class Kind>
void TevWriteGpdFields(const Kind& entity, GPD_FILE& gpd) {
  tev_fields::RankOrderCheck order;
  Kind::Fields(entity, order);
  TevGpdFieldWriter write(gpd, order.sorted);
  Kind::Fields(entity, write);
  write.Flush();
}

template <class Kind>
void TevReadGpdFields(Kind& entity, const GPD_FILE& gpd) {
  TevGpdFieldReader read(gpd);
  Kind::Fields(entity, read);
}

template <class Kind>
void TevFillFields(Kind& entity) {
  TevFieldFiller fill;
  Kind::Fields(entity, fill);
}

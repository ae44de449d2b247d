// Writing and reading the layer's messages: variable-length integers, floats, strings and lists. Every read is
// bounds-checked: a read past the end, an over-long length or a bad value fails the reader once and for all, and
// every later read returns a default.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rift::net {

// A networked object by its id; 0 is none.
struct NetId {
  uint32_t id = 0;
  bool operator==(const NetId&) const = default;
};

class NetWriter {
 public:
  void U64(uint64_t v);
  void I64(int64_t v);  // zig-zag, so small negatives stay short
  void Int(int v) { I64(v); }
  void Bool(bool v) { bytes_.push_back(v ? 1 : 0); }
  void Float(float v);
  void String(std::string_view s);
  void Raw(const void* data, size_t size);
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class NetReader {
 public:
  NetReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit NetReader(const std::vector<uint8_t>& bytes) : NetReader(bytes.data(), bytes.size()) {}
  uint64_t U64();
  int64_t I64();
  int Int();      // fails when the value does not fit an int
  bool Bool();    // fails on a byte other than 0 or 1
  float Float();  // fails on NaN or infinity
  std::string String();
  // A list's length, failing when the remaining bytes could not hold that many items of `minItemSize` bytes.
  size_t Count(size_t minItemSize = 1);
  bool ok() const { return ok_; }
  bool AtEnd() const { return pos_ == size_; }
  const uint8_t* rest() const { return data_ + pos_; }
  size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
  void Fail() { ok_ = false; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The wire form of each type a networked field or call may carry.
template <typename T>
struct NetCodec;

template <>
struct NetCodec<bool> {
  static void Write(NetWriter& w, bool v) { w.Bool(v); }
  static bool Read(NetReader& r) { return r.Bool(); }
};
template <>
struct NetCodec<int> {
  static void Write(NetWriter& w, int v) { w.Int(v); }
  static int Read(NetReader& r) { return r.Int(); }
};
template <>
struct NetCodec<int64_t> {
  static void Write(NetWriter& w, int64_t v) { w.I64(v); }
  static int64_t Read(NetReader& r) { return r.I64(); }
};
template <>
struct NetCodec<uint64_t> {
  static void Write(NetWriter& w, uint64_t v) { w.U64(v); }
  static uint64_t Read(NetReader& r) { return r.U64(); }
};
template <>
struct NetCodec<float> {
  static void Write(NetWriter& w, float v) { w.Float(v); }
  static float Read(NetReader& r) { return r.Float(); }
};
template <>
struct NetCodec<std::string> {
  static void Write(NetWriter& w, const std::string& v) { w.String(v); }
  static std::string Read(NetReader& r) { return r.String(); }
};
template <>
struct NetCodec<NetId> {
  static void Write(NetWriter& w, NetId v) { w.U64(v.id); }
  static NetId Read(NetReader& r) {
    uint64_t v = r.U64();
    if (v > UINT32_MAX) r.Fail();
    return NetId{r.ok() ? static_cast<uint32_t>(v) : 0};
  }
};
template <typename T>
struct NetCodec<std::vector<T>> {
  static void Write(NetWriter& w, const std::vector<T>& v) {
    w.U64(v.size());
    for (const T& item : v) NetCodec<T>::Write(w, item);
  }
  static std::vector<T> Read(NetReader& r) {
    std::vector<T> out;
    size_t n = r.Count();
    for (size_t i = 0; i < n && r.ok(); ++i) out.push_back(NetCodec<T>::Read(r));
    if (!r.ok()) out.clear();
    return out;
  }
};
// A list of bools is the key states: one byte each, like a single bool.
template <>
struct NetCodec<std::vector<bool>> {
  static void Write(NetWriter& w, const std::vector<bool>& v) {
    w.U64(v.size());
    for (bool b : v) w.Bool(b);
  }
  static std::vector<bool> Read(NetReader& r) {
    std::vector<bool> out;
    size_t n = r.Count();
    for (size_t i = 0; i < n && r.ok(); ++i) out.push_back(r.Bool());
    if (!r.ok()) out.clear();
    return out;
  }
};

}  // namespace rift::net

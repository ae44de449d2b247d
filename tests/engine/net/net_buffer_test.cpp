/*
 * Checks that values written with NetWriter and NetCodec come back unchanged from NetReader, and
 * that malformed bytes put the reader into a lasting failed state. Reads must follow the order of
 * the writes. The first test sends limit values through one shared buffer, while the second gives
 * each bad input a reader of its own.
 */
#include "engine/net/net_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace rift::net {
namespace {

TEST(NetBuffer, ValuesComeBackAsTheyWent) {
  NetWriter w;
  // 127 is the largest value that fits one byte at seven bits a byte, and 128 the first to need
  // two.
  w.U64(0), w.U64(127), w.U64(128), w.U64(UINT64_MAX);
  w.I64(-1), w.I64(INT64_MIN), w.Int(std::numeric_limits<int>::max());
  // Both floats are exact in binary, so they can be compared for equality below.
  w.Bool(true), w.Float(0.5f), w.Float(-120.25f), w.String(""), w.String("裂界斗士");
  NetCodec<std::vector<bool>>::Write(w, {true, false, true});
  NetCodec<std::vector<NetId>>::Write(w, {NetId{3}, NetId{0}});
  NetReader r(w.bytes());
  EXPECT_EQ(r.U64(), 0u);
  EXPECT_EQ(r.U64(), 127u);
  EXPECT_EQ(r.U64(), 128u);
  EXPECT_EQ(r.U64(), UINT64_MAX);
  EXPECT_EQ(r.I64(), -1);
  EXPECT_EQ(r.I64(), INT64_MIN);
  EXPECT_EQ(r.Int(), std::numeric_limits<int>::max());
  EXPECT_TRUE(r.Bool());
  EXPECT_EQ(r.Float(), 0.5f);
  EXPECT_EQ(r.Float(), -120.25f);
  EXPECT_EQ(r.String(), "");
  EXPECT_EQ(r.String(), "裂界斗士");
  EXPECT_EQ(NetCodec<std::vector<bool>>::Read(r), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(NetCodec<std::vector<NetId>>::Read(r), (std::vector<NetId>{NetId{3}, NetId{0}}));
  // Being at the end shows that the reads together consumed exactly what the writes produced.
  EXPECT_TRUE(r.ok() && r.AtEnd());
}

TEST(NetBuffer, BadBytesFailTheReaderForGood) {
  NetWriter big;
  // 2^40 fits 64 bits but neither an int nor a 32-bit id, so it serves two cases.
  big.I64(int64_t{1} << 40);
  NetWriter nan;
  nan.Float(std::nanf(""));
  NetWriter longString;
  // Announces 5 bytes and supplies 3.
  longString.U64(5), longString.Raw("abc", 3);
  NetWriter hugeList;
  // A count with no elements behind it: reserving memory for it before checking would ask for an
  // enormous block.
  hugeList.U64(UINT64_MAX / 2);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::function<void(NetReader&)> read;
  };
  // In the case over 64 bits, nine bytes carry 63 bits, so the tenth may only add 0 or 1; its 2
  // would be bit 64.
  std::vector<Case> cases = {
      {"nothing to read", {}, [](NetReader& r) { r.U64(); }},
      {"a number cut short", {0x80, 0x80}, [](NetReader& r) { r.U64(); }},
      {"a number over 64 bits",
       {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x02},
       [](NetReader& r) { r.U64(); }},
      {"an int too large", big.bytes(), [](NetReader& r) { r.Int(); }},
      {"a bool that is 2", {2}, [](NetReader& r) { r.Bool(); }},
      {"a float cut short", {0, 0, 0}, [](NetReader& r) { r.Float(); }},
      {"a float that is not a number", nan.bytes(), [](NetReader& r) { r.Float(); }},
      {"a string longer than the packet", longString.bytes(), [](NetReader& r) { r.String(); }},
      {"a list longer than the packet", hugeList.bytes(), [](NetReader& r) { NetCodec<std::vector<int>>::Read(r); }},
      {"a network id over 32 bits", big.bytes(), [](NetReader& r) { NetCodec<NetId>::Read(r); }},
  };
  for (auto& c : cases) {
    NetReader r(c.bytes);
    c.read(r);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.U64(), 0u) << c.what;  // and stays failed
    EXPECT_EQ(r.String(), "") << c.what;
  }
}

}  // namespace
}  // namespace rift::net

// A file in the form the library itself writes goes through read, re-emission with every override
// off, save and read again unchanged: the same bytes, and the same store.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "exchange/ModelDump.h"
#include "exchange/TJGdata.h"
#include "support/FileBytes.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using exchangetest::DumpModel;
using testsupport::ReadBytes;

// The entity store part of the dump: the arrival order and every record.
std::string StoreOf(const TJGdata& g) {
  const std::string dump = DumpModel(g);
  const std::size_t at = dump.find("\nEntN ");
  return at == std::string::npos ? dump : dump.substr(at + 1);
}

class StoreRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outPath = testing::TempDir() + "qv42_store_roundtrip_" +
              std::to_string(std::random_device{}()) + ".txt";
  }
  void TearDown() override { util::RemoveFile(util::FromUtf8(outPath)); }

  std::string outPath;
};

TEST_F(StoreRoundTripTest, WriterFormIsAFixedPointOfReadReemitSave) {
  const std::string fixture = std::string(QV42_FIXTURES) + "/store_writer_form_utf8bom.txt";
  TJGdata first;
  ASSERT_TRUE(first.OpenTempFile(util::FromUtf8(fixture)));
  // Every kind the store can send back (blocks cannot), and two polylines.
  EXPECT_EQ(first.EntN, 21);
  EXPECT_EQ(first.EntLineN, 7);
  for (int n : {first.EntCircN, first.EntArcN, first.EntPntN, first.EntMarkN, first.EntDimN,
                first.EntSld2N, first.EntSld3N, first.EntSld4N, first.EntSldCN, first.EntSldEN,
                first.EntSldON, first.EntSldGN}) {
    EXPECT_EQ(n, 1);
  }
  EXPECT_EQ(first.EntTextN, 2);
  EXPECT_EQ(first.EntLine[6].CrvNo, 2);

  first.S_Init();
  first.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  ASSERT_TRUE(first.SaveTempFile(util::FromUtf8(outPath)));
  EXPECT_EQ(ReadBytes(outPath), ReadBytes(fixture));

  TJGdata second;
  ASSERT_TRUE(second.OpenTempFile(util::FromUtf8(outPath)));
  EXPECT_EQ(StoreOf(second), StoreOf(first));
}

}  // namespace

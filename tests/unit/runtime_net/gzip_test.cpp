/*
 * Feeds compressed bytes to the decoder in pieces and reads the state that decode returns to learn
 * whether to go on. Decoded bytes are appended to the caller's string, up to the budget passed
 * with the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/GzipDecoder.h"
#include "support/Gzip.h"

namespace rt {
namespace {

using testing::gzipped;

// Megabytes that come as a few kilobytes are decoded no faster than the budget of each call allows, in pieces
// as they arrive, and come out whole.
TEST(GzipDecoding, DecodesNoMoreThanItsBudgetAtATime) {
  std::string page = "<title>满</title>";
  page.resize(4 << 20, 'x');
  const std::string wire = gzipped(page);
  // Guards the premise: the 4 MiB page must arrive as less than 64 KiB, so that the budget and not
  // the input sets the pace.
  ASSERT_LT(wire.size(), 64u << 10);
  constexpr std::size_t kBudget = 300 << 10;
  GzipDecoder decoder;
  std::string out;
  int calls = 0;
  GzipDecoder::State state = GzipDecoder::State::Going;
  for (std::size_t sent = 0; state == GzipDecoder::State::Going && calls < 1000; ++calls) {
    // Once the wire is used up the piece is empty, and further calls just draw out what is still
    // to be decoded.
    const std::size_t piece = std::min<std::size_t>(wire.size() - sent, 1000);
    decoder.add(std::string_view(wire).substr(sent, piece));
    sent += piece;
    const std::size_t before = out.size();
    state = decoder.decode(out, kBudget);
    ASSERT_LE(out.size() - before, kBudget);
  }
  EXPECT_EQ(state, GzipDecoder::State::Ended);
  // 4194304 / 307200 rounds down to 13, the fewest calls that could keep to the budget.
  EXPECT_GE(calls, static_cast<int>(page.size() / kBudget));
  EXPECT_TRUE(out == page);
  EXPECT_EQ(decoder.pending(), 0u);
}

TEST(GzipDecoding, NotGzipIsBrokenAndBytesAfterTheEndAreDropped) {
  GzipDecoder plain;
  plain.add("<html><title>x</title>");
  std::string out;
  EXPECT_EQ(plain.decode(out, 1000), GzipDecoder::State::Broken);

  GzipDecoder trailing;
  trailing.add(gzipped("页面") + "tail");
  out.clear();
  EXPECT_EQ(trailing.decode(out, 1000), GzipDecoder::State::Ended);
  EXPECT_EQ(out, "页面");
  EXPECT_EQ(trailing.pending(), 0u);

  GzipDecoder cut;
  const std::string whole = gzipped(std::string(10000, 'y'));
  cut.add(whole.substr(0, whole.size() / 2));
  out.clear();
  // Half a stream is not an error: the decoder still expects the rest.
  EXPECT_EQ(cut.decode(out, 100000), GzipDecoder::State::Going);
}

}  // namespace
}  // namespace rt

#include "core/record/record_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/record/version.h"
#include "utility/mv_encoding.h"

namespace {

using Pieces_t = std::map<std::string, std::string>;

PdCoreData SomeRecord() {
  PdCoreData record;
  record.SetVersion(PdGetCoreDataVersion());
  record.Member<DtCoreDataLoadedFromPdUi>().SetVal(1);
  return record;
}

Pieces_t PiecesOf(const PdCoreData& record) {
  Pieces_t pieces;
  std::size_t number = 0;
  for (const std::string& piece : PdSplitRecord(record)) pieces[PdRecordPieceKey(++number)] = piece;
  return pieces;
}

bool JoinsToSomeRecord(const Pieces_t& pieces) {
  const auto record = PdJoinRecord([&](const std::string& key) {
    return pieces.contains(key) ? std::optional(pieces.at(key)) : std::nullopt;
  });
  if (!record) return false;
  EXPECT_TRUE(std::ranges::equal(record->Bytes(), SomeRecord().Bytes()));
  return true;
}

TEST(RecordPieces, AreNumberedFromOneAndJoinedUpToTheFirstGap) {
  Pieces_t pieces = PiecesOf(SomeRecord());
  ASSERT_EQ(pieces.size(), 144u);
  EXPECT_EQ(pieces.at("S_PCD0001").size(), 255u);
  EXPECT_EQ(pieces.at("S_PCD0144").size(), 239u);
  EXPECT_EQ(PdRecordPieceKey(12345), "S_PCD12345");

  pieces["S_PCD0146"] = "stale";
  EXPECT_TRUE(JoinsToSomeRecord(pieces));
  pieces.erase("S_PCD0100");
  EXPECT_FALSE(JoinsToSomeRecord(pieces));
}

TEST(RecordPieces, MustHoldAWholeRecordOfOurVersion) {
  const PdCoreData record = SomeRecord();
  std::vector<std::uint8_t> longer(record.Bytes().begin(), record.Bytes().end());
  longer.push_back(7);
  EXPECT_TRUE(JoinsToSomeRecord({{"S_PCD0001", MvBase64Encode(longer)}}));
  EXPECT_FALSE(JoinsToSomeRecord({{"S_PCD0001", MvBase64Encode(record.Bytes().first(27'525))}}));
  EXPECT_FALSE(JoinsToSomeRecord(PiecesOf(PdCoreData())));
  EXPECT_FALSE(JoinsToSomeRecord({}));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/res/log.h"

namespace veldt {
namespace {

TEST(Log, KeepsOnlyTheLatestLinesAndMarksStayValidAsOldOnesGo) {
  Log log;
  for (size_t i = 0; i < Log::kKept; ++i) log.write("line " + std::to_string(i));
  size_t mark = log.size();
  log.write("after the mark");
  log.write("and one more");

  EXPECT_EQ(log.size(), Log::kKept + 2);
  EXPECT_EQ(log.lines().size(), Log::kKept);
  EXPECT_EQ(log.lines().front(), "line 2");  // the two oldest went
  EXPECT_EQ(log.since(mark), (std::vector<std::string>{"after the mark", "and one more"}));
  EXPECT_EQ(log.since(0).size(), Log::kKept);  // a mark older than the kept lines reads them all
  EXPECT_FALSE(log.contains("line 0"));

  log.clear();
  EXPECT_TRUE(log.since(mark).empty());
  log.write("after the clear");
  EXPECT_EQ(log.since(mark), std::vector<std::string>{"after the clear"});
}

}  // namespace
}  // namespace veldt

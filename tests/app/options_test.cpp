#include <gtest/gtest.h>

#include "app/options.h"

namespace veldt {
namespace {

TEST(CommandLine, HelpWinsAndUnknownArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string problem, command;
  };
  const Case cases[] = {
      {{"--help"}, "", "help"},
      {{"-h"}, "", "help"},
      {{"help"}, "", "help"},
      {{"sim", "--help"}, "", "help"},  // even where sim would want its scenario
      {{"--channel", "--help"}, "", "help"},
      {{"--scene", "help"}, "", "play"},  // a value is not a command
      {{"--bogus"}, "unknown argument --bogus", "play"},
      {{"sim"}, "sim needs a scenario file", "sim"},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    EXPECT_EQ(parse_command_line(c.args, cl), c.problem) << c.args.front();
    EXPECT_EQ(cl.command, c.command) << c.args.front();
  }
}

}  // namespace
}  // namespace veldt

/*
 * Checks, through tables of cases, how the command line becomes a command and a problem text, how
 * a language name picks a channel, and which locale variable supplies that name.
 * parse_command_line returns an empty string on success and the message otherwise, and fills the
 * CommandLine handed to it. The locale test works on the real process environment, so it sets all
 * four variables for each row and clears them at the end.
 */
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/system_language.h"

#include <cstdlib>

namespace veldt {
namespace {

// The command is checked even where there is a problem: "sim" alone is refused for want of a
// scenario, yet cl.command is "sim". Arguments that name no command give "play".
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
      {{"--data-dir", ""}, "--data-dir needs a folder", "play"},  // not the player's own store
      {{"check", "--content", "/no/such/folder"}, "--content: no folder \"/no/such/folder\"",
       "check"},
      {{"--headless", "--autoplay", "--scene", "Menu"},
       "--scene does not go with --autoplay: the bot plays from the boot scene", "play"},
      {{"--stage", "won.json"}, "", "play"},
      {{"--stage"}, "--stage needs a scenario file", "play"},
      {{"--stage", "won.json", "--scene", "Menu"},
       "--stage is a start of play, without --scene: its steps load the scenes", "play"},
      {{"shot", "--stage", "won.json", "--scene", "Menu", "--out", "a.png"},
       "--stage is a start of play, without --scene: its steps load the scenes", "shot"},
      {{"shot", "--scene", "Menu", "--look", "-90,-20", "--out", "a.png"}, "", "shot"},
      {{"shot", "--scene", "Menu", "--look", "90"},
       "--look needs BEARING,TILT in degrees (tilt -89 to 89)", "shot"},
      {{"shot", "--scene", "Menu", "--look", "90,-95"},
       "--look needs BEARING,TILT in degrees (tilt -89 to 89)", "shot"},
  };
  for (const Case& c : cases) {
    // A fresh CommandLine for each row keeps what one row set from showing in the next.
    CommandLine cl;
    EXPECT_EQ(parse_command_line(c.args, cl), c.problem) << c.args.front();
    EXPECT_EQ(cl.command, c.command) << c.args.front();
  }
}

TEST(SystemLanguage, ChineseAndNoLanguageKeepTheDefaultChannelOthersPlayOverseas) {
  struct Case {
    const char* language;
    const char* channel;
  };
  // Letter case does not matter ("ZH-hk"), and either "-" or "_" may follow the language. "zu_ZA"
  // guards against matching on the first letter alone.
  const Case cases[] = {
      {"", "none"},
      {"C", "none"},
      {"POSIX", "none"},
      {"C.UTF-8", "none"},
      {"zh", "none"},
      {"zh-CN", "none"},
      {"zh_TW.UTF-8", "none"},
      {"ZH-hk", "none"},
      {"en-US", "overseas"},
      {"en_GB.UTF-8", "overseas"},
      {"de", "overseas"},
      {"zu_ZA", "overseas"},
  };
  for (const Case& c : cases) EXPECT_EQ(channel_for_language(c.language), c.channel) << c.language;
}

TEST(SystemLanguage, TheLocaleVariablesInTheirOrder) {
  struct Case {
    const char *lc_all, *lc_messages, *lang, *language, *expect;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE then overrides the locale found
  // with its first entry, so "fr:en" gives "fr".
  const Case cases[] = {
      {"", "", "en_US.UTF-8", "", "en_US.UTF-8"},
      {"", "zh_CN.UTF-8", "en_US.UTF-8", "", "zh_CN.UTF-8"},
      {"de_DE", "zh_CN.UTF-8", "en_US.UTF-8", "", "de_DE"},
      {"", "", "en_US.UTF-8", "fr:en", "fr"},
      {"C", "", "", "fr:en", "C"},  // GNU ignores its list in the C locale
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // An empty string leaves the variable set but empty, so the rows also show that an empty
    // variable is passed over for the next one.
    setenv("LC_ALL", c.lc_all, 1);
    setenv("LC_MESSAGES", c.lc_messages, 1);
    setenv("LANG", c.lang, 1);
    setenv("LANGUAGE", c.language, 1);
    EXPECT_EQ(system_language(), c.expect) << c.lc_all << "|" << c.lc_messages << "|" << c.lang;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) unsetenv(name);
}

TEST(CommandLine, AChannelGivenOrALanguagePassedIsKept) {
  // The same CommandLine goes through both parses, so the second one must turn channel_given from
  // false to true.
  CommandLine cl;
  ASSERT_EQ(parse_command_line({"--system-language", "en-US"}, cl), "");
  EXPECT_FALSE(cl.channel_given);
  EXPECT_EQ(cl.system_language, "en-US");
  EXPECT_EQ(cl.options.channel, "none");  // the parser leaves the choice to play
  ASSERT_EQ(parse_command_line({"--channel", "xiaomi"}, cl), "");
  EXPECT_TRUE(cl.channel_given);
}

}  // namespace
}  // namespace veldt

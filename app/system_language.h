#pragma once
// The language of the player's system or browser, and the simulated host's channel that
// follows from it when none is asked for: the game then starts in the player's language.

#include <string>
#include <string_view>

namespace veldt {

// The language of messages as the locale variables give it (LC_ALL, LC_MESSAGES, LANG, then
// GNU's LANGUAGE list unless the locale is C), e.g. "en_GB.UTF-8"; "" when none is set.
std::string system_language();

// The channel for a language tag ("en-US", "zh_CN.UTF-8", "de"): "none" (the game starts in
// Chinese) for Chinese, for the C and POSIX locales and for no language at all, so machines that
// name no language keep the old default; "overseas" (English) for every other language.
std::string channel_for_language(std::string_view language);

}  // namespace veldt

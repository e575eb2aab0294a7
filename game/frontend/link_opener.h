#pragma once
// Hands a web address to the system's link handler, which opens it outside the game. Only
// http and https addresses are handed on, and never through a shell: on the desktop the
// handler is xdg-open, started directly with the address as its one argument; without a
// display the address is only logged. Tests and the web page put their own handler in.

#include <functional>
#include <string>
#include <string_view>

namespace veldt::game {

using LinkHandler = std::function<void(const std::string& address)>;

// "http://" or "https://" (any letter case) followed by a host, with no spaces or control
// characters anywhere.
bool is_web_address(std::string_view address);

// Opens `address`; false (and a log line) when it is not a web address.
bool open_link(std::string_view address);

// Replaces the system's link handler; an empty handler restores it.
void set_link_handler(LinkHandler handler);

}  // namespace veldt::game

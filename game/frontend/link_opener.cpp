/*
 * Checks an address, then passes it to one replaceable handler. open_link is the way in:
 * is_web_address decides, a refusal is logged and returns false, and what passes goes to the
 * function kept in handler(). The default one logs the address and, where a display is present,
 * starts xdg-open in a separate process.
 */
#include "game/frontend/link_opener.h"

#include <cctype>
#include <cstdlib>

#include "engine/res/log.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#define VELDT_HAS_XDG_OPEN 1
#endif

namespace veldt::game {

namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Only the text is lowered, so the prefix must be given in lower case; the cast keeps bytes
  // above 0x7f from reaching tolower as negative values.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// A refused address is shown with its control characters masked, one log line per refusal.
std::string printable(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

#ifdef VELDT_HAS_XDG_OPEN
bool has_display() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// Double fork: the opener is adopted by init, so the game neither waits for the browser nor
// leaves a zombie behind.
void spawn_xdg_open(const std::string& address) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child = fork();
  if (child < 0) {
    log_line("link: could not start xdg-open");
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv);
      // Reached only if execvp fails; _exit skips the exit handlers and stdio buffers copied from
      // the game.
      _exit(127);
    }
    _exit(0);
  }
  // Reaps the first child, which exits right after its own fork, so the wait is short.
  waitpid(child, nullptr, 0);
}
#endif

void system_handler(const std::string& address) {
  log_line("link: " + address);
#ifdef VELDT_HAS_XDG_OPEN
  if (has_display()) spawn_xdg_open(address);
#endif
}

LinkHandler& handler() {
  static LinkHandler h = system_handler;
  return h;
}

}  // namespace

bool is_web_address(std::string_view address) {
  size_t host = 0;
  if (starts_with_nocase(address, "https://"))
    host = 8;
  else if (starts_with_nocase(address, "http://"))
    host = 7;
  else
    return false;
  if (address.size() == host || address[host] == '/') return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool open_link(std::string_view address) {
  if (!is_web_address(address)) {
    log_line("link: refused \"" + printable(address) + "\": not an http or https address");
    return false;
  }
  handler()(std::string(address));
  return true;
}

void set_link_handler(LinkHandler h) {
  // Calling an empty std::function would throw, so the default takes its place.
  handler() = h ? std::move(h) : LinkHandler(system_handler);
}

}  // namespace veldt::game

#pragma once
// The phone host's activity as the game's bridge sees it: methods called by name with at most
// one int or string argument, answering an int, a bool or a string. The host calls back by
// asking the world to invoke a named method on a named object between frames
// (World::post_message).

#include <string>
#include <string_view>

namespace veldt {

class HostActivity {
 public:
  virtual ~HostActivity() = default;

  // Queries.
  virtual int call_int(std::string_view method) = 0;
  virtual bool call_bool(std::string_view method) = 0;
  virtual std::string call_string(std::string_view method) = 0;
  // Commands.
  virtual void call(std::string_view method) = 0;
  virtual void call(std::string_view method, int arg) = 0;
  virtual void call(std::string_view method, std::string_view arg) = 0;
};

}  // namespace veldt

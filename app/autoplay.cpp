#include "app/autoplay.h"

#include <iostream>

namespace veldt {

int run_autoplay(const CommandLine& command, std::ostream& out, std::ostream& err) {
  (void)command;
  (void)out;
  err << "veldt: autoplay needs the mission scenes\n";
  return 1;
}

}  // namespace veldt

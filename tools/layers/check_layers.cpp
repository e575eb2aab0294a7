// check-layers ROOT: holds every folder of engine/, render/ and game/ to its layers.txt and
// prints what breaks it; exits 1 when anything does (the build runs it, so it fails there).

#include <cstdio>

#include "tools/layers/include_layers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check-layers ROOT\n");
    return 2;
  }
  const auto problems = veldt::layers::tree_problems(argv[1], {"engine", "render", "game"});
  for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty())
    std::fprintf(stderr, "check-layers: %zu problem(s) with the folders' layers (docs/layout.md)\n",
                 problems.size());
  return problems.empty() ? 0 : 1;
}

// The layer check reads a folder's layers.txt and its includes and names every include that runs
// up or across a layer, with the file, the line and both layers.

#include "tools/layers/include_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace veldt::layers {
namespace {

namespace fs = std::filesystem;

// A tree of small files, paths from its root.
void write_tree(const fs::path& root, const std::map<std::string, std::string>& files) {
  for (const auto& [path, text] : files) {
    // An ofstream creates no folders, so the parents come first; a folder that already exists is
    // no error, which lets files share one.
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // checker reads it.
    std::ofstream(root / path) << text;
  }
}

// `problems` is compared whole and in order: faults in the list itself come first, then includes
// by including file, then circles. An empty vector expects a tree without problems.
struct Case {
  const char* name;
  std::map<std::string, std::string> files;
  std::vector<std::string> problems;
};

TEST(IncludeLayers, EachIncludeAgainstTheFoldersLayersIsNamedWithFileLineAndBothLayers) {
  const std::string a_h = "#pragma once\n";
  const std::vector<Case> cases = {
      {"down",
       {{"lib/layers.txt", "# lowest first\na\nb\n"},
        {"lib/a.h", a_h},
        {"lib/a.cpp", "#include \"lib/a.h\"\n"},
        {"lib/b.cpp", "#include \"lib/a.h\"\n#include \"other/x.h\"\n"}},
       {}},
      {"up",
       {{"lib/layers.txt", "a\nb\n"},
        {"lib/a.cpp", "#include \"lib/a.h\"\n\n  #  include \"lib/b.h\"\n"},
        {"lib/a.h", a_h},
        {"lib/b.h", "#include \"lib/a.h\"\n"}},
       {"lib/a.cpp:3: includes lib/b.h, of layer 2, from layer 1 of lib/layers.txt"}},
      {"across",
       {{"lib/layers.txt", "a b\n"}, {"lib/a.h", "#include \"lib/b.h\"\n"}, {"lib/b.h", a_h}},
       {"lib/a.h:1: includes lib/b.h, of layer 1, from layer 1 of lib/layers.txt"}},
      {"continued",
       {{"lib/layers.txt", "a \\\n  b\nc\n"},
        {"lib/a.h", "#include \"lib/b.h\"\n"},
        {"lib/b.h", a_h},
        {"lib/c.h", "#include \"lib/a.h\"\n"}},
       {"lib/a.h:1: includes lib/b.h, of layer 1, from layer 1 of lib/layers.txt"}},
      {"undeclared",
       {{"lib/layers.txt", "a\nb\n"},
        {"lib/a.h", a_h},
        {"lib/b.cpp", "#include \"lib/new.h\"\n"},
        {"lib/new.h", "#include \"lib/a.h\"\n"},
        {"lib/top.cpp", "#include \"lib/new.h\"\n#include \"lib/b.h\"\n"},
        {"lib/b.h", a_h}},
       {}},
      {"undeclared up",
       {{"lib/layers.txt", "a\nb\n"},
        {"lib/a.cpp", "#include \"lib/new.h\"\n"},
        {"lib/a.h", a_h},
        {"lib/new.h", "#include \"lib/newer.h\"\n"},
        {"lib/newer.h", "#include \"lib/b.h\"\n"},
        {"lib/b.h", a_h}},
       {"lib/a.cpp:1: includes lib/new.h, which lib/layers.txt leaves out and which leads to "
        "lib/b.h, of layer 2, from layer 1"}},
      {"circle",
       {{"lib/layers.txt", "\n"},
        {"lib/p.cpp", "#include \"lib/q.h\"\n"},
        {"lib/p.h", a_h},
        {"lib/q.cpp", "#include \"lib/p.h\"\n"},
        {"lib/q.h", a_h}},
       {"lib/layers.txt: undeclared files include each other: p -> q -> p"}},
      {"names",
       {{"lib/layers.txt", "a\ngone a\n"}, {"lib/a.h", a_h}},
       {"lib/layers.txt:2: no file gone.h or gone.cpp in lib",
        "lib/layers.txt:2: a is already in layer 1"}},
      {"missing",
       {{"lib/a.h", a_h}},
       {"lib/layers.txt: missing (the folder's files, one layer a line, lowest first)"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, removed at the end of the iteration, so no file of one case
    // can satisfy or break the next.
    test_support::TempFolder root("veldt-layers");
    write_tree(root.path(), c.files);
    EXPECT_EQ(folder_problems(root.path(), "lib"), c.problems) << c.name;
  }
}

TEST(IncludeLayers, TheTreeIsCheckedFolderByFolderAndAFolderWithoutSourcesNeedsNoList) {
  test_support::TempFolder root("veldt-layers");
  write_tree(root.path(), {{"top/a.h", "#pragma once\n"},
                           {"top/layers.txt", "a\n"},
                           {"top/docs/readme.md", "no sources\n"},
                           {"top/sub/b.h", "#pragma once\n"}});
  EXPECT_EQ(
      tree_problems(root.path(), {"top"}),
      std::vector<std::string>{
          "top/sub/layers.txt: missing (the folder's files, one layer a line, lowest first)"});
}

// Runs the check on the real sources, over the same three tops as check-layers. A failure prints
// the offending includes, as the vectors are compared whole.
TEST(IncludeLayers, TheShippedTreeHoldsItsLayers) {
  EXPECT_EQ(tree_problems(VELDT_SOURCE_DIR, {"engine", "render", "game"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace veldt::layers

/*
 * Turns a source tree into a list of layering problems, returned as text. tree_problems finds the
 * folders that hold sources and hands each to folder_problems, which numbers the layers from
 * layers.txt, builds a graph of who includes whom, and checks that graph against the numbers. The
 * graph's nodes are units, file names without extension, so a .h and its .cpp are one node. No
 * state outlives a call, and a folder that cannot be opened throws from the directory iterators.
 */
#include "tools/layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace veldt::layers {

namespace {

struct Include {
  std::string file;  // the including file, from the root
  int line;
  std::string target;  // the included path as written
  std::string unit;    // the included file's name without extension
};

bool is_source(const fs::path& p) {
  return p.extension() == ".h" || p.extension() == ".cpp";
}

// The quoted includes of `path` that name a file of `folder`.
std::vector<Include> folder_includes(const fs::path& path, const std::string& file,
                                     const std::string& folder) {
  std::vector<Include> found;
  std::ifstream in(path);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // A plain text scan, without a preprocessor: an include in an inactive #if branch counts too.
    // Blanks are allowed before and after the '#'.
    const size_t hash = text.find_first_not_of(" \t");
    if (hash == std::string::npos || text[hash] != '#') continue;
    const size_t word = text.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || text.compare(word, 7, "include") != 0) continue;
    const size_t open = text.find('"', word + 7);
    // A missing opening quote carries npos over to `close`, so the one test below covers both
    // quotes.
    const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) continue;
    const std::string target = text.substr(open + 1, close - open - 1);
    const fs::path written(target);
    // Only a path spelled from the root matches: for folder "lib", "lib/a.h" counts, while "a.h"
    // and "lib/sub/a.h" do not.
    if (written.parent_path().generic_string() != folder) continue;
    found.push_back({file, line, target, written.stem().string()});
  }
  return found;
}

}  // namespace

std::vector<std::string> folder_problems(const fs::path& root, const std::string& folder) {
  std::vector<std::string> problems;
  const std::string list = folder + "/layers.txt";

  std::set<std::string> units;
  std::vector<std::pair<std::string, fs::path>> files;  // (name from the root, path)
  for (const auto& entry : fs::directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || !is_source(entry.path())) continue;
    units.insert(entry.path().stem().string());
    files.push_back({folder + "/" + entry.path().filename().string(), entry.path()});
  }
  // Directory order is unspecified; sorting keeps the reports the same from run to run and puts
  // a.cpp before a.h.
  std::sort(files.begin(), files.end());

  std::map<std::string, int> layer_of;
  std::ifstream in(root / list);
  if (!in) return {list + ": missing (the folder's files, one layer a line, lowest first)"};
  std::string text;
  int layer = 0;
  bool continued = false;  // the line before ended in a backslash: this one is of its layer
  for (int line = 1; std::getline(in, text); ++line) {
    // The comment goes before the backslash is looked for, so a backslash inside a comment
    // continues nothing.
    if (const size_t hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    const size_t last = text.find_last_not_of(" \t");
    const bool continues = last != std::string::npos && text[last] == '\\';
    if (continues) text.resize(last);
    std::istringstream names(text);
    std::string name;
    // The first name on a line opens a new layer unless the line before was continued. "a \", "b",
    // "c" on three lines give a and b layer 1 and c layer 2; a blank line uses up no number.
    bool any = continued;
    continued = continues;
    while (names >> name) {
      if (!any) ++layer;
      any = true;
      const std::string where = list + ":" + std::to_string(line) + ": ";
      if (!units.count(name)) {
        problems.push_back(where + "no file " + name + ".h or " + name + ".cpp in " + folder);
      } else if (!layer_of.emplace(name, layer).second) {
        // emplace leaves the first entry in place, so the earlier layer holds and is the one named
        // here.
        problems.push_back(where + name + " is already in layer " + std::to_string(layer_of[name]));
      }
    }
  }
  auto declared = [&](const std::string& unit) { return layer_of.count(unit) > 0; };
  // Ask declared() first: at() throws for a unit the list leaves out.
  auto layer_name = [&](const std::string& unit) {
    return "layer " + std::to_string(layer_of.at(unit));
  };
  auto site = [](const Include& inc) {
    return inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.target;
  };

  // Which file includes which, with the first line that does.
  std::map<std::string, std::map<std::string, Include>> edges;
  for (const auto& [file, path] : files) {
    const std::string unit = fs::path(file).stem().string();
    for (const Include& inc : folder_includes(path, file, folder))
      if (inc.unit != unit && units.count(inc.unit)) edges[unit].emplace(inc.unit, inc);
  }

  std::map<std::string, std::set<std::string>> undeclared_edges;
  for (const auto& [from, out] : edges) {
    for (const auto& [to, inc] : out) {
      if (!declared(from)) {
        if (!declared(to)) undeclared_edges[from].insert(to);
        continue;
      }
      if (declared(to)) {
        // Equal layers break the rule too: files side by side in one layer may not include each
        // other.
        if (layer_of[to] >= layer_of[from])
          problems.push_back(site(inc) + ", of " + layer_name(to) + ", from " + layer_name(from) +
                             " of " + list);
        continue;
      }
      // A file the list leaves out has no layer: what it reaches, its includer reaches.
      std::set<std::string> seen{to}, told;
      std::vector<std::string> todo{to};
      while (!todo.empty()) {
        const std::string unit = todo.back();
        todo.pop_back();
        // Declared units are not walked through, as their own includes are checked in their own
        // turn. With a in layer 1 and b in layer 2, a -> new -> newer -> b is reported at a's
        // include of new. operator[] may add an empty entry while the outer loop walks `edges`,
        // which std::map allows without invalidating iterators.
        for (const auto& [next, via] : edges[unit]) {
          if (!declared(next)) {
            if (seen.insert(next).second) todo.push_back(next);
          } else if (layer_of[next] >= layer_of[from] && told.insert(next).second) {
            problems.push_back(site(inc) + ", which " + list + " leaves out and which leads to " +
                               via.target + ", of " + layer_name(next) + ", from " +
                               layer_name(from));
          }
        }
      }
    }
  }

  // Among the files the list leaves out only a circle is wrong: they have no order yet.
  std::set<std::string> done, on_path;
  std::vector<std::string> path;
  // Depth-first search: meeting a unit that is still on the path closes a circle, while one in
  // `done` has been fully explored and is skipped. It is a std::function so that the lambda can
  // call itself.
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    on_path.insert(unit);
    path.push_back(unit);
    for (const std::string& next : undeclared_edges[unit]) {
      if (on_path.count(next)) {
        std::string circle;
        // Prints the path from where `next` first stands: with p, q on the path and p met again,
        // "p -> q -> p".
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
          circle += *it + " -> ";
        problems.push_back(list + ": undeclared files include each other: " + circle + next);
      } else if (!done.count(next)) {
        visit(next);
      }
    }
    path.pop_back();
    // Taken off the path on return, so two files that include the same third one are no circle.
    on_path.erase(unit);
    done.insert(unit);
  };
  for (const auto& [unit, edges] : undeclared_edges)
    if (!done.count(unit)) visit(unit);
  return problems;
}

std::vector<std::string> tree_problems(const fs::path& root, const std::vector<std::string>& tops) {
  std::vector<std::string> folders;
  for (const std::string& top : tops) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_directory()) continue;
      bool sources = false;
      for (const auto& file : fs::directory_iterator(entry.path()))
        sources = sources || (file.is_regular_file() && is_source(file.path()));
      // The path is made relative with forward slashes because folder_includes compares it with
      // the include text as written.
      if (sources) folders.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // The recursive iterator yields what lies beneath `top` but not `top` itself, so that folder
    // is looked at separately.
    bool top_sources = false;
    for (const auto& file : fs::directory_iterator(root / top))
      top_sources = top_sources || (file.is_regular_file() && is_source(file.path()));
    if (top_sources) folders.push_back(top);
  }
  std::sort(folders.begin(), folders.end());
  std::vector<std::string> problems;
  for (const std::string& folder : folders) {
    std::vector<std::string> found = folder_problems(root, folder);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace veldt::layers

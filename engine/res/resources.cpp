/*
 * Maps checked names to files under an ordered list of content roots, and reads files whole. The
 * single-file lookups walk the roots from last to first and stop at the first hit, while list
 * walks them forwards and lets later entries overwrite earlier ones, so both give the same
 * precedence. A refused name and an absent file both come back from the lookups as nullopt.
 */
#include "engine/res/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace veldt {

namespace fs = std::filesystem;

void Resources::add_root(fs::path root) {
  roots_.push_back(std::move(root));
}

bool Resources::valid_name(std::string_view name) {
  if (name.empty() || name.size() > 256 || name.front() == '/') return false;
  size_t start = 0;
  // The <= gives a trailing slash its own turn: for "a/" start reaches 2, the size, and the empty
  // segment there is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (char c : seg) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '_' || c == '-' || c == '.' || c == ' ';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Resources::find(std::string_view name,
                                        const std::vector<std::string>& extensions) const {
  if (!valid_name(name)) return std::nullopt;
  // Roots are the outer loop, so a later root's file with the last extension still beats an
  // earlier root's file with the first.
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
    for (const auto& ext : extensions) {
      fs::path p = *root / "res" / (std::string(name) + ext);
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::load_text(std::string_view name) const {
  auto path = find(name, {".txt", ""});
  if (!path) return std::nullopt;
  return read_file(*path);
}

std::optional<fs::path> Resources::find_in(std::string_view folder,
                                           std::string_view file_name) const {
  if (!valid_name(folder) || !valid_name(file_name) ||
      file_name.find('/') != std::string_view::npos)
    return std::nullopt;
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
    fs::path p = *root / folder / file_name;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, fs::path>> Resources::list(std::string_view folder,
                                                              std::string_view extension) const {
  // Keyed by file name without extension, so the result is sorted and holds one path for each
  // name.
  std::map<std::string, fs::path> found;
  for (const auto& root : roots_) {
    std::error_code ec;
    fs::path dir = root / folder;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
      found[entry.path().stem().string()] = entry.path();
    }
  }
  return {found.begin(), found.end()};
}

Resources& resources() {
  static Resources r;
  return r;
}

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file inserts nothing and sets failbit on ss, but str() still returns "", so the
  // caller gets an empty string, not nullopt.
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace veldt

#pragma once
// Resources by path ("My/lang", "My/Textrues/12"): files under the content folders, later
// folders overriding earlier ones. A resource path is a name, never a file path: it is checked
// before it touches the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldt {

class Resources {
 public:
  // Adds a content folder; folders added later override earlier ones for the same path.
  void add_root(std::filesystem::path root);
  void clear_roots() { roots_.clear(); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // Safe resource names: segments of letters, digits, '_', '-', '.', ' ' separated by '/',
  // no empty, "." or ".." segment, not absolute.
  static bool valid_name(std::string_view name);

  // The file for `name` under "<root>/res/", trying each extension in turn ("" = as given).
  std::optional<std::filesystem::path> find(std::string_view name,
                                            const std::vector<std::string>& extensions) const;
  // Text resources ("My/lang" is My/lang.txt).
  std::optional<std::string> load_text(std::string_view name) const;

  // A file of a content sub-folder ("scenes", "prefabs", "fonts", "sounds") by plain file name.
  std::optional<std::filesystem::path> find_in(std::string_view folder,
                                               std::string_view file_name) const;
  // Every file name with `extension` in that sub-folder of every root, later roots overriding.
  std::vector<std::pair<std::string, std::filesystem::path>> list(std::string_view folder,
                                                                  std::string_view extension) const;

 private:
  std::vector<std::filesystem::path> roots_;
};

// The resources of the process (roots set by the app at start).
Resources& resources();

std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace veldt

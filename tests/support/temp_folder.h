#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards. mkdtemp
// makes the name unique, so parallel runs and other checkouts on the machine never share one.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace veldt::test_support {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "veldt-test") {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a folder from " + name);
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace veldt::test_support

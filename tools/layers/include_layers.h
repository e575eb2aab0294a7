#pragma once
// The layers of the files inside one folder, held against the folder's own includes. Each
// folder of engine/, render/ and game/ declares them in its layers.txt: one layer a line (a
// line ending in a backslash goes on in the next), the lowest first, each name standing for its
// .h and its .cpp; "#" starts a comment. A file includes only files of its own folder that
// stand in a layer beneath its own. A file the list leaves out (a new one) has no layer: it may
// include and be included, so long as no chain of includes through such files runs from a
// declared file to one of its own layer or above, and they include no circle among themselves.

#include <filesystem>
#include <string>
#include <vector>

namespace veldt::layers {

// What breaks the rule in `folder` (a path from `root`, such as "engine/core"), one line each,
// naming the file and line, the include and both layers: an include of the file's own layer or
// one above it, directly or through files the list leaves out; a circle among those files; and
// a name of layers.txt that has no file or is listed twice.
std::vector<std::string> folder_problems(const std::filesystem::path& root,
                                         const std::string& folder);

// folder_problems of every folder under each of `tops` that holds a .h or .cpp file; such a
// folder without a layers.txt is a problem of its own.
std::vector<std::string> tree_problems(const std::filesystem::path& root,
                                       const std::vector<std::string>& tops);

}  // namespace veldt::layers

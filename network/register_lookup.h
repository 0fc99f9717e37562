#pragma once

// A run closes on a point of known elevation, often a bench mark of a network's
// register: its height is taken from there rather than typed again.

#include "network.h"

#include <filesystem>
#include <string>
#include <variant>

namespace tarquela::network {

// The mark named `name` in the register of the network file at `path`, with its height;
// or why there is none (the file cannot be opened, the mark is not in the register or its
// height is unknown), in Spanish.
std::variant<BenchMark, std::string> registerMark(const std::filesystem::path& path,
                                                  const std::string& name);

} // namespace tarquela::network

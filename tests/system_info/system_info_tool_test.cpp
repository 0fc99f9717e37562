#include "system_info_tool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarquela::sysinfo {
namespace {

const std::string kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A file system holding exactly the given files.
FileTest filesAt(std::set<std::string> files) {
    return [files = std::move(files)](const std::string& path) { return files.count(path) > 0; };
}

TEST(SystemInfoTool, RegistryPathValueComesFirst) {
    InMemoryRegistry registry;
    registry.setString(kHKeyLocalMachine, kMsinfo, "PATH", "C:\\Tools\\msinfo32.exe");
    registry.setString(kHKeyLocalMachine, kLocation, "MSINFO", "C:\\Shared");
    EXPECT_EQ(systemInfoToolFromRegistry(registry, filesAt({})), "C:\\Tools\\msinfo32.exe");
}

TEST(SystemInfoTool, SharedToolsLocationOnlyWhenTheFileIsThere) {
    InMemoryRegistry registry;
    registry.setString(kHKeyLocalMachine, kLocation, "MSINFO", "C:\\Shared");
    EXPECT_EQ(systemInfoToolFromRegistry(registry, filesAt({"C:\\Shared\\MSINFO32.EXE"})),
              "C:\\Shared\\MSINFO32.EXE");
    EXPECT_EQ(systemInfoToolFromRegistry(registry, filesAt({})), std::nullopt);
}

TEST(SystemInfoTool, EmptyRegistryHasNoTool) {
    InMemoryRegistry registry;
    EXPECT_EQ(systemInfoToolFromRegistry(registry, filesAt({"C:\\MSINFO32.EXE"})), std::nullopt);
}

TEST(SystemInfoTool, FirstWellKnownToolOnPathSkippingRelativeFolders) {
    const auto installed = filesAt({"/usr/bin/kinfocenter", "/opt/gnome/bin/gnome-system-monitor",
                                    "tools/hardinfo", "/home/ana/hardinfo"});
    // hardinfo would be preferred, but only stands in folders not on PATH or relative.
    EXPECT_EQ(systemInfoToolOnPath("tools::/opt/gnome/bin:/usr/bin/", installed),
              "/usr/bin/kinfocenter");
    EXPECT_EQ(systemInfoToolOnPath("/opt/gnome/bin", installed),
              "/opt/gnome/bin/gnome-system-monitor");
    EXPECT_EQ(systemInfoToolOnPath("", installed), std::nullopt);
    EXPECT_EQ(systemInfoToolOnPath(".:tools", installed), std::nullopt);
}

} // namespace
} // namespace tarquela::sysinfo

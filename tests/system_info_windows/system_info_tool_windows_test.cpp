// Finding the system-information tool through the machine's own registry and file
// system.

#include "registry_fixture.h"
#include "system_info_tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tarquela::sysinfo {
namespace {

using fixture::kRegisteredTool;
using fixture::kSharedToolsFolder;

struct MachineCase {
    const char* name;
    const char* machine; // "": the real registry; else a machine under kMachinesKey
    std::optional<std::string> tool;
};

void PrintTo(const MachineCase& c, std::ostream* os) {
    *os << c.name;
}

const MachineCase kMachines[] = {
    // MSINFO's own PATH value wins even though the shared tools folder holds the tool.
    {"RegisteredPathComesFirst", "", kRegisteredTool},
    {"SharedToolsFolderWithTheTool", "FolderWithTheTool", kSharedToolsFolder + "\\MSINFO32.EXE"},
    // Windows file names ignore case: msinfo32.exe on disk answers for MSINFO32.EXE.
    {"ToolNamedInLowerCase", "ToolInLowerCase", "C:\\Tarquela Test\\msinfo\\MSINFO32.EXE"},
    {"SharedToolsFolderWithoutTheTool", "FolderWithoutTheTool", std::nullopt},
    {"NothingRegistered", "Nothing", std::nullopt},
};

class SystemInfoToolOnWindows : public ::testing::TestWithParam<MachineCase> {};

TEST_P(SystemInfoToolOnWindows, FindsTheTool) {
    const MachineCase& c = GetParam();
    const auto system = systemRegistry();
    fixture::MachineRegistry machine(*system, c.machine);
    Registry& registry = *c.machine == '\0' ? *system : machine;
    EXPECT_EQ(systemInfoToolFromRegistry(registry, fileExists), c.tool);
}

INSTANTIATE_TEST_SUITE_P(Machines, SystemInfoToolOnWindows, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemInfoToolOnWindows, TheProgramAsksTheRegistryOfThisMachine) {
    EXPECT_EQ(findSystemInfoTool(*systemRegistry()), kRegisteredTool);
}

} // namespace
} // namespace tarquela::sysinfo

#pragma once

// What fill_registry.sh writes into the registry before these tests run. The values
// and the expectations of the tests are kept in step by hand: change both together.

#include "registry.h"

#include <string>

namespace tarquela::sysinfo::fixture {

// Values of every shape GetKeyValue meets, under a key that belongs to the tests.
inline const std::string kValuesKey = "SOFTWARE\\TarquelaTest\\Values";
inline const std::string kMissingKey = "SOFTWARE\\TarquelaTest\\NoSuchKey";

// The system-information tool as registered on this machine, at the real places.
inline const std::string kRegisteredTool = "C:\\windows\\system32\\msinfo32.exe";
inline const std::string kSharedToolsFolder =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";

// Other machines' registries, each under a key of its own: the key SOFTWARE\Microsoft
// of the machine FolderWithTheTool is
// SOFTWARE\TarquelaTest\Machines\FolderWithTheTool\SOFTWARE\Microsoft here.
inline const std::string kMachinesKey = "SOFTWARE\\TarquelaTest\\Machines";

// Shows the registry as a machine whose HKEY_LOCAL_MACHINE is `machine` under
// kMachinesKey; every other root and the handles it returns pass through unchanged.
class MachineRegistry final : public Registry {
public:
    MachineRegistry(Registry& registry, std::string machine)
        : registry_(registry), prefix_(kMachinesKey + "\\" + std::move(machine) + "\\") {}

    RegStatus openKey(RegKey root, const std::string& path, std::uint32_t access,
                      RegKey* key) override {
        return registry_.openKey(root, root == kHKeyLocalMachine ? prefix_ + path : path, access,
                                 key);
    }
    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t* type,
                         unsigned char* data, std::uint32_t* size) override {
        return registry_.queryValue(key, name, type, data, size);
    }
    RegStatus closeKey(RegKey key) override { return registry_.closeKey(key); }

private:
    Registry& registry_;
    std::string prefix_;
};

} // namespace tarquela::sysinfo::fixture

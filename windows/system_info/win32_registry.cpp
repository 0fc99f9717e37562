// The registry of a Windows machine, through advapi32. Built only for Windows.

#include "registry.h"

#include <windows.h>

namespace tarquela::sysinfo {
namespace {

class Win32Registry final : public Registry {
public:
    RegStatus openKey(RegKey root, const std::string& path, std::uint32_t access,
                      RegKey* key) override {
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(reinterpret_cast<HKEY>(root), path.c_str(), 0,
                                          static_cast<REGSAM>(access), &opened);
        *key = reinterpret_cast<RegKey>(opened);
        return status;
    }

    RegStatus queryValue(RegKey key, const std::string& name, std::uint32_t* type,
                         unsigned char* data, std::uint32_t* size) override {
        DWORD valueType = 0;
        DWORD length = *size;
        const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr,
                                             &valueType, data, &length);
        *type = valueType;
        *size = length;
        return status;
    }

    RegStatus closeKey(RegKey key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

} // namespace

std::unique_ptr<Registry> systemRegistry() {
    return std::make_unique<Win32Registry>();
}

} // namespace tarquela::sysinfo

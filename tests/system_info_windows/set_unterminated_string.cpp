// Writes a REG_SZ value under HKEY_LOCAL_MACHINE stored without its terminating NUL, as
// a careless installer may leave one; `reg add` always stores the NUL.
//   set_unterminated_string KEY VALUE TEXT

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: set_unterminated_string KEY VALUE TEXT\n");
        return 2;
    }
    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, argv[1], 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "set_unterminated_string: cannot create %s (%ld)\n", argv[1], status);
        return 1;
    }
    // Windows stores the NUL that a caller left out of the byte count when the byte just
    // after the counted text is a NUL; followed by any other byte, the text is stored
    // exactly as counted.
    const std::string text = argv[3];
    const std::string buffer = text + '!';
    status = RegSetValueExA(key, argv[2], 0, REG_SZ, reinterpret_cast<const BYTE*>(buffer.data()),
                            static_cast<DWORD>(text.size()));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "set_unterminated_string: cannot set %s (%ld)\n", argv[2], status);
        return 1;
    }
    return 0;
}

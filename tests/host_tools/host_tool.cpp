// Stands in, for a Windows test program under Wine, for one program of the build machine
// (built as pdftotext.exe and pdfinfo.exe: the report tests read the printed PDF with
// poppler, as on Linux). Wine does start a file that is not a Windows program, but hands
// back no process to wait for and none of the pipes it was given; so this runs the build
// machine's program of its own name through /bin/sh with its output sent to files, waits
// for the shell to write the exit status, and passes the output and the status on.
// Arguments that are Windows paths (`C:\...`) are given as the build machine's paths.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using UnixFileName = char*(CDECL*)(const wchar_t*);

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring wide(const std::string& bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        size);
    return text;
}

bool isWindowsPath(const std::wstring& argument) {
    return argument.size() >= 3 && iswalpha(argument[0]) && argument[1] == L':' &&
           (argument[2] == L'\\' || argument[2] == L'/');
}

// The build machine's path of a Windows path, through Wine's own mapping of its drives.
std::string unixPath(UnixFileName unixFileName, const std::wstring& path) {
    char* name = unixFileName(path.c_str());
    if (name == nullptr) {
        return utf8(path);
    }
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// One argument quoted as Windows splits a command line (and Wine, for a Unix program):
// backslashes are literal except before a quote.
std::wstring quoted(const std::wstring& argument) {
    std::wstring result = L"\"";
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        for (; i < argument.size() && argument[i] == L'\\'; ++i) {
            ++backslashes;
        }
        if (i == argument.size()) {
            result.append(backslashes * 2, L'\\');
            break;
        }
        if (argument[i] == L'"') {
            result.append(backslashes * 2 + 1, L'\\');
        } else {
            result.append(backslashes, L'\\');
        }
        result += argument[i];
    }
    return result + L"\"";
}

std::string contents(const std::wstring& file) {
    std::ifstream in(file.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main() {
    // Through void(*)(), the generic function type, as GetProcAddress's result must be.
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (unixFileName == nullptr) {
        std::fputs("this stand-in runs the build machine's program only under Wine\n", stderr);
        return 127;
    }
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring tool = self;
    tool = tool.substr(tool.find_last_of(L"\\/") + 1);
    tool = tool.substr(0, tool.rfind(L'.'));

    // The program's output, errors and exit status go to files beside a unique name.
    wchar_t folder[MAX_PATH];
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    if (GetTempFileNameW(folder, L"ht", 0, base) == 0) {
        std::fputs("no temporary file for the program's output\n", stderr);
        return 127;
    }
    const std::wstring out = std::wstring(base) + L".out";
    const std::wstring err = std::wstring(base) + L".err";
    const std::wstring status = std::wstring(base) + L".status";

    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> command = {
        L"sh", L"-c",
        L"out=$1 err=$2 status=$3; shift 3; \"$@\" >\"$out\" 2>\"$err\"; "
        L"echo $? >\"$status.part\"; mv \"$status.part\" \"$status\"",
        L"sh"};
    for (const std::wstring& file : {out, err, status}) {
        command.push_back(wide(unixPath(unixFileName, file)));
    }
    command.push_back(tool);
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments[i];
        command.push_back(isWindowsPath(argument) ? wide(unixPath(unixFileName, argument))
                                                  : argument);
    }
    LocalFree(arguments);
    std::wstring line;
    for (const std::wstring& argument : command) {
        line += (line.empty() ? L"" : L" ") + quoted(argument);
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fputs("/bin/sh could not be started\n", stderr);
        return 127;
    }
    // The shell writes the status last, by renaming, so a status file is a whole one.
    for (int waited = 0; GetFileAttributesW(status.c_str()) == INVALID_FILE_ATTRIBUTES;
         waited += 20) {
        if (waited > 120000) {
            std::fputs("the program did not finish in two minutes\n", stderr);
            return 127;
        }
        Sleep(20);
    }
    const std::string output = contents(out);
    const std::string errors = contents(err);
    const int exitCode = std::atoi(contents(status).c_str());
    for (const std::wstring& file : {std::wstring(base), out, err, status}) {
        DeleteFileW(file.c_str());
    }
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fwrite(errors.data(), 1, errors.size(), stderr);
    return exitCode;
}

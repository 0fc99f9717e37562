// A second Tarquela, as far as a run file goes, for run_file_windows_test.cpp:
//   run_file_second_program open PATH REPORT    opens the run at PATH and closes it
//   run_file_second_program replace PATH REPORT saves a run of its own at PATH
//   run_file_second_program die PATH REPORT     opens it, books a change and dies without
//                                               closing it
// Writes the reason of a refusal (UTF-8) to REPORT and exits 1; exits 0 when it was done.

#include "run_builder.h"
#include "run_file.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <variant>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        return 2;
    }
    const std::wstring mode = argv[1];
    const std::filesystem::path path = argv[2];
    std::string refusal;
    if (mode == L"replace") {
        auto created = tarquela::RunFile::create(path, tarquela::workedRun());
        if (const auto* failure = std::get_if<tarquela::StoreFailure>(&created)) {
            refusal = tarquela::storeFailureReason(*failure);
        }
    } else {
        auto opened = tarquela::RunFile::open(path);
        if (const auto* failure = std::get_if<tarquela::StoreFailure>(&opened)) {
            refusal = tarquela::storeFailureReason(*failure);
        } else if (mode == L"die") {
            // A change booked, then as a crash or a killed program: nothing closed,
            // nothing unlocked.
            auto& [file, run] = std::get<tarquela::RunFile::Opened>(opened);
            if (auto failure = file->commit(
                    run, {{tarquela::SetHeader{tarquela::HeaderField::Location, "antes del corte"},
                           std::nullopt}})) {
                refusal = tarquela::storeFailureReason(*failure);
            } else {
                ::TerminateProcess(::GetCurrentProcess(), 3);
            }
        }
    }
    std::ofstream(std::filesystem::path(argv[3]), std::ios::binary) << refusal;
    return refusal.empty() ? 0 : 1;
}

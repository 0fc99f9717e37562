// The run file on Windows: a file open in one Tarquela is refused to a second one
// (another process) until it is closed or its program dies, which loses nothing it
// booked; the names Windows treats as its own (devices such as CON or NUL, trailing dots
// and blanks, names beyond the ANSI code page) keep the run; and what the system refuses
// is told in the surveyor's words.

#include "failure_texts.h"
#include "file_system.h"
#include "run_builder.h"
#include "run_file.h"
#include "run_file_reasons.h"
#include "run_keeper.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace tarquela {
namespace {

class RunFileOnWindows : public ::testing::Test {
protected:
    RunFileOnWindows() {
        folder = std::filesystem::temp_directory_path() /
                 ("tarquela-" + std::to_string(::GetCurrentProcessId()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~RunFileOnWindows() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    struct Outcome {
        DWORD exitCode = 0;
        std::string refusal;
    };
    // The second program (beside this one) in `mode` on `path`.
    Outcome secondProgram(const wchar_t* mode, const std::filesystem::path& path) {
        wchar_t self[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::filesystem::path program =
            std::filesystem::path(self).parent_path() / L"run_file_second_program.exe";
        const std::filesystem::path report = folder / L"report.txt";
        std::wstring command = L"\"" + program.wstring() + L"\" " + mode + L" \"" +
                               path.wstring() + L"\" \"" + report.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        Outcome outcome;
        if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)) {
            ADD_FAILURE() << "cannot start " << program << ": error " << ::GetLastError();
            return outcome;
        }
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::GetExitCodeProcess(process.hProcess, &outcome.exitCode);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        std::ifstream in(report, std::ios::binary);
        outcome.refusal.assign(std::istreambuf_iterator<char>(in), {});
        return outcome;
    }

    std::filesystem::path folder;
};

std::unique_ptr<RunFile> created(const std::filesystem::path& path) {
    auto made = RunFile::create(path, workedRun());
    if (const auto* failure = std::get_if<StoreFailure>(&made)) {
        ADD_FAILURE() << "cannot create " << path << ": " << storeFailureReason(*failure);
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<RunFile>>(made));
}

TEST_F(RunFileOnWindows, ASecondProgramIsRefusedTheFileUntilTheFirstLetsItGo) {
    const std::filesystem::path path = folder / L"Línea 1.tarquela";
    std::unique_ptr<RunFile> held = created(path);
    ASSERT_TRUE(held);

    const Outcome opening = secondProgram(L"open", path);
    EXPECT_EQ(opening.exitCode, 1u);
    EXPECT_EQ(opening.refusal, texts::kAlreadyOpen);
    // Nor may it save a run of its own over the file: the first window books on.
    const Outcome replacing = secondProgram(L"replace", path);
    EXPECT_EQ(replacing.exitCode, 1u);
    EXPECT_EQ(replacing.refusal, texts::kAlreadyOpen);
    const tarquela::Run run = workedRun();
    EXPECT_EQ(held->commit(run, {{SetHeader{HeaderField::Project, "sigue"}, std::nullopt}}),
              std::nullopt);

    held.reset();
    EXPECT_EQ(secondProgram(L"open", path).exitCode, 0u);
    // A program that dies holding the file leaves no lock behind, and loses nothing it
    // booked before it died.
    EXPECT_EQ(secondProgram(L"die", path).exitCode, 3u);
    auto reopened = RunFile::open(path);
    ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(reopened))
        << storeFailureReason(std::get<StoreFailure>(reopened));
    EXPECT_EQ(std::get<RunFile::Opened>(reopened).run.header[0], "sigue");
    EXPECT_EQ(std::get<RunFile::Opened>(reopened).run.header[1], "antes del corte");
}

// Imported runs are named after their files: a device's name would be no file at all.
TEST_F(RunFileOnWindows, ImportedRunsNamedLikeDevicesOrOutsideTheCodePageAreKept) {
    struct NameCase {
        const char* baseName;
        const char* fileName; // as fileStemFrom makes it, then as the folder lists it
    };
    const NameCase cases[] = {
        {"CON", "CON_.tarquela"},
        {"nul.gsi", "nul_.gsi.tarquela"},
        {"Com1 .dat", "Com1_ .dat.tarquela"},
        {"LPT9", "LPT9_.tarquela"},
        {"Nivelación «Ñandú» – ŁÓDŹ", "Nivelación «Ñandú» – ŁÓDŹ.tarquela"},
    };
    tarquela::Run imported = workedRun();
    imported.source = ImportedSource{"x.gsi", std::string(64, '0'), "Leica GSI-8", "Línea 1"};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.baseName);
        auto made = RunKeeper::createIn(folder / L"importadas", c.baseName, imported, "GSI");
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunKeeper>>(made))
            << storeFailureReason(std::get<StoreFailure>(made));
        auto& keeper = std::get<std::unique_ptr<RunKeeper>>(made);
        EXPECT_EQ(keeper->file()->name(), c.fileName);
        keeper->close();

        std::vector<std::string> listed;
        for (const auto& entry : std::filesystem::directory_iterator(folder / L"importadas")) {
            const std::u8string name = entry.path().filename().u8string();
            listed.emplace_back(name.begin(), name.end());
        }
        EXPECT_EQ(listed, std::vector<std::string>{c.fileName});
        {
            auto opened = RunFile::open(folder / L"importadas" / pathFromUtf8(c.fileName));
            ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(opened))
                << storeFailureReason(std::get<StoreFailure>(opened));
            EXPECT_EQ(std::get<RunFile::Opened>(opened).file->importedFile(), "GSI");
        }
        std::filesystem::remove_all(folder / L"importadas");
    }
}

// Windows drops dots and blanks at the end of a name: the run saved under such a name is
// the file it names, and the run goes on in it.
TEST_F(RunFileOnWindows, ARunSavedUnderANameEndingInDotsOrBlanksGoesOnInTheFileItNames) {
    for (const wchar_t* typed : {L"nueva.tarquela.", L"nueva.tarquela . .", L"nueva.tarquela  "}) {
        SCOPED_TRACE(std::filesystem::path(typed).string());
        std::unique_ptr<RunFile> file = created(folder / L"origen.tarquela");
        ASSERT_TRUE(file);
        ASSERT_EQ(file->saveAs(folder / typed), std::nullopt);
        const tarquela::Run run = workedRun();
        ASSERT_EQ(file->commit(run, {{SetHeader{HeaderField::Section, "B"}, std::nullopt}}),
                  std::nullopt);
        file.reset();
        auto opened = RunFile::open(folder / L"nueva.tarquela");
        ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(opened))
            << storeFailureReason(std::get<StoreFailure>(opened));
        EXPECT_EQ(std::get<RunFile::Opened>(opened).run.header[2], "B");
        opened = RunFile::Opened{};
        std::filesystem::remove(folder / L"nueva.tarquela");
        std::filesystem::remove(folder / L"origen.tarquela");
    }
}

TEST_F(RunFileOnWindows, WhatTheSystemRefusesIsToldInTheSurveyorsWords) {
    std::filesystem::create_directory(folder / L"carpeta.tarquela");
    struct RefusalCase {
        const wchar_t* path;
        const char* reason;
    };
    const RefusalCase opening[] = {
        {L"no hay.tarquela", texts::kNoSuchFile},
        {L"falta\\x.tarquela", texts::kNoSuchFile},
        {L"carpeta.tarquela", texts::kNotRunFile},
    };
    for (const RefusalCase& c : opening) {
        SCOPED_TRACE(std::filesystem::path(c.path).string());
        auto opened = RunFile::open(folder / c.path);
        ASSERT_TRUE(std::holds_alternative<StoreFailure>(opened));
        EXPECT_EQ(storeFailureReason(std::get<StoreFailure>(opened)), c.reason);
    }
    auto made = RunFile::create(folder / L"falta" / L"x.tarquela", workedRun());
    ASSERT_TRUE(std::holds_alternative<StoreFailure>(made));
    EXPECT_EQ(storeFailureReason(std::get<StoreFailure>(made)), "la carpeta no existe");
}

} // namespace
} // namespace tarquela

// tarquela-red: adjusts a levelling network from the command line and prints the report.
//   tarquela-red FILE           the report as text
//   tarquela-red --cotas FILE   name, height (m) and σ (mm) of each adjusted mark, then s0
//                               (s₀ in mm to four decimals) and the degrees of freedom
//   tarquela-red --xml OUT FILE  the report, and the adjustment written to OUT as GNU
//                               Gama's adjustment results (gama-local-adjustment XML)
//   tarquela-red --help          the usage, exit status 0
//   --alfa0 P, --beta0 P, --metodo-b   data snooping's α₀ and β₀ (fractions: 0.05) and the
//                               global test by the B-method for this adjustment, instead
//                               of the network's own settings
//   tarquela-red --subir FILE SERVER      the network file and its runs onto the office server
//   tarquela-red --descargar SERVER FILE  a network of the office server into a network file
// FILE is a network file (.tarquelared, its runs read from their run files) or GNU Gama
// XML (gama-local); SERVER a network on the office server, "postgresql://host/db?network=
// Norte" or libpq's words "service=obra network=Norte", which can stand for FILE too (the
// adjustment is then recorded on the server when the role may adjust). Exit status: 0 when the global test passes (or
// there is no redundancy to test), 1 when it fails, 2 when the network cannot be read
// or adjusted (every refusal names the file: missing, a folder, unreadable, not a
// network, no observations, a run that cannot be read, no datum…).

#include "book_language.h"
#include "source_text.h"
#include "file_system.h"
#include "gama_xml.h"
#include "network_file.h"
#include "network_lines.h"
#include "network_report.h"

#ifdef TARQUELA_OFFICE
#include "tarquela_red_office.h"
#endif

#ifdef TARQUELA_TRANSLATED
#include "startup/interface_language.h"

#include <QCoreApplication>
#endif

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kCannotAdjust = 2;

constexpr const char* kUsage = TARQUELA_TRANSLATE_NOOP(
    "tarquela",
    "Uso: tarquela-red [--cotas] [--xml SALIDA] [--alfa0 P] [--beta0 P] [--metodo-b]\n"
    "                   ARCHIVO\n"
    "  ARCHIVO: una red de Tarquela (.tarquelared) o de GNU Gama (XML gama-local).\n"
    "  --cotas: solo las cotas compensadas (nombre, cota, σ) y s0.\n"
    "  --xml SALIDA: además, la compensación como resultados de GNU Gama\n"
    "    (gama-local-adjustment) en SALIDA.\n"
    "  --alfa0 P, --beta0 P: la significación α₀ y la potencia β₀ de la detección\n"
    "    de errores groseros, como fracciones (0.001, 0.80), en lugar de las de la red.\n"
    "  --metodo-b: el α de la prueba global sale de α₀ y β₀ (método B de Baarda).\n"
    "  Salida: 0 si la prueba global se cumple, 1 si no, 2 si la red no se puede leer o\n"
    "  compensar.\n");

// `reason` (a source text) said of the file.
int refuse(const std::string& path, const char* reason) {
    std::cerr << "tarquela-red: " << path << ": " << tarquela::said(reason) << "\n";
    return kCannotAdjust;
}

void printUsage(std::ostream& out) {
    out << tarquela::said(kUsage);
#ifdef TARQUELA_OFFICE
    out << tarquela::said(TARQUELA_TRANSLATE_NOOP(
        "tarquela", "     tarquela-red --subir ARCHIVO SERVIDOR\n"
                    "     tarquela-red --descargar SERVIDOR ARCHIVO\n"
                    "  SERVIDOR: una red de la oficina, postgresql://equipo/obra?network=NOMBRE,\n"
                    "  que también sirve como ARCHIVO.\n"));
#endif
}

// The arguments as the system gives them, in UTF-8: on Windows the command line is read
// in UTF-16 (main's char** is in the ANSI code page, which loses names outside it).
std::vector<std::string> commandLine(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size > 0 ? static_cast<std::size_t>(size - 1) : 0, '\0');
        if (size > 1) {
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        }
        arguments.push_back(std::move(text));
    }
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

int usage() {
    printUsage(std::cerr);
    return kCannotAdjust;
}

// A probability given to `option`, strictly between 0 and 1 ("0.05", or "0,05" as it is
// written in Spanish); nothing, and the refusal said naming the option, for any other.
std::optional<tarquela::Decimal> probabilityOption(const std::string& option,
                                                   std::string text) {
    if (const auto comma = text.find(','); comma != std::string::npos) {
        text[comma] = '.';
    }
    const auto value = tarquela::Decimal::fromExactText(text);
    if (!value || *value <= tarquela::Decimal() || *value >= tarquela::Decimal::of(1)) {
        std::cerr << "tarquela-red: "
                  << tarquela::said(TARQUELA_TRANSLATE_NOOP(
                                        "tarquela", "%1: «%2» no es una probabilidad entre 0 y 1"),
                                    {option, text})
                  << "\n";
        return std::nullopt;
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarquela::network;
#ifdef TARQUELA_TRANSLATED
    // Refusals, warnings and the report in the desktop's language, as the windows say
    // them (Spanish, their source, in any language but English).
    QCoreApplication application(argc, argv);
    tarquela::installInterfaceLanguage(tarquela::interfaceLanguageFor(QLocale::system()));
#endif
    const std::vector<std::string> args = commandLine(argc, argv);
    const int count = static_cast<int>(args.size());
    bool heightsOnly = false;
    std::string path;
    std::string xmlOut;
    std::optional<tarquela::Decimal> significance;
    std::optional<tarquela::Decimal> power;
    bool byBMethod = false;
    for (int i = 1; i < count; ++i) {
        const std::string& argument = args[i];
#ifdef TARQUELA_OFFICE
        if ((argument == "--subir" || argument == "--descargar") && count == 4 && i == 1) {
            return argument == "--subir" ? tarquela::office::uploadCommand(args[2], args[3])
                                         : tarquela::office::downloadCommand(args[2], args[3]);
        }
#endif
        if (argument == "--help" || argument == "-h") {
            printUsage(std::cout);
            return kPassed;
        }
        if (argument == "--cotas") {
            heightsOnly = true;
        } else if (argument == "--xml" && i + 1 < count && xmlOut.empty()) {
            xmlOut = args[++i];
        } else if (argument == "--alfa0" || argument == "--beta0") {
            if (i + 1 >= count) {
                return usage();
            }
            auto value = probabilityOption(argument, args[++i]);
            if (!value) {
                return kCannotAdjust;
            }
            (argument == "--alfa0" ? significance : power) = value;
        } else if (argument == "--metodo-b") {
            byBMethod = true;
        } else if (path.empty() &&
                   (argument.empty() || argument.front() != '-' || argument == "-")) {
            path = argument;
        } else {
            return usage();
        }
    }
    if (path.empty()) {
        return usage();
    }
    Network network;
    std::vector<std::string> undeclared;
    std::vector<std::string> notes;
    std::optional<AdjustmentRefusal> refused;
    // A network file's index, made as its runs were read, so that the register is not
    // hashed a second time for the checks and the adjustment.
    std::optional<NetworkIndex> index;
    std::string title = std::filesystem::path(path).filename().string();
#ifdef TARQUELA_OFFICE
    // A network on the office server, read as a file is; its adjustment then recorded.
    std::function<std::optional<std::string>(const ReportSections&, const std::string&)> record;
    auto server = tarquela::office::serverNetwork(path);
    if (server) {
        if (const auto* reason = std::get_if<std::string>(&*server)) {
            std::cerr << "tarquela-red: " << path << ": " << *reason << "\n";
            return kCannotAdjust;
        }
        auto& command = std::get<tarquela::office::CommandNetwork>(*server);
        if (command.unreadableLine) {
            for (const std::string& note : command.notes) {
                std::cerr << "tarquela-red: " << note << "\n";
            }
            return kCannotAdjust;
        }
        network = std::move(command.network);
        notes = std::move(command.notes);
        title = command.title;
        record = std::move(command.record);
    }
    if (!server) {
#endif
    // What is wrong with the file, said before anything is read from it.
    std::error_code statusError;
    const auto status = std::filesystem::status(tarquela::pathFromUtf8(path), statusError);
    if (!std::filesystem::exists(status)) {
        return refuse(path, TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo no existe"));
    }
    if (std::filesystem::is_directory(status)) {
        return refuse(path,
                      TARQUELA_TRANSLATE_NOOP("tarquela", "es una carpeta, no un archivo de red"));
    }
    std::ifstream file(tarquela::pathFromUtf8(path), std::ios::binary);
    if (!file) {
        return refuse(path, TARQUELA_TRANSLATE_NOOP(
                                "tarquela", "no se puede leer (permisos, o el disco no responde)"));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    file.close();
    if (looksLikeSqlite(bytes.str())) {
        auto opened = NetworkFile::open(tarquela::pathFromUtf8(path));
        if (const auto* failure = std::get_if<tarquela::StoreFailure>(&opened)) {
            std::cerr << "tarquela-red: " << path << ": " << tarquela::storeFailureReason(*failure) << "\n";
            return kCannotAdjust;
        }
        const NetworkContent& document =
            std::get<std::unique_ptr<NetworkFile>>(opened)->content();
        AssembledNetwork assembled = assembleNetwork(document, loadRunFile);
        notes = lineNotes(document, assembled.lines);
        refused = unreadableRefusal(document, assembled);
        network = std::move(assembled.network);
        index = std::move(assembled.index);
    } else {
        auto read = readGamaXml(bytes.str(), &undeclared);
        if (const auto* error = std::get_if<GamaError>(&read)) {
            std::cerr << "tarquela-red: " << path << ": " << error->text() << "\n";
            return kCannotAdjust;
        }
        network = std::move(std::get<Network>(read));
    }
#ifdef TARQUELA_OFFICE
    }
#endif
    const AdjustmentSettings asKept = network.settings;
    if (significance) {
        network.settings.snoopingSignificance = *significance;
    }
    if (power) {
        network.settings.snoopingPower = *power;
    }
    network.settings.globalTestByBMethod = network.settings.globalTestByBMethod || byBMethod;
    ReportSections sections = index ? reportSections(network, *index, title, notes, refused)
                                    : reportSections(network, title, notes, refused);
    sections.undeclared = std::move(undeclared);
    const auto* adjustment = std::get_if<Adjustment>(&sections.adjustment);
    // Written once, for the office's record and for the page alike (tens of megabytes at
    // 10⁵ marks).
    std::optional<std::string> report;
    const auto written = [&]() -> const std::string& {
        if (!report) {
            report = reportText(network, sections);
        }
        return *report;
    };
#ifdef TARQUELA_OFFICE
    // The office records an adjustment of the network as it keeps it, so one by other
    // settings given here is only printed (options that repeat its own change nothing).
    const bool ownSettings = network.settings == asKept;
    if (record && adjustment && ownSettings) {
        if (auto failure = record(sections, written())) {
            std::cerr << "tarquela-red: " << path << ": " << *failure << "\n";
        }
    } else if (record && adjustment) {
        std::cerr << "tarquela-red: " << path << ": "
                  << tarquela::said(TARQUELA_TRANSLATE_NOOP(
                         "tarquela", "no se registra en la oficina: no se compensó con los "
                                     "ajustes de la red"))
                  << "\n";
    }
#endif
    if (heightsOnly) {
        for (const std::string& note : notes) {
            std::cerr << "tarquela-red: " << note << "\n";
        }
        for (const std::string& warning : inputWarnings(network, sections)) {
            std::cerr << "tarquela-red: " << path << ": " << warning << "\n";
        }
        if (adjustment) {
            std::cout << heightsText(network, *adjustment);
        }
    } else {
        std::cout << written();
    }
    if (!adjustment) {
        std::cerr << "tarquela-red: " << path << ": "
                  << std::get<AdjustmentRefusal>(sections.adjustment).reason << "\n";
        return kCannotAdjust;
    }
    if (!xmlOut.empty()) {
        std::ofstream out(tarquela::pathFromUtf8(xmlOut), std::ios::binary);
        out << writeGamaAdjustmentXml(network, *adjustment, title);
        out.close();
        if (!out) {
            return refuse(xmlOut, TARQUELA_TRANSLATE_NOOP("tarquela", "no se pudo escribir"));
        }
    }
    if (!adjustment) {
        return kCannotAdjust;
    }
    return adjustment->globalTest && !adjustment->globalTest->passed ? kFailed : kPassed;
}

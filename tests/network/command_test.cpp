// tarquela-red on the published networks and on networks that fail or cannot be
// adjusted: what it prints and its exit status.

#include "gama_xml.h"
#include "network_file.h"
#include "network_fixtures.h"
#include "network_lines.h"
#include "run_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace tarquela::network {
namespace {

using namespace test;

struct Output {
    std::string text;
    int status = -1;
};

// A text in double quotes: one word of a command line for a POSIX shell and cmd.exe alike.
std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// tarquela-red run through the system's shell, as a surveyor runs it from a terminal:
// what it wrote to its standard output and error, in order, and its exit status. On a
// POSIX system it runs in the C locale, whose interface is the program's Spanish, unless
// told another (`locale`); Windows' test prefix is Spanish already.
Output tarquelaRed(const std::string& arguments, const std::string& locale = "C") {
    Output output;
    const std::string program = std::filesystem::path(TARQUELA_RED).make_preferred().string();
    std::string command = inQuotes(program) + " " + arguments + " 2>&1";
#ifndef _WIN32
    command = "env LANGUAGE= LC_ALL=" + locale + " LC_MESSAGES=" + locale + " LANG=" + locale +
              " " + command;
#else
    (void)locale;
#endif
#ifdef _WIN32
    // cmd.exe /c takes away the first and the last quote of a line that starts with one,
    // so the line is quoted once more as a whole. The pipe is read in text mode: the
    // program's CR LF line ends come back as "\n".
    command = inQuotes(command);
    FILE* pipe = _popen(command.c_str(), "r");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    if (!pipe) {
        return output;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.text.append(buffer, read);
    }
#ifdef _WIN32
    // The shell's exit code, which is the program's.
    output.status = _pclose(pipe);
#else
    const int status = pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return output;
}

// A published network's file, as a word of tarquela-red's command line.
std::string fixture(const char* name) {
    return inQuotes(std::string(NETWORK_FIXTURES) + "/" + name);
}

// A file of the scratch folder, the folder made: tests run in any order, in parallel, and
// the first to write there makes it.
std::filesystem::path scratchFile(const char* name) {
    const auto path = std::filesystem::path(NETWORK_SCRATCH) / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

// `network` written to a GNU Gama file, named as a word of tarquela-red's command line.
std::string written(const Network& network, const char* name) {
    const auto path = scratchFile(name);
    std::ofstream(path) << writeGamaXml(network);
    return inQuotes(path.string());
}

// Published (http://www.vrmapper.com/gama/1doutput.html): 4 998.77513 σ 3.1, 3
// 997.93325 σ 3.5, 2 999.27487 σ 3.1 mm; m0' 5.42 with 5 degrees of freedom, [pvv]
// 146.625. By hand: the loop closes by −12.5 mm, shared in four, so that 2 is exactly
// 999.274875 m, which rounds half away from zero to 999.27488 (Gama's printf gave the
// binary neighbour below it); s₀ = √(146.625 / 5) = 5.41526 mm.
TEST(TarquelaRed, HeightsOfTheGamaSampleAsPublished) {
    const Output output = tarquelaRed("--cotas " + fixture("gama_sample_1d.xml"));
    EXPECT_EQ(output.status, 0) << output.text;
    EXPECT_EQ(output.text, "4\t998.77513\t3.06\n"
                           "3\t997.93325\t3.54\n"
                           "2\t999.27488\t3.06\n"
                           "s0\t5.4153\t5\n");
}

// Published: error factor 1.243 on σ₀ 6 mm/√km (s₀ = 7.46 mm), 3 redundant
// observations, the χ² test passed. By hand, with fractions: vᵀPv = 166.9017 mm², so
// s₀ = √(166.9017 / 3) = 7.4588 mm.
TEST(TarquelaRed, ReportOfTheStrangBorreNetwork) {
    const Output output = tarquelaRed(fixture("strang_borre.xml"));
    EXPECT_EQ(output.status, 0) << output.text;
    EXPECT_NE(output.text.find("grados de libertad 3"), std::string::npos) << output.text;
    EXPECT_NE(output.text.find("s₀ = 7.4588 mm"), std::string::npos) << output.text;
    EXPECT_NE(output.text.find(": cumple."), std::string::npos) << output.text;
    const Output heights = tarquelaRed("--cotas " + fixture("strang_borre.xml"));
    EXPECT_NE(heights.text.find("\ns0\t7.4588\t3\n"), std::string::npos) << heights.text;
}

// GNU Gama's own levelling tests (its sources, tests/gama-local/input/krumm/1D/), whose
// nets F. Krumm collected in "Geodetic Network Adjustment Examples" (Universität
// Stuttgart, rev. 3.5, 2020) from the textbooks named in each fixture: every height to
// 0.01 mm and s₀ to 0.0001 mm of Gama's stored results (the .xml beside each input,
// gama-local-adjustment, <adjusted> and <aposteriori>). Krumm_Height_dyn takes a
// covariance matrix of coordinates and Niemeier_Height_free is a free network: neither is
// a levelling network of fixed marks, and neither is here.
TEST(TarquelaRed, GamasLevellingTestsAdjustToGamasStoredResults) {
    struct Height {
        const char* name;
        double metres;
    };
    struct Net {
        const char* file;
        std::vector<Height> heights;
        double s0;
        int degreesOfFreedom;
    };
    const Net nets[] = {
        {"krumm_height_fix.xml",
         {{"1", 93.4560000000000031},
          {"2", 107.7541363640417416},
          {"3", 103.4535454547625193},
          {"4", 100.4620000000000033}},
         4.7193992,
         1},
        {"baumann_height_fix.xml",
         {{"1", 199.2892349206036613},
          {"10", 210.8825736634288148},
          {"11", 211.3773284526541829},
          {"12", 204.4083800354235905},
          {"13", 199.8866962472278601},
          {"2", 199.9129333333116847},
          {"3", 207.6425499999613749},
          {"5", 218.3765257515089218},
          {"7", 212.9009666826564455}},
         0.44240663,
         11},
        {"ghilani12_6_height_fix.xml",
         {{"B", 448.1087117287866022}, {"C", 453.4684677834756030}, {"D", 444.9436053313361299}},
         651.18426,
         3},
        {"niemeier_height_fix1.xml",
         {{"1", 68.9234684478750523},
          {"2", 60.7152536911847491},
          {"3", 63.1937645497387948},
          {"4", 56.2838217968924894},
          {"5", 44.3225537251617041}},
         3.3941763,
         4},
    };
    for (const Net& net : nets) {
        const Output output = tarquelaRed("--cotas " + fixture(net.file));
        std::istringstream lines(output.text);
        std::map<std::string, double> shown;
        std::string name;
        std::string height;
        std::string rest;
        double s0 = -1;
        int f = -1;
        while (std::getline(lines, name, '\t') && std::getline(lines, height, '\t') &&
               std::getline(lines, rest)) {
            if (name == "s0") {
                s0 = std::stod(height);
                f = std::stoi(rest);
            } else {
                shown[name] = std::stod(height);
            }
        }
        EXPECT_EQ(shown.size(), net.heights.size()) << net.file << "\n" << output.text;
        for (const Height& expected : net.heights) {
            ASSERT_TRUE(shown.contains(expected.name)) << net.file << " " << expected.name;
            EXPECT_NEAR(shown[expected.name], expected.metres, 0.00001)
                << net.file << " " << expected.name;
        }
        EXPECT_NEAR(s0, net.s0, 0.0001) << net.file;
        EXPECT_EQ(f, net.degreesOfFreedom) << net.file;
    }
}

// Every refusal names the file and says what is wrong with it; --help is no refusal.
TEST(TarquelaRed, InputsAreRefusedNamingTheFile) {
    const auto scratch = std::filesystem::path(NETWORK_SCRATCH);
    std::filesystem::create_directories(scratch / "una carpeta");
    Network empty;
    empty.points = {fixedMark("A", "10")};
    struct Case {
        const char* name;
        std::string file;
        const char* said;
    };
    const Case cases[] = {
        {"a missing file", (scratch / "no_existe.xml").string(), "el archivo no existe"},
        {"a folder", (scratch / "una carpeta").string(), "es una carpeta"},
        {"a file with no observations", "", "no tiene observaciones"},
    };
    for (const Case& c : cases) {
        const std::string file =
            c.file.empty() ? (scratch / "sin_observaciones.xml").string() : c.file;
        if (c.file.empty()) {
            std::ofstream(file) << writeGamaXml(empty);
        }
        for (const char* option : {"", "--cotas "}) {
            const Output output = tarquelaRed(option + inQuotes(file));
            EXPECT_EQ(output.status, 2) << c.name << option;
            EXPECT_NE(output.text.find("tarquela-red: " + file + ": "), std::string::npos)
                << c.name << "\n" << output.text;
            EXPECT_NE(output.text.find(c.said), std::string::npos) << c.name << "\n" << output.text;
        }
    }
    const Output help = tarquelaRed("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.text.find("Uso: tarquela-red"), std::string::npos) << help.text;
    EXPECT_EQ(tarquelaRed("--no-such-option x.xml").status, 2);
}

// It speaks the desktop's language as the windows do: English under an English locale,
// the program's Spanish under any other.
TEST(TarquelaRed, SpeaksTheDesktopsLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows test prefix's language is Spanish";
#endif
    const std::string missing =
        inQuotes((std::filesystem::path(NETWORK_SCRATCH) / "no_existe.xml").string());
    const struct {
        const char* locale;
        const char* refusal;
        const char* usage;
    } languages[] = {
        {"en_US.UTF-8", "the file does not exist", "Usage: tarquela-red"},
        {"es_ES.UTF-8", "el archivo no existe", "Uso: tarquela-red"},
        {"C", "el archivo no existe", "Uso: tarquela-red"},
    };
    for (const auto& language : languages) {
        const Output refused = tarquelaRed(missing, language.locale);
        EXPECT_EQ(refused.status, 2) << language.locale;
        EXPECT_NE(refused.text.find(language.refusal), std::string::npos)
            << language.locale << "\n" << refused.text;
        EXPECT_NE(tarquelaRed("--help", language.locale).text.find(language.usage),
                  std::string::npos)
            << language.locale;
    }
}

// A point declared and never observed is left out with a word; one a <dh> names but no
// <point> declares is adjusted as free, with a word: 10 + 1.5 = 11.5 m.
TEST(TarquelaRed, UnobservedAndUndeclaredPointsAreWarned) {
    const auto file = scratchFile("avisos.xml");
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n"
                           "<gama-local xmlns=\"http://www.gnu.org/software/gama/gama-local\">\n"
                           "<network><points-observations>\n"
                           "<point id=\"A\" z=\"10\" fix=\"z\"/>\n<point id=\"SOLO\" adj=\"z\"/>\n"
                           "<height-differences>\n"
                           "<dh from=\"A\" to=\"NUEVO\" val=\"1.5\" stdev=\"1\"/>\n"
                           "</height-differences>\n</points-observations></network>\n"
                           "</gama-local>\n";
    const Output output = tarquelaRed("--cotas " + inQuotes(file.string()));
    EXPECT_EQ(output.status, 0) << output.text;
    EXPECT_NE(output.text.find("NUEVO\t11.50000\t"), std::string::npos) << output.text;
    EXPECT_NE(output.text.find("el punto SOLO está declarado, pero ninguna observación lo alcanza"),
              std::string::npos)
        << output.text;
    EXPECT_NE(output.text.find("el punto NUEVO se usa en las observaciones, pero el archivo no lo "
                               "declara"),
              std::string::npos)
        << output.text;
    const Output report = tarquelaRed(inQuotes(file.string()));
    EXPECT_NE(report.text.find("Atención: el punto SOLO"), std::string::npos) << report.text;
}

// The value of the first <tag> after `after` in `xml`, as a number.
double valueAfter(const std::string& xml, const std::string& after, const std::string& tag) {
    const std::size_t from = xml.find(after);
    const std::size_t open = xml.find("<" + tag + ">", from == std::string::npos ? 0 : from);
    if (from == std::string::npos || open == std::string::npos) {
        ADD_FAILURE() << "no <" << tag << "> after " << after;
        return 0;
    }
    return std::stod(xml.substr(open + tag.size() + 2));
}

// Krumm's fix height network written as Gama's adjustment results: the values Gama
// stored for it (tests/gama-local/input/krumm/1D/Krumm_Height_fix.xml), read back from
// the elements of the same names.
TEST(TarquelaRed, TheAdjustmentAsGamaWritesItsResults) {
    const auto out = scratchFile("krumm_resultados.xml");
    std::filesystem::remove(out);
    const Output output =
        tarquelaRed("--xml " + inQuotes(out.string()) + " " + fixture("krumm_height_fix.xml"));
    EXPECT_EQ(output.status, 0) << output.text;
    std::ifstream file(out);
    std::stringstream read;
    read << file.rdbuf();
    const std::string xml = read.str();
    EXPECT_NE(xml.find("<gama-local-adjustment xmlns=\"http://www.gnu.org/software/gama/"
                       "gama-local-adjustment\">"),
              std::string::npos)
        << xml;
    EXPECT_EQ(valueAfter(xml, "<project-equations>", "equations"), 5);
    EXPECT_EQ(valueAfter(xml, "<project-equations>", "unknowns"), 4);
    EXPECT_EQ(valueAfter(xml, "<project-equations>", "degrees-of-freedom"), 1);
    EXPECT_NEAR(valueAfter(xml, "<project-equations>", "sum-of-squares"), 22.272729, 1e-5);
    EXPECT_NEAR(valueAfter(xml, "<standard-deviation>", "aposteriori"), 4.7193992, 1e-6);
    EXPECT_NEAR(valueAfter(xml, "<standard-deviation>", "ratio"), 0.944, 0.0005);
    EXPECT_NEAR(valueAfter(xml, "<standard-deviation>", "lower"), 0.031, 0.0005);
    EXPECT_NEAR(valueAfter(xml, "<standard-deviation>", "upper"), 2.241, 0.0005);
    EXPECT_NE(xml.find("<passed/>"), std::string::npos);
    EXPECT_NEAR(valueAfter(xml, "<fixed>", "z"), 110.956, 1e-9);
    EXPECT_NEAR(valueAfter(xml.substr(xml.find("<adjusted>")), "<id>2</id>", "z"),
                107.7541363640417, 1e-6);
    // The first height difference, 1 → 2: 14.301 adjusted to 14.2981364, σ 3.4417 mm,
    // qrr 0.368, f 23.129 %, standardized residual 1.000, real errors −7.000 and −4.136.
    const std::string first = "<height-diff> <from>1</from> <to>2</to>";
    EXPECT_NEAR(valueAfter(xml, first, "adj"), 14.2981363640417, 1e-6);
    EXPECT_NEAR(valueAfter(xml, first, "stdev"), 3.44166250617, 1e-5);
    EXPECT_NEAR(valueAfter(xml, first, "qrr"), 0.368, 0.0005);
    EXPECT_NEAR(valueAfter(xml, first, "f"), 23.129, 0.0005);
    EXPECT_NEAR(valueAfter(xml, first, "std-residual"), 1.000, 0.0005);
    EXPECT_NEAR(valueAfter(xml, first, "err-obs"), -7.000, 0.0005);
    EXPECT_NEAR(valueAfter(xml, first, "err-adj"), -4.136, 0.0005);
}

// The same network kept in a network file gives the same heights.
TEST(TarquelaRed, ANetworkFileGivesTheSameHeights) {
    const auto path = scratchFile("muestra.tarquelared");
    NetworkContent document;
    document.network = gamaSample1D();
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<NetworkFile>>(NetworkFile::create(path, document)));
    const Output output = tarquelaRed("--cotas " + inQuotes(path.string()));
    EXPECT_EQ(output.status, 0) << output.text;
    EXPECT_EQ(output.text, "4\t998.77513\t3.06\n"
                           "3\t997.93325\t3.54\n"
                           "2\t999.27488\t3.06\n"
                           "s0\t5.4153\t5\n");
}

// A section levelled directly between fixed A 100.000 and B 101.250: 1.245 − 1.250 =
// −5 mm over 1 km, outside 4 √1 = 4 mm. The report lists it with the loops and pairs.
TEST(TarquelaRed, TheReportListsTheClosureOfALineBetweenFixedMarks) {
    Network network;
    network.points = {fixedMark("A", "100.000"), fixedMark("B", "101.250"), freeMark("P")};
    network.observations = {levelled("A", "B", "1.245", "1"), levelled("A", "P", "0.5", "1"),
                            levelled("P", "B", "0.75", "1")};
    const Output output = tarquelaRed(written(network, "link.xml"));
    const auto section = output.text.find("Cierres entre puntos fijos (tolerancia 4 mm √K)");
    ASSERT_NE(section, std::string::npos) << output.text;
    const auto row = output.text.find("\nA         B", section);
    ASSERT_NE(row, std::string::npos) << output.text;
    const std::string line = output.text.substr(row + 1, output.text.find('\n', row + 1) - row - 1);
    EXPECT_NE(line.find(" 1.000 "), std::string::npos) << line;
    EXPECT_NE(line.find(" -5.00 "), std::string::npos) << line;
    EXPECT_NE(line.find(" 4.00 "), std::string::npos) << line;
    EXPECT_NE(line.find("no cumple"), std::string::npos) << line;
}

TEST(TarquelaRed, ExitStatusSaysFailedOrCannotAdjust) {
    // A loop whose misclosure, 30 mm on 3 km at 1 mm/√km, fails the global test.
    Network failing;
    failing.points = {fixedMark("A", "10"), freeMark("B"), freeMark("C")};
    failing.observations = {levelled("A", "B", "1", "1"), levelled("B", "C", "1", "1"),
                            levelled("C", "A", "-1.97", "1")};
    const Output failed = tarquelaRed(written(failing, "failing.xml"));
    EXPECT_EQ(failed.status, 1) << failed.text;
    EXPECT_NE(failed.text.find("no cumple"), std::string::npos) << failed.text;

    // No fixed mark: the points are named and nothing is adjusted.
    Network free = failing;
    free.points[0].fixed = false;
    const Output refused = tarquelaRed("--cotas " + written(free, "free.xml"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.text.find("A, B, C"), std::string::npos) << refused.text;

    EXPECT_EQ(tarquelaRed(fixture("no_such_file.xml")).status, 2);
    EXPECT_EQ(tarquelaRed("").status, 2);
}

// Data snooping's settings given for one adjustment. A loop A→B→C→A of three 1 km
// sections, σ₀ 1 mm/√km, misclosing by 4 mm: its one redundancy shared by three equal
// sections gives each r = 1/3 and a residual of −4/3 mm, so w = −4/√3 = −2.309, over the
// critical value 1.96 of α₀ = 5 % and under the 3.29 of Baarda's 0.1 %.
TEST(TarquelaRed, DataSnoopingsSettingsAreGivenByOptions) {
    Network loop;
    loop.points = {fixedMark("A", "100"), freeMark("B"), freeMark("C")};
    loop.observations = {levelled("A", "B", "1.000", "1"), levelled("B", "C", "0.500", "1"),
                         levelled("C", "A", "-1.496", "1")};
    const std::string file = written(loop, "bucle.xml");
    const std::string flagged = "superan el valor crítico, de mayor a menor";
    const Output atFive = tarquelaRed("--alfa0 0.05 " + file);
    EXPECT_NE(atFive.text.find(flagged), std::string::npos) << atFive.text;
    EXPECT_NE(atFive.text.find("valor crítico 1.96"), std::string::npos) << atFive.text;
    for (const char* options : {"", "--alfa0 0.001 "}) {
        const Output atBaardas = tarquelaRed(options + file);
        EXPECT_EQ(atBaardas.text.find(flagged), std::string::npos) << atBaardas.text;
        EXPECT_NE(atBaardas.text.find("valor crítico 3.29"), std::string::npos) << atBaardas.text;
    }
    const Output bMethod = tarquelaRed("--beta0 0,9 --metodo-b " + file);
    EXPECT_NE(bMethod.text.find("β₀ = 90 %"), std::string::npos) << bMethod.text;
    EXPECT_NE(bMethod.text.find("método B de Baarda"), std::string::npos) << bMethod.text;

    struct Refused {
        const char* options;
        const char* says; // empty: the usage
    };
    for (const Refused& r : {Refused{"--alfa0 1", "--alfa0: «1» no es una probabilidad"},
                             Refused{"--alfa0 0", "--alfa0: «0» no es una probabilidad"},
                             Refused{"--beta0 ochenta", "--beta0: «ochenta» no es una"},
                             Refused{"--beta0 -0.8", "--beta0: «-0.8» no es una"},
                             Refused{"--alfa0", "Uso: tarquela-red"}}) {
        const Output refused = tarquelaRed(file + " " + r.options);
        EXPECT_EQ(refused.status, 2) << r.options;
        EXPECT_NE(refused.text.find(r.says), std::string::npos) << refused.text;
    }
}

// Nothing partial: a network two of whose runs level A → B is not adjusted from the one
// left when the other's file is gone; tarquela-red names the line, its file and why, prints
// no heights, and exits 2, so that a script calling it publishes nothing.
TEST(TarquelaRed, ANetworkWithAMissingRunIsNotAdjusted) {
    const auto folder = std::filesystem::path(NETWORK_SCRATCH) / "falta";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto forward = folder / "ida.tarquela";
    const auto back = folder / "vuelta.tarquela";
    const tarquela::Run forwardRun =
        runFrom("100", {benchMarkEntry("A", "1.500"), turningPointEntry("B", "", "0.500")});
    const tarquela::Run backRun =
        runFrom("101", {benchMarkEntry("B", "0.800"), turningPointEntry("A", "", "1.798")});
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(forward, forwardRun)));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(back, backRun)));
    NetworkContent document;
    document.network.points = {fixedMark("A", "100"), freeMark("B")};
    document.network.settings.weights = WeightBasis::SetUps;
    document.lines = {NetworkLine{forward.string(), runContentSha256(forwardRun), {}},
                      NetworkLine{back.string(), runContentSha256(backRun), {}}};
    const auto path = folder / "red.tarquelared";
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<NetworkFile>>(NetworkFile::create(path, document)));
    // Both runs, one set-up each: B = 100 + (1.000 + 0.998) / 2.
    const Output whole = tarquelaRed("--cotas " + inQuotes(path.string()));
    EXPECT_EQ(whole.status, 0) << whole.text;
    EXPECT_EQ(whole.text.substr(0, 12), "B\t100.99900\t") << whole.text;

    std::filesystem::remove(back);
    for (const char* option : {"--cotas ", ""}) {
        const Output output = tarquelaRed(option + inQuotes(path.string()));
        EXPECT_EQ(output.status, 2) << output.text;
        EXPECT_NE(output.text.find("la línea 2 (" + back.string() + "): el archivo no existe"),
                  std::string::npos)
            << output.text;
        EXPECT_EQ(output.text.find("100.99"), std::string::npos) << output.text;
        EXPECT_EQ(output.text.find("101.00"), std::string::npos) << output.text;
    }
    // With neither run to read, A and B are not said to be out of every observation's
    // reach: it is the runs that are missing.
    std::filesystem::remove(forward);
    const Output none = tarquelaRed("--cotas " + inQuotes(path.string()));
    EXPECT_EQ(none.status, 2) << none.text;
    EXPECT_NE(none.text.find("la línea 1 ("), std::string::npos) << none.text;
    EXPECT_EQ(none.text.find("ninguna observación lo alcanza"), std::string::npos) << none.text;
}

} // namespace
} // namespace tarquela::network

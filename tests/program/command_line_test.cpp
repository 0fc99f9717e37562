// The program's command line: --help and --version answer on the standard output and
// end the program at once, before any window; an option it does not know is refused on
// the standard error.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tarquela {
namespace {

struct Answer {
    int exitCode;
    std::string out;
    std::string err;
};

Answer runProgram(const QStringList& arguments) {
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(TARQUELA_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "the program did not end by itself";
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(CommandLine, VersionAndHelpAnswerAndEnd) {
    const Answer version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The project's version (CMakeLists.txt), after the program's name, on a line of text
    // as the system ends one (Windows' standard output in text mode writes CR LF).
#ifdef _WIN32
    EXPECT_EQ(version.out, "tarquela " TARQUELA_VERSION "\r\n");
#else
    EXPECT_EQ(version.out, "tarquela " TARQUELA_VERSION "\n");
#endif

    const Answer help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("[archivos...]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("libreta de campo"), std::string::npos) << help.out;
}

TEST(CommandLine, AnUnknownOptionIsRefused) {
    const Answer unknown = runProgram({QStringLiteral("--no-such-option")});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.err.find("no-such-option"), std::string::npos) << unknown.err;
}

} // namespace
} // namespace tarquela

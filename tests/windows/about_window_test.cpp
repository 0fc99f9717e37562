// The About window on its own, with a registry, a PATH and a process starter of the
// test's making: its keys, and what "Información del Sistema" starts or says.

#include "about/about_window.h"
#include "message_boxes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarquela {
namespace {

using sysinfo::InMemoryRegistry;
using sysinfo::kHKeyLocalMachine;

const SeenBox kUnavailable{"sysInfoUnavailable", "Tarquela",
                           "System Information Is Unavailable At This Time", "", QMessageBox::NoIcon,
                           1};

class AboutTest : public ::testing::Test {
protected:
    // Builds the window once the test has set up the machine it runs on.
    void open() {
        auto* fake = new InMemoryRegistry(registry);
        SystemInfoLauncher launcher(std::unique_ptr<sysinfo::Registry>(fake), path,
                                    [this](const QString& program) {
                                        started.push_back(program.toStdString());
                                        return startSucceeds;
                                    });
        about = new AboutWindow(std::move(launcher));
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        watchForUnexpectedBoxes(watchdog, about);
    }
    void TearDown() override { delete about.data(); }

    QPushButton* button(const char* name) {
        return about->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    // A tool installed as this system has one, and the full path it is started by: on
    // Windows MSINFO32.EXE in the shared tools folder the registry names (Windows' tool is
    // looked for nowhere else), elsewhere `tool` in a folder of the PATH.
    std::string installTool(const char* tool) {
#ifdef _WIN32
        (void)tool;
        const QString folderPath = QDir::toNativeSeparators(folder.path());
        registry.setString(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                           "MSINFO", folderPath.toStdString());
        const QString file = folderPath + QStringLiteral("\\MSINFO32.EXE");
#else
        const QString file = QDir(folder.path()).filePath(QString::fromUtf8(tool));
        path = "/no/such/folder:" + folder.path().toStdString();
#endif
        QFile executable(file);
        EXPECT_TRUE(executable.open(QIODevice::WriteOnly));
        executable.close();
        executable.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.toStdString();
    }
    // Closing destroys the window once the event loop gets to it.
    bool destroyed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return about.isNull();
    }

    InMemoryRegistry registry;
    std::string path;
    bool startSucceeds = true;
    std::vector<std::string> started;
    QTemporaryDir folder;
    QPointer<AboutWindow> about;
    QTimer watchdog;
};

TEST_F(AboutTest, LoadsTheProgramTitleIntoTheCaptionAndTheTitleLabel) {
    open();
    EXPECT_EQ(about->objectName(), "Acercade");
    EXPECT_EQ(about->windowTitle(), "Acerca de Tarquela");
    EXPECT_EQ(about->findChild<QLabel*>("lblTitle")->text(), "Tarquela");
    EXPECT_EQ(about->findChild<QLabel*>("lblDisclaimer")->text(),
              "Advertencia: el Autor no se hace responsable de la utilización que pueda "
              "hacer de este programa");
    EXPECT_EQ(button("cmdSysInfo")->text(), "&Información del Sistema...");
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowType(), Qt::Tool); // not in the taskbar
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
}

struct KeyCase {
    const char* name;
    const char* focusOn;
    Qt::Key key;
    bool closes;
    int toolsStarted;
};

class AboutKeyTest : public AboutTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AboutKeyTest, EnterAndEscPressAceptarUnlessTheSystemButtonHasTheFocus) {
    const KeyCase& c = GetParam();
    installTool("hardinfo");
    open();
    button(c.focusOn)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(destroyed(), c.closes);
    EXPECT_EQ(static_cast<int>(started.size()), c.toolsStarted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AboutKeyTest,
    ::testing::Values(KeyCase{"EnterOnAceptar", "cmdOK", Qt::Key_Return, true, 0},
                      KeyCase{"EscOnAceptar", "cmdOK", Qt::Key_Escape, true, 0},
                      KeyCase{"EscOnTheSystemButton", "cmdSysInfo", Qt::Key_Escape, true, 0},
                      KeyCase{"EnterOnTheSystemButton", "cmdSysInfo", Qt::Key_Return, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, AceptarClosesAndDestroysTheWindow) {
    open();
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(destroyed());
}

TEST_F(AboutTest, WithNoToolAnywhereTheButtonSaysSoAndTheWindowStays) {
    open();
    const auto seen = closeMessageBoxDuring(
        about, [&] { QTest::mouseClick(button("cmdSysInfo"), Qt::LeftButton); });
    EXPECT_EQ(seen, std::optional(kUnavailable));
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(destroyed());
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutTest, AToolInstalledIsStartedByItsFullPathAndTheWindowStays) {
    const std::string tool = installTool("kinfocenter");
    open();
    QTest::mouseClick(button("cmdSysInfo"), Qt::LeftButton);
    EXPECT_EQ(started, std::vector<std::string>{tool});
    EXPECT_FALSE(destroyed());
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutTest, TheRegistrysToolComesBeforeThePath) {
    registry.setString(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                       "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe");
    installTool("hardinfo");
    open();
    about->startSystemInformation();
    EXPECT_EQ(started,
              std::vector<std::string>{
                  "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe"});
}

TEST_F(AboutTest, AToolThatFailsToStartGivesTheSameMessage) {
    const std::string tool = installTool("hardinfo");
    startSucceeds = false;
    open();
    const auto seen = closeMessageBoxDuring(about, [&] { about->startSystemInformation(); });
    EXPECT_EQ(seen, std::optional(kUnavailable));
    EXPECT_EQ(started, std::vector<std::string>{tool});
    EXPECT_TRUE(about->isVisible());
}

} // namespace
} // namespace tarquela

#pragma once

// tarquela-nivel-simulado started for a test: its pseudo-terminal's name read from its
// first line (waited for generously: a loaded machine may take seconds to start it), and
// the process stopped (and waited for) when the test is done, so that no simulated level
// outlives its test.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace tarquela {

class SimulatedLevel {
public:
    explicit SimulatedLevel(const QStringList& arguments) {
        process_.setProgram(QStringLiteral(TARQUELA_LEVEL_SIMULATOR));
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted(60000));
        while (!process_.canReadLine() && process_.waitForReadyRead(60000)) {
        }
        port_ = QString::fromUtf8(process_.readLine()).trimmed();
        EXPECT_FALSE(port_.isEmpty()) << "the simulated level named no port";
    }
    ~SimulatedLevel() { stop(); }
    SimulatedLevel(const SimulatedLevel&) = delete;
    SimulatedLevel& operator=(const SimulatedLevel&) = delete;

    const QString& port() const { return port_; }
    qint64 pid() const { return process_.processId(); }

    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }

private:
    QProcess process_;
    QString port_;
};

} // namespace tarquela

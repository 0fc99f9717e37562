#pragma once

// Every choice Tarquela remembers between sessions, in the user's settings (QSettings
// under the program's name, so the tests' own application name keeps theirs apart):
// each one read and written typed, under a key named in one place only
// (program_settings.cpp). Settings another Tarquela may write meanwhile (the runs open
// and recent) are read afresh and written through at once.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tarquela {

class ProgramSettings {
public:
    ProgramSettings();

    // Ver › Cifras de la libreta (on unless turned off) and Ver › Distancias (off unless
    // turned on).
    bool bookDigits();
    void setBookDigits(bool shown);
    bool sightDistances();
    void setSightDistances(bool shown);
    // Ver › Tres hilos, the stadia wires beside the readings (off unless turned on).
    bool threeWires();
    void setThreeWires(bool shown);
    // Ver › Perfil, the profile under the grid (off unless turned on).
    bool profile();
    void setProfile(bool shown);

    // Where a CSV was last exported, and in which variant.
    struct CsvChoice {
        QString folder;
        bool standard = false; // the standard variant (comma, full stop), else the Spanish
    };
    std::optional<CsvChoice> csvExport();
    void setCsvExport(const CsvChoice& choice);

    // The network file a bench mark's height was last taken from.
    QString lastNetworkFile();
    void setLastNetworkFile(const QString& path);

    // The level's two-peg test last booked in a run (collimation_figures.h's line), offered
    // to the next run of its day.
    QString lastCollimationTest();
    void setLastCollimationTest(const QString& line);

    // The office server runs are published to (libpq's address, never a password).
    QString officeAddress();
    void setOfficeAddress(const QString& address);
    // The network the Red window last opened from the office server (its address and
    // the network's name, never a password).
    QString officeNetwork();
    void setOfficeNetwork(const QString& address);

    // The runs shown last, the runs open now, and what Abrir reciente says of each run
    // (its path to its summary): read as another Tarquela may just have written them.
    QStringList recentRuns();
    void setRecentRuns(const QStringList& paths);
    QStringList openRuns();
    void setOpenRuns(const QStringList& paths);
    QVariantMap runSummaries();
    void setRunSummaries(const QVariantMap& summaries);

private:
    QSettings settings_;
};

} // namespace tarquela

#include "controls/program_settings.h"

#include <QCoreApplication>

namespace tarquela {
namespace {

// The keys, as earlier versions wrote them: a setting renamed here would be forgotten.
const QString kBookDigits = QStringLiteral("ver/cifrasLibro");
const QString kDistances = QStringLiteral("ver/distancias");
const QString kThreeWires = QStringLiteral("ver/treshilos");
const QString kProfile = QStringLiteral("ver/perfil");
const QString kCsvFolder = QStringLiteral("exportarCsv/carpeta");
const QString kCsvVariant = QStringLiteral("exportarCsv/variante");
const QString kLastNetwork = QStringLiteral("red/ultima");
const QString kLastCollimation = QStringLiteral("colimacion/ultima");
const QString kOffice = QStringLiteral("oficina/direccion");
const QString kOfficeNetwork = QStringLiteral("oficina/red");
const QString kRecentRuns = QStringLiteral("libretas/recientes");
const QString kOpenRuns = QStringLiteral("libretas/abiertas");
const QString kRunSummaries = QStringLiteral("libretas/resumenes");

const QString kStandardCsv = QStringLiteral("estándar");
const QString kSpanishCsv = QStringLiteral("español");

} // namespace

ProgramSettings::ProgramSettings()
    : settings_(QSettings::UserScope, QCoreApplication::applicationName()) {}

QString ProgramSettings::officeAddress() {
    return settings_.value(kOffice).toString();
}

void ProgramSettings::setOfficeAddress(const QString& address) {
    settings_.setValue(kOffice, address);
}

QString ProgramSettings::officeNetwork() {
    return settings_.value(kOfficeNetwork).toString();
}

void ProgramSettings::setOfficeNetwork(const QString& address) {
    settings_.setValue(kOfficeNetwork, address);
}

bool ProgramSettings::bookDigits() {
    return settings_.value(kBookDigits, true).toBool();
}

void ProgramSettings::setBookDigits(bool shown) {
    settings_.setValue(kBookDigits, shown);
}

bool ProgramSettings::sightDistances() {
    return settings_.value(kDistances, false).toBool();
}

void ProgramSettings::setSightDistances(bool shown) {
    settings_.setValue(kDistances, shown);
}

bool ProgramSettings::threeWires() {
    return settings_.value(kThreeWires, false).toBool();
}

void ProgramSettings::setThreeWires(bool shown) {
    settings_.setValue(kThreeWires, shown);
}

bool ProgramSettings::profile() {
    return settings_.value(kProfile, false).toBool();
}

void ProgramSettings::setProfile(bool shown) {
    settings_.setValue(kProfile, shown);
}

std::optional<ProgramSettings::CsvChoice> ProgramSettings::csvExport() {
    if (!settings_.contains(kCsvFolder)) {
        return std::nullopt;
    }
    return CsvChoice{settings_.value(kCsvFolder).toString(),
                     settings_.value(kCsvVariant).toString() == kStandardCsv};
}

void ProgramSettings::setCsvExport(const CsvChoice& choice) {
    settings_.setValue(kCsvFolder, choice.folder);
    settings_.setValue(kCsvVariant, choice.standard ? kStandardCsv : kSpanishCsv);
}

QString ProgramSettings::lastCollimationTest() {
    return settings_.value(kLastCollimation).toString();
}

void ProgramSettings::setLastCollimationTest(const QString& line) {
    settings_.setValue(kLastCollimation, line);
}

QString ProgramSettings::lastNetworkFile() {
    return settings_.value(kLastNetwork).toString();
}

void ProgramSettings::setLastNetworkFile(const QString& path) {
    settings_.setValue(kLastNetwork, path);
}

QStringList ProgramSettings::recentRuns() {
    settings_.sync(); // what another Tarquela wrote meanwhile
    return settings_.value(kRecentRuns).toStringList();
}

void ProgramSettings::setRecentRuns(const QStringList& paths) {
    settings_.setValue(kRecentRuns, paths);
    settings_.sync();
}

QStringList ProgramSettings::openRuns() {
    settings_.sync();
    return settings_.value(kOpenRuns).toStringList();
}

void ProgramSettings::setOpenRuns(const QStringList& paths) {
    settings_.setValue(kOpenRuns, paths);
    settings_.sync();
}

QVariantMap ProgramSettings::runSummaries() {
    settings_.sync();
    return settings_.value(kRunSummaries).toMap();
}

void ProgramSettings::setRunSummaries(const QVariantMap& summaries) {
    settings_.setValue(kRunSummaries, summaries);
    settings_.sync();
}

} // namespace tarquela

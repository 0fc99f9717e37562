#include "main_window/run_file_record.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarquela {
namespace {

const QString kRecentKey = QStringLiteral("libretas/recientes");
const QString kOpenKey = QStringLiteral("libretas/abiertas");

QStringList existing(const QStringList& paths) {
    QStringList found;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile()) {
            found.append(path);
        }
    }
    return found;
}

} // namespace

RunFileRecord::RunFileRecord()
    : settings_(QSettings::UserScope, QCoreApplication::applicationName()) {}

QStringList RunFileRecord::list(const QString& key) {
    settings_.sync(); // what another Tarquela wrote meanwhile
    return settings_.value(key).toStringList();
}

void RunFileRecord::setList(const QString& key, const QStringList& paths) {
    settings_.setValue(key, paths);
    settings_.sync();
}

QStringList RunFileRecord::recentRuns() {
    return existing(list(kRecentKey)).mid(0, kRecentRuns);
}

void RunFileRecord::noteRecent(const QString& path) {
    QStringList paths = existing(list(kRecentKey));
    paths.removeAll(path);
    paths.prepend(path);
    setList(kRecentKey, paths.mid(0, kRecentRuns));
}

QStringList RunFileRecord::openRuns() {
    return list(kOpenKey);
}

void RunFileRecord::noteOpen(const QString& path) {
    QStringList paths = list(kOpenKey);
    if (!paths.contains(path)) {
        paths.append(path);
        setList(kOpenKey, paths);
    }
}

void RunFileRecord::noteClosed(const QString& path) {
    QStringList paths = list(kOpenKey);
    if (paths.removeAll(path) > 0) {
        setList(kOpenKey, paths);
    }
}

} // namespace tarquela

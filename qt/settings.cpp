#include "qt/settings.h"

#include "station/station.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString pin_key = QStringLiteral("station/default_pin");
constexpr QFileDevice::Permissions owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions owner_folder = owner_only | QFileDevice::ExeOwner;

// the file exists, empty if new, with owner-only permissions before any value goes in:
// the settings writer keeps the permissions of the file it replaces
bool prepare_private_file(const QString& file) {
    const QFileInfo info(file);
    QDir folder = info.absoluteDir();
    if (!folder.exists()) {
        if (!QDir().mkpath(folder.absolutePath())) return true;
        QFile::setPermissions(folder.absolutePath(), owner_folder);
    }
    if (!info.exists()) {
        QFile created(file);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly, owner_only)) return true;
        created.close();
    }
    return !QFile::setPermissions(file, owner_only);
}

} // namespace

QString settings_file_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ostrel-editor/settings.ini");
}

bool load_default_pin(const QString& file) {
    if (!QFileInfo::exists(file)) return true;
    QSettings settings(file, QSettings::IniFormat);
    const QVariant pin = settings.value(pin_key);
    if (settings.status() != QSettings::NoError || !pin.isValid()) return true;
    set_default_pin_setting(pin.toByteArray().toStdString());
    return false;
}

bool save_default_pin(const QString& file, const std::string& pin) {
    if (prepare_private_file(file)) return true;
    QSettings settings(file, QSettings::IniFormat);
    // the PIN's bytes as they are, whatever the document's encoding
    settings.setValue(pin_key, QByteArray::fromStdString(pin));
    settings.sync();
    const bool failed = settings.status() != QSettings::NoError;
    // whatever the writer did, the file stays the owner's alone
    return !QFile::setPermissions(file, owner_only) || failed;
}

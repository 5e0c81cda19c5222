#include "qt/settings.h"

#include "station/station.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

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

std::optional<std::string> read_setting(const QString& file, const std::string& key) {
    if (!QFileInfo::exists(file)) return std::nullopt;
    QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    if (settings.status() != QSettings::NoError || !value.isValid()) return std::nullopt;
    return value.toByteArray().toStdString();
}

bool write_setting(const QString& file, const std::string& key, const std::string& value) {
    if (prepare_private_file(file)) return true;
    QSettings settings(file, QSettings::IniFormat);
    // the value's bytes as they are
    settings.setValue(QString::fromStdString(key), QByteArray::fromStdString(value));
    settings.sync();
    const bool failed = settings.status() != QSettings::NoError;
    // whatever the writer did, the file stays the owner's alone
    return !QFile::setPermissions(file, owner_only) || failed;
}

bool load_default_pin(const QString& file) {
    std::optional<std::string> pin = read_setting(file, default_pin_key);
    if (!pin) return true;
    set_default_pin_setting(*pin);
    return false;
}

bool save_default_pin(const QString& file, const std::string& pin) {
    return write_setting(file, default_pin_key, pin);
}

#include "qt/settings.h"

#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "qt/qt_platform.h"
#include "station/station.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// the file exists, empty if new, readable and writable by its owner alone before any value
// goes in (the settings writer keeps the permissions of the file it replaces); every
// missing folder above it is created usable by the owner alone, whatever the umask
bool prepare_private_file(const QString& file) {
    const std::string path = file_path_bytes(QFileInfo(file).absoluteFilePath());
    const std::string folder = file_path_bytes(QFileInfo(file).absolutePath());
    if (make_private_folders(folder)) return true;
    // a folder that is a link, or that another user could change, is never written in
    if (!private_folder_problem(folder).empty()) return true;
    // never through a link, never anything but a plain file of our own
    int fd = open_file(path, file_open::private_write);
    if (fd < 0) return true;
    file_status status;
    bool failed = !status_of_open_file(fd, &status) || !status.regular || !set_file_mode(fd, 0600);
    close_file(fd);
    return failed;
}

// every line blank, a comment, a "[section]" or a "key=value", no zero byte, a size that
// settings have: what the settings reader takes without an error (its own report of one
// is kept from its first reading of the file for the rest of the run)
bool readable_as_settings(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > (1 << 20)) return false;
    const QByteArray bytes = in.readAll();
    if (bytes.contains('\0')) return false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return false;
            continue;
        }
        if (!line.contains('=')) return false;
    }
    return true;
}

} // namespace

std::string settings_file_problem(const QString& file) {
    const std::string path = file_path_bytes(file);
    const std::string folder = file_path_bytes(QFileInfo(file).absolutePath());
    file_status folder_status;
    if (status_of_path(folder, &folder_status, file_look::not_links)) {
        std::string problem = private_folder_problem(folder);
        if (!problem.empty())
            return "The settings folder " +
                   file_path_bytes(QDir::toNativeSeparators(QFileInfo(file).absolutePath())) + " " + problem +
                   "; the editor neither reads nor writes settings there.";
    }
    file_status status;
    if (!status_of_path(path, &status, file_look::not_links)) return std::string();
    const std::string name = file_path_bytes(QDir::toNativeSeparators(file));
    if (status.link)
        return "The settings file " + name + " is a symbolic link; the editor does not write through it.";
    if (!status.regular) return "The settings file " + name + " is not a plain file.";
    if (!readable_as_settings(file) || !path_readable_writable(path))
        return "The settings file " + name + " cannot be read as settings; the editor leaves it as it is.";
    return std::string();
}

QString settings_file_path() {
    // on Windows the user's roaming application data; elsewhere the XDG configuration folder
    QString base = QString::fromStdString(system_settings_home());
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/ostrel-editor/settings.ini");
}

QString state_folder_path() {
    // on Windows the local application data, which stays on this computer
    const QString system_home = QString::fromStdString(system_state_home());
    if (!system_home.isEmpty()) return system_home + QStringLiteral("/ostrel-editor");
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/ostrel-editor");
}

std::optional<std::string> read_setting(const QString& file, const std::string& key) {
    if (!QFileInfo::exists(file) || !settings_file_problem(file).empty()) return std::nullopt;
    QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    if (settings.status() != QSettings::NoError || !value.isValid()) return std::nullopt;
    return value.toByteArray().toStdString();
}

bool write_setting(const QString& file, const std::string& key, const std::string& value) {
    // a file that is not ours to rewrite stays exactly as it is
    if (!settings_file_problem(file).empty() || prepare_private_file(file)) return true;
    {
        QSettings settings(file, QSettings::IniFormat);
        // the value's bytes as they are
        settings.setValue(QString::fromStdString(key), QByteArray::fromStdString(value));
        settings.sync();
        if (settings.status() != QSettings::NoError) return true;
    }
    // whatever the writer did, the file stays the owner's alone; stored only when it reads back
    if (prepare_private_file(file)) return true;
    std::optional<std::string> stored = read_setting(file, key);
    return !stored || *stored != value;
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

#include "qt_test_support.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

QString save_screenshot(QWidget* widget, const QString& name) {
    if (!widget) return QString();
    if (!widget->isVisible()) widget->show();
    QApplication::processEvents();
    const QDir folder(screenshot_folder());
    if (!folder.exists() && !QDir().mkpath(folder.path())) return QString();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path, "PNG")) return QString();
    return path;
}

void on_next_modal(std::function<void(QWidget* modal_window)> action) {
    // a zero timer fires once the modal window's own event loop runs
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && action) action(window);
    });
}

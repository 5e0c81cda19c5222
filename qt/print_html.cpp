// Printing a page of HTML through the system's print dialog (Qt Print Support), which
// also offers a PDF file.
#include "qt/qt_platform.h"
#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

bool QtPlatform::print_html(const std::string& title, const std::string& html) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(title.c_str()));
    // a setup's report: printed to a file, it goes beside the setup, with its name
    const QFileInfo setup(file_path_text(title));
    if (setup.isAbsolute()) {
        printer.setDocName(setup.fileName());
        printer.setOutputFileName(setup.absolutePath() + QLatin1Char('/') + setup.completeBaseName() +
                                  QStringLiteral(".pdf"));
    }
    QPrintDialog dialog(&printer, dialog_parent());
    dialog.setWindowTitle(ui_tr("QtPlatform", "Print"));
    if (dialog.exec() != QDialog::Accepted) return false;
    // laying out and drawing the pages of a large setup takes seconds: a thread of its own
    // does it while the window repaints (no Cancel: the pages cannot be taken back half way)
    run_long_work(ui_bytes(ui_tr("QtPlatform", "Printing the report\u2026")), false,
                  [&printer, &html](work_progress&) {
                      QTextDocument document;
                      document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
                      document.print(&printer);
                  });
    if (printer.printerState() == QPrinter::Error) {
        show_error("The report could not be printed.");
        return false;
    }
    return true;
}
